#pragma once
// The program's table of field rules (db::FieldRule, platform/db/FieldRule.h):
// for each field that typing holds to more than the rule of every text,
// what typing can make of it in any box or grid cell that shows it: its
// characters and its greatest length. It is the only place a limit of a box
// or a grid column lives: the boxes (DobozRutinok's Doboz::mezo) and the
// grid cells (RacsOszlopSzabaly, by the field each column shows) take theirs
// from it, the imports read it, and the store holds it, whatever put a value
// into the field (a box, a grid, another window's copy of another field);
// alapBeallitasok() installs it into the store. Every field that a window's
// box or grid column limits has its row here.
#include "platform/db/FieldRule.h"

#include <QList>
#include <QString>

namespace polvex {

const QList<db::FieldRule>& mezoSzabalyok();

// The rule of a field; a field that the table does not name has the rule
// of every text alone (any character, no length of its own).
db::FieldRule mezoSzabaly(const QString& tabla, const QString& oszlop);

} // namespace polvex
