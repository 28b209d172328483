#pragma once
#include <QString>
#include <QVariant>
#include <QVariantList>

struct sqlite3;
struct sqlite3_stmt;

namespace db {

class Database;

// A prepared statement with QVariant binding; finished (reset) when it goes out
// of scope, so that no statement holds a lock longer than its use.
class Statement {
public:
    Statement(const Database& db, const QString& sql);
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    void bind(int index, const QVariant& value); // 1-based
    void bindAll(const QVariantList& values);
    bool step(); // true while a row is ready
    int columnCount() const;
    QString columnName(int i) const;
    QVariant value(int i) const;
    bool readOnly() const;
    // Ready for another run with new values (the old ones are cleared).
    void reset();

private:
    const Database& m_db;
    sqlite3_stmt* m_stmt = nullptr;
    QString m_sql;
};

} // namespace db
