#include "app/SorazonositoVedelem.h"

#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "platform/db/RowIds.h"
#include "platform/db/WriteRule.h"
#include "platform/desktop/Services.h"
#include "shell/ProgramAdatbazisai.h"


namespace polvex {

namespace {

// Whether the file carries the guard afterwards (`felvesz`: given it where
// it lacks it); a missing file carries nothing to guard, and one that cannot
// be read now (another workstation's lock) is not told of. The guard goes
// only into a file known to be the program's: another program's database
// under the file's name is never written (the start refuses it).
bool vedett(const QString& fajl, bool felvesz)
{
    try {
        {
            const auto nezo = db::Database::open(fajl, {}, db::Database::Mode::ReadOnly);
            if (!ProgramAdatbazisa(*nezo))
                return false;
            if (db::keepsRowIdsUnique(*nezo))
                return true;
        }
        if (!felvesz)
            return false;
        const auto db = db::Database::open(fajl);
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
    for (const ProgramFajl& fajl : programFajlok())
        mind = vedett(fajl.nev, felvesz) && mind;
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
