#pragma once
// The program's table of field rules (db::FieldRule, platform/db/FieldRule.h):
// for each field that typing holds to more than the rule of every text,
// what typing can make of it in any box or grid cell that shows it. The
// boxes (DobozRutinok's Doboz::mezo), the grid cells (RacsOszlop::mezo), the
// imports and the store read it; alapBeallitasok() installs it into the
// store. A box may be stricter than its field where the program fills the
// field from other fields as well (the receipt line's seller postcode from
// a supplier, an order or the operator): the field's rule is then what every
// way in can make.
#include "platform/db/FieldRule.h"

#include <QList>
#include <QString>

namespace polvex {

const QList<db::FieldRule>& mezoSzabalyok();

// The rule of a field; a field that the table does not name has the rule
// of every text alone (any character, no length of its own).
db::FieldRule mezoSzabaly(const QString& tabla, const QString& oszlop);

} // namespace polvex
