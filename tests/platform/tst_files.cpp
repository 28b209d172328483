// File names matched without regard to case, paths joined from typed
// folders, and the private temporary folders that a killed process leaves.
#include "platform/db/FileNames.h"
#include "platform/db/TempFolder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <csignal>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

class TestFiles : public QObject {
    Q_OBJECT

    static void write(const QString& path, const QByteArray& data)
    {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(data);
    }

private slots:
    void findsWhateverTheCase()
    {
        QTemporaryDir dir;
        write(QDir(dir.path()).filePath(QStringLiteral("betarol.mdb")), "x");
        QCOMPARE(QFileInfo(db::findFileNoCase(dir.path(), QStringLiteral("Betarol.mdb"))).fileName(), QStringLiteral("betarol.mdb"));
        QVERIFY(db::findFileNoCase(dir.path(), QStringLiteral("kitarol.mdb")).isEmpty());
        write(QDir(dir.path()).filePath(QStringLiteral("Betarol.mdb")), "y");
        QCOMPARE(QFileInfo(db::findFileNoCase(dir.path(), QStringLiteral("Betarol.mdb"))).fileName(), QStringLiteral("Betarol.mdb"));
    }

    void joinsTypedFolders_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("joined");
        QTest::newRow("plain") << "/mnt/atadas" << "/mnt/atadas/ZirInterface.qxb";
        QTest::newRow("trailing slash") << "/mnt/atadas/" << "/mnt/atadas/ZirInterface.qxb";
        QTest::newRow("backslashes") << "mnt\\atadas\\" << "mnt/atadas/ZirInterface.qxb";
        QTest::newRow("root") << "/" << "/ZirInterface.qxb";
    }

    void joinsTypedFolders()
    {
        QFETCH(QString, folder);
        QFETCH(QString, joined);
        QCOMPARE(db::joinPath(folder, QStringLiteral("ZirInterface.qxb")), joined);
    }

    // A private temporary folder goes with its object; one whose process was
    // killed goes when the next of its prefix is made, as its free lock
    // shows, also one that a process killed while it made or removed its
    // folder left empty, without its lock file. One whose owner lives (its
    // folder locked, as a folder is from its making on) stays whatever its
    // name.
    void aKilledProcesssTemporaryFolderGoesWithTheNext()
    {
        QTemporaryDir tmp;
        qputenv("TMPDIR", QFile::encodeName(tmp.path()));
        const QString elotag = QStringLiteral("polvexw-masolat-");
        int cso[2];
        QCOMPARE(::pipe(cso), 0);
        const pid_t gyerek = ::fork();
        if (gyerek == 0) { // a process with a folder of its own, killed below
            db::TempFolder sajat(elotag);
            const QByteArray p = QFile::encodeName(sajat.path()) + '\n';
            if (::write(cso[1], p.constData(), size_t(p.size())) < 0)
                ::_exit(1);
            ::pause();
            ::_exit(0);
        }
        char puffer[4096] = {};
        QVERIFY(::read(cso[0], puffer, sizeof puffer - 1) > 0);
        const QString megolt = QFile::decodeName(QByteArray(puffer).trimmed());
        ::kill(gyerek, SIGKILL);
        ::waitpid(gyerek, nullptr, 0);
        ::close(cso[0]);
        ::close(cso[1]);
        QVERIFY(QFileInfo(megolt).isDir());

        auto el = std::make_unique<db::TempFolder>(elotag);
        const QString elo = el->path();
        const QString ures = QDir(tmp.path()).filePath(elotag + QStringLiteral("ures"));
        QVERIFY(QDir().mkdir(ures));
        // Another process's folder as it is being made: locked, nothing in it yet.
        const QString keszulo = QDir(tmp.path()).filePath(elotag + QStringLiteral("keszul"));
        QVERIFY(QDir().mkdir(keszulo));
        const int keszuloZar = ::open(QFile::encodeName(keszulo).constData(), O_RDONLY | O_DIRECTORY);
        QVERIFY(keszuloZar >= 0);
        QCOMPARE(::flock(keszuloZar, LOCK_EX), 0);
        {
            db::TempFolder kovetkezo(elotag);
            QVERIFY(kovetkezo.isValid());
            QVERIFY(!QFileInfo::exists(megolt));
            QVERIFY(!QFileInfo::exists(ures));
            QVERIFY(QFileInfo(elo).isDir());
            QVERIFY(QFileInfo(keszulo).isDir());
            write(kovetkezo.filePath(QStringLiteral("masolat.db")), "x");
        }
        el.reset();
        QCOMPARE(QDir(tmp.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 QStringList{elotag + QStringLiteral("keszul")});
        ::close(keszuloZar);
        QCOMPARE(db::TempFolder::removeAbandoned(elotag), 1);
        QCOMPARE(QDir(tmp.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{});
        qunsetenv("TMPDIR");
    }
};

QTEST_GUILESS_MAIN(TestFiles)
#include "tst_files.moc"
