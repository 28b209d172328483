#pragma once
#include "platform/desktop/FolderLock.h"

#include <QString>
#include <functional>

namespace polvex {

// The data folder's lock for the run, held shared. When no other program is
// at work in the folder, it is first taken exclusively for the moment of the
// steps that need the folder alone (IndulasEgyedul), then held shared; the
// lock file says so meanwhile. While another PolvexW holds the folder alone
// for such steps, the start waits for it (told once when it lasts more than
// a moment); held by anything else, it tries again for a few seconds before
// it gives up (Held).
desktop::FolderLock::Result MappaZarolas(desktop::FolderLock& zar, const QString& mappa);

// The steps of a start that holds the data folder alone, in the current
// folder: the row-id guard brought to files that lack it, and the lines left
// unfinished removed; a failure of one is passed over (the start tells what
// it meets).
void IndulasEgyedul();
// One of them: the lines that workstations ended without their exits left
// (ElhagyottSorokTorlese).
void ElhagyottSorokTakaritasa();

// PolvexW's run, as main() starts it once the application object is made:
// the program-wide settings and the window list, the data folder (the
// current folder) held shared for the whole run (and alone for a moment,
// where no other run holds it, when its files lack the row-id guard:
// SorazonositoVedelem.h), the private copies that
// killed runs left in the temporary folder removed, the main window started,
// and the event loop until the program ends. Returns the exit code.
//
// While the maintenance tool works on the folder, when the folder's lock
// file cannot be opened for writing, or when a file that the program writes
// is another program's database (idegenFajlok), the start is refused with a
// message (1). Every window of the run is destroyed before this returns,
// however the run ends, so none outlives the application object; a run that
// the window system ends from inside the event loop (exit()) destroys none
// (forms::Ablakok).
//
// `programMappa`: the program folder (the installation settings, the files
// of the linked tables). `indulva`: run from the event loop once the main
// window is open (a scripted workstation); none: the user works.
int PolvexWFuttatas(const QString& programMappa, const std::function<void()>& indulva = {});

} // namespace polvex
