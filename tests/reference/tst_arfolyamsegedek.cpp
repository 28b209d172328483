// The two rules of the exchange rates that need no window: the rounding of a
// converted unit price and the week and year under which a day's rates are
// kept.
#include "reference/ArfolyamHet.h"
#include "reference/EgysegarKerekites.h"
#include "shell/ProgramErtekek.h"

#include <QtTest>

using namespace polvex;

// Checks two kinds of free functions that need no window: EgysegarKerekites for unit prices, and
// the pair arfolyamHete and hetElsoNapja for the week of a day's rates. The data tables feed value
// and expectation pairs to the slot of the same name. The rounding with explicit places depends on
// its arguments, while the one-argument form reads the program-wide settings, so its test resets
// them before and after. The two week functions are tested as inverses of one another.
class TestArfolyamSegedek : public QObject {
    Q_OBJECT

private slots:
    void roundsTheFifteenDigitFormHalfAwayFromZero_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("places");
        QTest::addColumn<double>("expected");
        QTest::newRow("1000/300, 2 places") << 1000.0 / 300.0 << 2 << 3.33;
        // The nearest double to 2.675 is about 2.67499999999999982, so plain binary rounding would
        // give 2.67. Its fifteen-digit form is 2.67500000000000, a true half, which goes up to
        // 2.68.
        QTest::newRow("2.675 up although the double lies below") << 2.675 << 2 << 2.68;
        QTest::newRow("-2.675 away from zero") << -2.675 << 2 << -2.68;
        QTest::newRow("1.005 up although the double lies below") << 1.005 << 2 << 1.01;
        QTest::newRow("2.665") << 2.665 << 2 << 2.67;
        QTest::newRow("2.6749 down") << 2.6749 << 2 << 2.67;
        QTest::newRow("12.5, 0 places") << 12.5 << 0 << 13.0;
        QTest::newRow("-12.5, 0 places") << -12.5 << 0 << -13.0;
        QTest::newRow("12.4999, 0 places") << 12.4999 << 0 << 12.0;
        // Negative places round to the left of the decimal point: 1250 is 12.5 hundreds, the half
        // goes away from zero to 13, giving 1300.
        QTest::newRow("1250, -2 places: hundreds") << 1250.0 << -2 << 1300.0;
        QTest::newRow("-1249, -2 places") << -1249.0 << -2 << -1200.0;
        QTest::newRow("0.004, 2 places: zero") << 0.004 << 2 << 0.0;
        QTest::newRow("0.005, 2 places: one cent") << 0.005 << 2 << 0.01;
        QTest::newRow("700, -3 places: a whole thousand") << 700.0 << -3 << 1000.0;
        QTest::newRow("400, -3 places: nothing") << 400.0 << -3 << 0.0;
        QTest::newRow("0.1+0.2 to its 15 digits") << 0.1 + 0.2 << 20 << 0.3;
        QTest::newRow("large, nothing to drop") << 123456789012345.0 << 2 << 123456789012345.0;
        QTest::newRow("tiny, below every place") << 1e-20 << 2 << 0.0;
        QTest::newRow("zero") << 0.0 << 2 << 0.0;
    }

    void roundsTheFifteenDigitFormHalfAwayFromZero()
    {
        QFETCH(double, value);
        QFETCH(int, places);
        QFETCH(double, expected);
        QCOMPARE(EgysegarKerekites(value, places), expected);
    }

    void usesTheUnitPricePlacesOfTheSettings()
    {
        // The one-argument form takes its places from EgysegarTizedes: with 1, the exact half 2.25
        // becomes 2.3.
        ertekekAlaphelyzet();
        ertekek().EgysegarTizedes = 1;
        QCOMPARE(EgysegarKerekites(2.25), 2.3);
        ertekek().EgysegarTizedes = 0; // unset
        QCOMPARE(EgysegarKerekites(2.5), 3.0);
        // The settings outlive this slot, so they go back to their defaults for the tests that
        // follow.
        ertekekAlaphelyzet();
    }

    // The year goes with the week: the turn of the year gives no key twice.
    void weekAndYearAreTheIsoWeeks_data()
    {
        QTest::addColumn<QDate>("day");
        QTest::addColumn<int>("week");
        QTest::addColumn<int>("year");
        QTest::newRow("a Wednesday in March") << QDate(2024, 3, 13) << 11 << 2024;
        QTest::newRow("Monday begins the week") << QDate(2024, 3, 11) << 11 << 2024;
        QTest::newRow("Sunday ends it") << QDate(2024, 3, 17) << 11 << 2024;
        // An ISO week belongs to the year of its Thursday: 30 December 2024 is a Monday and its
        // Thursday is 2 January 2025.
        QTest::newRow("30 December in next year's week 1") << QDate(2024, 12, 30) << 1 << 2025;
        QTest::newRow("3 January of 2024 in its own week 1") << QDate(2024, 1, 3) << 1 << 2024;
        QTest::newRow("1 January in last year's week 53") << QDate(2021, 1, 1) << 53 << 2020;
        QTest::newRow("1 January in last year's week 52") << QDate(2023, 1, 1) << 52 << 2022;
    }

    void weekAndYearAreTheIsoWeeks()
    {
        QFETCH(QDate, day);
        QFETCH(int, week);
        QFETCH(int, year);
        QCOMPARE(arfolyamHete(day), (ArfolyamHet{week, year}));
    }

    void mondayOfAWeekInAYear_data()
    {
        QTest::addColumn<int>("year");
        QTest::addColumn<int>("week");
        QTest::addColumn<QDate>("first");
        QTest::newRow("week 11 of 2024") << 2024 << 11 << QDate(2024, 3, 11);
        QTest::newRow("week 1 of 2024 is its first day") << 2024 << 1 << QDate(2024, 1, 1);
        QTest::newRow("week 1 of 2025 begins in December") << 2025 << 1 << QDate(2024, 12, 30);
        QTest::newRow("week 1 of 2021 after 2020's week 53") << 2021 << 1 << QDate(2021, 1, 4);
        QTest::newRow("week 53 of 2020 in December") << 2020 << 53 << QDate(2020, 12, 28);
        // A week the year does not have is expected as a null date.
        QTest::newRow("no week 53 in 2024") << 2024 << 53 << QDate();
        QTest::newRow("no week 0") << 2024 << 0 << QDate();
    }

    void mondayOfAWeekInAYear()
    {
        QFETCH(int, year);
        QFETCH(int, week);
        QFETCH(QDate, first);
        // An empty result is turned into a null QDate, so the missing weeks compare in the same
        // column as the real Mondays.
        QCOMPARE(hetElsoNapja(year, week).value_or(QDate()), first);
        // The way back must give the same week and year; a null date has no week to check.
        if (first.isValid())
            QCOMPARE(arfolyamHete(first), (ArfolyamHet{week, year}));
    }
};

QTEST_GUILESS_MAIN(TestArfolyamSegedek)
#include "tst_arfolyamsegedek.moc"
