#pragma once
#include <QString>

namespace db {

// Copies a database file whole with SQLite's backup API: the copy is made in
// a temporary file beside the target and renamed over it only when whole, so
// a failed copy leaves the old target as it was. The source is only read (a
// consistent picture, also while another workstation writes it). False, with
// the reason in `hiba`, when the copy cannot be made.
bool copyDatabaseFile(const QString& from, const QString& to, QString* hiba = nullptr);

} // namespace db
