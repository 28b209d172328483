// The title master driven headless: opening on an empty table, the removal
// of empty titles on leaving with its audit records, the hand-over to the
// receipt and issue windows, the rights check of the changing commands, the
// deletions, the quick search and the sorting.
#include "TorzsVilag.h"
#include "reference/JogcimFormX.h"
#include "shell/segedlet/HelpFormXZir.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QTableView>
#include <QtTest>

using namespace polvex;
using Answer = desktop::Prompts::Answer;

namespace {
// Drives the title window through its object names against a database in a test folder, then
// compares what was stored, what was logged, which questions were asked and which title was handed
// over. Each test builds a Vilag, fills the table with cimek, queues the answers to the coming
// questions and passes its steps to nyit, which runs them while the window is open. Answers must
// be queued before the step that asks for them. The settings returned by ertekek are shared by the
// whole program, so Vilag puts the ones that matter here into a known state.
const QString kPolvex = QStringLiteral("polvex.qxb");
const QString kRegiszt = QStringLiteral("regiszt.mdb");
const QString kTabla = QStringLiteral("TorzsJogcimek");

// One test's world, with the window opened as the receipt window's title picker.
struct Vilag : testing::TorzsVilag {
    // Level 2 may run the changing commands, so tests that are not about rights take the default.
    // The choice is emptied and MenubolNyitva set to 0, because both live in the shared settings
    // and a value from an earlier test would change what the hand-over tests see.
    explicit Vilag(const QString& jogszint = QStringLiteral("2")) : TorzsVilag(jogszint)
    {
        auto& e = ertekek();
        e.FelhasznaloNev = QStringLiteral("Kovács");
        e.JogcimValasztas.elvet();
        e.MenubolNyitva = 0;
    }

    // Inserts one row per title in the given order, which tarolt reads back by rowid. A default
    // QVariant gives a row without a title, as opposed to one with an empty string.
    void cimek(const QVariantList& jogcimek)
    {
        for (const QVariant& j : jogcimek)
            data.insert(kPolvex, kTabla, {{QStringLiteral("Jogcím"), j}});
    }
    QStringList tarolt() { return oszlop(kPolvex, QStringLiteral("SELECT \"Jogcím\" FROM \"TorzsJogcimek\" ORDER BY rowid")); }
    // The audit records: action and row count.
    QStringList naplo()
    {
        // Builds one line per record, such as "Jogcím törzs kilépés #2", in the order of writing.
        // The count is the number of rows the table had once the action was done, so a deletion
        // that empties the table is logged with #0.
        QStringList out;
        for (const auto& r : data.open(kRegiszt)->query(
                 QStringLiteral("SELECT \"Akció\", \"Számlaszám\", \"rekordID\", \"OkmányTipus\", \"JogosultságiSzint\", "
                                "\"Felhasználó\" FROM \"Regisztrálás\" ORDER BY rowid"))) {
            QString sor = QStringLiteral("%1 #%2").arg(r.at(0).toString()).arg(r.at(1).toInt());
            // The columns naming the writer are the same for all records, so they are added to the
            // line just when they differ. A wrong one then makes the list comparison fail with the
            // bad values in its output.
            if (r.at(2).toString() != QStringLiteral("JogcimFormX") || r.at(3).toString() != QStringLiteral("PolvexW - Zi31") ||
                r.at(5).toString() != QStringLiteral("Kovács"))
                sor += QStringLiteral(" (wrong writer columns: %1 %2 %3)").arg(r.at(2).toString(), r.at(3).toString(), r.at(5).toString());
            out.append(sor);
        }
        return out;
    }
    // Fixes the window type for the base's template, so the tests pass just their steps. Without
    // steps the window is simply opened, as for the empty table answered with No.
    JogcimFormX& nyit(std::function<void(JogcimFormX&)> lepes = {}) { return TorzsVilag::nyit<JogcimFormX>(lepes); }
};

QTableView* racs(QWidget& w) { return w.findChild<QTableView*>(QStringLiteral("DBGrid1")); }
QLineEdit* kereso(QWidget& w) { return w.findChild<QLineEdit*>(QStringLiteral("Text1")); }
QLabel* kep(QWidget& w, const char* nev) { return w.findChild<QLabel*>(QLatin1String(nev)); }
// Finds the cell editor now open in the grid, or null when there is none. Item views make their
// editors children of the viewport and hide a closed one before it is deleted, so hidden line
// edits must be skipped.
QLineEdit* nyitottCella(QTableView* v)
{
    for (auto* e : v->viewport()->findChildren<QLineEdit*>())
        if (!e->isHidden())
            return e;
    return nullptr;
}
// Reads the cell through the grid's model, so the row number follows the current sorting and not
// the order of storage.
QString cella(QWidget& w, int sor, int oszlop)
{
    auto* m = racs(w)->model();
    return m->data(m->index(sor, oszlop)).toString();
}
} // namespace

class TestJogcimFormX : public QObject {
    Q_OBJECT

private slots:
    void emptyTableAnsweredNoClosesWithOnlyTheExitRecord()
    {
        Vilag v;
        // The window must drop an earlier pick on opening; otherwise the caller would take "Régi"
        // for the result even though nothing was chosen.
        ertekek().JogcimValasztas.atad(QStringLiteral("Régi")); // left over from an earlier pick
        v.prompts.answer(Answer::No);
        auto& w = v.nyit();
        QVERIFY(!w.isVisible());
        QCOMPARE(v.prompts.shown().at(0).text, QStringLiteral("Nincs adat! Kér új adatsort?"));
        QCOMPARE(v.prompts.shown().at(0).title, QStringLiteral("FIGYELEM! ÚJ ADATSOR!"));
        QVERIFY(!ertekek().JogcimValasztas.van());
        // Answering No adds no row, yet leaving is still logged, with a count of zero rows.
        QCOMPARE(v.naplo(), QStringList{QStringLiteral("Jogcím törzs kilépés #0")});
        QVERIFY2(v.prompts.done(), qPrintable(v.prompts.report()));
    }

    // Yes to the question adds a row that can be typed into at once. Leaving it untouched takes it
    // out again, so the table ends as empty as it began, while the log keeps the whole course:
    // added with one row, opened for change with one row, removed with zero left.
    void aNewRowLeftEmptyIsRemovedAgain()
    {
        Vilag v;
        v.prompts.answer(Answer::Yes); // "Nincs adat! Kér új adatsort?"
        bool szerkesztheto = false;
        v.nyit([&](JogcimFormX& w) {
            QCOMPARE(v.tarolt(), QStringList{QStringLiteral("<Null>")});
            // Read while the window is open and checked after it has closed, since the flags
            // describe the state of editing at this moment.
            szerkesztheto = racs(w)->model()->flags(racs(w)->model()->index(0, 0)) & Qt::ItemIsEditable;
            testing::kattint(w, "Command8");
        });
        QVERIFY(szerkesztheto);
        QCOMPARE(v.tarolt(), QStringList{});
        QCOMPARE(v.naplo(), (QStringList{QStringLiteral("Jogcím törzs új adatsor #1"),
                                         QStringLiteral("Jogcím törzs adatmódosítás #1"),
                                         QStringLiteral("Jogcím törzs adatsor törlése (üres) #0"),
                                         QStringLiteral("Jogcím törzs kilépés #0")}));
        QVERIFY2(v.prompts.done(), qPrintable(v.prompts.report()));
    }

    void leavingRemovesEveryEmptyTitleWithARecordEach_data()
    {
        QTest::addColumn<QString>("kilepes");
        QTest::newRow("exit button") << QStringLiteral("Command8");
        QTest::newRow("close box") << QString();
    }

    void leavingRemovesEveryEmptyTitleWithARecordEach()
    {
        QFETCH(QString, kilepes);
        Vilag v;
        // Three of the five titles count as empty: two empty strings and one missing value. Both
        // kinds must go.
        v.cimek({QString(), QStringLiteral("Eladás"), QVariant(), QStringLiteral("Visszáru"), QString()});
        v.nyit([&](JogcimFormX& w) {
            // An empty name stands for the close box. Both ways out must do the same cleaning up.
            if (kilepes.isEmpty())
                w.close();
            else
                testing::kattint(w, qPrintable(kilepes));
        });
        QCOMPARE(v.tarolt(), (QStringList{QStringLiteral("Eladás"), QStringLiteral("Visszáru")}));
        // Five rows become 4, 3 and 2 as the empty ones go one by one, and the exit record then
        // repeats the final 2.
        QCOMPARE(v.naplo(), (QStringList{QStringLiteral("Jogcím törzs adatsor törlése (üres) #4"),
                                         QStringLiteral("Jogcím törzs adatsor törlése (üres) #3"),
                                         QStringLiteral("Jogcím törzs adatsor törlése (üres) #2"),
                                         QStringLiteral("Jogcím törzs kilépés #2")}));
        // Leaving without the hand-over button leaves no choice behind, even in picker mode.
        QVERIFY(!ertekek().JogcimValasztas.van());
    }

    void handOverGivesTheCurrentTitleAndCloses_data()
    {
        QTest::addColumn<int>("sor");
        QTest::addColumn<QString>("gepelt"); // typed into the title cell, not yet left
        QTest::addColumn<QString>("atadott");
        QTest::addColumn<QStringList>("marad");
        QTest::newRow("stored title") << 1 << QString() << QStringLiteral("Eladás")
                                      << QStringList{QStringLiteral("Bevét"), QStringLiteral("Eladás")};
        QTest::newRow("cell still open") << 1 << QStringLiteral("Selejt") << QStringLiteral("Selejt")
                                         << QStringList{QStringLiteral("Bevét"), QStringLiteral("Selejt")};
        // An empty title can be handed over, as an empty string, and its row is still removed on
        // the way out.
        QTest::newRow("empty title") << 2 << QString() << QString()
                                     << QStringList{QStringLiteral("Bevét"), QStringLiteral("Eladás")};
    }

    void handOverGivesTheCurrentTitleAndCloses()
    {
        QFETCH(int, sor);
        QFETCH(QString, gepelt);
        QFETCH(QString, atadott);
        QFETCH(QStringList, marad);
        Vilag v;
        v.cimek({QStringLiteral("Bevét"), QStringLiteral("Eladás"), QString()});
        v.nyit([&](JogcimFormX& w) {
            racs(w)->setCurrentIndex(racs(w)->model()->index(sor, 0));
            if (!gepelt.isEmpty()) {
                // A stored title is locked against typing until this command opens the table for
                // change, so it has to come before the edit call.
                testing::kattint(w, "Command2"); // "Módosít"
                racs(w)->edit(racs(w)->model()->index(sor, 0));
                QVERIFY(nyitottCella(racs(w)));
                // The text is set while the editor stays open. The hand-over must first store the
                // open cell, or it would pass on the old "Eladás" instead of "Selejt".
                nyitottCella(racs(w))->setText(gepelt);
            }
            testing::kattint(w, "Command3");
            QVERIFY(!w.isVisible());
        });
        // Compared as an optional, so that a chosen empty title differs from no choice at all: the
        // first holds an empty string, the second holds nothing.
        QCOMPARE(ertekek().JogcimValasztas.ertek(), std::optional<QString>(atadott));
        QCOMPARE(v.tarolt(), marad);
    }

    void handOverOnlyInPickerMode()
    {
        Vilag v;
        // With 1 there is no window waiting for a title, so both the button and the menu item for
        // the hand-over must be disabled.
        ertekek().MenubolNyitva = 1;
        v.cimek({QStringLiteral("Bevét")});
        v.nyit([&](JogcimFormX& w) {
            QVERIFY(!w.findChild<QWidget*>(QStringLiteral("Command3"))->isEnabled());
            QVERIFY(!w.findChild<QAction*>(QStringLiteral("KivalaszT"))->isEnabled());
        });
        // The mode is read again at each opening: the second opening in the same world has the
        // button enabled.
        ertekek().MenubolNyitva = 0;
        v.nyit([&](JogcimFormX& w) { QVERIFY(w.findChild<QWidget*>(QStringLiteral("Command3"))->isEnabled()); });
    }

    void changingCommandsNeedALevelBelowThree_data()
    {
        QTest::addColumn<QString>("jogszint");
        QTest::addColumn<QString>("gomb");
        QTest::addColumn<QString>("cim"); // of the refusal; empty: the command runs
        // Four commands with two refused levels give eight rows. Level x shows that a level which
        // is not a number is refused just as 3 is, and that the title quotes it as it stands.
        for (const char* g : {"Command2", "Command4", "Command5", "Command6"}) {
            QTest::addRow("level 3 %s", g) << QStringLiteral("3") << QString::fromLatin1(g)
                                           << QStringLiteral("FIGYELEM! Az Ön jogosultsága: 3");
            QTest::addRow("level x %s", g) << QStringLiteral("x") << QString::fromLatin1(g)
                                           << QStringLiteral("FIGYELEM! Az Ön jogosultsága: x");
        }
        QTest::newRow("level 2 Módosít") << QStringLiteral("2") << QStringLiteral("Command2") << QString();
    }

    void changingCommandsNeedALevelBelowThree()
    {
        QFETCH(QString, jogszint);
        QFETCH(QString, gomb);
        QFETCH(QString, cim);
        Vilag v(jogszint);
        v.cimek({QStringLiteral("Bevét"), QStringLiteral("Eladás")});
        // The refusal must be announced to the scripted prompts before the click. The allowed case
        // announces nothing, so a message there would show up in the report.
        if (!cim.isEmpty())
            v.prompts.expectMessage();
        v.nyit([&](JogcimFormX& w) { testing::kattint(w, qPrintable(gomb)); });
        if (cim.isEmpty()) {
            QVERIFY(v.naplo().contains(QStringLiteral("Jogcím törzs adatmódosítás #2")));
        } else {
            QCOMPARE(v.prompts.shown().at(0).text, QStringLiteral("Nincs jogosultsága a művelethez!"));
            QCOMPARE(v.prompts.shown().at(0).title, cim);
            // A refused command leaves no trace in the log: the exit record is the sole entry.
            QCOMPARE(v.naplo(), QStringList{QStringLiteral("Jogcím törzs kilépés #2")});
        }
        // Holds for both outcomes, because the allowed command opens the table for change without
        // altering a title.
        QCOMPARE(v.tarolt(), (QStringList{QStringLiteral("Bevét"), QStringLiteral("Eladás")}));
        QVERIFY2(v.prompts.done(), qPrintable(v.prompts.report()));
    }

    // Adding a row also opens the table for change, which is why the log has two records with the
    // count 2 and why the change button is disabled from then on. The new row can be typed into
    // without pressing that button first.
    void newRowStoresFirstAndLeavesModositDisabled()
    {
        Vilag v;
        v.cimek({QStringLiteral("Bevét")});
        v.nyit([&](JogcimFormX& w) {
            testing::kattint(w, "Command4");
            QVERIFY(!w.findChild<QWidget*>(QStringLiteral("Command2"))->isEnabled());
            // The new row is current and takes the typed title.
            QCOMPARE(racs(w)->currentIndex().row(), 1);
            racs(w)->edit(racs(w)->model()->index(1, 0));
            nyitottCella(racs(w))->setText(QStringLiteral("Kiadás"));
            // Saving must take the text of the cell that is still open; the test does not leave
            // the cell beforehand.
            testing::kattint(w, "Command1");
        });
        QCOMPARE(v.tarolt(), (QStringList{QStringLiteral("Bevét"), QStringLiteral("Kiadás")}));
        QCOMPARE(v.naplo(), (QStringList{QStringLiteral("Jogcím törzs új adatsor #2"),
                                         QStringLiteral("Jogcím törzs adatmódosítás #2"),
                                         QStringLiteral("Jogcím törzs kilépés #2")}));
    }

    void deletingTheOnlyRowAsksForANewOne()
    {
        Vilag v;
        v.cimek({QStringLiteral("Bevét")});
        // The answers are used in the order of the questions: Yes confirms the deletion, No
        // declines a new row for the table that is now empty.
        v.prompts.answer(Answer::Yes).answer(Answer::No);
        v.nyit([&](JogcimFormX& w) {
            testing::kattint(w, "Command5");
            QVERIFY(!w.isVisible()); // No to the new-row question left the window
        });
        QCOMPARE(v.prompts.texts(), (QStringList{QStringLiteral("Biztosan véglegesen törli az adatsort (Delete Row)?"),
                                                 QStringLiteral("Minden adat törölve (Deleted All)! Kér új adatot (New)?")}));
        QCOMPARE(v.tarolt(), QStringList{});
        QCOMPARE(v.naplo(), (QStringList{QStringLiteral("Jogcím törzs adatsor törlése #0"),
                                         QStringLiteral("Jogcím törzs kilépés #0")}));
    }

    void deletingTheLastOfSeveralRowsStandsOnTheNewLast()
    {
        Vilag v;
        v.cimek({QStringLiteral("Bevét"), QStringLiteral("Eladás"), QStringLiteral("Selejt")});
        v.prompts.answer(Answer::Yes);
        v.nyit([&](JogcimFormX& w) {
            // Row 2 is the last of three. Once it is gone that index no longer exists, so the
            // window must step back to row 1, which Label3 shows as "Eladás".
            racs(w)->setCurrentIndex(racs(w)->model()->index(2, 0));
            testing::kattint(w, "Command5");
            QCOMPARE(racs(w)->model()->rowCount(), 2);
            QCOMPARE(w.findChild<QLabel*>(QStringLiteral("Label3"))->text(), QStringLiteral("Eladás"));
        });
        QCOMPARE(v.tarolt(), (QStringList{QStringLiteral("Bevét"), QStringLiteral("Eladás")}));
    }

    void deleteAllAsksTwice_data()
    {
        // The answers travel as plain ints, since a list of ints can be a test column without
        // registering the enum as a meta type; they are cast back when queued.
        QTest::addColumn<QList<int>>("valaszok");
        QTest::addColumn<QStringList>("marad");
        QTest::addColumn<bool>("nyitva");
        const QStringList ketto{QStringLiteral("Bevét"), QStringLiteral("Eladás")};
        QTest::newRow("no to the first") << QList<int>{int(Answer::No)} << ketto << true;
        QTest::newRow("no to the second") << QList<int>{int(Answer::Yes), int(Answer::No)} << ketto << true;
        // Two confirmations empty the table, and the third answer is for the new-row question that
        // an empty table brings up. No there closes the window.
        QTest::newRow("yes, yes, no new row") << QList<int>{int(Answer::Yes), int(Answer::Yes), int(Answer::No)}
                                              << QStringList{} << false;
    }

    void deleteAllAsksTwice()
    {
        QFETCH(QList<int>, valaszok);
        QFETCH(QStringList, marad);
        QFETCH(bool, nyitva);
        Vilag v;
        v.cimek({QStringLiteral("Bevét"), QStringLiteral("Eladás")});
        for (int a : valaszok)
            v.prompts.answer(Answer(a));
        v.nyit([&](JogcimFormX& w) {
            testing::kattint(w, "Command6");
            QCOMPARE(w.isVisible(), nyitva);
            if (nyitva) // the button is white again
                QCOMPARE(w.findChild<QWidget*>(QStringLiteral("Command6"))->palette().color(QPalette::Button),
                         QColor(Qt::white));
        });
        QCOMPARE(v.tarolt(), marad);
        // The window stays open exactly when one of the confirmations was refused, so the record
        // of the full deletion is expected just in the cases where it closed.
        QCOMPARE(v.naplo().contains(QStringLiteral("Jogcím törzs minden adat törlése #0")), !nyitva);
        QVERIFY2(v.prompts.done(), qPrintable(v.prompts.report()));
    }

    // Each change of the search text moves the current row at once: "se" finds "Selejt" whatever
    // the case. Image2 is shown for a hit, Image1 for a miss, and neither for an empty box.
    void quickSearchMovesAndShowsItsPicture()
    {
        Vilag v;
        // The third title holds an apostrophe and double quotes, the characters that delimit text
        // and names in SQL. The search must treat them as ordinary letters.
        v.cimek({QStringLiteral("Bevét"), QStringLiteral("Eladás"), QStringLiteral("Ela'dás \"B\""), QStringLiteral("Selejt")});
        v.nyit([&](JogcimFormX& w) {
            auto* cim = w.findChild<QLabel*>(QStringLiteral("Label3"));
            kereso(w)->setText(QStringLiteral("se"));
            QCOMPARE(cim->text(), QStringLiteral("Selejt"));
            // isVisibleTo asks whether the picture would show with the window, so the check does
            // not depend on the window itself being on screen.
            QVERIFY(kep(w, "Image2")->isVisibleTo(&w) && !kep(w, "Image1")->isVisibleTo(&w));
            kereso(w)->setText(QStringLiteral("ela'dás \""));
            QCOMPARE(cim->text(), QStringLiteral("Ela'dás \"B\""));
            // The miss is counted against the beeps so far, so earlier ones do not matter. It
            // gives one beep and leaves the current row where the last hit put it.
            const int sipszo = v.prompts.beeps();
            kereso(w)->setText(QStringLiteral("xyz"));
            QCOMPARE(v.prompts.beeps(), sipszo + 1);
            QCOMPARE(cim->text(), QStringLiteral("Ela'dás \"B\"")); // stays
            QVERIFY(kep(w, "Image1")->isVisibleTo(&w) && !kep(w, "Image2")->isVisibleTo(&w));
            kereso(w)->clear();
            QVERIFY(!kep(w, "Image1")->isVisibleTo(&w) && !kep(w, "Image2")->isVisibleTo(&w));
        });
    }

    void headerClicksToggleAndTheSearchBoxSortsAscending()
    {
        Vilag v;
        v.cimek({QStringLiteral("Eladás"), QStringLiteral("Bevét"), QStringLiteral("Selejt")});
        v.nyit([&](JogcimFormX& w) {
            auto* fejlec = racs(w)->horizontalHeader();
            // The signal is emitted directly, which spares the test from working out where the
            // header lies. The first click sorts ascending with "Bevét" on top, the second
            // descending with "Selejt".
            emit fejlec->sectionClicked(0);
            QCOMPARE(cella(w, 0, 0), QStringLiteral("Bevét"));
            emit fejlec->sectionClicked(0);
            QCOMPARE(cella(w, 0, 0), QStringLiteral("Selejt"));
            // The order is descending at this point, so "Bevét" on top shows that the click sorted
            // anew. The second click must not turn the order round as the header does.
            QTest::mouseClick(kereso(w), Qt::LeftButton);
            QCOMPARE(cella(w, 0, 0), QStringLiteral("Bevét"));
            QTest::mouseClick(kereso(w), Qt::LeftButton);
            QCOMPARE(cella(w, 0, 0), QStringLiteral("Bevét")); // always ascending
        });
    }

    void comingBackFromHelpStandsOnTheFirstRowWithAnEmptySearchBox()
    {
        Vilag v;
        v.cimek({QStringLiteral("Bevét"), QStringLiteral("Eladás"), QStringLiteral("Selejt")});
        bool megnyilt = false;
        // The help window is the program's shared instance, so the handler that closes it can be
        // attached before it is opened. Without that handler the help would stay open and hold up
        // the steps below.
        auto& help = forms::Ablakok::peldany<HelpFormXZir>();
        testing::amikorNyitva(help, [&] {
            megnyilt = true;
            help.close();
        });
        v.nyit([&](JogcimFormX& w) {
            kereso(w)->setText(QStringLiteral("sel"));
            QCOMPARE(w.findChild<QLabel*>(QStringLiteral("Label3"))->text(), QStringLiteral("Selejt"));
            testing::kattint(w, "Command7");
            QCOMPARE(w.findChild<QLabel*>(QStringLiteral("Label3"))->text(), QStringLiteral("Bevét"));
            QVERIFY(kereso(w)->text().isEmpty());
            QVERIFY(!kep(w, "Image2")->isVisibleTo(&w));
        });
        // Shows that the help really opened; the checks above could otherwise be met without it.
        QVERIFY(megnyilt);
    }
};

// Runs the slots under a QApplication, which widgets need. The moc output is included at the end
// because the class with Q_OBJECT is defined in this source file.
QTEST_MAIN(TestJogcimFormX)
#include "tst_jogcimformx.moc"
