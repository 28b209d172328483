/*
 * Loads a block of table rows in one statement and hands out single values from it while the block
 * is fresh. read() flattens the marked fields into one cell array, row after row, with text and
 * blob bytes in a shared buffer. A caller then takes a row number from find() and passes it to
 * value(), for fields that holds() accepts. One clock, shared by every instance, decides the age.
 */
#include "platform/db/ReadAhead.h"
#include "platform/db/Statement.h"

#include <QDateTime>
#include <algorithm>
#include <sqlite3.h>

namespace db {

namespace {
ReadAhead::Clock& clock()
{
    static ReadAhead::Clock c;
    return c;
}
qint64 msecs()
{
    return clock() ? clock()() : QDateTime::currentMSecsSinceEpoch();
}
} // namespace

void ReadAhead::setClock(Clock c)
{
    clock() = std::move(c);
}

// The field map and kinds stay, so holds() still answers as for the last read; find() returns -1
// for every key because the key map is empty.
void ReadAhead::clear()
{
    m_sorok.clear();
    m_cellak.clear();
    m_bajtok.clear();
    m_mezok.clear();
    m_version = -1;
}

void ReadAhead::read(const Database& db, const QString& schema, const QString& qualified, const QList<Column>& columns,
                     const std::vector<bool>& fields, const std::vector<qint64>& keys)
{
    clear();
    m_kinds.clear();
    m_helye.assign(size_t(columns.size()), -1);
    QStringList cols{QStringLiteral("rowid")};
    for (int f = 0; f < columns.size(); ++f) {
        m_kinds.append(columns.at(f).kind);
        if (!fields[size_t(f)])
            continue;
        m_helye[size_t(f)] = int(m_mezok.size());
        m_mezok.push_back(f);
        cols.append(quoteIdentifier(columns.at(f).name));
    }
    if (keys.empty())
        return;
    // A range of keys when they lie close together (a table in its stored
    // order), else the keys themselves.
    const auto [lo, hi] = std::minmax_element(keys.begin(), keys.end());
    // Keys 10 and 1033 differ by 1023 and give a range; 10 and 1034 give the list. A range also
    // brings in the existing rows between the keys, and find() serves those too.
    const bool range = *hi - *lo < qint64(4 * kRows);
    const QString sql = QStringLiteral("SELECT %1 FROM %2 WHERE ").arg(cols.join(QStringLiteral(", ")), qualified)
                        + (range ? QStringLiteral("rowid BETWEEN ? AND ?")
                                 : QStringLiteral("rowid IN (SELECT value FROM json_each(?))"));
    // The version first: a commit of another workstation in between makes
    // it older than the rows, never newer.
    m_version = db.scalar(QStringLiteral("PRAGMA %1.data_version").arg(quoteIdentifier(schema))).toLongLong();
    Statement st(db, sql);
    if (range) {
        st.bind(1, *lo);
        st.bind(2, *hi);
    } else {
        st.bind(1, keyArray(keys, 0, keys.size()));
    }
    const size_t n = m_mezok.size();
    m_sorok.reserve(int(keys.size()));
    while (st.step()) {
        // The row number is taken before its cells are added: with two fields and six cells
        // stored, this is row 3.
        m_sorok.insert(st.int64(0), int(m_cellak.size() / std::max<size_t>(n, 1)));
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
                // An offset, not a pointer, since a later append may move the buffer.
                cella.egesz = m_bajtok.size();
                m_bajtok.append(p, cella.hossz);
                break;
            }
            default: break;
            }
            m_cellak.push_back(cella);
        }
        if (n == 0)
            m_cellak.push_back(Cella{}); // keeps the row count of the block
    }
    m_olvasva = msecs();
}

int ReadAhead::find(qint64 key) const
{
    const qint64 kor = msecs() - m_olvasva;
    // An age of exactly kAheadMs still serves.
    if (kor < 0 || kor > kAheadMs)
        return -1; // a block of another time (the clock set back counts as old)
    return m_sorok.value(key, -1);
}

QVariant ReadAhead::value(int row, int field) const
{
    const size_t n = std::max<size_t>(m_mezok.size(), 1);
    // With fields 1 and 3 read, field 3 of row 2 is cell 2 * 2 + 1 = 5.
    const Cella& c = m_cellak.at(size_t(row) * n + size_t(m_helye.at(size_t(field))));
    switch (c.tipus) {
    case SQLITE_INTEGER: return qlonglong(c.egesz);
    case SQLITE_FLOAT: return c.valos;
    case SQLITE_TEXT:
        return fromStored(QString::fromUtf8(m_bajtok.constData() + c.egesz, c.hossz), m_kinds.at(field));
    case SQLITE_BLOB: return QByteArray(m_bajtok.constData() + c.egesz, c.hossz);
    default: return QVariant();
    }
}

} // namespace db
