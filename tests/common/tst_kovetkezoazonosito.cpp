// The next record number of a register: highest + 1 over the rows as they
// stand in the table, taken in one write transaction with the new row.
#include "DataFolder.h"
#include "Folyamat.h"
#include "common/KovetkezoAzonosito.h"
#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"

#include <QProcess>
#include <QtTest>

#include <cstdlib>

using namespace polvex;

namespace {
const QString kFile = QStringLiteral("betarol.mdb");
const QString kTable = QStringLiteral("beraktar");
const QString kId = QStringLiteral("recordID");

// The register's rows by their numbers; an invalid QVariant is a row without one.
void fill(const testing::DataFolder& data, const QVariantList& ids)
{
    for (const QVariant& id : ids)
        data.insert(kFile, kTable, {{kId, id}, {QStringLiteral("BerNev"), QStringLiteral("x")}});
}

// The other workstation: a process of its own that adds `n` rows to the
// register, each tried again while the other process holds the file.
int szamozo(const QString& mappa, int n)
{
    const QString en = QString::number(QCoreApplication::applicationPid());
    for (int i = 0; i < n; ++i) {
        for (int proba = 0;; ++proba) {
            try {
                db::Recordset rs(db::Database::open(kFile, mappa), kTable);
                KovetkezoAzonosito(rs, kId, HianyzoAzonosito::Nulla, {{QStringLiteral("BerNev"), en}});
                break;
            } catch (const db::DbError&) {
                if (proba > 2000)
                    return 2;
            }
        }
    }
    return 0;
}
} // namespace

Q_DECLARE_METATYPE(HianyzoAzonosito)

class TestKovetkezoAzonosito : public QObject {
    Q_OBJECT

private slots:
    void nextNumber_data()
    {
        QTest::addColumn<QVariantList>("ids");
        QTest::addColumn<HianyzoAzonosito>("hianyzo");
        QTest::addColumn<int>("expected"); // 0: no number, nothing added
        const QVariant none;
        const auto nulla = HianyzoAzonosito::Nulla;
        const auto nincs = HianyzoAzonosito::NincsSzam;
        QTest::newRow("empty table") << QVariantList{} << nincs << 1;
        QTest::newRow("1..5 and one without") << QVariantList{3, 1, none, 5, 2, 4} << nulla << 6;
        QTest::newRow("1..5 and one without, strict") << QVariantList{3, 1, none, 5, 2, 4} << nincs << 6;
        QTest::newRow("none numbered, missing counts 0") << QVariantList{none, none} << nulla << 1;
        QTest::newRow("none numbered, no number") << QVariantList{none, none} << nincs << 0;
        QTest::newRow("only a 0") << QVariantList{0} << nincs << 1;
        QTest::newRow("shared numbers stay legal") << QVariantList{4, 4} << nulla << 5;
    }
    void nextNumber()
    {
        QFETCH(QVariantList, ids);
        QFETCH(HianyzoAzonosito, hianyzo);
        QFETCH(int, expected);
        testing::DataFolder data;
        fill(data, ids);
        db::Recordset rs(data.open(kFile), kTable);
        const auto uj = KovetkezoAzonosito(rs, kId, hianyzo, {{QStringLiteral("BerNev"), QString()}});
        if (expected == 0) {
            QVERIFY(!uj);
            QCOMPARE(data.count(kFile, kTable), int(ids.size()));
            return;
        }
        QCOMPARE(uj.value_or(-1), qint64(expected));
        QCOMPARE(data.count(kFile, kTable), int(ids.size()) + 1);
        // The row carries the number and the other values given; the recordset lists it.
        QCOMPARE(data.count(kFile, kTable, QStringLiteral("recordID = ? AND BerNev = ''"), {expected}), 1);
        QCOMPARE(rs.recordCount(), int(ids.size()) + 1);
        rs.setBookmark(rs.lastModified());
        QCOMPARE(rs.value(kId).toInt(), expected);
    }

    void readsTheTableNotAStaleList()
    {
        testing::DataFolder data;
        fill(data, {1, 2});
        // Both lists were read before either adds a row.
        db::Recordset first(data.open(kFile), kTable);
        db::Recordset second(data.open(kFile), kTable);
        QCOMPARE(KovetkezoAzonosito(first, kId, HianyzoAzonosito::Nulla).value_or(-1), 3);
        QCOMPARE(KovetkezoAzonosito(second, kId, HianyzoAzonosito::Nulla).value_or(-1), 4);
    }

    // Two workstations taking numbers at the same time never take one
    // number twice: the highest is read under the file's write lock.
    void twoProcessesNeverShareANumber()
    {
        testing::DataFolder data;
        fill(data, {1});
        const int n = 60;
        QList<QProcess*> folyamatok;
        for (int i = 0; i < 2; ++i) {
            auto* p = new testing::Folyamat(this);
            p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
            p->start(QCoreApplication::applicationFilePath(), {QStringLiteral("--szamozo"), data.path(), QString::number(n)});
            folyamatok.append(p);
        }
        for (QProcess* p : folyamatok) {
            QVERIFY(p->waitForFinished(180000));
            QCOMPARE(p->exitCode(), 0);
            delete p;
        }
        const auto sorok = data.open(kFile)->query(QStringLiteral("SELECT recordID, BerNev FROM beraktar WHERE rowid > 1"));
        QSet<int> szamok;
        QSet<QString> irok;
        for (const auto& r : sorok) {
            szamok.insert(r.at(0).toInt());
            irok.insert(r.at(1).toString());
        }
        QCOMPARE(sorok.size(), 2 * n);
        QCOMPARE(szamok.size(), 2 * n); // no number twice
        QCOMPARE(irok.size(), 2);
        QCOMPARE(*std::max_element(szamok.begin(), szamok.end()), 2 * n + 1);
    }

    void lockedFileAddsNothing()
    {
        testing::DataFolder data;
        fill(data, {1});
        db::Recordset rs(data.open(kFile), kTable);
        auto other = data.open(kFile);
        other->begin();
        other->execute(QStringLiteral("UPDATE beraktar SET BerFax = '1'"));
        bool failed = false;
        try {
            KovetkezoAzonosito(rs, kId, HianyzoAzonosito::Nulla);
        } catch (const db::DbError& e) {
            failed = e.isWriteFailure();
        }
        other->rollback();
        QVERIFY(failed);
        QCOMPARE(data.count(kFile, kTable), 1);
        QCOMPARE(rs.editMode(), db::Recordset::EditMode::None);
        // Once the other workstation is done, the number is free again.
        QCOMPARE(KovetkezoAzonosito(rs, kId, HianyzoAzonosito::Nulla).value_or(-1), 2);
    }

    void valueTheTableRefusesAddsNothing()
    {
        testing::DataFolder data;
        fill(data, {1});
        db::Recordset rs(data.open(kFile), kTable);
        QVERIFY_THROWS_EXCEPTION(db::DbError,
                                 KovetkezoAzonosito(rs, kId, HianyzoAzonosito::Nulla,
                                                    {{QStringLiteral("UgyfelStatus"), QStringLiteral("12")}}));
        QCOMPARE(data.count(kFile, kTable), 1);
        QCOMPARE(KovetkezoAzonosito(rs, kId, HianyzoAzonosito::Nulla).value_or(-1), 2);
    }
};

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc == 4 && qstrcmp(argv[1], "--szamozo") == 0)
        return szamozo(QString::fromLocal8Bit(argv[2]), std::atoi(argv[3]));
    TestKovetkezoAzonosito t;
    return QTest::qExec(&t, argc, argv);
}
#include "tst_kovetkezoazonosito.moc"
