/*
 * Keeps the program-wide cancel flag in step with the page: loading clears it, so an earlier
 * cancel cannot stop the next print.
 */
#include "shell/nyomtatas/NyomtatasiLap.h"

#include "shell/ProgramErtekek.h"

namespace polvex {

NyomtatasiLap::NyomtatasiLap(print::LapTerv terv, ListaRacs racs)
    : print::Lap(std::move(terv)), m_racs(std::move(racs))
{
}

void NyomtatasiLap::lapBetoltve()
{
    ertekek().NyomtatasMegszakitva = false;
}

void NyomtatasiLap::megszakitva()
{
    ertekek().NyomtatasMegszakitva = true;
}

} // namespace polvex
