#pragma once
#include <QString>

namespace desktop {

// An advisory lock on a lock file in a folder, held while the object lives.
// The programs that work on a data folder hold it shared for their whole run;
// the maintenance tool takes it exclusively before it replaces any file, so
// it never renews files under a running program. The lock ends with the
// process, however that ends.
class FolderLock {
public:
    enum class Kind { Shared, Exclusive };

    FolderLock() = default;
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    enum class Result { Taken, Held, NoFile };
    // Takes the lock without waiting: Held when another process holds it in a
    // way that excludes this kind, NoFile when the lock file cannot be made.
    Result take(const QString& folder, Kind kind);
    void release();
    bool held() const { return m_fd >= 0; }

    // The lock file's name in the data folder.
    static QString fileName();

private:
    int m_fd = -1;
};

} // namespace desktop
