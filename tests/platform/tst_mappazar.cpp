// The data folder's lock, as two programs meet on one folder: every PolvexW
// holds it shared, Dobrix takes it exclusively. Two locks of one process
// stand for two processes (flock locks are per opening). The lock holds
// whatever happens to the lock file meanwhile, and a lock file that cannot
// be opened for writing is told with its reason.
#include "platform/desktop/FolderLock.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <sys/stat.h>

using desktop::FolderLock;
using Kind = FolderLock::Kind;
using Result = FolderLock::Result;

Q_DECLARE_METATYPE(FolderLock::Kind)
Q_DECLARE_METATYPE(FolderLock::Result)

class TestMappaZar : public QObject {
    Q_OBJECT

private slots:
    void twoProgramsOnOneFolder_data()
    {
        QTest::addColumn<Kind>("elso");      // the lock that the first program holds
        QTest::addColumn<QString>("kozben"); // what happens to the lock file meanwhile
        QTest::addColumn<Kind>("masodik");
        QTest::addColumn<Result>("eredmeny");
        QTest::newRow("PolvexW beside PolvexW") << Kind::Shared << "" << Kind::Shared << Result::Taken;
        QTest::newRow("Dobrix under PolvexW") << Kind::Shared << "" << Kind::Exclusive << Result::Held;
        QTest::newRow("PolvexW under Dobrix") << Kind::Exclusive << "" << Kind::Shared << Result::Held;
        QTest::newRow("Dobrix under PolvexW, the lock file deleted")
            << Kind::Shared << "torol" << Kind::Exclusive << Result::Held;
        QTest::newRow("Dobrix under PolvexW, the lock file replaced")
            << Kind::Shared << "csere" << Kind::Exclusive << Result::Held;
        QTest::newRow("PolvexW under Dobrix, the lock file deleted")
            << Kind::Exclusive << "torol" << Kind::Shared << Result::Held;
        QTest::newRow("Dobrix after PolvexW ended") << Kind::Shared << "felold" << Kind::Exclusive << Result::Taken;
    }
    void twoProgramsOnOneFolder()
    {
        QFETCH(Kind, elso);
        QFETCH(QString, kozben);
        QFETCH(Kind, masodik);
        QFETCH(Result, eredmeny);
        QTemporaryDir mappa;
        const QString fajl = QDir(mappa.path()).filePath(FolderLock::fileName());
        FolderLock a, b;
        QCOMPARE(a.take(mappa.path(), elso), Result::Taken);
        QVERIFY(QFileInfo::exists(fajl));
        if (kozben == QLatin1String("torol") || kozben == QLatin1String("csere"))
            QVERIFY(QFile::remove(fajl));
        if (kozben == QLatin1String("csere")) {
            QFile f(fajl);
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        if (kozben == QLatin1String("felold"))
            a.release();
        QCOMPARE(b.take(mappa.path(), masodik), eredmeny);
        QCOMPARE(b.held(), eredmeny == Result::Taken);
        // The other one never loses its lock to a refused take.
        if (kozben != QLatin1String("felold"))
            QVERIFY(a.held());
    }

    // The note of the lock file speaks for the one who holds the folder
    // alone: while it holds it, the others read it; once it has let go (a
    // process ended before it could clear its note), whoever takes the
    // folder next clears it. Only a lock held exclusively writes one.
    void aNoteSpeaksOnlyForItsHolder_data()
    {
        QTest::addColumn<bool>("elengedi"); // the note's writer lets go without clearing it
        QTest::addColumn<Kind>("masodik");  // the lock the next one takes
        QTest::addColumn<QByteArray>("jegyzet");
        QTest::newRow("its writer holds the folder, another PolvexW tries")
            << false << Kind::Shared << QByteArray("PolvexW indul");
        QTest::newRow("its writer holds the folder, Dobrix tries") << false << Kind::Exclusive << QByteArray("PolvexW indul");
        QTest::newRow("its writer gone, a PolvexW starts") << true << Kind::Shared << QByteArray();
        QTest::newRow("its writer gone, Dobrix takes the folder") << true << Kind::Exclusive << QByteArray();
    }
    void aNoteSpeaksOnlyForItsHolder()
    {
        QFETCH(bool, elengedi);
        QFETCH(Kind, masodik);
        QFETCH(QByteArray, jegyzet);
        QTemporaryDir mappa;
        FolderLock iro, kovetkezo;
        QCOMPARE(iro.take(mappa.path(), Kind::Exclusive), Result::Taken);
        QVERIFY(iro.setNote("PolvexW indul"));
        if (elengedi)
            iro.release();
        QCOMPARE(kovetkezo.take(mappa.path(), masodik), elengedi ? Result::Taken : Result::Held);
        QCOMPARE(FolderLock::note(mappa.path()), jegyzet);
        if (masodik == Kind::Shared && elengedi) {
            QVERIFY(!kovetkezo.setNote("PolvexW indul")); // held shared: no word for the others
            QCOMPARE(FolderLock::note(mappa.path()), QByteArray());
        }
        if (!elengedi) {
            QVERIFY(iro.change(Kind::Shared));
            QVERIFY(!iro.setNote("x"));
        }
    }

    // A lock file that cannot be opened for writing is no lock: the reason
    // is told. (The owner of everything writes any file: a folder in the
    // file's place stands for every file that cannot be opened.)
    void aLockFileThatCannotBeOpenedIsToldWithItsReason()
    {
        QTemporaryDir mappa;
        QVERIFY(QDir(mappa.path()).mkdir(FolderLock::fileName()));
        FolderLock zar;
        QCOMPARE(zar.take(mappa.path(), Kind::Shared), Result::NoFile);
        QCOMPARE(zar.failure(), QStringLiteral("a helyén egy mappa van"));
        QVERIFY(!zar.held());
        FolderLock masik;
        QCOMPARE(masik.take(QDir(mappa.path()).filePath(QStringLiteral("nincs")), Kind::Exclusive), Result::NoFile);
        QCOMPARE(masik.failure(), QStringLiteral("a mappa nem található"));
    }

    // A lock file made by a take can be opened for writing by everyone who
    // may write the folder, whatever the umask: their programs lock it too.
    void aNewLockFileIsWritableForWhoeverMayWriteTheFolder_data()
    {
        QTest::addColumn<int>("mappaMod");
        QTest::addColumn<int>("fajlMod");
        QTest::newRow("a folder everyone writes") << 0777 << 0666;
        QTest::newRow("a folder its group writes") << 0775 << 0664;
        QTest::newRow("a folder only its owner writes") << 0755 << 0644;
    }
    void aNewLockFileIsWritableForWhoeverMayWriteTheFolder()
    {
        QFETCH(int, mappaMod);
        QFETCH(int, fajlMod);
        QTemporaryDir mappa;
        QCOMPARE(::chmod(QFile::encodeName(mappa.path()).constData(), mode_t(mappaMod)), 0);
        const mode_t regi = ::umask(077);
        FolderLock zar;
        const Result r = zar.take(mappa.path(), Kind::Shared);
        ::umask(regi);
        QCOMPARE(r, Result::Taken);
        struct stat st {};
        QCOMPARE(::stat(QFile::encodeName(QDir(mappa.path()).filePath(FolderLock::fileName())).constData(), &st), 0);
        QCOMPARE(int(st.st_mode & 0777), fajlMod);
    }
};

QTEST_GUILESS_MAIN(TestMappaZar)
#include "tst_mappazar.moc"
