#pragma once
#include <QString>

class QWidget;

namespace polvex {

// A member of the plain-text print: the window it prints from (whose
// caption names the print job) and what it says when the printer fails.
struct SzovegesNyomtatas {
    const QWidget* ablak = nullptr;
    QString hibaUzenet;
    QString hibaCim;
    // Sets the printer to portrait first and again after the print: a
    // printer that cannot be set gets the printer message, a print that
    // then fails only a beep.
    bool allo = false;
};

// Prints a ready text as plain text on the default printer; every carriage
// return begins a new line. A failed print beeps and shows the member's
// printer message (stop sign, OK); nothing is retried. True when printed.
bool SzovegesListaNyomtatas(const QString& szoveg, const SzovegesNyomtatas& tag);

} // namespace polvex
