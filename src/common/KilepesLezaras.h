#pragma once
#include <QList>
#include <QString>

namespace forms { class Ablak; }

namespace polvex {

// KilepesLezaras: the exit routine of a window. Its exit command (and its
// close box while the close guard is armed) first does the window's own
// steps (removing unfinished rows, an audit record, checks), then closes the
// recordsets of its data controls one by one and unloads the window with the
// close guard disarmed and the arrow pointer. A failure does not stop it:
// pending edits that cannot be stored are reported by the window's
// store-failure message (once) and dropped, and the window closes.
struct KilepesLepes {
    QString adatvezerlo;      // the data control, by its name
    bool ujraolvasas = false; // read again (storing its pending edits) instead of closed
};

struct KilepesLezarasTag {
    QString ablak;
    QList<KilepesLepes> lepesek; // in order
    bool hibanSipol = false;     // a closing that fails beeps once (the window still closes)
};

namespace kilepes {
// article window: "&Kilépés", "ex" (its connection to the movement lines,
// for the stock sums and the renaming, is closed first, by its own steps)
inline const KilepesLezarasTag Cikkszamform{
    QStringLiteral("cikkszamform"),
    {{QStringLiteral("Cikkszam"), true}, {QStringLiteral("Regisztrálás")}, {QStringLiteral("Cikkszam")},
     {QStringLiteral("Vamtarifaszam")}}};
// article window: a deletion that finds the list empty or leaves it empty
inline const KilepesLezarasTag CikkszamformTorles{
    QStringLiteral("cikkszamform"),
    {{QStringLiteral("Regisztrálás")}, {QStringLiteral("Cikkszam")}, {QStringLiteral("Vamtarifaszam")}}};
} // namespace kilepes

// The closing steps and the unloading; the window's own steps come first.
// A data control the window does not have, or that is not open, is passed over.
void KilepesLezaras(forms::Ablak& ablak, const KilepesLezarasTag& tag);

} // namespace polvex
