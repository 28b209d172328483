#pragma once
#include "platform/db/FieldRule.h"

#include <QChar>
#include <QString>
#include <QStringList>
#include <vector>

class QAbstractItemView;

namespace polvex {

// One column of a grid under the key rule: the rule of the field the column
// shows (common/MezoSzabalyok.h: its characters, its length), which is the
// only limit a column has, and what the window adds to it.
struct RacsOszlop {
    db::FieldRule mezo;          // a column of no field: the rule of every text
    bool gepelesNelkul = false;  // the column takes no typing at all
    // Told after the beep of a character outside the field's set (warning
    // icon); empty: the beep alone.
    QString uzenet = {};
    QString uzenetCim = {};
};

// The message a column tells after the beep of a character outside its set.
struct RacsUzenet {
    QString oszlop; // the field the column shows
    QString uzenet;
    QString cim;
};

// The key rule of a grid, one member per grid. Every character key typed
// into a cell is checked before the cell takes it, by the rule of the field
// that the cell's column shows:
//  1. where the field takes only some characters, a key that is neither one
//     of them nor Backspace is dropped;
//  2. at or above the field's length (the length of the cell's text before
//     the key) only the limit keys pass: Backspace and the comma, or
//     Backspace alone, or nothing at all.
// A column of a field that the member names among `gepelesNelkul` takes no
// typing: every cell of it is at its limit. A dropped key beeps.
struct RacsSzabaly {
    enum class Hataron {
        VisszatorlesEsVesszo, // Backspace and "," pass at the limit
        CsakVisszatorles,     // Backspace alone passes at the limit
        Semmi                 // no key passes at the limit, Backspace neither
    };
    const char* ablak; // the member window
    const char* racs;  // its grid
    Hataron hataron = Hataron::VisszatorlesEsVesszo;
    QStringList gepelesNelkul = {}; // the fields whose columns take no typing
    std::vector<RacsUzenet> uzenetek = {};
};

// The members; each grid that follows the rule adds its row here.
namespace racsszabaly {
extern const RacsSzabaly BeszallitoOrszag; // BeraktarozokFormX: the country list over Orszagjel
extern const RacsSzabaly Megrendeles;      // MegrendelesBEFormX, MegrendelesKIFormX: the order list
} // namespace racsszabaly

// Backspace as the grid receives it (key code 8).
inline constexpr QChar kVisszatorles = QChar(8);

// The column of the member that shows the field `oszlop` of `tabla`.
RacsOszlop racsOszlop(const RacsSzabaly& szabaly, const QString& tabla, const QString& oszlop);
// The column `oszlop` of a grid over a data control (forms::RecordsetModel):
// of the field it shows there, in the table of the control's rows; a
// column of no field, the rule of every text.
RacsOszlop racsOszlop(const RacsSzabaly& szabaly, const QAbstractItemView& racs, int oszlop);

// Whether the character passes into a cell of the column that holds `cella`
// before the key.
bool RacsOszlopSzabaly(const RacsSzabaly& szabaly, const RacsOszlop& oszlop, const QString& cella, QChar karakter);

// The same, telling why a key is dropped.
enum class RacsDontes { Atmegy, Karakter, Hossz };
RacsDontes RacsOszlopVizsgalat(const RacsSzabaly& szabaly, const RacsOszlop& oszlop, const QString& cella, QChar karakter);

// The same rule as a read-only list applies it, counting its refusals: a key
// outside the column's set is refused once, and a key other than the limit
// keys in a cell at or above the limit once more, so that a key both refuse
// beeps twice. 0: the key passes.
int RacsOszlopSzabalyElutasitas(const RacsSzabaly& szabaly, const RacsOszlop& oszlop, const QString& cella, QChar karakter);

// Puts the rule on a list that takes no edits: every character key typed while
// the grid has the focus is checked against its current column (column 0 when
// there is none) and the current cell's text, with one beep per refusal.
void RacsOszlopSzabalyListara(QAbstractItemView* racs, const RacsSzabaly& szabaly);

// Puts the rule on a grid: every character key typed into one of its cells,
// the key that starts editing included, is checked; a dropped key beeps and
// never reaches the cell; a text pasted or dropped into a cell is held to the
// same rule character by character, and one character outside the column's
// set refuses it whole (platform/forms/BeillesztesSzuro.h); the column's
// message then follows the paste. A column that takes no typing opens no
// editor: a key typed into it beeps as at its limit. Other keys (arrows,
// Enter, Delete, the editing keys with Ctrl) are left alone.
// The grid takes a delegate of its own; `szabaly` must outlive it.
void RacsOszlopSzabalyFelszerel(QAbstractItemView* racs, const RacsSzabaly& szabaly);

} // namespace polvex
