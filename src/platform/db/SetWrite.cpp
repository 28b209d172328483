#include "platform/db/SetWrite.h"

#include "platform/db/DbError.h"
#include "platform/db/Statement.h"

#include <QSet>
#include <sqlite3.h>

namespace db {

namespace {

// The statement of `w` on the table `qualified`, giving the key of every row
// it writes.
QString statementText(const SetWrite& w, const QString& qualified)
{
    QString where = w.where;
    if (!w.keys.empty()) {
        const QString byKey = QStringLiteral("rowid IN (SELECT \"value\" FROM json_each(?))");
        where = where.isEmpty() ? byKey : QStringLiteral("(%1) AND %2").arg(where, byKey);
    }
    if (!where.isEmpty())
        where = QStringLiteral(" WHERE ") + where;
    QString sql;
    switch (w.kind) {
    case SetWrite::Kind::Add: sql = QStringLiteral("INSERT INTO %1 %2").arg(qualified, w.text); break;
    case SetWrite::Kind::Change: sql = QStringLiteral("UPDATE %1 SET %2%3").arg(qualified, w.text, where); break;
    case SetWrite::Kind::Delete: sql = QStringLiteral("DELETE FROM %1%2").arg(qualified, where); break;
    }
    return sql + QStringLiteral(" RETURNING rowid");
}

} // namespace

std::vector<qint64> writeSet(Database& db, const SetWrite& w)
{
    // The rule of the connection before any lock is taken.
    db.requireWrite();
    const TableInfo& table = db.table(w.table);
    WriteTransaction tx(db, w.table);
    if (sqlite3_get_autocommit(db.handle()))
        throw DbError(DbError::Kind::WriteFailed,
                      QStringLiteral("%1: a tranzakció megszakadt, a változás nem menthető").arg(db.fileName()), 0,
                      db.fileName());
    Statement st(db, statementText(w, table.qualifiedName()));
    QVariantList params = w.params;
    if (!w.keys.empty())
        params.append(keyArray(w.keys, 0, w.keys.size()));
    std::vector<qint64> written;
    try {
        st.bindAll(params);
        while (st.step())
            written.push_back(st.int64(0));
    } catch (const DbError& e) {
        // Values the file refuses: the statement is undone and wrote
        // nothing, and the caller's transaction goes on (an import leaves
        // out the row and takes the next).
        if (e.isRefusedValue())
            try {
                tx.commit();
            } catch (const DbError&) {
            }
        throw;
    }
    st.reset();
    // The rows meant by key: every one of them written, or none.
    if (!w.keys.empty()) {
        const QSet<qint64> got(written.begin(), written.end());
        for (const qint64 key : w.keys)
            if (!got.contains(key))
                throw DbError(DbError::Kind::RowDeleted,
                              QStringLiteral("%1: a sort időközben törölték.").arg(w.table), 0, db.fileName());
    }
    tx.commit();
    return written;
}

} // namespace db
