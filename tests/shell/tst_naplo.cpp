// The audit log: what each writer stores, and what it does when it cannot.
#include "DataFolder.h"
#include "Doubles.h"
#include "ScriptedPrompts.h"
#include "shell/Naplo.h"
#include "shell/ProgramErtekek.h"

#include <QDir>
#include <QtTest>

using namespace polvex;

namespace {
// Checks the audit records: which columns a writer fills, with what values, and what happens when
// a record cannot be stored. A test opens the log in its own data folder, passes the connection, a
// writer and an action text to NaploBejegyzes, and reads the newest row back through lastRecord.
// The user's name and level are not parameters; they come from the program-wide values, which init
// resets, so a test that needs them must set them before it writes.
const QString kFile = QStringLiteral("regiszt.mdb");

// The highest rowid is the record written last. On an empty table value(0) gives an empty list,
// whose elements may not be read, so the tests first check that the write succeeded.
QVariantList lastRecord(testing::DataFolder& data)
{
    return data.open(kFile)->query(QStringLiteral("SELECT * FROM \"Regisztrálás\" ORDER BY rowid DESC LIMIT 1")).value(0);
}
} // namespace

class TestNaplo : public QObject {
    Q_OBJECT

private slots:
    // Runs before each test and each data row, so no user name or level is carried over from the
    // previous one.
    void init()
    {
        ertekekAlaphelyzet();
    }

    void mainWindowWritesTenColumns()
    {
        testing::DataFolder data;
        testing::TestClock clock(QDateTime(QDate(2024, 3, 5), QTime(9, 8, 7)));
        auto& pe = ertekek();
        pe.FelhasznaloNev = QStringLiteral("Kiss Anna");
        pe.FelhasznaloJogszint = QStringLiteral("2");
        auto regiszt = data.open(kFile);
        QVERIFY(NaploBejegyzes(regiszt.get(), naplo::Fo, QStringLiteral("Belépés programba")));
        const QVariantList r = lastRecord(data);
        // The query selects all columns, so the indexes below are positions in the table; a column
        // put in between would shift them.
        QCOMPARE(r.size(), 10);
        QCOMPARE(r.at(0).toString(), QStringLiteral("Kiss Anna"));
        QVERIFY(r.at(1).isNull()); // never a password
        QCOMPARE(r.at(2).toString(), QStringLiteral("2024-03-05"));
        QCOMPARE(r.at(3).toString(), QStringLiteral("09:08:07"));
        QCOMPARE(r.at(4).toString(), QStringLiteral("Belépés programba"));
        // The folder is stored with the platform's own separators, so the expected path is
        // converted as well.
        QCOMPARE(r.at(5).toString(), QDir::toNativeSeparators(data.path()));
        QCOMPARE(r.at(6).toString(), QStringLiteral("2"));
        QCOMPARE(r.at(7).toString(), QStringLiteral("PolvexFormX"));
        QCOMPARE(r.at(8).toDouble(), 0.0);
        QCOMPARE(r.at(9).toString(), QStringLiteral("Zi31"));
    }

    // Invalid values in the last three columns stand for a writer of seven columns. For the others
    // the row count is expected in column 8, as 17 gives 17.0. The last text is compared exactly,
    // down to the blanks around its hyphen.
    void writersDifferOnlyInTheirValues_data()
    {
        QTest::addColumn<const NaploIro*>("iro");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QVariant>("rekordID");
        QTest::addColumn<QVariant>("szamlaszam");
        QTest::addColumn<QVariant>("okmany");
        QTest::newRow("article faulty mark: seven columns") << &naplo::CikkHiba << 0 << QVariant() << QVariant() << QVariant();
        QTest::newRow("title master: row count") << &naplo::Jogcim << 17 << QVariant(QStringLiteral("JogcimFormX")) << QVariant(17.0) << QVariant(QStringLiteral("PolvexW - Zi31"));
        QTest::newRow("receipt window writes BevetFormX") << &naplo::Bevet << 0 << QVariant(QStringLiteral("BevetFormX")) << QVariant(0.0) << QVariant(QStringLiteral("Zi31"));
        QTest::newRow("receipt documents") << &naplo::BevetBizonylat << 0 << QVariant(QStringLiteral("BevetbizonylatFormX")) << QVariant(0.0) << QVariant(QStringLiteral("PolvexW31"));
        QTest::newRow("orders") << &naplo::MegrendelesBE << 0 << QVariant(QStringLiteral("MegrendelesBEFormX")) << QVariant(0.0) << QVariant(QStringLiteral("PolvexW- Zi31"));
        QTest::newRow("product picker: row count") << &naplo::TermekTorzs << 4 << QVariant(QStringLiteral("GyartasTermekTorzsFormX")) << QVariant(4.0) << QVariant(QStringLiteral("PolvexW- Zi31"));
    }

    void writersDifferOnlyInTheirValues()
    {
        QFETCH(const NaploIro*, iro);
        QFETCH(int, rows);
        QFETCH(QVariant, rekordID);
        QFETCH(QVariant, szamlaszam);
        QFETCH(QVariant, okmany);
        testing::DataFolder data;
        testing::TestClock clock;
        auto regiszt = data.open(kFile);
        QVERIFY(NaploBejegyzes(regiszt.get(), *iro, QStringLiteral("Teszt"), rows));
        const QVariantList r = lastRecord(data);
        QCOMPARE(r.at(4).toString(), QStringLiteral("Teszt"));
        // A seven-column writer must leave this field Null and a ten-column writer must fill it;
        // the row read back has ten fields either way.
        QCOMPARE(r.at(7).isNull(), !rekordID.isValid());
        if (rekordID.isValid()) {
            QCOMPARE(r.at(7).toString(), rekordID.toString());
            QCOMPARE(r.at(8).toDouble(), szamlaszam.toDouble());
            QCOMPARE(r.at(9).toString(), okmany.toString());
        } else {
            QVERIFY(r.at(8).isNull());
            QVERIFY(r.at(9).isNull());
        }
    }

    // Writers are told apart by address, so two with equal values still count as two. A writer
    // added to the list changes the expected 21, and it must have 7 or 10 columns.
    void everyWriterIsListedOnce()
    {
        QSet<const NaploIro*> seen;
        for (const NaploIro* w : naplo::mind) {
            QVERIFY(w);
            QVERIFY(!seen.contains(w));
            seen.insert(w);
            QVERIFY(w->oszlopok == 7 || w->oszlopok == 10);
        }
        QCOMPARE(seen.size(), 21);
    }

    // The level "x" is replaced by "3" on its way into the record; the record itself is still
    // written.
    void levelOutsideTheDigitsIsWrittenAsThree()
    {
        testing::DataFolder data;
        testing::TestClock clock;
        ertekek().FelhasznaloJogszint = QStringLiteral("x");
        auto regiszt = data.open(kFile);
        QVERIFY(NaploBejegyzes(regiszt.get(), naplo::Fo, QStringLiteral("a")));
        QCOMPARE(lastRecord(data).at(6).toString(), QStringLiteral("3"));
    }

    // The writer itself decides how a lost record is reported: silently, with a beep, or with a
    // beep and a message.
    void unstoredRecordIsDroppedAsItsWriterSays_data()
    {
        QTest::addColumn<const NaploIro*>("iro");
        QTest::addColumn<int>("beeps");
        QTest::addColumn<bool>("warning");
        QTest::newRow("main window: quietly") << &naplo::Fo << 0 << false;
        QTest::newRow("title master: a beep") << &naplo::Jogcim << 1 << false;
        QTest::newRow("operator record: beep and warning") << &naplo::Uzemelteto << 1 << true;
    }

    // A second connection begins a transaction and inserts a row without committing, which keeps
    // the table locked, so the tested write must come back false.
    void unstoredRecordIsDroppedAsItsWriterSays()
    {
        QFETCH(const NaploIro*, iro);
        QFETCH(int, beeps);
        QFETCH(bool, warning);
        testing::DataFolder data;
        testing::TestClock clock;
        testing::ScriptedPrompts prompts;
        // The message is announced beforehand because it comes up inside the NaploBejegyzes call.
        if (warning)
            prompts.expectMessage();
        auto regiszt = data.open(kFile);
        auto other = data.open(kFile);
        other->begin(); // another workstation holds the table
        other->execute(QStringLiteral("INSERT INTO \"Regisztrálás\" (\"Akció\") VALUES ('más')"));
        QVERIFY(!NaploBejegyzes(regiszt.get(), *iro, QStringLiteral("Kilépés programból")));
        // The other connection's row is taken back too, so the count of 0 further down shows that
        // neither record stayed.
        other->rollback();
        QCOMPARE(prompts.beeps(), beeps);
        QVERIFY2(prompts.done(), qPrintable(prompts.report()));
        if (warning) {
            QCOMPARE(prompts.shown().at(0).text, QStringLiteral("A rekord még nem menthető! Próbálja újra!"));
            QCOMPARE(prompts.shown().at(0).title, QStringLiteral("FIGYELEM! (Napló)"));
        }
        QCOMPARE(data.count(kFile, QStringLiteral("Regisztrálás")), 0);
        // Without a connection at all the record is dropped the same way.
        QVERIFY(!NaploBejegyzes(nullptr, naplo::Fo, QStringLiteral("x")));
    }
};

QTEST_GUILESS_MAIN(TestNaplo)
#include "tst_naplo.moc"
