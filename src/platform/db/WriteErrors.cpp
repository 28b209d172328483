/*
 * Words errno values and SQLite result codes for the user, and looks at the disk to find a truer
 * errno than the one a failed call gave. seenWriteError() and seenReadError() return an errno, not
 * a text, which writeErrorText() and readErrorText() can then word. The SQLite variants share
 * sqliteText(), which receives one of those two wordings as a function pointer. Nothing is kept
 * between calls, but the two seen functions probe the file system, so their answer depends on its
 * state at that moment.
 */
#include "platform/db/WriteErrors.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <sqlite3.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace db {

namespace {

// A share on the network that cannot be reached says so itself.
bool networkError(int error)
{
    // ENOTCONN is missing here because goneDisk() must be free to report it as a vanished disk;
    // writeErrorText() tests for it separately.
    switch (error) {
    case ESTALE:
    case ENETDOWN:
    case ENETUNREACH:
    case EHOSTDOWN:
    case EHOSTUNREACH:
    case ETIMEDOUT:
    case ECONNABORTED:
    case ECONNRESET: return true;
    default: return false;
    }
}

} // namespace

QString writeErrorText(int error)
{
    // ENOTCONN too: a connection gone, unless the disk shows more (seenWriteError).
    if (error == ENOTCONN || networkError(error))
        return QStringLiteral("a hálózati meghajtó nem érhető el");
    switch (error) {
    case ENOSPC:
    case EDQUOT: return QStringLiteral("megtelt a lemez");
    case EFBIG: return QStringLiteral("a fájl túl nagy ehhez a lemezhez");
    case EACCES:
    case EPERM: return QStringLiteral("nincs hozzá írási jog");
    case EROFS: return QStringLiteral("a lemez csak olvasható");
    case EISDIR:
    case ENOTEMPTY: return QStringLiteral("a helyén egy mappa van");
    case ENOENT:
    case ENOTDIR: return QStringLiteral("a mappa nem található");
    case EEXIST: return QStringLiteral("már létezik");
    case EBUSY:
    case ETXTBSY:
    case EAGAIN: return QStringLiteral("a fájlt egy másik program használja");
    // seenWriteError() also returns EINVAL for a name that the disk refuses, so this wording has
    // to stay about the name.
    case EINVAL:
    case EILSEQ: return QStringLiteral("a név ezen a lemezen nem megengedett");
    case ENAMETOOLONG: return QStringLiteral("a név túl hosszú ehhez a lemezhez");
    case ELOOP: return QStringLiteral("a név túl sok hivatkozáson át vezet");
    case EMLINK: return QStringLiteral("a fájlnak vagy a mappának túl sok neve van");
    case ENOSYS:
    // Where the two constants are the same number, as on Linux, a second case label would not
    // compile.
    case EOPNOTSUPP:
#if EOPNOTSUPP != ENOTSUP
    case ENOTSUP:
#endif
    case EXDEV: return QStringLiteral("a lemez nem támogatja ezt a műveletet");
    case EIO: return QStringLiteral("a lemez írása vagy olvasása nem sikerült (a lemez hibás, vagy kivették)");
    case ENXIO:
    // The value goneDisk() gives for a disk that has disappeared.
    case ENODEV:
    case ENOMEDIUM: return QStringLiteral("a lemez nem érhető el (kivették?)");
    case EMFILE:
    case ENFILE:
    case ENOMEM: return QStringLiteral("elfogytak a gép erőforrásai (memória, megnyitható fájlok)");
    case EINTR: return QStringLiteral("a művelet megszakadt");
    default: return QStringLiteral("a rendszer hibát jelzett (hibakód: %1)").arg(error);
    }
}

QString readErrorText(int error)
{
    // Only these differ from writing: ENOENT there speaks of a missing folder, here of the thing
    // to be read. The rest share one wording.
    switch (error) {
    case EACCES:
    case EPERM: return QStringLiteral("nincs hozzá olvasási jog");
    case ENOENT: return QStringLiteral("nem található");
    default: return writeErrorText(error);
    }
}

namespace {

QString sqliteText(int code, int systemError, QString (*szoveg)(int))
{
    // Prefers the errno of the system and falls back on the one passed in: SQLITE_IOERR with
    // systemError ENOSPC tells of a full disk, with 0 it is worded as EIO.
    const auto rendszer = [systemError, szoveg](int helyette) { return szoveg(systemError != 0 ? systemError : helyette); };
    // The low byte is the primary code, the rest the extended detail: SQLITE_IOERR_WRITE is 778,
    // and 778 & 0xff is 10, SQLITE_IOERR. The default case still shows the full code.
    switch (code & 0xff) {
    case SQLITE_FULL: return writeErrorText(ENOSPC);
    case SQLITE_BUSY:
    case SQLITE_LOCKED: return QStringLiteral("egy másik program éppen használja (zárolja)");
    case SQLITE_READONLY:
    case SQLITE_PERM: return rendszer(EACCES);
    // Without an errno the cause is unknown, so no substitute is worded here.
    case SQLITE_CANTOPEN: return systemError != 0 ? szoveg(systemError) : QStringLiteral("nem nyitható meg");
    case SQLITE_IOERR: return rendszer(EIO);
    case SQLITE_NOMEM: return writeErrorText(ENOMEM);
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB: return QStringLiteral("nem ép adatbázisfájl");
    case SQLITE_TOOBIG: return writeErrorText(EFBIG);
    case SQLITE_NOLFS: return QStringLiteral("a lemez nem támogatja ekkora fájlok írását");
    default: return QStringLiteral("az adatbázismotor hibát jelzett (hibakód: %1)").arg(code);
    }
}

// The characters that FAT, exFAT and NTFS (and the Windows shares on them)
// refuse in a name.
bool refusedByWindowsDisks(const QString& name)
{
    for (const QChar c : name)
        if (c.unicode() < 0x20 || QStringView(u"\"*:<>?\\|").contains(c))
            return true;
    return false;
}

// Whether the disk of the folder is gone, and with what: 0 while it is there.
int goneDisk(const QByteArray& folder, bool folderWasThere, struct statvfs* fs)
{
    if (::statvfs(folder.constData(), fs) == 0)
        return 0;
    // Saved at once, before another call can overwrite errno.
    const int error = errno;
    if (networkError(error))
        return error;
    // A folder that was not there before says nothing about the disk, so the caller's own error
    // stands.
    if ((error == ENOENT || error == ENOTDIR) && !folderWasThere)
        return 0;
    // A pulled stick, a FUSE file system whose program ended (ENOTCONN), a
    // folder gone with its disk.
    return ENODEV;
}

} // namespace

QString sqliteErrorText(int code, int systemError)
{
    return sqliteText(code, systemError, writeErrorText);
}

QString sqliteReadErrorText(int code, int systemError)
{
    return sqliteText(code, systemError, readErrorText);
}

int seenWriteError(int error, const QString& path, bool folderWasThere)
{
    const QFileInfo info(path);
    // The folder is probed rather than the file, which may not exist yet.
    const QByteArray folder = QFile::encodeName(info.absolutePath());
    struct statvfs fs {};
    // A missing disk outranks whatever error the write reported.
    if (const int gone = goneDisk(folder, folderWasThere, &fs))
        return gone;
    // Only these three are vague enough to hide another cause; any other error is already exact.
    if (error != EPERM && error != EACCES && error != EIO)
        return error;
    // Told by the disk itself: its free room, and whether it takes files.
    if (fs.f_blocks > 0 && fs.f_bavail == 0)
        return ENOSPC;
    // When the folder can be written to, the name is the likelier cause: "a:b.txt" with EPERM
    // becomes EINVAL. In a folder without write permission the first error stays. Free room is
    // tested earlier, so a full disk wins over a bad name.
    if (refusedByWindowsDisks(info.fileName()) && ::access(folder.constData(), W_OK) == 0)
        return EINVAL;
    return error;
}

int seenReadError(int error, const QString& path)
{
    struct statvfs fs {};
    // Reading takes the folder as having been there, so its absence counts as a lost disk. A file
    // missing from a folder that still exists keeps its ENOENT.
    const int gone = goneDisk(QFile::encodeName(QFileInfo(path).absolutePath()), true, &fs);
    return gone ? gone : error;
}

} // namespace db
