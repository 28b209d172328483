// The document-text dictionary driven headless: the empty row on opening,
// the save, the replacement by an empty row, the length rule by position and
// `NyelvAktiv` on leaving.
#include "AblakVilag.h"
#include "admin/NyelvFormX.h"
#include "common/Alapbeallitasok.h"

#include <QAction>
#include <QCheckBox>
#include <QTableView>
#include <QtTest>

using namespace polvex;
using Answer = desktop::Prompts::Answer;

namespace {
const QString kParameter = QStringLiteral("parameter.mdb");
const QString kNyelv = QStringLiteral("Nyelv");

struct Vilag : testing::AblakVilag {
    Vilag() : AblakVilag(QStringLiteral("2")) {}
    NyelvFormX& nyit(std::function<void(NyelvFormX&)> lepes) { return AblakVilag::nyit<NyelvFormX>(lepes); }
    QStringList eladok() const { return oszlop(kParameter, QStringLiteral("SELECT \"Eladó\" FROM \"Nyelv\" ORDER BY rowid")); }
};

QTableView* racs(QWidget& w)
{
    return w.findChild<QTableView*>(QStringLiteral("DBGrid1"));
}
void menu(QWidget& w, const char* nev)
{
    w.findChild<QAction*>(QLatin1String(nev))->trigger();
}
// Types into the cell of the only row; returns the editor's text before
// Enter (or Esc, which leaves the cell as it was). A column that takes no
// typing opens no editor: the keys go to the grid.
QString beir(QWidget& w, int oszlop, const QString& billentyuk, bool tarol = true)
{
    QTableView* r = racs(w);
    const QModelIndex cella = r->model()->index(0, oszlop);
    r->setCurrentIndex(cella);
    r->edit(cella);
    QWidget* szerkeszto = r->indexWidget(cella);
    if (!szerkeszto) { // a column that takes no typing: the keys reach the grid
        QTest::keyClicks(r, billentyuk);
        return QStringLiteral("<no editor>");
    }
    QTest::keyClicks(szerkeszto, billentyuk);
    const QString szoveg = szerkeszto->property("text").toString();
    QTest::keyClick(szerkeszto, tarol ? Qt::Key_Return : Qt::Key_Escape);
    if (!QTest::qWaitFor([&] { return !r->indexWidget(cella); })) // stored once the editor closes
        return QStringLiteral("<editor still open>");
    return szoveg;
}
} // namespace

class TestNyelvFormX : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { alapBeallitasok(); }

    void anEmptyTableGetsAnEmptyRowAndTheSaveStoresIt()
    {
        Vilag v;
        v.nyit([&](NyelvFormX& w) {
            QCOMPARE(v.data.count(kParameter, kNyelv), 1); // before anything is typed
            beir(w, 7, QStringLiteral("Seller"));
            testing::kattint(w, "Command1");
        });
        QCOMPARE(v.eladok(), QStringList{QStringLiteral("Seller")});
        QVERIFY2(v.prompts.done(), qPrintable(v.prompts.report()));
    }

    void theEmptyRowReplacesTheDictionary_data()
    {
        QTest::addColumn<int>("valasz");
        QTest::addColumn<QStringList>("utana");
        QTest::newRow("Yes") << int(Answer::Yes) << QStringList{QStringLiteral("<Null>")};
        QTest::newRow("No") << int(Answer::No) << QStringList{QStringLiteral("Vendeur")};
    }
    void theEmptyRowReplacesTheDictionary()
    {
        QFETCH(int, valasz);
        QFETCH(QStringList, utana);
        Vilag v;
        v.data.insert(kParameter, kNyelv, {{QStringLiteral("Eladó"), QStringLiteral("Vendeur")}, {QStringLiteral("Aktív"), -1}});
        v.prompts.answer(Answer(valasz));
        v.nyit([&](NyelvFormX& w) { menu(w, "UjAdat"); });
        QCOMPARE(v.prompts.shown().at(0).text, QStringLiteral("Biztosan törli a táblázatot és kér helyette egy üreset?"));
        QCOMPARE(v.prompts.shown().at(0).title, QStringLiteral("FIGYELEM! Végleges törlés és új üres adatsor bevitelhez!"));
        QCOMPARE(v.eladok(), utana);
        QVERIFY2(v.prompts.done(), qPrintable(v.prompts.report()));
    }

    void theLengthGoesByPosition_data()
    {
        QTest::addColumn<int>("oszlop");
        QTest::addColumn<QString>("billentyuk");
        QTest::addColumn<QString>("szoveg");
        QTest::addColumn<int>("sipszok");
        QTest::newRow("position 38 takes three") << 38 << QStringLiteral("EURO") << QStringLiteral("EUR") << 1;
        QTest::newRow("the comma passes at the limit") << 38 << QStringLiteral("EUR,") << QStringLiteral("EUR,") << 0;
        // The mark past the translations takes no typing: the digit beeps,
        // the comma passes as a limit key, and nothing is typed.
        QTest::newRow("beyond the translations") << 52 << QStringLiteral("1,") << QStringLiteral("<no editor>") << 1;
    }
    void theLengthGoesByPosition()
    {
        QFETCH(int, oszlop);
        QFETCH(QString, billentyuk);
        QFETCH(QString, szoveg);
        QFETCH(int, sipszok);
        Vilag v;
        QString beirt;
        v.nyit([&](NyelvFormX& w) {
            beirt = beir(w, oszlop, billentyuk, false);
            w.SetQui(0);
        });
        QCOMPARE(beirt, szoveg);
        QCOMPARE(v.prompts.beeps(), sipszok);
    }

    void theMarkTakesNoTyping()
    {
        // The mark column opens no editor: a comma typed there (a limit key)
        // writes nothing, tells nothing, and nothing escapes the grid.
        Vilag v;
        QString beirt;
        v.nyit([&](NyelvFormX& w) {
            beirt = beir(w, 52, QStringLiteral(","));
            w.SetQui(0);
        });
        QCOMPARE(beirt, QStringLiteral("<no editor>"));
        QVERIFY(v.prompts.shown().isEmpty());
        QCOMPARE(v.oszlop(kParameter, QStringLiteral("SELECT \"Aktív\" FROM \"Nyelv\"")), QStringList{QStringLiteral("<Null>")});
        QVERIFY2(v.prompts.done(), qPrintable(v.prompts.report()));
    }

    void leavingSetsNyelvAktiv_data()
    {
        QTest::addColumn<bool>("pipa");
        QTest::newRow("ticked") << true;
        QTest::newRow("clear") << false;
    }
    void leavingSetsNyelvAktiv()
    {
        QFETCH(bool, pipa);
        Vilag v;
        QCOMPARE(ertekek().NyelvAktiv, 0);
        v.data.insert(kParameter, kNyelv, {{QStringLiteral("Aktív"), pipa ? 0 : -1}});
        v.nyit([&](NyelvFormX& w) {
            w.findChild<QCheckBox*>(QStringLiteral("Check1"))->setChecked(pipa);
            menu(w, "Kilepes");
        });
        QCOMPARE(ertekek().NyelvAktiv, pipa ? 1 : 0);
        QCOMPARE(v.oszlop(kParameter, QStringLiteral("SELECT \"Aktív\" FROM \"Nyelv\"")),
                 QStringList{pipa ? QStringLiteral("-1") : QStringLiteral("0")});
    }
};

QTEST_MAIN(TestNyelvFormX)
#include "tst_nyelvformx.moc"
