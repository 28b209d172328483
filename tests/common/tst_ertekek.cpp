// Values that the files cannot or must not hold, typed or reached in the
// windows: each is refused with the message for what happened (a typing slip
// is no lock, and no reason to run Dobrix), and nothing of it is stored.
#include "AblakVilag.h"
#include "articles/cikkszamform.h"
#include "common/Alapbeallitasok.h"
#include "movements/KivetFormX.h"
#include "movements/UjZirFormX.h"
#include "orders/MegrendelesFormX.h"
#include "platform/db/Database.h"
#include "platform/forms/DataControl.h"
#include "production/GyartasFormX.h"

#include <QAccessible>
#include <QLineEdit>
#include <QMessageBox>
#include <QTableView>
#include <QtTest>

using namespace polvex;
using Answer = desktop::Prompts::Answer;

namespace {

const QString kPolvex = QStringLiteral("polvex.qxb");
const QString kBetarol = QStringLiteral("betarol.mdb");
const QString kHibasAdat = QStringLiteral("FIGYELEM! Hibás adat megadás!");

void ir(QWidget& w, const char* doboz, const QString& szoveg)
{
    w.findChild<QLineEdit*>(QLatin1String(doboz))->setText(szoveg);
}
forms::DataControl& lista(QWidget& w, const char* nev)
{
    return *w.findChild<forms::DataControl*>(QLatin1String(nev));
}

// Types the keys into the first row's cell under the column captioned
// `felirat`, as a user types them into its editor, and leaves it with Enter,
// or by going on into the box `hova`.
void cellabaGepel(QWidget& w, const char* racsNev, const QString& felirat, const QString& billentyuk, const QString& hova = {})
{
    auto* racs = w.findChild<QTableView*>(QLatin1String(racsNev));
    QVERIFY(racs);
    const QAbstractItemModel* m = racs->model();
    int oszlop = -1;
    for (int i = 0; i < m->columnCount(); ++i)
        if (m->headerData(i, Qt::Horizontal).toString() == felirat)
            oszlop = i;
    QVERIFY2(oszlop >= 0 && m->rowCount() > 0, qPrintable(felirat));
    const QModelIndex cella = m->index(0, oszlop);
    racs->setFocus(Qt::OtherFocusReason);
    QLineEdit* szerkeszto = testing::cellaSzerkeszto(*racs, cella);
    QVERIFY(szerkeszto);
    QTest::keyClicks(szerkeszto, billentyuk);
    QCOMPARE(szerkeszto->text(), billentyuk);
    if (hova.isEmpty())
        QTest::keyClick(szerkeszto, Qt::Key_Return);
    else
        w.findChild<QLineEdit*>(hova)->setFocus(Qt::MouseFocusReason);
    QTRY_VERIFY(!racs->indexWidget(cella)); // the cell is stored once its editor closes
}

// One case: the rows it starts from, what the user does, and the queries
// (file, statement) whose answers must be the same before and after.
struct Eset {
    std::function<void(testing::AblakVilag&)> elokeszites;
    std::function<void(testing::AblakVilag&)> lepes;
    QList<QPair<QString, QString>> ellenorzes;
};

Eset eset(int i)
{
    using V = testing::AblakVilag;
    switch (i) {
    case 0: // the last order number is the largest a number column holds
        return {[](V& v) {
                    v.data.insert(kPolvex, QStringLiteral("MegrendelesBE"), {{"Rendelésszám", 2147483647}});
                },
                [](V& v) {
                    v.nyit<MegrendelesBEFormX>([](MegrendelesBEFormX& w) {
                        testing::kattint(w, "Command2"); // "Új adat"
                        testing::kattint(w, "Command8");
                    });
                },
                {{kPolvex, QStringLiteral("SELECT count(*), min(\"Rendelésszám\") FROM \"MegrendelesBE\"")}}};
    case 1: // the receipt quantity typed as 1 and 308 zeros: the box takes only digits
    case 2: // the receipt posting of stored lines whose stock is past every number
        return {[i](V& v) {
                    v.data.insert(kBetarol, QStringLiteral("Cikkszám"),
                                  {{"cikkszám", "C-1"}, {"megnevezés", "Csavar"}, {"ARUKOD", "A1"}, {"MENNYISEG", 5.0}});
                    v.data.insert(kPolvex, QStringLiteral("BEVET"),
                                  {{"MEGNEVEZES", "Csavar"}, {"ARUKOD", "A1"}, {"MENNYISEG", 1e308}, {"recordID", "1"}});
                    v.data.insert(kPolvex, QStringLiteral("BEVET"),
                                  {{"MEGNEVEZES", "Csavar"}, {"ARUKOD", "A1"}, {"MENNYISEG", i == 1 ? 1.0 : 1e308},
                                   {"recordID", "2"}});
                    v.prompts.answer(Answer::No);
                },
                [i](V& v) {
                    v.nyit<UjZirFormX>([i](UjZirFormX& w) {
                        if (i == 1)
                            ir(w, "Text5", QStringLiteral("1") + QString(308, QLatin1Char('0')));
                        testing::kattint(w, "Command1");
                        w.findChild<QAction*>(QStringLiteral("Kilepes"))->trigger();
                    }, testing::AblakVilag::Maradek::Kenyszer);
                },
                {{kPolvex, QStringLiteral("SELECT \"MENNYISEG\" FROM \"BEVET\" ORDER BY rowid")},
                 {kBetarol, QStringLiteral("SELECT \"MENNYISEG\" FROM \"Cikkszám\"")}}};
    case 3: // the article's purchase price typed with two commas
        return {[](V& v) {
                    v.data.insert(kBetarol, QStringLiteral("Cikkszám"),
                                  {{"cikkszám", "C-1"}, {"megnevezés", "Csavar"}, {"BESZNETTO", 12.5}});
                },
                [](V& v) {
                    v.nyit<cikkszamform>([](cikkszamform& w) {
                        ir(w, "Text12", QStringLiteral("12,345,678"));
                        lista(w, "Cikkszam").moveFirst();
                        testing::kattint(w, "ex");
                    }, testing::AblakVilag::Maradek::Kenyszer);
                },
                {{kBetarol, QStringLiteral("SELECT \"BESZNETTO\" FROM \"Cikkszám\"")}}};
    case 5: // the article's name given control characters by a path that no box's rule holds
        return {[](V& v) {
                    v.data.insert(kBetarol, QStringLiteral("Cikkszám"), {{"cikkszám", "C-1"}, {"megnevezés", "Csavar"}});
                },
                [](V& v) {
                    v.nyit<cikkszamform>([](cikkszamform& w) {
                        ir(w, "Text2", QStringLiteral("Zs\x01k\x1b[2J\x07\tx\r\nY"));
                        lista(w, "Cikkszam").moveFirst();
                        testing::kattint(w, "ex");
                    }, testing::AblakVilag::Maradek::Kenyszer);
                },
                {{kBetarol, QStringLiteral("SELECT \"megnevezés\" FROM \"Cikkszám\"")}}};
    case 6: // the work sheet's Hot Melt typed as 300 digits
    case 7: // and as 310
        return {[](V& v) {
                    v.data.insert(kPolvex, QStringLiteral("GyartasMunkalap"),
                                  {{"recordID", "10"}, {"Terméknév", "Doboz"}, {"HotMelt", 25.0}, {"NytDátum", "2024-03-01"}});
                },
                [i](V& v) {
                    v.nyit<GyartasFormX>([i](GyartasFormX& w) {
                        ir(w, "Text11", QString(i == 6 ? 300 : 310, QLatin1Char('9')));
                        testing::kattint(w, "Command1");
                        testing::kattint(w, "Kilepes");
                    }, testing::AblakVilag::Maradek::Kenyszer);
                },
                {{kPolvex, QStringLiteral("SELECT \"HotMelt\" FROM \"GyartasMunkalap\"")}}};
    case 4: // the work sheet's quantity with a minus sign inside
        return {[](V& v) {
                    v.data.insert(kPolvex, QStringLiteral("GyartasMunkalap"),
                                  {{"recordID", "10"}, {"Terméknév", "Doboz"}, {"Mennyiség", 25.0}, {"NytDátum", "2024-03-01"}});
                },
                [](V& v) {
                    v.nyit<GyartasFormX>([](GyartasFormX& w) {
                        ir(w, "Text3", QStringLiteral("1-2"));
                        testing::kattint(w, "Command1");
                        testing::kattint(w, "Kilepes");
                    }, testing::AblakVilag::Maradek::Kenyszer);
                },
                {{kPolvex, QStringLiteral("SELECT \"Mennyiség\" FROM \"GyartasMunkalap\"")}}};
    }
    return {};
}

} // namespace

class TestErtekek : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { alapBeallitasok(); }

    void refusedWithTheirMessageNothingStored_data()
    {
        QTest::addColumn<int>("eset");
        QTest::addColumn<QString>("szoveg");
        QTest::addColumn<QString>("cim");
        // The action's message, and the exit's, which keeps the window open
        // on the value (the test then shuts it without its exit routine).
        QTest::addColumn<int>("uzenetek");
        QTest::newRow("order number past the 32-bit range")
            << 0 << "Az adat jelenleg zárolt vagy nem menthető! Próbálja újra!" << "FIGYELEM! Adatzárolás (lock)!" << 1;
        QTest::newRow("receipt quantity of 309 digits")
            << 1 << "A beírt érték nem menthető: a(z) „Bevétel és mértékegysége” mezőbe írt „1" + QString(19, QLatin1Char('0'))
                        + "…” túl nagy szám (legfeljebb 15 jegyű lehet)! Javítsa ki, majd mentse újra!"
            << kHibasAdat << 2;
        QTest::newRow("receipt stock past the finite range")
            << 2 << "A beírt érték nem menthető: a szám túl nagy, nem tárolható! Javítsa ki, majd mentse újra!" << kHibasAdat
            << 1;
        QTest::newRow("article purchase price 12,345,678")
            << 3 << "A beírt érték nem menthető: a(z) „Beszerzési nettó ár*” mezőbe írt „12,345,678” nem szám! Javítsa ki, majd mentse újra!" << kHibasAdat << 2;
        QTest::newRow("work-sheet quantity 1-2")
            << 4 << "A beírt érték nem menthető: a(z) „Gyártandó mennyiség” mezőbe írt „1-2” nem szám! Javítsa ki, majd mentse újra!" << kHibasAdat << 2;
        // Too large a number is so however many digits it has, and the
        // message quotes its head alone.
        for (const int jegyek : {300, 310})
            QTest::addRow("work-sheet Hot Melt of %d digits", jegyek)
                << (jegyek == 300 ? 6 : 7)
                << "A beírt érték nem menthető: a(z) „Hot Melt (db)” mezőbe írt „" + QString(20, QLatin1Char('9'))
                       + "…” túl nagy szám (legfeljebb 15 jegyű lehet)! Javítsa ki, majd mentse újra!"
                << kHibasAdat << 2;
        QTest::newRow("article name with control characters")
            << 5
            << "A beírt érték nem menthető: a(z) „Megnevezés” mezőbe írt szöveg vezérlőkaraktert tartalmaz (tabulátor, "
               "sortörés, vezérlőkód)! Javítsa ki, majd mentse újra!"
            << kHibasAdat << 2;
    }
    void refusedWithTheirMessageNothingStored()
    {
        QFETCH(int, eset);
        QFETCH(QString, szoveg);
        QFETCH(QString, cim);
        QFETCH(int, uzenetek);
        testing::AblakVilag v(QStringLiteral("2"), QStringLiteral("Kovács"));
        const Eset e = ::eset(eset);
        e.elokeszites(v);
        const auto allapot = [&] {
            QList<QList<QVariantList>> a;
            for (const auto& [fajl, sql] : e.ellenorzes)
                a.append(v.data.open(fajl)->query(sql));
            return a;
        };
        const auto elotte = allapot();
        for (int i = 0; i < uzenetek; ++i)
            v.prompts.expectMessage();
        e.lepes(v);
        QVERIFY2(v.prompts.done(), qPrintable(v.prompts.report()));
        for (const auto& u : v.prompts.shown()) {
            if (u.kind != testing::ScriptedPrompts::Kind::Message)
                continue;
            QCOMPARE(u.text, szoveg);
            QCOMPARE(u.title, cim);
            // Whatever was typed, the message box fits a screen 1024 pixels wide.
            QMessageBox doboz(QMessageBox::Warning, u.title, u.text);
            doboz.show();
            QVERIFY2(doboz.frameGeometry().width() <= 1024, qPrintable(QString::number(doboz.frameGeometry().width())));
            doboz.hide();
        }
        QCOMPARE(allapot(), elotte);
    }

    // A value typed into a cell of the receipt and issue windows' lists that
    // the line cannot hold is refused as a box refuses it, in the box's
    // words, naming the column by its caption above the cell, and a text's
    // length by its limit: nothing of it is stored. A tiny number written
    // out in full is no large one: it is stored.
    void gridCellsRefuseAsTheBoxesSay_data()
    {
        QTest::addColumn<QString>("ablak");
        QTest::addColumn<QString>("felirat");
        QTest::addColumn<QString>("oszlop");
        QTest::addColumn<QString>("gepelt");
        QTest::addColumn<QString>("ok");        // empty: stored
        QTest::addColumn<QVariant>("tarolt"); // what the line holds after
        QTest::addColumn<QString>("hova");    // the box the cell is left into; empty: left by Enter
        const QString b = QStringLiteral("UjZirFormX"), k = QStringLiteral("KivetFormX");
        const QString tulNagy = "„" + QString(20, QLatin1Char('9')) + "…” túl nagy szám (legfeljebb 15 jegyű lehet)";
        const QString tulHosszu = QStringLiteral("szöveg túl hosszú (legfeljebb 255 karakter írható be)");
        const QString tizedek = QStringLiteral("0,") + QString(30, QLatin1Char('0')) + QStringLiteral("123456789012345678901234567890");
        for (const QString& ablak : {b, k}) {
            QTest::addRow("%s: a quantity of 300 digits", qPrintable(ablak))
                << ablak << "Mennyiség" << "MENNYISEG" << QString(300, QLatin1Char('9')) << tulNagy << QVariant(2.0) << "";
            QTest::addRow("%s: a quantity of 16 digits", qPrintable(ablak))
                << ablak << "Mennyiség" << "MENNYISEG" << "1000000000000000" << "„1000000000000000” túl nagy szám (legfeljebb 15 jegyű lehet)"
                << QVariant(2.0) << "";
            QTest::addRow("%s: a net price with a minus inside", qPrintable(ablak))
                << ablak << "Nettó ár" << "NETTO" << "1-2" << "„1-2” nem szám" << QVariant(5.0) << "";
            QTest::addRow("%s: 10^-27 written out", qPrintable(ablak))
                << ablak << "Mennyiség" << "MENNYISEG" << "0,000000000000000000000000001" << "" << QVariant(1e-27) << "";
            QTest::addRow("%s: 30 zeros, then 30 digits", qPrintable(ablak))
                << ablak << "Mennyiség" << "MENNYISEG" << tizedek << "" << QVariant(1.2345678901234568e-31) << "";
            QTest::addRow("%s: 400 zeros, then 1", qPrintable(ablak))
                << ablak << "Mennyiség" << "MENNYISEG" << QStringLiteral("0,") + QString(400, QLatin1Char('0')) + QStringLiteral("1")
                << "" << QVariant(0.0) << "";
            QTest::addRow("%s: 15 digits", qPrintable(ablak))
                << ablak << "Mennyiség" << "MENNYISEG" << "999999999999999" << "" << QVariant(999999999999999.0) << "";
        }
        // Left by going on into the box of the same field (its label
        // "Bevétel és mértékegysége"): still named by the column typed into.
        QTest::newRow("receipt: a quantity of 300 digits, left into the quantity box")
            << b << "Mennyiség" << "MENNYISEG" << QString(300, QLatin1Char('9')) << tulNagy << QVariant(2.0) << "Text5";
        QTest::newRow("receipt: seller's name of 256") << b << "Eladó neve" << "ELADONEV" << QString(256, QLatin1Char('e'))
                                                       << tulHosszu << QVariant("Első Kft.") << "";
        QTest::newRow("issue: recipient's name of 256") << k << "Vevő neve" << "VEVONEV" << QString(256, QLatin1Char('v'))
                                                        << tulHosszu << QVariant("Első Kft.") << "";
        QTest::newRow("receipt: a date that is none") << b << "Bevétel dátuma" << "BEDATUM" << "2024.13.45." << "„2024.13.45.” nem dátum"
                                                      << QVariant("2024-03-01") << "";
        QTest::newRow("issue: a date that is none") << k << "Kitárolva" << "KIDATUM" << "tegnap" << "„tegnap” nem dátum"
                                                    << QVariant("2024-03-01") << "";
    }
    void gridCellsRefuseAsTheBoxesSay()
    {
        QFETCH(QString, ablak);
        QFETCH(QString, felirat);
        QFETCH(QString, oszlop);
        QFETCH(QString, gepelt);
        QFETCH(QString, ok);
        QFETCH(QVariant, tarolt);
        QFETCH(QString, hova);
        testing::AblakVilag v(QStringLiteral("2"), QStringLiteral("Kovács"));
        const bool bevet = ablak == QLatin1String("UjZirFormX");
        v.data.insert(kBetarol, QStringLiteral("Cikkszám"), {{"cikkszám", "C-1"}, {"megnevezés", "Csavar"}});
        v.data.insert(kPolvex, bevet ? QStringLiteral("BEVET") : QStringLiteral("KIVET"),
                      {{"MEGNEVEZES", "Csavar"}, {"MENNYISEG", 2.0}, {"NETTO", 5.0},
                       {bevet ? "ELADONEV" : "VEVONEV", "Első Kft."}, {bevet ? "BEDATUM" : "KIDATUM", "2024-03-01"}});
        v.prompts.answer(Answer::No); // no new line
        if (!ok.isEmpty())
            v.prompts.expectMessage();
        const auto gepel = [&](forms::Ablak& w) {
            w.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&w));
            cellabaGepel(w, "DBGrid1", felirat, gepelt, hova);
        };
        if (bevet)
            v.nyit<UjZirFormX>(gepel, testing::AblakVilag::Maradek::Kenyszer);
        else
            v.nyit<KivetFormX>(gepel, testing::AblakVilag::Maradek::Kenyszer);
        QVERIFY2(v.prompts.done(), qPrintable(v.prompts.report()));
        if (!ok.isEmpty()) {
            const auto& u = v.prompts.shown().at(1);
            QCOMPARE(u.text, QStringLiteral("A beírt érték nem menthető: a(z) „%1” mezőbe írt %2! Javítsa ki, majd mentse újra!").arg(felirat, ok));
            QCOMPARE(u.title, kHibasAdat);
        }
        const QVariant most = v.data.open(kPolvex)->scalar(
            QStringLiteral("SELECT \"%1\" FROM \"%2\"").arg(oszlop, bevet ? QStringLiteral("BEVET") : QStringLiteral("KIVET")));
        if (tarolt.typeId() == QMetaType::Double)
            QCOMPARE(most.toDouble(), tarolt.toDouble());
        else
            QCOMPARE(most.toString(), tarolt.toString());
    }

    // The article window's boxes given by a screen reader's text interface
    // what no key could type there: the store refuses it naming the box,
    // and the article stays as it was; a name given decomposed is stored
    // composed.
    void articleBoxesByTheTextInterface_data()
    {
        QTest::addColumn<QString>("doboz");
        QTest::addColumn<QString>("ertek");
        QTest::addColumn<QString>("oszlop");
        QTest::addColumn<QString>("ok"); // empty: stored
        QTest::addColumn<QString>("tarolt");
        const QString emoji = QStringLiteral("\U0001F600");
        QTest::newRow("a tariff number past its ten characters") << "Text6" << "8471.30.123" << "vámtarifaszám"
                                                                  << "túl hosszú (legfeljebb 10 karakter írható be)" << "7318";
        QTest::newRow("a line separator in the article number") << "Text1" << "C\u2028-1" << "cikkszám"
                                                                << "sor- vagy bekezdéselválasztót tartalmaz" << "C-1";
        QTest::newRow("a paragraph separator in the name") << "Text2" << "Csa\u2029var" << "megnevezés"
                                                           << "sor- vagy bekezdéselválasztót tartalmaz" << "Csavar";
        QTest::newRow("a right-to-left override in the name") << "Text2" << "Csa\u202Evar" << "megnevezés"
                                                              << "írásirány-vezérlő karaktert tartalmaz" << "Csavar";
        QTest::newRow("digits of another script in the goods group") << "Text7" << "\u0661\u0662" << "ARUCSOPORT"
                                                                     << "nem beírható karaktert tartalmaz („\u0661”)" << "12";
        // Two emoji past the unit's 5 (each counts two): the box cuts
        // nothing of what the text interface gives, the store refuses it.
        QTest::newRow("emoji past the unit's length") << "Text3" << "db" + emoji + emoji << "mennyiségi egység"
                                                      << "túl hosszú (legfeljebb 5 karakter írható be)" << "db";
        QTest::newRow("a name decomposed") << "Text2" << "Csa\u0301var" << "megnevezés" << "" << "Csávar";
    }
    void articleBoxesByTheTextInterface()
    {
        QFETCH(QString, doboz);
        QFETCH(QString, ertek);
        QFETCH(QString, oszlop);
        QFETCH(QString, ok);
        QFETCH(QString, tarolt);
        testing::AblakVilag v(QStringLiteral("2"), QStringLiteral("Kovács"));
        v.data.insert(kBetarol, QStringLiteral("Cikkszám"),
                      {{"cikkszám", "C-1"}, {"megnevezés", "Csavar"}, {"vámtarifaszám", "7318"}, {"ARUCSOPORT", "12"},
                       {"mennyiségi egység", "db"}});
        if (!ok.isEmpty())
            v.prompts.expectMessage().expectMessage(); // the store's, and the exit's, which keeps the window open
        v.nyit<cikkszamform>(
            [&](cikkszamform& w) {
                auto* d = w.findChild<QLineEdit*>(doboz);
                QAccessibleInterface* k = QAccessible::queryAccessibleInterface(d);
                QVERIFY(k && k->editableTextInterface());
                k->editableTextInterface()->replaceText(0, int(d->text().size()), ertek);
                lista(w, "Cikkszam").moveFirst();
                testing::kattint(w, "ex");
            },
            testing::AblakVilag::Maradek::Kenyszer);
        QVERIFY2(v.prompts.done(), qPrintable(v.prompts.report()));
        if (!ok.isEmpty()) {
            const QString uzenet = v.prompts.shown().at(0).text;
            QVERIFY2(uzenet.startsWith(QStringLiteral("A beírt érték nem menthető: a(z) „")), qPrintable(uzenet));
            QVERIFY2(uzenet.endsWith(QStringLiteral("” mezőbe írt szöveg ") + ok + QStringLiteral("! Javítsa ki, majd mentse újra!")),
                     qPrintable(uzenet));
        }
        QCOMPARE(v.data.open(kBetarol)->scalar(QStringLiteral("SELECT \"%1\" FROM \"Cikkszám\"").arg(oszlop)).toString(), tarolt);
    }

    // The typed numbers' limit on both sides of the 15th digit before the
    // decimal comma: the article's purchase price, typed and stored as the
    // row is left.
    void typedNumbersHaveAtMostFifteenDigits_data()
    {
        QTest::addColumn<QString>("beirt");
        QTest::addColumn<QVariant>("tarolt"); // none: refused, the price stays as it was
        QTest::newRow("15 digits") << "999999999999999" << QVariant(999999999999999.0);
        QTest::newRow("15 digits and a fraction") << "999999999999999,5" << QVariant(999999999999999.5);
        QTest::newRow("16 digits") << "1000000000000000" << QVariant();
        QTest::newRow("16 digits, negative") << "-1000000000000000" << QVariant();
        // However many digits a tiny number is written with, it is no
        // large one: its value is stored, or, past every double, 0.
        QTest::newRow("10^-27 written out") << "0,000000000000000000000000001" << QVariant(1e-27);
        QTest::newRow("30 zeros, then 30 digits")
            << QStringLiteral("0,") + QString(30, QLatin1Char('0')) + QStringLiteral("123456789012345678901234567890")
            << QVariant(1.2345678901234568e-31);
        QTest::newRow("400 zeros, then 1") << QStringLiteral("0,") + QString(400, QLatin1Char('0')) + QStringLiteral("1") << QVariant(0.0);
    }
    void typedNumbersHaveAtMostFifteenDigits()
    {
        QFETCH(QString, beirt);
        QFETCH(QVariant, tarolt);
        testing::AblakVilag v(QStringLiteral("2"), QStringLiteral("Kovács"));
        v.data.insert(kBetarol, QStringLiteral("Cikkszám"),
                      {{"cikkszám", "C-1"}, {"megnevezés", "Csavar"}, {"BESZNETTO", 12.5}});
        if (!tarolt.isValid())
            v.prompts.expectMessage().expectMessage(); // the store's, and the exit's, which keeps the window open
        bool nyitvaMaradt = false;
        v.nyit<cikkszamform>(
            [&](cikkszamform& w) {
                ir(w, "Text12", beirt);
                lista(w, "Cikkszam").moveFirst();
                testing::kattint(w, "ex");
                nyitvaMaradt = w.isVisible();
            },
            testing::AblakVilag::Maradek::Kenyszer);
        QVERIFY2(v.prompts.done(), qPrintable(v.prompts.report()));
        QCOMPARE(nyitvaMaradt, !tarolt.isValid());
        for (const auto& u : v.prompts.shown())
            QCOMPARE(u.text, "A beírt érték nem menthető: a(z) „Beszerzési nettó ár*” mezőbe írt „" + beirt
                                 + "” túl nagy szám (legfeljebb 15 jegyű lehet)! Javítsa ki, majd mentse újra!");
        QCOMPARE(v.data.open(kBetarol)->scalar(QStringLiteral("SELECT \"BESZNETTO\" FROM \"Cikkszám\"")),
                 tarolt.isValid() ? tarolt : QVariant(12.5));
    }
};

QTEST_MAIN(TestErtekek)
#include "tst_ertekek.moc"
