#include "platform/desktop/Lookalike.h"

#include <memory>
#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/uniset.h>
#include <unicode/unistr.h>
#include <unicode/uspoof.h>

namespace desktop {

namespace {
icu::UnicodeString icuSzoveg(const QString& s)
{
    return icu::UnicodeString(reinterpret_cast<const UChar*>(s.utf16()), int32_t(s.size()));
}

icu::UnicodeString komponalt(const icu::UnicodeString& s)
{
    UErrorCode hiba = U_ZERO_ERROR;
    const icu::UnicodeString k = icu::Normalizer2::getNFCInstance(hiba)->normalize(s, hiba);
    return U_SUCCESS(hiba) ? k : s;
}

template <typename F>
void karakterenkent(const icu::UnicodeString& s, F f)
{
    for (int32_t i = 0; i < s.length(); i = s.moveIndex32(i, 1))
        f(s.char32At(i));
}

struct Zaro {
    void operator()(USpoofChecker* sc) const { uspoof_close(sc); }
};

// One checker for the run, set to the rule of a name: the identifier
// profile's letters, marks and digits and the few signs a name holds between
// them, in one script. Its skeletons do not depend on the settings.
const USpoofChecker* ellenorzo()
{
    static const std::unique_ptr<USpoofChecker, Zaro> sc([]() -> USpoofChecker* {
        UErrorCode hiba = U_ZERO_ERROR;
        std::unique_ptr<USpoofChecker, Zaro> c(uspoof_open(&hiba));
        icu::UnicodeSet nevBetui(icu::UnicodeString(u"[[:L:][:M:][:Nd:]]"), hiba);
        if (U_FAILURE(hiba))
            return nullptr;
        nevBetui.retainAll(*uspoof_getRecommendedUnicodeSet(&hiba));
        nevBetui.add(u' ').add(u'.').add(u'-').add(u'\'');
        uspoof_setAllowedUnicodeSet(c.get(), &nevBetui, &hiba);
        uspoof_setRestrictionLevel(c.get(), USPOOF_SINGLE_SCRIPT_RESTRICTIVE);
        uspoof_setChecks(c.get(), USPOOF_CHAR_LIMIT | USPOOF_RESTRICTION_LEVEL, &hiba);
        return U_SUCCESS(hiba) ? c.release() : nullptr;
    }());
    return sc.get();
}

// A character that shows as blank room: a space of any width, a line break,
// or the blank Braille cell, the one graphic character that draws nothing.
bool ures(UChar32 c)
{
    return u_isUWhiteSpace(c) || u_charType(c) == U_SPACE_SEPARATOR || c == 0x2800;
}

// A character that shows nothing, or nothing a reader can see as what it is
// (the plain space aside).
bool invisible(UChar32 c)
{
    if (c == U' ')
        return false;
    switch (u_charType(c)) {
    case U_CONTROL_CHAR:
    case U_FORMAT_CHAR:
    case U_LINE_SEPARATOR:
    case U_PARAGRAPH_SEPARATOR:
    case U_SURROGATE: // half of a pair, alone
    case U_PRIVATE_USE_CHAR:
    case U_UNASSIGNED: // the noncharacters too
        return true;
    default:
        break;
    }
    return ures(c) || u_hasBinaryProperty(c, UCHAR_DEFAULT_IGNORABLE_CODE_POINT);
}

// The name as a reader reads it: a blank for a space, blanks at either end
// for nothing and a run inside for one space, a character that shows nothing
// for nothing; composed.
icu::UnicodeString olvasat(const QString& text)
{
    icu::UnicodeString s;
    bool szokoz = false;
    karakterenkent(icuSzoveg(text), [&](UChar32 c) {
        if (ures(c)) {
            szokoz = !s.isEmpty();
        } else if (!invisible(c)) {
            if (szokoz)
                s.append(u' ');
            szokoz = false;
            s.append(c);
        }
    });
    return komponalt(s);
}

// The name with its letter case folded. An "i" or a "j" shows its dot
// whether a dot above follows or not.
icu::UnicodeString hajtott(icu::UnicodeString s)
{
    s.foldCase();
    icu::UnicodeString kesz;
    UChar32 elozo = U_SENTINEL;
    karakterenkent(s, [&](UChar32 c) {
        if (!(c == 0x0307 && elozo != U_SENTINEL && u_hasBinaryProperty(elozo, UCHAR_SOFT_DOTTED)))
            kesz.append(c);
        elozo = c;
    });
    return komponalt(kesz);
}

// The prototype of what a character may be taken for, as written.
icu::UnicodeString vaz(UChar32 c)
{
    const icu::UnicodeString s(c);
    const USpoofChecker* sc = ellenorzo();
    if (!sc)
        return s;
    UErrorCode hiba = U_ZERO_ERROR;
    icu::UnicodeString v;
    uspoof_getSkeletonUnicodeString(sc, 0, s, v, &hiba);
    return U_SUCCESS(hiba) ? v : s;
}

// Whether the two differ, character by character in place, only by
// characters drawn alike.
bool csakHasonloBetukben(const icu::UnicodeString& a, const icu::UnicodeString& b)
{
    if (a.countChar32() != b.countChar32())
        return false;
    for (int32_t i = 0, j = 0; i < a.length(); i = a.moveIndex32(i, 1), j = b.moveIndex32(j, 1)) {
        const UChar32 c = a.char32At(i);
        const UChar32 d = b.char32At(j);
        if (c != d && vaz(c) != vaz(d))
            return false;
    }
    return true;
}
} // namespace

bool isPlainName(const QString& text)
{
    const icu::UnicodeString s = komponalt(icuSzoveg(text));
    if (s.isEmpty() || s.startsWith(u' ') || s.endsWith(u' ') || s.indexOf(u"  ") >= 0)
        return false;
    const USpoofChecker* sc = ellenorzo();
    UErrorCode hiba = U_ZERO_ERROR;
    return sc && uspoof_check2UnicodeString(sc, s, nullptr, &hiba) == 0 && U_SUCCESS(hiba);
}

bool looksAlike(const QString& a, const QString& b)
{
    const icu::UnicodeString x = olvasat(a);
    const icu::UnicodeString y = olvasat(b);
    return hajtott(x) == hajtott(y) || csakHasonloBetukben(x, y);
}

namespace {
template <typename Pred>
bool anyCharacter(const QString& text, Pred pred)
{
    bool van = false;
    karakterenkent(icuSzoveg(text), [&](UChar32 c) { van = van || pred(c); });
    return van;
}
} // namespace

bool hasInvisibleCharacter(const QString& text)
{
    return anyCharacter(text, invisible);
}

bool showsNothing(const QString& text)
{
    return !anyCharacter(text, [](UChar32 c) { return c != U' ' && !invisible(c); });
}

} // namespace desktop
