// The purchase-order and sales-order books driven headless by their controls'
// names: the numbering, the line total, the filters and deletions, the
// take-over from the masters, the order line into a receipt or an issue line,
// the grid's key rule, the audit records and the rights.
#include "AblakVilag.h"
#include "Ablakteszt.h"
#include "MasikMunkaallomas.h"
#include "common/DobozRutinok.h"
#include "common/RacsOszlopSzabaly.h"
#include "orders/MegrendelesFormX.h"
#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "platform/forms/RecordsetModel.h"
#include "shell/AblakJegyzek.h"

#include <QCheckBox>
#include <QComboBox>
#include <QTableView>

using namespace polvex;
using namespace testing;
using Answer = desktop::Prompts::Answer;

namespace {

// The database file the seeding helper and the row queries work on. The audit records are not in
// it: theAuditRecordsNameTheirWindow reads those from regiszt.mdb.
const QString kPolvex = QStringLiteral("polvex.qxb");
// The day that has to count as today while the tests run. The movement lines are compared with it,
// and the new order lines are expected to carry the same date, so these tests hold only while the
// program's current date is this one.
const QString kMa = QStringLiteral("2024-03-05");

// Writes the line straight into the table, past the window, so it leaves no audit record:
// newLinesAreNumberedOverTheWholeTable inserts three lines and still finds the entry record first.
// The table name is read as Latin-1, while the accented column names in the map become QStrings as
// UTF-8. Columns left out of the map are left out of the insert.
qint64 rendeles(AblakVilag& v, const char* tabla, const QVariantMap& ertekek)
{
    return v.data.insert(kPolvex, QString::fromLatin1(tabla), ertekek);
}
// The SQL text is a QString made from a UTF-8 literal, which is what lets accented column names be
// written in the queries directly. It reads the database itself, so a check through it proves that
// a value was stored and not merely shown in a box.
QList<QVariantList> sorok(AblakVilag& v, const QString& sql) { return v.data.open(kPolvex)->query(sql); }
// Sets the text without key events. The typing rules are therefore not exercised by it, and
// theBoxRules and leavingTheQuantityGivesTheTotal use QTest::keyClicks instead.
void ir(QWidget& w, const char* nev, const QString& szoveg) { vezerlo<QLineEdit>(w, nev)->setText(szoveg); }

// A window of another subsystem, as a test stands it in: it runs `lepes`
// when it shows and closes.
class AlloAblak : public forms::Ablak {
public:
    // Read afresh at each activation, so a test may replace it between two clicks, as
    // thePartnerQuestionsField_by_field does for its second supplier. Left empty, the window just
    // opens and closes, which is how theArticleTakeOver makes a visit without a hand-over.
    std::function<void()> lepes;
    // Never reset here. aReceiptFromAPurchaseOrder expects 1 in each of its data rows, so the
    // count relies on a new window object for each row.
    int nyitasok = 0;

protected:
    // The step runs before the closing is even scheduled, so whatever it hands over is in place by
    // the time the calling window goes on.
    void aktivalas() override
    {
        ++nyitasok;
        if (lepes)
            lepes();
        // The zero timer puts the closing off until the event loop runs again, so the activation
        // has returned before the window closes. With this as the context object, the call is
        // dropped if the window is destroyed first.
        QTimer::singleShot(0, this, [this] { bezaras(); });
    }
};

// One stand-in window type per name, kept among the run's window objects.
template <int N>
class Allo : public AlloAblak {};

// Registers the window type under the given name and returns the object that the registered opener
// will give, so a step set on the result runs in the window the program opens. N is what tells the
// objects apart: one test using two such windows needs two numbers, as theArticleTakeOver does
// with 3 and 4, because equal numbers would share one object and one step.
template <int N>
AlloAblak& allo(const char* nev)
{
    ablakFelvetel(QString::fromLatin1(nev), []() -> forms::Ablak& { return forms::Ablakok::peldany<Allo<N>>(); });
    return forms::Ablakok::peldany<Allo<N>>();
}

} // namespace

// Each test builds its AblakVilag first, seeds lines, fetches the window and then drives it inside
// the function given to nyitva; the stored rows are checked after that call. Answers and expected
// messages are queued before the click that raises them. A failing QCOMPARE inside the function
// returns from that function only, so the test body goes on after nyitva, and the closing Command8
// click is then skipped.
class TestMegrendeles : public QObject {
    Q_OBJECT

private slots:
    // The next number is the last of the whole table plus 1; the supplement
    // comes from the current line.
    void newLinesAreNumberedOverTheWholeTable()
    {
        AblakVilag v;
        // The largest number, 41, is in group "A", while the line shown first, 7, is in "K-1".
        // Numbering within the group would give 12 + 1 = 13, and numbering from the current line
        // would give 8; only the whole table gives 42.
        rendeles(v, "MegrendelesBE", {{"Rendelésszám", 7}, {"RendelésszámKieg", "K-1"}});
        rendeles(v, "MegrendelesBE", {{"Rendelésszám", 41}, {"RendelésszámKieg", "A"}});
        rendeles(v, "MegrendelesBE", {{"Rendelésszám", 12}, {"RendelésszámKieg", "K-1"}});
        auto& w = forms::Ablakok::peldany<MegrendelesBEFormX>();
        nyitva(w, [&] {
            QCOMPARE(szoveg(w, "Text1"), QStringLiteral("7")); // the first line by number
            kattint(w, "Command2");
            QCOMPARE(szoveg(w, "Text1"), QStringLiteral("42"));
            QCOMPARE(szoveg(w, "Text2"), QStringLiteral("K-1"));
            menu(w, "Ujadat");
            QCOMPARE(szoveg(w, "Text1"), QStringLiteral("43"));
            // Filtered to group "A": still the whole table's number.
            MegrendelesFormX& m = w;
            QTableView* racs = vezerlo<QTableView>(w, "DBGrid1");
            Q_UNUSED(racs);
            // The current line is 43 here, so the typed "A" replaces the "K-1" it had copied from
            // 42. The stored rows show it: 42 keeps "K-1" and 43 has "A".
            ir(w, "Text2", QStringLiteral("A"));
            m.CsopSzuR();
            QCOMPARE(szoveg(w, "Text2"), QStringLiteral("A"));
            // The filter now shows group "A" only, that is 41 and 43. The new line still gets 43 +
            // 1 = 44 and copies "A" from the line it was started on.
            kattint(w, "Command2");
            QCOMPARE(szoveg(w, "Text1"), QStringLiteral("44"));
            QCOMPARE(szoveg(w, "Text2"), QStringLiteral("A"));
            kattint(w, "Command8");
        });
        // The condition leaves out the three seeded lines, so exactly the three lines added
        // through the window come back, in the order of their numbers.
        const auto uj = sorok(v, "SELECT \"Rendelésszám\", \"RendelésszámKieg\", \"RendelésiDátum\", \"Határidö\", "
                                 "\"Folyamatban\" FROM \"MegrendelesBE\" WHERE \"Rendelésszám\" > 41 ORDER BY 1");
        QCOMPARE(uj.size(), 3);
        // A new line starts with today in both date columns and with -1, not 1, in the Folyamatban
        // column.
        QCOMPARE(uj.at(0), (QVariantList{42, "K-1", "2024-03-05", "2024-03-05", -1}));
        QCOMPARE(uj.at(1).at(1).toString(), QStringLiteral("A")); // 43 took the group typed into 42
        QCOMPARE(uj.at(2).mid(0, 2), (QVariantList{44, "A"}));
        // Two clicks on Command2 and one on the Ujadat menu item give three equal records between
        // entry and exit. Neither the typed group nor the filter adds a record of its own.
        QCOMPARE(v.akciok(), (QStringList{"Megrendelés BE belépés", "Megrendelés BE új adat", "Megrendelés BE új adat",
                                          "Megrendelés BE új adat", "Megrendelés BE kilépés"}));
        QVERIFY2(v.prompts.done(), qPrintable(v.prompts.report()));
    }

    void anEmptyTableStartsAtOne()
    {
        AblakVilag v;
        auto& w = forms::Ablakok::peldany<MegrendelesKIFormX>();
        nyitva(w, [&] {
            kattint(w, "Command1"); // the save on an empty list adds the line
            QCOMPARE(szoveg(w, "Text1"), QStringLiteral("1"));
            QCOMPARE(szoveg(w, "Text2"), QString());
            QVERIFY(vezerlo<QCheckBox>(w, "Check1")->isChecked());
            kattint(w, "Command8");
        });
        // The supplement has no earlier line to be copied from. coalesce makes a Null and an empty
        // text compare equal, so the check accepts either of them.
        QCOMPARE(sorok(v, "SELECT \"Rendelésszám\", coalesce(\"RendelésszámKieg\", '') FROM \"MegrendelesKI\""),
                 (QList<QVariantList>{{1, ""}}));
    }

    // Another workstation writing: the number is not given out, nothing is
    // stored, and the window tells it.
    void aNumberIsTakenInOneWriteTransaction()
    {
        AblakVilag v;
        rendeles(v, "MegrendelesBE", {{"Rendelésszám", 5}});
        // A second handle on the same file plays the other workstation. The second half of the
        // test depends on its transaction keeping the window from writing.
        auto masik = v.data.open(kPolvex);
        auto& w = forms::Ablakok::peldany<MegrendelesBEFormX>();
        nyitva(w, [&] {
            // a line added elsewhere after the window opened counts
            try {
                // The window opened when 5 was the last number. The next click has to give 9 + 1 =
                // 10 and not 6, so the number must be read from the table at the click and not
                // from the list loaded earlier.
                masik->execute(QStringLiteral("INSERT INTO \"MegrendelesBE\" (\"Rendelésszám\") VALUES (9)"));
            } catch (const db::DbError& e) {
                // The database error is caught inside the function because it must not travel out
                // through Qt's event handling, which does not support exceptions passing through
                // it.
                QFAIL(qPrintable(e.message()));
            }
            kattint(w, "Command2");
            QCOMPARE(szoveg(w, "Text1"), QStringLiteral("10"));
            try {
                // The open transaction stays held during the click, so the window's own write
                // fails and its message comes up. It is rolled back before Command8, so the window
                // closes without the other side's lock.
                masik->begin();
                v.prompts.expectMessage();
                kattint(w, "Command2");
                masik->rollback();
            } catch (const db::DbError& e) {
                QFAIL(qPrintable(e.message()));
            }
            kattint(w, "Command8");
        });
        // There is no 11: the refused click left neither a line nor a gap, and the three numbers
        // are the seeded one, the one added from elsewhere and the one given out before the lock.
        QCOMPARE(sorok(v, "SELECT \"Rendelésszám\" FROM \"MegrendelesBE\" ORDER BY 1"),
                 (QList<QVariantList>{{5}, {9}, {10}}));
        QVERIFY2(v.prompts.done(), qPrintable(v.prompts.report()));
    }

    void theLineTotal_data()
    {
        QTest::addColumn<QString>("mennyiseg");
        QTest::addColumn<QString>("ar");
        QTest::addColumn<QString>("osszes");
        // Quantities and prices are given as typed, with a decimal comma, and the total is
        // expected in the same form.
        QTest::newRow("3 x 2,5") << "3" << "2,5" << "7,5";
        QTest::newRow("1200 x 15") << "1200" << "15" << "18000";
        // In binary floating point 3 times 1.1 gives 3.3000000000000003. The expected 3,3 in the
        // box and in the table shows that this tail must not reach the user or the database.
        QTest::newRow("3 x 1,1") << "3" << "1,1" << "3,3";
        // In this row and the next two a factor is zero, empty or no number. The total then stays
        // as it was instead of turning to 0.
        QTest::newRow("no quantity keeps the total") << "0" << "15" << "99";
        QTest::newRow("no price keeps the total") << "4" << "" << "99";
        QTest::newRow("a lone minus keeps the total") << "-" << "2" << "99";
    }
    void theLineTotal()
    {
        QFETCH(QString, mennyiseg);
        QFETCH(QString, ar);
        QFETCH(QString, osszes);
        AblakVilag v;
        // The seeded total of 99 is the product of no row's factors, so finding it afterwards
        // proves that nothing was calculated.
        rendeles(v, "MegrendelesBE", {{"Rendelésszám", 1}, {"NettóárÖsszesen", 99.0}});
        auto& w = forms::Ablakok::peldany<MegrendelesBEFormX>();
        nyitva(w, [&] {
            ir(w, "Text12", mennyiseg);
            ir(w, "Text15", ar);
            kattint(w, "Command1");
            QCOMPARE(szoveg(w, "Text18"), osszes);
            kattint(w, "Command8");
        });
        // The stored number turns into text with a decimal point, so the point is changed to a
        // comma before it is compared with the box's form: 7.5 becomes 7,5.
        QCOMPARE(sorok(v, "SELECT \"NettóárÖsszesen\" FROM \"MegrendelesBE\"").at(0).at(0).toString().replace('.', ','),
                 osszes);
    }

    // Leaving the quantity box runs the total too.
    void leavingTheQuantityGivesTheTotal()
    {
        AblakVilag v;
        // The price is already stored and the quantity is missing, so the typed 4 is enough for a
        // total of 4 x 2,5 = 10.
        rendeles(v, "MegrendelesBE", {{"Rendelésszám", 1}, {"NettóEgységár", 2.5}});
        auto& w = forms::Ablakok::peldany<MegrendelesBEFormX>();
        nyitva(w, [&] {
            auto* d = vezerlo<QLineEdit>(w, "Text12");
            // The window's own box routines are fetched and their enter and leave calls made
            // directly, so the test does not depend on the focus really moving in a headless run.
            auto* rutinok = w.findChild<DobozRutinok*>();
            rutinok->belepes(d);
            QTest::keyClicks(d, "4x"); // the letter is refused with a beep
            QCOMPARE(d->text(), QStringLiteral("4"));
            QCOMPARE(v.prompts.beeps(), 1);
            // The total appears on leaving alone; Command1 is not pressed in this test.
            rutinok->elhagyas(d);
            QCOMPARE(szoveg(w, "Text18"), QStringLiteral("10"));
            kattint(w, "Command8");
        });
    }

    // Without the receipt window in a version: the line is made, and the
    // notice follows the confirmation.
    void aReceiptWithoutTheReceiptWindow()
    {
        AblakVilag v;
        // An empty opener under the name makes the lookup find no window, which the next line
        // confirms before the order window is used.
        ablakFelvetel(QStringLiteral("UjZirFormX"), {});
        QVERIFY(!ablakNevSzerint(QStringLiteral("UjZirFormX")));
        rendeles(v, "MegrendelesBE", {{"Rendelésszám", 3}, {"Megnevezés", "Csavar"}, {"Mennyiség", 2.0}});
        auto& w = forms::Ablakok::peldany<MegrendelesBEFormX>();
        nyitva(w, [&] {
            // The queue follows the order on the screen: Yes to the question, then the
            // confirmation, then the notice that the function is not available. That is why the
            // check below looks at the last text.
            v.prompts.answer(Answer::Yes).expectMessage().expectMessage();
            kattint(w, "Command12");
            kattint(w, "Command8");
        });
        QCOMPARE(v.prompts.texts().last(),
                 QStringLiteral("A(z) „Bevételezés raktárba” funkció ebben a változatban még nem érhető el."));
        // The movement line is in the table although no receipt window could open, so the line
        // does not depend on that window.
        QCOMPARE(sorok(v, "SELECT \"MEGNEVEZES\", \"MENNYISEG\" FROM \"BEVET\""),
                 (QList<QVariantList>{{"Csavar", 2.0}}));
    }

    // "Menny.egység törzs" opens the units of measure, and the order window
    // goes on when it closes.
    void theUnitsWindowOpens()
    {
        AblakVilag v;
        auto& w = forms::Ablakok::peldany<MegrendelesBEFormX>();
        forms::Ablak* egysegek = ablakNevSzerint(QStringLiteral("MennyisegiEgysegFormX"));
        QVERIFY(egysegek);
        bool megnyilt = false;
        // The function runs when the units window opens and closes it again, otherwise the click
        // on Command10 would not return. It holds the local flag by reference, so the connection
        // is cut after the run and before the flag goes out of scope.
        const auto c = amikorNyitva(*egysegek, [&] {
            megnyilt = true;
            egysegek->SetQui(0);
            egysegek->close();
        });
        // The answer may remain unused, so this test ends without the prompts.done() check that
        // others make.
        v.prompts.answer(Answer::No); // the units window's empty-table question, if it asks
        nyitva(w, [&] { kattint(w, "Command10"); });
        QObject::disconnect(c);
        QVERIFY(megnyilt);
        for (const auto& p : v.prompts.shown())
            QVERIFY2(!p.text.contains(QLatin1String("nem érhető el")), qPrintable(p.text));
    }

    void aReceiptFromAPurchaseOrder_data()
    {
        QTest::addColumn<QString>("penznem");
        QTest::addColumn<bool>("deviza");
        // The flag tells whether the two foreign currency columns are to be filled. HUF counts in
        // either case and Ft counts as well; an empty currency is treated as a foreign one.
        QTest::newRow("HUF") << "HUF" << false;
        QTest::newRow("huf") << "huf" << false;
        QTest::newRow("Ft") << "Ft" << false;
        QTest::newRow("EUR") << "EUR" << true;
        QTest::newRow("empty") << "" << true;
    }
    void aReceiptFromAPurchaseOrder()
    {
        QFETCH(QString, penznem);
        QFETCH(bool, deviza);
        AblakVilag v;
        AlloAblak& bevet = allo<0>("UjZirFormX");
        std::optional<ProgramErtekek::MozgasSor> atadott; // the line, handed to the receipt window as its own
        // The hand-over is copied while the receipt window is open. After the window has returned
        // it is gone, as the check on van() shows, so reading it later would find nothing.
        bevet.lepes = [&] { atadott = ertekek().MozgasSorAtadas.ertek(); };
        // The stored quantity of 4 and the stored total of 1 are both out of date on purpose for
        // the checks: the receipt must come from the typed 6, with 6 x 2,5 = 15 as its total.
        rendeles(v, "MegrendelesBE",
                 {{"Rendelésszám", 3}, {"Beszállító", "Kő Kft."}, {"Irszám", "1111"}, {"Székhely", "Budapest"},
                  {"Cím", "Fő u. 1."}, {"Telefon", "555"}, {"Cikkszám", "C-1"}, {"Megnevezés", "Csavar"},
                  {"Vámtarifaszám", "7318"}, {"Mennyiség", 4.0}, {"MennyiségiEgys", "DB"}, {"NettóEgységár", 2.5},
                  {"Pénznem", penznem}, {"ÁFA", 27.0}, {"NettóárÖsszesen", 1.0}});
        auto& w = forms::Ablakok::peldany<MegrendelesBEFormX>();
        nyitva(w, [&] {
            // The receipt has to store the typed quantity before it copies the line. Both the
            // movement line and the order line are expected to hold 6 afterwards.
            ir(w, "Text12", QStringLiteral("6")); // typed, not yet stored
            v.prompts.answer(Answer::Yes).expectMessage();
            kattint(w, "Command12");
            kattint(w, "Command8");
        });
        QCOMPARE(bevet.nyitasok, 1);
        QVERIFY(atadott);
        QCOMPARE(atadott->tabla, QStringLiteral("BEVET"));
        // The table holds just the one line, so the largest rowid is that line's, and the
        // hand-over must point to it.
        QCOMPARE(QVariant(atadott->sor), sorok(v, "SELECT max(rowid) FROM \"BEVET\"").at(0).at(0));
        QVERIFY(!ertekek().MozgasSorAtadas.van()); // not taken: dropped when the window returned
        QStringList szovegek = v.prompts.texts();
        QCOMPARE(szovegek, (QStringList{"Bevételezi most a kijelölt sort a raktárba?",
                                        "A bevételezés megtörtént, a KÉSZLETEZÉST a bevételi lapon végezz el!"}));
        const auto sor = sorok(v, "SELECT \"BEDATUM\", \"ELADONEV\", \"ELADOIRSZ\", \"ELADOSZEKH\", \"ELADOCIM\", "
                                  "\"Cikkszám\", \"MEGNEVEZES\", \"ITJ\", \"MENNYISEG\", \"MENNY_EGYS\", \"BESZERZAR\", "
                                  "\"NETTO\", \"Devizanem\", \"AFABESZ\", \"AFA\", \"OSSZBESZER\", \"DNETTO\", \"DAFA\" "
                                  "FROM \"BEVET\"");
        QCOMPARE(sor.size(), 1);
        // The unit price goes into both BESZERZAR and NETTO, and the VAT rate into both AFABESZ
        // and AFA. Only OSSZBESZER holds a product, 15. The last two columns are checked apart
        // because they depend on the currency.
        QCOMPARE(sor.at(0).mid(0, 16), (QVariantList{kMa, "Kő Kft.", "1111", "Budapest", "Fő u. 1.", "C-1", "Csavar",
                                                     "7318", 6.0, "DB", 2.5, 2.5, penznem, 27.0, 27.0, 15.0}));
        // For a foreign currency DNETTO and DAFA repeat the price and the rate, here 2.5 and 27;
        // for forints they stay Null.
        QCOMPARE(sor.at(0).at(16), deviza ? QVariant(2.5) : QVariant());
        QCOMPARE(sor.at(0).at(17), deviza ? QVariant(27.0) : QVariant());
        // The order line itself keeps its tick.
        QCOMPARE(sorok(v, "SELECT \"Mennyiség\" FROM \"MegrendelesBE\"").at(0).at(0).toDouble(), 6.0);
    }

    void anIssueFromASalesOrderInEuro()
    {
        AblakVilag v;
        AlloAblak& kivet = allo<1>("KivetFormX");
        std::optional<ProgramErtekek::MozgasSor> atadott;
        kivet.lepes = [&] { atadott = ertekek().MozgasSorAtadas.ertek(); };
        // No total is seeded, so the 20 found in the issue line must have been worked out as 2 x
        // 10. The apostrophe in the customer's name must arrive unchanged.
        rendeles(v, "MegrendelesKI", {{"Rendelésszám", 3}, {"Vevö", "O'Neil Bt."}, {"Megnevezés", "Csavar"},
                                      {"Mennyiség", 2.0}, {"NettóEgységár", 10.0}, {"Pénznem", "EUR"}, {"ÁFA", 5.0}});
        auto& w = forms::Ablakok::peldany<MegrendelesKIFormX>();
        nyitva(w, [&] {
            v.prompts.answer(Answer::Yes).expectMessage();
            // The sales window is driven through the menu item here, while the purchase tests
            // press Command12.
            menu(w, "BeRaktaR");
            kattint(w, "Command8");
        });
        QCOMPARE(kivet.nyitasok, 1);
        QVERIFY(atadott);
        QCOMPARE(atadott->tabla, QStringLiteral("KIVET"));
        QVERIFY(!ertekek().MozgasSorAtadas.van());
        QCOMPARE(v.prompts.shown().at(0).title, QStringLiteral("FIGYELEM! KITÁROLÁS!"));
        QCOMPARE(sorok(v, "SELECT \"KIDATUM\", \"VEVONEV\", \"Devizanem\", \"NettoDevizaEgységár\", \"OSSZBESZER\" "
                          "FROM \"KIVET\""),
                 (QList<QVariantList>{{kMa, "O'Neil Bt.", "EUR", 10.0, 20.0}}));
    }

    void theRefusals_data()
    {
        QTest::addColumn<QString>("mennyiseg");
        QTest::addColumn<bool>("ures");
        QTest::newRow("0") << "0" << false;
        QTest::newRow("-5") << "-5" << false;
        QTest::newRow("-") << "-" << false;
        // With this flag no order line is inserted, so there is no current line and no quantity is
        // typed.
        QTest::newRow("empty list") << "" << true;
    }
    void theRefusals()
    {
        QFETCH(QString, mennyiseg);
        QFETCH(bool, ures);
        AblakVilag v;
        if (!ures)
            rendeles(v, "MegrendelesBE", {{"Rendelésszám", 1}, {"Megnevezés", "Csavar"}});
        auto& w = forms::Ablakok::peldany<MegrendelesBEFormX>();
        nyitva(w, [&] {
            if (!ures)
                ir(w, "Text12", mennyiseg);
            v.prompts.expectMessage();
            kattint(w, "Command12");
            if (!ures)
                ir(w, "Text12", QString());
            kattint(w, "Command8");
        });
        QVERIFY2(v.prompts.done(), qPrintable(v.prompts.report()));
        // A zero, a negative, a lone minus and an empty list get the same single message. It comes
        // instead of the question about the receipt, and no movement line is written.
        QCOMPARE(v.prompts.texts(), QStringList{"Nem áll adatsoron vagy nulla a betárolás mennyisége!"});
        QCOMPARE(v.prompts.shown().at(0).title, QStringLiteral("FIGYELEM! Kezelői HIBA!"));
        QCOMPARE(sorok(v, "SELECT count(*) FROM \"BEVET\"").at(0).at(0).toInt(), 0);
    }

    // The same supplier name: one question per field that differs, in order.
    void thePartnerQuestionsField_by_field()
    {
        AblakVilag v;
        AlloAblak& beszallito = allo<2>("BeraktarozokFormX");
        // The values go over in the order name, postcode, town, address, telephone. Compared with
        // the seeded line only the postcode (1111 against 2222) and the telephone (555 against
        // 777) differ, so two questions are due and the equal town and address raise none.
        beszallito.lepes = [] {
            ertekek().BeszallitoAtadas.atad({QStringLiteral("Kő Kft."), QStringLiteral("2222"), QStringLiteral("Vác"),
                                             QStringLiteral("Fő u. 1."), QStringLiteral("777")});
        };
        rendeles(v, "MegrendelesBE", {{"Rendelésszám", 1}, {"Beszállító", "Kő Kft."}, {"Irszám", "1111"},
                                      {"Székhely", "Vác"}, {"Cím", "Fő u. 1."}, {"Telefon", "555"}});
        auto& w = forms::Ablakok::peldany<MegrendelesBEFormX>();
        nyitva(w, [&] {
            // The No keeps the postcode at 1111 and the Yes takes the telephone 777: each answer
            // counts for its own field and a No does not stop the questions after it.
            v.prompts.answer(Answer::No).answer(Answer::Yes);
            kattint(w, "Command5");
            QCOMPARE(szoveg(w, "Text4"), QStringLiteral("1111"));
            QCOMPARE(szoveg(w, "Text7"), QStringLiteral("777"));
            // another supplier: one question for the whole partner
            beszallito.lepes = [] { ertekek().BeszallitoAtadas.atad({QStringLiteral("Fa Bt.")}); };
            v.prompts.answer(Answer::Yes);
            kattint(w, "Command5");
            QCOMPARE(szoveg(w, "Text3"), QStringLiteral("Fa Bt."));
            kattint(w, "Command8");
        });
        QCOMPARE(v.prompts.texts(), (QStringList{"Felülírja az irányítószám adatot?", "Felülírja a telefon adatot?",
                                                 "Felülírja az adatokat?"}));
        QVERIFY2(v.prompts.done(), qPrintable(v.prompts.report()));
    }

    // The unit list is read again when a master closes. Another
    // workstation's lock on the file is told with the window's lock message
    // and the program goes on with the units it has; a units table that the
    // file lacks ends the program.
    void theUnitListAfterAMaster_data()
    {
        QTest::addColumn<bool>("zarolva");
        QTest::newRow("locked by another workstation") << true;
        QTest::newRow("the units table is gone") << false;
    }
    void theUnitListAfterAMaster()
    {
        QFETCH(bool, zarolva);
        AblakVilag v;
        // Records the request to end the program, so the test can go on and check whether the
        // request was made.
        RecordingEnd vege;
        v.data.insert(kPolvex, QStringLiteral("MennyisegiEgyseg"), {{"Kod", "db"}});
        rendeles(v, "MegrendelesBE", {{"Rendelésszám", 1}, {"Beszállító", "Kő Kft."}});
        // Declared outside the step so that the lock outlives it. The step is over before the
        // master closes, and the lock must still be held when the order window reads the units
        // again.
        std::unique_ptr<MasikMunkaallomas> masik;
        AlloAblak& beszallito = allo<5>("BeraktarozokFormX");
        // The lock or the missing table comes about only while the master is open. The order
        // window has already opened and read its units without trouble.
        beszallito.lepes = [&] {
            if (zarolva) {
                masik = std::make_unique<MasikMunkaallomas>(MasikMunkaallomas::Zar::Kizaro,
                                                            QStringList{v.data.file(kPolvex)});
                QVERIFY2(masik->zarol(), qPrintable(masik->hiba()));
            } else {
                v.data.open(kPolvex)->execute(QStringLiteral("DROP TABLE \"MennyisegiEgyseg\""));
            }
        };
        auto& w = forms::Ablakok::peldany<MegrendelesBEFormX>();
        bool nyitvaMaradt = false;
        nyitva(w, [&] {
            v.prompts.expectMessage();
            kattint(w, "Command5");
            // Noted before the lock is released and before the window is closed by the test, so it
            // shows the state the failed reading left behind.
            nyitvaMaradt = w.isVisible();
            if (masik)
                masik->felold();
            // When the units table is gone the window is already closed by now, so Command8 is
            // pressed only if the window is still there.
            if (w.isVisible())
                kattint(w, "Command8");
        });
        QVERIFY2(v.prompts.done(), qPrintable(v.prompts.report()));
        QCOMPARE(v.prompts.texts(), QStringList{zarolva ? QStringLiteral("Az adat jelenleg zárolt vagy nem menthető! Próbálja újra!")
                                                        : QStringLiteral("Ebben a könyvtárban nincsenek adatbázisok!")});
        // The two outcomes are opposites: a lock leaves the program running and the window open, a
        // missing table asks for the end and closes the window.
        QCOMPARE(vege.requested(), !zarolva);
        QCOMPARE(nyitvaMaradt, zarolva);
        if (zarolva)
            QCOMPARE(vezerlo<QComboBox>(w, "Combo1")->itemText(0), QStringLiteral("db"));
    }

    // The article master's values go into seven boxes, unless the line has
    // that article already.
    void theArticleTakeOver()
    {
        AblakVilag v;
        AlloAblak& cikk = allo<3>("cikkszamform");
        cikk.lepes = [] {
            ProgramErtekek::Cikk pe;
            pe.AtadottCikkszam = QStringLiteral("C-9");
            pe.AtadottMegnevezes = QStringLiteral("Anyacsavar");
            pe.AtadottAfa = 27;
            pe.AtadottNetto = 12.5;
            pe.AtadottMennyEgys = QStringLiteral("KG");
            pe.AtadottPenznem = QStringLiteral("HUF");
            pe.AtadottSzj = QStringLiteral("7318");
            ertekek().CikkAtadas.atad(pe);
        };
        AlloAblak& vtsz = allo<4>("VamtarifaszamFormX");
        // The line starts with another article, C-1, so the first visit counts as a change and
        // takes the values over.
        rendeles(v, "MegrendelesKI", {{"Rendelésszám", 1}, {"Cikkszám", "C-1"}});
        auto& w = forms::Ablakok::peldany<MegrendelesKIFormX>();
        nyitva(w, [&] {
            kattint(w, "Command6");
            QCOMPARE(szoveg(w, "Text17"), QStringLiteral("27"));
            QCOMPARE(szoveg(w, "Text15"), QStringLiteral("12,5"));
            QCOMPARE(szoveg(w, "Text11"), QStringLiteral("7318"));
            // The line now holds C-9, the article the master hands over again. A typed price of 11
            // makes it visible that the second visit writes nothing; a new take-over would bring
            // back 12,5.
            ir(w, "Text15", QStringLiteral("11"));
            kattint(w, "Command6"); // the same article: the typed price stays
            QCOMPARE(szoveg(w, "Text15"), QStringLiteral("11"));
            // A tariff visit without a hand-over changes nothing...
            kattint(w, "Command9");
            QCOMPARE(szoveg(w, "Text11"), QStringLiteral("7318"));
            // ...one with a hand-over takes it.
            vtsz.lepes = [] { ertekek().VtszAtadas.atad({QStringLiteral("8501"), QStringLiteral("Motorok")}); };
            kattint(w, "Command9");
            QCOMPARE(szoveg(w, "Text11"), QStringLiteral("8501"));
            kattint(w, "Command8");
        });
        QVERIFY2(v.prompts.done(), qPrintable(v.prompts.report()));
    }

    // A value with an apostrophe is bound; delete all takes only the lines
    // shown, with one audit record.
    void aGroupFilterAndDeleteAll()
    {
        AblakVilag v;
        rendeles(v, "MegrendelesBE", {{"Rendelésszám", 1}, {"RendelésszámKieg", "O'Neil"}});
        rendeles(v, "MegrendelesBE", {{"Rendelésszám", 2}, {"RendelésszámKieg", "Más"}});
        rendeles(v, "MegrendelesBE", {{"Rendelésszám", 3}, {"RendelésszámKieg", "O'Neil"}});
        auto& w = forms::Ablakok::peldany<MegrendelesBEFormX>();
        nyitva(w, [&] {
            menu(w, "CsopSzuR");
            QVERIFY(vezerlo<QAction>(w, "CsopSzuR")->isChecked());
            QVERIFY(!vezerlo<QAction>(w, "SzuresKI")->isChecked());
            QCOMPARE(vezerlo<QTableView>(w, "DBGrid1")->model()->rowCount(), 2);
            // The two Yes answers let the deletion run. The No goes to the closing question about
            // a new line, whose text is checked at the end; it also closes the window, so there is
            // no Command8 click here.
            v.prompts.answer(Answer::Yes).answer(Answer::Yes).answer(Answer::No);
            kattint(w, "Command4");
        });
        QVERIFY(!w.nyitva()); // No to a new line closes the window
        QCOMPARE(sorok(v, "SELECT \"Rendelésszám\" FROM \"MegrendelesBE\""), (QList<QVariantList>{{2}}));
        QCOMPARE(v.akciok(), (QStringList{"Megrendelés BE belépés", "Megrendelés BE minden adat törlése",
                                          "Megrendelés BE kilépés"}));
        QCOMPARE(v.prompts.texts().last(), QStringLiteral("Minden adat törölve (Deleted All)! Kér új adatot (New)?"));
        QVERIFY2(v.prompts.done(), qPrintable(v.prompts.report()));
    }

    // The partner filter compares the customer column; a Null group equals
    // no text, so its filter finds nothing and the list is whole again.
    void thePartnerFilterAndAFilterWithoutResult()
    {
        AblakVilag v;
        rendeles(v, "MegrendelesKI", {{"Rendelésszám", 1}, {"Vevö", "Kő"}});
        rendeles(v, "MegrendelesKI", {{"Rendelésszám", 2}, {"Vevö", "Fa"}});
        auto& w = forms::Ablakok::peldany<MegrendelesKIFormX>();
        auto* racs = vezerlo<QTableView>(w, "DBGrid1");
        nyitva(w, [&] {
            // The current line is number 1 with the customer Kő, which leaves one line visible.
            menu(w, "BeszSzuR");
            QVERIFY(vezerlo<QAction>(w, "BeszSzuR")->isChecked());
            QCOMPARE(racs->model()->rowCount(), 1);
            v.prompts.expectMessage();
            // Neither line has a supplement. The failed filter also lifts the partner filter that
            // was on before: both lines are back and the tick moves to SzuresKI.
            menu(w, "CsopSzuR");
            QVERIFY(vezerlo<QAction>(w, "SzuresKI")->isChecked());
            QVERIFY(!vezerlo<QAction>(w, "CsopSzuR")->isChecked());
            QCOMPARE(racs->model()->rowCount(), 2);
            kattint(w, "Command8");
        });
        QCOMPARE(v.prompts.shown().at(0).title, QStringLiteral("FIGYELEM! Rendelésszám kiegészítésre szűrés sikertelen!"));
        QVERIFY2(v.prompts.done(), qPrintable(v.prompts.report()));
    }

    void deletingTheCurrentLine()
    {
        AblakVilag v;
        rendeles(v, "MegrendelesBE", {{"Rendelésszám", 1}});
        rendeles(v, "MegrendelesBE", {{"Rendelésszám", 2}});
        auto& w = forms::Ablakok::peldany<MegrendelesBEFormX>();
        nyitva(w, [&] {
            v.prompts.answer(Answer::Yes);
            kattint(w, "Command3");
            QCOMPARE(szoveg(w, "Text1"), QStringLiteral("2"));
            // The second deletion empties the table and brings one more question. After the Yes
            // the new line is numbered from 1 again, because no number is left to count from.
            v.prompts.answer(Answer::Yes).answer(Answer::Yes); // the last line, then a new one
            menu(w, "SorTorol");
            QCOMPARE(szoveg(w, "Text1"), QStringLiteral("1"));
            kattint(w, "Command8");
        });
        QCOMPARE(sorok(v, "SELECT \"Rendelésszám\" FROM \"MegrendelesBE\""), (QList<QVariantList>{{1}}));
        QCOMPARE(v.akciok().count(QStringLiteral("Megrendelés BE adatsor törlés")), 2);
        QVERIFY2(v.prompts.done(), qPrintable(v.prompts.report()));
    }

    void theHeaderSort()
    {
        AblakVilag v;
        rendeles(v, "MegrendelesBE", {{"Rendelésszám", 1}, {"Beszállító", "B"}});
        rendeles(v, "MegrendelesBE", {{"Rendelésszám", 2}, {"Beszállító", "A"}});
        auto& w = forms::Ablakok::peldany<MegrendelesBEFormX>();
        nyitva(w, [&] {
            w.oszlopRendezes(2);
            QCOMPARE(szoveg(w, "Text3"), QStringLiteral("A"));
            w.oszlopRendezes(2);
            QCOMPARE(szoveg(w, "Text3"), QStringLiteral("B"));
            kattint(w, "Command8");
        });
    }

    // Level 3 changes no order and makes no movement line.
    void levelThreeIsRefused_data()
    {
        QTest::addColumn<QString>("gomb");
        QTest::newRow("new") << "Command2";
        QTest::newRow("save") << "Command1";
        QTest::newRow("receipt") << "Command12";
        QTest::newRow("delete") << "Command3";
        QTest::newRow("delete all") << "Command4";
        QTest::newRow("supplier") << "Command5";
        QTest::newRow("article") << "Command6";
    }
    void levelThreeIsRefused()
    {
        QFETCH(QString, gomb);
        // The argument is the user's level of rights, as the title of the refusal shows.
        AblakVilag v(QStringLiteral("3"));
        rendeles(v, "MegrendelesBE", {{"Rendelésszám", 1}, {"Mennyiség", 2.0}});
        auto& w = forms::Ablakok::peldany<MegrendelesBEFormX>();
        nyitva(w, [&] {
            // One message is queued for each button, and it must be the first prompt shown, so the
            // refusal comes before any question about deleting or receiving. Leaving with Command8
            // is still allowed.
            v.prompts.expectMessage();
            kattint(w, qPrintable(gomb));
            kattint(w, "Command8");
        });
        QCOMPARE(v.prompts.shown().at(0).title, QStringLiteral("Jogosultság szintje: 3"));
        QCOMPARE(sorok(v, "SELECT count(*) FROM \"MegrendelesBE\"").at(0).at(0).toInt(), 1);
        QCOMPARE(sorok(v, "SELECT count(*) FROM \"BEVET\"").at(0).at(0).toInt(), 0);
    }

    void theAuditRecordsNameTheirWindow_data()
    {
        QTest::addColumn<bool>("be");
        QTest::addColumn<QString>("rekordID");
        QTest::newRow("purchase") << true << "MegrendelesBEFormX";
        QTest::newRow("sales") << false << "MegrendelesKIFormX";
    }
    void theAuditRecordsNameTheirWindow()
    {
        QFETCH(bool, be);
        QFETCH(QString, rekordID);
        AblakVilag v(QStringLiteral("2"), QStringLiteral("Kató"));
        // The cast gives both branches the common base type, without which the conditional
        // expression could not join the two window classes.
        forms::Ablak& w = be ? static_cast<forms::Ablak&>(forms::Ablakok::peldany<MegrendelesBEFormX>())
                             : forms::Ablakok::peldany<MegrendelesKIFormX>();
        // Each round leaves three records, entry, printing and exit, so two rounds make six. Index
        // 1 is the first printing and index 5 the last exit.
        for (int i = 0; i < 2; ++i)
            nyitva(w, [&] {
                kattint(w, "Command11");
                w.close(); // the close box
            });
        const auto naplo = v.data.open(QStringLiteral("regiszt.mdb"))
                               ->query(QStringLiteral("SELECT \"Akció\", \"rekordID\", \"Felhasználó\", "
                                                      "\"Számlaszám\" FROM \"Regisztrálás\" ORDER BY rowid"));
        QCOMPARE(naplo.size(), 6);
        // The action text says BE for the sales window too. Only the rekordID column tells the two
        // windows apart.
        QCOMPARE(naplo.at(1), (QVariantList{"Megrendelés BE nyomtatás", rekordID, "Kató", 0.0}));
        QCOMPARE(naplo.at(5).at(0).toString(), QStringLiteral("Megrendelés BE kilépés"));
    }

    // Typed maxima cut typing only; the number boxes refuse what is no
    // number with a beep; the supplement box rests orange.
    void theBoxRules_data()
    {
        QTest::addColumn<QString>("doboz");
        QTest::addColumn<QString>("gepelt");
        QTest::addColumn<QString>("marad");
        QTest::addColumn<int>("sipszok");
        QTest::newRow("tariff takes letters up to 10") << "Text11" << "ABCDEFGHIJKL" << "ABCDEFGHIJ" << 0;
        // Characters over the maximum are dropped silently, so the expected number of beeps is 0.
        // A beep belongs to a character that the box refuses by its kind.
        QTest::newRow("unit takes digits up to 5") << "Text13" << "1234567" << "12345" << 0;
        QTest::newRow("VAT takes a sign and a comma, as an article's") << "Text17" << "-2,7a" << "-2,7" << 1;
        QTest::newRow("VAT of any length, as an article's") << "Text17" << "12345" << "12345" << 0;
        // Only the characters are checked, not their places: a second minus at the end is accepted
        // although the text is then no number.
        QTest::newRow("quantity takes signs and commas") << "Text12" << "-1,5-" << "-1,5-" << 0;
        QTest::newRow("order number digits only") << "Text1" << "4a2" << "42" << 1;
        QTest::newRow("total has no maximum") << "Text18" << QString(30, '9') << QString(30, '9') << 0;
    }
    void theBoxRules()
    {
        QFETCH(QString, doboz);
        QFETCH(QString, gepelt);
        QFETCH(QString, marad);
        QFETCH(int, sipszok);
        AblakVilag v;
        rendeles(v, "MegrendelesBE", {{"Rendelésszám", 1}});
        auto& w = forms::Ablakok::peldany<MegrendelesBEFormX>();
        nyitva(w, [&] {
            auto* d = vezerlo<QLineEdit>(w, qPrintable(doboz));
            auto* rutinok = w.findChild<DobozRutinok*>();
            // The box is emptied first because the seeded line may have put a value there, such as
            // the 1 in Text1, which would join the typed text.
            d->clear();
            rutinok->belepes(d);
            QTest::keyClicks(d, gepelt);
            QCOMPARE(d->text(), marad);
            QCOMPARE(v.prompts.beeps(), sipszok);
            rutinok->elhagyas(d);
            d->clear();
            // the supplement box rests orange, the others in the window colour
            auto* kieg = vezerlo<QLineEdit>(w, "Text2");
            rutinok->belepes(kieg);
            QCOMPARE(hatterSzin(kieg), szinek::fokusz());
            rutinok->elhagyas(kieg);
            QCOMPARE(hatterSzin(kieg), szinek::narancs());
            kattint(w, "Command8");
        });
    }

    // What a take-over writes is not cut to the typed maximum.
    void aLongSupplierNameIsKeptWhole()
    {
        AblakVilag v;
        const QString nev = QString(90, QLatin1Char('N'));
        AlloAblak& beszallito = allo<2>("BeraktarozokFormX");
        // The name is captured by value, so the step owns its text and does not depend on a local
        // variable of the test.
        beszallito.lepes = [nev] { ertekek().BeszallitoAtadas.atad({nev}); };
        rendeles(v, "MegrendelesBE", {{"Rendelésszám", 1}});
        auto& w = forms::Ablakok::peldany<MegrendelesBEFormX>();
        nyitva(w, [&] {
            v.prompts.answer(Answer::Yes);
            kattint(w, "Command5");
            // Saving is needed for the check below: it reads the table, so all 90 characters must
            // have passed both the box and the storing.
            kattint(w, "Command1");
            kattint(w, "Command8");
        });
        QCOMPARE(sorok(v, "SELECT \"Beszállító\" FROM \"MegrendelesBE\"").at(0).at(0).toString(), nev);
    }

    // The key rule as the window's order list applies it: a key typed into
    // the list while a cell of a column is current (column 0 with none)
    // beeps once per refusal and changes nothing.
    void theGridKeyRule_data()
    {
        QTest::addColumn<int>("oszlop");
        QTest::addColumn<QString>("cella");
        QTest::addColumn<QString>("karakter");
        QTest::addColumn<int>("sipszok");
        // Each column by the rule of its field, as the window's boxes: the
        // unit any five characters (a unit an article brings has five), the
        // VAT a signed number (as an article's VAT); the tick and the dates
        // have no rule of typing.
        QTest::newRow("digit in the unit column") << 14 << "" << "5" << 0;
        QTest::newRow("letter in a short unit") << 14 << "K" << "G" << 0;
        // The same letter key that passes after one character is refused here, since the cell
        // already holds the five characters a unit may have.
        QTest::newRow("letter in a full unit") << 14 << "KGMKG" << "A" << 1;
        QTest::newRow("digit in the tick") << 20 << "0" << "5" << 0;
        // A postcode of seven characters is full: the letter in the next row beeps, yet the comma
        // does not.
        QTest::newRow("comma in a full postcode") << 3 << "1234567" << "," << 0;
        QTest::newRow("letter in a full postcode") << 3 << "1234567" << "a" << 1;
        // Without a current cell the rule of column 0 applies, the order number, so a digit passes
        // and a letter beeps.
        QTest::newRow("no column: a letter") << -1 << "" << "a" << 1;
        QTest::newRow("no column: a digit") << -1 << "" << "7" << 0;
        QTest::newRow("comma into VAT") << 18 << "2" << "," << 0;
        QTest::newRow("letter into VAT") << 18 << "2" << "a" << 1;
        QTest::newRow("digit into VAT") << 18 << "2" << "7" << 0;
        QTest::newRow("dot in a date") << 7 << "" << "." << 0;
        QTest::newRow("Backspace in a full cell") << 1 << QString(20, 'x') << "\b" << 0;
    }
    void theGridKeyRule()
    {
        QFETCH(int, oszlop);
        QFETCH(QString, cella);
        QFETCH(QString, karakter);
        QFETCH(int, sipszok);
        AblakVilag v;
        auto& w = forms::Ablakok::peldany<MegrendelesBEFormX>();
        auto* racs = vezerlo<QTableView>(w, "DBGrid1");
        auto* modell = qobject_cast<forms::RecordsetModel*>(racs->model());
        QVERIFY(modell);
        QVariantMap sor{{QStringLiteral("Rendelésszám"), 1}};
        if (oszlop >= 0 && !cella.isEmpty())
            sor.insert(modell->fieldOfColumn(oszlop), cella);
        rendeles(v, "MegrendelesBE", sor);
        nyitva(w, [&] {
            racs->setFocus();
            if (oszlop >= 0)
                racs->setCurrentIndex(modell->index(0, oszlop));
            else
                racs->selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
            // Makes sure that the cell really shows the starting text, or that there is no current
            // cell, before the key is pressed. Otherwise a row could pass with the wrong cell
            // current.
            QCOMPARE(racs->currentIndex().isValid() ? racs->currentIndex().data().toString() : QString(), cella);
            // The beeps are counted from here, so one made while the window opened or the cell was
            // chosen does not count against the key.
            const int elotte = v.prompts.beeps();
            const QChar c = karakter.at(0);
            // Character code 8 is sent as the Backspace key itself; the others are sent as their
            // Latin-1 character.
            if (c == QChar(8))
                QTest::keyClick(racs, Qt::Key_Backspace);
            else
                QTest::keyClick(racs, c.toLatin1());
            QCOMPARE(v.prompts.beeps() - elotte, sipszok);
        });
        QVERIFY2(v.prompts.done(), qPrintable(v.prompts.report()));
    }
};

// Supplies main() with the application object that the widgets need. The moc file is included
// after it because the Q_OBJECT class is declared in a source file and not in a header.
QTEST_MAIN(TestMegrendeles)
#include "tst_megrendeles.moc"
