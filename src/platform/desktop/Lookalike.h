#pragma once
#include <QString>

namespace desktop {

// Texts that a reader cannot tell apart. Two texts look alike when their
// skeletons are equal: each text case-folded in its compatibility form, then
// mapped by ICU's spoof checker to the prototype of every character it may
// be mistaken for (a Cyrillic "а" or a full-width "ａ" for "a", a decomposed
// "a" + U+0301 for "á", the digit "0" for the letter "O"), and folded again;
// a character that shows nothing (a zero-width space) counts for nothing.
QString lookalikeSkeleton(const QString& text);
bool looksAlike(const QString& a, const QString& b);

// Whether the text holds a character that shows nothing, or nothing a reader
// can see as what it is: a control or a format character (zero-width spaces
// and joiners, bidirectional marks), a character Unicode asks to be ignored
// when it is shown (fillers, variation selectors, the soft hyphen), a line or
// paragraph separator, a blank other than the plain space (the no-break
// space and the other typographic spaces), or half of a surrogate pair alone.
bool hasInvisibleCharacter(const QString& text);

} // namespace desktop
