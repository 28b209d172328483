#include "platform/db/Recordset.h"
#include "platform/db/DbError.h"
#include "platform/db/Statement.h"

#include <QElapsedTimer>
#include <QHash>
#include <QScopeGuard>
#include <algorithm>
#include <exception>
#include <sqlite3.h>

namespace db {

namespace {
constexpr int kBlock = 256;         // rows read together on a walk
constexpr qint64 kAheadMs = 100;    // how long a block stays valid
constexpr int kChunk = 5000;        // keys in one statement of a write over the list

qint64 clockMs()
{
    static QElapsedTimer timer = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return timer.elapsed();
}

// Keys as a JSON array, for "rowid IN (SELECT value FROM json_each(?))".
QString keyList(const std::vector<qint64>& keys, size_t from, size_t count)
{
    QString out;
    out.reserve(int(count) * 8 + 2);
    out += QLatin1Char('[');
    for (size_t i = from; i < from + count; ++i) {
        if (i > from)
            out += QLatin1Char(',');
        out += QString::number(keys[i]);
    }
    out += QLatin1Char(']');
    return out;
}
// Runs a statement whose one parameter is a chunk of keys, over all keys a
// chunk at a time; returns the rows it changed. A failure resets the
// statement and is thrown.
int keyChunks(Statement& st, sqlite3* h, const std::vector<qint64>& keys)
{
    int changed = 0;
    for (size_t from = 0; from < keys.size(); from += kChunk) {
        st.bind(1, keyList(keys, from, std::min<size_t>(kChunk, keys.size() - from)));
        try {
            st.step();
        } catch (...) {
            st.reset();
            throw;
        }
        changed += sqlite3_changes(h);
        st.reset();
    }
    return changed;
}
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
    rs->snapshotRead();
    rs->m_used.assign(size_t(rs->m_columns.size()), false);
    rs->m_pos = rs->m_rows.empty() ? -1 : 0;
    rs->loadCurrent();
    return rs;
}

Recordset::~Recordset() = default;

void Recordset::snapshotRead()
{
    Statement st(*m_db, m_source.where);
    st.bindAll(m_source.params);
    // A column of a date, a time or both keeps its kind, as a table's does;
    // any other stays as SQLite gave it.
    m_columns.clear();
    for (int i = 0; i < st.columnCount(); ++i) {
        const ColumnKind k = kindFromDeclaredType(st.declaredType(i));
        const bool datum = k == ColumnKind::Date || k == ColumnKind::Time || k == ColumnKind::DateTime;
        m_columns.append({st.columnName(i), datum ? k : ColumnKind::Other});
    }
    m_rows = CompactRows::read(st);
}

QVariant Recordset::snapshotValue(int row, int field) const
{
    return fromStored(m_rows.value(size_t(row), field), m_columns.at(field).kind);
}

QVariantList Recordset::snapshotRow(int row) const
{
    QVariantList out;
    out.reserve(m_columns.size());
    for (int c = 0; c < m_columns.size(); ++c)
        out.append(snapshotValue(row, c));
    return out;
}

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
    dropAhead();
    m_talalatok = {};
    const TableInfo& info = m_db->table(m_source.table);
    m_qualified = info.qualifiedName();
    m_schema = info.schema;
    m_columns = info.columns;
    m_used.assign(size_t(m_columns.size()), false);
    QString sql = QStringLiteral("SELECT rowid FROM ") + m_qualified;
    if (!m_source.where.trimmed().isEmpty())
        sql += QStringLiteral(" WHERE ") + m_source.where;
    sql += orderClause();
    // Read whole before the list changes: a read that fails (another
    // workstation's lock) leaves the rows as they were.
    std::vector<Bookmark> keys;
    Statement st(*m_db, sql);
    st.bindAll(m_source.params);
    while (st.step())
        keys.push_back(st.int64(0));
    m_keys.swap(keys);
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
    m_fromBlock = -1;
    if (m_pos < 0 || m_pos >= rowCount() || m_currentDeleted)
        return;
    if (m_snapshot)
        m_current = snapshotRow(m_pos);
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
    if (clockMs() - m_ahead.olvasva > kAheadMs || m_usedGrew)
        m_ahead.sorok.clear();
    auto it = m_ahead.sorok.constFind(key);
    if (it == m_ahead.sorok.constEnd()) {
        readBlock(step);
        it = m_ahead.sorok.constFind(key);
    }
    m_current.clear();
    if (it == m_ahead.sorok.constEnd()) {
        // deleted by another workstation
        m_fromBlock = -1;
        m_currentLoaded = false;
        return;
    }
    m_fromBlock = it.value();
    m_currentLoaded = true;
}

void Recordset::readBlock(int step)
{
    Blokk& b = m_ahead;
    b.sorok.clear();
    b.cellak.clear();
    b.bajtok.clear();
    b.mezok.clear();
    b.helye.assign(size_t(m_columns.size()), -1);
    QStringList cols{QStringLiteral("rowid")};
    for (int f = 0; f < m_columns.size(); ++f) {
        if (!m_used[size_t(f)])
            continue;
        b.helye[size_t(f)] = int(b.mezok.size());
        b.mezok.push_back(f);
        cols.append(quoteIdentifier(m_columns.at(f).name));
    }
    m_usedGrew = false;

    // The keys of the rows that the walk goes on to: a range of keys when
    // they lie close together (a table in its stored order), else the keys
    // themselves.
    std::vector<Bookmark> keys;
    for (int i = 0; i < kBlock; ++i) {
        const int p = m_pos + i * step;
        if (p < 0 || p >= rowCount())
            break;
        keys.push_back(m_keys.at(size_t(p)));
    }
    const auto [lo, hi] = std::minmax_element(keys.begin(), keys.end());
    const bool range = *hi - *lo < Bookmark(4 * kBlock);
    const QString sql = QStringLiteral("SELECT %1 FROM %2 WHERE ").arg(cols.join(QStringLiteral(", ")), m_qualified)
                        + (range ? QStringLiteral("rowid BETWEEN ? AND ?")
                                 : QStringLiteral("rowid IN (SELECT value FROM json_each(?))"));
    Statement st(*m_db, sql);
    if (range) {
        st.bind(1, *lo);
        st.bind(2, *hi);
    } else {
        st.bind(1, keyList(keys, 0, keys.size()));
    }
    const size_t n = b.mezok.size();
    b.sorok.reserve(int(keys.size()));
    while (st.step()) {
        b.sorok.insert(st.int64(0), int(b.cellak.size() / std::max<size_t>(n, 1)));
        for (size_t k = 0; k < n; ++k) {
            const int c = int(k) + 1;
            Cella cella;
            cella.tipus = st.type(c);
            switch (cella.tipus) {
            case SQLITE_INTEGER: cella.egesz = st.int64(c); break;
            case SQLITE_FLOAT: cella.valos = st.real(c); break;
            case SQLITE_TEXT:
            case SQLITE_BLOB: {
                const char* p = st.bytes(c, &cella.hossz);
                cella.egesz = b.bajtok.size();
                b.bajtok.append(p, cella.hossz);
                break;
            }
            default: break;
            }
            b.cellak.push_back(cella);
        }
        if (n == 0)
            b.cellak.push_back(Cella{}); // keeps the row count of the block
    }
    b.olvasva = clockMs();
}

QVariant Recordset::blockValue(int row, int field) const
{
    const size_t n = std::max<size_t>(m_ahead.mezok.size(), 1);
    const Cella& c = m_ahead.cellak.at(size_t(row) * n + size_t(m_ahead.helye.at(size_t(field))));
    switch (c.tipus) {
    case SQLITE_INTEGER: return qlonglong(c.egesz);
    case SQLITE_FLOAT: return c.valos;
    case SQLITE_TEXT:
        return fromStored(QString::fromUtf8(m_ahead.bajtok.constData() + c.egesz, c.hossz), m_columns.at(field).kind);
    case SQLITE_BLOB: return QByteArray(m_ahead.bajtok.constData() + c.egesz, c.hossz);
    default: return QVariant();
    }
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
    if (!m_used[size_t(field)]) {
        m_used[size_t(field)] = true;
        m_usedGrew = true;
    }
    if (m_fromBlock >= 0) {
        if (m_ahead.helye.at(size_t(field)) >= 0)
            return blockValue(m_fromBlock, field);
        // A field that the block does not hold: the whole row, fresh.
        m_current = readRow(m_keys.at(size_t(m_pos)));
        m_fromBlock = -1;
        m_currentLoaded = !m_current.isEmpty();
        if (!m_currentLoaded)
            throw DbError(DbError::Kind::RowDeleted, QStringLiteral("A sort egy másik munkahely törölte."));
    }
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
        m_fromBlock = -1;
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
    m_fromBlock = -1;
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

    WriteTransaction tx(*m_db, m_source.table);
    if (m_rowRule) {
        // The row as stored now, inside the transaction: what another
        // workstation changed meanwhile counts.
        RowChange change{m_editMode, 0, {}, m_buffer};
        if (m_editMode == EditMode::Edit) {
            change.key = m_keys.at(size_t(m_pos));
            change.stored = readRow(change.key);
            if (change.stored.isEmpty())
                throw DbError(DbError::Kind::RowDeleted, QStringLiteral("A sort egy másik munkahely törölte."));
            for (int i = 0; i < m_columns.size(); ++i)
                if (!m_changed[size_t(i)])
                    change.values[i] = change.stored.at(i);
        }
        askRowRule(change);
    }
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

void Recordset::askRowRule(const RowChange& change) const
{
    if (housekeepingScope())
        return; // the program's own writes
    const QString why = m_rowRule(*this, change);
    if (!why.isEmpty())
        throw DbError(DbError::Kind::Refused, why, 0, m_db->fileName());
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
    {
        WriteTransaction tx(*m_db, m_source.table);
        if (m_rowRule) {
            const QVariantList stored = readRow(key);
            if (!stored.isEmpty())
                askRowRule({EditMode::None, key, stored, {}});
        }
        const int changed = m_db->execute(QStringLiteral("DELETE FROM %1 WHERE rowid = ?").arg(m_qualified), {key});
        if (changed == 0)
            throw DbError(DbError::Kind::RowDeleted, QStringLiteral("A sort egy másik munkahely törölte."));
        tx.commit();
    }
    m_keys.erase(m_keys.begin() + m_pos);
    m_currentDeleted = true;
    m_current.clear();
    m_currentLoaded = false;
    m_fromBlock = -1;
}

int Recordset::deleteAll()
{
    dropAhead();
    if (m_snapshot || m_db->mode() == Database::Mode::ReadOnly)
        throw DbError(DbError::Kind::ReadOnly, QStringLiteral("A lekérdezés nem módosítható."));
    requireNoEdit();
    int deleted = 0;
    {
        WriteTransaction tx(*m_db, m_source.table);
        if (m_rowRule)
            for (Bookmark key : m_keys)
                if (const QVariantList stored = readRow(key); !stored.isEmpty())
                    askRowRule({EditMode::None, key, stored, {}});
        Statement st(*m_db, QStringLiteral("DELETE FROM %1 WHERE rowid IN (SELECT value FROM json_each(?))").arg(m_qualified));
        deleted = keyChunks(st, m_db->handle(), m_keys);
        tx.commit();
    }
    m_keys.clear();
    m_talalatok = {};
    m_pos = -1;
    m_currentDeleted = false;
    loadCurrent();
    return deleted;
}

namespace {

QVariant ertekbol(sqlite3_value* v)
{
    switch (sqlite3_value_type(v)) {
    case SQLITE_INTEGER: return qlonglong(sqlite3_value_int64(v));
    case SQLITE_FLOAT: return sqlite3_value_double(v);
    case SQLITE_TEXT:
        return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_value_text(v)), sqlite3_value_bytes(v));
    case SQLITE_BLOB:
        return QByteArray(static_cast<const char*>(sqlite3_value_blob(v)), sqlite3_value_bytes(v));
    default: return QVariant();
    }
}

// A stored value (toStored's result) as a function's result, as a statement binds it.
void eredmeny(sqlite3_context* ctx, const QVariant& v)
{
    if (isNullValue(v)) {
        sqlite3_result_null(ctx);
    } else if (isWholeNumberType(v.typeId())) {
        sqlite3_result_int64(ctx, v.toLongLong());
    } else if (v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Float) {
        sqlite3_result_double(ctx, v.toDouble());
    } else if (v.typeId() == QMetaType::QByteArray) {
        const QByteArray b = v.toByteArray();
        sqlite3_result_blob64(ctx, b.constData(), sqlite3_uint64(b.size()), SQLITE_TRANSIENT);
    } else {
        const QByteArray t = v.toString().toUtf8();
        sqlite3_result_text64(ctx, t.constData(), sqlite3_uint64(t.size()), SQLITE_TRANSIENT, SQLITE_UTF8);
    }
}

// The values that updateAll's `fill` gives a row, asked for column by column
// by the UPDATE statement: `fill` runs once a row, on the row's first column.
struct Kitoltes {
    explicit Kitoltes(const std::function<QVariantList(const QVariantList&)>& f) : fill(f) {}
    const std::function<QVariantList(const QVariantList&)>& fill;
    QList<ColumnKind> olvasott;  // the kinds of the fields read
    QList<Column> irt;           // the fields written
    qint64 sor = 0;
    bool van = false;
    QVariantList tarolt;         // the row's values as they are stored
    std::exception_ptr hiba;
    // Asked with each row's key and the values `fill` gave it, before they
    // are written (a recordset's row rule); throws to refuse.
    std::function<void(qint64, const QVariantList&)> ellenor;

    static void fuggveny(sqlite3_context* ctx, int argc, sqlite3_value** argv)
    {
        auto* k = static_cast<Kitoltes*>(sqlite3_user_data(ctx));
        try {
            const qint64 sor = sqlite3_value_int64(argv[0]);
            const int mezo = sqlite3_value_int(argv[1]);
            if (!k->van || sor != k->sor) {
                k->van = false;
                QVariantList values;
                for (int i = 2; i < argc; ++i)
                    values.append(fromStored(ertekbol(argv[i]), k->olvasott.at(i - 2)));
                const QVariantList result = k->fill(values);
                if (result.size() != k->irt.size())
                    throw DbError(DbError::Kind::Query,
                                  QStringLiteral("%1 érték helyett %2").arg(k->irt.size()).arg(result.size()));
                if (k->ellenor)
                    k->ellenor(sor, result);
                k->tarolt.clear();
                for (int i = 0; i < result.size(); ++i)
                    k->tarolt.append(toStored(result.at(i), k->irt.at(i).kind, k->irt.at(i).name));
                k->sor = sor;
                k->van = true;
            }
            eredmeny(ctx, k->tarolt.at(mezo));
        } catch (...) {
            k->hiba = std::current_exception();
            sqlite3_result_error(ctx, "updateAll", -1);
        }
    }
};

} // namespace

int Recordset::updateAll(const QStringList& read, const QStringList& write,
                         const std::function<QVariantList(const QVariantList&)>& fill)
{
    dropAhead();
    if (m_snapshot || m_db->mode() == Database::Mode::ReadOnly)
        throw DbError(DbError::Kind::ReadOnly, QStringLiteral("A lekérdezés nem módosítható."));
    requireNoEdit();
    auto fields = [&](const QStringList& names) {
        QList<int> out;
        for (const QString& n : names) {
            const int i = fieldIndex(n);
            if (i < 0)
                throw DbError(DbError::Kind::Query, QStringLiteral("%1: nincs %2 nevű mező").arg(m_source.table, n));
            out.append(i);
        }
        return out;
    };
    const QList<int> in = fields(read), out = fields(write);
    if (out.isEmpty())
        return 0;

    // One UPDATE over a chunk of keys: each written field takes the value
    // that `fill` gives its row, through a function of the statement.
    Kitoltes kitoltes(fill);
    if (m_rowRule)
        kitoltes.ellenor = [this, &out](qint64 key, const QVariantList& result) {
            RowChange change{EditMode::Edit, key, readRow(key), {}};
            if (change.stored.isEmpty())
                return;
            change.values = change.stored;
            for (int k = 0; k < out.size(); ++k) {
                const Column& c = m_columns.at(out.at(k));
                change.values[out.at(k)] = fromStored(toStored(result.at(k), c.kind, c.name), c.kind);
            }
            askRowRule(change);
        };
    QString args = QStringLiteral("rowid, %1");
    for (int i : in) {
        kitoltes.olvasott.append(m_columns.at(i).kind);
        args += QStringLiteral(", ") + quoteIdentifier(m_columns.at(i).name);
    }
    QStringList sets;
    for (int k = 0; k < out.size(); ++k) {
        kitoltes.irt.append(m_columns.at(out.at(k)));
        sets.append(quoteIdentifier(m_columns.at(out.at(k)).name)
                    + QStringLiteral(" = polvex_kitoltes(%1)").arg(args.arg(k)));
    }
    sqlite3* h = m_db->handle();
    const int nArg = 2 + int(in.size());
    sqlite3_create_function_v2(h, "polvex_kitoltes", nArg, SQLITE_UTF8, &kitoltes, &Kitoltes::fuggveny, nullptr,
                               nullptr, nullptr);
    const auto leszedes = qScopeGuard(
        [h, nArg] { sqlite3_create_function_v2(h, "polvex_kitoltes", nArg, SQLITE_UTF8, nullptr, nullptr, nullptr, nullptr, nullptr); });

    int changed = 0;
    WriteTransaction tx(*m_db, m_source.table);
    Statement update(*m_db, QStringLiteral("UPDATE %1 SET %2 WHERE rowid IN (SELECT value FROM json_each(?))")
                                .arg(m_qualified, sets.join(QStringLiteral(", "))));
    try {
        changed = keyChunks(update, h, m_keys);
    } catch (...) {
        // A value that `fill` could not give is its own failure.
        if (kitoltes.hiba)
            std::rethrow_exception(kitoltes.hiba);
        throw;
    }
    tx.commit();
    if (hasCurrentRow())
        loadCurrent();
    return changed;
}

int Recordset::writeField(const QString& field, const std::vector<std::pair<Bookmark, QVariant>>& values)
{
    dropAhead();
    if (m_snapshot || m_db->mode() == Database::Mode::ReadOnly)
        throw DbError(DbError::Kind::ReadOnly, QStringLiteral("A lekérdezés nem módosítható."));
    requireNoEdit();
    const int f = fieldIndex(field);
    if (f < 0)
        throw DbError(DbError::Kind::Query, QStringLiteral("%1: nincs %2 nevű mező").arg(m_source.table, field));
    if (values.empty())
        return 0;
    // Each row's value by its key, for the statement's function.
    QHash<Bookmark, QVariant> ertekek;
    ertekek.reserve(int(values.size()));
    std::vector<Bookmark> keys;
    keys.reserve(values.size());
    const Column& c = m_columns.at(f);
    for (const auto& [key, v] : values) {
        ertekek.insert(key, toStored(v, c.kind, c.name));
        keys.push_back(key);
    }
    sqlite3* h = m_db->handle();
    const auto fuggveny = [](sqlite3_context* ctx, int, sqlite3_value** argv) {
        const auto* e = static_cast<const QHash<Bookmark, QVariant>*>(sqlite3_user_data(ctx));
        eredmeny(ctx, e->value(sqlite3_value_int64(argv[0])));
    };
    sqlite3_create_function_v2(h, "polvex_mezo", 1, SQLITE_UTF8, &ertekek, fuggveny, nullptr, nullptr, nullptr);
    const auto leszedes = qScopeGuard(
        [h] { sqlite3_create_function_v2(h, "polvex_mezo", 1, SQLITE_UTF8, nullptr, nullptr, nullptr, nullptr, nullptr); });
    WriteTransaction tx(*m_db, m_source.table);
    if (m_rowRule)
        for (Bookmark key : keys) {
            RowChange change{EditMode::Edit, key, readRow(key), {}};
            if (change.stored.isEmpty())
                continue; // deleted meanwhile: passed over
            change.values = change.stored;
            change.values[f] = fromStored(ertekek.value(key), c.kind);
            askRowRule(change);
        }
    Statement update(*m_db, QStringLiteral("UPDATE %1 SET %2 = polvex_mezo(rowid) WHERE rowid IN (SELECT value FROM json_each(?))")
                                .arg(m_qualified, quoteIdentifier(c.name)));
    const int changed = keyChunks(update, h, keys);
    tx.commit();
    if (hasCurrentRow())
        loadCurrent();
    return changed;
}

void Recordset::requery()
{
    if (m_snapshot) {
        snapshotRead();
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

    // Said in SQL where SQL can say it: SQLite finds the matching keys.
    if (!m_snapshot) {
        QString sql;
        QVariantList params;
        const auto column = [&](const QString& name) {
            const Column& col = m_columns.at(fieldIndex(name));
            return Criteria::SqlColumn{quoteIdentifier(col.name), col.kind};
        };
        if (c.toSql(column, &sql, &params))
            return findBySql(sql, params, from, step);
    }

    auto test = [&](const QVariantList& row) {
        return c.matches([&](const QString& name) {
            const int k = int(wanted.indexOf(name));
            return k >= 0 ? row.at(idx.at(k)) : QVariant();
        });
    };

    if (m_snapshot) {
        for (int i = from; i >= 0 && i < n; i += step)
            if (test(snapshotRow(i))) {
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

qint64 Recordset::dataState() const
{
    // Another connection's commit changes the file's data version, and this
    // connection's own changes its count of changes.
    const qint64 version = m_db->scalar(QStringLiteral("PRAGMA %1.data_version").arg(quoteIdentifier(m_schema))).toLongLong();
    return (version << 40) ^ sqlite3_total_changes64(m_db->handle());
}

bool Recordset::findBySql(const QString& sql, const QVariantList& params, int from, int step)
{
    const qint64 state = dataState();
    if (m_talalatok.allapot != state || m_talalatok.sql != sql || m_talalatok.params != params) {
        m_talalatok = {};
        Statement st(*m_db, QStringLiteral("SELECT rowid FROM %1 WHERE %2").arg(m_qualified, sql));
        st.bindAll(params);
        while (st.step())
            m_talalatok.kulcsok.push_back(st.int64(0));
        std::sort(m_talalatok.kulcsok.begin(), m_talalatok.kulcsok.end());
        m_talalatok.sql = sql;
        m_talalatok.params = params;
        m_talalatok.allapot = state;
    }
    const auto& found = m_talalatok.kulcsok;
    if (found.empty())
        return false;
    const int n = rowCount();
    for (int i = from; i >= 0 && i < n; i += step) {
        if (std::binary_search(found.begin(), found.end(), m_keys[size_t(i)])) {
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
        for (int i = 0; i < rowCount(); ++i)
            out.append(snapshotValue(i, f));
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

QList<QVariantList> Recordset::rowValues(int pos, int count) const
{
    QList<QVariantList> out;
    const int from = std::max(pos, 0), to = std::min(pos + count, rowCount());
    if (from >= to)
        return out;
    if (m_snapshot) {
        for (int i = from; i < to; ++i)
            out.append(snapshotRow(i));
        return out;
    }
    const std::vector<Bookmark> keys(m_keys.begin() + from, m_keys.begin() + to);
    Statement st(*m_db, QStringLiteral("SELECT rowid, %1 FROM %2 WHERE rowid IN (SELECT value FROM json_each(?))")
                            .arg(selectList(), m_qualified));
    st.bind(1, keyList(keys, 0, keys.size()));
    QHash<Bookmark, QVariantList> rows;
    rows.reserve(int(keys.size()));
    while (st.step()) {
        QVariantList row;
        row.reserve(m_columns.size());
        for (int i = 0; i < m_columns.size(); ++i)
            row.append(fromStored(st.value(i + 1), m_columns.at(i).kind));
        rows.insert(st.int64(0), row);
    }
    for (const Bookmark k : keys)
        out.append(rows.value(k));
    return out;
}

QVariantList Recordset::rowValues(int pos) const
{
    if (pos < 0 || pos >= rowCount())
        return {};
    if (m_snapshot)
        return snapshotRow(pos);
    if (pos == m_pos && m_currentLoaded && !m_currentDeleted && m_fromBlock < 0)
        return m_current;
    return readRow(m_keys.at(size_t(pos)));
}

} // namespace db
