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

QString TempFolder::lockName()
{
    return QStringLiteral(".zar");
}

int TempFolder::removeAbandoned(const QString& prefix)
{
    const QDir tmp(QDir::tempPath());
    int removed = 0;
    for (const QString& name : tmp.entryList({prefix + QLatin1Char('*')}, QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot)) {
        const QString dir = tmp.filePath(name);
        struct stat st {};
        if (::lstat(QFile::encodeName(dir).constData(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::geteuid())
            continue;
        const int fd = ::open(QFile::encodeName(QDir(dir).filePath(lockName())).constData(),
                              O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0)
            continue; // no lock file (yet): nothing tells whose it is
        // Free: its owner is gone. Removed while this process holds the lock,
        // so that no other cleaner takes it meanwhile.
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && QDir(dir).removeRecursively())
            ++removed;
        ::close(fd);
    }
    return removed;
}

TempFolder::TempFolder(const QString& prefix)
{
    removeAbandoned(prefix);
    QByteArray pattern = QFile::encodeName(QDir(QDir::tempPath()).filePath(prefix + QStringLiteral("XXXXXX")));
    if (!::mkdtemp(pattern.data()))
        return;
    m_path = QFile::decodeName(pattern);
    // The lock is taken on a file of another name and then renamed into
    // place: a lock file that a cleaner can see is always a locked one,
    // until its owner ends.
    QByteArray temp = QFile::encodeName(filePath(lockName() + QStringLiteral("-XXXXXX")));
    const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd >= 0 && ::flock(fd, LOCK_EX) == 0 &&
        ::rename(temp.constData(), QFile::encodeName(filePath(lockName())).constData()) == 0) {
        m_lock = fd;
        return;
    }
    if (fd >= 0)
        ::close(fd);
    QDir(m_path).removeRecursively();
    m_path.clear();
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
