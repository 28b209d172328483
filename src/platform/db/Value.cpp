/*
 * Converts values between the program's QVariants and the forms kept in the file. On the way in,
 * toStored() settles null first and then converts by the column's kind, or by the value's own type
 * when the kind is Other; what does not fit ends in mismatch(), which throws. On the way back,
 * fromStored() parses only the texts of date and time columns and returns the stored value
 * unchanged when parsing fails, so a badly written field can still be read. The kind comes from
 * the declared type through kindFromDeclaredType().
 */
#include "platform/db/Value.h"
#include "platform/db/DbError.h"

#include <QDate>
#include <QDateTime>
#include <QTime>
#include <cmath>
#include <sqlite3.h>

namespace db {

namespace {
// These forms are used both to write and to parse, so changing one makes texts already stored
// unreadable as dates. With padded parts and four-digit years, the order of the texts is the order
// in time.
constexpr auto isoDate = "yyyy-MM-dd";
constexpr auto isoTime = "HH:mm:ss";
constexpr auto isoDateTime = "yyyy-MM-dd HH:mm:ss";

// Being noreturn, it lets the switches below end in it without returning a value.
[[noreturn]] void mismatch(const QString& column, const QVariant& value)
{
    throw DbError::refusedValue(QStringLiteral("„%1” nem írható a(z) „%2” mezőbe").arg(value.toString(), column));
}

QVariant asDate(const QVariant& v, const QString& column)
{
    switch (v.typeId()) {
    case QMetaType::QDate: return v.toDate().toString(isoDate);
    case QMetaType::QDateTime: return v.toDateTime().date().toString(isoDate);
    case QMetaType::QString: {
        const QString s = v.toString().trimmed();
        // A blank text clears the field: it becomes NULL, not an empty text.
        if (s.isEmpty())
            return QVariant();
        // Only the first ten characters count, so "2001-02-03 04:05:06" is accepted and its time
        // is dropped.
        QDate d = QDate::fromString(s.left(10), isoDate);
        if (!d.isValid())
            mismatch(column, v);
        return d.toString(isoDate);
    }
    default: mismatch(column, v);
    }
}

QVariant asTime(const QVariant& v, const QString& column)
{
    switch (v.typeId()) {
    case QMetaType::QTime: return v.toTime().toString(isoTime);
    case QMetaType::QDateTime: return v.toDateTime().time().toString(isoTime);
    case QMetaType::QString: {
        const QString s = v.toString().trimmed();
        if (s.isEmpty())
            return QVariant();
        QTime t = QTime::fromString(s, isoTime);
        // The looser forms are tried only after the stored one: "7:05" fits the last of them and
        // is written as "07:05:00".
        if (!t.isValid())
            t = QTime::fromString(s, "H:mm:ss");
        if (!t.isValid())
            t = QTime::fromString(s, "H:mm");
        if (!t.isValid())
            mismatch(column, v);
        return t.toString(isoTime);
    }
    default: mismatch(column, v);
    }
}

QVariant asDateTime(const QVariant& v, const QString& column)
{
    switch (v.typeId()) {
    case QMetaType::QDate: return QDateTime(v.toDate(), QTime(0, 0)).toString(isoDateTime);
    case QMetaType::QDateTime: return v.toDateTime().toString(isoDateTime);
    case QMetaType::QString: {
        const QString s = v.toString().trimmed();
        if (s.isEmpty())
            return QVariant();
        // The whole text must fit, unlike in asDate(): "2001-02-03T04:05:06" is refused. A date
        // alone is taken as midnight, so "2001-02-03" becomes "2001-02-03 00:00:00".
        QDateTime dt = QDateTime::fromString(s, isoDateTime);
        if (!dt.isValid()) {
            const QDate d = QDate::fromString(s, isoDate);
            if (d.isValid())
                dt = QDateTime(d, QTime(0, 0));
        }
        if (!dt.isValid())
            mismatch(column, v);
        return dt.toString(isoDateTime);
    }
    default: mismatch(column, v);
    }
}

QVariant asNumber(const QVariant& v, bool integer, const QString& column)
{
    if (isWholeNumberType(v.typeId()))
        return v.toLongLong();
    switch (v.typeId()) {
    case QMetaType::Bool: return qlonglong(v.toBool() ? -1 : 0);
    case QMetaType::Double:
    case QMetaType::Float: {
        // For a whole-number column 3.0 becomes 3, while 2.5 and 1e19 stay doubles. The limit
        // 9.2e18 lies just below 2^63, so the cast fits.
        const double d = v.toDouble();
        // A whole value within the range of whole numbers is one (a cast of
        // any other is undefined); an infinite one is refused where it is written.
        if (integer && std::isfinite(d) && std::fabs(d) < 9.2e18 && d == double(qlonglong(d)))
            return qlonglong(d);
        return d;
    }
    case QMetaType::QString: {
        const QString s = v.toString().trimmed();
        if (s.isEmpty())
            return QVariant();
        bool ok = false;
        // Whole numbers are tried first because a double holds them exactly only up to 2^53:
        // "9007199254740993" would lose its last digit.
        const qlonglong i = s.toLongLong(&ok);
        if (ok)
            return i;
        // Parsing follows the C locale whatever the user's settings: "1.5" is a number, "1,5" is
        // refused. The text "inf" parses too, and is stopped only by refuseInfinite() when it is
        // bound.
        const double d = s.toDouble(&ok);
        if (!ok)
            mismatch(column, v);
        return d;
    }
    default: mismatch(column, v);
    }
}

} // namespace

bool isNullValue(const QVariant& v)
{
    return !v.isValid() || (v.isNull() && v.typeId() != QMetaType::QString);
}

bool isWholeNumberType(int typeId)
{
    // Bool is left out on purpose of the mapping to -1: as a whole number, true would be stored as
    // 1.
    switch (typeId) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::Short:
    case QMetaType::UShort: return true;
    default: return false;
    }
}

bool isNumberType(int typeId)
{
    return isWholeNumberType(typeId) || typeId == QMetaType::Double || typeId == QMetaType::Float;
}

ColumnKind kindFromDeclaredType(const QString& declaredType)
{
    const QString t = declaredType.trimmed().toUpper();
    // The exact names come first, since each contains TEXT and would otherwise count as Text.
    // After them the order of the tests decides: a type holding both INT and CHAR is Integer, as
    // in SQLite's own affinity rules. VARCHAR(40) gives Text, DOUBLE PRECISION gives Real, NUMERIC
    // and the empty text give Other.
    if (t == QLatin1String("DATETEXT")) return ColumnKind::Date;
    if (t == QLatin1String("TIMETEXT")) return ColumnKind::Time;
    if (t == QLatin1String("DATETIMETEXT")) return ColumnKind::DateTime;
    if (t.contains(QLatin1String("INT"))) return ColumnKind::Integer;
    if (t.contains(QLatin1String("CHAR")) || t.contains(QLatin1String("TEXT"))
        || t.contains(QLatin1String("CLOB")))
        return ColumnKind::Text;
    if (t.contains(QLatin1String("REAL")) || t.contains(QLatin1String("FLOA"))
        || t.contains(QLatin1String("DOUB")))
        return ColumnKind::Real;
    return ColumnKind::Other;
}

bool storedAsRead(int sqliteType, ColumnKind kind)
{
    // A text in a date or time column is not passed, because toStored() would check and perhaps
    // rewrite it. Nor is a floating number in a whole-number column, where 3.0 would become 3.
    switch (sqliteType) {
    case SQLITE_NULL: return true;
    case SQLITE_INTEGER: return kind == ColumnKind::Integer || kind == ColumnKind::Real;
    case SQLITE_FLOAT: return kind == ColumnKind::Real;
    case SQLITE_TEXT: return kind == ColumnKind::Text;
    default: return false;
    }
}

void refuseInfinite(const QVariant& value)
{
    if ((value.typeId() == QMetaType::Double || value.typeId() == QMetaType::Float) && !std::isfinite(value.toDouble()))
        throw DbError::refusedValue(QStringLiteral("a szám túl nagy, nem tárolható"));
}

QVariant toStored(const QVariant& value, ColumnKind kind, const QString& column)
{
    // After this the converters meet no null but a null QString, which they treat as blank.
    if (isNullValue(value))
        return QVariant();
    switch (kind) {
    case ColumnKind::Date: return asDate(value, column);
    case ColumnKind::Time: return asTime(value, column);
    case ColumnKind::DateTime: return asDateTime(value, column);
    case ColumnKind::Integer: return asNumber(value, true, column);
    case ColumnKind::Real: return asNumber(value, false, column);
    case ColumnKind::Text:
        // Dates are formatted here because QVariant's own toString() would put a "T" between date
        // and time, and would turn true into "true". An empty text stays empty in a text column,
        // while the number and date kinds make it NULL.
        if (value.typeId() == QMetaType::QDate)
            return value.toDate().toString(isoDate);
        if (value.typeId() == QMetaType::QDateTime)
            return value.toDateTime().toString(isoDateTime);
        if (value.typeId() == QMetaType::Bool)
            return value.toBool() ? QStringLiteral("-1") : QStringLiteral("0");
        return value.toString();
    case ColumnKind::Other: break;
    }
    // With no kind to go by nothing is refused: a text passes unchanged, even a blank one.
    switch (value.typeId()) {
    case QMetaType::QDate: return value.toDate().toString(isoDate);
    case QMetaType::QTime: return value.toTime().toString(isoTime);
    case QMetaType::QDateTime: return value.toDateTime().toString(isoDateTime);
    case QMetaType::Bool: return qlonglong(value.toBool() ? -1 : 0);
    default: return value;
    }
}

QVariant fromStored(const QVariant& stored, ColumnKind kind)
{
    // Numbers, blobs and NULL pass as they are, whatever the kind.
    if (!stored.isValid() || stored.typeId() != QMetaType::QString)
        return stored;
    const QString s = stored.toString();
    switch (kind) {
    case ColumnKind::Date: {
        // Cut to ten characters as in asDate(), so a date-time text in a date column still reads
        // as its date.
        const QDate d = QDate::fromString(s.left(10), isoDate);
        return d.isValid() ? QVariant(d) : stored;
    }
    case ColumnKind::Time: {
        const QTime t = QTime::fromString(s, isoTime);
        return t.isValid() ? QVariant(t) : stored;
    }
    case ColumnKind::DateTime: {
        // A date without a time reads as midnight, matching asDateTime().
        QDateTime dt = QDateTime::fromString(s, isoDateTime);
        if (!dt.isValid()) {
            const QDate d = QDate::fromString(s, isoDate);
            if (d.isValid())
                dt = QDateTime(d, QTime(0, 0));
        }
        return dt.isValid() ? QVariant(dt) : stored;
    }
    default: return stored;
    }
}

QString quoteIdentifier(const QString& name)
{
    QString q = name;
    // The inner quotes are doubled before the outer ones are added, or those would be doubled too.
    q.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + q + QLatin1Char('"');
}

} // namespace db
