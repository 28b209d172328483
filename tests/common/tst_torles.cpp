// The rights check of commands that change data, the lock handling, and
// deletion after confirmation, against another workstation that holds the
// article file.
#include "DataFolder.h"
#include "ScriptedPrompts.h"
#include "common/Alapbeallitasok.h"
#include "common/Jogosultsag.h"
#include "common/TorlesMegerositessel.h"
#include "common/ZarolasKezeles.h"
#include "platform/forms/DataControl.h"
#include "shell/ProgramErtekek.h"

#include <QLineEdit>
#include <QtTest>

using namespace polvex;
using Prompts = desktop::Prompts;

namespace {
const QString kBetarol = QStringLiteral("betarol.mdb");
const QString kCikk = QStringLiteral("Cikkszám");

// Inserts one article per name and gives no other column a value, so "hiba" starts out as Null in
// these rows. The lock test counts on that to tell an untouched row from one where 0 or 1 was
// written.
void tolt(const testing::DataFolder& data, const QStringList& nevek)
{
    for (const QString& n : nevek)
        data.insert(kBetarol, kCikk, {{QStringLiteral("megnevezés"), n}});
}

// Another workstation in the middle of a write to the article file.
std::shared_ptr<db::Database> zarol(const testing::DataFolder& data)
{
    // The transaction is still open when the function returns. The UPDATE makes it a writing one;
    // the caller holds the pointer while the lock is needed and ends it with rollback(), so the 0
    // in "hiba" never reaches the file.
    auto masik = data.open(kBetarol);
    masik->begin();
    masik->execute(QStringLiteral("UPDATE \"Cikkszám\" SET \"hiba\" = 0"));
    return masik;
}
} // namespace

// Qt Test runs the private slots as tests, takes the rows for X() from X_data() and calls init()
// before each row. Prompts raised by the code under test go to a ScriptedPrompts object, so an
// expected message or answer has to be queued before the call and is looked at after it.
class TestTorles : public QObject {
    Q_OBJECT

private slots:
    // Runs before each data row, not once per function: tests write a level into the shared
    // ertekek(), and a "3" left by one row would otherwise still be there for the next.
    void init()
    {
        ertekekAlaphelyzet();
        alapBeallitasok();
    }

    void onlyLevelsBelowThreeMayChangeData_data()
    {
        QTest::addColumn<QString>("szint");
        QTest::addColumn<bool>("szabad");
        QTest::newRow("0") << "0" << true;
        QTest::newRow("2") << "2" << true;
        QTest::newRow("3") << "3" << false;
        // As text "12" sorts before "3", and its first digit is below 3 too, so a check that
        // compares texts or reads one character would wrongly let this row through.
        QTest::newRow("not one digit") << "12" << false;
        QTest::newRow("not a level") << "x" << false;
        // Before the login only the settings window is open, and it makes no rights check.
        QTest::newRow("nobody logged in yet") << "" << true;
    }

    // The article goes by the caption's first sound, as it is read out.
    void theRefusalIsGrammatical_data()
    {
        QTest::addColumn<QString>("funkcio");
        QTest::addColumn<QString>("uzenet");
        QTest::newRow("vowel") << "OK-mentés" << "Az 'OK-mentés' funkcióra Önnek nincs jogosultsága!";
        QTest::newRow("accented vowel") << "Új adat" << "Az 'Új adat' funkcióra Önnek nincs jogosultsága!";
        QTest::newRow("small vowel") << "ország választás" << "Az 'ország választás' funkcióra Önnek nincs jogosultsága!";
        QTest::newRow("consonant") << "Törlés" << "A 'Törlés' funkcióra Önnek nincs jogosultsága!";
        QTest::newRow("consonant after a vowel") << "Mentés" << "A 'Mentés' funkcióra Önnek nincs jogosultsága!";
    }

    // Level 3 forces the refusal for each caption, so only the article in front of the quoted name
    // varies. "Mentés" has a vowel as its second letter and still takes "A", since the first
    // letter alone decides.
    void theRefusalIsGrammatical()
    {
        QFETCH(QString, funkcio);
        QFETCH(QString, uzenet);
        ertekek().FelhasznaloJogszint = QStringLiteral("3");
        testing::ScriptedPrompts prompts;
        prompts.expectMessage();
        QVERIFY(!ModositasiJog(funkcio));
        QCOMPARE(prompts.shown().at(0).text, uzenet);
    }

    void onlyLevelsBelowThreeMayChangeData()
    {
        QFETCH(QString, szint);
        QFETCH(bool, szabad);
        ertekek().FelhasznaloJogszint = szint;
        testing::ScriptedPrompts prompts;
        if (!szabad)
            prompts.expectMessage();
        // The busy state is switched on before the call so that its end can be seen: after a
        // refusal busy() must be false, or the message would appear under a wait cursor.
        prompts.setBusy(true);
        QCOMPARE(ModositasiJog(QStringLiteral("Törlés")), szabad);
        QVERIFY2(prompts.done(), qPrintable(prompts.report()));
        if (!szabad) {
            QCOMPARE(prompts.shown().at(0).text, QStringLiteral("A 'Törlés' funkcióra Önnek nincs jogosultsága!"));
            // The title carries the level just as it is stored, also when it is not a valid one:
            // "12" gives "Jogosultság szintje: 12".
            QCOMPARE(prompts.shown().at(0).title, QStringLiteral("Jogosultság szintje: ") + szint);
            QCOMPARE(prompts.shown().at(0).icon, Prompts::Icon::Warning);
            QCOMPARE(prompts.beeps(), 1);
            QVERIFY(!prompts.busy());
        }
    }

    // In the user administration nobody gives or takes more rights than
    // their own (the rows are judged when stored or deleted).
    void theUserRuleGivesNoMoreRightsThanOnesOwn_data()
    {
        QTest::addColumn<QString>("sajat");
        QTest::addColumn<QVariant>("tarolt"); // invalid: a row being added
        QTest::addColumn<QVariant>("lesz");
        QTest::addColumn<bool>("torles");
        QTest::addColumn<bool>("sajatSor");
        QTest::addColumn<bool>("szerviz");
        QTest::addColumn<bool>("szabad");
        // An invalid value has two uses: under tarolt it says that no row is stored yet, under
        // lesz that no level will be left. A deletion and a row added without a level are told
        // apart by torles.
        const QVariant nincs;
        QTest::newRow("0 makes a row 3") << "0" << QVariant("2") << QVariant("3") << false << false << false << true;
        QTest::newRow("0 deletes a level-0 row") << "0" << QVariant("0") << nincs << true << false << false << true;
        QTest::newRow("1 changes a level-0 row") << "1" << QVariant("0") << QVariant("0") << false << false << false << false;
        QTest::newRow("1 deletes a level-0 row") << "1" << QVariant("0") << nincs << true << false << false << false;
        QTest::newRow("1 makes a row 0") << "1" << QVariant("2") << QVariant("0") << false << false << false << false;
        // Differs from the row above only in szerviz: level 1 may not hand out level 0, except to
        // the service account.
        QTest::newRow("1 makes the service account 0") << "1" << QVariant("2") << QVariant("0") << false << false << true << true;
        QTest::newRow("1 makes a row 1") << "1" << QVariant("3") << QVariant("1") << false << false << false << true;
        QTest::newRow("1 adds a row without a level") << "1" << nincs << QVariant() << false << false << false << true;
        QTest::newRow("2 changes another row") << "2" << QVariant("2") << QVariant("2") << false << false << false << false;
        // Differs from the row above only in sajatSor: level 2 may keep its own row at 2, but may
        // not touch another row of the same level.
        QTest::newRow("2 keeps its own row at 2") << "2" << QVariant("2") << QVariant("2") << false << true << false << true;
        QTest::newRow("2 makes its own row 1") << "2" << QVariant("2") << QVariant("1") << false << true << false << false;
        QTest::newRow("2 adds a row at 2") << "2" << nincs << QVariant("2") << false << true << false << true;
        QTest::newRow("2 deletes a level-1 row") << "2" << QVariant("1") << nincs << true << false << false << false;
        QTest::newRow("2 deletes a level-3 row") << "2" << QVariant("3") << nincs << true << false << false << true;
        QTest::newRow("3 changes its own row") << "3" << QVariant("3") << QVariant("3") << false << true << false << false;
        // "x" is judged as level 3, and level 3 may change nothing, not even its own row, so
        // deleting a level-3 row is refused here while level 2 may do it.
        QTest::newRow("a level that is no digit is 3") << "x" << QVariant("3") << nincs << true << false << false << false;
    }
    void theUserRuleGivesNoMoreRightsThanOnesOwn()
    {
        QFETCH(QString, sajat);
        QFETCH(QVariant, tarolt);
        QFETCH(QVariant, lesz);
        QFETCH(bool, torles);
        QFETCH(bool, sajatSor);
        QFETCH(bool, szerviz);
        QFETCH(bool, szabad);
        // The braces fill the row's fields by position, and the last three are all bool: swapping
        // two of them would still compile and test a different case.
        QCOMPARE(FelhasznaloSorJog(sajat, {tarolt, lesz, torles, sajatSor, szerviz}), szabad);
    }

    // Two connections to one file: masik holds the open write, and the recordset on db tries to
    // store its edit against it. The same edit is then repeated without the lock.
    void lockedOperationIsReportedAndStops()
    {
        testing::DataFolder data;
        tolt(data, {QStringLiteral("Csavar")});
        auto masik = zarol(data);
        auto db = data.open(kBetarol);
        db::Recordset rs(db, kCikk);
        testing::ScriptedPrompts prompts;
        prompts.expectMessage();
        // Stays false when the exception leaves the operation before its last statement, which
        // shows that the work really stopped at update().
        bool utana = false;
        QVERIFY(!ZarolasKezeles(zarolas::CikkZarolt, [&] {
            rs.edit();
            rs.setValue(QStringLiteral("hiba"), 1);
            try {
                // The pending edit is dropped before the exception goes on, because the same
                // recordset starts a new edit() later in this test. The rethrow is needed too:
                // ZarolasKezeles can report the lock only if the exception reaches it.
                rs.update();
            } catch (...) {
                rs.cancelUpdate();
                throw;
            }
            utana = true;
        }));
        masik->rollback();
        QVERIFY(!utana);
        QVERIFY2(prompts.done(), qPrintable(prompts.report()));
        QCOMPARE(prompts.shown().at(0).text, QStringLiteral("Az adat jelenleg zárolt! Próbálja újra!"));
        QCOMPARE(prompts.shown().at(0).title, QStringLiteral("Adatzárolás"));
        QCOMPARE(prompts.shown().at(0).icon, Prompts::Icon::Critical);
        QCOMPARE(prompts.beeps(), 1);
        // Null means that neither write arrived: not the 0 of the other workstation, which was
        // rolled back, and not the 1 of the refused update.
        QCOMPARE(data.count(kBetarol, kCikk, QStringLiteral("\"hiba\" IS NULL")), 1);
        // Without the lock the same operation goes through silently.
        QVERIFY(ZarolasKezeles(zarolas::CikkZarolt, [&] {
            rs.edit();
            rs.setValue(QStringLiteral("hiba"), 1);
            rs.update();
        }));
        QCOMPARE(data.count(kBetarol, kCikk, QStringLiteral("\"hiba\" = 1")), 1);
    }

    void questionsAfterTheRightsCheck_data()
    {
        QTest::addColumn<QString>("szint");
        // An empty list means that no question comes, and the test then queues the refusal message
        // in place of answers.
        QTest::addColumn<QList<int>>("valaszok"); // Yes 1, No 0
        QTest::addColumn<bool>("torolheto");
        QTest::newRow("both Yes") << "2" << QList<int>{1, 1} << true;
        QTest::newRow("No to the first") << "1" << QList<int>{0} << false;
        QTest::newRow("No to the second") << "0" << QList<int>{1, 0} << false;
        QTest::newRow("level 3 is not asked") << "3" << QList<int>{} << false;
    }

    void questionsAfterTheRightsCheck()
    {
        QFETCH(QString, szint);
        QFETCH(QList<int>, valaszok);
        QFETCH(bool, torolheto);
        ertekek().FelhasznaloJogszint = szint;
        testing::ScriptedPrompts prompts;
        if (valaszok.isEmpty())
            prompts.expectMessage();
        for (int v : valaszok)
            prompts.answer(v ? Prompts::Answer::Yes : Prompts::Answer::No);
        QCOMPARE(TorlesMegerositessel(torles::MindenTorol), torolheto);
        QVERIFY2(prompts.done(), qPrintable(prompts.report()));
        if (valaszok.size() == 2) {
            QCOMPARE(prompts.shown().at(1).text.count(QStringLiteral("\r\n")), 2);
            QCOMPARE(prompts.shown().at(1).icon, Prompts::Icon::Warning);
        }
        // One beep for each question, and one for the refusal, which has no questions: {1, 1}
        // gives 2, {0} gives 1, and the empty list gives 1 through qMax.
        QCOMPARE(prompts.beeps(), qMax<int>(1, valaszok.size()));
    }

    void deletingTheCurrentRowMovesToTheNext()
    {
        testing::DataFolder data;
        tolt(data, {QStringLiteral("Alátét"), QStringLiteral("Csavar"), QStringLiteral("Szög")});
        QLineEdit nev;
        forms::DataControl dc(QStringLiteral("Cikkszam"));
        dc.bind(&nev, QStringLiteral("megnevezés"));
        // Sorted by name the rows are Alátét, Csavar, Szög, so position 1 is Csavar, and Szög
        // follows it once it is deleted.
        dc.open(data.open(kBetarol), db::Source{kCikk, {}, {}, {{QStringLiteral("megnevezés"), false}}});
        testing::ScriptedPrompts prompts;
        dc.moveTo(1);
        nev.setText(QStringLiteral("Csavar M6")); // typed into the row deleted: dropped
        QVERIFY(SorTorles(dc, zarolas::CikkZarolt));
        QCOMPARE(nev.text(), QStringLiteral("Szög"));
        QVERIFY(SorTorles(dc, zarolas::CikkZarolt)); // the last row: past the end
        QVERIFY(dc.rs().eof());
        // With the position past the end there is no row to delete: the call returns false, the
        // count stays at 1 and no message appears.
        QVERIFY(!SorTorles(dc, zarolas::CikkZarolt));
        QCOMPARE(data.count(kBetarol, kCikk), 1);
        QVERIFY(prompts.shown().isEmpty());

        // Under another workstation's lock the row stays and the lock message shows.
        dc.moveFirst();
        auto masik = zarol(data);
        prompts.expectMessage();
        QVERIFY(!SorTorles(dc, zarolas::CikkZarolt));
        masik->rollback();
        QVERIFY2(prompts.done(), qPrintable(prompts.report()));
        QCOMPARE(prompts.shown().at(0).title, QStringLiteral("Adatzárolás"));
        QCOMPARE(data.count(kBetarol, kCikk), 1);
        QCOMPARE(nev.text(), QStringLiteral("Alátét"));
    }

    void deletingEveryRowIsAllOrNothing()
    {
        testing::DataFolder data;
        tolt(data, {QStringLiteral("Alátét"), QStringLiteral("Csavar"), QStringLiteral("Szög")});
        // This is the one row given a quantity, so the filter on "MENNYISEG" shows just Tipli
        // while the table holds four rows.
        data.insert(kBetarol, kCikk, {{QStringLiteral("megnevezés"), QStringLiteral("Tipli")}, {QStringLiteral("MENNYISEG"), 4}});
        forms::DataControl dc(QStringLiteral("Cikkszam"));
        dc.open(data.open(kBetarol), db::Source{kCikk, QStringLiteral("\"MENNYISEG\" > 0"), {}, {}});
        testing::ScriptedPrompts prompts;

        auto masik = zarol(data);
        prompts.expectMessage();
        // The result is the number of rows deleted, or -1 when the lock stopped the run; then all
        // four rows are still in the table and the list still shows its one.
        QCOMPARE(MindenSorTorlese(dc, zarolas::CikkZarolt), -1);
        masik->rollback();
        QVERIFY2(prompts.done(), qPrintable(prompts.report()));
        QCOMPARE(data.count(kBetarol, kCikk), 4);
        QCOMPARE(dc.rs().recordCount(), 1);

        // Only the rows of the list as it is shown go.
        QCOMPARE(MindenSorTorlese(dc, zarolas::CikkZarolt), 1);
        QCOMPARE(dc.rs().recordCount(), 0);
        QCOMPARE(data.count(kBetarol, kCikk), 3);
    }
};

// The main() made here sets up the application object that QLineEdit needs. The .moc include after
// it is required because a Q_OBJECT class stands in a .cpp file.
QTEST_MAIN(TestTorles)
#include "tst_torles.moc"
