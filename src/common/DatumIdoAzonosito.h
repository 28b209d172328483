#pragma once
#include <QDateTime>
#include <QString>

namespace polvex {

// DatumIdoAzonosito: a text identifier made from a moment: the year, month
// and day without leading zeros run together, followed by the seconds since
// midnight as a single-precision number in its shortest form (at most seven
// significant digits); the joined text read as a number and written again
// with a decimal point whatever the regional settings, no blank and no
// group separator. 13 May 2024 12:41:18.52 gives "202451345678.52".
QString DatumIdoAzonosito(const QDateTime& pillanat);
QString DatumIdoAzonosito(); // now, by the program's clock

} // namespace polvex
