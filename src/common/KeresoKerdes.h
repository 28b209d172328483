#pragma once
#include "platform/desktop/Prompts.h"

#include <QString>
#include <optional>

namespace forms { class DataControl; }

namespace polvex {

// KeresoKerdes: a search by a question. A button, label or menu item asks for
// a text and moves the list to a row whose column begins with it (the
// answer's own "*" and "?" keep their pattern meaning; letter case does not
// count). No match: the member's message, and the list on its first row,
// read again first where the member says so. An empty answer or "Mégse"
// leaves the list where it was.
struct KeresoKerdesTag {
    enum class Irany {
        Kovetkezo, // from the row after the current one: pressing again steps to the next match
        Elso       // from the first row
    };
    enum class Feltetel {
        Nincs,      // always asks
        Sorok,      // only while the list has rows
        AktualisSor // only while the list stands on a row
    };

    QString kerdes;   // the question's prompt
    QString kerdesCim;
    QString oszlop;   // the column compared
    Irany irany = Irany::Kovetkezo;
    QString nincsSzoveg; // no match
    desktop::Prompts::Icon nincsIkon = desktop::Prompts::Icon::Warning;
    std::optional<QString> nincsCim; // none: the message box shows the program's name
    bool sipszo = true;              // a beep before the no-match message
    bool ujraolvasas = true;         // no match: the list is read again (keeping its order), then its first row
    Feltetel feltetel = Feltetel::Sorok;
};

// The members, by window and control.
namespace kereses {
using Ikon = desktop::Prompts::Icon;
using K = KeresoKerdesTag;
// article window: Command1 "Cikkszámra"
inline const K CikkszamformCommand1{QStringLiteral("Kérem a cikkszámot:"), QStringLiteral("Keresés cikkszámra"),
    QStringLiteral("Cikkszám"), K::Irany::Kovetkezo,
    QStringLiteral("Nincs ilyen cikkszám! Keressen újra, vagy tallózzon a listában!"), Ikon::Warning,
    QStringLiteral("Eredménytelen keresés"), true, true, K::Feltetel::Sorok};
// article window: Command2 "Megnevezésre"
inline const K CikkszamformCommand2{QStringLiteral("Kérem a megnevezést:"), QStringLiteral("Keresés az anyagokban"),
    QStringLiteral("megnevezés"), K::Irany::Kovetkezo,
    QStringLiteral("Nincs ilyen megnevezés! Keressen újra, vagy tallózzon a listában!"), Ikon::Warning,
    QStringLiteral("Eredménytelen keresés"), true, true, K::Feltetel::Sorok};
// article window: Command3 "Vámtarifaszámra"
inline const K CikkszamformCommand3{QStringLiteral("Kérem a vámtarifaszámot:"), QStringLiteral("Keresés vámtarifaszámra"),
    QStringLiteral("vámtarifaszám"), K::Irany::Kovetkezo,
    QStringLiteral("Nincs ilyen vámtarifaszám! Keressen újra, vagy tallózzon a listában!"), Ikon::Warning,
    QStringLiteral("Eredménytelen keresés"), false, true, K::Feltetel::Sorok};
// article window: Command4 "Megjegyzésre"
inline const K CikkszamformCommand4{QStringLiteral("Kérem a megjegyzést:"), QStringLiteral("Keresés az anyagokban"),
    QStringLiteral("MEGJEGYZES"), K::Irany::Kovetkezo,
    QStringLiteral("Nincs ilyen megjegyzés! Keressen újra, vagy tallózzon a listában!"), Ikon::Warning,
    QStringLiteral("FIGYELEM! Eredménytelen keresés!"), true, true, K::Feltetel::Sorok};
// article window: Command5 "Vámtarifa- szám keresés", in its tariff list (the
// window refuses an empty tariff list itself, with its own message)
inline const K CikkszamformCommand5{QStringLiteral("Kérem a vámtarifaszámot:"),
    QStringLiteral("Keresés a vámtarifaszám törzsben"), QStringLiteral("Vámtarifaszám"), K::Irany::Elso,
    QStringLiteral("Nincs ilyen vámtarifaszám! Keressen újra, tallózzon a listában vagy vigyen fel újat!"),
    Ikon::Warning, QStringLiteral("FIGYELEM! Eredménytelen keresés!"), true, true, K::Feltetel::Nincs};
} // namespace kereses

enum class KeresesEredmeny {
    Elmaradt,    // the guard failed, the answer was empty or "Mégse", or the typed values could not be stored
    Talalt,      // the match is the current row
    NincsTalalat // the message was shown; the list stands on its first row
};

// Runs a member on its list.
KeresesEredmeny KeresoKerdes(const KeresoKerdesTag& tag, forms::DataControl& lista);

} // namespace polvex
