/*
 * Turns a day into its ISO week and year, and such a pair back into the week's Monday.
 */
#include "reference/ArfolyamHet.h"

namespace polvex {

ArfolyamHet arfolyamHete(const QDate& nap)
{
    int ev = 0;
    const int het = nap.weekNumber(&ev);
    return {het, ev};
}

std::optional<QDate> hetElsoNapja(int ev, int het)
{
    if (het < 1 || het > 53)
        return std::nullopt;
    // 4 January is always in week 1.
    const QDate negyedike(ev, 1, 4);
    if (!negyedike.isValid())
        return std::nullopt;
    const QDate hetfo = negyedike.addDays(1 - negyedike.dayOfWeek()).addDays(qint64(het - 1) * 7);
    // In a 52-week year, week 53 lands on week 1 of the next, so the pair differs.
    if (arfolyamHete(hetfo) != ArfolyamHet{het, ev})
        return std::nullopt;
    return hetfo;
}

} // namespace polvex
