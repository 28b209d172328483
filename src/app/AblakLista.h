#pragma once

namespace polvex {

// Puts every window of the program into the window list
// (shell/AblakJegyzek.h). The program calls it once at start; so do the tests.
void ablakListaFelvetel();

} // namespace polvex
