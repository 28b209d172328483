#pragma once
#include "common/KeresoKerdes.h"
#include "common/KilepesLezaras.h"
#include "common/OszlopRendezes.h"
#include "platform/db/Recordset.h"
#include "platform/forms/Ablak.h"

#include <QHash>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

class QLabel;
class QLineEdit;
class QTableView;
namespace forms {
class DataControl;
class NavigacioSav;
class RecordsetModel;
} // namespace forms

namespace polvex {

// What one summary window's partner list is made of.
struct OsszesitoTerv {
    QString fajl;          // the partner table's database file
    QString tabla;         // "Címzett", "beraktar"
    QStringList oszlopok;  // the list's columns, each headed by its name
    OszlopRendezesTag rendezes;
    KeresoKerdesTag kereses;
    KilepesLezarasTag kilepes;
    QString savFelirat;    // the list's navigation bar
};

// The controls of the partner list.
struct OsszesitoVezerlok {
    QTableView* lista;       // DBGrid1
    QLabel* keres;           // the name search label
    forms::NavigacioSav* sav;
    QLineEdit* nev;          // Text2: the current partner's name
    QLabel* osszeg;          // Label12: the total
};

// The customer and the goods-owner summary: a read-only list of partners
// (data control `Cimzett`) sorted by header clicks and searched by name, and
// movement lists over polvex.qxb that the window's commands fill by the
// current partner's name; a total of the lines in `Label12`; paged prints.
// Nothing here writes a table.
class OsszesitoAblak : public forms::Ablak {
    Q_OBJECT

public:
    explicit OsszesitoAblak(const OsszesitoTerv& terv, QWidget* parent = nullptr);
    ~OsszesitoAblak() override;

    forms::DataControl& partnerek() const { return *m_partnerek; }

protected:
    // From the window's creation: binds the list, its search and its sort.
    void partnerVezerlok(const OsszesitoVezerlok& v);
    // A movement list with its grid and navigation bar; `oszlopok` empty:
    // the grid shows every column of its current query.
    forms::DataControl* mozgasLista(const QString& nev, QTableView* racs, forms::NavigacioSav* sav,
                                    const QString& savFelirat, const QStringList& oszlopok = {});
    // The loading: the header-click count from 0, the partner list on its
    // table in stored order, each movement list on its first lines. False
    // (after a message) when a file cannot be opened.
    bool adatkapcsolatok(const QList<QPair<forms::DataControl*, db::Source>>& kezdoSorok);
    // Replaces a movement list's rows by the result of `sql` with bound
    // values, fetched whole: the list keeps them as they were read until its
    // next query, whatever other workstations do meanwhile, so that its grid,
    // its totals and its print show the same lines. A query that cannot run
    // leaves the list as it was and is thrown.
    void lekerdezes(forms::DataControl& lista, const QString& sql, const QVariantList& ertekek = {});
    // The same with the lines of one table, in the source's order (the
    // stored order among equals): the columns that the list's grid shows.
    void lekerdezes(forms::DataControl& lista, const db::Source& sorok);
    // The sum of `tag` over every row of a list, which then stands on its
    // first row again; an empty list gives 0.
    static double osszegzes(forms::DataControl& lista, const std::function<double(const db::Recordset&)>& tag);
    // Label12: "Nettó forgalom mindösszesen: " and the total.
    void osszegKiiras(double osszeg);
    // Label12's resting text.
    void osszegAlaphelyzet(const QString& szoveg);

    int sorok() const;
    QString partnerNev() const; // the name box, as the queries take it

    // A command of the window inside the framework's guard: a database
    // failure becomes the window's message (adatbazisHiba), the pointer the
    // arrow again, and the window stays usable.
    void parancs(const std::function<void()>& lepesek);
    // A list that cannot be read: a missing or damaged file is named, any
    // other failure is worth another try.
    void adatbazisHiba(const db::DbError& e) override;
    // A print of the window: while its pages are shown (each closing returns
    // here) the window's activation does not run, so that the list keeps the
    // place the print gives it.
    void nyomtatas(const std::function<void()>& lepesek);
    bool nyomtatasFut() const { return m_nyomtatasFut; }

    // A print that returns the list to the saved position
    // (`CimzettKonyvjelzo`): the position is stored first while the list
    // stands on a row, and the list goes back to it afterwards, also after a
    // failure; when no position was stored or the row is gone, a beep and
    // the first row.
    void konyvjelzovel(const std::function<void()>& lepesek);

    // The activation (at the opening and the return from another window of
    // the program, never from a page of a running print): the window's steps.
    virtual void aktiv() = 0;

    void aktivalas() override;
    void ablakElhagyasa() override;
    bool eventFilter(QObject* o, QEvent* e) override;

    forms::DataControl* m_partnerek;
    std::shared_ptr<db::Database> m_polvex; // polvex.qxb
    OsszesitoVezerlok m_v{};

private:
    const OsszesitoTerv& m_terv;
    forms::RecordsetModel* m_lista = nullptr;
    QHash<const forms::DataControl*, QStringList> m_racsOszlopok; // a movement list's grid columns
    bool m_nyomtatasFut = false;
    std::optional<db::Recordset::Bookmark> m_konyvjelzo;
};

// The text of a total under the regional settings ("12345,5", "-12,5", "0").
QString OsszegSzoveg(double osszeg);

// A column of a grouped movement list: an aggregate over the group's lines,
// or a column of the group's first or last line.
struct CsoportOszlop {
    enum class Fajta { Osszesites, Elso, Utolso };
    Fajta fajta;
    QString sql;  // the aggregate over the table's lines, or the column
    QString nev;  // the list's heading
    bool sorbol = false; // the first or last line's column read from the line itself, so
                         // that it keeps the kind its table declares (a date)
};

// The lines of `tabla` (that meet `feltetel`, when given) grouped by
// `csoport`, ordered by `rend` (grouping columns). A group's lines count in
// the order they were entered, however the database finds them: a grouping
// column reads as the group's first line spells it, and a last value (LAST)
// is the group's last line's.
QString CsoportLekerdezes(const QString& tabla, const QList<CsoportOszlop>& oszlopok, const QString& feltetel,
                          const QStringList& csoport, const QStringList& rend);

} // namespace polvex
