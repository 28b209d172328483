// The table service driven headless: deletion of a row and of every row
// shown, the invoiced-mark filter and marking, the stock list and its print,
// the receipt-line identifiers, the rights, and the grids' widths.
#include "AblakVilag.h"
#include "admin/SzervizFormX.h"
#include "common/Alapbeallitasok.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QtTest>

using namespace polvex;
using Answer = desktop::Prompts::Answer;

namespace {
const QString kPolvex = QStringLiteral("polvex.qxb");

struct Vilag : testing::AblakVilag {
    explicit Vilag(const QString& jogszint = QStringLiteral("2")) : AblakVilag(jogszint) {}
    SzervizFormX& nyit(std::function<void(SzervizFormX&)> lepes) { return AblakVilag::nyit<SzervizFormX>(lepes); }
    void bevet(const QVariant& cikkszam, const QVariant& mennyiseg, const QVariant& recordID = QVariant())
    {
        data.insert(kPolvex, QStringLiteral("BEVET"),
                    {{QStringLiteral("MEGNEVEZES"), QStringLiteral("Csavar")}, {QStringLiteral("Cikkszám"), cikkszam},
                     {QStringLiteral("MENNYISEG"), mennyiseg}, {QStringLiteral("recordID"), recordID}});
    }
    void kivet(const QString& nev, const QString& jel, const QVariant& cikkszam = QVariant(), double mennyiseg = 1)
    {
        data.insert(kPolvex, QStringLiteral("KIVET"),
                    {{QStringLiteral("MEGNEVEZES"), nev}, {QStringLiteral("SZAMLAZVA"), jel}, {QStringLiteral("Cikkszám"), cikkszam},
                     {QStringLiteral("MENNYISEG"), mennyiseg}});
    }
    QStringList kivetek() const
    {
        return oszlop(kPolvex, QStringLiteral("SELECT \"MEGNEVEZES\" || '/' || \"SZAMLAZVA\" FROM \"KIVET\" ORDER BY rowid"));
    }
};

int sorok(QWidget& w, const char* racs)
{
    return w.findChild<QTableView*>(QLatin1String(racs))->model()->rowCount();
}
bool engedett(QWidget& w, const char* gomb)
{
    return w.findChild<QPushButton*>(QLatin1String(gomb))->isEnabled();
}
void menu(QWidget& w, const char* nev)
{
    w.findChild<QAction*>(QLatin1String(nev))->trigger();
}
} // namespace

class TestSzervizFormX : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { alapBeallitasok(); }

    void theFilterTakesIOrNOrStar()
    {
        Vilag v;
        v.kivet(QStringLiteral("a"), QStringLiteral("N"));
        v.kivet(QStringLiteral("b"), QStringLiteral("I"));
        v.kivet(QStringLiteral("c"), QStringLiteral("N"));
        v.prompts.type(QStringLiteral("n")).type(QStringLiteral("NI")).expectMessage().type(QStringLiteral("*")).expectMessage()
            .cancelInput();
        QList<int> lathato;
        v.nyit([&](SzervizFormX& w) {
            for (int i = 0; i < 4; ++i) {
                testing::kattint(w, "Command6");
                lathato.append(sorok(w, "DBGrid2"));
            }
        });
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
            gombokTiltva = !engedett(w, "Command3") && !engedett(w, "Command4") && !engedett(w, "Command5");
            szamlazottEngedett = engedett(w, "Command6") && engedett(w, "Command1");
        });
        QCOMPARE(v.kivetek(), QStringList{QStringLiteral("a/N")});
        QVERIFY(gombokTiltva);
        QVERIFY(szamlazottEngedett);
        QCOMPARE(v.prompts.shown().at(2).text, QStringLiteral("Minden adat törölve (Deleted All)!"));
        QVERIFY2(v.prompts.done(), qPrintable(v.prompts.report()));
    }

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
            for (int r = 0; r < racs->model()->rowCount(); ++r)
                lista.append(racs->model()->index(r, 1).data().toString() + QLatin1Char(':') +
                             racs->model()->index(r, 0).data().toString());
            menu(w, "KeszletNyom");
        });
        QCOMPARE(lista, (QStringList{QStringLiteral(":7"), QStringLiteral("A1:11")}));
        QCOMPARE(v.printer.jobs.size(), 1);
        QCOMPARE(v.printer.jobs.at(0).orientation, QPageLayout::Portrait);
        QCOMPARE(v.printer.jobs.at(0).name, QStringLiteral("Szerviz"));
        QCOMPARE(v.printer.jobs.at(0).text, QStringLiteral("Készlet           Cikkszám"
                                                          "\r  7  Cikkszám: \r"
                                                          "\r  11  Cikkszám: A1\r"));
        QVERIFY2(v.prompts.done(), qPrintable(v.prompts.report()));
    }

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
            szerkesztheto = racs->model()->flags(racs->model()->index(0, 0)).testFlag(Qt::ItemIsEditable);
        });
        for (const auto& s : v.prompts.shown())
            QCOMPARE(s.title, QStringLiteral("Jogosultság szintje: 3"));
        QVERIFY(!szerkesztheto);
        QCOMPARE(v.data.count(kPolvex, QStringLiteral("BEVET")), 1);
        QCOMPARE(v.kivetek(), QStringList{QStringLiteral("a/N")});
        QVERIFY2(v.prompts.done(), qPrintable(v.prompts.report()));
    }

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
            QVERIFY(QTest::qWaitFor([&] { return szelessegek() != elotte; }));
            utana = szelessegek();
        });
        QCOMPARE(utana.at(0) - elotte.at(0), 67);
        QCOMPARE(utana.at(1) - elotte.at(1), 67);
        QCOMPARE(utana.at(2), elotte.at(2));
        QCOMPARE(utana.at(3), elotte.at(3));
    }
};

QTEST_MAIN(TestSzervizFormX)
#include "tst_szervizformx.moc"
