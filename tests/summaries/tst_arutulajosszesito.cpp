// The goods-owner summary driven headless by its controls' names: the owner's
// receipt lines and their total, his receipts, returns and stock per goods
// code with and without the date range, every owner at once, and the owner
// print with its net purchase total on the last page.
#include "OsszesitoTeszt.h"
#include "SqlNaplo.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/forms/DataControl.h"
#include "shell/AblakJegyzek.h"
#include "shell/Regionalis.h"
#include "shell/nyomtatas/NyomtatasiLapok.h"
#include "summaries/ArutulajOsszesitoForm.h"

#include <QDateEdit>
#include <QPushButton>

using namespace polvex;
using namespace osszesitoteszt;
using testing::nyitva;
using Answer = desktop::Prompts::Answer;

namespace {
// The reference comes from the form registry by type, so the tests here drive the instance that
// the program's own lookup hands out; openingStateAndTheDateSwitch checks that looking it up by
// name gives the same address.
ArutulajOsszesitoForm& ablak() { return forms::Ablakok::peldany<ArutulajOsszesitoForm>(); }
// The data control behind the owner list. The pointer is dereferenced at once, so the form must
// have a child DataControl with exactly this object name.
forms::DataControl& lista(QWidget& w) { return *w.findChild<forms::DataControl*>(QStringLiteral("Cimzett")); }
QDateEdit* datum(QWidget& w, const char* nev) { return vezerlo<QDateEdit>(w, nev); }
// The number is padded to two digits, so nev(2) is "Áru 02" and sorting by text follows the
// numbers up to 99. ownerPrint, which goes up to 43 lines, can therefore expect nev(1), nev(2) and
// so on in turn.
QString nev(int i) { return QStringLiteral("Áru %1").arg(i, 2, 10, QLatin1Char('0')); }

// Stores one receipt line. The two prices feed different totals: a double click on an owner sums
// NETTO times quantity, while the command buttons and the print sum BESZERZAR times quantity.
// Tests set one of them to zero or to an odd value so that a total built on the wrong price shows
// up. An empty megn makes the goods code serve as the name.
void bevet(const Vilag& v, const QString& tulaj, const QString& kod, double menny, double besz, double netto = 0,
           const QDate& nap = QDate(2024, 3, 5), const QString& megn = {})
{
    v.bevet({{QStringLiteral("ELADONEV"), tulaj}, {QStringLiteral("ARUKOD"), kod}, {QStringLiteral("MENNYISEG"), menny},
             {QStringLiteral("BESZERZAR"), besz}, {QStringLiteral("NETTO"), netto}, {QStringLiteral("BEDATUM"), nap},
             {QStringLiteral("MEGNEVEZES"), megn.isEmpty() ? kod : megn}, {QStringLiteral("MENNY_EGYS"), QStringLiteral("db")}});
}
// Stores one issue line. When vevo is an owner's name the line counts as goods given back to him,
// and it lowers his stock; any other recipient leaves the stock alone. The purchase price is fixed
// at 1, so the value of an issue equals its quantity.
void kivet(const Vilag& v, const QString& vevo, const QString& kod, double menny, const QDate& nap = QDate(2024, 3, 5))
{
    v.kivet({{QStringLiteral("VEVONEV"), vevo}, {QStringLiteral("ARUKOD"), kod}, {QStringLiteral("MENNYISEG"), menny},
             {QStringLiteral("BESZERZAR"), 1}, {QStringLiteral("KIDATUM"), nap}});
}
// Command5 is a toggle, so this must be called with the switch off: a second call within one
// opening would turn the range off again. Some tests end with the switch on, and the next one
// relies on a new opening starting with it off. No focus event is sent here, so the correction of
// reversed days is not exercised; pass tol no later than ig.
void datumTartomany(QWidget& w, const QDate& tol, const QDate& ig)
{
    testing::kattint(w, "Command5");
    datum(w, "DTPicker1")->setDate(tol);
    datum(w, "DTPicker2")->setDate(ig);
}
const QString kTulaj = QStringLiteral("Tulaj Kft");
// The apostrophe shows that an owner's name reaches the statements intact, as a quote pasted into
// SQL text would end the string early. The name also sorts before kTulaj, which the owner-ordered
// lists depend on.
const QString kMasik = QStringLiteral("O'Brien Bt");
} // namespace

// The form tests share one shape: fill a fresh Vilag, queue the expected messages and answers,
// drive the form inside nyitva, then check outside it that the queue was used up. Queueing has to
// come before the opening, since opening itself can show a message. The comparison of statements
// works on the database alone and opens no form.
class TestArutulajOsszesito : public QObject {
    Q_OBJECT

private slots:
    void openingStateAndTheDateSwitch()
    {
        Vilag v;
        v.tulaj({{QStringLiteral("BerNev"), kTulaj}, {QStringLiteral("recordID"), 4}});
        auto& w = ablak();
        // Finding the form by its name must give the very object that the typed lookup returned,
        // so the addresses are compared rather than any property.
        QCOMPARE(ablakNevSzerint(QStringLiteral("ArutulajOsszesitoForm")), &w);
        nyitva(w, [&] {
            QCOMPARE(w.windowTitle(), QStringLiteral("Beszállítók (eladók) összesített adatai - PolvexW"));
            QCOMPARE(szoveg(w, "Text2"), kTulaj);
            QCOMPARE(szoveg(w, "Text1"), QStringLiteral("4"));
            // Each grid column headed by and bound to its column, in order.
            QCOMPARE(fejlecek(w, "DataGrid1"),
                     (QStringList{"MEGNEVEZES", "ARUKOD", "GKTIPUS", "MENNYISEG", "MENNY_EGYS", "NETTO", "AFA", "BRUTTO",
                                  "POLCSZAM", "ITJ", "ELADONEV", "ELADOIRSZ", "ELADOSZEKH", "ELADOCIM", "ELADOADOSZ",
                                  "BESZERZAR", "OSSZBESZER", "AFABESZ", "BEDATUM", "RECORDID", "RAKTARISZAM",
                                  "ELADOEUADOSZAM", "SZAMLASZAM", "EVSZAM", "PENZNEM", "ELADOORSZAG", "BANKSZAMLASZAM"}));
            QCOMPARE(fejlecek(w, "DBGrid1"),
                     (QStringList{"BerNev", "BerIrszam", "BerSzekhely", "BerCim", "BerTelefon", "BerFax", "BerMobil",
                                  "BerAdoszam", "BerSzamlaszam", "recordID", "Kapcsolattartó", "BerOrszag", "UgyfelStatus"}));
            QCOMPARE(cella(w, "DBGrid1", 0, QStringLiteral("BerNev")), kTulaj);
            QCOMPARE(cella(w, "DBGrid1", 0, QStringLiteral("recordID")), QStringLiteral("4"));
            auto* t1 = vezerlo<QLineEdit>(w, "Text1"); // bold, on yellow
            // One pixel is read a fifth of the way across at half height. The colour must match
            // exactly, so the point has to fall on plain background, clear of the bold digit and
            // the frame.
            QCOMPARE(t1->grab().toImage().pixelColor(t1->width() / 5, t1->height() / 2), QColor(0xff, 0xff, 0x00));
            auto* gomb = vezerlo<QPushButton>(w, "Command5");
            QCOMPARE(gomb->text(), QStringLiteral("Dátum KI"));
            // The pickers open on the day that bevet and kivet use by default, which is also the
            // day ownerPrint expects after "Kiadva:".
            QCOMPARE(datum(w, "DTPicker1")->date(), QDate(2024, 3, 5));
            QVERIFY(!datum(w, "DTPicker1")->isEnabled() && !datum(w, "DTPicker2")->isEnabled());
            gomb->click();
            QCOMPARE(gomb->text(), QStringLiteral("Dátum BE"));
            QVERIFY(datum(w, "DTPicker1")->isEnabled() && datum(w, "DTPicker2")->isEnabled());
            // Leaving "Meddig" pulls a later "Mettől..." back to its day; equal days stay.
            datum(w, "DTPicker1")->setDate(QDate(2024, 3, 9));
            datum(w, "DTPicker2")->setDate(QDate(2024, 3, 7));
            // The event is sent straight to the picker, so the check does not depend on the
            // platform moving the focus. sendEvent delivers at once and does not take ownership,
            // which is why the same stack object can be sent a second time below.
            QFocusEvent ki(QEvent::FocusOut, Qt::TabFocusReason);
            QApplication::sendEvent(datum(w, "DTPicker2"), &ki);
            QCOMPARE(datum(w, "DTPicker1")->date(), QDate(2024, 3, 7));
            QApplication::sendEvent(datum(w, "DTPicker2"), &ki);
            QCOMPARE(datum(w, "DTPicker1")->date(), QDate(2024, 3, 7));
            gomb->click();
            QCOMPARE(gomb->text(), QStringLiteral("Dátum KI"));
            QVERIFY(!datum(w, "DTPicker1")->isEnabled());
            menu(w, "Kilepes");
            QVERIFY(!w.isVisible());
        });
        QVERIFY2(v.prompts.done(), qPrintable(v.prompts.report()));
    }

    void anEmptyOwnerListIsToldOncePerOpening()
    {
        Vilag v;
        // Three messages for two openings and one print: the opening, CimzettNyom with nothing
        // loaded, and the second opening. The double click and Command2 in between must stay
        // silent, or the texts at the end would no longer match in number and order.
        v.prompts.expectMessage().expectMessage().expectMessage();
        auto& w = ablak();
        nyitva(w, [&] {
            duplaKattintas(w, "DBGrid1", 0);
            testing::kattint(w, "Command2"); // the empty name: nothing found
            // Command2 shows the receipt lists and leaves the return and stock lists hidden, even
            // when it finds nothing. A failed read is different: there all four lists come back.
            QVERIFY(!racs(w, "DataGrid3")->isVisible() && !racs(w, "DataGrid4")->isVisible());
            menu(w, "CimzettNyom");
        });
        // An empty body is enough, because the message belongs to the opening itself and has to
        // appear again each time.
        nyitva(w, [] {});
        QVERIFY2(v.prompts.done(), qPrintable(v.prompts.report()));
        QCOMPARE(v.prompts.texts(),
                 (QStringList{QStringLiteral("Nincs felvéve beraktározó-árutulajdonos!"),
                              QStringLiteral("Nincs nyomtatandó adat!"),
                              QStringLiteral("Nincs felvéve beraktározó-árutulajdonos!")}));
    }

    void rowEventTotalIsNetTimesQuantity()
    {
        Vilag v;
        v.tulaj(QStringLiteral("Első"));
        v.tulaj(kMasik);
        // The purchase price is zero on these lines, so the totals can only come from NETTO: 1 * 9
        // = 9 for the first owner and 3 * 100 + 4 * 50 = 500 for the second.
        bevet(v, QStringLiteral("Első"), QStringLiteral("X"), 1, 0, 9);
        bevet(v, kMasik, QStringLiteral("A"), 3, 0, 100, QDate(2024, 3, 1));
        // Stored in capitals but still expected among the second owner's two lines: the lookup by
        // owner must ignore case.
        bevet(v, kMasik.toUpper(), QStringLiteral("B"), 4, 0, 50, QDate(2024, 3, 20));
        auto& w = ablak();
        nyitva(w, [&] {
            duplaKattintas(w, "DBGrid1", 0);
            QCOMPARE(cimke(w, "Label12"), QStringLiteral("Nettó forgalom mindösszesen: 9"));
            duplaKattintas(w, "DBGrid1", 1);
            QCOMPARE(sorok(w, "DataGrid1"), 2);
            QCOMPARE(cimke(w, "Label12"), QStringLiteral("Nettó forgalom mindösszesen: 500"));
            // The lines' dates as the program shows every date.
            QCOMPARE(cella(w, "DataGrid1", 0, QStringLiteral("BEDATUM")), QStringLiteral("2024.03.01."));
            // A key press in the owner list clears the figure, since the total may no longer
            // belong to the selected owner. A cleared label ends at the colon, whereas a loaded
            // but empty list shows 0, as the last check of this test has it.
            QTest::keyClick(racs(w, "DBGrid1"), Qt::Key_Shift);
            QCOMPARE(cimke(w, "Label12"), QStringLiteral("Nettó forgalom mindösszesen:"));
            // With the date switch on: that owner's lines within the range.
            datumTartomany(w, QDate(2024, 3, 15), QDate(2024, 3, 31));
            duplaKattintas(w, "DBGrid1", 1);
            QCOMPARE(oszlop(w, "DataGrid1", 1), QStringList{QStringLiteral("B")});
            // Line A of 1 March falls outside the range, which leaves B alone: 4 * 50 = 200.
            QCOMPARE(cimke(w, "Label12"), QStringLiteral("Nettó forgalom mindösszesen: 200"));
            duplaKattintas(w, "DBGrid1", 0); // nothing in the range: 0
            QCOMPARE(sorok(w, "DataGrid1"), 0);
            QCOMPARE(cimke(w, "Label12"), QStringLiteral("Nettó forgalom mindösszesen: 0"));
        });
        QVERIFY2(v.prompts.done(), qPrintable(v.prompts.report()));
    }

    void receiptsPerGoodsCode_data()
    {
        QTest::addColumn<bool>("datumSzerint");
        QTest::addColumn<QStringList>("fejlec");
        QTest::addColumn<QStringList>("kodok");
        QTest::addColumn<QStringList>("ertekek");
        QTest::addColumn<QString>("osszeg");
        QTest::addColumn<int>("sorokSzama");
        // With no range all five lines count. K1 gives (3 + 2 + 2) * 10 = 70 and K2 gives 1 * 20 +
        // 0 * 20 = 20, together 90.
        QTest::newRow("every day")
            << false
            << QStringList{QStringLiteral("Árukód"), QStringLiteral("Mennyiség"), QStringLiteral("Nettóérték"),
                           QStringLiteral("Megnevezés"), QStringLiteral("Árutulajdonos")}
            << QStringList{QStringLiteral("K1"), QStringLiteral("K2")} << QStringList{QStringLiteral("70"), QStringLiteral("20")}
            << QStringLiteral("90") << 5;
        // Both bounds count: the 1st and the 10th, not the 29th of February or the 11th.
        QTest::newRow("an inclusive range")
            << true
            << QStringList{QStringLiteral("Árukód"), QStringLiteral("Mennyiség"), QStringLiteral("Nettóérték"),
                           QStringLiteral("Megnevezés"), QStringLiteral("Bevételezve"), QStringLiteral("Árutulajdonos")}
            << QStringList{QStringLiteral("K1"), QStringLiteral("K2")} << QStringList{QStringLiteral("30"), QStringLiteral("20")}
            << QStringLiteral("50") << 3;
    }
    void receiptsPerGoodsCode()
    {
        QFETCH(bool, datumSzerint);
        QFETCH(QStringList, fejlec);
        QFETCH(QStringList, kodok);
        QFETCH(QStringList, ertekek);
        QFETCH(QString, osszeg);
        QFETCH(int, sorokSzama);
        Vilag v;
        v.tulaj(kMasik);
        // K2 is stored before K1 on purpose: the expected order K1, K2 can then come only from
        // sorting by goods code, not from the order of storing.
        bevet(v, kMasik, QStringLiteral("K2"), 1, 20, 0, QDate(2024, 3, 10));
        bevet(v, kMasik, QStringLiteral("K1"), 3, 10, 0, QDate(2024, 3, 1));
        bevet(v, kMasik, QStringLiteral("K1"), 2, 10, 0, QDate(2024, 2, 29));
        bevet(v, kMasik, QStringLiteral("K1"), 2, 10, 0, QDate(2024, 3, 11));
        // A quantity of zero adds nothing to the value but is still a line, so it shows up in the
        // line count and not in the sums.
        bevet(v, kMasik, QStringLiteral("K2"), 0, 20, 0, QDate(2024, 3, 5));
        // The same goods code under another owner, worth 10000. If the owner filter or the
        // grouping let it through, the value of K1 would be far off.
        bevet(v, QStringLiteral("Más"), QStringLiteral("K1"), 100, 100);
        auto& w = ablak();
        nyitva(w, [&] {
            if (datumSzerint)
                datumTartomany(w, QDate(2024, 3, 1), QDate(2024, 3, 10));
            // The range is read when the button is clicked, so the dates have to be set before
            // this.
            testing::kattint(w, "Command2");
            QCOMPARE(sorok(w, "DataGrid1"), sorokSzama);
            QCOMPARE(oszlop(w, "DataGrid1", 1).first(), QStringLiteral("K1")); // by goods code
            QCOMPARE(fejlecek(w, "DataGrid2"), fejlec);
            QCOMPARE(oszlop(w, "DataGrid2", 0), kodok);
            QCOMPARE(oszlop(w, "DataGrid2", 2), ertekek);
            QCOMPARE(cimke(w, "Label12"), QStringLiteral("Nettó forgalom mindösszesen: ") + osszeg);
            QVERIFY(racs(w, "DataGrid1")->isVisible() && racs(w, "DataGrid2")->isVisible());
        });
        QVERIFY2(v.prompts.done(), qPrintable(v.prompts.report()));
    }

    void returnsAndStock()
    {
        Vilag v;
        v.tulaj(kTulaj);
        bevet(v, kTulaj, QStringLiteral("K1"), 10, 1, 0, QDate(2024, 3, 1));
        bevet(v, kTulaj, QStringLiteral("K1"), 5, 1, 0, QDate(2024, 3, 4));
        bevet(v, kTulaj, QStringLiteral("K2"), 7, 1, 0, QDate(2024, 2, 1));
        // This return is dated before the receipts of K1. It still lowers the stock in the dated
        // query further down, but it drops out of the dated list of returns.
        kivet(v, kTulaj, QStringLiteral("K1"), 4, QDate(2024, 2, 1));
        kivet(v, QStringLiteral("Vevő Bt"), QStringLiteral("K1"), 3);
        auto& w = ablak();
        nyitva(w, [&] {
            testing::kattint(w, "Command3");
            QCOMPARE(fejlecek(w, "DataGrid3"),
                     (QStringList{QStringLiteral("Árukód"), QStringLiteral("Mennyiség"), QStringLiteral("Nettóérték"),
                                  QStringLiteral("Kiszállító"), QStringLiteral("Megnevezés")}));
            // One row of 4: the 3 pieces issued to the other recipient are not a return to this
            // owner.
            QCOMPARE(oszlop(w, "DataGrid3", 1), QStringList{QStringLiteral("4")});
            testing::kattint(w, "Command4");
            QCOMPARE(fejlecek(w, "DataGrid4"),
                     (QStringList{QStringLiteral("Mennyiség"), QStringLiteral("ELADONEV"), QStringLiteral("ARUKOD")}));
            // 10 + 5 received, 4 given back to him; the 3 issued to another do not count.
            QCOMPARE(oszlop(w, "DataGrid4", 0), (QStringList{QStringLiteral("11"), QStringLiteral("7")}));
            // In the range only the receipts are limited: 5 - 4.
            datumTartomany(w, QDate(2024, 3, 2), QDate(2024, 3, 31));
            testing::kattint(w, "Command4");
            // K2 has no row at all here, since its one receipt was in February and the groups are
            // made from the receipts that pass the filter.
            QCOMPARE(oszlop(w, "DataGrid4", 0), QStringList{QStringLiteral("1")});
            testing::kattint(w, "Command3"); // the return was before the range
            QCOMPARE(sorok(w, "DataGrid3"), 0);
            // The dated query adds "Kiadva" as the last column, and the headings must be there
            // even when no row was found.
            QCOMPARE(fejlecek(w, "DataGrid3").last(), QStringLiteral("Kiadva"));
        });
        QVERIFY2(v.prompts.done(), qPrintable(v.prompts.report()));
    }

    void aQueryThatCannotReadIsToldAndTheListsShowAgain_data()
    {
        QTest::addColumn<QString>("gomb");
        QTest::newRow("Összesített beszállítások") << QStringLiteral("Command2");
        QTest::newRow("Összesített áru visszavétel") << QStringLiteral("Command3");
        QTest::newRow("Beszállítótól összesített készlet") << QStringLiteral("Command4");
    }
    void aQueryThatCannotReadIsToldAndTheListsShowAgain()
    {
        QFETCH(QString, gomb);
        Vilag v;
        v.tulaj(kTulaj);
        bevet(v, kTulaj, QStringLiteral("K1"), 3, 2);
        // One message for two clicks: the first meets the lock, the second reads normally and must
        // say nothing.
        v.prompts.expectMessage();
        auto& w = ablak();
        nyitva(w, [&] {
            auto masik = v.data.open(kPolvex); // another workstation writing the file
            // In SQLite an exclusive transaction keeps other connections from reading as long as
            // the database is not in WAL mode. That makes the click below fail for certain, with
            // no timing involved.
            masik->executeScript(QStringLiteral("BEGIN EXCLUSIVE"));
            testing::kattint(w, qPrintable(gomb));
            // The lock has to go before Command2 is clicked again, otherwise that read would fail
            // as well and bring a second message.
            masik->executeScript(QStringLiteral("ROLLBACK"));
            for (const char* r : {"DataGrid1", "DataGrid2", "DataGrid3", "DataGrid4"})
                QVERIFY2(racs(w, r)->isVisible(), r);
            testing::kattint(w, "Command2");
            // The form recovers without being reopened: one line of 3 pieces at 2 gives 6.
            QCOMPARE(cimke(w, "Label12"), QStringLiteral("Nettó forgalom mindösszesen: 6"));
        });
        QVERIFY2(v.prompts.done(), qPrintable(v.prompts.report()));
        QCOMPARE(v.prompts.shown().at(0).text, QStringLiteral("Az adatok jelenleg nem olvashatók! Próbálja újra!"));
    }

    void everyOwnerAfterTheQuestion()
    {
        Vilag v;
        v.tulaj(kTulaj);
        bevet(v, kTulaj, QStringLiteral("K1"), 10, 2);
        bevet(v, kTulaj, QStringLiteral("K1"), 5, 2);
        // This owner is not entered in the owner list, yet his line has to appear: the query for
        // every owner works from the receipt lines themselves.
        bevet(v, kMasik, QStringLiteral("K1"), 1, 0.5);
        kivet(v, kTulaj, QStringLiteral("K1"), 4);
        kivet(v, QStringLiteral("Vevő Bt"), QStringLiteral("K1"), 3);
        // The first click is refused and must leave the grid empty and the label without a figure;
        // the second click is the one that runs the queries.
        v.prompts.answer(Answer::No).answer(Answer::Yes);
        auto& w = ablak();
        nyitva(w, [&] {
            testing::kattint(w, "Command1");
            QCOMPARE(sorok(w, "DataGrid1"), 0);
            QCOMPARE(cimke(w, "Label12"), QStringLiteral("Nettó forgalom mindösszesen:"));
            testing::kattint(w, "Command1");
            QCOMPARE(sorok(w, "DataGrid1"), 3);
            QCOMPARE(oszlop(w, "DataGrid2", 3), (QStringList{kMasik, kTulaj}));
            // 10 * 2 + 5 * 2 + 1 * 0.5 = 30.5, shown with a decimal comma.
            QCOMPARE(cimke(w, "Label12"), QStringLiteral("Nettó forgalom mindösszesen: 30,5"));
            // Both recipients are listed, the outside buyer included, while Command3 shows just
            // the returns of the chosen owner.
            QCOMPARE(sorok(w, "DataGrid3"), 2);
            QStringList keszlet = oszlop(w, "DataGrid4", 0);
            // The statement for every owner's stock has no ORDER BY, so the figures are sorted
            // here before comparing. The sort is by text, which puts "1" before "11". The 11 is 15
            // received less 4 given back.
            keszlet.sort();
            QCOMPARE(keszlet, (QStringList{QStringLiteral("1"), QStringLiteral("11")}));
        });
        QVERIFY2(v.prompts.done(), qPrintable(v.prompts.report()));
        QCOMPARE(v.prompts.shown().at(0).text, QStringLiteral("Biztosan kéri az adatok teljeskörű lekérdezését?"));
        QCOMPARE(v.prompts.shown().at(0).title, QStringLiteral("FIGYELEM! A lekérdezés hosszú ideig is eltarthat!"));
    }

    // The lists read the lines along the partner indexes, yet show what the
    // statements did when they read the lines in stored order: the same rows
    // in the same order, a group spelled as its first line and named by its
    // last, the lines of a list in their order with ties in stored order.
    void theListsShowWhatTheStoredOrderGave_data()
    {
        // Each row pairs the statement the form uses (uj) with a reference (regi) and the values
        // bound to both. NOT INDEXED makes SQLite read the reference in stored order. That matters
        // because last() takes its value from whichever line of a group arrives last, so a
        // different reading order can change the result and not just the order of rows.
        QTest::addColumn<QString>("uj");
        QTest::addColumn<QString>("regi");
        QTest::addColumn<QVariantList>("ertekek");
        const QString tulaj = QStringLiteral("ELADONEV = ?");
        const QString datum = QStringLiteral("ELADONEV = ? AND BEDATUM >= ? AND BEDATUM <= ?");
        // The values follow the question marks of the dated filter: owner, first day, last day.
        // ISO dates compare correctly as text, because their character order is their calendar
        // order.
        const QVariantList tartomany{kTulaj, QStringLiteral("2024-03-04"), QStringLiteral("2024-03-06")};
        QTest::newRow("every owner's receipts")
            << arutulaj::MindenBeszallitas()
            << QStringLiteral("SELECT sum(MENNYISEG) AS \"Mennyiség\", sum(BESZERZAR * MENNYISEG) AS \"Nettóérték\", "
                              "last(MEGNEVEZES) AS \"Megnevezés\", ELADONEV AS \"Árutulajdonos\", ARUKOD AS \"Árukód\" "
                              "FROM BEVET NOT INDEXED GROUP BY ELADONEV, ARUKOD ORDER BY ELADONEV")
            << QVariantList{};
        QTest::newRow("every recipient's issues")
            << arutulaj::MindenVisszavetel()
            << QStringLiteral("SELECT sum(MENNYISEG) AS \"Mennyiség\", sum(BESZERZAR * MENNYISEG) AS \"Nettóérték\", "
                              "VEVONEV AS \"Kiszállító\", last(MEGNEVEZES) AS \"Megnevezés\", ARUKOD AS \"Árukód\" "
                              "FROM KIVET NOT INDEXED GROUP BY VEVONEV, ARUKOD ORDER BY VEVONEV")
            << QVariantList{};
        QTest::newRow("every owner's stock")
            << arutulaj::MindenKeszlet()
            << QStringLiteral("SELECT sum(MENNYISEG) - (SELECT coalesce(sum(k.MENNYISEG), 0) FROM KIVET AS k "
                              "WHERE k.VEVONEV = BEVET.ELADONEV AND k.ARUKOD = BEVET.ARUKOD) AS \"Mennyiség\", "
                              "ELADONEV, ARUKOD FROM BEVET NOT INDEXED GROUP BY ELADONEV, ARUKOD")
            << QVariantList{};
        for (const bool d : {false, true}) {
            const QString f = d ? datum : tulaj;
            const QVariantList e = d ? tartomany : QVariantList{kTulaj};
            QTest::addRow("the owner's receipts%s", d ? ", dated" : "")
                << arutulaj::Beszallitasok(f, d)
                << QStringLiteral("SELECT ARUKOD AS \"Árukód\", sum(MENNYISEG) AS \"Mennyiség\", "
                                  "sum(BESZERZAR * MENNYISEG) AS \"Nettóérték\", last(MEGNEVEZES) AS \"Megnevezés\", ")
                       + (d ? QStringLiteral("last(BEDATUM) AS \"Bevételezve\", ") : QString())
                       + QStringLiteral("ELADONEV AS \"Árutulajdonos\" FROM BEVET NOT INDEXED WHERE ") + f
                       + QStringLiteral(" GROUP BY ELADONEV, ARUKOD ORDER BY ARUKOD")
                << e;
            // The same filter rewritten for the issues. replace() changes the string it is called
            // on, hence the copy of f. The question marks keep their places, so the values in e
            // fit both filters.
            const QString fk = QString(f).replace(QStringLiteral("ELADONEV"), QStringLiteral("VEVONEV"))
                                   .replace(QStringLiteral("BEDATUM"), QStringLiteral("KIDATUM"));
            QTest::addRow("the goods given back%s", d ? ", dated" : "")
                << arutulaj::Visszavetel(fk, d)
                << QStringLiteral("SELECT ARUKOD AS \"Árukód\", sum(MENNYISEG) AS \"Mennyiség\", "
                                  "sum(BESZERZAR * MENNYISEG) AS \"Nettóérték\", VEVONEV AS \"Kiszállító\", "
                                  "last(MEGNEVEZES) AS \"Megnevezés\"")
                       + (d ? QStringLiteral(", last(KIDATUM) AS \"Kiadva\"") : QString())
                       + QStringLiteral(" FROM KIVET NOT INDEXED WHERE ") + fk + QStringLiteral(" GROUP BY VEVONEV, ARUKOD ORDER BY ARUKOD")
                << e;
            // The filter is applied to the receipts alone. The inner sum over KIVET has no date
            // condition, so a return from any day is subtracted, as returnsAndStock expects with 5
            // - 4 = 1.
            QTest::addRow("the owner's stock%s", d ? ", dated" : "")
                << arutulaj::Keszlet(f)
                << QStringLiteral("SELECT sum(MENNYISEG) - (SELECT coalesce(sum(k.MENNYISEG), 0) FROM KIVET AS k "
                                  "WHERE k.VEVONEV = BEVET.ELADONEV AND k.ARUKOD = BEVET.ARUKOD) AS \"Mennyiség\", "
                                  "ELADONEV, ARUKOD FROM BEVET NOT INDEXED WHERE ")
                       + f + QStringLiteral(" GROUP BY ELADONEV, ARUKOD ORDER BY ARUKOD")
                << e;
        }
        // "<lines>" is a marker, not SQL. The test sees it and compares the row keys of MindenSor
        // through a Recordset instead of running uj as a statement.
        QTest::newRow("every owner's lines")
            << QStringLiteral("<lines>")
            << QStringLiteral("SELECT rowid FROM BEVET NOT INDEXED ORDER BY ELADONEV, ARUKOD, \"Cikkszám\", MEGNEVEZES")
            << QVariantList{};
    }

    void theListsShowWhatTheStoredOrderGave()
    {
        QFETCH(QString, uj);
        QFETCH(QString, regi);
        QFETCH(QVariantList, ertekek);
        Vilag v;
        // One owner spelled three ways, a goods code two ways, names that
        // change within a goods code, an owner with a quote, lines without
        // an owner, a goods code or a quantity, issues to the owner and to
        // others, days in and out of the range.
        const QString kovacs[] = {kTulaj, kTulaj.toUpper(), kTulaj.toLower()};
        int n = 0;
        for (const QString& t : kovacs)
            for (const char* kod : {"K1", "k1", "K2"}) {
                // n goes from 1 to 9 and everything derives from it. The first line has 19 pieces
                // at 1.5 on 4 March, named "Név 1"; the fourth has 16 at 6 on 3 March, a day
                // before the range starts. Names repeat every three lines and days every four, so
                // the lines of one group differ in both.
                ++n;
                // Quantities fall as the lines go on: an index in quantity
                // order meets a group's lines the other way round.
                bevet(v, t, QLatin1String(kod), 20 - n, 1.5 * n, 0, QDate(2024, 3, 3 + n % 4), QStringLiteral("Név %1").arg(n % 3));
                // Odd numbers go to the owner and even ones to the outside buyer. The days run
                // from the 3rd to the 7th, so issues fall on both sides of the range: n = 5 gives
                // the 3rd, n = 4 and n = 9 give the 7th.
                kivet(v, n % 2 ? t : QStringLiteral("Vevő Bt"), QLatin1String(kod), 10 - 0.5 * n, QDate(2024, 3, 3 + n % 5));
            }
        bevet(v, kMasik, QStringLiteral("K1"), 7, 2);
        bevet(v, kMasik, QStringLiteral("K1"), 7, 2); // a tie in every order
        // In SQL, GROUP BY puts nulls into one group, but a comparison with null is not true. A
        // group without an owner or goods code therefore matches no issue in the stock query, and
        // coalesce turns its missing sum into 0.
        v.bevet({{QStringLiteral("ARUKOD"), QStringLiteral("K1")}, {QStringLiteral("MENNYISEG"), 2}});
        v.bevet({{QStringLiteral("ELADONEV"), kTulaj}, {QStringLiteral("BESZERZAR"), 3}});
        v.kivet({{QStringLiteral("VEVONEV"), kMasik}, {QStringLiteral("ARUKOD"), QStringLiteral("K1")}});
        auto fo = v.data.open(kPolvex);
        if (uj == QLatin1String("<lines>")) {
            // The bookmarks are compared with the rowids of the reference, so two lines with equal
            // contents still have to come in the right order.
            db::Recordset rs(fo, arutulaj::MindenSor());
            QVariantList kulcsok;
            for (rs.moveFirst(); !rs.eof(); rs.moveNext())
                kulcsok.append(rs.bookmark());
            QVariantList vart;
            for (const QVariantList& r : fo->query(regi))
                vart.append(r.first());
            QCOMPARE(kulcsok, vart);
            return;
        }
        QStringList ujNevek, regiNevek;
        const auto ujSorok = fo->query(uj, ertekek, &ujNevek);
        // Two empty results would compare as equal and prove nothing, so the data has to produce
        // rows for each statement.
        QVERIFY(!ujSorok.isEmpty());
        // The lists are compared element by element, so the order of the rows counts as well as
        // their values. The column names are checked separately, as the grids take their headings
        // from them.
        QCOMPARE(ujSorok, fo->query(regi, ertekek, &regiNevek));
        QCOMPARE(ujNevek, regiNevek);
        // The partner's index finds the lines, and holds what every partner's groups sum.
        const QString terv = testing::lekerdezesiTerv(*fo, uj, ertekek);
        // Statements without bound values read the whole table and must do so from a covering
        // index; those for one owner just need the partner index. A plan line that ends right
        // after "SCAN BEVET" or "SCAN KIVET" is a walk through the table itself. The multiline
        // option lets $ match at the end of each plan line.
        QVERIFY2(terv.contains(QRegularExpression(QStringLiteral("%1INDEX (BEVET_ELADONEV|KIVET_VEVONEV)")
                                                      .arg(ertekek.isEmpty() ? QStringLiteral("COVERING ") : QString())))
                     && !terv.contains(QRegularExpression(QStringLiteral("SCAN (BEVET|KIVET)$"), QRegularExpression::MultilineOption)),
                 qPrintable(terv));
    }

    void ownerPrint_data()
    {
        QTest::addColumn<int>("sorszam");
        QTest::addColumn<int>("megse");
        QTest::addColumn<QList<int>>("lapok"); // lines on each page shown
        QTest::newRow("no line: the owner alone") << 0 << 0 << QList<int>{0};
        QTest::newRow("one line") << 1 << 0 << QList<int>{1};
        // A page takes 21 lines. When they fill it exactly, the total has no room left and moves
        // to a page of its own.
        QTest::newRow("21 lines: the total alone on page 2") << 21 << 0 << QList<int>{21, 0};
        QTest::newRow("22 lines: the total on page 2 only") << 22 << 0 << QList<int>{21, 1};
        // 43 lines would need three pages, but the print is stopped on the first, so the total is
        // not reached.
        QTest::newRow("Mégse on page 1: no total") << 43 << 1 << QList<int>{21};
    }
    void ownerPrint()
    {
        QFETCH(int, sorszam);
        QFETCH(int, megse);
        QFETCH(QList<int>, lapok);
        Vilag v;
        v.tulaj({{QStringLiteral("BerNev"), kTulaj}, {QStringLiteral("BerIrszam"), QStringLiteral("1111")},
                 {QStringLiteral("BerTelefon"), QStringLiteral("06-1")}});
        v.tulaj(QStringLiteral("Második"));
        // The expected total is built from the purchase price, while NETTO is set to 1000 so that
        // a mix-up would show. For 22 lines it is 253 * 2.5 = 632.5. Multiples of 0.5 are exact in
        // a double, so the text comparison is not upset by rounding.
        double osszeg = 0;
        for (int i = 1; i <= sorszam; ++i) {
            bevet(v, kTulaj, QStringLiteral("K%1").arg(i), i, 2.5, 1000, QDate(2024, 3, 5), nev(i));
            osszeg += i * 2.5;
        }
        auto& w = ablak();
        auto& lap = forms::Ablakok::peldany<ArutulajOsszNyomFormX>();
        nyitva(w, [&] {
            duplaKattintas(w, "DBGrid1", 0);
            // Moves the owner list on without loading the new owner's lines. The print must keep
            // to the owner whose lines are in the grid, not to the one now selected.
            lista(w).moveNext(); // a single click on another owner
            const QList<Oldal> o = oldalak(lap, [&] { menu(w, "CimzettNyom"); }, megse);
            // Checked before the loop, which reads lapok by page number and would run past its end
            // if there were more pages than expected.
            QCOMPARE(o.size(), lapok.size());
            int kovetkezo = 1;
            for (int p = 0; p < o.size(); ++p) {
                QCOMPARE(o.at(p).cim, QStringLiteral("BESZÁLLÍTÓ"));
                QCOMPARE(o.at(p).lapszam, QStringLiteral("Lapszám: %1").arg(p + 1));
                // The owner whose lines were loaded, on the first page only.
                QCOMPARE(o.at(p).sorok.at(0),
                         p == 0 ? (QStringList{kTulaj, QStringLiteral("1111"), QString(), QString(), QString(),
                                               QStringLiteral("06-1 / ")})
                                : QStringList(6, QString()));
                QStringList vart;
                for (int i = 0; i < lapok.at(p); ++i)
                    vart.append(nev(kovetkezo++));
                QCOMPARE(o.at(p).nevek(2), vart);
                // The total belongs to the last page of a print that ran to its end. After a
                // cancel no page counts as last, and with no lines the total is left out
                // altogether.
                const bool utolso = megse == 0 && p == o.size() - 1;
                QCOMPARE(o.at(p).kiadva,
                         QStringLiteral("Kiadva: 2024.03.05.")
                             + (utolso && sorszam > 0
                                    ? QStringLiteral("   Összesen nettó beszerzés: ") + regionalis::szamSzoveg(osszeg)
                                          + QStringLiteral(" .-")
                                    : QString()));
            }
            // "Mégse" on an earlier page leaves the line list on the last line printed.
            if (megse > 0)
                QCOMPARE(racs(w, "DataGrid1")->currentIndex().row(), 21 * megse - 1);
            // Row 0 of a page is the owner, which makes row 2 the second goods line: 2 pieces at
            // 2,5. With fewer than two lines there is nothing to compare.
            if (sorszam > 1)
                QCOMPARE(o.at(0).sorok.at(2),
                         (QStringList{nev(2), QStringLiteral("2"), QStringLiteral("db"), QStringLiteral("2,5"), QString(),
                                      QString()}));
            QCOMPARE(szoveg(w, "Text2"), QStringLiteral("Második")); // the list stays
        });
        QVERIFY2(v.prompts.done(), qPrintable(v.prompts.report()));
    }

    // The receipt lines that a command loaded are a snapshot, fetched whole:
    // whatever another workstation does to them afterwards, the grid and the
    // print show them as they were loaded.
    void thePrintShowsTheLinesOfTheGridWhateverAnotherWorkstationDid_data()
    {
        QTest::addColumn<QString>("parancs");
        // An empty command name stands for the double click; the other rows give the button to
        // press.
        QTest::newRow("double-click on the owner") << QString();
        QTest::newRow("Összesített beszállítások") << "Command2";
        QTest::newRow("Minden adatra") << "Command1";
    }
    void thePrintShowsTheLinesOfTheGridWhateverAnotherWorkstationDid()
    {
        QFETCH(QString, parancs);
        Vilag v;
        v.tulaj(kTulaj);
        v.tulaj(kMasik);
        for (int i = 1; i <= 3; ++i)
            bevet(v, kTulaj, QStringLiteral("K%1").arg(i), i, 2.5, 0, QDate(2024, 3, 5), QStringLiteral("Áru %1").arg(i));
        // Of the three ways to load, Command1 alone asks first. An answer queued for the others
        // would be left unused.
        if (parancs == QLatin1String("Command1"))
            v.prompts.answer(Answer::Yes);
        auto& w = ablak();
        auto& lap = forms::Ablakok::peldany<ArutulajOsszNyomFormX>();
        nyitva(w, [&] {
            if (parancs.isEmpty())
                duplaKattintas(w, "DBGrid1", 0);
            else
                testing::kattint(w, parancs.toLatin1().constData());
            const QStringList oszlopok{QStringLiteral("MEGNEVEZES"), QStringLiteral("MENNYISEG")};
            const QStringList elotte = racsSorai(w, "DataGrid1", oszlopok);
            QCOMPARE(elotte, (QStringList{"Áru 1|1", "Áru 2|2", "Áru 3|3"}));
            // The change has to come between loading and printing. Made earlier, it would be part
            // of what is loaded and the test would show nothing.
            masikMunkahelyValtoztat(v, QStringLiteral("BEVET"), QStringLiteral("ELADONEV"), kTulaj, kMasik);
            const QList<Oldal> o = oldalak(lap, [&] { menu(w, "CimzettNyom"); });
            QCOMPARE(nyomtatottSorok(o, {1, 2}, 2), elotte);
            QCOMPARE(racsSorai(w, "DataGrid1", oszlopok), elotte);
            // The total of the lines printed: 2,5 times 1, 2 and 3.
            QVERIFY2(o.last().kiadva.endsWith(QStringLiteral("Összesen nettó beszerzés: 15 .-")), qPrintable(o.last().kiadva));
        });
        QVERIFY2(v.prompts.done(), qPrintable(v.prompts.report()));
    }

    void ownerPrintAfterEveryOwnerNamesNoOwner()
    {
        Vilag v;
        v.tulaj(kTulaj);
        bevet(v, kTulaj, QStringLiteral("K1"), 3, 100);
        bevet(v, kMasik, QStringLiteral("K2"), 4, 250);
        v.prompts.answer(Answer::Yes);
        auto& w = ablak();
        auto& lap = forms::Ablakok::peldany<ArutulajOsszNyomFormX>();
        nyitva(w, [&] {
            testing::kattint(w, "Command1");
            const QList<Oldal> o = oldalak(lap, [&] { menu(w, "CimzettNyom"); });
            QCOMPARE(o.size(), 1);
            // With lines of several owners loaded there is no one owner to head the page, so all
            // six of his cells stay empty.
            QCOMPARE(o.at(0).sorok.at(0), QStringList(6, QString()));
            // K2 comes first because the lines are ordered by owner before goods code, and its
            // owner sorts ahead of kTulaj. The total below is 4 * 250 + 3 * 100 = 1300.
            QCOMPARE(o.at(0).nevek(2), (QStringList{QStringLiteral("K2"), QStringLiteral("K1")}));
            QVERIFY(o.at(0).kiadva.endsWith(QStringLiteral("Összesen nettó beszerzés: 1300 .-")));
        });
        QVERIFY2(v.prompts.done(), qPrintable(v.prompts.report()));
    }
};

// Creates the application object that the widgets need and runs the slots in their order of
// declaration. The class has Q_OBJECT in a source file, so the generated moc code is included
// after it, where the full class is known.
QTEST_MAIN(TestArutulajOsszesito)
#include "tst_arutulajosszesito.moc"
