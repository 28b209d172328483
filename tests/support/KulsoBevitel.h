#pragma once
// Input that reaches a box from outside the program's own commands, as the
// window system delivers it: the mouse over a date or number box or a list
// box (each event to what lies under the pointer, the line box inside or the
// box itself),
// the context menu's paste, a drop.
#include <functional>

class QAbstractSpinBox;
class QLineEdit;
class QMenu;
class QMimeData;
class QString;
class QWidget;

namespace testing {

// `lepesek` notches of the wheel over the middle of the box: away from the
// user, or towards the user when negative.
void kerekForgatas(QWidget& doboz, int lepesek);

// On every pixel row of the box: a click and a double click at its left
// and right edge and in the middle wherever the line box leaves the edge
// bare. A calendar that a click opens is closed again.
void szelKattintasok(QAbstractSpinBox& doboz);

// The context menu of `cel`, as the menu key opens it, handed to `valaszt`
// once it shows (to choose from it), and closed again.
void helyiMenu(QWidget& cel, const std::function<void(QMenu&)>& valaszt);

// The context menu of `cel`, as the menu key opens it, and its paste
// chosen (a menu without one is closed again).
void menuBeillesztes(QWidget& cel);

// A drop of `adat` on `cel` (the viewport of a scrolled box): entering,
// moving, dropping, each only when the one before was accepted.
void ejtes(QWidget& cel, const QMimeData& adat);

// Returns once a paste or a drop that has just been made is over: what the
// box tells after it (a message posted behind the paste) has been told.
void beillesztesVege();

// `adat` brought into the box `cel` by one of the ways a user has: "Ctrl+V",
// "Shift+Insert", "menu" (the context menu's paste), each with the clipboard
// holding it, or "drop". The keys go to `billentyuk` where the box takes its
// keys through another control (an editable list box), else to `cel`.
void behozas(QWidget& cel, const QString& mod, const QMimeData& adat, QWidget* billentyuk = nullptr);

// `szoveg` put into the one-line box `doboz` in place of all it holds, one
// of the ways a user has: "typing" (key by key through its filters; ASCII,
// an empty text by Backspace), "paste" (Ctrl+V with the clipboard holding
// it, which is cleared afterwards), and by the accessibility interface, as
// a screen reader or a dictation tool puts it: "value" (its value set) or
// "text" (its editable text replaced). False when the box offers no such way.
bool beir(QLineEdit& doboz, const QString& mod, const QString& szoveg);

} // namespace testing
