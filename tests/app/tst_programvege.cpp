// How a run ends when what it stands on goes.
// - The display: a real PolvexW on a real X display (Xvfb), brought there
//   by the keyboard as a user brings it (the login window, the article
//   window, the user manual, the article window's stored-stock preview);
//   then the X server goes away. Qt's X11 connection ends the process with
//   exit(1), whose exit handlers run while the application object's
//   destructor does not: the run ends by itself with that code, by no
//   signal, and leaves no core file.
// - The programs that the tests start (testing::Folyamat): one that a signal
//   ends which the test did not send fails the test; one that the test
//   kills, or that ends by itself with any code, does not.
#include "DataFolder.h"
#include "Folyamat.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Typed letter by letter (xdotool's "key"), as keys of the server's own
// keyboard map.
const QString kFelhasznalo = QStringLiteral("kato");
const QString kJelszo = QStringLiteral("titok12");

QStringList billentyuk(const QString& szoveg)
{
    QStringList k;
    for (const QChar c : szoveg)
        k.append(c);
    return k;
}

// The windows by the start of their captions (xdotool's patterns).
const QString kFoablak = QStringLiteral("^PolvexW - rakt");
const QString kCikkablak = QStringLiteral("^Cikksz");
const QString kKezikonyv = QStringLiteral("^Felhaszn");
const QString kElonezet = QStringLiteral("^Manu");

// An X server of the test's own on a display that no one uses; it goes
// away when the test asks, or at the end.
class Kijelzo {
public:
    Kijelzo()
    {
        // The server picks the first free display and names it once it
        // takes connections.
        m_folyamat.start(QStringLiteral("Xvfb"), {QStringLiteral("-displayfd"), QStringLiteral("1"),
                                                  QStringLiteral("-nolisten"), QStringLiteral("tcp"),
                                                  QStringLiteral("-screen"), QStringLiteral("0"),
                                                  QStringLiteral("1280x1024x24")});
        if (!m_folyamat.waitForStarted(60000))
            return;
        while (m_folyamat.state() == QProcess::Running && !m_folyamat.canReadLine())
            m_folyamat.waitForReadyRead(1000);
        const QByteArray szam = m_folyamat.readLine().trimmed();
        if (!szam.isEmpty())
            m_nev = QLatin1Char(':') + QString::fromLatin1(szam);
    }
    // Empty: the server did not start (its error output says why).
    QString nev() const { return m_nev; }
    QString hiba() { return QString::fromLocal8Bit(m_folyamat.readAllStandardError()); }
    void megszunik()
    {
        m_folyamat.terminate();
        m_folyamat.waitForFinished(60000);
    }

private:
    testing::Folyamat m_folyamat;
    QString m_nev;
};

constexpr int kSzanitalo = 99; // the exit code of a sanitizer's report

// What a program on the display runs in. No session bus: the D-Bus
// library would start one of its own through the display otherwise. Under
// the leak checker, the system's font library is left out of its report:
// what it holds is let go by Qt's own teardown, which exit(1) skips, and it
// keeps an allocation of its configuration where no pointer finds it.
QProcessEnvironment kornyezet(const QString& kijelzo, const QString& szivargasKivetel = {})
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), kijelzo);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QStringLiteral("disabled:"));
    const auto hozza = [&env](const QString& nev, const QString& ertek) {
        const QString eddig = env.value(nev);
        env.insert(nev, (eddig.isEmpty() ? QString() : eddig + QLatin1Char(':')) + ertek);
    };
    if (!szivargasKivetel.isEmpty()) {
        hozza(QStringLiteral("LSAN_OPTIONS"), QStringLiteral("print_suppressions=0:suppressions=") + szivargasKivetel);
        // A sanitizer's report ends the run with a code of its own, never
        // with the 1 that Qt's X11 connection gives.
        hozza(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("exitcode=%1").arg(kSzanitalo));
        hozza(QStringLiteral("UBSAN_OPTIONS"), QStringLiteral("exitcode=%1").arg(kSzanitalo));
    }
    return env;
}

// One xdotool command line on the display: it waits for the window whose
// caption `ablak` starts (shown), gives it the keyboard and then presses
// `billentyuk` in turn, as a user does. False when the window did not come,
// or when `program` ended first.
bool xdotool(const QString& kijelzo, const QString& ablak, const QStringList& billentyuk, const QProcess& program)
{
    testing::Folyamat x;
    x.setProcessEnvironment(kornyezet(kijelzo));
    x.setProcessChannelMode(QProcess::ForwardedChannels);
    x.start(QStringLiteral("xdotool"), QStringList{QStringLiteral("search"), QStringLiteral("--sync"),
                                                   QStringLiteral("--onlyvisible"), QStringLiteral("--name"), ablak,
                                                   QStringLiteral("windowfocus"), QStringLiteral("--sync")} +
                                           (billentyuk.isEmpty() ? QStringList{} : QStringList{QStringLiteral("key")} + billentyuk));
    if (!x.waitForStarted(60000))
        return false;
    const bool kesz = QTest::qWaitFor(
        [&] { return x.state() == QProcess::NotRunning || program.state() == QProcess::NotRunning; }, 120000);
    return kesz && x.state() == QProcess::NotRunning && x.exitStatus() == QProcess::NormalExit && x.exitCode() == 0;
}

// The part that the test runs as a child of its own: one program started
// with the helper, ending as `eset` says. Its verdict is the child's.
class FolyamatGyerek : public QObject {
    Q_OBJECT

public:
    explicit FolyamatGyerek(QString eset) : m_eset(std::move(eset)) {}

private slots:
    void programEnds()
    {
        QTemporaryDir mappa; // where a crash may leave its core file
        testing::Folyamat p;
        p.setWorkingDirectory(mappa.path());
        if (m_eset == QLatin1String("osszeomlik")) {
            p.start(QStringLiteral("sh"), {QStringLiteral("-c"), QStringLiteral("kill -SEGV $$")});
        } else if (m_eset == QLatin1String("megolve")) {
            p.start(QStringLiteral("sleep"), {QStringLiteral("60")});
            QVERIFY(p.waitForStarted(60000));
            p.kill();
        } else {
            p.start(QStringLiteral("sh"), {QStringLiteral("-c"), QStringLiteral("exit 3")});
        }
        QVERIFY(p.waitForFinished(60000));
    }

private:
    QString m_eset;
};

} // namespace

class TestProgramVege : public QObject {
    Q_OBJECT

private slots:
    void aStartedProgramEndedByASignalFailsTheTest_data()
    {
        QTest::addColumn<QString>("eset");
        QTest::addColumn<bool>("bukik");
        QTest::newRow("a crash: a signal the test did not send") << "osszeomlik" << true;
        QTest::newRow("killed by the test") << "megolve" << false;
        QTest::newRow("ended by itself with a code of its own") << "kilep" << false;
    }
    void aStartedProgramEndedByASignalFailsTheTest()
    {
        QFETCH(QString, eset);
        QFETCH(bool, bukik);
        testing::Folyamat gyerek;
        gyerek.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--folyamat-gyerek"), eset});
        QVERIFY(gyerek.waitForFinished(120000));
        const QString kimenet = QString::fromLocal8Bit(gyerek.readAllStandardOutput());
        QCOMPARE(gyerek.exitStatus(), QProcess::NormalExit);
        QVERIFY2((gyerek.exitCode() != 0) == bukik, qPrintable(kimenet));
        QVERIFY2(kimenet.contains(QStringLiteral("ended by signal 11")) == bukik, qPrintable(kimenet));
        if (bukik)
            QVERIFY2(kimenet.contains(QStringLiteral("FAIL!")), qPrintable(kimenet));
    }

    void theDisplayGoesAway_data()
    {
        QTest::addColumn<QList<QStringList>>("lepesek"); // each: the window, then the keys pressed in it
        QTest::addColumn<QString>("allapot");            // the window showing when the display goes
        // The login: the name into the list box, which has the focus, the
        // password into its box, Enter for "OK-Belépés". Then the menus by
        // their access keys: "&Törzsadatok", its first item "Cikktörzs
        // (készlet)"; "&Segédlet", its item "Felhasználói kézikönyv"; the
        // article window's "&Nyomtatás", its last item "Manuális készlet
        // (törzsből)".
        const QStringList cikkablak = QStringList{kFoablak} + billentyuk(kFelhasznalo) + QStringList{QStringLiteral("Tab")} +
                                      billentyuk(kJelszo) +
                                      QStringList{QStringLiteral("Return"), QStringLiteral("alt+t"), QStringLiteral("Return")};
        QTest::newRow("the login window") << QList<QStringList>{} << kFoablak;
        QTest::newRow("a data window: the article window") << QList<QStringList>{cikkablak} << kCikkablak;
        QTest::newRow("the user manual")
            << QList<QStringList>{{kFoablak, QStringLiteral("alt+s"), QStringLiteral("Return")}} << kKezikonyv;
        QTest::newRow("the article window's stored-stock preview")
            << QList<QStringList>{cikkablak, {kCikkablak, QStringLiteral("alt+n"), QStringLiteral("Up"), QStringLiteral("Return")}}
            << kElonezet;
    }
    void theDisplayGoesAway()
    {
        QFETCH(QList<QStringList>, lepesek);
        QFETCH(QString, allapot);
        if (QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty() ||
            QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
            QSKIP("Xvfb and xdotool are not installed (scripts/setup installs the packages xvfb and xdotool)");
        if (!QFileInfo::exists(QDir(QLibraryInfo::path(QLibraryInfo::PluginsPath))
                                   .filePath(QStringLiteral("platforms/libqxcb.so"))))
            QSKIP("Qt's X11 platform plugin is not installed");
        testing::DataFolder data;
        data.insert(QStringLiteral("regiszt.mdb"), QStringLiteral("Users"),
                    {{QStringLiteral("Felhasználó"), kFelhasznalo},
                     {QStringLiteral("Jelszó"), kJelszo},
                     {QStringLiteral("JogosultságiSzint"), QStringLiteral("2")}});
        data.insert(QStringLiteral("betarol.mdb"), QStringLiteral("Cikkszám"),
                    {{QStringLiteral("cikkszám"), QStringLiteral("C-01")},
                     {QStringLiteral("megnevezés"), QStringLiteral("Csavar")},
                     {QStringLiteral("mennyiségi egység"), QStringLiteral("db")},
                     {QStringLiteral("MENNYISEG"), 12}});

        Kijelzo kijelzo;
        if (kijelzo.nev().isEmpty())
            QSKIP(qPrintable(QStringLiteral("Xvfb did not start: ") + kijelzo.hiba()));
        QTemporaryDir kivetelek;
        const QString kivetel = kivetelek.filePath(QStringLiteral("lsan.supp"));
        {
            QFile f(kivetel);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("leak:libfontconfig.so\n");
        }
        testing::Folyamat polvexw;
        polvexw.setProcessEnvironment(kornyezet(kijelzo.nev(), kivetel));
        polvexw.setWorkingDirectory(data.path());
        polvexw.start(QStringLiteral(POLVEXW_EXE), {});
        QVERIFY(polvexw.waitForStarted(60000));
        const auto hibakimenet = [&polvexw] { return QString::fromLocal8Bit(polvexw.readAllStandardError()); };
        for (const QStringList& lepes : lepesek)
            QVERIFY2(xdotool(kijelzo.nev(), lepes.first(), lepes.mid(1), polvexw),
                     qPrintable(QStringLiteral("at %1: ").arg(lepes.first()) + hibakimenet()));
        QVERIFY2(xdotool(kijelzo.nev(), allapot, {}, polvexw), qPrintable(hibakimenet()));

        kijelzo.megszunik();
        QVERIFY2(polvexw.waitForFinished(120000), "PolvexW went on without its display");
        const QString hiba = hibakimenet();
        QVERIFY2(polvexw.osszeomlas().isEmpty(), qPrintable(hiba));
        QCOMPARE(polvexw.exitStatus(), QProcess::NormalExit);
        // Qt's own code when the connection broke, not a sanitizer's.
        QVERIFY2(polvexw.exitCode() == 1, qPrintable(QStringLiteral("exit code %1: ").arg(polvexw.exitCode()) + hiba));
        QVERIFY2(hiba.contains(QStringLiteral("X11 connection broke")), qPrintable(hiba));
        QVERIFY(!QFileInfo::exists(data.file(QStringLiteral("core"))));
    }
};

int main(int argc, char** argv)
{
    if (argc == 3 && qstrcmp(argv[1], "--folyamat-gyerek") == 0) {
        QCoreApplication app(argc, argv);
        FolyamatGyerek t(QString::fromLatin1(argv[2]));
        return QTest::qExec(&t, 1, argv);
    }
    QApplication app(argc, argv);
    TestProgramVege t;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&t, argc, argv);
}

#include "tst_programvege.moc"
