#include "platform/db/FileCopy.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

namespace db {

namespace {

void syncFile(const QString& path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

} // namespace

bool copyDatabaseFile(const QString& from, const QString& to, QString* hiba)
{
    auto fail = [hiba](const QString& why) {
        if (hiba)
            *hiba = why;
        return false;
    };
    const QFileInfo source(from);
    if (!source.isFile())
        return fail(QStringLiteral("A(z) %1 nem található.").arg(from));
    const QFileInfo target(to);
    if (target.exists() && !target.isFile())
        return fail(QStringLiteral("A(z) %1 nem fájl.").arg(to));
    const QString temp = to + QStringLiteral(".masolat-%1").arg(QCoreApplication::applicationPid());
    QFile::remove(temp);

    // The source is opened read-only through a URI, so that nothing is ever
    // written beside it.
    const QByteArray uri = QUrl::fromLocalFile(source.absoluteFilePath()).toEncoded() + "?mode=ro";
    sqlite3* src = nullptr;
    sqlite3* dst = nullptr;
    QString why;
    if (sqlite3_open_v2(uri.constData(), &src, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr) != SQLITE_OK)
        why = QString::fromUtf8(sqlite3_errmsg(src));
    else if (sqlite3_open_v2(QFile::encodeName(temp).constData(), &dst, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                             nullptr) != SQLITE_OK)
        why = QString::fromUtf8(sqlite3_errmsg(dst));
    else {
        sqlite3_busy_timeout(src, 2000);
        sqlite3_backup* b = sqlite3_backup_init(dst, "main", src, "main");
        const int rc = b ? sqlite3_backup_step(b, -1) : SQLITE_ERROR;
        if (b)
            sqlite3_backup_finish(b);
        if (rc != SQLITE_DONE)
            why = QString::fromUtf8(sqlite3_errmsg(dst));
        if (why.isEmpty() && sqlite3_errcode(dst) != SQLITE_OK && sqlite3_errcode(dst) != SQLITE_DONE)
            why = QString::fromUtf8(sqlite3_errmsg(dst));
    }
    sqlite3_close(src);
    sqlite3_close(dst);
    if (!why.isEmpty()) {
        QFile::remove(temp);
        QFile::remove(temp + QStringLiteral("-journal"));
        return fail(why);
    }
    syncFile(temp);
    if (::rename(QFile::encodeName(temp).constData(), QFile::encodeName(to).constData()) != 0) {
        QFile::remove(temp);
        return fail(QStringLiteral("A(z) %1 nem írható.").arg(to));
    }
    return true;
}

} // namespace db
