#pragma once
#include <QString>
#include <QStringList>

class QWidget;

namespace testing {

// What is wrong with the layout of a shown window, one line a fault, each
// naming the controls by their object names:
// - two visible controls that overlap (neither holding the other),
// - a visible control that sticks out of the control or window holding it,
// - a label or a box too low for its text's full height where it draws it
//   (the accents over capitals, Ö and Ő, go first),
// - a box that shows only part of its value (one wider than the box, cut
//   at its end, its start, or both when it is centred),
// - a date picker that shows its date otherwise than "2024.03.05.",
// - a window narrower than its title,
// - a window that does not lie within its screen's available area, frame
//   and all; in a window that scrolls (larger than its screen), a control
//   that cannot be scrolled into sight, a scroll bar that its contents would
//   not need at the largest size the screen gives (one too wide alone
//   scrolls across only), a size other than its contents' in a way it does
//   not scroll, or than the screen's in a way it does,
// - a menu bar item that stands behind the bar's "»",
// - a text that does not fit its control: a label's or a button's caption,
//   a frame's title, a grid's column heading, a date picker's date, the text
//   of a text box that cannot scroll.
// Only what is visible counts; a control's own inner parts (the line box
// of a date picker, the headers and scroll bars of a grid) are its own.
QStringList elrendezesHibak(QWidget& ablak);

} // namespace testing
