// The seven print pages: printing their own image, their buttons, their
// printer messages, and the fresh load after a page was closed.
#include "Ablakteszt.h"
#include "Doubles.h"
#include "PdfSzoveg.h"
#include "ScriptedPrompts.h"
#include "shell/ProgramErtekek.h"
#include "shell/nyomtatas/NyomtatasiLapok.h"

#include <QLabel>
#include <QPushButton>
#include <QtTest>
#include <functional>
#include <memory>

using namespace polvex;
using desktop::Prompts;
using testing::amikorNyitva;
using testing::kattint;

namespace {
using Gyar = std::function<std::unique_ptr<NyomtatasiLap>()>;

// Checks seven print pages, mostly through one shared table: the jobs they print, their messages
// when the printer fails, the answer of their buttons and their captions after a reload. A test
// gives amikorNyitva the clicks to make once the page is open and then calls megnyitas, which
// returns when the page is closed. The clicks must therefore be registered first and end with one
// that closes the page. The printer and prompt doubles are created before the page and hold what
// it did; its answer to the caller is left in the program-wide NyomtatasMegszakitva.
template <typename T>
Gyar gyar()
{
    return [] { return std::make_unique<T>(); };
}

// Holds factories rather than pages, so every lookup followed by a call makes a fresh page. The
// key must equal the page's object name, which printsItsOwnPage checks. An unknown name yields an
// empty function, and calling that throws.
const QHash<QString, Gyar>& lapok()
{
    static const QHash<QString, Gyar> l{
        {QStringLiteral("CikkNyomFormX"), gyar<CikkNyomFormX>()},
        {QStringLiteral("CikkListaFormX"), gyar<CikkListaFormX>()},
        {QStringLiteral("BeszallitoNyomFormX"), gyar<BeszallitoNyomFormX>()},
        {QStringLiteral("ArutulajOsszNyomFormX"), gyar<ArutulajOsszNyomFormX>()},
        {QStringLiteral("VevoKivetNyomFormX"), gyar<VevoKivetNyomFormX>()},
        {QStringLiteral("BevBizNyomFormX"), gyar<BevBizNyomFormX>()},
        {QStringLiteral("KivBizNyomFormX"), gyar<KivBizNyomFormX>()},
    };
    return l;
}

// Five pages use the first text; the receipt and the issue document use kHiba with its own title.
const QString kNincsKesz = QStringLiteral("A nyomtató nincs készenlétben!");
const QString kEllenorizze = QStringLiteral("FIGYELEM! Ellenőrizze a nyomtatót!");
const QString kHiba = QStringLiteral("HIBA! A nyomtató nincs készenlétben!");
const QString kKapcsolja = QStringLiteral("FIGYELEM! A nyomtatót kapcsolja be és ellenőrizze!");

// Gives null when the page has no button of that name; the tests use the result unchecked.
QPushButton* gomb(QWidget& w, const char* nev)
{
    return w.findChild<QPushButton*>(QLatin1String(nev));
}
} // namespace

class TestNyomtatasiLapok : public QObject {
    Q_OBJECT

private:
    // Every page with what sets it apart; `cimke` is a value label it has.
    void lapTabla()
    {
        // Two tests share this table and each fetches just the columns it needs. Orientation and
        // icon are kept as int, so the tests cast the actual value before they compare.
        QTest::addColumn<QString>("lap");
        QTest::addColumn<QString>("cimke");
        QTest::addColumn<int>("irany");
        QTest::addColumn<QString>("nyomtatGomb");
        QTest::addColumn<QString>("uzenet");
        QTest::addColumn<QString>("cim");
        QTest::addColumn<int>("ikon");
        QTest::addColumn<QString>("munka"); // the print job's name: the document as the clerk knows it
        const int fekvo = QPageLayout::Landscape;
        const int allo = QPageLayout::Portrait;
        const int stop = int(Prompts::Icon::Critical);
        QTest::newRow("data sheet") << "CikkNyomFormX" << "Label3" << fekvo << "Nyomtat" << kNincsKesz << kEllenorizze << stop << "Cikk adatlap";
        // The article list stands apart three times: its button reads "Nyomtatás", its message
        // title is the bare "FIGYELEM!", and the message has no icon.
        QTest::newRow("article list") << "CikkListaFormX" << "Label87" << fekvo << "Nyomtatás" << kNincsKesz
                                      << "FIGYELEM!" << int(Prompts::Icon::None) << "Cikkszám lista";
        QTest::newRow("partners") << "BeszallitoNyomFormX" << "Label139" << fekvo << "Nyomtat" << kNincsKesz << kEllenorizze << stop << "Partnerlista";
        QTest::newRow("goods owner") << "ArutulajOsszNyomFormX" << "Label14" << fekvo << "Nyomtat" << kNincsKesz << kEllenorizze << stop << "Beraktározó összesítő";
        QTest::newRow("customer") << "VevoKivetNyomFormX" << "Label8" << fekvo << "Nyomtat" << kNincsKesz << kEllenorizze << stop << "Vevő vásárlásai";
        // The two documents print upright, the five pages above across.
        QTest::newRow("receipt") << "BevBizNyomFormX" << "Label9" << allo << "Nyomtat" << kHiba << kKapcsolja << stop << "Bevételi bizonylat";
        QTest::newRow("issue") << "KivBizNyomFormX" << "Label9" << allo << "Nyomtat" << kHiba << kKapcsolja << stop << "Kiadási bizonylat";
    }

private slots:
    void init() { ertekekAlaphelyzet(); }

    void printsItsOwnPage_data() { lapTabla(); }
    // Fills one label, prints twice, closes the page with Command1 and then compares the recorded
    // job with the table row: its name, its orientation, the label's value and the texts in the
    // PDF.
    void printsItsOwnPage()
    {
        QFETCH(QString, lap);
        QFETCH(QString, cimke);
        QFETCH(int, irany);
        QFETCH(QString, nyomtatGomb);
        testing::ScriptedPrompts prompts;
        testing::RecordingPrinter printer;
        auto page = lapok().value(lap)();
        QCOMPARE(page->objectName(), lap);
        // Values show as they are: no markup.
        const QString ertek = QStringLiteral("Őszibarack <b>ű</b> & 42");
        page->felirat(cimke, ertek);
        QCOMPARE(gomb(*page, "Command2")->text(), nyomtatGomb);

        // Taken down while the page is open and checked after megnyitas: a failed QVERIFY inside
        // the lambda would leave just the lambda, not the test.
        bool nyitvaMaradt = false;
        amikorNyitva(*page, [&] {
            kattint(*page, "Command2");
            kattint(*page, "Command2"); // twice: two sheets
            nyitvaMaradt = page->isVisible();
            kattint(*page, "Command1");
        });
        page->megnyitas();

        QVERIFY(nyitvaMaradt);
        QVERIFY(prompts.done());
        QCOMPARE(printer.jobs.size(), 2);
        const auto& job = printer.jobs.first();
        QFETCH(QString, munka);
        QCOMPARE(job.name, munka);
        QCOMPARE(int(job.orientation), irany);
        QCOMPARE(job.labels.value(cimke), ertek);
        // The buttons have to be hidden while the page is painted, or they would appear on paper.
        QVERIFY(!job.buttonsShown);
        // The page itself, painted as texts and lines: no bitmap.
        QCOMPARE(testing::pdfKepek(job.pdf), 0);
        // One list of texts per sheet, so a size of 1 means that the page fits on a single sheet.
        // The value must be found as one whole text, accents and tags included.
        const auto szovegek = testing::pdfSzovegek(job.pdf);
        QCOMPARE(szovegek.size(), 1);
        QVERIFY2(szovegek.first().contains(ertek), qPrintable(szovegek.first().join(QLatin1Char('|'))));
        // "Tovább" is the caption of Command1; its absence shows that the button was not printed.
        QVERIFY(!szovegek.first().contains(QStringLiteral("Tovább")));
        // After a good print the printer is upright again and the buttons are back.
        QCOMPARE(printer.orientation(), QPageLayout::Portrait);
        // The page is closed by now, so isVisible would be false whatever the button's own state;
        // isVisibleTo asks whether it would show along with the page.
        QVERIFY(gomb(*page, "Command1")->isVisibleTo(page.get()));
        QVERIFY(!ertekek().NyomtatasMegszakitva);
    }

    void printerFailureKeepsThePageOpen_data() { lapTabla(); }
    // The print fails, and the page must answer with its own message and one beep, stay open and
    // show its buttons again, so that the clerk can retry or leave.
    void printerFailureKeepsThePageOpen()
    {
        QFETCH(QString, lap);
        QFETCH(int, irany);
        QFETCH(QString, uzenet);
        QFETCH(QString, cim);
        QFETCH(int, ikon);
        testing::ScriptedPrompts prompts;
        prompts.expectMessage();
        testing::RecordingPrinter printer;
        printer.fail = true;
        auto page = lapok().value(lap)();

        bool nyitva = false;
        bool gombok = false;
        amikorNyitva(*page, [&] {
            kattint(*page, "Command2");
            nyitva = page->isVisible();
            // Read while the page is still open, where isVisible tells the buttons' real state.
            gombok = gomb(*page, "Command2")->isVisible() && gomb(*page, "Command3")->isVisible();
            kattint(*page, "Command1");
        });
        page->megnyitas();

        QVERIFY2(prompts.done(), qPrintable(prompts.report()));
        QCOMPARE(prompts.shown().first().text, uzenet);
        QCOMPARE(prompts.shown().first().title, cim);
        QCOMPARE(int(prompts.shown().first().icon), ikon);
        QCOMPARE(prompts.beeps(), 1);
        QVERIFY(!prompts.busy());
        QVERIFY(nyitva);
        QVERIFY(gombok);
        // The printer keeps the orientation that the failed print set.
        QCOMPARE(int(printer.orientation()), irany);
    }

    // With no printer at all the page reports the same failure as for one that does not answer,
    // and no job is recorded.
    void noDefaultPrinterIsAPrinterFailure()
    {
        testing::ScriptedPrompts prompts;
        prompts.expectMessage();
        testing::RecordingPrinter printer;
        printer.noPrinter = true;
        BevBizNyomFormX page;
        amikorNyitva(page, [&] {
            kattint(page, "Command2");
            kattint(page, "Command1");
        });
        page.megnyitas();
        QVERIFY(prompts.done());
        QCOMPARE(prompts.texts(), QStringList{kHiba});
        QVERIFY(printer.jobs.isEmpty());
    }

    // Both buttons close the page without printing; they differ in the flag they leave for the
    // code that fills the pages.
    void buttonsAnswerTheFiller_data()
    {
        QTest::addColumn<QString>("gombNev");
        QTest::addColumn<bool>("megszakitva");
        QTest::newRow("Tovább") << "Command1" << false;
        QTest::newRow("Mégse") << "Command3" << true;
    }
    void buttonsAnswerTheFiller()
    {
        QFETCH(QString, gombNev);
        QFETCH(bool, megszakitva);
        testing::ScriptedPrompts prompts;
        testing::RecordingPrinter printer;
        CikkListaFormX page;
        // A page that is loaded says "go on", whatever the last page said.
        ertekek().NyomtatasMegszakitva = true;
        // The flag was set by hand after the page was constructed, so it is this first write to a
        // label that loads the page and clears it.
        page.felirat(QStringLiteral("Label3"), QStringLiteral("A-1"));
        QVERIFY(!ertekek().NyomtatasMegszakitva);
        amikorNyitva(page, [&] { kattint(page, gombNev.toLatin1().constData()); });
        page.megnyitas();
        QVERIFY(!page.isVisible());
        QCOMPARE(ertekek().NyomtatasMegszakitva, megszakitva);
        QVERIFY(printer.jobs.isEmpty());
        QVERIFY(prompts.done());
    }

    // Closing a page drops its texts. The next write loads it anew, so labels that are not written
    // again fall back to their design captions, such as "-" and "/". A run over several pages must
    // therefore fill in the headings of each one.
    void freshLoadShowsTheDesignCaptions()
    {
        testing::ScriptedPrompts prompts;
        BeszallitoNyomFormX page;
        page.felirat(QStringLiteral("Label1"), QStringLiteral("CÍMZETTEK-VEVŐK"));
        page.felirat(QStringLiteral("Label8"), QStringLiteral("Kiss Kft."));
        page.felirat(QStringLiteral("Label13"), QStringLiteral("1 / 2"));
        amikorNyitva(page, [&] { kattint(page, "Command1"); });
        page.megnyitas();

        // The next page of the run writes one label only.
        page.felirat(QStringLiteral("Label14"), QStringLiteral("Nagy Bt."));
        QCOMPARE(page.felirat(QStringLiteral("Label14")), QStringLiteral("Nagy Bt."));
        QCOMPARE(page.felirat(QStringLiteral("Label1")), QStringLiteral("BESZÁLLÍTÓK - BERAKTÁROZÓK"));
        QCOMPARE(page.felirat(QStringLiteral("Label8")), QStringLiteral("-"));
        QCOMPARE(page.felirat(QStringLiteral("Label13")), QStringLiteral("/"));
        QCOMPARE(page.felirat(QStringLiteral("Label141")), QStringLiteral("Lapszám:"));
    }

    void labelsStandWhereTheLayoutPutsThem()
    {
        CikkListaFormX lista;
        // 15 twips are a pixel: row 22, column 3 of the article list.
        const QLabel* l = lista.findChild<QLabel*>(QStringLiteral("Label89"));
        QVERIFY(l);
        // In pixels this is 512 across and 592 down: row 22 lies 21 row heights of 360 twips below
        // the first at 1320, which makes 8880 twips.
        QCOMPARE(l->pos(), QPoint(7680 / 15, (1320 + 360 * 21) / 15));
        QCOMPARE(l->text(), QStringLiteral("-"));
        QVERIFY(lista.findChild<QLabel*>(QStringLiteral("Label102")));
        QVERIFY(!lista.findChild<QLabel*>(QStringLiteral("Label106")));
        QCOMPARE(lista.size(), QSize(999, 741));

        // A right-aligned value keeps its right edge as its text grows.
        KivBizNyomFormX bizonylat;
        bizonylat.felirat(QStringLiteral("Label3"), QStringLiteral("1"));
        const QLabel* sorszam = bizonylat.findChild<QLabel*>(QStringLiteral("Label3"));
        // Measured with one digit; with six digits the same label must have grown to the left.
        const int jobb = sorszam->geometry().right();
        bizonylat.felirat(QStringLiteral("Label3"), QStringLiteral("123456"));
        QCOMPARE(sorszam->geometry().right(), jobb);
        QCOMPARE(bizonylat.felirat(QStringLiteral("Label6")), QStringLiteral("Kiadás dátuma:"));
        QCOMPARE(bizonylat.findChild<QLabel*>(QStringLiteral("Label6"))->x(), 7320 / 15);
        BevBizNyomFormX bevetel;
        // Label6 has the same name on both documents but not the same place: 456 pixels from the
        // left here, 488 on the issue document.
        QCOMPARE(bevetel.findChild<QLabel*>(QStringLiteral("Label6"))->x(), 6840 / 15);
        QVERIFY(bevetel.felirat(QStringLiteral("Label22")).contains(QStringLiteral("Beszerzési nettó egységár:")));
        // Both documents carry the maker's short line.
        QCOMPARE(bevetel.felirat(QStringLiteral("Label2")), QStringLiteral("PolvexW by Orbelan"));
        QCOMPARE(bizonylat.felirat(QStringLiteral("Label2")), QStringLiteral("PolvexW by Orbelan"));
    }
};

QTEST_MAIN(TestNyomtatasiLapok)
#include "tst_nyomtatasilapok.moc"
