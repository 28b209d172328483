#pragma once
#include <QString>

namespace polvex {

// A member of the plain-text print: its name (the print job's) and what it
// says when the printer fails.
struct SzovegesNyomtatas {
    QString nev;
    QString hibaUzenet;
    QString hibaCim;
};

// Prints a ready text as plain text on the default printer; every carriage
// return begins a new line. A failed print beeps and shows the member's
// printer message (stop sign, OK); nothing is retried. True when printed.
bool SzovegesListaNyomtatas(const QString& szoveg, const SzovegesNyomtatas& tag);

} // namespace polvex
