// Every data write of the routines goes through the database layer's write
// routines: with the rule refusing, the write stops and the data folder is as
// it was; with it allowing, the write does what it did. The audit record is
// the program's housekeeping and is written whatever the rule says.
#include "AdatKep.h"
#include "DataFolder.h"
#include "Doubles.h"
#include "articles/Keszlet.h"
#include "movements/Bizonylat.h"
#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"
#include "platform/db/WriteRule.h"
#include "shell/Naplo.h"
#include "stock/KeszletAdatok.h"

#include <QScopeGuard>
#include <QtTest>
#include <functional>

using namespace polvex;

namespace {
// Seeding and the tested connection both use this file, so the rows that `bevet` inserts are the
// ones the write finds.
const QString kFo = QStringLiteral("polvex.qxb");

struct Iras {
    // Fills the folder, and gives the write to run on the connection.
    std::function<std::function<void(const std::shared_ptr<db::Database>&)>(testing::DataFolder&)> elokeszit;
};

using Fo = const std::shared_ptr<db::Database>&;

// Puts article A1 into both tables under one name, 5.0 in BEVET and 2.0 in KIVET. The returned
// BEVET row id is needed only by the case that numbers one particular line.
qint64 bevet(testing::DataFolder& d)
{
    const qint64 sor = d.insert(kFo, QStringLiteral("BEVET"),
             {{QStringLiteral("ARUKOD"), QStringLiteral("A1")}, {QStringLiteral("MEGNEVEZES"), QStringLiteral("Csavar")},
              {QStringLiteral("MENNYISEG"), 5.0}, {QStringLiteral("MENNY_EGYS"), QStringLiteral("db")}});
    d.insert(kFo, QStringLiteral("KIVET"),
             {{QStringLiteral("ARUKOD"), QStringLiteral("A1")}, {QStringLiteral("MEGNEVEZES"), QStringLiteral("Csavar")},
              {QStringLiteral("MENNYISEG"), 2.0}});
    return sor;
}

// The key serves twice: it labels the test rows and is the value by which the test looks its case
// up again, so a new write needs only an entry here.
const QMap<QString, Iras>& irasok()
{
    static const QMap<QString, Iras> m{
        {QStringLiteral("renaming the lines"), {[](testing::DataFolder& d) {
             bevet(d);
             // The old name must match the one `bevet` seeds, or there would be no line to rename
             // and the allowed run would show no difference.
             return [](Fo fo) { MegnevezesAtiras(*fo, {"A1", "Csavar"}, QStringLiteral("Csavar M6")); };
         }}},
        {QStringLiteral("a document's number into its line"), {[](testing::DataFolder& d) {
             const qint64 sor = bevet(d);
             // The row id is captured by value because this function runs after the one that
             // seeded the folder has returned.
             return [sor](Fo fo) {
                 db::Recordset lista(fo, db::Source{QStringLiteral("BeveteliBizonylat"), {}, {}, {}});
                 KovetkezoSorszam(lista, bizonylat::Bevet, {}, sor);
             };
         }}},
        {QStringLiteral("the stock count's snapshot"), {[](testing::DataFolder& d) {
             bevet(d);
             return [](Fo fo) { keszlet::LeltarPillanatkep(*fo, QDate(2024, 3, 5)); };
         }}},
        {QStringLiteral("the stock count's line written back"), {[](testing::DataFolder& d) {
             const qint64 sor = d.insert(kFo, QStringLiteral("LELTAR"),
                                         {{QStringLiteral("TS"), QDate(2024, 3, 5)}, {QStringLiteral("NEV"), QStringLiteral("A")},
                                          {QStringLiteral("K"), 3.0}, {QStringLiteral("VK"), 3.0}});
             return [sor](Fo fo) { keszlet::LeltarVisszairas(*fo, sor, {2.0, -1.0, -10.0, -2.7}); };
         }}},
    };
    return m;
}
} // namespace

class TestIrasutak : public QObject {
    Q_OBJECT

private slots:
    void theRuleStopsTheWriteAndNothingIsWritten_data()
    {
        QTest::addColumn<QString>("iras");
        QTest::addColumn<bool>("tilt");
        // Each write is run both ways. The allowed run proves that the write really changes the
        // files; without it, a write that does nothing would pass as refused.
        for (const QString& nev : irasok().keys()) {
            QTest::addRow("%s, refused", qPrintable(nev)) << nev << true;
            QTest::addRow("%s, allowed", qPrintable(nev)) << nev << false;
        }
    }
    void theRuleStopsTheWriteAndNothingIsWritten()
    {
        QFETCH(QString, iras);
        QFETCH(bool, tilt);
        testing::DataFolder d;
        // Seeding comes before the rule and the first picture, so the seeded rows count as the
        // starting state.
        const auto futtat = irasok().value(iras).elokeszit(d);
        const auto fo = d.open(kFo);
        // An empty text lets the write through; any other text refuses it and comes back as the
        // error's message.
        db::setWriteRule([tilt] { return tilt ? QStringLiteral("Nem szabad.") : QString(); });
        // A failing check returns from the function at once, so the guard is what keeps the rule
        // from staying set for later tests.
        const auto vege = qScopeGuard([] { db::setWriteRule({}); });
        fo->setWriteRule({}); // the program's rule, as the windows' connections have it
        // Taken after the connection is open, so that whatever opening does to the folder is not
        // counted as the write's change.
        const testing::AdatKep elotte = testing::adatKep(d.path());
        try {
            futtat(fo);
            QVERIFY2(!tilt, "written against the rule");
        } catch (const db::DbError& e) {
            QVERIFY2(tilt, qPrintable(e.message()));
            // The kind separates a refusal by the rule from another database failure that happens
            // to stop the write.
            QCOMPARE(e.kind(), db::DbError::Kind::Refused);
            QCOMPARE(e.message(), QStringLiteral("Nem szabad."));
        }
        const QString elteres = testing::kepElteres(elotte, testing::adatKep(d.path()));
        if (tilt)
            QVERIFY2(elteres.isEmpty(), qPrintable(elteres));
        else
            QVERIFY(!elteres.isEmpty());
    }

    // The audit record is written while the rule refuses every write.
    void theAuditRecordIsHousekeeping()
    {
        testing::DataFolder d;
        testing::TestClock clock;
        const auto regiszt = d.open(QStringLiteral("regiszt.mdb"));
        // This rule is set on the one connection, so it needs no guard to clear it.
        regiszt->setWriteRule([] { return QStringLiteral("Nem szabad."); });
        const int elotte = d.count(QStringLiteral("regiszt.mdb"), QStringLiteral("Regisztrálás"));
        // The call must report success as well as add exactly one row, counted against the number
        // found before it.
        QVERIFY(NaploBejegyzes(regiszt.get(), naplo::Fo, QStringLiteral("Belépés programba")));
        QCOMPARE(d.count(QStringLiteral("regiszt.mdb"), QStringLiteral("Regisztrálás")), elotte + 1);
    }
};

QTEST_MAIN(TestIrasutak)
#include "tst_irasutak.moc"
