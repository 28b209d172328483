#include "platform/db/CompactRows.h"

#include "platform/db/Statement.h"

#include <sqlite3.h>

#include <bit>

namespace db {

CompactRows CompactRows::read(Statement& st)
{
    CompactRows rows(st.columnCount());
    while (st.step())
        rows.append(st);
    rows.m_types.shrink_to_fit();
    rows.m_numbers.shrink_to_fit();
    rows.m_lengths.shrink_to_fit();
    rows.m_bytes.squeeze();
    return rows;
}

void CompactRows::append(const Statement& st)
{
    if (m_columns == 0) {
        ++m_rows;
        return;
    }
    for (int c = 0; c < m_columns; ++c) {
        const int type = st.type(c);
        std::int64_t number = 0;
        std::uint32_t length = 0;
        switch (type) {
        case SQLITE_INTEGER: number = st.int64(c); break;
        case SQLITE_FLOAT: number = std::bit_cast<std::int64_t>(st.real(c)); break;
        case SQLITE_TEXT:
        case SQLITE_BLOB: {
            int n = 0;
            const char* p = st.bytes(c, &n);
            number = m_bytes.size();
            length = std::uint32_t(n);
            m_bytes.append(p, n);
            break;
        }
        default: break;
        }
        m_types.push_back(std::uint8_t(type));
        m_numbers.push_back(number);
        m_lengths.push_back(length);
    }
}

QVariant CompactRows::value(size_t row, int column) const
{
    const size_t i = row * size_t(m_columns) + size_t(column);
    const std::int64_t number = m_numbers.at(i);
    switch (m_types.at(i)) {
    case SQLITE_INTEGER: return qlonglong(number);
    case SQLITE_FLOAT: return std::bit_cast<double>(number);
    case SQLITE_TEXT: return QString::fromUtf8(m_bytes.constData() + number, qsizetype(m_lengths.at(i)));
    case SQLITE_BLOB: return QByteArray(m_bytes.constData() + number, qsizetype(m_lengths.at(i)));
    default: return QVariant();
    }
}

QVariantList CompactRows::row(size_t row) const
{
    QVariantList out;
    out.reserve(m_columns);
    for (int c = 0; c < m_columns; ++c)
        out.append(value(row, c));
    return out;
}

} // namespace db
