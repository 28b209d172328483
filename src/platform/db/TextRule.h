#pragma once
// The characters that no text of the files may hold: whatever a user types
// into a box, and whatever the imports take from outside, is held to it.
// No key types them into a one-line box, and a stored text holds none of
// them, whatever put it into the edit buffer.
#include <QChar>
#include <QString>
#include <QStringList>
#include <QStringView>

namespace db {

// A control character (C0 or C1: a tab, a line break, an escape code,
// Backspace, Delete), which no key types into a one-line box.
bool isControlCharacter(QChar c);
// Whether the text holds one; with `lineBreaks`, a carriage return and a
// line feed are no such character (a box that Enter types a line break into).
bool hasControlCharacter(QStringView text, bool lineBreaks = false);
// What the user is told of a text that holds one: "vezérlőkaraktert
// tartalmaz (tabulátor, sortörés, vezérlőkód)".
QString controlCharacterReason();

// What is wrong with a text that typing could not have made, whatever box
// it went into: a control character (above); a line or paragraph separator;
// a bidirectional embedding, override or isolate, which turns the direction
// of the text around it; half of a character of two units (a surrogate
// without its pair). The empty text when each of its characters could be
// typed.
QString untypeableReason(QStringView text, bool lineBreaks = false);
inline bool isTypeable(QStringView text, bool lineBreaks = false)
{
    return untypeableReason(text, lineBreaks).isEmpty();
}

// What the user is told of bytes that are no UTF-8 where a text belongs:
// "nem szöveg".
QString notTextReason();

// The composed form (NFC) in which every text is stored: a name typed with
// combining accents is the same name as one typed with accented letters.
QString composed(const QString& text);

// The columns whose texts may hold line breaks, as "table.column" (without
// regard to case): the program's own rule, which it installs once; no column
// unless it does.
void setLineBreakColumns(const QStringList& columns);
bool takesLineBreaks(const QString& table, const QString& column);

} // namespace db
