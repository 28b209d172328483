// The units window driven headless by its controls' names: the save, the
// new row, the deletion and its all-deleted question, the plain-text list
// print, the grid key rule and the rights of a read-only user.
#include "DataFolder.h"
#include "Doubles.h"
#include "ScriptedPrompts.h"
#include "reference/MennyisegiEgysegFormX.h"
#include "shell/ProgramErtekek.h"
#include "shell/segedlet/HelpFormXZir.h"

#include <QAction>
#include <QTableView>
#include <QTimer>
#include <QToolButton>
#include <QtTest>
#include <functional>

using namespace polvex;
using Answer = desktop::Prompts::Answer;

namespace {
// Operates the units window like a user, pressing buttons, typing into cells and triggering menu
// items, then compares the table, the recorded print jobs and the scripted messages. Each test
// builds an Egysegek, fills the table with egyseg, queues the expected answers and hands its steps
// to futtat, which runs them inside the window's modal loop. Printing moves the window's place in
// the list past the last row, and several tests rely on that state for what the next button does.
const QString kPolvex = QStringLiteral("polvex.qxb");
const QString kTabla = QStringLiteral("MennyisegiEgyseg");

// One test's world: a data folder, the doubles and the window.
struct Egysegek {
    // The folder and the doubles are declared before the window, so they exist when it is built
    // and are destroyed after it.
    testing::DataFolder data;
    testing::TestClock clock;
    testing::ScriptedPrompts prompts;
    testing::RecordingPrinter printer;
    MennyisegiEgysegFormX ablak;

    // The window member is already built when this body runs. The settings are in place before
    // futtat opens it, and a test can still change them in between, as the read-only test does.
    Egysegek()
    {
        ertekekAlaphelyzet();
        ertekek().FelhasznaloJogszint = QStringLiteral("2");
        ertekek().ProgramMappa = data.path();
    }
    ~Egysegek() { forms::Ablakok::mindTorol(); } // the help window, before the window it opened over

    // Opens the window, runs the steps inside its modal loop and leaves it
    // through "Kilépés" when it is still open.
    void futtat(const std::function<void()>& lepesek)
    {
        // megnyitas does not return until the window is left, so the steps have to be queued
        // beforehand. The zero timer fires once the modal loop runs, and the captured references
        // stay valid because this call is still waiting.
        QTimer::singleShot(0, [&] {
            lepesek();
            // Steps that closed the window themselves must skip this, since gomb fails on a button
            // that is not visible.
            if (ablak.isVisible())
                gomb("Command8");
        });
        ablak.megnyitas();
    }
    void gomb(const char* nev)
    {
        auto* b = ablak.findChild<QToolButton*>(QLatin1String(nev));
        // click on a disabled button does nothing and reports nothing, so a test could pass
        // without its command having run. A failed check marks the test as failed but leaves just
        // this helper; the steps after it go on.
        QVERIFY2(b && b->isVisible() && b->isEnabled(), nev);
        b->click();
    }
    QTableView* racs() const { return ablak.findChild<QTableView*>(QStringLiteral("DBGrid1")); }
    void kijelol(int sor) { racs()->setCurrentIndex(racs()->model()->index(sor, 0)); }
    // Types the keys into the first row's cell and leaves it with Enter.
    void beir(int oszlop, const QString& billentyuk)
    {
        const QModelIndex cella = racs()->model()->index(0, oszlop);
        racs()->setCurrentIndex(cella);
        racs()->edit(cella);
        // Gives the editor that the line above opened, or null if the cell refused to open.
        QWidget* szerkeszto = racs()->indexWidget(cella);
        QVERIFY(szerkeszto);
        // Real key events are sent one by one, so the window's key rule sees each character.
        // Setting the text or the model data would go round it.
        QTest::keyClicks(szerkeszto, billentyuk);
        QTest::keyClick(szerkeszto, Qt::Key_Return);
        QTRY_VERIFY(!racs()->indexWidget(cella)); // the cell is stored once the editor closes
    }

    // A default QVariant stores a missing value, which sorok shows as "-".
    void egyseg(const QVariant& kod, const QVariant& nev)
    {
        data.insert(kPolvex, kTabla, {{QStringLiteral("Kod"), kod}, {QStringLiteral("MennyiségiEgység"), nev}});
    }
    QStringList sorok()
    {
        QStringList out;
        // Writes each row as code/name in the order of insertion. The dash keeps a missing value
        // apart from an empty string, which would leave its side of the slash blank.
        for (const auto& r : data.open(kPolvex)->query(QStringLiteral("SELECT \"Kod\", \"MennyiségiEgység\" FROM \"MennyisegiEgyseg\" ORDER BY rowid")))
            out.append((r.at(0).isNull() ? QStringLiteral("-") : r.at(0).toString()) + QLatin1Char('/') +
                       (r.at(1).isNull() ? QStringLiteral("-") : r.at(1).toString()));
        return out;
    }
};
} // namespace

class TestMennyisegiEgysegFormX : public QObject {
    Q_OBJECT

private slots:
    void printsThePlainTextList()
    {
        Egysegek e;
        e.egyseg(QStringLiteral("db"), QStringLiteral("darab"));
        e.egyseg(QStringLiteral("kg"), QStringLiteral("kilogramm"));
        e.egyseg(QVariant(), QStringLiteral("név kód nélkül"));
        e.prompts.expectMessage();
        e.futtat([&] {
            e.kijelol(1); // the print starts at the first row whatever the current one
            e.gomb("Command4");
            // The first print has walked through the list to its end, so this one finds no current
            // row and gives the message announced above instead of a second job.
            e.gomb("Command4"); // the list stands past its last row: nothing is printed
        });
        QCOMPARE(e.printer.jobs.size(), 1);
        QCOMPARE(e.printer.jobs.at(0).name, QStringLiteral("Mennyiségi egységek (ISO mennyiségi egység-kódok)"));
        // A line is six spaces, the code, two spaces, the dashes and the name. A missing code adds
        // nothing, so its dashes follow after eight spaces where those of "db" follow after ten.
        // Lines begin and end with a carriage return, so two stand between neighbours.
        QCOMPARE(e.printer.jobs.at(0).text, QStringLiteral("KÓD    MEGNEVEZÉS -            2024.03.05."
                                                          "\r      db  --  darab\r"
                                                          "\r      kg  --  kilogramm\r"
                                                          "\r        --  név kód nélkül\r"));
        QCOMPARE(e.prompts.shown().at(0).text, QStringLiteral("Nincs adat, vagy nem áll adatsoron!\nKattintson a táblázatba!"));
        QCOMPARE(e.prompts.shown().at(0).title, QStringLiteral("FIGYELEM! ADATHIBA!"));
        QVERIFY2(e.prompts.done(), qPrintable(e.prompts.report()));
    }

    void aClickOnTheLastRowAfterPrintingPrintsAgain()
    {
        Egysegek e;
        e.egyseg(QStringLiteral("db"), QStringLiteral("darab"));
        e.egyseg(QStringLiteral("kg"), QStringLiteral("kilogramm"));
        e.futtat([&] {
            e.kijelol(1);
            e.gomb("Command4"); // past the last row afterwards
            // The rectangle is in viewport coordinates and the viewport receives the mouse events,
            // so the click has to go there and not to the table.
            const QRect sor = e.racs()->visualRect(e.racs()->model()->index(1, 1));
            QTest::mouseClick(e.racs()->viewport(), Qt::LeftButton, {}, sor.center());
            e.gomb("Command4");
        });
        // The click has put the list back on a row, so the second print starts again from the
        // first row and no message appears.
        QCOMPARE(e.printer.jobs.size(), 2);
        QVERIFY2(e.prompts.done(), qPrintable(e.prompts.report()));
    }

    // The list prints in portrait whatever was printed before; a job that
    // fails once the printer was set gives one beep and no message.
    void printsInPortraitAndAFailedJobOnlyBeeps_data()
    {
        QTest::addColumn<bool>("fail");
        QTest::newRow("printed") << false;
        QTest::newRow("the job fails") << true;
    }

    void printsInPortraitAndAFailedJobOnlyBeeps()
    {
        QFETCH(bool, fail);
        Egysegek e;
        e.egyseg(QStringLiteral("db"), QStringLiteral("darab"));
        // Stands for a landscape job printed earlier; the window must set portrait itself and not
        // rely on what it finds.
        e.printer.setOrientation(QPageLayout::Landscape);
        e.printer.fail = fail;
        e.futtat([&] { e.gomb("Command4"); });
        QCOMPARE(e.printer.jobs.size(), fail ? 0 : 1);
        if (!fail)
            QCOMPARE(e.printer.jobs.at(0).orientation, QPageLayout::Portrait);
        // Checked in both cases: the orientation is set before the job starts, so it remains
        // portrait even when the job fails.
        QCOMPARE(e.printer.orientation(), QPageLayout::Portrait);
        QCOMPARE(e.prompts.beeps(), fail ? 1 : 0);
        QVERIFY(e.prompts.shown().isEmpty());
        QVERIFY2(e.prompts.done(), qPrintable(e.prompts.report()));
    }

    void noPrinterSaysSo()
    {
        Egysegek e;
        // A missing printer is reported with a message, unlike a job that fails later, which gives
        // just a beep.
        e.printer.noPrinter = true;
        e.egyseg(QStringLiteral("db"), QStringLiteral("darab"));
        e.prompts.expectMessage();
        e.futtat([&] { e.gomb("Command4"); });
        QVERIFY(e.printer.jobs.isEmpty());
        QCOMPARE(e.prompts.shown().at(0).text, QStringLiteral("A nyomtató nincs készenlétben!"));
        QCOMPARE(e.prompts.shown().at(0).title, QStringLiteral("FIGYELEM! ESZKÖZHIBA! Ellenőrizze a nyomtatót!"));
        QVERIFY2(e.prompts.done(), qPrintable(e.prompts.report()));
    }

    void saveOnAnEmptyTableAddsOneEmptyRow()
    {
        Egysegek e;
        e.futtat([&] {
            // Saving with no rows at all creates one, so there is a row to stand on. Both of its
            // columns are missing values.
            e.gomb("Command1");
            QCOMPARE(e.racs()->currentIndex().row(), 0);
        });
        QCOMPARE(e.sorok(), QStringList{"-/-"});
    }

    void newRowThenTypedCellsAreKept()
    {
        Egysegek e;
        e.egyseg(QStringLiteral("db"), QStringLiteral("darab"));
        e.futtat([&] {
            e.gomb("Command2");
            QCOMPARE(e.racs()->currentIndex().row(), 1);
            QAbstractItemModel* m = e.racs()->model();
            // Writes straight into the model, as no key rule is at issue here. Row 1 is the row
            // just added, behind "db".
            QVERIFY(m->setData(m->index(1, 0), QStringLiteral("kg")));
            QVERIFY(m->setData(m->index(1, 1), QStringLiteral("kilogramm")));
            e.gomb("Command1");
            e.gomb("Command2"); // left empty: leaving keeps it
        });
        // The row left empty stays in the table. This window does not clear out empty rows on
        // leaving, as the title window does.
        QCOMPARE(e.sorok(), (QStringList{"db/darab", "kg/kilogramm", "-/-"}));
    }

    void deletingTheOnlyRowAsksForANewOne_data()
    {
        QTest::addColumn<bool>("newOne");
        QTest::addColumn<QStringList>("left");
        QTest::newRow("Yes: one empty row") << true << QStringList{"-/-"};
        QTest::newRow("No: the window closes") << false << QStringList{};
    }

    void deletingTheOnlyRowAsksForANewOne()
    {
        QFETCH(bool, newOne);
        QFETCH(QStringList, left);
        Egysegek e;
        e.egyseg(QStringLiteral("db"), QStringLiteral("darab"));
        // The first Yes confirms the deletion; the second answer belongs to the question that
        // follows once the table is empty.
        e.prompts.answer(Answer::Yes).answer(newOne ? Answer::Yes : Answer::No);
        e.futtat([&] {
            e.gomb("Command3");
            // Yes keeps the window open on a fresh empty row, No closes it, and futtat then skips
            // its own exit.
            QCOMPARE(e.ablak.isVisible(), newOne);
        });
        QCOMPARE(e.sorok(), left);
        QCOMPARE(e.prompts.shown().at(0).text, QStringLiteral("Biztosan véglegesen törli az adatsort (Delete Row)?"));
        QCOMPARE(e.prompts.shown().at(0).title, QStringLiteral("FIGYELEM! VISSZAVONHATATLAN TÖRLÉS!"));
        QCOMPARE(e.prompts.shown().at(1).text, QStringLiteral("Minden adat törölve (Deleted All)! Kér új adatot (New)?"));
        QVERIFY2(e.prompts.done(), qPrintable(e.prompts.report()));
    }

    void deletingTheLastOfSeveralStandsOnTheNewLast()
    {
        Egysegek e;
        e.egyseg(QStringLiteral("db"), QStringLiteral("darab"));
        e.egyseg(QStringLiteral("kg"), QStringLiteral("kilogramm"));
        e.egyseg(QStringLiteral("l"), QStringLiteral("liter"));
        // One answer for each of the three presses below. The No must leave all three rows, or the
        // later positions would not fit.
        e.prompts.answer(Answer::No).answer(Answer::Yes).answer(Answer::Yes);
        e.futtat([&] {
            e.kijelol(2);
            e.gomb("Command3"); // No
            e.gomb("Command3");
            // Deleting index 2 of three rows leaves no row after it, so the new last one, index 1,
            // becomes current.
            QCOMPARE(e.racs()->currentIndex().row(), 1);
            e.kijelol(0);
            e.gomb("Command3"); // the next row becomes current
            // Now "db" goes from the top, and "kg", which followed it, moves up and becomes
            // current.
            QCOMPARE(e.racs()->currentIndex().data().toString(), QStringLiteral("kg"));
        });
        QCOMPARE(e.sorok(), QStringList{"kg/kilogramm"});
        QVERIFY2(e.prompts.done(), qPrintable(e.prompts.report()));
    }

    void deleteWithoutACurrentRowSaysSo()
    {
        Egysegek e;
        e.egyseg(QStringLiteral("db"), QStringLiteral("darab"));
        e.prompts.expectMessage();
        e.futtat([&] {
            // Used here just for its side effect. With the list past its end there is no row to
            // delete, so a message comes instead of the confirmation question and the row stays.
            e.gomb("Command4"); // leaves the list past its last row
            e.gomb("Command3");
        });
        QCOMPARE(e.sorok(), QStringList{"db/darab"});
        QCOMPARE(e.prompts.shown().at(0).text, QStringLiteral("Nincs adat, vagy nem jelölt ki adatsort (Not Data)!"));
        QCOMPARE(e.prompts.shown().at(0).title, QStringLiteral("FIGYELEM!"));
    }

    void gridKeyRule_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("cell");
        QTest::addColumn<int>("beeps");
        QTest::newRow("two letters") << 0 << "kg" << "kg" << 0;
        // A refused key gives one beep and is left out, and typing goes on: from k, 2, g the cell
        // keeps "kg".
        QTest::newRow("a digit is refused") << 0 << "k2g" << "kg" << 1;
        QTest::newRow("a fourth letter is refused") << 0 << "kgmx" << "kgm" << 1;
        QTest::newRow("digits in the name") << 1 << "10 db" << "10 db" << 0;
        // The name takes up to 50 characters of any kind tried here, the code up to three letters.
        // The 51st key is dropped with one beep.
        QTest::newRow("the 51st character is refused") << 1 << QString(51, QLatin1Char('a')) << QString(50, QLatin1Char('a')) << 1;
    }

    void gridKeyRule()
    {
        QFETCH(int, column);
        QFETCH(QString, keys);
        QFETCH(QString, cell);
        QFETCH(int, beeps);
        Egysegek e;
        // Both cells start as missing values, so the column that was not typed into must still
        // read "-" afterwards.
        e.egyseg(QVariant(), QVariant());
        e.futtat([&] { e.beir(column, keys); });
        QCOMPARE(e.sorok(), QStringList{column == 0 ? cell + QStringLiteral("/-") : QStringLiteral("-/") + cell});
        QCOMPARE(e.prompts.beeps(), beeps);
        QVERIFY2(e.prompts.done(), qPrintable(e.prompts.report()));
    }

    void aCommaBeyondTheCodesLimitCannotBeStored()
    {
        Egysegek e;
        e.egyseg(QStringLiteral("db"), QStringLiteral("darab"));
        e.prompts.expectMessage();
        // With the comma the text has four characters, one more than the column holds. The keys
        // pass, the store is refused with one message, and the row keeps "db".
        e.futtat([&] { e.beir(0, QStringLiteral("kgm,")); }); // the rule lets the comma through
        QCOMPARE(e.sorok(), QStringList{"db/darab"});
        // Named by the column's caption, as the grid shows it.
        QCOMPARE(e.prompts.shown().at(0).text,
                 QStringLiteral("A beírt érték nem menthető: a(z) „Kód” mezőbe írt szöveg túl hosszú (legfeljebb 3 karakter írható be)! Javítsa ki, majd mentse újra!"));
        QVERIFY2(e.prompts.done(), qPrintable(e.prompts.report()));
    }

    void readOnlyUserChangesNothing_data()
    {
        QTest::addColumn<QString>("button");
        // The caption of the pressed button is part of the expected refusal, so each row carries
        // its own.
        QTest::addColumn<QString>("caption");
        QTest::newRow("save") << "Command1" << "OK mentés";
        QTest::newRow("new") << "Command2" << "Új adat";
        QTest::newRow("delete") << "Command3" << "Törlés";
    }

    void readOnlyUserChangesNothing()
    {
        QFETCH(QString, button);
        QFETCH(QString, caption);
        Egysegek e;
        // Replaces the level 2 set by the constructor, before the window is opened.
        ertekek().FelhasznaloJogszint = QStringLiteral("3");
        e.egyseg(QStringLiteral("db"), QStringLiteral("darab"));
        e.prompts.expectMessage();
        e.futtat([&] {
            // The cells are locked as well, so a change cannot get in by typing either. The
            // buttons stay enabled, as gomb requires, and refuse when pressed.
            QVERIFY(!e.racs()->model()->flags(e.racs()->model()->index(0, 0)).testFlag(Qt::ItemIsEditable));
            e.gomb(qPrintable(button));
        });
        QCOMPARE(e.prompts.shown().at(0).text, testing::jogtalan(caption));
        QCOMPARE(e.prompts.shown().at(0).title, QStringLiteral("Jogosultság szintje: 3"));
        QCOMPARE(e.sorok(), QStringList{"db/darab"});
        QVERIFY2(e.prompts.done(), qPrintable(e.prompts.report()));
    }

    void missingDatabaseFileKeepsTheWindowClosed()
    {
        Egysegek e;
        QVERIFY(e.data.remove(kPolvex));
        e.prompts.expectMessage();
        // Called directly and not through futtat: the window does not open, so there is no modal
        // loop in which steps could run.
        e.ablak.megnyitas(); // returns at once: the window never shows
        QVERIFY(!e.ablak.isVisible());
        // The message must name the file; its letter case is left open.
        QVERIFY(e.prompts.shown().at(0).text.contains(kPolvex, Qt::CaseInsensitive));
        QCOMPARE(e.prompts.shown().at(0).icon, desktop::Prompts::Icon::Critical);
        QVERIFY2(e.prompts.done(), qPrintable(e.prompts.report()));
    }

    void helpFromTheButtonAndTheMenu()
    {
        Egysegek e;
        auto bezar = [&] {
            // Queued before the help is opened, because opening it blocks the steps. The timer
            // then fires in the help window's own loop and leaves it through its menu.
            QTimer::singleShot(0, [&] {
                HelpFormXZir& help = forms::Ablakok::peldany<HelpFormXZir>();
                QVERIFY(help.isVisible());
                help.findChild<QAction*>(QStringLiteral("Kilepes"))->trigger();
            });
        };
        e.futtat([&] {
            bezar();
            e.gomb("Command7");
            // A timer serves one opening, so the menu item needs its own.
            bezar();
            e.ablak.findChild<QAction*>(QStringLiteral("Segedlet"))->trigger();
            QVERIFY(e.ablak.isVisible());
        });
        QVERIFY2(e.prompts.done(), qPrintable(e.prompts.report()));
    }

    void menuRunsTheSameCommands()
    {
        Egysegek e;
        e.futtat([&] {
            e.ablak.findChild<QAction*>(QStringLiteral("UjAdat"))->trigger();
            // Leaves through the menu, so futtat finds the window closed and does not press
            // "Kilépés". The empty row from the line above is kept.
            e.ablak.findChild<QAction*>(QStringLiteral("Kilepes"))->trigger();
            QVERIFY(!e.ablak.isVisible());
        });
        QCOMPARE(e.sorok(), QStringList{"-/-"});
    }
};

// Widgets need the QApplication this main creates; the moc output follows because the test class
// is defined in this source file.
QTEST_MAIN(TestMennyisegiEgysegFormX)
#include "tst_mennyisegiegysegformx.moc"
