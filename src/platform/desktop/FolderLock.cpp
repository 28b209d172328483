#include "platform/desktop/FolderLock.h"

#include "platform/desktop/FileErrors.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace desktop {

namespace {

// How often a lock file that another process deleted or replaced between
// its opening and its locking is opened again.
constexpr int kTries = 5;

bool locked(int fd, FolderLock::Kind kind, int* error)
{
    if (::flock(fd, (kind == FolderLock::Kind::Shared ? LOCK_SH : LOCK_EX) | LOCK_NB) == 0)
        return true;
    *error = errno;
    return false;
}

} // namespace

FolderLock::~FolderLock()
{
    release();
}

QString FolderLock::fileName()
{
    return QStringLiteral("polvexw.lock");
}

FolderLock::Result FolderLock::fail(int error)
{
    release();
    if (error == EWOULDBLOCK)
        return Result::Held;
    m_failure = writeErrorText(error);
    return Result::NoFile;
}

FolderLock::Result FolderLock::take(const QString& folder, Kind kind)
{
    release();
    m_failure.clear();
    m_dirFd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (m_dirFd < 0)
        return fail(errno);
    const QByteArray name = QFile::encodeName(fileName());
    struct stat dir {};
    ::fstat(m_dirFd, &dir);
    int error = 0;
    for (int i = 0; i < kTries && m_fd < 0; ++i) {
        // A lock file made here can be opened by everyone who may write the
        // folder, so that their programs can lock it too.
        int fd = ::openat(m_dirFd, name.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd >= 0)
            ::fchmod(fd, (S_IRUSR | S_IWUSR | S_IRGRP | S_IROTH) | (dir.st_mode & (S_IWGRP | S_IWOTH)));
        else if (errno == EEXIST)
            fd = ::openat(m_dirFd, name.constData(), O_RDWR | O_CLOEXEC);
        if (fd < 0) {
            if (errno == ENOENT)
                continue; // deleted between the two openings
            return fail(errno);
        }
        if (!locked(fd, kind, &error)) {
            ::close(fd);
            return fail(error);
        }
        // The lock counts only on the file that the folder names now.
        struct stat opened {}, named {};
        if (::fstat(fd, &opened) == 0 && ::fstatat(m_dirFd, name.constData(), &named, 0) == 0 &&
            opened.st_dev == named.st_dev && opened.st_ino == named.st_ino)
            m_fd = fd;
        else
            ::close(fd);
    }
    if (m_fd < 0)
        return fail(EWOULDBLOCK); // replaced again and again: someone else is at work

    if (!locked(m_dirFd, kind, &error))
        return fail(error);
    m_kind = kind;
    // Whoever held the folder before has let it go: its note, if it left
    // one, says nothing any more. Shared holders may all clear it: while
    // one of them holds the folder, no one can hold it alone and write one.
    // (A lock file that cannot be cut keeps its words; the lock holds all
    // the same.)
    [[maybe_unused]] const int cut = ::ftruncate(m_fd, 0);
    return Result::Taken;
}

bool FolderLock::change(Kind kind)
{
    if (!held())
        return false;
    int error = 0;
    for (int fd : {m_fd, m_dirFd})
        if (!locked(fd, kind, &error)) {
            release();
            return false;
        }
    m_kind = kind;
    return true;
}

bool FolderLock::setNote(const QByteArray& note)
{
    return held() && m_kind == Kind::Exclusive && ::ftruncate(m_fd, 0) == 0
           && ::pwrite(m_fd, note.constData(), size_t(note.size()), 0) == ssize_t(note.size());
}

QByteArray FolderLock::note(const QString& folder)
{
    QFile f(folder + QLatin1Char('/') + fileName());
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.read(256);
}

void FolderLock::release()
{
    for (int* fd : {&m_fd, &m_dirFd})
        if (*fd >= 0) {
            ::flock(*fd, LOCK_UN);
            ::close(*fd);
            *fd = -1;
        }
}

} // namespace desktop
