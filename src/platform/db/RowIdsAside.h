#pragma once
#include <QString>
#include <QStringList>

namespace db {

class Database;
struct TableInfo;

// A bulk write on one table (many rows added, or many deleted, in one write
// transaction) with the row-id guard's triggers set aside while it runs, as
// a renewal sets them aside while it copies a table: the guard's work per
// row is done once, at the end, instead. The rows added take ids after every
// id handed out before (a stand-in holds the noted id while they are added),
// and the highest id handed out stays noted while the table lies below it,
// as the triggers would have left it; then the triggers stand again, as
// they were.
//
// Made inside the write transaction, after its lock is taken; finish()
// before the commit. A transaction that is given up instead takes the
// triggers' removal back with everything else. A table without the whole
// guard (a file not yet renewed), or of an attached file, is left as it
// stands: finish() then does nothing.
class RowIdsAside {
public:
    RowIdsAside(Database& db, const TableInfo& table);
    RowIdsAside(const RowIdsAside&) = delete;
    RowIdsAside& operator=(const RowIdsAside&) = delete;

    void finish();

private:
    Database& m_db;
    QString m_table;
    QStringList m_triggers; // the guard's triggers as they stood, to stand again
    qint64 m_top = 0;       // the table's highest row id before the write
    qint64 m_noted = 0;     // the id noted as handed out before it, or 0
    bool m_standIn = false; // a stand-in row holds the noted id
    bool m_active = false;
};

} // namespace db
