#include "platform/db/Recordset.h"
#include "platform/db/DbError.h"
#include "platform/db/Statement.h"

#include <QDateTime>
#include <QHash>
#include <sqlite3.h>

namespace db {

namespace {
constexpr int kBlock = 64;          // rows read together on a walk
constexpr qint64 kAheadMs = 100;    // how long a block stays valid
} // namespace

Recordset::Recordset(std::shared_ptr<Database> db, const Source& source)
    : m_db(std::move(db)), m_source(source)
{
    openTable();
}

Recordset::Recordset(std::shared_ptr<Database> db, const QString& table)
    : Recordset(std::move(db), Source{table, {}, {}, {}})
{
}

std::unique_ptr<Recordset> Recordset::snapshot(std::shared_ptr<Database> db, const QString& sql,
                                               const QVariantList& params)
{
    std::unique_ptr<Recordset> rs(new Recordset());
    rs->m_db = std::move(db);
    rs->m_snapshot = true;
    rs->m_source.where = sql;
    rs->m_source.params = params;
    QStringList names;
    const auto rows = rs->m_db->query(sql, params, &names);
    for (const QString& n : names)
        rs->m_columns.append({n, ColumnKind::Other});
    rs->m_rows.assign(rows.begin(), rows.end());
    rs->m_pos = rs->m_rows.empty() ? -1 : 0;
    rs->loadCurrent();
    return rs;
}

Recordset::~Recordset() = default;

QString Recordset::selectList() const
{
    QStringList cols;
    for (const Column& c : m_columns)
        cols.append(quoteIdentifier(c.name));
    return cols.join(QStringLiteral(", "));
}

QString Recordset::orderClause() const
{
    QStringList parts;
    for (const SortKey& k : m_source.orderBy) {
        const int i = fieldIndex(k.column);
        if (i < 0)
            throw DbError(DbError::Kind::Query,
                          QStringLiteral("%1: nincs %2 nevű mező").arg(m_source.table, k.column));
        parts.append(quoteIdentifier(m_columns.at(i).name) + (k.descending ? QStringLiteral(" DESC") : QString()));
    }
    parts.append(QStringLiteral("rowid"));
    return QStringLiteral(" ORDER BY ") + parts.join(QStringLiteral(", "));
}

void Recordset::openTable()
{
    m_rowStatement.reset();
    m_blockStatement.reset();
    dropAhead();
    const TableInfo& info = m_db->table(m_source.table);
    m_qualified = info.qualifiedName();
    m_columns = info.columns;
    QString sql = QStringLiteral("SELECT rowid FROM ") + m_qualified;
    if (!m_source.where.trimmed().isEmpty())
        sql += QStringLiteral(" WHERE ") + m_source.where;
    sql += orderClause();
    m_keys.clear();
    Statement st(*m_db, sql);
    st.bindAll(m_source.params);
    while (st.step())
        m_keys.push_back(st.value(0).toLongLong());
    m_editMode = EditMode::None;
    m_currentDeleted = false;
    m_pos = m_keys.empty() ? -1 : 0;
    loadCurrent();
}

QVariantList Recordset::readRow(Bookmark key) const
{
    if (!m_rowStatement)
        m_rowStatement = std::make_unique<Statement>(
            *m_db, QStringLiteral("SELECT %1 FROM %2 WHERE rowid = ?").arg(selectList(), m_qualified));
    Statement& st = *m_rowStatement;
    st.bind(1, key);
    QVariantList row;
    try {
        if (st.step()) {
            row.reserve(m_columns.size());
            for (int i = 0; i < m_columns.size(); ++i)
                row.append(fromStored(st.value(i), m_columns.at(i).kind));
        }
    } catch (...) {
        st.reset();
        throw;
    }
    st.reset(); // finished at once: no statement holds a read lock
    return row;
}

void Recordset::loadCurrent()
{
    m_current.clear();
    m_currentLoaded = false;
    if (m_pos < 0 || m_pos >= rowCount() || m_currentDeleted)
        return;
    if (m_snapshot)
        m_current = m_rows.at(size_t(m_pos));
    else
        m_current = readRow(m_keys.at(size_t(m_pos)));
    m_currentLoaded = !m_current.isEmpty();
}

void Recordset::loadAhead(int step)
{
    if (m_snapshot || m_pos < 0 || m_pos >= rowCount() || m_currentDeleted) {
        loadCurrent();
        return;
    }
    const Bookmark key = m_keys.at(size_t(m_pos));
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    if (now - m_aheadAt > kAheadMs)
        m_ahead.clear();
    auto it = m_ahead.constFind(key);
    if (it == m_ahead.constEnd()) {
        // Read the block of rows that the walk goes on to.
        if (!m_blockStatement) {
            QStringList marks;
            for (int i = 0; i < kBlock; ++i)
                marks.append(QStringLiteral("?"));
            m_blockStatement = std::make_unique<Statement>(
                *m_db, QStringLiteral("SELECT rowid, %1 FROM %2 WHERE rowid IN (%3)")
                           .arg(selectList(), m_qualified, marks.join(QLatin1Char(','))));
        }
        Statement& st = *m_blockStatement;
        for (int i = 0; i < kBlock; ++i) {
            const int p = m_pos + i * step;
            st.bind(i + 1, (p >= 0 && p < rowCount()) ? QVariant(m_keys.at(size_t(p))) : QVariant());
        }
        m_ahead.clear();
        try {
            while (st.step()) {
                QVariantList row;
                row.reserve(m_columns.size());
                for (int i = 0; i < m_columns.size(); ++i)
                    row.append(fromStored(st.value(i + 1), m_columns.at(i).kind));
                m_ahead.insert(st.value(0).toLongLong(), row);
            }
        } catch (...) {
            st.reset();
            throw;
        }
        st.reset();
        m_aheadAt = now;
        it = m_ahead.constFind(key);
    }
    m_current = it != m_ahead.constEnd() ? it.value() : QVariantList();
    m_currentLoaded = !m_current.isEmpty();
}

void Recordset::refreshCurrent()
{
    dropAhead();
    loadCurrent();
}

int Recordset::fieldIndex(const QString& name) const
{
    for (int i = 0; i < m_columns.size(); ++i)
        if (m_columns.at(i).name == name)
            return i;
    for (int i = 0; i < m_columns.size(); ++i)
        if (m_columns.at(i).name.compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

QStringList Recordset::fieldNames() const
{
    QStringList names;
    for (const Column& c : m_columns)
        names.append(c.name);
    return names;
}

bool Recordset::hasCurrentRow() const
{
    return m_pos >= 0 && m_pos < rowCount() && !m_currentDeleted && m_currentLoaded;
}

QVariant Recordset::value(int field) const
{
    if (field < 0 || field >= m_columns.size())
        throw DbError(DbError::Kind::Query, QStringLiteral("%1: nincs %2. mező").arg(m_source.table).arg(field));
    if (m_editMode != EditMode::None)
        return m_buffer.at(field);
    if (m_currentDeleted)
        throw DbError(DbError::Kind::RowDeleted, QStringLiteral("A sor törölve."));
    if (m_pos < 0 || m_pos >= rowCount())
        throw DbError(DbError::Kind::NoCurrentRow, QStringLiteral("Nincs aktuális rekord."));
    if (!m_currentLoaded)
        throw DbError(DbError::Kind::RowDeleted, QStringLiteral("A sort egy másik munkahely törölte."));
    return m_current.at(field);
}

QVariant Recordset::value(const QString& field) const
{
    const int i = fieldIndex(field);
    if (i < 0)
        throw DbError(DbError::Kind::Query, QStringLiteral("%1: nincs %2 nevű mező").arg(m_source.table, field));
    return value(i);
}

void Recordset::requireNoEdit() const
{
    if (m_editMode != EditMode::None)
        throw DbError(DbError::Kind::Query, QStringLiteral("A szerkesztés még nincs befejezve (Update vagy CancelUpdate)."));
}

void Recordset::setAbsolutePosition(int pos)
{
    dropAhead();
    requireNoEdit();
    if (pos < 0 || pos >= rowCount())
        throw DbError(DbError::Kind::NoCurrentRow, QStringLiteral("Érvénytelen pozíció: %1").arg(pos));
    m_currentDeleted = false;
    m_pos = pos;
    loadCurrent();
}

void Recordset::moveFirst()
{
    dropAhead();
    requireNoEdit();
    m_currentDeleted = false;
    m_pos = rowCount() == 0 ? -1 : 0;
    loadCurrent();
}

void Recordset::moveLast()
{
    dropAhead();
    requireNoEdit();
    m_currentDeleted = false;
    m_pos = rowCount() - 1;
    loadCurrent();
}

void Recordset::moveNext()
{
    requireNoEdit();
    if (eof() && !m_currentDeleted)
        throw DbError(DbError::Kind::NoCurrentRow, QStringLiteral("Nincs aktuális rekord."));
    if (m_currentDeleted)
        m_currentDeleted = false; // the slot of the deleted row already holds the next one
    else
        ++m_pos;
    if (m_pos > rowCount())
        m_pos = rowCount();
    loadAhead(1);
}

void Recordset::movePrevious()
{
    requireNoEdit();
    if (bof() && !m_currentDeleted)
        throw DbError(DbError::Kind::NoCurrentRow, QStringLiteral("Nincs aktuális rekord."));
    m_currentDeleted = false;
    --m_pos;
    if (m_pos < -1)
        m_pos = -1;
    loadAhead(-1);
}

Recordset::Bookmark Recordset::bookmark() const
{
    if (!hasCurrentRow())
        throw DbError(DbError::Kind::NoCurrentRow, QStringLiteral("Nincs aktuális rekord."));
    return m_snapshot ? Bookmark(m_pos) : m_keys.at(size_t(m_pos));
}

void Recordset::setBookmark(Bookmark b)
{
    dropAhead();
    requireNoEdit();
    if (m_snapshot) {
        if (b < 0 || b >= Bookmark(m_rows.size()))
            throw DbError(DbError::Kind::RowDeleted, QStringLiteral("Érvénytelen könyvjelző."));
        m_currentDeleted = false;
        m_pos = int(b);
        loadCurrent();
        return;
    }
    for (size_t i = 0; i < m_keys.size(); ++i) {
        if (m_keys[i] != b)
            continue;
        const QVariantList row = readRow(b);
        if (row.isEmpty())
            throw DbError(DbError::Kind::RowDeleted, QStringLiteral("A sort egy másik munkahely törölte."));
        m_currentDeleted = false;
        m_pos = int(i);
        m_current = row;
        m_currentLoaded = true;
        return;
    }
    throw DbError(DbError::Kind::RowDeleted, QStringLiteral("Érvénytelen könyvjelző."));
}

void Recordset::addNew()
{
    if (m_snapshot || m_db->mode() == Database::Mode::ReadOnly)
        throw DbError(DbError::Kind::ReadOnly, QStringLiteral("A lekérdezés nem módosítható."));
    requireNoEdit();
    m_buffer = QVariantList(m_columns.size());
    m_changed.assign(size_t(m_columns.size()), false);
    m_editMode = EditMode::Add;
}

void Recordset::edit()
{
    dropAhead();
    if (m_snapshot || m_db->mode() == Database::Mode::ReadOnly)
        throw DbError(DbError::Kind::ReadOnly, QStringLiteral("A lekérdezés nem módosítható."));
    requireNoEdit();
    if (m_currentDeleted)
        throw DbError(DbError::Kind::RowDeleted, QStringLiteral("A sor törölve."));
    if (m_pos < 0 || m_pos >= rowCount())
        throw DbError(DbError::Kind::NoCurrentRow, QStringLiteral("Nincs aktuális rekord."));
    const QVariantList row = readRow(m_keys.at(size_t(m_pos)));
    if (row.isEmpty())
        throw DbError(DbError::Kind::RowDeleted, QStringLiteral("A sort egy másik munkahely törölte."));
    m_current = row;
    m_currentLoaded = true;
    m_buffer = row;
    m_changed.assign(size_t(m_columns.size()), false);
    m_editMode = EditMode::Edit;
}

void Recordset::setValue(int field, const QVariant& v)
{
    if (m_editMode == EditMode::None)
        throw DbError(DbError::Kind::Query, QStringLiteral("Módosítás AddNew vagy Edit nélkül."));
    if (field < 0 || field >= m_columns.size())
        throw DbError(DbError::Kind::Query, QStringLiteral("%1: nincs %2. mező").arg(m_source.table).arg(field));
    const Column& c = m_columns.at(field);
    m_buffer[field] = fromStored(toStored(v, c.kind, c.name), c.kind);
    m_changed[size_t(field)] = true;
}

void Recordset::setValue(const QString& field, const QVariant& v)
{
    const int i = fieldIndex(field);
    if (i < 0)
        throw DbError(DbError::Kind::Query, QStringLiteral("%1: nincs %2 nevű mező").arg(m_source.table, field));
    setValue(i, v);
}

void Recordset::update()
{
    dropAhead();
    if (m_editMode == EditMode::None)
        throw DbError(DbError::Kind::Query, QStringLiteral("Update AddNew vagy Edit nélkül."));
    QStringList cols;
    QVariantList values;
    for (int i = 0; i < m_columns.size(); ++i) {
        if (!m_changed[size_t(i)])
            continue;
        cols.append(quoteIdentifier(m_columns.at(i).name));
        values.append(toStored(m_buffer.at(i), m_columns.at(i).kind, m_columns.at(i).name));
    }

    WriteTransaction tx(*m_db);
    if (m_editMode == EditMode::Add) {
        QString sql;
        if (cols.isEmpty()) {
            sql = QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(m_qualified);
        } else {
            QStringList marks;
            for (int i = 0; i < cols.size(); ++i)
                marks.append(QStringLiteral("?"));
            sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                      .arg(m_qualified, cols.join(QStringLiteral(", ")), marks.join(QStringLiteral(", ")));
        }
        m_db->execute(sql, values);
        const Bookmark key = m_db->lastInsertRowid();
        tx.commit();
        const bool atEnd = m_pos >= rowCount();
        m_keys.push_back(key);
        if (atEnd)
            m_pos = rowCount();
        m_lastModified = key;
    } else {
        const Bookmark key = m_keys.at(size_t(m_pos));
        if (!cols.isEmpty()) {
            QStringList sets;
            for (const QString& c : cols)
                sets.append(c + QStringLiteral(" = ?"));
            values.append(key);
            const int changed = m_db->execute(
                QStringLiteral("UPDATE %1 SET %2 WHERE rowid = ?").arg(m_qualified, sets.join(QStringLiteral(", "))),
                values);
            if (changed == 0)
                throw DbError(DbError::Kind::RowDeleted, QStringLiteral("A sort egy másik munkahely törölte."));
        }
        tx.commit();
        m_lastModified = key;
    }
    m_editMode = EditMode::None;
    m_buffer.clear();
    m_changed.clear();
    loadCurrent();
}

void Recordset::cancelUpdate()
{
    m_editMode = EditMode::None;
    m_buffer.clear();
    m_changed.clear();
}

void Recordset::writeRow(EditMode mode, const std::function<void(Recordset&)>& fill)
{
    if (mode == EditMode::Add)
        addNew();
    else
        edit();
    try {
        if (fill)
            fill(*this);
        update();
    } catch (...) {
        cancelUpdate();
        throw;
    }
}

void Recordset::deleteCurrent()
{
    dropAhead();
    if (m_snapshot || m_db->mode() == Database::Mode::ReadOnly)
        throw DbError(DbError::Kind::ReadOnly, QStringLiteral("A lekérdezés nem módosítható."));
    requireNoEdit();
    if (m_currentDeleted)
        throw DbError(DbError::Kind::RowDeleted, QStringLiteral("A sor törölve."));
    if (m_pos < 0 || m_pos >= rowCount())
        throw DbError(DbError::Kind::NoCurrentRow, QStringLiteral("Nincs aktuális rekord."));
    const Bookmark key = m_keys.at(size_t(m_pos));
    const int changed = m_db->execute(QStringLiteral("DELETE FROM %1 WHERE rowid = ?").arg(m_qualified), {key});
    if (changed == 0)
        throw DbError(DbError::Kind::RowDeleted, QStringLiteral("A sort egy másik munkahely törölte."));
    m_keys.erase(m_keys.begin() + m_pos);
    m_currentDeleted = true;
    m_current.clear();
    m_currentLoaded = false;
}

void Recordset::requery()
{
    if (m_snapshot) {
        const auto rows = m_db->query(m_source.where, m_source.params);
        m_rows.assign(rows.begin(), rows.end());
        m_editMode = EditMode::None;
        m_currentDeleted = false;
        m_pos = m_rows.empty() ? -1 : 0;
        loadCurrent();
        return;
    }
    openTable();
}

void Recordset::setSource(const Source& source)
{
    if (m_snapshot)
        throw DbError(DbError::Kind::Query, QStringLiteral("A lekérdezés forrása nem cserélhető."));
    const Source old = m_source;
    m_source = source;
    try {
        openTable();
    } catch (...) {
        m_source = old;
        openTable();
        throw;
    }
}

bool Recordset::find(const Criteria& c, int from, int step)
{
    requireNoEdit();
    const int n = rowCount();
    if (n == 0)
        return false;
    const QStringList wanted = c.columns();
    QList<int> idx;
    for (const QString& w : wanted) {
        const int i = fieldIndex(w);
        if (i < 0)
            throw DbError(DbError::Kind::Query, QStringLiteral("%1: nincs %2 nevű mező").arg(m_source.table, w));
        idx.append(i);
    }

    auto test = [&](const QVariantList& row) {
        return c.matches([&](const QString& name) {
            const int k = int(wanted.indexOf(name));
            return k >= 0 ? row.at(idx.at(k)) : QVariant();
        });
    };

    if (m_snapshot) {
        for (int i = from; i >= 0 && i < n; i += step)
            if (test(m_rows.at(size_t(i)))) {
                m_currentDeleted = false;
                m_pos = i;
                loadCurrent();
                return true;
            }
        return false;
    }

    // One read of the needed columns of every row, then the list's order.
    QHash<Bookmark, QVariantList> values;
    {
        QStringList cols{QStringLiteral("rowid")};
        for (int i : idx)
            cols.append(quoteIdentifier(m_columns.at(i).name));
        Statement st(*m_db, QStringLiteral("SELECT %1 FROM %2").arg(cols.join(QStringLiteral(", ")), m_qualified));
        while (st.step()) {
            QVariantList row(m_columns.size());
            for (int k = 0; k < idx.size(); ++k)
                row[idx.at(k)] = fromStored(st.value(k + 1), m_columns.at(idx.at(k)).kind);
            values.insert(st.value(0).toLongLong(), row);
        }
    }
    for (int i = from; i >= 0 && i < n; i += step) {
        const auto it = values.constFind(m_keys.at(size_t(i)));
        if (it == values.constEnd())
            continue; // deleted elsewhere
        if (test(it.value())) {
            m_currentDeleted = false;
            m_pos = i;
            loadCurrent();
            return true;
        }
    }
    return false;
}

bool Recordset::findFirst(const Criteria& c)
{
    return find(c, 0, 1);
}

bool Recordset::findLast(const Criteria& c)
{
    return find(c, rowCount() - 1, -1);
}

bool Recordset::findNext(const Criteria& c)
{
    const int from = m_currentDeleted ? m_pos : (m_pos < 0 ? 0 : m_pos + 1);
    return find(c, from, 1);
}

bool Recordset::findPrevious(const Criteria& c)
{
    const int from = m_pos >= rowCount() ? rowCount() - 1 : m_pos - 1;
    return find(c, from, -1);
}

QVariantList Recordset::columnValues(const QString& field) const
{
    const int f = fieldIndex(field);
    if (f < 0)
        throw DbError(DbError::Kind::Query, QStringLiteral("%1: nincs %2 nevű mező").arg(m_source.table, field));
    QVariantList out;
    if (m_snapshot) {
        for (const auto& r : m_rows)
            out.append(r.at(f));
        return out;
    }
    QHash<Bookmark, QVariant> values;
    Statement st(*m_db, QStringLiteral("SELECT rowid, %1 FROM %2").arg(quoteIdentifier(m_columns.at(f).name), m_qualified));
    while (st.step())
        values.insert(st.value(0).toLongLong(), fromStored(st.value(1), m_columns.at(f).kind));
    for (Bookmark k : m_keys)
        out.append(values.value(k));
    return out;
}

QVariantList Recordset::rowValues(int pos) const
{
    if (pos < 0 || pos >= rowCount())
        return {};
    if (m_snapshot)
        return m_rows.at(size_t(pos));
    if (pos == m_pos && m_currentLoaded && !m_currentDeleted)
        return m_current;
    return readRow(m_keys.at(size_t(pos)));
}

} // namespace db
