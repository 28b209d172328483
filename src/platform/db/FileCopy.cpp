#include "platform/db/FileCopy.h"

#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "platform/db/ForeignFile.h"
#include "platform/db/WriteErrors.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <sqlite3.h>
#include <sys/stat.h>

namespace db {

namespace {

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

QString busyText(const QString& path)
{
    return QStringLiteral("A(z) %1 állományt egy másik munkahely éppen használja (zárolja).").arg(QFileInfo(path).fileName());
}

// How a copy with the backup API ended: SQLite's result code, and the
// system's error that SQLite met on the way (as the disk written shows it).
struct Masolas {
    int rc = SQLITE_OK;
    int rendszer = 0;

    bool kesz() const { return rc == SQLITE_OK; }
    bool zarolt() const { return (rc & 0xff) == SQLITE_BUSY || (rc & 0xff) == SQLITE_LOCKED; }
    bool serult() const { return (rc & 0xff) == SQLITE_CORRUPT || (rc & 0xff) == SQLITE_NOTADB; }
    // Why the file, as the user named it, was not written.
    QString irasHiba(const QString& nev) const
    {
        return QStringLiteral("A(z) %1 nem írható: %2").arg(QDir::toNativeSeparators(nev), sqliteErrorText(rc, rendszer));
    }
};

// Writes the whole of `src` into the database file `path` with the backup
// API, in one write transaction of `path` that SQLite takes (after rolling
// back a journal that a killed writer left).
Masolas backupInto(sqlite3* src, const QString& path, int openFlags)
{
    const bool mappaVolt = QFileInfo(path).absoluteDir().exists();
    sqlite3* dst = nullptr;
    int rc = sqlite3_open_v2(QFile::encodeName(path).constData(), &dst, openFlags, nullptr);
    if (rc == SQLITE_OK) {
        sqlite3_busy_timeout(dst, Database::busyTimeoutMs());
        rc = sqlite3_exec(dst, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr);
    }
    if (rc == SQLITE_OK) {
        sqlite3_backup* b = sqlite3_backup_init(dst, "main", src, "main");
        if (!b) {
            rc = sqlite3_extended_errcode(dst);
        } else {
            rc = sqlite3_backup_step(b, -1);
            const int vege = sqlite3_backup_finish(b); // undoes a copy left half done
            rc = rc == SQLITE_DONE ? vege : rc;
        }
    }
    const int rendszer = rc == SQLITE_OK || !dst ? 0 : sqlite3_system_errno(dst);
    // Seen while what was written still takes its room on the disk.
    const Masolas out{rc, rendszer != 0 ? seenWriteError(rendszer, path, mappaVolt) : 0};
    sqlite3_close_v2(dst);
    return out;
}

} // namespace

bool backupDatabaseInto(const QString& from, const QString& to, QString* hiba, const QString& shownAs, bool* held)
{
    if (held)
        *held = false;
    auto fail = [hiba, held](const QString& why, bool zarolt = false) {
        if (hiba)
            *hiba = why;
        if (held)
            *held = zarolt;
        return false;
    };
    if (const auto ok = sourceRefusal(from, {}))
        return fail(*ok);
    // The source is opened as any connection of the program opens it, so
    // that a journal that a killed writer left is rolled back first.
    sqlite3* src = nullptr;
    const int rc = sqlite3_open_v2(QFile::encodeName(from).constData(), &src, SQLITE_OPEN_READWRITE, nullptr);
    Masolas m{rc, rc == SQLITE_OK || !src ? 0 : sqlite3_system_errno(src)};
    const bool forrasbol = !m.kesz();
    if (m.kesz()) {
        sqlite3_busy_timeout(src, Database::busyTimeoutMs());
        m = backupInto(src, to, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    }
    sqlite3_close_v2(src);
    if (m.kesz())
        return true;
    // The new file is nobody else's: a lock was the source's, as was a
    // picture that is no database.
    if (m.zarolt())
        return fail(busyText(from), true);
    if (forrasbol || m.serult())
        return fail(QStringLiteral("A(z) %1 nem olvasható: %2")
                        .arg(QDir::toNativeSeparators(from), sqliteReadErrorText(m.rc, forrasbol ? m.rendszer : 0)));
    return fail(m.irasHiba(shownAs.isEmpty() ? to : shownAs));
}

bool copyDatabaseFile(const QString& from, const QString& to, QString* hiba, const SourceCheck& check, bool* held,
                      const NewFile& newFile)
{
    if (held)
        *held = false;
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
    if (!target.exists() && !newFile)
        return fail(QStringLiteral("A(z) %1 nem található.").arg(QDir::toNativeSeparators(to)));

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

    if (!target.exists()) {
        QString why;
        return newFile(kep->path(), &why) || fail(why);
    }
    // The picture is this copy's own: a lock was the target's.
    const Masolas m = backupInto(kep->handle(), target.absoluteFilePath(), SQLITE_OPEN_READWRITE);
    if (m.kesz())
        return true;
    if (held)
        *held = m.zarolt();
    return fail(m.zarolt() ? busyText(to) : m.irasHiba(to));
}

} // namespace db
