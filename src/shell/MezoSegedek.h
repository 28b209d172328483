#pragma once
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVariant>
#include <optional>

namespace db { class Recordset; }

// Reading values that may be Null, and writing dates into query text.
//
// A helper takes any value the program reads: a column of the current row, a
// control's shown value, a program-wide value or a literal. Null gives 0, ""
// or today; a value that does not convert gives the empty value, which counts
// as 0 in arithmetic and shows as the empty text.
namespace polvex {

class SzamErtek {
public:
    SzamErtek() = default; // the empty value
    SzamErtek(double v) : m_v(v) {}
    bool ures() const { return !m_v.has_value(); }
    double szam() const { return m_v.value_or(0.0); }
    operator double() const { return szam(); }
    QString szoveg() const; // "" for the empty value, else the Hungarian form
    bool operator==(const SzamErtek& o) const { return m_v == o.m_v; }

private:
    std::optional<double> m_v;
};

class DatumErtek {
public:
    DatumErtek() = default; // the empty value
    DatumErtek(QDateTime v) : m_v(std::move(v)) {}
    bool ures() const { return !m_v.has_value(); }
    QDate datum() const { return m_v ? m_v->date() : QDate(); }
    QDateTime datumIdo() const { return m_v.value_or(QDateTime()); }
    QString szoveg() const; // "" for the empty value
    bool operator==(const DatumErtek& o) const { return m_v == o.m_v; }

private:
    std::optional<QDateTime> m_v;
};

SzamErtek NullbolSzam(const QVariant& value);
QString NullbolSzoveg(const QVariant& value);
// A text that was never set (a box's, a key's) is the empty text, never Null.
inline QString NullbolSzoveg(const QString& s)
{
    return s.isNull() ? QString(QLatin1String("")) : s;
}
DatumErtek NullbolDatum(const QVariant& value);

// A column of the recordset's current row; no current row counts as Null.
SzamErtek NullbolSzam(const db::Recordset& rs, const QString& field);
QString NullbolSzoveg(const db::Recordset& rs, const QString& field);
DatumErtek NullbolDatum(const db::Recordset& rs, const QString& field);

// The date as a query date literal #MM/DD/YYYY#; today when none is given.
QString JetDatum(std::optional<QDate> date = std::nullopt);

} // namespace polvex
