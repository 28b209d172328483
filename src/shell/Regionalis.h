#pragma once
#include <QDate>
#include <QDateTime>
#include <QString>
#include <optional>

// The Hungarian regional forms, whatever the machine's locale: numbers with
// the decimal comma, no group separator and up to 15 significant digits; the
// Hungarian short date "2024.03.05." and the time "14:30:05".
namespace regionalis {

QString szamSzoveg(double value);
// A number typed or stored as text: sign, digits, one decimal comma, an
// optional exponent ("1,5E+3"); blanks around it are allowed. Nothing else is.
// However many digits it has: one too small for a double is 0, one too
// large none.
std::optional<double> szovegSzam(const QString& text);
// A number in a display format of thousands groups ("#,##0.0#"): groups of
// three digits parted by the Hungarian group separator (a non-breaking
// space), the decimal comma, at least `minTizedes` and at most `maxTizedes`
// decimals, rounded half away from zero.
QString csoportosSzam(double value, int minTizedes, int maxTizedes);

QString datumSzoveg(const QDate& date);
QString idoSzoveg(const QTime& time);
// A date with its time of day when it has one.
QString datumIdoSzoveg(const QDateTime& dt);
// A date written in the Hungarian short form (also without the closing dot,
// with blanks after the dots, or as yyyy-MM-dd), optionally followed by a time.
std::optional<QDateTime> szovegDatum(const QString& text);

// The day number of the original platform: day 0 is 30 December 1899, the
// time of day is the fraction.
double napSzam(const QDateTime& dt);
QDateTime napSzambolDatum(double dayNumber);

} // namespace regionalis
