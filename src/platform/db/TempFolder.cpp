#include "platform/db/TempFolder.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace db {

namespace {

// How often a folder is made again when a cleaner took it in the moment
// between its making and its lock.
constexpr int kTries = 5;

// Whether the descriptor `fd` is still the folder that `path` names (a
// cleaner may have removed it before the lock was taken).
bool sameFolder(int fd, const QByteArray& path)
{
    struct stat open {}, named {};
    return ::fstat(fd, &open) == 0 && open.st_nlink > 0 && ::lstat(path.constData(), &named) == 0 &&
           open.st_dev == named.st_dev && open.st_ino == named.st_ino;
}

// The lock file of an earlier version, held by its process.
bool lockFileHeld(const QString& dir)
{
    const int fd = ::open(QFile::encodeName(QDir(dir).filePath(TempFolder::lockName())).constData(),
                          O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool held = ::flock(fd, LOCK_SH | LOCK_NB) != 0;
    ::close(fd);
    return held;
}

} // namespace

QString TempFolder::lockName()
{
    return QStringLiteral(".zar");
}

int TempFolder::removeAbandoned(const QString& prefix)
{
    const QDir tmp(QDir::tempPath());
    int removed = 0;
    for (const QString& name : tmp.entryList({prefix + QLatin1Char('*')}, QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot)) {
        const QByteArray dir = QFile::encodeName(tmp.filePath(name));
        struct stat st {};
        if (::lstat(dir.constData(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::geteuid())
            continue;
        const int fd = ::open(dir.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0)
            continue;
        // Free: its owner is gone. Removed while this process holds the lock,
        // so that no other cleaner takes it meanwhile.
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && sameFolder(fd, dir) && !lockFileHeld(QFile::decodeName(dir)) &&
            QDir(QFile::decodeName(dir)).removeRecursively())
            ++removed;
        ::close(fd);
    }
    return removed;
}

TempFolder::TempFolder(const QString& prefix)
{
    removeAbandoned(prefix);
    for (int i = 0; i < kTries && m_lock < 0; ++i) {
        QByteArray pattern = QFile::encodeName(QDir(QDir::tempPath()).filePath(prefix + QStringLiteral("XXXXXX")));
        if (!::mkdtemp(pattern.data()))
            return;
        const int fd = ::open(pattern.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0)
            continue; // removed by a cleaner before it could be opened
        if (::flock(fd, LOCK_EX) == 0 && sameFolder(fd, pattern)) {
            m_lock = fd;
            m_path = QFile::decodeName(pattern);
            return;
        }
        ::close(fd);
    }
}

TempFolder::~TempFolder()
{
    if (m_path.isEmpty())
        return;
    QDir(m_path).removeRecursively();
    if (m_lock >= 0)
        ::close(m_lock);
}

QString TempFolder::filePath(const QString& name) const
{
    return QDir(m_path).filePath(name);
}

} // namespace db
