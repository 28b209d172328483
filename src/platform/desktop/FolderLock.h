#pragma once
#include <QString>

namespace desktop {

// An advisory lock on a data folder, held while the object lives. The
// programs that work on a data folder hold it shared for their whole run;
// the maintenance tool takes it exclusively before it replaces any file, so
// it never renews files under a running program. The lock ends with the
// process, however that ends.
//
// It is two locks, both taken or neither: one on the lock file in the folder
// (the lock that every version of the programs takes), checked after locking
// to be the file that the folder names, and one on the folder itself, which
// nobody can delete or replace under a running program: a lock file deleted
// while a program runs lets no exclusive lock in beside it.
class FolderLock {
public:
    enum class Kind { Shared, Exclusive };

    FolderLock() = default;
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    enum class Result { Taken, Held, NoFile };
    // Takes the lock without waiting: Held when another process holds it in a
    // way that excludes this kind, NoFile when the lock file cannot be opened
    // for writing (or made), or locked at all; failure() says why.
    Result take(const QString& folder, Kind kind);
    // Changes the kind of the lock held, without waiting: false when another
    // process took the folder meanwhile in a way that excludes the new kind
    // (the lock is then released).
    bool change(Kind kind);
    void release();
    bool held() const { return m_fd >= 0; }
    // Why the last take() gave NoFile, in words for the user.
    QString failure() const { return m_failure; }

    // A few words for the others while the lock is held exclusively: what
    // holds the folder (empty: nothing said). Written into the lock file;
    // false when it cannot be, or the lock is not held exclusively. A note
    // is good only while its writer holds the folder: whoever takes the
    // folder next, either way, clears what an earlier holder left there (a
    // process killed before it could clear its own note), so a note never
    // speaks for a holder that is gone.
    bool setNote(const QByteArray& note);
    // The note of the folder's lock file; empty when there is none, or no
    // file to read.
    static QByteArray note(const QString& folder);

    // The lock file's name in the data folder.
    static QString fileName();

private:
    Result fail(int error);

    int m_fd = -1;    // the lock file
    int m_dirFd = -1; // the folder
    Kind m_kind = Kind::Shared;
    QString m_failure;
};

} // namespace desktop
