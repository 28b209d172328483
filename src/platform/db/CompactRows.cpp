#include "platform/db/CompactRows.h"

#include "platform/db/DbError.h"
#include "platform/db/Statement.h"

#include <sqlite3.h>

#include <bit>
#include <cmath>
#include <cstring>
#include <string>

namespace db {

namespace {

constexpr qsizetype kBlock = qsizetype(1) << 20; // the bytes of one block
constexpr int kSzovegHelyek = 16384;             // the texts of a column remembered in a block
constexpr int kFajtaHelyek = 64;                 // the records' kinds remembered in a block
constexpr qsizetype kFajtaTav = 16384;           // how far back a record's kinds are referred to

// The kinds of a cell.
enum Fajta : char { Null, Egesz, Valos, EgeszValos, Szoveg, Bajtok, Datum };

// A record begins with 0 and the kinds of its cells, two a byte, or with
// the distance back to a record of the block that holds the same kinds so.
// A text's value is its length times two, then its bytes; or, for a text
// that an earlier record of the block holds in the same column, the
// distance back from this record's beginning to that text's length, times
// two, plus one.

void varint(std::string& b, std::uint64_t n)
{
    while (n >= 0x80) {
        b.push_back(char((n & 0x7f) | 0x80));
        n >>= 7;
    }
    b.push_back(char(n));
}

// A hash of a few bytes, for the slots of the texts met.
std::uint64_t hash(const char* p, size_t n)
{
    std::uint64_t h = 0x9e3779b97f4a7c15ULL ^ n;
    for (; n >= 8; p += 8, n -= 8) {
        std::uint64_t w;
        std::memcpy(&w, p, 8);
        h = (h ^ w) * 0xff51afd7ed558ccdULL;
    }
    std::uint64_t w = 0;
    if (n > 0) // an empty text's bytes may stand at no address
        std::memcpy(&w, p, n);
    h = (h ^ w) * 0xff51afd7ed558ccdULL;
    h = (h ^ (h >> 33)) * 0xc4ceb9fe1a85ec53ULL;
    return h ^ (h >> 33);
}

int varintHossz(std::uint64_t n)
{
    int h = 1;
    for (; n >= 0x80; n >>= 7)
        ++h;
    return h;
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

// A cell's kind among a record's kinds.
int fajta(const char* fajtak, int c)
{
    return (static_cast<unsigned char>(fajtak[c / 2]) >> (4 * (c % 2))) & 0x0f;
}

// Skips a cell's value; the next cell's value stands after it.
void atlep(const char*& p, int f)
{
    switch (f) {
    case Egesz:
    case EgeszValos:
    case Datum: olvas(p); break;
    case Valos: p += 8; break;
    case Szoveg:
        if (const std::uint64_t v = olvas(p); !(v & 1))
            p += qsizetype(v >> 1);
        break;
    case Bajtok: p += olvas(p); break;
    default: break;
    }
}

// A record's kinds, and where its values begin.
const char* fajtai(const char* rekord, const char*& ertekek, int columns)
{
    const char* p = rekord;
    const std::uint64_t vissza = olvas(p);
    if (vissza == 0) {
        ertekek = p + (columns + 1) / 2;
        return p;
    }
    ertekek = p;
    return rekord - vissza + 1; // after the 0 of the record that holds them
}

} // namespace

CompactRows CompactRows::read(Statement& st)
{
    return read(st, nullptr);
}

CompactRows CompactRows::read(Statement& st, const std::vector<std::uint32_t>& places)
{
    return read(st, &places);
}

CompactRows CompactRows::read(Statement& st, const std::vector<std::uint32_t>* places)
{
    CompactRows rows(st.columnCount());
    rows.start();
    if (places)
        rows.m_rows.resize(places->size());
    size_t n = 0;
    while (st.step()) {
        if (!places) {
            rows.m_rows.push_back(rows.append(st));
        } else if (n < places->size()) {
            rows.m_rows[(*places)[n++]] = rows.append(st);
        } else {
            n = places->size() + 1; // more rows than places
            break;
        }
    }
    if (places && n != places->size())
        throw DbError(DbError::Kind::Query, QStringLiteral("A lekérdezés sorai olvasás közben megváltoztak."));
    rows.m_szovegek = {};
    rows.m_fajtak = {};
    rows.m_rekord = {};
    rows.m_ertekek = {};
    return rows;
}

void CompactRows::start()
{
    // A text column's slots are made when its first text comes.
    m_szovegek.resize(size_t(m_columns));
    for (std::vector<Hely>& s : m_szovegek)
        if (!s.empty())
            s.assign(s.size(), Hely{});
    m_fajtak.assign(kFajtaHelyek, Hely{});
}

bool CompactRows::same(const Hely& h, std::uint32_t ujjlenyomat, const char* p, int n) const
{
    if (h.hely < 0 || h.hossz != n || h.ujjlenyomat != ujjlenyomat)
        return false;
    const char* q = m_blocks.back().constData() + h.hely;
    olvas(q);
    return n == 0 || std::memcmp(q, p, size_t(n)) == 0;
}

void CompactRows::encode(const Statement& st, qsizetype kezdet)
{
    std::string& fajtak = m_rekord;
    fajtak.assign(size_t(m_columns + 1) / 2, '\0');
    m_ertekek.clear();
    m_uj.clear();
    const auto jel = [&fajtak](int c, Fajta f) { fajtak[c / 2] = char(fajtak[c / 2] | (f << (4 * (c % 2)))); };
    for (int c = 0; c < m_columns; ++c) {
        switch (st.type(c)) {
        case SQLITE_INTEGER:
            jel(c, Egesz);
            varint(m_ertekek, zigzag(st.int64(c)));
            break;
        case SQLITE_FLOAT: {
            const double d = st.real(c);
            if (std::trunc(d) == d && std::fabs(d) < 9007199254740992.0 && !(d == 0 && std::signbit(d))) {
                jel(c, EgeszValos);
                varint(m_ertekek, zigzag(std::int64_t(d)));
            } else {
                jel(c, Valos);
                const auto bitek = std::bit_cast<std::uint64_t>(d);
                m_ertekek.append(reinterpret_cast<const char*>(&bitek), 8);
            }
            break;
        }
        case SQLITE_TEXT: {
            int n = 0;
            const char* p = st.bytes(c, &n);
            if (const std::int64_t d = datumSzam(p, n); d >= 0) {
                jel(c, Datum);
                varint(m_ertekek, std::uint64_t(d));
                break;
            }
            jel(c, Szoveg);
            std::vector<Hely>& helyek = m_szovegek[size_t(c)];
            if (helyek.empty())
                helyek.resize(kSzovegHelyek);
            const std::uint64_t hs = hash(p, size_t(n));
            const auto ujj = std::uint32_t(hs >> 32);
            Hely& h = helyek[hs & (kSzovegHelyek - 1)];
            const std::uint64_t vissza = h.hely >= 0 && h.hely < kezdet ? (std::uint64_t(kezdet - h.hely) << 1) | 1 : 0;
            if (vissza && varintHossz(vissza) < varintHossz(std::uint64_t(n) << 1) + n && same(h, ujj, p, n)) {
                varint(m_ertekek, vissza);
            } else {
                m_uj.emplace_back(&h, qsizetype(m_ertekek.size()));
                h = Hely{-1, n, ujj}; // its place is known once the record's beginning is
                varint(m_ertekek, std::uint64_t(n) << 1);
                if (n > 0)
                    m_ertekek.append(p, size_t(n));
            }
            break;
        }
        case SQLITE_BLOB: {
            int n = 0;
            const char* p = st.bytes(c, &n);
            jel(c, Bajtok);
            varint(m_ertekek, std::uint64_t(n));
            if (n > 0)
                m_ertekek.append(p, size_t(n));
            break;
        }
        default: break; // Null: the kind alone
        }
    }

    // The kinds: a reference to a recent record with the same ones, else
    // the kinds themselves.
    Hely& f = m_fajtak[hash(fajtak.data(), fajtak.size()) & (kFajtaHelyek - 1)];
    if (f.hely >= 0 && f.hely < kezdet && kezdet - f.hely < kFajtaTav
        && std::memcmp(m_blocks.back().constData() + f.hely + 1, fajtak.data(), fajtak.size()) == 0) {
        fajtak.clear();
        varint(fajtak, std::uint64_t(kezdet - f.hely));
    } else {
        f = Hely{std::int32_t(kezdet), std::int32_t(fajtak.size())};
        fajtak.insert(fajtak.begin(), '\0');
    }
    for (auto& [h, hely] : m_uj)
        h->hely = std::int32_t(kezdet + qsizetype(fajtak.size()) + hely);
    fajtak.append(m_ertekek);
}

std::uint64_t CompactRows::append(const Statement& st)
{
    qsizetype kezdet = m_blocks.empty() ? 0 : m_blocks.back().size();
    if (!m_blocks.empty())
        encode(st, kezdet);
    const auto hossz = qsizetype(m_rekord.size());
    if (m_blocks.empty() || kezdet + hossz > m_blocks.back().capacity()) {
        // A new block: nothing in it refers to the old one.
        m_blocks.emplace_back();
        m_blocks.back().reserve(kBlock);
        kezdet = 0;
        start();
        encode(st, kezdet);
        if (qsizetype(m_rekord.size()) > m_blocks.back().capacity())
            m_blocks.back().reserve(qsizetype(m_rekord.size()));
    }
    m_blocks.back().append(m_rekord.data(), qsizetype(m_rekord.size()));
    return (std::uint64_t(m_blocks.size() - 1) << 32) | std::uint64_t(kezdet);
}

const char* CompactRows::cell(size_t row, int column, int& kind, const char*& rekord) const
{
    const std::uint64_t hely = m_rows.at(row);
    rekord = m_blocks.at(size_t(hely >> 32)).constData() + (hely & 0xffffffff);
    const char* p = nullptr;
    const char* fajtak = fajtai(rekord, p, m_columns);
    for (int c = 0; c < column; ++c)
        atlep(p, fajta(fajtak, c));
    kind = fajta(fajtak, column);
    return p;
}

// A cell's value, and the next cell's after it.
QVariant CompactRows::decode(const char*& p, int kind, const char* rekord)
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
    case Szoveg: {
        const std::uint64_t v = olvas(p);
        if (v & 1) {
            // The text of an earlier record, whose length stands that far back.
            const char* q = rekord - qsizetype(v >> 1);
            const qsizetype n = qsizetype(olvas(q) >> 1);
            return QString::fromUtf8(q, n);
        }
        const qsizetype n = qsizetype(v >> 1);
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
    const char* rekord = nullptr;
    const char* p = cell(row, column, kind, rekord);
    return decode(p, kind, rekord);
}

QVariantList CompactRows::row(size_t row) const
{
    QVariantList out;
    out.reserve(m_columns);
    if (m_columns == 0)
        return out;
    const std::uint64_t hely = m_rows.at(row);
    const char* rekord = m_blocks.at(size_t(hely >> 32)).constData() + (hely & 0xffffffff);
    const char* p = nullptr;
    const char* fajtak = fajtai(rekord, p, m_columns);
    for (int c = 0; c < m_columns; ++c)
        out.append(decode(p, fajta(fajtak, c), rekord));
    return out;
}

} // namespace db
