// A database file copied whole over one that other workstations use (the
// exchange file): the other workstation is a separate process
// (tests/support/zarolo). A write under way keeps its row and the copy
// fails, changing nothing; a journal that a killed writer left never rolls
// old rows into the copy; a connection that has the file open sees the copy;
// a source that is no file, one of the target folder's own files, or one
// that its check refuses leaves the target as it was.
#include "DataFolder.h"
#include "Lemezek.h"
#include "MasikMunkaallomas.h"
#include "platform/db/Database.h"
#include "platform/db/FileCopy.h"
#include "platform/desktop/OutsideFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <cerrno>
#include <optional>
#include <unistd.h>

using db::Database;
using testing::MasikMunkaallomas;

namespace {

const QString kCsere = QStringLiteral("ZirInterface.qxb");

QStringList nevek(const QString& path)
{
    QStringList out;
    for (const auto& r : Database::open(QFileInfo(path).fileName(), QFileInfo(path).absolutePath())
                             ->query(QStringLiteral("SELECT \"MEGNEVEZES\" FROM \"KIVETAtadas\" ORDER BY rowid")))
        out.append(r.at(0).toString());
    return out;
}

QByteArray tartalom(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<nincs>");
}

// An exchange file of the fresh copy with the rows named, in `mappa`.
QString csereFajl(const QString& mappa, const QStringList& sorok)
{
    const QString path = QDir(mappa).filePath(kCsere);
    QFile::remove(path);
    QFile::copy(QDir(testing::DataFolder::freshFolder()).filePath(kCsere), path);
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    const auto db = Database::open(kCsere, mappa);
    db::WriteTransaction tr(*db);
    for (const QString& s : sorok)
        db->execute(QStringLiteral("INSERT INTO \"KIVETAtadas\" (\"MEGNEVEZES\") VALUES (?)"), {s});
    tr.commit();
    return path;
}

QStringList sorozat(const QString& elotag, int n)
{
    QStringList out;
    for (int i = 1; i <= n; ++i)
        out.append(elotag + QString::number(i));
    return out;
}

} // namespace

class TestAdatbazisMasolas : public QObject {
    Q_OBJECT

private slots:
    // Another workstation holds the target: a write under way with its row
    // inserted, a read left open, or an exclusive lock. The copy waits the
    // short busy timeout, says it failed and changes nothing; the write
    // under way then commits, and its row is in the file.
    void aHeldTargetKeepsItsDataAndTheCopyFails_data()
    {
        QTest::addColumn<QString>("zar");
        QTest::newRow("a write with its row") << QStringLiteral("sor");
        QTest::newRow("a read left open") << QStringLiteral("olvas");
        QTest::newRow("an exclusive lock") << QStringLiteral("kizaro");
    }
    void aHeldTargetKeepsItsDataAndTheCopyFails()
    {
        QFETCH(QString, zar);
        testing::DataFolder data;
        QTemporaryDir pendrive;
        const QString forras = csereFajl(pendrive.path(), sorozat(QStringLiteral("új "), 3));
        const QString cel = csereFajl(data.path(), sorozat(QStringLiteral("régi "), 2));
        std::unique_ptr<MasikMunkaallomas> masik;
        if (zar == QLatin1String("sor"))
            masik = std::make_unique<MasikMunkaallomas>(cel, QStringLiteral("INSERT INTO \"KIVETAtadas\" (\"MEGNEVEZES\") VALUES ('másik')"));
        else
            masik = std::make_unique<MasikMunkaallomas>(zar == QLatin1String("olvas") ? MasikMunkaallomas::Zar::Olvas
                                                                                      : MasikMunkaallomas::Zar::Kizaro,
                                                        QStringList{cel});
        QVERIFY2(masik->zarol(), qPrintable(masik->hiba()));

        QString hiba;
        QVERIFY(!db::copyDatabaseFile(forras, cel, &hiba));
        QVERIFY2(hiba.contains(QStringLiteral("másik munkahely")), qPrintable(hiba));

        QStringList vart = sorozat(QStringLiteral("régi "), 2);
        if (zar == QLatin1String("sor")) {
            QVERIFY2(masik->veglegesit(), qPrintable(masik->hiba()));
            vart.append(QStringLiteral("másik"));
        } else {
            masik->felold();
        }
        QCOMPARE(nevek(cel), vart);
        QVERIFY(!QFileInfo::exists(cel + QStringLiteral("-journal")));
    }

    // A writer killed in the middle of a large write leaves its hot journal
    // beside the file. The copy has SQLite roll it back first and then writes
    // the source over all of it: no old row comes back, now or at the next
    // opening, and no journal stays.
    void aKilledWritersJournalNeverRollsIntoTheCopy()
    {
        testing::DataFolder data;
        QTemporaryDir pendrive;
        const QString forras = csereFajl(pendrive.path(), sorozat(QStringLiteral("új "), 3));
        const QString cel = csereFajl(data.path(), sorozat(QStringLiteral("régi "), 300));
        {
            // A cache of a few pages spills the write into the file before its commit.
            MasikMunkaallomas iro(cel, QStringLiteral(
                "PRAGMA cache_size=10; UPDATE \"KIVETAtadas\" SET \"MEGNEVEZES\" = 'félbemaradt'; "
                "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 3000) "
                "INSERT INTO \"KIVETAtadas\" (\"MEGNEVEZES\") SELECT printf('%0200d', i) FROM n"));
            QVERIFY2(iro.zarol(), qPrintable(iro.hiba()));
            iro.megol();
        }
        QVERIFY(QFileInfo(cel + QStringLiteral("-journal")).size() > 512);

        QString hiba;
        QVERIFY2(db::copyDatabaseFile(forras, cel, &hiba), qPrintable(hiba));
        QVERIFY(!QFileInfo::exists(cel + QStringLiteral("-journal")));
        QCOMPARE(nevek(cel), sorozat(QStringLiteral("új "), 3));
        QCOMPARE(Database::open(kCsere, data.path())->query(QStringLiteral("PRAGMA integrity_check")).value(0).value(0).toString(),
                 QStringLiteral("ok"));
    }

    // A connection that has the file open (another workstation's window)
    // reads the copy, not a file renamed away under it; a write it makes
    // afterwards lands in the copy.
    void anOpenConnectionSeesTheCopy()
    {
        testing::DataFolder data;
        QTemporaryDir pendrive;
        const QString forras = csereFajl(pendrive.path(), sorozat(QStringLiteral("új "), 3));
        const QString cel = csereFajl(data.path(), sorozat(QStringLiteral("régi "), 5));
        const auto nyitott = Database::open(kCsere, data.path());
        QCOMPARE(nyitott->scalar(QStringLiteral("SELECT count(*) FROM \"KIVETAtadas\"")).toInt(), 5);
        QString hiba;
        QVERIFY2(db::copyDatabaseFile(forras, cel, &hiba), qPrintable(hiba));
        QCOMPARE(nyitott->scalar(QStringLiteral("SELECT count(*) FROM \"KIVETAtadas\"")).toInt(), 3);
        nyitott->execute(QStringLiteral("INSERT INTO \"KIVETAtadas\" (\"MEGNEVEZES\") VALUES ('utána')"));
        QCOMPARE(nevek(cel), sorozat(QStringLiteral("új "), 3) << QStringLiteral("utána"));
    }

    // A target that is not there yet is made whole by the writer of new
    // files, and nothing is left beside it; without that writer it is refused.
    void aMissingTargetIsMadeWhole()
    {
        QTemporaryDir pendrive, ures;
        const QString forras = csereFajl(pendrive.path(), sorozat(QStringLiteral("új "), 2));
        const QString cel = QDir(ures.path()).filePath(kCsere);
        QString hiba;
        QVERIFY(!db::copyDatabaseFile(forras, cel, &hiba));
        QCOMPARE(hiba, QStringLiteral("A(z) %1 nem található.").arg(cel));
        QVERIFY2(desktop::copyDatabaseIn(forras, cel, ures.path(), &hiba), qPrintable(hiba));
        QCOMPARE(nevek(cel), sorozat(QStringLiteral("új "), 2));
        QCOMPARE(QDir(ures.path()).entryList(QDir::Files), QStringList{kCsere});
    }

    // A target not there yet, in a folder on a disk without hard links
    // (FAT and exFAT sticks, many shares), played by the writer's calls or a
    // real FAT file system: made whole all the same, and nothing is left
    // beside it.
    void aMissingTargetOnADiskWithoutHardLinks_data()
    {
        QTest::addColumn<int>("linkHiba"); // 0: a real FAT disk
        QTest::addColumn<int>("csereNelkulHiba");
        QTest::newRow("renamed, replacing nothing") << EPERM << 0;
        QTest::newRow("no such rename: the name claimed") << EPERM << EINVAL;
        QTest::newRow("a FAT disk") << 0 << 0;
    }
    void aMissingTargetOnADiskWithoutHardLinks()
    {
        QFETCH(int, linkHiba);
        QFETCH(int, csereNelkulHiba);
        QTemporaryDir pendrive, helyi;
        std::optional<testing::FatLemez> fat;
        std::optional<testing::MasLemez> lemez;
        QString mappa = helyi.path();
        if (linkHiba == 0) {
            fat.emplace();
            if (!fat->kesz())
                QSKIP(qPrintable(QStringLiteral("No FAT file system can be mounted here: ") + fat->hiany()));
            mappa = fat->mappa();
        } else {
            lemez.emplace(EPERM, linkHiba, csereNelkulHiba);
        }
        const QString forras = csereFajl(pendrive.path(), sorozat(QStringLiteral("új "), 2));
        const QString cel = QDir(mappa).filePath(kCsere);
        QString hiba;
        QVERIFY2(desktop::copyDatabaseIn(forras, cel, mappa, &hiba), qPrintable(hiba));
        lemez.reset();
        QCOMPARE(nevek(cel), sorozat(QStringLiteral("új "), 2));
        QCOMPARE(QDir(mappa).entryList(QDir::Files | QDir::Hidden), QStringList{kCsere});
    }

    // Sources that are refused before anything is written: the target is
    // byte for byte as it was.
    void refusedSourcesLeaveTheTarget_data()
    {
        QTest::addColumn<QString>("fajta");
        QTest::addColumn<QString>("ok"); // what the reason says
        QTest::newRow("no such file") << "nincs" << "ZirInterface.qxb nem található.";
        QTest::newRow("an empty file") << "ures" << "ZirInterface.qxb üres.";
        QTest::newRow("a text file") << "szoveg" << "ZirInterface.qxb adatbázisfájl nem olvasható: nem adatbázis";
        QTest::newRow("a folder") << "mappa" << "ZirInterface.qxb nem szabályos fájl.";
        QTest::newRow("a symbolic link to the main database") << "szimlink" << "a célmappa saját fájlja (polvex.qxb)";
        QTest::newRow("a hard link to the main database") << "kemenylink" << "a célmappa saját fájlja (polvex.qxb)";
        QTest::newRow("the target itself") << "onmaga" << "a célmappa saját fájlja (ZirInterface.qxb)";
        QTest::newRow("refused by its check") << "ellenorzes" << "nem adatcsere-állomány";
        QTest::newRow("a killed writer's journal beside it")
            << "naplo"
            << "ZirInterface.qxb adatbázisfájl nem olvasható: egy félbemaradt írás naplója (ZirInterface.qxb-journal) "
               "van mellette, amely csak olvasva nem görgethető vissza";
    }
    void refusedSourcesLeaveTheTarget()
    {
        QFETCH(QString, fajta);
        QFETCH(QString, ok);
        testing::DataFolder data;
        QTemporaryDir pendrive;
        const QString cel = csereFajl(data.path(), sorozat(QStringLiteral("régi "), 2));
        QString forras = QDir(pendrive.path()).filePath(kCsere);
        const QString fo = data.file(QStringLiteral("polvex.qxb"));
        if (fajta == QLatin1String("ures") || fajta == QLatin1String("szoveg")) {
            QFile f(forras);
            QVERIFY(f.open(QIODevice::WriteOnly));
            if (fajta == QLatin1String("szoveg"))
                f.write(QByteArray("ez nem adatbázis\n").repeated(200));
        } else if (fajta == QLatin1String("mappa")) {
            QVERIFY(QDir(pendrive.path()).mkdir(kCsere));
        } else if (fajta == QLatin1String("szimlink")) {
            QVERIFY(QFile::link(fo, forras));
        } else if (fajta == QLatin1String("kemenylink")) {
            QCOMPARE(::link(QFile::encodeName(fo).constData(), QFile::encodeName(forras).constData()), 0);
        } else if (fajta == QLatin1String("onmaga")) {
            forras = cel;
        } else if (fajta == QLatin1String("ellenorzes")) {
            csereFajl(pendrive.path(), sorozat(QStringLiteral("új "), 2));
        } else if (fajta == QLatin1String("naplo")) {
            // Read only, the source's journal cannot be rolled back: the
            // copy says so, not SQLite's "not an error".
            csereFajl(pendrive.path(), sorozat(QStringLiteral("új "), 300));
            MasikMunkaallomas iro(forras, QStringLiteral(
                "PRAGMA cache_size=10; UPDATE \"KIVETAtadas\" SET \"MEGNEVEZES\" = 'félbemaradt'; "
                "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 3000) "
                "INSERT INTO \"KIVETAtadas\" (\"MEGNEVEZES\") SELECT printf('%0200d', i) FROM n"));
            QVERIFY2(iro.zarol(), qPrintable(iro.hiba()));
            iro.megol();
        }
        const QByteArray elotte = tartalom(cel);
        const QByteArray foElotte = tartalom(fo);
        QString hiba;
        bool kerdezve = false;
        const bool masolt = db::copyDatabaseFile(forras, cel, &hiba, [&](const QString& kep) -> std::optional<QString> {
            kerdezve = true;
            if (kep == forras || kep == cel)
                return QStringLiteral("a forrást kérdezte, nem a képét");
            if (fajta == QLatin1String("ellenorzes"))
                return QStringLiteral("nem adatcsere-állomány");
            return std::nullopt;
        });
        QVERIFY(!masolt);
        QVERIFY2(hiba.contains(ok), qPrintable(hiba));
        QCOMPARE(kerdezve, fajta == QLatin1String("ellenorzes"));
        QCOMPARE(tartalom(cel), elotte);
        QCOMPARE(tartalom(fo), foElotte);
        QCOMPARE(nevek(cel), sorozat(QStringLiteral("régi "), 2));
    }
};

QTEST_MAIN(TestAdatbazisMasolas)
#include "tst_adatbazismasolas.moc"
