/*
 * Hands the help topic over through the shared program values, not as an argument, so the key is
 * stored before the help window opens.
 */
#include "common/SegedletMegnyitas.h"

#include "platform/desktop/Services.h"
#include "platform/forms/Ablak.h"
#include "shell/ProgramErtekek.h"
#include "shell/segedlet/HelpFormXZir.h"

namespace polvex {

void SegedletMegnyitas(forms::Ablak& ablak, const SegedletTag& tag)
{
    auto& prompts = desktop::Services::prompts();
    ertekek().SegedletKulcs = tag.kulcs;
    // Nincs matches neither test, so the pointer stays as is.
    if (tag.nyil == SegedletTag::Nyil::Elotte)
        prompts.setBusy(false);
    ablak.ModalisMegnyitas(forms::Ablakok::peldany<HelpFormXZir>(), forms::Minta::Tilt, false);
    if (tag.nyil == SegedletTag::Nyil::Utana)
        prompts.setBusy(false);
}

} // namespace polvex
