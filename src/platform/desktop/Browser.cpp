/*
 * Tries the desktop's own handler, then the fallback programs in order.
 */
#include "platform/desktop/Browser.h"

#include <QDesktopServices>
#include <QProcess>
#include <QUrl>

namespace desktop {

bool SystemBrowser::open(const QString& url, const QStringList& fallbacks)
{
    if (QDesktopServices::openUrl(QUrl(url)))
        return true;
    // A detached start tells only that the program launched, not that the page opened.
    for (const QString& program : fallbacks)
        if (QProcess::startDetached(program, {url}))
            return true;
    return false;
}

} // namespace desktop
