#include "platform/db/WriteErrors.h"

#include <cerrno>
#include <sqlite3.h>

namespace db {

QString writeErrorText(int error)
{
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
    case EINVAL:
    case EILSEQ: return QStringLiteral("a név ezen a lemezen nem megengedett");
    case ENAMETOOLONG: return QStringLiteral("a név túl hosszú ehhez a lemezhez");
    case ELOOP: return QStringLiteral("a név túl sok hivatkozáson át vezet");
    case EMLINK: return QStringLiteral("a fájlnak vagy a mappának túl sok neve van");
    case ENOSYS:
    case EOPNOTSUPP:
#if EOPNOTSUPP != ENOTSUP
    case ENOTSUP:
#endif
    case EXDEV: return QStringLiteral("a lemez nem támogatja ezt a műveletet");
    case EIO: return QStringLiteral("a lemez írása vagy olvasása nem sikerült (a lemez hibás, vagy kivették)");
    case ENXIO:
    case ENODEV:
    case ENOMEDIUM: return QStringLiteral("a lemez nem érhető el (kivették?)");
    case ESTALE:
    case ENOTCONN:
    case ENETDOWN:
    case ENETUNREACH:
    case EHOSTDOWN:
    case EHOSTUNREACH:
    case ETIMEDOUT:
    case ECONNABORTED:
    case ECONNRESET: return QStringLiteral("a hálózati meghajtó nem érhető el");
    case EMFILE:
    case ENFILE:
    case ENOMEM: return QStringLiteral("elfogytak a gép erőforrásai (memória, megnyitható fájlok)");
    case EINTR: return QStringLiteral("a művelet megszakadt");
    default: return QStringLiteral("a rendszer hibát jelzett (hibakód: %1)").arg(error);
    }
}

QString sqliteErrorText(int code, int systemError)
{
    const auto rendszer = [systemError](int helyette) { return writeErrorText(systemError != 0 ? systemError : helyette); };
    switch (code & 0xff) {
    case SQLITE_FULL: return writeErrorText(ENOSPC);
    case SQLITE_BUSY:
    case SQLITE_LOCKED: return QStringLiteral("egy másik program éppen használja (zárolja)");
    case SQLITE_READONLY:
    case SQLITE_PERM: return rendszer(EACCES);
    case SQLITE_CANTOPEN: return systemError != 0 ? writeErrorText(systemError) : QStringLiteral("nem nyitható meg");
    case SQLITE_IOERR: return rendszer(EIO);
    case SQLITE_NOMEM: return writeErrorText(ENOMEM);
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB: return QStringLiteral("nem ép adatbázisfájl");
    case SQLITE_TOOBIG: return writeErrorText(EFBIG);
    case SQLITE_NOLFS: return QStringLiteral("a lemez nem támogatja ekkora fájlok írását");
    default: return QStringLiteral("az adatbázismotor hibát jelzett (hibakód: %1)").arg(code);
    }
}

} // namespace db
