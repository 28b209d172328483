/*
 * Converts numbers, dates and times to and from Hungarian text, and dates to and from day numbers,
 * without asking the machine's locale. The parsing functions check the whole text against a
 * pattern first and give no value when it does not fit, so callers can tell bad input from 0. The
 * day number pair shares one day 0 and one rule for negative days; a change to either function
 * needs the same change in the other.
 */
#include "shell/Regionalis.h"

#include <QRegularExpression>
#include <cmath>

namespace regionalis {

namespace {
const QDate kDayZero(1899, 12, 30);
}

QString szamSzoveg(double value)
{
    // Negative zero also compares equal to 0.0, so it shows as "0" and not "-0".
    if (value == 0.0)
        return QStringLiteral("0");
    // Fifteen significant digits hide binary rounding: 0.1 + 0.2 shows as "0,3". From 1E+15 on the
    // exponent form appears.
    QString s = QString::number(value, 'g', 15);
    s.replace(QLatin1Char('.'), QLatin1Char(','));
    s.replace(QLatin1Char('e'), QLatin1Char('E'));
    return s;
}

QString csoportosSzam(double value, int minTizedes, int maxTizedes)
{
    const double hatvany = std::pow(10.0, maxTizedes);
    // Rounding the absolute value takes halves away from zero on both sides: -2.5 without decimals
    // becomes 3 here and "-3" at the end.
    double kerekitett = std::round(std::fabs(value) * hatvany) / hatvany;
    QString s = QString::number(kerekitett, 'f', maxTizedes);
    QString egesz = s, tort;
    if (const int pont = s.indexOf(QLatin1Char('.')); pont >= 0) {
        egesz = s.left(pont);
        tort = s.mid(pont + 1);
    }
    // With 1 to 3 decimals, 1234.5 arrives as "1234.500" and its fraction is cut back to "5".
    while (tort.size() > minTizedes && tort.endsWith(QLatin1Char('0')))
        tort.chop(1);
    // Works from the right, so an insertion does not shift the positions still to come: 1234567 is
    // parted at 4, then at 1.
    for (int i = egesz.size() - 3; i > 0; i -= 3)
        egesz.insert(i, QChar(0x00A0));
    QString ki = egesz;
    if (!tort.isEmpty())
        ki += QLatin1Char(',') + tort;
    // A value rounded to zero loses its sign: -0.001 with two decimals has no minus.
    if (value < 0 && kerekitett != 0.0)
        ki.prepend(QLatin1Char('-'));
    return ki;
}

std::optional<double> szovegSzam(const QString& text)
{
    static const QRegularExpression re(QStringLiteral("^\\s*([+-]?)(\\d*)(?:,(\\d*))?(?:[eE]([+-]?\\d+))?\\s*$"));
    const auto m = re.match(text);
    if (!m.hasMatch())
        return std::nullopt;
    const QString whole = m.captured(2), frac = m.captured(3);
    // Every part of the pattern is optional, so a blank text, a lone sign or a lone comma matches
    // and is turned away here.
    if (whole.isEmpty() && frac.isEmpty())
        return std::nullopt;
    QString c = m.captured(1) + (whole.isEmpty() ? QStringLiteral("0") : whole);
    if (!frac.isEmpty())
        c += QLatin1Char('.') + frac;
    if (!m.captured(4).isEmpty())
        c += QLatin1Char('e') + m.captured(4);
    bool ok = false;
    const double d = c.toDouble(&ok);
    // A number nearer to 0 than any double ("0," and 400 zeros, then "1") is
    // a number all the same: its nearest, 0. One past the range of doubles
    // is none (infinite).
    if (!ok && d == 0.0)
        return 0.0;
    if (!ok || !std::isfinite(d))
        return std::nullopt;
    return d;
}

QString datumSzoveg(const QDate& date)
{
    return date.isValid() ? date.toString(QStringLiteral("yyyy.MM.dd.")) : QString();
}

QString idoSzoveg(const QTime& time)
{
    return time.isValid() ? time.toString(QStringLiteral("H:mm:ss")) : QString();
}

QString datumIdoSzoveg(const QDateTime& dt)
{
    if (!dt.isValid())
        return {};
    // Midnight counts as having no time. On day 0 a time stands alone, while day 0 at midnight
    // shows as "1899.12.30.".
    const bool hasTime = dt.time() != QTime(0, 0);
    if (dt.date() == kDayZero && hasTime)
        return idoSzoveg(dt.time());
    return hasTime ? datumSzoveg(dt.date()) + QLatin1Char(' ') + idoSzoveg(dt.time()) : datumSzoveg(dt.date());
}

std::optional<QDateTime> szovegDatum(const QString& text)
{
    static const QRegularExpression re(QStringLiteral(
        "^\\s*(\\d{4})\\s*[.\\-/]\\s*(\\d{1,2})\\s*[.\\-/]\\s*(\\d{1,2})\\s*\\.?"
        "(?:\\s+(\\d{1,2}):(\\d{2})(?::(\\d{2}))?)?\\s*$"));
    const auto m = re.match(text);
    if (!m.hasMatch())
        return std::nullopt;
    const QDate d(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
    // The pattern checks digits only; a date such as 2024.02.30. is refused here, and an hour of
    // 25 by the time check below.
    if (!d.isValid())
        return std::nullopt;
    QTime t(0, 0);
    if (!m.captured(4).isEmpty()) {
        t = QTime(m.captured(4).toInt(), m.captured(5).toInt(), m.captured(6).isEmpty() ? 0 : m.captured(6).toInt());
        if (!t.isValid())
            return std::nullopt;
    }
    return QDateTime(d, t);
}

double napSzam(const QDateTime& dt)
{
    const double days = double(kDayZero.daysTo(dt.date()));
    // 29 December 1899, 06:00 is day -1 with the fraction 0.25, which gives -1.25 and not -0.75.
    const double fraction = dt.time().msecsSinceStartOfDay() / 86400000.0;
    // Before day 0 the fraction counts forward as well, as on the original platform.
    return days >= 0 ? days + fraction : days - fraction;
}

QDateTime napSzambolDatum(double dayNumber)
{
    const double whole = std::trunc(dayNumber);
    // The absolute value undoes the rule of napSzam(): -1.25 gives day -1 and 0.25, so 06:00 on 29
    // December 1899.
    const double fraction = std::fabs(dayNumber - whole);
    const QDate d = kDayZero.addDays(qint64(whole));
    const int ms = int(std::llround(fraction * 86400000.0));
    // A fraction just below 1 can round to 86400000 ms, which is no valid time of day; the cap
    // keeps it at 23:59:59.999 of the same day.
    return QDateTime(d, QTime::fromMSecsSinceStartOfDay(std::min(ms, 86399999)));
}

} // namespace regionalis
