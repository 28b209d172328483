/*
 * Loads the installation's settings from one ini file into a plain value object, which the caller
 * then owns; nothing is written back.
 */
#include "shell/TelepitesiBeallitasok.h"

#include "platform/db/FileNames.h"

#include <QSettings>

namespace polvex {

TelepitesiBeallitasok TelepitesiBeallitasok::beolvas(const QString& programMappa)
{
    TelepitesiBeallitasok b;
    const QString path = db::findFileNoCase(programMappa, fajlNev());
    if (path.isEmpty())
        return b;
    QSettings s(path, QSettings::IniFormat);
    // QSettings reads an unquoted value with commas as a list, and toString() then gives an empty
    // text, so such values need quotes in the file.
    b.szervizNev = s.value(QStringLiteral("Szerviz/Nev")).toString();
    b.szervizJelszo = s.value(QStringLiteral("Szerviz/Jelszo")).toString();
    // The fallback equals the member's initial value, so a missing key and a missing file give the
    // same level.
    b.szervizJogszint = s.value(QStringLiteral("Szerviz/Jogszint"), QStringLiteral("0")).toString();
    b.alapFelhasznalo = s.value(QStringLiteral("Telepites/AlapFelhasznalo")).toString();
    b.gyartoWeblap1 = s.value(QStringLiteral("Gyarto/Weblap1")).toString();
    b.gyartoWeblap2 = s.value(QStringLiteral("Gyarto/Weblap2")).toString();
    b.gyartoElerhetoseg = s.value(QStringLiteral("Gyarto/Elerhetoseg")).toString();
    b.vamtarifaOldal = s.value(QStringLiteral("Vamtarifa/Oldal")).toString();
    b.tamogatasTelefon = s.value(QStringLiteral("Gyarto/Telefon")).toString();
    b.fejlesztoJelszo = s.value(QStringLiteral("Fejleszto/Jelszo")).toString();
    return b;
}

} // namespace polvex
