#pragma once
#include "platform/db/Recordset.h"

#include <QString>

namespace forms { class DataControl; }

namespace polvex {

// OszlopRendezes: a list sorted by a clicked column header. The first click
// on a column sorts it ascending, a second click on the same column
// descending, a third ascending again; a click on another column sorts that
// one ascending. Each sorted list counts its header clicks for the whole run
// (also while its window is closed): at the tenth the count returns to 0 and
// the list is first reopened from its window's current record source, so
// that the order of earlier clicks is gone and the click sorts ascending.
// The sorted list stands on its first row; a failure leaves it as it was.
struct OszlopRendezesTag {
    QString ablak;         // window and grid: the counter's name
    QString racs;
    bool homokora = false; // the hourglass while sorting
    bool csakNovekvo = false; // always ascending (a sort by a box click, with a counter of its own)
};

namespace rendezes {
inline const OszlopRendezesTag CikkszamformDBGrid1{QStringLiteral("cikkszamform"), QStringLiteral("DBGrid1")};
} // namespace rendezes

// The header click of a member's grid over `lista`, on the column of `mezo`;
// `rekordForras` is the list's record source as the window opens it now.
// True when the list was sorted.
bool OszlopRendezes(const OszlopRendezesTag& tag, forms::DataControl& lista, const QString& mezo,
                    const db::Source& rekordForras);

// The member's header-click count (0 to 9), and back to the start of a run
// (tests).
int OszlopRendezesSzamlalo(const OszlopRendezesTag& tag);
void OszlopRendezesAlaphelyzet();
// One member's count back to 0 (a window whose count starts at each loading).
void OszlopRendezesAlaphelyzet(const OszlopRendezesTag& tag);

} // namespace polvex
