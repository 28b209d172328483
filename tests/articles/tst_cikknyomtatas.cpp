// The article window's prints, headless: the paged article list, the data
// sheets from the current article, and the stored-stock report saved as PDF
// from its preview, which goes with the article window if that goes first.
#include "CikkTeszt.h"
#include "AdatKep.h"
#include "Folyamat.h"
#include "PdfSzoveg.h"
#include "articles/cikkszamform.h"
#include "platform/print/JelentesElonezet.h"
#include "shell/nyomtatas/NyomtatasiLapok.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

using namespace polvex;
using namespace cikkteszt;

namespace {

// One page of the article list as it was shown.
struct ListaOldal {
    QString lapszam;
    QString kiadva;
    QList<QStringList> sorok; // the filled row slots, four columns each
    bool uresVege = true;     // every slot after them, 23 to 25 included, is empty
};

// Records each list page shown and closes it; "Mégse" on page `megse`.
QMetaObject::Connection listaOldalak(QList<ListaOldal>& oldalak, int megse)
{
    auto& lap = forms::Ablakok::peldany<CikkListaFormX>();
    return testing::amikorNyitva(lap, [&oldalak, &lap, megse] {
        ListaOldal o;
        o.lapszam = lap.felirat(QStringLiteral("Label105"));
        o.kiadva = lap.felirat(QStringLiteral("Label104"));
        for (int r = 1; r <= 25; ++r) {
            QStringList sor;
            for (int c = 1; c <= 4; ++c)
                sor.append(lap.felirat(lap.racs().cimke(r, c)));
            if (!sor.first().isEmpty() && o.uresVege && r <= 22)
                o.sorok.append(sor);
            else
                o.uresVege = o.uresVege && sor.join(QString()).isEmpty();
        }
        oldalak.append(o);
        testing::kattint(lap, oldalak.size() == megse ? "Command3" : "Command1");
    });
}

QString nev(int i) { return QStringLiteral("Cikk %1").arg(i, 2, 10, QLatin1Char('0')); }

// The stored-stock report made by its menu item, saved as PDF from its
// preview (into the file the prompts give) and the preview closed: its
// title. The preview is made by the command: it is found once it shows.
QString keszletPdfbe(cikkszamform& w)
{
    QString cim;
    QTimer figyelo;
    QObject::connect(&figyelo, &QTimer::timeout, &w, [&] {
        auto* e = w.findChild<print::JelentesElonezet*>();
        if (!e || !e->isVisible())
            return;
        figyelo.stop();
        cim = e->windowTitle();
        testing::kattint(*e, "PdfMentes");
        testing::kattint(*e, "Bezaras");
    });
    figyelo.start(10);
    menu(w, "ManualKeszlet");
    return cim;
}

// The child's part of thePreviewGoesWithItsWindow: the stored-stock
// preview opened from the article window and, while it shows, every window
// of the run destroyed, as the exit handlers of a run that the window
// system ended once destroyed them; then the process ends at once, since
// nothing of what is on the stack may run again. A window on the stack that
// its parent deletes ends the process instead (a free of no heap block).
int elonezetGyerek()
{
    Kornyezet k;
    k.cikkek(1);
    auto& w = forms::Ablakok::peldany<cikkszamform>();
    QTimer figyelo;
    QObject::connect(&figyelo, &QTimer::timeout, [&w] {
        auto* e = w.findChild<print::JelentesElonezet*>();
        if (!e || !e->isVisible())
            return;
        forms::Ablakok::mindTorol();
        std::fputs("torolve\n", stdout);
        std::fflush(stdout);
        std::_Exit(0);
    });
    figyelo.start(10);
    nyitva(w, [&w] { menu(w, "ManualKeszlet"); });
    return 1; // the preview did not show
}

} // namespace

class TestCikkNyomtatas : public QObject {
    Q_OBJECT

private slots:
    void articleList_data()
    {
        QTest::addColumn<int>("cikkek");
        QTest::addColumn<int>("kezdet");       // the current article when "Lista" is chosen
        QTest::addColumn<int>("megse");        // the page closed with "Mégse"; 0: none
        QTest::addColumn<QList<int>>("lapok"); // rows on each page shown
        QTest::addColumn<int>("utana");        // the current article afterwards
        QTest::newRow("23 articles: 22 and 1") << 23 << 0 << 0 << QList<int>{22, 1} << 22;
        QTest::newRow("exactly 22: an empty second page") << 22 << 0 << 0 << QList<int>{22, 0} << 21;
        QTest::newRow("from the 20th of 30") << 30 << 19 << 0 << QList<int>{11} << 29;
        QTest::newRow("Mégse on page 2 of 3: the first row of page 3") << 50 << 0 << 2 << QList<int>{22, 22} << 44;
    }

    void articleList()
    {
        QFETCH(int, cikkek);
        QFETCH(int, kezdet);
        QFETCH(int, megse);
        QFETCH(QList<int>, lapok);
        QFETCH(int, utana);
        Kornyezet k;
        k.cikkek(cikkek);
        // One article has a tariff number and a unit of its own.
        k.data.open(kBetarol)->execute(
            QStringLiteral("UPDATE \"Cikkszám\" SET \"vámtarifaszám\" = '73181500', \"mennyiségi egység\" = 'kg' "
                           "WHERE \"megnevezés\" = ?"),
            {nev(kezdet + 2)});
        auto& w = forms::Ablakok::peldany<cikkszamform>();
        QList<ListaOldal> oldalak;
        const auto c = listaOldalak(oldalak, megse);
        nyitva(w, [&] {
            QVERIFY(w.cikkszam().moveTo(kezdet));
            menu(w, "CikkNyomDatum");
            QCOMPARE(w.cikkszam().rs().absolutePosition(), utana);
            QCOMPARE(cimke(w, "Label21"), QStringLiteral("Javítás"));
            testing::kattint(w, "ex");
        });
        QObject::disconnect(c);
        QVERIFY2(k.prompts.done(), qPrintable(k.prompts.report()));
        QCOMPARE(oldalak.size(), lapok.size());
        int kovetkezo = kezdet + 1;
        for (int i = 0; i < oldalak.size(); ++i) {
            const ListaOldal& o = oldalak.at(i);
            QCOMPARE(o.lapszam, QStringLiteral("Lapszám: %1").arg(i + 1));
            QCOMPARE(o.kiadva, QStringLiteral("Kiadva: 2024.03.05."));
            QCOMPARE(o.sorok.size(), lapok.at(i));
            QVERIFY(o.uresVege);
            for (const QStringList& sor : o.sorok) {
                const bool sajat = kovetkezo == kezdet + 2;
                QCOMPARE(sor, (QStringList{QStringLiteral("C-%1").arg(kovetkezo, 2, 10, QLatin1Char('0')), nev(kovetkezo),
                                           sajat ? QStringLiteral("73181500") : QString(),
                                           sajat ? QStringLiteral("kg") : QStringLiteral("db")}));
                ++kovetkezo;
            }
        }
    }

    void dataSheets_data()
    {
        QTest::addColumn<int>("kezdet");  // the current article
        QTest::addColumn<int>("megse");   // the sheet closed with "Mégse"; 0: none
        QTest::addColumn<QStringList>("lapok"); // the article number of each sheet
        QTest::addColumn<int>("utana");   // the current article afterwards; -1: past the last
        QTest::newRow("from the 5th of 10") << 4 << 0
                                            << QStringList{"C-05", "C-06", "C-07", "C-08", "C-09", "C-10"} << -1;
        QTest::newRow("Mégse on the second sheet") << 0 << 2 << QStringList{"C-01", "C-02"} << 1;
    }

    void dataSheets()
    {
        QFETCH(int, kezdet);
        QFETCH(int, megse);
        QFETCH(QStringList, lapok);
        QFETCH(int, utana);
        Kornyezet k;
        k.cikkek(10);
        k.data.open(kBetarol)->execute(
            QStringLiteral("UPDATE \"Cikkszám\" SET \"flag\" = -1, \"NETTO\" = 1200.5, \"GONGYOLEG\" = 'I', "
                           "\"GARANCIALE\" = '2024-12-31', \"MENNYISEG\" = 0, \"hiba\" = 1, \"SZJ\" = '7318' "
                           "WHERE \"cikkszám\" = 'C-05'"));
        auto& w = forms::Ablakok::peldany<cikkszamform>();
        auto& lap = forms::Ablakok::peldany<CikkNyomFormX>();
        QStringList latott;
        QMap<QString, QString> otodik; // the labels of the fifth article's sheet
        bool tiltva = true;
        QString allapot;
        const auto c = testing::amikorNyitva(lap, [&] {
            latott.append(lap.felirat(QStringLiteral("Label3")).mid(QStringLiteral("Cikkszám: ").size()));
            tiltva = tiltva && !w.isEnabled();
            allapot = cimke(w, "Label21");
            if (latott.last() == QLatin1String("C-05"))
                for (const char* l : {"Label3", "Label4", "Label5", "Label6", "Label33", "Label34", "Label12", "Label15",
                                      "Label18", "Label24", "Label25", "Label29", "Label35"})
                    otodik.insert(QLatin1String(l), lap.felirat(QLatin1String(l)));
            testing::kattint(lap, latott.size() == megse ? "Command3" : "Command1");
        });
        nyitva(w, [&] {
            QVERIFY(w.cikkszam().moveTo(kezdet));
            menu(w, "CikkNyomMindet");
            QCOMPARE(w.cikkszam().rs().absolutePosition(), utana);
            QVERIFY(w.isEnabled());
            QCOMPARE(cimke(w, "Label21"), QStringLiteral("Javítás"));
            testing::kattint(w, "ex");
        });
        QObject::disconnect(c);
        QVERIFY2(k.prompts.done(), qPrintable(k.prompts.report()));
        QCOMPARE(latott, lapok);
        QVERIFY(tiltva);
        QCOMPARE(allapot, QStringLiteral("Nyomtatás..."));
        if (kezdet == 4) {
            const QMap<QString, QString> vart{
                {QStringLiteral("Label3"), QStringLiteral("Cikkszám: C-05")},
                {QStringLiteral("Label4"), QStringLiteral("Megnevezés: Cikk 05")},
                {QStringLiteral("Label5"), QStringLiteral("Vámtarifaszám: ")},
                {QStringLiteral("Label6"), QStringLiteral("Mennyiségi egység: db")},
                {QStringLiteral("Label33"), QStringLiteral("Hibára jelölt: 1")},
                {QStringLiteral("Label34"), QStringLiteral("Késztermék (anyagnormás): True")},
                {QStringLiteral("Label12"), QStringLiteral("Nettó ár: 1200,5")},
                {QStringLiteral("Label15"), QStringLiteral("Mennyiség: 0")},
                {QStringLiteral("Label18"), QStringLiteral("Garancia vége: 2024.12.31.")},
                {QStringLiteral("Label24"), QStringLiteral("Göngyöleg: I")},
                {QStringLiteral("Label25"), QStringLiteral("SZJ: 7318")},
                {QStringLiteral("Label29"), QStringLiteral("Megjegyzés: ")},
                {QStringLiteral("Label35"), QStringLiteral("Dátum: 2024.03.05.")},
            };
            QCOMPARE(otodik, vart);
        }
    }

    // The report lists every article of the table with its stored stock,
    // whatever the window's filter, in the table's own order.
    void storedStockReportAsPdf()
    {
        Kornyezet k;
        k.cikk(QStringLiteral("SZ-1"), QStringLiteral("Szög"), {{QStringLiteral("MENNYISEG"), 12.5}});
        k.cikk(QStringLiteral("AL-2"), QStringLiteral("Alátét"),
               {{QStringLiteral("MENNYISEG"), -2.0}, {QStringLiteral("mennyiségi egység"), QStringLiteral("kg")}});
        k.cikk(QStringLiteral("CS-3"), QStringLiteral("Csavar"), {{QStringLiteral("MENNYISEG"), 0.0}});
        QTemporaryDir mappa;
        const QString fajl = mappa.filePath(QStringLiteral("keszlet.pdf"));
        k.prompts.saveAs(fajl);
        auto& w = forms::Ablakok::peldany<cikkszamform>();
        QString cim;
        nyitva(w, [&] {
            vezerlo<QCheckBox>(w, "Check2")->setChecked(true); // in stock only: Szög
            QCOMPARE(w.cikkszam().rs().recordCount(), 1);
            cim = keszletPdfbe(w);
            testing::kattint(w, "ex");
        });
        QVERIFY2(k.prompts.done(), qPrintable(k.prompts.report()));
        QCOMPARE(cim, QStringLiteral("Manuális készlet - PolvexW"));
        QFile f(fajl);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QList<QStringList> lapok = testing::pdfSzovegek(f.readAll());
        QCOMPARE(lapok.size(), 1);
        const QStringList& s = lapok.first();
        QCOMPARE(s.first(), QStringLiteral("Cikkszám szerinti manuális készlet"));
        const QStringList sorok = s.mid(1, 15);
        QCOMPARE(sorok, (QStringList{"Cikkszám:", "SZ-1", "Készlet:", "12,5", "db",
                                     "Cikkszám:", "AL-2", "Készlet:", "-2", "kg",
                                     "Cikkszám:", "CS-3", "Készlet:", "0", "db"}));
        QVERIFY(s.contains(QStringLiteral("1")));          // the page number
        QVERIFY(s.contains(QStringLiteral("2024.03.05."))); // the date of printing
    }

    // The report saved as PDF under a name that is a symbolic link: a link
    // to one of the data folder's files (the one the window reads among
    // them) is refused with a message, the link and the file as they were;
    // a link to another file, or to nothing, is replaced by the PDF, and
    // what it pointed to stays as it was. The data folder never changes.
    void aPdfSavedOverALinkNeverWritesWhereItLeads_data()
    {
        QTest::addColumn<QString>("cel"); // where the link leads: a data folder's file, or "kivul" (another file), "sehova"
        QTest::addColumn<bool>("elutasitva");
        QTest::newRow("a link to the article file the window reads") << "betarol.mdb" << true;
        QTest::newRow("a link to the stock database") << "polvex.qxb" << true;
        QTest::newRow("a link to another file") << "kivul" << false;
        QTest::newRow("a link to nowhere") << "sehova" << false;
    }
    void aPdfSavedOverALinkNeverWritesWhereItLeads()
    {
        QFETCH(QString, cel);
        QFETCH(bool, elutasitva);
        Kornyezet k;
        k.cikk(QStringLiteral("SZ-1"), QStringLiteral("Szög"), {{QStringLiteral("MENNYISEG"), 12.5}});
        QTemporaryDir mappa;
        const QString fajl = mappa.filePath(QStringLiteral("keszlet.pdf"));
        const QString masik = mappa.filePath(QStringLiteral("masik.txt"));
        {
            QFile f(masik);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("egy másik program állománya");
        }
        const QString hova = cel == QLatin1String("kivul")    ? masik
                             : cel == QLatin1String("sehova") ? mappa.filePath(QStringLiteral("nincs/ilyen.pdf"))
                                                              : k.data.file(cel);
        QVERIFY(QFile::link(hova, fajl));
        const testing::AdatKep elotte = testing::adatKep(k.data.path());
        k.prompts.saveAs(fajl);
        if (elutasitva)
            k.prompts.expectMessage();
        auto& w = forms::Ablakok::peldany<cikkszamform>();
        nyitva(w, [&] {
            keszletPdfbe(w);
            testing::kattint(w, "ex");
        });
        QVERIFY2(k.prompts.done(), qPrintable(k.prompts.report()));
        QCOMPARE(testing::kepElteres(elotte, testing::adatKep(k.data.path())), QString());
        QFile f(masik);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("egy másik program állománya"));
        QVERIFY(!QFileInfo::exists(mappa.filePath(QStringLiteral("nincs"))));
        const QFileInfo nev(fajl);
        if (elutasitva) {
            const QString uzenet = k.prompts.shown().last().text; // after the file dialog
            QVERIFY2(uzenet.startsWith(QStringLiteral("A PDF-állomány nem menthető:")), qPrintable(uzenet));
            QVERIFY2(uzenet.contains(QStringLiteral("az adatmappa saját állománya")), qPrintable(uzenet));
            QVERIFY(nev.isSymLink());
            QCOMPARE(nev.symLinkTarget(), QFileInfo(hova).absoluteFilePath());
        } else {
            QVERIFY(!nev.isSymLink());
            QFile pdf(fajl);
            QVERIFY(pdf.open(QIODevice::ReadOnly));
            const QList<QStringList> lapok = testing::pdfSzovegek(pdf.readAll());
            QCOMPARE(lapok.size(), 1);
            QVERIFY(lapok.first().contains(QStringLiteral("SZ-1")));
        }
        QCOMPARE(QDir(mappa.path()).entryList(QDir::Files | QDir::System | QDir::Hidden).size(), 2); // no new file left beside it
    }

    // The preview is the article window's from its opening on, and goes
    // with it: the window destroyed while the preview shows (a separate
    // process, which cannot go on afterwards) deletes it once, and nothing
    // that lives on the stack.
    void thePreviewGoesWithItsWindow()
    {
        QTemporaryDir tmp; // what the child leaves: it never returns to clean up
        testing::Folyamat gyerek;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("TMPDIR"), tmp.path());
        gyerek.setProcessEnvironment(env);
        gyerek.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        gyerek.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--elonezet-gyerek")});
        QVERIFY(gyerek.waitForFinished(120000));
        QCOMPARE(gyerek.readAllStandardOutput(), QByteArray("torolve\n"));
        QCOMPARE(gyerek.exitStatus(), QProcess::NormalExit);
        QCOMPARE(gyerek.exitCode(), 0);
    }
};

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    if (argc == 2 && qstrcmp(argv[1], "--elonezet-gyerek") == 0)
        return elonezetGyerek();
    TestCikkNyomtatas t;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&t, argc, argv);
}
#include "tst_cikknyomtatas.moc"
