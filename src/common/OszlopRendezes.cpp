/*
 * Sorts a list by reopening its current source with a new order. The direction comes from
 * comparing the clicked column with the sort order kept in the DataControl, while the click counts
 * live in one static hash keyed by window and grid.
 */
#include "common/OszlopRendezes.h"

#include "platform/db/DbError.h"
#include "platform/desktop/Services.h"
#include "platform/forms/DataControl.h"

#include <QHash>

namespace polvex {

namespace {
QHash<QString, qint32>& szamlalok()
{
    static QHash<QString, qint32> s;
    return s;
}
QString kulcs(const OszlopRendezesTag& tag)
{
    return tag.ablak + QLatin1Char('.') + tag.racs;
}

// The hourglass for the members that show it, the arrow again on every way out.
struct Homokora {
    explicit Homokora(bool be) : be(be)
    {
        if (be)
            desktop::Services::prompts().setBusy(true);
    }
    ~Homokora()
    {
        if (be)
            desktop::Services::prompts().setBusy(false);
    }
    bool be;
};
} // namespace

bool OszlopRendezes(const OszlopRendezesTag& tag, forms::DataControl& lista, const QString& mezo,
                    const db::Source& rekordForras)
{
    // A click turned away here is not counted.
    if (!lista.isOpen() || mezo.isEmpty())
        return false;
    const Homokora homokora(tag.homokora);
    qint32& szamlalo = szamlalok()[kulcs(tag)];
    if (++szamlalo >= 10) {
        // Zeroed before the reopening, so after a failure the next reopening comes ten clicks
        // later.
        szamlalo = 0;
        try {
            if (!lista.setSource(rekordForras))
                return false;
        } catch (const db::DbError&) {
            return false;
        }
    }

    const QString rendezesKulcs = QLatin1Char('[') + mezo + QLatin1Char(']');
    // With "[Nev]" stored, a click on Nev gives "[Nev] DESC"; that no longer equals the key, so
    // the next click ascends.
    const bool csokkeno = !tag.csakNovekvo && rendezesKulcs == lista.sortOrder();
    db::Source forras = lista.rs().source();
    forras.orderBy = {db::SortKey{mezo, csokkeno}};
    try {
        if (!lista.setSource(forras))
            return false;
    } catch (const db::DbError&) {
        return false;
    }
    // Stored only after the source opened, so a failed sort does not change the next click's
    // direction.
    lista.setSortOrder(csokkeno ? rendezesKulcs + QStringLiteral(" DESC") : rendezesKulcs);
    return true;
}

int OszlopRendezesSzamlalo(const OszlopRendezesTag& tag)
{
    // value() gives 0 for an unknown key without inserting it.
    return szamlalok().value(kulcs(tag));
}

void OszlopRendezesAlaphelyzet()
{
    szamlalok().clear();
}

void OszlopRendezesAlaphelyzet(const OszlopRendezesTag& tag)
{
    szamlalok().remove(kulcs(tag));
}

} // namespace polvex
