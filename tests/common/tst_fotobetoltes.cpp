// A photo path into a picture box: shown, cleared by an empty path, and the
// previous picture kept when the path names nothing loadable.
#include "common/FotoBetoltes.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QTemporaryDir>
#include <QtTest>

using namespace polvex;

class TestFotoBetoltes : public QObject {
    Q_OBJECT

private slots:
    void photo_data()
    {
        QTest::addColumn<QString>("path"); // "@" stands for the folder of the pictures
        QTest::addColumn<bool>("loaded");
        QTest::addColumn<int>("width"); // of the picture shown afterwards; 0: none
        // The box shows a 4 pixels wide picture before each case.
        QTest::newRow("a picture") << "@/ketto.png" << true << 2;
        QTest::newRow("a stored path with backslashes") << "@\\ketto.png" << true << 2;
        QTest::newRow("an empty path clears") << "" << true << 0;
        QTest::newRow("blanks only clear") << "  " << true << 0;
        QTest::newRow("a missing file keeps the picture") << "@/nincs.png" << false << 4;
        QTest::newRow("a file that is no picture keeps it") << "@/szoveg.png" << false << 4;
    }
    void photo()
    {
        QFETCH(QString, path);
        QFETCH(bool, loaded);
        QFETCH(int, width);
        QTemporaryDir dir;
        QVERIFY(QImage(4, 4, QImage::Format_RGB32).save(dir.filePath(QStringLiteral("negy.png"))));
        QVERIFY(QImage(2, 2, QImage::Format_RGB32).save(dir.filePath(QStringLiteral("ketto.png"))));
        QFile szoveg(dir.filePath(QStringLiteral("szoveg.png")));
        QVERIFY(szoveg.open(QIODevice::WriteOnly));
        szoveg.write("nem kép");
        szoveg.close();

        QLabel box;
        QVERIFY(FotoBetoltes(box, dir.filePath(QStringLiteral("negy.png"))));
        QCOMPARE(FotoBetoltes(box, path.replace(QLatin1Char('@'), dir.path())), loaded);
        QCOMPARE(box.pixmap().width(), width);
    }
};

QTEST_MAIN(TestFotoBetoltes)
#include "tst_fotobetoltes.moc"
