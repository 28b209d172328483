#include "app/SorazonositoVedelem.h"

#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "platform/db/RowIds.h"
#include "platform/db/WriteRule.h"
#include "platform/desktop/Services.h"

#include <QStringList>

namespace polvex {

namespace {

// The files of the data folder that the program writes: every one but the
// exchange file, which comes from outside and holds its table alone, and the
// invoicing program's file, which it only reads and leaves as it is.
const QStringList& vedettFajlok()
{
    static const QStringList fajlok{QStringLiteral("polvex.qxb"),    QStringLiteral("betarol.mdb"),
                                    QStringLiteral("kitarol.mdb"),   QStringLiteral("regiszt.mdb"),
                                    QStringLiteral("parameter.mdb"), QStringLiteral("parameter.qxb")};
    return fajlok;
}

// Whether the file carries the guard afterwards (`felvesz`: given it where
// it lacks it); a missing file carries nothing to guard, and one that cannot
// be read now (another workstation's lock) is not told of.
bool vedett(const QString& fajl, bool felvesz)
{
    try {
        const auto db =
            db::Database::open(fajl, {}, felvesz ? db::Database::Mode::ReadWrite : db::Database::Mode::ReadOnly);
        if (db::keepsRowIdsUnique(*db))
            return true;
        if (!felvesz)
            return false;
        const db::Housekeeping sajat; // the program's own, before any login
        db::keepRowIdsUnique(*db);
        return true;
    } catch (const db::DbError& e) {
        return !felvesz || e.kind() == db::DbError::Kind::Missing;
    }
}

bool mind(bool felvesz)
{
    bool mind = true;
    for (const QString& fajl : vedettFajlok())
        mind = vedett(fajl, felvesz) && mind;
    return mind;
}

} // namespace

bool sorazonositokMegvannak()
{
    return mind(false);
}

bool sorazonositokFelvetele()
{
    return mind(true);
}

void sorazonositokHianya()
{
    desktop::Prompts& prompts = desktop::Services::prompts();
    prompts.beep();
    prompts.message(QStringLiteral("Az adatmappát a PolvexW egy korábbi változata készítette. Újítsa meg a Dobrix "
                                   "karbantartó programmal, amikor egyik munkahelyen sem fut a PolvexW!"),
                    QStringLiteral("FIGYELEM!"), desktop::Prompts::Icon::Warning);
}

} // namespace polvex
