#include "common/Jogosultsag.h"

#include "platform/desktop/Services.h"
#include "shell/ProgramErtekek.h"

namespace polvex {

QString JogosultsagUzenet(const QString& funkcio)
{
    // "Az" before a vowel, "A" before a consonant, as the command's caption
    // is read out.
    static const QString maganhangzok = QStringLiteral("aáeéiíoóöőuúüű");
    const bool az = !funkcio.isEmpty() && maganhangzok.contains(funkcio.at(0).toLower());
    return QStringLiteral("%1 '%2' funkcióra Önnek nincs jogosultsága!").arg(az ? QStringLiteral("Az") : QStringLiteral("A"), funkcio);
}

bool ModositasiJog(const QString& funkcio)
{
    if (ertekek().jogszint() < 3)
        return true;
    auto& prompts = desktop::Services::prompts();
    prompts.setBusy(false);
    prompts.beep();
    prompts.message(JogosultsagUzenet(funkcio),
                    QStringLiteral("Jogosultság szintje: ") + ertekek().FelhasznaloJogszint,
                    desktop::Prompts::Icon::Warning);
    return false;
}

} // namespace polvex
