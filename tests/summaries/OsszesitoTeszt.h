#pragma once
// What the summary-window tests share: the data folder with the doubles, rows
// for the partner and movement tables, and the pages of a paged print as
// they were shown.
#include "AblakVilag.h"
#include "Ablakteszt.h"
#include "shell/nyomtatas/NyomtatasiLap.h"

#include <QAction>
#include <QLabel>
#include <QHeaderView>
#include <QLineEdit>
#include <QTableView>
#include <QtTest>

namespace osszesitoteszt {

const QString kPolvex = QStringLiteral("polvex.qxb");

struct Vilag : testing::AblakVilag {
    void cimzett(const QVariantMap& ertekek) const { data.insert(QStringLiteral("kitarol.mdb"), QStringLiteral("Címzett"), ertekek); }
    void cimzett(const QString& nev) const { cimzett({{QStringLiteral("CimNev"), nev}}); }
    void tulaj(const QVariantMap& ertekek) const { data.insert(QStringLiteral("betarol.mdb"), QStringLiteral("beraktar"), ertekek); }
    void tulaj(const QString& nev) const { tulaj({{QStringLiteral("BerNev"), nev}}); }
    void kivet(const QVariantMap& ertekek) const { data.insert(kPolvex, QStringLiteral("KIVET"), ertekek); }
    void bevet(const QVariantMap& ertekek) const { data.insert(kPolvex, QStringLiteral("BEVET"), ertekek); }
};

using testing::cimke;
using testing::menu;
using testing::szoveg;
using testing::vezerlo;
inline QTableView* racs(QWidget& w, const char* nev) { return vezerlo<QTableView>(w, nev); }
inline int sorok(QWidget& w, const char* racsNev) { return racs(w, racsNev)->model()->rowCount(); }
// A grid's headings, and the texts of one of its columns.
inline QStringList fejlecek(QWidget& w, const char* racsNev)
{
    QStringList out;
    const auto* m = racs(w, racsNev)->model();
    for (int c = 0; c < m->columnCount(); ++c)
        out.append(m->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString());
    return out;
}
// The text of a row's cell under the heading named.
inline QString cella(QWidget& w, const char* racsNev, int sor, const QString& fejlec)
{
    const int c = int(fejlecek(w, racsNev).indexOf(fejlec));
    return c < 0 ? QStringLiteral("<nincs oszlop>") : racs(w, racsNev)->model()->index(sor, c).data().toString();
}
inline QStringList oszlop(QWidget& w, const char* racsNev, int c)
{
    QStringList out;
    const auto* m = racs(w, racsNev)->model();
    for (int r = 0; r < m->rowCount(); ++r)
        out.append(m->index(r, c).data().toString());
    return out;
}
// A double-click on a row of a grid, as the mouse makes it: the first click
// and then the double-click.
inline void duplaKattintas(QWidget& w, const char* racsNev, int sor)
{
    QTableView* r = racs(w, racsNev);
    const QPoint hol = r->visualRect(r->model()->index(sor, 0)).center();
    QTest::mouseClick(r->viewport(), Qt::LeftButton, {}, hol);
    QTest::mouseDClick(r->viewport(), Qt::LeftButton, {}, hol);
}
inline void fejlecKattintas(QWidget& w, const char* racsNev, int c)
{
    emit racs(w, racsNev)->horizontalHeader()->sectionClicked(c);
}

// A grid's rows, each as the texts of the columns named joined by "|".
inline QStringList racsSorai(QWidget& w, const char* racsNev, const QStringList& oszlopok)
{
    QStringList out;
    for (int r = 0; r < sorok(w, racsNev); ++r) {
        QStringList cellak;
        for (const QString& o : oszlopok)
            cellak.append(cella(w, racsNev, r, o));
        out.append(cellak.join(QLatin1Char('|')));
    }
    return out;
}

// What another workstation does meanwhile to the lines of `tabla` that a
// list holds (lines named "Áru 1" to "Áru 3", of the partner `partner` by
// `nevOszlop`): the second deleted, the third moved to the partner `masik`,
// the first one's quantity changed, and a new line of the partner added.
inline void masikMunkahelyValtoztat(const Vilag& v, const QString& tabla, const QString& nevOszlop,
                                    const QString& partner, const QString& masik)
{
    auto db = v.data.open(kPolvex);
    const QString t = QLatin1Char('"') + tabla + QLatin1Char('"');
    db->execute(QStringLiteral("DELETE FROM %1 WHERE MEGNEVEZES = 'Áru 2'").arg(t));
    db->execute(QStringLiteral("UPDATE %1 SET %2 = ? WHERE MEGNEVEZES = 'Áru 3'").arg(t, nevOszlop), {masik});
    db->execute(QStringLiteral("UPDATE %1 SET MENNYISEG = 99 WHERE MEGNEVEZES = 'Áru 1'").arg(t));
    db->execute(QStringLiteral("INSERT INTO %1 (%2, MEGNEVEZES, MENNYISEG) VALUES (?, 'Új sor', 1)").arg(t, nevOszlop),
                {partner});
}

// One page as it was shown: its title, foot line, page number and the six
// cells of each of its 22 rows.
struct Oldal {
    QString cim, kiadva, lapszam;
    QList<QStringList> sorok;
    // The rows from `elso` on that hold anything, by their first cells.
    QStringList nevek(int elso = 1) const
    {
        QStringList out;
        for (int r = elso; r <= sorok.size(); ++r)
            if (!sorok.at(r - 1).join(QString()).isEmpty())
                out.append(sorok.at(r - 1).at(0));
        return out;
    }
};

// Runs `nyomtatas` and records every page of `lap` that it shows; "Mégse" on
// page `megse` (0: "Tovább" on every page).
inline QList<Oldal> oldalak(polvex::NyomtatasiLap& lap, const std::function<void()>& nyomtatas, int megse = 0)
{
    QList<Oldal> out;
    auto kapcsolat = testing::amikorNyitva(lap, [&] {
        Oldal o;
        o.cim = lap.felirat(QStringLiteral("Label1"));
        o.kiadva = lap.felirat(QStringLiteral("Label140"));
        o.lapszam = lap.felirat(QStringLiteral("Label141"));
        for (int r = 1; r <= 22; ++r) {
            QStringList cellak;
            for (int c = 1; c <= 6; ++c)
                cellak.append(lap.felirat(lap.racs().cimke(r, c)));
            o.sorok.append(cellak);
        }
        out.append(o);
        testing::kattint(lap, out.size() == megse ? "Command3" : "Command1");
    });
    nyomtatas();
    QObject::disconnect(kapcsolat);
    return out;
}

// The line rows that a print filled, from row `elso` of each page, each as
// the texts of the cells named (1 to 6) joined by "|".
inline QStringList nyomtatottSorok(const QList<Oldal>& oldalak, const QList<int>& cellak, int elso = 1)
{
    QStringList out;
    for (const Oldal& o : oldalak)
        for (int r = elso; r <= o.sorok.size(); ++r) {
            const QStringList& sor = o.sorok.at(r - 1);
            if (sor.join(QString()).isEmpty())
                continue;
            QStringList kivalasztott;
            for (int c : cellak)
                kivalasztott.append(sor.at(c - 1));
            out.append(kivalasztott.join(QLatin1Char('|')));
        }
    return out;
}

} // namespace osszesitoteszt
