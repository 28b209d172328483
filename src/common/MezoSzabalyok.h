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
// box or grid column limits has its row here. A field that the program
// fills by a copy (a pick, a posting, an import, a hand-over) takes at
// least what the rule of each field it is copied from takes, and no rule is
// wider than its column in the files. The table also gives the fields that
// postings and imports fill their captions, by which a refusal names them.
#include "platform/db/FieldRule.h"

#include <QList>
#include <QString>

namespace polvex {

const QList<db::FieldRule>& mezoSzabalyok();

// The rule of a field; a field that the table does not name has the rule
// of every text alone (any character, no length of its own).
db::FieldRule mezoSzabaly(const QString& tabla, const QString& oszlop);

// The caption a field of the table is known by where no window in front
// shows it: the label of the box that shows it in its own window (the
// receipt window's for a receipt line's field); empty when it has none.
QString mezoFelirat(const QString& tabla, const QString& oszlop);

// The name of a field as the user is told of it, whatever wrote its value
// (a box, a posting, an import): the caption of the box or grid column
// that shows that field of that table in the window worked in, else its
// caption in the table (mezoFelirat); empty when neither names it. An empty
// `tabla`: the window's box or column of any table that shows the column.
QString mezoNeve(const QString& tabla, const QString& oszlop);

} // namespace polvex
