#include "reference/EgysegarKerekites.h"

#include "shell/ProgramErtekek.h"

#include <QByteArray>
#include <QString>
#include <cmath>

namespace polvex {

double EgysegarKerekites(double ertek, int tizedes)
{
    if (ertek == 0.0 || !std::isfinite(ertek))
        return ertek;

    // The 15 significant digits d.dddddddddddddd and the exponent: the value
    // is `mantissa` (15 digits, no point) times 10^(exponent - 14).
    const QString e = QString::number(std::fabs(ertek), 'e', 14);
    const qsizetype ePos = e.indexOf(QLatin1Char('e'));
    QString digits = e.left(ePos);
    digits.remove(QLatin1Char('.'));
    const qint64 mantissa = digits.toLongLong();
    const int exponent = e.mid(ePos + 1).toInt();

    // Digits below the last kept place.
    const int dropped = 14 - exponent - tizedes;
    qint64 kept = mantissa;
    int scale = exponent - 14; // the kept digits stand for kept * 10^scale
    if (dropped > 15) {
        kept = 0; // even the leading digit is below half a unit of the kept place
        scale = -tizedes;
    } else if (dropped > 0) {
        qint64 unit = 1;
        for (int i = 0; i < dropped; ++i)
            unit *= 10;
        kept = mantissa / unit;
        if ((mantissa % unit) * 2 >= unit)
            ++kept;
        scale += dropped;
    }
    // The decimal result back to the nearest double.
    const QByteArray text = QByteArray::number(kept) + 'e' + QByteArray::number(scale);
    const double magnitude = text.toDouble();
    return ertek < 0 ? -magnitude : magnitude;
}

double EgysegarKerekites(double ertek)
{
    return EgysegarKerekites(ertek, ertekek().EgysegarTizedes);
}

} // namespace polvex
