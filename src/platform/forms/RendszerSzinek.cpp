/*
 * Pins a widget's palette to the application's by copying it brush by brush.
 */
#include "platform/forms/RendszerSzinek.h"

#include <QApplication>
#include <QPalette>
#include <QWidget>

namespace forms {

void rendszerSzinek(QWidget& vezerlo)
{
    const QPalette rendszer = QApplication::palette(&vezerlo);
    QPalette p = vezerlo.palette();
    for (int g = 0; g < QPalette::NColorGroups; ++g)
        for (int r = 0; r < QPalette::NColorRoles; ++r)
            if (r != QPalette::NoRole) {
                const auto csoport = QPalette::ColorGroup(g);
                const auto szerep = QPalette::ColorRole(r);
                // Setting a brush marks it as the widget's own; a role left unset would still be
                // inherited from the parent.
                p.setBrush(csoport, szerep, rendszer.brush(csoport, szerep));
            }
    vezerlo.setPalette(p);
}

} // namespace forms
