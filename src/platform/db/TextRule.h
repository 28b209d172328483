#pragma once
// The characters that no text of the files may hold: whatever a user types
// into a box, and whatever the imports take from outside, is held to it.
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <QVariant>

namespace db {

struct Column;

// A control character (C0 or C1: a tab, a line break, an escape code,
// Backspace, Delete), which no key types into a one-line box.
bool isControlCharacter(QChar c);
// Whether the text holds one; with `lineBreaks`, a carriage return and a
// line feed are no such character (a box that Enter types a line break into).
bool hasControlCharacter(QStringView text, bool lineBreaks = false);
// What the user is told of a text that holds one: "vezérlőkaraktert
// tartalmaz (tabulátor, sortörés, vezérlőkód)".
QString controlCharacterReason();

// The columns whose texts may hold line breaks, as "table.column" (without
// regard to case): the program's own rule, which it installs once; no column
// unless it does.
void setLineBreakColumns(const QStringList& columns);

// The check of a row's texts before they are stored into `table`: a text
// value of `fields` (indexes into `columns`, the values in the same order)
// that holds a control character is DbError refusedText, naming its column;
// nothing is written then.
void checkStoredTexts(const QString& table, const QList<Column>& columns, const QList<int>& fields,
                      const QVariantList& values);

} // namespace db
