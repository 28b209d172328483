/*
 * Runs one SQL text through SQLite: the constructor takes a prepared handle from the connection or
 * compiles one, bind() fills its parameters, step() moves from row to row, and the column readers
 * look at the row step() last reached. The destructor hands the handle back to the connection, so
 * every Statement must end before its Database does. SQLite's failures leave through the
 * connection's raise(). A Param lets a column of one statement's row go straight into another
 * statement, which holds only while the source stays on that row.
 */
#include "platform/db/Statement.h"
#include "platform/db/Database.h"
#include "platform/db/DbError.h"

#include <algorithm>
#include <cmath>
#include <sqlite3.h>

namespace db {

// The type is read now, but the value only when bind() runs, so the source must not step in
// between.
Param::Param(const Statement& from, int column) : Param(from, column, from.type(column))
{
}

Statement::Statement(const Database& db, const QString& sql) : m_db(db), m_sql(sql)
{
    // The destructor files handles under the same SQL text, and only after a reset and with no
    // bindings left.
    m_stmt = db.takePrepared(sql);
    if (m_stmt)
        return;
    const QByteArray text = sql.toUtf8();
    const int rc = sqlite3_prepare_v2(db.handle(), text.constData(), int(text.size()), &m_stmt, nullptr);
    if (rc != SQLITE_OK) {
        // The message is copied before sqlite3_finalize(), a further call on the connection. The
        // destructor does not run for a constructor that throws, so the handle is released here.
        const QString msg = QString::fromUtf8(sqlite3_errmsg(db.handle()));
        sqlite3_finalize(m_stmt);
        m_stmt = nullptr;
        m_db.raise(rc, msg + QStringLiteral(" [") + sql + QLatin1Char(']'));
    }
}

Statement::~Statement()
{
    // An empty text, or one that is only a comment, prepares to a null handle with SQLITE_OK;
    // there is then nothing to give back.
    if (!m_stmt)
        return;
    // The reset ends the run and its locks. Its result only repeats the failure of the last step,
    // so it is not looked at.
    sqlite3_reset(m_stmt);
    sqlite3_clear_bindings(m_stmt);
    m_db.keepPrepared(m_sql, m_stmt);
}

void Statement::bind(int index, const QVariant& in)
{
    // Without a column kind only the value's own type counts: a date becomes ISO text, true
    // becomes -1.
    const QVariant v = toStored(in);
    int rc = SQLITE_OK;
    if (isNullValue(v)) {
        rc = sqlite3_bind_null(m_stmt, index);
    } else if (isWholeNumberType(v.typeId())) {
        rc = sqlite3_bind_int64(m_stmt, index, v.toLongLong());
    } else {
        switch (v.typeId()) {
        case QMetaType::Double:
        case QMetaType::Float:
            // SQLite would turn a NaN into NULL without any error, so it has to be stopped before
            // the bind.
            refuseInfinite(v);
            rc = sqlite3_bind_double(m_stmt, index, v.toDouble());
            break;
        case QMetaType::QByteArray: {
            const QByteArray b = v.toByteArray();
            // SQLITE_TRANSIENT makes SQLite copy the bytes; `b` is gone at the end of this case,
            // long before step() reads them.
            rc = sqlite3_bind_blob64(m_stmt, index, b.constData(), sqlite3_uint64(b.size()),
                                     SQLITE_TRANSIENT);
            break;
        }
        default: {
            // An empty QString binds as the empty text, never as NULL.
            const QByteArray t = v.toString().toUtf8();
            // constData() is not null even for an empty QByteArray; a null pointer here would bind
            // NULL.
            rc = sqlite3_bind_text64(m_stmt, index, t.constData(), sqlite3_uint64(t.size()),
                                     SQLITE_TRANSIENT, SQLITE_UTF8);
            break;
        }
        }
    }
    if (rc != SQLITE_OK)
        m_db.raise(rc, QStringLiteral("paraméter %1: %2").arg(index).arg(m_sql));
}

void Statement::bind(int index, const Param& value)
{
    if (!value.from()) {
        bind(index, value.value());
        return;
    }
    sqlite3_stmt* from = value.from()->m_stmt;
    const int column = value.column();
    // As bind() of a number: an infinite one is no value the file may hold.
    if (value.type() == SQLITE_FLOAT)
        refuseInfinite(sqlite3_column_double(from, column));
    // sqlite3_bind_value() copies the value, so the source may step on as soon as this returns.
    const int rc = sqlite3_bind_value(m_stmt, index, sqlite3_column_value(from, column));
    if (rc != SQLITE_OK)
        m_db.raise(rc, QStringLiteral("paraméter %1: %2").arg(index).arg(m_sql));
}

void Statement::requireParameters(qsizetype given) const
{
    // SQLite reports the highest parameter number, not the number of places: "a = ?1 OR b = ?1"
    // expects one value.
    const int expected = sqlite3_bind_parameter_count(m_stmt);
    if (expected != given)
        throw DbError(DbError::Kind::Query, QStringLiteral("%1 paraméter helyett %2: %3").arg(expected).arg(given).arg(m_sql));
}

void Statement::bindAll(const QVariantList& values)
{
    requireParameters(values.size());
    for (int i = 0; i < values.size(); ++i)
        bind(i + 1, values.at(i));
}

void Statement::bindAll(const Params& values)
{
    requireParameters(qsizetype(values.size()));
    for (size_t i = 0; i < values.size(); ++i)
        bind(int(i) + 1, values[i]);
}

bool Statement::step()
{
    // A statement that changes a file asks the program's rule before its
    // first step: refused, it writes nothing.
    if (!sqlite3_stmt_busy(m_stmt) && !sqlite3_stmt_readonly(m_stmt))
        m_db.requireWrite();
    const int rc = sqlite3_step(m_stmt);
    if (rc == SQLITE_ROW)
        return true;
    if (rc == SQLITE_DONE)
        return false;
    // The message is taken before the reset, which ends the failed run so that the statement holds
    // no lock while the error travels up.
    const QString msg = QString::fromUtf8(sqlite3_errmsg(m_db.handle()));
    sqlite3_reset(m_stmt);
    // raise() has to throw: no value is returned after it.
    m_db.raise(rc, msg);
}

int Statement::columnCount() const
{
    return sqlite3_column_count(m_stmt);
}

QString Statement::columnName(int i) const
{
    return QString::fromUtf8(sqlite3_column_name(m_stmt, i));
}

QString Statement::declaredType(int i) const
{
    // A column of a table keeps the type its table declares; an expression has none.
    const char* t = sqlite3_column_decltype(m_stmt, i);
    // The empty text becomes ColumnKind::Other in kindFromDeclaredType().
    return t ? QString::fromUtf8(t) : QString();
}

QVariant Statement::value(int i) const
{
    switch (sqlite3_column_type(m_stmt, i)) {
    case SQLITE_INTEGER: return qlonglong(sqlite3_column_int64(m_stmt, i));
    case SQLITE_FLOAT: return sqlite3_column_double(m_stmt, i);
    case SQLITE_TEXT:
        // The length comes from SQLite, not from a terminator, so a text with a zero character
        // inside is read whole.
        return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(m_stmt, i)),
                                 sqlite3_column_bytes(m_stmt, i));
    case SQLITE_BLOB:
        return QByteArray(static_cast<const char*>(sqlite3_column_blob(m_stmt, i)),
                          sqlite3_column_bytes(m_stmt, i));
    default: return QVariant();
    }
}

QVariant Statement::checkedValue(int i) const
{
    if (sqlite3_column_type(m_stmt, i) == SQLITE_TEXT) {
        const QByteArrayView text(reinterpret_cast<const char*>(sqlite3_column_text(m_stmt, i)),
                                  sqlite3_column_bytes(m_stmt, i));
        // A lone byte 0xE9, for one, is no valid UTF-8 and comes back as a QByteArray of length 1.
        if (!text.isValidUtf8())
            return text.toByteArray();
    }
    return value(i);
}

int Statement::type(int i) const
{
    return sqlite3_column_type(m_stmt, i);
}

qint64 Statement::int64(int i) const
{
    // SQLite converts what is not a whole number: NULL reads as 0 and the text "12abc" as 12. Ask
    // type() first where that matters.
    return sqlite3_column_int64(m_stmt, i);
}

double Statement::real(int i) const
{
    return sqlite3_column_double(m_stmt, i);
}

const char* Statement::bytes(int i, int* length) const
{
    // The length is asked after the pointer, because sqlite3_column_text() may convert the column
    // and so change its size. The pointer is SQLite's own and lasts until the next step, reset or
    // conversion of this column; a NULL column gives a null pointer and length 0.
    const char* p = sqlite3_column_type(m_stmt, i) == SQLITE_BLOB
                        ? static_cast<const char*>(sqlite3_column_blob(m_stmt, i))
                        : reinterpret_cast<const char*>(sqlite3_column_text(m_stmt, i));
    *length = sqlite3_column_bytes(m_stmt, i);
    return p;
}

void Statement::reset()
{
    sqlite3_reset(m_stmt);
    sqlite3_clear_bindings(m_stmt);
}

bool Statement::readOnly() const
{
    return sqlite3_stmt_readonly(m_stmt) != 0;
}

QString keyArray(const std::vector<qint64>& keys, size_t from, size_t count)
{
    const size_t to = std::min(keys.size(), from + count);
    QString out;
    // The inner min() keeps the unsigned subtraction from wrapping when `from` lies past the end;
    // the result is then "[]". For keys 5, 7, 9 with from 1 and count 5, `to` is 3, 18 characters
    // are reserved and "[7,9]" comes out.
    out.reserve(int(to - std::min(from, to)) * 8 + 2);
    out += QLatin1Char('[');
    for (size_t i = from; i < to; ++i) {
        if (i > from)
            out += QLatin1Char(',');
        out += QString::number(keys[i]);
    }
    out += QLatin1Char(']');
    return out;
}

} // namespace db
