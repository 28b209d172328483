#pragma once
#include <QString>
#include <functional>
#include <optional>

namespace db {

// What a copy asks of its source before anything is written: given the path
// of the picture of the source that would be written (a private file, read
// only), nothing when it may be copied, else the reason.
using SourceCheck = std::function<std::optional<QString>(const QString& picture)>;

// How a target that is not there yet is made from the checked picture of
// the source (a private file, read only): the caller's writer of new
// files. True once the file is whole at its name; else false, with the
// reason, told about the target, in `hiba`.
using NewFile = std::function<bool(const QString& picture, QString* hiba)>;

// Copies a database file whole into `to`, through SQLite only.
//
// The source must be a regular file that is not empty and none of the
// target folder's own files (neither the target itself nor, through a link,
// another file there).
// It is read with the backup API into a private picture (consistent also
// while another workstation writes it), and `check` is asked about that
// picture. Then the picture is written into the target with the backup API,
// on a connection of the target that takes the target's write lock for the
// copy: a journal left by a killed writer is rolled back by SQLite before,
// another workstation that has the target open sees the new contents, and
// one that holds the target's lock (a write under way) keeps its write: the
// copy waits the short busy timeout and fails, and `held` says so. Nothing
// is ever renamed over a database file. A target that is not there yet is
// made by `newFile` from the picture; without it, it is refused.
//
// False, with the reason in `hiba` (in Hungarian), when the copy was not
// made: the target is then as it was.
bool copyDatabaseFile(const QString& from, const QString& to, QString* hiba = nullptr,
                      const SourceCheck& check = {}, bool* held = nullptr, const NewFile& newFile = {});

// Writes the whole of the database file `from` (a regular file, not empty),
// read through SQLite in one read transaction, into `to`: a new file of the
// caller's, empty or not there yet, that nobody else has open. False, with
// the reason in `hiba`, when it could not be written whole: a failure to
// write is told about `shownAs` (the file that the user named, which `to`
// will become; default `to`), and `held` says whether another workstation
// held the source (a lock that will end).
bool backupDatabaseInto(const QString& from, const QString& to, QString* hiba = nullptr, const QString& shownAs = {},
                        bool* held = nullptr);

} // namespace db
