#include "platform/db/SetWrite.h"

#include "platform/db/DbError.h"
#include "platform/db/Statement.h"

#include <QSet>
#include <sqlite3.h>

namespace db {

namespace {

// The statement of `w` on the table `qualified`, giving the key of every row
// it writes and, with `values`, the row's columns after it.
QString statementText(const SetWrite& w, const QString& qualified, bool values)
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
    return sql + (values ? QStringLiteral(" RETURNING rowid, *") : QStringLiteral(" RETURNING rowid"));
}

} // namespace

std::vector<qint64> writeSet(Database& db, const SetWrite& w, const SetRowRule& rowRule)
{
    // The rule of the connection before any lock is taken.
    db.requireWrite();
    const TableInfo& table = db.table(w.table);
    const bool askRows = rowRule && !housekeepingScope();
    WriteTransaction tx(db, w.table);
    if (sqlite3_get_autocommit(db.handle()))
        throw DbError(DbError::Kind::WriteFailed,
                      QStringLiteral("%1: a tranzakció megszakadt, a változás nem menthető").arg(db.fileName()), 0,
                      db.fileName());
    Statement st(db, statementText(w, table.qualifiedName(), askRows));
    QVariantList params = w.params;
    if (!w.keys.empty())
        params.append(keyArray(w.keys, 0, w.keys.size()));
    std::vector<qint64> written;
    QList<QVariantList> rows;
    try {
        st.bindAll(params);
        while (st.step()) {
            written.push_back(st.int64(0));
            if (askRows) {
                QVariantList row;
                for (int i = 1; i < st.columnCount(); ++i)
                    row.append(st.value(i));
                rows.append(row);
            }
        }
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
    for (int i = 0; i < rows.size(); ++i) {
        const QString why = rowRule(w.kind, written.at(size_t(i)), rows.at(i));
        if (!why.isEmpty())
            throw DbError(DbError::Kind::Refused, why, 0, db.fileName());
    }
    tx.commit();
    return written;
}

} // namespace db
