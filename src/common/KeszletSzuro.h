#pragma once
#include "platform/db/Recordset.h"

#include <QString>

class QCheckBox;
class QLineEdit;
namespace forms { class DataControl; }

namespace polvex {

// KeszletSzuro: the in-stock filter of a list ("Készleten van:"). The click
// handler of its check box runs on every change of the box, by the user or
// by code:
// - ticked over a list with rows: the name box's text (the window's box
//   bound to the name column, as the user sees it) is remembered (empty
//   past the last row) and the list is reopened from the in-stock source;
//   when nothing is in stock the box is unticked by code (the handler runs
//   again: the full list) and nothing is reported;
// - unticked, or an empty list: the list is reopened from the full source;
//   the remembered name stays;
// - then, with a name remembered and rows in the list, the first row whose
//   name equals it becomes current; when there is none, a beep and the list
//   on its first row.
// Reopening drops any header-click order.
struct KeszletSzuroTag {
    db::Source teljes;    // every row
    db::Source keszleten; // the rows in stock
    QString nevOszlop;    // the name column
};

// The article list: every article, or those with a positive cached stock, by name.
namespace keszletszuro {
inline const KeszletSzuroTag Cikkszamform{
    db::Source{QStringLiteral("Cikkszám"), {}, {}, {db::SortKey{QStringLiteral("megnevezés"), false}}},
    db::Source{QStringLiteral("Cikkszám"), QStringLiteral("\"MENNYISEG\" > 0"), {},
               {db::SortKey{QStringLiteral("megnevezés"), false}}},
    QStringLiteral("megnevezés")};
} // namespace keszletszuro

// The record source that the box's state stands for.
const db::Source& KeszletSzuroForras(const KeszletSzuroTag& tag, const QCheckBox& doboz);

// The handler, on the window's list (connect it to the box's `toggled`);
// `megjegyzettNev` is the window's remembered name, which lives as long as
// the window object.
void KeszletSzuro(const KeszletSzuroTag& tag, QCheckBox& doboz, const QLineEdit& nevDoboz, forms::DataControl& lista,
                  QString& megjegyzettNev);

} // namespace polvex
