#pragma once

class QWidget;

namespace forms {

// Gives a control the application's colours, every role set, so that a
// window that paints its own ground (a dark one) and changes its colours
// later leaves the control as it is: a menu bar or a navigation bar stays
// readable on any form.
void rendszerSzinek(QWidget& vezerlo);

} // namespace forms
