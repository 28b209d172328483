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

// The same for a file that could not be opened or read: a right refused is
// the right to read it, a file not there is the file.
QString readErrorText(int error);

// The same for a failure of SQLite on a file: its result code (primary or
// extended) and the system's error that SQLite met there
// (sqlite3_system_errno, 0 for none). A lock that another program holds is
// told as such.
QString sqliteErrorText(int code, int systemError);
// ... on a file that SQLite was reading.
QString sqliteReadErrorText(int code, int systemError);

// What the disk that holds `path` shows of a failure with the errno
// `error`, where the system's errno says less than the disk does (a FUSE
// file system, such as a FAT stick's, refuses a full disk and a name alike
// with EPERM; its program gone, it says ENOTCONN as a network would):
//  - a disk that is gone (its folder cannot be looked at any more, or,
//    where `folderWasThere`, is not there any more): ENODEV; a network
//    share that is gone keeps its own errno;
//  - for a write refused, a disk with no room left (statvfs): ENOSPC;
//  - for a name refused, a name with a character that FAT, exFAT, NTFS and
//    Windows shares refuse ("*:<>?\| and control characters) on a disk
//    that takes a plain name beside it: EINVAL;
// else `error`.
int seenWriteError(int error, const QString& path, bool folderWasThere);
// The same for a read of `path`: only a disk that is gone.
int seenReadError(int error, const QString& path);

} // namespace db
