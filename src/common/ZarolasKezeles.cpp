#include "common/ZarolasKezeles.h"

#include "platform/db/DbError.h"
#include "platform/desktop/Services.h"

namespace polvex {

void ZarolasKezeles(const ZarolasUzenet& uzenet)
{
    auto& prompts = desktop::Services::prompts();
    prompts.setBusy(false);
    prompts.beep();
    prompts.message(uzenet.szoveg, uzenet.cim, uzenet.ikon);
}

void AdatbazisHibaJelentes(const db::DbError& hiba)
{
    if (hiba.isWriteFailure()) {
        ZarolasKezeles(zarolas::CikkZarolt);
        return;
    }
    ZarolasKezeles({hiba.message(), QStringLiteral("FIGYELEM!"), desktop::Prompts::Icon::Critical});
}

bool ZarolasKezeles(const ZarolasUzenet& uzenet, const std::function<void()>& muvelet)
{
    try {
        muvelet();
    } catch (const db::DbError&) {
        ZarolasKezeles(uzenet);
        return false;
    }
    return true;
}

} // namespace polvex
