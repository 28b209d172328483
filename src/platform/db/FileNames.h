#pragma once
#include <QString>

namespace db {

// The path of the file `name` in `folder`, matched without regard to case as
// on the original platform ("Betarol.mdb" finds betarol.mdb); the exact name
// wins when both exist. Empty when there is no such file.
QString findFileNoCase(const QString& folder, const QString& name);

// Joins a folder typed by the user with a file name by the Linux separator;
// "\" in the folder counts as a separator.
QString joinPath(const QString& folder, const QString& fileName);

} // namespace db
