#include "platform/db/FileCopy.h"

#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "platform/db/ForeignFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

namespace db {

namespace {

void syncPath(const QString& path, int flags = O_RDONLY)
{
    const int fd = ::open(QFile::encodeName(path).constData(), flags | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// Why the source may not be copied: it is no regular file, it is empty
// (SQLite would take it for an empty database), or it is one of the target
// folder's own files: the target, or another file there reached through a
// symbolic or a hard link (a main database copied into the exchange file's
// place).
std::optional<QString> sourceRefusal(const QString& from, const QString& to)
{
    struct stat forras {};
    if (::stat(QFile::encodeName(from).constData(), &forras) != 0)
        return QStringLiteral("A(z) %1 nem található.").arg(QDir::toNativeSeparators(from));
    if (!S_ISREG(forras.st_mode))
        return QStringLiteral("A(z) %1 nem szabályos fájl.").arg(QDir::toNativeSeparators(from));
    if (forras.st_size == 0)
        return QStringLiteral("A(z) %1 üres.").arg(QDir::toNativeSeparators(from));
    if (to.isEmpty())
        return std::nullopt;
    const QDir mappa = QFileInfo(to).absoluteDir();
    for (const QString& nev : mappa.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        struct stat st {};
        if (::stat(QFile::encodeName(mappa.filePath(nev)).constData(), &st) == 0 && st.st_dev == forras.st_dev &&
            st.st_ino == forras.st_ino)
            return QStringLiteral("A(z) %1 a célmappa saját fájlja (%2), nem másolható önmagára.")
                .arg(QDir::toNativeSeparators(from), nev);
    }
    return std::nullopt;
}

QString busyText(const QString& to)
{
    return QStringLiteral("A(z) %1 állományt egy másik munkahely éppen használja (zárolja).").arg(QFileInfo(to).fileName());
}

// Writes the whole of `src` into the database file `path` with the backup
// API, in one write transaction of `path` that SQLite takes (after rolling
// back a journal that a killed writer left). False with the reason.
bool backupInto(sqlite3* src, const QString& path, int openFlags, QString& why)
{
    sqlite3* dst = nullptr;
    int rc = sqlite3_open_v2(QFile::encodeName(path).constData(), &dst, openFlags, nullptr);
    if (rc == SQLITE_OK) {
        sqlite3_busy_timeout(dst, Database::busyTimeoutMs());
        rc = sqlite3_exec(dst, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr);
    }
    if (rc == SQLITE_OK) {
        sqlite3_backup* b = sqlite3_backup_init(dst, "main", src, "main");
        if (!b) {
            rc = sqlite3_errcode(dst);
        } else {
            rc = sqlite3_backup_step(b, -1);
            const int vege = sqlite3_backup_finish(b); // undoes a copy left half done
            rc = rc == SQLITE_DONE ? vege : rc;
        }
    }
    const int primary = rc & 0xff;
    if (primary == SQLITE_BUSY || primary == SQLITE_LOCKED)
        why = busyText(path);
    else if (rc != SQLITE_OK)
        why = QStringLiteral("%1: %2").arg(QFileInfo(path).fileName(),
                                           QString::fromUtf8(dst ? sqlite3_errmsg(dst) : sqlite3_errstr(rc)));
    sqlite3_close_v2(dst);
    return rc == SQLITE_OK;
}

} // namespace

bool backupDatabaseInto(const QString& from, const QString& to, QString* hiba)
{
    auto fail = [hiba](const QString& why) {
        if (hiba)
            *hiba = why;
        return false;
    };
    if (const auto ok = sourceRefusal(from, {}))
        return fail(*ok);
    // The source is opened as any connection of the program opens it, so
    // that a journal that a killed writer left is rolled back first.
    sqlite3* src = nullptr;
    int rc = sqlite3_open_v2(QFile::encodeName(from).constData(), &src, SQLITE_OPEN_READWRITE, nullptr);
    if (rc == SQLITE_OK)
        sqlite3_busy_timeout(src, Database::busyTimeoutMs());
    QString why;
    const bool ok = rc == SQLITE_OK && backupInto(src, to, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, why);
    if (rc != SQLITE_OK)
        why = QStringLiteral("%1: %2").arg(QFileInfo(from).fileName(),
                                           QString::fromUtf8(src ? sqlite3_errmsg(src) : sqlite3_errstr(rc)));
    sqlite3_close_v2(src);
    if (why == busyText(to)) // the new file is nobody else's: the lock was the source's
        why = busyText(from);
    return ok || fail(why);
}

bool copyDatabaseFile(const QString& from, const QString& to, QString* hiba, const SourceCheck& check)
{
    auto fail = [hiba](const QString& why) {
        if (hiba)
            *hiba = why;
        return false;
    };
    if (const auto ok = sourceRefusal(from, to))
        return fail(*ok);
    const QFileInfo target(to);
    if (target.exists() && !target.isFile())
        return fail(QStringLiteral("A(z) %1 nem fájl.").arg(QDir::toNativeSeparators(to)));

    // The picture of the source that is checked is the one that is written.
    std::shared_ptr<Database> kep;
    try {
        const QFileInfo source(from);
        kep = openForeignCopy(source.fileName(), source.absolutePath());
    } catch (const DbError& e) {
        return fail(e.message());
    }
    if (check)
        if (const auto ok = check(kep->path()))
            return fail(*ok);

    QString why;
    if (target.exists()) {
        if (!backupInto(kep->handle(), target.absoluteFilePath(), SQLITE_OPEN_READWRITE, why))
            return fail(why);
        return true;
    }
    // A new file: made whole beside its place, then linked there, which
    // never replaces a file that appeared meanwhile.
    const QString temp = target.absoluteFilePath() + QStringLiteral(".masolat-%1").arg(QCoreApplication::applicationPid());
    QFile::remove(temp);
    const bool kesz = backupInto(kep->handle(), temp, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, why);
    if (kesz)
        syncPath(temp);
    const bool helyen = kesz && ::link(QFile::encodeName(temp).constData(), QFile::encodeName(to).constData()) == 0;
    if (kesz && !helyen)
        why = QStringLiteral("A(z) %1 nem írható: %2").arg(QDir::toNativeSeparators(to), QString::fromLocal8Bit(std::strerror(errno)));
    QFile::remove(temp);
    QFile::remove(temp + QStringLiteral("-journal"));
    if (!helyen)
        return fail(why);
    syncPath(target.absolutePath(), O_RDONLY | O_DIRECTORY);
    return true;
}

} // namespace db
