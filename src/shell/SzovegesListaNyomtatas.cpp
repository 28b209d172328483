#include "shell/SzovegesListaNyomtatas.h"

#include "platform/desktop/Services.h"
#include "platform/print/Printer.h"

namespace polvex {

bool SzovegesListaNyomtatas(const QString& szoveg, const SzovegesNyomtatas& tag)
{
    desktop::Prompts& prompts = desktop::Services::prompts();
    const bool ok = print::Printer::instance().printText(szoveg, tag.nev);
    if (!ok) {
        prompts.beep();
        prompts.message(tag.hibaUzenet, tag.hibaCim, desktop::Prompts::Icon::Critical);
    }
    prompts.setBusy(false);
    return ok;
}

} // namespace polvex
