#pragma once
#include <functional>

namespace forms { class Ablak; }

namespace polvex {

// Opens a window's data controls when the window loads. A database file that
// is missing or cannot be read (db::DbError out of `nyitas`) is told once,
// with the file's error text, a beep and the stop sign; every data control of
// the window is closed again and the window does not open. True when all
// opened.
bool TablakMegnyitasa(forms::Ablak& ablak, const std::function<void()>& nyitas);

} // namespace polvex
