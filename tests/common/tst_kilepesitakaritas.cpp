// The exit clean-ups of the receipt, issue and work-sheet windows, with a
// second connection playing another workstation on the same folder: each
// window removes its own unfinished lines (and the line an order window
// added for it), and never a line another workstation added today, also
// when that line came after the other deleted this window's top line, on a
// folder that gives the freed row id to the next line too (one made before
// the row-id guard, not yet renewed): there the line's identifier tells it
// from the window's own.
#include "AblakVilag.h"
#include "AdatKep.h"
#include "app/Futtatas.h"
#include "common/KilepesLezaras.h"
#include "platform/desktop/FolderLock.h"
#include "movements/KivetFormX.h"
#include "movements/UjZirFormX.h"
#include "platform/db/Database.h"
#include "platform/db/RowIds.h"
#include "platform/forms/DataControl.h"
#include "production/GyartasFormX.h"
#include "shell/ProgramErtekek.h"

#include <QAbstractButton>
#include <QAction>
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

// The window's exit command: the menu item "Kilépés" of the receipt window,
// the button of the others.
void kilepesParancs(forms::Ablak& w)
{
    if (auto* a = w.findChild<QAction*>(QStringLiteral("Kilepes")))
        a->trigger();
    else if (auto* b = w.findChild<QAbstractButton*>(QStringLiteral("Kilepes")))
        b->click();
    else
        QFAIL("no exit command");
}

// A finished line of today that the window opens on; its row id.
qint64 keszSor(testing::AblakVilag& v, Ablak a, const Tabla& t)
{
    const QDate ma = v.clock.today();
    QVariantMap kesz;
    switch (a) {
    case Ablak::Bevet: kesz = {{"BEDATUM", ma}, {"MEGNEVEZES", "Csavar"}, {"MENNYISEG", 10.0}}; break;
    case Ablak::Kivet: kesz = {{"KIDATUM", ma}, {"MEGNEVEZES", "Csavar"}, {"MENNYISEG", 4.0}}; break;
    case Ablak::Gyartas:
        kesz = {{"recordID", "20243437230"}, {"Terméknév", "Doboz"}, {"MennyEgys", "DB"}, {"NytDátum", ma}, {"Dátum", ma}};
        break;
    }
    return v.data.insert(kPolvex, t.nev, kesz);
}

// What keeps the exit's store from storing the typing.
enum class Akadaly { TulHosszu, NemSzam, Zarolas };

} // namespace

Q_DECLARE_METATYPE(Akadaly)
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

    // An exit whose store fails keeps the window open on the typing, by its
    // exit command and by its close box alike; the next exit, once the
    // store can succeed, stores it and closes.
    void aRefusedStoreAtTheExitKeepsTheTyping_data()
    {
        QTest::addColumn<Ablak>("ablak");
        QTest::addColumn<QString>("doboz");
        QTest::addColumn<Akadaly>("akadaly");
        QTest::addColumn<bool>("bezarogomb");
        for (const bool b : {false, true}) {
            const QByteArray m = b ? " (close box)" : " (exit command)";
            QTest::newRow("receipt: 260 letters for the seller" + m) << Ablak::Bevet << "Text16" << Akadaly::TulHosszu << b;
            QTest::newRow("receipt: another's lock" + m) << Ablak::Bevet << "Text16" << Akadaly::Zarolas << b;
            QTest::newRow("issue: 260 letters for the recipient" + m) << Ablak::Kivet << "Text13" << Akadaly::TulHosszu << b;
            QTest::newRow("issue: another's lock" + m) << Ablak::Kivet << "Text13" << Akadaly::Zarolas << b;
            QTest::newRow("work sheet: a number box's letters" + m) << Ablak::Gyartas << "Text11" << Akadaly::NemSzam << b;
            QTest::newRow("work sheet: another's lock" + m) << Ablak::Gyartas << "Text5" << Akadaly::Zarolas << b;
        }
    }
    void aRefusedStoreAtTheExitKeepsTheTyping()
    {
        QFETCH(Ablak, ablak);
        QFETCH(QString, doboz);
        QFETCH(Akadaly, akadaly);
        QFETCH(bool, bezarogomb);
        testing::AblakVilag v(QStringLiteral("2"), QStringLiteral("Kovács"));
        const Tabla t = tabla(ablak, v.clock.today());
        v.data.insert(QStringLiteral("betarol.mdb"), QStringLiteral("Cikkszám"), {{"cikkszám", "C-7"}, {"megnevezés", "Csavar"}});
        const qint64 sor = keszSor(v, ablak, t);
        const QString gepelt = akadaly == Akadaly::TulHosszu ? QString(260, QLatin1Char('x'))
                               : akadaly == Akadaly::NemSzam ? QStringLiteral("x")
                                                             : QStringLiteral("Kovács Kft.");
        const QString javitott = akadaly == Akadaly::NemSzam ? QStringLiteral("12") : QStringLiteral("Kovács Kft.");
        const QString oszlop = ablak == Ablak::Bevet ? QStringLiteral("ELADONEV")
                               : ablak == Ablak::Kivet ? QStringLiteral("VEVONEV")
                               : akadaly == Akadaly::NemSzam ? QStringLiteral("HotMelt")
                                                             : QStringLiteral("GépMegnevezés");
        const int varakozas = db::Database::busyTimeoutMs();
        db::Database::setBusyTimeoutMs(100);
        auto masik = v.data.open(kPolvex);
        // The opening question (futtat answers it: the window views the
        // line), then the store's failure, once.
        const auto hiba = [&v] { v.prompts.expectMessage(); };
        bool nyitvaMaradt = false;
        QString maradt;
        QStringList kiirtak;
        if (ablak == Ablak::Gyartas)
            hiba();
        futtat(v, ablak, false, [&](forms::Ablak& w, forms::DataControl& l) {
            db::Database::setBusyTimeoutMs(varakozas);
            if (ablak != Ablak::Gyartas)
                hiba();
            QCOMPARE(l.rs().bookmark(), sor);
            auto* d = w.findChild<QLineEdit*>(doboz);
            QVERIFY(d);
            d->setMaxLength(32767);
            d->setText(gepelt);
            std::optional<db::WriteTransaction> zar;
            if (akadaly == Akadaly::Zarolas)
                zar.emplace(*masik);
            if (bezarogomb)
                w.close();
            else
                kilepesParancs(w);
            nyitvaMaradt = w.isVisible() && w.kilepesOr() != 0;
            maradt = d->text();
            zar.reset();
            kiirtak = v.oszlop(kPolvex, QStringLiteral("SELECT \"%1\" FROM \"%2\" WHERE rowid = ?").arg(oszlop, t.nev), {sor});
            // Mended, the next exit stores it and closes.
            d->setText(javitott);
            kilepesParancs(w);
            QVERIFY(!w.isVisible());
        });
        db::Database::setBusyTimeoutMs(varakozas);
        if (QTest::currentTestFailed())
            return;
        QVERIFY2(v.prompts.done(), qPrintable(v.prompts.report()));
        QVERIFY(nyitvaMaradt);
        QCOMPARE(maradt, gepelt);
        QCOMPARE(kiirtak, QStringList{QStringLiteral("<Null>")}); // nothing of the typing was stored
        QCOMPARE(v.oszlop(kPolvex, QStringLiteral("SELECT \"%1\" FROM \"%2\" WHERE rowid = ?").arg(oszlop, t.nev), {sor}),
                 QStringList{javitott});
        QCOMPARE(v.data.count(kPolvex, t.nev), 1); // the line was not taken for an unfinished one
    }

    // A user of level 3 may store nothing: what stands changed in a box at
    // the exit (put there past the box's read-only state, as the program's
    // own code or a screen reader could) is the rights' refusal, dropped
    // without a word, and the window closes at the first exit, by its exit
    // command and by its close box alike; the line stays as stored.
    void editsTheRightsRefuseLetTheWindowGo_data()
    {
        QTest::addColumn<Ablak>("ablak");
        QTest::addColumn<QString>("doboz");
        QTest::addColumn<bool>("bezarogomb");
        for (const bool b : {false, true}) {
            const QByteArray m = b ? " (close box)" : " (exit command)";
            QTest::newRow("receipt" + m) << Ablak::Bevet << "Text16" << b;
            QTest::newRow("issue" + m) << Ablak::Kivet << "Text13" << b;
            QTest::newRow("work sheet" + m) << Ablak::Gyartas << "Text5" << b;
        }
    }
    void editsTheRightsRefuseLetTheWindowGo()
    {
        QFETCH(Ablak, ablak);
        QFETCH(QString, doboz);
        QFETCH(bool, bezarogomb);
        testing::AblakVilag v(QStringLiteral("3"), QStringLiteral("Olvasó"));
        const Tabla t = tabla(ablak, v.clock.today());
        v.data.insert(QStringLiteral("betarol.mdb"), QStringLiteral("Cikkszám"), {{"cikkszám", "C-7"}, {"megnevezés", "Csavar"}});
        const qint64 sor = keszSor(v, ablak, t);
        const testing::AdatKep elotte = testing::adatKep(v.data.path());
        bool fuggott = false, bezarult = false;
        futtat(v, ablak, false, [&](forms::Ablak& w, forms::DataControl& l) {
            QCOMPARE(l.rs().bookmark(), sor);
            auto* d = w.findChild<QLineEdit*>(doboz);
            QVERIFY(d);
            d->setText(QStringLiteral("Kovács Kft."));
            fuggott = l.hasPendingEdits();
            if (bezarogomb)
                w.close();
            else
                kilepesParancs(w);
            bezarult = !w.isVisible();
        });
        if (QTest::currentTestFailed())
            return;
        QVERIFY2(v.prompts.done(), qPrintable(v.prompts.report()));
        QVERIFY(fuggott);
        QVERIFY(bezarult);
        QCOMPARE(testing::kepElteres(elotte, testing::adatKep(v.data.path())), QString());
    }

    // At a start that holds the data folder alone, the lines that a killed
    // workstation left as its window made them go, each table's with the
    // start's own audit record; lines that hold anything typed stay, and
    // while another workstation runs on the folder the start removes
    // nothing. The folder is held shared afterwards.
    void theStartRemovesLinesLeftUnfinished_data()
    {
        QTest::addColumn<bool>("masikFut");
        QTest::addColumn<QString>("jogszint"); // the rights of whoever logged in last: the program's own work asks none
        QTest::newRow("alone") << false << "2";
        QTest::newRow("alone, the rights of level 3") << false << "3";
        QTest::newRow("another workstation running") << true << "2";
    }
    void theStartRemovesLinesLeftUnfinished()
    {
        QFETCH(bool, masikFut);
        QFETCH(QString, jogszint);
        testing::AblakVilag v(jogszint, QStringLiteral("Kovács"));
        const QDate ma = v.clock.today();
        const QVariantMap uresek[] = {
            {{"BEDATUM", ma}, {"recordID", "1"}, {"MENNYISEG", 0.0}},           // a receipt line never named
            {{"KIDATUM", ma}, {"SZAMLAZVA", "N"}, {"MENNYISEG", 0.0}},          // an issue line never named
            {{"recordID", "20243437230"}, {"NytDátum", ma}, {"MennyEgys", "DB"}}, // a work sheet never filled
        };
        const QString tablak[] = {QStringLiteral("BEVET"), QStringLiteral("KIVET"), QStringLiteral("GyartasMunkalap")};
        for (int i = 0; i < 3; ++i)
            v.data.insert(kPolvex, tablak[i], uresek[i]);
        // Lines with data: a named receipt line left at zero, an issue line
        // of a recipient without its quantity, a work sheet with its machine
        // but no product.
        const qint64 bevet =
            v.data.insert(kPolvex, QStringLiteral("BEVET"), {{"BEDATUM", ma}, {"MEGNEVEZES", "Alátét"}, {"MENNYISEG", 0.0}});
        const qint64 kivet = v.data.insert(kPolvex, QStringLiteral("KIVET"), {{"KIDATUM", ma}, {"VEVONEV", "Vevő Kft"}});
        const qint64 lap = v.data.insert(kPolvex, QStringLiteral("GyartasMunkalap"),
                                         {{"recordID", "20243437231"}, {"GépMegnevezés", "Prés"}, {"NytDátum", ma}});

        desktop::FolderLock masik;
        if (masikFut)
            QCOMPARE(masik.take(v.data.path(), desktop::FolderLock::Kind::Shared), desktop::FolderLock::Result::Taken);
        desktop::FolderLock zar;
        QCOMPARE(MappaZarolas(zar, v.data.path()), desktop::FolderLock::Result::Taken);

        const auto sorok = [&](const QString& tabla) {
            return v.oszlop(kPolvex, QStringLiteral("SELECT rowid FROM \"%1\" ORDER BY rowid").arg(tabla));
        };
        if (masikFut) {
            for (const QString& t : tablak)
                QCOMPARE(v.data.count(kPolvex, t), 2);
            QCOMPARE(v.akciok(), QStringList{});
        } else {
            QCOMPARE(sorok(QStringLiteral("BEVET")), QStringList{QString::number(bevet)});
            QCOMPARE(sorok(QStringLiteral("KIVET")), QStringList{QString::number(kivet)});
            QCOMPARE(sorok(QStringLiteral("GyartasMunkalap")), QStringList{QString::number(lap)});
            QCOMPARE(v.akciok(), (QStringList{"Bevét törlés induláskor (üresen hagyott sor)",
                                              "Kivét törlés induláskor (üresen hagyott sor)",
                                              "Gyártás lap törlés induláskor (üresen hagyott sor)"}));
        }
        // Held shared: another workstation may start beside it, the maintenance tool may not.
        desktop::FolderLock harmadik;
        QCOMPARE(harmadik.take(v.data.path(), desktop::FolderLock::Kind::Exclusive), desktop::FolderLock::Result::Held);
        QCOMPARE(harmadik.take(v.data.path(), desktop::FolderLock::Kind::Shared), desktop::FolderLock::Result::Taken);
    }

    // Another PolvexW holds the folder alone for its start's clean-up, longer
    // than a moment: this start tells that it waits for it (not that the
    // maintenance tool is at work), and goes on once the other lets the
    // folder go. Held by anything else, the start is refused, whatever
    // note a start killed before it could clear its own left in the lock
    // file.
    void aStartWaitsForAnothersStartsCleanUp_data()
    {
        QTest::addColumn<bool>("inditas");
        QTest::addColumn<bool>("ottmaradt"); // a killed start's note left in the lock file first
        QTest::newRow("another PolvexW's start") << true << false;
        QTest::newRow("another PolvexW's start, after a killed one's") << true << true;
        QTest::newRow("the maintenance tool") << false << false;
        QTest::newRow("the maintenance tool, after a killed start") << false << true;
    }
    void aStartWaitsForAnothersStartsCleanUp()
    {
        QFETCH(bool, inditas);
        QFETCH(bool, ottmaradt);
        testing::AblakVilag v(QStringLiteral("2"), QStringLiteral("Kovács"));
        if (ottmaradt) {
            // What a start killed during its steps leaves: its note, and no lock.
            desktop::FolderLock megolt;
            QCOMPARE(megolt.take(v.data.path(), desktop::FolderLock::Kind::Exclusive), desktop::FolderLock::Result::Taken);
            QVERIFY(megolt.setNote(QByteArrayLiteral("PolvexW indul")));
            megolt.release();
            QCOMPARE(desktop::FolderLock::note(v.data.path()), QByteArrayLiteral("PolvexW indul"));
        }
        desktop::FolderLock masik;
        QCOMPARE(masik.take(v.data.path(), desktop::FolderLock::Kind::Exclusive), desktop::FolderLock::Result::Taken);
        if (inditas) {
            QVERIFY(masik.setNote(QByteArrayLiteral("PolvexW indul")));
            v.prompts.expectMessage().meanwhile([&] { // the other's start ends
                masik.setNote({});
                masik.release();
            });
        }
        desktop::FolderLock zar;
        QCOMPARE(MappaZarolas(zar, v.data.path()),
                 inditas ? desktop::FolderLock::Result::Taken : desktop::FolderLock::Result::Held);
        QVERIFY2(v.prompts.done(), qPrintable(v.prompts.report()));
        if (inditas) {
            QVERIFY(v.prompts.shown().at(0).text.contains(QStringLiteral("másik munkahelyen most indul")));
            QVERIFY(!v.prompts.shown().at(0).text.contains(QStringLiteral("Dobrix")));
        }
    }

    // A line as its window makes it, with one field that a user fills (or
    // a value other than the window's own in a field the window fills),
    // each field of each table a case: the start keeps it.
    void theStartKeepsALineWithAnyFieldTyped_data()
    {
        QTest::addColumn<QString>("tabla");
        QTest::addColumn<QString>("mezo");
        QTest::addColumn<QVariant>("ertek");
        testing::DataFolder data;
        const auto fo = data.open(kPolvex);
        for (const KilepesiTakaritasTag* tag : {&kilepes::BevetTakaritas, &kilepes::KivetTakaritas, &kilepes::GyartasTakaritas})
            for (const db::Column& c : fo->table(tag->tabla).columns) {
                const auto sajat = std::find_if(tag->ujSor.cbegin(), tag->ujSor.cend(),
                                                [&c](const auto& m) { return m.first == c.name; });
                QVariant ertek;
                if (sajat != tag->ujSor.cend()) {
                    if (!sajat->second.isValid())
                        continue; // any value the window gives it
                    QString masik = sajat->second.toString(); // as long, another first letter
                    masik[0] = masik.at(0) == u'X' ? u'Y' : u'X';
                    ertek = masik;
                } else {
                    switch (c.kind) {
                    case db::ColumnKind::Text: ertek = QStringLiteral("x"); break;
                    case db::ColumnKind::Integer: ertek = -1; break;
                    case db::ColumnKind::Real: ertek = 1.0; break;
                    case db::ColumnKind::Date: ertek = QDate(2024, 3, 1); break;
                    case db::ColumnKind::Time: ertek = QTime(8, 0); break;
                    case db::ColumnKind::DateTime: ertek = QDateTime(QDate(2024, 3, 1), QTime(8, 0)); break;
                    case db::ColumnKind::Other: ertek = 1; break;
                    }
                }
                QTest::addRow("%s.%s", qPrintable(tag->tabla), qPrintable(c.name)) << tag->tabla << c.name << ertek;
            }
    }
    void theStartKeepsALineWithAnyFieldTyped()
    {
        QFETCH(QString, tabla);
        QFETCH(QString, mezo);
        QFETCH(QVariant, ertek);
        testing::AblakVilag v(QStringLiteral("2"), QStringLiteral("Kovács"));
        const QDate ma = v.clock.today();
        const QVariantMap ujSor = tabla == QLatin1String("BEVET")  ? QVariantMap{{"BEDATUM", ma}, {"recordID", "1"}}
                                  : tabla == QLatin1String("KIVET") ? QVariantMap{{"KIDATUM", ma}, {"SZAMLAZVA", "N"}}
                                                                    : QVariantMap{{"recordID", "1"}, {"NytDátum", ma}};
        v.data.insert(kPolvex, tabla, ujSor); // removed: the case shows the rule at work
        QVariantMap gepelt = ujSor;
        gepelt.insert(mezo, ertek);
        const qint64 sor = v.data.insert(kPolvex, tabla, gepelt);
        desktop::FolderLock zar;
        QCOMPARE(MappaZarolas(zar, v.data.path()), desktop::FolderLock::Result::Taken);
        QCOMPARE(v.oszlop(kPolvex, QStringLiteral("SELECT rowid FROM %1").arg(db::quoteIdentifier(tabla))),
                 QStringList{QString::number(sor)});
    }

    // The lines as the windows make them when they add one, read from the
    // file as each window left them (as it added the line, and once it
    // stored what it put into it): a start that holds the folder alone
    // removes them, where a workstation ended without its exit.
    void theStartRemovesTheLinesAsTheWindowsMakeThem_data()
    {
        QTest::addColumn<Ablak>("ablak");
        QTest::newRow("receipt") << Ablak::Bevet;
        QTest::newRow("issue") << Ablak::Kivet;
        QTest::newRow("work sheet") << Ablak::Gyartas;
    }
    void theStartRemovesTheLinesAsTheWindowsMakeThem()
    {
        QFETCH(Ablak, ablak);
        testing::AblakVilag v(QStringLiteral("2"), QStringLiteral("Kovács"));
        const Tabla t = tabla(ablak, v.clock.today());
        const auto sora = [&](qint64 sor) {
            QVariantMap m;
            const auto d = v.data.open(kPolvex);
            for (const db::Column& c : d->table(t.nev).columns) {
                const QVariant e = d->scalar(QStringLiteral("SELECT %1 FROM %2 WHERE rowid = ?")
                                                 .arg(db::quoteIdentifier(c.name), db::quoteIdentifier(t.nev)),
                                             {sor});
                if (!e.isNull())
                    m.insert(c.name, e);
            }
            return m;
        };
        v.data.insert(QStringLiteral("betarol.mdb"), QStringLiteral("Cikkszám"), {{"cikkszám", "C-7"}, {"megnevezés", "Csavar"}});
        // A finished line that every clean-up keeps, so that the list never empties.
        if (ablak == Ablak::Kivet)
            v.data.insert(kPolvex, t.nev, {{"KIDATUM", v.clock.today().addDays(-2)}, {"MEGNEVEZES", "Alátét"}, {"MENNYISEG", 4.0}});
        const int kesz = v.data.count(kPolvex, t.nev);
        QList<QVariantMap> sorok;
        futtat(v, ablak, true, [&](forms::Ablak&, forms::DataControl& l) {
            sorok << sora(l.rs().bookmark());
            QVERIFY(l.storePending());
            sorok << sora(l.rs().bookmark());
        });
        QVERIFY2(v.prompts.done(), qPrintable(v.prompts.report()));
        QCOMPARE(sorok.size(), 2);
        QCOMPARE(v.data.count(kPolvex, t.nev), kesz); // the window's own exit removed it
        for (const QVariantMap& m : sorok)
            v.data.insert(kPolvex, t.nev, m);
        desktop::FolderLock zar;
        QCOMPARE(MappaZarolas(zar, v.data.path()), desktop::FolderLock::Result::Taken);
        QCOMPARE(v.data.count(kPolvex, t.nev), kesz);
    }
};

QTEST_MAIN(TestKilepesiTakaritas)
#include "tst_kilepesitakaritas.moc"
