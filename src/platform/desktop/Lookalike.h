#pragma once
#include <QString>

namespace desktop {

// Whether a reader could take one text for the other. Each text is mapped to
// its skeleton twice: as written, and with its letter case folded first;
// the texts look alike when either pair of skeletons is equal. A skeleton is
// the text in its compatibility form (a full-width or a ligature letter is
// the letter itself, a decomposed "a" + U+0301 is "á"), every character
// mapped by ICU's spoof checker to the prototype of what it may be mistaken
// for (a Cyrillic "а" for "a", the digit "0" for the letter "O", a capital
// "I" for a small "l"), then case-folded; a character that shows nothing (a
// zero-width space) counts for nothing, nor does the dot that an "i" carries
// anyway (a Turkish "İ" folds to "i" and a dot); blanks at either end count
// for nothing, and a run of them inside for one space.
//
// Both comparisons are needed: only folding first takes "ilona" for "Ilona"
// (whose capital's prototype is "l") and a Turkish "İ" for an "i"; only as
// written is a capital of another script its Latin twin (the Cyrillic "К"
// folds to a "к" that is no "k") and a capital "I" the "l" it looks like.
bool looksAlike(const QString& a, const QString& b);

// Whether the text holds a character that shows nothing, or nothing a reader
// can see as what it is: a control or a format character (zero-width spaces
// and joiners, bidirectional marks), a character Unicode asks to be ignored
// when it is shown (fillers, variation selectors, the soft hyphen), a line or
// paragraph separator, a blank other than the plain space (the no-break
// space and the other typographic spaces), or half of a surrogate pair alone.
bool hasInvisibleCharacter(const QString& text);

// Whether a reader sees nothing of the text: it is empty, or holds only
// blanks and characters that show nothing (above).
bool showsNothing(const QString& text);

} // namespace desktop
