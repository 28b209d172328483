/*
 * Looks a file up on the disk, by its exact spelling before a scan of the folder, while joining a
 * path is string work only.
 */
#include "platform/db/FileNames.h"

#include <QDir>
#include <QFileInfo>

namespace db {

QString findFileNoCase(const QString& folder, const QString& name)
{
    const QDir dir(folder);
    const QString exact = dir.filePath(name);
    if (QFileInfo(exact).isFile())
        return QFileInfo(exact).absoluteFilePath();
    // Hidden files count too; of several names that differ only in case, the first listed wins.
    const QStringList entries = dir.entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& e : entries)
        if (e.compare(name, Qt::CaseInsensitive) == 0)
            return QFileInfo(dir.filePath(e)).absoluteFilePath();
    return {};
}

QString joinPath(const QString& folder, const QString& fileName)
{
    QString f = folder;
    f.replace(QLatin1Char('\\'), QLatin1Char('/'));
    // Without this, an empty folder would turn "a.db" into "/a.db", a file at the root.
    if (f.isEmpty())
        return fileName;
    if (!f.endsWith(QLatin1Char('/')))
        f += QLatin1Char('/');
    return f + fileName;
}

} // namespace db
