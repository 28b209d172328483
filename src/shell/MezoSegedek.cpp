/*
 * Turns loosely typed values into numbers, texts and dates, and keeps Null apart from input that
 * does not convert. The recordset overloads read the column through fieldOrNull() and pass the
 * result to the QVariant overloads, which branch on the stored type and leave parsing and
 * formatting to regionalis. Today's date comes from the desktop clock service, so that has to be
 * available before a Null date is read or JetDatum() is called.
 */
#include "shell/MezoSegedek.h"

#include "shell/Regionalis.h"
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"
#include "platform/db/Value.h"
#include "platform/desktop/Services.h"

namespace polvex {

namespace {

// A missing or deleted current row becomes an invalid QVariant, which the callers treat as Null;
// any other DbError goes on to the caller.
QVariant fieldOrNull(const db::Recordset& rs, const QString& field)
{
    try {
        return rs.value(field);
    } catch (const db::DbError& e) {
        if (e.kind() == db::DbError::Kind::NoCurrentRow || e.kind() == db::DbError::Kind::RowDeleted)
            return QVariant();
        throw;
    }
}

// Puts a bare time on 30 December 1899, day 0 of regionalis, so its day number is the fraction
// alone: 06:00 gives 0.25.
QDateTime timeOnly(const QTime& t)
{
    return QDateTime(QDate(1899, 12, 30), t);
}

} // namespace

QString SzamErtek::szoveg() const
{
    return m_v ? regionalis::szamSzoveg(*m_v) : QString();
}

QString DatumErtek::szoveg() const
{
    return m_v ? regionalis::datumIdoSzoveg(*m_v) : QString();
}

SzamErtek NullbolSzam(const QVariant& v)
{
    if (db::isNullValue(v))
        return 0.0;
    switch (v.typeId()) {
    // True counts as -1, not 1; NullbolDatum() keeps to the same rule, so there True is the day
    // before day 0, 29 December 1899.
    case QMetaType::Bool: return v.toBool() ? -1.0 : 0.0;
    case QMetaType::QDate: return regionalis::napSzam(QDateTime(v.toDate(), QTime(0, 0)));
    case QMetaType::QDateTime: return regionalis::napSzam(v.toDateTime());
    case QMetaType::QTime: return regionalis::napSzam(timeOnly(v.toTime()));
    case QMetaType::QString: {
        const auto d = regionalis::szovegSzam(v.toString());
        // The text must have the decimal comma: "1,5" gives 1.5, while "1.5" and a blank text give
        // the empty value, unlike Null, which gives a real 0.
        return d ? SzamErtek(*d) : SzamErtek();
    }
    default: {
        bool ok = false;
        const double d = v.toDouble(&ok);
        return ok ? SzamErtek(d) : SzamErtek();
    }
    }
}

QString NullbolSzoveg(const QVariant& v)
{
    if (db::isNullValue(v))
        return QString(QLatin1String(""));
    switch (v.typeId()) {
    case QMetaType::QString: return v.toString();
    case QMetaType::Bool: return v.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    case QMetaType::QDate: return regionalis::datumSzoveg(v.toDate());
    case QMetaType::QDateTime: return regionalis::datumIdoSzoveg(v.toDateTime());
    case QMetaType::QTime: return regionalis::idoSzoveg(v.toTime());
    default:
        // Numbers go through szamSzoveg() because QVariant's own text has a decimal point: 2.5 has
        // to show as "2,5".
        if (db::isNumberType(v.typeId()))
            return regionalis::szamSzoveg(v.toDouble());
        return v.canConvert<QString>() ? v.toString() : QString(QLatin1String(""));
    }
}

DatumErtek NullbolDatum(const QVariant& v)
{
    if (db::isNullValue(v))
        return QDateTime(desktop::Services::clock().today(), QTime(0, 0));
    switch (v.typeId()) {
    case QMetaType::QDate: return QDateTime(v.toDate(), QTime(0, 0));
    case QMetaType::QDateTime: return v.toDateTime();
    case QMetaType::QTime: return timeOnly(v.toTime());
    case QMetaType::Bool: return regionalis::napSzambolDatum(v.toBool() ? -1.0 : 0.0);
    case QMetaType::QString: {
        const auto d = regionalis::szovegDatum(v.toString());
        return d ? DatumErtek(*d) : DatumErtek();
    }
    default: {
        bool ok = false;
        const double d = v.toDouble(&ok);
        // A plain number is read as a day number: 1.5 becomes 31 December 1899, 12:00.
        return ok ? DatumErtek(regionalis::napSzambolDatum(d)) : DatumErtek();
    }
    }
}

SzamErtek NullbolSzam(const db::Recordset& rs, const QString& field)
{
    return NullbolSzam(fieldOrNull(rs, field));
}

QString NullbolSzoveg(const db::Recordset& rs, const QString& field)
{
    return NullbolSzoveg(fieldOrNull(rs, field));
}

DatumErtek NullbolDatum(const db::Recordset& rs, const QString& field)
{
    return NullbolDatum(fieldOrNull(rs, field));
}

QString JetDatum(std::optional<QDate> date)
{
    const QDate d = date.value_or(desktop::Services::clock().today());
    // The quotes keep the number signs and slashes literal: 5 March 2024 gives #03/05/2024#, month
    // first. An invalid date passed in gives an empty text, not today.
    return d.toString(QStringLiteral("'#'MM'/'dd'/'yyyy'#'"));
}

} // namespace polvex
