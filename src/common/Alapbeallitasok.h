#pragma once

namespace polvex {
// The program's own forms for the window layers: Hungarian numbers and dates
// in bound controls and grids, and where `MenubolNyitva` lives.
void alapBeallitasok();
}
