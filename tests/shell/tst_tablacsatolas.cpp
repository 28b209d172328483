// The four table links of the main database.
#include "DataFolder.h"
#include "MasikMunkaallomas.h"
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"
#include "shell/ProgramErtekek.h"
#include "shell/TablaCsatolas.h"

#include <QFile>
#include <QFileInfo>
#include <QtTest>

using namespace polvex;

namespace {
QStringList linkNames(testing::DataFolder& data)
{
    QStringList names;
    for (const auto& l : data.open(QStringLiteral("polvex.qxb"))->links())
        names.append(l.name);
    return names;
}
} // namespace

class TestTablaCsatolas : public QObject {
    Q_OBJECT

private slots:
    void connectionText_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("text");
        QTest::newRow("folder") << "/opt/raktar" << ";DATABASE=/opt/raktar/betarol.mdb";
        QTest::newRow("root folder: one separator") << "/" << ";DATABASE=/betarol.mdb";
        QTest::newRow("trailing separator") << "/opt/raktar/" << ";DATABASE=/opt/raktar/betarol.mdb";
    }

    void connectionText()
    {
        QFETCH(QString, folder);
        QFETCH(QString, text);
        QCOMPARE(CsatolasKapcsolat(folder, QStringLiteral("betarol.mdb")), text);
    }

    void firstStartCreatesTheFourLinks()
    {
        testing::DataFolder data;
        QVERIFY(linkNames(data).isEmpty());
        TablakCsatolasa();
        QCOMPARE(linkNames(data), (QStringList{"Beraktar", "Bettorzs", "Cikkszám", "Címzett"}));
        const auto fo = data.open(QStringLiteral("polvex.qxb"));
        QCOMPARE(fo->link(QStringLiteral("Címzett"))->connect, QStringLiteral(";DATABASE=") + data.file(QStringLiteral("kitarol.mdb")));
        // Every link reaches its table through the main database.
        for (const QString& t : {QStringLiteral("Beraktar"), QStringLiteral("Bettorzs"), QStringLiteral("Cikkszám"), QStringLiteral("Címzett")})
            QVERIFY2(fo->hasTable(t), qPrintable(t));
    }

    void reCreationReplacesTheOldLinks()
    {
        testing::DataFolder data;
        TablakCsatolasa();
        data.insert(QStringLiteral("betarol.mdb"), QStringLiteral("Cikkszám"), {{QStringLiteral("megnevezés"), QStringLiteral("csavar")}});
        TablakCsatolasa();
        QCOMPARE(linkNames(data).size(), 4);
        db::Recordset rs(data.open(QStringLiteral("polvex.qxb")), QStringLiteral("Cikkszám"));
        QCOMPARE(rs.value(QStringLiteral("megnevezés")).toString(), QStringLiteral("csavar"));
    }

    // The four links are made again in one transaction, or left as they
    // are: a file that is gone leaves the stored links (which cannot be used
    // while it is gone), and is never created.
    void missingBetarolLeavesTheLinksAsTheyAre()
    {
        testing::DataFolder data;
        TablakCsatolasa();
        QVERIFY(data.remove(QStringLiteral("betarol.mdb")));
        TablakCsatolasa(); // the start goes on
        QCOMPARE(linkNames(data).size(), 4);
        QVERIFY(!QFileInfo::exists(data.file(QStringLiteral("betarol.mdb")))); // never created
        const auto fo = data.open(QStringLiteral("polvex.qxb"));
        QVERIFY(!fo->hasTable(QStringLiteral("Cikkszám")));
        QVERIFY(fo->hasTable(QStringLiteral("Címzett")));
    }

    // Another workstation holds betarol.mdb, or polvex.qxb itself, during
    // the start: every link stays and works once the lock is gone.
    void lockDuringTheStartKeepsEveryLink_data()
    {
        QTest::addColumn<QString>("fajl");
        QTest::newRow("betarol.mdb") << QStringLiteral("betarol.mdb");
        QTest::newRow("polvex.qxb") << QStringLiteral("polvex.qxb");
    }
    void lockDuringTheStartKeepsEveryLink()
    {
        QFETCH(QString, fajl);
        testing::DataFolder data;
        TablakCsatolasa();
        data.insert(QStringLiteral("betarol.mdb"), QStringLiteral("Cikkszám"), {{QStringLiteral("megnevezés"), QStringLiteral("csavar")}});
        {
            testing::MasikMunkaallomas masik(testing::MasikMunkaallomas::Zar::Kizaro, {data.file(fajl)});
            QVERIFY2(masik.zarol(), qPrintable(masik.hiba()));
            TablakCsatolasa(); // goes on
        }
        QCOMPARE(linkNames(data).size(), 4);
        db::Recordset rs(data.open(QStringLiteral("polvex.qxb")), QStringLiteral("Cikkszám"));
        QCOMPARE(rs.value(QStringLiteral("megnevezés")).toString(), QStringLiteral("csavar"));
    }

    // A start under another workstation's lock on polvex.qxb makes no links
    // on a folder that had none. The first write that needs a link makes
    // them, once the lock is gone; while it is held, it cannot.
    void aStartUnderALockMakesTheLinksWhenTheyAreNeeded()
    {
        testing::DataFolder data;
        const QString polvex = data.file(QStringLiteral("polvex.qxb"));
        {
            testing::MasikMunkaallomas masik(testing::MasikMunkaallomas::Zar::Kizaro, {polvex});
            QVERIFY2(masik.zarol(), qPrintable(masik.hiba()));
            TablakCsatolasa(); // goes on
        }
        QVERIFY(linkNames(data).isEmpty());
        const auto fo = data.open(QStringLiteral("polvex.qxb"));
        {
            testing::MasikMunkaallomas masik(testing::MasikMunkaallomas::Zar::Iras, {polvex});
            QVERIFY2(masik.zarol(), qPrintable(masik.hiba()));
            QVERIFY(!CsatolasElerheto(*fo, QStringLiteral("Cikkszám")));
        }
        QVERIFY(linkNames(data).isEmpty());
        QVERIFY(CsatolasElerheto(*fo, QStringLiteral("Cikkszám")));
        QCOMPARE(linkNames(data), (QStringList{"Beraktar", "Bettorzs", "Cikkszám", "Címzett"}));
        QVERIFY(fo->hasTable(QStringLiteral("Címzett")));
        QCOMPARE(CsatolasHiany(QStringLiteral("Cikkszám")).ok(), db::DbError::Ok::Zarolt);
    }

    // An empty polvex.qxb, or a database that is not the program's, stops
    // the start like a missing one and is not written into.
    void emptyOrForeignMainDatabaseIsRefusedUntouched()
    {
        testing::DataFolder data;
        {
            QFile f(data.file(QStringLiteral("polvex.qxb")));
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        }
        QVERIFY_THROWS_EXCEPTION(db::DbError, TablakCsatolasa());
        QCOMPARE(QFileInfo(data.file(QStringLiteral("polvex.qxb"))).size(), 0);

        QVERIFY(data.remove(QStringLiteral("polvex.qxb")));
        db::Database::create(data.file(QStringLiteral("polvex.qxb")))->executeScript(QStringLiteral("CREATE TABLE \"Mas\" (x)"));
        QVERIFY_THROWS_EXCEPTION(db::DbError, TablakCsatolasa());
        QCOMPARE(data.open(QStringLiteral("polvex.qxb"))->tableNames(), QStringList{QStringLiteral("Mas")});
    }

    void missingMainDatabaseGoesToTheCaller()
    {
        testing::DataFolder data;
        QVERIFY(data.remove(QStringLiteral("polvex.qxb")));
        QVERIFY_THROWS_EXCEPTION(db::DbError, TablakCsatolasa());
    }

    void oldLinkStaysWhenItCannotBeDeleted()
    {
        testing::DataFolder data;
        TablakCsatolasa();
        auto other = data.open(QStringLiteral("polvex.qxb"));
        other->begin(); // another workstation holds the main database
        other->execute(QStringLiteral("DELETE FROM \"TorzsJogcimek\""));
        auto fo = data.open(QStringLiteral("polvex.qxb"));
        TablaCsatolas(*fo, QStringLiteral("betarol.mdb"), QStringLiteral("Cikkszám"));
        other->rollback();
        QCOMPARE(linkNames(data).size(), 4);
    }
};

QTEST_GUILESS_MAIN(TestTablaCsatolas)
#include "tst_tablacsatolas.moc"
