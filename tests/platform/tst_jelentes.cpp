// The banded report runtime: pages, groups and totals, PDF and printing from
// its preview.
#include "Ablakteszt.h"
#include "AdatKep.h"
#include "DataFolder.h"
#include "Doubles.h"
#include "Lemezek.h"
#include "PdfSzoveg.h"
#include "ScriptedPrompts.h"
#include "platform/print/Jelentes.h"
#include "platform/print/JelentesElonezet.h"

#include <QBuffer>
#include <QFile>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QtTest>
#include <optional>

using print::Jelentes;
using print::JelentesAdat;
using print::JelentesMezo;
using print::JelentesTerv;
using Fajta = print::JelentesMezo::Fajta;

namespace {
// Builds a stock report of 90 rows in three stores and checks it by reading the texts back out of
// the PDF it produces. The helpers make the plan, the rows and a flat list of texts, and most of
// the tests share that plan and data, so their figures depend on one another. One test feeds the
// same small plan from a query and from an item model. The rest drive the preview window: answers
// and clicks are set up first, then megnyitas() is called, and the outcome is checked once it
// returns.
JelentesMezo mezo(Fajta f, const QString& ertek, int bal, int szelesseg = 2000)
{
    JelentesMezo m;
    m.fajta = f;
    m.ertek = ertek;
    m.bal = bal;
    m.szelesseg = szelesseg;
    m.magassag = 300;
    // Only doubles get one decimal and a comma, so 1.5 prints as "1,5" and a sum of 45 as "45,0";
    // other types print as their plain text. The totals the tests look for rely on this form.
    m.forma = [](const QVariant& v) {
        return v.typeId() == QMetaType::Double ? QString::number(v.toDouble(), 'f', 1).replace(QLatin1Char('.'), QLatin1Char(','))
                                               : v.toString();
    };
    return m;
}

// Stock per store: a row per article, grouped by store, with totals.
JelentesTerv keszletTerv()
{
    JelentesTerv t;
    t.cim = QStringLiteral("Tárolt készlet");
    t.irany = QPageLayout::Portrait;
    t.jelentesFej = {600, {mezo(Fajta::Szoveg, QStringLiteral("TÁROLT KÉSZLET"), 0, 6000)}, {}};
    // The placeholders stand for the page's own number and the number of pages, so the first of
    // three pages reads "1. oldal / 3".
    t.lapFej = {400, {mezo(Fajta::Szoveg, QStringLiteral("Megnevezés"), 0), mezo(Fajta::Lapszam, QStringLiteral("%1. oldal / %2"), 7000)}, {}};
    t.reszlet = {300, {mezo(Fajta::Oszlop, QStringLiteral("nev"), 300), mezo(Fajta::Oszlop, QStringLiteral("menny"), 5000)}, {}};
    print::JelentesCsoport raktar;
    raktar.oszlop = QStringLiteral("raktar");
    raktar.fej = {400, {mezo(Fajta::Oszlop, QStringLiteral("raktar"), 0)}, {}};
    raktar.lab = {400, {mezo(Fajta::Szoveg, QStringLiteral("Raktár összesen:"), 300), mezo(Fajta::Osszeg, QStringLiteral("menny"), 5000)},
                  {{0, 20, 9000, 20}}};
    t.csoportok = {raktar};
    // This is the same sum field over "menny" as in the store's footer; the band it stands in
    // decides its reach, 45,0 for a store there and 135,0 for the whole report here.
    t.jelentesLab = {500, {mezo(Fajta::Szoveg, QStringLiteral("Mindösszesen:"), 0), mezo(Fajta::Osszeg, QStringLiteral("menny"), 5000)}, {}};
    return t;
}

// 90 articles in three stores, each quantity 1,5.
JelentesAdat keszletAdat()
{
    JelentesAdat a;
    a.oszlopok = {QStringLiteral("raktar"), QStringLiteral("nev"), QStringLiteral("menny")};
    // Integer division puts 30 articles in each store: i = 30 gives 29 / 30 + 1 = 1, i = 31 gives
    // 2 and i = 90 gives 3. The rows come already ordered by store. Changing the count or the
    // quantity changes the totals expected below.
    for (int i = 1; i <= 90; ++i)
        a.sorok.append({QStringLiteral("%1. raktár").arg((i - 1) / 30 + 1), QStringLiteral("Cikk %1").arg(i), 1.5});
    return a;
}

// Joins the pages in order, so that positions can be compared across page breaks.
QStringList mind(const QList<QStringList>& lapok)
{
    QStringList s;
    for (const QStringList& l : lapok)
        s += l;
    return s;
}
} // namespace

// Each slot builds its own report, along with the folders, prompts and printer it needs, so no
// test relies on another having run.
class TestJelentes : public QObject {
    Q_OBJECT

private slots:
    void multiPageReportWithTotalsToPdf()
    {
        QTemporaryDir dir;
        const QString fajl = dir.filePath(QStringLiteral("keszlet.pdf"));
        const Jelentes j(keszletTerv(), keszletAdat());
        QVERIFY(j.pdfMentes(fajl));
        QFile f(fajl);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const auto lapok = testing::pdfSzovegek(f.readAll());

        QVERIFY(lapok.size() >= 2);
        const QString n = QString::number(lapok.size());
        for (int i = 0; i < lapok.size(); ++i) {
            QCOMPARE(lapok.at(i).first(), QStringLiteral("Megnevezés"));
            QVERIFY(lapok.at(i).contains(QStringLiteral("%1. oldal / %2").arg(i + 1).arg(n)));
        }
        // The page header's two texts come first, even on the opening page, so the report's title
        // is the third.
        QCOMPARE(lapok.first().at(2), QStringLiteral("TÁROLT KÉSZLET"));
        const QStringList s = mind(lapok);
        // Every row once, in order; each store's total after its rows.
        int elozo = -1;
        for (int i = 1; i <= 90; ++i) {
            // The list is searched for whole texts, so "Cikk 1" does not match "Cikk 10". A
            // missing row gives -1, which fails the check below even for the first row, as elozo
            // starts at -1.
            const int hol = int(s.indexOf(QStringLiteral("Cikk %1").arg(i)));
            QVERIFY2(hol > elozo, qPrintable(QString::number(i)));
            elozo = hol;
        }
        QCOMPARE(s.count(QStringLiteral("Raktár összesen:")), 3);
        // 30 rows of 1,5 make 45,0 per store. A sum not reset between stores would give 45,0, 90,0
        // and 135,0, and the count would be 1.
        QCOMPARE(s.count(QStringLiteral("45,0")), 3);
        QVERIFY(s.indexOf(QStringLiteral("2. raktár")) > s.indexOf(QStringLiteral("Cikk 30")));
        QCOMPARE(s.at(s.size() - 2), QStringLiteral("Mindösszesen:"));
        QCOMPARE(s.last(), QStringLiteral("135,0"));
    }

    void reportOverAQueryAndAModel()
    {
        testing::DataFolder data;
        data.insert(QStringLiteral("polvex.qxb"), QStringLiteral("MennyisegiEgyseg"),
                    {{QStringLiteral("Kod"), QStringLiteral("db")}, {QStringLiteral("MennyiségiEgység"), QStringLiteral("darab")}});
        data.insert(QStringLiteral("polvex.qxb"), QStringLiteral("MennyisegiEgyseg"),
                    {{QStringLiteral("Kod"), QStringLiteral("kg")}, {QStringLiteral("MennyiségiEgység"), QStringLiteral("kilogramm")}});
        JelentesTerv t;
        t.cim = QStringLiteral("Egységek");
        // The plan has a detail band alone, so the PDF holds nothing but the cell texts. Its
        // fields find their column by name: a column of the query, or a header label of the model.
        t.reszlet = {300, {mezo(Fajta::Oszlop, QStringLiteral("Kod"), 0), mezo(Fajta::Oszlop, QStringLiteral("MennyiségiEgység"), 2000)}, {}};
        const JelentesAdat lekerdezes = JelentesAdat::lekerdezes(
            *data.open(QStringLiteral("polvex.qxb")), QStringLiteral("SELECT * FROM MennyisegiEgyseg ORDER BY Kod DESC"));

        // Filled in the order the query returns, kg before db, so one expected list serves both
        // sources. The model owns the items set in it.
        QStandardItemModel modell(2, 2);
        modell.setHorizontalHeaderLabels({QStringLiteral("Kod"), QStringLiteral("MennyiségiEgység")});
        modell.setItem(0, 0, new QStandardItem(QStringLiteral("kg")));
        modell.setItem(0, 1, new QStandardItem(QStringLiteral("kilogramm")));
        modell.setItem(1, 0, new QStandardItem(QStringLiteral("db")));
        modell.setItem(1, 1, new QStandardItem(QStringLiteral("darab")));

        for (const JelentesAdat& adat : {lekerdezes, JelentesAdat::modell(modell)}) {
            QByteArray pdf;
            QBuffer b(&pdf);
            b.open(QIODevice::WriteOnly);
            QVERIFY(Jelentes(t, adat).pdfMentes(b));
            QCOMPARE(testing::pdfSzovegek(pdf),
                     (QList<QStringList>{{QStringLiteral("kg"), QStringLiteral("kilogramm"), QStringLiteral("db"), QStringLiteral("darab")}}));
        }
    }

    void previewPrintsAndSaves()
    {
        QTemporaryDir dir;
        testing::ScriptedPrompts prompts;
        testing::RecordingPrinter printer;
        const QString fajl = dir.filePath(QStringLiteral("mentett.pdf"));
        // The answers are used in the order given: the first save goes to the temporary folder,
        // the second to a folder that does not exist, which must bring up a message.
        prompts.saveAs(fajl).saveAs(dir.filePath(QStringLiteral("nincs/ilyen/mappa.pdf"))).expectMessage();
        print::JelentesElonezet elonezet{Jelentes(keszletTerv(), keszletAdat())};
        int lapok = 0;
        // Set up before megnyitas(), because these clicks have to happen while the window is open.
        // The last one closes it, and lapok is read only afterwards.
        testing::amikorNyitva(elonezet, [&] {
            lapok = elonezet.lapokSzama();
            testing::kattint(elonezet, "Nyomtatas");
            testing::kattint(elonezet, "PdfMentes");
            testing::kattint(elonezet, "PdfMentes"); // into a folder that is not there
            testing::kattint(elonezet, "Bezaras");
        });
        elonezet.megnyitas();

        QVERIFY2(prompts.done(), qPrintable(prompts.report()));
        QCOMPARE(printer.jobs.size(), 1);
        QCOMPARE(printer.jobs.first().name, QStringLiteral("Tárolt készlet"));
        QCOMPARE(printer.jobs.first().orientation, QPageLayout::Portrait);
        // The printed job and the saved file must each have as many pages as the preview counted.
        QCOMPARE(testing::pdfSzovegek(printer.jobs.first().pdf).size(), lapok);
        QFile f(fajl);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(testing::pdfSzovegek(f.readAll()).size(), lapok);
        // The reason names the file, once.
        const QString sehol = QDir::toNativeSeparators(dir.filePath(QStringLiteral("nincs/ilyen/mappa.pdf")));
        QCOMPARE(prompts.shown().last().text,
                 QStringLiteral("A PDF-állomány nem menthető:\nA(z) %1 nem írható: a mappa nem található").arg(sehol));
        QVERIFY(!elonezet.isVisible());
    }

    // "Mentés PDF-be" onto a FAT stick (no modes, no hard links): the PDF
    // whole, the data folder as it was; onto a full disk: nothing, and the
    // reason about the file named.
    void thePdfOntoAStick_data()
    {
        QTest::addColumn<QString>("lemez");
        QTest::addColumn<QString>("ok"); // empty: saved; "%1": the file named
        QTest::newRow("a FAT stick") << "fat" << "";
        QTest::newRow("a full disk") << "tele" << "A PDF-állomány nem menthető:\nA(z) %1 nem írható: megtelt a lemez";
    }
    void thePdfOntoAStick()
    {
        QFETCH(QString, lemez);
        QFETCH(QString, ok);
        testing::DataFolder data;
        // Only the disk the row asks for is created. kicsi is declared after tele, whose folder it
        // is mounted on, so it is destroyed before that folder is removed.
        std::optional<testing::FatLemez> stick;
        QTemporaryDir tele;
        std::optional<testing::KisLemez> kicsi;
        QString mappa = tele.path();
        if (lemez == "fat") {
            stick.emplace();
            if (!stick->kesz())
                QSKIP(qPrintable(QStringLiteral("No FAT file system can be mounted here: ") + stick->hiany()));
            mappa = stick->mappa();
        } else {
            // 4k is too little for this report's PDF, so the save runs out of space.
            kicsi.emplace(mappa, "size=4k");
            if (!kicsi->kesz())
                QSKIP(qPrintable(QStringLiteral("No small disk can be mounted here: ") + kicsi->hiany()));
        }
        // fusefat takes names in ASCII alone.
        const QString fajl = QDir(mappa).filePath(QStringLiteral("Keszlet.pdf"));
        testing::ScriptedPrompts prompts;
        prompts.saveAs(fajl);
        if (!ok.isEmpty())
            prompts.expectMessage();
        // Taken before the preview exists and compared after it closes, so anything the save left
        // in the data folder would show up as a difference.
        const testing::AdatKep elotte = testing::adatKep(data.path());
        print::JelentesElonezet elonezet{Jelentes(keszletTerv(), keszletAdat())};
        int lapok = 0;
        testing::amikorNyitva(elonezet, [&] {
            lapok = elonezet.lapokSzama();
            testing::kattint(elonezet, "PdfMentes");
            testing::kattint(elonezet, "Bezaras");
        });
        elonezet.megnyitas();
        QVERIFY2(prompts.done(), qPrintable(prompts.report()));
        const QString elteres = testing::kepElteres(elotte, testing::adatKep(data.path()));
        QVERIFY2(elteres.isEmpty(), qPrintable(elteres));
        if (ok.isEmpty()) {
            QFile f(fajl);
            QVERIFY(f.open(QIODevice::ReadOnly));
            const QByteArray pdf = f.readAll();
            // A PDF ends with this marker, so a file cut short would fail here; trimming allows
            // for a line end after it.
            QVERIFY(pdf.trimmed().endsWith("%%EOF"));
            QCOMPARE(testing::pdfSzovegek(pdf).size(), lapok);
            // Hidden files count too, so a temporary file left beside the PDF would make it two.
            QCOMPARE(QDir(mappa).entryList(QDir::Files | QDir::Hidden).size(), 1);
        } else {
            QCOMPARE(prompts.shown().last().text, ok.arg(fajl));
            // After the failed save not even a partial or hidden file may remain.
            QCOMPARE(QDir(mappa).entryList(QDir::Files | QDir::Hidden), QStringList{});
        }
    }

    void previewReportsAFailedPrint()
    {
        testing::ScriptedPrompts prompts;
        prompts.expectMessage();
        testing::RecordingPrinter printer;
        // Set before the window opens, so the one print click meets the failure; the window must
        // still answer the click that closes it.
        printer.fail = true;
        print::JelentesElonezet elonezet{Jelentes(keszletTerv(), keszletAdat())};
        testing::amikorNyitva(elonezet, [&] {
            testing::kattint(elonezet, "Nyomtatas");
            testing::kattint(elonezet, "Bezaras");
        });
        elonezet.megnyitas();
        QVERIFY(prompts.done());
        // Compares the whole list, so a second message would fail as well.
        QCOMPARE(prompts.texts(), QStringList{QStringLiteral("A nyomtató nincs készenlétben!")});
        QCOMPARE(prompts.beeps(), 1);
        QVERIFY(!prompts.busy());
    }
};

// The preview tests open a window, so they need a full application object, which
// QTEST_GUILESS_MAIN would not provide.
QTEST_MAIN(TestJelentes)
#include "tst_jelentes.moc"
