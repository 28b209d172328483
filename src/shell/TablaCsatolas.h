#pragma once
#include <QString>

namespace db { class Database; }

namespace polvex {

// The connection text of a link to `file` in the program's folder.
QString CsatolasKapcsolat(const QString& programMappa, const QString& file);

// Re-creates the link `table` in the main database, pointing at the table of
// that name in `file` in the program's folder. Reports nothing: a link that
// cannot be deleted stays as it was, one that cannot be created stays deleted.
void TablaCsatolas(db::Database& fo, const QString& file, const QString& table);

// Opens polvex.qxb in the data folder and re-creates the four links. A main
// database that cannot be opened is DbError to the caller; nothing else is.
void TablakCsatolasa();

} // namespace polvex
