// The stock computed from the receipt and issue lines, the stock
// of one and of every article, and the renaming "Be-Ki átírás!".
#include "DataFolder.h"
#include "ScriptedPrompts.h"
#include "articles/Keszlet.h"
#include "common/Alapbeallitasok.h"
#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"
#include "platform/forms/DataControl.h"
#include "shell/ProgramErtekek.h"
#include "shell/TablaCsatolas.h"

#include <QLineEdit>
#include <QScopeGuard>
#include <QtTest>

using namespace polvex;
using Answer = desktop::Prompts::Answer;

namespace {

// The tests keep the receipt and issue lines in one file and the article rows in another, so a
// lock or a write on one side can be staged without the other.
const QString kFo = QStringLiteral("polvex.qxb");
const QString kBetarol = QStringLiteral("betarol.mdb");
const QString kCikk = QStringLiteral("Cikkszám");

// The values come in as QVariant so that a test can leave a code, a name or a quantity Null with
// QVariant(). The receipt and issue tables take the same three fields, which is why one helper
// fills both.
void sor(testing::DataFolder& d, const QString& tabla, const QVariant& arukod, const QVariant& nev,
         const QVariant& menny)
{
    d.insert(kFo, tabla, {{QStringLiteral("ARUKOD"), arukod}, {QStringLiteral("MEGNEVEZES"), nev},
                          {QStringLiteral("MENNYISEG"), menny}});
}
void be(testing::DataFolder& d, const QVariant& a, const QVariant& n, const QVariant& m) { sor(d, QStringLiteral("BEVET"), a, n, m); }
void ki(testing::DataFolder& d, const QVariant& a, const QVariant& n, const QVariant& m) { sor(d, QStringLiteral("KIVET"), a, n, m); }

// Adds an article and returns its row id, the handle keszletCache needs later. The stored stock is
// whatever the test passes and need not agree with the lines: an article can start at 7 while its
// lines add up to 11.5, which shows whether a command rewrote it.
qint64 cikk(testing::DataFolder& d, const QString& arukod, const QString& nev, const QVariant& menny)
{
    return d.insert(kBetarol, kCikk, {{QStringLiteral("cikkszám"), QStringLiteral("C-") + arukod},
                                     {QStringLiteral("ARUKOD"), arukod}, {QStringLiteral("megnevezés"), nev},
                                     {QStringLiteral("MENNYISEG"), menny}});
}

// Reads the stored stock from the article table itself, not from a recordset or a bound box, so a
// figure that is still a pending edit does not count as saved.
QVariant keszletCache(testing::DataFolder& d, qint64 rowid)
{
    return d.open(kBetarol)->scalar(QStringLiteral("SELECT \"MENNYISEG\" FROM \"Cikkszám\" WHERE rowid = ?"), {rowid});
}

// The names of the lines of a table, in table order, as "code|name".
QStringList nevek(testing::DataFolder& d, const QString& tabla)
{
    QStringList out;
    // Ordering by rowid gives the lines in the order they were inserted, so the result can be
    // compared with a literal list. A Null name shows as "<null>" and stays apart from an empty
    // one, while a Null goods code reads as empty text, as in "|Csavar".
    for (const auto& r : d.open(kFo)->query(QStringLiteral("SELECT \"ARUKOD\", \"MEGNEVEZES\" FROM \"%1\" ORDER BY rowid").arg(tabla)))
        out.append(r.at(0).toString() + QLatin1Char('|') + (r.at(1).isNull() ? QStringLiteral("<null>") : r.at(1).toString()));
    return out;
}

// The main database, linked to the article file of the folder when
// `csatolva` (as the program's start links it where the program folder is
// the data folder): the stock write-back then reads the listed articles'
// stocks through the link in one statement.
std::shared_ptr<db::Database> foAdatbazis(testing::DataFolder& d, bool csatolva)
{
    auto fo = d.open(kFo);
    // The link carries the same name as the article table, so a statement on the main database can
    // name that table as if it were its own.
    if (csatolva)
        fo->createLink(kCikk, kCikk, QStringLiteral(";DATABASE=") + d.file(kBetarol));
    return fo;
}

// Shared by the three tests of the all-rows command that take `csatolva`. Their bodies do not
// branch on the flag beyond passing it to foAdatbazis, so both ways of writing the stocks back are
// held to the same expected figures.
void csatolasSorok()
{
    QTest::addColumn<bool>("csatolva");
    QTest::newRow("the list's own keys") << false;
    QTest::newRow("through the main database's link") << true;
}

// Sorts by name in rising order, and the tests lean on that: "Anya" comes before "Csavar", so a
// data control opened on this source stands on Anya first and ends on Csavar.
db::Source nevSorrend(const QString& where = {})
{
    return db::Source{kCikk, where, {}, {{QStringLiteral("megnevezés"), false}}};
}

} // namespace

// Qt Test runs the private slots one by one, and a slot named with "_data" supplies the rows for
// the slot of the same name without it. The tests build their own DataFolder, so rows do not carry
// over from one to the next. The rights level in ertekek() is shared by the whole process, so the
// test that changes it has to put it back.
class TestKeszlet : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { alapBeallitasok(); }

    // --- SzamitottKeszlet ---------------------------------------------------

    void receiptsMinusIssuesWithoutRegardToCase()
    {
        testing::DataFolder d;
        be(d, "A1", "Csavar", 10.0);
        be(d, "A1", "csavar", 4.0);
        ki(d, "A1", "Csavar", 3.0);
        be(d, "A2", "Csavar", 100.0); // another goods code: another article
        ki(d, "A2", "Csavar", 1.0);
        const auto fo = d.open(kFo);
        // 10 + 4 - 3 = 11: the receipt written "csavar" counts with the two lines written
        // "Csavar". The A2 lines have the same name but another code, so they give 100 - 1 = 99 on
        // their own and add nothing here.
        QCOMPARE(SzamitottKeszlet(*fo, "A1", "Csavar"), std::optional<double>(11.0));
        QCOMPARE(SzamitottKeszlet(*fo, "a1", "CSAVAR"), std::optional<double>(11.0));
        QCOMPARE(SzamitottKeszlet(*fo, "A2", "Csavar"), std::optional<double>(99.0));
    }

    void issuesAboveReceiptsGiveANegativeStock()
    {
        testing::DataFolder d;
        be(d, "B7", "Tipli", 5.0);
        ki(d, "B7", "Tipli", 4.0);
        ki(d, "B7", "Tipli", 3.0);
        // 5 - (4 + 3) = -2. The result is not cut off at zero, so goods issued before their
        // receipt was entered stay visible as a shortage.
        QCOMPARE(SzamitottKeszlet(*d.open(kFo), "B7", "Tipli"), std::optional<double>(-2.0));
    }

    void fractionsAreNotRounded()
    {
        testing::DataFolder d;
        be(d, "F", "Huzal", 0.1);
        be(d, "F", "Huzal", 0.2);
        ki(d, "F", "Huzal", 0.05);
        // The value is about 0.25, so rounding to one decimal or to a whole number would fail
        // here. QCOMPARE allows doubles a tiny relative difference, so the order in which the
        // database adds the fractions does not matter.
        QCOMPARE(*SzamitottKeszlet(*d.open(kFo), "F", "Huzal"), 0.1 + 0.2 - 0.05);
    }

    void noReceiptLineGivesNoValue()
    {
        testing::DataFolder d;
        ki(d, "A1", "Csavar", 3.0);
        const auto fo = d.open(kFo);
        // Three issued and nothing received gives no value rather than -3. A caller can therefore
        // tell an article without receipt lines from one whose stock is really zero.
        QVERIFY(!(SzamitottKeszlet(*fo, "A1", "Csavar")).has_value());
        QVERIFY(!(SzamitottKeszlet(*fo, "X", "Nincs ilyen")).has_value());
    }

    void receiptsWithoutQuantityReadAsZero()
    {
        testing::DataFolder d;
        be(d, "A1", "Csavar", QVariant());
        ki(d, "A1", "Csavar", 3.0);
        ki(d, "A1", "Csavar", QVariant());
        be(d, "A2", "Anya", 6.0);
        be(d, "A2", "Anya", QVariant()); // a missing quantity is left out of the sum
        ki(d, "A2", "Anya", QVariant());
        const auto fo = d.open(kFo);
        // A1 has a receipt line, so there is a value, but its receipts add up to Null and the
        // whole difference reads as 0, not as 0 - 3 = -3. In A2 the Null lines drop out on both
        // sides and 6 remains.
        QCOMPARE(SzamitottKeszlet(*fo, "A1", "Csavar"), std::optional<double>(0.0));
        QCOMPARE(SzamitottKeszlet(*fo, "A2", "Anya"), std::optional<double>(6.0));
    }

    void quotesInTheNameAreMatchedLikeAnyText()
    {
        testing::DataFolder d;
        // The name holds both kinds of quotation mark, a comment sign and a semicolon, which would
        // break or change a statement that had the name pasted into its text.
        const QString nev = QStringLiteral("Cső 1/2\" 'horganyzott' -- ; DROP");
        be(d, "Q'1", nev, 8.0);
        ki(d, "Q'1", nev, 2.5);
        be(d, "Q'1", QStringLiteral("Cső 1/2"), 100.0);
        // 8 - 2.5 = 5.5. The line of 100 has a name that is just the beginning of this one, so its
        // staying out shows that whole names are compared.
        QCOMPARE(SzamitottKeszlet(*d.open(kFo), "Q'1", nev), std::optional<double>(5.5));
    }

    void accentedCapitalsEqualSmallLettersButNotPlainLetters()
    {
        testing::DataFolder d;
        be(d, "T1", QStringLiteral("ÁRVÍZTŰRŐ TÜKÖRFÚRÓGÉP"), 3.0);
        be(d, "T1", QStringLiteral("árvíztűrő tükörfúrógép"), 4.0);
        be(d, "T1", QStringLiteral("arvizturo tukorfurogep"), 50.0); // accents count
        ki(d, "T1", QStringLiteral("Árvíztűrő Tükörfúrógép"), 1.0);
        const auto fo = d.open(kFo);
        // 3 + 4 - 1 = 6, with the unaccented line of 50 left out. SQLite's built-in NOCASE folds
        // ASCII letters alone and would keep "Á" and "á" apart, so this result needs a comparison
        // that knows the accented letters.
        QCOMPARE(SzamitottKeszlet(*fo, "T1", QStringLiteral("árvíztűrő tükörfúrógép")), std::optional<double>(6.0));
        QCOMPARE(SzamitottKeszlet(*fo, "t1", QStringLiteral("ÁRVÍZTŰRŐ TÜKÖRFÚRÓGÉP")), std::optional<double>(6.0));
        QCOMPARE(SzamitottKeszlet(*fo, "T1", QStringLiteral("ARVIZTURO TUKORFUROGEP")), std::optional<double>(50.0));
    }

    void missingCodeOrNameNeverMatches()
    {
        testing::DataFolder d;
        be(d, QVariant(), "Szög", 10.0);
        be(d, "S1", QVariant(), 10.0);
        be(d, QString(QLatin1String("")), "Szög", 2.0); // an empty code is a code
        const auto fo = d.open(kFo);
        // The null QString given as code finds the line stored with an empty code, which gives 2.
        // The line whose code is Null would add 10 and stays out.
        QCOMPARE(SzamitottKeszlet(*fo, QString(), "Szög"), std::optional<double>(2.0));
        // The name is different: a line without a name is not found by a null QString, so S1 has
        // no value although it has a receipt line.
        QVERIFY(!(SzamitottKeszlet(*fo, "S1", QString())).has_value());
    }

    void byNameAloneAddsEveryGoodsCode()
    {
        testing::DataFolder d;
        be(d, "A1", "Csavar", 10.0);
        be(d, "A2", "CSAVAR", 5.0);
        ki(d, "A3", "csavar", 1.0);
        ki(d, QVariant(), "Csavar", 1.0);
        be(d, "A1", "Csavar M6", 99.0);
        const auto fo = d.open(kFo);
        // 10 + 5 - 1 - 1 = 13: the lines of three codes and the issue line without a code are
        // taken together. "Csavar M6" merely begins with the name, so its 99 is not counted.
        QCOMPARE(SzamitottKeszletNevre(*fo, "Csavar"), std::optional<double>(13.0));
        // With the code given, the same lines yield 10, since the issue lines belong to A3 or to
        // no code at all.
        QCOMPARE(SzamitottKeszlet(*fo, "A1", "Csavar"), std::optional<double>(10.0));
        QVERIFY(!(SzamitottKeszletNevre(*fo, "Anya")).has_value());
    }

    void oneStatementOnTheIndexes()
    {
        testing::DataFolder d;
        const auto fo = d.open(kFo);
        QStringList plan;
        // SQLite puts the readable description of a plan step in the last column, which is what
        // gets collected. Joined into one text, it serves both as the text searched and as the
        // message when a check fails.
        for (const auto& r : fo->query(QStringLiteral("EXPLAIN QUERY PLAN ") + SzamitottKeszletLekerdezes(), {"A1", "Csavar"}))
            plan.append(r.last().toString());
        const QString p = plan.join(QLatin1Char('\n'));
        // "COVERING INDEX" means SQLite answers from the index without visiting the table. That
        // holds as long as the index contains each column the statement uses, the quantity
        // included, so a change to the index or to the statement can fail this test while the
        // results stay right.
        QVERIFY2(p.contains(QStringLiteral("COVERING INDEX BEVET_ARUKOD_MEGNEVEZES")), qPrintable(p));
        QVERIFY2(p.contains(QStringLiteral("COVERING INDEX KIVET_ARUKOD_MEGNEVEZES")), qPrintable(p));
        // Nothing reads a table or an index whole (the outer scan is of the one-row aggregate).
        QVERIFY2(!p.contains(QRegularExpression(QStringLiteral("SCAN (b|k|BEVET|KIVET)\\b"))), qPrintable(p));
    }

    void aPreparedComputationGivesTheSameResults()
    {
        testing::DataFolder d;
        be(d, "A1", "Csavar", 10.0);
        ki(d, "A1", "csavar", 4.0);
        const auto fo = d.open(kFo);
        // One object is run before and after a new line is written. It may keep its prepared
        // statement but not a result: a remembered answer would still say "no value" for A2 at the
        // last check.
        KeszletSzamitas sz(*fo);
        QCOMPARE(sz({"A1", "Csavar"}), std::optional<double>(6.0));
        QVERIFY(!(sz({"A2", "Csavar"})).has_value());
        be(d, "A2", "Csavar", 1.0); // another workstation's line shows at once
        QCOMPARE(sz({"A2", "Csavar"}), std::optional<double>(1.0));
    }

    // The stocks of a whole list in one statement are the stocks one by
    // one, in the list's order, found on the goods-code indexes.
    void everyKeyAtOnceGivesEachKeysStock()
    {
        testing::DataFolder d;
        be(d, "A1", "Csavar", 10.0);
        be(d, "a1", "CSAVAR", 2.5);
        ki(d, "A1", "csavar", 4.0);
        be(d, "", "Szög", 3.0);
        be(d, "B2", "Tipli", QVariant());
        ki(d, "C3", "Csak kiadva", 1.0);
        be(d, "Q", "O'Neil", 1.0);
        // The keys mix the special cases: lines in differing case, an empty code, a receipt
        // without quantity, issues alone, no line at all, an apostrophe and a null code. The last
        // key repeats the first, and it must get its own entry, or the results would no longer
        // line up with the keys by position.
        const QList<KeszletKulcs> kulcsok{{"A1", "Csavar"}, {"", "Szög"}, {"B2", "Tipli"}, {"C3", "Csak kiadva"},
                                          {"X", "Nincs"}, {"Q", "O'Neil"}, {QString(), QStringLiteral("Szög")}, {"A1", "Csavar"}};
        const auto fo = d.open(kFo);
        const auto egyben = SzamitottKeszletek(*fo, kulcsok);
        QCOMPARE(egyben.size(), size_t(kulcsok.size()));
        for (int i = 0; i < kulcsok.size(); ++i)
            QCOMPARE(egyben.at(size_t(i)), SzamitottKeszlet(*fo, kulcsok.at(i)));
        // The loop above proves just that the two ways agree. This fixed figure, 10 + 2.5 - 4 =
        // 8.5, would catch a mistake they share.
        QCOMPARE(egyben.front(), std::optional<double>(8.5));
        QVERIFY(SzamitottKeszletek(*fo, {}).empty());
        QStringList plan;
        // The statement takes the whole key list as a single bound text, so its wording is the
        // same for a long list and for an empty one, which is bound here.
        for (const auto& r : fo->query(QStringLiteral("EXPLAIN QUERY PLAN ") + SzamitottKeszletekLekerdezes(), {"[]"}))
            plan.append(r.last().toString());
        const QString p = plan.join(QLatin1Char('\n'));
        QVERIFY2(p.contains(QStringLiteral("COVERING INDEX BEVET_ARUKOD_MEGNEVEZES"))
                     && p.contains(QStringLiteral("COVERING INDEX KIVET_ARUKOD_MEGNEVEZES")),
                 qPrintable(p));
    }

    // --- CikkKeszlete -------------------------------------------------------

    void currentRowWritesTheStockIntoTheBox()
    {
        testing::DataFolder d;
        cikk(d, "A1", "Csavar", 7.0);
        be(d, "A1", "Csavar", 10.0);
        be(d, "A1", "csavar", 4.5);
        ki(d, "A1", "Csavar", 3.0);
        const auto fo = d.open(kFo);
        forms::DataControl dc(QStringLiteral("Cikkszam"));
        QLineEdit arukod, nev, keszlet;
        dc.bind(&arukod, QStringLiteral("ARUKOD"));
        dc.bind(&nev, QStringLiteral("megnevezés"));
        dc.bind(&keszlet, QStringLiteral("MENNYISEG"));
        dc.open(d.open(kBetarol), nevSorrend());
        // The boxes were filled from the current row by dc.open, and the key is read from them. 10
        // + 4.5 - 3 = 11.5 replaces the stored 7, and the box shows it with a decimal comma.
        QCOMPARE(CikkKeszlete(*fo, dc, arukod, nev, keszlet), std::optional<double>(11.5));
        QCOMPARE(keszlet.text(), QStringLiteral("11,5"));
        // Text typed so far: no receipt line matches "A", the box keeps its text.
        arukod.setText("A");
        // Without a result the stock box is left alone. Clearing it or writing 0 would turn a
        // half-typed code into a changed stock for the row.
        QVERIFY(!(CikkKeszlete(*fo, dc, arukod, nev, keszlet)).has_value());
        QCOMPARE(keszlet.text(), QStringLiteral("11,5"));
    }

    // The computed stock reaches the cache through the bound box as the row
    // is left, at every level: at level "3", which may change nothing, too.
    // The program keeps its own figure; no message either way.
    void currentRowReachesTheCacheThroughTheBoundBox_data()
    {
        QTest::addColumn<QString>("szint");
        QTest::newRow("level 2") << "2";
        QTest::newRow("level 3") << "3";
    }
    void currentRowReachesTheCacheThroughTheBoundBox()
    {
        QFETCH(QString, szint);
        testing::DataFolder d;
        const qint64 id = cikk(d, "A1", "Csavar", 0.0);
        be(d, "A1", "Csavar", 5.0);
        ki(d, "A1", "Csavar", 7.0);
        const auto fo = d.open(kFo);
        ertekek().FelhasznaloJogszint = szint;
        // QCOMPARE leaves the function as soon as it fails, so a plain assignment at the end could
        // be skipped. The guard puts the level back on that way out too, and the next data row and
        // the later tests do not inherit it.
        const auto vissza = qScopeGuard([] { ertekek().FelhasznaloJogszint = QStringLiteral("0"); });
        forms::DataControl dc(QStringLiteral("Cikkszam"));
        int hibak = 0;
        connect(&dc, &forms::DataControl::storeFailed, this, [&hibak] { ++hibak; });
        QLineEdit text16, text2, text14;
        dc.bind(&text16, QStringLiteral("ARUKOD"));
        dc.bind(&text2, QStringLiteral("megnevezés"));
        dc.bind(&text14, QStringLiteral("MENNYISEG"));
        dc.open(db::Database::open(kBetarol), nevSorrend()); // as the window opens it: under the program's rule
        QCOMPARE(CikkKeszlete(*fo, dc, text16, text2, text14), std::optional<double>(-2.0));
        QCOMPARE(text14.text(), QStringLiteral("-2"));
        // At this point -2 (5 - 7) is an unsaved edit in the bound box. refresh() has to store it
        // before it rereads the row, or the stored 0 would come back and the figure would be lost.
        QVERIFY(dc.hasPendingEdits());
        QVERIFY(dc.refresh());
        QCOMPARE(keszletCache(d, id).toDouble(), -2.0);
        QCOMPARE(hibak, 0);
    }

    // --- CikkKeszleteOssz ---------------------------------------------------

    void everyRowGetsItsStockOrZero_data() { csatolasSorok(); }
    // Runs both commands on the same data to show where they differ: an article without receipts
    // keeps its stored stock under the current-row command and gets 0 under the all-rows command.
    void everyRowGetsItsStockOrZero()
    {
        QFETCH(bool, csatolva);
        testing::DataFolder d;
        const qint64 csavar = cikk(d, "A1", "Csavar", 0.0);
        const qint64 anya = cikk(d, "A2", "Anya", 5.0);   // issue lines only
        const qint64 szog = cikk(d, "A3", "Szög", 7.0);   // no line at all
        const qint64 ures = cikk(d, "A4", "Alátét", QVariant());
        const qint64 iker = cikk(d, "A5", "Csavar", 1.0); // same name, other code
        const qint64 nulla = cikk(d, "A7", "Csap", QVariant()); // no cache yet, its lines in balance
        be(d, "A1", "Csavar", 10.0);
        be(d, "A1", "csavar", 4.0);
        ki(d, "A1", "Csavar", 3.0);
        ki(d, "A2", "Anya", 2.0);
        be(d, "A4", "Alátét", 9.0);
        be(d, "A5", "Csavar", 2.0);
        be(d, "A7", "Csap", 2.0);
        ki(d, "A7", "Csap", 2.0);
        const qint64 torolt = cikk(d, "A6", "Törölt", 4.0);
        be(d, "A6", "Törölt", 1.0);
        const auto fo = foAdatbazis(d, csatolva);

        // The current-row command keeps the cache of an article without receipts...
        forms::DataControl dc(QStringLiteral("Cikkszam"));
        QLineEdit a, n, k;
        dc.bind(&a, QStringLiteral("ARUKOD"));
        dc.bind(&n, QStringLiteral("megnevezés"));
        dc.bind(&k, QStringLiteral("MENNYISEG"));
        // The filter leaves just the A2 row in the control, so that is the current row whatever
        // the name order.
        dc.open(d.open(kBetarol), nevSorrend(QStringLiteral("\"ARUKOD\" = 'A2'")));
        QVERIFY(!(CikkKeszlete(*fo, dc, a, n, k)).has_value());
        QCOMPARE(k.text(), QStringLiteral("5"));
        QVERIFY(!dc.hasPendingEdits());
        dc.close();

        // ...the all-rows command writes 0.
        db::Recordset rs(d.open(kBetarol), nevSorrend());
        // Another workstation deletes an article after the list was read.
        d.open(kBetarol)->execute(QStringLiteral("DELETE FROM \"Cikkszám\" WHERE rowid = ?"), {torolt});
        // Seven articles were listed and one has been deleted since, so six are written. A listed
        // row that has gone is passed over without an error and is not counted.
        QCOMPARE(CikkKeszleteOssz(*fo, rs), 6);
        QVERIFY(rs.eof());
        // 10 + 4 - 3 = 11. The article A5 has the same name but ends at 2 by its own code, which
        // shows that the write-back matches on code and name together.
        QCOMPARE(keszletCache(d, csavar).toDouble(), 11.0);
        QCOMPARE(keszletCache(d, anya).toDouble(), 0.0);
        QCOMPARE(keszletCache(d, szog).toDouble(), 0.0);
        QCOMPARE(keszletCache(d, ures).toDouble(), 9.0);
        QCOMPARE(keszletCache(d, iker).toDouble(), 2.0);
        QVERIFY(!keszletCache(d, nulla).isNull()); // a Null cache becomes 0, as any other
        QCOMPARE(keszletCache(d, nulla).toDouble(), 0.0);
    }

    void theInStockFilterLeavesTheOtherArticlesAlone_data() { csatolasSorok(); }
    void theInStockFilterLeavesTheOtherArticlesAlone()
    {
        QFETCH(bool, csatolva);
        testing::DataFolder d;
        const qint64 bent = cikk(d, "A1", "Csavar", 3.0);
        const qint64 kint = cikk(d, "A2", "Anya", 0.0);
        be(d, "A1", "Csavar", 10.0);
        be(d, "A2", "Anya", 4.0);
        db::Recordset rs(d.open(kBetarol), nevSorrend(QStringLiteral("\"MENNYISEG\" > 0")));
        // An article that comes into stock after the list was read is not listed.
        d.open(kBetarol)->execute(QStringLiteral("UPDATE \"Cikkszám\" SET \"MENNYISEG\" = 1 WHERE rowid = ?"), {kint});
        QCOMPARE(CikkKeszleteOssz(*foAdatbazis(d, csatolva), rs), 1);
        QCOMPARE(keszletCache(d, bent).toDouble(), 10.0);
        // The lines of A2 would give 4. The 1 stays because the command works from the rows that
        // were listed; running the filter again at the time of writing would pick this article up.
        QCOMPARE(keszletCache(d, kint).toDouble(), 1.0);
    }

    void anEmptyListDoesNothing()
    {
        testing::DataFolder d;
        db::Recordset rs(d.open(kBetarol), nevSorrend());
        QCOMPARE(CikkKeszleteOssz(*d.open(kFo), rs), 0);
    }

    void theDataControlStoresItsEditsFirstAndShowsTheLastRow()
    {
        testing::DataFolder d;
        const qint64 elso = cikk(d, "A1", "Anya", 0.0);
        cikk(d, "A2", "Csavar", 0.0);
        be(d, "A1", "Anya", 2.0);
        be(d, "A2", "Csavar", 6.0);
        forms::DataControl dc(QStringLiteral("Cikkszam"));
        QLineEdit text2, text14, text25;
        dc.bind(&text2, QStringLiteral("megnevezés"));
        dc.bind(&text14, QStringLiteral("MENNYISEG"));
        dc.bind(&text25, QStringLiteral("MEGJEGYZES"));
        dc.open(d.open(kBetarol), nevSorrend());
        // The control stands on Anya, the first by name, so this typed text is an unsaved edit of
        // the row `elso`. The command moves through the rows afterwards, so the edit must be
        // stored first or it would be lost.
        text25.setText(QStringLiteral("gépelt megjegyzés"));
        // Both articles are written, and the control is left on the last one by name. Its boxes
        // then show Csavar with 6, read back with no edit pending, while the first row keeps its 2
        // and the typed remark.
        QCOMPARE(CikkKeszleteOssz(*d.open(kFo), dc), std::optional<int>(2));
        QCOMPARE(d.open(kBetarol)->scalar(QStringLiteral("SELECT \"MEGJEGYZES\" FROM \"Cikkszám\" WHERE rowid = ?"), {elso}).toString(),
                 QStringLiteral("gépelt megjegyzés"));
        QCOMPARE(keszletCache(d, elso).toDouble(), 2.0);
        QCOMPARE(text2.text(), QStringLiteral("Csavar"));
        QCOMPARE(text14.text(), QStringLiteral("6"));
        QVERIFY(!dc.hasPendingEdits());
    }

    void aLockOfAnotherWorkstationChangesNothing_data() { csatolasSorok(); }
    void aLockOfAnotherWorkstationChangesNothing()
    {
        QFETCH(bool, csatolva);
        testing::DataFolder d;
        const qint64 a = cikk(d, "A1", "Csavar", 1.0);
        const qint64 b = cikk(d, "A2", "Anya", 2.0);
        be(d, "A1", "Csavar", 10.0);
        be(d, "A2", "Anya", 20.0);
        forms::DataControl dc(QStringLiteral("Cikkszam"));
        QLineEdit text2;
        dc.bind(&text2, QStringLiteral("megnevezés"));
        dc.open(d.open(kBetarol), nevSorrend());
        // Moves away from Anya, the row the control opens on. Otherwise a control that simply
        // started again at the top would pass the last check.
        QVERIFY(dc.moveLast());
        QCOMPARE(text2.text(), QStringLiteral("Csavar"));

        const auto masik = d.open(kBetarol);
        // The open transaction holds the article file for writing, so the write-back must fail as
        // a whole. Had it gone through, the stocks would read 10 and 20 instead of 1 and 2.
        masik->begin();
        bool hiba = false;
        try {
            CikkKeszleteOssz(*foAdatbazis(d, csatolva), dc);
        } catch (const db::DbError& e) {
            hiba = e.isWriteFailure();
        }
        masik->rollback();
        QVERIFY(hiba);
        QCOMPARE(keszletCache(d, a).toDouble(), 1.0);
        QCOMPARE(keszletCache(d, b).toDouble(), 2.0);
        QCOMPARE(text2.text(), QStringLiteral("Csavar")); // back on the row it stood on
    }

    // --- Renaming -----------------------------------------------------------

    void renamingChangesOnlyTheExactLinesOfTheGoodsCode()
    {
        testing::DataFolder d;
        for (const QString& t : {QStringLiteral("BEVET"), QStringLiteral("KIVET")}) {
            sor(d, t, "A1", "Csavar", 1.0);
            sor(d, t, "A1", "csavar", 1.0);   // other case
            sor(d, t, "A2", "Csavar", 1.0);   // other goods code
            sor(d, t, "a1", "Csavar", 1.0);   // goods code in other case
            sor(d, t, "A1", "Csavar ", 1.0);  // a blank more
            sor(d, t, QVariant(), "Csavar", 1.0);
            sor(d, t, "A1", "Csavar", 2.0);
        }
        const auto fo = d.open(kFo);
        // Of the seven lines in a table, the first and the last match code and name exactly. The
        // comparison is stricter here than in the stock calculation: other case or a blank at the
        // end keeps the old name, although a difference of case does count as the same article
        // there.
        const auto e = MegnevezesAtiras(*fo, {"A1", "Csavar"}, QStringLiteral("Csavar M6"));
        QVERIFY(e);
        QCOMPARE(e->bevet, 2);
        QCOMPARE(e->kivet, 2);
        const QStringList vart{"A1|Csavar M6", "A1|csavar", "A2|Csavar", "a1|Csavar", "A1|Csavar ", "|Csavar", "A1|Csavar M6"};
        QCOMPARE(nevek(d, QStringLiteral("BEVET")), vart);
        QCOMPARE(nevek(d, QStringLiteral("KIVET")), vart);
        // The stock follows the new name.
        QCOMPARE(SzamitottKeszlet(*fo, "A1", "Csavar M6"), std::optional<double>(0.0));
    }

    void renamingCarriesQuotesAndAccents()
    {
        testing::DataFolder d;
        const QString regi = QStringLiteral("Ajtó 'A' típus");
        const QString uj = QStringLiteral("Ajtó \"B\" típus, ÁRVÍZTŰRŐ");
        be(d, "Ő'1", regi, 3.0);
        ki(d, "Ő'1", regi, 1.0);
        const auto fo = d.open(kFo);
        QVERIFY(MegnevezesAtiras(*fo, {"Ő'1", regi}, uj));
        QCOMPARE(nevek(d, QStringLiteral("BEVET")), QStringList{"Ő'1|" + uj});
        QCOMPARE(nevek(d, QStringLiteral("KIVET")), QStringList{"Ő'1|" + uj});
    }

    void renamingToAnEmptyNameIsRefused()
    {
        testing::DataFolder d;
        be(d, "A1", "Csavar", 1.0);
        ki(d, "A1", "Csavar", 1.0);
        const auto fo = d.open(kFo);
        QCOMPARE(MegnevezesAtiras(*fo, {"A1", "Csavar"}, QString()).has_value(), false);
        // A name of blanks counts as empty. The refusal comes back as a missing result and not as
        // an exception, and the lists below show that neither table was touched.
        QCOMPARE(MegnevezesAtiras(*fo, {"A1", "Csavar"}, QStringLiteral("   ")).has_value(), false);
        QCOMPARE(nevek(d, QStringLiteral("BEVET")), QStringList{"A1|Csavar"});
        QCOMPARE(nevek(d, QStringLiteral("KIVET")), QStringList{"A1|Csavar"});
    }

    void renamingNeverHalfHappens()
    {
        testing::DataFolder d;
        be(d, "A1", "Csavar", 1.0);
        ki(d, "A1", "Csavar", 1.0);
        // The issue lines refuse the change after the receipt lines took it.
        d.open(kFo)->executeScript(QStringLiteral(
            "CREATE TRIGGER \"tilt\" BEFORE UPDATE ON \"KIVET\" BEGIN SELECT RAISE(ABORT, 'tiltva'); END;"));
        const auto fo = d.open(kFo);
        // In SQLite, RAISE(ABORT) undoes the failing statement but leaves the transaction and its
        // earlier changes in place. The receipt lines get their old name back only if the renaming
        // rolls back its transaction when the error passes through.
        QVERIFY_THROWS_EXCEPTION(db::DbError, MegnevezesAtiras(*fo, {"A1", "Csavar"}, QStringLiteral("Csavar M6")));
        QCOMPARE(nevek(d, QStringLiteral("BEVET")), QStringList{"A1|Csavar"});
        QCOMPARE(nevek(d, QStringLiteral("KIVET")), QStringList{"A1|Csavar"});
    }

    // Through the main database's link the article takes the new name with
    // its lines; the article file held by another workstation renames
    // neither the article nor a line.
    void renamingTakesTheArticleAlong()
    {
        testing::DataFolder d;
        TablakCsatolasa();
        // This row id is passed on to the renaming, which is how it knows the article to take
        // along. The local name hides the helper cikk() for the rest of the test.
        const qint64 cikk = d.insert(kBetarol, QStringLiteral("Cikkszám"),
                                     {{QStringLiteral("megnevezés"), QStringLiteral("Csavar")}, {QStringLiteral("ARUKOD"), QStringLiteral("A1")}});
        be(d, "A1", "Csavar", 1.0);
        ki(d, "A1", "Csavar", 1.0);
        auto cikkNev = [&] {
            return d.open(kBetarol)
                ->scalar(QStringLiteral("SELECT \"megnevezés\" FROM \"Cikkszám\" WHERE rowid = ?"), {cikk})
                .toString();
        };
        {
            const auto masik = d.open(kBetarol);
            // While this transaction is open the article row cannot be written, so the receipt and
            // issue lines must keep the old name as well. The rollback and the end of the block
            // free the file for the second, successful attempt.
            masik->begin();
            QVERIFY_THROWS_EXCEPTION(db::DbError, MegnevezesAtiras(*d.open(kFo), {"A1", "Csavar"}, QStringLiteral("Csavar M6"), cikk));
            masik->rollback();
        }
        QCOMPARE(cikkNev(), QStringLiteral("Csavar"));
        QCOMPARE(nevek(d, QStringLiteral("BEVET")), QStringList{"A1|Csavar"});
        QVERIFY(MegnevezesAtiras(*d.open(kFo), {"A1", "Csavar"}, QStringLiteral("Csavar M6"), cikk));
        QCOMPARE(cikkNev(), QStringLiteral("Csavar M6"));
        QCOMPARE(nevek(d, QStringLiteral("BEVET")), QStringList{"A1|Csavar M6"});
        QCOMPARE(nevek(d, QStringLiteral("KIVET")), QStringList{"A1|Csavar M6"});
    }

    void renamingUnderAnotherWorkstationsLockChangesNothing()
    {
        testing::DataFolder d;
        be(d, "A1", "Csavar", 1.0);
        const auto masik = d.open(kFo);
        masik->begin();
        bool zarolt = false;
        try {
            MegnevezesAtiras(*d.open(kFo), {"A1", "Csavar"}, QStringLiteral("Csavar M6"));
        } catch (const db::DbError& e) {
            zarolt = e.isWriteFailure();
        }
        masik->rollback();
        // The error has to be recognisable as a failed write and not just as some DbError. The
        // flag is checked after the rollback, so the lock is gone by the time the lines are read
        // again.
        QVERIFY(zarolt);
        QCOMPARE(nevek(d, QStringLiteral("BEVET")), QStringList{"A1|Csavar"});
    }

    void theCommandAsksFirst()
    {
        testing::DataFolder d;
        be(d, "A1", "Csavar", 1.0);
        ki(d, "A1", "Csavar", 1.0);
        const auto fo = d.open(kFo);
        {
            testing::ScriptedPrompts p;
            p.answer(Answer::No);
            QCOMPARE(BeKiAtiras(*fo, {"A1", "Csavar"}, QStringLiteral("Csavar M6")), BeKiAtirasEredmeny::Nem);
            QVERIFY2(p.done(), qPrintable(p.report()));
            QCOMPARE(p.shown().at(0).text, QStringLiteral("Biztosan átíratja a megnevezést a programmal?"));
            QCOMPARE(p.shown().at(0).title, QStringLiteral("FIGYELEM! VÉGLEGES JAVÍTÁS!"));
            QCOMPARE(p.shown().at(0).icon, desktop::Prompts::Icon::Question);
            QCOMPARE(p.beeps(), 1);
            QCOMPARE(nevek(d, QStringLiteral("BEVET")), QStringList{"A1|Csavar"});
        }
        {
            testing::ScriptedPrompts p;
            p.answer(Answer::Yes);
            // The optional last argument receives the numbers of renamed lines: one receipt and
            // one issue, 2 together.
            AtirasEredmeny e;
            QCOMPARE(BeKiAtiras(*fo, {"A1", "Csavar"}, QStringLiteral("Csavar M6"), &e), BeKiAtirasEredmeny::Atirva);
            QVERIFY2(p.done(), qPrintable(p.report()));
            QVERIFY(!p.busy());
            QCOMPARE(e.bevet + e.kivet, 2);
            QCOMPARE(nevek(d, QStringLiteral("KIVET")), QStringList{"A1|Csavar M6"});
        }
        {
            // An empty name: no question, nothing renamed.
            testing::ScriptedPrompts p;
            p.expectMessage();
            // The key has to use "Csavar M6", since the block before has already renamed the
            // lines; the blocks depend on their order. expectMessage() stands for a plain message,
            // so a yes-or-no question here would fail the script.
            QCOMPARE(BeKiAtiras(*fo, {"A1", "Csavar M6"}, QString()), BeKiAtirasEredmeny::UresNev);
            QVERIFY2(p.done(), qPrintable(p.report()));
            QCOMPARE(p.shown().at(0).text, BeKiUresNevUzenet);
            QCOMPARE(nevek(d, QStringLiteral("KIVET")), QStringList{"A1|Csavar M6"});
        }
    }
};

QTEST_MAIN(TestKeszlet)
#include "tst_keszlet.moc"
