#pragma once
#include <QString>

namespace forms { class Ablak; }

namespace polvex {

// The windows that the main window opens, by their names; nullptr for a
// window that this version does not have yet.
forms::Ablak* ablakNevSzerint(const QString& nev);

} // namespace polvex
