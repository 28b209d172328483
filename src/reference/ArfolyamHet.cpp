#include "reference/ArfolyamHet.h"

namespace polvex {

ArfolyamHet arfolyamHete(const QDate& nap)
{
    return {nap.weekNumber(), nap.year()};
}

std::optional<QDate> hetElsoNapja(int ev, int het)
{
    if (het < 1 || het > 53)
        return std::nullopt;
    const QDate elso(ev, 1, 1);
    if (!elso.isValid())
        return std::nullopt;
    // Days before the year's first Monday belong to the last week of the
    // year before (or to week 1); from that Monday on the weeks count up.
    for (QDate d = elso; d.year() == ev && d < elso.addDays(7); d = d.addDays(1))
        if (d.weekNumber() == het)
            return d;
    const QDate hetfo = elso.addDays((8 - elso.dayOfWeek()) % 7);
    const int elsoHet = hetfo.weekNumber();
    const QDate d = hetfo.addDays(qint64(het - elsoHet) * 7);
    if (d.year() == ev && d.weekNumber() == het)
        return d;
    return std::nullopt;
}

} // namespace polvex
