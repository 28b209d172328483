#include "platform/desktop/Lookalike.h"

#include <memory>
#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/uspoof.h>

namespace desktop {

namespace {
icu::UnicodeString icuSzoveg(const QString& s)
{
    return icu::UnicodeString(reinterpret_cast<const UChar*>(s.utf16()), int32_t(s.size()));
}

struct Zaro {
    void operator()(USpoofChecker* sc) const { uspoof_close(sc); }
};

// One checker for the run: its skeletons need no settings.
const USpoofChecker* ellenorzo()
{
    static const std::unique_ptr<USpoofChecker, Zaro> sc([] {
        UErrorCode hiba = U_ZERO_ERROR;
        USpoofChecker* c = uspoof_open(&hiba);
        return U_SUCCESS(hiba) ? c : nullptr;
    }());
    return sc.get();
}

// The skeleton of a text, its case folded first or taken as written.
QString skeleton(const QString& text, bool foldFirst)
{
    UErrorCode hiba = U_ZERO_ERROR;
    const icu::Normalizer2* hajtas = icu::Normalizer2::getNFKCCasefoldInstance(hiba);
    const icu::Normalizer2* kompatibilis = icu::Normalizer2::getNFKCInstance(hiba);
    if (U_FAILURE(hiba))
        return text.toCaseFolded().simplified();
    icu::UnicodeString s = (foldFirst ? hajtas : kompatibilis)->normalize(icuSzoveg(text), hiba);
    if (const USpoofChecker* sc = ellenorzo(); sc && U_SUCCESS(hiba)) {
        icu::UnicodeString vaz;
        uspoof_getSkeletonUnicodeString(sc, 0, s, vaz, &hiba);
        if (U_SUCCESS(hiba))
            s = vaz;
    }
    // Folded at the end as well: the prototype of a digit may be a capital
    // ("0" is "O").
    s = hajtas->normalize(s, hiba);
    if (U_FAILURE(hiba))
        return text.toCaseFolded().simplified();
    // An "i" or a "j" shows its dot whether a dot above follows or not.
    icu::UnicodeString kesz;
    UChar32 elozo = U_SENTINEL;
    for (int32_t i = 0; i < s.length(); i = s.moveIndex32(i, 1)) {
        const UChar32 c = s.char32At(i);
        if (!(c == 0x0307 && elozo != U_SENTINEL && u_hasBinaryProperty(elozo, UCHAR_SOFT_DOTTED)))
            kesz.append(c);
        elozo = c;
    }
    return QString(reinterpret_cast<const QChar*>(kesz.getBuffer()), kesz.length()).simplified();
}
} // namespace

bool looksAlike(const QString& a, const QString& b)
{
    return skeleton(a, false) == skeleton(b, false) || skeleton(a, true) == skeleton(b, true);
}

namespace {
// A character that shows nothing, or nothing a reader can see as what it is
// (the plain space aside).
bool invisible(UChar32 c)
{
    switch (u_charType(c)) {
    case U_CONTROL_CHAR:
    case U_FORMAT_CHAR:
    case U_SPACE_SEPARATOR:
    case U_LINE_SEPARATOR:
    case U_PARAGRAPH_SEPARATOR:
    case U_SURROGATE: // half of a pair, alone
        return c != U' ';
    default:
        break;
    }
    return u_hasBinaryProperty(c, UCHAR_DEFAULT_IGNORABLE_CODE_POINT) || (c != U' ' && u_isWhitespace(c));
}

template <typename Pred>
bool anyCharacter(const QString& text, Pred pred)
{
    const icu::UnicodeString s = icuSzoveg(text);
    for (int32_t i = 0; i < s.length(); i = s.moveIndex32(i, 1))
        if (pred(s.char32At(i)))
            return true;
    return false;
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
