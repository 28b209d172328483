#include "common/DatumIdoAzonosito.h"

#include "platform/desktop/Services.h"

namespace polvex {

QString DatumIdoAzonosito(const QDateTime& pillanat)
{
    const QDate d = pillanat.date();
    const float masodperc = float(pillanat.time().msecsSinceStartOfDay()) / 1000.0f;
    const QString szoveg = QString::number(d.year()) + QString::number(d.month()) + QString::number(d.day()) +
                           QString::number(double(masodperc), 'g', 7);
    return QString::number(szoveg.toDouble(), 'g', 15);
}

QString DatumIdoAzonosito()
{
    return DatumIdoAzonosito(desktop::Services::clock().now());
}

} // namespace polvex
