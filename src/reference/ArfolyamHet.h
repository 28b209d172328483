#pragma once
#include <QDate>
#include <optional>

namespace polvex {

// The week and year under which a day's exchange rates are kept and looked
// up: the ISO week (weeks begin on Monday; week 1 holds the year's first
// Thursday) with the ISO week's own year. A day at the turn of the year goes
// with its week: 30 December 2024 is week 1 of 2025 and 1 January 2021 is
// week 53 of 2020, so that no two weeks share a key. The rate window stores
// these with every row and the converter finds a week's rows by them.
struct ArfolyamHet {
    int het = 0;
    int ev = 0;
    bool operator==(const ArfolyamHet&) const = default;
};

ArfolyamHet arfolyamHete(const QDate& nap);

// The Monday of week `het` of the ISO year `ev`, or nothing when that year
// has no such week.
std::optional<QDate> hetElsoNapja(int ev, int het);

} // namespace polvex
