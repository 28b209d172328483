#pragma once
// What Qt does by itself in a box, held to the program's rules wherever the
// box stands (a window's form, a grid's cell editor, an input box): one
// filter over the whole program, which the window base installs.
// - A key that would insert text while Alt or Meta is held, without AltGr,
//   inserts nothing: a mnemonic or a shortcut would have taken it before it
//   reached the box, and a box that gets it drops it.
// - A date or number box (a spin box) changes neither by the mouse wheel,
//   which goes on to what lies beneath the box, nor by a click on its edge
//   or its arrows, which only gives it the focus, nor by Page Up/Page Down,
//   which go on to the window as from any box, nor by its context menu,
//   which holds only the editing commands of its line; typing, its calendar
//   (the calendar button still opens it) and Up/Down on the focused section
//   change it.
// - A list box (a combo box) does not step its choice by the mouse wheel
//   while its list is not showing: the wheel goes on to what lies beneath
//   the box; its open list still scrolls, and the keyboard and a click on
//   the list choose.
// - A one-line box (a window's box, a grid's cell editor, an editable list
//   box) takes from a paste or a drop only what typing could put there, by
//   each way a text arrives: the paste shortcuts, the context menu's paste,
//   the middle button, a drop (BeillesztesSzuro.h).
// - An editable multi-line text box takes a paste or a drop as plain text
//   only, and an empty clipboard pastes nothing: the clipboard's own data
//   never reaches Qt's rich-text insertion.
#include <Qt>

class QKeyEvent;

namespace forms {

// AltGr: the third-level modifier (X11), or Ctrl+Alt as Windows sends it.
bool altGr(Qt::KeyboardModifiers m);

// The key would insert its text into a text box that took it: a printable
// character (or a formatting one), as Qt's own boxes judge it.
bool szovegetIr(const QKeyEvent& e);

// Installs the filter once for the run.
void bevitelOrTelepites();

} // namespace forms
