// tools/jelszohash: the stored form of a password, the password read from
// standard input and never taken from the command line.
#include "shell/Jelszo.h"

#include <QProcess>
#include <QtTest>

// Runs the jelszohash program as a child process and judges it by exit code and standard output
// alone. One test pipes in a password and checks the printed form against it with
// JelszoEllenorzes; the other expects a failure and no output. Both start the program through
// futtat, and their _data methods supply the rows.
class TestJelszohash : public QObject {
    Q_OBJECT

    struct Futas {
        // Stays -1 if the program never starts, which fails both the test for 0 and the test for a
        // positive code.
        int kilepes = -1;
        QByteArray kimenet;
    };
    static Futas futtat(const QStringList& argumentumok, const QByteArray& bemenet)
    {
        QProcess p;
        p.start(QStringLiteral(JELSZOHASH), argumentumok);
        if (!p.waitForStarted())
            return {};
        p.write(bemenet);
        // Sends end of input. The row without a line end needs it, since the program reads on
        // until a newline or the end.
        p.closeWriteChannel();
        p.waitForFinished(30000);
        // A crash gives -1, so it can't pass for a refusal.
        return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, p.readAllStandardOutput()};
    }

private slots:
    void readsThePasswordFromStandardInput_data()
    {
        QTest::addColumn<QByteArray>("bemenet");
        QTest::addColumn<QString>("jelszo");
        QTest::newRow("a line") << QByteArray("Titok-77 x\n") << QStringLiteral("Titok-77 x");
        QTest::newRow("a Windows line end") << QByteArray("Titok-77\r\n") << QStringLiteral("Titok-77");
        QTest::newRow("no line end, accents") << QByteArray("árvíztűrő") << QStringLiteral("árvíztűrő");
    }
    void readsThePasswordFromStandardInput()
    {
        QFETCH(QByteArray, bemenet);
        QFETCH(QString, jelszo);
        const Futas f = futtat({}, bemenet);
        QCOMPARE(f.kilepes, 0);
        // The program prints a newline after the stored form; trimmed() takes it off before the
        // check.
        const QString tarolt = QString::fromLatin1(f.kimenet).trimmed();
        QVERIFY(polvex::hasheltJelszo(tarolt));
        QVERIFY(polvex::JelszoEllenorzes(jelszo, tarolt).egyezik);
        // One extra letter must fail, or a check that accepts any password would pass here.
        QVERIFY(!polvex::JelszoEllenorzes(jelszo + QLatin1Char('x'), tarolt).egyezik);
    }

    // A password on the command line is refused, and an empty one too.
    void refused_data()
    {
        QTest::addColumn<QStringList>("argumentumok");
        QTest::addColumn<QByteArray>("bemenet");
        QTest::newRow("on the command line") << QStringList{QStringLiteral("Titok-77")} << QByteArray();
        QTest::newRow("on the command line with input too") << QStringList{QStringLiteral("Titok-77")} << QByteArray("Titok-77\n");
        QTest::newRow("empty input") << QStringList{} << QByteArray();
        QTest::newRow("an empty line") << QStringList{} << QByteArray("\n");
    }
    void refused()
    {
        QFETCH(QStringList, argumentumok);
        QFETCH(QByteArray, bemenet);
        const Futas f = futtat(argumentumok, bemenet);
        // Refusal is 2 for an argument and 1 for an empty password.
        QVERIFY(f.kilepes > 0);
        QVERIFY(f.kimenet.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestJelszohash)
#include "tst_jelszohash.moc"
