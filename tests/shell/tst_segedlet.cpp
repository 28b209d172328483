// The help window with its topics and files, the manual window, and their
// plain-text prints.
#include "Ablakteszt.h"
#include "DataFolder.h"
#include "Doubles.h"
#include "ScriptedPrompts.h"
#include "platform/desktop/RtfOlvaso.h"
#include "shell/ProgramErtekek.h"
#include "shell/segedlet/HelpFormXZir.h"
#include "shell/segedlet/PolvexWFelhasznaloiKezikonyvForm.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTextDocument>
#include <QTextEdit>
#include <QtTest>

using namespace polvex;
using desktop::Prompts;

namespace {
const QString kNemTolthato = QStringLiteral("A segédállomány jelenleg nem tölthető be!");
const QString kNincsSegedlet = QStringLiteral("Ehhez a modulhoz nincs segédlet!");

// QVERIFY returns only from the function it stands in, so a failure here marks the test failed but
// the caller still goes on. The file is closed when f goes out of scope, so its bytes are on disk
// before the caller opens a window. An older file of the same name is overwritten.
void fajl(const QString& utvonal, const QByteArray& tartalom)
{
    // QFile::open creates the file but not its folder, so the folder has to be there first.
    QDir().mkpath(QFileInfo(utvonal).path());
    QFile f(utvonal);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(tartalom);
}

// Both the help and the manual window must have a QTextEdit with this object name. The tests reach
// the page through it, without access to the window's members.
QString szoveg(QWidget& ablak)
{
    return ablak.findChild<QTextEdit*>(QStringLiteral("RichTextBox1"))->toPlainText();
}
} // namespace

// Each test lays the files, sets the shared values in ertekek(), hooks a callback with
// amikorNyitva and then calls megnyitas(). The callback reads the page, presses buttons and closes
// the window; the checks after megnyitas() rely on it having run. ScriptedPrompts and
// RecordingPrinter take the place of message boxes, beeps and the printer, so they have to exist
// before the window is opened.
class TestSegedlet : public QObject {
    Q_OBJECT

    std::unique_ptr<testing::DataFolder> m_data;

    // Opens the help window for a topic and closes it again; returns its text.
    QString megnyit(HelpFormXZir& help, const QString& kulcs)
    {
        // The topic reaches the window through this shared value and not as an argument, so it
        // must be set before megnyitas().
        ertekek().SegedletKulcs = kulcs;
        QString latott;
        auto k = testing::amikorNyitva(help, [&] {
            latott = szoveg(help);
            testing::kattint(help, "Command2");
        });
        help.megnyitas();
        // The callback writes to the local latott by reference. One test calls megnyit twice on
        // the same window, and a connection left from the first call would then write to a
        // variable that no longer exists.
        QObject::disconnect(k);
        return latott;
    }

private slots:
    // Qt Test runs this before each test function and each data row, so every row starts with a
    // DataFolder of its own.
    void init()
    {
        ertekekAlaphelyzet();
        m_data = std::make_unique<testing::DataFolder>();
    }
    void cleanup() { m_data.reset(); }

    void topicsAndTheirFiles_data()
    {
        QTest::addColumn<QString>("kulcs");
        QTest::addColumn<QString>("fajlnev");   // the file laid into the help folder
        QTest::addColumn<QByteArray>("tartalom");
        QTest::addColumn<QString>("latszik");
        QTest::addColumn<QStringList>("uzenetek");
        QTest::addColumn<int>("sipolas");
        // The bytes tell the code pages apart: in 1250 \'f5 is ő and \'fb is ű, while 1252 would
        // give õ and û. A reader that ignores \ansicpg1250 therefore fails on "árvíztűrő". \par
        // becomes the line break in the expected text, and the bold group leaves only its words.
        const QByteArray cikk("{\\rtf1\\ansi\\ansicpg1250{\\fonttbl{\\f0\\froman\\fcharset238 Times New Roman;}}"
                              "{\\b Cikkt\\'f6rzs}\\par Az \\'e1rv\\'edzt\\'fbr\\'f5 cikkek \\'f5rz\\'e9se.}");
        const QString cikkSzoveg = QStringLiteral("Cikktörzs\nAz árvíztűrő cikkek őrzése.");
        QTest::newRow("article master") << "cikkszamform" << "cikkszamform.rtf" << cikk << cikkSzoveg << QStringList() << 0;
        // Both the name and the extension differ in case from the topic, so on a case-sensitive
        // file system the lookup has to ignore case itself.
        QTest::newRow("import window, name in other case")
            << "KivetelBeadasFormX" << "kivetelbeadasformx.RTF" << cikk << cikkSzoveg << QStringList() << 0;
        // An empty fajlnev means that no file is laid at all.
        QTest::newRow("missing file") << "cikkszamform" << "" << QByteArray() << "" << QStringList{kNemTolthato} << 1;
        QTest::newRow("file that is not rich text")
            << "KivetelBeadasFormX" << "KivetelBeadasFormX.rtf" << QByteArray("sima sz\xf6veg") << "" << QStringList{kNemTolthato} << 1;
        // Here the notice appears in the page and not in a message box, yet the beep still sounds.
        // This is why beeps and messages have separate columns.
        QTest::newRow("no topic") << "" << "" << QByteArray() << kNincsSegedlet << QStringList() << 1;
        // A valid file with the matching name is in the folder and the page still stays empty: a
        // file alone does not give a topic its help.
        QTest::newRow("a topic without a file") << "KivetFormX" << "KivetFormX.rtf" << cikk << "" << QStringList() << 0;
    }
    void topicsAndTheirFiles()
    {
        QFETCH(QString, kulcs);
        QFETCH(QString, fajlnev);
        QFETCH(QByteArray, tartalom);
        QFETCH(QString, latszik);
        QFETCH(QStringList, uzenetek);
        QFETCH(int, sipolas);
        testing::ScriptedPrompts prompts;
        for (int i = 0; i < uzenetek.size(); ++i)
            prompts.expectMessage();
        // Only the row's own file lies in the help folder.
        QDir mappa(HelpFormXZir::segedletMappa());
        for (const QString& f : mappa.entryList(QDir::Files))
            QVERIFY(mappa.remove(f));
        if (!fajlnev.isEmpty())
            fajl(QDir(HelpFormXZir::segedletMappa()).filePath(fajlnev), tartalom);
        HelpFormXZir help;

        QCOMPARE(megnyit(help, kulcs), latszik);

        QVERIFY2(prompts.done(), qPrintable(prompts.report()));
        QCOMPARE(prompts.texts(), uzenetek);
        for (const auto& s : prompts.shown()) {
            QCOMPARE(s.title, QStringLiteral("FIGYELEM!"));
            QCOMPARE(s.icon, Prompts::Icon::Critical);
        }
        QCOMPARE(prompts.beeps(), sipolas);
        // Opening the window uses the topic up, so a later opening cannot show it again by
        // accident.
        QVERIFY(ertekek().SegedletKulcs.isEmpty());
        QVERIFY(!help.isVisible());
    }

    // The help files the program ships, in the folder where the installation
    // has them: the two topics that have a file show it, every other topic
    // of the windows shows an empty page, without a message.
    void theShippedHelpFiles_data()
    {
        QTest::addColumn<QString>("kulcs");
        QTest::addColumn<QString>("eleje"); // the first line of the text, empty for none
        QTest::addColumn<QString>("resze"); // a text of the window's own that the help names
        QTest::newRow("article master") << "cikkszamform" << "Cikkszámtörzs – segédlet" << "Hiányos adat kitöltés!";
        QTest::newRow("import window") << "KivetelBeadasFormX" << "Adatimport – segédlet"
                                       << "Indulhat az adat import készletezéssel?";
        for (const char* k : {"ArfolyamFormX", "VamtarifaszamFormX", "KivetFormX", "BevetbizonylatFormX",
                              "KivetbizonylatFormX", "ParameterFormX", "KivetelAtadasFormX", "MegrendelesBEFormX",
                              "MennyisegiEgysegFormX", "MegrendelesKIFormX", "TorzsekFormX"})
            QTest::newRow(k) << k << "" << "";
    }
    void theShippedHelpFiles()
    {
        QFETCH(QString, kulcs);
        QFETCH(QString, eleje);
        QFETCH(QString, resze);
        // What the build puts beside the programs is what an installation has.
        const QString programMappa = QFileInfo(testing::DataFolder::freshFolder()).path();
        const QDir kesz(QDir(programMappa).filePath(QStringLiteral("Segedlet")));
        // QDir::Name sorts case-sensitively, so the capital K comes before the small c.
        QCOMPARE(kesz.entryList(QDir::Files, QDir::Name),
                 (QStringList{QStringLiteral("KivetelBeadasFormX.rtf"), QStringLiteral("cikkszamform.rtf")}));
        // Must be set before the window opens, so that the help comes from the build's folder and
        // not from the test's own.
        ertekek().ProgramMappa = programMappa;
        testing::ScriptedPrompts prompts;
        HelpFormXZir help;
        const QString latott = megnyit(help, kulcs);
        QVERIFY2(prompts.done(), qPrintable(prompts.report()));
        QCOMPARE(prompts.beeps(), 0);
        QCOMPARE(latott.section(QLatin1Char('\n'), 0, 0), eleje);
        // Every string contains the empty string, so this check matters only for the two rows with
        // a file.
        QVERIFY(latott.contains(resze));
        // A file cut short could still have the right heading and phrase; the length catches that.
        if (!eleje.isEmpty())
            QVERIFY(latott.size() > 2000);
    }

    void showsTheRightsLevelsAndForgetsTheLastFile()
    {
        testing::ScriptedPrompts prompts;
        // \' takes exactly two hex digits, so \'fag is ú followed by a plain g, and the whole
        // reads "Súgó".
        fajl(QDir(HelpFormXZir::segedletMappa()).filePath(QStringLiteral("cikkszamform.rtf")), "{\\rtf1 S\\'fag\\'f3}");
        ertekek().FelhasznaloJogszint = QStringLiteral("2");
        HelpFormXZir help;
        QCOMPARE(megnyit(help, QStringLiteral("cikkszamform")), QStringLiteral("Súgó"));
        QCOMPARE(help.findChild<QLabel*>(QStringLiteral("Label3"))->text(), QStringLiteral("2"));
        QCOMPARE(help.findChild<QLabel*>(QStringLiteral("Label4"))->text(), QStringLiteral("0"));
        // The same window object is opened a second time, now with a topic that has no file. Text
        // left from the first opening would show up here.
        QCOMPARE(megnyit(help, QStringLiteral("ArfolyamFormX")), QString());
        QVERIFY(prompts.done());
    }

    void plainTextPrints_data()
    {
        QTest::addColumn<QString>("ablak");
        QTest::addColumn<QString>("parancs"); // a button, or a menu item
        QTest::addColumn<bool>("hiba");
        QTest::addColumn<QString>("cim");
        QTest::addColumn<QString>("munka"); // the print job's name: the document as the clerk knows it
        const QString segedlet = QStringLiteral("Segédlet (Help)");
        const QString kezikonyv = QStringLiteral("Felhasználói kézikönyv");
        QTest::newRow("help, button") << "HelpFormXZir" << "Command1" << false << "" << segedlet;
        QTest::newRow("help, menu") << "HelpFormXZir" << "HNyom" << false << "" << segedlet;
        QTest::newRow("help, printer not ready") << "HelpFormXZir" << "Command1" << true << "FIGYELEM!" << segedlet;
        QTest::newRow("manual") << "PolvexWFelhasznaloiKezikonyvForm" << "Command2" << false << "" << kezikonyv;
        QTest::newRow("manual, printer not ready")
            << "PolvexWFelhasznaloiKezikonyvForm" << "Command2" << true << "FIGYELEM! Ellenőrizze az eszközt!" << kezikonyv;
    }
    void plainTextPrints()
    {
        QFETCH(QString, ablak);
        QFETCH(QString, parancs);
        QFETCH(bool, hiba);
        QFETCH(QString, cim);
        testing::ScriptedPrompts prompts;
        if (hiba)
            prompts.expectMessage();
        testing::RecordingPrinter printer;
        printer.fail = hiba;
        fajl(QDir(HelpFormXZir::segedletMappa()).filePath(QStringLiteral("cikkszamform.rtf")),
             "{\\rtf1 {\\b Els\\'f5}\\par m\\'e1sodik sor}");
        ertekek().SegedletKulcs = QStringLiteral("cikkszamform");
        std::unique_ptr<forms::Ablak> w;
        if (ablak == QLatin1String("HelpFormXZir"))
            w = std::make_unique<HelpFormXZir>();
        else
            w = std::make_unique<PolvexWFelhasznaloiKezikonyvForm>();
        QString latott;
        bool nyitva = false;
        testing::amikorNyitva(*w, [&] {
            latott = szoveg(*w);
            // A menu item is found as a QAction and triggered; a name with no such action is
            // clicked as a button. "HNyom" takes the first way, "Command1" the second.
            if (auto* a = w->findChild<QAction*>(parancs))
                a->trigger();
            else
                testing::kattint(*w, parancs.toLatin1().constData());
            // Read after the print command and before the closing click, to show that printing
            // leaves the window open. It is checked later because a QVERIFY in the lambda would
            // leave only the lambda.
            nyitva = w->isVisible();
            // The two windows have the buttons the other way round: Command1 prints and Command2
            // closes in the help, the reverse in the manual.
            testing::kattint(*w, ablak == QLatin1String("HelpFormXZir") ? "Command2" : "Command1");
        });
        w->megnyitas();

        QVERIFY2(prompts.done(), qPrintable(prompts.report()));
        QVERIFY(nyitva);
        QVERIFY(!w->isVisible());
        QVERIFY(!prompts.busy());
        if (hiba) {
            QVERIFY(printer.jobs.isEmpty());
            QCOMPARE(prompts.texts(), QStringList{QStringLiteral("A nyomtató nincs készenlétben!")});
            QCOMPARE(prompts.shown().first().title, cim);
            QCOMPARE(prompts.shown().first().icon, Prompts::Icon::Critical);
            QCOMPARE(prompts.beeps(), 1);
            // A failed print has no job to compare, so the munka value of those rows is not used.
            return;
        }
        // QCOMPARE leaves the test on a mismatch, so first() below is not reached with an empty
        // list.
        QCOMPARE(printer.jobs.size(), 1);
        QFETCH(QString, munka);
        QCOMPARE(printer.jobs.first().name, munka);
        QCOMPARE(printer.jobs.first().text, latott);
        QVERIFY(!latott.isEmpty());
    }

    void manualIsInTheWindowAndInTheProgramFolder()
    {
        testing::ScriptedPrompts prompts;
        PolvexWFelhasznaloiKezikonyvForm kezikonyv;
        QString latott;
        testing::amikorNyitva(kezikonyv, [&] {
            latott = szoveg(kezikonyv);
            testing::kattint(kezikonyv, "Command1");
        });
        kezikonyv.megnyitas();
        for (const char* fejezet : {"Telepítés", "A program indítása", "Bejelentkezés", "A főablak", "Nyomtatás"})
            QVERIFY2(latott.contains(QString::fromUtf8(fejezet)), fejezet);
        QVERIFY(latott.contains(QStringLiteral("„Tovább”")));

        // The build puts the same manual beside the programs.
        const QString programMappa = QFileInfo(testing::DataFolder::freshFolder()).path();
        QTextDocument fajlbol;
        QVERIFY(desktop::rtfFajlBeolvasas(
            QDir(programMappa).filePath(QLatin1String(PolvexWFelhasznaloiKezikonyvForm::kFajlnev)), fajlbol));
        // Only the plain text is compared; a difference in formatting alone would not show.
        QCOMPARE(fajlbol.toPlainText(), latott);
        QVERIFY(QFileInfo(QDir(programMappa).filePath(QStringLiteral("Segedlet"))).isDir());
        QVERIFY(prompts.done());
    }
};

// The windows are widgets and need the QApplication that QTEST_MAIN sets up. The moc file is
// included below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestSegedlet)
#include "tst_segedlet.moc"
