// A value typed into a grid's cell is stored by every way out of the window
// left at once, the cell's editor still open or closing after Enter (on the
// event loop's next pass): its exit command and its close box, over the
// country list of both partner windows, the units and the currency pairs.
#include "AblakVilag.h"
#include "partners/BeraktarozokFormX.h"
#include "partners/CimzettForm.h"
#include "reference/MennyisegiEgysegFormX.h"
#include "reference/ValutavaltoFormX.h"
#include "platform/db/Value.h"

#include <QAbstractButton>
#include <QAction>
#include <QLineEdit>
#include <QTableView>
#include <QtTest>

using namespace polvex;
using Answer = desktop::Prompts::Answer;

namespace {

// A grid window of the table: how it is opened and shown ready for typing,
// the cell typed into, its exit command, and where the value is stored.
struct RacsAblak {
    std::function<forms::Ablak&()> ablak;
    std::function<void(testing::AblakVilag&)> elokeszites; // rows and scripted prompts before the opening
    std::function<void(forms::Ablak&)> megjelenites;     // what shows the grid, inside the window
    const char* racs;
    int oszlop;
    const char* kilepes;   // the exit command, a button or a menu item
    bool ellenorzesKerdes; // the exit asks "Kéri az adatok teljes ellenőrzését?"
    QString fajl, tabla, mezo;
};

void kattint(QWidget& w, const char* nev)
{
    if (auto* b = w.findChild<QAbstractButton*>(QLatin1String(nev))) {
        QVERIFY2(b->isVisible() && b->isEnabled(), nev);
        b->click();
    } else if (auto* a = w.findChild<QAction*>(QLatin1String(nev))) {
        QVERIFY2(a->isEnabled(), nev);
        a->trigger();
    } else {
        QFAIL(nev);
    }
}

RacsAblak partnerAblak(bool beszallito)
{
    RacsAblak a;
    if (beszallito)
        a.ablak = []() -> forms::Ablak& { return forms::Ablakok::peldany<BeraktarozokFormX>(); };
    else
        a.ablak = []() -> forms::Ablak& { return forms::Ablakok::peldany<CimzettForm>(); };
    a.elokeszites = [beszallito](testing::AblakVilag& k) {
        k.data.insert(beszallito ? QStringLiteral("betarol.mdb") : QStringLiteral("kitarol.mdb"),
                      beszallito ? QStringLiteral("beraktar") : QStringLiteral("Címzett"),
                      {{beszallito ? QStringLiteral("BerNev") : QStringLiteral("CimNev"), QStringLiteral("Alfa")},
                       {QStringLiteral("recordID"), 1}});
        k.prompts.type(QStringLiteral("magy")); // the country search
    };
    a.megjelenites = [](forms::Ablak& w) { kattint(w, "Command1"); };
    a.racs = "DBGrid2";
    a.oszlop = 1;
    a.kilepes = "Kilepes";
    a.ellenorzesKerdes = true;
    a.fajl = QStringLiteral("betarol.mdb");
    a.tabla = QStringLiteral("Orszagjel");
    a.mezo = QStringLiteral("Ország");
    return a;
}

// A window whose one grid, DBGrid1, lists a table that holds one row.
template <typename T>
RacsAblak listaAblak(const char* kilepes, const QString& fajl, const QString& tabla, const QVariantMap& sor, int oszlop,
                     const QString& mezo)
{
    RacsAblak a;
    a.ablak = []() -> forms::Ablak& { return forms::Ablakok::peldany<T>(); };
    a.elokeszites = [fajl, tabla, sor](testing::AblakVilag& k) { k.data.insert(fajl, tabla, sor); };
    a.megjelenites = [](forms::Ablak&) {};
    a.racs = "DBGrid1";
    a.oszlop = oszlop;
    a.kilepes = kilepes;
    a.ellenorzesKerdes = false;
    a.fajl = fajl;
    a.tabla = tabla;
    a.mezo = mezo;
    return a;
}

} // namespace

Q_DECLARE_METATYPE(RacsAblak)

class TestKilepesRacsCella : public QObject {
    Q_OBJECT

private slots:
    void aTypedCellIsStoredByAnImmediateExit_data()
    {
        QTest::addColumn<RacsAblak>("a");
        QTest::addColumn<bool>("bezarogomb");
        QTest::addColumn<QString>("ertek");
        QTest::addColumn<bool>("enter");
        const QList<std::tuple<const char*, RacsAblak, QString>> ablakok{
            {"supplier country list", partnerAblak(true), QStringLiteral("Proba")},
            {"recipient country list", partnerAblak(false), QStringLiteral("Proba")},
            {"units",
             listaAblak<MennyisegiEgysegFormX>("Command8", QStringLiteral("polvex.qxb"), QStringLiteral("MennyisegiEgyseg"),
                                               {{QStringLiteral("Kod"), QStringLiteral("db")},
                                                {QStringLiteral("MennyiségiEgység"), QStringLiteral("darab")}},
                                               1, QStringLiteral("MennyiségiEgység")),
             QStringLiteral("Proba")},
            {"currency pairs",
             listaAblak<ValutavaltoFormX>("Kilepes", QStringLiteral("parameter.mdb"), QStringLiteral("Valutavalto"),
                                          {{QStringLiteral("Mit"), QStringLiteral("EUR")}, {QStringLiteral("Mire"), QStringLiteral("HUF")}},
                                          0, QStringLiteral("Mit")),
             QStringLiteral("USD")}};
        for (const auto& [nev, a, ertek] : ablakok)
            for (const bool bezarogomb : {false, true})
                for (const bool enter : {true, false})
                    QTest::newRow(qPrintable(QStringLiteral("%1, %2, %3")
                                                 .arg(QLatin1String(nev), bezarogomb ? QStringLiteral("close box") : QStringLiteral("exit command"),
                                                      enter ? QStringLiteral("Enter") : QStringLiteral("editor open"))))
                        << a << bezarogomb << ertek << enter;
    }

    void aTypedCellIsStoredByAnImmediateExit()
    {
        QFETCH(RacsAblak, a);
        QFETCH(bool, bezarogomb);
        QFETCH(QString, ertek);
        QFETCH(bool, enter);
        testing::AblakVilag k;
        a.elokeszites(k);
        if (a.ellenorzesKerdes)
            k.prompts.answer(Answer::No);
        forms::Ablak& w = a.ablak();
        bool bezarult = false;
        testing::nyitva(w, [&] {
            a.megjelenites(w);
            auto* racs = w.findChild<QTableView*>(QLatin1String(a.racs));
            QVERIFY(racs && racs->isVisible());
            const int sor = qMax(0, racs->currentIndex().row());
            const QModelIndex cella = racs->model()->index(sor, a.oszlop);
            QLineEdit* szerkeszto = testing::cellaSzerkeszto(*racs, cella);
            QVERIFY(szerkeszto);
            QTest::keyClicks(szerkeszto, ertek);
            if (enter)
                QTest::keyClick(szerkeszto, Qt::Key_Return);
            // Left at once, with no pass of the event loop after the typing.
            if (bezarogomb)
                w.close();
            else
                kattint(w, a.kilepes);
            bezarult = !w.isVisible();
        });
        QVERIFY2(k.prompts.done(), qPrintable(k.prompts.report()));
        QVERIFY(bezarult);
        QCOMPARE(k.data.count(a.fajl, a.tabla, QStringLiteral("%1 = ?").arg(db::quoteIdentifier(a.mezo)), {ertek}), 1);
    }
};

QTEST_MAIN(TestKilepesRacsCella)
#include "tst_kilepesracscella.moc"
