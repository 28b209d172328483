#pragma once
#include "platform/db/Value.h"
#include "platform/db/WriteRule.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <memory>
#include <optional>

struct sqlite3;
struct sqlite3_stmt;
namespace SQLite { class Database; }

namespace db {

struct Column {
    QString name;
    ColumnKind kind = ColumnKind::Other;
};

// A table as the connection reaches it: its own, or a linked table of another file.
struct TableInfo {
    QString schema;   // "main" or the alias of an attached linked file
    QString name;     // the table's own name in its file
    QList<Column> columns;
    QString qualifiedName() const; // "schema"."name", for SQL text
    int indexOf(const QString& column) const; // exact name, else case-insensitive; -1
};

// A link: a table of another database file, reachable under the link's name.
struct Link {
    QString name;
    QString sourceTable;
    QString connect; // ";DATABASE=<folder>/<file>"
    QString filePath() const;
};

// One connection to one database file, shared with other workstations.
class Database {
public:
    enum class Mode { ReadWrite, ReadOnly };

    // Opens the file by its name in `folder` (the current folder when empty),
    // whatever the case of the name on disk. A missing file is DbError Missing
    // naming it; the file is never created. A read-write connection attaches
    // every linked file; a read-only one attaches none.
    static std::shared_ptr<Database> open(const QString& fileName, const QString& folder = {},
                                          Mode mode = Mode::ReadWrite);
    // Creates a new, empty database file (only for building the fresh copies).
    static std::shared_ptr<Database> create(const QString& path);

    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    QString path() const { return m_path; }
    QString fileName() const;
    Mode mode() const { return m_mode; }
    sqlite3* handle() const;

    // An action statement with bound parameters, in a write transaction of its
    // own unless one is open. Returns the number of rows changed.
    int execute(const QString& sql, const QVariantList& params = {});
    // Runs a script of statements without parameters (schema building, pragmas).
    void executeScript(const QString& sql);
    // A query fetched whole; the statement is finished before it returns.
    // The rows of a query, as SQLite gives its values; `columnKinds` (when
    // asked for) gets the kind each result column's table declares.
    QList<QVariantList> query(const QString& sql, const QVariantList& params = {},
                              QStringList* columnNames = nullptr, QList<ColumnKind>* columnKinds = nullptr) const;
    QVariant scalar(const QString& sql, const QVariantList& params = {}) const;
    qint64 lastInsertRowid() const;

    // Tables of this file and linked tables, by name (compared without regard to case).
    bool hasTable(const QString& name) const;
    const TableInfo& table(const QString& name) const; // DbError Query when missing
    QStringList tableNames() const;                     // this file's own tables

    // Links stored in this file, which outlive the run.
    std::optional<Link> link(const QString& name) const;
    QList<Link> links() const;
    void deleteLink(const QString& name);
    // Stores a link to `sourceTable` in the file named by `connect`. The file must
    // exist and hold that table; it is attached read-write, never created.
    void createLink(const QString& name, const QString& sourceTable, const QString& connect);

    // Write transactions. The transaction takes the write lock of the file
    // that holds `table` (this file when empty), and of no other: reading or
    // writing the other files of its links takes theirs only when it does.
    // Nested calls join the open one (and lock their table's file too); a
    // nested scope that ends without its commit dooms the whole: the
    // outermost commit then undoes everything and fails, so that no write is
    // ever left half done.
    void begin(const QString& table = {});
    // The same for a write of several files: the lock of each table's file.
    void begin(const QStringList& tables);
    void commit();
    void rollback();
    bool inTransaction() const { return m_depth > 0; }

    // What the program's connections of this thread hold open now: each
    // one inside a transaction (a write's or a read's) or with a statement
    // not yet finished, in words ("polvex.qxb: nyitott tranzakció"); empty
    // when none. Either holds a lock of its file that keeps every other
    // workstation from writing it, so nothing that waits for the user may
    // run while it is not empty (desktop::Prompts asks it).
    static QStringList openWork();
    // Runs `f` once no connection of this thread holds a transaction: at
    // once when none does, else when the last one ends (committed or
    // undone). What the program tells the user of a failure met inside a
    // transaction waits so for the transaction's end.
    static void whenNoTransaction(std::function<void()> f);
    // Gives back the page caches of this thread's connections (each file's
    // up to its cache size, 4 MiB for the main file of a read-write
    // connection): what a window read would stay in memory after the window
    // has closed. A connection that reads again takes the pages from the
    // file anew. A window's closing runs it.
    static void releaseCaches();
    // A connection that stands beside the program's shared files (a test's
    // own, playing another workstation in this process; one on a private
    // copy that no other workstation opens): what it holds open keeps no
    // workstation out, and openWork() leaves it out.
    void setBesideProgram(bool beside) { m_beside = beside; }
    bool besideProgram() const { return m_beside; }

    // Stores the links in place of those of the same names in one
    // transaction: every file and source table is checked first; a failure
    // leaves every stored link as it was.
    void replaceLinks(const QList<Link>& links);

    // A rule of this connection's own in place of the program's write rule
    // (WriteRule.h): a window that judges its user's rights itself. Empty:
    // the program's rule again.
    void setWriteRule(WriteRule rule) { m_writeRule = std::move(rule); }
    // The refusal's text when the rule that holds for this connection
    // refuses a write now, else empty; requireWrite() throws it as DbError
    // Refused (every statement that changes a file asks it first).
    QString writeRefusal() const;
    void requireWrite() const;

    // Maps an SQLite failure of a write to DbError (WriteFailed for locks and
    // refused values).
    [[noreturn]] void raise(int code, const QString& what) const;

    // How long a statement waits for another workstation's lock before it
    // fails (one short wait, no retry loop). Connections opened later use a
    // new value (tests shorten it).
    static int busyTimeoutMs();
    static void setBusyTimeoutMs(int ms);

    // Prepared statements kept for reuse by their SQL text (Statement takes
    // one, or prepares it, and gives it back reset).
    sqlite3_stmt* takePrepared(const QString& sql) const;
    void keepPrepared(const QString& sql, sqlite3_stmt* statement) const;

private:
    Database(const QString& path, Mode mode, bool create);
    void configure();
    void attachLinks();
    QString attachFile(const QString& path);
    void detachUnused();
    void lockFile(const QString& schema);
    void rollbackAll();
    static void transactionEnded();
    QString lockTable(const QString& schema) const;
    const TableInfo* findTable(const QString& name) const;
    TableInfo readTableInfo(const QString& schema, const QString& table) const;

    std::unique_ptr<SQLite::Database> m_db;
    QString m_path;
    Mode m_mode;
    int m_depth = 0;
    bool m_doomed = false;             // a nested scope failed: the transaction can only be undone
    QStringList m_locked;              // schemas whose write lock the transaction holds
    mutable QHash<QString, QString> m_lockTables; // schema -> a table of it, to take its lock by
    QHash<QString, QString> m_attached; // file path -> schema alias
    mutable QHash<QString, TableInfo> m_tables; // lower-case name -> info
    int m_nextAlias = 1;
    mutable QHash<QString, sqlite3_stmt*> m_prepared;
    WriteRule m_writeRule;
    bool m_beside = false;
    friend class ReadTransaction;
};

// A write transaction that rolls back unless committed.
class WriteTransaction {
public:
    explicit WriteTransaction(Database& db, const QString& table = {}) : m_db(db) { m_db.begin(table); }
    WriteTransaction(Database& db, const QStringList& tables) : m_db(db) { m_db.begin(tables); }
    ~WriteTransaction()
    {
        if (!m_done)
            try { m_db.rollback(); } catch (...) {}
    }
    void commit()
    {
        m_db.commit();
        m_done = true;
    }

private:
    Database& m_db;
    bool m_done = false;
};

// Reads that see the files in one state: no other workstation's commit
// comes between the statements run while it lives (each file's shared lock,
// taken by its first read, is held to the end). Inside a transaction of the
// connection it adds nothing. Nothing is written while it lives.
class ReadTransaction {
public:
    explicit ReadTransaction(Database& db);
    ~ReadTransaction();
    ReadTransaction(const ReadTransaction&) = delete;
    ReadTransaction& operator=(const ReadTransaction&) = delete;

private:
    Database& m_db;
    bool m_own = false;
};

// The table of links in a main database file.
inline constexpr auto linkTableName = "Csatolasok";

} // namespace db
