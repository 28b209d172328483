// The row a window has open, and another workstation (a second connection on
// the same folder) that deletes it and adds a line of its own, or stores
// another value into what the window has typed. Whatever the window then
// does with its row (stores it by its own command or by its exit, posts it,
// deletes it), it writes nothing into the other's line: one message, and the
// other's line stays as the other left it.
#include "AblakVilag.h"
#include "articles/cikkszamform.h"
#include "common/Alapbeallitasok.h"
#include "common/SorKulcsMezok.h"
#include "movements/KivetFormX.h"
#include "movements/UjZirFormX.h"
#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"
#include "platform/db/Value.h"
#include "platform/forms/DataControl.h"
#include "production/GyartasFormX.h"

#include <QAbstractButton>
#include <QAction>
#include <QLineEdit>
#include <QtTest>

using namespace polvex;
using Answer = desktop::Prompts::Answer;

namespace {

// A row gone meanwhile is told as such, in every window.
const QString kTorolve = QStringLiteral("Az adatsort időközben egy másik munkahelyen törölték! A változás nem menthető.");
// A row known by its fields alone (a folder without the row-id guard) that
// another workstation changed or deleted: nothing tells which.
const QString kValtozottVagyTorolve =
    QStringLiteral("Az adatsort időközben egy másik munkahelyen módosították vagy törölték! A változás nem menthető.");

enum class Ablak { Bevet, Kivet, Gyartas, Cikk };
enum class Mivel { Parancs, Kilepes }; // the window's store command, or its exit

// What a window's test needs of it: its file and table, the box typed into,
// its store and delete commands (buttons or actions by name), and the
// other workstation's line.
struct Leiras {
    QString fajl;
    QString tabla;
    const char* adatvezerlo;
    const char* doboz;
    QString mezo;
    QString gepelt;
    const char* tarolas;
    const char* torles;
    QVariantMap masikSora;
};

Leiras leiras(Ablak a, const QDate& ma)
{
    const QString polvex = QStringLiteral("polvex.qxb");
    switch (a) {
    case Ablak::Bevet:
        return {polvex, QStringLiteral("BEVET"), "BevetData", "Text5", QStringLiteral("MENNYISEG"), QStringLiteral("7"),
                "Command1", "BeTorol",
                {{"MEGNEVEZES", "Másik"}, {"MENNYISEG", 4.0}, {"BEDATUM", ma}, {"GKTIPUS", "másik"}}};
    case Ablak::Kivet:
        return {polvex, QStringLiteral("KIVET"), "KivetData", "Text2", QStringLiteral("MENNYISEG"), QStringLiteral("7"),
                "Command1", "Torol",
                {{"MEGNEVEZES", "Másik"}, {"MENNYISEG", 4.0}, {"KIDATUM", ma}, {"GKTIPUS", "másik"}}};
    case Ablak::Gyartas:
        return {polvex, QStringLiteral("GyartasMunkalap"), "GyartData", "Text3", QStringLiteral("Mennyiség"), QStringLiteral("7"),
                "Command1", "SorToroL",
                {{"Mennyiség", 4.0}, {"NytDátum", ma}, {"Dátum", ma}, {"GépMegnevezés", "másik"}}};
    case Ablak::Cikk:
        return {QStringLiteral("betarol.mdb"), QStringLiteral("Cikkszám"), "Cikkszam", "Text2", QStringLiteral("megnevezés"),
                QStringLiteral("Gépelt"), "ok", "Command9",
                {{"cikkszám", "M-1"}, {"megnevezés", "Másik"}, {"mennyiségi egység", "db"}}};
    }
    return {};
}

// The receipt and issue windows open on a new line of their own by the Yes
// to their opening question.
bool kerdezNyitaskor(Ablak a)
{
    return a == Ablak::Bevet || a == Ablak::Kivet;
}

using Lepes = std::function<void(forms::Ablak&, forms::DataControl&)>;

template <typename T>
void nyitva(testing::AblakVilag& v, const char* adatvezerlo, const Lepes& lepes)
{
    v.nyit<T>([&](T& w) { lepes(w, *w.template findChild<forms::DataControl*>(QLatin1String(adatvezerlo))); });
}

// Opens the window on a line of its own (a new line, the work sheet's new
// sheet, the article list's only article) and runs `lepes` while it is open;
// a window still open afterwards is left by its close box.
void futtat(testing::AblakVilag& v, Ablak a, const Lepes& lepes)
{
    const char* adatvezerlo = leiras(a, v.clock.today()).adatvezerlo;
    switch (a) {
    case Ablak::Bevet: nyitva<UjZirFormX>(v, adatvezerlo, lepes); break;
    case Ablak::Kivet: nyitva<KivetFormX>(v, adatvezerlo, lepes); break;
    case Ablak::Gyartas: nyitva<GyartasFormX>(v, adatvezerlo, lepes); break;
    case Ablak::Cikk: nyitva<cikkszamform>(v, adatvezerlo, lepes); break;
    }
}

void parancs(forms::Ablak& w, const char* nev)
{
    if (auto* b = w.findChild<QAbstractButton*>(QLatin1String(nev)))
        b->click();
    else
        w.findChild<QAction*>(QLatin1String(nev))->trigger();
}

} // namespace

Q_DECLARE_METATYPE(Ablak)
Q_DECLARE_METATYPE(Mivel)
Q_DECLARE_METATYPE(testing::DataFolder::Vedelem)

class TestSorKulcsMezok : public QObject {
    Q_OBJECT

    // The other workstation deletes the window's row and adds its own line:
    // the id of the deleted row goes to no other row. Returns the other's row.
    static qint64 masikCsereli(testing::AblakVilag& v, const Leiras& l, forms::DataControl& lista)
    {
        const qint64 sajat = lista.rs().bookmark();
        auto masik = v.data.open(l.fajl);
        masik->execute(QStringLiteral("DELETE FROM %1 WHERE rowid = ?").arg(db::quoteIdentifier(l.tabla)), {sajat});
        QVariantMap sora = l.masikSora;
        if (l.tabla == QLatin1String("GyartasMunkalap")) // a line of the same sheet
            sora.insert(QStringLiteral("recordID"), lista.rs().value(QStringLiteral("recordID")));
        return v.data.insert(l.fajl, l.tabla, sora);
    }

    // An article to pick, the Yes to a new line where the window asks, and
    // the one message a store that finds its row gone gives.
    static void egyMegtagadottTarolas(testing::AblakVilag& v, Ablak ablak)
    {
        v.data.insert(QStringLiteral("betarol.mdb"), QStringLiteral("Cikkszám"),
                      {{"cikkszám", "C-7"}, {"megnevezés", "Csavar"}, {"mennyiségi egység", "db"}});
        if (kerdezNyitaskor(ablak))
            v.prompts.answer(Answer::Yes);
        v.prompts.expectMessage();
    }

    // A line's fields as texts: those the other gave its line, as given
    // (`sor` 0) or as stored in the row `sor`.
    static QStringList sorAllapota(testing::AblakVilag& v, const Leiras& l, qint64 sor = 0)
    {
        QStringList out;
        const auto d = v.data.open(l.fajl);
        for (auto it = l.masikSora.begin(); it != l.masikSora.end(); ++it) {
            const QVariant e = sor == 0 ? it.value()
                                        : d->scalar(QStringLiteral("SELECT %1 FROM %2 WHERE rowid = ?")
                                                        .arg(db::quoteIdentifier(it.key()), db::quoteIdentifier(l.tabla)),
                                                    {sor});
            out.append(it.key() + QLatin1Char('=')
                       + (e.typeId() == QMetaType::QDate ? e.toDate().toString(Qt::ISODate)
                          : db::isNumberType(e.typeId()) ? QString::number(e.toDouble())
                                                         : e.toString()));
        }
        return out;
    }

private slots:
    void initTestCase() { alapBeallitasok(); }

    // Each table of the program's list of the fields that make a row that
    // row, a case: its row made another one on another workstation (the
    // fields given other values), or, on a file without the row-id guard,
    // deleted and another row added at its id. A store into the row is
    // refused as a row deleted, and the other's values stay.
    // The tables whose rows the windows store by what makes them that row;
    // a table the program's list gains joins here too.
    static QStringList azonossagTablak()
    {
        return {QStringLiteral("Cikkszám"), QStringLiteral("beraktar"),   QStringLiteral("Címzett"),
                QStringLiteral("MegrendelesBE"), QStringLiteral("MegrendelesKI"), QStringLiteral("BEVET"),
                QStringLiteral("GyartasMunkalap"), QStringLiteral("Bettorzs")};
    }
    void theIdentityListNamesEveryTableHere()
    {
        QStringList lista = sorKulcsMezok().keys(), itt = azonossagTablak();
        lista.sort();
        itt.sort();
        QCOMPARE(lista, itt);
    }
    // A table whose key several rows share (the lines of one work sheet):
    // another row of the same key at the row's id, on a file without the
    // guard, is another row too, told by its own fields.
    void everyTablesIdentityRefusesAStoreIntoAnotherRow_data()
    {
        QTest::addColumn<QString>("tabla");
        QTest::addColumn<bool>("vedett");
        QTest::addColumn<bool>("kozosKulcs");
        for (const QString& t : azonossagTablak()) {
            QTest::addRow("%s: made another row", qPrintable(t)) << t << true << false;
            QTest::addRow("%s: another at its id, no guard", qPrintable(t)) << t << false << false;
        }
        for (const QString& t : kozosKulcsuTablak())
            QTest::addRow("%s: another of the same key at its id, no guard", qPrintable(t)) << t << false << true;
    }
    void everyTablesIdentityRefusesAStoreIntoAnotherRow()
    {
        QFETCH(QString, tabla);
        QFETCH(bool, vedett);
        QFETCH(bool, kozosKulcs);
        testing::DataFolder data;
        QString fajl;
        for (const QString& f : testing::DataFolder::vedettFajlok())
            if (data.open(f)->tableNames().contains(tabla))
                fajl = f;
        QVERIFY2(!fajl.isEmpty(), qPrintable(tabla));
        if (!vedett)
            data.sorazonositok(testing::DataFolder::Vedelem::Nincs);
        const auto db = data.open(fajl);
        const db::TableInfo& t = db->table(tabla);
        const QStringList azonossag = sorKulcsMezok().value(tabla);
        QVERIFY2(!azonossag.isEmpty(), qPrintable(tabla + QStringLiteral(": no field makes its row that row")));
        // An identity as the table's fields take it; the field stored into.
        const auto ertek = [&t](const QString& mezo, int n) -> QVariant {
            return t.columns.at(t.indexOf(mezo)).kind == db::ColumnKind::Text ? QVariant(QStringLiteral("A-%1").arg(n))
                                                                               : QVariant(n);
        };
        QString tarolt;
        for (const db::Column& c : t.columns)
            if (tarolt.isEmpty() && c.kind == db::ColumnKind::Text && !azonossag.contains(c.name, Qt::CaseInsensitive))
                tarolt = c.name;
        QVariantMap sora, masike;
        for (const QString& m : azonossag) {
            sora.insert(m, ertek(m, 1));
            masike.insert(m, ertek(m, kozosKulcs ? 1 : 2));
        }
        // The other's row of the same key has a field of its own.
        for (const db::Column& c : t.columns)
            if (kozosKulcs && c.kind == db::ColumnKind::Text && c.name != tarolt && !azonossag.contains(c.name, Qt::CaseInsensitive)) {
                masike.insert(c.name, QStringLiteral("másik"));
                break;
            }
        const qint64 sor = data.insert(fajl, tabla, sora);
        db::Recordset rs(db, tabla);
        rs.moveLast();
        QCOMPARE(rs.bookmark(), sor);
        const auto masik = data.open(fajl);
        if (vedett) {
            QStringList sets;
            QVariantList p;
            for (auto it = masike.cbegin(); it != masike.cend(); ++it) {
                sets << db::quoteIdentifier(it.key()) + QStringLiteral(" = ?");
                p << it.value();
            }
            p << sor;
            masik->execute(QStringLiteral("UPDATE %1 SET %2 WHERE rowid = ?").arg(db::quoteIdentifier(tabla), sets.join(u',')), p);
        } else {
            masik->execute(QStringLiteral("DELETE FROM %1 WHERE rowid = ?").arg(db::quoteIdentifier(tabla)), {sor});
            QCOMPARE(data.insert(fajl, tabla, masike), sor);
        }
        try {
            rs.writeRow(db::Recordset::EditMode::Edit, [&](db::Recordset& r) { r.setValue(tarolt, QStringLiteral("gépelt")); });
            QFAIL("stored into another row");
        } catch (const db::DbError& e) {
            QCOMPARE(int(e.kind()), int(db::DbError::Kind::RowDeleted));
        }
        QCOMPARE(data.count(fajl, tabla, QStringLiteral("%1 = ?").arg(db::quoteIdentifier(tarolt)), {QStringLiteral("gépelt")}), 0);
    }

    // A value typed into the window's row, which the other workstation
    // deleted and replaced with a line of its own: the window's store (its
    // command, or its exit) says the save message once and writes nothing.
    // On fresh files and on those renewed before the guard took its present
    // form the other's line takes a new id; on the previous version's files
    // (no guard: a start beside another workstation's PolvexW cannot bring
    // it) it takes the window's id, and the row's identity (the receipt
    // line's identifier, the article number; a work-sheet line's sheet
    // number, which the other's line of the same sheet shares, with the
    // line's own fields) tells it apart.
    void aStoreIntoAReplacedRowWritesNothing_data()
    {
        QTest::addColumn<Ablak>("ablak");
        QTest::addColumn<Mivel>("mivel");
        QTest::addColumn<testing::DataFolder::Vedelem>("vedelem");
        using V = testing::DataFolder::Vedelem;
        const struct {
            const char* nev;
            Ablak a;
            QList<V> mappak;
        } ablakok[] = {{"receipt", Ablak::Bevet, {V::Friss, V::Regi, V::Nincs}},
                       {"issue", Ablak::Kivet, {V::Friss, V::Regi}},
                       {"work sheet", Ablak::Gyartas, {V::Friss, V::Regi, V::Nincs}},
                       {"article", Ablak::Cikk, {V::Friss, V::Regi, V::Nincs}}};
        const char* mappaNevek[] = {"fresh", "the guard's earlier form", "no guard"};
        for (const auto& a : ablakok)
            for (const V m : a.mappak) {
                const QByteArray mappa = QByteArray(", ") + mappaNevek[int(m)];
                QTest::newRow(QByteArray(a.nev) + ": its command" + mappa) << a.a << Mivel::Parancs << m;
                QTest::newRow(QByteArray(a.nev) + ": its exit" + mappa) << a.a << Mivel::Kilepes << m;
            }
    }
    void aStoreIntoAReplacedRowWritesNothing()
    {
        QFETCH(Ablak, ablak);
        QFETCH(Mivel, mivel);
        QFETCH(testing::DataFolder::Vedelem, vedelem);
        testing::AblakVilag v(QStringLiteral("2"), QStringLiteral("Kovács"));
        v.data.sorazonositok(vedelem);
        const Leiras l = leiras(ablak, v.clock.today());
        egyMegtagadottTarolas(v, ablak);
        qint64 masikSora = 0;
        qint64 sajat = 0;
        futtat(v, ablak, [&](forms::Ablak& w, forms::DataControl& lista) {
            QVERIFY(lista.storePending());
            w.findChild<QLineEdit*>(QLatin1String(l.doboz))->setText(l.gepelt);
            sajat = lista.rs().bookmark();
            masikSora = masikCsereli(v, l, lista);
            if (mivel == Mivel::Parancs)
                parancs(w, l.tarolas);
            else
                w.close();
        });
        QVERIFY2(v.prompts.done(), qPrintable(v.prompts.report()));
        QCOMPARE(masikSora == sajat, vedelem == testing::DataFolder::Vedelem::Nincs);
        // A work-sheet line of the same sheet at its id is known by its
        // fields alone: as well the same line changed.
        const bool mezoirol = ablak == Ablak::Gyartas && vedelem == testing::DataFolder::Vedelem::Nincs;
        QCOMPARE(v.prompts.shown().at(kerdezNyitaskor(ablak) ? 1 : 0).text, mezoirol ? kValtozottVagyTorolve : kTorolve);
        QCOMPARE(sorAllapota(v, l, masikSora), sorAllapota(v, l));
        QCOMPARE(v.data.count(l.fajl, l.tabla, QStringLiteral("%1 = ?").arg(db::quoteIdentifier(l.mezo)), {l.gepelt}), 0);
    }

    // On the previous version's files (no guard) an issue line and a work-sheet
    // line are known by all of their fields: another workstation that only
    // changed one of them (not the one typed here) is told as a change or a
    // deletion, never as a deletion alone; the other's value stays, and the
    // typing is not stored.
    void aLineOnlyChangedElsewhereIsToldAsChangedOrDeleted_data()
    {
        QTest::addColumn<Ablak>("ablak");
        QTest::addColumn<QString>("masikMezo");
        QTest::newRow("issue") << Ablak::Kivet << QStringLiteral("GKTIPUS");
        QTest::newRow("work sheet") << Ablak::Gyartas << QStringLiteral("GépMegnevezés");
    }
    void aLineOnlyChangedElsewhereIsToldAsChangedOrDeleted()
    {
        QFETCH(Ablak, ablak);
        QFETCH(QString, masikMezo);
        testing::AblakVilag v(QStringLiteral("2"), QStringLiteral("Kovács"));
        v.data.sorazonositok(testing::DataFolder::Vedelem::Nincs);
        const Leiras l = leiras(ablak, v.clock.today());
        egyMegtagadottTarolas(v, ablak);
        qint64 sajat = 0;
        futtat(v, ablak, [&](forms::Ablak& w, forms::DataControl& lista) {
            QVERIFY(lista.storePending());
            sajat = lista.rs().bookmark();
            w.findChild<QLineEdit*>(QLatin1String(l.doboz))->setText(l.gepelt);
            v.data.open(l.fajl)->execute(
                QStringLiteral("UPDATE %1 SET %2 = 'másik' WHERE rowid = ?").arg(db::quoteIdentifier(l.tabla), db::quoteIdentifier(masikMezo)),
                {sajat});
            parancs(w, l.tarolas);
        });
        QVERIFY2(v.prompts.done(), qPrintable(v.prompts.report()));
        const auto uzenet = v.prompts.shown().at(kerdezNyitaskor(ablak) ? 1 : 0);
        QCOMPARE(uzenet.text, kValtozottVagyTorolve);
        QCOMPARE(uzenet.title, QStringLiteral("FIGYELEM! Módosított vagy törölt adatsor!"));
        QCOMPARE(v.data.count(l.fajl, l.tabla, QStringLiteral("%1 = 'másik'").arg(db::quoteIdentifier(masikMezo))), 1);
        QCOMPARE(v.data.count(l.fajl, l.tabla, QStringLiteral("%1 = ?").arg(db::quoteIdentifier(l.mezo)), {7.0}), 0);
    }

    // The window's delete command on its row after the other replaced it:
    // the question, one message, and the other's line stays.
    void aDeletionOfAReplacedRowTakesNothing_data()
    {
        QTest::addColumn<Ablak>("ablak");
        QTest::newRow("receipt") << Ablak::Bevet;
        QTest::newRow("issue") << Ablak::Kivet;
        QTest::newRow("work sheet") << Ablak::Gyartas;
        QTest::newRow("article") << Ablak::Cikk;
    }
    void aDeletionOfAReplacedRowTakesNothing()
    {
        QFETCH(Ablak, ablak);
        testing::AblakVilag v(QStringLiteral("2"), QStringLiteral("Kovács"));
        const Leiras l = leiras(ablak, v.clock.today());
        v.data.insert(QStringLiteral("betarol.mdb"), QStringLiteral("Cikkszám"),
                      {{"cikkszám", "C-7"}, {"megnevezés", "Csavar"}, {"mennyiségi egység", "db"}});
        if (kerdezNyitaskor(ablak))
            v.prompts.answer(Answer::Yes);
        v.prompts.answer(Answer::Yes).expectMessage(); // the deletion's question, and its failure
        qint64 masikSora = 0;
        bool nyitva = false;
        futtat(v, ablak, [&](forms::Ablak& w, forms::DataControl& lista) {
            masikSora = masikCsereli(v, l, lista);
            parancs(w, l.torles);
            nyitva = w.isVisible();
        });
        QVERIFY2(v.prompts.done(), qPrintable(v.prompts.report()));
        QVERIFY(masikSora > 0);
        QVERIFY(nyitva);
        QCOMPARE(sorAllapota(v, l, masikSora), sorAllapota(v, l));
    }

    // Two workstations on one article: a remark typed here while the other
    // stores another remark. The other's stays, this window says its lock
    // message and shows the other's remark.
    void aRemarkStoredMeanwhileStaysAndTheWindowSaysItIsLocked()
    {
        testing::AblakVilag v(QStringLiteral("2"), QStringLiteral("Kovács"));
        const qint64 cikk = v.data.insert(QStringLiteral("betarol.mdb"), QStringLiteral("Cikkszám"),
                                          {{"cikkszám", "C-7"}, {"megnevezés", "Csavar"}, {"mennyiségi egység", "db"}});
        v.prompts.expectMessage();
        QString latszik;
        v.nyit<cikkszamform>([&](cikkszamform& w) {
            w.findChild<QLineEdit*>(QStringLiteral("Text25"))->setText(QStringLiteral("Az enyém"));
            v.data.open(QStringLiteral("betarol.mdb"))
                ->execute(QStringLiteral("UPDATE \"Cikkszám\" SET \"MEGJEGYZES\" = 'A másiké' WHERE rowid = ?"), {cikk});
            parancs(w, "ok");
            latszik = w.findChild<QLineEdit*>(QStringLiteral("Text25"))->text();
        });
        QVERIFY2(v.prompts.done(), qPrintable(v.prompts.report()));
        QCOMPARE(v.prompts.shown().at(0).text, QStringLiteral("Az adat jelenleg zárolt! Próbálja újra!"));
        QCOMPARE(v.prompts.shown().at(0).title, QStringLiteral("Adatzárolás"));
        QCOMPARE(latszik, QStringLiteral("A másiké"));
        QCOMPARE(v.data.open(QStringLiteral("betarol.mdb"))
                     ->scalar(QStringLiteral("SELECT \"MEGJEGYZES\" FROM \"Cikkszám\" WHERE rowid = ?"), {cikk})
                     .toString(),
                 QStringLiteral("A másiké"));
    }

    // The receipt posted after the other changed what the line is a line
    // of (its goods name and code): the posting books nothing under the
    // article the poster never saw. The lock message; the line keeps the
    // other's article and its quantity, and neither article's stock changes.
    void aPostingOverAnotherArticleIsLocked()
    {
        testing::AblakVilag v(QStringLiteral("2"), QStringLiteral("Kovács"));
        const QString betarol = QStringLiteral("betarol.mdb"), cikkTabla = QStringLiteral("Cikkszám");
        v.data.insert(betarol, cikkTabla,
                      {{"cikkszám", "C-3"}, {"megnevezés", "Régi 3"}, {"mennyiségi egység", "db"}, {"MENNYISEG", 0.0}});
        v.data.insert(betarol, cikkTabla,
                      {{"cikkszám", "C-2"}, {"megnevezés", "Termék 2"}, {"mennyiségi egység", "db"}, {"MENNYISEG", 0.0}});
        const qint64 sor = v.data.insert(QStringLiteral("polvex.qxb"), QStringLiteral("BEVET"),
                                         {{"MEGNEVEZES", "Régi 3"}, {"ARUKOD", "RA-3"}, {"MENNYISEG", 2.0},
                                          {"BEDATUM", v.clock.today()}, {"recordID", "r6"}});
        v.prompts.answer(Answer::No).expectMessage();
        v.nyit<UjZirFormX>([&](UjZirFormX& w) {
            w.findChild<QLineEdit*>(QStringLiteral("Text5"))->setText(QStringLiteral("9"));
            v.data.open(QStringLiteral("polvex.qxb"))
                ->execute(QStringLiteral("UPDATE \"BEVET\" SET \"MEGNEVEZES\" = 'Termék 2', \"ARUKOD\" = 'A-2' WHERE rowid = ?"),
                          {sor});
            parancs(w, "Command1");
        });
        QVERIFY2(v.prompts.done(), qPrintable(v.prompts.report()));
        QCOMPARE(v.prompts.shown().at(1).text, QStringLiteral("Az adat jelenleg zárolt! Próbálja újra!"));
        const auto fo = v.data.open(QStringLiteral("polvex.qxb"));
        QCOMPARE(fo->query(QStringLiteral("SELECT \"MEGNEVEZES\", \"ARUKOD\", \"MENNYISEG\" FROM \"BEVET\" WHERE rowid = ?"), {sor})
                     .value(0),
                 (QVariantList{QStringLiteral("Termék 2"), QStringLiteral("A-2"), 2.0}));
        QCOMPARE(v.oszlop(betarol, QStringLiteral("SELECT \"MENNYISEG\" FROM \"Cikkszám\" ORDER BY rowid")),
                 (QStringList{QStringLiteral("0"), QStringLiteral("0")}));
    }

    // The receipt posted after the other stored another quantity into the
    // line: the posting writes neither the line nor the article's stock.
    void aPostingOverAnothersQuantityIsLocked()
    {
        testing::AblakVilag v(QStringLiteral("2"), QStringLiteral("Kovács"));
        v.data.insert(QStringLiteral("betarol.mdb"), QStringLiteral("Cikkszám"),
                      {{"cikkszám", "C-7"}, {"megnevezés", "Csavar"}, {"mennyiségi egység", "db"}, {"MENNYISEG", 0.0}});
        const qint64 sor = v.data.insert(QStringLiteral("polvex.qxb"), QStringLiteral("BEVET"),
                                         {{"MEGNEVEZES", "Csavar"}, {"MENNYISEG", 2.0}, {"BEDATUM", v.clock.today()}});
        v.prompts.answer(Answer::No).expectMessage();
        v.nyit<UjZirFormX>([&](UjZirFormX& w) {
            w.findChild<QLineEdit*>(QStringLiteral("Text5"))->setText(QStringLiteral("9"));
            v.data.open(QStringLiteral("polvex.qxb"))
                ->execute(QStringLiteral("UPDATE \"BEVET\" SET \"MENNYISEG\" = 5 WHERE rowid = ?"), {sor});
            parancs(w, "Command1");
        });
        QVERIFY2(v.prompts.done(), qPrintable(v.prompts.report()));
        QCOMPARE(v.prompts.shown().at(1).text, QStringLiteral("Az adat jelenleg zárolt! Próbálja újra!"));
        QCOMPARE(v.data.open(QStringLiteral("polvex.qxb"))
                     ->scalar(QStringLiteral("SELECT \"MENNYISEG\" FROM \"BEVET\" WHERE rowid = ?"), {sor})
                     .toDouble(),
                 5.0);
        QCOMPARE(v.data.open(QStringLiteral("betarol.mdb"))->scalar(QStringLiteral("SELECT \"MENNYISEG\" FROM \"Cikkszám\"")).toDouble(),
                 0.0);
    }
};

QTEST_MAIN(TestSorKulcsMezok)
#include "tst_sorkulcsmezok.moc"
