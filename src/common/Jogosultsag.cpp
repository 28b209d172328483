/*
 * Decides from a level whether data may be changed, and words and shows the refusal. Ordinary
 * commands and the database write rule read the logged-in user's level from the shared program
 * values, while the user administration passes in a level of its own. A level passed in is first
 * reduced to one digit, with anything unreadable taken as "3", so a damaged value grants nothing.
 */
#include "common/Jogosultsag.h"

#include "platform/desktop/Services.h"
#include "platform/forms/Vedelem.h"
#include "platform/db/Value.h"
#include "shell/MezoSegedek.h"
#include "shell/ProgramErtekek.h"

namespace polvex {

QString JogosultsagUzenet(const QString& funkcio)
{
    // "Az" before a vowel, "A" before a consonant, as the command's caption
    // is read out.
    static const QString maganhangzok = QStringLiteral("aáeéiíoóöőuúüű");
    // The empty test guards at(0), which needs at least one character. "Új" gives "Az 'Új'",
    // "Törlés" gives "A 'Törlés'".
    const bool az = !funkcio.isEmpty() && maganhangzok.contains(funkcio.at(0).toLower());
    return QStringLiteral("%1 '%2' funkcióra Önnek nincs jogosultsága!").arg(az ? QStringLiteral("Az") : QStringLiteral("A"), funkcio);
}

QString JogosultsagCim(const QString& szint)
{
    return QStringLiteral("Jogosultság szintje: ") + (szint.trimmed().isEmpty() ? QStringLiteral("3") : szint);
}

void JogosultsagHiany(const QString& funkcio, const QString& szint)
{
    auto& prompts = desktop::Services::prompts();
    prompts.setBusy(false);
    prompts.beep();
    prompts.message(JogosultsagUzenet(funkcio), JogosultsagCim(szint), desktop::Prompts::Icon::Warning);
}

bool ModositasEngedelyezett()
{
    const ProgramErtekek& pe = ertekek();
    return pe.FelhasznaloJogszint.isEmpty() || pe.jogszint() < 3;
}

QString IrasiJogElutasitas()
{
    // An empty result means the write may go on; any other is the text of the refusal.
    if (ModositasEngedelyezett())
        return {};
    const QString funkcio = forms::aktualisFunkcio();
    return JogosultsagUzenet(funkcio.isEmpty() ? QStringLiteral("Adatmódosítás") : funkcio);
}

bool ModositasiJog(const QString& funkcio)
{
    if (ModositasEngedelyezett())
        return true;
    JogosultsagHiany(funkcio, ertekek().FelhasznaloJogszint);
    return false;
}

bool FelhasznaloKezelesiJog(const QString& funkcio, const QString& szint)
{
    if (JogszintSzoveg(szint) != QLatin1String("3"))
        return true;
    JogosultsagHiany(funkcio, szint);
    return false;
}

QString JogszintSzoveg(const QVariant& szint)
{
    if (db::isNullValue(szint))
        return QStringLiteral("3");
    const SzamErtek n = NullbolSzam(szint);
    const double d = n.szam();
    // A fraction is caught by the cast: 1.5 becomes 1, differs, and reads "3", while 2.0 reads
    // "2".
    if (n.ures() || d != double(int(d)) || d < 0 || d > 3)
        return QStringLiteral("3");
    return QString::number(int(d));
}

bool FelhasznaloSorJog(const QString& sajat, const FelhasznaloSorValtozas& v)
{
    const QString tarolt = JogszintSzoveg(v.tarolt);
    const QString lesz = JogszintSzoveg(v.lesz);
    switch (JogszintSzoveg(sajat).at(0).unicode()) {
    case '0':
        return true;
    case '1':
        if (tarolt == QLatin1String("0"))
            return false;
        return v.torles || lesz != QLatin1String("0") || v.szervizFiok;
    case '2':
        // Single digits compare as text in the order of their numbers. Deleting does not depend on
        // sajatSor, unlike the change below.
        if (v.torles)
            return tarolt >= QLatin1String("2");
        // A row being added has no stored level and so reads "3": level "2" may store it as "3" or
        // "2", but not as "1".
        return v.sajatSor && (lesz == tarolt || lesz == QLatin1String("2"));
    default:
        return false;
    }
}

} // namespace polvex
