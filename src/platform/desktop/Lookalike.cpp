#include "platform/desktop/Lookalike.h"

#include <memory>
#include <unicode/brkiter.h>
#include <unicode/locid.h>
#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/uniset.h>
#include <unicode/unistr.h>
#include <unicode/uspoof.h>
#include <vector>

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

// What the checker holds against the way a name is written.
constexpr int32_t kIrasEllenorzes = USPOOF_CHAR_LIMIT | USPOOF_RESTRICTION_LEVEL;

struct Zaro {
    void operator()(USpoofChecker* sc) const { uspoof_close(sc); }
};

// One checker for the run, set to the rule of a name: the identifier
// profile's letters, marks and digits and the few signs a name holds between
// them, in one script; and set to tell a mark written twice on one letter,
// which is drawn as the mark once. Its skeletons do not depend on the
// settings.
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
        uspoof_setChecks(c.get(), kIrasEllenorzes | USPOOF_INVISIBLE, &hiba);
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

// A dot above on a letter that has its dot ("i", "j") shows nothing more.
icu::UnicodeString pontNelkul(const icu::UnicodeString& s)
{
    icu::UnicodeString kesz;
    UChar32 elozo = U_SENTINEL;
    karakterenkent(s, [&](UChar32 c) {
        if (!(c == 0x0307 && elozo != U_SENTINEL && u_hasBinaryProperty(elozo, UCHAR_SOFT_DOTTED)))
            kesz.append(c);
        elozo = c;
    });
    return kesz;
}

// The name with its letter case folded.
icu::UnicodeString hajtott(icu::UnicodeString s)
{
    s.foldCase();
    return komponalt(pontNelkul(s));
}

// A mark written again on the letter that already bears it, dropped: it is
// drawn over the first.
icu::UnicodeString ismetlesNelkul(const icu::UnicodeString& s)
{
    icu::UnicodeString kesz;
    icu::UnicodeSet jelek; // the marks on the letter so far
    karakterenkent(s, [&](UChar32 c) {
        if (u_charType(c) != U_NON_SPACING_MARK)
            jelek.clear();
        else if (jelek.contains(c))
            return;
        else
            jelek.add(c);
        kesz.append(c);
    });
    return kesz;
}

// What a reader may take one grapheme cluster (a letter with its marks) for:
// its prototype by ICU's spoof checker, with a mark the checker finds
// written twice counted once, and a dot above on a dotted letter for
// nothing.
icu::UnicodeString vaz(const icu::UnicodeString& betu)
{
    const USpoofChecker* sc = ellenorzo();
    if (!sc)
        return betu;
    UErrorCode hiba = U_ZERO_ERROR;
    icu::UnicodeString v;
    uspoof_getSkeletonUnicodeString(sc, 0, betu, v, &hiba);
    if (U_FAILURE(hiba))
        return betu;
    if (uspoof_check2UnicodeString(sc, betu, nullptr, &hiba) & USPOOF_INVISIBLE)
        v = ismetlesNelkul(v);
    return pontNelkul(v);
}

// The text's grapheme clusters, each as a reader may take it.
std::vector<icu::UnicodeString> betuVazak(const icu::UnicodeString& s)
{
    std::vector<icu::UnicodeString> vazak;
    UErrorCode hiba = U_ZERO_ERROR;
    const std::unique_ptr<icu::BreakIterator> bi(icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), hiba));
    if (U_FAILURE(hiba)) {
        karakterenkent(s, [&](UChar32 c) { vazak.push_back(vaz(icu::UnicodeString(c))); });
        return vazak;
    }
    bi->setText(s);
    for (int32_t eleje = bi->first(), vege = bi->next(); vege != icu::BreakIterator::DONE; eleje = vege, vege = bi->next())
        vazak.push_back(vaz(icu::UnicodeString(s, eleje, vege - eleje)));
    return vazak;
}

icu::UnicodeString nagybetus(icu::UnicodeString s)
{
    return komponalt(s.toUpper(icu::Locale::getRoot()));
}

icu::UnicodeString kisbetus(icu::UnicodeString s)
{
    return komponalt(s.toLower(icu::Locale::getRoot()));
}
} // namespace

bool isPlainName(const QString& text)
{
    const icu::UnicodeString s = komponalt(icuSzoveg(text));
    if (s.isEmpty() || s.startsWith(u' ') || s.endsWith(u' ') || s.indexOf(u"  ") >= 0)
        return false;
    const USpoofChecker* sc = ellenorzo();
    UErrorCode hiba = U_ZERO_ERROR;
    return sc && (uspoof_check2UnicodeString(sc, s, nullptr, &hiba) & kIrasEllenorzes) == 0 && U_SUCCESS(hiba);
}

bool looksAlike(const QString& a, const QString& b)
{
    const icu::UnicodeString x = olvasat(a);
    const icu::UnicodeString y = olvasat(b);
    if (hajtott(x) == hajtott(y))
        return true;
    // Cluster by cluster: each as written against the other as written, in
    // capitals and in small letters; never both changed at once.
    const std::vector<icu::UnicodeString> vx = betuVazak(x);
    const std::vector<icu::UnicodeString> vy = betuVazak(y);
    return vx == vy || vx == betuVazak(nagybetus(y)) || vx == betuVazak(kisbetus(y)) || betuVazak(nagybetus(x)) == vy
           || betuVazak(kisbetus(x)) == vy;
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
