#pragma once
#include <QString>
#include <QStringList>
#include <functional>

namespace forms { class Ablak; }

namespace polvex {

// The windows that the main window and the subsystems open by their names.
// The program fills the list at start (src/app); a window opens another one
// of another subsystem only through it.
using AblakGyar = std::function<forms::Ablak&()>;

// Adds a window to the list under its name; an empty `gyar` takes it out,
// as a version without that window has it.
void ablakFelvetel(const QString& nev, AblakGyar gyar);

// The window of that name; nullptr for a window that this version does not
// have (or that the list does not hold yet).
forms::Ablak* ablakNevSzerint(const QString& nev);

// The names of the windows in the list, sorted.
QStringList ablakNevek();

} // namespace polvex
