#pragma once
#include <QString>

namespace db {

// Why a file could not be made, opened for writing or written (its errno),
// in Hungarian words for the user: what happened to the file (the disk is
// full, the folder cannot be written, the file is held, the name is not
// allowed on this disk, the disk does not support the operation, ...); a
// cause without words of its own by its number, never in the system's
// English.
QString writeErrorText(int error);

// The same for a failure of SQLite on a file: its result code (primary or
// extended) and the system's error that SQLite met there
// (sqlite3_system_errno, 0 for none). A lock that another program holds is
// told as such.
QString sqliteErrorText(int code, int systemError);

} // namespace db
