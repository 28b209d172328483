#pragma once
#include <QChar>
#include <QString>
#include <vector>

class QAbstractItemView;

namespace polvex {

// One column of an editable grid under the key rule.
struct RacsOszlop {
    enum class Karakterek {
        Barmi,          // any character
        SzamjegyNelkul, // any but the digits "0" to "9"
        Csak            // only the characters of `engedett`
    };
    int hossz = 0; // the characters the cell takes before only the limit keys pass
    Karakterek karakterek = Karakterek::Barmi;
    QString engedett = {};
    // Told after the beep when a character outside the set is dropped
    // (warning icon); empty: the beep alone.
    QString uzenet = {};
    QString uzenetCim = {};
};

// A column that takes the rule of the field it shows
// (common/MezoSzabalyok.h): its characters and its length; the column's
// message after the beep of a character outside its set.
RacsOszlop mezoOszlop(const char* tabla, const char* oszlop, const QString& uzenet = {}, const QString& uzenetCim = {});

// The per-column key rule of an editable grid, one member per grid. Every
// character key typed into a cell is checked before the cell takes it:
//  1. in a column that restricts its characters, a key that is neither one
//     of them nor Backspace is dropped;
//  2. at or above the column's limit (the length of the cell's text before
//     the key) only the limit keys pass: Backspace and the comma, or
//     Backspace alone, or nothing at all.
// A column the member does not list has the limit 0. A dropped key beeps.
struct RacsSzabaly {
    enum class Hataron {
        VisszatorlesEsVesszo, // Backspace and "," pass at the limit
        CsakVisszatorles,     // Backspace alone passes at the limit
        Semmi                 // no key passes at the limit, Backspace neither
    };
    const char* ablak; // the member window
    const char* racs;  // its grid
    std::vector<RacsOszlop> oszlopok; // by position, from 0
    Hataron hataron = Hataron::VisszatorlesEsVesszo;
};

// The members; each grid that follows the rule adds its row here.
namespace racsszabaly {
extern const RacsSzabaly BeszallitoOrszag; // BeraktarozokFormX: the country list over Orszagjel
extern const RacsSzabaly Megrendeles;      // MegrendelesBEFormX, MegrendelesKIFormX: the order list
} // namespace racsszabaly

// Backspace as the grid receives it (key code 8).
inline constexpr QChar kVisszatorles = QChar(8);

// Whether the character passes into a cell of column `oszlop` that holds
// `cella` before the key.
bool RacsOszlopSzabaly(const RacsSzabaly& szabaly, int oszlop, const QString& cella, QChar karakter);

// The same, telling why a key is dropped.
enum class RacsDontes { Atmegy, Karakter, Hossz };
RacsDontes RacsOszlopVizsgalat(const RacsSzabaly& szabaly, int oszlop, const QString& cella, QChar karakter);

// The same rule as a read-only list applies it, counting its refusals: a key
// outside the column's set is refused once, and a key other than the limit
// keys in a cell at or above the limit once more, so that a key both refuse
// beeps twice. 0: the key passes.
int RacsOszlopSzabalyElutasitas(const RacsSzabaly& szabaly, int oszlop, const QString& cella, QChar karakter);

// Puts the rule on a list that takes no edits: every character key typed while
// the grid has the focus is checked against its current column (column 0 when
// there is none) and the current cell's text, with one beep per refusal.
void RacsOszlopSzabalyListara(QAbstractItemView* racs, const RacsSzabaly& szabaly);

// Puts the rule on a grid: every character key typed into one of its cells,
// the key that starts editing included, is checked; a dropped key beeps and
// never reaches the cell; a text pasted or dropped into a cell is held to the
// same rule character by character, and one character outside the column's
// set refuses it whole (platform/forms/BeillesztesSzuro.h); the column's
// message then follows the paste. Other keys (arrows, Enter, Delete, the
// editing keys with Ctrl) are left alone.
// The grid takes a delegate of its own; `szabaly` must outlive it.
void RacsOszlopSzabalyFelszerel(QAbstractItemView* racs, const RacsSzabaly& szabaly);

} // namespace polvex
