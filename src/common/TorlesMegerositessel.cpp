/*
 * Confirmation and deletion are separate steps: the questions only return a verdict, so the caller
 * must stop on false before it deletes a row or the whole list. Both deletions drop pending edits
 * first and pass a database error on to a message.
 */
#include "common/TorlesMegerositessel.h"

#include "common/Jogosultsag.h"
#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "platform/desktop/Services.h"
#include "platform/forms/DataControl.h"

namespace polvex {

using desktop::Prompts;
using desktop::Services;

bool TorlesMegerositessel(const TorlesMegerositesselTag& tag)
{
    if (!tag.funkcio.isEmpty() && !ModositasiJog(tag.funkcio))
        return false;
    auto& prompts = Services::prompts();
    // With the two questions of MindenTorol, a No to the first returns before the second is shown;
    // an empty list confirms at once.
    for (const TorlesKerdes& k : tag.kerdesek) {
        prompts.setBusy(false);
        prompts.beep();
        if (prompts.ask(k.szoveg, k.cim, Prompts::Buttons::YesNo, k.ikon) != Prompts::Answer::Yes)
            return false;
    }
    return true;
}

void TorlesJelentes(const TorlesUzenet& uzenet)
{
    auto& prompts = Services::prompts();
    prompts.setBusy(false);
    prompts.beep();
    prompts.message(uzenet.szoveg, uzenet.cim, uzenet.ikon);
}

bool SorTorles(forms::DataControl& lista, const ZarolasUzenet& hiba)
{
    return SorTorles(lista, [&hiba](const db::DbError& e) { ZarolasKezeles(hiba, e); });
}

bool SorTorles(forms::DataControl& lista, const std::function<void(const db::DbError&)>& jelzes)
{
    if (!lista.isOpen() || !lista.rs().hasCurrentRow())
        return false;
    // Comes after the guard, so a call without a current row leaves pending edits alone.
    lista.discardPending();
    try {
        lista.rs().deleteCurrent();
    } catch (const db::DbError& e) {
        jelzes(e);
        return false;
    }
    lista.moveNext();
    return true;
}

int MindenSorTorlese(forms::DataControl& lista, const ZarolasUzenet& hiba)
{
    if (!lista.isOpen())
        return 0;
    lista.discardPending();
    db::Recordset& rs = lista.rs();
    int torolve = 0;
    // Every row of the list in one short write; rows deleted elsewhere
    // meanwhile are not counted.
    const bool sikerult = ZarolasKezeles(hiba, [&] { torolve = rs.deleteAll(); });
    // After a rollback the list holds rows that are there again.
    lista.refresh();
    // A closed list gives 0 but a failed write -1, so a test for zero misses the failure.
    return sikerult ? torolve : -1;
}

} // namespace polvex
