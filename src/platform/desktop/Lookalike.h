#pragma once
#include <QString>

namespace desktop {

// Whether the text is written as a name is written, by ICU's spoof checker
// (Unicode's security mechanisms for identifiers): it holds only the letters,
// marks and digits of the identifier profile (those of the scripts in use
// today), with single spaces, "." "-" and "'" between them, and it is written
// in one script, the characters common to every script aside. So it holds
// nothing that shows nothing or is drawn as a blank or an empty box (a
// zero-width or a no-break space, the blank Braille cell, a private-use, an
// unassigned or a noncharacter code point), no compatibility form (a
// full-width letter, a ligature), no symbol, and no letter of another script
// among its own (a Cyrillic "К" in a Latin name, whatever the name's case).
// Judged in the composed form (NFC). A mark written twice on one letter is
// drawn as the mark once: that is for looksAlike to weigh against the names
// beside it.
bool isPlainName(const QString& text);

// Whether a reader takes one name for the other. Both are read as a reader
// reads them: composed (NFC), a character that shows nothing counts for
// nothing, a blank for a space, blanks at either end for nothing and a run of
// them inside for one space. Two names are one when, so read,
// - they are equal once their letter case is folded (an "i" shows its dot
//   whether a dot above follows or not: a Turkish "İ" folds to "i" and a dot);
// - or they are drawn alike grapheme cluster by grapheme cluster (a letter
//   with all its marks held against the one in its place), each cluster read
//   by the prototype of ICU's spoof checker (a capital "I", a small "l" and a
//   digit "1"; a digit "0" and a capital "O"; a Cyrillic "К" and a Latin "K";
//   a dotless "ı" with an acute and an "í"), a mark written twice on one
//   letter counting once and a dot above on an "i" or a "j" for nothing. Each
//   name as written is held against the other as written, and against the
//   other put wholly in capitals and wholly in small letters; never both
//   changed at once. So "OLVAS03" is "Olvaso3" ("OLVASO3" in capitals), a
//   wholly Cyrillic "МАЅІК2" is "Masik2", and "SZERVIZO" is "Szerviz0";
//   while "Szervizo" and "Szerviz0" stay two.
// A name that differs by a real letter is another name: "Kovács I." and
// "Kovács L." (the "L" is told from the "I" as written, not after folding),
// "Ernő" and "Emő" (no run of letters stands for one: the prototype of "m"
// is "rn", but one cluster is held against one).
bool looksAlike(const QString& a, const QString& b);

// Whether the text holds a character that shows nothing, or nothing a reader
// can see as what it is: a control or a format character (zero-width spaces
// and joiners, bidirectional marks), a character Unicode asks to be ignored
// when it is shown (fillers, variation selectors, the soft hyphen), a line or
// paragraph separator, a blank other than the plain space (the no-break
// space, the other typographic spaces, the blank Braille cell), a private-use,
// an unassigned or a noncharacter code point (drawn as an empty box, if at
// all), or half of a surrogate pair alone.
bool hasInvisibleCharacter(const QString& text);

// Whether a reader sees nothing of the text: it is empty, or holds only
// blanks and characters that show nothing (above).
bool showsNothing(const QString& text);

} // namespace desktop
