// The customer summary driven headless by its controls' names: the turnover
// of the customer's issue lines by name, its total in the regional number
// form, the per-article summary, the list's search and sort, and the two
// paged prints with the return to the customer they began on.
#include "OsszesitoTeszt.h"
#include "SqlNaplo.h"
#include "common/DobozRutinok.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/forms/DataControl.h"
#include "shell/AblakJegyzek.h"
#include "shell/nyomtatas/NyomtatasiLapok.h"
#include "summaries/CimzettOsszesitoForm.h"

#include <QPushButton>

using namespace polvex;
using namespace osszesitoteszt;
using testing::nyitva;

namespace {
// One issue line of a turnover case. netto is the unit price, not the line's value: a line adds
// netto times mennyiseg to the total. Both are QVariant so that a case can store a Null in either
// column.
struct Sor {
    QString vevo;
    QVariant netto, mennyiseg;
};

CimzettOsszesitoForm& ablak() { return forms::Ablakok::peldany<CimzettOsszesitoForm>(); }
// The window must hold a DataControl named "Cimzett", since the result is dereferenced at once.
// The tests move the customer list through it, without the grid's mouse and key handling that
// would reset the total's label.
forms::DataControl& lista(QWidget& w) { return *w.findChild<forms::DataControl*>(QStringLiteral("Cimzett")); }
// Pads the number to two digits, so nev(3) is "Vevő 03" and text order agrees with number order up
// to 99. The print cases go no higher than 50.
QString nev(int i) { return QStringLiteral("Vevő %1").arg(i, 2, 10, QLatin1Char('0')); }
} // namespace

// Qt Test calls a slot ending in _data first, to fill the table of the slot with the same name.
// Each test makes its own Vilag, and the rows it needs are stored before the window opens. A
// QCOMPARE that fails inside a lambda leaves only that lambda, so the checks written after it
// still run.
class TestCimzettOsszesito : public QObject {
    Q_OBJECT

private slots:
    void theMenuItemNamesTheWindow()
    {
        Vilag v;
        // Compares addresses: the lookup by name and the lookup by type must give one and the same
        // window object, not two of the same class.
        QCOMPARE(ablakNevSzerint(QStringLiteral("CimzettOsszesitoForm")), &ablak());
    }

    void openingShowsTheFirstCustomerAndEmptyLists()
    {
        Vilag v;
        // "Béta" is stored before "Alfa", so finding it in the boxes shows that the window opens
        // in stored order and not sorted by name.
        v.cimzett({{QStringLiteral("CimNev"), QStringLiteral("Béta")}, {QStringLiteral("CimOrszag"), QStringLiteral("HU")},
                   {QStringLiteral("recordID"), 7}});
        v.cimzett(QStringLiteral("Alfa"));
        // The first customer does have an issue line. The empty grids checked below therefore mean
        // that opening computes nothing, not that there was nothing to find.
        v.kivet({{QStringLiteral("VEVONEV"), QStringLiteral("Béta")}, {QStringLiteral("MENNYISEG"), 1}});
        auto& w = ablak();
        nyitva(w, [&] {
            QCOMPARE(w.windowTitle(), QStringLiteral("Címzettek (vevők) adatai - PolvexW"));
            QCOMPARE(szoveg(w, "Text2"), QStringLiteral("Béta"));
            QCOMPARE(szoveg(w, "Text1"), QStringLiteral("7"));
            QCOMPARE(cimke(w, "Label14"), QStringLiteral("HU"));
            // The opening text carries "(vásárlás)". The resting text that a click or a key in the
            // list sets later does not, so the two must not be merged into one constant.
            QCOMPARE(cimke(w, "Label12"), QStringLiteral("Nettó forgalom (vásárlás) mindösszesen:"));
            QCOMPARE(sorok(w, "DataGrid1"), 0);
            QCOMPARE(sorok(w, "DataGrid2"), 0);
            // Each grid column headed by and bound to its column, in order.
            QCOMPARE(fejlecek(w, "DataGrid1"),
                     (QStringList{"MEGNEVEZES", "ARUKOD", "GKTIPUS", "MENNYISEG", "MENNY_EGYS", "NETTO", "AFA", "BRUTTO",
                                  "POLCSZAM", "ITJ", "VEVONEV", "VEVOIRSZ", "VEVOSZEKH", "VEVOCIM", "VEVOADOSZ",
                                  "BESZERZAR", "AFABESZ", "KIDATUM", "ARRES", "ENGEDMENY"}));
            QCOMPARE(fejlecek(w, "DBGrid1"),
                     (QStringList{"CimNev", "CimIrszam", "CimSzekhely", "CimCim", "CimTelefon", "CimFax", "CimMobil",
                                  "CimAdoszam", "CimSzamlaszam", "recordID", "Kapcsolattartó", "CimOrszag",
                                  "SzamlazasSzekhelye", "SzamlazasIrszama", "SzamlazasCime", "VevoKodja", "JOVEDEKENG",
                                  "ETK_SZAM"}));
            // The cells are looked up by column name, so these three checks hold the binding of
            // the data, while the heading lists above hold the order of the columns.
            QCOMPARE(cella(w, "DBGrid1", 0, QStringLiteral("CimNev")), QStringLiteral("Béta"));
            QCOMPARE(cella(w, "DBGrid1", 0, QStringLiteral("recordID")), QStringLiteral("7"));
            QCOMPARE(cella(w, "DBGrid1", 0, QStringLiteral("CimOrszag")), QStringLiteral("HU"));
            // The list on its light-yellow ground, the number on the tool-tip yellow.
            QCOMPARE(hatterSzin(racs(w, "DBGrid1")), szinek::vilagosSarga());
            auto* t1 = vezerlo<QLineEdit>(w, "Text1");
            // Takes one pixel of the rendered box, a fifth of the way across and halfway down, so
            // the colour checked is the one really drawn and not a palette entry that something
            // might paint over.
            QCOMPARE(t1->grab().toImage().pixelColor(t1->width() / 5, t1->height() / 2), QColor(0xff, 0xff, 0xe1));
            menu(w, "Kilepes");
            QVERIFY(!w.isVisible());
        });
        QVERIFY2(v.prompts.done(), qPrintable(v.prompts.report()));
    }

    // Each case gives the customer, the issue lines to store, how many of them the grid must list
    // and the total as the label writes it. Count and total are separate columns because a line
    // can be listed and still add nothing.
    void turnoverByName_data()
    {
        QTest::addColumn<QString>("vevo");
        QTest::addColumn<QList<Sor>>("sorlista");
        QTest::addColumn<int>("talalt");
        QTest::addColumn<QString>("osszeg");
        const QString k = QStringLiteral("Kovács Kft");
        // 100 * 3 + 50 * 4 = 500 from the first two lines. Each of the other two would add 1000,
        // so a comparison that dropped the dot or the accent would show 1500, and one that dropped
        // both 2500.
        QTest::newRow("letter case ignored, accents too; the dot counts")
            << k
            << QList<Sor>{{k, 100, 3}, {QStringLiteral("KOVÁCS KFT"), 50, 4}, {QStringLiteral("Kovács Kft."), 1000, 1},
                          {QStringLiteral("Kovacs Kft"), 1000, 1}}
            << 2 << QStringLiteral("500");
        // The apostrophe must reach the query as part of the name and not end a text literal. The
        // total also holds the number form: a decimal comma and no mark between the thousands.
        QTest::newRow("an apostrophe in the name")
            << QStringLiteral("O'Brien Bt") << QList<Sor>{{QStringLiteral("O'Brien Bt"), 12345.5, 1}} << 1
            << QStringLiteral("12345,5");
        // 2.5 * -5 = -12.5: a negative quantity lowers the total, and the sign is kept in front of
        // the number.
        QTest::newRow("a negative total") << k << QList<Sor>{{k, 2.5, -5}} << 1 << QStringLiteral("-12,5");
        // Null * 3 and 4 * Null both count as 0. The lines are still found, hence 2 rows beside a
        // total of 0.
        QTest::newRow("Null prices and quantities add nothing")
            << k << QList<Sor>{{k, QVariant(), 3}, {k, 4, QVariant()}} << 2 << QStringLiteral("0");
        // The customer before this one leaves 7 on the label, so a computation that skipped an
        // empty result would still show 7 here.
        QTest::newRow("no lines: 0, not the total before") << k << QList<Sor>{} << 0 << QStringLiteral("0");
    }
    void turnoverByName()
    {
        QFETCH(QString, vevo);
        QFETCH(QList<Sor>, sorlista);
        QFETCH(int, talalt);
        QFETCH(QString, osszeg);
        Vilag v;
        // Stored first, so the list opens on this customer. His single line, 7 * 1, gives a known
        // total that the case's own result has to replace.
        v.cimzett(QStringLiteral("Előző Bt"));
        v.cimzett(vevo);
        v.kivet({{QStringLiteral("VEVONEV"), QStringLiteral("Előző Bt")}, {QStringLiteral("NETTO"), 7},
                 {QStringLiteral("MENNYISEG"), 1}});
        for (const Sor& s : sorlista)
            v.kivet({{QStringLiteral("VEVONEV"), s.vevo}, {QStringLiteral("NETTO"), s.netto},
                     {QStringLiteral("MENNYISEG"), s.mennyiseg}});
        auto& w = ablak();
        nyitva(w, [&] {
            testing::kattint(w, "Command1"); // the first customer's total
            QCOMPARE(cimke(w, "Label12"), QStringLiteral("Nettó forgalom mindösszesen: 7"));
            // Moving through the data control is not a click or a key in the grid, so the label
            // keeps the total of the customer it was computed for until the next computation.
            lista(w).moveNext();
            QCOMPARE(cimke(w, "Label12"), QStringLiteral("Nettó forgalom mindösszesen: 7")); // a move keeps it
            testing::kattint(w, "Command1");
            // The previous customer had one line in this grid. The count therefore shows that the
            // lines were replaced and not added to: the first case needs 2, not 3.
            QCOMPARE(sorok(w, "DataGrid1"), talalt);
            QVERIFY(racs(w, "DataGrid1")->isVisible());
            QCOMPARE(cimke(w, "Label12"), QStringLiteral("Nettó forgalom mindösszesen: ") + osszeg);
            // A click or a key in the list puts the label back to its resting text.
            QTest::keyClick(racs(w, "DBGrid1"), Qt::Key_Shift);
            // The reset leaves the label without a number and without the "(vásárlás)" of the
            // opening text. Even a bare Shift, which moves nothing in the list, is enough to cause
            // it.
            QCOMPARE(cimke(w, "Label12"), QStringLiteral("Nettó forgalom mindösszesen:"));
        });
        QVERIFY2(v.prompts.done(), qPrintable(v.prompts.report()));
    }

    void aQueryThatCannotReadIsToldAndTheWindowGoesOn()
    {
        Vilag v;
        v.cimzett(QStringLiteral("Kovács Kft"));
        v.kivet({{QStringLiteral("VEVONEV"), QStringLiteral("Kovács Kft")}, {QStringLiteral("NETTO"), 2}, {QStringLiteral("MENNYISEG"), 3}});
        v.prompts.expectMessage();
        auto& w = ablak();
        nyitva(w, [&] {
            // The lock has to come from a second connection, because a connection is not held up
            // by its own transaction.
            auto masik = v.data.open(kPolvex); // another workstation writing the file
            // An exclusive SQLite transaction keeps the window's query from reading the file,
            // although nothing is written in it.
            masik->executeScript(QStringLiteral("BEGIN EXCLUSIVE"));
            testing::kattint(w, "Command1");
            // The lock is released before the checks. A failing check would leave the lambda at
            // once and the file would stay locked for whatever follows.
            masik->executeScript(QStringLiteral("ROLLBACK"));
            // Still the opening text: a query that could not read must not show 0, which would
            // look like a customer without purchases.
            QCOMPARE(cimke(w, "Label12"), QStringLiteral("Nettó forgalom (vásárlás) mindösszesen:"));
            QVERIFY(racs(w, "DataGrid1")->isVisible());
            testing::kattint(w, "Command1");
            // The same button works as soon as the lock is gone, 2 * 3 = 6, with no need to open
            // the window again.
            QCOMPARE(cimke(w, "Label12"), QStringLiteral("Nettó forgalom mindösszesen: 6"));
        });
        QVERIFY2(v.prompts.done(), qPrintable(v.prompts.report()));
        QCOMPARE(v.prompts.shown().at(0).text, QStringLiteral("Az adatok jelenleg nem olvashatók! Próbálja újra!"));
        QVERIFY(!v.prompts.busy());
    }

    void perArticleSummary()
    {
        Vilag v;
        const QString k = QStringLiteral("Kovács Kft");
        v.cimzett(k);
        // "Zár" is stored twice, with another article between, so the summary has to gather lines
        // that do not stand together: quantities 2 + 5 = 7 and prices 10 + 20 = 30. "Ablak" has no
        // price at all, which makes a group of Nulls only.
        for (const auto& [cikk, menny, besz] : QList<std::tuple<QString, double, QVariant>>{
                 {QStringLiteral("Zár"), 2, 10}, {QStringLiteral("Ajtó"), 3, 100}, {QStringLiteral("Zár"), 5, 20},
                 {QStringLiteral("Ablak"), 1, QVariant()}})
            v.kivet({{QStringLiteral("VEVONEV"), k}, {QStringLiteral("MEGNEVEZES"), cikk},
                     {QStringLiteral("MENNYISEG"), menny}, {QStringLiteral("BESZERZAR"), besz}});
        auto& w = ablak();
        nyitva(w, [&] {
            // A double-click: its click resets the label, the computation fills it.
            duplaKattintas(w, "DBGrid1", 0);
            // No line has a NETTO, so the total is 0. The number after the colon proves that the
            // computation ran after the click's reset; in the other order the label would end
            // without one.
            QCOMPARE(cimke(w, "Label12"), QStringLiteral("Nettó forgalom mindösszesen: 0"));
            // The headings are the column names the query gives its results, accents included, so
            // renaming a column in the query changes what the user reads.
            QCOMPARE(fejlecek(w, "DataGrid2"),
                     (QStringList{QStringLiteral("MEGNEVEZES"), QStringLiteral("készletben"), QStringLiteral("beszerzés"),
                                  QStringLiteral("eladonév")}));
            // The articles come out by name, though they were stored in the order "Zár", "Ajtó",
            // "Zár", "Ablak".
            QCOMPARE(oszlop(w, "DataGrid2", 0),
                     (QStringList{QStringLiteral("Ablak"), QStringLiteral("Ajtó"), QStringLiteral("Zár")}));
            QCOMPARE(oszlop(w, "DataGrid2", 1), (QStringList{QStringLiteral("1"), QStringLiteral("3"), QStringLiteral("7")}));
            // The plain sum of the unit prices; a group of Nulls shows empty.
            QCOMPARE(oszlop(w, "DataGrid2", 2), (QStringList{QString(), QStringLiteral("100"), QStringLiteral("30")}));
            // The customer's name stands in each of the three rows, once for every article.
            QCOMPARE(oszlop(w, "DataGrid2", 3), QStringList(3, k));
        });
        QVERIFY2(v.prompts.done(), qPrintable(v.prompts.report()));
    }

    // A customer's lines and their per-article summary are found on the
    // recipient's index, yet show what reading the lines in stored order
    // gave: the lines in their stored order, an article spelled as its first
    // line and named after the customer as the last line spells him.
    void aCustomersListsShowWhatTheStoredOrderGave()
    {
        Vilag v;
        const QString vevo = QStringLiteral("Kovács Bt");
        // Numbers the lines from 1 to 12. Quantity and price are both made from it, so no two of
        // these lines have the same figures and a line put in the wrong group changes a sum.
        int n = 0;
        // Three spellings of the customer, differing in letter case only, and one stranger. Nine
        // of the twelve lines are therefore the customer's, and "Csavar" and "csavar" among them
        // form one article.
        for (const QString& c : {vevo, vevo.toUpper(), vevo.toLower(), QStringLiteral("Más Kft")})
            for (const char* m : {"Csavar", "csavar", "Szög"}) {
                ++n;
                v.kivet({{QStringLiteral("VEVONEV"), c}, {QStringLiteral("MEGNEVEZES"), QLatin1String(m)},
                         {QStringLiteral("ARUKOD"), QStringLiteral("K%1").arg(n % 2)}, {QStringLiteral("MENNYISEG"), 20 - n},
                         {QStringLiteral("BESZERZAR"), 0.5 * n}});
            }
        // A line without an article makes a group of its own. With "Csavar" and "Szög" that gives
        // the three groups expected below.
        v.kivet({{QStringLiteral("VEVONEV"), vevo}});
        auto fo = v.data.open(kPolvex);
        db::Recordset sorok(fo, cimzett::Vasarlasok(vevo));
        QVariantList kulcsok, vart;
        // The bookmarks are compared with rowids further down, so this holds both which lines the
        // recordset has and the order in which it walks them.
        for (sorok.moveFirst(); !sorok.eof(); sorok.moveNext())
            kulcsok.append(sorok.bookmark());
        // NOT INDEXED makes SQLite scan the table itself, which runs in rowid order. This is the
        // reference for the stored order that the index must not disturb.
        for (const QVariantList& r : fo->query(QStringLiteral("SELECT rowid FROM KIVET NOT INDEXED WHERE VEVONEV = ?"), {vevo}))
            vart.append(r.first());
        QCOMPARE(kulcsok, vart);
        QStringList ujNevek, regiNevek;
        const auto uj = fo->query(cimzett::Cikkenkent(), {vevo}, &ujNevek);
        QCOMPARE(uj.size(), 3);
        QCOMPARE(uj, fo->query(QStringLiteral("SELECT MEGNEVEZES, sum(MENNYISEG) AS \"készletben\", sum(BESZERZAR) AS \"beszerzés\", "
                                              "last(VEVONEV) AS \"eladonév\" FROM KIVET NOT INDEXED WHERE VEVONEV = ? "
                                              "GROUP BY MEGNEVEZES, VEVONEV ORDER BY MEGNEVEZES"),
                               {vevo}, &regiNevek));
        QCOMPARE(ujNevek, regiNevek);
        // Equal results could also come from a full scan. The query plan shows that the summary
        // really goes through the index on the recipient.
        const QString terv = testing::lekerdezesiTerv(*fo, cimzett::Cikkenkent(), {vevo});
        QVERIFY2(terv.contains(QLatin1String("INDEX KIVET_VEVONEV")), qPrintable(terv));
    }

    // Each case gives the stored names, the text typed, the name the list must stand on afterwards
    // and whether a message follows. The names are stored in the order given, and that order
    // decides which of several matches is the first.
    void nameSearch_data()
    {
        QTest::addColumn<QStringList>("nevek");
        QTest::addColumn<QString>("valasz");
        QTest::addColumn<QString>("vart"); // the name shown afterwards
        QTest::addColumn<bool>("uzenet");
        const QStringList nevek{QStringLiteral("Alfa"), QStringLiteral("5000 Kft"), QStringLiteral("50% Kft"),
                                QStringLiteral("Kovács \"Kis\" Bt"), QStringLiteral("Kovács Kft"), QStringLiteral("O'Brien Bt")};
        // Typed in lower case and matching two names, "Kovács "Kis" Bt" and "Kovács Kft". The one
        // stored first wins.
        QTest::newRow("the beginning of a name") << nevek << QStringLiteral("ko") << QStringLiteral("Kovács \"Kis\" Bt") << false;
        // "5000 Kft" stands ahead of "50% Kft". If the percent sign stood for any text, the search
        // would stop at "5000 Kft".
        QTest::newRow("a percent sign is a letter") << nevek << QStringLiteral("50%") << QStringLiteral("50% Kft") << false;
        QTest::newRow("an apostrophe") << nevek << QStringLiteral("o'b") << QStringLiteral("O'Brien Bt") << false;
        // The quote mark and the letter after it tell the two "Kovács" names apart, so the mark
        // must be searched for as it was typed.
        QTest::newRow("a double quote") << nevek << QStringLiteral("Kovács \"K") << QStringLiteral("Kovács \"Kis\" Bt") << false;
        // The list starts on its last row, so "Alfa" afterwards means that a search without a
        // match goes to the first row and does not stay where it was.
        QTest::newRow("no such name: the message and the first row")
            << nevek << QStringLiteral("Zeta") << QStringLiteral("Alfa") << true;
        QTest::newRow("a malformed pattern finds nothing") << nevek << QStringLiteral("[") << QStringLiteral("Alfa") << true;
        // The star matches any name, but the first row has Null for a name and is passed over, so
        // the list stops at "Béta".
        QTest::newRow("a star: the first name") << (QStringList{QString(), QStringLiteral("Béta")}) << QStringLiteral("*")
                                                << QStringLiteral("Béta") << false;
    }
    void nameSearch()
    {
        QFETCH(QStringList, nevek);
        QFETCH(QString, valasz);
        QFETCH(QString, vart);
        QFETCH(bool, uzenet);
        Vilag v;
        // An empty text in the table stands for Null in the file, which the star case needs: an
        // empty name is not the same as no name.
        for (const QString& n : nevek)
            v.cimzett({{QStringLiteral("CimNev"), n.isEmpty() ? QVariant() : QVariant(n)}});
        v.prompts.type(valasz);
        if (uzenet)
            v.prompts.expectMessage();
        auto& w = ablak();
        nyitva(w, [&] {
            // Starting from the last row shows that the search also looks above the current one:
            // "ko" has to land on the fourth of six names.
            lista(w).moveLast();
            QTest::mouseClick(vezerlo<QLabel>(w, "keres"), Qt::LeftButton);
            QCOMPARE(szoveg(w, "Text2"), vart);
        });
        QVERIFY2(v.prompts.done(), qPrintable(v.prompts.report()));
        // Prompts are kept in the order they appeared, so the question for the name is number 0
        // and a message about no match is number 1.
        QCOMPARE(v.prompts.shown().at(0).text, QStringLiteral("Kérem az ügyfél nevét:"));
        if (uzenet) {
            QCOMPARE(v.prompts.shown().at(1).text, QStringLiteral("Nincs ilyen név! Keressen újra, vagy válasszon a listából!"));
            QCOMPARE(v.prompts.shown().at(1).title, ertekek().ProgramAzonosito);
        }
    }

    void searchCancelledChangesNothing()
    {
        Vilag v;
        v.cimzett(QStringLiteral("Alfa"));
        v.cimzett(QStringLiteral("Béta"));
        // One answer for each of the two clicks below: first the box is cancelled, then it is
        // accepted with nothing typed. Both must leave the list alone.
        v.prompts.cancelInput().type(QString());
        auto& w = ablak();
        nyitva(w, [&] {
            // Away from the first row, since a search that ran with an empty text could jump to
            // the top unnoticed if the list stood there already.
            lista(w).moveLast();
            QTest::mouseClick(vezerlo<QLabel>(w, "keres"), Qt::LeftButton);
            QTest::mouseClick(vezerlo<QLabel>(w, "keres"), Qt::LeftButton);
            QCOMPARE(szoveg(w, "Text2"), QStringLiteral("Béta"));
        });
        QVERIFY2(v.prompts.done(), qPrintable(v.prompts.report()));
    }

    void headerClicksSortAndTheTenthStartsAgain()
    {
        Vilag v;
        // Stored out of order, so the first sort has something to change. CimCim repeats the name
        // in lower case, and "Dénes" gets "a utca" below: last by name but first by address.
        for (const char* n : {"Cecil", "Aladár", "Béla"})
            v.cimzett({{QStringLiteral("CimNev"), QString::fromUtf8(n)}, {QStringLiteral("CimCim"), QString::fromUtf8(n).toLower()}});
        v.cimzett({{QStringLiteral("CimNev"), QStringLiteral("Dénes")}, {QStringLiteral("CimCim"), QStringLiteral("a utca")}});
        auto& w = ablak();
        // Reads the box of the current customer. A header click leaves the list on its first row,
        // so this box tells which name the sort put on top.
        auto elso = [&] { return szoveg(w, "Text2"); };
        nyitva(w, [&] {
            fejlecKattintas(w, "DBGrid1", 0);
            QCOMPARE(elso(), QStringLiteral("Aladár"));
            fejlecKattintas(w, "DBGrid1", 0);
            QCOMPARE(elso(), QStringLiteral("Dénes"));
            fejlecKattintas(w, "DBGrid1", 0);
            QCOMPARE(elso(), QStringLiteral("Aladár"));
            // The fourth click sorts CimCim ascending, although a fourth click in a row on CimNev
            // sorts descending, as the second opening shows. "a utca" comes before "aladár"
            // because a space sorts ahead of a letter.
            fejlecKattintas(w, "DBGrid1", 3); // CimCim ascending
            QCOMPARE(elso(), QStringLiteral("Dénes"));
            fejlecKattintas(w, "DBGrid1", 0);
            fejlecKattintas(w, "DBGrid1", 0); // the sixth: CimNev descending
            QCOMPARE(elso(), QStringLiteral("Dénes"));
            menu(w, "Kilepes");
        });
        // The count starts again at each opening: the fourth click of the
        // next opening sorts descending; the tenth of that opening ascending.
        nyitva(w, [&] {
            QCOMPARE(elso(), QStringLiteral("Cecil")); // table order again
            // Clicks 1 to 4 run ascending, descending, ascending, descending. Had the six clicks
            // of the first opening still counted, the fourth click here would have been the tenth
            // and ascending.
            for (int i = 1; i <= 4; ++i)
                fejlecKattintas(w, "DBGrid1", 0);
            QCOMPARE(elso(), QStringLiteral("Dénes"));
            for (int i = 5; i <= 9; ++i)
                fejlecKattintas(w, "DBGrid1", 0);
            QCOMPARE(elso(), QStringLiteral("Aladár")); // the ninth: ascending
            fejlecKattintas(w, "DBGrid1", 0);
            QCOMPARE(elso(), QStringLiteral("Aladár")); // the tenth: ascending again
        });
        QVERIFY2(v.prompts.done(), qPrintable(v.prompts.report()));
    }

    // A page holds 22 customers, and printing starts at the row the list stands on. megse is the
    // number of the page on which "Mégse" is pressed, with 0 for no press.
    void customerListPrint_data()
    {
        QTest::addColumn<int>("vevok");
        QTest::addColumn<int>("kezdo"); // the row the list stands on (1 is the first)
        QTest::addColumn<int>("megse");
        QTest::addColumn<QList<int>>("lapok"); // customers on each page shown
        QTest::newRow("23: 22 and 1") << 23 << 1 << 0 << QList<int>{22, 1};
        // A page that fills up exactly is still followed by another, which then has no customer on
        // it.
        QTest::newRow("exactly 22: an empty second page") << 22 << 1 << 0 << QList<int>{22, 0};
        QTest::newRow("30 from the first") << 30 << 1 << 0 << QList<int>{22, 8};
        // Customers 5 to 30 are 26, which makes 22 and 4.
        QTest::newRow("from the 5th of 30") << 30 << 5 << 0 << QList<int>{22, 4};
        // 48 customers from the third on would fill three pages (22, 22 and 4). Cancelling on the
        // first leaves one page shown.
        QTest::newRow("Mégse on the first of three") << 50 << 3 << 1 << QList<int>{22};
        QTest::newRow("the last customer alone") << 3 << 3 << 0 << QList<int>{1};
    }
    void customerListPrint()
    {
        QFETCH(int, vevok);
        QFETCH(int, kezdo);
        QFETCH(int, megse);
        QFETCH(QList<int>, lapok);
        Vilag v;
        for (int i = 1; i <= vevok; ++i)
            v.cimzett({{QStringLiteral("CimNev"), nev(i)}, {QStringLiteral("CimTelefon"), i == 1 ? QVariant(QStringLiteral("06-1")) : QVariant()}});
        auto& w = ablak();
        auto& lap = forms::Ablakok::peldany<BeszallitoNyomFormX>();
        nyitva(w, [&] {
            // kezdo counts from 1 and moveTo from 0.
            lista(w).moveTo(kezdo - 1);
            const QList<Oldal> o = oldalak(lap, [&] { menu(w, "CimzettNyom"); }, megse);
            QCOMPARE(o.size(), lapok.size());
            // Runs on across the pages without starting again, so a customer dropped or printed
            // twice at a page break shifts the names that follow and fails the comparison.
            int kovetkezo = kezdo;
            for (int p = 0; p < o.size(); ++p) {
                // The first page and the pages after it have different titles, and both wordings
                // are expected exactly as they stand.
                QCOMPARE(o.at(p).cim, p == 0 ? QStringLiteral("CÍMZETTEK-VEVŐK") : QStringLiteral("CÍMZETTEK-VÁSÁRLÓK"));
                QCOMPARE(o.at(p).lapszam, QStringLiteral("Lapszám: %1").arg(p + 1));
                QCOMPARE(o.at(p).kiadva, QStringLiteral("Kiadva: 2024.03.05."));
                QStringList vart;
                for (int i = 0; i < lapok.at(p); ++i)
                    vart.append(nev(kovetkezo++));
                QCOMPARE(o.at(p).nevek(), vart);
            }
            // Only customer 1 has a telephone number, so the cell is checked only where the print
            // starts with him. The separator stays although nothing follows it.
            if (kezdo == 1)
                QCOMPARE(o.at(0).sorok.at(0).at(5), QStringLiteral("06-1 / "));
            // Back on the customer the print began on, with its boxes.
            QCOMPARE(szoveg(w, "Text2"), nev(kezdo));
        });
        QVERIFY2(v.prompts.done(), qPrintable(v.prompts.report()));
    }

    void customerListPrintOfAnEmptyList()
    {
        Vilag v;
        v.prompts.expectMessage();
        auto& w = ablak();
        nyitva(w, [&] { menu(w, "CimzettNyom"); });
        QVERIFY2(v.prompts.done(), qPrintable(v.prompts.report()));
        QCOMPARE(v.prompts.shown().at(0).text, QStringLiteral("Nincs nyomtatandó adat!"));
        QCOMPARE(v.prompts.shown().at(0).title, QStringLiteral("FIGYELEM!"));
        QCOMPARE(v.prompts.beeps(), 2); // the message, and no row to return to
    }

    // A list standing past its last customer has nothing to print either:
    // the beep and the message, no page.
    void customerListPrintPastTheLastRow()
    {
        Vilag v;
        v.cimzett(QStringLiteral("Alfa"));
        v.cimzett(QStringLiteral("Béta"));
        v.prompts.expectMessage();
        auto& w = ablak();
        auto& lap = forms::Ablakok::peldany<BeszallitoNyomFormX>();
        nyitva(w, [&] {
            // moveNext from the last row succeeds and leaves the list past its end, with no
            // current customer. The next check makes sure that the test really starts from there.
            QVERIFY(lista(w).moveLast() && lista(w).moveNext());
            QVERIFY(lista(w).rs().eof());
            const QList<Oldal> o = oldalak(lap, [&] { menu(w, "CimzettNyom"); }, 0);
            QVERIFY(o.isEmpty());
        });
        QVERIFY2(v.prompts.done(), qPrintable(v.prompts.report()));
        QCOMPARE(v.prompts.shown().at(0).text, QStringLiteral("Nincs nyomtatandó adat!"));
    }

    // vegen shows where the print leaves the purchases: on the last line after a full print, so 4
    // for 5 lines. Cancelled on the first page, the list stands on row 22, the line that would
    // have opened the second page.
    void purchasesPrint_data()
    {
        QTest::addColumn<int>("sorszam");
        QTest::addColumn<int>("megse");
        QTest::addColumn<QList<int>>("lapok");
        QTest::addColumn<int>("vegen"); // the purchases list's row afterwards (0 is the first)
        QTest::newRow("5 lines") << 5 << 0 << QList<int>{5} << 4;
        QTest::newRow("exactly 22: an empty second page") << 22 << 0 << QList<int>{22, 0} << 21;
        QTest::newRow("23 lines") << 23 << 0 << QList<int>{22, 1} << 22;
        QTest::newRow("Mégse on the first of three") << 50 << 1 << QList<int>{22} << 22;
    }
    void purchasesPrint()
    {
        QFETCH(int, sorszam);
        QFETCH(int, megse);
        QFETCH(QList<int>, lapok);
        QFETCH(int, vegen);
        Vilag v;
        const QString k = QStringLiteral("Kovács Kft");
        v.cimzett(k);
        v.cimzett(QStringLiteral("Másik Bt"));
        for (int i = 1; i <= sorszam; ++i)
            v.kivet({{QStringLiteral("VEVONEV"), k}, {QStringLiteral("MEGNEVEZES"), nev(i)},
                     {QStringLiteral("ARUKOD"), QStringLiteral("A-%1").arg(i)}, {QStringLiteral("MENNYISEG"), 3},
                     {QStringLiteral("NETTO"), 2.5}, {QStringLiteral("KIDATUM"), QDate(2024, 1, i % 28 + 1)}});
        auto& w = ablak();
        auto& lap = forms::Ablakok::peldany<VevoKivetNyomFormX>();
        nyitva(w, [&] {
            testing::kattint(w, "Command1");
            auto& vasarlasok = *w.findChild<forms::DataControl*>(QStringLiteral("CegKivetAdodc"));
            // Puts the purchases in the middle of the list, on row 2 of 5 for example. Unlike the
            // customer list, this print does not start from the current row.
            vasarlasok.moveTo(sorszam / 2); // the print begins with the first line all the same
            // From here the current customer and the customer of the computed lines differ. The
            // title must follow the lines, or it would name "Másik Bt" over purchases of "Kovács
            // Kft".
            lista(w).moveNext();          // a single click on another customer
            const QList<Oldal> o = oldalak(lap, [&] { menu(w, "VevoVasarlasai"); }, megse);
            QCOMPARE(o.size(), lapok.size());
            int kovetkezo = 1;
            for (int p = 0; p < o.size(); ++p) {
                // The title names the customer whose lines are printed.
                QCOMPARE(o.at(p).cim, QStringLiteral("VEVŐ VÁSÁRLÁSAI: ") + k);
                QCOMPARE(o.at(p).lapszam, QStringLiteral("Lapszám: %1").arg(p + 1));
                QStringList vart;
                for (int i = 0; i < lapok.at(p); ++i)
                    vart.append(nev(kovetkezo++));
                QCOMPARE(o.at(p).nevek(), vart);
            }
            // The zero stands in a column for which the stored line was given no value, and the
            // price has the decimal comma of the regional form.
            QCOMPARE(o.at(0).sorok.at(0),
                     (QStringList{nev(1), QStringLiteral("A-1"), QStringLiteral("3"), QStringLiteral("2,5"),
                                  QStringLiteral("0"), QStringLiteral("2024.01.02.")}));
            QCOMPARE(vasarlasok.rs().absolutePosition(), vegen);
            // The print moves through the purchases only, so the customer list stays where the
            // user left it.
            QCOMPARE(szoveg(w, "Text2"), QStringLiteral("Másik Bt"));
        });
        QVERIFY2(v.prompts.done(), qPrintable(v.prompts.report()));
    }

    // The lines of the last computation are a snapshot, fetched whole:
    // whatever another workstation does to them afterwards, the grid, the
    // total and the print show them as they were computed.
    void thePrintShowsTheLinesOfTheGridWhateverAnotherWorkstationDid()
    {
        Vilag v;
        const QString k = QStringLiteral("Kovács Kft");
        v.cimzett(k);
        v.cimzett(QStringLiteral("Másik Bt"));
        // Quantities 1, 2 and 3 at a price of 10 make 10 + 20 + 30 = 60, the total that must still
        // stand on the label at the end.
        for (int i = 1; i <= 3; ++i)
            v.kivet({{QStringLiteral("VEVONEV"), k}, {QStringLiteral("MEGNEVEZES"), QStringLiteral("Áru %1").arg(i)},
                     {QStringLiteral("MENNYISEG"), i}, {QStringLiteral("NETTO"), 10}});
        auto& w = ablak();
        auto& lap = forms::Ablakok::peldany<VevoKivetNyomFormX>();
        nyitva(w, [&] {
            testing::kattint(w, "Command1");
            const QStringList oszlopok{QStringLiteral("MEGNEVEZES"), QStringLiteral("MENNYISEG")};
            // Read before the other workstation's change, so that print and grid are compared with
            // what the user saw when the lines were computed.
            const QStringList elotte = racsSorai(w, "DataGrid1", oszlopok);
            QCOMPARE(elotte, (QStringList{"Áru 1|1", "Áru 2|2", "Áru 3|3"}));
            // Gives the lines to "Másik Bt" in the file. A print that asked the file again for
            // "Kovács Kft" would no longer find them.
            masikMunkahelyValtoztat(v, QStringLiteral("KIVET"), QStringLiteral("VEVONEV"), k, QStringLiteral("Másik Bt"));
            const QList<Oldal> o = oldalak(lap, [&] { menu(w, "VevoVasarlasai"); });
            // The printed columns are counted from 1 here: the article is the first and the
            // quantity the third, matching the two grid columns read above.
            QCOMPARE(nyomtatottSorok(o, {1, 3}), elotte);
            QCOMPARE(racsSorai(w, "DataGrid1", oszlopok), elotte);
            QCOMPARE(cimke(w, "Label12"), QStringLiteral("Nettó forgalom mindösszesen: 60"));
        });
        QVERIFY2(v.prompts.done(), qPrintable(v.prompts.report()));
    }

    void purchasesPrintNullsAndNoQuery()
    {
        Vilag v;
        v.cimzett(QStringLiteral("Kovács Kft"));
        v.kivet({{QStringLiteral("VEVONEV"), QStringLiteral("Kovács Kft")}, {QStringLiteral("MENNYISEG"), 3}});
        v.prompts.expectMessage();
        auto& w = ablak();
        auto& lap = forms::Ablakok::peldany<VevoKivetNyomFormX>();
        nyitva(w, [&] {
            // Without a computation there are no lines, so the menu item answers with the message,
            // the only one expected here. The same item after the button prints a page.
            menu(w, "VevoVasarlasai"); // nothing queried yet
            testing::kattint(w, "Command1");
            const QList<Oldal> o = oldalak(lap, [&] { menu(w, "VevoVasarlasai"); });
            QCOMPARE(o.size(), 1);
            // Missing texts print as empty cells but missing numbers as 0, and the line that was
            // given no date prints 2024.03.05.
            QCOMPARE(o.at(0).sorok.at(0),
                     (QStringList{QString(), QString(), QStringLiteral("3"), QStringLiteral("0"), QStringLiteral("0"),
                                  QStringLiteral("2024.03.05.")}));
            // Rows of the page below the last line are present and empty in all six columns, so
            // nothing of an earlier print may remain in them.
            QCOMPARE(o.at(0).sorok.at(1), QStringList(6, QString()));
        });
        QVERIFY2(v.prompts.done(), qPrintable(v.prompts.report()));
        QCOMPARE(v.prompts.shown().at(0).text, QStringLiteral("Nincs nyomtatandó adat!"));
        QCOMPARE(v.prompts.shown().at(0).title, QStringLiteral("FIGYELEM! Duplán kattintson a sorra!"));
    }
};

QTEST_MAIN(TestCimzettOsszesito)
#include "tst_cimzettosszesito.moc"
