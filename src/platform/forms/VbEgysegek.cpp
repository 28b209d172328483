/*
 * Turns the old forms' colour numbers and font descriptions into Qt colours and fonts.
 */
#include "platform/forms/VbEgysegek.h"

#include <QApplication>
#include <QPalette>

namespace forms {

QColor vbSzin(quint32 value)
{
    if (value & 0x80000000u) {
        const QPalette p = QApplication::palette();
        // Only the low byte picks the system colour: &H80000005& gives 5, the palette's Base; an
        // unlisted number falls back to Window.
        switch (value & 0xffu) {
        case 0x05: return p.color(QPalette::Base);       // window background
        case 0x08: return p.color(QPalette::Text);       // window text
        case 0x0f: return p.color(QPalette::Button);     // button face
        case 0x12: return p.color(QPalette::ButtonText); // button text
        case 0x0d: return p.color(QPalette::Highlight);
        case 0x0e: return p.color(QPalette::HighlightedText);
        default: return p.color(QPalette::Window);
        }
    }
    // Red is the low byte, so &H000000FF& gives (255, 0, 0).
    return QColor(int(value & 0xff), int((value >> 8) & 0xff), int((value >> 16) & 0xff));
}

QFont vbBetu(double points, bool bold, const QString& family)
{
    QFont f(family);
    f.setPointSizeF(points);
    f.setBold(bold);
    return f;
}

} // namespace forms
