#include "platform/db/ForeignFile.h"
#include "platform/db/DbError.h"
#include "platform/db/Statement.h"
#include "platform/db/FileNames.h"
#include "platform/db/TempFolder.h"
#include "platform/db/WriteErrors.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QUrl>
#include <cstring>
#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

namespace db {

namespace {

[[noreturn]] void unreadable(const QString& path, const QString& why, int code = 0)
{
    throw DbError(DbError::Kind::Unreadable,
                  QStringLiteral("A(z) %1 adatbázisfájl nem olvasható: %2").arg(QDir::toNativeSeparators(path), why), code);
}

// The file's path, once it is known to be a regular file; and whether its
// header says WAL mode.
struct Vizsgalat {
    QString path;
    bool wal = false;
};

Vizsgalat vizsgal(const QString& fileName, const QString& folder)
{
    const QString dir = folder.isEmpty() ? QDir::currentPath() : folder;
    const QString path = db::findFileNoCase(dir, fileName);
    if (path.isEmpty())
        throw DbError(DbError::Kind::Missing, QStringLiteral("A(z) %1 adatbázisfájl nem található: %2")
                                                  .arg(fileName, QDir::toNativeSeparators(dir)));
    // Opened without waiting, so that a pipe of that name cannot hang us.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        unreadable(path, readErrorText(seenReadError(errno, path)));
    struct stat st {};
    const bool szabalyos = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    unsigned char fej[100] = {};
    const ssize_t n = szabalyos ? ::read(fd, fej, sizeof fej) : 0;
    ::close(fd);
    if (!szabalyos)
        unreadable(path, QStringLiteral("nem szabályos fájl"));
    Vizsgalat v{path};
    v.wal = n == ssize_t(sizeof fej) && std::memcmp(fej, "SQLite format 3", 16) == 0 && (fej[18] == 2 || fej[19] == 2);
    return v;
}

// A read-only connection to the other program's file that makes no file
// beside it.
class Forras {
public:
    explicit Forras(const QString& fileName, const QString& folder)
    {
        const Vizsgalat v = vizsgal(fileName, folder);
        m_path = v.path;
        QString uri = QUrl::fromLocalFile(v.path).toString(QUrl::FullyEncoded) + QStringLiteral("?mode=ro");
        if (v.wal) {
            const bool walFajl = QFileInfo::exists(v.path + QStringLiteral("-wal"));
            const bool shmFajl = QFileInfo::exists(v.path + QStringLiteral("-shm"));
            if (!walFajl && !shmFajl)
                uri += QStringLiteral("&immutable=1"); // closed by its program: the file holds it all
            else if (walFajl != shmFajl)
                unreadable(v.path, QStringLiteral("félbemaradt WAL-napló"));
        }
        const int rc = sqlite3_open_v2(uri.toUtf8().constData(), &m_db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
        if (rc != SQLITE_OK)
            hiba(rc);
        sqlite3_busy_timeout(m_db, Database::busyTimeoutMs());
        sqlite3_exec(m_db, "PRAGMA trusted_schema=OFF", nullptr, nullptr, nullptr);
    }
    ~Forras() { sqlite3_close_v2(m_db); }
    Forras(const Forras&) = delete;
    Forras& operator=(const Forras&) = delete;

    sqlite3* handle() const { return m_db; }
    const QString& path() const { return m_path; }

    [[noreturn]] void hiba(int rc) const
    {
        const int primary = rc & 0xff;
        if (primary == SQLITE_BUSY || primary == SQLITE_LOCKED)
            throw DbError(DbError::Kind::WriteFailed,
                          QStringLiteral("%1: %2").arg(QFileInfo(m_path).fileName(), sqliteSzoveg(rc)), rc);
        // A copy's failure to read the source is told by the copy, not by
        // the source's connection: the code says why.
        if (rc == SQLITE_READONLY_ROLLBACK)
            unreadable(m_path,
                       QStringLiteral("egy félbemaradt írás naplója (%1-journal) van mellette, amely csak olvasva nem "
                                      "görgethető vissza")
                           .arg(QFileInfo(m_path).fileName()),
                       rc);
        if (primary == SQLITE_NOTADB)
            unreadable(m_path, QStringLiteral("nem adatbázis"), rc);
        unreadable(m_path, sqliteSzoveg(rc), rc);
    }

    // The table's name as the file spells it; empty when there is none.
    QString tabla(const QString& nev) const
    {
        sqlite3_stmt* st = nullptr;
        int rc = sqlite3_prepare_v2(m_db, "SELECT name FROM sqlite_schema WHERE type = 'table'", -1, &st, nullptr);
        if (rc != SQLITE_OK)
            hiba(rc);
        QString talalt;
        while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
            const QString t = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
            if (t.compare(nev, Qt::CaseInsensitive) == 0) {
                talalt = t;
                break;
            }
        }
        sqlite3_finalize(st);
        if (rc != SQLITE_ROW && rc != SQLITE_DONE)
            hiba(rc);
        return talalt;
    }

private:
    // The words for a failure of SQLite on the file, in Hungarian: the code,
    // and what the system and the disk said of it.
    QString sqliteSzoveg(int rc) const
    {
        const int rendszer = m_db ? sqlite3_system_errno(m_db) : 0;
        return sqliteReadErrorText(rc, rendszer != 0 ? seenReadError(rendszer, m_path) : 0);
    }

    sqlite3* m_db = nullptr;
    QString m_path;
};

} // namespace

void probeForeign(const QString& fileName, const QString& folder, const QString& table)
{
    Forras f(fileName, folder);
    if (f.tabla(table).isEmpty())
        throw DbError(DbError::Kind::Query, QStringLiteral("%1: nincs %2 nevű tábla").arg(QFileInfo(f.path()).fileName(), table));
}

namespace {

// The name that the copies' temporary folders begin with.
QString masolatElotag()
{
    return QStringLiteral("polvexw-masolat-");
}

} // namespace

void removeAbandonedForeignCopies()
{
    db::TempFolder::removeAbandoned(masolatElotag());
}

std::shared_ptr<Database> openForeignCopy(const QString& fileName, const QString& folder)
{
    // The folders that killed processes left are removed as this one is made.
    auto mappa = std::make_shared<db::TempFolder>(masolatElotag());
    if (!mappa->isValid())
        throw DbError(DbError::Kind::Unreadable, QStringLiteral("Nem hozható létre ideiglenes mappa a(z) %1 másolatának.").arg(fileName));
    const QString nev = QStringLiteral("masolat.db");
    {
        Forras f(fileName, folder);
        sqlite3* cel = nullptr;
        int rc = sqlite3_open_v2(QFile::encodeName(mappa->filePath(nev)).constData(), &cel,
                                 SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        if (rc == SQLITE_OK) {
            sqlite3_backup* b = sqlite3_backup_init(cel, "main", f.handle(), "main");
            if (b) {
                rc = sqlite3_backup_step(b, -1);
                sqlite3_backup_finish(b);
                if (rc == SQLITE_DONE)
                    rc = SQLITE_OK;
            } else {
                rc = sqlite3_errcode(cel);
            }
        }
        // The copy keeps no WAL mode of its own.
        if (rc == SQLITE_OK)
            rc = sqlite3_exec(cel, "PRAGMA journal_mode=DELETE", nullptr, nullptr, nullptr);
        sqlite3_close_v2(cel);
        if (rc != SQLITE_OK) {
            // The failure of the read is the source's (a lock, no database).
            const int forrasHiba = sqlite3_errcode(f.handle());
            f.hiba(forrasHiba != SQLITE_OK ? forrasHiba : rc);
        }
    }
    std::shared_ptr<Database> masolat = Database::open(nev, mappa->path(), Database::Mode::ReadOnly);
    masolat->executeScript(QStringLiteral("PRAGMA trusted_schema=OFF;"));
    // A private file: what its reads hold open keeps no workstation out.
    masolat->setBesideProgram(true);
    // The copy goes when its connection does.
    Database* p = masolat.get();
    return std::shared_ptr<Database>(p, [masolat, mappa](Database*) mutable {
        masolat.reset();
        mappa.reset();
    });
}

// ---- BoundedRowReader ---------------------------------------------------

BoundedRowReader::BoundedRowReader(Database& db, const QString& table, qint64 maxBytes)
    : m_db(db), m_maxBytes(maxBytes)
{
    const TableInfo& t = db.table(table);
    if (t.schema != QLatin1String("main"))
        throw DbError(DbError::Kind::Query, QStringLiteral("%1: nincs %2 nevű tábla").arg(db.fileName(), table));
    m_table = t.name;
    m_columns = t.columns;
    QStringList oszlopok{QStringLiteral("rowid")};
    for (const Column& c : m_columns)
        oszlopok.append(quoteIdentifier(c.name));
    const QString tabla = t.qualifiedName();
    const QString sorok = QStringLiteral("SELECT %1 FROM %2").arg(oszlopok.join(QStringLiteral(", ")), tabla);
    m_rows = std::make_unique<Statement>(db, sorok + QStringLiteral(" ORDER BY rowid"));
    m_rowsAfter = std::make_unique<Statement>(db, sorok + QStringLiteral(" WHERE rowid > ? ORDER BY rowid"));
    m_firstKey = std::make_unique<Statement>(db, QStringLiteral("SELECT rowid FROM %1 ORDER BY rowid LIMIT 1").arg(tabla));
    m_keyAfter = std::make_unique<Statement>(db, QStringLiteral("SELECT rowid FROM %1 WHERE rowid > ? ORDER BY rowid LIMIT 1").arg(tabla));
    m_scan = m_rows.get();
    m_types.assign(size_t(m_columns.size()), SQLITE_NULL);
    // SQLite reads no value, nor row, past the connection's length limit (it
    // refuses it, SQLITE_TOOBIG, before it loads it): at most a row of
    // values of maxBytes, each with its header, is ever loaded.
    const qint64 sor = (qint64(m_columns.size()) + 1) * (m_maxBytes + 9);
    m_limit = sqlite3_limit(db.handle(), SQLITE_LIMIT_LENGTH, -1);
    sqlite3_limit(db.handle(), SQLITE_LIMIT_LENGTH, int(qMin<qint64>(sor, m_limit)));
}

BoundedRowReader::~BoundedRowReader()
{
    m_scan->reset();
    sqlite3_limit(m_db.handle(), SQLITE_LIMIT_LENGTH, m_limit);
}

bool BoundedRowReader::isEmpty() const
{
    return !m_db.scalar(QStringLiteral("SELECT EXISTS (SELECT 1 FROM main.%1)").arg(quoteIdentifier(m_table))).toBool();
}

bool BoundedRowReader::next()
{
    m_read = false;
    m_tooLong = false;
    m_tooLongColumn = -1;
    if (m_resume) {
        m_scan->reset();
        m_scan = m_rowsAfter.get();
        m_scan->bind(1, m_key);
        m_resume = false;
    }
    try {
        if (!m_scan->step())
            return false;
    } catch (const DbError& e) {
        if ((e.sqliteCode() & 0xff) != SQLITE_TOOBIG)
            throw;
        // A row past the limit: the one after the last reached, which the
        // scan goes on after.
        Statement& kulcs = m_started ? *m_keyAfter : *m_firstKey;
        kulcs.reset();
        if (m_started)
            kulcs.bind(1, m_key);
        if (!kulcs.step())
            throw;
        m_key = kulcs.int64(0);
        kulcs.reset();
        m_started = m_resume = m_tooLong = true;
        m_tooLongColumn = firstLongColumn();
        return true;
    }
    m_key = m_scan->int64(0);
    m_started = true;
    for (int i = 0; i < m_columns.size() && !m_tooLong; ++i) {
        const int tipus = m_scan->type(i + 1);
        m_types[size_t(i)] = tipus;
        if (tipus == SQLITE_TEXT || tipus == SQLITE_BLOB) {
            int hossz = 0;
            m_scan->bytes(i + 1, &hossz);
            m_tooLong = hossz > m_maxBytes;
            if (m_tooLong)
                m_tooLongColumn = i;
        }
    }
    m_read = !m_tooLong;
    return true;
}

int BoundedRowReader::firstLongColumn() const
{
    // The row's values one by one under a length limit of maxBytes: SQLite
    // refuses a longer one (SQLITE_TOOBIG) before it loads it, so no value
    // longer than maxBytes is read.
    const int sor = sqlite3_limit(m_db.handle(), SQLITE_LIMIT_LENGTH, int(m_maxBytes));
    const auto vissza = qScopeGuard([&] { sqlite3_limit(m_db.handle(), SQLITE_LIMIT_LENGTH, sor); });
    for (int i = 0; i < m_columns.size(); ++i) {
        Statement ertek(m_db, QStringLiteral("SELECT %1 FROM main.%2 WHERE rowid = ?")
                                  .arg(quoteIdentifier(m_columns.at(i).name), quoteIdentifier(m_table)));
        ertek.bind(1, m_key);
        try {
            if (!ertek.step())
                return -1;
        } catch (const DbError& e) {
            if ((e.sqliteCode() & 0xff) != SQLITE_TOOBIG)
                throw;
            return i;
        }
    }
    return -1;
}

QVariant BoundedRowReader::value(int column) const
{
    return m_read ? m_scan->checkedValue(column + 1) : QVariant();
}

Param BoundedRowReader::param(int column) const
{
    return m_read ? Param(*m_scan, column + 1, m_types[size_t(column)]) : Param();
}

} // namespace db
