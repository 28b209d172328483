#include "platform/desktop/FileOps.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace desktop {

bool FileOps::copyOverwrite(const QString& from, const QString& to)
{
    QFile source(from);
    if (!QFileInfo(from).isFile() || !source.open(QIODevice::ReadOnly))
        return false;
    // Written beside the target and renamed over it, so that a failed copy
    // never leaves half a file in place of the old one.
    QSaveFile target(to);
    if (!target.open(QIODevice::WriteOnly))
        return false;
    char buffer[1 << 16];
    for (;;) {
        const qint64 n = source.read(buffer, sizeof buffer);
        if (n < 0) {
            target.cancelWriting();
            return false;
        }
        if (n == 0)
            break;
        if (target.write(buffer, n) != n) {
            target.cancelWriting();
            return false;
        }
    }
    return target.commit();
}

bool FileOps::exists(const QString& path)
{
    return QFileInfo::exists(path);
}

bool FileOps::makeFolder(const QString& path)
{
    return QDir().mkpath(path);
}

bool FileOps::move(const QString& from, const QString& to)
{
    return QFile::rename(from, to);
}

} // namespace desktop
