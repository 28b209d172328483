#include "platform/forms/Illesztes.h"

namespace forms {

Illesztendo ujraIllesztendo(const Illesztes& volt, const QMargins& keret, const QPoint& keretHely, const QRect& hely)
{
    if (keret == volt.keret)
        return keretHely == volt.keretHely && hely.size() == volt.hely.size() ? Illesztendo::Nem : Illesztendo::Elengedve;
    // A window manager that frames a window keeps, each way, either the
    // frame's edge where the window asked for it (and moves the window by
    // the frame's width there) or the window where it was (and grows the
    // frame around it). Another place is one on the way (X11 tells a place
    // inside the new frame first): the next move tells where it stands.
    const QPoint el = hely.topLeft() - volt.hely.topLeft();
    const int bal = keret.left() - volt.keret.left(), fent = keret.top() - volt.keret.top();
    const bool keretbol = hely.size() == volt.hely.size() && (el.x() == 0 || el.x() == bal) && (el.y() == 0 || el.y() == fent);
    return keretbol ? Illesztendo::Ujra : Illesztendo::Nem;
}

} // namespace forms
