#include "common/DatumIdoAzonosito.h"

#include "platform/desktop/Services.h"

namespace polvex {

QString DatumIdoAzonosito(const QDateTime& pillanat)
{
    const QDate d = pillanat.date();
    // In double first, then single precision: 86399500 ms in single precision
    // is already 86399504, which would end the identifier in ".51".
    const float masodperc = float(double(pillanat.time().msecsSinceStartOfDay()) / 1000.0);
    const QString szoveg = QString::number(d.year()) + QString::number(d.month()) + QString::number(d.day()) +
                           QString::number(double(masodperc), 'g', 7);
    return QString::number(szoveg.toDouble(), 'g', 15);
}

QString DatumIdoAzonosito()
{
    return DatumIdoAzonosito(desktop::Services::clock().now());
}

} // namespace polvex
