#include "platform/db/HuCollation.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <sqlite3.h>
#include <unicode/ucol.h>
#include <unicode/ucoleitr.h>
#include <unicode/uset.h>
#include <unicode/utf16.h>
#include <vector>

// The comparison is ICU's Hungarian collator at secondary strength (letter
// case does not count, accents do), with canonical normalisation and
// punctuation counting, as Qt's QCollator for "hu_HU" without case
// sensitivity sets it up.
//
// Most comparisons are decided at the first letter where the two texts part,
// by the primary weight of each letter. For the letters, digits and signs
// below U+0180, and for the letters that ICU reads from two or three of them
// (its contractions: the Hungarian "cs", "dzs", "sz" ...), those weights are
// ranked once, from the collator itself, into a table. From the point where
// the texts part the letters are read as ICU reads them (the longest
// contraction first), and the table decides when every letter read is in it
// and their primary weights differ. Every other comparison (texts equal but
// for accents or case, other scripts, a doubled "ccs" that stands for two
// letters, a parting inside a contraction) goes to the collator. The table
// is made after the first 20,000 comparisons of the process, so that a short
// job does not pay for its making.

namespace {

constexpr int kTabla = 0x180;

// A contraction that begins with a character of the table.
struct Osszevonas {
    std::vector<int> jelek;  // its characters (the first one included)
    unsigned short rang = 0; // its primary rank; 0: not one letter of the table
};

void beallit(UCollator* c, UColAttributeValue erosseg)
{
    UErrorCode st = U_ZERO_ERROR;
    ucol_setAttribute(c, UCOL_NORMALIZATION_MODE, UCOL_ON, &st);
    ucol_setAttribute(c, UCOL_STRENGTH, erosseg, &st);
    ucol_setAttribute(c, UCOL_NUMERIC_COLLATION, UCOL_OFF, &st);
    ucol_setAttribute(c, UCOL_ALTERNATE_HANDLING, UCOL_NON_IGNORABLE, &st);
}

// The collator itself, for the process; null when ICU cannot open it.
UCollator* huCollator()
{
    static UCollator* const c = [] {
        UErrorCode st = U_ZERO_ERROR;
        UCollator* u = ucol_open("hu_HU", &st);
        if (U_FAILURE(st) || !u)
            return static_cast<UCollator*>(nullptr);
        beallit(u, UCOL_SECONDARY);
        return u;
    }();
    return c;
}

struct HuTabla {
    UCollator* collator = nullptr;
    unsigned short rang[kTabla] = {};           // primary rank; 0: not in the table
    std::vector<bool> osszetett = std::vector<bool>(size_t(kTabla) * kTabla); // (a, b) neighbours in a contraction
    bool vanOsszevonas[kTabla] = {};                   // some contraction begins with it
    std::vector<Osszevonas> kezdodo[kTabla];    // those that go on in the table, longest first

    bool egyutt(int a, int b) const { return osszetett[size_t(a) * kTabla + size_t(b)]; }

    HuTabla()
    {
        collator = huCollator();
        if (!collator)
            return;

        UErrorCode pst = U_ZERO_ERROR;
        UCollator* elsodleges = ucol_open("hu_HU", &pst);
        if (U_FAILURE(pst) || !elsodleges)
            return;
        beallit(elsodleges, UCOL_PRIMARY);

        // The contractions, and every two neighbours inside one.
        UErrorCode cst = U_ZERO_ERROR;
        USet* osszevont = uset_openEmpty();
        ucol_getContractionsAndExpansions(collator, osszevont, nullptr, true, &cst);
        bool ismert = U_SUCCESS(cst);
        const int32_t n = ismert ? uset_getItemCount(osszevont) : 0;
        for (int32_t i = 0; i < n; ++i) {
            UChar32 kezd = 0, veg = 0;
            UChar s[64];
            UErrorCode ist = U_ZERO_ERROR;
            const int32_t len = uset_getItem(osszevont, i, &kezd, &veg, s, 64, &ist);
            if (U_FAILURE(ist)) {
                ismert = false;
                break;
            }
            if (len <= 0)
                continue;
            Osszevonas o;
            for (int32_t k = 0; k < len;) {
                UChar32 c;
                U16_NEXT(s, k, len, c);
                if (!o.jelek.empty() && o.jelek.back() < kTabla && c < kTabla)
                    osszetett[size_t(o.jelek.back()) * kTabla + size_t(c)] = true;
                o.jelek.push_back(int(c));
            }
            // Only those of two or more characters of the table can be read
            // from the table; a text where another one may stand is
            // handed to ICU (see betu()).
            if (o.jelek.size() >= 2 && o.jelek[0] < kTabla) {
                vanOsszevonas[o.jelek[0]] = true;
                if (o.jelek[1] < kTabla)
                    kezdodo[o.jelek[0]].push_back(o);
            }
        }
        uset_close(osszevont);
        if (!ismert) {
            // Nothing known of the joined letters: every comparison goes to ICU.
            ucol_close(elsodleges);
            return;
        }

        // The letters that make exactly one primary weight: single
        // characters, and contractions of characters of the table.
        struct Betu {
            std::vector<UChar> szoveg;
            unsigned short* rang;
        };
        std::vector<Betu> betuk;
        for (int c = 0x20; c < kTabla; ++c) {
            const UChar u = UChar(c);
            if ((c < 0x7f || c >= 0xa0) && egyElsodleges(&u, 1))
                betuk.push_back({{u}, &rang[c]});
        }
        for (auto& lista : kezdodo) {
            std::stable_sort(lista.begin(), lista.end(),
                             [](const Osszevonas& x, const Osszevonas& y) { return x.jelek.size() > y.jelek.size(); });
            for (Osszevonas& o : lista) {
                std::vector<UChar> sz;
                bool tablaban = true;
                for (int c : o.jelek) {
                    tablaban = tablaban && c < kTabla;
                    sz.push_back(UChar(c));
                }
                if (tablaban && egyElsodleges(sz.data(), int32_t(sz.size())))
                    betuk.push_back({sz, &o.rang});
            }
        }
        auto kisebb = [&](const Betu& x, const Betu& y) {
            return ucol_strcoll(elsodleges, x.szoveg.data(), int32_t(x.szoveg.size()), y.szoveg.data(),
                                int32_t(y.szoveg.size()))
                   == UCOL_LESS;
        };
        std::vector<size_t> sorrend(betuk.size());
        for (size_t i = 0; i < sorrend.size(); ++i)
            sorrend[i] = i;
        std::stable_sort(sorrend.begin(), sorrend.end(), [&](size_t x, size_t y) { return kisebb(betuk[x], betuk[y]); });
        unsigned short r = 0;
        for (size_t i = 0; i < sorrend.size(); ++i) {
            if (i == 0 || kisebb(betuk[sorrend[i - 1]], betuk[sorrend[i]]))
                ++r;
            *betuk[sorrend[i]].rang = r;
        }
        ucol_close(elsodleges);
    }

    // One collation element with a primary weight, first, and the rest only
    // accents (no second letter, as "æ", "ß" or "ccs" would make).
    bool egyElsodleges(const UChar* s, int32_t len) const
    {
        UErrorCode st = U_ZERO_ERROR;
        UCollationElements* it = ucol_openElements(collator, s, len, &st);
        if (U_FAILURE(st) || !it)
            return false;
        int elsodlegesek = 0;
        bool elsoAz = false;
        for (int i = 0;; ++i) {
            const int32_t ce = ucol_next(it, &st);
            if (ce == UCOL_NULLORDER || U_FAILURE(st))
                break;
            const bool folytatas = (ce & 0xC0) == 0xC0;
            if (ucol_primaryOrder(ce) != 0 && !folytatas) {
                ++elsodlegesek;
                if (i == 0)
                    elsoAz = true;
            }
        }
        ucol_closeElements(it);
        return U_SUCCESS(st) && elsodlegesek == 1 && elsoAz;
    }
};

// The table, once enough comparisons have been made for its making (a few
// milliseconds) to pay: a short job compares through ICU alone.
const HuTabla* tabla()
{
    constexpr unsigned kElotte = 20000;
    static std::atomic<unsigned> szamlalo{0};
    if (szamlalo.load(std::memory_order_relaxed) < kElotte) {
        szamlalo.fetch_add(1, std::memory_order_relaxed);
        return nullptr;
    }
    static const HuTabla t;
    return &t;
}

struct Utf8 {
    using Unit = unsigned char;
    static bool folytatas(Unit u) { return (u & 0xC0) == 0x80; }
    // The code point at s[i] (i < n), moving i past it; anything that lies
    // outside the table (or is malformed) gives kTabla.
    static int kovetkezo(const Unit* s, int n, int& i)
    {
        const Unit u = s[i];
        if (u < 0x80) {
            ++i;
            return u;
        }
        if ((u & 0xE0) == 0xC0 && i + 1 < n && folytatas(s[i + 1])) {
            const int c = ((u & 0x1F) << 6) | (s[i + 1] & 0x3F);
            i += 2;
            return c >= 0x80 && c < kTabla ? c : kTabla;
        }
        ++i;
        return kTabla;
    }
};

struct Utf16 {
    using Unit = unsigned short;
    static bool folytatas(Unit u) { return u >= 0xDC00 && u <= 0xDFFF; }
    static int kovetkezo(const Unit* s, int, int& i)
    {
        const int c = s[i++];
        return c < kTabla ? c : kTabla;
    }
};

// The primary rank of the letter at s[i] (i < n), as ICU reads it: the
// longest contraction that begins there, else the character alone; i moves
// past it. 0 when the table does not know it.
template <class K>
int betu(const HuTabla& t, const typename K::Unit* s, int n, int& i)
{
    const int c = K::kovetkezo(s, n, i);
    if (c >= kTabla)
        return 0;
    if (!t.vanOsszevonas[c] || i >= n)
        return t.rang[c];
    int k = i;
    const int kov = K::kovetkezo(s, n, k);
    if (kov >= kTabla)
        return 0; // a contraction might take it
    if (!t.egyutt(c, kov))
        return t.rang[c];
    for (const Osszevonas& o : t.kezdodo[c]) {
        if (o.jelek[1] != kov)
            continue;
        int m = k;
        size_t x = 2;
        for (; x < o.jelek.size() && m < n; ++x)
            if (K::kovetkezo(s, n, m) != o.jelek[x])
                break;
        if (x == o.jelek.size()) {
            i = m;
            return o.rang;
        }
    }
    return t.rang[c];
}

// The table's answer, or `biztos` false when the collator must decide.
template <class K>
int tablaSzerint(const HuTabla& t, const typename K::Unit* a, int la, const typename K::Unit* b, int lb, bool& biztos)
{
    biztos = false;
    const int m = std::min(la, lb);
    int n = 0;
    constexpr int szo = int(8 / sizeof(typename K::Unit));
    while (n + szo <= m && std::memcmp(a + n, b + n, 8) == 0)
        n += szo;
    while (n < m && a[n] == b[n])
        ++n;
    if (n == la && n == lb) {
        biztos = true;
        return 0;
    }
    // Back to the start of the character where they part; no contraction may
    // join it to the one before (then ICU reads a letter from both sides of
    // the parting).
    while (n > 0 && K::folytatas(n < la ? a[n] : b[n]))
        --n;
    if (n > 0) {
        int p = n - 1;
        while (p > 0 && K::folytatas(a[p]))
            --p;
        int q = p;
        const int elozo = K::kovetkezo(a, la, q);
        if (elozo >= kTabla || q != n)
            return 0;
        int ka = n, kb = n;
        const int ca = n < la ? K::kovetkezo(a, la, ka) : -1;
        const int cb = n < lb ? K::kovetkezo(b, lb, kb) : -1;
        if ((ca >= 0 && (ca >= kTabla || t.egyutt(elozo, ca))) || (cb >= 0 && (cb >= kTabla || t.egyutt(elozo, cb))))
            return 0;
    }
    int i = n, j = n;
    for (;;) {
        const bool vegeA = i >= la, vegeB = j >= lb;
        if (vegeA && vegeB)
            return 0; // equal but for accents or case
        int ra = 0, rb = 0;
        if (!vegeA && (ra = betu<K>(t, a, la, i)) == 0)
            return 0;
        if (!vegeB && (rb = betu<K>(t, b, lb, j)) == 0)
            return 0;
        if (vegeA || vegeB || ra != rb) {
            biztos = true;
            return vegeA ? -1 : (vegeB ? 1 : (ra < rb ? -1 : 1));
        }
    }
}

int elojel(int r)
{
    return r < 0 ? -1 : (r > 0 ? 1 : 0);
}

// Without a collator (ICU could not open it): the bytes, so that the order
// is at least total.
template <class U>
int bajtonkent(const U* a, int la, const U* b, int lb)
{
    const int r = std::memcmp(a, b, size_t(std::min(la, lb)) * sizeof(U));
    return r != 0 ? elojel(r) : elojel(la - lb);
}

int osszehasonlitasUtf8(const char* a, int lenA, const char* b, int lenB)
{
    if (lenA == 0 || lenB == 0)
        return lenA == lenB ? 0 : (lenA == 0 ? -1 : 1);
    if (lenA == lenB && std::memcmp(a, b, size_t(lenA)) == 0)
        return 0;
    if (const HuTabla* t = tabla()) {
        bool biztos = false;
        const int r = tablaSzerint<Utf8>(*t, reinterpret_cast<const unsigned char*>(a), lenA,
                                         reinterpret_cast<const unsigned char*>(b), lenB, biztos);
        if (biztos)
            return r;
    }
    UCollator* c = huCollator();
    if (!c)
        return bajtonkent(a, lenA, b, lenB);
    UErrorCode st = U_ZERO_ERROR;
    return elojel(ucol_strcollUTF8(c, a, lenA, b, lenB, &st));
}

int compareUtf8(void*, int lenA, const void* a, int lenB, const void* b)
{
    return osszehasonlitasUtf8(static_cast<const char*>(a), lenA, static_cast<const char*>(b), lenB);
}

} // namespace

extern "C" int polvex_hu_compare_utf8(const char* a, int lenA, const char* b, int lenB)
{
    return osszehasonlitasUtf8(a, lenA, b, lenB);
}

extern "C" int polvex_hu_compare_utf16(const unsigned short* a, int lenA, const unsigned short* b, int lenB)
{
    if (lenA == 0 || lenB == 0)
        return lenA == lenB ? 0 : (lenA == 0 ? -1 : 1);
    if (lenA == lenB && std::memcmp(a, b, size_t(lenA) * 2) == 0)
        return 0;
    if (const HuTabla* t = tabla()) {
        bool biztos = false;
        const int r = tablaSzerint<Utf16>(*t, a, lenA, b, lenB, biztos);
        if (biztos)
            return r;
    }
    UCollator* c = huCollator();
    if (!c)
        return bajtonkent(a, lenA, b, lenB);
    return elojel(ucol_strcoll(c, reinterpret_cast<const UChar*>(a), lenA, reinterpret_cast<const UChar*>(b), lenB));
}

extern "C" int polvex_register_hu_collation(sqlite3* db)
{
    return sqlite3_create_collation_v2(db, "HU", SQLITE_UTF8, nullptr, compareUtf8, nullptr);
}
