#pragma once
#include <functional>

namespace polvex {

// Ends the program from any window: the main window's exit routine runs (its
// audit record "Kilépés programból", its connections closed) and the program
// ends with `kod`; no window is activated again on the way out. Without a
// main window (a window tested alone) the program just ends.
void ProgramVege(int kod);

// The main window puts its exit routine here.
void ProgramVegeFelvetel(std::function<void(int)> kilepes);

} // namespace polvex
