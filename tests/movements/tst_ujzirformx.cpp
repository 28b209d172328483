// The receipt window driven headless: the line identifier, the opening and
// its two answers, the article and supplier picks, the posting with its
// stock, the exit's clean-up, deleting, the title picker and a user of
// level "3".
#include "KulsoBevitel.h"
#include "MasikMunkaallomas.h"
#include "MozgasTeszt.h"
#include "movements/MozgasKozos.h"
#include "movements/UjZirFormX.h"
#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "reference/JogcimFormX.h"
#include "app/PolvexFormX.h"
#include "shell/TablaCsatolas.h"

#include <QAction>
#include <QPushButton>
#include <QToolButton>

#include <QClipboard>
#include <QComboBox>
#include <QDateEdit>

using namespace polvex;
using namespace mozgasteszt;
using Answer = desktop::Prompts::Answer;

namespace {

// The article's name as the list shows it. The stock test writes the same name in small letters on
// one receipt, to show that letter case does not separate them.
const QString kCsavar = QStringLiteral("Csavar M6");

// An article with every column the pick copies.
void csavar(Vilag& v, QVariantMap tobbi = {})
{
    // The two prices differ from each other, and so do the texts, so a pick that mixes up two
    // columns shows in the comparison.
    QVariantMap m{{QStringLiteral("mennyiségi egység"), QStringLiteral("db")},
                  {QStringLiteral("NETTO"), 100.5},
                  {QStringLiteral("AFA"), 27.0},
                  {QStringLiteral("BESZNETTO"), 80.25},
                  {QStringLiteral("ARUKOD"), QStringLiteral("A1")},
                  {QStringLiteral("Tárhely1"), QStringLiteral("P-12")},
                  {QStringLiteral("vámtarifaszám"), QStringLiteral("7318")},
                  {QStringLiteral("PENZNEM"), QStringLiteral("EUR")},
                  {QStringLiteral("NAVKozvetitettSzolg"), -1},
                  {QStringLiteral("NAVBetetdijJellegu"), 0},
                  {QStringLiteral("NAVAtvallalas"), QStringLiteral("02_aa")},
                  {QStringLiteral("NAVAtvallaltOsszeg"), 123456.0},
                  {QStringLiteral("NAVTermekaram"), QStringLiteral("PAPER")},
                  {QStringLiteral("NAVVisszaigenylesRaktar"), QStringLiteral("REFUND")},
                  {QStringLiteral("NAVJelleg"), QStringLiteral("Termékértékesítés")}};
    // insert replaces a value that is already there, so a test can change one column or empty it
    // with a null QVariant and keep the rest of the article.
    for (auto it = tobbi.begin(); it != tobbi.end(); ++it)
        m.insert(it.key(), it.value());
    v.cikk(QStringLiteral("C-7"), kCsavar, m);
}

// Gives the values in the order of `oszlopok`, so callers index them by position. A line that no
// longer exists gives an empty list: value(0) on it is a null QVariant, while at(0) would stop the
// test program.
QVariantList bevetSor(Vilag& v, qint64 rowid, const QStringList& oszlopok)
{
    QStringList q;
    // The names are quoted because some have accents or mixed case, and they go into the SQL text
    // as they are: pass column names alone, without a quote mark in them.
    for (const QString& o : oszlopok)
        q.append(QLatin1Char('"') + o + QLatin1Char('"'));
    return v.sorok(kPolvex, QStringLiteral("SELECT %1 FROM \"BEVET\" WHERE rowid = %2").arg(q.join(u','), QString::number(rowid))).value(0);
}

} // namespace

// The window tests share one pattern. The answers and expected messages are queued in the order in
// which they will come up, nyit opens the window and runs the step in it, and what was stored is
// read from the files afterwards by rowid. shown() keeps the opening question at index 0, so the
// messages of the step itself start at 1.
class TestUjZirFormX : public QObject {
    Q_OBJECT

private slots:
    void identifierFromTheClock_data()
    {
        // The identifier is year, month and day without leading zeros, then the seconds since
        // midnight. For 5 March 2024, 9:15:30.250 the seconds are 9 * 3600 + 15 * 60 + 30.25 =
        // 33330.25, which gives 2024, 3, 5, 33330.25 written together. Since nothing is padded,
        // the text can be compared but not split back into a date.
        QTest::addColumn<QDateTime>("pillanat");
        QTest::addColumn<QString>("azonosito");
        QTest::newRow("a fraction of a second") << QDateTime(QDate(2024, 3, 5), QTime(9, 15, 30, 250)) << "20243533330.25";
        QTest::newRow("single-digit month and day") << QDateTime(QDate(2025, 1, 1), QTime(0, 0, 7)) << "2025117";
        QTest::newRow("whole seconds") << QDateTime(QDate(2024, 11, 5), QTime(18, 0, 0)) << "202411564800";
        // 23:59:59.5 is 86399.5 seconds, the largest value in this table; a fraction is written
        // with a point and without trailing zeros.
        QTest::newRow("the last half second") << QDateTime(QDate(2024, 12, 31), QTime(23, 59, 59, 500)) << "2024123186399.5";
        QTest::newRow("midnight") << QDateTime(QDate(2024, 10, 10), QTime(0, 0, 0)) << "202410100";
    }
    void identifierFromTheClock()
    {
        QFETCH(QDateTime, pillanat);
        QFETCH(QString, azonosito);
        QCOMPARE(DatumIdoAzonosito(pillanat), azonosito);
        // The form without a parameter takes the moment from the program's clock, so the test
        // clock has to be alive during the call; both forms must give the same text.
        testing::TestClock ora(pillanat);
        QCOMPARE(DatumIdoAzonosito(), azonosito);
    }

    void emptyArticleTableDoesNotOpen()
    {
        Vilag v;
        // A receipt line exists, so it is the missing article and not an empty receipt table that
        // keeps the window closed.
        v.bevet(kCsavar, 1.0);
        v.prompts.expectMessage();
        // Without a step nyit still gives back the window object, which exists though it was not
        // shown, so its visibility can be asked.
        auto& w = v.nyit<UjZirFormX>();
        QVERIFY(!w.isVisible());
        QVERIFY2(v.prompts.done(), qPrintable(v.prompts.report()));
        QCOMPARE(v.prompts.shown().at(0).text, QStringLiteral("Cikkszámtörzs nélkül nem lehet bevételezni!"));
        QCOMPARE(v.prompts.shown().at(0).title, QStringLiteral("FIGYELEM! Vigye fel a cikkszámtörzset induló készlettel!"));
        // The refusal is logged first and the exit after it: a window that did not open still
        // writes its exit entry.
        QCOMPARE(v.akciok(), (QStringList{"HIBA! Bevéthez nincs cikktörzs, kilépés", "Bevétből kilép"}));
    }

    void answeredNoWithoutLinesDoesNotOpen()
    {
        Vilag v;
        csavar(v);
        // No with an empty receipt table leaves nothing to show, so the message follows the
        // question at once and the window stays closed.
        v.prompts.answer(Answer::No).expectMessage();
        auto& w = v.nyit<UjZirFormX>();
        QVERIFY(!w.isVisible());
        QVERIFY2(v.prompts.done(), qPrintable(v.prompts.report()));
        QCOMPARE(v.prompts.shown().at(0).text, QStringLiteral("Bevételez új árut?"));
        QCOMPARE(v.prompts.shown().at(0).title, QStringLiteral("FIGYELEM! Ellenőrizze a készletet is előtte!"));
        QCOMPARE(v.prompts.shown().at(1).text, QStringLiteral("Nincs bevét adat!"));
        QCOMPARE(v.akciok(), QStringList{"Bevétből kilép"});
    }

    void answeredNoShowsTheLastLine()
    {
        Vilag v;
        csavar(v);
        v.bevet(QStringLiteral("Első"), 1.0);
        v.bevet(QStringLiteral("Utolsó"), 2.0);
        v.prompts.answer(Answer::No);
        QString nev;
        // The step gives no exit command. The exit entry in the log below shows that the window is
        // closed through its exit routine all the same.
        v.nyit<UjZirFormX>([&](UjZirFormX& w) { nev = szoveg(w, "Text4"); });
        QCOMPARE(nev, QStringLiteral("Utolsó"));
        QCOMPARE(v.akciok(), QStringList{"Bevétből kilép"});
    }

    void answeredYesMakesANewLineStoredWithItsDefaults()
    {
        Vilag v;
        csavar(v);
        // Yes begins a new line during the opening, so the step finds the window already standing
        // on it.
        v.prompts.answer(Answer::Yes);
        QStringList nullak;
        QString azonosito;
        v.nyit<UjZirFormX>([&](UjZirFormX& w) {
            // The five number boxes of a new line start with 0 rather than empty, and the same
            // zeros are expected in the file below, apart from the quantity typed.
            for (const char* n : {"Text5", "Text10", "Text7", "Text9", "Text8"})
                nullak.append(szoveg(w, n));
            azonosito = cimke(w, "Label26");
            // Stored with the row's next save: the name typed, the line posted.
            doboz(w, "Text4")->setText(QStringLiteral("Alátét"));
            // A quantity other than zero is needed twice: the posting refuses a zero line, and the
            // exit would remove it.
            doboz(w, "Text5")->setText(QStringLiteral("3"));
            w.Keszletezes();
            menu(w, "Kilepes");
        });
        QCOMPARE(nullak, QStringList(5, QStringLiteral("0")));
        // The identifier is computed again after the window has closed, which works because the
        // test's clock stands still.
        QCOMPARE(azonosito, DatumIdoAzonosito(v.clock.now()));
        const auto r = v.sorok(kPolvex, QStringLiteral("SELECT \"MEGNEVEZES\", \"MENNYISEG\", \"BEDATUM\", \"recordID\", \"NETTO\", "
                                                       "\"AFA\", \"AFABESZ\", \"BESZERZAR\" FROM \"BEVET\""));
        // One row means that the new line was stored once and that the exit's clean-up left it
        // alone.
        QCOMPARE(r.size(), 1);
        QCOMPARE(r.at(0).at(0).toString(), QStringLiteral("Alátét"));
        QCOMPARE(r.at(0).at(1).toDouble(), 3.0);
        QCOMPARE(r.at(0).at(2).toDate(), v.clock.today());
        QCOMPARE(r.at(0).at(3).toString(), azonosito);
        // Columns 4 to 7 are the prices and VAT rates that nobody touched: their zeros come from
        // the new line's defaults.
        for (int i = 4; i < 8; ++i)
            QCOMPARE(r.at(0).at(i).toDouble(), 0.0);
        QCOMPARE(v.akciok(), (QStringList{"Bevét új adat", "Bevétből kilép"}));
        QVERIFY2(v.prompts.done(), qPrintable(v.prompts.report()));
    }

    void articlePickCopiesTheArticle_data()
    {
        QTest::addColumn<bool>("nevvel");  // the line has a name already
        // -1 stands for a pick that asks nothing, so no second answer is queued for it; the other
        // rows carry the answer as a number because the column is an int.
        QTest::addColumn<int>("valasz");   // the answer to "Biztosan felülírja a bevételt?"
        QTest::addColumn<bool>("atveve");
        QTest::addColumn<QStringList>("naplo");
        // The log tells the cases apart: filling a line without a name counts as a new entry,
        // replacing a named one as an overwrite, and a declined pick leaves no entry but the
        // exit's.
        QTest::newRow("an empty line") << false << -1 << true << QStringList{"Bevét új adat", "Bevétből kilép"};
        QTest::newRow("a named line, Yes") << true << int(Answer::Yes) << true << QStringList{"Bevét felülírása", "Bevétből kilép"};
        QTest::newRow("a named line, No") << true << int(Answer::No) << false << QStringList{"Bevétből kilép"};
    }
    void articlePickCopiesTheArticle()
    {
        QFETCH(bool, nevvel);
        QFETCH(int, valasz);
        QFETCH(bool, atveve);
        QFETCH(QStringList, naplo);
        Vilag v;
        csavar(v);
        // The purchase VAT and the type are given values of their own beforehand, so that a pick
        // that copied too much would change them: 5 would no longer be 5, as the article's VAT is
        // 27.
        const qint64 sor = v.bevet(nevvel ? QStringLiteral("Régi") : QString(QLatin1String("")), 4.0,
                                   {{QStringLiteral("AFABESZ"), 5.0}, {QStringLiteral("GKTIPUS"), QStringLiteral("T")}});
        v.prompts.answer(Answer::No);
        if (valasz >= 0)
            v.prompts.answer(Answer(valasz));
        v.nyit<UjZirFormX>([&](UjZirFormX& w) {
            duplaKattintas(w, "DBGrid2", 0);
            menu(w, "Kilepes");
        });
        QVERIFY2(v.prompts.done(), qPrintable(v.prompts.report()));
        if (valasz >= 0)
            QCOMPARE(v.prompts.shown().at(1).title, QStringLiteral("FIGYELEM! Bevétel felülírása!"));
        // The order matters: the first 17 columns match the expected list below position by
        // position, and the last three, at 17 to 19, are the ones a pick must leave alone.
        const QVariantList r = bevetSor(v, sor, {"MEGNEVEZES", "MENNY_EGYS", "NETTO", "AFA", "BESZERZAR", "ARUKOD", "POLCSZAM", "ITJ",
                                                 "Cikkszám", "Devizanem", "NAVKozvetitettSzolg", "NAVBetetdijJellegu",
                                                 "NAVAtvallalas", "NAVAtvallaltOsszeg", "NAVTermekaram",
                                                 "NAVVisszaigenylesRaktar", "NAVJelleg", "AFABESZ", "GKTIPUS", "MENNYISEG"});
        if (atveve) {
            // Several columns change their name on the way: Tárhely1 goes to POLCSZAM,
            // vámtarifaszám to ITJ, PENZNEM to Devizanem and BESZNETTO to BESZERZAR.
            const QVariantList vart{kCsavar, "db", 100.5, 27.0, 80.25, "A1", "P-12", "7318", "C-7", "EUR", -1, 0,
                                    "02_aa", 123456.0, "PAPER", "REFUND", "Termékértékesítés"};
            // Compared as text, because the file may give back another number type than the list
            // holds: 27.0 and 27 are both "27".
            for (int i = 0; i < vart.size(); ++i)
                QCOMPARE(r.at(i).toString(), vart.at(i).toString());
        } else {
            // After No the old name stands and the unit, which the line did not have, is still
            // null, so the pick wrote no part of the article.
            QCOMPARE(r.at(0).toString(), QStringLiteral("Régi"));
            QVERIFY(r.at(1).isNull());
        }
        // Not copied: the purchase VAT, the type, the quantity.
        QCOMPARE(r.at(17).toDouble(), 5.0);
        QCOMPARE(r.at(18).toString(), QStringLiteral("T"));
        QCOMPARE(r.at(19).toDouble(), 4.0);
        QCOMPARE(v.akciok(), naplo);
    }

    void articleWithoutCurrencyOrPrice()
    {
        Vilag v;
        // The null values replace those of the full article. An empty currency leaves its box
        // empty, while an empty net price shows as 0, the value an emptied price box takes too.
        csavar(v, {{QStringLiteral("PENZNEM"), QVariant()}, {QStringLiteral("NETTO"), QVariant()}});
        v.bevet(QString(QLatin1String("")), 1.0);
        v.prompts.answer(Answer::No);
        QString penznem, netto;
        v.nyit<UjZirFormX>([&](UjZirFormX& w) {
            duplaKattintas(w, "DBGrid2", 0);
            penznem = szoveg(w, "Text27");
            netto = szoveg(w, "Text7");
        });
        QCOMPARE(penznem, QString());
        QCOMPARE(netto, QStringLiteral("0"));
    }

    void supplierPick()
    {
        Vilag v;
        csavar(v);
        // The apostrophe in the supplier's name is there on purpose: it would break an SQL text
        // into which the value was pasted unescaped.
        v.data.insert(kBetarol, QStringLiteral("beraktar"),
                      {{QStringLiteral("BerNev"), QStringLiteral("O'Brien Kft.")}, {QStringLiteral("BerIrszam"), QStringLiteral("1111")},
                       {QStringLiteral("BerSzekhely"), QStringLiteral("Budapest")}, {QStringLiteral("BerCim"), QStringLiteral("Fő u. 1.")},
                       {QStringLiteral("BerAdoszam"), QStringLiteral("123")}, {QStringLiteral("BerOrszag"), QStringLiteral("H")}});
        const qint64 sor = v.bevet(kCsavar, 1.0);
        v.prompts.answer(Answer::No);
        v.nyit<UjZirFormX>([&](UjZirFormX& w) {
            duplaKattintas(w, "DBGrid3", 0);
            menu(w, "Kilepes");
        });
        // Read after the exit, so the five values have gone through the boxes into the file and
        // not just onto the screen.
        QCOMPARE(bevetSor(v, sor, {"ELADONEV", "ELADOIRSZ", "ELADOSZEKH", "ELADOCIM", "ELADOADOSZ"}),
                 (QVariantList{"O'Brien Kft.", "1111", "Budapest", "Fő u. 1.", "123"}));
        QCOMPARE(v.akciok(), (QStringList{"Bevét eladó választása", "Bevétből kilép"}));
    }

    // Receipts 10 and 5 (one of them written in other letter case) and an
    // issue of 3 give 12, written into the article that the list stands on.
    void postingComputesTheStock_data()
    {
        QTest::addColumn<bool>("azonositoval"); // the line has its identifier
        QTest::newRow("a line of this window") << true;
        QTest::newRow("a line made without an identifier") << false;
    }
    void postingComputesTheStock()
    {
        QFETCH(bool, azonositoval);
        Vilag v;
        // The article's stock starts at 0, so the 12 expected at the end can come from the
        // computation alone and not from an old value plus this line's 5.
        csavar(v, {{QStringLiteral("MENNYISEG"), 0.0}});
        v.bevet(QStringLiteral("csavar m6"), 10.0, {{QStringLiteral("ARUKOD"), QStringLiteral("A1")}, {QStringLiteral("recordID"), QStringLiteral("1")}});
        v.kivet(kCsavar, 3.0, {{QStringLiteral("ARUKOD"), QStringLiteral("A1")}});
        // Name and goods code must both match for an issue to count. If this one were counted, the
        // result would be 15 - 53 = -38 instead of 12.
        v.kivet(kCsavar, 50.0, {{QStringLiteral("ARUKOD"), QStringLiteral("B2")}}); // another goods code
        QVariantMap sajat{{QStringLiteral("ARUKOD"), QStringLiteral("A1")}};
        if (azonositoval)
            sajat.insert(QStringLiteral("recordID"), QStringLiteral("1")); // shared with the first line
        // In the first row this line has the same identifier as the receipt of 10. The posting
        // must therefore find its way back by something else than the identifier, or Text5 would
        // show 10 instead of 5.
        v.bevet(kCsavar, 5.0, sajat);
        v.prompts.answer(Answer::No);
        bool lathato = false;
        QString keszlet;
        v.nyit<UjZirFormX>([&](UjZirFormX& w) {
            w.Keszletezes();
            // isVisibleTo asks whether the box itself is hidden within the window, and does not
            // depend on whether the window is on the screen.
            lathato = doboz(w, "Text22")->isVisibleTo(&w);
            keszlet = szoveg(w, "Text22");
            QCOMPARE(szoveg(w, "Text5"), QStringLiteral("5")); // the same line again
            menu(w, "Kilepes");
        });
        QVERIFY2(v.prompts.done(), qPrintable(v.prompts.report()));
        QVERIFY(lathato);
        QCOMPARE(keszlet, QStringLiteral("12"));
        QCOMPARE(v.ertek(kBetarol, QStringLiteral("SELECT \"MENNYISEG\" FROM \"Cikkszám\"")).toDouble(), 12.0);
        QCOMPARE(v.prompts.beeps(), 1); // the opening question's
    }

    void postingAnotherArticleHidesTheStockBox()
    {
        Vilag v;
        csavar(v, {{QStringLiteral("MENNYISEG"), 7.0}});
        // The line shares the goods code A1 with the listed article but not its name, which is
        // enough for the posting to leave that article's stock at 7.
        v.bevet(QStringLiteral("Alátét"), 10.0, {{QStringLiteral("ARUKOD"), QStringLiteral("A1")}});
        v.prompts.answer(Answer::No);
        // Both flags start with the opposite of what is expected, so a step that did not run
        // cannot pass.
        bool lathato = true, ujraLathato = false;
        v.nyit<UjZirFormX>([&](UjZirFormX& w) {
            w.Keszletezes();
            lathato = doboz(w, "Text22")->isVisibleTo(&w);
            v.prompts.answer(Answer::No); // the article pick over the named line
            // The pick is declined, and still the stock box comes back: showing it does not depend
            // on the line being overwritten.
            duplaKattintas(w, "DBGrid2", 0);
            ujraLathato = doboz(w, "Text22")->isVisibleTo(&w);
        });
        QVERIFY(!lathato);
        QVERIFY(ujraLathato);
        QCOMPARE(v.ertek(kBetarol, QStringLiteral("SELECT \"MENNYISEG\" FROM \"Cikkszám\"")).toDouble(), 7.0);
    }

    void postingAZeroLineSaysSo()
    {
        Vilag v;
        csavar(v);
        v.bevet(kCsavar, 10.0, {{QStringLiteral("ARUKOD"), QStringLiteral("A1")}});
        // Yes begins a second line beside the receipt of 10. Its quantity stays 0, and that is
        // what the posting complains about.
        v.prompts.answer(Answer::Yes).expectMessage();
        QWidget* fokusz = nullptr;
        v.nyit<UjZirFormX>([&](UjZirFormX& w) {
            w.activateWindow();
            // QApplication::focusWidget gives null while no window of the program is active, so
            // the window has to be active before the focus is asked for.
            QVERIFY(QTest::qWaitForWindowActive(&w));
            v.prompts.answer(Answer::No); // no need: the empty line takes the article at once
            duplaKattintas(w, "DBGrid2", 0);
            w.Keszletezes();
            // Read before the exit, since the focus is gone once the window closes. The message
            // sends the user back to the quantity box, the place to correct.
            fokusz = QApplication::focusWidget();
            menu(w, "Kilepes");
        });
        QCOMPARE(v.prompts.shown().at(1).text, QStringLiteral("Nem lehet készletezni, mert NULLA a bevétel! Javítsa!"));
        QCOMPARE(v.prompts.shown().at(1).title, QStringLiteral("FIGYELEM! HIBA!"));
        QCOMPARE(fokusz ? fokusz->objectName() : QString(), QStringLiteral("Text5"));
        // The stock was computed first: the zero adds nothing.
        QCOMPARE(v.ertek(kBetarol, QStringLiteral("SELECT \"MENNYISEG\" FROM \"Cikkszám\"")).toDouble(), 10.0);
        // The zero line goes at the exit.
        QCOMPARE(v.data.count(kPolvex, QStringLiteral("BEVET")), 1);
    }

    void exitRemovesEmptyAndZeroLinesButNotAnotherWorkstationsNewOnes()
    {
        Vilag v;
        csavar(v);
        v.bevet(QString(QLatin1String("")), 4.0);
        v.bevet(QString(), 4.0);
        v.bevet(QStringLiteral("Nulla"), 0.0);
        // An empty quantity is not a zero quantity: this line stays at the exit, while the one
        // above it with 0 goes.
        const qint64 marad = v.bevet(QStringLiteral("Mennyiség nélkül"), QVariant());
        const qint64 jo = v.bevet(kCsavar, 2.0);
        // Lines begun on another workstation before this window opened: of
        // an earlier day (abandoned), and of today (it may be being filled).
        v.bevet(QString(), 0.0, {{QStringLiteral("BEDATUM"), v.clock.today().addDays(-1)}});
        const qint64 mai = v.bevet(QString(), 0.0, {{QStringLiteral("BEDATUM"), v.clock.today()}});
        v.prompts.answer(Answer::No);
        qint64 masik = 0;
        // The step plays the other workstation through a connection of its own. The line has
        // neither name nor quantity, as a line just begun, and its rowid is the highest, so it
        // comes last in the comparison below.
        v.nyit<UjZirFormX>([&](UjZirFormX& w) {
            // Another workstation starts a line meanwhile.
            masik = v.data.open(kPolvex)->execute(QStringLiteral("INSERT INTO \"BEVET\" (\"BEDATUM\") VALUES ('2024-03-05')"))
                        ? v.ertek(kPolvex, QStringLiteral("SELECT max(rowid) FROM \"BEVET\"")).toLongLong() : 0;
            menu(w, "Kilepes");
        });
        // Of the eight lines four remain. Gone are the two without a name, the named one with zero
        // and the one begun yesterday; today's begun lines stay, whether made before the opening
        // or during it.
        QCOMPARE(v.sorok(kPolvex, QStringLiteral("SELECT rowid FROM \"BEVET\" ORDER BY rowid")),
                 (QList<QVariantList>{{marad}, {jo}, {mai}, {masik}}));
        // When the exit removes lines it writes this entry in place of the usual "Bevétből kilép".
        QCOMPARE(v.akciok(), QStringList{"Bevét törlés kilépéskor"});
    }

    void deletingTheOnlyLineCloses()
    {
        Vilag v;
        csavar(v);
        v.bevet(kCsavar, 2.0);
        // Three prompts in this order: No at the opening, Yes to the deletion question, then the
        // message that everything is deleted.
        v.prompts.answer(Answer::No).answer(Answer::Yes).expectMessage();
        bool nyitva = true;
        v.nyit<UjZirFormX>([&](UjZirFormX& w) {
            menu(w, "BeTorol");
            // Read inside the step, before nyit could close the window itself: the deletion of the
            // last line has to close it.
            nyitva = w.isVisible();
        });
        QVERIFY2(v.prompts.done(), qPrintable(v.prompts.report()));
        QVERIFY(!nyitva);
        QCOMPARE(v.prompts.shown().at(1).text, QStringLiteral("Törli a kijelölt bevétel tételsort?"));
        QCOMPARE(v.prompts.shown().at(2).text, QStringLiteral("Minden adat törölve (Deleted All)!"));
        QCOMPARE(v.data.count(kPolvex, QStringLiteral("BEVET")), 0);
        // Closing after the deletion goes through the exit as well, so its entry follows the one
        // about the deletion.
        QCOMPARE(v.akciok(), (QStringList{"Bevét törlése", "Bevétből kilép"}));
    }

    // The title picked lands in the line that was current when the picker
    // opened, though the activation moves the list to the last line.
    void titlePickerFillsTheLineItOpenedFor()
    {
        Vilag v;
        csavar(v);
        v.sor("TorzsJogcimek", {{QStringLiteral("Jogcím"), QStringLiteral("VÁSÁRLÁS")}});
        // The line to be filled is not the last one, because a window that lost its place would
        // land on the last line and the test could not tell.
        const qint64 elso = v.bevet(QStringLiteral("Első"), 1.0);
        v.bevet(QStringLiteral("Utolsó"), 1.0);
        v.prompts.answer(Answer::No);
        int tetelek = 0;
        v.nyit<UjZirFormX>([&](UjZirFormX& w) {
            tetelek = vezerlo<QComboBox>(w, "Combo1")->count();
            w.bevet().moveFirst();
            auto& picker = forms::Ablakok::peldany<JogcimFormX>();
            // The pick has to be hooked up before the picker opens, since JogcimValasztas comes
            // back when the picker is done. The picker is the same shared object that the window
            // opens.
            auto c = testing::amikorNyitva(picker, [&] { picker.KivalaszT(); });
            w.JogcimValasztas();
            // The picker object outlives this step, so the hook is taken off; left on, a later
            // opening of the picker would pick again by itself.
            QObject::disconnect(c);
            // The name is checked beside the title: it shows that the window is back on the first
            // line, not merely that some line took the title.
            QCOMPARE(szoveg(w, "Text4"), QStringLiteral("Első"));
            QCOMPARE(szoveg(w, "Text40"), QStringLiteral("VÁSÁRLÁS"));
            menu(w, "Kilepes");
        });
        QCOMPARE(tetelek, 1);
        QCOMPARE(bevetSor(v, elso, {"Jogcím"}).value(0).toString(), QStringLiteral("VÁSÁRLÁS"));
        QCOMPARE(ertekek().MenubolNyitva, 1);
    }

    void titleListCopiesTheChosenTitle()
    {
        Vilag v;
        csavar(v);
        for (const char* j : {"ELSŐ", "MÁSODIK"})
            v.sor("TorzsJogcimek", {{QStringLiteral("Jogcím"), QString::fromUtf8(j)}});
        // The line has a title that is not in the list, so a change made by filling the list would
        // be seen.
        const qint64 sor = v.bevet(kCsavar, 1.0, {{QStringLiteral("Jogcím"), QStringLiteral("RÉGI")}});
        v.prompts.answer(Answer::No);
        QString atlepve;
        v.nyit<UjZirFormX>([&](UjZirFormX& w) {
            auto* lista = vezerlo<QComboBox>(w, "Combo1");
            atlepve = szoveg(w, "Text40"); // filling the list leaves the title alone
            // The list is for choosing, not typing: the letter is refused with a beep, which makes
            // the second of the two counted below.
            QTest::keyClicks(lista, QStringLiteral("x"));
            // Index 1 is the second title in the order of the master table; choosing it writes the
            // title into the line, and the exit stores it.
            lista->setCurrentIndex(1);
            menu(w, "Kilepes");
        });
        QCOMPARE(atlepve, QStringLiteral("RÉGI"));
        QCOMPARE(v.prompts.beeps(), 2); // the question's and the refused key's
        QCOMPARE(bevetSor(v, sor, {"Jogcím"}).value(0).toString(), QStringLiteral("MÁSODIK"));
    }

    // Level "3" reads the titles from the window's title-picker command:
    // the title master opens with no refusal and no hand-over, and the line
    // keeps its title.
    void levelThreeReadsTheTitles()
    {
        Vilag v(QStringLiteral("3"));
        csavar(v);
        v.sor("TorzsJogcimek", {{QStringLiteral("Jogcím"), QStringLiteral("VÁSÁRLÁS")}});
        const qint64 sor = v.bevet(kCsavar, 1.0, {{QStringLiteral("Jogcím"), QStringLiteral("RÉGI")}});
        v.prompts.answer(Answer::No);
        bool nyitott = false;
        // Starts as true, the wrong value, so the test fails if the picker did not open and the
        // commands were not looked at.
        bool atadhato = true;
        v.nyit<UjZirFormX>([&](UjZirFormX& w) {
            auto& picker = forms::Ablakok::peldany<JogcimFormX>();
            auto c = testing::amikorNyitva(picker, [&] {
                nyitott = true;
                // The menu command and the button both lead to the hand-over, so one of them being
                // enabled is already a failure.
                atadhato = picker.findChild<QAction*>(QStringLiteral("KivalaszT"))->isEnabled()
                           || picker.findChild<QAbstractButton*>(QStringLiteral("Command3"))->isEnabled();
                picker.KivalaszT(); // handed over all the same: the line takes nothing
            });
            // Clicked as the user would do it, so the way from the button to the picker is tested
            // too, and not just the method behind it.
            w.findChild<QToolButton*>(QStringLiteral("Command8"))->click();
            QObject::disconnect(c);
            QCOMPARE(szoveg(w, "Text40"), QStringLiteral("RÉGI"));
            menu(w, "Kilepes");
        });
        QVERIFY2(v.prompts.done(), qPrintable(v.prompts.report()));
        QVERIFY(nyitott);
        QVERIFY(!atadhato);
        QCOMPARE(bevetSor(v, sor, {"Jogcím"}).value(0).toString(), QStringLiteral("RÉGI"));
        QCOMPARE(ertekek().MenubolNyitva, 1);
    }

    // Level "3" looks and changes nothing.
    void levelThreeChangesNothing()
    {
        Vilag v(QStringLiteral("3"));
        csavar(v);
        // The line has neither name nor quantity, so for another user the exit would remove it;
        // here the count at the end must still be 1.
        const qint64 sor = v.bevet(QString(QLatin1String("")), 0.0);
        v.prompts.answer(Answer::Yes).expectMessage(); // "Bevételez új árut?" Yes: refused
        // One refusal for each of the four commands in the step: new line, article pick, posting
        // and deletion. With the refused Yes that makes five messages, and the exit adds none.
        for (int i = 0; i < 4; ++i)
            v.prompts.expectMessage();
        bool csakOlvas = false;
        v.nyit<UjZirFormX>([&](UjZirFormX& w) {
            csakOlvas = doboz(w, "Text4")->isReadOnly() && doboz(w, "Text5")->isReadOnly();
            menu(w, "BevetUj");
            duplaKattintas(w, "DBGrid2", 0);
            menu(w, "OkMent");
            menu(w, "BeTorol");
            menu(w, "Kilepes");
        });
        QVERIFY2(v.prompts.done(), qPrintable(v.prompts.report()));
        QVERIFY(csakOlvas);
        QCOMPARE(v.prompts.shown().at(1).text, QStringLiteral("Az 'Új adat' funkcióra Önnek nincs jogosultsága!"));
        QCOMPARE(v.prompts.shown().at(1).title, QStringLiteral("Jogosultság szintje: 3"));
        // The article pick was refused before it wrote, so the line is still without a name.
        QCOMPARE(bevetSor(v, sor, {"MEGNEVEZES"}).value(0).toString(), QString());
        QCOMPARE(v.data.count(kPolvex, QStringLiteral("BEVET")), 1);
    }

    // "Bevétel" of the main menu (and its toolbar button) opens the window
    // over the disabled main window, which comes back when it closes.
    void openedFromTheMainMenu()
    {
        Vilag v;
        csavar(v);
        v.bevet(kCsavar, 1.0);
        testing::RecordingEnd vege;
        // Held by a pointer so that the main window can be used after its own start and log-in,
        // and is destroyed at the end of the test, after the windows that belong to it.
        auto fo = std::make_unique<PolvexFormX>();
        QVERIFY(fo->inditas());
        testing::belepes(*fo);
        auto& w = forms::Ablakok::peldany<UjZirFormX>();
        bool foTiltva = false;
        // The main window's state can be read only while the receipt window is up, so it is noted
        // here and compared later; the exit command then ends the opening that the click started.
        auto c = testing::amikorNyitva(w, [&] {
            foTiltva = !fo->isEnabled();
            menu(w, "Kilepes");
        });
        // Queued just before the click that opens the window, as the opening question comes up
        // inside that click.
        v.prompts.answer(Answer::No);
        fo->findChild<QToolButton*>(QStringLiteral("Command3"))->click();
        QObject::disconnect(c);
        QVERIFY2(v.prompts.done(), qPrintable(v.prompts.report()));
        QVERIFY(foTiltva);
        // The main window must be usable again and the receipt window gone by the time the click
        // returns.
        QVERIFY(fo->isEnabled());
        QVERIFY(!w.isVisible());
        QCOMPARE(ertekek().MenubolNyitva, 1);
        QVERIFY(v.akciok().contains(QStringLiteral("Bevétből kilép")));
        forms::Ablakok::mindTorol(); // before the main window they belong to
    }

    // The posting stores the line and the article's stock together: the
    // article file held by another workstation (a separate process) stores
    // neither (the typed quantity stays for the next try), and the next try
    // stores both. Also when a start under another workstation's lock made
    // no links: the posting then makes them, and never stores the line alone.
    void thePostingStoresTheLineWithItsStock_data()
    {
        // The link is the article table made reachable from the receipt file's connection, which a
        // posting needs to write both files together.
        QTest::addColumn<bool>("linkek");
        QTest::newRow("links made at start") << true;
        QTest::newRow("no links: the start met a lock") << false;
    }
    void thePostingStoresTheLineWithItsStock()
    {
        QFETCH(bool, linkek);
        Vilag v;
        // The start's linking is called by hand here; without this call the first successful
        // posting has to make the link itself.
        if (linkek)
            TablakCsatolasa();
        csavar(v);
        const qint64 sor = v.bevet(kCsavar, 2.0, {{QStringLiteral("ARUKOD"), QStringLiteral("A1")}});
        // One message is expected although the posting is tried twice: the first try fails and
        // says so, the second is silent.
        v.prompts.answer(Answer::No).expectMessage();
        v.nyit<UjZirFormX>([&](UjZirFormX& w) {
            // The stored quantity is 2 and the typed one 9, so it can be seen at each point which
            // of them the box and the file hold.
            doboz(w, "Text5")->setText(QStringLiteral("9"));
            {
                // The other process holds the article file until the end of this block, and its
                // lock ends there, before the second try. The receipt file itself is free, so a
                // posting that stored the line alone would be caught by the 2 expected below.
                testing::MasikMunkaallomas masik(testing::MasikMunkaallomas::Zar::Kizaro, {v.data.file(kBetarol)});
                QVERIFY2(masik.zarol(), qPrintable(masik.hiba()));
                testing::kattint(w, "Command1");
            }
            QCOMPARE(szoveg(w, "Text5"), QStringLiteral("9"));
            QCOMPARE(bevetSor(v, sor, {"MENNYISEG"}).value(0).toDouble(), 2.0);
            // The failed try must leave the links as they were: present if the start made them,
            // absent if not.
            QCOMPARE(bool(v.data.open(kPolvex)->link(QStringLiteral("Cikkszám"))), linkek);
            testing::kattint(w, "Command1");
            // The stock is 9 because this line is the article's single receipt and there is no
            // issue.
            QCOMPARE(szoveg(w, "Text22"), QStringLiteral("9"));
            menu(w, "Kilepes");
        });
        QVERIFY2(v.prompts.done(), qPrintable(v.prompts.report()));
        QCOMPARE(v.prompts.shown().at(1).text, QStringLiteral("A rekord még nem menthető! Próbálja újra!"));
        QCOMPARE(bevetSor(v, sor, {"MENNYISEG"}).value(0).toDouble(), 9.0);
        QCOMPARE(v.ertek(kBetarol, QStringLiteral("SELECT \"MENNYISEG\" FROM \"Cikkszám\"")).toDouble(), 9.0);
        // After a successful posting the link exists in both rows, however the start went.
        QVERIFY(v.data.open(kPolvex)->link(QStringLiteral("Cikkszám")));
    }

    // Alt or Meta with a letter types nothing into the name box of a posted
    // line whose name stands selected: leaving the window stores the name it
    // had, and no question comes.
    void altOrMetaWithALetterLeavesTheStoredName_data()
    {
        QTest::addColumn<int>("mod");
        QTest::newRow("Alt+Z") << int(Qt::AltModifier);
        QTest::newRow("Alt+Shift+Z") << int(Qt::AltModifier | Qt::ShiftModifier);
        QTest::newRow("Meta+Z") << int(Qt::MetaModifier);
    }
    void altOrMetaWithALetterLeavesTheStoredName()
    {
        QFETCH(int, mod);
        Vilag v;
        // The name has accented letters, a blank and a comma, so a stored name that was changed on
        // the way would differ visibly from it.
        const QString kabel = QStringLiteral("Kábel ÁÉŐŰ 3x1,5");
        v.cikk(QStringLiteral("K-1"), kabel);
        const qint64 sor = v.bevet(kabel, 5.0, {{QStringLiteral("Cikkszám"), QStringLiteral("K-1")}});
        v.prompts.answer(Answer::No);
        QString latszik;
        v.nyit<UjZirFormX>([&](UjZirFormX& w) {
            QLineEdit* nev = doboz(w, "Text4");
            nev->setFocus();
            // With the whole name selected, a key that typed its letter would replace all of it,
            // so even one wrongly accepted key shows.
            nev->selectAll();
            QTest::keyClick(nev, Qt::Key_Z, Qt::KeyboardModifiers(mod));
            // Read from the box before the window closes; the stored name is compared separately,
            // since the closing is what writes the line.
            latszik = nev->text();
        });
        QCOMPARE(latszik, kabel);
        QCOMPARE(bevetSor(v, sor, {"MEGNEVEZES"}).value(0).toString(), kabel);
        // No queued answer is left over and no unexpected question came, so the window did not
        // take the key for a change of the name.
        QVERIFY2(v.prompts.done(), qPrintable(v.prompts.report()));
    }

    // The line's date changes neither by turns of the wheel over its box nor
    // by clicks on the box's edge: "OK - Készletezés" stores the date shown.
    void theWheelAndTheDateBoxsEdgeLeaveTheLinesDate()
    {
        Vilag v;
        csavar(v);
        const qint64 sor = v.bevet(kCsavar, 2.0, {{QStringLiteral("BEDATUM"), QStringLiteral("2028-12-25")}});
        v.prompts.answer(Answer::No);
        v.nyit<UjZirFormX>([&](UjZirFormX& w) {
            auto* datum = vezerlo<QDateEdit>(w, "DTPicker1");
            // The date is compared after each direction: four turns up followed by four down would
            // cancel out, and a check at the end alone would see nothing.
            for (int fordulat : {4, -4}) {
                testing::kerekForgatas(*datum, fordulat);
                QCOMPARE(datum->date(), QDate(2028, 12, 25));
            }
            testing::szelKattintasok(*datum);
            QCOMPARE(datum->date(), QDate(2028, 12, 25));
            // The posting is included because it writes the date from its box: the line must keep
            // 2028-12-25 in the file and not just on the screen.
            testing::kattint(w, "Command1");
            menu(w, "Kilepes");
        });
        QVERIFY2(v.prompts.done(), qPrintable(v.prompts.report()));
        QCOMPARE(bevetSor(v, sor, {"BEDATUM"}).value(0).toString(), QStringLiteral("2028-12-25"));
    }

    // A text the file refuses is told by the name the user reads beside the
    // box, not by the column it is stored in, and with the length it may have.
    void aRefusedTextNamesTheBoxAsTheUserSeesIt_data()
    {
        QTest::addColumn<QString>("doboz");
        QTest::addColumn<QString>("nev");
        QTest::newRow("the label to its left") << "Text16" << "Eladó neve";
        // This box has no label of its own beside it, so the name in the message has to come from
        // its tool tip.
        QTest::newRow("a label shared with the box before it: its tool tip") << "Text18" << "Eladó székhelye";
    }
    void aRefusedTextNamesTheBoxAsTheUserSeesIt()
    {
        QFETCH(QString, doboz);
        QFETCH(QString, nev);
        Vilag v;
        csavar(v);
        const qint64 sor = v.bevet(kCsavar, 2.0, {{QStringLiteral("ELADONEV"), QStringLiteral("Első Kft.")}});
        v.prompts.answer(Answer::No).expectMessage();
        v.nyit<UjZirFormX>([&](UjZirFormX& w) {
            QLineEdit* d = vezerlo<QLineEdit>(w, qPrintable(doboz));
            d->setFocus();
            // 1000 characters are far beyond the 255 that the message names, so the refusal does
            // not depend on the exact limit.
            QGuiApplication::clipboard()->setText(QString(1000, QLatin1Char('x')));
            // Pasting brings the text in at once, so it is not stopped key by key and the refusal
            // comes from the storing.
            QTest::keyClick(d, Qt::Key_V, Qt::ControlModifier);
            testing::kattint(w, "Command1");
            // The refused text is dropped first, so the exit has nothing pending that would bring
            // the same message a second time.
            w.bevet().discardPending();
            menu(w, "Kilepes");
        });
        QVERIFY2(v.prompts.done(), qPrintable(v.prompts.report()));
        QCOMPARE(v.prompts.shown().at(1).text,
                 QStringLiteral("A beírt érték nem menthető: a(z) „%1” mezőbe írt szöveg túl hosszú (legfeljebb 255 karakter írható be)! Javítsa ki, majd mentse újra!").arg(nev));
        // The posting that failed over the long text has left the supplier's name in the file as
        // it was.
        QCOMPARE(bevetSor(v, sor, {"ELADONEV"}).value(0).toString(), QStringLiteral("Első Kft."));
    }

    void aLockedLineKeepsWhatItStored()
    {
        Vilag v;
        csavar(v);
        const qint64 sor = v.bevet(kCsavar, 2.0);
        v.prompts.answer(Answer::No).expectMessage();
        v.nyit<UjZirFormX>([&](UjZirFormX& w) {
            doboz(w, "Text5")->setText(QStringLiteral("9"));
            // A second connection in the same process is enough here, as the lock belongs to the
            // connection and not to the process.
            auto masik = v.data.open(kPolvex);
            masik->begin(); // another workstation's write lock
            w.Keszletezes();
            // The lock is given up before the exit, so what follows does not meet it and the
            // single expected message is the posting's.
            masik->rollback();
            QCOMPARE(szoveg(w, "Text5"), QStringLiteral("9")); // the typed value stays
            w.bevet().discardPending();
            menu(w, "Kilepes");
        });
        QVERIFY2(v.prompts.done(), qPrintable(v.prompts.report()));
        QCOMPARE(v.prompts.shown().at(1).text, QStringLiteral("A rekord még nem menthető! Próbálja újra!"));
        // The typed 9 was kept in the box during the failure and then thrown away, so the file
        // must still hold the first quantity.
        QCOMPARE(bevetSor(v, sor, {"MENNYISEG"}).value(0).toDouble(), 2.0);
    }

    // Typing erased back to what the line holds while another workstation
    // holds the write lock: the exit (its command, or the close box) has
    // nothing to store and, with no line left unfinished, nothing to
    // remove: it says nothing and the window closes. An unfinished line of
    // an earlier day meets the lock: said, and the line stays for a later
    // clean-up.
    void anExitThatChangesNothingSaysNothingUnderAnothersLock_data()
    {
        QTest::addColumn<bool>("bezarogomb");
        QTest::addColumn<bool>("maradek");
        // Two ways of closing by two states of the table give four rows; a message is expected in
        // the two with an unfinished line.
        for (const bool bezarogomb : {false, true})
            for (const bool maradek : {false, true})
                QTest::addRow("%s, %s", bezarogomb ? "close box" : "Kilépés",
                              maradek ? "an unfinished line to remove" : "nothing to remove")
                    << bezarogomb << maradek;
    }
    void anExitThatChangesNothingSaysNothingUnderAnothersLock()
    {
        QFETCH(bool, bezarogomb);
        QFETCH(bool, maradek);
        Vilag v;
        csavar(v);
        // Put in before the good line on purpose: No opens the window on the last line, which has
        // to be the one that is typed into.
        if (maradek)
            v.bevet(QString(), 0.0, {{QStringLiteral("BEDATUM"), v.clock.today().addDays(-1)}});
        v.bevet(kCsavar, 2.0);
        v.prompts.answer(Answer::No);
        if (maradek)
            v.prompts.expectMessage();
        bool bezarult = false;
        v.nyit<UjZirFormX>([&](UjZirFormX& w) {
            QLineEdit* mennyiseg = doboz(w, "Text5");
            mennyiseg->setFocus();
            // The cursor goes to the end without selecting, so the 9 is added to the 2. The box
            // holds 29 and then 2 again after the backspace, equal to what is stored.
            mennyiseg->end(false);
            QTest::keyClicks(mennyiseg, QStringLiteral("9"));
            QTest::keyClick(mennyiseg, Qt::Key_Backspace);
            auto masik = v.data.open(kPolvex);
            masik->begin(); // another workstation's write lock
            if (bezarogomb)
                w.close();
            else
                menu(w, "Kilepes");
            // Asked while the lock is still held, so the window must have closed in spite of it.
            bezarult = !w.isVisible();
            masik->rollback();
        });
        QVERIFY2(v.prompts.done(), qPrintable(v.prompts.report()));
        QVERIFY(bezarult);
        if (maradek)
            QCOMPARE(v.prompts.shown().at(1).text, QStringLiteral("Az adat jelenleg zárolt! Próbálja újra!"));
        // The unfinished line could not be removed under the lock and is still there, which makes
        // 2 lines; otherwise the good line stands alone.
        QCOMPARE(v.data.count(kPolvex, QStringLiteral("BEVET")), maradek ? 2 : 1);
        QCOMPARE(v.data.count(kPolvex, QStringLiteral("BEVET"), QStringLiteral("\"MENNYISEG\" = 2")), 1);
    }

    // The posting's message about a line another workstation changed or
    // deleted meanwhile comes after its transaction has ended: while it is
    // up, the other workstation writes both files the posting locks.
    void aPostingsMessageLetsTheOthersWrite_data()
    {
        QTest::addColumn<QString>("masikLepese");
        QTest::newRow("the line changed") << "UPDATE \"BEVET\" SET \"MENNYISEG\" = 7 WHERE rowid = ?";
        QTest::newRow("the line deleted") << "DELETE FROM \"BEVET\" WHERE rowid = ?";
    }
    void aPostingsMessageLetsTheOthersWrite()
    {
        QFETCH(QString, masikLepese);
        Vilag v;
        csavar(v);
        const qint64 sor = v.bevet(kCsavar, 2.0, {{QStringLiteral("ARUKOD"), QStringLiteral("A1")}});
        // The short waiting time is set just for the two connections opened here and the old one
        // is put back, so the window keeps its usual patience. A write that meets a lock then
        // fails after 200 ms instead of holding up the test.
        const int varakozas = db::Database::busyTimeoutMs();
        db::Database::setBusyTimeoutMs(200);
        auto fo = v.data.open(kPolvex);
        auto cikkek = v.data.open(kBetarol);
        db::Database::setBusyTimeoutMs(varakozas);
        QStringList irasok;
        // The writes run while the message is on the screen, the moment at which a transaction
        // still open would block them.
        v.prompts.answer(Answer::No).expectMessage().meanwhile([&] {
            // One write for each file that a posting locks: the receipt lines in the one and the
            // article's stock in the other.
            for (const auto& [kapcsolat, sql] :
                 {std::pair{fo.get(), QStringLiteral("INSERT INTO \"BEVET\" (\"BEDATUM\") VALUES ('2024-03-05')")},
                  std::pair{cikkek.get(), QStringLiteral("UPDATE \"Cikkszám\" SET \"MENNYISEG\" = 1")}})
                try {
                    kapcsolat->execute(sql);
                    // The result is collected as text and the exception caught here, so it does
                    // not run out through the message; a failed write then shows its own error
                    // text in the comparison.
                    irasok.append(QStringLiteral("ok"));
                } catch (const db::DbError& e) {
                    irasok.append(e.message());
                }
        });
        v.nyit<UjZirFormX>([&](UjZirFormX& w) {
            doboz(w, "Text5")->setText(QStringLiteral("9"));
            // Done between the typing and the posting, so the window holds a line that no longer
            // agrees with the file when it tries to store it.
            fo->execute(masikLepese, {sor});
            w.Keszletezes();
            w.bevet().discardPending();
            menu(w, "Kilepes");
        });
        QVERIFY2(v.prompts.done(), qPrintable(v.prompts.report()));
        // Two entries also show that the message came up once and that both writes were tried
        // during it.
        QCOMPARE(irasok, (QStringList{"ok", "ok"}));
    }

    // The window's texts for a line another workstation deleted or changed
    // meanwhile: one per case, whichever path meets it.
    void oneTextPerCaseOnEveryPath_data()
    {
        QTest::addColumn<QString>("ut");
        QTest::addColumn<bool>("torolve");
        QTest::addColumn<bool>("maradNyitva"); // the window stays, on the typing or on the row as it is now
        // Three paths by two cases give six rows, and the deletion below adds the seventh.
        for (const char* ut : {"row change", "posting", "exit"}) {
            // An exit over a line gone meanwhile has nothing left to keep.
            QTest::addRow("%s: the line deleted", ut) << QString::fromLatin1(ut) << true << (qstrcmp(ut, "exit") != 0);
            QTest::addRow("%s: the line changed", ut) << QString::fromLatin1(ut) << false << true;
        }
        // The window stays open after this one because the first line is still there to be shown.
        QTest::addRow("deletion: the line deleted") << QStringLiteral("deletion") << true << true;
    }
    void oneTextPerCaseOnEveryPath()
    {
        QFETCH(QString, ut);
        QFETCH(bool, torolve);
        QFETCH(bool, maradNyitva);
        Vilag v;
        csavar(v);
        // A first line is needed beside the tested one: the row change has to have somewhere to
        // go, and the window must not run empty when the other line is gone.
        v.bevet(kCsavar, 2.0, {{QStringLiteral("ARUKOD"), QStringLiteral("A1")}});
        const qint64 sor = v.bevet(kCsavar, 3.0, {{QStringLiteral("ARUKOD"), QStringLiteral("A1")}});
        v.prompts.answer(Answer::No);
        if (ut == QLatin1String("deletion"))
            v.prompts.answer(Answer::Yes); // "Törli a kijelölt bevétel tételsort?"
        v.prompts.expectMessage();
        bool nyitva = false;
        v.nyit<UjZirFormX>([&](UjZirFormX& w) {
            // Makes sure that the window stands on the line which is about to be changed behind
            // its back; on the other line no conflict would come.
            QCOMPARE(w.bevet().rs().bookmark(), sor);
            // The typing gives the line something to store. Without it leaving the line would have
            // nothing to write and would not meet the change.
            doboz(w, "Text12")->setText(QStringLiteral("Szállító Kft."));
            v.data.open(kPolvex)->execute(torolve ? QStringLiteral("DELETE FROM \"BEVET\" WHERE rowid = ?")
                                                  : QStringLiteral("UPDATE \"BEVET\" SET \"POLCSZAM\" = 'más' WHERE rowid = ?"),
                                          {sor});
            if (ut == QLatin1String("row change"))
                w.bevet().moveFirst();
            else if (ut == QLatin1String("posting"))
                w.Keszletezes();
            else if (ut == QLatin1String("deletion"))
                menu(w, "BeTorol");
            else
                menu(w, "Kilepes");
            // Noted before the clean-up below, which closes the window in any case.
            nyitva = w.isVisible();
            if (nyitva) {
                // A window that stayed open still holds the typing, so this is dropped before the
                // exit; otherwise the exit would meet the same conflict and show a second message.
                w.bevet().discardPending();
                menu(w, "Kilepes");
            }
        });
        QVERIFY2(v.prompts.done(), qPrintable(v.prompts.report()));
        QCOMPARE(nyitva, maradNyitva);
        // The text depends on what happened to the line and not on the path: one for a deleted
        // line, one for a changed line.
        QCOMPARE(v.prompts.shown().last().text, torolve ? QStringLiteral("Az adatsort időközben egy másik munkahelyen törölték! A változás nem menthető.")
                                                        : QStringLiteral("Az adat jelenleg zárolt! Próbálja újra!"));
    }
};

QTEST_MAIN(TestUjZirFormX)
#include "tst_ujzirformx.moc"
