// The key rule of editable grids: per column the rule of the field it shows
// (its length and the characters it takes); at the limit only Backspace and
// the comma (or Backspace alone, or nothing).
#include "DataFolder.h"
#include "KulsoBevitel.h"
#include "ScriptedPrompts.h"
#include "admin/AdminTagok.h"
#include "common/Alapbeallitasok.h"
#include "platform/forms/BevitelOr.h"
#include "platform/forms/DataControl.h"
#include "platform/forms/RecordsetModel.h"
#include "common/RacsOszlopSzabaly.h"

#include <QApplication>
#include <QLineEdit>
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
// A member whose limit lets Backspace alone pass.
const RacsSzabaly kCsakVisszatorles{"Proba", "DBGrid1", RacsSzabaly::Hataron::CsakVisszatorles};
// A member with a column that takes no typing.
const RacsSzabaly kGepelesNelkul{"Proba", "DBGrid1", RacsSzabaly::Hataron::VisszatorlesEsVesszo,
                                 {QStringLiteral("Ország")}};

const RacsSzabaly* member(const QString& name)
{
    if (name == QLatin1String("orszag"))
        return &racsszabaly::BeszallitoOrszag;
    return name == QLatin1String("gepeles nelkul") ? &kGepelesNelkul : &kCsakVisszatorles;
}

// A grid over one row of a table of a fresh data folder, shown and active,
// its cells editable, with the column rule of `szabaly`.
struct Racs {
    testing::DataFolder data;
    forms::DataControl sorok{QStringLiteral("Sorok")};
    QWidget ablak;
    QTableView* view = new QTableView(&ablak);
    QLineEdit* masik = new QLineEdit(&ablak); // where a message takes the focus
    forms::RecordsetModel* modell = new forms::RecordsetModel(&sorok, &ablak);

    Racs(const QString& fajl, const QString& tabla, const QStringList& oszlopok, const QVariantMap& sor,
         const RacsSzabaly& szabaly)
    {
        const qint64 id = data.insert(fajl, tabla, sor);
        sorok.open(data.open(fajl), db::Source{tabla, QStringLiteral("rowid = ?"), {id}});
        modell->setColumns(oszlopok);
        modell->setEditable(true);
        modell->attach(view);
        masik->move(0, 200);
        RacsOszlopSzabalyFelszerel(view, szabaly);
        ablak.show();
    }
    // The country list's one row, with the given code and name.
    static std::unique_ptr<Racs> orszag(const QString& jel, const QString& nev)
    {
        return std::make_unique<Racs>(QStringLiteral("betarol.mdb"), QStringLiteral("Orszagjel"),
                                      QStringList{QStringLiteral("Országjel"), QStringLiteral("Ország")},
                                      QVariantMap{{QStringLiteral("Országjel"), jel}, {QStringLiteral("Ország"), nev}},
                                      racsszabaly::BeszallitoOrszag);
    }
    QString cella(int oszlop) const { return modell->index(0, oszlop).data(Qt::EditRole).toString(); }
};
} // namespace

class TestRacsOszlopSzabaly : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        alapBeallitasok(); // the program's field rules among them
        forms::bevitelOrTelepites(); // as every window of the program has it
    }

    void keyRule_data()
    {
        QTest::addColumn<QString>("member");
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("cell");
        QTest::addColumn<QChar>("key");
        QTest::addColumn<bool>("passes");
        const QChar bs = kVisszatorles;
        const QString name49(49, QLatin1Char('x'));
        const QString o = QStringLiteral("Orszagjel"), kod = QStringLiteral("Országjel"), nev = QStringLiteral("Ország");
        // The country list: code 3, name 50 (the shipped names take up to 49), no digits in either.
        QTest::newRow("code: a letter into an empty cell") << "orszag" << o << kod << "" << QChar('a') << true;
        QTest::newRow("code: the third letter") << "orszag" << o << kod << "AB" << QChar('C') << true;
        QTest::newRow("code: a fourth letter") << "orszag" << o << kod << "ABC" << QChar('D') << false;
        QTest::newRow("code: a digit, empty cell") << "orszag" << o << kod << "" << QChar('7') << false;
        QTest::newRow("code: a digit at the limit") << "orszag" << o << kod << "ABC" << QChar('7') << false;
        QTest::newRow("code: Backspace at the limit") << "orszag" << o << kod << "ABC" << bs << true;
        QTest::newRow("code: a comma beyond the limit") << "orszag" << o << kod << "ABC," << QChar(',') << true;
        QTest::newRow("code: an accented letter") << "orszag" << o << kod << "" << QChar(0x00C1) << true;
        QTest::newRow("name: the fiftieth letter") << "orszag" << o << nev << name49 << QChar('y') << true;
        QTest::newRow("name: the fifty-first") << "orszag" << o << nev << name49 + "y" << QChar('z') << false;
        QTest::newRow("name: a digit") << "orszag" << o << nev << "Magyar" << QChar('1') << false;
        // A column of a field without a rule of its own takes any key.
        QTest::newRow("a field without a rule: a digit") << "orszag" << o << "" << name49 + name49 << QChar('1') << true;
        // A column that takes no typing is always at its limit.
        QTest::newRow("no typing: a letter") << "gepeles nelkul" << o << nev << "" << QChar('a') << false;
        QTest::newRow("no typing: a comma") << "gepeles nelkul" << o << nev << "" << QChar(',') << true;
        QTest::newRow("no typing: Backspace") << "gepeles nelkul" << o << nev << "" << bs << true;
        // A member whose limit lets only Backspace through.
        const QString v = QStringLiteral("Valutavalto"), mit = QStringLiteral("Mit");
        QTest::newRow("Backspace alone at the limit: a comma") << "csak" << v << mit << "USD" << QChar(',') << false;
        QTest::newRow("Backspace alone at the limit: Backspace") << "csak" << v << mit << "USD" << bs << true;
        QTest::newRow("Backspace alone at the limit: a digit below it") << "csak" << v << mit << "U" << QChar('1') << true;
        const QString e = QStringLiteral("EmblemaPath"), in = QStringLiteral("KorrigBizAthelyez");
        QTest::newRow("listed characters: one of them") << "csak" << e << in << "" << QChar('N') << true;
        QTest::newRow("listed characters: another") << "csak" << e << in << "" << QChar('x') << false;
        QTest::newRow("listed characters: Backspace") << "csak" << e << in << "I" << bs << true;
    }
    void keyRule()
    {
        QFETCH(QString, member);
        QFETCH(QString, table);
        QFETCH(QString, field);
        QFETCH(QString, cell);
        QFETCH(QChar, key);
        QFETCH(bool, passes);
        const RacsSzabaly& m = *::member(member);
        QCOMPARE(RacsOszlopSzabaly(m, racsOszlop(m, table, field), cell, key), passes);
    }

    void installedOnAGridTheCellKeepsWhatPasses()
    {
        testing::ScriptedPrompts prompts;
        const auto t = Racs::orszag(QString(), QStringLiteral("Ausztria"));
        QVERIFY(QTest::qWaitForWindowActive(&t->ablak));
        t->view->setCurrentIndex(t->modell->index(0, 0));
        t->view->setFocus();

        // The first key opens the editor and is checked like the others.
        auto type = [&](const QString& keys) {
            for (const QChar c : keys) {
                QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : t->view;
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
        QTRY_COMPARE(t->cella(0), QStringLiteral("hun"));
        QCOMPARE(t->data.count(QStringLiteral("betarol.mdb"), QStringLiteral("Orszagjel"), QStringLiteral("\"Országjel\" = 'hun'")), 1);
        QCOMPARE(prompts.beeps(), 3);
    }

    // A column that takes no typing opens no editor, by a key or otherwise,
    // and a key typed into it beeps as at the limit.
    void aColumnThatTakesNoTypingOpensNoEditor()
    {
        testing::ScriptedPrompts prompts;
        Racs t(QStringLiteral("betarol.mdb"), QStringLiteral("Orszagjel"),
               {QStringLiteral("Országjel"), QStringLiteral("Ország")},
               {{QStringLiteral("Országjel"), QStringLiteral("AT")}, {QStringLiteral("Ország"), QStringLiteral("Ausztria")}},
               kGepelesNelkul);
        QVERIFY(QTest::qWaitForWindowActive(&t.ablak));
        t.view->setCurrentIndex(t.modell->index(0, 1));
        t.view->setFocus();
        QTest::keyClick(t.view, Qt::Key_X);
        QTest::keyClick(t.view, Qt::Key_Comma);
        QTest::keyClick(t.view, Qt::Key_F2);
        t.view->edit(t.modell->index(0, 1));
        QVERIFY(t.view->viewport()->findChildren<QLineEdit*>().isEmpty());
        QCOMPARE(prompts.beeps(), 1); // the letter; the comma is a limit key
        QCOMPARE(t.cella(1), QStringLiteral("Ausztria"));
        // The other column takes its typing.
        t.view->setCurrentIndex(t.modell->index(0, 0));
        QTest::keyClick(t.view, Qt::Key_H);
        QVERIFY(qobject_cast<QLineEdit*>(QApplication::focusWidget()));
    }

    // A text pasted into a cell is held to the column's rule as if typed: a
    // character outside the column's set refuses it whole, the limit cuts
    // it; Ctrl+A passes, and typing then replaces the selection.
    void aPasteIntoACellIsHeldToTheRule()
    {
        testing::ScriptedPrompts prompts;
        const auto t = Racs::orszag(QString(), QString());
        QVERIFY(QTest::qWaitForWindowActive(&t->ablak));
        t->view->setCurrentIndex(t->modell->index(0, 1));
        t->view->setFocus();
        QTest::keyClick(t->view, Qt::Key_F2);
        auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        QVERIFY(editor);
        QGuiApplication::clipboard()->setText(QStringLiteral("Cseh 2 Köztársaság és Szlovákia"));
        QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(editor->text(), QString()); // the digit refuses it
        QCOMPARE(prompts.beeps(), 1);
        const QString hosszu = QStringLiteral("Cseh Köztársaság és Szlovákia és Lengyelország és Magyarország");
        QGuiApplication::clipboard()->setText(hosszu);
        QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
        // Up to the column's 50 characters; the rest beeps as typed.
        QCOMPARE(editor->text(), hosszu.left(50));
        QTRY_COMPARE(prompts.beeps(), 2);
        QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(editor->selectedText().size(), 50);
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
        // The settings grid's copies column: one digit, and its message.
        Racs t(QStringLiteral("parameter.mdb"), QStringLiteral("EmblemaPath"), {QStringLiteral("Példányszám")},
               {{QStringLiteral("Példányszám"), 3}}, admin::ParameterRacs);
        QLineEdit* masik = t.masik;
        QTableView* view = t.view;
        QVERIFY(QTest::qWaitForWindowActive(&t.ablak));
        view->setCurrentIndex(t.modell->index(0, 0));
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
        QCOMPARE(prompts.texts(), QStringList{admin::parameter::kSzamjegyUzenet});
        QTRY_VERIFY(!editor);
        QCOMPARE(t.cella(0), QStringLiteral("3"));
    }
};

QTEST_MAIN(TestRacsOszlopSzabaly)
#include "tst_racsoszlopszabaly.moc"
