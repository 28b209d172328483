// The Null helpers and the query date literal, in the Hungarian forms
// whatever the machine's locale.
#include "DataFolder.h"
#include "Doubles.h"
#include "shell/Regionalis.h"
#include "platform/db/Recordset.h"
#include "shell/MezoSegedek.h"

#include <QLocale>
#include <QtTest>

using namespace polvex;

// Checks how a database value becomes a number, a text or a date, and how a date becomes a query
// literal. Most tests come in pairs: the slot ending in `_data` fills a table, and its partner
// runs once per row and fetches the columns by name. The default locale is switched to US English
// beforehand, so an expected "12,5" or "2024.03.05." shows that the helpers bring the Hungarian
// forms themselves. Tests that depend on today create a clock double before they call a helper.
class TestMezoSegedek : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this once before the first test, so the foreign default holds for the whole
    // class.
    void initTestCase()
    {
        // A machine whose own settings are English must change nothing.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }

    // Null and unreadable text both count as 0 but are told apart: Null is a real 0 and shows "0",
    // while unreadable text is marked empty and shows nothing.
    void szam_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<bool>("empty");
        QTest::addColumn<double>("number");
        QTest::addColumn<QString>("shown");
        QTest::newRow("Null") << QVariant() << false << 0.0 << "0";
        QTest::newRow("number") << QVariant(12.5) << false << 12.5 << "12,5";
        QTest::newRow("whole number") << QVariant(qlonglong(3)) << false << 3.0 << "3";
        QTest::newRow("text with comma") << QVariant(QStringLiteral("12,5")) << false << 12.5 << "12,5";
        QTest::newRow("negative text") << QVariant(QStringLiteral(" -0,25 ")) << false << -0.25 << "-0,25";
        // The decimal mark is the comma alone, so "12.5" is refused rather than read as 12.5 or as
        // 125.
        QTest::newRow("text with point is no number") << QVariant(QStringLiteral("12.5")) << true << 0.0 << "";
        QTest::newRow("abc") << QVariant(QStringLiteral("abc")) << true << 0.0 << "";
        QTest::newRow("empty text") << QVariant(QStringLiteral("")) << true << 0.0 << "";
        // Yes counts as -1, not as the 1 that QVariant's own conversion gives.
        QTest::newRow("yes") << QVariant(true) << false << -1.0 << "-1";
        QTest::newRow("no") << QVariant(false) << false << 0.0 << "0";
        // Day 0 is 30 December 1899, so 1 January 1900 is two days on and gives 2.
        QTest::newRow("date as day number") << QVariant(QDate(1900, 1, 1)) << false << 2.0 << "2";
        // 31 December 1899 is day 1 and noon adds half a day, hence 1.5.
        QTest::newRow("date and noon") << QVariant(QDateTime(QDate(1899, 12, 31), QTime(12, 0))) << false << 1.5 << "1,5";
        // Before day 0 the day counts back, its time of day away from day 0 too.
        QTest::newRow("date and time before day 0")
            << QVariant(QDateTime(QDate(1899, 12, 29), QTime(6, 0))) << false << -1.25 << "-1,25";
        // The text carries 15 significant digits, for one third fifteen 3s after the comma.
        QTest::newRow("15 digits") << QVariant(1.0 / 3.0) << false << 1.0 / 3.0 << "0,333333333333333";
    }

    void szam()
    {
        QFETCH(QVariant, value);
        QFETCH(bool, empty);
        QFETCH(double, number);
        QFETCH(QString, shown);
        const SzamErtek e = NullbolSzam(value);
        QCOMPARE(e.ures(), empty);
        QCOMPARE(e.szam(), number);
        QCOMPARE(e + 1.0, number + 1.0); // the empty value adds as 0
        QCOMPARE(e.szoveg(), shown);
    }

    // Text comes back untouched, its outer blanks included; other types take their Hungarian form.
    void szoveg_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("Null") << QVariant() << "";
        QTest::newRow("text") << QVariant(QStringLiteral(" szöveg ")) << " szöveg ";
        QTest::newRow("number 3") << QVariant(qlonglong(3)) << "3";
        QTest::newRow("number 12.5") << QVariant(12.5) << "12,5";
        // Large numbers are written out in full, with neither an exponent nor group separators.
        QTest::newRow("big number") << QVariant(123456789012.25) << "123456789012,25";
        QTest::newRow("date") << QVariant(QDate(2024, 3, 5)) << "2024.03.05.";
        QTest::newRow("date with time") << QVariant(QDateTime(QDate(2024, 3, 5), QTime(14, 30, 5))) << "2024.03.05. 14:30:05";
        // A time of midnight is left out, so this value reads the same as the plain date two rows
        // up.
        QTest::newRow("date at midnight") << QVariant(QDateTime(QDate(2024, 3, 5), QTime(0, 0))) << "2024.03.05.";
        // The hour has no leading zero, while minutes and seconds keep theirs.
        QTest::newRow("time") << QVariant(QTime(8, 5, 0)) << "8:05:00";
    }

    void szoveg()
    {
        QFETCH(QVariant, value);
        QFETCH(QString, text);
        QCOMPARE(NullbolSzoveg(value), text);
    }

    void datum_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<bool>("empty");
        QTest::addColumn<QDateTime>("expected");
        // Midnight, although the clock in the test stands at 16:45: Null must give the day without
        // its time.
        const QDateTime today(QDate(2024, 3, 5), QTime(0, 0));
        QTest::newRow("Null is today") << QVariant() << false << today;
        QTest::newRow("date") << QVariant(QDate(2023, 12, 31)) << false << QDateTime(QDate(2023, 12, 31), QTime(0, 0));
        QTest::newRow("date and time kept") << QVariant(QDateTime(QDate(2023, 1, 2), QTime(3, 4, 5))) << false
                                            << QDateTime(QDate(2023, 1, 2), QTime(3, 4, 5));
        QTest::newRow("Hungarian short date") << QVariant(QStringLiteral("2024.02.29.")) << false << QDateTime(QDate(2024, 2, 29), QTime(0, 0));
        // Blanks after the dots, a missing closing dot and a month without its zero are accepted.
        QTest::newRow("with blanks, no dot") << QVariant(QStringLiteral("2024. 2. 29")) << false << QDateTime(QDate(2024, 2, 29), QTime(0, 0));
        QTest::newRow("with time") << QVariant(QStringLiteral("2024.02.29. 7:15")) << false << QDateTime(QDate(2024, 2, 29), QTime(7, 15));
        // The reverse of the day numbers above: two days after 30 December 1899 and half a day
        // more is noon on 1 January 1900.
        QTest::newRow("day number") << QVariant(2.5) << false << QDateTime(QDate(1900, 1, 1), QTime(12, 0));
        QTest::newRow("abc") << QVariant(QStringLiteral("abc")) << true << QDateTime();
        // 2023 is no leap year; the text is refused, not carried over to 1 March.
        QTest::newRow("no such day") << QVariant(QStringLiteral("2023.02.29.")) << true << QDateTime();
        QTest::newRow("empty text") << QVariant(QStringLiteral("")) << true << QDateTime();
    }

    void datum()
    {
        QFETCH(QVariant, value);
        QFETCH(bool, empty);
        QFETCH(QDateTime, expected);
        testing::TestClock clock(QDateTime(QDate(2024, 3, 5), QTime(16, 45)));
        const DatumErtek d = NullbolDatum(value);
        QCOMPARE(d.ures(), empty);
        QCOMPARE(d.datumIdo(), expected);
        if (empty)
            QCOMPARE(d.szoveg(), QString());
    }

    // Once the recordset has moved past its single row, the helpers answer as for Null instead of
    // failing: 0 that is not empty, an empty text, and today. Moving back to the first row brings
    // the stored value back.
    void noCurrentRowCountsAsNull()
    {
        testing::DataFolder data;
        testing::TestClock clock;
        data.insert(QStringLiteral("kitarol.mdb"), QStringLiteral("Címzett"), {{QStringLiteral("CimNev"), QStringLiteral("a")}});
        db::Recordset rs(data.open(QStringLiteral("kitarol.mdb")), QStringLiteral("Címzett"));
        rs.moveNext(); // past the last row
        QVERIFY(rs.eof());
        QCOMPARE(NullbolSzam(rs, QStringLiteral("recordID")).szam(), 0.0);
        QVERIFY(!NullbolSzam(rs, QStringLiteral("recordID")).ures());
        QCOMPARE(NullbolSzoveg(rs, QStringLiteral("CimNev")), QString());
        QCOMPARE(NullbolDatum(rs, QStringLiteral("CimNev")).datum(), clock.today());
        rs.moveFirst();
        QCOMPARE(NullbolSzoveg(rs, QStringLiteral("CimNev")), QStringLiteral("a"));
    }

    // The literal has the month first, then day and year, between hash signs; 12/31 can be read in
    // no other order.
    void jetDatum_data()
    {
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<QString>("literal");
        QTest::newRow("year end") << QDateTime(QDate(2024, 12, 31), QTime(10, 0)) << "#12/31/2024#";
        QTest::newRow("time left out") << QDateTime(QDate(2024, 2, 1), QTime(23, 59)) << "#02/01/2024#";
        QTest::newRow("leading zeros") << QDateTime(QDate(2024, 3, 5), QTime(0, 0)) << "#03/05/2024#";
    }

    // Called without a date, the helper takes the day from the clock, so both calls must agree.
    void jetDatum()
    {
        QFETCH(QDateTime, now);
        QFETCH(QString, literal);
        testing::TestClock clock(now);
        QCOMPARE(JetDatum(), literal);
        QCOMPARE(JetDatum(now.date()), literal);
    }

    // The values take in a fraction, a negative number and sizes from 1e-7 to 2.5e20, so the text
    // form must be readable again across that range.
    void regionalNumbersRoundTrip()
    {
        for (double v : {0.1, -7.0, 1234567.891, 1e-7, 2.5e20}) {
            const auto back = regionalis::szovegSzam(regionalis::szamSzoveg(v));
            // A text that cannot be read back stops the test here, before the optional is
            // dereferenced.
            QVERIFY2(back.has_value(), qPrintable(regionalis::szamSzoveg(v)));
            QCOMPARE(*back, v);
        }
        QVERIFY(!regionalis::szamSzoveg(1234567.0).contains(QLatin1Char(' '))); // no group separator
    }
};

QTEST_GUILESS_MAIN(TestMezoSegedek)
#include "tst_mezosegedek.moc"
