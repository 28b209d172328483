#pragma once
#include <QByteArrayView>
#include <QString>
#include <optional>
#include <sys/types.h>

namespace desktop {

// Why `target` may not be written by the program: it is, by any path or
// link, one of the database files of `dataFolder` (the files named *.qxb or
// *.mdb, as the programs' files are) or the journal of one
// (the name of one in that folder, matched without regard to case as the
// program finds its files; a folder that leads there by a link; a file there
// reached by a symbolic or a hard link). Nothing when it may.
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
// named (failure()), never about the new file's name. A file given up, or
// left unfinished by a failure, is removed; one that a killed process left
// behind is removed by removeLeftovers().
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
    // which never ended left there. Only for a caller that knows that no
    // other process writes into the folder now.
    static void removeLeftovers(const QString& folder);
    // The mark of a new file's name, after the target's name.
    static QString marker();

private:
    bool fail(const QString& why);
    bool failWith(int error);
    void drop();

    QString m_target;
    QString m_dataFolder;
    Over m_over;
    QString m_temp;
    QString m_failure;
};

// Copies the database file `from` (read through SQLite, consistent while
// others write it) into the file `to` outside the data folder, through an
// OutsideFile. False with the reason in `why` when nothing was written;
// `held` then says whether another workstation held `from` (a lock that
// will end).
bool copyDatabaseOut(const QString& from, const QString& to, const QString& dataFolder, QString* why = nullptr,
                     bool* held = nullptr);

} // namespace desktop
