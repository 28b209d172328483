/*
 * Loads a picture file into a label, touching the label only after the load has succeeded or when
 * the path is blank.
 */
#include "common/FotoBetoltes.h"

#include <QLabel>
#include <QPixmap>

namespace polvex {

bool FotoBetoltes(QLabel& kep, const QString& utvonal)
{
    QString ut = utvonal.trimmed();
    if (ut.isEmpty()) {
        kep.clear();
        return true;
    }
    ut.replace(QLatin1Char('\\'), QLatin1Char('/'));
    QPixmap p;
    if (!p.load(ut))
        return false;
    kep.setPixmap(p);
    kep.update();
    return true;
}

} // namespace polvex
