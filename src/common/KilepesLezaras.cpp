#include "common/KilepesLezaras.h"

#include "platform/db/DbError.h"
#include "platform/desktop/Services.h"
#include "platform/forms/Ablak.h"
#include "platform/forms/DataControl.h"

namespace polvex {

void KilepesLezaras(forms::Ablak& ablak, const KilepesLezarasTag& tag)
{
    bool hiba = false;
    for (const KilepesLepes& l : tag.lepesek) {
        auto* dc = ablak.findChild<forms::DataControl*>(l.adatvezerlo);
        if (!dc || !dc->isOpen())
            continue;
        try {
            if (l.ujraolvasas) {
                if (!dc->refresh()) {
                    dc->discardPending();
                    hiba = true;
                }
            } else {
                // What cannot be stored is dropped with the recordset.
                if (dc->hasPendingEdits() && !dc->storePending()) {
                    dc->discardPending();
                    hiba = true;
                }
                dc->close();
            }
        } catch (...) {
            hiba = true;
        }
    }
    if (hiba && tag.hibanSipol)
        desktop::Services::prompts().beep();
    ablak.SetQui(0);
    desktop::Services::prompts().setBusy(false);
    ablak.bezaras();
}

} // namespace polvex
