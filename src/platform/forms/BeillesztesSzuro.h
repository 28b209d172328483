#pragma once
// Text that reaches a one-line box by other means than typing (a paste by
// the keyboard shortcuts, the context menu or the middle button, a drop) is
// held to what typing could put into the box:
//  - the rule of every box: a character that no key types into a one-line
//    box (a control character: a tab, a line break, an escape code,
//    Backspace, Delete; a line or paragraph separator; a bidirectional
//    embedding, override or isolate; half a character) refuses the text,
//    but for a line break at its end alone (one cell copied from a
//    spreadsheet, "12\n"; not a file list's), which is left off;
//  - the box's own key rule, where it has one (`beillesztesiSzabaly`): each
//    character as if typed; a character the rule refuses refuses the text.
// A refused text inserts nothing, and the computer beeps once. A pasted
// character is a character: code 8 is no Backspace. What no longer fits (the
// rule's limit, the box's maximum length) is left off, never half a
// character. Whatever the box tells besides (a message) is told once the
// paste is over, never in the middle of it.
//
// The filter over the whole program (BevitelOr) runs it for every one-line
// box: a window's box, a grid's cell editor, an editable list box's line.
#include <QString>
#include <QStringView>
#include <functional>

class QEvent;
class QLineEdit;
class QMimeData;

namespace forms {

enum class KarakterDontes {
    Atmegy,     // the character goes in
    Elutasitva, // refused by the rule: typed, it would beep
    Betelt      // the box is full: typed, it would be dropped
};

// The rule for one character that would go into a box whose text would then
// be `eddig` before it (what stays of the box, the characters taken so far).
using KarakterSzabaly = std::function<KarakterDontes(const QString& eddig, QChar karakter)>;

struct SzurtSzoveg {
    QString szoveg;           // the characters taken, in order; none when one was refused
    bool elutasitott = false; // a character was refused: the text is refused whole
    bool betelt = false;      // a character did not fit
};

// Whether every character of the text could be typed into a one-line box
// (the rule of every box, which every stored text holds: db::isTypeable).
bool gepelheto(QStringView szoveg);

// A text whose only line break is one at its end ("12\n", "12\r\n": one
// cell copied from a spreadsheet) without it; any other text as it is.
QString sorvegNelkul(const QString& szoveg);
// The text that a paste or a drop of `adat` brings: its plain text, one
// line break at its end left off (sorvegNelkul), but for a file list's,
// whose line breaks are its own.
QString hozottSzoveg(const QMimeData* adat);

// What of `beillesztett` goes into a box that keeps `marad` of its text,
// under the rule of every box and the box's `szabaly` (none: only the rule
// of every box), with room for `hely` more UTF-16 units (negative: no
// limit). A character of two units (an emoji) goes in whole or not at all.
SzurtSzoveg szurtSzoveg(const QString& marad, const QString& beillesztett, const KarakterSzabaly& szabaly = {},
                        qsizetype hely = -1);

// What the box tells when a paste or a drop was refused or lost characters,
// besides the beep of a refused one; it runs once per paste, after it.
using SzuresJelzes = std::function<void(const SzurtSzoveg&)>;

// The box's own rule for what a paste or a drop brings.
struct BeillesztesiSzabaly {
    KarakterSzabaly karakter;
    SzuresJelzes jelzes = {};
    // Runs before a paste by the keyboard, as before a typed key; false: the
    // box's own rule is not applied to it (the rule of every box is).
    std::function<bool()> billentyuElott = {};
};

// Puts the rule on the box (in the place of one it had); an empty rule takes it off.
void beillesztesiSzabaly(QLineEdit& doboz, const BeillesztesiSzabaly& szabaly);

// Handles an event of `doboz` (or of the control that forwards its keys to
// it) that would insert text: the paste shortcuts, the context menu, a drop,
// the middle button. True when the event was handled here; every other
// event is left alone (false).
bool BeillesztesSzurese(QLineEdit& doboz, QEvent* esemeny);

// Inserts `szoveg` as a paste does: the selection is replaced by what the
// rules take, or the box stays as it was.
void szurtBeillesztes(QLineEdit& doboz, const QString& szoveg, bool billentyuvel = false);

} // namespace forms
