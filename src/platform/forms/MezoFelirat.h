#pragma once
// What the user calls a column in a window: the label beside the box bound
// to it, or the caption of the grid column that shows it. A message about a
// refused value names what the user typed into, not the table's column.
#include <QString>

class QWidget;

namespace forms {

// The label beside a box as the user reads it, without its colon: the label
// whose buddy the box is; else the label before it in its row (of a grid or
// a form layout, a row of boxes, or a form placed by coordinates); else the
// part of the heading above it that stands over it. A box that shares its
// label with boxes before it in the row is named by its tool tip where it
// has one. Empty when nothing names it.
QString dobozFelirata(const QWidget& doboz);

// The name of a field in a window: the caption of the grid column or the
// label of the box that shows it, the one with the focus first, else a box's
// before a grid's. Empty when nothing of the window shows the field. With a
// `tabla`, only a box or a grid column over that table names it (a window
// that posts into another table names none of its own boxes for it).
QString mezoFelirata(const QWidget& ablak, const QString& mezo, const QString& tabla = {});

// The window the user works in: the modal one in front, else the active one.
QWidget* aktivAblak();

} // namespace forms
