// The daily stock-taking and its line window, headless: the snapshot (also
// from two connections at once), the day query, the name filter, the
// details with their checks, the write-back into the row the line window
// was opened for, the line window's figures, box check and movement lists,
// the keys, and the stock-taking list as PDF.
#include "KeszletTeszt.h"
#include "PdfSzoveg.h"
#include "SqlNaplo.h"
#include "app/PolvexFormX.h"
#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "platform/forms/DataControl.h"
#include "platform/print/JelentesElonezet.h"
#include "stock/KeszletAdatok.h"
#include "stock/frmChLeltar.h"
#include "stock/frmLeltar.h"
#include "shell/Regionalis.h"

#include <QStyledItemDelegate>

#include <QBuffer>
#include <QMap>
#include <QFontMetricsF>
#include <QDateEdit>
#include <QPushButton>
#include <QTableView>
#include <thread>

using namespace polvex;
using namespace keszletteszt;
using Answer = desktop::Prompts::Answer;

namespace {

const QString kLeltar = QStringLiteral("LELTAR");

// Hands out the same window on each call, so the tests ask for it anew instead of keeping a
// reference. Once the window has been closed with Vissza, the next opening loads it afresh, with
// an empty filter box.
frmLeltar& leltar()
{
    return forms::Ablakok::peldany<frmLeltar>();
}

// A/db/27: 10 @100 and 5 @200 received, 3 issued; B/kg/5: 2 @12,5 received.
void mozgasok(const Vilag& v)
{
    // For A/db/27 this gives a unit price of (100 + 200) / 2 = 150, a plain average of the receipt
    // lines not weighted by quantity, and a stock of 10 + 5 - 3 = 12. Many expected figures below
    // rest on these two numbers, so a changed line here changes them too.
    v.sor("BEVET", "A", 10, {{"MENNY_EGYS", "db"}, {"AFA", 27}, {"NETTO", 100}});
    v.sor("BEVET", "A", 5, {{"MENNY_EGYS", "db"}, {"AFA", 27}, {"NETTO", 200}}, v.ma().addDays(-30));
    v.sor("KIVET", "A", 3, {{"MENNY_EGYS", "db"}, {"AFA", 27}});
    v.sor("BEVET", "B", 2, {{"MENNY_EGYS", "kg"}, {"AFA", 5}, {"NETTO", 12.5}});
    v.sor("KIVET", "A", 1, {{"MENNY_EGYS", "db"}, {"AFA", 5}}); // another VAT rate: no row of its own
}

// Returns the row's nine columns in the order of the SELECT, and the tests address them by
// position: 3 is EAR, 4 K, 5 VK, 6 ELT, 7 ELE, 8 ELA. No row and more than one row both give an
// empty list, so a name stored twice for a day fails the comparison too.
QVariantList sor(const Vilag& v, const QString& nev, const QDate& nap)
{
    const auto r = v.data.open(kPolvex)->query(
        QStringLiteral("SELECT \"TS\", \"ME\", \"AFA\", \"EAR\", \"K\", \"VK\", \"ELT\", \"ELE\", \"ELA\" FROM \"LELTAR\""
                       " WHERE \"NEV\" = ? AND \"TS\" = ?"),
        {nev, nap});
    return r.size() == 1 ? r.first() : QVariantList{};
}

void megnyit()
{
    leltar().megnyitasModeless(nullptr);
}

void lekerdez(const QDate& nap)
{
    leltar().findChild<QDateEdit*>(QStringLiteral("DTPicker1"))->setDate(nap);
    testing::kattint(leltar(), "Command1");
}

// Puts the list on the row of the name and opens its line window.
frmChLeltar* reszletek(const QString& nev)
{
    // The search starts from the first row, so it does not matter where an earlier step left the
    // list. A name not found only leaves a warning; the details are then asked for whatever row is
    // current.
    auto& lista = leltar().data1();
    if (lista.find(db::Criteria::equals(QStringLiteral("NEV"), nev), forms::DataControl::Find::First)
        != forms::DataControl::FindResult::Found)
        qWarning("no row %s", qPrintable(nev));
    leltar().Reszletek();
    return leltar().TChLeltar();
}

// Sets the text from code, which a read-only QLineEdit accepts as well. A test about whether the
// user may type has to send key clicks instead, as the one for level 3 does.
void szamol(frmChLeltar& ch, const QString& szoveg)
{
    vezerlo<QLineEdit>(ch, "Text1")->setText(szoveg);
}

} // namespace

// Qt Test runs each private slot as a test, and a slot ending in _data supplies the rows for the
// slot of the same name. Each test builds its own Vilag, so no data passes from one to the next,
// but the window behind leltar() is shared; tests that open it therefore close it before they end.
class TestFrmLeltar : public QObject {
    Q_OBJECT

private slots:
    void snapshot()
    {
        Vilag v;
        mozgasok(v);
        auto fo = v.data.open(kPolvex);
        QCOMPARE(keszlet::LeltarPillanatkep(*fo, v.ma()), 2);
        // K is 10 + 5 - 3 = 12. The counted stock VK starts equal to it, which makes the three
        // difference columns start at zero.
        QCOMPARE(sor(v, "A", v.ma()),
                 (QVariantList{v.ma().toString(Qt::ISODate), "db", 27.0, 150.0, 12.0, 12.0, 0.0, 0.0, 0.0}));
        QCOMPARE(sor(v, "B", v.ma()).mid(3, 3), (QVariantList{12.5, 2.0, 2.0}));
        // Taken once: a second snapshot of the day adds nothing and keeps the counts.
        fo->execute(QStringLiteral("UPDATE \"LELTAR\" SET \"VK\" = 9 WHERE \"NEV\" = 'A'"));
        // With this receipt the book stock would now be 112. The snapshot has to return 0 all the
        // same and leave the count of 9 alone, or a repeated query would wipe out what was counted
        // during the day.
        v.sor("BEVET", "A", 100, {{"MENNY_EGYS", "db"}, {"AFA", 27}});
        QCOMPARE(keszlet::LeltarPillanatkep(*fo, v.ma()), 0);
        QCOMPARE(sor(v, "A", v.ma()).at(5), QVariant(9.0));
        QCOMPARE(v.data.count(kPolvex, kLeltar), 2);
    }

    // The snapshot sums each goods code's lines first and then the names: the
    // rows, their order and their figures are those of one grouping of every
    // line by name, unit and VAT rate, and nothing reads the line tables but
    // the index that holds the columns.
    void snapshotIsOneGroupingOfEveryLine()
    {
        Vilag v;
        mozgasok(v);
        // A name under two goods codes; an empty code; no price, no quantity;
        // a work sheet's product and scrap without unit and VAT rate; a name
        // only issued; a quote in a name.
        v.sor("BEVET", "A", 4, {{"ARUKOD", "K2"}, {"MENNY_EGYS", "db"}, {"AFA", 27}, {"NETTO", 50}});
        v.sor("BEVET", "A", 6, {{"ARUKOD", ""}, {"MENNY_EGYS", "db"}, {"AFA", 27}});
        v.sor("KIVET", "A", 2, {{"ARUKOD", "K2"}, {"MENNY_EGYS", "db"}, {"AFA", 27}});
        v.sor("BEVET", "C", 0, {{"ARUKOD", "K3"}, {"MENNY_EGYS", "db"}, {"AFA", 27}, {"NETTO", 7.25}});
        // Inserted straight into the table because v.sor takes a quantity, and this line must have
        // neither quantity nor price. Both aggregates skip NULL, so C keeps the price 7.25 and the
        // quantity 0 of its other line.
        v.data.insert(kPolvex, QStringLiteral("BEVET"), {{"MEGNEVEZES", "C"}, {"ARUKOD", "K3"}, {"MENNY_EGYS", "db"}, {"AFA", 27}});
        v.sor("BEVET", "Termék", 5, {{"NETTO", 0.5}});
        v.sor("KIVET", "Termék", 1.5, {});
        v.sor("KIVET", "Csak kiadva", 3, {{"MENNY_EGYS", "db"}, {"AFA", 27}});
        v.sor("BEVET", "O'Neil csap", 1, {{"ARUKOD", "Q"}, {"MENNY_EGYS", "db"}, {"AFA", 27}, {"NETTO", 3.75}});
        v.sor("BEVET", "O'Neil csap", 2, {{"ARUKOD", "R"}, {"MENNY_EGYS", "db"}, {"AFA", 27}, {"NETTO", 4.25}});
        auto fo = v.data.open(kPolvex);
        // The reference result, computed in the plainest way. NOT INDEXED makes SQLite scan the
        // tables, so it does not lean on the indexes the snapshot uses. The joins compare with IS
        // because = is never true for NULL: Termék has no unit and no VAT rate and must still get
        // 5 - 1.5 = 3.5. Starting from the receipts leaves out "Csak kiadva", which was only
        // issued.
        const auto egyben = fo->query(QStringLiteral(
            "SELECT b.\"MEGNEVEZES\", b.\"MENNY_EGYS\", b.\"AFA\", b.ear, b.m - coalesce(ki.m, 0)"
            " FROM (SELECT \"MEGNEVEZES\", \"MENNY_EGYS\", \"AFA\", avg(\"NETTO\") AS ear, sum(\"MENNYISEG\") AS m"
            "       FROM \"BEVET\" NOT INDEXED GROUP BY \"MEGNEVEZES\", \"MENNY_EGYS\", \"AFA\") AS b"
            " LEFT JOIN (SELECT \"MEGNEVEZES\", \"MENNY_EGYS\", \"AFA\", sum(\"MENNYISEG\") AS m"
            "       FROM \"KIVET\" NOT INDEXED GROUP BY \"MEGNEVEZES\", \"MENNY_EGYS\", \"AFA\") AS ki"
            " ON ki.\"MEGNEVEZES\" IS b.\"MEGNEVEZES\" AND ki.\"MENNY_EGYS\" IS b.\"MENNY_EGYS\" AND ki.\"AFA\" IS b.\"AFA\""
            " ORDER BY b.\"MEGNEVEZES\", b.\"MENNY_EGYS\", b.\"AFA\""));
        QCOMPARE(keszlet::LeltarPillanatkep(*fo, v.ma()), int(egyben.size()));
        // Ordering by rowid compares the order in which the snapshot inserted its rows, not only
        // their content.
        QCOMPARE(fo->query(QStringLiteral("SELECT \"NEV\", \"ME\", \"AFA\", \"EAR\", \"K\" FROM \"LELTAR\" ORDER BY rowid")),
                 egyben);
        // Four receipt lines of A, but only three with a price: (100 + 200 + 50) / 3. A snapshot
        // that averaged the averages of the goods codes, such as (150 + 50) / 2 = 100, would fail
        // here; it has to carry sums and counts up to the name. The stock is 10 + 5 + 4 + 6 - 3 -
        // 2 = 20.
        QCOMPARE(sor(v, "A", v.ma()).mid(1, 4), (QVariantList{"db", 27.0, 350.0 / 3, 20.0}));
        QCOMPARE(sor(v, "C", v.ma()).mid(3, 2), (QVariantList{7.25, 0.0}));

        // SQLite writes COVERING INDEX in a plan only where the index holds every column the query
        // needs from that table. A further line column in the snapshot query therefore has to go
        // into the index as well, or this check fails.
        const QString terv = testing::lekerdezesiTerv(*fo, keszlet::LeltarPillanatkepLekerdezes(), {v.ma()});
        QVERIFY2(terv.contains(QLatin1String("COVERING INDEX BEVET_ARUKOD_MEGNEVEZES"))
                     && terv.contains(QLatin1String("COVERING INDEX KIVET_ARUKOD_MEGNEVEZES")),
                 qPrintable(terv));
        // Whether a day has its rows: the day's index, not every earlier stock-taking.
        const QString nap = testing::lekerdezesiTerv(*fo, QStringLiteral("SELECT count(*) FROM \"LELTAR\" WHERE \"TS\" = ?"), {v.ma()});
        QVERIFY2(nap.contains(QLatin1String("INDEX LELTAR_TS")), qPrintable(nap));
    }

    void snapshotFromTwoConnectionsAtOnce()
    {
        Vilag v;
        for (int i = 0; i < 300; ++i)
            v.sor("BEVET", QStringLiteral("Cikk %1").arg(i), 1 + i % 7, {{"MENNY_EGYS", "db"}, {"AFA", 27}, {"NETTO", 10}});
        // The day is read once before the threads start, so both ask for the same one.
        const QDate ma = v.ma();
        std::atomic<int> hozzaadva{0}, zarolt{0};
        // Each thread opens a connection of its own. A write failure caused by the other's lock is
        // an accepted outcome and is counted; another kind of database error fails the check.
        auto futas = [&] {
            auto fo = db::Database::open(QStringLiteral("polvex.qxb"), v.data.path());
            try {
                hozzaadva += keszlet::LeltarPillanatkep(*fo, ma);
            } catch (const db::DbError& e) {
                QVERIFY(e.isWriteFailure());
                ++zarolt;
            }
        };
        std::thread a(futas), b(futas);
        a.join();
        b.join();
        // One thread must add all 300 rows and the other none, whether it found the day already
        // taken or was locked out. Two full snapshots would give 600. At most one may be locked
        // out, since with two failures nobody would have written the rows.
        QCOMPARE(hozzaadva.load(), 300);
        QCOMPARE(v.data.count(kPolvex, kLeltar), 300);
        QVERIFY(zarolt.load() <= 1);
    }

    void dayQuery()
    {
        Vilag v;
        megnyit();
        QVERIFY(leltar().isVisible());
        QCOMPARE(leltar().windowTitle(), QStringLiteral("Leltári lekérdezés - PolvexW"));
        // Today without any receipt line: no rows, no message.
        lekerdez(v.ma());
        // Today differs from a past day here: an empty result for today is a snapshot of nothing
        // and stays silent, while a past day without rows brings the message checked further down.
        QCOMPARE(leltar().data1().rs().recordCount(), 0);
        mozgasok(v);
        lekerdez(v.ma());
        QCOMPARE(leltar().data1().rs().recordCount(), 2);
        // A past day without rows: the message, nothing inserted.
        v.prompts.expectMessage();
        // The expected message is registered before the query because it comes up during the click
        // itself.
        lekerdez(v.ma().addDays(-1));
        QCOMPARE(v.prompts.shown().last().text, QStringLiteral("Az adott napon nem készült leltár!"));
        QCOMPARE(v.prompts.shown().last().title, QStringLiteral("PolvexW"));
        QCOMPARE(leltar().data1().rs().recordCount(), 0);
        QCOMPARE(v.data.count(kPolvex, kLeltar), 2);
        // A past day that has rows lists them.
        v.data.insert(kPolvex, kLeltar, {{"TS", v.ma().addDays(-7)}, {"NEV", "Régi"}, {"K", 1}, {"VK", 1}});
        // The row comes from the table as stored. "Régi" has no receipt line at all, so a list
        // worked out from the movements could not show it.
        lekerdez(v.ma().addDays(-7));
        QCOMPARE(leltar().data1().rs().recordCount(), 1);
        // After local midnight the day is the new one.
        v.clock.set(QDateTime(v.ma().addDays(1), QTime(0, 0, 5)));
        lekerdez(v.clock.today());
        QCOMPARE(leltar().data1().rs().recordCount(), 2);
        // The new day has its own two rows beside those of the day before; the query after
        // midnight took a fresh snapshot instead of showing the old one.
        QCOMPARE(v.data.count(kPolvex, kLeltar, QStringLiteral("\"TS\" = ?"), {v.clock.today()}), 2);
        leltar().Vissza();
        QVERIFY(!leltar().isVisible());
        QVERIFY2(v.prompts.done(), qPrintable(v.prompts.report()));
    }

    void nameFilter_data()
    {
        QTest::addColumn<QString>("szoveg");
        QTest::addColumn<QStringList>("nevek");
        QTest::newRow("anywhere in the name") << "ab" << QStringList{"Kabát", "abrosz"};
        // The box holds a small o and the name a capital one, so this row also pins that the
        // filter ignores case. An apostrophe pasted unescaped into an SQL text would end the
        // string literal there.
        QTest::newRow("an apostrophe is a letter") << "o'b" << QStringList{"O'Brien csap"};
        // The question mark stands for exactly one character, here the á of "bát".
        QTest::newRow("a typed wildcard acts as one") << "b?t" << QStringList{"Kabát"};
        QTest::newRow("a malformed pattern finds nothing") << "[a" << QStringList{};
    }

    void nameFilter()
    {
        QFETCH(QString, szoveg);
        QFETCH(QStringList, nevek);
        Vilag v;
        for (const char* n : {"Kabát", "abrosz", "O'Brien csap", "Zokni"})
            v.sor("BEVET", QString::fromUtf8(n), 1, {{"MENNY_EGYS", "db"}, {"AFA", 27}});
        // This name would match both "ab" and "b?t" but belongs to yesterday. It must not turn up,
        // which shows that the filter stays within the day queried.
        v.data.insert(kPolvex, kLeltar, {{"TS", v.ma().addDays(-1)}, {"NEV", "Kabát régi"}});
        megnyit();
        lekerdez(v.ma());
        // No click follows: the change of the text alone filters the list.
        vezerlo<QLineEdit>(leltar(), "Text1")->setText(szoveg);
        QStringList kapott;
        for (const QVariant& n : leltar().data1().rs().columnValues(QStringLiteral("NEV")))
            kapott.append(n.toString());
        // Both lists are sorted before the comparison, so the test says nothing about the order of
        // the rows.
        kapott.sort();
        nevek.sort();
        QCOMPARE(kapott, nevek);
        // Emptying the box keeps the list.
        vezerlo<QLineEdit>(leltar(), "Text1")->clear();
        QCOMPARE(leltar().data1().rs().recordCount(), nevek.size());
        leltar().Vissza();
    }

    void lineWindowFigures_data()
    {
        QTest::addColumn<QString>("szamolt");
        QTest::addColumn<QString>("cimke");
        // The difference is book stock minus count, so a shortage is positive and a surplus
        // negative. For 10 counted: 12 - 10 = 2, times the price 150 is 300, and 27 % of that is
        // 81. For 15 it is -3, -450 and -121,5.
        QTest::newRow("counted 10") << "10" << "Eltérés: 2\nEltérés értéke: 300\nEltérés ÁFA tartalma:81\n";
        QTest::newRow("counted 15") << "15" << "Eltérés: -3\nEltérés értéke: -450\nEltérés ÁFA tartalma:-121,5\n";
        QTest::newRow("counted 12,5") << "12,5" << "Eltérés: -0,5\nEltérés értéke: -75\nEltérés ÁFA tartalma:-20,25\n";
    }

    void lineWindowFigures()
    {
        QFETCH(QString, szamolt);
        // This local variable hides the helper of the same name, which is why the calls below
        // write keszletteszt::cimke in full.
        QFETCH(QString, cimke);
        Vilag v;
        frmChLeltar ch;
        ch.setKeszlet(12);
        ch.setMegnevezes(QStringLiteral("A"));
        ch.setEgysegar(150);
        ch.setAFA(27);
        ch.setMenny_egys(QStringLiteral("db"));
        ch.setVKE(12);
        QCOMPARE(keszletteszt::cimke(ch, "Label2"),
                 QStringLiteral("Mennyiségi egység: DB\nÁFA kód: 27\nEgységár: 150\nKészlet: 12"));
        QCOMPARE(keszletteszt::cimke(ch, "Label4"), QStringLiteral("Eltérés: 0\nEltérés értéke: 0\nEltérés ÁFA tartalma:0\n"));
        szamol(ch, szamolt);
        QCOMPARE(keszletteszt::cimke(ch, "Label4"), cimke);
        QCOMPARE(ch.Elteres(), 12 - regionalis::szovegSzam(szamolt).value());
    }

    void lineWindowRounding_data()
    {
        QTest::addColumn<double>("be");
        QTest::addColumn<double>("egesz");
        // Halves go to the even neighbour: 12,5 goes down to 12 while 13,5 goes up to 14. Rounding
        // halves always upwards would give 13 in the first row.
        QTest::newRow("12,5 shows 12") << 12.5 << 12.0;
        QTest::newRow("13,5 shows 14") << 13.5 << 14.0;
        QTest::newRow("-2,5 shows -2") << -2.5 << -2.0;
        QTest::newRow("12,6 shows 13") << 12.6 << 13.0;
    }

    void lineWindowRounding()
    {
        QFETCH(double, be);
        QFETCH(double, egesz);
        Vilag v;
        frmChLeltar ch;
        ch.setEgysegar(be);
        QCOMPARE(ch.Egysegar(), egesz);
        // The row with -2,5 is left out because be - 7 would be -9,5, which is no VAT rate.
        // std::nearbyint rounds halves to even in the default rounding mode, so it serves as the
        // expected value.
        if (be >= 0) {
            ch.setAFA(be - 7); // 5,5 gives 6, 6,5 gives 6
            QCOMPARE(double(ch.AFA()), std::nearbyint(be - 7));
        }
        QVERIFY(keszletteszt::cimke(ch, "Label2").contains(QStringLiteral("Egységár: ") + QString::number(egesz)));
        // 3e9 is above 2147483647, the largest signed 32-bit number, and 256 is one past the
        // highest VAT rate accepted. A refused value must throw before anything is stored; the
        // last check finds the earlier price still in place.
        QVERIFY_THROWS_EXCEPTION(LeltarHiba, ch.setEgysegar(3e9));
        QVERIFY_THROWS_EXCEPTION(LeltarHiba, ch.setAFA(256));
        QCOMPARE(ch.Egysegar(), egesz);
    }

    void lineWindowBoxCheck()
    {
        Vilag v;
        frmChLeltar ch;
        // Book stock and count differ on purpose: only with 20 against 12 can the test tell a
        // count that was kept from one that fell back to the book stock.
        ch.setKeszlet(20);
        ch.setVKE(12);
        auto* doboz = vezerlo<QLineEdit>(ch, "Text1");
        doboz->clear();
        // The keys arrive one by one, so the count goes through 1 and 12 before the x makes the
        // text unreadable as a number. Typing alone brings no message; that is left to
        // Text1Ellenorzes.
        QTest::keyClicks(doboz, QStringLiteral("12x"));
        QCOMPARE(ch.ValosKeszlet(), 12.0); // the last text that was a number
        v.prompts.expectMessage();
        QVERIFY(!ch.Text1Ellenorzes());
        QCOMPARE(v.prompts.shown().last().text, QStringLiteral("Érvénytelen szám a beviteli mezőben!"));
        QCOMPARE(v.prompts.shown().last().title, QStringLiteral("PolvexW"));
        QCOMPARE(ch.ValosKeszlet(), 12.0);
        // An empty box: the counted stock becomes the book stock, the box stays empty.
        doboz->clear();
        QVERIFY(ch.Text1Ellenorzes());
        QCOMPARE(ch.ValosKeszlet(), 20.0);
        QCOMPARE(ch.Elteres(), 0.0);
        QCOMPARE(doboz->text(), QString());
        QVERIFY2(v.prompts.done(), qPrintable(v.prompts.report()));
    }

    void writeBack_data()
    {
        QTest::addColumn<int>("mikozben"); // 0 nothing, 1 another day queried, 2 the window closed, 3 another row made current
        QTest::newRow("at once") << 0;
        QTest::newRow("after the list moved to another row") << 3;
        QTest::newRow("after another day was queried") << 1;
        QTest::newRow("after the stock-taking window closed") << 2;
    }

    void writeBack()
    {
        QFETCH(int, mikozben);
        Vilag v;
        mozgasok(v);
        // Same name, unit and VAT rate as today's row, only another day. A write-back that looked
        // for its row by name alone, or took the row the list stands on after the other day was
        // queried, would change this one.
        v.data.insert(kPolvex, kLeltar, {{"TS", v.ma().addDays(-3)}, {"NEV", "A"}, {"ME", "db"}, {"AFA", 27},
                                           {"EAR", 150}, {"K", 12}, {"VK", 12}});
        megnyit();
        lekerdez(v.ma());
        frmChLeltar* ch = reszletek(QStringLiteral("A"));
        QVERIFY(ch && ch->isVisible());
        QCOMPARE(ch->windowTitle(), QStringLiteral("Leltár adatok - PolvexW"));
        QCOMPARE(ch->Keszlet(), 12.0);
        QCOMPARE(ch->Egysegar(), 150.0);
        szamol(*ch, QStringLiteral("10"));
        // The line window stays open and usable in all three cases, even when the stock-taking
        // window behind it is closed, and must still write into the row it was opened for.
        if (mikozben == 1)
            lekerdez(v.ma().addDays(-3));
        else if (mikozben == 2)
            leltar().Vissza();
        else if (mikozben == 3)
            QVERIFY(leltar().data1().moveNext());
        // Reading the cell here means the old value has already been handed out once, so the check
        // after the write-back would catch a list that goes on showing it.
        if (mikozben == 0 || mikozben == 3) // the list has shown the row
            QCOMPARE(vezerlo<QTableView>(leltar(), "DBGrid1")->model()->index(0, 5).data().toString(), QStringLiteral("12"));
        v.prompts.answer(Answer::Yes);
        testing::kattint(*ch, "Command4");
        // The count of 10 is stored together with what follows from it: 12 - 10 = 2, 2 * 150 = 300
        // and 27 % of 300 = 81.
        QCOMPARE(sor(v, "A", v.ma()).mid(5), (QVariantList{10.0, 2.0, 300.0, 81.0}));
        QCOMPARE(sor(v, "A", v.ma().addDays(-3)).at(5), QVariant(12.0)); // the other day's row is untouched
        if (mikozben == 0 || mikozben == 3) {
            // The list shows the row as written, current or not, and the user
            // is back in the stock-taking window.
            auto* racs = vezerlo<QTableView>(leltar(), "DBGrid1");
            const int r = 0; // A, the list being in name order
            // Refreshing the written row must not move the list: it stays on B (position 1) if the
            // user had gone there and on A (position 0) otherwise.
            QCOMPARE(leltar().data1().rs().absolutePosition(), mikozben == 3 ? 1 : 0);
            QCOMPARE(racs->model()->index(r, 0).data().toString(), QStringLiteral("A"));
            QCOMPARE(racs->model()->index(r, 5).data().toString(), QStringLiteral("10"));
            QCOMPARE(racs->model()->index(r, 6).data().toString(), QStringLiteral("2"));
            QCOMPARE(racs->model()->index(r, 7).data().toString(), QStringLiteral("300"));
            // Window activation arrives through the event loop, so the check is retried for a
            // while instead of made once.
            QTRY_VERIFY(leltar().isActiveWindow());
        }
        QCOMPARE(sor(v, "B", v.ma()).at(5), QVariant(2.0));
        QVERIFY(!leltar().TChLeltar());
        QVERIFY2(v.prompts.done(), qPrintable(v.prompts.report()));
        leltar().Vissza();
    }

    // A user of level 3 sees the stock-takings and changes none: today
    // without a snapshot is a day without a stock-taking (its message, an
    // empty list, and the details say the same), and the line window's count
    // takes no typing, so its Yes writes nothing back. No rights refusal:
    // the user gave no command that changes data.
    void levelThreeTakesNoSnapshotAndWritesNoCount()
    {
        Vilag v(QStringLiteral("3"));
        mozgasok(v);
        v.data.insert(kPolvex, kLeltar, {{"TS", v.ma().addDays(-3)}, {"NEV", "A"}, {"ME", "db"}, {"AFA", 27},
                                           {"EAR", 150}, {"K", 12}, {"VK", 12}});
        // Three prompts in the order they come: the message of today's query, the same message
        // when the details are asked for, and the question on leaving the line window.
        v.prompts.expectMessage().expectMessage().answer(Answer::Yes);
        megnyit();
        lekerdez(v.ma());
        // The one row is the earlier day's, inserted above; today's query added none.
        QCOMPARE(v.data.count(kPolvex, kLeltar), 1);
        QCOMPARE(leltar().data1().rs().recordCount(), 0);
        testing::kattint(leltar(), "Command4");
        QVERIFY(!leltar().TChLeltar());
        lekerdez(v.ma().addDays(-3)); // an earlier day shows as it is
        frmChLeltar* ch = reszletek(QStringLiteral("A"));
        QVERIFY(ch && ch->isVisible());
        auto* szamolt = vezerlo<QLineEdit>(*ch, "Text1");
        QVERIFY(szamolt->isReadOnly());
        szamolt->setFocus();
        QTest::keyClicks(szamolt, QStringLiteral("10"));
        QCOMPARE(szamolt->text(), QStringLiteral("12"));
        testing::kattint(*ch, "Command4");
        QVERIFY(!leltar().TChLeltar());
        // The three difference columns are still NULL, as inserted. A write-back fills them, so
        // their emptiness shows that Yes wrote nothing, which the unchanged 12 alone would not
        // prove.
        QCOMPARE(sor(v, "A", v.ma().addDays(-3)).mid(5), (QVariantList{12.0, QVariant(), QVariant(), QVariant()}));
        QVERIFY2(v.prompts.done(), qPrintable(v.prompts.report()));
        const auto uzenetek = v.prompts.shown();
        QCOMPARE(uzenetek.size(), 3);
        for (int i : {0, 1}) {
            QCOMPARE(uzenetek.at(i).text, QStringLiteral("Az adott napon nem készült leltár!"));
            QCOMPARE(uzenetek.at(i).title, QStringLiteral("PolvexW"));
        }
        QCOMPARE(uzenetek.at(2).text, QStringLiteral("Kivánja menteni a megváltozott adatokat?"));
        leltar().Vissza();
    }

    void leavingTheLineWindow_data()
    {
        QTest::addColumn<QString>("szamolt");
        QTest::addColumn<int>("valasz");
        QTest::addColumn<double>("tarolt");
        QTest::addColumn<bool>("nyitva");
        // The question comes even when the count equals the stored one.
        QTest::newRow("yes without a change") << "12" << int(Answer::Yes) << 12.0 << false;
        QTest::newRow("no after a change") << "7" << int(Answer::No) << 12.0 << false;
        QTest::newRow("cancel keeps it open") << "7" << int(Answer::Cancel) << 12.0 << true;
        QTest::newRow("yes after a change") << "7" << int(Answer::Yes) << 7.0 << false;
    }

    void leavingTheLineWindow()
    {
        QFETCH(QString, szamolt);
        QFETCH(int, valasz);
        QFETCH(double, tarolt);
        QFETCH(bool, nyitva);
        Vilag v;
        mozgasok(v);
        megnyit();
        lekerdez(v.ma());
        frmChLeltar* ch = reszletek(QStringLiteral("A"));
        szamol(*ch, szamolt);
        v.prompts.answer(Answer(valasz));
        ch->close(); // the close box
        QCOMPARE(v.prompts.shown().last().text, QStringLiteral("Kivánja menteni a megváltozott adatokat?"));
        QCOMPARE(v.prompts.shown().last().title, QStringLiteral("Kilépés megerősítése"));
        QCOMPARE(sor(v, "A", v.ma()).at(5), QVariant(tarolt));
        // ch is read after close(), so the window object must outlive that call, even though
        // TChLeltar() already gives null when the window has gone.
        QCOMPARE(ch->isVisible(), nyitva);
        QCOMPARE(leltar().TChLeltar() != nullptr, nyitva);
        QVERIFY2(v.prompts.done(), qPrintable(v.prompts.report()));
        leltar().Vissza();
    }

    void lockedWriteBackKeepsTheCount()
    {
        Vilag v;
        mozgasok(v);
        megnyit();
        lekerdez(v.ma());
        frmChLeltar* ch = reszletek(QStringLiteral("A"));
        szamol(*ch, QStringLiteral("10"));
        auto masik = v.data.open(kPolvex);
        masik->begin();
        // Sets a column to its own value: no data changes, but the open transaction now holds
        // SQLite's write lock, and the write-back from the other connection has to fail.
        masik->execute(QStringLiteral("UPDATE \"LELTAR\" SET \"AFA\" = \"AFA\""));
        v.prompts.answer(Answer::Yes).expectMessage();
        testing::kattint(*ch, "Command4");
        // After the failure the window stays open with the count of 10 in it, so the user can
        // simply answer Yes again once the lock is released by the rollback.
        QVERIFY(ch->isVisible());
        QCOMPARE(ch->ValosKeszlet(), 10.0);
        masik->rollback();
        v.prompts.answer(Answer::Yes);
        testing::kattint(*ch, "Command4");
        QCOMPARE(sor(v, "A", v.ma()).at(5), QVariant(10.0));
        QVERIFY2(v.prompts.done(), qPrintable(v.prompts.report()));
        leltar().Vissza();
    }

    void detailsThatCannotBeShown_data()
    {
        QTest::addColumn<QVariantMap>("sor");
        QTest::addColumn<QString>("uzenet");
        // The row lacks EAR, which therefore reads as NULL, and the message carries 94; a VAT rate
        // of 300 carries 6. The text after the arrow is left open, as the test compares only the
        // beginning.
        QTest::newRow("no unit price") << QVariantMap{{"NEV", "X"}, {"ME", "db"}, {"AFA", 27}, {"K", 1}}
                                       << QStringLiteral("A képernyőt nem lehetett léterhozni!\n94 -> ");
        QTest::newRow("VAT rate above 255") << QVariantMap{{"NEV", "X"}, {"ME", "db"}, {"AFA", 300}, {"EAR", 1}, {"K", 1}}
                                            << QStringLiteral("A képernyőt nem lehetett léterhozni!\n6 -> ");
    }

    void detailsThatCannotBeShown()
    {
        QFETCH(QVariantMap, sor);
        QFETCH(QString, uzenet);
        Vilag v;
        // The day is known only once Vilag exists, so it is added here. With a row present for
        // today the query takes no snapshot and the faulty row is the only one listed.
        sor.insert(QStringLiteral("TS"), v.ma());
        v.data.insert(kPolvex, kLeltar, sor);
        megnyit();
        lekerdez(v.ma());
        v.prompts.expectMessage();
        testing::kattint(leltar(), "Command4");
        QVERIFY(v.prompts.shown().last().text.startsWith(uzenet));
        QCOMPARE(v.prompts.shown().last().title, QStringLiteral("Kritikus Hiba!"));
        QVERIFY(!leltar().TChLeltar() || !leltar().TChLeltar()->isVisible());
        // No current row at all.
        leltar().data1().moveLast();
        // One step past the last row leaves the list without a current row, and the details then
        // report 3021.
        leltar().data1().moveNext();
        v.prompts.expectMessage();
        leltar().Reszletek();
        QVERIFY(v.prompts.shown().last().text.startsWith(QStringLiteral("A képernyőt nem lehetett léterhozni!\n3021 -> ")));
        QVERIFY2(v.prompts.done(), qPrintable(v.prompts.report()));
        leltar().Vissza();
    }

    void movementLists()
    {
        Vilag v;
        mozgasok(v);
        // A priced issue dated with the older receipt. The issues now total 3 + 2 = 5; the single
        // piece issued at 5 % VAT is not in the lists, which follow the row's VAT rate as well as
        // its name.
        v.sor("KIVET", "A", 2, {{"MENNY_EGYS", "db"}, {"AFA", 27}, {"NETTO", 300}}, v.ma().addDays(-30));
        megnyit();
        lekerdez(v.ma());
        frmChLeltar* ch = reszletek(QStringLiteral("A"));
        // Takes the texts from the delegate because the decimal comma, the group separator and the
        // date form are made there and not in the model. ch is captured by reference, so the same
        // lambda reads the window of B later on. Sorting the rows leaves their order untested.
        auto sorok = [&] {
            QStringList ki;
            auto* racs = vezerlo<QTableView>(*ch, "DBGrid1");
            for (int r = 0; r < racs->model()->rowCount(); ++r) {
                QStringList cellak;
                for (int c = 0; c < 3; ++c)
                    cellak.append(static_cast<QStyledItemDelegate*>(racs->itemDelegate())->displayText(racs->model()->index(r, c).data(), QLocale()));
                ki.append(cellak.join(QLatin1Char('|')));
            }
            ki.sort();
            return ki;
        };
        testing::kattint(*ch, "Command2");
        QCOMPARE(sorok(), (QStringList{"2024.02.04.|5,0|1\u00A0000,0", "2024.03.05.|10,0|1\u00A0000,0"}));
        QCOMPARE(keszletteszt::cimke(*ch, "Label5"), QStringLiteral("Betárolva összesen: 15,0 db, 2\u00A0000,0 Ft értékben"));
        testing::kattint(*ch, "Command1");
        // Issues appear with negative quantity and value: -2 at 300 is -600. The issue of 3 has no
        // price, so its value cell is blank and it adds nothing to the 600 in the totals line.
        QCOMPARE(sorok(), (QStringList{"2024.02.04.|-2,0|-600,0", "2024.02.04.|5,0|1\u00A0000,0",
                                       "2024.03.05.|-3,0|", "2024.03.05.|10,0|1\u00A0000,0"}));
        QCOMPARE(keszletteszt::cimke(*ch, "Label5"),
                 QStringLiteral("Betárolva összesen: 15,0 db, 2\u00A0000,0 Ft értékben\nKitárolva összesen: 5,0 db, 600,0 Ft értékben"));
        // An article without issue lines: an empty list and an empty totals line.
        v.prompts.answer(Answer::No);
        testing::kattint(*ch, "Command4");
        ch = reszletek(QStringLiteral("B"));
        testing::kattint(*ch, "Command3");
        QCOMPARE(sorok(), QStringList{});
        // The totals of no lines at all are empty texts, not 0,0, hence the doubled blanks.
        QCOMPARE(keszletteszt::cimke(*ch, "Label5"), QStringLiteral("Kitárolva összesen:  kg,  Ft értékben"));
        v.prompts.answer(Answer::No);
        testing::kattint(*ch, "Command4");
        leltar().Vissza();
    }

    void mainWindowKeepsOneStockTakingWindow()
    {
        Vilag v;
        PolvexFormX fo;
        QVERIFY(fo.inditas());
        testing::belepes(fo);
        fo.menuParancs(QStringLiteral("Leltar"));
        QVERIFY(leltar().isVisible());
        QCOMPARE(leltar().parentWidget(), &fo);
        QVERIFY(!leltar().isModal());
        QCOMPARE(ertekek().MenubolNyitva, 1);
        // The x is a marker: it survives a second menu command, which only shows the open window,
        // and is gone once the window was closed and loaded again.
        vezerlo<QLineEdit>(leltar(), "Text1")->setText(QStringLiteral("x"));
        fo.menuParancs(QStringLiteral("Leltar")); // shown again as it is
        QCOMPARE(vezerlo<QLineEdit>(leltar(), "Text1")->text(), QStringLiteral("x"));
        leltar().Vissza();
        fo.menuParancs(QStringLiteral("Leltar")); // loaded anew
        QVERIFY(leltar().isVisible());
        QCOMPARE(vezerlo<QLineEdit>(leltar(), "Text1")->text(), QString());
        leltar().Vissza();
        // A window that cannot be loaded: the main window's message.
        QVERIFY(v.data.remove(kPolvex));
        v.prompts.expectMessage();
        fo.menuParancs(QStringLiteral("Leltar"));
        QVERIFY(!leltar().isVisible());
        QCOMPARE(v.prompts.shown().last().text, QStringLiteral("Hiba a modul indítáaskor!"));
        QVERIFY2(v.prompts.done(), qPrintable(v.prompts.report()));
        // Runs while fo still exists. The stock-taking window was opened as a child of fo, and Qt
        // deletes children together with their parent.
        forms::Ablakok::mindTorol();
    }

    void keys()
    {
        Vilag v;
        mozgasok(v);
        megnyit();
        auto* racs = vezerlo<QTableView>(leltar(), "DBGrid1");
        leltar().activateWindow();
        racs->setFocus();
        // The date box was not touched, so the two rows also show that the window opens on today.
        QTest::keyClick(racs, Qt::Key_Return);
        QCOMPARE(leltar().data1().rs().recordCount(), 2);
        QTest::keyClick(racs, Qt::Key_F4);
        QVERIFY(leltar().TChLeltar());
        v.prompts.answer(Answer::No);
        leltar().TChLeltar()->Vissza();
        QTest::keyClick(racs, Qt::Key_Return, Qt::ShiftModifier); // a modifier: nothing
        // Enter on a button: the window's day query first, then the button.
        auto* reszletekGomb = vezerlo<QPushButton>(leltar(), "Command4");
        reszletekGomb->setFocus();
        vezerlo<QLineEdit>(leltar(), "Text1")->setText(QStringLiteral("B")); // the filter: one row
        QCOMPARE(leltar().data1().rs().recordCount(), 1);
        // The filter had left one row. Two rows afterwards prove that the day query ran, and the
        // open line window that the button followed it.
        QTest::keyClick(reszletekGomb, Qt::Key_Return);
        QCOMPARE(leltar().data1().rs().recordCount(), 2);
        QVERIFY(leltar().TChLeltar());
        v.prompts.answer(Answer::No);
        leltar().TChLeltar()->Vissza();
        racs->setFocus();
        QTest::keyClick(racs, Qt::Key_Escape);
        QVERIFY(!leltar().isVisible());
        QVERIFY2(v.prompts.done(), qPrintable(v.prompts.report()));
    }

    void stockTakingListAsPdf()
    {
        Vilag v;
        // The two-digit numbers make name order the same as numeric order, which the checks on
        // neighbouring rows rely on. Thirty articles are enough to run onto a second page.
        for (int i = 0; i < 30; ++i)
            v.sor("BEVET", QStringLiteral("Cikk %1").arg(i, 2, 10, QLatin1Char('0')), 1000 + i,
                  {{"MENNY_EGYS", "db"}, {"AFA", 27}, {"NETTO", 1234.5}});
        megnyit();
        lekerdez(v.ma());
        frmChLeltar* ch = reszletek(QStringLiteral("Cikk 00"));
        szamol(*ch, QStringLiteral("990"));
        v.prompts.answer(Answer::Yes);
        testing::kattint(*ch, "Command4");
        testing::kattint(leltar(), "Command2");
        print::JelentesElonezet* rpt = leltar().TrptLeltar();
        QVERIFY(rpt && rpt->isVisible());
        QCOMPARE(rpt->windowTitle(), QStringLiteral("Leltár nyomtatási kép"));
        QBuffer pdf;
        pdf.open(QIODevice::WriteOnly);
        QVERIFY(rpt->jelentes().pdfMentes(pdf));
        // The heads of each heading line stand apart: every head fits its
        // field, and a blank of at least 300 twips parts it from the next.
        {
            const print::JelentesTerv& t = rpt->jelentes().terv();
            QMap<int, QList<const print::JelentesMezo*>> sorok;
            for (const print::JelentesMezo& m : t.lapFej.mezok)
                if (m.fajta == print::JelentesMezo::Fajta::Szoveg && m.felso >= 700)
                    sorok[m.felso].append(&m);
            // Two heading lines, because an article prints on two lines. The fields are grouped by
            // their top position; those above 700 belong to the title part and are skipped.
            QCOMPARE(sorok.size(), 2);
            for (auto mezok : sorok) {
                std::sort(mezok.begin(), mezok.end(), [](auto* a, auto* b) { return a->bal < b->bal; });
                // Measures at 1000 pixels, where rounding hardly counts, and scales down; a point
                // is 20 twips. An advance of 500 pixels in 10 point type gives 0.5 * 10 * 20 = 100
                // twips.
                auto szeles = [&t](const print::JelentesMezo& m) {
                    QFont f(t.betuCsalad);
                    f.setPixelSize(1000);
                    f.setBold(m.felkover);
                    return QFontMetricsF(f).horizontalAdvance(m.ertek) / 1000.0 * m.pont * 20; // twips
                };
                // Where the text itself begins. A right-aligned head starts later than its field:
                // with left edge 1000, width 800 and a text of 300 it is 1500.
                auto eleje = [&](const print::JelentesMezo& m) {
                    return m.igazitas & Qt::AlignRight ? m.bal + m.szelesseg - szeles(m) : double(m.bal);
                };
                for (int i = 0; i < mezok.size(); ++i) {
                    QVERIFY2(szeles(*mezok.at(i)) <= mezok.at(i)->szelesseg, qPrintable(mezok.at(i)->ertek));
                    if (i > 0)
                        QVERIFY2(eleje(*mezok.at(i)) - (eleje(*mezok.at(i - 1)) + szeles(*mezok.at(i - 1))) >= 300,
                                 qPrintable(mezok.at(i - 1)->ertek + QStringLiteral(" | ") + mezok.at(i)->ertek));
                }
            }
        }
        const auto lapok = testing::pdfSzovegek(pdf.data());
        QCOMPARE(lapok.size(), 2);
        const QStringList& elso = lapok.first();
        QCOMPARE(elso.mid(0, 3), (QStringList{"PolvexW", "Leltári készlet", "2024.03.05."}));
        // The total number of pages comes first, then the page's own number.
        QVERIFY(elso.contains(QStringLiteral("2 / 1")));
        QVERIFY(lapok.last().contains(QStringLiteral("2 / 2")));
        // The counted row prints its second line; the others print it blank.
        const int i = elso.indexOf(QStringLiteral("Cikk 00"));
        // (The group separator reads back from the PDF as a plain blank.)
        QCOMPARE(elso.mid(i, 9), (QStringList{"Cikk 00", "27 %", "1 234,50", "1 000,00", "db", "10,00", "3 331,80",
                                              "12 340,00", "990,00"}));
        // A row not counted leaves only its five first-line texts in the PDF, so the next name
        // follows directly.
        QCOMPARE(elso.at(elso.indexOf(QStringLiteral("Cikk 01")) + 5), QStringLiteral("Cikk 02"));
        // A second print reuses the open preview.
        testing::kattint(leltar(), "Command2");
        QCOMPARE(leltar().TrptLeltar(), rpt);
        rpt->close();
        // A closed preview is deleted through a posted event. Sending it here by hand runs the
        // deletion at once; rpt must not be used after this line.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!leltar().TrptLeltar());
        leltar().Vissza();
        QVERIFY2(v.prompts.done(), qPrintable(v.prompts.report()));
    }
};

// The class with Q_OBJECT is defined in a .cpp file, so the moc output has to be included below
// for the test to link.
QTEST_MAIN(TestFrmLeltar)
#include "tst_frmleltar.moc"
