#include "platform/db/Recordset.h"
#include "platform/db/RowIds.h"
#include "platform/db/RowIdsAside.h"
#include "platform/db/DbError.h"
#include "platform/db/Statement.h"
#include "platform/db/FieldRule.h"

#include <QHash>
#include <QScopeGuard>
#include <algorithm>
#include <exception>
#include <sqlite3.h>
#include <utility>

namespace db {

namespace {
constexpr int kChunk = 5000; // keys in one statement of a write over the list

// Runs a statement whose one parameter is a chunk of keys, over all keys a
// chunk at a time; returns the rows it changed. A failure resets the
// statement and is thrown.
int keyChunks(Statement& st, sqlite3* h, const std::vector<qint64>& keys)
{
    int changed = 0;
    for (size_t from = 0; from < keys.size(); from += kChunk) {
        st.bind(1, keyArray(keys, from, kChunk));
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

DbError unknownField(const QString& table, const QString& name)
{
    return DbError(DbError::Kind::Query, QStringLiteral("%1: nincs %2 nevű mező").arg(table, name));
}

// " ORDER BY" the source's sort keys, each by its column's own name in
// the table, and then rowid: the stored order among equals.
QString orderClause(const TableInfo& info, const Source& source)
{
    QStringList parts;
    for (const SortKey& k : source.orderBy) {
        const int i = info.indexOf(k.column);
        if (i < 0)
            throw unknownField(source.table, k.column);
        parts.append(quoteIdentifier(info.columns.at(i).name) + (k.descending ? QStringLiteral(" DESC") : QString()));
    }
    parts.append(QStringLiteral("rowid"));
    return QStringLiteral(" ORDER BY ") + parts.join(QStringLiteral(", "));
}

DbError rowDeleted()
{
    return DbError::deletedMeanwhile(QStringLiteral("A sort egy másik munkahely törölte."));
}

// Two values of a field as the layer reads them: Null only equals Null,
// numbers compare as numbers whatever their type.
bool sameValue(const QVariant& a, const QVariant& b)
{
    const bool an = isNullValue(a), bn = isNullValue(b);
    if (an || bn)
        return an == bn;
    if (isNumberType(a.typeId()) && isNumberType(b.typeId()))
        return a.toDouble() == b.toDouble();
    return a == b;
}

// A stored value (toStored's result) as a function's result, as a statement binds it.
void setResult(sqlite3_context* ctx, const QVariant& v)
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
// A value on its way into the file through setResult: the checks that a
// bound parameter gets on its way in (setResult cannot refuse anything).
QVariant storedForFunction(const QVariant& v, const Column& c)
{
    QVariant stored = toStored(v, c.kind, c.name);
    refuseInfinite(stored);
    return stored;
}
// A value of a function's argument as the layer reads a stored value.
QVariant fromArgument(sqlite3_value* v)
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
QHash<QString, QStringList>& identities()
{
    static QHash<QString, QStringList> byTable; // lower-case table name -> fields
    return byTable;
}
QStringList& sharedIdentities()
{
    static QStringList tables; // lower-case table names
    return tables;
}
} // namespace

void setIdentityFields(const QHash<QString, QStringList>& byTable, const QStringList& sharedBy)
{
    identities().clear();
    for (auto it = byTable.begin(); it != byTable.end(); ++it)
        identities().insert(it.key().toLower(), it.value());
    sharedIdentities().clear();
    for (const QString& t : sharedBy)
        sharedIdentities().append(t.toLower());
}

// The values of a change of a list's rows as its UPDATE asks for them, field
// by field: a row's values, given before (`given`) or made from the fields
// read as the statement meets the row, once a row.
struct Recordset::RowValues {
    // The list-wide write in progress on this thread: what the statement's
    // function serves. The function reaches it here, never through a
    // pointer handed to SQLite, so a function left registered (its removal
    // refused while another statement of the connection runs) points at
    // nothing stale.
    static RowValues*& current()
    {
        thread_local RowValues* k = nullptr;
        return k;
    }

    const Write& w;
    const QHash<Bookmark, QVariantList>& given;
    QList<ColumnKind> kinds = {}; // of the fields read
    Bookmark key = 0;
    bool has = false;
    QVariantList values = {};
    std::exception_ptr error = {};

    static void function(sqlite3_context* ctx, int argc, sqlite3_value** argv)
    {
        RowValues* k = current();
        if (!k) {
            sqlite3_result_error(ctx, "polvex_ertek: no list write in progress", -1);
            return;
        }
        try {
            const Bookmark key = sqlite3_value_int64(argv[0]);
            if (!k->has || key != k->key) {
                k->has = false;
                if (const auto it = k->given.constFind(key); it != k->given.constEnd()) {
                    k->values = it.value();
                } else {
                    QVariantList read;
                    for (int i = 2; i < argc; ++i)
                        read.append(fromStored(fromArgument(argv[i]), k->kinds.at(i - 2)));
                    k->values = k->w.values(key, read);
                }
                k->key = key;
                k->has = true;
            }
            setResult(ctx, k->values.at(sqlite3_value_int(argv[1])));
        } catch (...) {
            k->error = std::current_exception();
            sqlite3_result_error(ctx, "polvex_ertek", -1);
        }
    }
};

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

std::unique_ptr<Recordset> Recordset::snapshot(std::shared_ptr<Database> db, const Source& source,
                                               const QStringList& columns)
{
    std::unique_ptr<Recordset> rs(new Recordset());
    rs->m_db = std::move(db);
    rs->m_snapshot = true;
    rs->m_source = source;
    rs->m_snapshotColumns = columns;
    rs->snapshotRead();
    rs->m_used.assign(size_t(rs->m_columns.size()), false);
    rs->m_pos = rs->m_rows.empty() ? -1 : 0;
    rs->loadCurrent();
    return rs;
}

Recordset::~Recordset() = default;

void Recordset::snapshotRead()
{
    const auto oszlopok = [this](const Statement& st) {
        // A column of a date, a time or both keeps its kind, as a table's
        // does; any other stays as SQLite gave it.
        m_columns.clear();
        for (int i = 0; i < st.columnCount(); ++i) {
            const ColumnKind k = kindFromDeclaredType(st.declaredType(i));
            const bool datum = k == ColumnKind::Date || k == ColumnKind::Time || k == ColumnKind::DateTime;
            m_columns.append({st.columnName(i), datum ? k : ColumnKind::Other});
        }
    };
    if (m_source.table.isEmpty()) {
        Statement st(*m_db, m_source.where);
        st.bindAll(m_source.params);
        oszlopok(st);
        m_rows = CompactRows::read(st);
        return;
    }

    // A table's lines: in stored order, which reads the table page after
    // page, each line put at its place in the source's order, which the
    // keys alone give (along an index that serves the order, without
    // reading a line). Both reads see the file in one state.
    const TableInfo& info = m_db->table(m_source.table);
    QStringList cols;
    for (const QString& n : m_snapshotColumns) {
        const int i = info.indexOf(n);
        if (i < 0)
            throw unknownField(m_source.table, n);
        cols.append(quoteIdentifier(info.columns.at(i).name));
    }
    const QString from = QStringLiteral(" FROM ") + info.qualifiedName()
                         + (m_source.where.trimmed().isEmpty() ? QString() : QStringLiteral(" WHERE ") + m_source.where);
    ReadTransaction egyben(*m_db);
    std::vector<std::uint32_t> helyek; // each line's place, in stored order
    if (!m_source.orderBy.isEmpty()) {
        std::vector<std::pair<Bookmark, std::uint32_t>> kulcsok; // a line's key and its place
        Statement st(*m_db, QStringLiteral("SELECT rowid") + from + orderClause(info, m_source));
        st.bindAll(m_source.params);
        while (st.step())
            kulcsok.emplace_back(st.int64(0), std::uint32_t(kulcsok.size()));
        std::sort(kulcsok.begin(), kulcsok.end());
        helyek.reserve(kulcsok.size());
        for (const auto& k : kulcsok)
            helyek.push_back(k.second);
    }
    Statement st(*m_db, QStringLiteral("SELECT ") + (cols.isEmpty() ? QStringLiteral("*") : cols.join(QStringLiteral(", ")))
                            + from + QStringLiteral(" ORDER BY rowid"));
    st.bindAll(m_source.params);
    oszlopok(st);
    m_rows = m_source.orderBy.isEmpty() ? CompactRows::read(st) : CompactRows::read(st, helyek);
}

QVariant Recordset::snapshotValue(int row, int field) const
{
    return fromStored(m_rows.value(size_t(row), field), m_columns.at(field).kind);
}

QVariantList Recordset::snapshotRow(int row) const
{
    QVariantList out = m_rows.row(size_t(row));
    for (int c = 0; c < m_columns.size() && c < out.size(); ++c)
        out[c] = fromStored(out.at(c), m_columns.at(c).kind);
    return out;
}

QString Recordset::selectList() const
{
    QStringList cols;
    for (const Column& c : m_columns)
        cols.append(quoteIdentifier(c.name));
    return cols.join(QStringLiteral(", "));
}

QList<int> Recordset::fieldIndexes(const QStringList& names) const
{
    QList<int> out;
    for (const QString& n : names) {
        const int i = fieldIndex(n);
        if (i < 0)
            throw unknownField(m_source.table, n);
        out.append(i);
    }
    return out;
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
    m_idsReused = !handsOutRowIdsOnce(*m_db, info.schema, info.name);
    m_identity.clear();
    m_identityShared = sharedIdentities().contains(m_source.table.toLower());
    for (const QString& name : identities().value(m_source.table.toLower()))
        if (const int f = fieldIndex(name); f >= 0) {
            m_identity.append(f);
            m_used[size_t(f)] = true; // a walk's block holds what a write compares
        }
    for (int f : m_compared)
        m_used[size_t(f)] = true;
    QString sql = QStringLiteral("SELECT rowid FROM ") + m_qualified;
    if (!m_source.where.trimmed().isEmpty())
        sql += QStringLiteral(" WHERE ") + m_source.where;
    sql += orderClause(info, m_source);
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

QVariantList Recordset::readRow(Bookmark key, qint64* version) const
{
    // The file's data version in the same read: another connection's commit
    // changes it, this connection's own never does.
    if (!m_rowStatement)
        m_rowStatement = std::make_unique<Statement>(
            *m_db, QStringLiteral("SELECT %1, (SELECT data_version FROM %2.pragma_data_version) FROM %3 WHERE rowid = ?")
                       .arg(selectList(), quoteIdentifier(m_schema), m_qualified));
    Statement& st = *m_rowStatement;
    st.bind(1, key);
    QVariantList row;
    try {
        if (st.step()) {
            row.reserve(m_columns.size());
            for (int i = 0; i < m_columns.size(); ++i)
                row.append(fromStored(st.value(i), m_columns.at(i).kind));
            if (version)
                *version = st.int64(int(m_columns.size()));
        }
    } catch (...) {
        st.reset();
        throw;
    }
    st.reset(); // finished at once: no statement holds a read lock
    return row;
}

QHash<Recordset::Bookmark, QVariantList> Recordset::readRows(const std::vector<Bookmark>& keys, size_t from,
                                                              size_t count, const QList<int>* fields, qint64* version) const
{
    QStringList cols{QStringLiteral("rowid")};
    if (!fields)
        cols.append(selectList());
    else
        for (int f : *fields)
            cols.append(quoteIdentifier(m_columns.at(f).name));
    if (version) // as readRow reads it
        cols.append(QStringLiteral("(SELECT data_version FROM %1.pragma_data_version)").arg(quoteIdentifier(m_schema)));
    QHash<Bookmark, QVariantList> rows;
    Statement st(*m_db, QStringLiteral("SELECT %1 FROM %2 WHERE rowid IN (SELECT value FROM json_each(?))")
                            .arg(cols.join(QStringLiteral(", ")), m_qualified));
    st.bind(1, keyArray(keys, from, count));
    const int n = fields ? int(fields->size()) : int(m_columns.size());
    while (st.step()) {
        QVariantList row;
        row.reserve(n);
        for (int i = 0; i < n; ++i)
            row.append(fromStored(st.value(i + 1), m_columns.at(fields ? fields->at(i) : i).kind));
        rows.insert(st.int64(0), row);
        if (version)
            *version = st.int64(n + 1);
    }
    return rows;
}

void Recordset::setCurrent(const QVariantList& row, qint64 version) const
{
    m_current = row;
    m_currentLoaded = !row.isEmpty();
    m_fromBlock = -1;
    m_seen = row;
    m_seenVersion = version;
}

void Recordset::loadCurrent()
{
    setCurrent({}, -1);
    if (m_pos < 0 || m_pos >= rowCount() || m_currentDeleted)
        return;
    if (m_snapshot) {
        setCurrent(snapshotRow(m_pos), -1);
        return;
    }
    qint64 version = -1;
    const QVariantList row = readRow(m_keys.at(size_t(m_pos)), &version);
    setCurrent(row, version);
}

void Recordset::loadAhead(int step)
{
    if (m_snapshot || m_pos < 0 || m_pos >= rowCount() || m_currentDeleted) {
        loadCurrent();
        return;
    }
    const Bookmark key = m_keys.at(size_t(m_pos));
    int row = m_usedGrew ? -1 : m_ahead.find(key);
    if (row < 0) {
        // The keys of the rows that the walk goes on to.
        std::vector<Bookmark> keys;
        for (int i = 0; i < ReadAhead::kRows; ++i) {
            const int p = m_pos + i * step;
            if (p < 0 || p >= rowCount())
                break;
            keys.push_back(m_keys.at(size_t(p)));
        }
        m_usedGrew = false;
        m_ahead.read(*m_db, m_schema, m_qualified, m_columns, m_used, keys);
        row = m_ahead.find(key);
    }
    setCurrent({}, -1);
    // A row missing from the block was deleted by another workstation.
    m_fromBlock = row;
    m_currentLoaded = row >= 0;
}

void Recordset::refreshCurrent()
{
    loadCurrent();
}

void Recordset::setSeenValue(int field, const QVariant& value)
{
    require(CurrentRow);
    if (m_fromBlock >= 0 || m_seen.isEmpty())
        loadCurrent();
    if (m_seen.isEmpty())
        throw rowDeleted();
    if (field < 0 || field >= m_columns.size())
        throw DbError(DbError::Kind::Query, QStringLiteral("%1: nincs %2. mező").arg(m_source.table).arg(field));
    m_seen[field] = value;
    m_seenVersion = -1; // compared, whoever stored since
}

void Recordset::compareAlso(const QStringList& fields)
{
    m_compared = fieldIndexes(fields);
    for (int f : m_compared)
        if (!m_used[size_t(f)]) {
            m_used[size_t(f)] = true;
            m_usedGrew = true;
        }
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

QVariantList Recordset::blockOver(const QVariantList& fresh) const
{
    QVariantList row = fresh;
    for (int f = 0; f < m_columns.size(); ++f)
        if (m_ahead.holds(f))
            row[f] = m_ahead.value(m_fromBlock, f);
    return row;
}

QVariant Recordset::value(int field) const
{
    if (field < 0 || field >= m_columns.size())
        throw DbError(DbError::Kind::Query, QStringLiteral("%1: nincs %2. mező").arg(m_source.table).arg(field));
    if (m_editMode != EditMode::None)
        return m_buffer.at(field);
    require(CurrentRow);
    if (!m_currentLoaded)
        throw rowDeleted();
    if (!m_used[size_t(field)]) {
        m_used[size_t(field)] = true;
        m_usedGrew = true;
    }
    if (m_fromBlock >= 0) {
        if (m_ahead.holds(field))
            return m_ahead.value(m_fromBlock, field);
        // A field that the block does not hold: the whole row, fresh. What
        // the walk took from the block stays what this recordset read.
        const QVariantList row = readRow(m_keys.at(size_t(m_pos)));
        if (row.isEmpty()) {
            setCurrent({}, -1);
            throw rowDeleted();
        }
        const QVariantList seen = blockOver(row);
        setCurrent(row, m_ahead.version());
        m_seen = seen;
    }
    return m_current.at(field);
}

QVariant Recordset::value(const QString& field) const
{
    return value(fieldIndexes({field}).first());
}

void Recordset::require(unsigned needs) const
{
    if ((needs & Writable) && (m_snapshot || m_db->mode() == Database::Mode::ReadOnly))
        throw DbError(DbError::Kind::ReadOnly, QStringLiteral("A lekérdezés nem módosítható."));
    if ((needs & NoEdit) && m_editMode != EditMode::None)
        throw DbError(DbError::Kind::Query, QStringLiteral("A szerkesztés még nincs befejezve (Update vagy CancelUpdate)."));
    if (needs & CurrentRow) {
        if (m_currentDeleted)
            throw DbError(DbError::Kind::RowDeleted, QStringLiteral("A sor törölve."));
        if (m_pos < 0 || m_pos >= rowCount())
            throw DbError(DbError::Kind::NoCurrentRow, QStringLiteral("Nincs aktuális rekord."));
    }
}

void Recordset::setAbsolutePosition(int pos)
{
    dropAhead();
    require(NoEdit);
    if (pos < 0 || pos >= rowCount())
        throw DbError(DbError::Kind::NoCurrentRow, QStringLiteral("Érvénytelen pozíció: %1").arg(pos));
    m_currentDeleted = false;
    m_pos = pos;
    loadCurrent();
}

void Recordset::moveFirst()
{
    dropAhead();
    require(NoEdit);
    m_currentDeleted = false;
    m_pos = rowCount() == 0 ? -1 : 0;
    loadCurrent();
}

void Recordset::moveLast()
{
    dropAhead();
    require(NoEdit);
    m_currentDeleted = false;
    m_pos = rowCount() - 1;
    loadCurrent();
}

void Recordset::moveNext()
{
    require(NoEdit);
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
    require(NoEdit);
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
    require(NoEdit);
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
        qint64 version = -1;
        const QVariantList row = readRow(b, &version);
        if (row.isEmpty())
            throw rowDeleted();
        m_currentDeleted = false;
        m_pos = int(i);
        setCurrent(row, version);
        return;
    }
    throw DbError(DbError::Kind::RowDeleted, QStringLiteral("Érvénytelen könyvjelző."));
}

void Recordset::addNew()
{
    require(Writable | NoEdit);
    m_buffer = QVariantList(m_columns.size());
    m_changed.assign(size_t(m_columns.size()), false);
    m_editMode = EditMode::Add;
}

void Recordset::currentGone()
{
    dropAhead();
    if (m_pos >= 0 && m_pos < rowCount() && !m_currentDeleted) {
        m_gone.append(m_keys.at(size_t(m_pos)));
        m_keys.erase(m_keys.begin() + m_pos);
    }
    m_currentDeleted = true;
    setCurrent({}, -1);
}

void Recordset::edit()
{
    require(Writable | NoEdit | CurrentRow);
    qint64 version = -1;
    const QVariantList row = readRow(m_keys.at(size_t(m_pos)), &version);
    if (row.isEmpty()) {
        currentGone();
        throw rowDeleted();
    }
    // What this recordset read stays what a store compares with: the row as
    // it became current (a walk's fields as the block gave them), else as
    // it is now.
    QVariantList seen = m_seen;
    qint64 seenVersion = m_seenVersion;
    if (m_fromBlock >= 0) {
        seen = blockOver(row);
        seenVersion = m_ahead.version();
    } else if (seen.isEmpty()) {
        seen = row;
        seenVersion = version;
    }
    dropAhead();
    setCurrent(row, seenVersion);
    m_seen = seen;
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
    setValue(fieldIndexes({field}).first(), v);
}

void Recordset::update()
{
    dropAhead();
    if (m_editMode == EditMode::None)
        throw DbError(DbError::Kind::Query, QStringLiteral("Update AddNew vagy Edit nélkül."));
    Write w;
    w.mode = m_editMode;
    QVariantList values;
    for (int i = 0; i < m_columns.size(); ++i) {
        if (!m_changed[size_t(i)])
            continue;
        w.fields.append(i);
        values.append(toStored(m_buffer.at(i), m_columns.at(i).kind, m_columns.at(i).name));
    }
    // In the form stored (composed), held to the fields' rules, before
    // anything of the row is compared or written.
    StoredValues(m_source.table, m_columns, w.fields).check(values);
    w.values = [&values](Bookmark, const QVariantList&) { return values; };
    if (m_editMode == EditMode::Edit) {
        w.keys = {m_keys.at(size_t(m_pos))};
        w.current = true;
    }
    // What the user saw of the row, with this store's own values once it
    // is written: the row read again afterwards would take another
    // workstation's values of the other fields as seen here.
    QVariantList seen = m_editMode == EditMode::Edit ? m_seen : QVariantList();
    const qint64 seenVersion = m_seenVersion;
    if (!seen.isEmpty())
        seen = merged(w, seen, values);
    try {
        write(w);
    } catch (const DbError& e) {
        if (w.current && e.kind() == DbError::Kind::RowDeleted)
            currentGone();
        throw;
    }
    if (m_editMode == EditMode::Add) {
        const bool atEnd = m_pos >= rowCount();
        m_keys.push_back(m_lastModified);
        if (atEnd)
            m_pos = rowCount();
    } else {
        m_lastModified = w.keys.front();
    }
    m_editMode = EditMode::None;
    m_buffer.clear();
    m_changed.clear();
    loadCurrent();
    if (!seen.isEmpty() && !m_seen.isEmpty()) {
        m_seen = seen;
        m_seenVersion = seenVersion;
    }
}

// What write() reads of the rows it changes, as they are stored now.
struct Recordset::Stored {
    bool read = false;                 // read before anything is written (else the list's UPDATE reads them)
    std::vector<Bookmark> keys;        // the rows there, in the write's order
    QHash<Bookmark, QVariantList> rows; // each row's fields read, at their places (the others Null)
    qint64 version = -1;               // the file's data version as they were read
};

// What write() writes: the rows, and each changed row's values in the form stored.
struct Recordset::Plan {
    std::vector<Bookmark> keys;
    QHash<Bookmark, QVariantList> values;
};

QVariantList Recordset::merged(const Write& w, QVariantList row, const QVariantList& values) const
{
    if (row.isEmpty())
        row = QVariantList(m_columns.size());
    for (int k = 0; k < w.fields.size(); ++k) {
        const int f = w.fields.at(k);
        row[f] = fromStored(values.at(k), m_columns.at(f).kind);
    }
    return row;
}

bool Recordset::ruled() const
{
    return m_rowRule && !housekeepingScope(); // the program's own writes pass it
}

Recordset::Stored Recordset::readStored(const Write& w) const
{
    // Read inside the write transaction (what another workstation changed
    // or deleted meanwhile counts), before anything is written: the whole
    // row for the row rule; else, of the current row, what the check
    // compares (the fields its store changes, those that make the row that
    // row, those the window's computation reads), the fields its values
    // come from, and whether it is there at all. A list that no row rule
    // judges is read by its one UPDATE itself, which meets only the rows
    // that are there and computes each row's values from the fields it
    // reads as it meets the row.
    Stored stored;
    if (w.mode == EditMode::Add)
        return stored;
    stored.read = w.current || ruled();
    if (!stored.read) {
        stored.keys = w.keys;
        return stored;
    }
    QList<int> fields;
    const auto add = [&fields](const QList<int>& more) {
        for (int f : more)
            if (!fields.contains(f))
                fields.append(f);
    };
    if (ruled()) {
        for (int f = 0; f < m_columns.size(); ++f)
            fields.append(f);
    } else {
        add(w.reads);
        if (w.mode == EditMode::Edit)
            add(w.fields);
        add(m_identity);
        add(m_compared);
        if (w.current && wholeRowIdentifies())
            for (int f = 0; f < m_columns.size(); ++f)
                add({f});
    }
    for (size_t from = 0; from < w.keys.size(); from += kChunk) {
        const QHash<Bookmark, QVariantList> rows =
            readRows(w.keys, from, kChunk, &fields, w.current ? &stored.version : nullptr);
        for (size_t i = from; i < std::min(w.keys.size(), from + kChunk); ++i) {
            const Bookmark key = w.keys[i];
            const auto it = rows.constFind(key);
            if (it == rows.constEnd()) {
                if (w.current)
                    throw rowDeleted();
                continue; // deleted meanwhile: passed over
            }
            QVariantList row(m_columns.size());
            for (int k = 0; k < fields.size(); ++k)
                row[fields.at(k)] = it.value().at(k);
            stored.keys.push_back(key);
            stored.rows.insert(key, row);
        }
    }
    return stored;
}

Recordset::Plan Recordset::check(const Write& w, const Stored& stored) const
{
    Plan plan;
    if (w.mode == EditMode::Add) {
        const QVariantList values = w.values(0, {});
        if (ruled())
            askRowRule({EditMode::Add, 0, {}, merged(w, {}, values)});
        plan.values.insert(0, values);
        return plan;
    }
    plan.keys = stored.keys;
    if (!stored.read)
        return plan; // the list's UPDATE gives each row its values
    for (const Bookmark key : stored.keys) {
        const QVariantList& row = stored.rows.value(key);
        QVariantList values;
        if (w.mode == EditMode::Edit) {
            QVariantList from;
            for (int f : w.reads)
                from.append(row.at(f));
            values = w.values(key, from);
            plan.values.insert(key, values);
        }
        if (w.current)
            requireSeen(row, stored.version, w.fields, values);
        if (ruled())
            askRowRule({w.mode, key, row, w.mode == EditMode::Edit ? merged(w, row, values) : QVariantList()});
    }
    return plan;
}

Recordset::Applied Recordset::apply(const Write& w, const Plan& plan)
{
    sqlite3* h = m_db->handle();
    QStringList columns;
    for (int f : w.fields)
        columns.append(quoteIdentifier(m_columns.at(f).name));
    if (w.mode == EditMode::Add) {
        QStringList marks;
        for (qsizetype i = 0; i < columns.size(); ++i)
            marks.append(QStringLiteral("?"));
        m_db->execute(columns.isEmpty() ? QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(m_qualified)
                                        : QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                              .arg(m_qualified, columns.join(QStringLiteral(", ")), marks.join(QStringLiteral(", "))),
                      plan.values.value(0));
        return {1, m_db->lastInsertRowid()};
    }
    if (w.mode == EditMode::None) {
        // A deletion over the list does the row-id guard's work once, not
        // row by row.
        std::optional<RowIdsAside> felre;
        if (!w.current)
            felre.emplace(*m_db, m_db->table(m_source.table));
        int deleted = 0;
        {
            Statement st(*m_db, QStringLiteral("DELETE FROM %1 WHERE rowid IN (SELECT value FROM json_each(?))").arg(m_qualified));
            deleted = keyChunks(st, h, plan.keys);
        }
        if (felre)
            felre->finish();
        return {deleted, 0};
    }
    if (w.fields.isEmpty())
        return {int(plan.keys.size()), 0}; // nothing to write
    if (w.current) {
        QStringList sets;
        for (const QString& c : columns)
            sets.append(c + QStringLiteral(" = ?"));
        QVariantList params = plan.values.value(plan.keys.front());
        params.append(plan.keys.front());
        return {m_db->execute(QStringLiteral("UPDATE %1 SET %2 WHERE rowid = ?").arg(m_qualified, sets.join(QStringLiteral(", "))),
                              params),
                0};
    }
    // One UPDATE over a chunk of keys: each field takes its row's value
    // through a function of the statement, which gets the row's key, the
    // field and the values of the fields read.
    QString readList;
    for (int f : w.reads)
        readList += QStringLiteral(", ") + quoteIdentifier(m_columns.at(f).name);
    QStringList sets;
    for (qsizetype k = 0; k < columns.size(); ++k)
        sets.append(columns.at(k) + QStringLiteral(" = polvex_ertek(rowid, %1%2)").arg(k).arg(readList));
    RowValues fill{w, plan.values};
    for (int f : w.reads)
        fill.kinds.append(m_columns.at(f).kind);
    const int nArg = 2 + int(w.reads.size());
    RowValues* const previous = std::exchange(RowValues::current(), &fill);
    sqlite3_create_function_v2(h, "polvex_ertek", nArg, SQLITE_UTF8, nullptr, &RowValues::function, nullptr, nullptr,
                               nullptr);
    const auto unregister = qScopeGuard([h, nArg, previous] {
        RowValues::current() = previous;
        sqlite3_create_function_v2(h, "polvex_ertek", nArg, SQLITE_UTF8, nullptr, nullptr, nullptr, nullptr, nullptr);
    });
    Statement st(*m_db, QStringLiteral("UPDATE %1 SET %2 WHERE rowid IN (SELECT value FROM json_each(?))")
                            .arg(m_qualified, sets.join(QStringLiteral(", "))));
    try {
        return {keyChunks(st, h, plan.keys), 0};
    } catch (...) {
        // A value that could not be given is its own failure.
        if (fill.error)
            std::rethrow_exception(fill.error);
        throw;
    }
}

int Recordset::write(Write& w)
{
    // Whatever gives a row its values (a store of the edit buffer, a change
    // of the list's rows), they reach the file only in the form stored and
    // as their fields' rules let them.
    if (w.values)
        w.values = [given = std::move(w.values), rule = StoredValues(m_source.table, m_columns, w.fields)](
                       Bookmark key, const QVariantList& read) {
            QVariantList values = given(key, read);
            rule.check(values);
            return values;
        };
    Applied applied;
    try {
        WriteTransaction tx(*m_db, m_source.table);
        const Stored stored = readStored(w);
        const Plan plan = check(w, stored);
        applied = apply(w, plan);
        if (w.current && applied.changed == 0)
            throw rowDeleted();
        tx.commit();
    } catch (const DbError& e) {
        // A value the file refuses is told with the table it was refused in.
        if (e.isRefusedValue())
            throw e.inTable(m_source.table);
        throw;
    }
    if (w.mode == EditMode::Add)
        m_lastModified = applied.added;
    return applied.changed;
}

bool Recordset::wholeRowIdentifies() const
{
    if (!m_idsReused || m_seen.isEmpty())
        return false;
    // Fields that other rows carry too tell no row from those.
    if (m_identityShared)
        return true;
    // Fields that tell no row from another while they are empty (an
    // identifier not yet given).
    return std::all_of(m_identity.cbegin(), m_identity.cend(), [this](int f) {
        const QVariant& v = m_seen.at(f);
        return isNullValue(v) || (isNumberType(v.typeId()) ? v.toDouble() == 0 : v.toString().isEmpty());
    });
}

void Recordset::requireSeen(const QVariantList& stored, qint64 version, const QList<int>& fields,
                            const QVariantList& values) const
{
    // Nobody else has stored anything in the file since the row was read:
    // whatever differs is this connection's own.
    if (m_seen.isEmpty() || (m_seenVersion >= 0 && version == m_seenVersion))
        return;
    // Another row at this row's id, or this row made another one: told by
    // the fields that make the row that row, else, where another row may
    // take a deleted row's id, by every field read here.
    const auto another = [this](int f, bool orChanged) {
        return DbError::deletedMeanwhile(
            QStringLiteral("A sor helyén egy másik munkahely másik sort tárolt (%1).").arg(m_columns.at(f).name), m_db->fileName(),
            orChanged);
    };
    for (int f : m_identity)
        if (!sameValue(stored.at(f), m_seen.at(f)))
            throw another(f, false);
    // Known by every field alone: another row at its id, or the same row
    // with a field changed, look the same.
    if (wholeRowIdentifies())
        for (int f = 0; f < m_columns.size(); ++f)
            if (!sameValue(stored.at(f), m_seen.at(f)))
                throw another(f, true);
    const auto changed = [this](int f) {
        return DbError(DbError::Kind::RowChanged,
                       QStringLiteral("A sort egy másik munkahely módosította (%1), mióta itt beolvasta.").arg(m_columns.at(f).name),
                       0, m_db->fileName());
    };
    // What the window's own computation took from the row.
    for (int f : m_compared)
        if (!sameValue(stored.at(f), m_seen.at(f)))
            throw changed(f);
    // What the store changes, unless the other stored the same.
    for (int k = 0; k < fields.size(); ++k) {
        const int f = fields.at(k);
        const QVariant now = stored.at(f);
        if (!sameValue(now, m_seen.at(f)) && !sameValue(now, fromStored(values.at(k), m_columns.at(f).kind)))
            throw changed(f);
    }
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
    require(Writable | NoEdit | CurrentRow);
    if (m_fromBlock >= 0) {
        // What the walk's block showed of the row is what was seen of it.
        m_seen = blockOver(QVariantList(m_columns.size()));
        m_seenVersion = m_ahead.version();
    }
    dropAhead();
    Write w;
    w.keys = {m_keys.at(size_t(m_pos))};
    w.current = true;
    write(w);
    currentGone();
}

int Recordset::deleteAll()
{
    dropAhead();
    require(Writable | NoEdit);
    Write w;
    w.keys = m_keys;
    const int deleted = write(w);
    m_keys.clear();
    m_talalatok = {};
    m_pos = -1;
    m_currentDeleted = false;
    loadCurrent();
    return deleted;
}

int Recordset::updateAll(const QStringList& read, const QStringList& write,
                         const std::function<QVariantList(const QVariantList&)>& fill)
{
    dropAhead();
    require(Writable | NoEdit);
    Write w;
    w.mode = EditMode::Edit;
    w.fields = fieldIndexes(write);
    if (w.fields.isEmpty())
        return 0;
    w.keys = m_keys;
    w.reads = fieldIndexes(read);
    w.values = [this, &w, &fill](Bookmark, const QVariantList& read) {
        const QVariantList result = fill(read);
        if (result.size() != w.fields.size())
            throw DbError(DbError::Kind::Query, QStringLiteral("%1 érték helyett %2").arg(w.fields.size()).arg(result.size()));
        QVariantList stored;
        for (int k = 0; k < result.size(); ++k) {
            const Column& c = m_columns.at(w.fields.at(k));
            stored.append(storedForFunction(result.at(k), c));
        }
        return stored;
    };
    const int changed = this->write(w);
    if (hasCurrentRow())
        loadCurrent();
    return changed;
}

int Recordset::writeField(const QString& field, const std::vector<std::pair<Bookmark, QVariant>>& values)
{
    dropAhead();
    require(Writable | NoEdit);
    const int f = fieldIndexes({field}).first();
    if (values.empty())
        return 0;
    // Each row's value by its key.
    QHash<Bookmark, QVariant> byKey;
    byKey.reserve(int(values.size()));
    Write w;
    w.mode = EditMode::Edit;
    w.fields = {f};
    w.keys.reserve(values.size());
    const Column& c = m_columns.at(f);
    for (const auto& [key, v] : values) {
        byKey.insert(key, storedForFunction(v, c));
        w.keys.push_back(key);
    }
    w.values = [&byKey](Bookmark key, const QVariantList&) { return QVariantList{byKey.value(key)}; };
    const int changed = write(w);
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
    require(NoEdit);
    const int n = rowCount();
    if (n == 0)
        return false;
    const QStringList wanted = c.columns();
    const QList<int> idx = fieldIndexes(wanted);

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
    const int f = fieldIndexes({field}).first();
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
    const QHash<Bookmark, QVariantList> rows = readRows(m_keys, size_t(from), size_t(to - from));
    for (int i = from; i < to; ++i)
        out.append(rows.value(m_keys.at(size_t(i))));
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
