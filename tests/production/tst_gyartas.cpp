// The work sheet and its product picker driven headless by their controls'
// names: the sheet identifier, a new sheet on an empty table, new lines and
// their limit, the closing spread, the posting with its guards, the picker's
// search and pick, the number boxes' blank-to-zero rule.
#include "Ablakteszt.h"
#include "DataFolder.h"
#include "PdfSzoveg.h"
#include "Doubles.h"
#include "ScriptedPrompts.h"
#include "common/DatumIdoAzonosito.h"
#include "common/DobozRutinok.h"
#include "common/Jogosultsag.h"
#include "platform/db/WriteRule.h"
#include "production/GyartasFormX.h"
#include "production/GyartasTermekTorzsFormX.h"
#include "production/MunkalapNyomtatas.h"
#include "platform/forms/DataControl.h"
#include "platform/print/JelentesElonezet.h"
#include "shell/ProgramErtekek.h"

#include <QAbstractButton>
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QScopeGuard>
#include <QTableView>
#include <QTimer>
#include <QDateEdit>
#include <QtTest>
#include <functional>

using namespace polvex;
using Answer = desktop::Prompts::Answer;

namespace {

const QString kPolvex = QStringLiteral("polvex.qxb");

struct Vilag {
    testing::DataFolder data;
    testing::TestClock clock{QDateTime(QDate(2024, 5, 13), QTime(12, 41, 18, 520))};
    testing::ScriptedPrompts prompts;

    Vilag()
    {
        ertekekAlaphelyzet();
        ertekek().FelhasznaloNev = QStringLiteral("Kató");
        ertekek().FelhasznaloJogszint = QStringLiteral("2");
        ertekek().ProgramMappa = data.path();
    }
    ~Vilag() { forms::Ablakok::mindTorol(); }

    GyartasFormX& ablak() { return forms::Ablakok::peldany<GyartasFormX>(); }
    // Opens the work sheet, runs the steps in its modal loop, leaves it.
    void futtat(const std::function<void()>& lepesek)
    {
        QTimer idozito;
        idozito.setSingleShot(true);
        QObject::connect(&idozito, &QTimer::timeout, [&] {
            lepesek();
            if (ablak().isVisible())
                gomb("Kilepes");
            // An exit whose store failed keeps the window open: shut unstored.
            if (ablak().isVisible()) {
                ablak().SetQui(0);
                ablak().close();
            }
        });
        idozito.start(0);
        ablak().megnyitas();
    }
    void gomb(const char* nev)
    {
        auto* b = ablak().findChild<QAbstractButton*>(QLatin1String(nev));
        QVERIFY2(b && b->isVisible() && b->isEnabled(), nev);
        b->click();
    }
    void menu(const char* nev) { ablak().findChild<QAction*>(QLatin1String(nev))->trigger(); }
    QLineEdit* doboz(const char* nev) { return ablak().findChild<QLineEdit*>(QLatin1String(nev)); }
    void ir(const char* nev, const QString& szoveg)
    {
        QLineEdit* d = doboz(nev);
        d->setFocus();
        d->selectAll();
        QTest::keyClicks(d, szoveg);
    }
    qint64 sor(const QVariantMap& ertekek) { return data.insert(kPolvex, QStringLiteral("GyartasMunkalap"), ertekek); }
    QList<QVariantList> sorok(const QString& sql) { return data.open(kPolvex)->query(sql); }
    QStringList akciok()
    {
        QStringList out;
        for (const auto& r : data.open(QStringLiteral("regiszt.mdb"))
                                 ->query(QStringLiteral("SELECT \"Akció\" FROM \"Regisztrálás\" ORDER BY rowid")))
            out.append(r.at(0).toString());
        return out;
    }
};

// A sheet of `n` lines with a product.
void lap(Vilag& v, const QString& id, int n, double mennyiseg = 25, double selejt = 0)
{
    for (int i = 0; i < n; ++i)
        v.sor({{"recordID", id}, {"Terméknév", "Doboz A"}, {"Cikkszám", "D-1"}, {"Mennyiség", mennyiseg},
               {"MennyEgys", "DB"}, {"Dátum", QDate(2024, 5, 1 + i)}, {"GépMegnevezés", "Gép 1"},
               {"Gépvezetöneve", "Béla"}, {"Dolgozóneve1", "Anna"}, {"Dolgozóneve2", "Ede"}, {"HotMelt", 3.0},
               {"SelejtÖsszesen", selejt}, {"KészreGyártottTermékÖsszesen", 0.0}});
}

} // namespace

class TestGyartas : public QObject {
    Q_OBJECT

private slots:
    void theSheetIdentifier_data()
    {
        QTest::addColumn<QDateTime>("pillanat");
        QTest::addColumn<QString>("azonosito");
        QTest::newRow("with a fraction") << QDateTime(QDate(2024, 5, 13), QTime(12, 41, 18, 520)) << "202451345678.52";
        QTest::newRow("midnight") << QDateTime(QDate(2024, 10, 1), QTime(0, 0)) << "20241010";
        QTest::newRow("quarter second") << QDateTime(QDate(2025, 1, 5), QTime(9, 5, 0, 250)) << "20251532700.25";
    }
    void theSheetIdentifier()
    {
        QFETCH(QDateTime, pillanat);
        QFETCH(QString, azonosito);
        QCOMPARE(DatumIdoAzonosito(pillanat), azonosito);
    }

    // Identifiers sort as text: December before September.
    void sheetsListInTheTextOrderOfTheirIdentifiers()
    {
        Vilag v;
        lap(v, "20259112", 1);
        lap(v, "202512112", 1);
        v.futtat([&] {
            auto* racs = v.ablak().findChild<QTableView*>(QStringLiteral("DBGrid1"));
            QCOMPARE(racs->model()->rowCount(), 2);
            QCOMPARE(v.ablak().findChild<QLabel*>(QStringLiteral("Label2"))->text(), QStringLiteral("20259112"));
        });
    }

    // An empty table opens one new sheet; leaving it without a product removes it.
    void anEmptyTableOpensANewSheet()
    {
        Vilag v;
        v.futtat([&] {
            const auto s = v.sorok("SELECT recordID, LapotKitöltö, MennyEgys, Dátum, NytDátum FROM GyartasMunkalap");
            QCOMPARE(s.size(), 1);
            QCOMPARE(s.at(0).at(0).toString(), QStringLiteral("202451345678.52"));
            QCOMPARE(s.at(0).at(1).toString(), QStringLiteral("Kató"));
            QCOMPARE(s.at(0).at(2).toString(), QStringLiteral("DB"));
            QCOMPARE(s.at(0).at(3).toDate(), QDate(2024, 5, 13));
            QCOMPARE(s.at(0).at(4).toDate(), QDate(2024, 5, 13));
            QVERIFY(v.ablak().findChild<QAbstractButton*>(QStringLiteral("Command5"))->isVisible());
        });
        QCOMPARE(v.data.count(kPolvex, "GyartasMunkalap"), 0);
        QCOMPARE(v.akciok(), QStringList{"Gyártás lap ellenőrzés és kilépés"});
    }

    // A new line copies the product, machine, operator, first worker, date and
    // closing values, and nothing else; a fifth is refused.
    void newLinesOfASheet()
    {
        Vilag v;
        lap(v, "1", 3);
        v.prompts.expectMessage();
        v.futtat([&] {
            v.gomb("Command3"); // the fourth line
            v.gomb("Command3"); // refused
        });
        QVERIFY2(v.prompts.done(), qPrintable(v.prompts.report()));
        QCOMPARE(v.prompts.shown().at(0).text, QStringLiteral("A munkalapon maximum 4 tétel szerepelhet!"));
        const auto s = v.sorok("SELECT Terméknév, Cikkszám, Mennyiség, GépMegnevezés, Gépvezetöneve, Dolgozóneve1, "
                               "Dolgozóneve2, HotMelt, NytDátum FROM GyartasMunkalap WHERE rowid = 4");
        QCOMPARE(s.size(), 1);
        QCOMPARE(s.at(0).at(0).toString(), QStringLiteral("Doboz A"));
        QCOMPARE(s.at(0).at(2).toDouble(), 25.0);
        QCOMPARE(s.at(0).at(5).toString(), QStringLiteral("Anna"));
        QVERIFY(s.at(0).at(6).isNull());
        QVERIFY(s.at(0).at(7).isNull());
        QCOMPARE(s.at(0).at(8).toDate(), QDate(2024, 5, 13));
        QCOMPARE(v.data.count(kPolvex, "GyartasMunkalap"), 4);
    }

    // The closing values go into every line of the sheet, and no other.
    void theClosingSpreadsOverTheSheet()
    {
        Vilag v;
        lap(v, "1", 2);
        lap(v, "2", 1);
        v.futtat([&] {
            v.gomb("Command7"); // the last line's sheet: "2"
            v.ablak().findChild<QTableView*>(QStringLiteral("DBGrid1"))->setFocus();
            v.gomb("Command8");
            auto* racs = v.ablak().findChild<QTableView*>(QStringLiteral("DBGrid1"));
            racs->setCurrentIndex(racs->model()->index(0, 0)); // sheet "1"
            v.gomb("Command4");
            v.ir("Text22", "12");
            v.ir("Text18", "2");
            v.gomb("Command1");
        });
        QCOMPARE(v.sorok("SELECT recordID, KészreGyártottTermékÖsszesen, SelejtÖsszesen FROM GyartasMunkalap ORDER BY rowid")
                     .size(),
                 3);
        const auto s = v.sorok("SELECT KészreGyártottTermékÖsszesen, SelejtÖsszesen FROM GyartasMunkalap ORDER BY rowid");
        QCOMPARE(s.at(0).at(0).toDouble(), 12.0);
        QCOMPARE(s.at(1).at(0).toDouble(), 12.0);
        QCOMPARE(s.at(1).at(1).toDouble(), 2.0);
        QCOMPARE(s.at(2).at(0).toDouble(), 0.0);
    }

    // The finished total is light green until it is first left, then on the
    // window colour; the next opening shows it light green again.
    void theFinishedTotalIsLightGreenUntilFirstLeft()
    {
        Vilag v;
        lap(v, "1", 1);
        const QColor zold = vbSzin(0x00C0FFC0);
        for (int nyitas = 0; nyitas < 2; ++nyitas)
            v.futtat([&] {
                QLineEdit* d = v.doboz("Text22");
                QCOMPARE(hatterSzin(d), zold);
                v.gomb("Command4"); // "Lezárás" shows the closing boxes
                auto* rutinok = v.ablak().findChild<DobozRutinok*>();
                rutinok->belepes(d);
                QCOMPARE(hatterSzin(d), szinek::fokusz());
                rutinok->elhagyas(d);
                QCOMPARE(hatterSzin(d), szinek::ablakHatter());
                rutinok->belepes(d);
                rutinok->elhagyas(d);
                QCOMPARE(hatterSzin(d), szinek::ablakHatter());
                QCOMPARE(v.ablak().findChild<QDateEdit*>(QStringLiteral("DTPicker1"))->text(), QStringLiteral("2024.05.01."));
            });
    }

    // Posting 25 with scrap 2: both lines, the tick, the audit order; a
    // second posting is refused.
    void posting()
    {
        Vilag v;
        lap(v, "202451345678.52", 2, 25, 2);
        v.prompts.answer(Answer::Yes).expectMessage().expectMessage();
        v.futtat([&] {
            v.menu("KeszletreE");
            v.menu("KeszletreE");
        });
        QVERIFY2(v.prompts.done(), qPrintable(v.prompts.report()));
        QCOMPARE(v.prompts.shown().at(2).text,
                 QStringLiteral("A gyártási munkalap mennyisége már készleten van!\r\nEllenőrizze a betárolást!"));
        const auto be = v.sorok("SELECT MEGNEVEZES, MENNYISEG, Jogcím, GyártásID, BEDATUM, recordID FROM BEVET");
        QCOMPARE(be.size(), 1);
        QCOMPARE(be.at(0).at(1).toDouble(), 25.0);
        QCOMPARE(be.at(0).at(2).toString(), QStringLiteral("GYÁRTÁS"));
        QCOMPARE(be.at(0).at(3).toString(), QStringLiteral("202451345678.52"));
        QCOMPARE(be.at(0).at(4).toDate(), QDate(2024, 5, 13));
        QVERIFY(be.at(0).at(5).isNull());
        const auto ki = v.sorok("SELECT MENNYISEG, Jogcím, GyártásID FROM KIVET");
        QCOMPARE(ki.size(), 1);
        QCOMPARE(ki.at(0).at(0).toDouble(), 2.0);
        QCOMPARE(ki.at(0).at(1).toString(), QStringLiteral("SELEJT GYÁRTÁS"));
        QCOMPARE(v.sorok("SELECT Készletre FROM GyartasMunkalap ORDER BY rowid").at(0).at(0).toInt(), -1);
        QCOMPARE(v.sorok("SELECT Készletre FROM GyartasMunkalap ORDER BY rowid").at(1).at(0).toInt(), 0);
        QCOMPARE(v.akciok(), (QStringList{"Gyártás lap készletezése (betárolás)",
                                          "Gyártás lap készletezése selejtre (kitárolás)",
                                          "HIBA! Gyártás lap MÁR KÉSZLETEN VAN", "Gyártás lap ellenőrzés és kilépés"}));
    }

    // The posting takes the guard, the values and the tick from the sheet the
    // window stands on; past the end of the list it stands on none.
    void postingPastTheEndPostsNothing()
    {
        Vilag v;
        lap(v, "10", 1, 25);
        lap(v, "20", 1, 30);
        v.prompts.expectMessage();
        v.futtat([&] {
            auto* lista = v.ablak().findChild<forms::DataControl*>(QStringLiteral("GyartData"));
            lista->moveNext(); // ▶ on the last line
            QVERIFY(!lista->rs().hasCurrentRow());
            v.menu("KeszletreE");
        });
        QVERIFY2(v.prompts.done(), qPrintable(v.prompts.report()));
        QCOMPARE(v.prompts.shown().at(0).text,
                 QStringLiteral("Nincs adat vagy nem áll adatsoron!\r\nVegyen fel új gyártást vagy kapcsolja ki a szűrést!"));
        QCOMPARE(v.data.count(kPolvex, "BEVET"), 0);
        QCOMPARE(v.data.count(kPolvex, "GyartasMunkalap", "\"Készletre\" <> 0"), 0);
    }

    // Another workstation posts the sheet while the question is read: the
    // guard reads in the posting's own write transaction and refuses it.
    void aSheetPostedMeanwhileIsRefused()
    {
        Vilag v;
        lap(v, "10", 1, 25, 2);
        v.prompts.answer(Answer::Yes)
            .meanwhile([&] {
                v.data.insert(kPolvex, "BEVET", {{"MEGNEVEZES", "Doboz A"}, {"MENNYISEG", 25.0}, {"GyártásID", "10"}});
            })
            .expectMessage();
        v.futtat([&] { v.menu("KeszletreE"); });
        QVERIFY2(v.prompts.done(), qPrintable(v.prompts.report()));
        QCOMPARE(v.prompts.shown().at(1).text, QStringLiteral("A gyártási munkalap mennyisége már készleten van!\r\nEllenőrizze a betárolást!"));
        QCOMPARE(v.data.count(kPolvex, "BEVET"), 1);
        QCOMPARE(v.data.count(kPolvex, "KIVET"), 0);
        QCOMPARE(v.data.count(kPolvex, "GyartasMunkalap", "\"Készletre\" <> 0"), 0);
        QCOMPARE(v.akciok(), (QStringList{"HIBA! Gyártás lap MÁR KÉSZLETEN VAN", "Gyártás lap ellenőrzés és kilépés"}));
    }

    // The posting is whole: a scrap line that cannot be stored leaves no receipt line.
    void aFailedScrapLineLeavesNothing()
    {
        Vilag v;
        lap(v, "7", 1, 25, 2);
        v.data.open(kPolvex)->executeScript(
            "CREATE TRIGGER nem BEFORE INSERT ON KIVET BEGIN SELECT RAISE(ABORT, 'zárolt'); END;");
        v.prompts.answer(Answer::Yes).expectMessage();
        v.futtat([&] { v.menu("KeszletreE"); });
        QVERIFY2(v.prompts.done(), qPrintable(v.prompts.report()));
        QVERIFY(v.prompts.shown().last().text.startsWith(QStringLiteral("A készletezés nem sikerült")));
        QCOMPARE(v.data.count(kPolvex, "BEVET"), 0);
        QCOMPARE(v.sorok("SELECT Készletre FROM GyartasMunkalap").at(0).at(0).toInt(), 0);
        QCOMPARE(v.akciok(), QStringList{"Gyártás lap ellenőrzés és kilépés"});
    }

    // The posting's writes ask the program's rule where they write, and
    // write the sheet's line they mean: refused there, or with the line
    // deleted while the question is read, nothing is posted.
    void aPostingStoppedAtItsWritesLeavesNothing_data()
    {
        QTest::addColumn<bool>("szabaly"); // the rule refuses; else the line goes meanwhile
        QTest::newRow("refused by the rule") << true;
        QTest::newRow("the sheet's line deleted meanwhile") << false;
    }
    void aPostingStoppedAtItsWritesLeavesNothing()
    {
        QFETCH(bool, szabaly);
        Vilag v;
        lap(v, "7", 1, 25, 2);
        auto vege = qScopeGuard([] { db::setWriteRule({}); });
        v.prompts.answer(Answer::Yes)
            .meanwhile([&] {
                if (szabaly)
                    db::setWriteRule([] { return QStringLiteral("Nem szabad."); });
                else
                    v.data.open(kPolvex)->execute(QStringLiteral("DELETE FROM \"GyartasMunkalap\""));
            })
            .expectMessage();
        v.futtat([&] { v.menu("KeszletreE"); });
        db::setWriteRule({});
        QVERIFY2(v.prompts.done(), qPrintable(v.prompts.report()));
        QVERIFY(v.prompts.shown().last().text.startsWith(QStringLiteral("A készletezés nem sikerült")));
        if (szabaly)
            QVERIFY(v.prompts.shown().last().text.endsWith(QStringLiteral("Nem szabad.")));
        QCOMPARE(v.data.count(kPolvex, "BEVET"), 0);
        QCOMPARE(v.data.count(kPolvex, "KIVET"), 0);
        QCOMPARE(v.data.count(kPolvex, "GyartasMunkalap", "\"Készletre\" <> 0"), 0);
    }

    void aSheetWithoutProductOrQuantityIsRefused_data()
    {
        QTest::addColumn<QString>("termek");
        QTest::addColumn<double>("mennyiseg");
        QTest::newRow("no product") << "" << 5.0;
        QTest::newRow("zero quantity") << "Doboz" << 0.0;
    }
    void aSheetWithoutProductOrQuantityIsRefused()
    {
        QFETCH(QString, termek);
        QFETCH(double, mennyiseg);
        Vilag v;
        v.sor({{"recordID", "9"}, {"Terméknév", termek}, {"Mennyiség", mennyiseg}, {"Dátum", QDate(2024, 5, 1)}});
        v.prompts.expectMessage();
        v.futtat([&] { v.menu("KeszletreE"); });
        QVERIFY2(v.prompts.done(), qPrintable(v.prompts.report()));
        QVERIFY(v.prompts.shown().at(0).text.startsWith(QStringLiteral("A munkalapon nincs termék")));
        QCOMPARE(v.data.count(kPolvex, "BEVET"), 0);
    }

    // A blank, a lone "-" or "," becomes 0 when the box is left; "1-2" stays.
    void blankToZero_data()
    {
        QTest::addColumn<QString>("beirt");
        QTest::addColumn<QString>("marad");
        QTest::newRow("empty") << "" << "0";
        QTest::newRow("minus") << "-" << "0";
        QTest::newRow("comma") << "," << "0";
        QTest::newRow("1-2") << "1-2" << "1-2";
        QTest::newRow("point refused") << "12.5" << "125";
    }
    void blankToZero()
    {
        QFETCH(QString, beirt);
        QFETCH(QString, marad);
        Vilag v;
        lap(v, "1", 1);
        v.futtat([&] {
            QLineEdit* d = v.doboz("Text11");
            auto* rutinok = v.ablak().findChild<DobozRutinok*>();
            rutinok->belepes(d);
            QTest::keyClick(d, Qt::Key_Backspace);
            QTest::keyClicks(d, beirt);
            rutinok->elhagyas(d);
            QCOMPARE(d->text(), marad);
        });
    }

    // The print buffer of a two-line sheet: line 1's times as "h:mm:ss", line
    // 2 in its block, lines 3 and 4 empty; the closing values of the last line.
    void thePrintBuffer()
    {
        Vilag v;
        v.sor({{"recordID", "5"}, {"Terméknév", "Doboz"}, {"Mennyiség", 25.0}, {"Dátum", QDate(2024, 5, 1)},
               {"GépbeállításKezdete", QDateTime(QDate(2024, 5, 1), QTime(6, 5))}, {"SelejtÖsszesen", 1.0}});
        v.sor({{"recordID", "5"}, {"Terméknév", "Doboz"}, {"Dátum", QDate(2024, 5, 2)}, {"Dolgozóneve3", "Cili"},
               {"GépIndulásKezdete", QDateTime(QDate(2024, 5, 2), QTime(14, 30))}, {"SelejtÖsszesen", 2.0}});
        v.sor({{"recordID", "6"}, {"Terméknév", "Más"}, {"Dátum", QDate(2024, 5, 3)}});
        const auto fo = v.data.open(kPolvex);
        const auto adat = MunkalapPuffer(*fo, QStringLiteral("5"));
        QCOMPARE(adat.sorok.size(), 1);
        const QVariantList& r = adat.sorok.first();
        QCOMPARE(r.size(), 81);
        QCOMPARE(r.at(1).toString(), QStringLiteral("Doboz"));
        QCOMPARE(r.at(12).toString(), QStringLiteral("6:05:00"));
        QVERIFY(r.at(13).isNull());
        QCOMPARE(r.at(26).toString(), QStringLiteral("Cili"));
        QCOMPARE(r.at(30).toString(), QStringLiteral("14:30:00"));
        for (int i = 37; i <= 68; ++i)
            QVERIFY2(r.at(i).isNull(), qPrintable(QString::number(i)));
        QCOMPARE(r.at(71).toDouble(), 2.0);
        QCOMPARE(v.data.count(kPolvex, "GyartasMunkalapNyom"), 1);
        MunkalapPuffer(*fo, QStringLiteral("5"));
        QCOMPARE(v.data.count(kPolvex, "GyartasMunkalapNyom"), 1);
    }

    // "Nyomtatás" shows the MUNKALAP page, which saves as a PDF with its texts.
    void theWorkSheetPage()
    {
        Vilag v;
        lap(v, "5", 2);
        QTemporaryDir mappa;
        const QString fajl = mappa.filePath(QStringLiteral("munkalap.pdf"));
        v.prompts.saveAs(fajl);
        QString cim;
        print::JelentesTerv terv;
        v.futtat([&] {
            QTimer figyelo;
            QObject::connect(&figyelo, &QTimer::timeout, &v.ablak(), [&] {
                auto* e = v.ablak().findChild<print::JelentesElonezet*>();
                if (!e || !e->isVisible())
                    return;
                figyelo.stop();
                cim = e->windowTitle();
                terv = e->jelentes().terv();
                testing::kattint(*e, "PdfMentes");
                testing::kattint(*e, "Bezaras");
            });
            figyelo.start(10);
            v.gomb("Command9");
        });
        QVERIFY2(v.prompts.done(), qPrintable(v.prompts.report()));
        QCOMPARE(cim, QStringLiteral("Gyártási munkalap nyomtatása - PolvexW"));
        // The page as the report gives it: 900 twips of margin all round, every
        // field within the report's 10001 twips; the heading in Times New Roman
        // 20.25 bold underlined.
        QCOMPARE(terv.margo, 900);
        for (const print::JelentesSav* sav : {&terv.jelentesFej, &terv.lapFej, &terv.reszlet, &terv.lapLab, &terv.jelentesLab})
            for (const print::JelentesMezo& m : sav->mezok)
                QVERIFY2(m.bal + m.szelesseg <= 10001, qPrintable(m.ertek));
        QCOMPARE(terv.lapFej.mezok.first().ertek, QStringLiteral("MUNKALAP"));
        QCOMPARE(terv.lapFej.mezok.first().betuCsalad, QStringLiteral("Times New Roman"));
        QCOMPARE(terv.lapFej.mezok.first().pont, 20.25);
        QVERIFY(terv.lapFej.mezok.first().felkover && terv.lapFej.mezok.first().alahuzott);
        QFile f(fajl);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray pdf = f.readAll();
        const QList<QStringList> lapok = testing::pdfSzovegek(pdf);
        QCOMPARE(lapok.size(), 1);
        QCOMPARE(lapok.first().first(), QStringLiteral("MUNKALAP"));
        // The heading's face is the serif one (Times New Roman, or its equal in metrics).
        QVERIFY(pdf.contains("/BaseFont /LiberationSerif-Bold") || pdf.contains("/BaseFont /TimesNewRoman"));
        // The page header's band starts at the margin: 900 twips are 45 points.
        const testing::PdfFelirat fej = testing::pdfFeliratok(pdf).first().first();
        QVERIFY2(std::abs(fej.hely.x() - 45) < 1, qPrintable(QString::number(fej.hely.x())));
        QVERIFY(lapok.first().contains(QStringLiteral("Doboz A")));
        QVERIFY(lapok.first().contains(QStringLiteral("Gép 1")));
        QVERIFY(lapok.first().contains(QStringLiteral("Anna"))); // worker 1 of each line
        QCOMPARE(lapok.first().count(QStringLiteral("Ede")), 2);
    }

    // Level 3 changes no sheet: "OK-Ment" (also by Enter, the default)
    // spreads no closing value and gets the rights message, the exit leaves
    // the lines without a product, and the print leaves the print buffer as
    // it was.
    void levelThreeChangesNoSheet()
    {
        Vilag v;
        ertekek().FelhasznaloJogszint = QStringLiteral("3");
        db::setWriteRule(IrasiJogElutasitas); // as the program has it
        auto vege = qScopeGuard([] { db::setWriteRule({}); });
        lap(v, "1", 2);
        v.data.open(kPolvex)->execute(QStringLiteral("UPDATE \"GyartasMunkalap\" SET \"KészreGyártottTermékÖsszesen\" = 7, "
                                                     "\"Megjegyzés\" = 'első' WHERE rowid = 2"));
        v.sor({{"recordID", "2"}, {"Dátum", QDate(2024, 5, 9)}}); // a line without a product
        v.data.insert(kPolvex, QStringLiteral("GyartasMunkalapNyom"), {{"recordID", "régi"}});
        const auto elotte = v.sorok("SELECT * FROM GyartasMunkalap ORDER BY rowid");
        v.prompts.expectMessage().expectMessage();
        bool nyomtatva = false;
        v.futtat([&] {
            auto* racs = v.ablak().findChild<QTableView*>(QStringLiteral("DBGrid1"));
            racs->setCurrentIndex(racs->model()->index(1, 0)); // the line with the closing values
            v.gomb("Command1");
            QTest::keyClick(v.doboz("Text3"), Qt::Key_Return);
            QTimer figyelo;
            QObject::connect(&figyelo, &QTimer::timeout, &v.ablak(), [&] {
                auto* e = v.ablak().findChild<print::JelentesElonezet*>();
                if (!e || !e->isVisible())
                    return;
                figyelo.stop();
                nyomtatva = true;
                testing::kattint(*e, "Bezaras");
            });
            figyelo.start(10);
            v.gomb("Command9");
        });
        QVERIFY(nyomtatva);
        QVERIFY2(v.prompts.done(), qPrintable(v.prompts.report()));
        for (int i : {0, 1}) {
            QCOMPARE(v.prompts.shown().at(i).text, QStringLiteral("Az 'OK-Ment' funkcióra Önnek nincs jogosultsága!"));
            QCOMPARE(v.prompts.shown().at(i).title, QStringLiteral("Jogosultság szintje: 3"));
        }
        QCOMPARE(v.sorok("SELECT * FROM GyartasMunkalap ORDER BY rowid"), elotte);
        QCOMPARE(v.sorok("SELECT recordID FROM GyartasMunkalapNyom"), (QList<QVariantList>{{QStringLiteral("régi")}}));
    }

    // At level 3 every command that changes data refuses with its caption,
    // and the sheets and the stock stay as they were.
    void levelThreeChangesNothing_data()
    {
        QTest::addColumn<QString>("vezerlo"); // a button, or (with "menu:") a menu item
        QTest::addColumn<QString>("funkcio");
        QTest::newRow("new sheet") << "Command2" << "Új gyártás";
        QTest::newRow("new line") << "Command3" << "Új adatsor";
        QTest::newRow("closing") << "Command4" << "Lezárás";
        QTest::newRow("product picker") << "Command6" << "Termék törzs";
        QTest::newRow("line deletion") << "menu:SorToroL" << "Törlés (adatsor)";
        QTest::newRow("posting") << "menu:KeszletreE" << "Készletezés";
    }
    void levelThreeChangesNothing()
    {
        QFETCH(QString, vezerlo);
        QFETCH(QString, funkcio);
        Vilag v;
        lap(v, "10", 2);
        ertekek().FelhasznaloJogszint = QStringLiteral("3");
        db::setWriteRule(IrasiJogElutasitas); // as the program has it
        auto vege = qScopeGuard([] { db::setWriteRule({}); });
        const auto tartalom = [&v] {
            QList<QVariantList> out;
            for (const char* t : {"GyartasMunkalap", "BEVET", "KIVET"})
                out += v.sorok(QStringLiteral("SELECT * FROM \"%1\" ORDER BY rowid").arg(QLatin1String(t)));
            return out;
        };
        const auto elotte = tartalom();
        v.prompts.expectMessage();
        v.futtat([&] {
            if (vezerlo.startsWith(QLatin1String("menu:")))
                v.menu(vezerlo.mid(5).toLatin1().constData());
            else
                v.gomb(vezerlo.toLatin1().constData());
        });
        QVERIFY2(v.prompts.done(), qPrintable(v.prompts.report()));
        QCOMPARE(v.prompts.shown().at(0).text, testing::jogtalan(funkcio));
        QCOMPARE(v.prompts.shown().at(0).title, QStringLiteral("Jogosultság szintje: 3"));
        QCOMPARE(tartalom(), elotte);
    }

    void noCurrentLineNothingToPrint()
    {
        Vilag v;
        ertekek().FelhasznaloJogszint = QStringLiteral("3"); // an empty list stays empty
        v.prompts.expectMessage();
        v.futtat([&] { v.gomb("Command9"); });
        QVERIFY2(v.prompts.done(), qPrintable(v.prompts.report()));
        QCOMPARE(v.prompts.shown().at(0).text, QStringLiteral("Nincs adat, nincs mit nyomtatni!"));
    }

    // The product goes into the line that was current when "Termék törzs"
    // was pressed, although the picker's closing moves the list to its last line.
    void thePickLandsOnTheLineItWasMadeFor()
    {
        Vilag v;
        lap(v, "10", 1);
        lap(v, "20", 1);
        v.data.insert(QStringLiteral("betarol.mdb"), QStringLiteral("Cikkszám"), {{"megnevezés", "Alma"}, {"cikkszám", "C-A"}});
        auto& valaszto = forms::Ablakok::peldany<GyartasTermekTorzsFormX>();
        const auto c = testing::amikorNyitva(valaszto, [&] {
            valaszto.findChild<QAbstractButton*>(QStringLiteral("Command3"))->click();
        });
        QString ott;
        v.futtat([&] {
            auto* lista = v.ablak().findChild<forms::DataControl*>(QStringLiteral("GyartData"));
            QVERIFY(lista->moveFirst());
            v.gomb("Command6");
            ott = v.ablak().findChild<QLabel*>(QStringLiteral("Label2"))->text();
        });
        QObject::disconnect(c);
        QCOMPARE(ott, QStringLiteral("10"));
        QCOMPARE(v.sorok("SELECT recordID, Terméknév, Cikkszám FROM GyartasMunkalap ORDER BY rowid"),
                 (QList<QVariantList>{{"10", "Alma", "C-A"}, {"20", "Doboz A", "D-1"}}));
    }

    // The picker: a search finds a name whatever the case; the pick hands it
    // back with two audit records.
    void thePickerFindsAndHandsBack()
    {
        Vilag v;
        lap(v, "1", 1);
        for (const char* nev : {"Alma", "ÁBRA doboz", "O'Hara \"tea\""})
            v.data.insert(QStringLiteral("betarol.mdb"), QStringLiteral("Cikkszám"),
                          {{"megnevezés", nev}, {"cikkszám", QString("C-") + nev}});
        auto& valaszto = forms::Ablakok::peldany<GyartasTermekTorzsFormX>();
        int lepes = 0;
        QString talalt;
        const auto c = QObject::connect(&valaszto, &forms::Ablak::megnyitva, &valaszto, [&] {
            QTimer::singleShot(0, [&] {
                auto* text1 = valaszto.findChild<QLineEdit*>(QStringLiteral("Text1"));
                if (lepes++ == 0) {
                    text1->setText(QStringLiteral("áb"));
                    talalt = valaszto.findChild<QLabel*>(QStringLiteral("Label3"))->text();
                    QVERIFY(valaszto.findChild<QLabel*>(QStringLiteral("Image2"))->isVisible());
                } else {
                    text1->setText(QStringLiteral("o'hara \"t"));
                }
                valaszto.findChild<QAbstractButton*>(QStringLiteral("Command3"))->click();
            });
        });
        v.futtat([&] {
            v.gomb("Command6");
            QCOMPARE(v.doboz("Text1")->text(), QStringLiteral("ÁBRA doboz"));
            v.gomb("Command6");
            QCOMPARE(v.doboz("Text1")->text(), QStringLiteral("O'Hara \"tea\""));
        });
        QObject::disconnect(c);
        QCOMPARE(talalt, QStringLiteral("ÁBRA doboz"));
        QCOMPARE(v.sorok("SELECT Terméknév, Cikkszám FROM GyartasMunkalap").at(0).at(1).toString(),
                 QStringLiteral("C-O'Hara \"tea\""));
        const QStringList a = v.akciok();
        QCOMPARE(a.at(0), QStringLiteral("Gyártáshoz cikktörzsből választás-ÁBRA doboz"));
        QCOMPARE(a.at(1), QStringLiteral("Gyártáshoz cikktörzsből kilépés"));
        QCOMPARE(v.data.open(QStringLiteral("regiszt.mdb"))
                     ->scalar("SELECT \"Számlaszám\" FROM \"Regisztrálás\" ORDER BY rowid LIMIT 1")
                     .toInt(),
                 3);
    }
};

QTEST_MAIN(TestGyartas)
#include "tst_gyartas.moc"
