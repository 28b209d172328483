/*
 * Stores the current row's edits around a bookmark, or hands an empty list to the branch its tag
 * names. KonyvjelzosMentes checks for an open list, then for an empty one, then for a current row,
 * and takes the bookmark only after that. The callbacks of the empty branches run inside the call,
 * and UresLista is returned whichever branch ran.
 */
#include "common/KonyvjelzosMentes.h"

#include "platform/db/DbError.h"
#include "platform/desktop/Services.h"
#include "platform/forms/DataControl.h"

namespace polvex {

namespace {
void uresLista(const KonyvjelzosMentesTag& tag, forms::DataControl& lista, const KonyvjelzosLepesek& lepesek)
{
    using U = KonyvjelzosMentesTag::UresListan;
    auto& prompts = desktop::Services::prompts();
    auto futtat = [](const std::function<void()>& f) {
        // The steps default to empty functions, and calling an empty std::function throws.
        if (f)
            f();
    };
    switch (tag.uresListan) {
    case U::Semmi: break;
    case U::UresSor:
        try {
            db::Recordset& rs = lista.rs();
            rs.writeRow(db::Recordset::EditMode::Add, {});
            lista.moveToBookmark(rs.lastModified());
        } catch (const db::DbError&) {
        }
        break;
    case U::UjAdat: futtat(lepesek.ujAdat); break;
    case U::Uzenet:
    case U::UzenetKilepes:
        prompts.setBusy(false);
        prompts.message(tag.uresSzoveg, tag.uresCim, tag.uresIkon);
        if (tag.uresListan == U::UzenetKilepes)
            futtat(lepesek.kilepes);
        break;
    case U::Kerdes:
        prompts.setBusy(false);
        if (prompts.ask(tag.uresSzoveg, tag.uresCim) == desktop::Prompts::Answer::Yes)
            futtat(lepesek.ujAdat);
        else
            futtat(lepesek.kilepes);
        break;
    }
}
} // namespace

MentesEredmeny KonyvjelzosMentes(const KonyvjelzosMentesTag& tag, forms::DataControl& lista,
                                 const KonyvjelzosLepesek& lepesek)
{
    if (!lista.isOpen())
        return MentesEredmeny::Sikertelen;
    db::Recordset& rs = lista.rs();
    if (rs.recordCount() == 0 || (tag.utolsoUtanIsUres && rs.eof())) {
        uresLista(tag, lista, lepesek);
        return MentesEredmeny::UresLista;
    }
    if (!rs.hasCurrentRow() && !lista.moveLast())
        return MentesEredmeny::Sikertelen;
    if (!rs.hasCurrentRow()) {
        // The last row is gone too (deleted elsewhere): nothing to return to.
        desktop::Services::prompts().beep();
        return MentesEredmeny::Mentve;
    }
    // Taken before the store and the moves, since they change which row is current.
    const db::Recordset::Bookmark vissza = rs.bookmark();
    if (!lista.storePending())
        return MentesEredmeny::Sikertelen;
    lista.moveLast();
    // The count is asked again after the move, as the list may have run empty since the first
    // check.
    if (rs.recordCount() > 0)
        lista.moveFirst();
    // The edits are already stored here, so a vanished row changes only where the list ends up,
    // not the result.
    if (!lista.moveToBookmark(vissza)) {
        desktop::Services::prompts().beep();
        if (rs.recordCount() > 0)
            lista.moveLast();
    }
    return MentesEredmeny::Mentve;
}

} // namespace polvex
