/*
 * Ends the program through the stored exit routine, or directly through the desktop service while
 * none is stored; storing another replaces the one before.
 */
#include "shell/ProgramVege.h"

#include "platform/desktop/Services.h"

namespace polvex {

namespace {
std::function<void(int)>& kilepesRutin()
{
    static std::function<void(int)> rutin;
    return rutin;
}
} // namespace

void ProgramVege(int kod)
{
    if (kilepesRutin())
        kilepesRutin()(kod);
    else
        desktop::Services::programEnd().end(kod);
}

void ProgramVegeFelvetel(std::function<void(int)> kilepes)
{
    kilepesRutin() = std::move(kilepes);
}

} // namespace polvex
