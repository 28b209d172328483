#pragma once
#include "platform/db/Database.h"
#include "platform/db/Statement.h"

#include <QString>
#include <QVariant>
#include <memory>
#include <vector>

namespace db {

// A database file that belongs to another program (the invoicing program's
// articles) is only read, and nothing is written beside it: its folder is the
// other program's.
//
// The file must be a regular file (a pipe of that name would hang the
// reading). A file in WAL mode is read without making -wal and -shm files
// beside it: while the other program has it open its own -wal and -shm are
// used as any reader uses them; when neither is there the file holds all
// its data and is read as immutable; when only one of them is there the
// file is refused (Unreadable).
//
// Checks that the file is such a database and holds `table` (matched without
// regard to case); nothing stays open. DbError Missing for no such file,
// Unreadable for anything else that cannot be read (WriteFailed while the
// other program holds a lock on it), Query for no such table.
void probeForeign(const QString& fileName, const QString& folder, const QString& table);

// A private copy of the file, made with the backup API (so the other
// program's file is locked only while the copy is made), opened read-only
// with trusted_schema off. The copy lives in a temporary folder of its own
// (db::TempFolder) that goes with the last reference to the connection;
// a killed process's folder goes with a later copy. Fails as probeForeign does.
std::shared_ptr<Database> openForeignCopy(const QString& fileName, const QString& folder);

// Removes the copies' folders that killed processes of this user left (their
// lock is free); those of running processes stay. A program runs it as it
// starts, so that a killed run's copy does not wait for the next copy.
void removeAbandonedForeignCopies();

// Reads a table row by row in rowid order, without ever loading a text or
// blob longer than `maxBytes`: such a row is reported as too long and its
// values are not read. So a huge value costs neither time nor memory. While
// it lives, no value longer than a row of such values is read on the
// connection (its length limit).
class BoundedRowReader {
public:
    // DbError Query when the file has no such table (matched without regard
    // to case) or the table has no rowid.
    BoundedRowReader(Database& db, const QString& table, qint64 maxBytes);
    ~BoundedRowReader();
    BoundedRowReader(const BoundedRowReader&) = delete;
    BoundedRowReader& operator=(const BoundedRowReader&) = delete;

    int columnCount() const { return int(m_columns.size()); }
    bool isEmpty() const;
    // Moves to the next row (the first at the first call); false past the last.
    bool next();
    // The current row holds a value longer than maxBytes; its values are Null.
    bool tooLong() const { return m_tooLong; }
    // In a row too long, the column of its first value longer than maxBytes
    // (found without loading any such value); -1 otherwise.
    int tooLongColumn() const { return m_tooLongColumn; }
    // A text that is not valid UTF-8 is given as its bytes (Statement::checkedValue).
    QVariant value(int column) const;
    // The value as SQLite holds it, with its type (Param::type()), to bind
    // as it stands (valid until next()). Null in a row too long.
    Param param(int column) const;

private:
    Database& m_db;
    QString m_table; // the name as the file spells it
    QList<Column> m_columns;
    qint64 m_maxBytes;
    int m_limit = -1; // the connection's length limit before
    // The rows in rowid order, each read whole (the first ones, and those
    // after a given key), and the key of the row after a given one.
    std::unique_ptr<class Statement> m_rows, m_rowsAfter, m_firstKey, m_keyAfter;
    Statement* m_scan = nullptr; // the one of the two scans that reads
    std::vector<int> m_types;    // the current row's, per column
    qint64 m_key = 0;            // of the last row reached
    bool m_started = false;      // a row has been reached
    bool m_resume = false;       // the scan stopped at a row too long: it goes on after it
    bool m_read = false;         // m_scan holds the current row's values
    bool m_tooLong = false;
    int m_tooLongColumn = -1;

    int firstLongColumn() const;
};

} // namespace db
