/*
 * Two fixed tables, each built on the first call and returned by reference, so callers share one
 * copy.
 */
#include "common/SorKulcsMezok.h"

namespace polvex {

// Lookup is exact: QHash compares QString keys with letter case, so "bevet" does not find "BEVET".
const QHash<QString, QStringList>& sorKulcsMezok()
{
    static const QHash<QString, QStringList> tablak{
        {QStringLiteral("Cikkszám"), {QStringLiteral("cikkszám")}},
        {QStringLiteral("beraktar"), {QStringLiteral("recordID")}},
        {QStringLiteral("Címzett"), {QStringLiteral("recordID")}},
        {QStringLiteral("MegrendelesBE"), {QStringLiteral("Rendelésszám")}},
        {QStringLiteral("MegrendelesKI"), {QStringLiteral("Rendelésszám")}},
        {QStringLiteral("BEVET"), {QStringLiteral("recordID")}},
        {QStringLiteral("GyartasMunkalap"), {QStringLiteral("recordID")}},
        {QStringLiteral("Bettorzs"), {QStringLiteral("recordID")}},
    };
    return tablak;
}

const QStringList& kozosKulcsuTablak()
{
    // The table has its entry above too; this list marks that key as not unique.
    static const QStringList tablak{QStringLiteral("GyartasMunkalap")};
    return tablak;
}

} // namespace polvex
