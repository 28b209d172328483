// The exchange-rate window driven headless by its controls' names: the
// day's maintenance and its cancel, the controls each command shows, the day
// search, the deletion of the last day, the week recomputation, the rights
// of a read-only user, and the rate carried into every issue line.
#include "DataFolder.h"
#include "Doubles.h"
#include "ScriptedPrompts.h"
#include "reference/EgysegarKerekites.h"
#include "reference/ValutaArfolyamForm.h"
#include "shell/ProgramErtekek.h"
#include "shell/segedlet/HelpFormXZir.h"

#include <QAction>
#include <QCalendarWidget>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTimer>
#include <QToolButton>
#include <QtTest>
#include <functional>

using namespace polvex;
using Answer = desktop::Prompts::Answer;

namespace {
// This database holds the rate rows and kPolvex holds the issue lines. The two names decide which
// file a test seeds, locks or reads back, so a lock on one leaves the other free.
const QString kBetarol = QStringLiteral("betarol.mdb");
const QString kPolvex = QStringLiteral("polvex.qxb");
const QString kTabla = QStringLiteral("DevizaKeresk");

// One test's world: a data folder, the doubles and the window.
struct Arfolyam {
    // Members are destroyed in reverse order, so the window goes first, while the prompts, the
    // clock and the data folder it was opened with still exist. Keep `ablak` last.
    testing::DataFolder data;
    testing::TestClock clock;
    testing::ScriptedPrompts prompts;
    std::unique_ptr<ValutaArfolyamForm> ablak;

    Arfolyam()
    {
        // The program values are global and outlive a test, so they are reset before this test's
        // own are set. Level "2" is a user who may change data; the tests of refusal overwrite it
        // with "3" after construction.
        ertekekAlaphelyzet();
        ertekek().FelhasznaloNev = QStringLiteral("Kata");
        ertekek().FelhasznaloJogszint = QStringLiteral("2");
        ertekek().ProgramMappa = data.path();
    }
    ~Arfolyam() { forms::Ablakok::mindTorol(); } // the help window, before the window it opened over

    // Opens the window, runs the steps inside its modal loop and leaves it
    // through "&Kilépés".
    void futtat(const std::function<void()>& lepesek)
    {
        // The window is built here and not in the constructor, so that rows and program values a
        // test sets up beforehand are in place when it is created.
        ablak = std::make_unique<ValutaArfolyamForm>();
        // The steps must be queued before megnyitas(), which does not return until the window
        // closes. A failed check inside `lepesek` returns from that function only, so the exit
        // below still runs and the loop ends. The exit is skipped when the steps have already
        // closed the window themselves.
        QTimer::singleShot(0, [&] {
            lepesek();
            if (ablak->isVisible())
                menu("ArfMentKi");
        });
        ablak->megnyitas();
    }

    // Clicks a button only if a user could: a hidden or disabled one fails the test under its
    // name. The check returns from this helper alone, so the calling step goes on after a failure.
    void gomb(const char* nev)
    {
        auto* b = ablak->findChild<QPushButton*>(QLatin1String(nev));
        QVERIFY2(b && b->isVisible() && b->isEnabled(), nev);
        b->click();
    }
    // Menu commands are required to be enabled but not visible, since the menu holding them is not
    // opened here.
    void menu(const char* nev)
    {
        auto* a = ablak->findChild<QAction*>(QLatin1String(nev));
        QVERIFY2(a && a->isEnabled(), nev);
        a->trigger();
    }
    // Emits the calendar's signal directly, as a mouse click would, without moving the calendar's
    // own selection. Code that answers the click has to use the date passed along, not
    // selectedDate().
    void nap(const char* naptar, const QDate& d)
    {
        auto* c = ablak->findChild<QCalendarWidget*>(QLatin1String(naptar));
        QVERIFY2(c && c->isVisible(), naptar);
        emit c->clicked(d);
    }
    // Looks for a label first and then for a line edit of that name. The name must belong to one
    // of the two, because the second lookup is used without a check.
    QString szoveg(const char* cimke) const
    {
        if (auto* l = ablak->findChild<QLabel*>(QLatin1String(cimke)))
            return l->text();
        return ablak->findChild<QLineEdit*>(QLatin1String(cimke))->text();
    }
    // False covers both a hidden control and a name that does not exist. As isVisible() also
    // depends on the parents, the answer means something only while the window is open, that is
    // inside the steps of futtat().
    bool lathato(const QString& nev) const
    {
        auto* w = ablak->findChild<QWidget*>(nev);
        return w && w->isVisible();
    }
    QTableView* lista() const { return ablak->findChild<QTableView*>(QStringLiteral("DBGrid2")); }
    // The list's current row, by its RecordID.
    QVariant aktualisRecordID() const
    {
        // Column 6 of the list's model is RecordID. Only the row of the current index is used, so
        // it does not matter which cell of that row is current.
        const QModelIndex i = lista()->currentIndex();
        return lista()->model()->index(i.row(), 6).data();
    }

    // Stores one rate row with unit 1 and leaves week, year and maintainer empty. That is why
    // sorok() gives such rows with two trailing spaces, as in "7 EUR 2024-03-06  ". The rate is
    // NULL unless one is passed.
    void sor(const QVariant& recordID, const QString& deviza, const QVariant& nap, const QVariant& arfolyam = {})
    {
        data.insert(kBetarol, kTabla, {{QStringLiteral("RecordID"), recordID}, {QStringLiteral("DevizaNem"), deviza},
                                       {QStringLiteral("DevizaEgység"), 1}, {QStringLiteral("Árfolyam"), arfolyam},
                                       {QStringLiteral("Alkalmazás ideje"), nap}});
    }
    // The rows as "RecordID DevizaNem day week year", in stored order.
    QStringList sorok()
    {
        QStringList out;
        // Opens its own connection, so it sees what is stored in the file and not what the window
        // has pending. Empty fields become empty text, and the spaces between fields remain.
        for (const auto& r : data.open(kBetarol)->query(QStringLiteral(
                 "SELECT \"RecordID\", \"DevizaNem\", \"Alkalmazás ideje\", \"Alkalmazás hete\", \"AlkalmazasEve\", \"DevizaEgység\" "
                 "FROM \"DevizaKeresk\" ORDER BY rowid")))
            out.append(QStringLiteral("%1 %2 %3 %4 %5").arg(r.at(0).toString(), r.at(1).toString(), r.at(2).toString(),
                                                             r.at(3).toString(), r.at(4).toString()));
        return out;
    }
    // The actions logged so far, oldest first. Leaving the window writes an entry too, so a list
    // read after futtat() ends with "Devizaárfolyamból kilépés".
    QStringList naplo()
    {
        QStringList out;
        for (const auto& r : data.open(QStringLiteral("regiszt.mdb"))->query(QStringLiteral("SELECT \"Akció\" FROM \"Regisztrálás\" ORDER BY rowid")))
            out.append(r.at(0).toString());
        return out;
    }
};

} // namespace

// Each test builds its own Arfolyam, so no rows, rights or window carry over between tests or
// between the data rows of one test. A slot ending in _data supplies the rows for the slot of the
// same name without that ending.
class TestValutaArfolyamForm : public QObject {
    Q_OBJECT

private slots:
    void maintenanceAddsTheDaysThreeRows_data()
    {
        QTest::addColumn<QVariant>("lastRecordID");
        QTest::addColumn<bool>("emptyTable");
        QTest::addColumn<int>("first");
        // The last stored row has number 7, so the three new ones get 8, 9 and 10, although an
        // earlier row has 50. Without a number to go on from, as in the next two cases, they get
        // 1, 2 and 3.
        QTest::newRow("numbered on from the last row") << QVariant(7) << false << 8;
        QTest::newRow("last row without a number") << QVariant() << false << 1;
        QTest::newRow("empty table") << QVariant() << true << 1;
    }

    void maintenanceAddsTheDaysThreeRows()
    {
        QFETCH(QVariant, lastRecordID);
        QFETCH(bool, emptyTable);
        QFETCH(int, first);
        Arfolyam a;
        if (!emptyTable) {
            a.sor(50, QStringLiteral("CHF"), QDate(2024, 3, 1)); // a higher number earlier: the last row counts
            a.sor(lastRecordID, QStringLiteral("EUR"), QDate(2024, 3, 6));
        }
        // The number of rows there before the maintenance. It is used below to skip them and look
        // at the new ones alone.
        const int regi = emptyTable ? 0 : 2;
        a.futtat([&] {
            a.gomb("Command10");
            a.gomb("Command5");
            a.nap("MonthView1", QDate(2024, 3, 13));
            QCOMPARE(a.szoveg("Label2"), QStringLiteral("2024.03.13."));
            // 1 January 2024 was a Monday, so week 11 runs from 11 to 17 March and contains the
            // 13th.
            QCOMPARE(a.szoveg("Label4"), QStringLiteral("11"));
            a.gomb("Command1");
            QVERIFY(a.lathato("Text1"));
            QCOMPARE(a.aktualisRecordID().toInt(), first + 2); // the GBP row is selected
            QCOMPARE(a.szoveg("Text3"), QStringLiteral("GBP"));
        });
        const QStringList sorok = a.sorok();
        QCOMPARE(sorok.size(), regi + 3);
        QCOMPARE(sorok.mid(regi), (QStringList{QStringLiteral("%1 EUR 2024-03-13 11 2024").arg(first),
                                               QStringLiteral("%1 USD 2024-03-13 11 2024").arg(first + 1),
                                               QStringLiteral("%1 GBP 2024-03-13 11 2024").arg(first + 2)}));
        // The new rows start with unit 1 and no rate. The rate has to stay NULL, not 0, until the
        // user types one.
        QCOMPARE(a.data.count(kBetarol, kTabla, QStringLiteral("\"Alkalmazás ideje\" = '2024-03-13' AND \"DevizaEgység\" = 1 AND \"Árfolyam\" IS NULL")), 3);
        // Opening the entry, adding the rows and leaving each write one line. Choosing the
        // functions with Command10 and picking the day write none.
        QCOMPARE(a.naplo(), (QStringList{"Devizaárfolyam felvitel", "Deviza karbantartás-új adatsorok", "Devizaárfolyamból kilépés"}));
        QVERIFY2(a.prompts.done(), qPrintable(a.prompts.report()));
    }

    // 30 December 2024 is in week 1 of 2025: the row carries that year, so
    // that it does not share its key with the first days of 2024.
    void aDayAtTheTurnOfTheYearStoresItsWeeksYear()
    {
        Arfolyam a;
        a.futtat([&] {
            a.gomb("Command10");
            a.gomb("Command5");
            a.nap("MonthView1", QDate(2024, 12, 30));
            QCOMPARE(a.szoveg("Label4"), QStringLiteral("1"));
            a.gomb("Command1");
        });
        // The table was empty, so numbering starts at 1 with EUR. The date keeps its calendar year
        // 2024 while the year column holds 2025, the year that week 1 belongs to.
        QCOMPARE(a.sorok().first(), QStringLiteral("1 EUR 2024-12-30 1 2025"));
    }

    // The calendar names its months and days in Hungarian, whatever the
    // machine's locale (the tests run under C.UTF-8).
    void theCalendarSpeaksHungarian()
    {
        Arfolyam a;
        a.futtat([&] {
            a.gomb("Command10");
            a.gomb("Command5");
            auto* c = a.ablak->findChild<QCalendarWidget*>(QStringLiteral("MonthView1"));
            QVERIFY(c && c->isVisible());
            c->setCurrentPage(2024, 12);
            // The calendar offers no public access to its month button or day grid, so both are
            // found by the object names Qt gives them internally. Each is checked for null in case
            // a Qt version names them differently.
            auto* honap = c->findChild<QToolButton*>(QStringLiteral("qt_calendar_monthbutton"));
            QVERIFY(honap);
            QCOMPARE(honap->text(), QStringLiteral("december"));
            auto* nezet = c->findChild<QTableView*>(QStringLiteral("qt_calendar_calendarview"));
            QVERIFY(nezet);
            QStringList napok;
            // Row 0 of the calendar's model holds the day names. When week numbers are shown they
            // take column 0, and the days then start at column 1, hence the offset.
            for (int i = 0; i < 7; ++i)
                napok << nezet->model()->data(nezet->model()->index(0, i + (c->verticalHeaderFormat() == QCalendarWidget::NoVerticalHeader ? 0 : 1))).toString();
            // Day 1 in QLocale is Monday, so this checks two things at once: the names are
            // Hungarian and the week starts on Monday.
            QCOMPARE(napok.first(), QLocale(QLocale::Hungarian).dayName(1, QLocale::ShortFormat));
            QVERIFY(!napok.contains(QStringLiteral("Mon")));
        });
    }

    void ratesTypedIntoTheListAreStored()
    {
        Arfolyam a;
        a.futtat([&] {
            a.gomb("Command10");
            a.gomb("Command5");
            a.nap("MonthView1", QDate(2024, 3, 13));
            a.gomb("Command1");
            QAbstractItemModel* m = a.lista()->model();
            // Column 2 is the rate, and rows 0 and 2 are the EUR and GBP rows just added to the
            // empty table. The decimal comma must be understood: "395,5" is read back below as
            // 395.5.
            QVERIFY(m->setData(m->index(0, 2), QStringLiteral("395,5")));
            QVERIFY(m->setData(m->index(2, 2), QStringLiteral("402")));
            // The maintainer's name is typed into a field outside the list, so it goes to the
            // list's current row when OK is pressed. After the maintenance that is the GBP row.
            a.ablak->findChild<QLineEdit*>(QStringLiteral("Text1"))->setText(QStringLiteral("Kata"));
            a.gomb("Command2");
        });
        const auto r = a.data.open(kBetarol)->query(QStringLiteral("SELECT \"Árfolyam\", \"Karbantarto Neve\" FROM \"DevizaKeresk\" ORDER BY rowid"));
        QCOMPARE(r.at(0).at(0).toDouble(), 395.5);
        QCOMPARE(r.at(2).at(0).toDouble(), 402.0);
        QCOMPARE(r.at(0).at(1), QVariant());
        QCOMPARE(r.at(2).at(1).toString(), QStringLiteral("Kata")); // the name belongs to the GBP row only
    }

    void cancelDeletesExactlyTheRowsOfTheMaintenance()
    {
        Arfolyam a;
        a.sor(7, QStringLiteral("EUR"), QDate(2024, 3, 6));
        a.sor(9, QStringLiteral("CHF"), QDate(2024, 3, 6)); // shares a number with a new row
        // One answer for each of the three presses of Command4 below. The question comes even when
        // there is nothing left to delete.
        a.prompts.answer(Answer::No).answer(Answer::Yes).answer(Answer::Yes);
        a.futtat([&] {
            a.gomb("Command10");
            a.gomb("Command5");
            a.nap("MonthView1", QDate(2024, 3, 13));
            a.gomb("Command1");
            a.gomb("Command4"); // No: nothing changes
            // Two rows from before and three new ones. After the Yes only the first two may
            // remain, so the cancel has to recognise its own rows and not simply delete by day
            // range or count.
            QCOMPARE(a.sorok().size(), 5);
            a.gomb("Command4");
            QCOMPARE(a.sorok().size(), 2);
            a.gomb("Command4"); // nothing left to take back
        });
        QCOMPARE(a.sorok(), (QStringList{"7 EUR 2024-03-06  ", "9 CHF 2024-03-06  "}));
        QCOMPARE(a.prompts.shown().at(0).text, QStringLiteral("Törli a frissen felvett adatokat?"));
        QCOMPARE(a.prompts.shown().at(0).title, QStringLiteral("FIGYELEM! A törlés nem vonható vissza!"));
        QVERIFY2(a.prompts.done(), qPrintable(a.prompts.report()));
    }

    // The cancel reaches back only to a maintenance that is still in progress. Returning to the
    // functions with Command7 ends it, so the later Yes deletes nothing and all three rows stay.
    void cancelAfterFunctionsDeletesNothing()
    {
        Arfolyam a;
        a.prompts.answer(Answer::Yes).answer(Answer::Yes);
        a.futtat([&] {
            a.gomb("Command4"); // no maintenance since the opening
            a.gomb("Command10");
            a.gomb("Command5");
            a.nap("MonthView1", QDate(2024, 3, 13));
            a.gomb("Command1");
            a.gomb("Command7");
            a.gomb("Command4");
        });
        QCOMPARE(a.sorok().size(), 3);
        QVERIFY2(a.prompts.done(), qPrintable(a.prompts.report()));
    }

    void eachStepShowsItsControls_data()
    {
        // `steps` lists the buttons to press in order, with "pick" for choosing a day in
        // MonthView1. `shown` and `hidden` name the controls checked after the last step; a
        // control in neither list is not checked.
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QStringList>("hidden");
        const QStringList gombok{"Command1", "Command3", "Command5", "Command6", "Command7", "Command10"};
        QTest::newRow("opening") << QStringList{}
                                 << QStringList{"Command2", "Command4", "Command10", "Label5", "Label9", "Label8"}
                                 << QStringList{"Text3", "Text1", "Label1", "Label2", "Label3", "Label4", "Label6", "Label7", "MonthView1",
                                                "MonthView2", "DBGrid2", "DevizaKeresk", "Command1", "Command3", "Command5", "Command6",
                                                "Command7", "Label15"};
        QTest::newRow("functions chosen") << QStringList{"Command10"}
                                          << QStringList{"Text3", "Command3", "Command5", "Command6", "Command7", "Command2", "Command4"}
                                          << QStringList{"Command10", "DBGrid2", "Command1"};
        QTest::newRow("entry") << QStringList{"Command10", "Command5"}
                               << QStringList{"MonthView1", "Label6", "Label7", "DevizaKeresk"}
                               << QStringList{"DBGrid2", "Command1", "MonthView2"};
        // Picking the day replaces the calendar with the list and offers Command1. The
        // maintainer's field Text1 appears only once that button has added the rows.
        QTest::newRow("day picked") << QStringList{"Command10", "Command5", "pick"}
                                    << QStringList{"Label3", "Label2", "Label4", "Command1", "Command4", "DBGrid2"}
                                    << QStringList{"MonthView1", "Text1"};
        QTest::newRow("maintenance") << QStringList{"Command10", "Command5", "pick", "Command1"}
                                     << QStringList{"Text1", "Label1", "DBGrid2", "DevizaKeresk", "Command6", "Command7"}
                                     << QStringList{"Command1", "Command3", "Command5", "Command10"};
        QTest::newRow("search") << QStringList{"Command10", "Command3"}
                                << QStringList{"MonthView2", "DBGrid2", "DevizaKeresk", "Command7"}
                                << QStringList{"Command10", "Command5", "Command6"};
        QTest::newRow("back to the functions") << QStringList{"Command10", "Command5", "pick", "Command1", "Command7"}
                                               << QStringList{"Command4", "Command10", "DevizaKeresk"}
                                               << QStringList{"DBGrid2", "Label2", "Label4", "Command1", "Command3", "Command5",
                                                              "Command6", "MonthView1", "MonthView2"};
        // Starting a correction after a maintenance hides Command4, so the new rows can no longer
        // be taken back from there.
        QTest::newRow("correction") << QStringList{"Command10", "Command5", "pick", "Command1", "Command6"}
                                    << QStringList{"DBGrid2"}
                                    << QStringList{"MonthView1", "Command1", "Command4", "Command10"};
    }

    void eachStepShowsItsControls()
    {
        QFETCH(QStringList, steps);
        QFETCH(QStringList, shown);
        QFETCH(QStringList, hidden);
        Arfolyam a;
        a.futtat([&] {
            for (const QString& s : steps) {
                if (s == QLatin1String("pick"))
                    a.nap("MonthView1", QDate(2024, 3, 13));
                else
                    a.gomb(qPrintable(s));
            }
            for (const QString& c : shown)
                QVERIFY2(a.lathato(c), qPrintable(c + " should show"));
            for (const QString& c : hidden)
                QVERIFY2(!a.lathato(c), qPrintable(c + " should be hidden"));
            // Deleting the last day is enabled by Command10 and stays enabled afterwards, even
            // when Command7 has led back to the start. In the opening row, with no steps, it must
            // be disabled.
            QCOMPARE(a.ablak->findChild<QAction*>(QStringLiteral("ArfTorol"))->isEnabled(), steps.contains("Command10"));
        });
    }

    void listEditableOnlyAfterMaintenanceOrCorrection()
    {
        Arfolyam a;
        a.sor(1, QStringLiteral("EUR"), QDate(2024, 3, 6));
        a.futtat([&] {
            a.gomb("Command10");
            a.gomb("Command5");
            QVERIFY(!a.lista()->isEnabled());
            a.nap("MonthView1", QDate(2024, 3, 13));
            QVERIFY(!a.lista()->isEnabled());
            // The background is remembered while the list is locked, to be compared with the white
            // one after the correction starts. The colour itself is not fixed here, only that it
            // differs from white.
            const QColor sarga = a.lista()->palette().color(QPalette::Base);
            a.gomb("Command7");
            a.gomb("Command10");
            a.gomb("Command6");
            QVERIFY(a.lista()->isEnabled());
            QVERIFY(a.lista()->model()->flags(a.lista()->model()->index(0, 2)).testFlag(Qt::ItemIsEditable));
            QCOMPARE(a.lista()->palette().color(QPalette::Base), QColor(Qt::white));
            QVERIFY(sarga != QColor(Qt::white));
        });
        // Going back with Command7 and choosing the functions again leave no entry. Only the
        // entry, the correction and the exit do.
        QCOMPARE(a.naplo(), (QStringList{"Devizaárfolyam felvitel", "Deviza módosítás", "Devizaárfolyamból kilépés"}));
    }

    void entryShowsTheLastRowsWeek()
    {
        Arfolyam a;
        // This row has a date and a week but no stored year. The clock stands in March 2024, so
        // showing a day of 2023 below depends on the row and not on today.
        a.data.insert(kBetarol, kTabla, {{QStringLiteral("RecordID"), 1}, {QStringLiteral("Alkalmazás ideje"), QDate(2023, 11, 29)},
                                         {QStringLiteral("Alkalmazás hete"), 48}});
        a.futtat([&] {
            a.gomb("Command10");
            a.gomb("Command5");
            QCOMPARE(a.szoveg("Label7"), QStringLiteral("48"));
            // 29 November 2023 is a Wednesday. The calendar is set to the Monday of its week, the
            // 27th.
            QCOMPARE(arfolyamNap(a), QDate(2023, 11, 27));
        });
    }

    void emptyTableChangesNothing()
    {
        Arfolyam a;
        // The Yes answers the question of the delete command, which is asked even though the table
        // is empty. The message is the one from the day search at the end.
        a.prompts.answer(Answer::Yes).expectMessage();
        a.futtat([&] {
            a.gomb("Command10");
            a.gomb("Command6"); // correction: nothing to correct
            QVERIFY(!a.lathato("DBGrid2"));
            a.gomb("Command2");
            a.menu("ArfTorol");
            a.menu("ArfSzerv");
            a.gomb("Command7");
            a.gomb("Command10");
            a.gomb("Command5"); // entry: the calendar on today, no last week
            // With no last row to start from, the calendar falls back to the test clock's date,
            // and the week shows dashes instead of a number.
            QCOMPARE(a.ablak->findChild<QCalendarWidget*>(QStringLiteral("MonthView1"))->selectedDate(), QDate(2024, 3, 5));
            QCOMPARE(a.szoveg("Label7"), QStringLiteral("-----"));
            a.gomb("Command7");
            a.gomb("Command10");
            a.gomb("Command3");
            a.nap("MonthView2", QDate(2024, 3, 5));
        });
        QCOMPARE(a.sorok(), QStringList{});
        QCOMPARE(a.prompts.shown().at(1).text, QStringLiteral("Nincs ilyen nap! Keressen újra!"));
        // Correction, OK, delete and service found nothing to work on and leave no entry. The one
        // before the exit comes from Command5.
        QCOMPARE(a.naplo(), (QStringList{"Devizaárfolyam felvitel", "Devizaárfolyamból kilépés"}));
        QVERIFY2(a.prompts.done(), qPrintable(a.prompts.report()));
    }

    void daySearchFindsTheDaysLastRow()
    {
        Arfolyam a;
        a.sor(1, QStringLiteral("EUR"), QDate(2024, 3, 6));
        a.sor(2, QStringLiteral("USD"), QDate(2024, 3, 6));
        a.sor(3, QStringLiteral("EUR"), QDate(2024, 3, 7));
        a.prompts.expectMessage();
        a.futtat([&] {
            a.gomb("Command10");
            a.gomb("Command3");
            a.nap("MonthView2", QDate(2024, 3, 6));
            // Rows 1 and 2 both belong to 6 March, and the search stops at the later one.
            QCOMPARE(a.aktualisRecordID().toInt(), 2);
            a.nap("MonthView2", QDate(2024, 3, 8)); // no such day: the last row
            QCOMPARE(a.aktualisRecordID().toInt(), 3);
            // A search also leaves the rates editable, even when it found no such day, so a user
            // can correct a rate without pressing Command6.
            QVERIFY(a.lista()->model()->flags(a.lista()->model()->index(0, 2)).testFlag(Qt::ItemIsEditable));
        });
        QCOMPARE(a.prompts.shown().at(0).text, QStringLiteral("Nincs ilyen nap! Keressen újra!"));
        QCOMPARE(a.prompts.shown().at(0).title, QStringLiteral("FIGYELEM!"));
        QVERIFY2(a.prompts.done(), qPrintable(a.prompts.report()));
    }

    void deletingTheLastDayTakesEveryRowOfThatDay()
    {
        Arfolyam a;
        // The day to delete is that of the last stored row, 7 March. This row shares it without
        // being next to the last one, so deleting only the block at the end of the table would
        // leave it behind.
        a.sor(1, QStringLiteral("EUR"), QDate(2024, 3, 7)); // the same day, earlier in the table
        a.sor(2, QStringLiteral("EUR"), QDate(2024, 3, 6));
        a.sor(3, QStringLiteral("USD"), QDate(2024, 3, 7));
        a.prompts.answer(Answer::No).answer(Answer::Yes);
        a.futtat([&] {
            a.gomb("Command10");
            a.menu("ArfTorol");
            QCOMPARE(a.sorok().size(), 3);
            a.menu("ArfTorol");
        });
        QCOMPARE(a.sorok(), QStringList{"2 EUR 2024-03-06  "});
        QCOMPARE(a.prompts.shown().at(0).title, QStringLiteral("FIGYELEM! Végleges törlés, nem vonható vissza!"));
        // Only the confirmed deletion is logged, once, with the deleted day. The attempt answered
        // No leaves no entry.
        QCOMPARE(a.naplo(), (QStringList{"Devizaárfolyamból törlés: 2024.03.07.", "Devizaárfolyamból kilépés"}));
    }

    void serviceRecomputesWeekAndYear()
    {
        Arfolyam a; // today is 2024-03-05: week 10
        // 1 January 2021 is a Friday and so still in week 53 of 2020. Together with 30 December
        // 2024 below, it covers a week's year differing from the calendar year in both directions.
        a.sor(1, QStringLiteral("EUR"), QDate(2021, 1, 1));
        // A row without a date gets today's week and year, 10 and 2024, while its date stays
        // empty. This gives the double space in "2 EUR  10 2024".
        a.sor(2, QStringLiteral("EUR"), QVariant());
        a.sor(3, QStringLiteral("EUR"), QDate(2024, 12, 30));
        // The service can be run straight after opening, without Command10, and does not bring up
        // the list.
        a.futtat([&] { a.menu("ArfSzerv"); QVERIFY(!a.lathato("DBGrid2")); });
        QCOMPARE(a.sorok(), (QStringList{"1 EUR 2021-01-01 53 2020", "2 EUR  10 2024", "3 EUR 2024-12-30 1 2025"}));
        QCOMPARE(a.naplo(), QStringList{"Devizaárfolyamból kilépés"});
    }

    // One row that the file refuses: the whole service is undone and the
    // user is told, no later row is written on its own.
    void serviceWithARefusedRowChangesNothingAndSaysSo()
    {
        Arfolyam a;
        a.sor(1, QStringLiteral("EUR"), QDate(2021, 1, 1));
        a.sor(2, QStringLiteral("USD"), QDate(2022, 6, 1));
        a.sor(3, QStringLiteral("GBP"), QDate(2024, 12, 30));
        // The trigger refuses the middle row. Row 1 shows that a change already made is undone,
        // and row 3 that the service does not carry on past the refusal. All three would otherwise
        // get a week and a year.
        a.data.open(kBetarol)->executeScript(QStringLiteral(
            "CREATE TRIGGER nem_valtozhat BEFORE UPDATE ON \"DevizaKeresk\" WHEN old.\"RecordID\" = 2 "
            "BEGIN SELECT RAISE(ABORT, 'a sor nem változhat'); END"));
        const QStringList elotte = a.sorok();
        a.prompts.expectMessage();
        a.futtat([&] { a.menu("ArfSzerv"); });
        QCOMPARE(a.sorok(), elotte);
        QVERIFY2(a.prompts.done(), qPrintable(a.prompts.report()));
        QCOMPARE(a.prompts.shown().first().text, QStringLiteral("Az adat nem menthető! Próbálja újra!"));
    }

    void readOnlyUserChangesNothing_data()
    {
        QTest::addColumn<QString>("command");
        // The command's caption as the user reads it. It is part of the text of the refusal, so it
        // has to match the wording the window passes on.
        QTest::addColumn<QString>("caption");
        QTest::newRow("maintenance") << "Command1" << "Karbantartás";
        QTest::newRow("ok") << "Command2" << "OK";
        QTest::newRow("correction") << "Command6" << "Javítás";
        QTest::newRow("delete last day") << "ArfTorol" << "Utolsó árfolyamok törlése";
        QTest::newRow("service") << "ArfSzerv" << "Szerviz";
        QTest::newRow("into the issue lines") << "RaktarBaA" << "Raktárban aktivál";
    }

    void readOnlyUserChangesNothing()
    {
        QFETCH(QString, command);
        QFETCH(QString, caption);
        Arfolyam a;
        ertekek().FelhasznaloJogszint = QStringLiteral("3");
        a.sor(1, QStringLiteral("EUR"), QDate(2024, 3, 6), 400.0);
        a.data.insert(kPolvex, QStringLiteral("KIVET"), {{QStringLiteral("NETTO"), 800.0}});
        a.prompts.expectMessage();
        a.futtat([&] {
            a.gomb("Command10");
            // Command1 is visible only after a day has been picked, and gomb() would fail on a
            // hidden button. The other commands can be given right after Command10.
            if (command == QLatin1String("Command1")) {
                a.gomb("Command5");
                a.nap("MonthView1", QDate(2024, 3, 13));
            }
            // The names beginning with "Command" are buttons; the rest are menu actions and have
            // to be looked up as such.
            if (command.startsWith(QLatin1String("Command")))
                a.gomb(qPrintable(command));
            else
                a.menu(qPrintable(command));
            QVERIFY(a.ablak->findChild<QLineEdit*>(QStringLiteral("Text3"))->isReadOnly());
        });
        QCOMPARE(a.prompts.shown().at(0).text, testing::jogtalan(caption));
        QCOMPARE(a.prompts.shown().at(0).title, QStringLiteral("Jogosultság szintje: 3"));
        QCOMPARE(a.sorok(), QStringList{"1 EUR 2024-03-06  "});
        // The issue line was stored without a currency, so it still counts here only if the rate
        // was not carried over.
        QCOMPARE(a.data.count(kPolvex, QStringLiteral("KIVET"), QStringLiteral("\"Devizanem\" IS NULL")), 1);
        QVERIFY2(a.prompts.done(), qPrintable(a.prompts.report()));
    }

    // "Mégse" with nothing to undo changes nothing: a read-only user is not
    // refused, and nothing is deleted.
    void cancelWithNothingToUndoIsNotRefused()
    {
        Arfolyam a;
        ertekek().FelhasznaloJogszint = QStringLiteral("3");
        a.sor(1, QStringLiteral("EUR"), QDate(2024, 3, 6), 400.0);
        // The only prompt scripted is the question. Unlike the commands in the test above, a Yes
        // at level "3" brings no refusal after it, because there is nothing to delete.
        a.prompts.answer(Answer::Yes);
        a.futtat([&] {
            a.gomb("Command10");
            a.gomb("Command4");
        });
        QVERIFY2(a.prompts.done(), qPrintable(a.prompts.report()));
        QCOMPARE(a.prompts.shown().at(0).text, QStringLiteral("Törli a frissen felvett adatokat?"));
        QCOMPARE(a.sorok(), QStringList{"1 EUR 2024-03-06  "});
    }

    void maintenanceUnderAnotherWorkstationsLockAddsNothing()
    {
        Arfolyam a;
        a.sor(7, QStringLiteral("EUR"), QDate(2024, 3, 6));
        a.prompts.expectMessage();
        a.futtat([&] {
            a.gomb("Command10");
            a.gomb("Command5");
            a.nap("MonthView1", QDate(2024, 3, 13));
            // A second connection with an open transaction plays the other workstation. It holds
            // the file only around Command1, so the steps before it and the exit after it run
            // without the lock.
            auto masik = a.data.open(kBetarol);
            masik->begin();
            a.gomb("Command1");
            masik->rollback();
        });
        QCOMPARE(a.sorok(), QStringList{"7 EUR 2024-03-06  "});
        QCOMPARE(a.prompts.shown().at(0).icon, desktop::Prompts::Icon::Critical);
        QVERIFY2(a.prompts.done(), qPrintable(a.prompts.report()));
    }

    void rateGoesIntoEveryIssueLine_data()
    {
        QTest::addColumn<int>("places");
        QTest::addColumn<QVariant>("netto");
        QTest::addColumn<double>("foreign");
        // The rate is 300 in every case, so the foreign price is the net price divided by 300:
        // 1000 / 300 = 3.333…, stored as 3.33 with two places.
        QTest::newRow("a third, 2 places") << 2 << QVariant(1000.0) << 3.33;
        // 802.5 / 300 is 2.675, which a double can hold only as a value slightly below it. Plain
        // rounding of that value could give 2.67, so this case guards the half going up to 2.68.
        QTest::newRow("a half cent up") << 2 << QVariant(802.5) << 2.68;
        QTest::newRow("negative, away from zero") << 2 << QVariant(-802.5) << -2.68;
        QTest::newRow("empty price") << 2 << QVariant() << 0.0;
        // 3750 / 300 = 12.5, and the half goes up to 13. In the next case 4500 / 300 = 15 is
        // rounded to whole tens and becomes 20.
        QTest::newRow("0 places: whole") << 0 << QVariant(3750.0) << 13.0;
        QTest::newRow("-1 places: tens") << -1 << QVariant(4500.0) << 20.0;
    }

    void rateGoesIntoEveryIssueLine()
    {
        QFETCH(int, places);
        QFETCH(QVariant, netto);
        QFETCH(double, foreign);
        Arfolyam a;
        ertekek().EgysegarTizedes = places;
        a.sor(1, QStringLiteral("EUR"), QDate(2024, 3, 6), 300.0);
        // A second rate, so that the result tells which row was used: the expected prices fit only
        // the 300 of the first row.
        a.sor(2, QStringLiteral("USD"), QDate(2024, 3, 6), 280.0);
        const QString ki = QStringLiteral("KIVET");
        // This line already has a currency and a gross foreign price, and SZAMLAZVA is set. None
        // of this exempts it: currency, rates and net price are overwritten all the same.
        a.data.insert(kPolvex, ki, {{QStringLiteral("NETTO"), netto}, {QStringLiteral("Devizanem"), QStringLiteral("CHF")},
                                    {QStringLiteral("BruttoDevizaEgységár"), 9.5}, {QStringLiteral("SZAMLAZVA"), QStringLiteral("I")}});
        a.data.insert(kPolvex, ki, {{QStringLiteral("NETTO"), 600.0}, {QStringLiteral("KIDATUM"), QDate(2020, 1, 2)}});
        a.prompts.answer(Answer::Yes);
        a.futtat([&] { a.menu("RaktarBaA"); }); // right after opening: the first rate row
        QCOMPARE(a.prompts.shown().at(0).text, QStringLiteral("A kijelölt sor árfolyamát és devizanemét átviszi a raktárba (kivétekbe)?\n"
                                                              "Árfolyam: 300\nDevizanem: EUR"));
        QCOMPARE(a.prompts.shown().at(0).title, QStringLiteral("FIGYELEM! A kijelölt sor adataival fog a program számolni!"));
        const auto sorok = a.data.open(kPolvex)->query(QStringLiteral(
            "SELECT \"Devizanem\", \"Árfolyam\", \"DevizaÁrfolyam\", \"NettoDevizaEgységár\", \"BruttoDevizaEgységár\" FROM \"KIVET\" ORDER BY rowid"));
        QCOMPARE(sorok.size(), 2);
        for (const auto& s : sorok) {
            QCOMPARE(s.at(0).toString(), QStringLiteral("EUR"));
            QCOMPARE(s.at(1).toDouble(), 300.0);
            QCOMPARE(s.at(2).toDouble(), 300.0);
        }
        QCOMPARE(sorok.at(0).at(3).toDouble(), foreign);
        QCOMPARE(sorok.at(0).at(4).toDouble(), 9.5); // the gross foreign price keeps its value
        // 600 / 300 = 2, but the stored value depends on `places`, since rounding to tens does not
        // keep a 2. The expected value therefore comes from the rounding function instead of a
        // further data column.
        QCOMPARE(sorok.at(1).at(3).toDouble(), EgysegarKerekites(2.0, places));
        QCOMPARE(a.naplo(), (QStringList{"Árfolyam raktárba: 2024.03.05.", "Devizaárfolyamból kilépés"}));
        QVERIFY(!a.lathato("Label15"));
        QVERIFY2(a.prompts.done(), qPrintable(a.prompts.report()));
    }

    // The rate comes from the list's selected row and the currency from Text3, exactly as typed,
    // lower case included. 1000 / 250 = 4; the first row's rate of 300 would give 3 at the default
    // of no decimal places.
    void rateOfTheSelectedRowWithTheTypedCurrency()
    {
        Arfolyam a;
        a.sor(1, QStringLiteral("EUR"), QDate(2024, 3, 6), 300.0);
        a.sor(2, QStringLiteral("USD"), QDate(2024, 3, 7), 250.0);
        a.data.insert(kPolvex, QStringLiteral("KIVET"), {{QStringLiteral("NETTO"), 1000.0}});
        a.prompts.answer(Answer::Yes);
        a.futtat([&] {
            a.gomb("Command10");
            a.gomb("Command6"); // the list on its last row
            a.ablak->findChild<QLineEdit*>(QStringLiteral("Text3"))->setText(QStringLiteral("usd"));
            a.menu("RaktarBaA");
        });
        const auto s = a.data.open(kPolvex)->query(QStringLiteral("SELECT \"Devizanem\", \"NettoDevizaEgységár\" FROM \"KIVET\"")).at(0);
        QCOMPARE(s.at(0).toString(), QStringLiteral("usd"));
        QCOMPARE(s.at(1).toDouble(), 4.0);
    }

    void nothingToApplyChangesNothing_data()
    {
        QTest::addColumn<QVariant>("rate");
        QTest::addColumn<bool>("lines");
        QTest::addColumn<bool>("answer");
        // An empty `message` means that no error is expected. NULL and 0 are both unusable as a
        // rate, because the net price is divided by it, and both bring the same message.
        QTest::addColumn<QString>("message");
        QTest::newRow("answered No") << QVariant(300.0) << true << false << QString();
        QTest::newRow("no issue line") << QVariant(300.0) << false << false << QString();
        QTest::newRow("rate 0") << QVariant(0.0) << true << false << QStringLiteral("Nem számítható adat érvényes árfolyam nélkül!");
        QTest::newRow("no rate") << QVariant() << true << false << QStringLiteral("Nem számítható adat érvényes árfolyam nélkül!");
    }

    void nothingToApplyChangesNothing()
    {
        QFETCH(QVariant, rate);
        QFETCH(bool, lines);
        QFETCH(bool, answer);
        QFETCH(QString, message);
        Arfolyam a;
        a.sor(1, QStringLiteral("EUR"), QDate(2024, 3, 6), rate);
        if (lines)
            a.data.insert(kPolvex, QStringLiteral("KIVET"), {{QStringLiteral("NETTO"), 1000.0}, {QStringLiteral("NettoDevizaEgységár"), 7.0}});
        // Three cases: with an unusable rate the error comes instead of the question; with a
        // usable rate and an issue line the question comes; with no issue line nothing is asked at
        // all.
        if (!message.isEmpty())
            a.prompts.expectMessage();
        else if (lines)
            a.prompts.answer(answer ? Answer::Yes : Answer::No);
        a.futtat([&] { a.menu("RaktarBaA"); });
        if (!message.isEmpty()) {
            QCOMPARE(a.prompts.shown().at(0).text, message);
            QCOMPARE(a.prompts.shown().at(0).title, QStringLiteral("HIBA! Vegyen fel árfolyamot!"));
        }
        if (lines)
            QCOMPARE(a.data.count(kPolvex, QStringLiteral("KIVET"), QStringLiteral("\"Devizanem\" IS NULL AND \"Árfolyam\" IS NULL AND \"NettoDevizaEgységár\" = 7")), 1);
        QCOMPARE(a.naplo(), QStringList{"Devizaárfolyamból kilépés"});
        QVERIFY2(a.prompts.done(), qPrintable(a.prompts.report()));
    }

    void issueLinesUnderAnotherWorkstationsLockStayAsTheyWere()
    {
        Arfolyam a;
        a.sor(1, QStringLiteral("EUR"), QDate(2024, 3, 6), 300.0);
        // Three lines but only one message scripted: the failure has to stop the whole transfer
        // and be reported once, not line by line.
        for (int i = 0; i < 3; ++i)
            a.data.insert(kPolvex, QStringLiteral("KIVET"), {{QStringLiteral("NETTO"), 1000.0}});
        a.prompts.answer(Answer::Yes).expectMessage();
        a.futtat([&] {
            auto masik = a.data.open(kPolvex);
            masik->begin();
            a.menu("RaktarBaA");
            masik->rollback();
        });
        QCOMPARE(a.data.count(kPolvex, QStringLiteral("KIVET"), QStringLiteral("\"Devizanem\" IS NULL")), 3);
        QCOMPARE(a.prompts.shown().at(1).icon, desktop::Prompts::Icon::Critical);
        QVERIFY2(a.prompts.done(), qPrintable(a.prompts.report()));
    }

    void activationShowsTheDecimalPlaces()
    {
        Arfolyam a;
        // Set after the constructor, which resets the program values, and before the window opens.
        // The label gives quantity first, then unit price.
        ertekek().MennyisegTizedes = 3;
        ertekek().EgysegarTizedes = 2;
        a.futtat([&] { QCOMPARE(a.szoveg("Label8"), QStringLiteral("Tizedesek (Mennyiség, Egységár): 3, 2")); });
    }

    void helpOpensWithTheWindowsTopic()
    {
        Arfolyam a;
        a.futtat([&] {
            // Queued before the help is opened, because that call does not return until the help
            // window closes. It runs inside the help's own loop, by which time the topic below has
            // been set.
            QTimer::singleShot(0, [&] {
                HelpFormXZir& help = forms::Ablakok::peldany<HelpFormXZir>();
                QVERIFY(help.isVisible());
                QVERIFY(!a.ablak->isEnabled());
                QVERIFY(ertekek().SegedletKulcs.isEmpty()); // the help window took the topic
                ertekek().MennyisegTizedes = 4;              // the rate window shows it when active again
                // Closing the help ends its loop, and the steps continue after
                // `a.menu("Segedlet")`. Without this the test would stay in that call.
                help.findChild<QAction*>(QStringLiteral("Kilepes"))->trigger();
            });
            ertekek().SegedletKulcs = QStringLiteral("x");
            a.menu("Segedlet");
            QVERIFY(a.ablak->isEnabled());
            // The 4 was set while the help was open, so the label must have been refreshed on
            // return. The 0 is the unit price's default, which this test leaves alone.
            QCOMPARE(a.szoveg("Label8"), QStringLiteral("Tizedesek (Mennyiség, Egységár): 4, 0"));
            QVERIFY(!a.prompts.busy());
        });
        QVERIFY2(a.prompts.done(), qPrintable(a.prompts.report()));
    }

    void closeBoxRunsTheExitRoutine()
    {
        Arfolyam a;
        // The window is no longer visible after this, so futtat() does not trigger the exit
        // command as well. The single log entry below thus comes from closing the window alone.
        a.futtat([&] { a.ablak->close(); });
        QVERIFY(!a.ablak->isVisible());
        QCOMPARE(a.naplo(), QStringList{"Devizaárfolyamból kilépés"});
    }

private:
    static QDate arfolyamNap(Arfolyam& a)
    {
        return a.ablak->findChild<QCalendarWidget*>(QStringLiteral("MonthView1"))->selectedDate();
    }
};

// Supplies main() with the application object that the widgets need. The moc file has to be
// included after the class, because the Q_OBJECT class is defined in this source file and not in a
// header.
QTEST_MAIN(TestValutaArfolyamForm)
#include "tst_valutaarfolyamform.moc"
