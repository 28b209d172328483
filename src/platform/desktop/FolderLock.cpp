#include "platform/desktop/FolderLock.h"

#include <QDir>
#include <QFile>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace desktop {

FolderLock::~FolderLock()
{
    release();
}

QString FolderLock::fileName()
{
    return QStringLiteral("polvexw.lock");
}

FolderLock::Result FolderLock::take(const QString& folder, Kind kind)
{
    release();
    const QByteArray path = QFile::encodeName(QDir(folder).filePath(fileName()));
    const int fd = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (fd < 0)
        return Result::NoFile;
    if (::flock(fd, (kind == Kind::Shared ? LOCK_SH : LOCK_EX) | LOCK_NB) != 0) {
        ::close(fd);
        return Result::Held;
    }
    m_fd = fd;
    return Result::Taken;
}

void FolderLock::release()
{
    if (m_fd >= 0) {
        ::flock(m_fd, LOCK_UN);
        ::close(m_fd);
        m_fd = -1;
    }
}

} // namespace desktop
