/*
 * Maps an errno to a short Hungarian phrase; codes that mean the same to the user share one.
 */
#include "platform/desktop/FileErrors.h"

#include <cerrno>
#include <cstring>

namespace desktop {

QString writeErrorText(int error)
{
    switch (error) {
    case ENOSPC:
    case EDQUOT: return QStringLiteral("megtelt a lemez");
    case EACCES:
    case EPERM: return QStringLiteral("nincs hozzá írási jog");
    case EROFS: return QStringLiteral("a lemez csak olvasható");
    case EISDIR: return QStringLiteral("a helyén egy mappa van");
    // A write can make the file itself, so a missing path is told as a missing folder.
    case ENOENT:
    case ENOTDIR: return QStringLiteral("a mappa nem található");
    case EEXIST: return QStringLiteral("már létezik");
    default: return QString::fromLocal8Bit(std::strerror(error));
    }
}

} // namespace desktop
