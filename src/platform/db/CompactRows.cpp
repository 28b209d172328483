#include "platform/db/CompactRows.h"

#include "platform/db/Statement.h"

#include <sqlite3.h>

#include <bit>
#include <cmath>
#include <cstring>

namespace db {

namespace {

constexpr qsizetype kBlock = qsizetype(1) << 20; // the bytes of one block

// The kinds of a cell.
enum Fajta : char { Null, Egesz, Valos, EgeszValos, Szoveg, SzovegVissza, Bajtok, Datum };

void varint(QByteArray& b, std::uint64_t n)
{
    while (n >= 0x80) {
        b.append(char((n & 0x7f) | 0x80));
        n >>= 7;
    }
    b.append(char(n));
}

std::uint64_t olvas(const char*& p)
{
    std::uint64_t n = 0;
    for (int shift = 0;; shift += 7) {
        const auto x = static_cast<unsigned char>(*p++);
        n |= std::uint64_t(x & 0x7f) << shift;
        if (!(x & 0x80))
            return n;
    }
}

std::uint64_t zigzag(std::int64_t n) { return (std::uint64_t(n) << 1) ^ std::uint64_t(n >> 63); }
std::int64_t zigzagVissza(std::uint64_t n) { return std::int64_t(n >> 1) ^ -std::int64_t(n & 1); }

// A text of a date ("YYYY-MM-DD") as a number of a few bytes, the same text
// again from it; -1 for any other text.
std::int64_t datumSzam(const char* p, int n)
{
    if (n != 10 || p[4] != '-' || p[7] != '-')
        return -1;
    int j[8];
    for (int i = 0, k = 0; i < 10; ++i) {
        if (i == 4 || i == 7)
            continue;
        if (p[i] < '0' || p[i] > '9')
            return -1;
        j[k++] = p[i] - '0';
    }
    const int ev = j[0] * 1000 + j[1] * 100 + j[2] * 10 + j[3], ho = j[4] * 10 + j[5], nap = j[6] * 10 + j[7];
    if (ho < 1 || ho > 12 || nap < 1 || nap > 31)
        return -1;
    return (std::int64_t(ev) * 12 + (ho - 1)) * 31 + (nap - 1);
}

QString datumSzoveg(std::uint64_t v)
{
    const int nap = int(v % 31) + 1, ho = int(v / 31 % 12) + 1, ev = int(v / 31 / 12);
    return QStringLiteral("%1-%2-%3").arg(ev, 4, 10, QLatin1Char('0')).arg(ho, 2, 10, QLatin1Char('0')).arg(nap, 2, 10, QLatin1Char('0'));
}

// A cell's kind: the row's record begins with the kinds of its cells, two a
// byte.
int fajta(const char* rekord, int c)
{
    return (static_cast<unsigned char>(rekord[c / 2]) >> (4 * (c % 2))) & 0x0f;
}

// Skips a cell's value; the next cell's value stands after it.
void atlep(const char*& p, int f)
{
    switch (f) {
    case Egesz:
    case EgeszValos:
    case Datum:
    case SzovegVissza: olvas(p); break;
    case Valos: p += 8; break;
    case Szoveg:
    case Bajtok: p += olvas(p); break;
    default: break;
    }
}

} // namespace

CompactRows CompactRows::read(Statement& st)
{
    CompactRows rows(st.columnCount());
    rows.m_elozok.assign(size_t(rows.m_columns), Elozo{});
    while (st.step())
        rows.append(st);
    rows.m_elozok.clear();
    rows.m_rekord.clear();
    return rows;
}

void CompactRows::encode(const Statement& st, QByteArray& rekord, int blokk, qsizetype kezdet,
                         std::vector<Elozo>& elozok) const
{
    rekord.resize(0);
    rekord.append(QByteArray((m_columns + 1) / 2, '\0'));
    const auto jel = [&rekord](int c, Fajta f) { rekord[c / 2] = char(rekord[c / 2] | (f << (4 * (c % 2)))); };
    for (int c = 0; c < m_columns; ++c) {
        switch (st.type(c)) {
        case SQLITE_INTEGER:
            jel(c, Egesz);
            varint(rekord, zigzag(st.int64(c)));
            break;
        case SQLITE_FLOAT: {
            const double d = st.real(c);
            if (std::trunc(d) == d && std::fabs(d) < 9007199254740992.0 && !(d == 0 && std::signbit(d))) {
                jel(c, EgeszValos);
                varint(rekord, zigzag(std::int64_t(d)));
            } else {
                jel(c, Valos);
                const auto bitek = std::bit_cast<std::uint64_t>(d);
                rekord.append(reinterpret_cast<const char*>(&bitek), 8);
            }
            break;
        }
        case SQLITE_TEXT: {
            int n = 0;
            const char* p = st.bytes(c, &n);
            Elozo& e = elozok[size_t(c)];
            if (const std::int64_t d = datumSzam(p, n); d >= 0) {
                jel(c, Datum);
                varint(rekord, std::uint64_t(d));
            } else if (e.blokk == blokk && e.hossz == n && (n == 0 || std::memcmp(e.adat, p, size_t(n)) == 0)) {
                jel(c, SzovegVissza);
                varint(rekord, std::uint64_t(kezdet + rekord.size() - e.hely));
            } else {
                jel(c, Szoveg);
                const qsizetype hely = kezdet + rekord.size();
                varint(rekord, std::uint64_t(n));
                e = Elozo{blokk, hely, nullptr, n}; // its bytes are known once the row is stored
                rekord.append(p, n);
            }
            break;
        }
        case SQLITE_BLOB: {
            int n = 0;
            const char* p = st.bytes(c, &n);
            jel(c, Bajtok);
            varint(rekord, std::uint64_t(n));
            rekord.append(p, n);
            break;
        }
        default: break; // Null: the kind alone
        }
    }
}

void CompactRows::append(const Statement& st)
{
    int blokk = int(m_blocks.size()) - 1;
    qsizetype kezdet = blokk >= 0 ? m_blocks.back().size() : 0;
    encode(st, m_rekord, blokk, kezdet, m_elozok);
    if (blokk < 0 || kezdet + m_rekord.size() > m_blocks.back().capacity()) {
        // A new block: nothing in it refers to the texts of the old one.
        m_blocks.emplace_back();
        m_blocks.back().reserve(kBlock);
        blokk = int(m_blocks.size()) - 1;
        kezdet = 0;
        m_elozok.assign(size_t(m_columns), Elozo{});
        encode(st, m_rekord, blokk, kezdet, m_elozok);
        if (m_rekord.size() > m_blocks.back().capacity())
            m_blocks.back().reserve(m_rekord.size());
    }
    QByteArray& b = m_blocks.back();
    b.append(m_rekord);
    m_rows.push_back((std::uint64_t(blokk) << 32) | std::uint64_t(kezdet));
    // The texts this row stored are what the next row is compared with.
    for (Elozo& e : m_elozok)
        if (e.blokk == blokk && !e.adat) {
            const char* p = b.constData() + e.hely;
            olvas(p);
            e.adat = p;
        }
}

const char* CompactRows::cell(size_t row, int column, int& kind) const
{
    const std::uint64_t hely = m_rows.at(row);
    const char* rekord = m_blocks.at(size_t(hely >> 32)).constData() + (hely & 0xffffffff);
    const char* p = rekord + (m_columns + 1) / 2;
    for (int c = 0; c < column; ++c)
        atlep(p, fajta(rekord, c));
    kind = fajta(rekord, column);
    return p;
}

// A cell's value, and the next cell's after it.
QVariant CompactRows::decode(const char*& p, int kind)
{
    switch (kind) {
    case Egesz: return qlonglong(zigzagVissza(olvas(p)));
    case EgeszValos: return double(zigzagVissza(olvas(p)));
    case Valos: {
        std::uint64_t bitek;
        std::memcpy(&bitek, p, 8);
        p += 8;
        return std::bit_cast<double>(bitek);
    }
    case Datum: return datumSzoveg(olvas(p));
    case SzovegVissza: {
        // The text of the row before, whose length stands that far back.
        const char* innen = p;
        const char* q = innen - qsizetype(olvas(p));
        const qsizetype n = qsizetype(olvas(q));
        return QString::fromUtf8(q, n);
    }
    case Szoveg: {
        const qsizetype n = qsizetype(olvas(p));
        p += n;
        return QString::fromUtf8(p - n, n);
    }
    case Bajtok: {
        const qsizetype n = qsizetype(olvas(p));
        p += n;
        return QByteArray(p - n, n);
    }
    default: return QVariant();
    }
}

QVariant CompactRows::value(size_t row, int column) const
{
    int kind = Null;
    const char* p = cell(row, column, kind);
    return decode(p, kind);
}

QVariantList CompactRows::row(size_t row) const
{
    QVariantList out;
    out.reserve(m_columns);
    if (m_columns == 0)
        return out;
    int kind = Null;
    const char* p = cell(row, 0, kind);
    const std::uint64_t hely = m_rows.at(row);
    const char* rekord = m_blocks.at(size_t(hely >> 32)).constData() + (hely & 0xffffffff);
    for (int c = 0; c < m_columns; ++c)
        out.append(decode(p, fajta(rekord, c)));
    return out;
}

} // namespace db
