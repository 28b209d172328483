// The currency converter driven headless by its controls' names: the weekly
// and the daily conversion over the rate rows, the manual one over typed
// values, their messages, the rate window opened for missing rates, and the
// currency pairs of the grid.
#include "DataFolder.h"
#include "Ablakteszt.h"
#include "Doubles.h"
#include "app/PolvexFormX.h"
#include "ScriptedPrompts.h"
#include "reference/ArfolyamHet.h"
#include "reference/ValutaArfolyamForm.h"
#include "reference/ValutavaltoFormX.h"
#include "shell/ProgramErtekek.h"
#include "app/AblakLista.h"
#include "shell/AblakJegyzek.h"

#include <QAction>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTimer>
#include <QtTest>
#include <functional>

using namespace polvex;
using Answer = desktop::Prompts::Answer;
using Icon = desktop::Prompts::Icon;

namespace {
// The pairs the grid edits live in this database, while the rates the conversions read come from
// the other one. A test therefore fills the two with separate helpers, par() and arfolyam().
const QString kParameter = QStringLiteral("parameter.mdb");
const QString kBetarol = QStringLiteral("betarol.mdb");

// One test's world: a data folder, the doubles and the converter.
struct Valto {
    // Declared before the other members, so it is destroyed last: the folder still exists while
    // the destructor's body deletes the windows that work on its databases.
    testing::DataFolder data;
    // The date box opens on this day, so a test that never calls datum() converts for Wednesday 13
    // March.
    testing::TestClock clock{QDateTime(QDate(2024, 3, 13), QTime(9, 0))}; // week 11 of 2024
    testing::ScriptedPrompts prompts;

    Valto()
    {
        // The values are shared by the whole program, and an earlier test may have changed them.
        // The reset comes first so that it cannot undo the rights level and the folder set after
        // it.
        ertekekAlaphelyzet();
        ertekek().FelhasznaloJogszint = QStringLiteral("2");
        ertekek().ProgramMappa = data.path();
    }
    // Runs before any member is destroyed, so no window outlives the folder, the clock or the
    // prompts, and the next test gets a new window.
    ~Valto() { forms::Ablakok::mindTorol(); }

    // Looks the window up on every call instead of keeping a pointer. Steps run by futtat() and
    // the checks around them thus reach the same instance.
    ValutavaltoFormX& ablak() const { return forms::Ablakok::peldany<ValutavaltoFormX>(); }

    // Opens the converter, runs the steps inside its modal loop and leaves
    // it through "&Kilépés".
    void futtat(const std::function<void()>& lepesek)
    {
        // Queued before megnyitas(), which does not return until the window is left; the steps run
        // from its event loop. Capturing by reference is sound because futtat() stays on the stack
        // for that time. A failed check inside lepesek returns from lepesek only, so the exit
        // below still runs and the loop ends.
        QTimer::singleShot(0, [&] {
            lepesek();
            // The steps may have closed the window themselves; choosing the exit item again would
            // then act on a window that is no longer open.
            if (ablak().isVisible())
                menu("Kilepes");
        });
        ablak().megnyitas();
    }
    void gomb(const char* nev)
    {
        // click() does nothing on a disabled button but does work on a hidden one, so both states
        // are checked first. A failed check leaves only this helper, with the button's name as the
        // message, and the caller goes on.
        auto* b = ablak().findChild<QPushButton*>(QLatin1String(nev));
        QVERIFY2(b && b->isVisible() && b->isEnabled(), nev);
        b->click();
    }
    void menu(const char* nev)
    {
        // trigger() on a disabled action is silently ignored, which would let a test pass without
        // having run the command; hence the check.
        auto* a = ablak().findChild<QAction*>(QLatin1String(nev));
        QVERIFY2(a && a->isEnabled(), nev);
        a->trigger();
    }
    QString cimke(const char* nev) const { return ablak().findChild<QLabel*>(QLatin1String(nev))->text(); }
    // Sets the whole text at once without key events, so rules that act on single keys are not
    // exercised through this helper.
    void doboz(const char* nev, const QString& szoveg) { ablak().findChild<QLineEdit*>(QLatin1String(nev))->setText(szoveg); }
    void datum(const QDate& d) { ablak().findChild<QDateEdit*>(QStringLiteral("DTPicker1"))->setDate(d); }
    QTableView* racs() const { return ablak().findChild<QTableView*>(QStringLiteral("DBGrid1")); }
    void kijelol(int sor)
    {
        // Making a cell current does not emit clicked(), so the signal is emitted by hand to run
        // what a real mouse click would set off. The converter's "Átváltás" caption is checked
        // after this.
        const QModelIndex i = racs()->model()->index(sor, 0);
        racs()->setCurrentIndex(i);
        emit racs()->clicked(i);
    }

    // An invalid QVariant stores NULL, which gives a pair with an empty cell; the text "" is a
    // different stored value.
    void par(const QVariant& mit, const QVariant& mire)
    {
        data.insert(kParameter, QStringLiteral("Valutavalto"), {{QStringLiteral("Mit"), mit}, {QStringLiteral("Mire"), mire}});
    }
    // A rate row with the week and year that the rate window gives its day.
    void arfolyam(const QString& deviza, const QVariant& rate, const QVariant& unit, const QDate& nap)
    {
        // The week and year come from the same function the program uses, not from constants, so
        // the rows agree with it at the turn of a year as well.
        const ArfolyamHet h = arfolyamHete(nap);
        data.insert(kBetarol, QStringLiteral("DevizaKeresk"),
                    {{QStringLiteral("DevizaNem"), deviza}, {QStringLiteral("Árfolyam"), rate}, {QStringLiteral("DevizaEgység"), unit},
                     {QStringLiteral("Alkalmazás ideje"), nap}, {QStringLiteral("Alkalmazás hete"), h.het},
                     {QStringLiteral("AlkalmazasEve"), h.ev}});
    }
    QStringList parok()
    {
        // Reads the table through a connection of its own, so it sees what was stored and not what
        // the grid shows. NULL and "" both turn into an empty text, so an empty pair reads as ">".
        // The rowid order is the order of insertion.
        QStringList out;
        for (const auto& r : data.open(kParameter)->query(QStringLiteral("SELECT \"Mit\", \"Mire\" FROM \"Valutavalto\" ORDER BY rowid")))
            out.append(r.at(0).toString() + QLatin1Char('>') + r.at(1).toString());
        return out;
    }
};

// The day the test clock shows. Rows dated with it are found by a conversion that leaves the date
// box alone.
const QDate kSzerda(2024, 3, 13);
} // namespace

// Each test builds its own Valto, so tables, prompts and windows start empty. A slot ending in
// _data fills the rows for the slot of the same name, and the QFETCH names there must match the
// columns added here.
class TestValutavaltoFormX : public QObject {
    Q_OBJECT

private slots:
    void weeklyAndDailyCrossRates_data()
    {
        // The result is the rate per unit of the first currency divided by that of the second.
        // With the rows below, EUR to USD is (400/1)/(320/1) = 1,25, and JPY to EUR is
        // (240/100)/(400/1) = 0,006.
        QTest::addColumn<QString>("mit");
        QTest::addColumn<QString>("mire");
        QTest::addColumn<QString>("weekly");
        QTest::addColumn<QString>("daily");
        QTest::newRow("EUR to USD") << "EUR" << "USD" << "1,25" << "1,25";
        QTest::newRow("USD to EUR") << "USD" << "EUR" << "0,8" << "0,8";
        QTest::newRow("same code") << "USD" << "USD" << "1" << "1";
        // The HUF row's rate of 0,01 is not used here: 400/1 gives 400. In lower case the code
        // misses that special case, so the row's rate counts and 400/0,01 gives 40000.
        QTest::newRow("EUR to HUF: the forint is 1 for 1") << "EUR" << "HUF" << "400" << "400";
        QTest::newRow("huf in lower case: its row's own rate") << "EUR" << "huf" << "40000" << "40000";
        QTest::newRow("per 100 units") << "JPY" << "EUR" << "0,006" << "0,006";
    }

    void weeklyAndDailyCrossRates()
    {
        QFETCH(QString, mit);
        QFETCH(QString, mire);
        QFETCH(QString, weekly);
        QFETCH(QString, daily);
        Valto v;
        v.par(mit, mire);
        // All four rows fall on the same day, so the weekly and the daily conversion have the same
        // rates to choose from and must agree.
        v.arfolyam(QStringLiteral("EUR"), 400.0, 1, kSzerda);
        v.arfolyam(QStringLiteral("USD"), 320.0, 1, kSzerda);
        v.arfolyam(QStringLiteral("JPY"), 240.0, 100, kSzerda);
        // A rate other than 1 is chosen on purpose: with 1 in the row, the built-in forint value
        // and the row's own rate would give the same result and could not be told apart.
        v.arfolyam(QStringLiteral("HUF"), 0.01, 1, kSzerda);
        v.futtat([&] {
            v.kijelol(0);
            QCOMPARE(v.cimke("Label2"), QStringLiteral("Átváltás %1 -ról %2 - ra").arg(mit, mire));
            // The two conversions write to separate labels, so both can run before either result
            // is read.
            v.gomb("Command2");
            v.gomb("Command3");
            QCOMPARE(v.cimke("Label3"), weekly);
            QCOMPARE(v.cimke("Label6"), daily);
        });
        QVERIFY2(v.prompts.done(), qPrintable(v.prompts.report()));
    }

    void weeklyTakesTheLatestRowUpToTheWeeksLast()
    {
        // Expected is 380/320 = 1,1875. Using the week's first USD row would give 380/300, about
        // 1,27, and using next week's EUR row 999/320, about 3,12, so each wrong choice shows in
        // the label.
        Valto v;
        v.par(QStringLiteral("EUR"), QStringLiteral("USD"));
        v.arfolyam(QStringLiteral("EUR"), 380.0, 1, QDate(2024, 2, 1)); // an earlier week serves for EUR
        v.arfolyam(QStringLiteral("USD"), 300.0, 1, QDate(2024, 3, 11));
        v.arfolyam(QStringLiteral("USD"), 320.0, 1, QDate(2024, 3, 12)); // the week's last row
        v.arfolyam(QStringLiteral("EUR"), 999.0, 1, QDate(2024, 3, 18)); // next week: not looked at
        v.futtat([&] {
            // No rate is dated on this day. The rows are found because Sunday the 17th still
            // belongs to week 11; Monday the 18th starts week 12.
            v.datum(QDate(2024, 3, 17)); // Sunday of the same week
            v.gomb("Command2");
            QCOMPARE(v.cimke("Label3"), QStringLiteral("1,1875"));
        });
    }

    void dailyTakesTheDaysFirstRowThenLaterOnes()
    {
        // Expected is 400/320 = 1,25. Taking "eur" for EUR would give 390/320 = 1,21875, and
        // taking the previous day's USD row 400/300, about 1,33. The search thus goes forward from
        // the chosen day, unlike the weekly one, which goes back.
        Valto v;
        v.par(QStringLiteral("EUR"), QStringLiteral("USD"));
        v.arfolyam(QStringLiteral("USD"), 300.0, 1, QDate(2024, 3, 12));
        v.arfolyam(QStringLiteral("eur"), 390.0, 1, kSzerda); // the day's first row, not exactly "EUR"
        v.arfolyam(QStringLiteral("EUR"), 400.0, 1, kSzerda);
        v.arfolyam(QStringLiteral("USD"), 320.0, 1, QDate(2024, 3, 14)); // the next day serves for USD
        v.futtat([&] {
            v.gomb("Command3");
            QCOMPARE(v.cimke("Label6"), QStringLiteral("1,25"));
        });
    }

    void missingRatesAndCurrencies_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("mit");
        QTest::addColumn<QString>("mire");
        QTest::addColumn<QDate>("day");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("title");
        const QString ellenorizze = QStringLiteral("HIBA! Ellenőrizze az árfolyamot!");
        // The side whose code has no row decides between "(mit)" and "(mire)". Each case leaves
        // one side as EUR, which has a rate, so only one side can fail.
        QTest::newRow("weekly, from") << "Command2" << "CHF" << "EUR" << kSzerda
                                      << "HIBA! Az árfolyam adattörzsben a megadott devizanem nem szerepel (mit)!" << ellenorizze;
        QTest::newRow("weekly, to") << "Command2" << "EUR" << "CHF" << kSzerda
                                    << "HIBA! Az árfolyam adattörzsben a megadott devizanem nem szerepel (mire)!" << ellenorizze;
        // The forint counts as 1, yet its row must still exist: the row is looked for before the
        // special value is used.
        QTest::newRow("weekly, HUF needs its row") << "Command2" << "EUR" << "HUF" << kSzerda
                                                   << "HIBA! Az árfolyam adattörzsben a megadott devizanem nem szerepel (mire)!" << ellenorizze;
        QTest::newRow("weekly, empty cell") << "Command2" << "" << "EUR" << kSzerda
                                            << "HIBA! Az árfolyam adattörzsben a megadott devizanem nem szerepel (mit)!" << ellenorizze;
        QTest::newRow("daily, from") << "Command3" << "CHF" << "EUR" << kSzerda
                                     << "HIBA! A napi árfolyam adattörzsben a megadott devizanem nem szerepel (mit)!" << ellenorizze;
        QTest::newRow("daily, to") << "Command3" << "EUR" << "CHF" << kSzerda
                                   << "HIBA! Az árfolyam adattörzsben a megadott devizanem nem szerepel (mire)!" << ellenorizze;
    }

    void missingRatesAndCurrencies()
    {
        QFETCH(QString, button);
        QFETCH(QString, mit);
        QFETCH(QString, mire);
        QFETCH(QDate, day);
        QFETCH(QString, text);
        QFETCH(QString, title);
        Valto v;
        v.par(mit, mire);
        // One row in the chosen week and on the chosen day is enough to get past the question
        // about missing rates, so what fails is the search for the single currency. With no such
        // row the test would meet the question instead.
        v.arfolyam(QStringLiteral("EUR"), 400.0, 1, kSzerda);
        v.prompts.expectMessage();
        v.futtat([&] {
            v.datum(day);
            v.gomb(qPrintable(button));
            // "Eredmény" is the label's opening text. Finding it still there shows that the
            // refused conversion wrote no result.
            QCOMPARE(v.cimke(button == QLatin1String("Command2") ? "Label3" : "Label6"), QStringLiteral("Eredmény"));
        });
        QCOMPARE(v.prompts.shown().at(0).text, text);
        QCOMPARE(v.prompts.shown().at(0).title, title);
        QCOMPARE(v.prompts.shown().at(0).icon, Icon::Warning);
        QVERIFY2(v.prompts.done(), qPrintable(v.prompts.report()));
    }

    void noRowsForTheWeekOrDay_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("question");
        QTest::addColumn<QString>("warning");
        QTest::newRow("weekly") << "Command2" << "Nincs felvéve erre a hétre árfolyam! Felvesz adatokat?"
                                << "Nem számítható adat érvényes árfolyam nélkül!";
        QTest::newRow("daily") << "Command3" << "Nincs felvéve erre a napra kereskedelmi árfolyam! Felvesz adatokat?"
                               << "Nem számítható adat érvényes napi árfolyam nélkül!";
    }

    void noRowsForTheWeekOrDay()
    {
        QFETCH(QString, button);
        QFETCH(QString, question);
        QFETCH(QString, warning);
        Valto v;
        v.par(QStringLiteral("EUR"), QStringLiteral("USD"));
        // 3 January lies in week 1, so the table is not empty but week 11 and the 13th have
        // nothing. An earlier row serves a weekly conversion only when the chosen week has some
        // row of its own, and an entirely empty table asks no question at all.
        v.arfolyam(QStringLiteral("EUR"), 400.0, 1, QDate(2024, 1, 3));
        // The first click uses the No and the warning that follows it, the second the Yes that
        // opens the rate window. The third click must ask nothing, so nothing is scripted for it.
        v.prompts.answer(Answer::No).expectMessage().answer(Answer::Yes);
        const char* eredmeny = button == QLatin1String("Command2") ? "Label3" : "Label6";
        v.futtat([&] {
            v.gomb(qPrintable(button));
            // Yes: the rate window opens; rows added there count at the next conversion.
            QTimer::singleShot(0, [&] {
                // Queued before the click below, because that click does not return while the rate
                // window is open. These lines run inside that window's loop, add the rates and
                // leave through its own menu item, which lets the click finish.
                ValutaArfolyamForm& arf = forms::Ablakok::peldany<ValutaArfolyamForm>();
                QVERIFY(arf.isVisible());
                v.arfolyam(QStringLiteral("EUR"), 400.0, 1, kSzerda);
                v.arfolyam(QStringLiteral("USD"), 320.0, 1, kSzerda);
                arf.findChild<QAction*>(QStringLiteral("ArfMentKi"))->trigger();
            });
            v.gomb(qPrintable(button));
            // Coming back from the rate window does not resume the conversion, although the rates
            // are now there. Only the next click computes 400/320 = 1,25.
            QCOMPARE(v.cimke(eredmeny), QStringLiteral("Eredmény"));
            v.gomb(qPrintable(button));
            QCOMPARE(v.cimke(eredmeny), QStringLiteral("1,25"));
        });
        QCOMPARE(v.prompts.shown().at(0).text, question);
        QCOMPARE(v.prompts.shown().at(0).title, QStringLiteral("HIBA!"));
        QCOMPARE(v.prompts.shown().at(1).text, warning);
        QCOMPARE(v.prompts.shown().at(1).title, QStringLiteral("HIBA! Vegyen fel árfolyamot!"));
        QVERIFY2(v.prompts.done(), qPrintable(v.prompts.report()));
    }

    void noResultWithoutAUsableRate_data()
    {
        // Every case spoils the USD row, the divisor. A missing or zero rate or unit leaves
        // nothing to divide by, and 40000 is above 32767, the largest signed 16-bit number.
        QTest::addColumn<QVariant>("rate");
        QTest::addColumn<QVariant>("unit");
        QTest::newRow("empty rate") << QVariant() << QVariant(1);
        QTest::newRow("empty unit") << QVariant(320.0) << QVariant();
        QTest::newRow("rate 0") << QVariant(0.0) << QVariant(1);
        QTest::newRow("unit 0") << QVariant(320.0) << QVariant(0);
        QTest::newRow("unit beyond 16 bits") << QVariant(320.0) << QVariant(40000);
    }

    void noResultWithoutAUsableRate()
    {
        QFETCH(QVariant, rate);
        QFETCH(QVariant, unit);
        Valto v;
        v.par(QStringLiteral("EUR"), QStringLiteral("USD"));
        v.arfolyam(QStringLiteral("EUR"), 400.0, 1, kSzerda);
        // The row exists, so none of the messages about missing rates applies. The conversions
        // must stop quietly with both labels unchanged; an unexpected prompt would be caught by
        // the last check.
        v.arfolyam(QStringLiteral("USD"), rate, unit, kSzerda);
        v.futtat([&] {
            v.gomb("Command2");
            v.gomb("Command3");
            QCOMPARE(v.cimke("Label3"), QStringLiteral("Eredmény"));
            QCOMPARE(v.cimke("Label6"), QStringLiteral("Eredmény"));
        });
        QVERIFY2(v.prompts.done(), qPrintable(v.prompts.report()));
    }

    void emptyTablesAskNothing()
    {
        Valto v;
        v.futtat([&] {
            v.gomb("Command2"); // no pair: nothing at all
            QCOMPARE(v.cimke("Label3"), QStringLiteral("Eredmény"));
            // Only the two rates are typed, and the unit boxes keep their opening values. 1/4 =
            // 0,25 comes out, so the untouched units do not alter the result.
            v.doboz("Text1", QStringLiteral("1"));
            v.doboz("Text2", QStringLiteral("4"));
            v.gomb("Command4"); // the manual conversion needs neither table
            QCOMPARE(v.cimke("Label8"), QStringLiteral("0,25"));
        });
        // Built while v still exists, this points the shared program folder at its own databases
        // and drives the same window class. From here on only v's recorded prompts may be used,
        // not its window.
        Valto w;
        w.par(QStringLiteral("EUR"), QStringLiteral("USD"));
        w.futtat([&] {
            w.gomb("Command2"); // no rate row: no message
            w.gomb("Command3");
            QCOMPARE(w.cimke("Label6"), QStringLiteral("Eredmény"));
        });
        QVERIFY2(v.prompts.done(), qPrintable(v.prompts.report()));
        QVERIFY2(w.prompts.done(), qPrintable(w.prompts.report()));
    }

    void manualConversion_data()
    {
        // The boxes are the first rate, the second rate, the first unit and the second unit, and
        // the result is (Text1/Text3)/(Text2/Text4). For example 400,5/320 = 1,2515625.
        QTest::addColumn<QStringList>("boxes");
        QTest::addColumn<QString>("result");
        QTest::addColumn<int>("beeps");
        QTest::newRow("a third") << QStringList{"1", "3", "1", "1"} << "0,333333333333333" << 0;
        QTest::newRow("decimal comma") << QStringList{"400,5", "320", "1", "1"} << "1,2515625" << 0;
        // Units are rounded to whole numbers with halves going to the even neighbour: 1,5 and 2,5
        // both become 2, so (400/2)/100 = 2 either way. 0,5 becomes 0, which gives no result and
        // no beep.
        QTest::newRow("unit 1,5 counts as 2") << QStringList{"400", "100", "1,5", "1"} << "2" << 0;
        QTest::newRow("unit 2,5 counts as 2") << QStringList{"400", "100", "2,5", "1"} << "2" << 0;
        QTest::newRow("unit 0,5 gives no result") << QStringList{"400", "100", "0,5", "1"} << "Eredmény" << 0;
        QTest::newRow("unit 40000 gives no result") << QStringList{"400", "100", "1", "40000"} << "Eredmény" << 0;
        QTest::newRow("negative taken as it is") << QStringList{"-400", "100", "1", "1"} << "-4" << 0;
        QTest::newRow("0 beeps") << QStringList{"0", "100", "1", "1"} << "Eredmény" << 1;
        QTest::newRow("empty beeps") << QStringList{"400", "", "1", "1"} << "Eredmény" << 1;
        QTest::newRow("a point is no number") << QStringList{"400.5", "100", "1", "1"} << "Eredmény" << 1;
    }

    void manualConversion()
    {
        QFETCH(QStringList, boxes);
        QFETCH(QString, result);
        QFETCH(int, beeps);
        Valto v;
        v.futtat([&] {
            QCOMPARE(v.ablak().findChild<QLineEdit*>(QStringLiteral("Text3"))->text(), QStringLiteral("1"));
            // 9/3 puts a 3 in the label first. Without it, a conversion that merely left the old
            // text alone would look the same as one that cleared the result.
            v.doboz("Text1", QStringLiteral("9")); // a result that must be cleared
            v.doboz("Text2", QStringLiteral("3"));
            v.gomb("Command4");
            QCOMPARE(v.cimke("Label8"), QStringLiteral("3"));
            // Beeps are counted from here, so that only those of the conversion under test are
            // compared.
            const int elotte = v.prompts.beeps();
            for (int i = 0; i < 4; ++i)
                v.doboz(qPrintable(QStringLiteral("Text%1").arg(i + 1)), boxes.at(i));
            v.gomb("Command4");
            QCOMPARE(v.cimke("Label8"), result);
            QCOMPARE(v.prompts.beeps() - elotte, beeps);
        });
    }

    void pairGridKeyRule_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("cell");
        QTest::addColumn<int>("beeps");
        // A cell holds three characters. The fourth is dropped with one beep, whatever it is;
        // below the limit any character passes, since no currency code is checked here.
        QTest::newRow("a fourth character is refused") << 0 << "eurx" << "eur" << 1;
        QTest::newRow("a comma at the limit too") << 1 << "usd," << "usd" << 1;
        QTest::newRow("a comma below it passes") << 1 << "u,s" << "u,s" << 0;
        QTest::newRow("any character below it") << 0 << "1?*" << "1?*" << 0;
        // Backspace must work in a full cell: "eur" becomes "eu", and the freed place takes the
        // "o".
        QTest::newRow("backspace at the limit") << 0 << "eur\bo" << "euo" << 0;
    }

    void pairGridKeyRule()
    {
        QFETCH(int, column);
        QFETCH(QString, keys);
        QFETCH(QString, cell);
        QFETCH(int, beeps);
        Valto v;
        v.par(QVariant(), QVariant());
        v.futtat([&] {
            const QModelIndex cella = v.racs()->model()->index(0, column);
            v.racs()->setCurrentIndex(cella);
            v.racs()->edit(cella);
            // While a cell is being edited, indexWidget() returns its editor, which is where the
            // keys have to go. It returns null if the cell did not open for editing.
            QWidget* szerkeszto = v.racs()->indexWidget(cella);
            QVERIFY(szerkeszto);
            for (const QChar c : keys) {
                // keyClicks() is meant for printable text, so the backspace in the test string is
                // sent as a key of its own.
                if (c == QLatin1Char('\b'))
                    QTest::keyClick(szerkeszto, Qt::Key_Backspace);
                else
                    QTest::keyClicks(szerkeszto, QString(c));
            }
            QTest::keyClick(szerkeszto, Qt::Key_Return);
            QTRY_VERIFY(!v.racs()->indexWidget(cella)); // the cell is stored once the editor closes
        });
        // The other column was inserted as NULL and reads as empty, so "eur" in the first column
        // gives "eur>" and in the second ">eur".
        QCOMPARE(v.parok(), QStringList{column == 0 ? cell + QLatin1Char('>') : QLatin1Char('>') + cell});
        QCOMPARE(v.prompts.beeps(), beeps);
    }

    void newPairStaysAndDeletingTheLastLeavesNoRow()
    {
        Valto v;
        v.par(QStringLiteral("EUR"), QStringLiteral("USD"));
        // The two deletions each ask once, and the save with no current row gives the message.
        // That makes the message the third entry of shown(), index 2.
        v.prompts.answer(Answer::No).answer(Answer::Yes).expectMessage();
        v.futtat([&] {
            v.menu("ValUjSor"); // a new empty pair, current
            QCOMPARE(v.racs()->currentIndex().row(), 1);
            v.menu("ValTorol"); // No
            // The new pair is already in the table before anything is typed, so a refused deletion
            // leaves two rows stored.
            QCOMPARE(v.parok().size(), 2);
            v.menu("ValTorol"); // Yes: the last row goes, no row is current
            // The deleted row was the last one and no other became current, so the save has no row
            // to write and reports that instead of touching EUR>USD.
            v.gomb("Command1");
        });
        QCOMPARE(v.parok(), QStringList{"EUR>USD"});
        QCOMPARE(v.prompts.shown().at(0).text, QStringLiteral("Biztosan törli a sort?"));
        QCOMPARE(v.prompts.shown().at(0).title, QStringLiteral("FIGYELEM! VÉGLEGES TÖRLÉS!"));
        QCOMPARE(v.prompts.shown().at(2).text, QStringLiteral("Az adat nem menthető!"));
        QCOMPARE(v.prompts.shown().at(2).title, QStringLiteral("FIGYELEM! Adatzárolás (rekord lock) vagy nem kért új sort - ValutavaltData"));
        QCOMPARE(v.prompts.shown().at(2).icon, Icon::Critical);
        QVERIFY2(v.prompts.done(), qPrintable(v.prompts.report()));

        Valto w; // an empty pair left empty stays after the window closes
        w.futtat([&] { w.menu("ValUjSor"); });
        QCOMPARE(w.parok(), QStringList{">"});
    }

    void aPairThatCannotBeStoredSaysSo()
    {
        Valto v;
        v.par(QStringLiteral("EUR"), QStringLiteral("USD"));
        v.prompts.expectMessage().expectMessage();
        v.futtat([&] {
            auto masik = v.data.open(kParameter);
            // An open transaction on a second connection stands in for another workstation holding
            // the database. Until the rollback the window can neither change the cell nor add a
            // row, and each attempt gives one message.
            masik->begin();
            QAbstractItemModel* m = v.racs()->model();
            QVERIFY(!m->setData(m->index(0, 1), QStringLiteral("CHF")));
            v.menu("ValUjSor");
            // Released while the window is still open, so that leaving it and the reading of the
            // table afterwards are not blocked.
            masik->rollback();
        });
        QCOMPARE(v.parok(), QStringList{"EUR>USD"});
        for (const auto& s : v.prompts.shown())
            QCOMPARE(s.text, QStringLiteral("Az adat nem menthető!"));
        QVERIFY2(v.prompts.done(), qPrintable(v.prompts.report()));
    }

    void readOnlyUserChangesNoPair_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("caption");
        QTest::newRow("save") << "Command1" << "OK";
        QTest::newRow("new") << "ValUjSor" << "Új sor";
        QTest::newRow("delete") << "ValTorol" << "Törlés (sor)";
    }

    void readOnlyUserChangesNoPair()
    {
        QFETCH(QString, command);
        QFETCH(QString, caption);
        Valto v;
        // Set after the constructor, which gives level 2, and before the window opens, so the
        // converter opens with level 3 already in force.
        ertekek().FelhasznaloJogszint = QStringLiteral("3");
        v.par(QStringLiteral("EUR"), QStringLiteral("USD"));
        v.prompts.expectMessage();
        v.futtat([&] {
            QVERIFY(!v.racs()->model()->flags(v.racs()->model()->index(0, 0)).testFlag(Qt::ItemIsEditable));
            // The rows mix buttons and menu items. Those whose names begin with "Command" are
            // buttons and need gomb(); the others are actions.
            if (command.startsWith(QLatin1String("Command")))
                v.gomb(qPrintable(command));
            else
                v.menu(qPrintable(command));
        });
        QCOMPARE(v.prompts.shown().at(0).text, testing::jogtalan(caption));
        QCOMPARE(v.prompts.shown().at(0).title, QStringLiteral("Jogosultság szintje: 3"));
        QCOMPARE(v.parok(), QStringList{"EUR>USD"});
        QVERIFY2(v.prompts.done(), qPrintable(v.prompts.report()));
    }

    // The main window's menu items open the converter and the rates.
    void mainMenuOpensTheConverterAndTheRates_data()
    {
        QTest::addColumn<QString>("menupont");
        QTest::addColumn<QString>("ablak");
        QTest::newRow("converter") << "ZirValValt" << "ValutavaltoFormX";
        QTest::newRow("rates") << "ZirArfolyam" << "ValutaArfolyamForm";
    }

    void mainMenuOpensTheConverterAndTheRates()
    {
        QFETCH(QString, menupont);
        QFETCH(QString, ablak);
        Valto v;
        testing::RecordingEnd vege;
        // Comes before ablakNevSzerint(), which looks a window up by its name in the list of
        // windows.
        ablakListaFelvetel();
        auto& fo = forms::Ablakok::peldany<PolvexFormX>();
        QVERIFY(fo.inditas());
        testing::belepes(fo);
        forms::Ablak* w = ablakNevSzerint(ablak);
        QVERIFY(w);
        QString megnyitott;
        // Set up before the menu command, because the command returns only once the opened window
        // is closed. The callback notes which window appeared and then shuts it.
        auto c = testing::amikorNyitva(*w, [&] {
            megnyitott = w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
            w->SetQui(0);
            w->close();
        });
        fo.menuParancs(menupont); // what the item runs when chosen
        QObject::disconnect(c);
        // A class name read from the meta object carries its namespace, so only the part after the
        // last "::" is compared: "polvex::ValutavaltoFormX" becomes "ValutavaltoFormX".
        QCOMPARE(megnyitott.section(QStringLiteral("::"), -1), ablak);
        fo.SetQui(0);
        fo.hide();
        // vege is destroyed before v, so the windows are deleted here while it still exists
        // instead of being left to v's destructor.
        forms::Ablakok::mindTorol();
    }

    void eachOpeningStartsAfresh()
    {
        Valto v;
        v.futtat([&] {
            v.doboz("Text1", QStringLiteral("2"));
            v.gomb("Command4");
            v.datum(QDate(2023, 5, 1));
        });
        // The same window instance is opened again, as nothing deletes it in between. Boxes,
        // result and date must therefore be reset by the opening itself, the date to the test
        // clock's day.
        v.futtat([&] {
            QCOMPARE(v.cimke("Label8"), QStringLiteral("Eredmény"));
            QCOMPARE(v.ablak().findChild<QLineEdit*>(QStringLiteral("Text1"))->text(), QStringLiteral("0"));
            QCOMPARE(v.ablak().findChild<QDateEdit*>(QStringLiteral("DTPicker1"))->date(), kSzerda);
        });
    }
};

// The test class is declared in this source file, so the code moc generates for its slots has to
// be included after it.
QTEST_MAIN(TestValutavaltoFormX)
#include "tst_valutavaltoformx.moc"
