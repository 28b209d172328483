// What Qt does by itself in a box, under the window base's filter: an
// editable multi-line text box takes a paste or a drop as plain text only,
// an empty clipboard pastes nothing, and a date box's calendar button still
// opens its calendar while its edge steps nothing, a list box takes the
// wheel only in its open list, the page keys page in a multi-line box and a
// grid, and a one-line box takes from a paste or a drop only what typing
// could put there.
#include "KulsoBevitel.h"
#include "ScriptedPrompts.h"
#include "platform/forms/Ablak.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCalendarWidget>
#include <QClipboard>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QMimeData>
#include <QScrollBar>
#include <QStyle>
#include <QStringListModel>
#include <QStyleOptionComboBox>
#include <QTableView>
#include <QTextEdit>
#include <QTextFrame>
#include <QVBoxLayout>
#include <QUrl>
#include <QtTest>
#include <functional>
#include <memory>

namespace {

// A window of the program, shown and active, with one box.
template <typename Doboz>
struct Ablak {
    forms::Ablak w;
    Doboz* doboz = new Doboz(&w);
    Ablak()
    {
        (new QVBoxLayout(&w))->addWidget(doboz);
        w.show();
        w.activateWindow();
    }
};

enum class Tartalom { Ures, Sima, CsakHtml, HtmlEsSzoveg };

std::unique_ptr<QMimeData> adat(Tartalom t)
{
    auto m = std::make_unique<QMimeData>();
    if (t == Tartalom::Sima || t == Tartalom::HtmlEsSzoveg)
        m->setText(QStringLiteral(" és 12,5"));
    if (t == Tartalom::CsakHtml || t == Tartalom::HtmlEsSzoveg)
        m->setHtml(QStringLiteral("<b>vastag</b><table><tr><td>cella</td></tr></table>"));
    return m;
}

} // namespace

Q_DECLARE_METATYPE(Tartalom)

class TestBevitelOr : public QObject {
    Q_OBJECT

private slots:
    void aMultiLineBoxTakesPlainTextOnly_data()
    {
        QTest::addColumn<Tartalom>("tartalom");
        QTest::addColumn<QString>("muvelet");
        QTest::addColumn<QString>("utana");
        const struct {
            Tartalom t;
            const char* nev;
            const char* utana;
        } esetek[] = {{Tartalom::Ures, "empty clipboard", "Eleje"},
                      {Tartalom::Sima, "plain text", "Eleje és 12,5"},
                      {Tartalom::CsakHtml, "HTML only", "Eleje"},
                      {Tartalom::HtmlEsSzoveg, "HTML with its text", "Eleje és 12,5"}};
        for (const auto& e : esetek)
            for (const char* m : {"Ctrl+V", "Shift+Insert", "menu", "drop"})
                QTest::addRow("%s, %s", e.nev, m) << e.t << QString::fromLatin1(m) << QString::fromUtf8(e.utana);
    }
    void aMultiLineBoxTakesPlainTextOnly()
    {
        QFETCH(Tartalom, tartalom);
        QFETCH(QString, muvelet);
        QFETCH(QString, utana);
        Ablak<QTextEdit> a;
        QVERIFY(QTest::qWaitForWindowActive(&a.w));
        a.doboz->setPlainText(QStringLiteral("Eleje"));
        a.doboz->moveCursor(QTextCursor::End);
        a.doboz->setFocus();
        testing::behozas(*a.doboz, muvelet, *adat(tartalom));
        QCOMPARE(a.doboz->toPlainText(), utana);
        // Nothing of the rich text: no table, no bold, one paragraph.
        QCOMPARE(a.doboz->document()->blockCount(), 1);
        QVERIFY(a.doboz->document()->rootFrame()->childFrames().isEmpty());
        QVERIFY(!a.doboz->toHtml().contains(QLatin1String("font-weight:700")));
        QGuiApplication::clipboard()->clear();
    }

    // A one-line box that no rule of its own filters (a window's box, a
    // grid's cell editor, an editable list box) takes from a paste or a
    // drop only what typing could put there: a text with a character that
    // no key types is refused whole with one beep (but for one line break
    // at its very end, as a spreadsheet copies one cell, which is left
    // off), and the box's maximum length cuts before an emoji, never in
    // its middle.
    void aOneLineBoxTakesOnlyWhatTypingCould_data()
    {
        QTest::addColumn<QString>("muvelet");
        QTest::addColumn<QString>("doboz");
        QTest::addColumn<QString>("vagolap");
        QTest::addColumn<QString>("utana");
        QTest::addColumn<int>("sipolas");
        struct Eset {
            const char* nev;
            const char* vagolap;
            const char* utana; // what the box holds after it
        };
        // Taken, held to the box's length.
        const Eset felvettek[] = {
            {"plain text", "é1", "Abé1"},
            {"plain text past the limit", "é123", "Abé12"},
            {"one spreadsheet cell", "12\n", "Ab12"},
            {"one spreadsheet cell with a carriage return", "12\r\n", "Ab12"},
            {"emoji at the limit", "\U0001F600\U0001F600\U0001F600", "Ab\U0001F600"},
        };
        // Refused whole, with one beep: the box keeps "Ab".
        const char* const elutasitottak[][2] = {
            {"control characters", "Zs\x01k\x1b[2J\x07\tx\r\nY\u202E"},
            {"a table's plain text", "Név\tÁr\nAlma\t12,5\n"},
            {"a file list", "file:///etc/hostname\r\n"},
            {"a Backspace character", "1\b2"},
            {"a C1 control character", "x\u0085y"},
            {"a line separator", "x\u2028y"},
            {"a right-to-left isolate", "x\u2067y"},
            {"half an emoji", "x#"},                    // "#": the first half of one
            {"the second half of an emoji", "x%y"},     // "%": the second half of one
            {"the second half of an emoji alone", "%"},
            {"two lines", "a\nb"},
            {"two line breaks at the end", "12\n\n"},
            {"a carriage return alone at the end", "12\r"},
        };
        QList<std::pair<Eset, int>> esetek;
        for (const Eset& e : felvettek)
            esetek.append({e, 0});
        for (const auto& e : elutasitottak)
            esetek.append({Eset{e[0], e[1], "Ab"}, 1});
        for (const char* d : {"box", "list box"})
            for (const auto& [e, sipolas] : std::as_const(esetek))
                for (const char* m : {"Ctrl+V", "Shift+Insert", "menu", "drop"})
                    QTest::addRow("%s, %s, %s", d, e.nev, m)
                        << QString::fromLatin1(m) << QString::fromLatin1(d) << QString::fromUtf8(e.vagolap)
                        << QString::fromUtf8(e.utana) << sipolas;
    }
    void aOneLineBoxTakesOnlyWhatTypingCould()
    {
        QFETCH(QString, muvelet);
        QFETCH(QString, doboz);
        QFETCH(QString, vagolap);
        QFETCH(QString, utana);
        QFETCH(int, sipolas);
        vagolap.replace(QLatin1Char('#'), QChar(0xD83D));
        vagolap.replace(QLatin1Char('%'), QChar(0xDE00));
        testing::ScriptedPrompts prompts;
        Ablak<QComboBox> a;
        QVERIFY(QTest::qWaitForWindowActive(&a.w));
        QWidget* cel = a.doboz;
        QLineEdit* sor = nullptr;
        std::unique_ptr<QLineEdit> sajat;
        if (doboz == u"list box") {
            a.doboz->setEditable(true);
            sor = a.doboz->lineEdit();
        } else {
            sajat = std::make_unique<QLineEdit>(&a.w);
            a.w.layout()->addWidget(sajat.get());
            sajat->show();
            sor = sajat.get();
            cel = sor;
        }
        sor->setMaxLength(5);
        sor->setText(QStringLiteral("Ab"));
        cel->setFocus();
        sor->end(false);
        QMimeData m;
        if (vagolap.startsWith(QLatin1String("file:")))
            m.setUrls({QUrl(vagolap.trimmed())});
        m.setText(vagolap);
        testing::behozas(*sor, muvelet, m, cel);
        QCOMPARE(sor->text(), utana);
        QCOMPARE(prompts.beeps(), sipolas);
        QGuiApplication::clipboard()->clear();
    }

    // The calendar button of a date box opens the calendar; its edge and the
    // wheel change nothing.
    void aDateBoxsCalendarStillOpens()
    {
        Ablak<QDateEdit> a;
        QVERIFY(QTest::qWaitForWindowActive(&a.w));
        QDateEdit& d = *a.doboz;
        d.setCalendarPopup(true);
        d.setDate(QDate(2024, 3, 5));
        testing::szelKattintasok(d);
        testing::kerekForgatas(d, 3);
        QCOMPARE(d.date(), QDate(2024, 3, 5));
        QStyleOptionComboBox opt;
        opt.initFrom(&d);
        opt.editable = true;
        opt.subControls = QStyle::SC_All;
        const QRect gomb = d.style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxArrow, &d);
        QVERIFY(!gomb.isEmpty());
        QTest::mouseClick(&d, Qt::LeftButton, Qt::NoModifier, gomb.center());
        QTRY_VERIFY(d.calendarWidget()->isVisible());
        d.calendarWidget()->window()->close();
        QCOMPARE(d.date(), QDate(2024, 3, 5));
    }

    // Page Up and Page Down go past a date or number box only (to the
    // window, as from any box): a multi-line box and a grid still page with
    // them.
    void thePageKeysStillPageInTextBoxesAndGrids_data()
    {
        QTest::addColumn<bool>("racs");
        QTest::newRow("multi-line box") << false;
        QTest::newRow("grid") << true;
    }
    void thePageKeysStillPageInTextBoxesAndGrids()
    {
        QFETCH(bool, racs);
        QStringList sorok;
        for (int i = 0; i < 200; ++i)
            sorok.append(QString::number(i));
        // `sor`: the row or line the box stands on.
        const auto lapoz = [](QWidget& doboz, const std::function<int()>& sor) {
            QVERIFY(QTest::qWaitForWindowActive(doboz.window()));
            doboz.setFocus();
            QTest::keyClick(&doboz, Qt::Key_PageDown);
            const int lap = sor();
            QVERIFY2(lap > 1, qPrintable(QString::number(lap)));
            QTest::keyClick(&doboz, Qt::Key_PageDown);
            QVERIFY(sor() > lap);
            QTest::keyClick(&doboz, Qt::Key_PageUp);
            QTest::keyClick(&doboz, Qt::Key_PageUp);
            QCOMPARE(sor(), 0);
        };
        if (racs) {
            Ablak<QTableView> a;
            QStringListModel modell(sorok);
            a.doboz->setModel(&modell);
            a.doboz->setCurrentIndex(modell.index(0));
            lapoz(*a.doboz, [&] { return a.doboz->currentIndex().row(); });
        } else {
            Ablak<QTextEdit> a;
            a.doboz->setPlainText(sorok.join(QLatin1Char('\n')));
            lapoz(*a.doboz, [&] { return a.doboz->textCursor().blockNumber(); });
        }
    }

    // A list box keeps its choice under the wheel while its list is closed;
    // the keyboard still steps it, and its open list still scrolls.
    void aListBoxTakesTheWheelOnlyInItsList()
    {
        Ablak<QComboBox> a;
        QVERIFY(QTest::qWaitForWindowActive(&a.w));
        QComboBox& l = *a.doboz;
        for (int i = 0; i < 200; ++i) // more than an open list shows on a tall screen
            l.addItem(QString::number(i));
        l.setCurrentIndex(20);
        for (int fordulat : {3, -3}) {
            testing::kerekForgatas(l, fordulat);
            QCOMPARE(l.currentIndex(), 20);
        }
        l.setFocus();
        QTest::keyClick(&l, Qt::Key_Down);
        QCOMPARE(l.currentIndex(), 21);
        l.showPopup();
        QTRY_VERIFY(l.view()->isVisible());
        QScrollBar* gordito = l.view()->verticalScrollBar();
        const int elotte = gordito->value();
        testing::kerekForgatas(*l.view()->viewport(), -3);
        QVERIFY(gordito->value() != elotte);
        l.hidePopup();
        QCOMPARE(l.currentIndex(), 21);
    }
};

QTEST_MAIN(TestBevitelOr)
#include "tst_bevitelor.moc"
