#include "platform/db/CompactRows.h"

#include "platform/db/Statement.h"

#include <sqlite3.h>

#include <bit>

namespace db {

namespace {
constexpr qsizetype kBlock = qsizetype(1) << 20; // the bytes of one block
} // namespace

CompactRows CompactRows::read(Statement& st)
{
    CompactRows rows(st.columnCount());
    while (st.step())
        rows.append(st);
    return rows;
}

// A text's or a blob's place: its block (the high half) and where in the
// block its length stands (the low half).
std::int64_t CompactRows::store(const char* bytes, int length)
{
    char hossz[5];
    int h = 0;
    for (std::uint32_t n = std::uint32_t(length);; n >>= 7) {
        hossz[h++] = char((n & 0x7f) | (n >= 0x80 ? 0x80 : 0));
        if (n < 0x80)
            break;
    }
    const qsizetype kell = h + length;
    if (m_blocks.empty() || m_blocks.back().size() + kell > m_blocks.back().capacity()) {
        m_blocks.emplace_back();
        m_blocks.back().reserve(std::max(kBlock, kell));
    }
    QByteArray& b = m_blocks.back();
    const std::int64_t hely = (std::int64_t(m_blocks.size() - 1) << 32) | std::int64_t(b.size());
    b.append(hossz, h);
    b.append(bytes, length);
    return hely;
}

void CompactRows::append(const Statement& st)
{
    ++m_rows;
    for (int c = 0; c < m_columns; ++c) {
        const int type = st.type(c);
        std::int64_t number = 0;
        switch (type) {
        case SQLITE_INTEGER: number = st.int64(c); break;
        case SQLITE_FLOAT: number = std::bit_cast<std::int64_t>(st.real(c)); break;
        case SQLITE_TEXT:
        case SQLITE_BLOB: {
            int n = 0;
            const char* p = st.bytes(c, &n);
            number = store(p, n);
            break;
        }
        default: break;
        }
        m_types.push_back(std::uint8_t(type));
        m_numbers.push_back(number);
    }
}

QVariant CompactRows::value(size_t row, int column) const
{
    const size_t i = row * size_t(m_columns) + size_t(column);
    const std::int64_t number = m_numbers.at(i);
    const int type = m_types.at(i);
    if (type == SQLITE_INTEGER)
        return qlonglong(number);
    if (type == SQLITE_FLOAT)
        return std::bit_cast<double>(number);
    if (type != SQLITE_TEXT && type != SQLITE_BLOB)
        return QVariant();
    const QByteArray& b = m_blocks.at(size_t(number >> 32));
    const auto* p = reinterpret_cast<const unsigned char*>(b.constData()) + (number & 0xffffffff);
    std::uint32_t hossz = 0;
    for (int shift = 0;; shift += 7) {
        const unsigned char x = *p++;
        hossz |= std::uint32_t(x & 0x7f) << shift;
        if (!(x & 0x80))
            break;
    }
    const char* adat = reinterpret_cast<const char*>(p);
    return type == SQLITE_TEXT ? QVariant(QString::fromUtf8(adat, qsizetype(hossz)))
                               : QVariant(QByteArray(adat, qsizetype(hossz)));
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
