// The stock query, headless: its opening with the article check, the
// activation figures, the totals and period queries, the movement lists by
// name and goods code with their re-sort, the list reset, the searches,
// quick finds and quick filters, and the stock report.
#include "KeszletTeszt.h"
#include "PdfSzoveg.h"
#include "SqlNaplo.h"
#include "app/PolvexFormX.h"
#include "articles/cikkszamform.h"
#include "platform/forms/DataControl.h"
#include "platform/print/JelentesElonezet.h"
#include "shell/AblakJegyzek.h"
#include "shell/nyomtatas/NyomtatasiLapok.h"
#include "stock/CiksszamListaFormX.h"
#include "stock/KeszletAdatok.h"

#include <QBuffer>
#include <QDateEdit>
#include <QGroupBox>
#include <QHeaderView>
#include <QPushButton>
#include <QTableView>
#include <QTimer>
#include <QToolButton>

using namespace polvex;
using namespace keszletteszt;
using Answer = desktop::Prompts::Answer;

namespace {

// Fetches the window through the form registry at each use. The tests rely on what it keeps
// between two openings, as linesByNameAndGoodsCode does with its goods-code filter.
CiksszamListaFormX& ablak()
{
    return forms::Ablakok::peldany<CiksszamListaFormX>();
}

// Reads one column of a list from top to bottom as text, so a test can compare contents and order
// in a single QCOMPARE. Quantities come out in their shortest form: 3.0 is "3", while 1.5 stays
// "1.5".
QStringList oszlop(forms::DataControl& lista, const QString& mezo)
{
    QStringList ki;
    for (const QVariant& v : lista.rs().columnValues(mezo))
        ki.append(v.toString());
    return ki;
}

// Clicks a frame on its own surface, 4 pixels from the right edge and 6 from the top, since a
// click that lands on a control inside the frame does not count as a frame click. A control moved
// into that corner would break the tests that use this.
void keretKattintas(QWidget& w, const char* keret)
{
    auto* k = vezerlo<QGroupBox>(w, keret);
    QTest::mouseClick(k, Qt::LeftButton, {}, QPoint(k->width() - 4, 6));
}

// Emits the header's signal instead of clicking it with the mouse, so a column far to the right,
// such as 19, is reached without scrolling. The number is the logical section index, which stays
// the same wherever the column is displayed.
void fejlecKattintas(QWidget& w, const char* racs, int oszlop)
{
    auto* t = vezerlo<QTableView>(w, racs);
    emit t->horizontalHeader()->sectionClicked(oszlop);
}

// Articles Alátét, Csavar, Szög; receipts and issues of Csavar (code X) and Szög.
void alapAdatok(Vilag& v)
{
    // The goods codes A, X and Y differ from article to article, so a filter by code can be told
    // from one by name. Totals over these rows are worked out by hand in the tests; changing a
    // quantity or price here changes them.
    v.cikk("C-1", "Alátét", {{"ARUKOD", "A"}, {"MENNYISEG", 5}, {"NETTO", 10}, {"BESZNETTO", 4}});
    v.cikk("C-2", "Csavar", {{"ARUKOD", "X"}, {"MENNYISEG", 10}, {"NETTO", 3}, {"BESZNETTO", 2}});
    v.cikk("C-3", "Szög", {{"ARUKOD", "Y"}, {"MENNYISEG", 0}});
    const QDate tegnap = v.ma().addDays(-1);
    // The newer Csavar receipt is entered before the older one. A list that shows 3 before 10 has
    // therefore been sorted by date and is not just in the order of entry.
    v.sor("BEVET", "Csavar", 10, {{"ARUKOD", "X"}}, tegnap);
    v.sor("BEVET", "Szög", 4, {{"ARUKOD", "Y"}}, tegnap);
    v.sor("BEVET", "Csavar", 3, {{"ARUKOD", "X"}}, tegnap.addDays(-1));
    v.sor("KIVET", "Csavar", 2, {{"ARUKOD", "X"}}, tegnap);
    // Lower-case name and another goods code on purpose: this line belongs to Csavar when the
    // lines are chosen by name, but drops out when they are chosen by code X.
    v.sor("KIVET", "csavar", 1, {{"ARUKOD", "Z"}}, tegnap);
}

} // namespace

// Each test builds its own Vilag, fills it, and passes its checks to nyitva as a callback that
// runs while the window is open. A failed QCOMPARE or QVERIFY inside such a callback returns from
// the callback only, so the statements after nyitva still run. Scripted answers and expected
// messages must be set before the step that raises them.
class TestCiksszamListaFormX : public QObject {
    Q_OBJECT

private slots:
    // Checks the figures computed when the window is activated. Today's receipts are quantity
    // times price: 2 × 100 + 1.5 × 10 = 215 by NETTO, and 2 × 60 + 1.5 × 5 = 127.5 by BESZERZAR.
    void activationFigures()
    {
        Vilag v;
        // Zero, negative, unset and positive stock, one article each. The expected count is 2, so
        // the three articles without positive stock are not all counted.
        v.cikk("C-1", "A", {{"MENNYISEG", 0}});
        v.cikk("C-2", "B", {{"MENNYISEG", -2}});
        v.cikk("C-3", "C", {});
        v.cikk("C-4", "D", {{"MENNYISEG", 5}});
        v.sor("BEVET", "A", 2, {{"NETTO", 100}, {"BESZERZAR", 60}});
        v.sor("BEVET", "B", 1.5, {{"NETTO", 10}, {"BESZERZAR", 5}});
        // At 7 × 1000 this line would swamp the sum of 215 if the date condition were lost. It
        // still counts among the three lines of the receipt list, which is not limited to today.
        v.sor("BEVET", "C", 7, {{"NETTO", 1000}}, v.ma().addDays(-1)); // not today
        nyitva(ablak(), [&] {
            QCOMPARE(cimke(ablak(), "Label1"), QStringLiteral("Nullás készlet száma: 2"));
            QCOMPARE(cimke(ablak(), "Label22"), QStringLiteral("Mai napi bevét: 215"));
            QCOMPARE(cimke(ablak(), "Label24"), QStringLiteral("Mai  napi   beszerzés: 127,5"));
            // No issue today: the labels keep their captions.
            QCOMPARE(cimke(ablak(), "Label23"), QStringLiteral("Mai napi  kivét:"));
            QCOMPARE(cimke(ablak(), "Label25"), QStringLiteral("Kivét beszerzési áron:"));
            QCOMPARE(ablak().bevet().rs().recordCount(), 3); // base state: every line
            // The warranty pickers hold no date and show none.
            for (const char* p : {"DTPicker1", "DTPicker2"})
                QCOMPARE(ablak().findChild<QDateEdit*>(QLatin1String(p))->text().trimmed(), QString());
            QCOMPARE(ablak().windowTitle(), QStringLiteral("Egyszerűsített raktár lekérdezés-készletezés - PolvexW"));
            // The article master shows the query's caption at its next showing.
            QCOMPARE(ablakNevSzerint(QStringLiteral("cikkszamform"))->windowTitle(),
                     QStringLiteral("Áruk, szolgáltatások  -  Fakturon"));
        });
        QVERIFY2(v.prompts.done(), qPrintable(v.prompts.report()));
    }

    // The opening reads each list once, in its base state, along an index
    // that gives its order (no sort of the lines); the next activation reads
    // them again.
    void eachListIsReadOnceAtTheOpening()
    {
        Vilag v;
        alapAdatok(v);
        // Fragments that identify one list's base query: its start, its table and its full
        // ordering. The trailing rowid makes the order definite where the other keys are equal.
        const QStringList cikkek{"SELECT rowid FROM", "\"Cikkszám\"", "ORDER BY \"megnevezés\", rowid"};
        const QStringList bevet{"SELECT rowid FROM", "\"BEVET\"", "ORDER BY \"MEGNEVEZES\", \"BEDATUM\", rowid"};
        const QStringList kivet{"SELECT rowid FROM", "\"KIVET\"", "ORDER BY \"MEGNEVEZES\", \"KIDATUM\", rowid"};
        // Started before the window opens, because the counts below must include the statements
        // run by the opening itself.
        testing::SqlNaplo naplo;
        nyitva(ablak(), [&] {
            QCOMPARE(naplo.hanyszor(cikkek), 1);
            QCOMPARE(naplo.hanyszor(bevet), 1);
            QCOMPARE(naplo.hanyszor(kivet), 1);
            QCOMPARE(oszlop(ablak().bevet(), "MEGNEVEZES"), (QStringList{"Csavar", "Csavar", "Szög"}));
            QCOMPARE(oszlop(ablak().bevet(), "MENNYISEG"), (QStringList{"3", "10", "4"}));
            // A second activation without closing the window. The counts go from 1 to 2, which
            // shows that each list is read exactly once more and not served from the earlier
            // reading.
            ablak().aktivalasUjra();
            QCOMPARE(naplo.hanyszor(cikkek), 2);
            QCOMPARE(naplo.hanyszor(bevet), 2);
            QCOMPARE(naplo.hanyszor(kivet), 2);
        });
        auto fo = v.data.open(kPolvex);
        int tervek = 0;
        for (const QString& s : naplo.utasitasok()) {
            // Only the two movement lists match here. The article query orders by "megnevezés", in
            // other letters, and its table is in the other database file, so its plan could not be
            // asked from this one.
            const bool lista = s.startsWith(QLatin1String("SELECT rowid FROM")) && s.contains(QLatin1String("ORDER BY \"MEGNEVEZES\""));
            // Today's figures find the day's lines on the date's index.
            const bool napi = s.contains(QLatin1String("total(")) && s.contains(QLatin1String("DATUM\" = ?"));
            if (!lista && !napi)
                continue;
            // The plan is asked with the values the statement needs: the day's figures have one
            // placeholder, for the date, and the list queries have none.
            const QString terv = testing::lekerdezesiTerv(*fo, s, napi ? QVariantList{v.ma()} : QVariantList{});
            // In SQLite's plan text TEMP B-TREE means the rows are sorted separately, and SCAN
            // followed by nothing but the table name means the whole table is read. A walk along
            // an index adds USING INDEX to the line and passes.
            QVERIFY2(!terv.contains(QLatin1String("TEMP B-TREE")) && !terv.contains(QRegularExpression("SCAN (BEVET|KIVET)$")),
                     qPrintable(s + QLatin1Char('\n') + terv));
            ++tervek;
        }
        // Guards against a loop that checks nothing: if the wording of the queries changes and the
        // filters above stop matching, the count falls short of 8 and the test fails.
        QCOMPARE(tervek, 8); // two lists and two days' figures, at each of the two activations
    }

    // Every listed header sort of the two movement lists reads the lines'
    // keys along an index of the Hungarian order (no sort of the lines, no
    // line read), and the list comes in the header's order: names equal but
    // for letter case by the second key, then as entered.
    void headerSortsWalkAnIndex_data()
    {
        QTest::addColumn<QString>("racs");
        QTest::addColumn<int>("pozicio");
        QTest::addColumn<QString>("rend");
        QTest::addColumn<QString>("index");
        QTest::addColumn<QStringList>("vart"); // the quantities in the list's order
        // Alátét of three days ago (3) comes before alátét of two days ago (4) because the names
        // are equal but for case and the date decides. The two Csavar lines also share their date,
        // so 10 precedes 9 as entered.
        QTest::newRow("receipts by name") << "DataGrid1" << 0 << "ORDER BY \"MEGNEVEZES\", \"BEDATUM\", rowid"
                                          << "BEVET_MEGNEVEZES" << QStringList{"3", "4", "10", "9", "2"};
        // ábel comes first, then Ádám and ádám by date, then the two Béla lines as entered. An
        // order by plain character codes would put Béla before the accented names.
        QTest::newRow("receipts by seller") << "DataGrid1" << 1 << "ORDER BY \"ELADONEV\", \"BEDATUM\", rowid"
                                            << "BEVET_ELADONEV_BEDATUM" << QStringList{"2", "3", "4", "10", "9"};
        QTest::newRow("receipts by date") << "DataGrid1" << 19 << "ORDER BY \"BEDATUM\", \"MEGNEVEZES\", rowid"
                                          << "BEVET_BEDATUM" << QStringList{"3", "4", "2", "10", "9"};
        QTest::newRow("issues by name") << "DataGrid2" << 0 << "ORDER BY \"MEGNEVEZES\", \"KIDATUM\", rowid"
                                        << "KIVET_MEGNEVEZES" << QStringList{"6", "1", "7", "5"};
        QTest::newRow("issues by recipient") << "DataGrid2" << 1 << "ORDER BY \"VEVONEV\", \"KIDATUM\", rowid"
                                             << "KIVET_VEVONEV_KIDATUM" << QStringList{"1", "7", "5", "6"};
        // The older day holds szög (1) and Szög (7), equal in name and so in order of entry. On
        // the newer day Alma (6) precedes Szög (5), although Szög was entered first.
        QTest::newRow("issues by date") << "DataGrid2" << 18 << "ORDER BY \"KIDATUM\", \"MEGNEVEZES\", rowid"
                                        << "KIVET_KIDATUM_MEGNEVEZES" << QStringList{"1", "7", "6", "5"};
    }
    void headerSortsWalkAnIndex()
    {
        QFETCH(QString, racs);
        QFETCH(int, pozicio);
        QFETCH(QString, rend);
        QFETCH(QString, index);
        QFETCH(QStringList, vart);
        Vilag v;
        // An article is needed even though only movement lines are tested: with an empty article
        // table the window refuses to open, as articleCheck shows.
        v.cikk("C-1", "Alma");
        const QDate t1 = v.ma().addDays(-1), t2 = t1.addDays(-1), t3 = t2.addDays(-1);
        v.sor("BEVET", "Csavar", 10, {{"ELADONEV", "Béla"}}, t1);
        v.sor("BEVET", "alátét", 4, {{"ELADONEV", "ádám"}}, t2);
        v.sor("BEVET", "Alátét", 3, {{"ELADONEV", "Ádám"}}, t3);
        v.sor("BEVET", "Csavar", 9, {{"ELADONEV", "Béla"}}, t1);
        v.sor("BEVET", "Zsanér", 2, {{"ELADONEV", "ábel"}}, t2);
        v.sor("KIVET", "Szög", 5, {{"VEVONEV", "Cili"}}, t1);
        v.sor("KIVET", "szög", 1, {{"VEVONEV", "cili"}}, t2);
        v.sor("KIVET", "Alma", 6, {{"VEVONEV", "Zoli"}}, t1);
        v.sor("KIVET", "Szög", 7, {{"VEVONEV", "Cili"}}, t2);
        const bool bevet = racs == QLatin1String("DataGrid1");
        testing::SqlNaplo naplo;
        QStringList sorrend;
        nyitva(ablak(), [&] {
            // Only the order is taken while the window is open; the comparison and the look at the
            // query plan follow after it has closed.
            fejlecKattintas(ablak(), qPrintable(racs), pozicio);
            sorrend = oszlop(bevet ? ablak().bevet() : ablak().kivet(), QStringLiteral("MENNYISEG"));
        });
        QCOMPARE(sorrend, vart);
        const QString tabla = bevet ? QStringLiteral("\"BEVET\"") : QStringLiteral("\"KIVET\"");
        // Collects the queries of the tested table that carry the expected ordering. For the two
        // rows sorted by name, the base query of the opening has that same ordering too, so the
        // last match is the one examined.
        QStringList rendezo;
        for (const QString& s : naplo.utasitasok())
            if (s.startsWith(QLatin1String("SELECT rowid FROM")) && s.contains(tabla) && s.contains(rend))
                rendezo.append(s);
        QVERIFY(!rendezo.isEmpty());
        const QString terv = testing::lekerdezesiTerv(*v.data.open(kPolvex), rendezo.last());
        // COVERING means that SQLite answers from the index alone and does not touch the table's
        // rows. The index name is matched as a substring, so the name in the data table may also
        // be the beginning of a longer one.
        QVERIFY2(terv.contains(QStringLiteral("USING COVERING INDEX ") + index) && !terv.contains(QLatin1String("TEMP B-TREE")),
                 qPrintable(rendezo.last() + QLatin1Char('\n') + terv));
    }

    // Opens the window by the main window's own button. The main window must be disabled while the
    // query is open and enabled again once it has closed.
    void openedFromTheMainWindow()
    {
        Vilag v;
        v.cikk("C-1", "A", {});
        PolvexFormX fo;
        QVERIFY(fo.inditas());
        bool tiltva = false;
        // The disabled state can only be seen while the query is open, so it is noted in this
        // callback and checked later. Kilepes then closes the window, which lets the click below
        // return.
        const auto k = testing::amikorNyitva(ablak(), [&] {
            tiltva = !fo.isEnabled();
            ablak().Kilepes();
        });
        testing::belepes(fo);
        fo.findChild<QToolButton*>(QStringLiteral("Command5"))->click();
        // The callback holds references to this test's local variables. Left connected, a later
        // opening of the window would write to variables that no longer exist.
        QObject::disconnect(k);
        QVERIFY(tiltva);
        QVERIFY(fo.isEnabled());
        QCOMPARE(ertekek().MenubolNyitva, 1);
        forms::Ablakok::mindTorol();
    }

    void articleCheck_data()
    {
        QTest::addColumn<bool>("fajlNincs");
        QTest::addColumn<QString>("uzenet");
        QTest::addColumn<QString>("cim");
        QTest::newRow("empty article table") << false << QStringLiteral("Törzsadat hiba! Nincs cikkszámtörzs felvéve!")
                                             << QStringLiteral("Hiba: cikkszám");
        QTest::newRow("no article file") << true << QStringLiteral("Lemezhiba, nem található az adatbázis! A program kilép!")
                                         << QStringLiteral("SÚLYOS HIBA!");
    }

    // In both cases one message appears and the window never opens, so the callback given to
    // nyitva must not run. Only the missing file also asks for the program to end; an empty table
    // leaves it running.
    void articleCheck()
    {
        QFETCH(bool, fajlNincs);
        QFETCH(QString, uzenet);
        QFETCH(QString, cim);
        Vilag v;
        testing::RecordingEnd vege;
        if (fajlNincs)
            QVERIFY(v.data.remove(kBetarol));
        // Announced before the opening, because the message comes up during it.
        v.prompts.expectMessage();
        bool megjelent = false;
        nyitva(ablak(), [&] { megjelent = true; });
        QVERIFY(!megjelent);
        QCOMPARE(v.prompts.shown().last().text, uzenet);
        QCOMPARE(v.prompts.shown().last().title, cim);
        QCOMPARE(vege.requested(), fajlNincs);
        QVERIFY2(v.prompts.done(), qPrintable(v.prompts.report()));
    }

    // Stock is 5 + 10 + 0 + 4 + 100 = 119. The sales value is 50 + 30 + 12 + 100 = 192 and the
    // purchase value 20 + 20 + 10 = 50, where an article without a price adds nothing.
    void totals()
    {
        Vilag v;
        alapAdatok(v);
        v.cikk("C-4", "Csavar", {{"ARUKOD", "X2"}, {"MENNYISEG", 4}, {"NETTO", 3}, {"BESZNETTO", 2.5}});
        v.cikk("C-5", "csavar", {{"ARUKOD", "X3"}, {"MENNYISEG", 100}, {"NETTO", 1}});
        nyitva(ablak(), [&] {
            menu(ablak(), "OsszKeszlet");
            QCOMPARE(cimke(ablak(), "Label6"), QStringLiteral("Készlet: 119"));
            QCOMPARE(cimke(ablak(), "Label19"), QStringLiteral("Nettó eladási érték: 192"));
            QCOMPARE(cimke(ablak(), "Label20"), QStringLiteral("Nettó beszerzési ár: 50"));
            // Zero marks that the lists are away from their base state; the next click in the
            // article list resets them and sets it to 1, as periods checks.
            QCOMPARE(ablak().ListaAlaphelyzetJelzo, 0);
            // The same-name total: "Csavar" twice, "csavar" apart.
            QVERIFY(ablak().cikkszam().moveTo(1));
            QCOMPARE(ablak().cikkszam().rs().value(QStringLiteral("megnevezés")).toString(), QStringLiteral("Csavar"));
            // Only C-2 and C-4 are summed: 10 + 4 = 14 pieces, 30 + 12 = 42 at the sales price, 20
            // + 10 = 30 at the purchase price. The 100 pieces of "csavar" stay out, unlike in the
            // movement lists, where case does not matter.
            keretKattintas(ablak(), "Frame3");
            QCOMPARE(cimke(ablak(), "Label6"), QStringLiteral("Készlet: 14"));
            QCOMPARE(cimke(ablak(), "Label19"), QStringLiteral("Nettó eladási érték: 42"));
            QCOMPARE(cimke(ablak(), "Label20"), QStringLiteral("Nettó beszerzési ár: 30"));
        });
    }

    void periods_data()
    {
        QTest::addColumn<int>("tol"); // days from today
        QTest::addColumn<int>("ig");
        QTest::addColumn<QString>("nyereseg");
        QTest::addColumn<QString>("forgalom");
        QTest::addColumn<int>("bevetSorok");
        // Yesterday: receipts 10 @60 and 4 @0, issues 2 @100 and 1 @50.
        QTest::newRow("yesterday") << -1 << -1 << QStringLiteral("-350") << QStringLiteral("-11") << 2;
        // The older receipt joins in with 3 @10. The result is 250 - 630 = -380 and the quantity 3
        // - 17 = -14.
        QTest::newRow("two days") << -2 << -1 << QStringLiteral("-380") << QStringLiteral("-14") << 3;
        QTest::newRow("today only: nothing") << 0 << 0 << QStringLiteral("0") << QStringLiteral("0") << 0;
        // A reversed period is not swapped round: it selects no line and both figures are 0.
        QTest::newRow("from after to") << 0 << -2 << QStringLiteral("0") << QStringLiteral("0") << 0;
    }

    // The result is issues at NETTO minus receipts at BESZERZAR, for yesterday 2 × 100 + 1 × 50 -
    // 10 × 60 = -350. The turnover is the quantity issued minus the quantity received, 3 - 14 =
    // -11.
    void periods()
    {
        QFETCH(int, tol);
        QFETCH(int, ig);
        QFETCH(QString, nyereseg);
        QFETCH(QString, forgalom);
        QFETCH(int, bevetSorok);
        Vilag v;
        v.cikk("C-1", "Csavar", {{"MENNYISEG", 1}});
        const QDate tegnap = v.ma().addDays(-1);
        // The 999 here and in the issue below stands in the price column that must not be used for
        // that direction. Mixing up the two columns would throw the result far off.
        v.sor("BEVET", "Csavar", 10, {{"BESZERZAR", 60}, {"NETTO", 999}}, tegnap);
        v.sor("BEVET", "Szög", 4, {}, tegnap);
        v.sor("BEVET", "Csavar", 3, {{"BESZERZAR", 10}}, tegnap.addDays(-1));
        v.sor("KIVET", "Csavar", 2, {{"NETTO", 100}, {"BESZERZAR", 999}}, tegnap);
        v.sor("KIVET", "Szög", 1, {{"NETTO", 50}}, tegnap);
        nyitva(ablak(), [&] {
            for (const char* p : {"DTPicker3", "DTPicker5"})
                vezerlo<QDateEdit>(ablak(), p)->setDate(v.ma().addDays(tol));
            for (const char* p : {"DTPicker4", "DTPicker6"})
                vezerlo<QDateEdit>(ablak(), p)->setDate(v.ma().addDays(ig));
            keretKattintas(ablak(), "Frame4");
            QCOMPARE(cimke(ablak(), "Label21"), nyereseg);
            QCOMPARE(ablak().bevet().rs().recordCount(), bevetSorok);
            keretKattintas(ablak(), "Frame5");
            QCOMPARE(cimke(ablak(), "Label27"), forgalom);
            QCOMPARE(ablak().ListaAlaphelyzetJelzo, 0);
            // A click on a picker inside the frame is no frame click.
            vezerlo<QLabel>(ablak(), "Label27")->setText(QStringLiteral("x"));
            // The label was set to "x" as a marker. Had the click counted as one on the frame, the
            // turnover would have been worked out again and the marker overwritten.
            QTest::mouseClick(vezerlo<QDateEdit>(ablak(), "DTPicker5"), Qt::LeftButton);
            QCOMPARE(cimke(ablak(), "Label27"), QStringLiteral("x"));
            // The next click in the article list puts the lists back and resets the labels.
            QTest::mouseClick(vezerlo<QTableView>(ablak(), "DBGrid1")->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
            QCOMPARE(cimke(ablak(), "Label21"), QStringLiteral("-"));
            QCOMPARE(cimke(ablak(), "Label27"), QStringLiteral("x")); // its own frame only
            QCOMPARE(ablak().bevet().rs().recordCount(), 3);
            QCOMPARE(ablak().ListaAlaphelyzetJelzo, 1);
        });
    }

    // By name, Csavar has receipts of 10 + 3 = 13 and issues of 2 + 1 = 3. By goods code X the
    // issue with code Z falls out, leaving one issue line and a quantity of 2.
    void linesByNameAndGoodsCode()
    {
        Vilag v;
        alapAdatok(v);
        nyitva(ablak(), [&] {
            QVERIFY(ablak().cikkszam().moveTo(1)); // Csavar, X
            QTest::mouseClick(vezerlo<QPushButton>(ablak(), "Command5"), Qt::LeftButton);
            // By name as the database compares: "csavar" is the same name.
            QCOMPARE(ablak().bevet().rs().recordCount(), 2);
            QCOMPARE(ablak().kivet().rs().recordCount(), 2);
            QCOMPARE(cimke(ablak(), "Label29"), QStringLiteral("13"));
            QCOMPARE(cimke(ablak(), "Label31"), QStringLiteral("3"));
            QTest::mouseClick(vezerlo<QPushButton>(ablak(), "Command6"), Qt::LeftButton);
            QVERIFY(ablak().ArukodSzures);
            QCOMPARE(ablak().kivet().rs().recordCount(), 1);
            QCOMPARE(cimke(ablak(), "Label31"), QStringLiteral("2"));
            // By date, then name: the older receipt first.
            QCOMPARE(oszlop(ablak().bevet(), QStringLiteral("MENNYISEG")), (QStringList{"3", "10"}));
        });
        // Another opening keeps the goods-code filter for the header re-sort.
        nyitva(ablak(), [&] {
            QCOMPARE(ablak().bevet().rs().recordCount(), 3);
            // Column 19 is the receipt date. All three receipts were listed a moment ago, yet the
            // sort returns only the two with code X, because the filter set in the previous
            // opening still applies.
            fejlecKattintas(ablak(), "DataGrid1", 19);
            QCOMPARE(oszlop(ablak().bevet(), QStringLiteral("MENNYISEG")), (QStringList{"3", "10"}));
            // An unlisted header reads the present query again.
            v.sor("BEVET", "Csavar", 7, {{"ARUKOD", "X"}});
            // The line just added appears only if the query is run again. The count goes from 2 to
            // 3 and the goods-code filter stays in force, since Szög is still missing.
            fejlecKattintas(ablak(), "DataGrid1", 11);
            QCOMPARE(ablak().bevet().rs().recordCount(), 3);
            // "Megn." ends the goods-code filter: a listed header gives all lines again.
            QVERIFY(ablak().cikkszam().moveTo(1));
            QTest::mouseClick(vezerlo<QPushButton>(ablak(), "Command5"), Qt::LeftButton);
            // Again three lines, but chosen by name this time: the Csavar receipts of 3, 10 and 7.
            QCOMPARE(ablak().bevet().rs().recordCount(), 3);
            QVERIFY(!ablak().ArukodSzures);
            fejlecKattintas(ablak(), "DataGrid2", 0);
            QCOMPARE(oszlop(ablak().kivet(), QStringLiteral("MEGNEVEZES")), (QStringList{"Csavar", "csavar"}));
        });
    }

    // The button to press, the reply typed into its prompt, and the article expected. The name
    // pattern "sz?g" shows that ? stands for one character and that case is ignored. No article
    // has a remark, so the search for "ment" must fail.
    void searches_data()
    {
        QTest::addColumn<QString>("gomb");
        QTest::addColumn<QString>("valasz");
        QTest::addColumn<QString>("talalt"); // the article number found, empty: the message
        QTest::newRow("article number") << "Command1" << "C-3" << "C-3";
        QTest::newRow("name with a wildcard") << "Command2" << "sz?g" << "C-3";
        QTest::newRow("no such name") << "Command2" << "Zsanér" << "";
        QTest::newRow("a malformed pattern finds nothing") << "Command2" << "[Cs" << "";
        QTest::newRow("remark") << "Command4" << "ment" << "";
    }

    void searches()
    {
        QFETCH(QString, gomb);
        QFETCH(QString, valasz);
        QFETCH(QString, talalt);
        Vilag v;
        alapAdatok(v);
        // The reply is queued in advance because the click on the search button asks for it at
        // once.
        v.prompts.type(valasz);
        if (talalt.isEmpty())
            v.prompts.expectMessage();
        nyitva(ablak(), [&] {
            ablak().findChild<QPushButton*>(gomb)->click();
            // A search without a match leaves the current article where it was, on C-1, the first
            // in the list.
            QCOMPARE(ablak().cikkszam().rs().value(QStringLiteral("cikkszám")).toString(),
                     talalt.isEmpty() ? QStringLiteral("C-1") : talalt);
        });
        QVERIFY2(v.prompts.done(), qPrintable(v.prompts.report()));
        if (talalt.isEmpty())
            QVERIFY(v.prompts.shown().last().text.startsWith(QStringLiteral("Nincs ilyen")));
    }

    // The first half covers the boxes that jump to an article, the second the box that filters the
    // receipts. None of these inputs may raise a prompt, not even an unfinished pattern.
    void quickFindsAndFilters()
    {
        Vilag v;
        alapAdatok(v);
        v.cikk("C-12", "Zsanér", {{"ARUKOD", "Q"}});
        v.sor("BEVET", "O'Brien csap", 1);
        v.sor("BEVET", "50% akció", 1);
        nyitva(ablak(), [&] {
            auto* szam = vezerlo<QLineEdit>(ablak(), "Text32");
            auto* nev = vezerlo<QLineEdit>(ablak(), "Text33");
            nev->setText(QStringLiteral("Sz"));
            QCOMPARE(ablak().cikkszam().rs().value(QStringLiteral("cikkszám")).toString(), QStringLiteral("C-3"));
            // Typed key by key, so the search runs for each beginning. "C-1" already fits the
            // first article, and the last key must move on to C-12.
            QTest::keyClicks(szam, QStringLiteral("C-12"));
            QCOMPARE(nev->text(), QString());
            QCOMPARE(ablak().cikkszam().rs().value(QStringLiteral("cikkszám")).toString(), QStringLiteral("C-12"));
            QCOMPARE(szam->text(), QStringLiteral("C-12")); // untouched by the boxes it empties
            // An unclosed bracket as a pattern must do no harm, and typing in this box still
            // empties the others.
            vezerlo<QLineEdit>(ablak(), "Text34")->setText(QStringLiteral("["));
            QCOMPARE(szam->text(), QString());

            auto* szuro = vezerlo<QLineEdit>(ablak(), "Text36");
            // The apostrophe must reach the database as part of the text and not end a string in
            // the query. The match also ignores case and is found at the beginning of the name.
            szuro->setText(QStringLiteral("o'b"));
            QCOMPARE(oszlop(ablak().bevet(), QStringLiteral("MEGNEVEZES")), QStringList{"O'Brien csap"});
            // Here _ and % act as wildcards of LIKE: 5, then 0 for _, then "% " for %, then "ak".
            // Were % taken literally, the blank before "akció" would prevent the match.
            szuro->setText(QStringLiteral("5_%ak"));
            QCOMPARE(oszlop(ablak().bevet(), QStringLiteral("MEGNEVEZES")), QStringList{"50% akció"});
            szuro->setText(QStringLiteral("*"));
            QCOMPARE(ablak().bevet().rs().recordCount(), 0); // a plain letter here
            szuro->setText(QStringLiteral("[a"));
            QCOMPARE(ablak().bevet().rs().recordCount(), 0);
            szuro->clear();
            // The three receipts of alapAdatok and the two added here: an empty filter gives back
            // the full list and its base state.
            QCOMPARE(ablak().bevet().rs().recordCount(), 5);
            QCOMPARE(ablak().ListaAlaphelyzetJelzo, 1);
        });
        QVERIFY2(v.prompts.done(), qPrintable(v.prompts.report()));
    }

    void articleSort()
    {
        Vilag v;
        alapAdatok(v);
        nyitva(ablak(), [&] {
            // Clicking the same header twice turns the order round, so the names come out
            // descending.
            fejlecKattintas(ablak(), "DBGrid1", 1);
            fejlecKattintas(ablak(), "DBGrid1", 1);
            QCOMPARE(oszlop(ablak().cikkszam(), QStringLiteral("megnevezés")), (QStringList{"Szög", "Csavar", "Alátét"}));
            fejlecKattintas(ablak(), "DBGrid1", 3); // "mennyiségi egység", a name with a blank
            // The brackets keep the two words together as one column name. No direction follows,
            // so the descending order of the previous column is not carried over.
            QCOMPARE(ablak().cikkszam().sortOrder(), QStringLiteral("[mennyiségi egység]"));
        });
    }

    // Articles with the same goods code and name share one line: Csavar has 10 + 4 = 14 pieces
    // worth 10 × 2 + 4 × 3 = 32. Negative stock is kept, with a value of -1 × 5 = -5.
    void stockReport()
    {
        Vilag v;
        v.cikk("C-1", "Csavar", {{"ARUKOD", "X"}, {"MENNYISEG", 10}, {"BESZNETTO", 2}});
        v.cikk("C-2", "Csavar", {{"ARUKOD", "X"}, {"MENNYISEG", 4}, {"BESZNETTO", 3}});
        v.cikk("C-3", "Tipli", {{"MENNYISEG", 2}});
        v.cikk("C-4", "Alátét", {{"ARUKOD", "B"}, {"MENNYISEG", -1}, {"BESZNETTO", 5}});
        QList<QStringList> lapok;
        nyitva(ablak(), [&] {
            auto& w = ablak();
            // Scheduled before the menu call, because that call does not return until the preview
            // is closed. The timer fires while the preview is open, saves the report as PDF, reads
            // its text and closes it.
            QTimer::singleShot(0, &w, [&] {
                auto* elonezet = w.findChild<print::JelentesElonezet*>(QStringLiteral("CrystalReport1"));
                QVERIFY(elonezet);
                QBuffer pdf;
                pdf.open(QIODevice::WriteOnly);
                QVERIFY(elonezet->jelentes().pdfMentes(pdf));
                lapok = testing::pdfSzovegek(pdf.data());
                elonezet->close();
            });
            menu(w, "ArukodKeszlet");
        });
        QCOMPARE(lapok.size(), 1);
        const QStringList& lap = lapok.first();
        // The date is a fixed text, so the report must take its day from the test's clock and not
        // from the computer's.
        QCOMPARE(lap.first(), QStringLiteral("KÉSZLET LELTÁRHOZ - 2024.03.05."));
        // The empty goods code first, then B and X; Csavar's two articles summed.
        const int tipli = lap.indexOf(QStringLiteral("Tipli"));
        const int alatet = lap.indexOf(QStringLiteral("Alátét"));
        const int csavar = lap.indexOf(QStringLiteral("Csavar"));
        QVERIFY(tipli > 0 && tipli < alatet && alatet < csavar);
        // The goods code stands directly before the name in the page's text, which is why the
        // slice begins one position earlier.
        QCOMPARE(lap.mid(csavar - 1, 4), (QStringList{"X", "Csavar", "14", "32"}));
        QCOMPARE(lap.mid(tipli, 2), (QStringList{"Tipli", "2"})); // no price: no value
        QCOMPARE(lap.mid(alatet, 3), (QStringList{"Alátét", "-1", "-5"}));
    }

    // Opens the blank data sheet from the menu, closes it by its own button, and checks that the
    // window underneath reads its lists again.
    void blankDataSheet()
    {
        Vilag v;
        alapAdatok(v);
        bool lapNyitva = false;
        nyitva(ablak(), [&] {
            auto& lap = forms::Ablakok::peldany<CikkNyomFormX>();
            const auto k = testing::amikorNyitva(lap, [&] {
                lapNyitva = true;
                testing::kattint(lap, "Command1");
            });
            // Narrows the receipts to the single Szög line first. Without this the list would hold
            // three lines anyway, and the check after closing the page would prove nothing.
            ablak().bevet().setSource(keszlet::forras::Nevre(keszlet::forras::Mozgas::Bevet, QStringLiteral("Szög")));
            menu(ablak(), "CikkNyomMindet");
            QObject::disconnect(k);
            // Closing the page activates the window again: the lists are back in their base state.
            QCOMPARE(ablak().bevet().rs().recordCount(), 3);
        });
        // Confirms that the sheet really appeared; its callback might otherwise never have run
        // without the test noticing.
        QVERIFY(lapNyitva);
    }
};

QTEST_MAIN(TestCiksszamListaFormX)
#include "tst_ciksszamlistaformx.moc"
