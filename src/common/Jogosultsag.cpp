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

void JogosultsagHiany(const QString& funkcio, const QString& szint)
{
    auto& prompts = desktop::Services::prompts();
    prompts.setBusy(false);
    prompts.beep();
    prompts.message(JogosultsagUzenet(funkcio), QStringLiteral("Jogosultság szintje: ") + szint,
                    desktop::Prompts::Icon::Warning);
}

bool ModositasiJog(const QString& funkcio)
{
    if (ertekek().jogszint() < 3)
        return true;
    JogosultsagHiany(funkcio, ertekek().FelhasznaloJogszint);
    return false;
}

bool FelhasznaloKezelesiJog(const QString& funkcio, const QString& szint)
{
    if (szint == QLatin1String("0") || szint == QLatin1String("1"))
        return true;
    JogosultsagHiany(funkcio, szint);
    return false;
}

} // namespace polvex
