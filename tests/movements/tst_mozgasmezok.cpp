// The field rules of the receipt and issue windows, box by box: the keys
// each box takes, its greatest length, the "0" of an emptied number box,
// the focus colour, and the three online-invoice checks with their messages.
#include "MozgasTeszt.h"
#include "common/DobozRutinok.h"
#include "movements/KivetFormX.h"
#include "movements/UjZirFormX.h"

#include <QApplication>

using namespace polvex;
using namespace mozgasteszt;
using Answer = desktop::Prompts::Answer;

namespace {

// Opens the window on one line, active, and runs `lepes` in it.
void ablakban(Vilag& v, const QString& ablak, const std::function<void(forms::Ablak&)>& lepes)
{
    // The receipt window does not open while the article table is empty, so an article comes
    // first.
    v.cikk(QStringLiteral("C-1"), QStringLiteral("Csavar"));
    // The answer is queued before the window opens, because the question comes up during the
    // opening; No keeps the receipt window on the line made below instead of beginning a new one.
    v.prompts.answer(Answer::No);
    auto futtat = [&](forms::Ablak& w) {
        w.activateWindow();
        // A failed QVERIFY returns from this lambda alone: the step is then skipped, its results
        // keep their starting values, and the caller's comparisons still run.
        QVERIFY(QTest::qWaitForWindowActive(&w));
        lepes(w);
        w.SetQui(0); // closed without the exit routine: the line stays as it is
    };
    if (ablak == QLatin1String("UjZirFormX")) {
        v.bevet(QStringLiteral("Csavar"), 1.0);
        v.nyit<UjZirFormX>(futtat);
    } else {
        v.kivet(QStringLiteral("Csavar"), 1.0);
        v.nyit<KivetFormX>(futtat);
    }
}

// A box without rules of its own to leave into.
const char* kimenet(const QString& ablak) { return ablak == QLatin1String("UjZirFormX") ? "Text6" : "Text13"; }

} // namespace

// The two table-driven tests go through ablakban: a step gathers texts, colours and beeps inside
// the window, and the comparisons follow after it has closed, so a wrong value does not leave the
// window open.
class TestMozgasMezok : public QObject {
    Q_OBJECT

private slots:
    void boxRules_data()
    {
        // A key counts as refused when it beeps. A key beyond the box's length is dropped without
        // a beep, so a row can lose characters and still expect 0 refused keys.
        QTest::addColumn<QString>("ablak");
        QTest::addColumn<QString>("doboz");
        QTest::addColumn<QString>("gepelt");   // typed into the emptied box
        QTest::addColumn<QString>("bevitt");   // what the box holds then
        QTest::addColumn<QString>("elhagyva"); // and after leaving it
        QTest::addColumn<int>("sipszo");       // refused keys
        const QString b = QStringLiteral("UjZirFormX"), k = QStringLiteral("KivetFormX");
        // The point is refused with one beep and the digits around it close up: -1.5 becomes -15.
        QTest::newRow("receipt quantity: signed, no point, stays empty") << b << "Text5" << "-1.5" << "-15" << "-15" << 1;
        QTest::newRow("receipt quantity left empty") << b << "Text5" << "" << "" << "" << 0;
        QTest::newRow("receipt net price left empty: 0") << b << "Text7" << "" << "" << "0" << 0;
        QTest::newRow("receipt selling VAT: signed, with a fraction, as an article's") << b << "Text8" << "-2,75a" << "-2,75" << "-2,75" << 1;
        QTest::newRow("receipt selling VAT left empty: 0") << b << "Text8" << "" << "" << "0" << 0;
        QTest::newRow("receipt purchase price left empty: 0") << b << "Text9" << "" << "" << "0" << 0;
        QTest::newRow("receipt purchase VAT: sign and comma, as an order's") << b << "Text10" << "-1,25" << "-1,25" << "-1,25" << 0;
        QTest::newRow("receipt taken-over amount: empty 0") << b << "Text92" << "" << "" << "0" << 0;
        // Seven digits go into a six-character box: the 7 is dropped silently, which is why the
        // last column is 0.
        QTest::newRow("receipt taken-over amount typed") << b << "Text92" << "1234567" << "123456" << "123456" << 0;
        QTest::newRow("receipt tariff number: any ten, as an order's") << b << "Text15" << "8471.30-12a" << "8471.30-12" << "8471.30-12" << 0;
        QTest::newRow("receipt postcode: any seven, as a supplier's or an order's") << b << "Text17" << "D-52062x" << "D-52062" << "D-52062" << 0;
        QTest::newRow("receipt currency: three") << b << "Text27" << "EURO" << "EUR" << "EUR" << 0;
        // The upper case is made on leaving: the box holds "tire" while it has the focus and
        // "TIRE" afterwards.
        QTest::newRow("receipt product stream: upper case") << b << "Text93" << "tire" << "tire" << "TIRE" << 0;
        QTest::newRow("receipt OTHER_CHEMICAL fits") << b << "Text93" << "OTHER_CHEMICAL" << "OTHER_CHEMICAL" << "OTHER_CHEMICAL" << 0;
        QTest::newRow("receipt operation: upper case") << b << "Text94" << "Deposit" << "Deposit" << "DEPOSIT" << 0;
        QTest::newRow("receipt take-over code as written") << b << "Text91" << "02_aa" << "02_aa" << "02_aa" << 0;
        QTest::newRow("issue quantity: no 0 when empty") << k << "Text2" << "" << "" << "" << 0;
        QTest::newRow("issue VAT: signed, as an article's or an order's") << k << "Text5" << "-27,5" << "-27,5" << "-27,5" << 0;
        QTest::newRow("issue discount: signed, two") << k << "Text6" << "1a2" << "12" << "12" << 1;
        // Two different reasons meet in one row: the digit is refused with the one beep, then the
        // i fills the single place and the star is dropped without a beep.
        QTest::newRow("issue invoiced mark: no digits, one mark") << k << "Text21" << "1i*" << "i" << "i" << 1;
        QTest::newRow("issue postcode: any seven, as an order's") << k << "Text14" << "A-1010xy" << "A-1010x" << "A-1010x" << 0;
        QTest::newRow("issue net price: no point") << k << "Text4" << "1.5" << "15" << "15" << 1;
    }
    void boxRules()
    {
        QFETCH(QString, ablak);
        QFETCH(QString, doboz);
        QFETCH(QString, gepelt);
        QFETCH(QString, bevitt);
        QFETCH(QString, elhagyva);
        QFETCH(int, sipszo);
        Vilag v;
        QString kapott, vegul;
        QColor bent, kint;
        int sipok = 0;
        ablakban(v, ablak, [&](forms::Ablak& w) {
            QLineEdit* e = mozgasteszt::doboz(w, qPrintable(doboz));
            // A disabled box takes neither the focus nor typed keys, so it is enabled whatever the
            // line's state.
            e->setEnabled(true);
            e->clear();
            e->setFocus();
            bent = hatterSzin(e);
            // The opening question may have beeped already, so the beeps of the keys are taken as
            // a difference.
            const int elotte = v.prompts.beeps();
            QTest::keyClicks(e, gepelt);
            sipok = v.prompts.beeps() - elotte;
            kapott = e->text();
            // Moving the focus runs the leaving rules, such as the 0 of an emptied price or the
            // upper case, so the text and the colour are read again after it.
            mozgasteszt::doboz(w, kimenet(ablak))->setFocus();
            vegul = e->text();
            kint = hatterSzin(e);
        });
        QCOMPARE(kapott, bevitt);
        QCOMPARE(vegul, elhagyva);
        QCOMPARE(sipok, sipszo);
        if (doboz != QLatin1String("Text24")) {
            QCOMPARE(bent, szinek::fokusz());
            QCOMPARE(kint, szinek::ablakHatter());
        }
    }

    void onlineInvoiceChecks_data()
    {
        QTest::addColumn<QString>("doboz");
        QTest::addColumn<QString>("gepelt");
        QTest::addColumn<QString>("uzenet");
        QTest::newRow("take-over code in other case") << "Text91" << "02_AA"
            << "Hibás bevitel: csak üres vagy 01,02_aa,02_ab,02_b,02_c,02_d,02_ea,02_eb,02_fa,02_fb,02_ga,02_gb lehet!";
        // The leading blank is not trimmed away: " 01" is refused although 01 is on the list.
        QTest::newRow("take-over code with a blank") << "Text91" << " 01"
            << "Hibás bevitel: csak üres vagy 01,02_aa,02_ab,02_b,02_c,02_d,02_ea,02_eb,02_fa,02_fb,02_ga,02_gb lehet!";
        QTest::newRow("product stream") << "Text93" << "GLASS"
            << "Hibás bevitel: csak üres vagy BATTERY, PACKAGING, OTHER_PETROL, ELECTRONIC, TIRE, COMMERCIAL, PLASTIC, OTHER_CHEMICAL, PAPER lehet!";
        // The beginning of a listed word is not enough: DEPO fails where DEPOSIT is accepted.
        QTest::newRow("product-fee operation") << "Text94" << "DEPO" << "Hibás bevitel: csak üres, DEPOSIT vagy REFUND lehet!";
    }
    void onlineInvoiceChecks()
    {
        QFETCH(QString, doboz);
        QFETCH(QString, gepelt);
        QFETCH(QString, uzenet);
        Vilag v;
        QString vegul;
        ablakban(v, QStringLiteral("UjZirFormX"), [&](forms::Ablak& w) {
            QLineEdit* e = mozgasteszt::doboz(w, qPrintable(doboz));
            e->setFocus();
            // setText goes round the key rules, so what is tested here is the check made on
            // leaving.
            e->setText(gepelt);
            v.prompts.expectMessage();
            mozgasteszt::doboz(w, "Text6")->setFocus();
            vegul = e->text();
        });
        QVERIFY2(v.prompts.done(), qPrintable(v.prompts.report()));
        QCOMPARE(v.prompts.shown().last().text, uzenet);
        QCOMPARE(v.prompts.shown().last().title, QStringLiteral("FIGYELEM! KEZELŐI HIBA!"));
        QCOMPARE(v.prompts.shown().last().icon, desktop::Prompts::Icon::Critical);
        // The box is emptied after the message. vegul starts empty as well, so it is the message
        // checks above that show the step ran.
        QCOMPARE(vegul, QString());
    }

    // A value the program puts into a box is never cut to the box's length:
    // the article's six-digit taken-over amount reaches the line whole.
    void aPickedValueIsNotCut()
    {
        Vilag v;
        v.cikk(QStringLiteral("C-1"), QStringLiteral("Csavar"), {{QStringLiteral("NAVAtvallaltOsszeg"), 123456.0},
                                                                 {QStringLiteral("NAVAtvallalas"), QStringLiteral("02_gb")}});
        // The line has no name yet, so the article pick fills it without the overwrite question,
        // and one queued answer is enough.
        const qint64 sor = v.bevet(QString(QLatin1String("")), 1.0);
        v.prompts.answer(Answer::No);
        v.nyit<UjZirFormX>([&](UjZirFormX& w) {
            duplaKattintas(w, "DBGrid2", 0);
            QCOMPARE(szoveg(w, "Text92"), QStringLiteral("123456"));
            menu(w, "Kilepes");
        });
        QCOMPARE(v.ertek(kPolvex, QStringLiteral("SELECT \"NAVAtvallaltOsszeg\" FROM \"BEVET\" WHERE rowid = ?"), {sor}).toDouble(),
                 123456.0);
    }
};

// The Q_OBJECT class stands in a .cpp file, so its generated moc code is included below; without
// it the program does not link.
QTEST_MAIN(TestMozgasMezok)
#include "tst_mozgasmezok.moc"
