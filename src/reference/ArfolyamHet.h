#pragma once
#include <QDate>
#include <optional>

namespace polvex {

// The week and year under which a day's exchange rates are kept and looked
// up: the ISO week number (weeks begin on Monday; week 1 holds the year's
// first Thursday) and the calendar year of the date itself. A day at the turn
// of the year keeps its own year: 30 December 2024 is week 1 of 2024 and
// 1 January 2021 is week 53 of 2021. The rate window stores these with every
// row and the converter finds a week's rows by them.
struct ArfolyamHet {
    int het = 0;
    int ev = 0;
    bool operator==(const ArfolyamHet&) const = default;
};

ArfolyamHet arfolyamHete(const QDate& nap);

// The first day of the calendar year `ev` that falls in week `het` by the rule
// above, or nothing when no day of that year does.
std::optional<QDate> hetElsoNapja(int ev, int het);

} // namespace polvex
