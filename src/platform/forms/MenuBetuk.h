#pragma once
class QMenuBar;

namespace forms {

// Items of a menu bar that share an access key ("&Kalkulátor" and "&Kilépés"
// both answer Alt+K): each press of the key moves on to the next of them, as
// the original platform did. A menu opens; an item without a menu is only
// marked, never run by the key (Enter, a click or its own command runs it).
// A key that only one item has is left to the menu bar.
void MenuBetukKorbe(QMenuBar* sor);

} // namespace forms
