#pragma once
#include <QMargins>
#include <QPoint>
#include <QRect>

namespace forms {

// Where a window stood once it was fitted within its screen at its opening:
// its frame's margins as the window system knew them then, the frame's top
// left corner (QWidget::pos) and the window's own geometry.
struct Illesztes {
    QMargins keret;
    QPoint keretHely;
    QRect hely;
};

// What a window fitted so does when it is moved or resized, its frame now
// `keret`, the frame's top left `keretHely`, its own geometry `hely`.
enum class Illesztendo {
    Nem,      // nothing to do: it stands where it was put with the frame it was
              // fitted with, or the window system is still framing it
    Ujra,     // the window manager framed it after it showed (X11 tells a window's
              // frame only then), and moved it, if at all, only by the frame's
              // margins: the frame may now leave the screen, and the window is
              // fitted again
    Elengedve // moved or resized since with its frame as it was (by the user): it
              // stays where it is put, and is not fitted again until its next opening
};
Illesztendo ujraIllesztendo(const Illesztes& volt, const QMargins& keret, const QPoint& keretHely, const QRect& hely);

} // namespace forms
