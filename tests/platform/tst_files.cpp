// File names matched without regard to case, and paths joined from typed
// folders.
#include "platform/desktop/FileNames.h"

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
};

QTEST_GUILESS_MAIN(TestFiles)
#include "tst_files.moc"
