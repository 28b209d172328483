// The issue window driven headless: the opening question, a new line from
// the article window's hand-over and its save, the recipient pick, the
// exit's clean-up and hand-back, deleting, and the article window's
// simplified issue that opens it and comes back to its article.
#include "MozgasTeszt.h"
#include "SqlNaplo.h"
#include "articles/cikkszamform.h"
#include "movements/KivetFormX.h"

#include <QDateEdit>
#include <QGroupBox>

using namespace polvex;
using namespace mozgasteszt;
using Answer = desktop::Prompts::Answer;

namespace {

const QString kCsavar = QStringLiteral("Csavar M6");

// The hand-over of the article window's simplified issue.
void atadas()
{
    // One net price of 100 and one rate of 27 are handed over, which the tests below turn into a
    // gross price of 127. The values wait in the shared ertekek() until a window takes them, so
    // each test calls this after building its Vilag and before opening the window.
    ProgramErtekek::Cikk pe;
    pe.AtadottMegnevezes = kCsavar;
    pe.AtadottCikkszam = QStringLiteral("C-7");
    pe.AtadottSzj = QStringLiteral("7318");
    pe.AtadottAfa = 27;
    pe.AtadottNetto = 100;
    pe.AtadottMennyEgys = QStringLiteral("db");
    pe.AtadottArukod = QStringLiteral("A1");
    pe.AtadottTarhely1 = QStringLiteral("P-12");
    pe.AtadottBeszNetto = 80.5;
    pe.AtadottDevizanem = QStringLiteral("EUR");
    pe.AtadottArfolyam = 392.5;
    pe.AtadottNAVAtvallaltOsszeg = 123456;
    pe.AtadottTermekdijKod = QStringLiteral("KT1");
    ertekek().ArukiadasAtadas.atad(pe);
}

// Reads the named columns of one KIVET row, the one with the lowest rowid that meets the
// condition. The default condition "1" accepts every row, so the result is the oldest line left.
// With no matching row, value(0) yields an empty list, and the comparison then fails instead of
// reading out of range.
QVariantList kivetSor(Vilag& v, const QStringList& oszlopok, const QString& hol = QStringLiteral("1"))
{
    QStringList q;
    // Column names are quoted because some hold accented letters and mixed case, such as
    // "Cikkszám".
    for (const QString& o : oszlopok)
        q.append(QLatin1Char('"') + o + QLatin1Char('"'));
    return v.sorok(kPolvex, QStringLiteral("SELECT %1 FROM \"KIVET\" WHERE %2 ORDER BY rowid").arg(q.join(u','), hol)).value(0);
}

} // namespace

class TestKivetFormX : public QObject {
    Q_OBJECT

private slots:
    void answeredNoWithoutLinesCloses()
    {
        Vilag v;
        // The answer has to be queued before nyit, because the question comes up while the window
        // is opening.
        v.prompts.answer(Answer::No);
        auto& w = v.nyit<KivetFormX>();
        QVERIFY(!w.isVisible());
        QVERIFY2(v.prompts.done(), qPrintable(v.prompts.report()));
        QCOMPARE(v.prompts.shown().at(0).text, QStringLiteral("Vesz fel új kivét adatot most?"));
        QCOMPARE(v.prompts.shown().at(0).title, QStringLiteral("FIGYELEM! ÚJ KIVÉT vagy KIVÉTEK JAVÍTÁSA!"));
        // With no lines the exit is logged before the viewing entry, since the window leaves while
        // it is still opening. With lines to show, the next test expects the opposite order.
        QCOMPARE(v.akciok(), (QStringList{"Kivétből kilépés", "Kivét megtekintés"}));
    }

    void answeredNoShowsTheLinesForCorrection()
    {
        Vilag v;
        // The rows go in out of date order: the latest date is second and the middle one last.
        // Landing on the last inserted row would give "Középső", so only date order leads to
        // "Későbbi".
        v.kivet(QStringLiteral("Régebbi"), 1.0, {{QStringLiteral("KIDATUM"), QDate(2024, 1, 1)}});
        v.kivet(QStringLiteral("Későbbi"), 2.0, {{QStringLiteral("KIDATUM"), QDate(2024, 2, 1)}});
        v.kivet(QStringLiteral("Középső"), 3.0, {{QStringLiteral("KIDATUM"), QDate(2024, 1, 15)}});
        v.prompts.answer(Answer::No);
        // Both flags start as the opposite of what is expected, so the test fails if the callback
        // never runs.
        bool keret = false, mennyiseg = true;
        QString nev;
        v.nyit<KivetFormX>([&](KivetFormX& w) {
            keret = vezerlo<QGroupBox>(w, "Frame1")->isVisibleTo(&w);
            mennyiseg = doboz(w, "Text2")->isEnabled();
            nev = szoveg(w, "Text1");
        });
        QVERIFY(keret);
        QVERIFY(!mennyiseg);
        QCOMPARE(nev, QStringLiteral("Későbbi")); // the last in issue-date order
        QCOMPARE(v.akciok(), (QStringList{"Kivét megtekintés", "Kivétből kilépés"}));
    }

    // The lines in date order come from the date's index, without a sort of every line.
    void theListByDateReadsTheDatesIndex()
    {
        // One line must exist, because answering No with an empty table closes the window.
        Vilag v;
        v.kivet(QStringLiteral("Egy"), 1.0, {{QStringLiteral("KIDATUM"), QDate(2024, 1, 1)}});
        v.prompts.answer(Answer::No);
        // The log is created after the row is inserted and before the window opens, so that it
        // covers the statements of the opening.
        testing::SqlNaplo naplo;
        v.nyit<KivetFormX>([](KivetFormX&) {});
        QStringList listak;
        for (const QString& s : naplo.utasitasok())
            if (s.startsWith(QLatin1String("SELECT rowid FROM")) && s.contains(QLatin1String("\"KIVET\" ORDER BY \"KIDATUM\", rowid")))
                listak.append(s);
        // Guards listak.first() below, and fails the test if the list is ever read by a
        // differently worded statement, which would leave nothing to check.
        QVERIFY(!listak.isEmpty());
        const QString terv = testing::lekerdezesiTerv(*v.data.open(kPolvex), listak.first());
        // An SQLite index entry carries the rowid as well, so KIVET_KIDATUM alone can serve both
        // the selected column and the order. A temporary B-tree in the plan would mean that the
        // rows are sorted after reading.
        QVERIFY2(terv.contains(QLatin1String("COVERING INDEX KIVET_KIDATUM")) && !terv.contains(QLatin1String("TEMP B-TREE")),
                 qPrintable(terv));
    }

    // Follows one handed-over article from the opening through the save to the stored row. Frame1
    // is hidden while the new line is being filled in and visible again once Command1 has saved
    // it.
    void newLineFromTheHandOverAndItsSave()
    {
        Vilag v;
        atadas();
        v.data.insert(kKitarol, QStringLiteral("Címzett"), {{QStringLiteral("CimNev"), QStringLiteral("Első Vevő")}});
        v.prompts.answer(Answer::Yes);
        bool keretElotte = true, keretUtana = false;
        QString brutto;
        v.nyit<KivetFormX>([&](KivetFormX& w) {
            keretElotte = vezerlo<QGroupBox>(w, "Frame1")->isVisibleTo(&w);
            // A failing QCOMPARE returns from this lambda only: the remaining steps, including the
            // save and the exit, are then skipped, and the test body goes on with the starting
            // values.
            QCOMPARE(szoveg(w, "Text1"), kCsavar);
            QCOMPARE(szoveg(w, "Text22"), QStringLiteral("C-7"));
            QCOMPARE(szoveg(w, "Text11"), QStringLiteral("7318"));
            QCOMPARE(szoveg(w, "Text21"), QStringLiteral("N"));
            QCOMPARE(szoveg(w, "Text2"), QStringLiteral("0"));
            QCOMPARE(vezerlo<QDateEdit>(w, "DTPicker1")->date(), v.clock.today());
            QCOMPARE(cimke(w, "Label26"), QStringLiteral("80,5"));
            QCOMPARE(cimke(w, "Label27"), QStringLiteral("27"));
            QCOMPARE(cimke(w, "Label37"), QStringLiteral("123456"));
            doboz(w, "Text2")->setText(QStringLiteral("5"));
            // Typed in lower case here, but expected as "I" in the stored row.
            doboz(w, "Text21")->setText(QStringLiteral("i"));
            testing::kattint(w, "Command1");
            keretUtana = vezerlo<QGroupBox>(w, "Frame1")->isVisibleTo(&w);
            brutto = cimke(w, "Label15");
            testing::kattint(w, "Kilepes");
        });
        QVERIFY2(v.prompts.done(), qPrintable(v.prompts.report()));
        QVERIFY(!keretElotte);
        QVERIFY(keretUtana);
        // The gross price is per unit: 100 plus 27% is 127. The quantity of 5 plays no part, or it
        // would read 635.
        QCOMPARE(brutto, QStringLiteral("Bruttó eladási ár: 127"));
        // The single handed-over rate of 27 is expected in both AFABESZ and AFA. KIDATUM comes
        // back as ISO text and is the day of the test clock, which the date field showed by
        // default.
        QCOMPARE(kivetSor(v, {"MEGNEVEZES", "Cikkszám", "ITJ", "SZAMLAZVA", "MENNYISEG", "KIDATUM", "BESZERZAR", "AFABESZ", "AFA",
                              "NETTO", "MENNY_EGYS", "ARUKOD", "POLCSZAM", "Devizanem", "DevizaÁrfolyam", "TermékdíjKód"}),
                 (QVariantList{kCsavar, "C-7", "7318", "I", 5.0, "2024-03-05", 80.5, 27.0, 27.0, 100.0, "db", "A1", "P-12",
                               "EUR", 392.5, "KT1"}));
        QCOMPARE(v.akciok(), (QStringList{"Kivét új adat", "Kivét mentése. Kiadott mennyiség: 5", "Kivétből kilépés"}));
    }

    // An issue window opened from the main menu after an earlier visit with
    // a hand-over: its new line and its save take nothing of that hand-over,
    // also with the earlier visit's line current as it opens.
    void aMainMenuIssueAfterAHandOverCarriesNoneOfIt()
    {
        Vilag v;
        atadas();
        v.prompts.answer(Answer::Yes);
        // The first visit uses up the hand-over and leaves its saved line as rowid 1.
        v.nyit<KivetFormX>([&](KivetFormX& w) {
            doboz(w, "Text2")->setText(QStringLiteral("5"));
            testing::kattint(w, "Command1");
            testing::kattint(w, "Kilepes");
        });
        // From the main menu: no hand-over is given.
        v.prompts.answer(Answer::Yes);
        QString nev, cikkszam, vtsz, besz;
        v.nyit<KivetFormX>([&](KivetFormX& w) {
            nev = szoveg(w, "Text1");
            cikkszam = szoveg(w, "Text22");
            vtsz = szoveg(w, "Text11");
            besz = cimke(w, "Label26");
            doboz(w, "Text2")->setText(QStringLiteral("2"));
            // This typed 5 is the rate expected in AFA below; a leftover hand-over would put 27
            // there.
            doboz(w, "Text5")->setText(QStringLiteral("5"));
            testing::kattint(w, "Command1");
            testing::kattint(w, "Kilepes");
        });
        QVERIFY2(v.prompts.done(), qPrintable(v.prompts.report()));
        // Leftovers from the first visit would show here as "Csavar M6", "C-7", "7318" and "80,5".
        QCOMPARE(QStringList({nev, cikkszam, vtsz, besz}), QStringList({"", "", "", "0"}));
        // The second visit's line is rowid 2. Price, unit, product code and shelf stay NULL, while
        // currency and fee code are stored as empty text, so the two kinds of emptiness are told
        // apart.
        QCOMPARE(kivetSor(v, {"MEGNEVEZES", "Cikkszám", "ITJ", "AFA", "NETTO", "MENNY_EGYS", "ARUKOD", "POLCSZAM",
                              "Devizanem", "TermékdíjKód", "MENNYISEG"},
                          QStringLiteral("rowid = 2")),
                 (QVariantList{"", "", "", 5.0, QVariant(), QVariant(), QVariant(), QVariant(), "", "", 2.0}));
    }

    // The hand-over belongs to the line made from it: another line keeps its
    // prices and codes at its save.
    void anotherLineKeepsItsOwnValues()
    {
        Vilag v;
        atadas();
        // The 2020 date puts this line ahead of the new one in date order, which is why moveFirst
        // below reaches it.
        v.kivet(QStringLiteral("Alátét"), 2.0, {{QStringLiteral("AFA"), 5.0}, {QStringLiteral("NETTO"), 10.0},
                                                  {QStringLiteral("ARUKOD"), QStringLiteral("B2")}, {QStringLiteral("KIDATUM"), QDate(2020, 1, 1)}});
        v.prompts.answer(Answer::Yes);
        QString brutto;
        v.nyit<KivetFormX>([&](KivetFormX& w) {
            doboz(w, "Text2")->setText(QStringLiteral("1"));
            // Leaves the line made from the hand-over while the window stays open, so the save
            // that follows applies to the older line.
            w.kivet().moveFirst();
            QCOMPARE(szoveg(w, "Text1"), QStringLiteral("Alátét"));
            testing::kattint(w, "Command1");
            brutto = cimke(w, "Label15");
            testing::kattint(w, "Kilepes");
        });
        // 10 plus 5% is 10.5, shown with a decimal comma. The handed-over price and rate would
        // have given 127.
        QCOMPARE(brutto, QStringLiteral("Bruttó eladási ár: 10,5"));
        // Without a condition the helper returns the lowest rowid, which is "Alátét", inserted
        // before the window made its own line.
        QCOMPARE(kivetSor(v, {"AFA", "NETTO", "ARUKOD", "SZAMLAZVA"}), (QVariantList{5.0, 10.0, "B2", "N"}));
    }

    void recipientPickAndTheNextNewLine()
    {
        Vilag v;
        // The apostrophe matters: a recipient search that pasted the name between single quotes
        // would break on "O'Brien Kft.".
        for (const char* n : {"Aladár", "O'Brien Kft."})
            v.data.insert(kKitarol, QStringLiteral("Címzett"),
                          {{QStringLiteral("CimNev"), QString::fromUtf8(n)}, {QStringLiteral("CimIrszam"), QStringLiteral("1234")},
                           {QStringLiteral("CimAdoszam"), QStringLiteral("9")}});
        v.kivet(kCsavar, 1.0, {{QStringLiteral("SZAMLAZVA"), QStringLiteral("I")}});
        v.prompts.answer(Answer::No);
        v.nyit<KivetFormX>([&](KivetFormX& w) {
            // Rows count from 0, so 1 is the second recipient.
            duplaKattintas(w, "DBGrid2", 1);
            testing::kattint(w, "Command1");
            testing::kattint(w, "Kilepes");
        });
        QVERIFY2(v.prompts.done(), qPrintable(v.prompts.report()));
        // The line began with SZAMLAZVA "I" and is expected as "N" after the pick and the save.
        QCOMPARE(kivetSor(v, {"VEVONEV", "VEVOIRSZ", "VEVOADOSZ", "SZAMLAZVA"}), (QVariantList{"O'Brien Kft.", "1234", "9", "N"}));
        QCOMPARE(ertekek().UtolsoVevo, QStringLiteral("O'Brien Kft."));
        // The next new line finds that recipient; one no longer there says so.
        v.prompts.answer(Answer::Yes);
        QString vevo;
        v.nyit<KivetFormX>([&](KivetFormX& w) { vevo = w.vevo().rs().value(QStringLiteral("CimNev")).toString(); });
        QCOMPARE(vevo, QStringLiteral("O'Brien Kft."));
        // A name missing from the recipient table makes the next opening show a message, and the
        // list then stands on its first entry, "Aladár".
        ertekek().UtolsoVevo = QStringLiteral("Nincs Ilyen");
        v.prompts.answer(Answer::Yes).expectMessage();
        v.nyit<KivetFormX>([&](KivetFormX& w) { vevo = w.vevo().rs().value(QStringLiteral("CimNev")).toString(); });
        QVERIFY2(v.prompts.done(), qPrintable(v.prompts.report()));
        QCOMPARE(vevo, QStringLiteral("Aladár"));
        QCOMPARE(v.prompts.shown().last().text, QStringLiteral("Nincs ilyen vevő! Válasszon a listából!"));
        QCOMPARE(v.prompts.shown().last().title, QStringLiteral("PolvexW"));
    }

    // The column marad is the number of lines expected to be left after the exit. Empty and
    // non-numeric text count as zero and the line goes; -2 stays, so the clean-up must test for
    // zero and not for "nothing above zero".
    void exitRemovesAZeroLineButNotANegativeOne_data()
    {
        QTest::addColumn<QString>("mennyiseg");
        QTest::addColumn<int>("marad");
        QTest::newRow("0") << "0" << 0;
        QTest::newRow("empty") << "" << 0;
        QTest::newRow("not a number") << "x" << 0;
        QTest::newRow("-2") << "-2" << 1;
    }
    void exitRemovesAZeroLineButNotANegativeOne()
    {
        QFETCH(QString, mennyiseg);
        QFETCH(int, marad);
        Vilag v;
        v.kivet(kCsavar, 1.0, {{QStringLiteral("KIDATUM"), v.clock.today().addDays(-1)}});
        v.prompts.answer(Answer::No);
        if (marad == 0)
            v.prompts.expectMessage(); // the only line is gone: "Minden adat törölve (Deleted All)!"
        v.nyit<KivetFormX>([&](KivetFormX& w) {
            // The quantity box is disabled when lines are opened for correction, so it is enabled
            // by hand before the text is set.
            doboz(w, "Text2")->setEnabled(true);
            doboz(w, "Text2")->setText(mennyiseg);
            testing::kattint(w, "Kilepes");
        });
        QVERIFY2(v.prompts.done(), qPrintable(v.prompts.report()));
        QCOMPARE(v.data.count(kPolvex, QStringLiteral("KIVET")), marad);
    }

    void deletingWithNoLinesDisablesTheButton()
    {
        Vilag v;
        v.kivet(kCsavar, 1.0);
        v.prompts.answer(Answer::No);
        bool gomb = true;
        v.nyit<KivetFormX>([&](KivetFormX& w) {
            // The rows are deleted behind the window's back, so it still stands on a line that no
            // longer exists when the delete button is pressed.
            v.data.open(kPolvex)->execute(QStringLiteral("DELETE FROM \"KIVET\"")); // emptied elsewhere
            testing::kattint(w, "KivetTorol");
            gomb = vezerlo<QWidget>(w, "KivetTorol")->isEnabled();
            testing::kattint(w, "Kilepes");
        });
        QVERIFY2(v.prompts.done(), qPrintable(v.prompts.report()));
        QVERIFY(!gomb);
    }

    void levelThreeChangesNothing()
    {
        Vilag v(QStringLiteral("3"));
        atadas();
        // A zero quantity is what the exit's clean-up removes in the test above, so this line's
        // survival shows that the clean-up is held back too.
        v.kivet(kCsavar, 0.0);
        // One answer for the opening question, then three messages in the course of the visit. The
        // message at index 1 follows the question directly and refuses the new line.
        v.prompts.answer(Answer::Yes).expectMessage().expectMessage().expectMessage();
        v.nyit<KivetFormX>([&](KivetFormX& w) {
            testing::kattint(w, "Command1");
            menu(w, "Torol");
            testing::kattint(w, "Kilepes");
        });
        QVERIFY2(v.prompts.done(), qPrintable(v.prompts.report()));
        QCOMPARE(v.prompts.shown().at(1).text, QStringLiteral("Az 'Új adat' funkcióra Önnek nincs jogosultsága!"));
        // Still the one original line, although a new one was asked for, the delete menu was
        // chosen and the quantity is zero.
        QCOMPARE(v.data.count(kPolvex, QStringLiteral("KIVET")), 1);
    }

    // The article window's simplified issue: the line made, saved and left;
    // back in the article window its stock is computed again.
    void simplifiedIssueFromTheArticleWindow()
    {
        Vilag v;
        v.cikk(QStringLiteral("C-7"), kCsavar, {{QStringLiteral("ARUKOD"), QStringLiteral("A1")},
                                                {QStringLiteral("AFA"), 27.0}, {QStringLiteral("NETTO"), 100.0},
                                                {QStringLiteral("MENNYISEG"), 10.0}});
        v.bevet(kCsavar, 10.0, {{QStringLiteral("ARUKOD"), QStringLiteral("A1")}});
        auto& kivet = forms::Ablakok::peldany<KivetFormX>();
        // The steps are registered before the menu is chosen, because the issue window opens and
        // closes within that menu call, leaving no later point at which to drive it.
        auto c = testing::amikorNyitva(kivet, [&] {
            doboz(kivet, "Text2")->setText(QStringLiteral("4"));
            testing::kattint(kivet, "Command1");
            testing::kattint(kivet, "Kilepes");
        });
        v.prompts.answer(Answer::Yes);
        QString keszlet;
        v.nyit<cikkszamform>([&](cikkszamform& w) {
            menu(w, "KitarolasS");
            // Read after the issue window has closed, so it shows the recomputed stock.
            keszlet = szoveg(w, "Text14");
            testing::kattint(w, "ex");
        });
        // The lambda refers to locals of this test, so it must not stay connected to a window
        // instance that could be opened again.
        QObject::disconnect(c);
        QVERIFY2(v.prompts.done(), qPrintable(v.prompts.report()));
        // 10 received less 4 issued leaves 6.
        QCOMPARE(keszlet, QStringLiteral("6"));
        // Only the quantity was typed; name, rate and product code came over from the article.
        QCOMPARE(kivetSor(v, {"MEGNEVEZES", "MENNYISEG", "AFA", "ARUKOD"}), (QVariantList{kCsavar, 4.0, 27.0, "A1"}));
        // The new stock must also be stored in the article's row, not just displayed.
        QCOMPARE(v.ertek(kBetarol, QStringLiteral("SELECT \"MENNYISEG\" FROM \"Cikkszám\"")).toDouble(), 6.0);
    }
};

// The class is declared in a .cpp file, so its generated moc code has to be included below for
// Q_OBJECT to link.
QTEST_MAIN(TestKivetFormX)
#include "tst_kivetformx.moc"
