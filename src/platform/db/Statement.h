#pragma once
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace db {

class Database;
class Statement;

// One value to bind: the program's own (a QVariant, bound as
// Statement::bind() binds it), or a column of the row that another
// statement has read (its current row: valid until that statement steps
// again or is reset), bound as SQLite holds it, without a copy through Qt's
// types.
class Param {
public:
    Param(QVariant value = {}) : m_value(std::move(value)) {}
    Param(const Statement& from, int column);
    Param(const Statement& from, int column, int type) : m_from(&from), m_column(column), m_type(type) {}

    // The statement whose row holds the value; nullptr for the program's own.
    const Statement* from() const { return m_from; }
    int column() const { return m_column; }
    // SQLite's type of a value read (Statement::type()).
    int type() const { return m_type; }
    const QVariant& value() const { return m_value; }
    // Holds `value` in the place of whatever it held.
    void set(QVariant value)
    {
        m_value = std::move(value);
        m_from = nullptr;
    }

private:
    QVariant m_value;
    const Statement* m_from = nullptr;
    int m_column = -1;
    int m_type = 0;
};
using Params = std::vector<Param>;

// A prepared statement with QVariant binding; finished (reset) when it goes out
// of scope, so that no statement holds a lock longer than its use. The
// connection keeps it prepared for the next statement of the same text.
class Statement {
public:
    Statement(const Database& db, const QString& sql);
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    void bind(int index, const QVariant& value); // 1-based
    void bind(int index, const Param& value);
    void bindAll(const QVariantList& values);
    void bindAll(const Params& values);
    // True while a row is ready. A statement that changes a file is first
    // put to the program's write rule (WriteRule.h).
    bool step();
    int columnCount() const;
    QString columnName(int i) const;
    QString declaredType(int i) const; // empty for an expression
    QVariant value(int i) const;
    // The same, but a text that is not valid UTF-8 comes as its bytes (a
    // QByteArray, as a blob does) rather than as the text that replacement
    // characters would make of it: for the readers of files from outside.
    QVariant checkedValue(int i) const;
    // The column as SQLite holds it, without a QVariant: its SQLite type
    // (SQLITE_INTEGER ...), and its value as a number or as bytes.
    int type(int i) const;
    qint64 int64(int i) const;
    double real(int i) const;
    const char* bytes(int i, int* length) const;
    bool readOnly() const;
    // Ready for another run with new values (the old ones are cleared).
    void reset();

private:
    void requireParameters(qsizetype given) const;

    const Database& m_db;
    sqlite3_stmt* m_stmt = nullptr;
    QString m_sql;
};

// Row ids as a JSON array, one parameter for "rowid IN (SELECT value FROM
// json_each(?))": the ids from `from` on, at most `count` of them.
QString keyArray(const std::vector<qint64>& keys, size_t from, size_t count);

} // namespace db
