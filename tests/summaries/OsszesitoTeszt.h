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

} // namespace osszesitoteszt
