#pragma once
// What the receipt window and the issue window do alike: the title list and
// the title picker, their lock and save messages, and the guard around their
// commands.
#include "common/DatumIdoAzonosito.h"
#include "common/ZarolasKezeles.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <initializer_list>
#include <span>

class QComboBox;
class QMenuBar;

class QTableView;
class QWidget;
class QLineEdit;
namespace forms { class Ablak; class DataControl; class RecordsetModel; }

namespace polvex {

namespace zarolas {
// The movement windows: a line that cannot be stored (another workstation's
// lock, a value the column refuses) or locked for deleting or adding.
inline const ZarolasUzenet MozgasMentes{QStringLiteral("A rekord még nem menthető! Próbálja újra!"),
                                        QStringLiteral("FIGYELEM! Az adatsor zárolt vagy hibás érték!"), Ikon::Critical};
inline const ZarolasUzenet MozgasZarolt{QStringLiteral("Az adat jelenleg zárolt! Próbálja újra!"),
                                        QStringLiteral("Adatzárolás"), Ikon::Critical};
} // namespace zarolas


// JogcimListaToltes: the title list filled from `TorzsJogcimek` in its table
// order (JogcimData). An empty table disables the list. A table that cannot
// be read ends the program with "Ebben a könyvtárban (mappa) nincsenek
// adatbázisok!", the window's close guard cleared first (a lock is thrown
// on, to the window's lock message). The hourglass stays
// on; the caller sets the arrow. The list's text is left empty, and filling
// it does not touch the title box.
void JogcimListaToltes(forms::Ablak& ablak, forms::DataControl& jogcimData, QComboBox& lista);

// The title list and the title box: every typed key is refused (the window's
// table of boxes does that), a title chosen from the list goes into the box.
void JogcimListaKotes(QComboBox& lista, QLineEdit& jogcimDoboz);

// The title picker (Command8): the title master opens in picker mode; when it
// has closed the window's activation fills the list again, and a title handed
// back goes into the title box of the line that was current when the picker
// opened, whatever that activation did meanwhile. At level "3" the title
// master opens to be read only: no hand-over, and the line stays as it was.
void JogcimValasztas(forms::Ablak& ablak, forms::DataControl& sorok, QLineEdit& jogcimDoboz);

// The line's boxes and labels, bound to the columns of the current line.
struct MozgasKotes {
    const char* vezerlo;
    const char* oszlop;
};
// Binds them as the window is built; the controls, in the table's order.
QList<QWidget*> MozgasKotesek(QWidget& ablak, forms::DataControl& sorok, std::span<const MozgasKotes> kotesek);
// Level "3" sees the lines and changes none of them: the bound boxes
// (`kotottak`, from MozgasKotesek) are read-only, the check boxes, the date
// and the title list disabled, the grid not editable. Any other level may
// change them.
void MozgasSzerkeszthetoseg(const QList<QWidget*>& kotottak, QComboBox& jogcimLista, forms::RecordsetModel& racs);

// The menu bar of a movement window: top-level items only, each running the
// window's command of its index in `tetelek` ({object name, caption}).
struct MenuTetel {
    const char* nev;
    const char* felirat;
};
QMenuBar* MozgasMenu(forms::Ablak& ablak, std::initializer_list<MenuTetel> tetelek,
                     const std::function<void(int)>& parancs);

// A list's rows as high as its headings' font needs: set while the grid
// has no rows yet (its building), so that no row is resized on its own.
void MozgasRacsSorok(QTableView& racs);
// A list's columns by field, headed by `fejlecek` (the field names when
// empty), each as wide as its heading needs.
void MozgasRacs(QTableView& racs, forms::RecordsetModel& modell, const QStringList& mezok,
                const QStringList& fejlecek = {});

} // namespace polvex
