// Paged list printing: 22 rows a page from the list's current row, an empty
// last page after an exact multiple of 22, "Mégse" stopping the run.
#include "Ablakteszt.h"
#include "DataFolder.h"
#include "Doubles.h"
#include "ScriptedPrompts.h"
#include "common/LaponkentiNyomtatas.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/forms/DataControl.h"
#include "shell/MezoSegedek.h"
#include "shell/ProgramErtekek.h"
#include "shell/nyomtatas/NyomtatasiLapok.h"

#include <QApplication>
#include <QLineEdit>
#include <QtTest>

using namespace polvex;

namespace {
const QString kBetarol = QStringLiteral("betarol.mdb");

// A window that prints its partner list, as the partner masters do.
class ListaAblak : public forms::Ablak {
public:
    // The edit box is bound to BerNev, so text typed into it belongs to the list's current row and
    // has to be stored before the list can leave that row. The test with the locked file depends
    // on this.
    ListaAblak()
    {
        lista = new forms::DataControl(QStringLiteral("BeraktarData"), this);
        nev = new QLineEdit(this);
        lista->bind(nev, QStringLiteral("BerNev"));
    }
    forms::DataControl* lista;
    QLineEdit* nev;
    // Counts the calls of aktivalas, so that a test can compare them with the number of pages
    // shown.
    int aktivalasok = 0;

protected:
    void aktivalas() override { ++aktivalasok; }
};

// One page as it was shown.
struct Oldal {
    QString cim;
    QString lapszam;
    QString kiadva;
    QStringList nevek;    // column 1 of the filled rows
    QStringList telefon;  // column 6 of the filled rows
    // Starts true and turns false for good once a row with an empty first column has text in one
    // of its six columns.
    bool uresVege = true; // every slot after the rows is empty
};

// The number is padded to two digits so that sorting by name is also sorting by number: "Partner
// 02" comes before "Partner 10", where "Partner 2" would come after it. This holds up to 99 rows;
// the largest list here has 50.
QString nevSzam(int i)
{
    return QStringLiteral("Partner %1").arg(i, 2, 10, QLatin1Char('0'));
}
} // namespace

// Each test fills a table, opens it in a window's list, and lets LaponkentiNyomtatas show its
// pages in one reused page form. The run does not return until the last page is closed, so the
// pages are read and closed by a handler connected to the form beforehand. What the handler
// recorded is compared with the expected pages once the run is over, together with the row the
// list was left on.
class TestLaponkentiNyomtatas : public QObject {
    Q_OBJECT

    std::unique_ptr<testing::DataFolder> m_data;
    std::unique_ptr<ListaAblak> m_ablak;
    std::unique_ptr<BeszallitoNyomFormX> m_lap;

    // The rows go in before the list is opened. Sorted by BerNev, position p (from 0) holds
    // partner p + 1, which the expected positions and names rely on.
    void lista(int sorok)
    {
        for (int i = 1; i <= sorok; ++i)
            m_data->insert(kBetarol, QStringLiteral("beraktar"),
                           {{QStringLiteral("BerNev"), nevSzam(i)},
                            {QStringLiteral("BerTelefon"), QStringLiteral("1-%1").arg(i)},
                            {QStringLiteral("BerFax"), QStringLiteral("2-%1").arg(i)}});
        db::Source s;
        s.table = QStringLiteral("beraktar");
        s.orderBy = {{QStringLiteral("BerNev")}};
        m_ablak->lista->open(m_data->open(kBetarol), s);
    }

    // Builds the description of the print with raw pointers to the fixture's window, list and page
    // form, so it is usable only until cleanup. The variant flags are left as they are by default;
    // a test sets those it needs on the returned value.
    LaponkentiLista tag()
    {
        LaponkentiLista t;
        t.ablak = m_ablak.get();
        t.lista = m_ablak->lista;
        t.lap = m_lap.get();
        // The strings stand in the order of the page's columns 1 to 6. The tests read back column
        // 1, the name, and column 6, where phone and fax are joined: row 7 gives "1-7 / 2-7".
        t.sor = [](const db::Recordset& rs) {
            return QStringList{NullbolSzoveg(rs, QStringLiteral("BerNev")), NullbolSzoveg(rs, QStringLiteral("BerIrszam")),
                               NullbolSzoveg(rs, QStringLiteral("BerOrszag")), NullbolSzoveg(rs, QStringLiteral("BerSzekhely")),
                               NullbolSzoveg(rs, QStringLiteral("BerCim")),
                               NullbolSzoveg(rs, QStringLiteral("BerTelefon")) + QStringLiteral(" / ")
                                   + NullbolSzoveg(rs, QStringLiteral("BerFax"))};
        };
        // The first page gets a different title from the later ones, so a wrong page number passed
        // here shows up in the recorded titles.
        t.cim = [](int lap) { return lap == 1 ? QStringLiteral("CÍMZETTEK-VEVŐK") : QStringLiteral("CÍMZETTEK-VÁSÁRLÓK"); };
        return t;
    }

    // Records every page shown and closes it: "Mégse" on page `megse` (0: never).
    QList<Oldal> futtat(const LaponkentiLista& t, int megse = 0)
    {
        QList<Oldal> oldalak;
        BeszallitoNyomFormX& lap = *m_lap;
        // Connected before the run starts, because the run blocks while a page is open and only
        // this handler closes it. It works on local variables by reference and the form outlives
        // this call, so it must be disconnected before returning.
        auto kapcsolat = testing::amikorNyitva(lap, [&] {
            Oldal o;
            o.cim = lap.felirat(QStringLiteral("Label1"));
            o.lapszam = lap.felirat(QStringLiteral("Label141"));
            o.kiadva = lap.felirat(QStringLiteral("Label140"));
            for (int r = 1; r <= 22; ++r) {
                const QString n = lap.felirat(lap.racs().cimke(r, 1));
                if (!n.isEmpty() && o.uresVege) {
                    o.nevek.append(n);
                    o.telefon.append(lap.felirat(lap.racs().cimke(r, 6)));
                    continue;
                }
                // A row without a name must be blank in all six columns, so text left over from
                // the previous page in the reused form is noticed even where the name was cleared.
                for (int c = 1; c <= 6; ++c)
                    o.uresVege = o.uresVege && lap.felirat(lap.racs().cimke(r, c)).isEmpty();
            }
            oldalak.append(o);
            // The page is already appended, so the size is its number counted from 1. With megse 2
            // the second page is closed by Command3 and the others by Command1; 0 never matches.
            testing::kattint(lap, oldalak.size() == megse ? "Command3" : "Command1");
        });
        LaponkentiNyomtatas(t);
        QObject::disconnect(kapcsolat);
        return oldalak;
    }

private slots:
    void init()
    {
        ertekekAlaphelyzet();
        m_data = std::make_unique<testing::DataFolder>();
        m_ablak = std::make_unique<ListaAblak>();
        m_lap = std::make_unique<BeszallitoNyomFormX>();
    }
    // The page form and the window with its open list go before the data folder whose file the
    // list reads.
    void cleanup()
    {
        m_lap.reset();
        m_ablak.reset();
        m_data.reset();
    }

    // Rows and positions count from 0. A finished run ends on the last row, 22 for 23 rows.
    // "Mégse" leaves the list on the first row not yet printed: after two pages of 50 rows that is
    // 22 + 22 = 44, or 43 in variant 2.
    void pagesFromTheCurrentRow_data()
    {
        QTest::addColumn<int>("sorok");
        QTest::addColumn<int>("kezdet");      // the current row when the print starts
        QTest::addColumn<bool>("elsoSortol"); // an item list
        QTest::addColumn<int>("megse");       // the page closed with "Mégse"
        QTest::addColumn<QList<int>>("lapok"); // rows on each page shown
        QTest::addColumn<int>("utana");       // the current row afterwards
        QTest::addColumn<int>("valtozat");    // 1: past the end is empty; 2: "Mégse" stops on the last row printed
        QTest::newRow("23 rows: 22 and 1") << 23 << 0 << false << 0 << QList<int>{22, 1} << 22 << 0;
        QTest::newRow("22 rows: a full page and an empty one") << 22 << 0 << false << 0 << QList<int>{22, 0} << 21 << 0;
        QTest::newRow("44 rows: two full pages and an empty one") << 44 << 0 << false << 0 << QList<int>{22, 22, 0} << 43 << 0;
        // Starting at position 19 leaves 30 - 19 = 11 rows, which fit on one page.
        QTest::newRow("from the 20th of 30") << 30 << 19 << false << 0 << QList<int>{11} << 29 << 0;
        // The start position 19 is ignored here, so all 30 rows are printed as 22 + 8.
        QTest::newRow("an item list starts from its first row") << 30 << 19 << true << 0 << QList<int>{22, 8} << 29 << 0;
        QTest::newRow("past the end: one empty page") << 5 << 5 << false << 0 << QList<int>{0} << 4 << 0;
        QTest::newRow("Mégse on page 2 of 3") << 50 << 0 << false << 2 << QList<int>{22, 22} << 44 << 0;
        QTest::newRow("Mégse on page 1") << 30 << 0 << false << 1 << QList<int>{22} << 22 << 0;
        QTest::newRow("Mégse on the last page") << 23 << 0 << false << 2 << QList<int>{22, 1} << 22 << 0;
        // The customer list: past its end it has nothing to print.
        QTest::newRow("past the end counts as empty: the message") << 5 << 5 << false << 0 << QList<int>{} << 4 << 1;
        QTest::newRow("past the end counts as empty, from a row") << 30 << 19 << false << 0 << QList<int>{11} << 29 << 1;
        // The goods-owner stock: "Mégse" leaves the list on the last row printed.
        QTest::newRow("stopping on the last row: Mégse on page 1") << 30 << 0 << true << 1 << QList<int>{22} << 21 << 2;
        QTest::newRow("stopping on the last row: whole run") << 22 << 0 << true << 0 << QList<int>{22, 0} << 21 << 2;
        QTest::newRow("stopping on the last row: Mégse on page 2 of 3")
            << 50 << 0 << true << 2 << QList<int>{22, 22} << 43 << 2;
    }
    void pagesFromTheCurrentRow()
    {
        QFETCH(int, sorok);
        QFETCH(int, kezdet);
        QFETCH(bool, elsoSortol);
        QFETCH(int, megse);
        QFETCH(QList<int>, lapok);
        QFETCH(int, utana);
        QFETCH(int, valtozat);
        testing::ScriptedPrompts prompts;
        // A run that shows no page must give a message instead; in every other row of the data an
        // unplanned prompt would be an error.
        if (lapok.isEmpty())
            prompts.expectMessage();
        testing::TestClock clock;
        lista(sorok);
        // A start equal to the row count means past the end, which is reached by stepping on from
        // the last row.
        if (kezdet < sorok)
            QVERIFY(m_ablak->lista->moveTo(kezdet));
        else
            QVERIFY(m_ablak->lista->moveLast() && m_ablak->lista->moveNext());
        LaponkentiLista t = tag();
        t.elsoSortol = elsoSortol;
        t.vegenUres = valtozat == 1;
        t.megallasUtolsoSoron = valtozat == 2;

        const QList<Oldal> oldalak = futtat(t, megse);

        QVERIFY2(prompts.done(), qPrintable(prompts.report()));
        QCOMPARE(oldalak.size(), lapok.size());
        // The partner number expected next, counted from 1 and carried over from page to page. A
        // row skipped or repeated at a page break therefore fails: with 23 rows, page 2 has to
        // begin with partner 23.
        int kovetkezo = elsoSortol ? 1 : kezdet + 1;
        for (int i = 0; i < oldalak.size(); ++i) {
            const Oldal& o = oldalak.at(i);
            QCOMPARE(o.lapszam, QStringLiteral("Lapszám: %1").arg(i + 1));
            QCOMPARE(o.kiadva, QStringLiteral("Kiadva: 2024.03.05."));
            QCOMPARE(o.cim, i == 0 ? QStringLiteral("CÍMZETTEK-VEVŐK") : QStringLiteral("CÍMZETTEK-VÁSÁRLÓK"));
            QCOMPARE(o.nevek.size(), lapok.at(i));
            QVERIFY(o.uresVege);
            for (int r = 0; r < o.nevek.size(); ++r, ++kovetkezo) {
                QCOMPARE(o.nevek.at(r), nevSzam(kovetkezo));
                QCOMPARE(o.telefon.at(r), QStringLiteral("1-%1 / 2-%1").arg(kovetkezo));
            }
        }
        QCOMPARE(m_ablak->lista->rs().absolutePosition(), utana);
        QVERIFY(!prompts.busy());
        // The printing window is activated again after every page.
        QCOMPARE(m_ablak->aktivalasok, lapok.size());
    }

    // A page printed with "Nyomtat" leaves the focus on "Tovább": Enter then
    // goes on to the next page of the list, and never stops the print.
    void enterAfterPrintingShowsTheNextPage()
    {
        testing::ScriptedPrompts prompts;
        testing::TestClock clock;
        testing::RecordingPrinter printer;
        // 31 rows make two pages, 22 and 9, so there is a next page for Enter to reach.
        lista(31);
        QVERIFY(m_ablak->lista->moveFirst());
        BeszallitoNyomFormX& lap = *m_lap;
        QStringList oldalak; // each page shown: its number, and what ended it
        auto kapcsolat = testing::amikorNyitva(lap, [&] {
            const QString szam = lap.felirat(QStringLiteral("Label141"));
            if (oldalak.isEmpty()) {
                testing::kattint(lap, "Command2"); // "Nyomtat"
                QWidget* fokusz = QApplication::focusWidget();
                // The key goes to the widget that has the focus, as a real key press would, or to
                // the page itself if the focus is nowhere or in another window.
                QTest::keyClick(fokusz && fokusz->window() == &lap ? fokusz : static_cast<QWidget*>(&lap), Qt::Key_Return);
            }
            // A page that Enter has closed must not be clicked again; it is only recorded.
            if (!lap.isVisible()) {
                oldalak.append(szam + QStringLiteral(": Enter"));
                return;
            }
            oldalak.append(szam + QStringLiteral(": kézzel"));
            // If Enter did not close page 1, Command3 ends the run here, so the test fails on the
            // comparison below instead of going on. Page 2 is closed by Command1.
            testing::kattint(lap, oldalak.size() == 1 ? "Command3" : "Command1");
        });
        LaponkentiNyomtatas(tag());
        QObject::disconnect(kapcsolat);
        QCOMPARE(oldalak, (QStringList{"Lapszám: 1: Enter", "Lapszám: 2: kézzel"}));
        // Only page 1 was printed; a second job would mean that Enter had pressed the print button
        // again.
        QCOMPARE(printer.jobs.size(), 1);
        QVERIFY2(prompts.done(), qPrintable(prompts.report()));
    }

    void emptyListShowsNoPage()
    {
        testing::ScriptedPrompts prompts;
        prompts.expectMessage();
        lista(0);
        LaponkentiLista t = tag();
        t.uresCim = QStringLiteral("FIGYELEM! Nincs adat!");
        QVERIFY(futtat(t).isEmpty());
        QVERIFY(prompts.done());
        QCOMPARE(prompts.shown().first().text, QStringLiteral("Nincs nyomtatandó adat!"));
        QCOMPARE(prompts.shown().first().title, QStringLiteral("FIGYELEM! Nincs adat!"));
        QCOMPARE(prompts.shown().first().icon, desktop::Prompts::Icon::Information);
        QCOMPARE(prompts.beeps(), 1);
        QVERIFY(!prompts.busy());
    }

    // The order matters: the list is opened and the name typed first, then a second connection
    // takes the write lock and keeps it until the test ends.
    void aListThatCannotMoveOnEndsTheRun()
    {
        // A typed name that another workstation's lock keeps from being
        // stored: the list cannot leave its row, and the run ends instead of
        // printing that row again and again.
        testing::ScriptedPrompts prompts;
        lista(3);
        m_ablak->nev->setText(QStringLiteral("Átírt név"));
        auto masik = m_data->open(kBetarol);
        db::WriteTransaction zar(*masik);
        // Writes each value back unchanged, which occupies the file for writing without altering
        // the data.
        masik->execute(QStringLiteral("UPDATE beraktar SET BerFax = BerFax"));
        QSignalSpy hiba(m_ablak->lista, &forms::DataControl::storeFailed);

        const QList<Oldal> oldalak = futtat(tag());

        QVERIFY(oldalak.isEmpty());
        // One failed attempt to store is enough to end the run: no page is shown, and the list
        // still stands on its first row.
        QCOMPARE(hiba.count(), 1);
        QCOMPARE(m_ablak->lista->rs().absolutePosition(), 0);
        QVERIFY(prompts.done());
        QVERIFY(!prompts.busy());
    }
};

QTEST_MAIN(TestLaponkentiNyomtatas)
#include "tst_laponkentinyomtatas.moc"
