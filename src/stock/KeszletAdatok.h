#pragma once
// The figures of the stock query and the stock-taking, each one SQL statement
// with bound values over the tables the windows show. Every field is read as
// NullbolSzam reads it: an empty (Null) quantity or price counts as 0, so a
// sum is never empty and no row is skipped (where a figure keeps the
// engine's empty sum, it says so).
#include "platform/db/Recordset.h"

#include <QDate>
#include <QString>
#include <QVariant>
#include <optional>

namespace db { class Database; }

namespace polvex::keszlet {

// The sums over the rows of a list: their count, the quantity, and the
// quantity times the selling and times the purchase unit price.
struct Osszegek {
    int sorok = 0;
    double mennyiseg = 0;
    double eladasi = 0;
    double beszerzesi = 0;
};

// The columns a list's sums read: the quantity, the selling and the purchase
// unit price. Receipt and issue lines price their purchase in `BESZERZAR`,
// articles in `BESZNETTO`.
struct Arak {
    QString mennyiseg;
    QString eladasi;
    QString beszerzesi;
};
inline const Arak MozgasArak{QStringLiteral("MENNYISEG"), QStringLiteral("NETTO"), QStringLiteral("BESZERZAR")};
inline const Arak CikkArak{QStringLiteral("MENNYISEG"), QStringLiteral("NETTO"), QStringLiteral("BESZNETTO")};

// The sums over the rows of `forras` (its table and condition; its order does
// not count).
Osszegek ListaOsszegek(const db::Database& db, const db::Source& forras, const Arak& arak);
// Its statement over `tabla` (the table's name as SQL text), "?" for the values.
QString ListaOsszegekLekerdezes(const QString& tabla, const db::Source& forras, const Arak& arak);

// The record sources of the stock query's lists.
namespace forras {
db::Source Cikkek();                                     // every article by name
db::Source NullasKeszlet();                              // articles whose cached stock is 0 or below
db::Source AzonosNevu(const QString& megnevezes);        // articles of exactly this name, letter case included
enum class Mozgas { Bevet, Kivet };
db::Source Alap(Mozgas m);                               // every line by name, then date
db::Source Napi(Mozgas m, const QDate& nap);             // the lines of one day
db::Source Idoszak(Mozgas m, const QDate& tol, const QDate& ig); // the lines of a period, inclusive, stored order
db::Source Nevre(Mozgas m, const QString& megnevezes);   // the lines of a name, stored order
db::Source Arukodra(Mozgas m, const QString& arukod, const QString& elso, const QString& masodik); // a goods code's lines
db::Source Rendezve(Mozgas m, const QString& elso, const QString& masodik); // every line in another order
// The quick filter: the lines whose name is like the text followed by the
// provider's "%" wildcard; the text's own "%" and "_" are wildcards too.
db::Source Szurve(Mozgas m, const QString& szoveg);
QString datumOszlop(Mozgas m);
} // namespace forras

// The pattern of the list provider ("%" any run, "_" any one character,
// every other character itself) as a pattern of the database's LIKE.
QString SzolgaltatoMinta(const QString& minta);

// The stock report: one row per goods code and name, in goods-code order,
// with the summed cached stock and its value at purchase price (the engine's
// sums: empty where every value is empty).
QString KeszletJelentesLekerdezes();

// ---------------------------------------------------------------------------
// The stock-taking (LELTAR of polvex.qxb)

// The rows of a day.
int LeltarSorokSzama(const db::Database& fo, const QDate& nap);
db::Source LeltarNap(const QDate& nap);                               // by name
db::Source LeltarSzures(const QDate& nap, const QString& szoveg);     // names holding the text anywhere

// Takes the day's snapshot in one write transaction: the day's rows are
// counted again inside it, and only when there are none one row is added per
// name, unit and VAT rate of the receipt lines, dated `nap`, with the plain
// average net price, the book stock (received minus issued under the same
// name, unit and VAT rate), the counted stock equal to it and no difference.
// Lines without a unit or a VAT rate (a work sheet's product and its scrap)
// are one group on either side, so their issues count against their receipts.
// Returns the rows added: 0 when the day had rows already (another
// workstation took them) or there are no receipt lines. A lock is db::DbError
// and nothing is added.
int LeltarPillanatkep(db::Database& fo, const QDate& nap);
// The snapshot's insert (?1 the day), for its query plan and the benchmark.
QString LeltarPillanatkepLekerdezes();

// What the line window hands back for its row.
struct LeltarEredmeny {
    double valosKeszlet = 0;
    double elteres = 0;
    double elteresErteke = 0;
    double elteresAfa = 0;
};
// Writes it into the row `sor` (the row's rowid) and into no other. A row
// deleted meanwhile is db::DbError RowDeleted; a lock is WriteFailed.
void LeltarVisszairas(db::Database& fo, qint64 sor, const LeltarEredmeny& e);

// The stock-taking list's command: the day's rows by name with the columns
// for printing (VKK empty while the counted stock equals the book stock,
// ELTR, ELTE, ELTA empty while their difference is zero).
QString LeltarListaLekerdezes();

// The line window's movement lists of one name, VAT rate and unit.
struct NapiMozgasKulcs {
    QString megnevezes;
    int afa = 0;
    QString mennyisegiEgyseg;
};
enum class NapiMozgas { Mindketto, Bevet, Kivet };
QString NapiMozgasLekerdezes(NapiMozgas m); // ?1 name, ?2 VAT, ?3 unit; columns dat, m, ne
// The totals of one table over the same lines: quantity and value, empty
// (no value) when no line matches.
struct MozgasOsszeg {
    std::optional<double> mennyiseg;
    std::optional<double> ertek;
};
MozgasOsszeg NapiMozgasOsszeg(const db::Database& fo, bool bevet, const NapiMozgasKulcs& kulcs);

} // namespace polvex::keszlet
