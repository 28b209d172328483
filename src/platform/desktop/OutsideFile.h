#pragma once
#include "platform/db/FileCopy.h"

#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <sys/types.h>

namespace desktop {

// The folders besides the data folder whose database files are the
// program's own as well (the fresh copies that the maintenance tool renews
// the data folder from), asked at every write; the program sets where they
// are as it starts. None before.
using OwnFolders = std::function<QStringList()>;
void setOwnFolders(OwnFolders folders);

// Why `target` may not be written by the program: it is, by any path or
// link, one of the database files of `dataFolder` or of the own folders
// (the files named *.qxb or *.mdb, as the programs' files are) or the
// journal of one (the name of one in such a folder, matched without regard
// to case as the program finds its files; a folder that leads there by a
// link; a file there reached by a symbolic or a hard link). Nothing when it
// may.
std::optional<QString> ownFileRefusal(const QString& target, const QString& dataFolder);

// The calls of the system by which the writer puts a file in place where
// file systems differ. A test puts others in their place to play a disk
// that keeps no modes (FAT, exFAT, many shares: fchmod fails), has no hard
// links (link is refused) or cannot rename without replacing. Each returns
// 0, or -1 with errno set, as the system's call does.
struct FileCalls {
    int (*fchmod)(int fd, mode_t mode);
    int (*link)(const char* from, const char* to);
    int (*renameNoReplace)(const char* from, const char* to); // fails where a file is at `to`
    int (*rename)(const char* from, const char* to);
};
// The calls in use: the system's own, unless a test replaced them.
FileCalls& fileCalls();

// The one way the program writes a file that is none of its data folder's
// own (an export, a print to a file, a backup): the file is written as a new
// file beside its name, readable by this process alone while it is written,
// and put in its place once whole. A link at the name is replaced, never
// written through; a destination that is one of the data folder's own
// files is refused (ownFileRefusal). A disk that keeps no modes or has no
// hard links (FAT and exFAT sticks, many shares) is written all the same:
// a mode it cannot keep is no failure. Every failure is told about the file
// named (failure()), in the words of what the disk shows (a full disk, a
// name it refuses, a disk gone: db::seenWriteError), never about the new
// file's name. A file given up, or left unfinished by a failure, is
// removed. The new file is locked (flock) by its process from its making
// until it is in place or given up, so that one which a killed process left
// behind is known by its free lock: the next write to the same name
// removes those of that name, and removeLeftovers() those of a folder.
class OutsideFile {
public:
    // Replace: put over a file of that name (a link included); Keep: a file
    // of that name already there refuses the write.
    enum class Over { Replace, Keep };

    OutsideFile(const QString& target, const QString& dataFolder, Over over = Over::Replace);
    ~OutsideFile();
    OutsideFile(const OutsideFile&) = delete;
    OutsideFile& operator=(const OutsideFile&) = delete;

    // The new file is there, empty, to be written (at path()); else why not.
    bool isOpen() const { return !m_temp.isEmpty(); }
    QString failure() const { return m_failure; }
    QString path() const { return m_temp; }
    QString target() const { return m_target; }

    // Appends `data` to the new file. False with failure() when it cannot be
    // written whole: the new file is then removed.
    bool write(QByteArrayView data);

    // Puts the new file in its place, written to the disk, with the mode
    // `mode` (default: the mode of the regular file it replaces, else the
    // mode a new file of this process gets) where the disk keeps modes.
    // Keep never replaces a file that appeared at the name meanwhile. False
    // with failure() when it cannot: the new file is then removed and the
    // name is as it was.
    bool commit(std::optional<unsigned> mode = std::nullopt);

    // Removes from `folder` the new files (and their journals) that writes
    // which never ended left there: those whose lock is free. A write under
    // way, of this machine, holds its lock.
    static void removeLeftovers(const QString& folder);
    // The mark of a new file's name, after the target's name.
    static QString marker();

private:
    bool fail(const QString& why);
    bool failWith(int error);
    void drop();
    void release();

    QString m_target;
    QString m_dataFolder;
    Over m_over;
    QString m_temp;
    int m_fd = -1; // the new file, locked
    QString m_failure;
};

// Copies the database file `from` (read through SQLite, consistent while
// others write it) into the file `to` outside the data folder, through an
// OutsideFile. False with the reason in `why` when nothing was written;
// `held` then says whether another workstation held `from` (a lock that
// will end).
bool copyDatabaseOut(const QString& from, const QString& to, const QString& dataFolder, QString* why = nullptr,
                     bool* held = nullptr);

// Copies the database file `from` from outside (a stick) into `to`, a file
// of the data folder `dataFolder` that other workstations may have open
// (the exchange file), as db::copyDatabaseFile does: the picture of the
// source, asked of `check`, is written into the file there through SQLite
// under its write lock (`held`: another workstation held it), and a file
// not there yet is made by an OutsideFile that keeps whatever appeared at
// the name meanwhile (Over::Keep), on a disk without hard links too. False
// with the reason in `why` when nothing was written.
bool copyDatabaseIn(const QString& from, const QString& to, const QString& dataFolder, QString* why = nullptr,
                    bool* held = nullptr, const db::SourceCheck& check = {});

} // namespace desktop
