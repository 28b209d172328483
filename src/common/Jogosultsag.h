#pragma once
#include <QString>
#include <QVariant>

namespace polvex {

// The rights check of every command that changes data. Level "3" (and a level
// that is not one digit "0" to "3") may not change anything; deletion needs
// "0" to "2", the same bound. A refused command gets the arrow pointer, a beep
// and "A '<funkcio>' funkcióra Önnek nincs jogosultsága!" ("Az" before a
// vowel) titled
// "Jogosultság szintje: " and the level as the login set it (warning icon).
// True when the command may go on.
bool ModositasiJog(const QString& funkcio);

// Whether the user may change data now, without a message: at levels "0" to
// "2", and before anybody has logged in (the settings window, which the main
// window offers before the login, makes no rights check).
bool ModositasEngedelyezett();

// The rule of the database layer (db::setWriteRule) that every write of a
// window asks: refused while ModositasEngedelyezett() is false, with the
// message of the command at work (forms::aktualisFunkcio()).
QString IrasiJogElutasitas();

// "Jogosultság szintje: " and the level as it is; no level at all reads "3",
// so the title never ends empty.
QString JogosultsagCim(const QString& szint);

// The refusal's text for the command of that caption.
QString JogosultsagUzenet(const QString& funkcio);

// A command of the user administration, for the level the window has
// verified itself (it checks a name and password of its own): refused at
// level "3" (and a level that is no digit "0" to "3"), with the same message
// titled with that level. Which rows a level below may change is
// FelhasznaloSorJog's.
bool FelhasznaloKezelesiJog(const QString& funkcio, const QString& szint);

// A level as the rights checks read it: one digit "0" to "3"; anything else
// (missing, empty, no whole number) is "3", the level without rights.
QString JogszintSzoveg(const QVariant& szint);

// The user administration's rule on one row of `Users`: nobody gives or
// takes more rights than their own. For the verified level `sajat`:
//  - "0" changes and deletes any row;
//  - "1" never a row of level "0" (its name, password or level), and stores
//    no level below "1", except the service account's row, which the save
//    makes "0" (`szervizFiok`); it deletes no row of level "0";
//  - "2" changes only its own rows (`sajatSor`: the verified row and the
//    rows it added), whose level stays as it is or becomes "2"; it deletes
//    no row of level "0" or "1";
//  - "3" changes nothing.
struct FelhasznaloSorValtozas {
    QVariant tarolt;       // the level the row holds (a row being added: none)
    QVariant lesz;         // the level it would hold
    bool torles = false;   // the row is deleted
    bool sajatSor = false;
    bool szervizFiok = false;
};
bool FelhasznaloSorJog(const QString& sajat, const FelhasznaloSorValtozas& v);

// The refusal alone: arrow pointer, beep, the message titled with the level.
void JogosultsagHiany(const QString& funkcio, const QString& szint);

} // namespace polvex
