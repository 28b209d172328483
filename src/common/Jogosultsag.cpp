#include "common/Jogosultsag.h"

#include "platform/desktop/Services.h"
#include "shell/ProgramErtekek.h"

namespace polvex {

bool ModositasiJog(const QString& funkcio)
{
    if (ertekek().jogszint() < 3)
        return true;
    auto& prompts = desktop::Services::prompts();
    prompts.setBusy(false);
    prompts.beep();
    prompts.message(QStringLiteral("A '%1' funkcióra Önnek nincs jogosultsága!").arg(funkcio),
                    QStringLiteral("Jogosultság szintje: ") + ertekek().FelhasznaloJogszint,
                    desktop::Prompts::Icon::Warning);
    return false;
}

} // namespace polvex
