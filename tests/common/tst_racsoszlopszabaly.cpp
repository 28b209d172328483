// The key rule of editable grids: per column a limit and the characters
// allowed; at the limit only Backspace and the comma (or Backspace alone).
#include "KulsoBevitel.h"
#include "ScriptedPrompts.h"
#include "platform/forms/BevitelOr.h"
#include "common/RacsOszlopSzabaly.h"

#include <QApplication>
#include <QLineEdit>
#include <QStandardItemModel>
#include <QTableView>
#include <QClipboard>
#include <QEventLoop>
#include <QMimeData>
#include <QPointer>
#include <QTimer>
#include <QGuiApplication>
#include <QtTest>

using namespace polvex;

namespace {
using K = RacsOszlop::Karakterek;
// A member whose limit lets Backspace alone pass, with a column of listed characters.
const RacsSzabaly kCsakVisszatorles{"Proba", "DBGrid1", {{3, K::Barmi, {}}, {5, K::Csak, QStringLiteral("IN")}},
                                    RacsSzabaly::Hataron::CsakVisszatorles};

const RacsSzabaly* member(const QString& name)
{
    return name == QLatin1String("orszag") ? &racsszabaly::BeszallitoOrszag : &kCsakVisszatorles;
}
} // namespace

class TestRacsOszlopSzabaly : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { forms::bevitelOrTelepites(); } // as every window of the program has it

    void keyRule_data()
    {
        QTest::addColumn<QString>("member");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("cell");
        QTest::addColumn<QChar>("key");
        QTest::addColumn<bool>("passes");
        const QChar bs = kVisszatorles;
        const QString name19(19, QLatin1Char('x'));
        // The supplier window's country list: code 3, name 20, no digits in either.
        QTest::newRow("code: a letter into an empty cell") << "orszag" << 0 << "" << QChar('a') << true;
        QTest::newRow("code: the third letter") << "orszag" << 0 << "AB" << QChar('C') << true;
        QTest::newRow("code: a fourth letter") << "orszag" << 0 << "ABC" << QChar('D') << false;
        QTest::newRow("code: a digit, empty cell") << "orszag" << 0 << "" << QChar('7') << false;
        QTest::newRow("code: a digit at the limit") << "orszag" << 0 << "ABC" << QChar('7') << false;
        QTest::newRow("code: Backspace at the limit") << "orszag" << 0 << "ABC" << bs << true;
        QTest::newRow("code: a comma beyond the limit") << "orszag" << 0 << "ABC," << QChar(',') << true;
        QTest::newRow("code: an accented letter") << "orszag" << 0 << "" << QChar(0x00C1) << true;
        QTest::newRow("name: the twentieth letter") << "orszag" << 1 << name19 << QChar('y') << true;
        QTest::newRow("name: the twenty-first") << "orszag" << 1 << name19 + "y" << QChar('z') << false;
        QTest::newRow("name: a digit") << "orszag" << 1 << "Magyar" << QChar('1') << false;
        QTest::newRow("unlisted column: a letter") << "orszag" << 2 << "" << QChar('a') << false;
        QTest::newRow("unlisted column: a comma") << "orszag" << 2 << "" << QChar(',') << true;
        QTest::newRow("unlisted column: Backspace") << "orszag" << 2 << "" << bs << true;
        // A member whose limit lets only Backspace through.
        QTest::newRow("Backspace alone at the limit: a comma") << "csak" << 0 << "USD" << QChar(',') << false;
        QTest::newRow("Backspace alone at the limit: Backspace") << "csak" << 0 << "USD" << bs << true;
        QTest::newRow("Backspace alone at the limit: a digit below it") << "csak" << 0 << "U" << QChar('1') << true;
        QTest::newRow("listed characters: one of them") << "csak" << 1 << "" << QChar('N') << true;
        QTest::newRow("listed characters: another") << "csak" << 1 << "" << QChar('x') << false;
        QTest::newRow("listed characters: Backspace") << "csak" << 1 << "I" << bs << true;
    }
    void keyRule()
    {
        QFETCH(QString, member);
        QFETCH(int, column);
        QFETCH(QString, cell);
        QFETCH(QChar, key);
        QFETCH(bool, passes);
        QCOMPARE(RacsOszlopSzabaly(*::member(member), column, cell, key), passes);
    }

    void installedOnAGridTheCellKeepsWhatPasses()
    {
        testing::ScriptedPrompts prompts;
        QStandardItemModel model(1, 2);
        model.setItem(0, 0, new QStandardItem(QString()));
        model.setItem(0, 1, new QStandardItem(QStringLiteral("Ausztria")));
        QTableView view;
        view.setModel(&model);
        RacsOszlopSzabalyFelszerel(&view, racsszabaly::BeszallitoOrszag);
        view.show();
        QVERIFY(QTest::qWaitForWindowActive(&view));
        view.setCurrentIndex(model.index(0, 0));
        view.setFocus();

        // The first key opens the editor and is checked like the others.
        auto type = [&](const QString& keys) {
            for (const QChar c : keys) {
                QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : &view;
                QTest::keyClick(target, c.toLatin1());
            }
        };
        type(QStringLiteral("1hun1x,"));
        auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        QVERIFY(editor);
        QCOMPARE(editor->text(), QStringLiteral("hun,"));
        QCOMPARE(prompts.beeps(), 3); // both digits and the fourth letter
        QTest::keyClick(editor, Qt::Key_Backspace);
        QCOMPARE(editor->text(), QStringLiteral("hun"));
        QTest::keyClick(editor, Qt::Key_Return);
        QTRY_COMPARE(model.item(0, 0)->text(), QStringLiteral("hun"));
        QCOMPARE(prompts.beeps(), 3);
    }

    // A text pasted into a cell is held to the column's rule as if typed: a
    // character outside the column's set refuses it whole, the limit cuts
    // it; Ctrl+A passes, and typing then replaces the selection.
    void aPasteIntoACellIsHeldToTheRule()
    {
        testing::ScriptedPrompts prompts;
        QStandardItemModel model(1, 2);
        model.setItem(0, 0, new QStandardItem(QString()));
        model.setItem(0, 1, new QStandardItem(QString()));
        QTableView view;
        view.setModel(&model);
        RacsOszlopSzabalyFelszerel(&view, racsszabaly::BeszallitoOrszag);
        view.show();
        QVERIFY(QTest::qWaitForWindowActive(&view));
        view.setCurrentIndex(model.index(0, 1));
        view.setFocus();
        QTest::keyClick(&view, Qt::Key_F2);
        auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        QVERIFY(editor);
        QGuiApplication::clipboard()->setText(QStringLiteral("Cseh 2 Köztársaság és Szlovákia"));
        QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(editor->text(), QString()); // the digit refuses it
        QCOMPARE(prompts.beeps(), 1);
        QGuiApplication::clipboard()->setText(QStringLiteral("Cseh Köztársaság és Szlovákia"));
        QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
        // Up to the column's 20 characters; the rest beeps as typed.
        QCOMPARE(editor->text(), QStringLiteral("Cseh Köztársaság és "));
        QTRY_COMPARE(prompts.beeps(), 2);
        QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(editor->selectedText().size(), 20);
        QTest::keyClicks(editor, QStringLiteral("Ausztria"));
        QCOMPARE(editor->text(), QStringLiteral("Ausztria"));
        QCOMPARE(prompts.beeps(), 2);
    }

    // A paste that a column with a message refuses, by every way a text
    // reaches a cell: the message shows once the paste is over, and the
    // message's own window takes the focus from the cell, whose editor the
    // grid closes and deletes meanwhile (as a modal message box does): nothing
    // works on the editor after it is gone, and the cell keeps its value.
    void aRefusedPasteShowsItsMessageAfterThePaste_data()
    {
        QTest::addColumn<QString>("mod");
        QTest::addColumn<QString>("vagolap");
        for (const char* mod : {"Ctrl+V", "Shift+Insert", "menu", "drop"}) {
            QTest::addRow("%s, a letter", mod) << mod << "12x";
            QTest::addRow("%s, a letter and a Backspace character", mod) << mod << "12x\b";
        }
    }
    void aRefusedPasteShowsItsMessageAfterThePaste()
    {
        QFETCH(QString, mod);
        QFETCH(QString, vagolap);
        const RacsSzabaly uzenetes{"Proba", "DBGrid1",
                                   {{2, K::Csak, QStringLiteral("0123456789"), QStringLiteral("Csak számjegy!"),
                                     QStringLiteral("FIGYELEM!")}},
                                   RacsSzabaly::Hataron::Semmi};
        QStandardItemModel model(1, 1);
        model.setItem(0, 0, new QStandardItem(QStringLiteral("3")));
        QWidget ablak;
        auto* view = new QTableView(&ablak);
        auto* masik = new QLineEdit(&ablak); // where the message takes the focus
        masik->move(0, 200);
        view->setModel(&model);
        RacsOszlopSzabalyFelszerel(view, uzenetes);
        ablak.show();
        QVERIFY(QTest::qWaitForWindowActive(&ablak));
        view->setCurrentIndex(model.index(0, 0));
        view->setFocus();
        QTest::keyClick(view, Qt::Key_F2);
        QPointer<QLineEdit> editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        QVERIFY(editor);
        QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);

        testing::ScriptedPrompts prompts;
        prompts.expectMessage().meanwhile([masik] {
            // The message's own loop: its window takes the focus, the
            // editor loses it and the grid closes and deletes it.
            QEventLoop hurok;
            QTimer::singleShot(0, &hurok, [masik] { masik->setFocus(); });
            QTimer::singleShot(20, &hurok, &QEventLoop::quit);
            hurok.exec();
        });
        QMimeData adat;
        adat.setText(vagolap);
        testing::behozas(*editor, mod, adat);
        if (editor)
            QCOMPARE(editor->text(), QStringLiteral("3")); // nothing inserted
        QCOMPARE(prompts.beeps(), 1);
        QTRY_VERIFY2(prompts.done(), qPrintable(prompts.report()));
        QCOMPARE(prompts.texts(), QStringList{QStringLiteral("Csak számjegy!")});
        QTRY_VERIFY(!editor);
        QCOMPARE(model.item(0, 0)->text(), QStringLiteral("3"));
    }
};

QTEST_MAIN(TestRacsOszlopSzabaly)
#include "tst_racsoszlopszabaly.moc"
