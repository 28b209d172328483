// The article window, headless on a small data folder: opening, the new
// article, the save with its prices and required fields, leaving, the faulty
// mark and the deletions with their rights and lock handling, the searches
// and the sort through the window's own controls.
#include "CikkTeszt.h"
#include "articles/cikkszamform.h"
#include "common/Alapbeallitasok.h"
#include "common/OszlopRendezes.h"
#include "platform/forms/DataControl.h"
#include "shell/ProgramErtekek.h"
#include "shell/segedlet/HelpFormXZir.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

using namespace polvex;
using Prompts = desktop::Prompts;
using Answer = desktop::Prompts::Answer;

namespace {

// Articles and the action log sit in separate files, so the tests check a change in kCikk and its
// record in kNaplo with two independent reads.
const QString kBetarol = QStringLiteral("betarol.mdb");
const QString kCikk = QStringLiteral("Cikkszám");
const QString kRegiszt = QStringLiteral("regiszt.mdb");
const QString kNaplo = QStringLiteral("Regisztrálás");

// Alátét, Csavar, Szög in name order.
void cikkek(const testing::DataFolder& data)
{
    // The three rows differ in what the tests branch on. The mark hiba is 0, missing (a null
    // QVariant) and 1, and the stock is 0, 7 and -2, so only Alátét counts as in stock. Changing a
    // value here shifts expected results all over the class.
    const struct {
        const char* szam;
        const char* nev;
        const char* arukod;
        QVariant hiba;
        double keszlet;
    } sorok[] = {{"C-2", "Csavar", "A1", 0, 0}, {"C-1", "Alátét", "A2", QVariant(), 7}, {"C-3", "Szög", "A3", 1, -2}};
    // The rows go in as Csavar, Alátét, Szög, which is not name order, so a test that meets them
    // as Alátét, Csavar, Szög also shows that the window sorts them. The names need fromUtf8
    // because of their accents.
    for (const auto& s : sorok)
        data.insert(kBetarol, kCikk,
                    {{QStringLiteral("cikkszám"), QString::fromUtf8(s.szam)},
                     {QStringLiteral("megnevezés"), QString::fromUtf8(s.nev)},
                     {QStringLiteral("mennyiségi egység"), QStringLiteral("db")},
                     {QStringLiteral("ARUKOD"), QString::fromUtf8(s.arukod)},
                     {QStringLiteral("hiba"), s.hiba},
                     {QStringLiteral("MENNYISEG"), s.keszlet}});
}

// Another workstation in the middle of a write to the article file.
std::shared_ptr<db::Database> zarol(const testing::DataFolder& data)
{
    // The transaction is left open on purpose: the uncommitted UPDATE is what holds the lock. The
    // caller must keep the returned pointer as long as the lock is wanted and then call rollback,
    // which also takes the 'x' values back out of TAM.
    auto masik = data.open(kBetarol);
    masik->begin();
    masik->execute(QStringLiteral("UPDATE \"Cikkszám\" SET \"TAM\" = 'x'"));
    return masik;
}

using cikkteszt::menu;
using cikkteszt::nyitva;
using cikkteszt::szoveg;
using cikkteszt::vezerlo;

// The two shortcuts below reach controls by object name, so renaming a control in the window
// breaks these tests at run time and not at build time.
QLineEdit* doboz(QWidget& w, const char* nev) { return vezerlo<QLineEdit>(w, nev); }
void kattint(QWidget& w, const char* nev) { vezerlo<QAbstractButton>(w, nev)->click(); }

// A data folder with the three articles, the scripted prompts, and the
// window (destroyed first).
struct Kornyezet {
    // The order of these members matters twice. They are built from top to bottom and destroyed in
    // reverse, so the folder and the prompts outlive the window. The tests also unpack them by
    // position with auto& [data, prompts, w], so a member added or moved here must be followed in
    // each of those lines.
    testing::DataFolder data;
    testing::ScriptedPrompts prompts;
    cikkszamform w;
    // The articles are inserted after the window object is built but before a test opens it with
    // nyitva, so the rows are there at the first opening.
    Kornyezet() { cikkek(data); }
};

int naploSorok(const testing::DataFolder& data, const QString& akcio)
{
    // The action text must match in full. Marking and unmarking an article are therefore counted
    // apart, and a reworded log entry shows up as a count of 0.
    return data.count(kRegiszt, kNaplo, QStringLiteral("\"Akció\" = ?"), {akcio});
}

QVariant tarolt(const testing::DataFolder& data, const QString& oszlop, const QString& nev)
{
    // The value comes from the database file and not from the window's boxes, so a value that is
    // typed but not yet saved is not seen here. The column name is put into the statement text
    // because an identifier cannot be bound as a parameter; the article name is bound. The name is
    // the search key, so a test that stores a new name must look the row up under that one.
    return data.open(kBetarol)->scalar(
        QStringLiteral("SELECT \"%1\" FROM \"Cikkszám\" WHERE \"megnevezés\" = ?").arg(oszlop), {nev});
}

} // namespace

// Qt Test runs the private slots in the order they are declared and feeds a slot from the one with
// the same name plus _data. Most window tests script the expected prompts first, act inside the
// nyitva callback and compare afterwards. A QCOMPARE or QVERIFY that fails inside a callback
// returns only from that callback, so the lines after it, such as the click on "ex", are skipped
// while the test function itself goes on.
class TestCikkszamform : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this before every test function and again for each data row. The rights tests
    // write to the shared ertekek(), and a failed check leaves a test early, so the reset has to
    // stand at the start of the next test and not at the end of the last.
    void init()
    {
        ertekekAlaphelyzet();
        alapBeallitasok();
        OszlopRendezesAlaphelyzet();
    }

    // The help test takes its windows from Ablakok and not from its own stack. They are deleted
    // here, while the QApplication made by QTEST_MAIN still exists, because widgets must not
    // outlive it.
    void cleanupTestCase() { forms::Ablakok::mindTorol(); }

    void priceArithmetic_data()
    {
        // VAT, net, gross, margin, purchase price, foreign net, foreign gross
        QTest::addColumn<QStringList>("be");
        // Both columns hold text as it stands in the boxes, with a decimal comma, and are compared
        // as strings: "76.2" or "76,20" would fail where "76,2" passes.
        QTest::addColumn<QStringList>("ki"); // net, gross, foreign gross
        // With no net price set, the net comes from the purchase price and the margin: 50 plus 20
        // % is 60. The gross then follows from the VAT: 60 plus 27 % is 76,2.
        QTest::newRow("from the margin") << QStringList{"27", "0", "0", "20", "50", "0", "0"}
                                         << QStringList{"60", "76,2", "0"};
        QTest::newRow("gross from net") << QStringList{"27", "100", "0", "0", "0", "0", "0"}
                                        << QStringList{"100", "127", "0"};
        // At 0 % VAT the margin wins over a net price already set: 50 plus 10 % is 55, which
        // replaces the 100, and the gross takes the same 55.
        QTest::newRow("no VAT: net from the margin, gross equals it")
            << QStringList{"0", "100", "0", "10", "50", "0", "0"} << QStringList{"55", "55", "0"};
        // The net of 100 is kept although margin and purchase price would give 60. The gross of
        // 120 is not kept: it is worked out again from the net as 127.
        QTest::newRow("net and gross set: the margin is not used")
            << QStringList{"27", "100", "120", "20", "50", "0", "0"} << QStringList{"100", "127", "0"};
        // The foreign gross uses the same VAT rate as the home price: 12,5 plus 27 % is 15,875,
        // with all three decimals kept.
        QTest::newRow("foreign gross") << QStringList{"27", "100", "0", "0", "0", "12,5", ""}
                                       << QStringList{"100", "127", "15,875"};
        QTest::newRow("no margin: nothing changes") << QStringList{"27", "0", "0", "", "50", "", ""}
                                                    << QStringList{"0", "0", ""};
        QTest::newRow("empty purchase price: net and gross stay")
            << QStringList{"27", "", "", "20", "", "", ""} << QStringList{"", "", ""};
        // The net does not depend on the VAT, so it still becomes 60 here, while the gross keeps
        // its 0 and the foreign gross its 1 although a foreign net of 3 is given.
        QTest::newRow("no number in the VAT box: the gross stays")
            << QStringList{"x", "0", "0", "20", "50", "3", "1"} << QStringList{"60", "0", "1"};
    }

    void priceArithmetic()
    {
        QFETCH(QStringList, be);
        QFETCH(QStringList, ki);
        // Arak is filled by position, and its order is not that of the table above: net, VAT,
        // gross, foreign net, foreign gross, margin, purchase price. The indexes translate between
        // the two, so a change in either order must be made here as well.
        cikkszamform::Arak a{be[1], be[0], be[2], be[5], be[6], be[3], be[4]};
        cikkszamform::ArKepzes(a);
        QCOMPARE(a.netto, ki[0]);
        QCOMPARE(a.brutto, ki[1]);
        QCOMPARE(a.bruttoDeviza, ki[2]);
    }

    // The first opening of a run on a filled table: the first row's stock
    // is recomputed, a beep, and the last row with the focus in Text1.
    void firstOpeningShowsTheLastRow()
    {
        testing::DataFolder data;
        cikkek(data);
        // The two receipts of 10 and 4 carry the name in different case, "Alátét" and "alátét",
        // and both have to count. With the issue of 3 below, the stock becomes 10 + 4 - 3 = 11 in
        // place of the stored 7.
        for (double m : {10.0, 4.0})
            data.insert(QStringLiteral("polvex.qxb"), QStringLiteral("BEVET"),
                        {{QStringLiteral("MEGNEVEZES"), m == 10 ? QStringLiteral("Alátét") : QStringLiteral("alátét")},
                         {QStringLiteral("ARUKOD"), QStringLiteral("A2")}, {QStringLiteral("MENNYISEG"), m}});
        data.insert(QStringLiteral("polvex.qxb"), QStringLiteral("KIVET"),
                    {{QStringLiteral("MEGNEVEZES"), QStringLiteral("Alátét")}, {QStringLiteral("ARUKOD"), QStringLiteral("A2")},
                     {QStringLiteral("MENNYISEG"), 3.0}});
        testing::ScriptedPrompts prompts;
        cikkszamform w;
        QString nev, fokusz, cim, keret;
        nyitva(w, [&] {
            nev = szoveg(w, "Text2");
            // The window's own focusWidget names its focus child even when the window is not the
            // active one, so this check does not have to wait for activation.
            fokusz = w.focusWidget() ? w.focusWidget()->objectName() : QString();
            cim = w.windowTitle();
            keret = vezerlo<QWidget>(w, "Frame2")->property("title").toString();
            kattint(w, "ex");
        });
        QVERIFY2(prompts.done(), qPrintable(prompts.report()));
        QCOMPARE(prompts.beeps(), 1);
        QCOMPARE(nev, QStringLiteral("Szög"));
        QCOMPARE(fokusz, QStringLiteral("Text1"));
        QCOMPARE(cim, QStringLiteral("Cikkszámtörzs készlettel - PolvexW - Quintor"));
        QCOMPARE(keret, QStringLiteral("'Pelmora' számlázáshoz - A * -val jelölt adatokat nem kötelező kitölteni!"));
        // Alátét is the first row while the window ends on Szög, so the new stock was written for
        // a row that is no longer the current one.
        QCOMPARE(tarolt(data, QStringLiteral("MENNYISEG"), QStringLiteral("Alátét")).toDouble(), 11.0);
        // The two Regi members hold the name and code of the row the window stood on, and they can
        // still be read after it has closed.
        QCOMPARE(w.RegiMegnevezes, QStringLiteral("Szög"));
        QCOMPARE(w.RegiArukod, QStringLiteral("A3"));
    }

    void emptyTableAtTheFirstOpening_data()
    {
        QTest::addColumn<bool>("felvesz");
        QTest::newRow("Yes") << true;
        QTest::newRow("No") << false;
    }

    void emptyTableAtTheFirstOpening()
    {
        QFETCH(bool, felvesz);
        testing::DataFolder data;
        // The clock is not used by name below, but it has to stay alive for the whole test: the
        // warranty date expected further down is a fixed day, 5 March 2024.
        testing::TestClock ora;
        testing::ScriptedPrompts prompts;
        // Yes leads on to a second message and the open window. No ends the opening, so the
        // callback does not run and lathato stays false.
        prompts.answer(felvesz ? Answer::Yes : Answer::No);
        if (felvesz)
            prompts.expectMessage();
        cikkszamform w;
        bool lathato = false;
        nyitva(w, [&] {
            lathato = true;
            QCOMPARE(szoveg(w, "Text8"), QStringLiteral("0"));
            QCOMPARE(vezerlo<QLabel>(w, "Label21")->text(), QStringLiteral("Új adat"));
            // The typed name is what keeps the new row: after "ex" the table holds one article,
            // while the nameless one at the end of this test is gone.
            QTest::keyClicks(doboz(w, "Text2"), QStringLiteral("Csavar"));
            kattint(w, "ex");
        });
        // The script is checked before shown() is indexed, so a prompt that did not come is
        // reported as such and not as an index out of range.
        QVERIFY2(prompts.done(), qPrintable(prompts.report()));
        QCOMPARE(prompts.shown().at(0).text, QStringLiteral("Törzsadat hiba! Nincs cikkszámtörzs felvéve! Felvesz most?"));
        QCOMPARE(prompts.shown().at(0).title, QStringLiteral("Hiba: cikkszám"));
        QCOMPARE(lathato, felvesz);
        QCOMPARE(data.count(kBetarol, kCikk), felvesz ? 1 : 0);
        if (felvesz) {
            QCOMPARE(prompts.shown().at(1).text,
                     QStringLiteral("Nulla készlettel (mennyiség) vegye fel az új cikket, majd bevételezzen!"));
            // The row was stored with today's warranty dates; the zeros and the name with the exit.
            QCOMPARE(tarolt(data, QStringLiteral("GaranciaKezd"), QStringLiteral("Csavar")).toDate(), QDate(2024, 3, 5));
            QCOMPARE(tarolt(data, QStringLiteral("NETTO"), QStringLiteral("Csavar")).toDouble(), 0.0);
        }

        // Later in the run the question is not asked again: the activation's
        // message and a new article.
        data.open(kBetarol)->execute(QStringLiteral("DELETE FROM \"Cikkszám\""));
        prompts.expectMessage().expectMessage();
        nyitva(w, [&] { kattint(w, "ex"); });
        QVERIFY2(prompts.done(), qPrintable(prompts.report()));
        // shown() keeps growing through the whole test, so the position is counted from the end.
        // After Yes there are 2 + 2 = 4 prompts and the activation's message is number 2; after No
        // there are 1 + 2 = 3 and it is number 1.
        const int n = int(prompts.shown().size());
        QCOMPARE(prompts.shown().at(n - 2).text,
                 QStringLiteral("Nincs még törzs felvéve!\nNulla készlettel vegye fel a cikkeket, majd bevételezzen!"));
        QCOMPARE(prompts.shown().at(n - 2).title, QStringLiteral("FIGYELEM! Vigyen fel új adatot a lapon!"));
        QCOMPARE(data.count(kBetarol, kCikk), 0); // the nameless new row went with the exit
    }

    // "ok" stores the typed values, fills the prices in, and those are
    // stored with the next save.
    void saveStoresTheRowAndWorksOutThePrices()
    {
        Kornyezet k;
        auto& [data, prompts, w] = k;
        nyitva(w, [&] {
            // The window opens on the last row, so these values go to Szög. Text8 and Text11, the
            // net and the gross, are set to 0 so that the margin in Text15 and the purchase price
            // in Text12 decide the price.
            for (auto [nev, ertek] : {std::pair{"Text9", "27"}, std::pair{"Text8", "0"}, std::pair{"Text11", "0"},
                                      std::pair{"Text15", "20"}, std::pair{"Text12", "50"}, std::pair{"Text18", "8517"}}) {
                doboz(w, nev)->setText(QString::fromLatin1(ertek));
            }
            // Text6 is emptied to show that the save fills it from Text18. The same 8517 is later
            // found in the column vámtarifaszám.
            doboz(w, "Text6")->clear();
            kattint(w, "ok");
            QCOMPARE(szoveg(w, "Text8"), QStringLiteral("60"));
            QCOMPARE(szoveg(w, "Text11"), QStringLiteral("76,2"));
            QCOMPARE(szoveg(w, "Text6"), QStringLiteral("8517"));
            QCOMPARE(tarolt(data, QStringLiteral("AFA"), QStringLiteral("Szög")).toDouble(), 27.0);
            // The boxes already show 60 and 76,2 while the file still has a net of 0: the row is
            // stored first and the prices are worked out after it. The second "ok" is what brings
            // them into the file.
            QCOMPARE(tarolt(data, QStringLiteral("NETTO"), QStringLiteral("Szög")).toDouble(), 0.0);
            kattint(w, "ok");
            QCOMPARE(szoveg(w, "Text2"), QStringLiteral("Szög"));
            kattint(w, "ex");
        });
        QVERIFY2(prompts.done(), qPrintable(prompts.report()));
        QCOMPARE(tarolt(data, QStringLiteral("NETTO"), QStringLiteral("Szög")).toDouble(), 60.0);
        QCOMPARE(tarolt(data, QStringLiteral("BRUTTO"), QStringLiteral("Szög")).toDouble(), 76.2);
        QCOMPARE(tarolt(data, QStringLiteral("vámtarifaszám"), QStringLiteral("Szög")).toString(), QStringLiteral("8517"));
    }

    // On a new article too: what was typed stays, and the prices are
    // worked out from it (the margin is not reset to the new row's 0).
    void aNewArticleKeepsWhatWasTypedAndGetsItsPrices()
    {
        Kornyezet k;
        auto& [data, prompts, w] = k;
        prompts.expectMessage(); // "Nulla készlettel ..."
        nyitva(w, [&] {
            kattint(w, "uj");
            // No net or gross is typed here, so the price has to come from the 50 and the 20 %.
            // The texts go through fromUtf8 because "Új cikk" has an accented letter, which
            // fromLatin1 would turn into two wrong characters.
            for (auto [nev, ertek] : {std::pair{"Text1", "U-1"}, std::pair{"Text2", "Új cikk"}, std::pair{"Text3", "db"},
                                      std::pair{"Text9", "27"}, std::pair{"Text12", "50"}, std::pair{"Text15", "20"}})
                doboz(w, nev)->setText(QString::fromUtf8(ertek));
            kattint(w, "ok");
            QCOMPARE(szoveg(w, "Text15"), QStringLiteral("20"));
            QCOMPARE(szoveg(w, "Text8"), QStringLiteral("60"));
            QCOMPARE(szoveg(w, "Text11"), QStringLiteral("76,2"));
            kattint(w, "ok");
            kattint(w, "ex");
        });
        QVERIFY2(prompts.done(), qPrintable(prompts.report()));
        QCOMPARE(tarolt(data, QStringLiteral("ARRESSZAZA"), QStringLiteral("Új cikk")).toDouble(), 20.0);
        QCOMPARE(tarolt(data, QStringLiteral("NETTO"), QStringLiteral("Új cikk")).toDouble(), 60.0);
        QCOMPARE(tarolt(data, QStringLiteral("BRUTTO"), QStringLiteral("Új cikk")).toDouble(), 76.2);
    }

    // The online-invoice boxes tell what they take, as the window shows them.
    void theOnlineInvoiceBoxesCarryTheirToolTips_data()
    {
        QTest::addColumn<QString>("vezerlo");
        QTest::addColumn<QString>("tipp");
        QTest::newRow("Text48") << "Text48" << "Termékértékesítés, Szolgáltatás nyújtás, Nem besorolható";
        QTest::newRow("Check13") << "Check13" << "NAV online adat: közvetített szolgáltatás";
        QTest::newRow("Check14") << "Check14" << "NAV online adat: betétdíj jellegű";
        QTest::newRow("Text58") << "Text58"
                                << "NAV online adat: átvállalás kódja - 01, 02_aa, 02_ab, 02_b, 02_c, 02_d, 02_ea, 02_eb, "
                                   "02_fa, 02_fb, 02_ga, 02_gb";
        QTest::newRow("Text59") << "Text59" << "NAV online adat: átvállalás összege (HUF)";
    }

    void theOnlineInvoiceBoxesCarryTheirToolTips()
    {
        QFETCH(QString, vezerlo);
        QFETCH(QString, tipp);
        Kornyezet k;
        auto& [data, prompts, w] = k;
        QString mutatott;
        nyitva(w, [&] {
            // The local string vezerlo, named after the data column, hides the helper function of
            // the same name in this test, so the control is looked up with findChild directly.
            auto* c = w.findChild<QWidget*>(vezerlo);
            QVERIFY(c);
            mutatott = c->toolTip();
            kattint(w, "ex");
        });
        QCOMPARE(mutatott, tipp);
    }

    void saveWithAMissingRequiredField()
    {
        Kornyezet k;
        auto& [data, prompts, w] = k;
        prompts.expectMessage();
        nyitva(w, [&] {
            // The label is set by hand on a stored row, so that the check after "ok" can tell that
            // a refused save leaves it alone.
            vezerlo<QLabel>(w, "Label21")->setText(QStringLiteral("Új adat"));
            doboz(w, "Text3")->clear();
            kattint(w, "ok");
            QCOMPARE(vezerlo<QLabel>(w, "Label21")->text(), QStringLiteral("Új adat"));
            kattint(w, "ex");
        });
        QVERIFY2(prompts.done(), qPrintable(prompts.report()));
        QCOMPARE(prompts.shown().last().text, QStringLiteral("Hiányos adat kitöltés!"));
        QCOMPARE(prompts.shown().last().title, QStringLiteral("HIBA!"));
        // The row was stored before the message, as typed.
        QCOMPARE(tarolt(data, QStringLiteral("mennyiségi egység"), QStringLiteral("Szög")).toString(), QString());
    }

    void saveUnderAnotherWorkstationsLockChangesNothing()
    {
        Kornyezet k;
        auto& [data, prompts, w] = k;
        prompts.expectMessage();
        nyitva(w, [&] {
            doboz(w, "Text2")->setText(QStringLiteral("Szög 40 mm"));
            auto masik = zarol(data);
            kattint(w, "ok");
            masik->rollback();
            QCOMPARE(szoveg(w, "Text2"), QStringLiteral("Szög 40 mm")); // the typed value stays
            // Positions start at 0, so 2 is the third row, Szög: the failed save has not moved the
            // list.
            QCOMPARE(w.cikkszam().rs().absolutePosition(), 2);
            // The lock is gone by now, so the typed name is dropped before leaving; the check
            // after the close expects the old name still in the file.
            w.cikkszam().discardPending();
            kattint(w, "ex");
        });
        QVERIFY2(prompts.done(), qPrintable(prompts.report()));
        QCOMPARE(prompts.shown().at(0).text, QStringLiteral("A rekord még nem menthető! Próbálja újra!"));
        QCOMPARE(prompts.shown().at(0).title, QStringLiteral("UPDATE hiba! Valószínűleg futtatni kell a Dobrix programot!"));
        QCOMPARE(prompts.shown().at(0).icon, Prompts::Icon::Critical);
        QCOMPARE(data.count(kBetarol, kCikk, QStringLiteral("\"megnevezés\" = 'Szög'")), 1);
        // The lock itself wrote 'x' to TAM in every row, so this shows that its rollback left
        // nothing behind.
        QCOMPARE(data.count(kBetarol, kCikk, QStringLiteral("\"TAM\" IS NOT NULL")), 0);
    }

    // Leaving removes only an unfinished new row; a stored article whose
    // name was emptied keeps it.
    void leavingWithAnEmptyName()
    {
        Kornyezet k;
        auto& [data, prompts, w] = k;
        prompts.expectMessage(); // the new article's message
        nyitva(w, [&] {
            kattint(w, "uj");
            kattint(w, "ex");
        });
        // Three rows before and three after: the row added by "uj" had no name and went when the
        // window was left.
        QCOMPARE(data.count(kBetarol, kCikk), 3);

        prompts.expectMessage();
        nyitva(w, [&] {
            doboz(w, "Text2")->clear();
            // The article number is changed along with the emptied name, to show that leaving
            // drops the whole edit: the file still has C-3 under the name Szög.
            doboz(w, "Text1")->setText(QStringLiteral("C-99"));
            kattint(w, "ex");
        });
        QVERIFY2(prompts.done(), qPrintable(prompts.report()));
        QCOMPARE(prompts.shown().last().text, QStringLiteral("Hiányos adat kitöltés!"));
        QCOMPARE(data.count(kBetarol, kCikk), 3);
        QCOMPARE(tarolt(data, QStringLiteral("cikkszám"), QStringLiteral("Szög")).toString(), QStringLiteral("C-3"));
        QVERIFY(!w.isVisible());
    }

    void faultyMarkTogglesAndIsRecordedAfterTheSave()
    {
        Kornyezet k;
        auto& [data, prompts, w] = k;
        const QString jeloles = QStringLiteral("Cikkszám hibára jelölés (saját törzs)");
        const QString feloldas = QStringLiteral("Cikkszám hibás jelölés feloldás (saját törzs)");
        // One message covers four uses of the command: the three that succeed say nothing, and
        // only the one under the lock speaks.
        prompts.expectMessage();
        nyitva(w, [&] {
            w.cikkszam().moveFirst(); // Alátét: no mark at all
            menu(w, "CikkHibaC");
            QCOMPARE(tarolt(data, QStringLiteral("hiba"), QStringLiteral("Alátét")).toDouble(), 0.0);
            w.cikkszam().moveNext(); // Csavar: 0
            menu(w, "CikkHibaC");
            QCOMPARE(tarolt(data, QStringLiteral("hiba"), QStringLiteral("Csavar")).toDouble(), 1.0);
            menu(w, "CikkHibaC");
            QCOMPARE(tarolt(data, QStringLiteral("hiba"), QStringLiteral("Csavar")).toDouble(), 0.0);
            // Under another workstation's lock: the lock message, no change, no record.
            auto masik = zarol(data);
            menu(w, "CikkHibaC");
            masik->rollback();
            kattint(w, "ex");
        });
        QVERIFY2(prompts.done(), qPrintable(prompts.report()));
        QCOMPARE(prompts.shown().last().text, QStringLiteral("Az adat jelenleg zárolt! Próbálja újra!"));
        QCOMPARE(prompts.shown().last().title, QStringLiteral("Adatzárolás"));
        QCOMPARE(tarolt(data, QStringLiteral("hiba"), QStringLiteral("Csavar")).toDouble(), 0.0);
        // The three saved steps were no mark to 0, 0 to 1 and 1 to 0. A missing mark is treated
        // like a set one, so the first step counts as an unmarking, which gives one marking and
        // two unmarkings. The attempt under the lock adds to neither.
        QCOMPARE(naploSorok(data, jeloles), 1);
        QCOMPARE(naploSorok(data, feloldas), 2);
    }

    void deletingTheCurrentArticle()
    {
        Kornyezet k;
        auto& [data, prompts, w] = k;
        ertekek().FelhasznaloJogszint = QStringLiteral("2");
        const QString torles = QStringLiteral("Cikkszám törlése (saját törzs)");
        // Answers are used up in the order they are given: the first click on Command9 gets the
        // No, the second the Yes.
        prompts.answer(Answer::No).answer(Answer::Yes);
        nyitva(w, [&] {
            kattint(w, "Command9"); // No: nothing happens
            QCOMPARE(w.cikkszam().rs().recordCount(), 3);
            kattint(w, "Command9"); // the last row: the list stands on the new last row
            QCOMPARE(szoveg(w, "Text2"), QStringLiteral("Csavar"));
            QCOMPARE(vezerlo<QLabel>(w, "Label21")->text(), QStringLiteral("Javítás"));
            kattint(w, "ex");
        });
        QVERIFY2(prompts.done(), qPrintable(prompts.report()));
        QCOMPARE(prompts.shown().at(0).text, QStringLiteral("Törölhető a kijelölt adat?"));
        QCOMPARE(prompts.shown().at(0).title, QStringLiteral("FIGYELEM! Adatsor végleges törlése!"));
        QCOMPARE(data.count(kBetarol, kCikk), 2);
        QCOMPARE(naploSorok(data, torles), 1);
        // The bookmark is still set after the window has closed.
        QVERIFY(w.CikkKonyvjelzo.has_value());

        // A delete under another workstation's lock: the lock message, the row
        // stays, and neither the emptied-table message nor a record follows.
        data.open(kBetarol)->execute(QStringLiteral("DELETE FROM \"Cikkszám\" WHERE \"megnevezés\" <> 'Csavar'"));
        prompts.answer(Answer::Yes).expectMessage();
        nyitva(w, [&] {
            auto masik = zarol(data);
            kattint(w, "Command9");
            masik->rollback();
            QVERIFY(w.isVisible());
            kattint(w, "ex");
        });
        QVERIFY2(prompts.done(), qPrintable(prompts.report()));
        QCOMPARE(prompts.shown().last().text, QStringLiteral("Az adat jelenleg zárolt! Próbálja újra!"));
        QCOMPARE(data.count(kBetarol, kCikk), 1);
        QCOMPARE(naploSorok(data, torles), 1);

        // The last article: the emptied-table message, and the window closes.
        prompts.answer(Answer::Yes).expectMessage();
        bool bezarult = false;
        nyitva(w, [&] {
            kattint(w, "Command9");
            // There is no click on "ex" here: the window has to be closed already by the deletion
            // of its last row, so its visibility is read at once.
            bezarult = !w.isVisible();
        });
        QVERIFY2(prompts.done(), qPrintable(prompts.report()));
        QVERIFY(bezarult);
        QCOMPARE(prompts.shown().last().text, QStringLiteral("Minden adat törölve! A saját törzs üres!"));
        QCOMPARE(data.count(kBetarol, kCikk), 0);
        // Two records for three confirmed deletions, because the one under the lock did not take
        // place.
        QCOMPARE(naploSorok(data, torles), 2);
    }

    // Level "3" may see the articles and change none of them.
    void levelThreeIsRefused_data()
    {
        // Each row pairs a control's object name with the function name that the refusal message
        // must carry. The three ways to delete share one name.
        QTest::addColumn<QString>("parancs");
        QTest::addColumn<QString>("funkcio");
        QTest::newRow("delete button") << "Command9" << "Törlés";
        QTest::newRow("delete menu") << "CikkTorlC" << "Törlés";
        QTest::newRow("delete all") << "MindenTorol" << "Törlés";
        QTest::newRow("new article") << "UjCikkszam" << "Új cikkszám";
        QTest::newRow("save") << "ok" << "Mentés";
        QTest::newRow("faulty mark") << "CikkHibaC" << "Hibára jelölés";
        QTest::newRow("renaming") << "Command6" << "Be-Ki átírás!";
    }

    void levelThreeIsRefused()
    {
        QFETCH(QString, parancs);
        QFETCH(QString, funkcio);
        Kornyezet k;
        auto& [data, prompts, w] = k;
        ertekek().FelhasznaloJogszint = QStringLiteral("3");
        prompts.expectMessage();
        // It starts as true so that the final check fails if the callback did not run at all.
        bool irhato = true;
        nyitva(w, [&] {
            irhato = !doboz(w, "Text2")->isReadOnly();
            // The commands are a mix of menu actions and buttons. The name is tried as a QAction
            // first, and only when there is none is it clicked as a button.
            if (auto* a = w.findChild<QAction*>(parancs))
                a->trigger();
            else
                w.findChild<QAbstractButton*>(parancs)->click();
            kattint(w, "ex");
        });
        QVERIFY2(prompts.done(), qPrintable(prompts.report()));
        QCOMPARE(prompts.shown().at(0).text, testing::jogtalan(funkcio));
        QCOMPARE(prompts.shown().at(0).title, QStringLiteral("Jogosultság szintje: 3"));
        QVERIFY(!irhato);
        QCOMPARE(data.count(kBetarol, kCikk), 3);
        // Szög is the current row and the only one with the mark set, so a toggle that slipped
        // through would bring this count to 0.
        QCOMPARE(data.count(kBetarol, kCikk, QStringLiteral("\"hiba\" = 1")), 1);
        QCOMPARE(data.count(kRegiszt, kNaplo), 0);
    }

    // Level "3" opens the article window on stored stock that its lines no
    // longer give, moves over every row and filters the list: the stock
    // shown is the one computed, kept in the article as the program's own
    // bookkeeping, and no message comes.
    void levelThreeSeesTheComputedStockWithoutAMessage()
    {
        Kornyezet k;
        auto& [data, prompts, w] = k;
        ertekek().FelhasznaloJogszint = QStringLiteral("3");
        // The lines are matched to an article by code and name together, so both are given. BEVET
        // adds to the stock and KIVET takes from it.
        auto mozgas = [&data](const char* tabla, const char* arukod, const char* nev, double mennyiseg) {
            data.insert(QStringLiteral("polvex.qxb"), QLatin1String(tabla),
                        {{QStringLiteral("ARUKOD"), QLatin1String(arukod)}, {QStringLiteral("MEGNEVEZES"), QString::fromUtf8(nev)},
                         {QStringLiteral("MENNYISEG"), mennyiseg}});
        };
        mozgas("BEVET", "A1", "Csavar", 5);
        mozgas("BEVET", "A3", "Szög", 1);
        mozgas("KIVET", "A3", "Szög", 4);
        QStringList latott;
        nyitva(w, [&] {
            forms::DataControl& dc = *w.findChild<forms::DataControl*>(QStringLiteral("Cikkszam"));
            // The loop ends when a move fails or when moveNext has gone past the last row and
            // there is no current one. The boxes are read on each row, so latott holds what the
            // window showed and not what the file has.
            for (bool ok = dc.moveFirst(); ok && dc.rs().hasCurrentRow(); ok = dc.moveNext())
                latott.append(szoveg(w, "Text2") + QLatin1Char(' ') + szoveg(w, "Text14"));
            auto* keszleten = vezerlo<QCheckBox>(w, "Check2");
            // Two clicks switch the filter on and off again, so the list is rebuilt twice while
            // the level allows no change by the user.
            keszleten->click();
            keszleten->click();
            kattint(w, "ex");
        });
        QVERIFY2(prompts.done(), qPrintable(prompts.report()));
        QCOMPARE(prompts.shown().size(), 0);
        // Csavar goes from 0 to 5, and Szög from -2 to 1 - 4 = -3. Alátét has no lines at all and
        // keeps its stored 7.
        QCOMPARE(latott, (QStringList{"Alátét 7", "Csavar 5", "Szög -3"}));
        QCOMPARE(tarolt(data, QStringLiteral("MENNYISEG"), QStringLiteral("Csavar")).toDouble(), 5.0);
        QCOMPARE(tarolt(data, QStringLiteral("MENNYISEG"), QStringLiteral("Szög")).toDouble(), -3.0);
        QCOMPARE(tarolt(data, QStringLiteral("MENNYISEG"), QStringLiteral("Alátét")).toDouble(), 7.0);
    }

    // The filter remembers the name as the name box shows it: a name just
    // typed finds its article again in the in-stock list.
    void theInStockFilterRemembersTheTypedName()
    {
        Kornyezet k;
        auto& [data, prompts, w] = k;
        nyitva(w, [&] {
            w.findChild<forms::DataControl*>(QStringLiteral("Cikkszam"))->moveFirst();
            QCOMPARE(szoveg(w, "Text2"), QStringLiteral("Alátét")); // the one in stock
            doboz(w, "Text2")->setText(QStringLiteral("Alátét széles"));
            // Opening the window can beep on its own, so the beeps are compared with the count
            // just before the filter and not with 0.
            const int sipolt = prompts.beeps();
            vezerlo<QCheckBox>(w, "Check2")->setChecked(true);
            QCOMPARE(szoveg(w, "Text2"), QStringLiteral("Alátét széles"));
            QCOMPARE(prompts.beeps(), sipolt); // found again: no beep
            kattint(w, "ex");
        });
        QVERIFY2(prompts.done(), qPrintable(prompts.report()));
    }

    void deletingEveryListedArticle()
    {
        Kornyezet k;
        auto& [data, prompts, w] = k;
        // No to the second question deletes nothing; under a lock nothing either.
        prompts.answer(Answer::Yes).answer(Answer::No);
        // In shown() the first try takes places 0 and 1, the second 2 to 4 and the third 5 to 7.
        // That is why the lock message is looked for at place 4 below.
        prompts.answer(Answer::Yes).answer(Answer::Yes).expectMessage();
        prompts.answer(Answer::Yes).answer(Answer::Yes).expectMessage();
        nyitva(w, [&] {
            menu(w, "MindenTorol");
            QCOMPARE(data.count(kBetarol, kCikk), 3);
            auto masik = zarol(data);
            menu(w, "MindenTorol");
            masik->rollback();
            QCOMPARE(data.count(kBetarol, kCikk), 3);
            // With the in-stock filter only the articles in stock go.
            vezerlo<QCheckBox>(w, "Check2")->setChecked(true);
            menu(w, "MindenTorol");
            QVERIFY(w.isVisible());
            kattint(w, "ex");
        });
        QVERIFY2(prompts.done(), qPrintable(prompts.report()));
        QCOMPARE(prompts.shown().at(4).title, QStringLiteral("Adatzárolás"));
        // Exactly one such message, from the third try: the one under the lock must not report a
        // deletion.
        QCOMPARE(prompts.texts().count(QStringLiteral("Minden adat törölve!")), 1);
        QCOMPARE(prompts.shown().last().text, QStringLiteral("Minden adat törölve!"));
        // Csavar with 0 and Szög with -2 stay, since neither counts as in stock.
        QCOMPARE(data.count(kBetarol, kCikk), 2);
        QCOMPARE(data.count(kBetarol, kCikk, QStringLiteral("\"megnevezés\" = 'Alátét'")), 0);
        QCOMPARE(data.count(kRegiszt, kNaplo), 0);
    }

    // The window's search buttons and quick-find boxes, and its list's header.
    void searchesAndSortThroughTheWindow()
    {
        Kornyezet k;
        auto& [data, prompts, w] = k;
        // The three typed texts belong to the three clicks on Command1. The message comes with the
        // third one, when no row after Szög matches. The lower-case "c-" also shows that the case
        // of the letters does not matter.
        prompts.type(QStringLiteral("c-")).type(QStringLiteral("c-")).type(QStringLiteral("c-")).expectMessage();
        nyitva(w, [&] {
            w.cikkszam().moveFirst();
            kattint(w, "Command1"); // C-2, the row after Alátét (C-1)
            QCOMPARE(szoveg(w, "Text2"), QStringLiteral("Csavar"));
            kattint(w, "Command1");
            QCOMPARE(szoveg(w, "Text2"), QStringLiteral("Szög"));
            kattint(w, "Command1");
            // Szög was the last match, so after the message the list stands on the first row
            // again.
            QCOMPARE(szoveg(w, "Text2"), QStringLiteral("Alátét"));
            QTest::keyClicks(doboz(w, "Text34"), QStringLiteral("a3"));
            QCOMPARE(szoveg(w, "Text2"), QStringLiteral("Szög"));

            auto* fejlec = vezerlo<QTableView>(w, "DBGrid1")->horizontalHeader();
            // The header is clicked by section number, so it is made sure first that section 1 is
            // the name column.
            QCOMPARE(w.cikkszam().rs().fieldName(1), QStringLiteral("megnevezés"));
            // The signal is emitted directly in place of a mouse click, so no pixel position is
            // needed. The second click on the same column turns the order to descending, which
            // puts Szög first.
            emit fejlec->sectionClicked(1);
            emit fejlec->sectionClicked(1);
            QCOMPARE(w.cikkszam().sortOrder(), QStringLiteral("[megnevezés] DESC"));
            QCOMPARE(szoveg(w, "Text2"), QStringLiteral("Szög"));
            kattint(w, "ex");
        });
        QVERIFY2(prompts.done(), qPrintable(prompts.report()));
        QCOMPARE(prompts.shown().last().text, QStringLiteral("Nincs ilyen cikkszám! Keressen újra, vagy tallózzon a listában!"));
        QCOMPARE(vezerlo<QTableView>(w, "DBGrid1")->model()->columnCount(), 39);
    }

    // The help command shows the window's own help file over the disabled
    // article window, which is activated again when the help closes.
    void helpShowsTheArticleTopic()
    {
        testing::DataFolder data;
        cikkek(data);
        testing::ScriptedPrompts prompts;
        // As in the program, both are the run's window objects.
        auto& w = forms::Ablakok::peldany<cikkszamform>();
        auto& help = forms::Ablakok::peldany<HelpFormXZir>();
        QString sugo;
        bool tiltva = false;
        // The handler is set up before the menu command, because the test goes on after that
        // command only once the help has closed. The zero timer puts the reading and the closing
        // off to the event loop, after the opening has finished.
        auto c = QObject::connect(&help, &forms::Ablak::megnyitva, &help, [&] {
            QTimer::singleShot(0, &help, [&] {
                sugo = help.findChild<QTextEdit*>(QStringLiteral("RichTextBox1"))->toPlainText();
                tiltva = !w.isEnabled();
                help.close();
            });
        });
        nyitva(w, [&] {
            // The list is moved off the last row so that finding Szög after the help shows that
            // the activation ran again.
            w.cikkszam().moveFirst();
            menu(w, "Segedlet");
            QCOMPARE(szoveg(w, "Text2"), QStringLiteral("Szög")); // activated again: the last row
            kattint(w, "ex");
        });
        // The help window lives on after this test, and the handler refers to local variables of
        // the test, so a later opening would reach variables that no longer exist.
        QObject::disconnect(c);
        QVERIFY2(prompts.done(), qPrintable(prompts.report()));
        QVERIFY(tiltva);
        QVERIFY(sugo.startsWith(QStringLiteral("Cikkszámtörzs – segédlet")));
        QVERIFY(sugo.contains(QStringLiteral("Hiányos adat kitöltés!")));
        QVERIFY(ertekek().SegedletKulcs.isEmpty());
    }

    void barcodeEntryAndTheNarrowWindow()
    {
        Kornyezet k;
        auto& [data, prompts, w] = k;
        nyitva(w, [&] {
            w.activateWindow();
            // QApplication::focusWidget gives a result only while one of the program's windows is
            // active, so the focus check below has to wait for that.
            QVERIFY(QTest::qWaitForWindowActive(&w));
            menu(w, "Vonalkod");
            QCOMPARE(vezerlo<QLabel>(w, "Label21")->text(), QStringLiteral("Vonalkód beadása..."));
            QCOMPARE(QApplication::focusWidget(), doboz(w, "Text36"));
            // Moving the focus away from Text36 ends the barcode entry, and the label goes back to
            // its normal text.
            doboz(w, "Text25")->setFocus();
            QCOMPARE(vezerlo<QLabel>(w, "Label21")->text(), QStringLiteral("Javítás"));

            auto* lista = vezerlo<QWidget>(w, "DBGrid1");
            w.resize(1000, w.height());
            // The window keeps 383 pixels beside the list, so at a width of 1000 the list gets
            // 617.
            QCOMPARE(lista->width(), 1000 - 383);
            QCOMPARE(vezerlo<QWidget>(w, "Cikkszam")->width(), 1000 - 383);
            // At 15 twips to the pixel, 5745 twips are the same 383 pixels. A width of 300 would
            // leave the list with -83, so it stays at 617.
            w.resize(300, w.height()); // narrower than 5745 twips: the list keeps its width
            QCOMPARE(lista->width(), 1000 - 383);
            kattint(w, "ex");
        });
        QVERIFY(prompts.shown().isEmpty());
    }
};

// QTEST_MAIN supplies the QApplication that the widgets need. The class with Q_OBJECT is defined
// in this .cpp, so its moc file has to be included after it.
QTEST_MAIN(TestCikkszamform)
#include "tst_cikkszamform.moc"
