#include "common/TablakMegnyitasa.h"

#include "common/ZarolasKezeles.h"
#include "platform/db/DbError.h"
#include "platform/desktop/Services.h"
#include "platform/forms/Ablak.h"
#include "platform/forms/DataControl.h"

namespace polvex {

bool TablakMegnyitasa(forms::Ablak& ablak, const std::function<void()>& nyitas)
{
    try {
        nyitas();
        return true;
    } catch (const db::DbError& e) {
        for (forms::DataControl* dc : ablak.findChildren<forms::DataControl*>())
            dc->close();
        if (e.ok() == db::DbError::Ok::Zarolt) {
            // Another workstation held a file for a moment: no file is
            // missing, the window can be opened again.
            ZarolasKezeles(zarolas::MegnyitasZarolt);
        } else {
            auto& prompts = desktop::Services::prompts();
            prompts.setBusy(false);
            prompts.beep();
            prompts.message(HibaSzovege(e), QStringLiteral("HIBA!"), desktop::Prompts::Icon::Critical);
        }
        ablak.nyitasMeghiusult();
        return false;
    }
}

} // namespace polvex
