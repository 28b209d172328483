#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "platform/db/HuCollation.h"
#include "platform/db/JetPattern.h"
#include "platform/db/LastAggregate.h"
#include "platform/db/Statement.h"
#include "platform/db/FileNames.h"
#include "platform/db/WriteErrors.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <QUrl>
#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Exception.h>
#include <mutex>
#include <sqlite3.h>
#include <thread>

namespace db {

namespace {
// The connections of the process, each with the thread that opened it, and
// what waits for the end of the transactions of a thread.
struct Kapcsolat {
    // Not owned: the entry is removed at the start of the destructor, so the pointer never
    // outlives its connection.
    const Database* db;
    std::thread::id szal;
};
// An action put off by whenNoTransaction(), with the thread that asked for it; only the end of a
// transaction on that same thread runs it.
struct Varakozo {
    std::function<void()> f;
    std::thread::id szal;
};
// Guards both lists below. It is not recursive, so no waiting action may be called while it is
// held: the action may itself come back to these lists.
std::mutex g_kapcsolatokZar;
QList<Kapcsolat> g_kapcsolatok;
QList<Varakozo> g_varakozok;

void bejegyez(const Database* db)
{
    const std::lock_guard<std::mutex> zar(g_kapcsolatokZar);
    g_kapcsolatok.append({db, std::this_thread::get_id()});
}

void kivesz(const Database* db)
{
    const std::lock_guard<std::mutex> zar(g_kapcsolatokZar);
    g_kapcsolatok.removeIf([db](const Kapcsolat& k) { return k.db == db; });
}

// Returns a copy, so the mutex is free again while the callers work with the connections. The
// thread that counts is the one that opened a connection, not one that uses it later.
QList<const Database*> szalKapcsolatai()
{
    const std::lock_guard<std::mutex> zar(g_kapcsolatokZar);
    QList<const Database*> out;
    for (const Kapcsolat& k : std::as_const(g_kapcsolatok))
        if (k.szal == std::this_thread::get_id())
            out.append(k.db);
    return out;
}
} // namespace


namespace {

// In milliseconds; read when a connection is opened, so a change does not reach those already
// open.
int busyTimeout = 250;

QString textArg(sqlite3_value* v)
{
    // The text is asked for before its length: sqlite3_value_text() may convert the value to
    // UTF-8, and sqlite3_value_bytes() then counts the bytes of that form. An SQL NULL gives a
    // null QString.
    const auto* t = reinterpret_cast<const char*>(sqlite3_value_text(v));
    return t ? QString::fromUtf8(t, sqlite3_value_bytes(v)) : QString();
}

// LIKE with the patterns of the original engine.
void likeFunction(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    // SQLite calls like(pattern, value).
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL || sqlite3_value_type(argv[1]) == SQLITE_NULL) {
        // NULL on either side gives NULL, neither true nor false, so such a row passes neither
        // LIKE nor NOT LIKE in a WHERE clause.
        sqlite3_result_null(ctx);
        return;
    }
    Q_UNUSED(argc);
    // The pattern is compiled once for the statement while it stays the same.
    auto* pattern = static_cast<JetPattern*>(sqlite3_get_auxdata(ctx, 0));
    if (!pattern) {
        // SQLite owns the compiled pattern from sqlite3_set_auxdata() on and frees it through the
        // given function, when the statement ends or earlier.
        pattern = new JetPattern(textArg(argv[0]));
        sqlite3_set_auxdata(ctx, 0, pattern, [](void* p) { delete static_cast<JetPattern*>(p); });
        // Read back because SQLite may discard the data at once, which deletes the object just
        // made; the old pointer would then dangle. When nothing comes back, the value is matched
        // without a kept pattern.
        pattern = static_cast<JetPattern*>(sqlite3_get_auxdata(ctx, 0));
        if (!pattern) {
            sqlite3_result_int(ctx, jetLike(textArg(argv[1]), textArg(argv[0])) ? 1 : 0);
            return;
        }
    }
    sqlite3_result_int(ctx, pattern->matches(textArg(argv[1])) ? 1 : 0);
}

QString folderOf(const QString& folder)
{
    return folder.isEmpty() ? QDir::currentPath() : folder;
}

} // namespace

QString TableInfo::qualifiedName() const
{
    return quoteIdentifier(schema) + QLatin1Char('.') + quoteIdentifier(name);
}

// Two passes, so that an exact spelling wins over an earlier column that differs only in case.
// With columns "nev" and "Nev", asking for "Nev" gives 1, while "NEV" gives 0, the first match of
// the second pass.
int TableInfo::indexOf(const QString& column) const
{
    for (int i = 0; i < columns.size(); ++i)
        if (columns.at(i).name == column)
            return i;
    for (int i = 0; i < columns.size(); ++i)
        if (columns.at(i).name.compare(column, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

// Cuts the 10 characters of the key from the front: ";DATABASE=C:/adat/torzs.qxb" gives
// "C:/adat/torzs.qxb". Text without the key is taken as a path as it stands.
QString Link::filePath() const
{
    QString path = connect;
    const QString key = QStringLiteral(";DATABASE=");
    if (path.startsWith(key, Qt::CaseInsensitive))
        path = path.mid(key.size());
    return path;
}

int Database::busyTimeoutMs()
{
    return busyTimeout;
}

void Database::setBusyTimeoutMs(int ms)
{
    busyTimeout = ms;
}

// Resolves the name to its spelling on disk and rejects a missing or empty file before SQLite sees
// it, so these two cases get errors of their own. Whether the content is a database is proved
// later, in configure().
std::shared_ptr<Database> Database::open(const QString& fileName, const QString& folder, Mode mode)
{
    const QString dir = folderOf(folder);
    const QString found = db::findFileNoCase(dir, fileName);
    if (found.isEmpty())
        throw DbError(DbError::Kind::Missing,
                      QStringLiteral("A(z) %1 adatbázisfájl nem található: %2")
                          .arg(fileName, QDir::toNativeSeparators(dir)), 0, fileName);
    // SQLite takes an empty file for an empty database and would write into
    // it; no file of the program is ever empty.
    if (QFileInfo(found).size() == 0)
        throw DbError(DbError::Kind::Unreadable,
                      QStringLiteral("A(z) %1 adatbázisfájl üres, nem a program adatbázisa: %2")
                          .arg(fileName, QDir::toNativeSeparators(dir)), 0, fileName);
    return std::shared_ptr<Database>(new Database(found, mode, false));
}

// Takes the path as given, without the lookup and the size check of open(). A file already there
// is opened, not emptied.
std::shared_ptr<Database> Database::create(const QString& path)
{
    return std::shared_ptr<Database>(new Database(path, Mode::ReadWrite, true));
}

Database::Database(const QString& path, Mode mode, bool create) : m_path(path), m_mode(mode)
{
    // SQLITE_OPEN_URI is what lets attachFile() pass a file: URI with its mode to ATTACH.
    // SQLITE_OPEN_NOMUTEX drops SQLite's own lock on the connection, so two threads must not use
    // one connection at the same time.
    int flags = SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX | (mode == Mode::ReadOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE);
    if (create)
        flags |= SQLITE_OPEN_CREATE;
    try {
        m_db = std::make_unique<SQLite::Database>(path.toStdString(), flags, busyTimeout);
    } catch (const SQLite::Exception& e) {
        throw DbError(DbError::Kind::Unreadable,
                      QStringLiteral("A(z) %1 adatbázisfájl nem nyitható meg: %2")
                          .arg(QFileInfo(path).fileName(), sqliteErrorText(e.getExtendedErrorCode(), 0)),
                      0, QFileInfo(path).fileName());
    }
    try {
        configure();
        // A file opened only to be read (one that comes from outside, such as the
        // invoicing program's articles) never attaches the files its links name.
        if (mode == Mode::ReadWrite)
            attachLinks();
    } catch (...) {
        // The destructor does not run for a connection that failed to open:
        // the statements kept so far are finalized here, or closing the
        // handle would fail (another workstation's lock met half-way).
        for (sqlite3_stmt* st : std::as_const(m_prepared))
            sqlite3_finalize(st);
        m_prepared.clear();
        throw;
    }
    // Last, once nothing can fail any more except this step: a constructor that throws runs no
    // destructor, and an entry made earlier would stay in the list with a dangling pointer.
    bejegyez(this);
}

Database::~Database()
{
    // Taken off the list first, so that the transactionEnded() reached through rollbackAll() no
    // longer counts this connection among the thread's open ones.
    kivesz(this);
    if (m_depth > 0)
        try { rollbackAll(); } catch (...) {}
    // Must come before the members are destroyed: m_db closes the handle, and SQLite does not
    // close one that still has unfinalized statements.
    for (sqlite3_stmt* st : std::as_const(m_prepared))
        sqlite3_finalize(st);
}

// Removes the statement from the store, so no two users share one. A second request for the same
// SQL meanwhile gets null and has to prepare its own.
sqlite3_stmt* Database::takePrepared(const QString& sql) const
{
    return m_prepared.take(sql);
}

void Database::keepPrepared(const QString& sql, sqlite3_stmt* statement) const
{
    // The limit counts only the statements lying in the store. With 200 stored, one taken out
    // leaves 199 and can return; a new 201st is finalized instead. The same happens to a second
    // copy of an SQL text already stored.
    constexpr qsizetype kKept = 200;
    if (m_prepared.size() >= kKept || m_prepared.contains(sql)) {
        sqlite3_finalize(statement);
        return;
    }
    m_prepared.insert(sql, statement);
}

QString Database::fileName() const
{
    return QFileInfo(m_path).fileName();
}

sqlite3* Database::handle() const
{
    return m_db->getHandle();
}

// Registration comes before the first SQL, because the queries of this class already rely on the
// replaced LIKE. The read of the schema then forces SQLite to look into the file, which merely
// opening it does not do.
void Database::configure()
{
    sqlite3* h = handle();
    polvex_register_hu_collation(h);
    // Replaces the two-argument form only; LIKE with an ESCAPE clause calls a function of three
    // arguments and keeps SQLite's own rules.
    sqlite3_create_function_v2(h, "like", 2, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr,
                               likeFunction, nullptr, nullptr, nullptr);
    polvex_register_last(h);
    polvex_register_by_key(h);
    try {
        // Reading the schema proves that the file is a database.
        scalar(QStringLiteral("SELECT count(*) FROM sqlite_schema"));
        // A read-only connection skips these, as setting the journal mode may write to the file. A
        // negative cache_size counts KiB, not pages: 4096 KiB is 4 MiB.
        if (m_mode == Mode::ReadWrite) {
            // The cache holds the inner pages of the largest tables and
            // indexes, which every lookup by key passes; a pass over the
            // lines reads each of their pages once, whatever the cache.
            executeScript(QStringLiteral("PRAGMA journal_mode=DELETE; PRAGMA synchronous=FULL; PRAGMA cache_size=-4096;"));
        }
    } catch (const DbError& e) {
        // A file that another workstation holds is locked, not unreadable:
        // it has been waited for (the busy timeout), and may be tried again.
        // Told in Hungarian; the engine's words go no further.
        if (e.ok() == DbError::Ok::Zarolt)
            throw DbError(DbError::Kind::Locked,
                          QStringLiteral("A(z) %1 adatbázist egy másik munkahely zárolja").arg(fileName()),
                          e.sqliteCode(), fileName());
        throw DbError(DbError::Kind::Unreadable,
                      QStringLiteral("A(z) %1 adatbázisfájl nem olvasható: %2")
                          .arg(fileName(), sqliteErrorText(e.sqliteCode(), sqlite3_system_errno(handle()))),
                      e.sqliteCode(), fileName());
    }
}

[[noreturn]] void Database::raise(int code, const QString& what) const
{
    // The low byte of an extended code is its primary code: SQLITE_BUSY_SNAPSHOT is 517, and 517 &
    // 0xff is 5, SQLITE_BUSY. The kind is chosen by the primary code, while the full code goes
    // into the error.
    const int primary = code & 0xff;
    DbError::Kind kind = DbError::Kind::Query;
    switch (primary) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
    case SQLITE_CONSTRAINT:
    case SQLITE_FULL:
    case SQLITE_IOERR:
    case SQLITE_CANTOPEN:
    case SQLITE_PERM:
    case SQLITE_TOOBIG:
    case SQLITE_MISMATCH:
        kind = DbError::Kind::WriteFailed;
        break;
    case SQLITE_READONLY:
        kind = DbError::Kind::ReadOnly;
        break;
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT:
        kind = DbError::Kind::Unreadable;
        break;
    // Codes not listed, such as SQLITE_ERROR for faulty SQL, stay of kind Query.
    default:
        break;
    }
    throw DbError::fromEngine(kind, fileName(), what, code);
}

QString Database::writeRefusal() const
{
    // The db:: prefix is needed: inside the class the plain name would find this method instead of
    // the free functions.
    return m_writeRule ? db::writeRefusal(m_writeRule) : db::writeRefusal();
}

void Database::requireWrite() const
{
    const QString why = writeRefusal();
    if (!why.isEmpty())
        throw DbError(DbError::Kind::Refused, why, 0, fileName());
}

// Statements run in order and stop at the first that fails. Those before it remain in effect
// unless a transaction is open around the script.
void Database::executeScript(const QString& sql)
{
    char* err = nullptr;
    const int rc = sqlite3_exec(handle(), sql.toUtf8().constData(), nullptr, nullptr, &err);
    if (rc != SQLITE_OK) {
        const QString msg = QString::fromUtf8(err ? err : "");
        // Copied and freed before raise(), which never returns.
        sqlite3_free(err);
        raise(rc, msg);
    }
}

int Database::execute(const QString& sql, const QVariantList& params)
{
    Statement st(*this, sql);
    st.bindAll(params);
    // m_depth says a scope is open while autocommit says SQLite has no transaction, so the two
    // disagree only after SQLite ended it by itself. Reading statements may still run; a write
    // would be kept at once, outside the scope that should be able to undo it.
    if (inTransaction() && sqlite3_get_autocommit(handle()) && !st.readOnly()) {
        // The transaction of the open scope has ended (SQLite undid it after
        // a failure): the statement would be a write of its own.
        m_doomed = true;
        throw DbError(DbError::Kind::WriteFailed,
                      QStringLiteral("%1: a tranzakció megszakadt, a változás nem menthető").arg(fileName()), 0, fileName());
    }
    // Outside a transaction one statement is one transaction of its own, and
    // locks only the files it writes.
    while (st.step()) {}
    // SQLite updates this count only for INSERT, UPDATE and DELETE. After another statement, such
    // as CREATE TABLE, it is still the number of an earlier one.
    return sqlite3_changes(handle());
}

QList<QVariantList> Database::query(const QString& sql, const QVariantList& params,
                                    QStringList* columnNames, QList<ColumnKind>* columnKinds) const
{
    Statement st(*this, sql);
    st.bindAll(params);
    QList<QVariantList> rows;
    const int n = st.columnCount();
    // Names and kinds are filled before the first step, so a query that finds no rows still
    // describes its columns. Both lists are cleared first and lose what the caller had in them.
    if (columnNames) {
        columnNames->clear();
        for (int i = 0; i < n; ++i)
            columnNames->append(st.columnName(i));
    }
    if (columnKinds) {
        columnKinds->clear();
        for (int i = 0; i < n; ++i)
            columnKinds->append(kindFromDeclaredType(st.declaredType(i)));
    }
    while (st.step()) {
        QVariantList row;
        row.reserve(n);
        for (int i = 0; i < n; ++i)
            row.append(st.value(i));
        rows.append(row);
    }
    return rows;
}

QVariant Database::scalar(const QString& sql, const QVariantList& params) const
{
    Statement st(*this, sql);
    st.bindAll(params);
    // Only the first column of the first row is read. Without a row the result is an invalid
    // QVariant, which toInt() turns into 0 and toString() into an empty text.
    return st.step() ? st.value(0) : QVariant();
}

qint64 Database::lastInsertRowid() const
{
    // Belongs to the whole connection, attached files included, so it must be read before another
    // insert runs. It is 0 when nothing was inserted yet.
    return sqlite3_last_insert_rowid(handle());
}

// Picks the first table of the schema, only to have something for lockFile() to address.
QString Database::lockTable(const QString& schema) const
{
    auto it = m_lockTables.constFind(schema);
    if (it != m_lockTables.constEnd())
        return it.value();
    const QString t = scalar(QStringLiteral("SELECT name FROM %1.sqlite_schema WHERE type='table' ORDER BY rowid LIMIT 1")
                                 .arg(quoteIdentifier(schema)))
                          .toString();
    // An empty answer is not kept, so a table created later in that file is found the next time.
    if (!t.isEmpty())
        m_lockTables.insert(schema, t);
    return t;
}

// Acts once per schema and transaction: m_locked remembers what is held and is cleared when a
// transaction begins or ends.
void Database::lockFile(const QString& schema)
{
    if (m_locked.contains(schema))
        return;
    // A write that changes nothing takes the file's write lock, waiting the
    // busy timeout for it, and the lock of no other attached file (BEGIN
    // IMMEDIATE would take them all).
    const QString t = lockTable(schema);
    if (t.isEmpty())
        return; // a file without tables has nothing to lock yet
    // For a linked file this may read DELETE FROM "csatolt1"."Cikk" WHERE 0. SQLite takes the
    // write lock when the statement starts, before the condition rules out every row.
    const QString sql = QStringLiteral("DELETE FROM %1.%2 WHERE 0").arg(quoteIdentifier(schema), quoteIdentifier(t));
    const int rc = sqlite3_exec(handle(), sql.toUtf8().constData(), nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK)
        raise(rc, QString::fromUtf8(sqlite3_errmsg(handle())));
    // Noted only after success, so a lock that was refused is tried again by the next call.
    m_locked.append(schema);
}

// One connection can give several entries: a transaction with two half-read queries gives three.
// Kept statements that have been reset are not busy and do not appear.
QStringList Database::openWork()
{
    QStringList out;
    for (const Database* db : szalKapcsolatai()) {
        if (db->besideProgram())
            continue;
        if (!sqlite3_get_autocommit(db->handle()))
            out.append(QStringLiteral("%1: nyitott tranzakció").arg(db->fileName()));
        for (sqlite3_stmt* st = sqlite3_next_stmt(db->handle(), nullptr); st; st = sqlite3_next_stmt(db->handle(), st))
            if (sqlite3_stmt_busy(st))
                out.append(QStringLiteral("%1: befejezetlen utasítás: %2")
                               .arg(db->fileName(), QString::fromUtf8(sqlite3_sql(st))));
    }
    return out;
}

namespace {
// Asks SQLite rather than m_depth, because a ReadTransaction opens a transaction without raising
// that count.
bool nyitottTranzakcio()
{
    for (const Database* db : szalKapcsolatai())
        if (!db->besideProgram() && !sqlite3_get_autocommit(db->handle()))
            return true;
    return false;
}
} // namespace

void Database::whenNoTransaction(std::function<void()> f)
{
    // Run here without the mutex, so the action may open a transaction or call this method again.
    // An exception it throws reaches the caller, unlike that of an action that waited.
    if (!nyitottTranzakcio()) {
        f();
        return;
    }
    const std::lock_guard<std::mutex> zar(g_kapcsolatokZar);
    g_varakozok.append({std::move(f), std::this_thread::get_id()});
}

void Database::releaseCaches()
{
    for (const Database* db : szalKapcsolatai())
        sqlite3_db_release_memory(db->handle()); // the pages a statement holds stay
}

// Called after each end of a transaction by commit(), rollbackAll() and the ReadTransaction
// destructor. While another connection of the thread is still inside one, the actions go on
// waiting; the last to end runs them.
void Database::transactionEnded()
{
    if (nyitottTranzakcio())
        return;
    // The actions are moved out under the mutex and run after it is released. One that asks for
    // the mutex again would otherwise block itself, and one that ends a transaction of its own
    // finds none of these in the list to run twice.
    QList<std::function<void()>> futok;
    {
        const std::lock_guard<std::mutex> zar(g_kapcsolatokZar);
        for (auto it = g_varakozok.begin(); it != g_varakozok.end();) {
            if (it->szal == std::this_thread::get_id()) {
                futok.append(std::move(it->f));
                // erase() already gives the next element, so the iterator advances only in the
                // other branch. The order in which the actions were added is kept.
                it = g_varakozok.erase(it);
            } else {
                ++it;
            }
        }
    }
    // Each in turn; one that fails keeps none of the others from running.
    for (const auto& f : std::as_const(futok))
        try {
            f();
        } catch (...) {
        }
}

// An empty name becomes a list of one empty name, which stands for main. An empty list passed to
// the other overload takes no lock at all.
void Database::begin(const QString& table)
{
    begin(QStringList{table});
}

// Turns the tables into a list of distinct schemas in order of appearance: two tables of this file
// and one linked table may give main and csatolt1. A name that is not found counts as main. The
// names are resolved before BEGIN because findTable() attaches a missing file only outside a
// transaction.
void Database::begin(const QStringList& tables)
{
    QStringList schemas;
    for (const QString& table : tables) {
        QString schema = QStringLiteral("main");
        if (!table.isEmpty())
            if (const TableInfo* t = findTable(table))
                schema = t->schema;
        if (!schemas.contains(schema))
            schemas.append(schema);
    }
    if (m_depth == 0) {
        for (const QString& schema : schemas)
            lockTable(schema); // read before the transaction: a read inside it would hold the file
        // A plain BEGIN takes no lock by itself; lockFile() then takes those of the chosen files
        // one by one.
        const int rc = sqlite3_exec(handle(), "BEGIN", nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK)
            raise(rc, QString::fromUtf8(sqlite3_errmsg(handle())));
        m_doomed = false;
        m_locked.clear();
        // When one of several files cannot be locked, the locks already taken are given back
        // before the error goes on. m_depth is still 0 here, so the caller has no scope to close.
        try {
            for (const QString& schema : schemas)
                lockFile(schema);
        } catch (...) {
            rollbackAll();
            throw;
        }
        m_depth = 1;
        return;
    }
    // In a nested call a failed lock throws before the count rises. The constructor of
    // WriteTransaction then fails and its destructor does not run, so the count still matches the
    // open scopes.
    for (const QString& schema : schemas)
        lockFile(schema);
    ++m_depth;
}

ReadTransaction::ReadTransaction(Database& db) : m_db(db)
{
    // The second condition finds a transaction that m_depth does not count, such as that of an
    // outer ReadTransaction. m_own stays false then, and the outer one ends it.
    if (db.inTransaction() || !sqlite3_get_autocommit(db.handle()))
        return;
    // m_depth is left alone, so inTransaction() stays false in this scope. Database::begin() must
    // not be called within it: SQLite refuses a BEGIN inside a transaction.
    const int rc = sqlite3_exec(db.handle(), "BEGIN", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK)
        db.raise(rc, QString::fromUtf8(sqlite3_errmsg(db.handle())));
    m_own = true;
}

ReadTransaction::~ReadTransaction()
{
    // Only read: its end only gives the locks back.
    if (m_own && !sqlite3_get_autocommit(m_db.handle())
        && sqlite3_exec(m_db.handle(), "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK)
        sqlite3_exec(m_db.handle(), "ROLLBACK", nullptr, nullptr, nullptr);
    // Called even when SQLite had already ended the transaction, or the waiting actions would stay
    // in the list.
    if (m_own)
        Database::transactionEnded();
}

// Only the outermost call writes. With two scopes open, the inner commit lowers m_depth from 2 to
// 1 and returns; the outer one lowers it to 0 and sends COMMIT. Without an open scope it does
// nothing.
void Database::commit()
{
    if (m_depth == 0)
        return;
    if (--m_depth > 0)
        return;
    if (m_doomed || sqlite3_get_autocommit(handle())) {
        // A nested scope failed, or SQLite undid the transaction after a
        // failure: nothing of it may stay.
        rollbackAll();
        throw DbError(DbError::Kind::WriteFailed,
                      QStringLiteral("%1: a művelet egy része nem sikerült, ezért semmi sem változott").arg(fileName()), 0,
                      fileName());
    }
    const int rc = sqlite3_exec(handle(), "COMMIT", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) {
        // Copied first, because the ROLLBACK that follows would replace the connection's message.
        // The rollback is needed since a COMMIT refused by a lock leaves the transaction open.
        const QString msg = QString::fromUtf8(sqlite3_errmsg(handle()));
        rollbackAll();
        raise(rc, msg);
    }
    m_locked.clear();
    transactionEnded();
}

// May follow a commit() that threw, as in the destructor of WriteTransaction. m_depth is 0 by
// then, and rollbackAll() finds nothing left to undo.
void Database::rollback()
{
    if (m_depth > 1) {
        // An inner scope: the whole transaction is undone by the outermost one.
        --m_depth;
        m_doomed = true;
        return;
    }
    rollbackAll();
}

// The counters are reset whatever SQLite answers, so the next begin() starts afresh. ROLLBACK is
// sent only when a transaction is really open; after SQLite has undone one by itself it would be
// an error.
void Database::rollbackAll()
{
    m_depth = 0;
    m_doomed = false;
    m_locked.clear();
    if (!sqlite3_get_autocommit(handle()))
        sqlite3_exec(handle(), "ROLLBACK", nullptr, nullptr, nullptr);
    transactionEnded();
}

// The star works as a wildcard only through the LIKE registered in configure(); to SQLite's own it
// is an ordinary character. The table of links is among the names when it exists.
QStringList Database::tableNames() const
{
    QStringList names;
    for (const auto& row : query(QStringLiteral(
             "SELECT name FROM main.sqlite_schema WHERE type='table' AND name NOT LIKE 'sqlite*' ORDER BY rowid")))
        names.append(row.at(0).toString());
    return names;
}

TableInfo Database::readTableInfo(const QString& schema, const QString& table) const
{
    TableInfo info;
    info.schema = schema;
    info.name = table;
    const auto rows = query(QStringLiteral("PRAGMA %1.table_info(%2)")
                                .arg(quoteIdentifier(schema), quoteIdentifier(table)));
    for (const auto& r : rows)
        info.columns.append({r.at(1).toString(), kindFromDeclaredType(r.at(2).toString())});
    return info;
}

// Looks in the cache, then among the file's own tables, then among the links, so an own table wins
// over a link of the same name. The pointer leads into m_tables; a later lookup that inserts, or a
// change of the links, may invalidate it. Names not found are not cached and are searched for anew
// each time.
const TableInfo* Database::findTable(const QString& name) const
{
    const QString key = name.toLower();
    auto it = m_tables.constFind(key);
    if (it != m_tables.constEnd())
        return &it.value();

    for (const QString& t : tableNames()) {
        if (t.compare(name, Qt::CaseInsensitive) == 0) {
            return &m_tables.insert(key, readTableInfo(QStringLiteral("main"), t)).value();
        }
    }
    if (const auto l = link(name)) {
        QString alias = m_attached.value(QFileInfo(l->filePath()).absoluteFilePath());
        if (alias.isEmpty() && m_mode == Mode::ReadWrite && !inTransaction()) {
            // Not attached at the opening (its file was locked or gone then).
            try {
                // The cast is needed because attaching changes the connection during a lookup that
                // is const. A failure only means that the table counts as missing for now.
                alias = const_cast<Database*>(this)->attachFile(l->filePath());
            } catch (const DbError&) {
            }
        }
        if (alias.isEmpty())
            return nullptr;
        // Compared in code because Qt ignores case for accented letters too. The entry is cached
        // under the link's name but holds the source table's: a link "Aru" to table "Cikk" may
        // give "csatolt1"."Cikk".
        const auto rows = query(QStringLiteral("SELECT name FROM %1.sqlite_schema WHERE type='table'")
                                    .arg(quoteIdentifier(alias)));
        for (const auto& r : rows) {
            const QString t = r.at(0).toString();
            if (t.compare(l->sourceTable, Qt::CaseInsensitive) == 0)
                return &m_tables.insert(key, readTableInfo(alias, t)).value();
        }
    }
    return nullptr;
}

// Also true for a linked table, and may attach its file on the way. A link whose file cannot be
// reached gives false.
bool Database::hasTable(const QString& name) const
{
    return findTable(name) != nullptr;
}

// The reference has the same short life as the pointer of findTable(): copy what is needed beyond
// the next lookup.
const TableInfo& Database::table(const QString& name) const
{
    if (const TableInfo* t = findTable(name))
        return *t;
    throw DbError(DbError::Kind::Query, QStringLiteral("%1: nincs %2 nevű tábla").arg(fileName(), name), 0, fileName());
}

// ---- links -------------------------------------------------------------

QList<Link> Database::links() const
{
    QList<Link> result;
    // A file that never stored a link has no such table, and selecting from it would throw instead
    // of giving an empty list.
    const bool hasLinkTable = scalar(QStringLiteral(
        "SELECT count(*) FROM main.sqlite_schema WHERE type='table' AND name=?"),
        {QString::fromLatin1(linkTableName)}).toInt() > 0;
    if (!hasLinkTable)
        return result;
    const auto rows = query(QStringLiteral("SELECT \"Nev\", \"ForrasTabla\", \"Kapcsolat\" FROM main.%1 ORDER BY rowid")
                                .arg(quoteIdentifier(QString::fromLatin1(linkTableName))));
    for (const auto& r : rows)
        result.append({r.at(0).toString(), r.at(1).toString(), r.at(2).toString()});
    return result;
}

// Reads the stored links anew on each call. If two names differ only in case, the one with the
// lower rowid is returned.
std::optional<Link> Database::link(const QString& name) const
{
    for (const Link& l : links())
        if (l.name.compare(name, Qt::CaseInsensitive) == 0)
            return l;
    return std::nullopt;
}

// Returns the alias of the file, attaching it only when it has none yet. The spelling found on
// disk becomes the key in m_attached, so the search comes before the lookup of the alias.
QString Database::attachFile(const QString& path)
{
    QString abs = QFileInfo(path).absoluteFilePath();
    if (!QFileInfo::exists(abs)) {
        const QString found = db::findFileNoCase(QFileInfo(abs).path(), QFileInfo(abs).fileName());
        if (!found.isEmpty())
            abs = found;
    }
    if (const QString alias = m_attached.value(abs); !alias.isEmpty())
        return alias;
    if (!QFileInfo::exists(abs))
        throw DbError(DbError::Kind::Missing,
                      QStringLiteral("A(z) %1 adatbázisfájl nem található").arg(QDir::toNativeSeparators(abs)));
    // Numbers are never used again, even after a detach or a failed ATTACH. m_lockTables is keyed
    // by alias and not cleared, so a reused alias could name a table of another file.
    const QString alias = QStringLiteral("csatolt%1").arg(m_nextAlias++);
    QString uri = QUrl::fromLocalFile(abs).toString(QUrl::FullyEncoded);
    uri += m_mode == Mode::ReadOnly ? QStringLiteral("?mode=ro") : QStringLiteral("?mode=rw");
    Statement st(*this, QStringLiteral("ATTACH DATABASE ? AS %1").arg(quoteIdentifier(alias)));
    st.bind(1, uri);
    st.step();
    m_attached.insert(abs, alias);
    // Both settings belong to a single schema, so those made for main in configure() have to be
    // given for each attached file as well.
    if (m_mode == Mode::ReadWrite)
        executeScript(QStringLiteral("PRAGMA %1.journal_mode=DELETE; PRAGMA %1.synchronous=FULL;")
                          .arg(quoteIdentifier(alias)));
    return alias;
}

void Database::attachLinks()
{
    for (const Link& l : links()) {
        // Caught for each link, so one missing file does not keep the others from being attached.
        // A failure to read the links themselves is not caught and makes the opening fail.
        try {
            attachFile(l.filePath());
        } catch (const DbError&) {
            // A link whose file is gone stays stored but cannot be used.
        }
    }
}

// A file stays attached while at least one stored link names it, so this runs after the links have
// changed.
void Database::detachUnused()
{
    QSet<QString> used;
    for (const Link& l : links())
        used.insert(QFileInfo(l.filePath()).absoluteFilePath());
    for (auto it = m_attached.begin(); it != m_attached.end();) {
        if (used.contains(it.key())) {
            ++it;
            continue;
        }
        const int rc = sqlite3_exec(handle(),
                                    QStringLiteral("DETACH DATABASE %1").arg(quoteIdentifier(it.value())).toUtf8().constData(),
                                    nullptr, nullptr, nullptr);
        // A refused DETACH, as for a file still in use, keeps its entry: the alias is still valid
        // and a later call tries again.
        if (rc == SQLITE_OK)
            it = m_attached.erase(it);
        else
            ++it;
    }
}

void Database::deleteLink(const QString& name)
{
    const auto l = link(name);
    if (!l)
        throw DbError(DbError::Kind::Query, QStringLiteral("%1: nincs %2 nevű csatolás").arg(fileName(), name));
    // The stored spelling is bound, since link() ignores case while the comparison in SQL need
    // not. The inner SELECT limits the deletion to one row when several have the same name.
    execute(QStringLiteral("DELETE FROM main.%1 WHERE rowid IN (SELECT rowid FROM main.%1 WHERE \"Nev\" = ? LIMIT 1)")
                .arg(quoteIdentifier(QString::fromLatin1(linkTableName))),
            {l->name});
    m_tables.clear();
    detachUnused();
}

void Database::replaceLinks(const QList<Link>& newLinks)
{
    const QString linkTable = quoteIdentifier(QString::fromLatin1(linkTableName));
    // Every file and source table first: nothing changes when one fails.
    for (const Link& l : newLinks) {
        // A link named like an own table could never be reached, because findTable() looks at the
        // own tables first.
        for (const QString& t : tableNames())
            if (t.compare(l.name, Qt::CaseInsensitive) == 0 && t.compare(QString::fromLatin1(linkTableName)) != 0)
                throw DbError(DbError::Kind::WriteFailed, QStringLiteral("%1: a(z) %2 tábla már létezik").arg(fileName(), l.name),
                              0, fileName());
        const QString alias = attachFile(l.filePath());
        bool found = false;
        for (const auto& r : query(QStringLiteral("SELECT name FROM %1.sqlite_schema WHERE type='table'").arg(quoteIdentifier(alias))))
            found = found || r.at(0).toString().compare(l.sourceTable, Qt::CaseInsensitive) == 0;
        if (!found)
            throw DbError(DbError::Kind::Query,
                          QStringLiteral("%1: nincs %2 nevű tábla").arg(QFileInfo(l.filePath()).fileName(), l.sourceTable), 0,
                          QFileInfo(l.filePath()).fileName());
    }
    {
        // The locked file is main, where the links are stored. If a statement below throws, the
        // destructor of tx undoes everything, the creation of the table included.
        WriteTransaction tx(*this);
        executeScript(QStringLiteral("CREATE TABLE IF NOT EXISTS main.%1 (\"Nev\" TEXT, \"ForrasTabla\" TEXT, \"Kapcsolat\" TEXT)")
                          .arg(linkTable));
        const auto stored = query(QStringLiteral("SELECT rowid, \"Nev\" FROM main.%1").arg(linkTable));
        for (const Link& l : newLinks) {
            // With "A" and "B" stored, the new links "a" and "C" remove "A" and leave "B", "a" and
            // "C".
            for (const auto& r : stored)
                if (r.at(1).toString().compare(l.name, Qt::CaseInsensitive) == 0)
                    execute(QStringLiteral("DELETE FROM main.%1 WHERE rowid = ?").arg(linkTable), {r.at(0)});
            execute(QStringLiteral("INSERT INTO main.%1 (\"Nev\", \"ForrasTabla\", \"Kapcsolat\") VALUES (?, ?, ?)").arg(linkTable),
                    {l.name, l.sourceTable, l.connect});
        }
        tx.commit();
    }
    // After the commit, so that files no link names any more are detached outside the transaction,
    // and no cached table keeps an alias that is gone.
    m_tables.clear();
    detachUnused();
}

void Database::createLink(const QString& name, const QString& sourceTable, const QString& connect)
{
    if (link(name))
        throw DbError(DbError::Kind::WriteFailed, QStringLiteral("%1: a(z) %2 csatolás már létezik").arg(fileName(), name));
    for (const QString& t : tableNames())
        if (t.compare(name, Qt::CaseInsensitive) == 0)
            throw DbError(DbError::Kind::WriteFailed, QStringLiteral("%1: a(z) %2 tábla már létezik").arg(fileName(), name));

    const Link l{name, sourceTable, connect};
    // Remembered so that a failure below detaches only when this call attached the file.
    const bool wasAttached = m_attached.contains(QFileInfo(l.filePath()).absoluteFilePath());
    const QString alias = attachFile(l.filePath());
    const bool hasSource = [&] {
        for (const auto& r : query(QStringLiteral("SELECT name FROM %1.sqlite_schema WHERE type='table'")
                                       .arg(quoteIdentifier(alias))))
            if (r.at(0).toString().compare(sourceTable, Qt::CaseInsensitive) == 0)
                return true;
        return false;
    }();
    if (!hasSource) {
        if (!wasAttached)
            detachUnused();
        throw DbError(DbError::Kind::Query,
                      QStringLiteral("%1: nincs %2 nevű tábla").arg(QFileInfo(l.filePath()).fileName(), sourceTable));
    }
    // Stands outside the insert's own transaction, so the table remains if the insert fails;
    // links() reads an empty one as no links.
    executeScript(QStringLiteral("CREATE TABLE IF NOT EXISTS main.%1 (\"Nev\" TEXT, \"ForrasTabla\" TEXT, \"Kapcsolat\" TEXT)")
                      .arg(quoteIdentifier(QString::fromLatin1(linkTableName))));
    try {
        execute(QStringLiteral("INSERT INTO main.%1 (\"Nev\", \"ForrasTabla\", \"Kapcsolat\") VALUES (?, ?, ?)")
                    .arg(quoteIdentifier(QString::fromLatin1(linkTableName))),
                {name, sourceTable, connect});
    } catch (const DbError&) {
        // The link was not stored, so detachUnused() finds no link naming the file and lets it go,
        // as long as no other link needs it.
        if (!wasAttached)
            detachUnused();
        throw;
    }
    m_tables.clear();
}

} // namespace db
