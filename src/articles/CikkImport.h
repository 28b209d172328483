#pragma once
#include "platform/db/Database.h"
#include "platform/db/ForeignFile.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace polvex {

// The import of the invoicing program's articles ("Adatimport számlázóból"),
// without the window: the rows of its article table become new rows of the
// article table, position by position (0 to 88).
namespace cikkimport {

inline const QString kFajl = QStringLiteral("Betarol.mdb");
inline const QString kTabla = QStringLiteral("Cikkszám");
inline constexpr int kOszlopok = 89;
// No column of the article table takes more than 255 characters, which are
// at most 1020 bytes: a longer value is refused unread.
inline constexpr int kLeghosszabbSzoveg = 255;
inline constexpr qint64 kLeghosszabbErtek = 4 * kLeghosszabbSzoveg;

struct Eredmeny {
    QList<qint64> ujSorok;    // the new articles' keys, in the source's order
    int elutasitottSorok = 0; // source rows left out: a value too long, a value that no box of
                              // the article window could take (a control character in a text, a
                              // number of more than 15 digits, or negative, or longer than its
                              // box, where the box that shows it refuses it), a blob with a NUL,
                              // a blob or a text that is no UTF-8 for a text column, or one the
                              // table's rules refuse
    // Why each row was left out, naming the row and the field by its
    // caption (a length in characters), in the source's order.
    QStringList kimaradtak;
    int kihagyottErtekek = 0; // positions left at their default: missing in the source, or a
                              // value the column's type refuses (a text that is no number)
};

// Copies every row of `forras` that the article table can take into it, in
// one write transaction: all the rows it stores, or none; a row with a
// value refused is left out, and the rest come in. A failure of the run (a
// lock, a full disk, an unreadable source) is DbError and leaves the table
// as it was. `sorUtan` runs after each source row with their count;
// `felirat` names a column as the user knows it (the label of its box),
// empty where nothing shows it.
Eredmeny Import(db::BoundedRowReader& forras, db::Database& cikkek, const std::function<void(int)>& sorUtan = {},
                const std::function<QString(const QString& oszlop)>& felirat = {});

} // namespace cikkimport
} // namespace polvex
