#include "reference/EgysegarKerekites.h"

#include "shell/ProgramErtekek.h"

#include <charconv>
#include <cmath>

namespace polvex {

double EgysegarKerekites(double ertek, int tizedes)
{
    if (ertek == 0.0 || !std::isfinite(ertek))
        return ertek;

    // The 15 significant digits d.dddddddddddddd and the exponent: the value
    // is `mantissa` (15 digits, no point) times 10^(exponent - 14).
    // (Written and read by the standard library's exact conversions, with
    // no string of Qt's: a rate runs this for every issue line.)
    char e[32];
    const char* vege = std::to_chars(e, e + sizeof e, std::fabs(ertek), std::chars_format::scientific, 14).ptr;
    qint64 mantissa = 0;
    const char* p = e;
    for (; p < vege && *p != 'e'; ++p)
        if (*p != '.')
            mantissa = mantissa * 10 + (*p - '0');
    int exponent = 0;
    std::from_chars(p + 1 + (p + 1 < vege && p[1] == '+'), vege, exponent);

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
    char szoveg[48];
    char* v = std::to_chars(szoveg, szoveg + 24, kept).ptr; // at most 16 digits
    *v = 'e';
    v = std::to_chars(v + 1, szoveg + sizeof szoveg, scale).ptr;
    double magnitude = 0;
    std::from_chars(szoveg, v, magnitude);
    return ertek < 0 ? -magnitude : magnitude;
}

double EgysegarKerekites(double ertek)
{
    return EgysegarKerekites(ertek, ertekek().EgysegarTizedes);
}

} // namespace polvex
