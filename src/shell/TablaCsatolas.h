#pragma once
#include <QString>

namespace db { class Database; class DbError; }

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

// Whether `fo`, a connection to polvex.qxb, reaches the linked table
// `tabla`. A start under another workstation's lock may have left a data
// folder without its links: they are then made now, as at start, by the
// first write that needs them. False when they still cannot be made (the
// lock is still there): the caller stores nothing and gives its lock
// message (CsatolasHiany).
bool CsatolasElerheto(db::Database& fo, const QString& tabla);
// The failure of a write that lacks its link: a lock, to be tried again.
db::DbError CsatolasHiany(const QString& tabla);

} // namespace polvex
