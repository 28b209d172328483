#pragma once
#include <QVariant>
#include <QString>

struct sqlite3_stmt;

namespace db {

// How a column's values are kept in the file. Dates and times are ISO texts,
// one form per kind; the declared type of the column tells the kind.
enum class ColumnKind { Text, Integer, Real, Date, Time, DateTime, Other };

ColumnKind kindFromDeclaredType(const QString& declaredType);

// A value on its way into SQL. Null (an invalid QVariant) stays NULL, an empty
// QString stays the empty text; dates become ISO texts, true becomes -1.
// With a kind the value is converted for that column: a text that is no number
// for a number column, or no ISO date for a date column, is refused with
// DbError WriteFailed, as the original engine refused a type mismatch.
QVariant toStored(const QVariant& value, ColumnKind kind = ColumnKind::Other,
                  const QString& columnName = {});

// Whether toStored() leaves a value that SQLite holds as `sqliteType`
// (Statement::type()) as it is for a column of `kind`: Null for any column,
// a number for a number column (a whole number for a whole-number column),
// a text for a text column. Such a value can be bound as it was read.
bool storedAsRead(int sqliteType, ColumnKind kind);

// An infinite or undefined number (a sum past the range of numbers) is no
// value the file may hold, nor compare with: refused with DbError as a value
// the user typed. Any other value passes.
void refuseInfinite(const QVariant& value);

// A stored value read back: dates, times and date-times as QDate, QTime and
// QDateTime, numbers as qlonglong or double, texts as QString, NULL as QVariant().
QVariant fromStored(const QVariant& stored, ColumnKind kind);

// Null: an invalid QVariant, or a null one that is not a QString (an empty
// QString is the empty text, never Null).
bool isNullValue(const QVariant& v);
// The whole-number and the floating-point types a QVariant may carry.
bool isWholeNumberType(int typeId);
bool isNumberType(int typeId);

// Quotes an identifier for SQL ("a""b").
QString quoteIdentifier(const QString& name);

} // namespace db
