// The exit clean-ups of the receipt, issue and work-sheet windows, with a
// second connection playing another workstation on the same folder: each
// window removes its own unfinished lines (and the line an order window
// added for it), and never a line another workstation added today, also
// when that line came after the other deleted this window's top line, on a
// folder that gives the freed row id to the next line too (one made before
// the row-id guard, not yet renewed): there the line's identifier tells it
// from the window's own.
#include "AblakVilag.h"
#include "movements/KivetFormX.h"
#include "movements/UjZirFormX.h"
#include "platform/db/Database.h"
#include "platform/db/RowIds.h"
#include "platform/forms/DataControl.h"
#include "production/GyartasFormX.h"
#include "shell/ProgramErtekek.h"

#include <QLineEdit>
#include <QtTest>

using namespace polvex;
using Answer = desktop::Prompts::Answer;

namespace {

const QString kPolvex = QStringLiteral("polvex.qxb");

enum class Ablak { Bevet, Kivet, Gyartas };
enum class Eset {
    SajatUres,          // the window's own new line, left unfinished
    RendelesSora,       // the line the order window added and handed over
    MasikAzUjraadottAzonositon, // another workstation's new line after this window's top line was deleted
    MasikAFelszabadultAzonositon, // the same on a folder without the row-id guard: the line takes the freed row id
    MasikUgyanazonLapon, // the same, the line on this window's work sheet
    MasikMaiNullaSora,  // another workstation's line of today at zero, the window only viewing
    MasikRegiNapiSora,  // another workstation's unfinished line of an earlier day, added while the window was open
};

// What each window's table holds, as the windows of either workstation write it.
struct Tabla {
    QString nev;
    QString adatvezerlo;
    QVariantMap masikUjSora; // another workstation's line as its window adds it
    QVariantMap regiNullaSor; // a line of an earlier day left at zero
};

Tabla tabla(Ablak a, const QDate& ma)
{
    const QDate tegnap = ma.addDays(-1);
    switch (a) {
    case Ablak::Bevet:
        return {QStringLiteral("BEVET"), QStringLiteral("BevetData"),
                {{"BEDATUM", ma}, {"GKTIPUS", "másik"}},
                {{"BEDATUM", tegnap}, {"MEGNEVEZES", "Csavar"}, {"MENNYISEG", 0.0}}};
    case Ablak::Kivet:
        return {QStringLiteral("KIVET"), QStringLiteral("KivetData"), {{"GKTIPUS", "másik"}},
                {{"KIDATUM", tegnap}, {"MEGNEVEZES", "Csavar"}, {"MENNYISEG", 0.0}}};
    case Ablak::Gyartas:
        return {QStringLiteral("GyartasMunkalap"), QStringLiteral("GyartData"),
                {{"recordID", "20243537290.5"}, {"LapotKitöltö", "Más"}, {"MennyEgys", "DB"}, {"NytDátum", ma},
                 {"Dátum", ma}, {"GépMegnevezés", "másik"}},
                {{"recordID", "20243437230"}, {"MennyEgys", "DB"}, {"NytDátum", tegnap}, {"Dátum", tegnap}}};
    }
    return {};
}

// Opens the window (answering its opening question with `uj`), runs `lepes`
// on it and its list, and leaves it by its close box.
void futtat(testing::AblakVilag& v, Ablak a, bool uj, const std::function<void(forms::Ablak&, forms::DataControl&)>& lepes,
            bool uzenet = false)
{
    const auto lista = [](forms::Ablak& w, const char* nev) -> forms::DataControl& {
        return *w.findChild<forms::DataControl*>(QLatin1String(nev));
    };
    switch (a) {
    case Ablak::Bevet:
        v.prompts.answer(uj ? Answer::Yes : Answer::No);
        v.nyit<UjZirFormX>([&](UjZirFormX& w) { lepes(w, lista(w, "BevetData")); });
        break;
    case Ablak::Kivet:
        v.prompts.answer(uj ? Answer::Yes : Answer::No);
        if (uzenet)
            v.prompts.expectMessage();
        v.nyit<KivetFormX>([&](KivetFormX& w) { lepes(w, lista(w, "KivetData")); });
        break;
    case Ablak::Gyartas: // an empty table starts a new sheet as the window opens
        v.nyit<GyartasFormX>([&](GyartasFormX& w) { lepes(w, lista(w, "GyartData")); });
        break;
    }
}

} // namespace

Q_DECLARE_METATYPE(Ablak)
Q_DECLARE_METATYPE(Eset)

class TestKilepesiTakaritas : public QObject {
    Q_OBJECT

private slots:
    void onlyItsOwnLinesAndThoseOfEarlierDays_data()
    {
        QTest::addColumn<Ablak>("ablak");
        QTest::addColumn<Eset>("eset");
        QTest::addColumn<bool>("marad");
        const struct {
            const char* nev;
            Ablak ablak;
        } ablakok[] = {{"receipt", Ablak::Bevet}, {"issue", Ablak::Kivet}, {"work sheet", Ablak::Gyartas}};
        for (const auto& a : ablakok) {
            const QByteArray n(a.nev);
            QTest::newRow(n + ": own empty line") << a.ablak << Eset::SajatUres << false;
            if (a.ablak != Ablak::Gyartas)
                QTest::newRow(n + ": the order window's line") << a.ablak << Eset::RendelesSora << false;
            QTest::newRow(n + ": another's new line after the top one was deleted")
                << a.ablak << Eset::MasikAzUjraadottAzonositon << true;
            QTest::newRow(n + ": another's new line at the freed row id, no row-id guard")
                << a.ablak << Eset::MasikAFelszabadultAzonositon << true;
            if (a.ablak == Ablak::Gyartas)
                QTest::newRow(n + ": another's new line of the same sheet after the top one was deleted")
                    << a.ablak << Eset::MasikUgyanazonLapon << true;
            QTest::newRow(n + ": another's zero line of today, viewed") << a.ablak << Eset::MasikMaiNullaSora << true;
            // A window left open over midnight: the line another workstation
            // added yesterday evening is of an earlier day at the exit.
            QTest::newRow(n + ": another's unfinished line of an earlier day, added while open")
                << a.ablak << Eset::MasikRegiNapiSora << true;
        }
    }
    void onlyItsOwnLinesAndThoseOfEarlierDays()
    {
        QFETCH(Ablak, ablak);
        QFETCH(Eset, eset);
        QFETCH(bool, marad);
        testing::AblakVilag v(QStringLiteral("2"), QStringLiteral("Kovács"));
        const Tabla t = tabla(ablak, v.clock.today());
        auto masik = v.data.open(kPolvex); // the other workstation's connection
        v.data.insert(QStringLiteral("betarol.mdb"), QStringLiteral("Cikkszám"),
                      {{"cikkszám", "C-7"}, {"megnevezés", "Csavar"}});
        // A finished line that every clean-up keeps, so that the list never empties.
        if (ablak == Ablak::Kivet)
            v.data.insert(kPolvex, t.nev, {{"KIDATUM", v.clock.today().addDays(-2)}, {"MEGNEVEZES", "Alátét"}, {"MENNYISEG", 4.0}});

        qint64 sor = 0;
        QString jel; // what tells the line apart from another at its row id
        switch (eset) {
        case Eset::SajatUres:
            futtat(v, ablak, true, [&](forms::Ablak&, forms::DataControl& l) { sor = l.rs().bookmark(); });
            break;
        case Eset::RendelesSora: {
            QVariantMap m = ablak == Ablak::Bevet
                                ? QVariantMap{{"BEDATUM", v.clock.today()}, {"MEGNEVEZES", ""}, {"MENNYISEG", 3.0}}
                                : QVariantMap{{"KIDATUM", v.clock.today()}, {"MEGNEVEZES", "Csavar"}, {"MENNYISEG", 0.0}};
            sor = v.data.insert(kPolvex, t.nev, m);
            ertekek().MozgasSorAtadas.atad({t.nev, sor});
            futtat(v, ablak, false, [](forms::Ablak&, forms::DataControl&) {});
            break;
        }
        case Eset::MasikAzUjraadottAzonositon:
        case Eset::MasikAFelszabadultAzonositon:
        case Eset::MasikUgyanazonLapon: {
            // The issue window views an old zero line; the others make a line
            // of their own and store it. The other workstation then deletes
            // that line, the top one, and adds its own: it never gets the
            // freed row id, but where the folder has no row-id guard.
            const bool orNelkul = eset == Eset::MasikAFelszabadultAzonositon;
            if (orNelkul)
                for (const QString& o : db::rowIdTriggers(t.nev))
                    masik->execute(QStringLiteral("DROP TRIGGER %1").arg(db::quoteIdentifier(o)));
            if (ablak == Ablak::Kivet)
                v.data.insert(kPolvex, t.nev, t.regiNullaSor);
            futtat(v, ablak, ablak != Ablak::Kivet, [&](forms::Ablak&, forms::DataControl& l) {
                QVERIFY(l.storePending());
                const qint64 sajat = l.rs().bookmark();
                QCOMPARE(v.data.count(kPolvex, t.nev, QStringLiteral("rowid > %1").arg(sajat)), 0);
                QVariantMap masikSora = t.masikUjSora;
                if (eset == Eset::MasikUgyanazonLapon)
                    masikSora.insert(QStringLiteral("recordID"), l.rs().value(QStringLiteral("recordID")));
                masik->execute(QStringLiteral("DELETE FROM \"%1\" WHERE rowid = ?").arg(t.nev), {sajat});
                sor = v.data.insert(kPolvex, t.nev, masikSora);
                if (orNelkul)
                    QCOMPARE(sor, sajat);
                else
                    QVERIFY(sor > sajat);
            });
            jel = QStringLiteral("másik");
            break;
        }
        case Eset::MasikMaiNullaSora: {
            QVariantMap m = t.masikUjSora;
            if (ablak != Ablak::Gyartas)
                m.insert(QStringLiteral("MENNYISEG"), 0.0);
            if (ablak == Ablak::Kivet)
                m.insert(QStringLiteral("KIDATUM"), v.clock.today()); // stored once at zero
            sor = v.data.insert(kPolvex, t.nev, m);
            futtat(v, ablak, false, [&](forms::Ablak&, forms::DataControl& l) { QCOMPARE(l.rs().bookmark(), sor); });
            jel = QStringLiteral("másik");
            break;
        }
        case Eset::MasikRegiNapiSora: {
            QVariantMap m = t.regiNullaSor;
            m.insert(ablak == Ablak::Gyartas ? QStringLiteral("GépMegnevezés") : QStringLiteral("GKTIPUS"),
                     QStringLiteral("másik"));
            // The receipt window on an empty table starts a line of its own.
            futtat(v, ablak, ablak == Ablak::Bevet,
                   [&](forms::Ablak&, forms::DataControl&) { sor = v.data.insert(kPolvex, t.nev, m); });
            jel = QStringLiteral("másik");
            break;
        }
        }
        if (QTest::currentTestFailed())
            return;
        QVERIFY2(v.prompts.done(), qPrintable(v.prompts.report()));
        QVERIFY(sor > 0);
        const QString jelOszlop = ablak == Ablak::Gyartas ? QStringLiteral("GépMegnevezés") : QStringLiteral("GKTIPUS");
        QString feltetel = QStringLiteral("rowid = %1").arg(sor);
        if (!jel.isEmpty())
            feltetel += QStringLiteral(" AND \"%1\" = '%2'").arg(jelOszlop, jel);
        QCOMPARE(v.data.count(kPolvex, t.nev, feltetel), marad ? 1 : 0);
        QVERIFY(!ertekek().MozgasSorAtadas.van()); // taken once, never left for a later opening
    }

    // A line of an earlier day left unfinished goes with any exit; one the
    // window was not opened on stays in the issue window, which touches only
    // its current line.
    void linesOfEarlierDays_data()
    {
        QTest::addColumn<Ablak>("ablak");
        QTest::newRow("receipt") << Ablak::Bevet;
        QTest::newRow("issue") << Ablak::Kivet;
        QTest::newRow("work sheet") << Ablak::Gyartas;
    }
    void linesOfEarlierDays()
    {
        QFETCH(Ablak, ablak);
        testing::AblakVilag v(QStringLiteral("2"), QStringLiteral("Kovács"));
        const Tabla t = tabla(ablak, v.clock.today());
        v.data.insert(QStringLiteral("betarol.mdb"), QStringLiteral("Cikkszám"),
                      {{"cikkszám", "C-7"}, {"megnevezés", "Csavar"}});
        const qint64 regi = v.data.insert(kPolvex, t.nev, t.regiNullaSor);
        // The issue window says when its only line is gone: "Minden adat törölve (Deleted All)!"
        futtat(v, ablak, false, [&](forms::Ablak&, forms::DataControl& l) { QCOMPARE(l.rs().bookmark(), regi); },
               ablak == Ablak::Kivet);
        QVERIFY2(v.prompts.done(), qPrintable(v.prompts.report()));
        QCOMPARE(v.data.count(kPolvex, t.nev), 0);
    }
};

QTEST_MAIN(TestKilepesiTakaritas)
#include "tst_kilepesitakaritas.moc"
