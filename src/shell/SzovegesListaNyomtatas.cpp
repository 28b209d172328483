/*
 * Prints a ready text through the shared printer and reports a failure with the caller's own
 * message. The result tells only whether the text was printed.
 */
#include "shell/SzovegesListaNyomtatas.h"

#include "platform/desktop/Services.h"
#include "platform/print/Printer.h"

namespace polvex {

bool SzovegesListaNyomtatas(const QString& szoveg, const SzovegesNyomtatas& tag)
{
    desktop::Prompts& prompts = desktop::Services::prompts();
    print::Printer& nyomtato = print::Printer::instance();
    const auto nincsKesz = [&] {
        prompts.beep();
        prompts.setBusy(false);
        prompts.message(tag.hibaUzenet, tag.hibaCim, desktop::Prompts::Icon::Critical);
        return false;
    };
    if (tag.allo && !nyomtato.setOrientation(QPageLayout::Portrait))
        return nincsKesz();
    const bool ok = nyomtato.printText(szoveg, tag.ablak ? print::jobName(*tag.ablak) : QString());
    if (tag.allo) {
        // The outcome of this second setting is dropped, so it cannot turn a good print into a
        // failure.
        nyomtato.setOrientation(QPageLayout::Portrait);
        if (!ok)
            prompts.beep();
    } else if (!ok) {
        return nincsKesz();
    }
    // nincsKesz clears the busy state itself; this covers success and the failure that only beeps.
    prompts.setBusy(false);
    return ok;
}

} // namespace polvex
