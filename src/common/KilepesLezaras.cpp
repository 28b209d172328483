#include "common/KilepesLezaras.h"

#include "platform/db/DbError.h"
#include "platform/desktop/Services.h"
#include "platform/forms/Ablak.h"
#include "platform/forms/DataControl.h"

namespace polvex {

void KilepesLezaras(forms::Ablak& ablak, const KilepesLezarasTag& tag)
{
    for (const KilepesLepes& l : tag.lepesek) {
        auto* dc = ablak.findChild<forms::DataControl*>(l.adatvezerlo);
        if (!dc || !dc->isOpen())
            continue;
        try {
            if (l.ujraolvasas) {
                if (!dc->refresh())
                    dc->discardPending();
            } else {
                dc->close();
            }
        } catch (...) {
        }
    }
    ablak.SetQui(0);
    desktop::Services::prompts().setBusy(false);
    ablak.bezaras();
}

} // namespace polvex
