#pragma once
#include <QString>

namespace polvex {

// The rights check of every command that changes data. Level "3" (and a level
// that is not one digit "0" to "3") may not change anything; deletion needs
// "0" to "2", the same bound. A refused command gets the arrow pointer, a beep
// and "A '<funkcio>' funkcióra Önnek nincs jogosultsága!" ("Az" before a
// vowel) titled
// "Jogosultság szintje: " and the level as the login set it (warning icon).
// True when the command may go on.
bool ModositasiJog(const QString& funkcio);

// The refusal's text for the command of that caption.
QString JogosultsagUzenet(const QString& funkcio);

// User management needs level "0" or "1": the level a window has verified
// itself (the user administration checks a name and password of its own). A
// refused command gets the same message, titled with that level.
bool FelhasznaloKezelesiJog(const QString& funkcio, const QString& szint);

// The refusal alone: arrow pointer, beep, the message titled with the level.
void JogosultsagHiany(const QString& funkcio, const QString& szint);

} // namespace polvex
