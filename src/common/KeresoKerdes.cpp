/*
 * Asks the user for a text and moves the list to a row whose column begins with it. The guards
 * come first, so no question appears when the list cannot be searched. A miss ends in a message
 * and the first row, while a cancelled question leaves the list alone.
 */
#include "common/KeresoKerdes.h"

#include "platform/db/Criteria.h"
#include "platform/desktop/Services.h"
#include "platform/forms/DataControl.h"
#include "shell/ProgramErtekek.h"

namespace polvex {

KeresesEredmeny KeresoKerdes(const KeresoKerdesTag& tag, forms::DataControl& lista)
{
    using F = KeresoKerdesTag::Feltetel;
    if (!lista.isOpen())
        return KeresesEredmeny::Elmaradt;
    if ((tag.feltetel == F::Sorok && lista.rs().recordCount() == 0)
        || (tag.feltetel == F::AktualisSor && !lista.rs().hasCurrentRow()))
        return KeresesEredmeny::Elmaradt;

    auto& prompts = desktop::Services::prompts();
    prompts.setBusy(false);
    const std::optional<QString> valasz = prompts.input(tag.kerdes, tag.kerdesCim, QString());
    if (!valasz || valasz->isEmpty())
        return KeresesEredmeny::Elmaradt;

    prompts.setBusy(true);
    const auto feltetel = db::Criteria::like(tag.oszlop, *valasz + QLatin1Char('*'));
    // With Kovetkezo the same answer given again steps on to a later match; Elso returns to the
    // first one each time.
    const auto mettol = tag.irany == KeresoKerdesTag::Irany::Kovetkezo ? forms::DataControl::Find::Next
                                                                       : forms::DataControl::Find::First;
    const auto talalat = lista.find(feltetel, mettol);
    prompts.setBusy(false);
    if (talalat == forms::DataControl::FindResult::Found)
        return KeresesEredmeny::Talalt;
    // Typing that could not be stored is not a miss, so the no-match message and the move to the
    // first row are both skipped.
    if (talalat == forms::DataControl::FindResult::NotStored)
        return KeresesEredmeny::Elmaradt;

    if (tag.sipszo)
        prompts.beep();
    prompts.message(tag.nincsSzoveg, tag.nincsCim.value_or(ertekek().ProgramAzonosito), tag.nincsIkon);
    if (tag.ujraolvasas)
        lista.refresh(); // puts the list on its first row
    else
        lista.moveFirst();
    prompts.setBusy(false);
    return KeresesEredmeny::NincsTalalat;
}

} // namespace polvex
