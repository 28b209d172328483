#pragma once
// Text that reaches a filtered box by other means than typing (a paste by
// the keyboard shortcut or the context menu, a drop) is held to the box's
// key rule character by character, as if it had been typed: a character the
// rule refuses is dropped, and so is whatever does not fit any more.
//
// The key filters call it from their event filters:
//   if (BeillesztesSzurese(*doboz, event, szabaly, jelzes))
//       return true; // handled: the box inserted what the rule let through
#include <QString>
#include <functional>

class QEvent;
class QLineEdit;

namespace polvex {

enum class KarakterDontes {
    Atmegy,     // the character goes in
    Elutasitva, // refused by the rule: typed, it would beep
    Betelt      // the box is full: typed, it would be dropped
};

// The rule for one character that would go into a box whose text would then
// be `eddig` before it (what stays of the box, the characters taken so far).
using KarakterSzabaly = std::function<KarakterDontes(const QString& eddig, QChar karakter)>;

struct SzurtSzoveg {
    QString szoveg;           // the characters taken, in order
    bool elutasitott = false; // a character was refused
    bool betelt = false;      // a character did not fit
};

// The characters of `beillesztett` that the rule takes into a box that keeps
// `marad` of its text.
SzurtSzoveg szurtSzoveg(const QString& marad, const QString& beillesztett, const KarakterSzabaly& szabaly);

// What the box tells when a paste or a drop lost characters (a beep, a
// message); it runs once per paste.
using SzuresJelzes = std::function<void(const SzurtSzoveg&)>;

// Handles an event of `doboz` (or of the control that forwards its keys to
// it) that would insert text: the paste shortcut, the context menu's paste,
// a drop. Returns true when the event was handled here; every other event is
// left alone (false).
bool BeillesztesSzurese(QLineEdit& doboz, QEvent* esemeny, const KarakterSzabaly& szabaly, const SzuresJelzes& jelzes);

// Inserts `szoveg` as a paste would, held to the rule: the selection is
// replaced by the characters the rule takes.
void szurtBeillesztes(QLineEdit& doboz, const QString& szoveg, const KarakterSzabaly& szabaly, const SzuresJelzes& jelzes);

} // namespace polvex
