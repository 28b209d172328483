#include "platform/db/SetWrite.h"

#include "platform/db/DbError.h"
#include "platform/db/FieldRule.h"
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

// The parts of `text` at its top level, split at `sep` (outside brackets,
// strings and quoted names).
QStringList topLevel(QStringView text, QChar sep)
{
    QStringList parts;
    QString part;
    int depth = 0;
    QChar quote;
    for (const QChar c : text) {
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
        } else if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            quote = c;
        } else if (c == QLatin1Char('(')) {
            ++depth;
        } else if (c == QLatin1Char(')')) {
            --depth;
        } else if (c == sep && depth == 0) {
            parts.append(part);
            part.clear();
            continue;
        }
        part += c;
    }
    parts.append(part);
    return parts;
}

// The placeholders of an SQL text (outside strings and quoted names).
int placeholders(QStringView text)
{
    int n = 0;
    QChar quote;
    for (const QChar c : text) {
        if (!quote.isNull())
            quote = c == quote ? QChar() : quote;
        else if (c == QLatin1Char('\'') || c == QLatin1Char('"'))
            quote = c;
        else if (c == QLatin1Char('?'))
            ++n;
    }
    return n;
}

QString unquoted(const QString& name)
{
    const QString n = name.trimmed();
    return n.size() >= 2 && n.startsWith(QLatin1Char('"')) && n.endsWith(QLatin1Char('"')) ? n.mid(1, n.size() - 2) : n;
}

// The column of each parameter of the write's own text (its values, not
// its condition's): the column that the text sets to the parameter alone
// ("(a, b) VALUES (?, ?)", "a = ?"), else none; as many as the text has.
QStringList parameterColumns(const SetWrite& w)
{
    QStringList out;
    const auto add = [&out](const QString& column, const QString& expression) {
        const int n = placeholders(expression);
        const bool alone = expression.trimmed() == QLatin1String("?");
        for (int i = 0; i < n; ++i)
            out.append(alone ? unquoted(column) : QString());
    };
    if (w.kind == SetWrite::Kind::Change) {
        for (const QString& set : topLevel(w.text, QLatin1Char(','))) {
            const qsizetype eq = set.indexOf(QLatin1Char('='));
            add(eq < 0 ? QString() : set.left(eq), eq < 0 ? set : set.mid(eq + 1));
        }
    } else if (w.kind == SetWrite::Kind::Add) {
        const QString text = w.text.trimmed();
        const qsizetype values = text.indexOf(QLatin1String("VALUES"), 0, Qt::CaseInsensitive);
        const QStringList columns = values > 0 && text.startsWith(QLatin1Char('('))
                                        ? topLevel(QStringView(text).mid(1, text.lastIndexOf(QLatin1Char(')'), values) - 1),
                                                   QLatin1Char(','))
                                        : QStringList();
        const qsizetype open = values > 0 ? text.indexOf(QLatin1Char('('), values) : -1;
        if (open > 0 && text.endsWith(QLatin1Char(')'))) {
            const QStringList exprs = topLevel(QStringView(text).mid(open + 1, text.size() - open - 2), QLatin1Char(','));
            for (qsizetype i = 0; i < exprs.size(); ++i)
                add(exprs.size() == columns.size() ? columns.at(i) : QString(), exprs.at(i));
        } else {
            add(QString(), text);
        }
    }
    return out;
}

} // namespace

std::vector<qint64> writeSet(Database& db, const SetWrite& w)
{
    return SetWriter(db, w).run(w.params);
}

SetWriter::SetWriter(Database& db, SetWrite w) : m_db(db), m_w(std::move(w))
{
    // The values that the write's own text stores are held as a store of a
    // row holds them; its condition's values are left as they are.
    m_values = std::make_unique<StoredValues>(
        m_w.table, parameterColumns(m_w), m_w.fromOutside ? StoredValues::Origin::Outside : StoredValues::Origin::Program);
    m_st = std::make_unique<Statement>(db, statementText(m_w, db.table(m_w.table).qualifiedName()));
}

SetWriter::~SetWriter() = default;

std::vector<qint64> SetWriter::run(const QVariantList& params)
{
    return run(Params(params.begin(), params.end()));
}

std::vector<qint64> SetWriter::run(Params params)
{
    // The rule of the connection before any lock is taken.
    m_db.requireWrite();
    // A value refused before any lock: nothing of an open transaction is undone.
    m_values->check(params);
    WriteTransaction tx(m_db, m_w.table);
    if (sqlite3_get_autocommit(m_db.handle()))
        throw DbError(DbError::Kind::WriteFailed,
                      QStringLiteral("%1: a tranzakció megszakadt, a változás nem menthető").arg(m_db.fileName()), 0,
                      m_db.fileName());
    if (!m_w.keys.empty())
        params.emplace_back(keyArray(m_w.keys, 0, m_w.keys.size()));
    std::vector<qint64> written;
    try {
        m_st->bindAll(params);
        while (m_st->step())
            written.push_back(m_st->int64(0));
    } catch (const DbError& e) {
        m_st->reset();
        // Values the file refuses: the statement is undone and wrote
        // nothing, and the caller's transaction goes on (an import leaves
        // out the row and takes the next).
        if (e.isRefusedValue()) {
            try {
                tx.commit();
            } catch (const DbError&) {
            }
            throw e.inTable(m_w.table);
        }
        throw;
    }
    m_st->reset();
    // The rows meant by key: every one of them written, or none.
    if (!m_w.keys.empty()) {
        const QSet<qint64> got(written.begin(), written.end());
        for (const qint64 key : m_w.keys)
            if (!got.contains(key))
                throw DbError(DbError::Kind::RowDeleted,
                              QStringLiteral("%1: a sort időközben törölték.").arg(m_w.table), 0, m_db.fileName());
    }
    tx.commit();
    return written;
}

} // namespace db
