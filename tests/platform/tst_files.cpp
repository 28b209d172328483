// File names matched without regard to case, paths joined from typed folders,
// copies that replace their target.
#include "platform/desktop/FileNames.h"
#include "platform/desktop/FileOps.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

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
        QCOMPARE(QFileInfo(desktop::findFileNoCase(dir.path(), QStringLiteral("Betarol.mdb"))).fileName(), QStringLiteral("betarol.mdb"));
        QVERIFY(desktop::findFileNoCase(dir.path(), QStringLiteral("kitarol.mdb")).isEmpty());
        write(QDir(dir.path()).filePath(QStringLiteral("Betarol.mdb")), "y");
        QCOMPARE(QFileInfo(desktop::findFileNoCase(dir.path(), QStringLiteral("Betarol.mdb"))).fileName(), QStringLiteral("Betarol.mdb"));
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
        QCOMPARE(desktop::joinPath(folder, QStringLiteral("ZirInterface.qxb")), joined);
    }

    void copyReplacesTheTargetOrLeavesIt()
    {
        QTemporaryDir dir;
        const QString from = QDir(dir.path()).filePath(QStringLiteral("a"));
        const QString to = QDir(dir.path()).filePath(QStringLiteral("b"));
        write(from, "új tartalom");
        write(to, "régi");
        desktop::FileOps ops;
        QVERIFY(ops.copyOverwrite(from, to));
        QFile f(to);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("új tartalom"));
        f.close();
        QVERIFY(!ops.copyOverwrite(QDir(dir.path()).filePath(QStringLiteral("nincs")), to));
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("új tartalom"));
        QVERIFY(!ops.copyOverwrite(from, QDir(dir.path()).filePath(QStringLiteral("nincs/mappa/b"))));
    }
};

QTEST_GUILESS_MAIN(TestFiles)
#include "tst_files.moc"
