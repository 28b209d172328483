// A bulk write with the row-id guard's triggers set aside: the rows added
// and deleted leave the table as the triggers would have left it, no id is
// handed out twice, and the triggers stand again as they were.
#include "DataFolder.h"
#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"
#include "platform/db/RowIds.h"
#include "platform/db/RowIdsAside.h"

#include <QtTest>

using namespace db;

namespace {

const QString kFajl = QStringLiteral("kitarol.mdb");
const QString kTabla = QStringLiteral("Címzett");

QStringList triggerek(Database& d)
{
    QStringList out;
    for (const auto& r : d.query(QStringLiteral("SELECT name || ': ' || sql FROM sqlite_schema WHERE type = 'trigger' "
                                                "AND tbl_name = ?1 ORDER BY name"),
                                 {kTabla}))
        out.append(r.at(0).toString());
    return out;
}

QList<qint64> sorok(Database& d)
{
    QList<qint64> out;
    for (const auto& r : d.query(QStringLiteral("SELECT rowid FROM \"Címzett\" ORDER BY rowid")))
        out.append(r.at(0).toLongLong());
    return out;
}

} // namespace

class TestSorazonositokFelre : public QObject {
    Q_OBJECT

private slots:
    // Three rows to begin with; "-N" row N deleted with the triggers in
    // place, then the bulk write: "+K" K rows added, "-*" every row deleted;
    // then one row added with the triggers back, whose id is checked.
    void aBulkWriteHandsOutNoIdTwice_data()
    {
        QTest::addColumn<QStringList>("elotte");
        QTest::addColumn<QString>("tomeges");
        QTest::addColumn<QList<qint64>>("utana"); // the rows after the bulk write
        QTest::addColumn<qint64>("kovetkezo");    // the id of the row added after it
        QTest::newRow("rows added") << QStringList{} << "+2" << QList<qint64>{1, 2, 3, 4, 5} << qint64(6);
        QTest::newRow("rows added after the top rows were deleted")
            << QStringList{"-3", "-2"} << "+2" << QList<qint64>{1, 4, 5} << qint64(6);
        QTest::newRow("every row deleted") << QStringList{} << "-*" << QList<qint64>{} << qint64(4);
        QTest::newRow("every row deleted after the top row was")
            << QStringList{"-3"} << "-*" << QList<qint64>{} << qint64(4);
        QTest::newRow("every row deleted, then rows added in bulk")
            << QStringList{"-*"} << "+1" << QList<qint64>{4} << qint64(5);
    }
    void aBulkWriteHandsOutNoIdTwice()
    {
        QFETCH(QStringList, elotte);
        QFETCH(QString, tomeges);
        QFETCH(QList<qint64>, utana);
        QFETCH(qint64, kovetkezo);
        testing::DataFolder data;
        auto d = data.open(kFajl);
        const QString uj = QStringLiteral("INSERT INTO \"Címzett\" (\"CimNev\") VALUES ('új')");
        for (int i = 0; i < 3; ++i)
            d->execute(uj);
        for (const QString& l : elotte)
            d->execute(l == QLatin1String("-*") ? QStringLiteral("DELETE FROM \"Címzett\"")
                                                : QStringLiteral("DELETE FROM \"Címzett\" WHERE rowid = ?"),
                       l == QLatin1String("-*") ? QVariantList{} : QVariantList{l.mid(1).toLongLong()});
        const QStringList orok = triggerek(*d);
        QCOMPARE(orok.size(), rowIdTriggers(kTabla).size());
        {
            WriteTransaction tx(*d);
            RowIdsAside felre(*d, d->table(kTabla));
            QCOMPARE(triggerek(*d), QStringList{});
            if (tomeges == QLatin1String("-*"))
                d->execute(QStringLiteral("DELETE FROM \"Címzett\""));
            else
                for (int i = 0; i < tomeges.mid(1).toInt(); ++i)
                    d->execute(uj);
            felre.finish();
            tx.commit();
        }
        QCOMPARE(sorok(*d), utana);
        QCOMPARE(triggerek(*d), orok);
        d->execute(uj);
        QCOMPARE(d->lastInsertRowid(), kovetkezo);
        QCOMPARE(d->scalar(QStringLiteral("SELECT count(*) FROM \"Címzett\" WHERE \"CimNev\" IS NULL")).toInt(), 0); // no stand-in
    }

    // The deletion over a whole list goes through it: no id of the rows it
    // deleted is handed out again.
    void theListWideDeletionHandsOutNoIdTwice()
    {
        testing::DataFolder data;
        auto d = data.open(kFajl);
        const QStringList orok = triggerek(*d);
        for (int i = 0; i < 3; ++i)
            d->execute(QStringLiteral("INSERT INTO \"Címzett\" (\"CimNev\") VALUES ('új')"));
        Recordset rs(d, kTabla);
        QCOMPARE(rs.deleteAll(), 3);
        QCOMPARE(triggerek(*d), orok);
        d->execute(QStringLiteral("INSERT INTO \"Címzett\" (\"CimNev\") VALUES ('új')"));
        QCOMPARE(d->lastInsertRowid(), qint64(4));
    }

    // A write that is given up takes the triggers' removal back with it.
    void aWriteGivenUpKeepsTheGuard()
    {
        testing::DataFolder data;
        auto d = data.open(kFajl);
        const QStringList orok = triggerek(*d);
        d->execute(QStringLiteral("INSERT INTO \"Címzett\" (\"CimNev\") VALUES ('új')"));
        d->execute(QStringLiteral("DELETE FROM \"Címzett\""));
        {
            WriteTransaction tx(*d);
            RowIdsAside felre(*d, d->table(kTabla));
            d->execute(QStringLiteral("INSERT INTO \"Címzett\" (\"CimNev\") VALUES ('más')"));
        }
        QCOMPARE(triggerek(*d), orok);
        d->execute(QStringLiteral("INSERT INTO \"Címzett\" (\"CimNev\") VALUES ('új')"));
        QCOMPARE(d->lastInsertRowid(), qint64(2));
    }
};

QTEST_GUILESS_MAIN(TestSorazonositokFelre)
#include "tst_sorazonositokfelre.moc"
