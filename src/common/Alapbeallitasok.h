#pragma once
#include <QString>

namespace polvex {
// The program's own forms for the window layers: Hungarian numbers and dates
// in bound controls and grids, and where `MenubolNyitva` lives.
void alapBeallitasok();

// The rules of typed values, which values from outside (the imports) are
// held to as well (each field's own: common/MezoSzabalyok.h):
// a number shows with at most 15 digits, so one whose absolute value is
// 1e15 or more cannot be typed (nor one that is no finite number):
// db::tooLarge (platform/db/FieldRule.h);
bool tulNagySzam(double szam);
// no character that no key types into a box (a control character, a line
// or paragraph separator, a direction mark, half a character) can be typed:
// db::untypeableReason (platform/db/TextRule.h), which every store of a
// text is held to as well.
// What the user is told of a number too large: "túl nagy szám (legfeljebb 15
// jegyű lehet)".
QString tulNagySzamOka();
}
