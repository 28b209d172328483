#pragma once
#include <QColor>
#include <QFont>
#include <QRect>

// Units of the original forms: positions and sizes in twips (15 twips are one
// pixel at 96 dpi) and colours as &H00BBGGRR& (blue, green, red from the left;
// &H80000005& and its neighbours are system colours).
namespace forms {

constexpr int twip(int twips) { return (twips + 7) / 15; }
inline QRect twipRect(int left, int top, int width, int height)
{
    return QRect(twip(left), twip(top), twip(width), twip(height));
}

QColor vbSzin(quint32 value);

// "MS Sans Serif 9.75 bold": the old forms' fonts in point sizes.
QFont vbBetu(double points, bool bold = false, const QString& family = QStringLiteral("Sans Serif"));

} // namespace forms
