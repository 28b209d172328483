#pragma once
#include "platform/db/Database.h"
#include "platform/db/ForeignFile.h"

#include <QList>
#include <QString>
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
inline constexpr qint64 kLeghosszabbErtek = 4 * 255;

struct Eredmeny {
    QList<qint64> ujSorok;    // the new articles' keys, in the source's order
    int elutasitottSorok = 0; // source rows left out: a value too long, a blob with a NUL, a
                              // blob or a text that is no UTF-8 for a text column, or one the
                              // table's rules refuse
    int kihagyottErtekek = 0; // positions left at their default: missing in the source, or a
                              // value the column's type refuses (a text that is no number)
    // A value that no box of the article window could take (a control
    // character in a text, a number of more than 15 digits, or negative, or
    // longer than its box, where the box that shows it refuses it): the
    // import is refused whole, nothing is stored, and this names the row
    // and the field.
    std::optional<QString> elutasitas;
};

// Copies every row of `forras` into the article table of `cikkek` in one
// write transaction: all the rows it stores, or none. A failure of the run
// (a lock, a full disk, an unreadable source) is DbError and leaves the
// table as it was. `sorUtan` runs after each source row with their count.
Eredmeny Import(db::BoundedRowReader& forras, db::Database& cikkek, const std::function<void(int)>& sorUtan = {});

} // namespace cikkimport
} // namespace polvex
