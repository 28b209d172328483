// Several workstations on one data folder, the other one a separate process
// (tests/support/zarolo): a locked file is locked, not missing; a write
// takes the lock of its own file only; a nested scope that fails undoes the
// whole write; a full disk, a file that cannot be written and a missing table
// are told apart from a lock.
#include "DataFolder.h"
#include "MasikMunkaallomas.h"
#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "common/ZarolasKezeles.h"

#include <QDir>
#include <QElapsedTimer>
#include <QtTest>
#include <unistd.h>

using db::Database;
using db::DbError;
using testing::MasikMunkaallomas;

namespace {
const QString kPolvex = QStringLiteral("polvex.qxb");
const QString kBetarol = QStringLiteral("betarol.mdb");
const QString kKitarol = QStringLiteral("kitarol.mdb");

int sorok(const std::shared_ptr<Database>& db, const QString& tabla)
{
    return db->scalar(QStringLiteral("SELECT count(*) FROM %1").arg(db->table(tabla).qualifiedName())).toInt();
}

// polvex.qxb with a link to the article table of betarol.mdb, as the start makes it.
std::shared_ptr<Database> foAdatbazis(const testing::DataFolder& data)
{
    auto fo = data.open(kPolvex);
    if (!fo->link(QStringLiteral("Cikkszám")))
        fo->createLink(QStringLiteral("Cikkszám"), QStringLiteral("Cikkszám"), QStringLiteral(";DATABASE=") + data.file(kBetarol));
    return data.open(kPolvex); // a new connection attaches it at its opening
}
} // namespace

class TestTobbMunkahely : public QObject {
    Q_OBJECT

private slots:
    // Opening a file that another workstation holds exclusively waits the
    // busy timeout and then says it is locked; the same file is there.
    void lockedFileIsLockedNotMissing()
    {
        testing::DataFolder data;
        MasikMunkaallomas masik(MasikMunkaallomas::Zar::Kizaro, {data.file(kBetarol)});
        QVERIFY2(masik.zarol(), qPrintable(masik.hiba()));
        QElapsedTimer ido;
        ido.start();
        try {
            data.open(kBetarol);
            QFAIL("opened under an exclusive lock");
        } catch (const DbError& e) {
            QCOMPARE(e.kind(), DbError::Kind::Locked);
            QCOMPARE(e.ok(), DbError::Ok::Zarolt);
            QVERIFY(e.isWriteFailure());
            QCOMPARE(e.file(), kBetarol);
        }
        QVERIFY(ido.elapsed() >= Database::busyTimeoutMs() - 50);
        masik.felold();
        QCOMPARE(sorok(data.open(kBetarol), QStringLiteral("Cikkszám")), 0);
    }

    // A file that is there but empty, or that is no database, is refused and
    // left as it was.
    void emptyOrForeignFileIsRefusedUntouched_data()
    {
        QTest::addColumn<QByteArray>("tartalom");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("text") << QByteArray("ez nem adatbázis\n");
    }
    void emptyOrForeignFileIsRefusedUntouched()
    {
        QFETCH(QByteArray, tartalom);
        testing::DataFolder data;
        {
            QFile f(data.file(kKitarol));
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(tartalom);
        }
        try {
            data.open(kKitarol);
            QFAIL("opened");
        } catch (const DbError& e) {
            QCOMPARE(e.kind(), DbError::Kind::Unreadable);
        }
        QCOMPARE(QFileInfo(data.file(kKitarol)).size(), qint64(tartalom.size()));
    }

    // A write transaction of polvex.qxb takes polvex.qxb's lock only, though
    // the connection has betarol.mdb attached for its link: another
    // workstation writing betarol.mdb meanwhile hinders neither.
    void writeTakesOnlyItsFilesLock()
    {
        testing::DataFolder data;
        auto fo = foAdatbazis(data);
        QVERIFY(fo->hasTable(QStringLiteral("Cikkszám")));
        {
            MasikMunkaallomas masik(MasikMunkaallomas::Zar::Iras, {data.file(kBetarol)});
            QVERIFY2(masik.zarol(), qPrintable(masik.hiba()));
            db::WriteTransaction tx(*fo);
            fo->execute(QStringLiteral("INSERT INTO \"KIVET\" (\"MEGNEVEZES\") VALUES ('alma')"));
            tx.commit();
        }
        QCOMPARE(sorok(fo, QStringLiteral("KIVET")), 1);
        {
            db::WriteTransaction tx(*fo);
            fo->execute(QStringLiteral("UPDATE \"KIVET\" SET \"MEGNEVEZES\" = 'körte'"));
            // While polvex.qxb is being written here, the other takes betarol.mdb's lock.
            MasikMunkaallomas masik(MasikMunkaallomas::Zar::Iras, {data.file(kBetarol)});
            QVERIFY2(masik.zarol(), qPrintable(masik.hiba()));
            masik.felold();
            tx.commit();
        }
        // A write of the linked table takes betarol.mdb's lock, not polvex.qxb's.
        {
            MasikMunkaallomas masik(MasikMunkaallomas::Zar::Iras, {data.file(kPolvex)});
            QVERIFY2(masik.zarol(), qPrintable(masik.hiba()));
            db::WriteTransaction tx(*fo, QStringLiteral("Cikkszám"));
            fo->execute(QStringLiteral("INSERT INTO %1 (\"cikkszám\") VALUES ('A1')")
                            .arg(fo->table(QStringLiteral("Cikkszám")).qualifiedName()));
            tx.commit();
        }
        QCOMPARE(sorok(data.open(kBetarol), QStringLiteral("Cikkszám")), 1);
        // The lock of its own file is still waited for and refused.
        MasikMunkaallomas masik(MasikMunkaallomas::Zar::Iras, {data.file(kPolvex)});
        QVERIFY2(masik.zarol(), qPrintable(masik.hiba()));
        try {
            db::WriteTransaction tx(*fo);
            QFAIL("locked twice");
        } catch (const DbError& e) {
            QCOMPARE(e.ok(), DbError::Ok::Zarolt);
            QVERIFY(e.isWriteFailure());
        }
        QVERIFY(!fo->inTransaction());
    }

    // An inner scope that fails (its rows are skipped by the caller) dooms
    // the outer one: its commit undoes every row and says so; nothing runs
    // on its own in between.
    void nestedFailureUndoesEverything()
    {
        testing::DataFolder data;
        auto db = data.open(kKitarol);
        for (int i = 1; i <= 3; ++i)
            db->execute(QStringLiteral("INSERT INTO \"Címzett\" (\"CimNev\", \"recordID\") VALUES (?, ?)"),
                        {QStringLiteral("Vevő %1").arg(i), i});
        bool kudarc = false;
        try {
            db::WriteTransaction kulso(*db);
            for (int i = 1; i <= 3; ++i) {
                try {
                    db::WriteTransaction belso(*db);
                    db->execute(QStringLiteral("UPDATE \"Címzett\" SET \"CimNev\" = ? WHERE \"recordID\" = ?"),
                                {i == 2 ? QString(60, QLatin1Char('x')) : QStringLiteral("Új %1").arg(i), i});
                    belso.commit();
                } catch (const DbError&) {
                    // the caller goes on with the next row
                }
            }
            kulso.commit();
        } catch (const DbError& e) {
            kudarc = true;
            QVERIFY(e.isWriteFailure());
        }
        QVERIFY(kudarc);
        QVERIFY(!db->inTransaction());
        const auto nevek = db->query(QStringLiteral("SELECT \"CimNev\" FROM \"Címzett\" ORDER BY rowid"));
        QCOMPARE(nevek.size(), 3);
        for (int i = 0; i < 3; ++i)
            QCOMPARE(nevek.at(i).first().toString(), QStringLiteral("Vevő %1").arg(i + 1));
        // The connection writes again afterwards.
        db->execute(QStringLiteral("DELETE FROM \"Címzett\""));
        QCOMPARE(sorok(db, QStringLiteral("Címzett")), 0);
    }

    // Why a write failed: a full file, a folder where no journal can be made
    // (a read-only data folder), a table the file lacks, a refused value.
    void failuresSayWhatTheyAre()
    {
        testing::DataFolder data;
        auto db = data.open(kKitarol);
        const QString beszur = QStringLiteral("INSERT INTO \"Címzett\" (\"CimNev\") VALUES (?)");
        QStringList uzenetek; // what the article window's save failure says of each
        auto oka = [&](const std::function<void()>& f) {
            try {
                f();
            } catch (const DbError& e) {
                uzenetek.append(polvex::HibaOka(e).value_or(polvex::zarolas::CikkMentes).szoveg);
                return std::make_pair(e.ok(), e.file());
            }
            return std::make_pair(DbError::Ok::Egyeb, QStringLiteral("nem hibázott"));
        };
        QCOMPARE(oka([&] { db->execute(beszur, {QString(60, QLatin1Char('x'))}); }),
                 std::make_pair(DbError::Ok::Elutasitott, kKitarol));
        QCOMPARE(oka([&] { db->execute(QStringLiteral("INSERT INTO \"Nincsilyen\" (\"a\") VALUES (1)")); }).first,
                 DbError::Ok::NincsTabla);
        QCOMPARE(oka([&] { db->table(QStringLiteral("Nincsilyen")); }).first, DbError::Ok::NincsTabla);
        // A file that cannot be written (SQLite says the same of a read-only
        // data folder, where it cannot make its journal).
        auto csakOlvas = Database::open(kKitarol, data.path(), Database::Mode::ReadOnly);
        QCOMPARE(oka([&] { csakOlvas->execute(beszur, {QStringLiteral("a")}); }),
                 std::make_pair(DbError::Ok::Irasvedett, kKitarol));
        if (::geteuid() != 0) { // the owner of everything writes anywhere
            QVERIFY(QFile::setPermissions(data.path(), QFile::ReadOwner | QFile::ExeOwner));
            const auto eredmeny = oka([&] { db->execute(beszur, {QStringLiteral("a")}); });
            QFile::setPermissions(data.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
            QCOMPARE(eredmeny, std::make_pair(DbError::Ok::Irasvedett, kKitarol));
        }
        // A file that may not grow: as a full disk.
        const int lapok = db->scalar(QStringLiteral("PRAGMA page_count")).toInt();
        db->executeScript(QStringLiteral("PRAGMA max_page_count=%1").arg(lapok));
        QCOMPARE(oka([&] {
                     db::WriteTransaction tx(*db);
                     for (int i = 0; i < 200; ++i)
                         db->execute(beszur, {QString(40, QLatin1Char('a' + i % 26))});
                     tx.commit();
                 }),
                 std::make_pair(DbError::Ok::Megtelt, kKitarol));
        QCOMPARE(sorok(db, QStringLiteral("Címzett")), 0);

        // Each says what it is: a refused value names its column, the others
        // name the file; none sends the user to wait for a lock or to run Dobrix.
        QCOMPARE(uzenetek.first(),
                 QStringLiteral("A beírt érték nem menthető: a(z) „CimNev” mezőbe írt szöveg túl hosszú (legfeljebb 50 karakter írható be)! Javítsa ki, majd mentse újra!"));
        QVERIFY(!uzenetek.first().contains(QStringLiteral("zárolt")) && !uzenetek.first().contains(QStringLiteral("Dobrix")));
        for (const QString& u : uzenetek.mid(1)) {
            QVERIFY2(u.contains(kKitarol), qPrintable(u));
            QVERIFY2(!u.contains(QStringLiteral("zárolt")) && !u.contains(QStringLiteral("Dobrix")), qPrintable(u));
        }
        QVERIFY(uzenetek.at(1).contains(QStringLiteral("„Nincsilyen”")));
        QVERIFY(uzenetek.last().contains(QStringLiteral("megtelt")));
    }
};

QTEST_MAIN(TestTobbMunkahely)
#include "tst_tobbmunkahely.moc"
