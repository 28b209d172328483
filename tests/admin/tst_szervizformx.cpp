// The table service driven headless: deletion of a row and of every row
// shown, the invoiced-mark filter and marking, the stock list and its print,
// the receipt-line identifiers, the rights, and the grids' widths.
#include "AblakVilag.h"
#include "admin/SzervizFormX.h"
#include "common/Alapbeallitasok.h"
#include "SqlNaplo.h"
#include "platform/db/Database.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QtTest>

using namespace polvex;
using Answer = desktop::Prompts::Answer;

namespace {
// Database file that holds the tables seeded and read here: BEVET for the receipt lines and KIVET
// for the issue lines.
const QString kPolvex = QStringLiteral("polvex.qxb");

// One test's own world: rows go in through bevet() and kivet() first, then nyit() opens the window
// over them and runs the steps. The rights level is "2" unless a test passes another, as
// levelThreeChangesNothing() does.
struct Vilag : testing::AblakVilag {
    explicit Vilag(const QString& jogszint = QStringLiteral("2")) : AblakVilag(jogszint) {}
    // The base's template has to be named with its class, since this nyit() hides it from an
    // unqualified call.
    SzervizFormX& nyit(std::function<void(SzervizFormX&)> lepes) { return AblakVilag::nyit<SzervizFormX>(lepes); }
    // Left out, recordID is an invalid QVariant, so the row counts as one without an identifier;
    // the identifier test relies on that default.
    void bevet(const QVariant& cikkszam, const QVariant& mennyiseg, const QVariant& recordID = QVariant())
    {
        data.insert(kPolvex, QStringLiteral("BEVET"),
                    {{QStringLiteral("MEGNEVEZES"), QStringLiteral("Csavar")}, {QStringLiteral("Cikkszám"), cikkszam},
                     {QStringLiteral("MENNYISEG"), mennyiseg}, {QStringLiteral("recordID"), recordID}});
    }
    // The mark in jel is what the filter and the marking work on: "I", "N" or "*". An article
    // number left out is Null, which the stock list matches to no receipt.
    void kivet(const QString& nev, const QString& jel, const QVariant& cikkszam = QVariant(), double mennyiseg = 1)
    {
        data.insert(kPolvex, QStringLiteral("KIVET"),
                    {{QStringLiteral("MEGNEVEZES"), nev}, {QStringLiteral("SZAMLAZVA"), jel}, {QStringLiteral("Cikkszám"), cikkszam},
                     {QStringLiteral("MENNYISEG"), mennyiseg}});
    }
    // Reads the table itself, not the grid, so a test sees what was really stored. Each row comes
    // as name/mark, such as "a/N", in the order of insertion. Both fields must be filled: joining
    // with Null by || gives Null for the whole row.
    QStringList kivetek() const
    {
        return oszlop(kPolvex, QStringLiteral("SELECT \"MEGNEVEZES\" || '/' || \"SZAMLAZVA\" FROM \"KIVET\" ORDER BY rowid"));
    }
};

// The stock list as the lines' own grouping gives it: the receipts by
// article number, each less the issue total of its number, read by a
// sub-select per number.
const QString kSoronkentiKeszlet = QStringLiteral(
    "SELECT SUM(\"MENNYISEG\") - (SELECT coalesce(SUM(k.\"MENNYISEG\"), 0) FROM \"KIVET\" k "
    "WHERE k.\"Cikkszám\" = \"BEVET\".\"Cikkszám\") AS \"Mennyiség\", \"Cikkszám\" "
    "FROM \"BEVET\" GROUP BY \"Cikkszám\" ORDER BY \"Cikkszám\"");

// A row's values with their kinds, every digit of a number.
QStringList ertekek(const QList<QVariantList>& sorok)
{
    QStringList out;
    for (const QVariantList& r : sorok) {
        QStringList s;
        // Seventeen significant digits tell any two different doubles apart: 0.1 is written
        // 0.10000000000000001, so a sum that differs in its last bit fails the comparison. The
        // kind stands beside the value, so a whole number 11 and a real 11 are not taken as equal.
        for (const QVariant& v : r)
            s << (v.isNull() ? QStringLiteral("Null")
                  : v.typeId() == QMetaType::Double ? QStringLiteral("%1 (real)").arg(v.toDouble(), 0, 'g', 17)
                  : QStringLiteral("%1 (%2)").arg(v.toString(), QLatin1String(v.typeName())));
        out << s.join(QStringLiteral(" | "));
    }
    return out;
}

// Counts the rows the grid's model holds, thus those left by the filter and not those in the
// table. The name must be the grid's exact object name, as the pointer found is used at once.
int sorok(QWidget& w, const char* racs)
{
    return w.findChild<QTableView*>(QLatin1String(racs))->model()->rowCount();
}
bool engedett(QWidget& w, const char* gomb)
{
    return w.findChild<QPushButton*>(QLatin1String(gomb))->isEnabled();
}
// Triggering a QAction that is disabled does nothing, so a step that expects a message from a menu
// item also shows that the item was enabled.
void menu(QWidget& w, const char* nev)
{
    w.findChild<QAction*>(QLatin1String(nev))->trigger();
}
} // namespace

class TestSzervizFormX : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this slot once, ahead of the tests, so the settings are made before the first
    // Vilag is built.
    void initTestCase() { alapBeallitasok(); }

    // Four presses of the filter button, each with its own entry: a small "n" is taken as N, "NI"
    // is refused, "*" matches no row, and the last entry is cancelled.
    void theFilterTakesIOrNOrStar()
    {
        Vilag v;
        v.kivet(QStringLiteral("a"), QStringLiteral("N"));
        v.kivet(QStringLiteral("b"), QStringLiteral("I"));
        v.kivet(QStringLiteral("c"), QStringLiteral("N"));
        // Prompts are consumed in this order, and shown() numbers entries and messages together: 0
        // is the entry "n", 1 is "NI", 2 its refusal, 3 is "*", 4 the message that nothing was
        // found. The indexes checked below depend on this.
        v.prompts.type(QStringLiteral("n")).type(QStringLiteral("NI")).expectMessage().type(QStringLiteral("*")).expectMessage()
            .cancelInput();
        // Results are collected in the steps and compared after them, because a failing QCOMPARE
        // only returns from the function it stands in, which inside the lambda would be the
        // lambda.
        QList<int> lathato;
        v.nyit([&](SzervizFormX& w) {
            for (int i = 0; i < 4; ++i) {
                testing::kattint(w, "Command6");
                lathato.append(sorok(w, "DBGrid2"));
            }
        });
        // "n" leaves rows a and c. The refused "NI" does not keep that narrowed list but brings
        // back all three rows, and so does "*" with no match; the cancelled entry leaves three.
        QCOMPARE(lathato, (QList<int>{2, 3, 3, 3}));
        const auto& s = v.prompts.shown();
        QCOMPARE(s.at(0).title, QStringLiteral("I = számlázott, N = nem számlázott, * = számlázásra várnak"));
        QCOMPARE(s.at(2).text, QStringLiteral("Csak I, N vagy * lehet!"));
        QCOMPARE(s.at(2).title, QStringLiteral("FIGYELEM! Hibás adat megadás!"));
        QCOMPARE(s.at(4).text, QStringLiteral("Nincs ilyen adat!"));
        QCOMPARE(s.at(4).title, QStringLiteral("FIGYELEM! * jelölés nincs az adatok között!"));
        QVERIFY2(v.prompts.done(), qPrintable(v.prompts.report()));
    }

    void deleteAllTakesOnlyTheFilteredRows()
    {
        Vilag v;
        v.kivet(QStringLiteral("a"), QStringLiteral("N"));
        v.kivet(QStringLiteral("b"), QStringLiteral("I"));
        v.kivet(QStringLiteral("c"), QStringLiteral("I"));
        v.prompts.type(QStringLiteral("I")).answer(Answer::Yes).expectMessage();
        bool gombokTiltva = false, szamlazottEngedett = false;
        v.nyit([&](SzervizFormX& w) {
            testing::kattint(w, "Command6");
            testing::kattint(w, "Command4");
            // The shown list is now empty, so its three buttons are off although row a is still in
            // the table. Command6 has to stay on, or the user could not change the filter to reach
            // that row.
            gombokTiltva = !engedett(w, "Command3") && !engedett(w, "Command4") && !engedett(w, "Command5");
            szamlazottEngedett = engedett(w, "Command6") && engedett(w, "Command1");
        });
        QCOMPARE(v.kivetek(), QStringList{QStringLiteral("a/N")});
        QVERIFY(gombokTiltva);
        QVERIFY(szamlazottEngedett);
        QCOMPARE(v.prompts.shown().at(2).text, QStringLiteral("Minden adat törölve (Deleted All)!"));
        QVERIFY2(v.prompts.done(), qPrintable(v.prompts.report()));
    }

    // Marking follows the filter as deletion does: of the three rows only a and c, shown under N,
    // turn to I, and b keeps its "*".
    void markingSetsIOnTheRowsShown()
    {
        Vilag v;
        v.kivet(QStringLiteral("a"), QStringLiteral("N"));
        v.kivet(QStringLiteral("b"), QStringLiteral("*"));
        v.kivet(QStringLiteral("c"), QStringLiteral("N"));
        v.prompts.type(QStringLiteral("N")).answer(Answer::Yes).expectMessage();
        int utana = 0;
        v.nyit([&](SzervizFormX& w) {
            testing::kattint(w, "Command6");
            testing::kattint(w, "Command5");
            utana = sorok(w, "DBGrid2"); // they stay in the list until it is read again
        });
        QCOMPARE(v.kivetek(), (QStringList{QStringLiteral("a/I"), QStringLiteral("b/*"), QStringLiteral("c/I")}));
        QCOMPARE(utana, 2);
        QCOMPARE(v.prompts.shown().at(2).text, QStringLiteral("Minden adat helyettesítve 'I' jelöléssel (Replace All)!"));
        QVERIFY2(v.prompts.done(), qPrintable(v.prompts.report()));
    }

    // Each table has one row. Deleting the receipt switches off the receipt buttons Command1 and
    // Command2, while Command3, which works on the issues, stays on for the row left there.
    void deletingTheOnlyRowSaysAllDeleted()
    {
        Vilag v;
        v.bevet(QStringLiteral("A1"), 1);
        v.kivet(QStringLiteral("a"), QStringLiteral("N"));
        v.prompts.answer(Answer::Yes).expectMessage();
        bool tiltva = false, kiEngedett = false;
        v.nyit([&](SzervizFormX& w) {
            testing::kattint(w, "Command1");
            tiltva = !engedett(w, "Command1") && !engedett(w, "Command2");
            kiEngedett = engedett(w, "Command3");
        });
        QCOMPARE(v.data.count(kPolvex, QStringLiteral("BEVET")), 0);
        QVERIFY(tiltva);
        QVERIFY(kiEngedett);
        QCOMPARE(v.prompts.shown().at(0).text, QStringLiteral("Biztosan véglegesen törli az adatsort (Delete)?"));
        QCOMPARE(v.prompts.shown().at(1).text, QStringLiteral("Minden adat törölve (Deleted All)!"));
        QVERIFY2(v.prompts.done(), qPrintable(v.prompts.report()));
    }

    // A1 is received 10 + 5 and issued 4, which leaves 11. The receipt without a number keeps its
    // 7, as no issue can match Null, and B2 has no receipt and so no row.
    void theStockListAndItsPrint()
    {
        Vilag v;
        v.bevet(QStringLiteral("A1"), 10);
        v.bevet(QStringLiteral("A1"), 5);
        v.bevet(QVariant(), 7);
        v.kivet(QStringLiteral("a"), QStringLiteral("N"), QStringLiteral("A1"), 4);
        v.kivet(QStringLiteral("b"), QStringLiteral("N"), QStringLiteral("B2"), 3); // issues only: not listed
        QStringList lista;
        v.nyit([&](SzervizFormX& w) {
            auto* racs = w.findChild<QTableView*>(QStringLiteral("DBGrid5"));
            // Column 0 is the quantity and column 1 the article number; they are joined number
            // first, so a row without a number reads ":7".
            for (int r = 0; r < racs->model()->rowCount(); ++r)
                lista.append(racs->model()->index(r, 1).data().toString() + QLatin1Char(':') +
                             racs->model()->index(r, 0).data().toString());
            menu(w, "KeszletNyom");
        });
        // The row without a number comes first, since Null sorts ahead of any text; the print
        // below must keep the same order.
        QCOMPARE(lista, (QStringList{QStringLiteral(":7"), QStringLiteral("A1:11")}));
        QCOMPARE(v.printer.jobs.size(), 1);
        QCOMPARE(v.printer.jobs.at(0).orientation, QPageLayout::Portrait);
        QCOMPARE(v.printer.jobs.at(0).name, QStringLiteral("Szerviz"));
        QCOMPARE(v.printer.jobs.at(0).text, QStringLiteral("Készlet           Cikkszám"
                                                          "\r  7  Cikkszám: \r"
                                                          "\r  11  Cikkszám: A1\r"));
        QVERIFY2(v.prompts.done(), qPrintable(v.prompts.report()));
    }

    // The list reads each table once, and gives the rows, values (Null or a
    // number, to the last digit), spellings and order that the grouping of
    // the lines with a sub-select per article number gives.
    void theStockListIsTheGroupingOfTheLines_data()
    {
        QTest::addColumn<QString>("eset");
        QTest::newRow("one spelling a number") << QStringLiteral("egy");
        QTest::newRow("numbers written two ways") << QStringLiteral("ketfele");
        QTest::newRow("no receipt") << QStringLiteral("kivet");
        QTest::newRow("no line") << QString();
    }
    // Runs once for each case of the _data slot. It compares the window's own query with
    // kSoronkentiKeszlet over the same rows, first values and order, then column names, then the
    // query plan, and last the grid.
    void theStockListIsTheGroupingOfTheLines()
    {
        QFETCH(QString, eset);
        Vilag v;
        // Unlike Vilag::bevet(), this also fills ELADONEV, the owner, so that a case can decide in
        // which order an index on the owner would meet the lines.
        const auto be = [&v](const QVariant& cikkszam, const QVariant& mennyiseg, const QString& tulaj) {
            v.data.insert(kPolvex, QStringLiteral("BEVET"),
                          {{QStringLiteral("MEGNEVEZES"), QStringLiteral("Csavar")}, {QStringLiteral("Cikkszám"), cikkszam},
                           {QStringLiteral("MENNYISEG"), mennyiseg}, {QStringLiteral("ELADONEV"), tulaj}});
        };
        const auto ki = [&v](const QVariant& cikkszam, const QVariant& mennyiseg) {
            v.data.insert(kPolvex, QStringLiteral("KIVET"),
                          {{QStringLiteral("MEGNEVEZES"), QStringLiteral("Csavar")}, {QStringLiteral("Cikkszám"), cikkszam},
                           {QStringLiteral("MENNYISEG"), mennyiseg}});
        };
        const QVariant nincs;
        const QString aEkezettel = QStringLiteral("K\u00e1"), aJellel = QStringLiteral("Ka\u0301"); // one number, two encodings
        if (eset == QLatin1String("egy") || eset == QLatin1String("ketfele")) {
            // Even in "egy" the spelling is single only within a table: receipts use "K1" and
            // issues "k1", and the accented number is encoded differently in each. With ketfele
            // both spellings occur in both tables.
            const bool ketfele = eset == QLatin1String("ketfele");
            // Quantities whose total depends on the order of the additions;
            // owners falling as the lines go on, so that an owner's index
            // meets the lines the other way round.
            const double mennyisegek[] = {0.1, 0.2, 0.3, 1e16, 1, 1, -1e16, 0.7};
            // Added one by one as plain doubles in the order written, the quantities give 0.7,
            // because 1e16 swallows the small ones before it and both 1s after it; the exact sum
            // is 3.3. Any other order of reading may therefore show in the result.
            int n = 0;
            for (const double m : mennyisegek) {
                ++n;
                // With ketfele, odd n writes the receipt as "k1" and its issue as "K1", and even n
                // the reverse. The owner runs from "Tulaj 19" down to "Tulaj 12".
                be(ketfele && n % 2 ? QStringLiteral("k1") : QStringLiteral("K1"), m, QStringLiteral("Tulaj %1").arg(20 - n));
                // The encoding changes in threes, n = 3 and 6 taking the composed form in the
                // receipts, and the owner goes round four names, so spelling and owner do not
                // change in step.
                be(ketfele && n % 3 ? aJellel : aEkezettel, m / 3, QStringLiteral("Tulaj %1").arg(n % 4));
                ki(ketfele && n % 2 ? QStringLiteral("K1") : QStringLiteral("k1"), m / 7);
                ki(ketfele && n % 3 ? aEkezettel : aJellel, -m);
            }
            be(QStringLiteral("A1"), 10, QStringLiteral("B"));
            be(QStringLiteral("A1"), 5, QStringLiteral("A")); // one number on several lines
            be(QStringLiteral("A1"), nincs, QStringLiteral("C"));
            // SUM skips Null, so A1 has 15 received and 4 issued, thus 11, despite the empty
            // quantity on each side.
            ki(QStringLiteral("A1"), 4);
            ki(QStringLiteral("A1"), nincs);
            be(QStringLiteral("B2"), 3, QStringLiteral("A")); // no issue
            be(QStringLiteral("N3"), nincs, QStringLiteral("A")); // no quantity: empty
            // Null less 2 is Null: without any received quantity the stock stays empty and does
            // not become -2.
            ki(QStringLiteral("N3"), 2);
            be(QStringLiteral("N4"), nincs, QStringLiteral("A")); // issues without a quantity
            ki(QStringLiteral("N4"), nincs);
            be(QStringLiteral("N5"), 1.5, QString()); // issues without a quantity only
            // The issue total is Null here and coalesce turns it into 0, so the stock stays 1.5;
            // without that step the whole difference would be Null.
            ki(QStringLiteral("N5"), nincs);
            be(QStringLiteral(""), 2, QStringLiteral("A")); // an empty number is a number
            ki(QStringLiteral(""), 1);
            be(nincs, 7, QStringLiteral("A")); // no number: nothing subtracted
            be(nincs, nincs, ketfele ? QStringLiteral("B") : QStringLiteral("A"));
            // One owner: the index holds the lines in the order of their quantities.
            for (const double m : {0.3, 0.2, 0.1, 1e16, -1e16, 1.0})
                be(QStringLiteral("S1"), m, QStringLiteral("Egy"));
            // As plain doubles the six receipts above add up to 1 in the order written but to 0
            // from the smallest up, so a query that walks such an index would differ by a whole
            // unit.
            ki(QStringLiteral("S1"), 0.25);
            // Must not reduce the 7 received without a number: in SQL, Null equals nothing, not
            // even another Null.
            ki(nincs, 3);
            ki(QStringLiteral("Z9"), 6); // issues only: not listed
        } else if (eset == QLatin1String("kivet")) {
            ki(QStringLiteral("A1"), 4);
            ki(nincs, 3);
        }
        auto fo = v.data.open(kPolvex);
        const QStringList vart = ertekek(fo->query(kSoronkentiKeszlet));
        QStringList nevek, vartNevek;
        QCOMPARE(ertekek(fo->query(SzervizFormX::KeszletLekerdezes(), {}, &nevek)), vart);
        fo->query(kSoronkentiKeszlet, {}, &vartNevek);
        QCOMPARE(nevek, vartNevek);
        // Two empty results would also be equal. The full cases seed ten different numbers, the
        // empty one and Null among them, so fewer than eight rows means that the comparison has
        // lost its substance.
        if (!eset.isEmpty() && eset != QLatin1String("kivet"))
            QVERIFY(vart.size() >= 8);
        // No table is read once per article number.
        const QString terv = testing::lekerdezesiTerv(*fo, SzervizFormX::KeszletLekerdezes());
        // The plan marks with this word a sub-select that depends on the outer row, which is how
        // kSoronkentiKeszlet works.
        QVERIFY2(!terv.contains(QLatin1String("CORRELATED")), qPrintable(terv));
        // The window shows the same rows.
        QStringList lista;
        v.nyit([&](SzervizFormX& w) {
            auto* racs = w.findChild<QTableView*>(QStringLiteral("DBGrid5"));
            for (int r = 0; r < racs->model()->rowCount(); ++r)
                lista.append(racs->model()->index(r, 1).data().toString());
        });
        QStringList vartSzamok;
        for (const QVariantList& r : fo->query(kSoronkentiKeszlet))
            vartSzamok << r.at(1).toString();
        // Only the numbers and their order are compared here, the quantities having been checked
        // on the query. Null and the empty number both read as an empty text.
        QCOMPARE(lista, vartSzamok);
        QVERIFY2(v.prompts.done(), qPrintable(v.prompts.report()));
    }

    // Identifiers already present stay; a missing and an empty one are filled. The new value is
    // year, month, day and seconds since midnight without padding, then a counter: 2024, 3, 5,
    // 37230 and 1. The counter moves only with the rows filled, so the fourth line gets 2.
    void theFillGivesIdentifiersToTheRowsWithout()
    {
        Vilag v;
        v.bevet(QStringLiteral("A1"), 1, QStringLiteral("elso"));
        v.bevet(QStringLiteral("A1"), 1);
        v.bevet(QStringLiteral("A1"), 1, QStringLiteral("harmadik"));
        v.bevet(QStringLiteral("A1"), 1, QString());
        v.prompts.expectMessage();
        v.nyit([&](SzervizFormX& w) { menu(w, "BevRecId"); });
        // 5 March 2024, 10:20:30 by the test clock: 37230 seconds.
        QCOMPARE(v.oszlop(kPolvex, QStringLiteral("SELECT \"recordID\" FROM \"BEVET\" ORDER BY rowid")),
                 (QStringList{QStringLiteral("elso"), QStringLiteral("20243537230") + QStringLiteral("1"), QStringLiteral("harmadik"),
                              QStringLiteral("20243537230") + QStringLiteral("2")}));
        QCOMPARE(v.prompts.shown().at(0).text, QStringLiteral("A recordID generálva!"));
        QCOMPARE(v.prompts.shown().at(0).icon, desktop::Prompts::Icon::Information);
        QVERIFY2(v.prompts.done(), qPrintable(v.prompts.report()));
    }

    // Deletion, marking and the identifier fill each answer with one message naming the level, and
    // no question is scripted, so none may get as far as asking for confirmation.
    void levelThreeChangesNothing()
    {
        Vilag v(QStringLiteral("3"));
        v.bevet(QStringLiteral("A1"), 1);
        v.kivet(QStringLiteral("a"), QStringLiteral("N"));
        v.prompts.expectMessage().expectMessage().expectMessage().expectMessage();
        bool szerkesztheto = true;
        v.nyit([&](SzervizFormX& w) {
            testing::kattint(w, "Command2");
            testing::kattint(w, "Command3");
            testing::kattint(w, "Command5");
            menu(w, "BevRecId");
            auto* racs = w.findChild<QTableView*>(QStringLiteral("DBGrid1"));
            // The receipt seeded above is needed here too: without a row, index(0, 0) would be
            // invalid and its flags would say nothing about editing.
            szerkesztheto = racs->model()->flags(racs->model()->index(0, 0)).testFlag(Qt::ItemIsEditable);
        });
        for (const auto& s : v.prompts.shown())
            QCOMPARE(s.title, QStringLiteral("Jogosultság szintje: 3"));
        QVERIFY(!szerkesztheto);
        QCOMPARE(v.data.count(kPolvex, QStringLiteral("BEVET")), 1);
        QCOMPARE(v.kivetek(), QStringList{QStringLiteral("a/N")});
        QVERIFY2(v.prompts.done(), qPrintable(v.prompts.report()));
    }

    // The added width must go in full to DBGrid1 and DBGrid2, while DBGrid3 and DBGrid5 keep
    // theirs.
    void aWiderWindowWidensTheTwoLineGrids()
    {
        Vilag v;
        QList<int> elotte, utana;
        v.nyit([&](SzervizFormX& w) {
            auto szelessegek = [&w] {
                QList<int> out;
                for (const char* n : {"DBGrid1", "DBGrid2", "DBGrid3", "DBGrid5"})
                    out.append(w.findChild<QWidget*>(QLatin1String(n))->width());
                return out;
            };
            elotte = szelessegek();
            w.resize(w.width() + 67, w.height()); // 1000 twips
            // The new widths may arrive only with later events, so the test lets these run until
            // some grid has changed before it measures again.
            QVERIFY(QTest::qWaitFor([&] { return szelessegek() != elotte; }));
            utana = szelessegek();
        });
        QCOMPARE(utana.at(0) - elotte.at(0), 67);
        QCOMPARE(utana.at(1) - elotte.at(1), 67);
        QCOMPARE(utana.at(2), elotte.at(2));
        QCOMPARE(utana.at(3), elotte.at(3));
    }
};

// Supplies main() with the application object the widgets need. The moc file is included below
// because the Q_OBJECT class is declared in a source file and not in a header.
QTEST_MAIN(TestSzervizFormX)
#include "tst_szervizformx.moc"
