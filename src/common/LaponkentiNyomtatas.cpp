/*
 * Pours a list into one reusable page object, slot by slot, and shows each filled page modally
 * before going on. LaponkentiNyomtatas first decides whether there is anything to print, then
 * alternates between filling and showing, with LapAlaphelyzet preparing the page for each round.
 * Progress is kept in the list's own cursor, so printing moves the list that the window shows.
 */
#include "common/LaponkentiNyomtatas.h"

#include "shell/Regionalis.h"
#include "platform/desktop/Services.h"
#include "platform/forms/Ablak.h"
#include "platform/forms/DataControl.h"
#include "shell/ProgramErtekek.h"
#include "shell/nyomtatas/NyomtatasiLap.h"

namespace polvex {

void LapAlaphelyzet(const LaponkentiLista& tag, int lapszam)
{
    NyomtatasiLap& lap = *tag.lap;
    const ListaRacs& racs = lap.racs();
    if (tag.cim)
        lap.felirat(QStringLiteral("Label1"), tag.cim(lapszam));
    // One page object serves the whole run, so without this a short last page would keep rows of
    // the page before it.
    for (int r = 1; r <= racs.sorok; ++r)
        for (int o = 1; o <= racs.oszlopok; ++o)
            lap.felirat(racs.cimke(r, o), QString());
    lap.felirat(racs.kiadva, QStringLiteral("Kiadva: ") + regionalis::datumSzoveg(desktop::Services::clock().today()));
    lap.felirat(racs.lapszam, QStringLiteral("Lapszám: ") + QString::number(lapszam));
}

void LaponkentiNyomtatas(const LaponkentiLista& tag)
{
    desktop::Prompts& prompts = desktop::Services::prompts();
    forms::DataControl& lista = *tag.lista;
    NyomtatasiLap& lap = *tag.lap;
    const ListaRacs& racs = lap.racs();
    auto megmutat = [&] {
        prompts.setBusy(false);
        tag.ablak->ModalisMegnyitas(lap, forms::Minta::Sima, false);
    };

    prompts.setBusy(true);
    const db::Recordset* rs = lista.recordset();
    const bool vanSora = rs && rs->recordCount() > 0;
    const bool nincsMit = !vanSora || (tag.vegenUres && !tag.elsoSortol && rs->eof());
    if (nincsMit && !tag.uresLap) {
        prompts.setBusy(false);
        prompts.beep();
        prompts.message(QStringLiteral("Nincs nyomtatandó adat!"), tag.uresCim, tag.uresIkon);
    } else if (!vanSora || !tag.elsoSortol || lista.moveFirst()) {
        // Reached with rows to print or for a page without rows; a failed move to the first row
        // skips the run and shows no page.
        int lapszam = 1;
        LapAlaphelyzet(tag, lapszam);
        // The header row keeps its place only when elsoHely is 2 or more, which leaves 21 slots or
        // fewer for the list.
        if (tag.fejSor) {
            const QStringList cellak = tag.fejSor();
            for (int o = 1; o <= racs.oszlopok; ++o)
                lap.felirat(racs.cimke(1, o), cellak.value(o - 1));
        }
        int hely = tag.elsoHely;
        while (true) {
            // A list that cannot move on (its pending edits could not be
            // stored) ends the run, never repeats its row.
            bool elakadt = false;
            bool lepesHatra = false; // the move past the page's last row waits for the page
            // vanSora comes first because the recordset may be missing when it is false.
            while (hely <= kLaponkentiSorok && vanSora && !lista.rs().eof()) {
                const QStringList cellak = tag.sor(lista.rs());
                for (int o = 1; o <= racs.oszlopok; ++o)
                    lap.felirat(racs.cimke(hely, o), o <= cellak.size() ? cellak.at(o - 1) : QString());
                ++hely;
                if (hely > kLaponkentiSorok && tag.megallasUtolsoSoron) {
                    lepesHatra = true;
                    break;
                }
                if (!lista.moveNext()) {
                    elakadt = true;
                    break;
                }
            }
            if (elakadt)
                break;
            // hely is the next free slot: with elsoHely 1, 22 rows leave it at 23, so this page is
            // not the last, and the next round finds no row, stays at 1 and ends the run.
            const bool utolso = hely <= kLaponkentiSorok; // the list is exhausted
            if (utolso && tag.utolsoLap)
                tag.utolsoLap();
            megmutat();
            if (utolso || ertekek().NyomtatasMegszakitva)
                break;
            if (lepesHatra && !lista.moveNext())
                break;
            LapAlaphelyzet(tag, ++lapszam);
            hely = tag.elsoHely;
        }
    }

    prompts.setBusy(false);
    if (vanSora && lista.isOpen() && lista.rs().eof())
        lista.moveLast();
}

} // namespace polvex
