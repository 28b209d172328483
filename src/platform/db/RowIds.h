#pragma once
#include <QString>
#include <QStringList>

namespace db {

class Database;

// Row ids that are never handed out twice.
//
// A recordset, a bookmark and a window's exit clean-up know a row by its row
// id. SQLite gives a row added without one the highest row id of its table
// plus one, so the id of a deleted top row would go to the next row added,
// and a store, a deletion or a clean-up by that id would land in another
// workstation's new row. AUTOINCREMENT would need a key column, which these
// tables (read and copied by position) do not have; instead each table of a
// file carries four triggers and the file one small table:
//  - a deletion that leaves the table below the deleted row's id notes that
//    id as the highest handed out (table rowIdTableName, one row a table,
//    only while the table's rows lie below it);
//  - a row added while the table lies below that id takes the id after it:
//    an empty stand-in row holds the noted id while the row is added (SQLite
//    hands the new row the id after it, which the program reads back as
//    always) and is gone again with the same statement, as is the note; the
//    stand-in that goes is that empty row just below the new one and no
//    other, whatever the table of notes says;
//  - a row added with an id of its own must lie above every id handed out:
//    one at or below the top row or the note (an INSERT OR REPLACE over a
//    row or over a noted id, a row put back at a deleted id, a negative id)
//    is refused, as is a row moved to another id, and a row above
//    highestOwnRowId: at the highest id there is (9223372036854775807)
//    SQLite would give every later row an id at random, and a row just
//    below it would soon bring the table there; below the bound the ids
//    left run out in no table's life.
// The triggers ask nothing but row ids and the stand-in's emptiness, so they
// run wherever the files are written, the sqlite3 shell included, and need
// no collation; a renewal that copies a file's rows back sets them aside
// while it copies a table, so that its rows and their notes come as they
// lie.
inline constexpr auto rowIdTableName = "Sorazonositok";
// The highest id a row may be given by the writer itself (2^53, the highest
// up to which every id is also exact as a floating-point number); a row that
// SQLite numbers may lie above it.
inline constexpr long long highestOwnRowId = 9007199254740992LL;

// Puts the triggers on every table of the file `db` opens (its own tables,
// not linked ones) that has row ids and does not count them itself
// (AUTOINCREMENT), with the table of notes; a table that has them as they
// stand is passed over, one with an earlier form of them gets them anew (its
// notes stay). For the fresh files, and for files made before the guard or
// before its present form; in one transaction.
void keepRowIdsUnique(Database& db);
// Whether every such table of the file carries the triggers as they stand.
bool keepsRowIdsUnique(const Database& db);

// The names of the triggers that keep a table's row ids.
QStringList rowIdTriggers(const QString& table);
// Whether the table `table` of the schema `schema` (the file's own "main",
// or a linked file's alias) hands out no deleted row's id again: it carries
// the guard in any of its forms, or numbers its rows itself. A file made
// before the guard that no renewal has brought it yet does not.
bool handsOutRowIdsOnce(const Database& db, const QString& schema, const QString& table);

} // namespace db
