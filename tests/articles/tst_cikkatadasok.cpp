// The article window's hand-overs and its tariff lookup, headless: "Átadás"
// to a caller, the simplified issue with its return to the row, the tariff
// search, the pick into the article and "Új vámtarifaszám" over the tariff
// master.
#include "CikkTeszt.h"
#include "articles/cikkszamform.h"
#include "reference/VamtarifaszamFormX.h"

#include <QTableView>

using namespace polvex;
using namespace cikkteszt;
using Answer = desktop::Prompts::Answer;

namespace {

const QString kTarifa = QStringLiteral("Vámtarifaszám");

// An article with every box that a hand-over reads.
QVariantMap teljesCikk(const QVariant& afa, const QVariant& netto)
{
    return {{QStringLiteral("AFA"), afa},
            {QStringLiteral("NETTO"), netto},
            {QStringLiteral("PENZNEM"), QStringLiteral("HUF")},
            {QStringLiteral("SZJ"), QStringLiteral("7318")},
            {QStringLiteral("ARUKOD"), QStringLiteral("A1")},
            {QStringLiteral("BESZNETTO"), 800.25},
            {QStringLiteral("Tárhely1"), QStringLiteral("P-12")},
            {QStringLiteral("Árfolyam"), 392.5},
            {QStringLiteral("Devizanem"), QStringLiteral("EUR")},
            {QStringLiteral("TermékdíjKód"), QStringLiteral("KT1")},
            {QStringLiteral("NAVAtvallalas"), QStringLiteral("01")},
            {QStringLiteral("NAVAtvallaltOsszeg"), 150.0},
            {QStringLiteral("NAVTermekaram"), QStringLiteral("REKLAMHORDOZO")},
            {QStringLiteral("NAVVisszaigenylesRaktar"), QStringLiteral("DEPOSIT")},
            {QStringLiteral("NAVJelleg"), QStringLiteral("TERMEK")}};
}

// Moves the list onto the article of that goods code.
void arukodra(cikkszamform& w, const QString& arukod)
{
    for (w.cikkszam().moveFirst(); szoveg(w, "Text16") != arukod;)
        QVERIFY(w.cikkszam().moveNext() && w.cikkszam().rs().hasCurrentRow());
}

// The article window with a stand-in for the issue window: it records what
// the hand-over left for it and may play a change made meanwhile.
class KivetelAblak : public cikkszamform {
public:
    std::function<void()> kozben;
    ProgramErtekek latott;
    bool tiltva = false;
    QString allapot;

protected:
    void kivetAblakMegnyitasa() override
    {
        latott = ertekek();
        tiltva = !isEnabled();
        allapot = cimke(*this, "Label21");
        if (kozben)
            kozben();
    }
};

void tarifak(const Kornyezet& k, const QList<QPair<QString, QVariant>>& sorok)
{
    for (const auto& [szam, leiras] : sorok)
        k.data.insert(kBetarol, kTarifa, {{kTarifa, szam}, {QStringLiteral("Tarifálismegnevezés"), leiras}});
}

QTableView* tarifaLista(QWidget& w) { return vezerlo<QTableView>(w, "DBGrid2"); }

// A double-click on a row of a grid, as the mouse makes it: the first click
// and then the double-click.
void duplaKattintas(QTableView* racs, int sor)
{
    const QPoint hol = racs->visualRect(racs->model()->index(sor, 0)).center();
    QTest::mouseClick(racs->viewport(), Qt::LeftButton, {}, hol);
    QTest::mouseDClick(racs->viewport(), Qt::LeftButton, {}, hol);
}
QString aktualisTarifa(cikkszamform& w)
{
    auto* lista = tarifaLista(w);
    return lista->model()->index(lista->currentIndex().row(), 0).data().toString();
}

} // namespace

class TestCikkAtadasok : public QObject {
    Q_OBJECT

private slots:
    void atadasHandsTheArticleBackAndCloses_data()
    {
        QTest::addColumn<QVariant>("afa");
        QTest::addColumn<QVariant>("netto");
        QTest::addColumn<QString>("gomb"); // the menu item, or the button
        QTest::addColumn<double>("vartAfa");
        QTest::addColumn<double>("vartNetto");
        QTest::newRow("menu: VAT 27, net 1200,5") << QVariant(27.0) << QVariant(1200.5) << "AdatAtadaS" << 27.0 << 1200.5;
        QTest::newRow("button: an empty VAT box") << QVariant() << QVariant(10.0) << "Command13" << 0.0 << 10.0;
    }

    void atadasHandsTheArticleBackAndCloses()
    {
        QFETCH(QVariant, afa);
        QFETCH(QVariant, netto);
        QFETCH(QString, gomb);
        QFETCH(double, vartAfa);
        QFETCH(double, vartNetto);
        Kornyezet k;
        k.cikk(QStringLiteral("C-7"), QStringLiteral("Csavar M6"), teljesCikk(afa, netto));
        auto& w = forms::Ablakok::peldany<cikkszamform>();
        nyitva(w, [&] {
            if (gomb.startsWith(QLatin1String("Command")))
                testing::kattint(w, qPrintable(gomb));
            else
                menu(w, qPrintable(gomb));
            QVERIFY(!w.isVisible());
        });
        QVERIFY2(k.prompts.done(), qPrintable(k.prompts.report()));
        QVERIFY(ertekek().CikkAtadas.van());
        const ProgramErtekek::Cikk pe = *ertekek().CikkAtadas.ertek();
        QCOMPARE(pe.AtadottCikkszam, QStringLiteral("C-7"));
        QCOMPARE(pe.AtadottAfa, vartAfa);
        QCOMPARE(pe.AtadottMegnevezes, QStringLiteral("Csavar M6"));
        QCOMPARE(pe.AtadottMennyEgys, QStringLiteral("db"));
        QCOMPARE(pe.AtadottNetto, vartNetto);
        QCOMPARE(pe.AtadottPenznem, QStringLiteral("HUF"));
        QCOMPARE(pe.AtadottSzj, QStringLiteral("7318"));
        QCOMPARE(pe.AtadottNAVAtvallalas, QStringLiteral("01"));
        QCOMPARE(pe.AtadottNAVAtvallaltOsszeg, 150.0);
        QCOMPARE(pe.AtadottNAVTermekaram, QStringLiteral("REKLAMHORDOZO"));
        QCOMPARE(pe.AtadottNAVVisszaigenylesRaktar, QStringLiteral("DEPOSIT"));
        QCOMPARE(pe.AtadottNAVJelleg, QStringLiteral("TERMEK"));
        // The simplified issue's own values are not handed back by "Átadás",
        // nor is anything given to an issue window.
        QCOMPARE(pe.AtadottArukod, QString());
        QVERIFY(!ertekek().ArukiadasAtadas.van());
    }

    // A caller can tell that nothing was handed back, also after an earlier
    // hand-over of the run that nobody took.
    void leavingWithoutAtadasHandsBackNothing()
    {
        Kornyezet k;
        k.cikk(QStringLiteral("C-7"), QStringLiteral("Csavar M6"), teljesCikk(27.0, 100.0));
        auto& pe = ertekek();
        pe.CikkAtadas.atad({QStringLiteral("régi"), 5, QStringLiteral("régi")});
        auto& w = forms::Ablakok::peldany<cikkszamform>();
        nyitva(w, [&] { testing::kattint(w, "ex"); });
        QVERIFY2(k.prompts.done(), qPrintable(k.prompts.report()));
        QVERIFY(!pe.CikkAtadas.van());
    }

    void simplifiedIssueHandsOverAndReturnsToTheRow_data()
    {
        QTest::addColumn<bool>("torolve");     // another workstation deletes the article meanwhile
        QTest::addColumn<QString>("utanaKod"); // the goods code shown afterwards
        QTest::addColumn<QString>("keszlet");  // the stock box afterwards
        // Csavar A1: receipts 10, the issue 3; Csavar B1 (same name): receipts 5.
        QTest::newRow("the same article, its own stock") << false << "A1" << "7";
        QTest::newRow("article deleted: the last one") << true << "B1" << "5";
    }

    void simplifiedIssueHandsOverAndReturnsToTheRow()
    {
        QFETCH(bool, torolve);
        QFETCH(QString, utanaKod);
        QFETCH(QString, keszlet);
        Kornyezet k;
        k.cikk(QStringLiteral("C-0"), QStringLiteral("Alátét"), {{QStringLiteral("ARUKOD"), QStringLiteral("A0")}});
        const qint64 a1 = k.cikk(QStringLiteral("C-7"), QStringLiteral("Csavar"), teljesCikk(27.0, 1200.5));
        k.cikk(QStringLiteral("C-8"), QStringLiteral("Csavar"), {{QStringLiteral("ARUKOD"), QStringLiteral("B1")}});
        k.mozgas("BEVET", QStringLiteral("A1"), QStringLiteral("Csavar"), 10);
        k.mozgas("BEVET", QStringLiteral("B1"), QStringLiteral("Csavar"), 5);
        auto& w = forms::Ablakok::peldany<KivetelAblak>();
        w.kozben = [&] {
            // The issue window saves a line of 3 for the article handed over.
            k.mozgas("KIVET", QStringLiteral("A1"), QStringLiteral("Csavar"), 3);
            if (torolve)
                k.data.open(kBetarol)->execute(QStringLiteral("DELETE FROM \"Cikkszám\" WHERE rowid = ?"), {a1});
        };
        nyitva(w, [&] {
            arukodra(w, QStringLiteral("A1"));
            const int sipszoElotte = k.prompts.beeps();
            testing::kattint(w, "Command11");
            QCOMPARE(k.prompts.beeps() - sipszoElotte, torolve ? 1 : 0);
            QCOMPARE(szoveg(w, "Text16"), utanaKod);
            QCOMPARE(szoveg(w, "Text2"), QStringLiteral("Csavar"));
            QCOMPARE(szoveg(w, "Text14"), keszlet);
            QVERIFY(w.isEnabled());
            QCOMPARE(cimke(w, "Label21"), QStringLiteral("Javítás"));
            testing::kattint(w, "ex");
        });
        QVERIFY2(k.prompts.done(), qPrintable(k.prompts.report()));

        // What the issue window found while it was open.
        QVERIFY(w.latott.ArukiadasAtadas.van());
        const ProgramErtekek::Cikk l = *w.latott.ArukiadasAtadas.ertek();
        QVERIFY(w.tiltva);
        QCOMPARE(w.allapot, QStringLiteral("Raktári kivét"));
        QCOMPARE(l.AtadottMegnevezes, QStringLiteral("Csavar"));
        QCOMPARE(l.AtadottCikkszam, QStringLiteral("C-7"));
        QCOMPARE(l.AtadottArukod, QStringLiteral("A1"));
        QCOMPARE(l.AtadottMennyEgys, QStringLiteral("db"));
        QCOMPARE(l.AtadottTarhely1, QStringLiteral("P-12"));
        QCOMPARE(l.AtadottSzj, QStringLiteral("7318"));
        QCOMPARE(ertekek().AtadottSzj, QStringLiteral("7318")); // the run's last tariff number hand-back
        QCOMPARE(l.AtadottPenznem, QStringLiteral("HUF"));
        QCOMPARE(l.AtadottDevizanem, QStringLiteral("EUR"));
        QCOMPARE(l.AtadottTermekdijKod, QStringLiteral("KT1"));
        QCOMPARE(l.AtadottNAVJelleg, QStringLiteral("TERMEK"));
        QCOMPARE(l.AtadottAfa, 27.0);
        QCOMPARE(l.AtadottNetto, 1200.5);
        QCOMPARE(l.AtadottBeszNetto, 800.25);
        QCOMPARE(l.AtadottArfolyam, 392.5);
        QCOMPARE(l.AtadottNAVAtvallaltOsszeg, 150.0);
        QCOMPARE(l.AtadottEgysegnyiSuly, 0.0); // an empty box

        // Afterwards nothing of it is left for an issue window opened later,
        // nor for the order window that may have opened this one.
        QVERIFY(!ertekek().ArukiadasAtadas.van());
        QVERIFY(!ertekek().CikkAtadas.van());
        // The recomputed stock was stored with the article.
        if (!torolve)
            QCOMPARE(k.tarolt(QStringLiteral("MENNYISEG"), QStringLiteral("C-7")).toDouble(), 7.0);
    }

    void tariffSearch_data()
    {
        QTest::addColumn<QStringList>("szamok"); // the tariff table in stored order
        QTest::addColumn<QString>("valasz");      // empty: "Mégse"
        QTest::addColumn<QString>("uzenet");      // the message shown; empty: none
        QTest::addColumn<QString>("aktualis");    // the tariff row current afterwards
        QTest::addColumn<bool>("lathato");        // the tariff list shows
        const QStringList ketto{QStringLiteral("84719000"), QStringLiteral("84713000"), QStringLiteral("73181500")};
        QTest::newRow("the first in stored order, not the smaller")
            << ketto << "8471" << QString() << "84719000" << true;
        QTest::newRow("own pattern") << ketto << "*1500" << QString() << "73181500" << true;
        QTest::newRow("no match: the first row")
            << ketto << "9999" << "Nincs ilyen vámtarifaszám! Keressen újra, tallózzon a listában vagy vigyen fel újat!"
            << "84719000" << true;
        QTest::newRow("Mégse: the list shows") << ketto << QString() << QString() << "84719000" << true;
        QTest::newRow("an empty tariff table") << QStringList{} << QString() << "A saját tarifatörzs feltöltése kötelező!"
                                               << QString() << false;
    }

    void tariffSearch()
    {
        QFETCH(QStringList, szamok);
        QFETCH(QString, valasz);
        QFETCH(QString, uzenet);
        QFETCH(QString, aktualis);
        QFETCH(bool, lathato);
        Kornyezet k;
        k.cikkek(1);
        for (const QString& s : szamok)
            tarifak(k, {{s, QStringLiteral("Leírás ") + s}});
        if (!szamok.isEmpty())
            valasz.isEmpty() ? k.prompts.cancelInput() : k.prompts.type(valasz);
        if (!uzenet.isEmpty())
            k.prompts.expectMessage();
        auto& w = forms::Ablakok::peldany<cikkszamform>();
        nyitva(w, [&] {
            QVERIFY(!tarifaLista(w)->isVisible());
            testing::kattint(w, "Command5");
            QCOMPARE(tarifaLista(w)->isVisible(), lathato);
            if (lathato)
                QCOMPARE(aktualisTarifa(w), aktualis);
            if (!aktualis.isEmpty() && uzenet.isEmpty() && !valasz.isEmpty())
                QCOMPARE(w.focusWidget(), tarifaLista(w));
            QCOMPARE(szoveg(w, "Text6"), QString()); // the article is not touched
            testing::kattint(w, "ex");
        });
        QVERIFY2(k.prompts.done(), qPrintable(k.prompts.report()));
        if (!uzenet.isEmpty()) {
            const auto& u = k.prompts.shown().last();
            QCOMPARE(u.text, uzenet);
            QCOMPARE(u.title, szamok.isEmpty() ? QStringLiteral("FIGYELEM! TÖRZSADAT HIBA!")
                                               : QStringLiteral("FIGYELEM! Eredménytelen keresés!"));
        }
    }

    void tariffPickPutsTheNumberAndDescriptionIntoTheArticle_data()
    {
        QTest::addColumn<QVariant>("leiras");  // position 24 of the tariff row
        QTest::addColumn<QString>("vart");     // Label9, and stored with the article
        QTest::newRow("a description") << QVariant(QStringLiteral("Csavarok, acélból")) << "Csavarok, acélból";
        QTest::newRow("one character") << QVariant(QStringLiteral("x")) << "Nincs tarifális megnevezése!";
        QTest::newRow("none") << QVariant() << "Nincs tarifális megnevezése!";
    }

    void tariffPickPutsTheNumberAndDescriptionIntoTheArticle()
    {
        QFETCH(QVariant, leiras);
        QFETCH(QString, vart);
        Kornyezet k;
        k.cikk(QStringLiteral("C-1"), QStringLiteral("Csavar"),
               {{QStringLiteral("tarifális megnevezés"), QStringLiteral("régi leírás")}});
        tarifak(k, {{QStringLiteral("84713000"), QStringLiteral("Gépek")}, {QStringLiteral("73181500"), leiras}});
        k.prompts.type(QStringLiteral("7318"));
        auto& w = forms::Ablakok::peldany<cikkszamform>();
        nyitva(w, [&] {
            testing::kattint(w, "Command5");
            QTableView* lista = tarifaLista(w);
            // A single click on another row changes nothing in the article.
            const QModelIndex masik = lista->model()->index(0, 0);
            QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, lista->visualRect(masik).center());
            QCOMPARE(szoveg(w, "Text6"), QString());
            duplaKattintas(lista, 1);
            QCOMPARE(szoveg(w, "Text6"), QStringLiteral("73181500"));
            QCOMPARE(cimke(w, "Label6"), QStringLiteral("73181500"));
            QCOMPARE(cimke(w, "Label9"), vart);
            testing::kattint(w, "ok");
            testing::kattint(w, "ex");
        });
        QVERIFY2(k.prompts.done(), qPrintable(k.prompts.report()));
        QCOMPARE(k.tarolt(QStringLiteral("vámtarifaszám"), QStringLiteral("C-1")).toString(), QStringLiteral("73181500"));
        QCOMPARE(k.tarolt(QStringLiteral("tarifális megnevezés"), QStringLiteral("C-1")).toString(), vart);
    }

    void tariffPickRefusesLevel3()
    {
        Kornyezet k(QStringLiteral("3"));
        k.cikk(QStringLiteral("C-1"), QStringLiteral("Csavar"));
        tarifak(k, {{QStringLiteral("73181500"), QStringLiteral("Csavarok")}});
        k.prompts.type(QStringLiteral("7318")).expectMessage();
        auto& w = forms::Ablakok::peldany<cikkszamform>();
        nyitva(w, [&] {
            testing::kattint(w, "Command5");
            duplaKattintas(tarifaLista(w), 0);
            QCOMPARE(szoveg(w, "Text6"), QString());
            testing::kattint(w, "ex");
        });
        QVERIFY2(k.prompts.done(), qPrintable(k.prompts.report()));
        QCOMPARE(k.prompts.shown().last().title, QStringLiteral("Jogosultság szintje: 3"));
        QCOMPARE(k.tarolt(QStringLiteral("vámtarifaszám"), QStringLiteral("C-1")), QVariant());
    }

    // "Új vámtarifaszám", once or more in one opening of the article window:
    // afterwards its tariff list stands on the number last handed back, in
    // the last visit or an earlier one, else on its first row.
    void newTariffNumberOverTheTariffMaster_data()
    {
        QTest::addColumn<QStringList>("szamok");  // the tariff table before
        QTest::addColumn<QString>("elso");         // the number the master opens on at the last visit
        QTest::addColumn<QList<int>>("atadasok");  // each visit's row handed back; -1: none
        QTest::addColumn<QString>("utana");        // the article window's current tariff row afterwards
        const QStringList harom{QStringLiteral("1111"), QStringLiteral("2222"), QStringLiteral("3333")};
        QTest::newRow("rows: on the first row; the handed-back number found") << harom << "1111" << QList<int>{2} << "3333";
        QTest::newRow("closed without a hand-back: the first row") << harom << "1111" << QList<int>{-1} << "1111";
        QTest::newRow("closed without a hand-back after an earlier one: that number")
            << harom << "1111" << QList<int>{1, -1} << "2222";
        QTest::newRow("a later hand-back wins") << harom << "1111" << QList<int>{1, 0} << "1111";
        QTest::newRow("an empty table: a new row, typed in there") << QStringList{} << "" << QList<int>{0} << "8471";
    }

    void newTariffNumberOverTheTariffMaster()
    {
        QFETCH(QStringList, szamok);
        QFETCH(QString, elso);
        QFETCH(QList<int>, atadasok);
        QFETCH(QString, utana);
        Kornyezet k;
        k.cikkek(1);
        for (const QString& s : szamok)
            tarifak(k, {{s, QStringLiteral("Leírás ") + s}});
        auto& vtsz = forms::Ablakok::peldany<VamtarifaszamFormX>();
        auto& w = forms::Ablakok::peldany<cikkszamform>();
        QString nyitaskor, allapot;
        bool tiltva = false;
        int latogatas = 0;
        auto c = testing::amikorNyitva(vtsz, [&] {
            const int atadott = atadasok.value(latogatas++, -1);
            nyitaskor = szoveg(vtsz, "Text1");
            allapot = cimke(w, "Label21");
            tiltva = !w.isEnabled();
            if (szamok.isEmpty())
                vezerlo<QLineEdit>(vtsz, "Text1")->setText(QStringLiteral("8471"));
            if (atadott >= 0) {
                auto* racs = vezerlo<QTableView>(vtsz, "DBGrid1");
                racs->setCurrentIndex(racs->model()->index(atadott, 0));
                menu(vtsz, "AdatAtadaS");
            }
            testing::kattint(vtsz, "Kilepesgomb");
        });
        nyitva(w, [&] {
            for (int i = 0; i < atadasok.size(); ++i)
                menu(w, "UjVamC");
            QCOMPARE(tarifaLista(w)->model()->rowCount(), szamok.isEmpty() ? 1 : int(szamok.size()));
            QCOMPARE(aktualisTarifa(w), utana);
            QCOMPARE(cimke(w, "Label21"), QStringLiteral("Javítás"));
            QCOMPARE(szoveg(w, "Text6"), QString()); // the article is not touched
            testing::kattint(w, "ex");
        });
        QObject::disconnect(c);
        QVERIFY2(k.prompts.done(), qPrintable(k.prompts.report()));
        QCOMPARE(latogatas, int(atadasok.size()));
        QCOMPARE(nyitaskor, elso);
        QCOMPARE(allapot, QStringLiteral("Új vámtarifaszám"));
        QVERIFY(tiltva);
        QCOMPARE(k.data.count(kBetarol, kTarifa), szamok.isEmpty() ? 1 : int(szamok.size()));
    }

    // An empty tariff table that cannot take its first row: the message, and
    // the master does not open.
    void newTariffNumberUnderAnotherWorkstationsLock()
    {
        Kornyezet k;
        k.cikkek(1);
        k.prompts.expectMessage();
        auto& w = forms::Ablakok::peldany<cikkszamform>();
        bool megnyilt = false;
        auto c = testing::amikorNyitva(forms::Ablakok::peldany<VamtarifaszamFormX>(), [&] { megnyilt = true; });
        nyitva(w, [&] {
            auto masik = k.data.open(kBetarol);
            masik->begin();
            masik->execute(QStringLiteral("UPDATE \"Cikkszám\" SET \"TAM\" = 'x'"));
            menu(w, "UjVamC");
            masik->rollback();
            QCOMPARE(cimke(w, "Label21"), QStringLiteral("Új vámtarifaszám"));
            testing::kattint(w, "ex");
        });
        QObject::disconnect(c);
        QVERIFY2(k.prompts.done(), qPrintable(k.prompts.report()));
        QVERIFY(!megnyilt);
        QCOMPARE(k.prompts.shown().last().text,
                 QStringLiteral("A rekord még nem menthető! Valószínűleg nem volt frissítve az adatbázis!"));
        QCOMPARE(k.prompts.shown().last().title, QStringLiteral("FIGYELEM! Vamtarifaszam UPDATE HIBA!"));
        QCOMPARE(k.data.count(kBetarol, kTarifa), 0);
    }
};

QTEST_MAIN(TestCikkAtadasok)
#include "tst_cikkatadasok.moc"
