#include "app/Futtatas.h"

#include "app/AblakLista.h"
#include "app/PolvexFormX.h"
#include "app/SorazonositoVedelem.h"
#include "common/Alapbeallitasok.h"
#include "platform/db/ForeignFile.h"
#include "platform/desktop/FolderLock.h"
#include "platform/desktop/Services.h"
#include "platform/forms/Ablak.h"
#include "shell/ProgramErtekek.h"

#include <QCoreApplication>
#include <QDir>
#include <QScopeGuard>
#include <QTimer>

namespace polvex {

int PolvexWFuttatas(const QString& programMappa, const std::function<void()>& indulva)
{
    alapBeallitasok();
    ablakListaFelvetel();
    ertekek().ProgramMappa = programMappa;

    // Held for the whole run: the maintenance tool renews no file meanwhile.
    // A lock that cannot be taken at all is a refused start too: without it
    // the maintenance tool could renew the files under this run.
    desktop::FolderLock mappaZar;
    const auto megosztva = [&mappaZar] {
        switch (mappaZar.take(QDir::currentPath(), desktop::FolderLock::Kind::Shared)) {
        case desktop::FolderLock::Result::Taken: return true;
        case desktop::FolderLock::Result::Held:
            desktop::Services::prompts().message(
                QStringLiteral("A Dobrix karbantartó program dolgozik ezen az adatmappán. Indítsa el a PolvexW-t, ha végzett!"),
                QStringLiteral("FIGYELEM!"), desktop::Prompts::Icon::Warning);
            return false;
        case desktop::FolderLock::Result::NoFile:
            desktop::Services::prompts().message(
                QStringLiteral("A(z) %1 zárolófájl nem nyitható meg írásra: %2! A PolvexW enélkül nem indítható, mert a "
                               "Dobrix karbantartó program megújíthatná alatta az adatbázisokat. Szüntesse meg az okát, "
                               "vagy kérje a rendszergazda segítségét, majd indítsa újra a PolvexW-t!")
                    .arg(QDir::toNativeSeparators(QDir::current().absoluteFilePath(desktop::FolderLock::fileName())),
                         mappaZar.failure()),
                QStringLiteral("FIGYELEM! A zárolófájl nem írható"), desktop::Prompts::Icon::Critical);
            return false;
        }
        return false;
    };
    if (!megosztva())
        return 1;

    // Files that lack the row-id guard get it while this run holds the
    // folder alone for a moment (no other run has it); beside another run
    // the start says so once. A folder that has it is never held alone.
    if (!sorazonositokMegvannak()) {
        mappaZar.release();
        const bool egyedul =
            mappaZar.take(QDir::currentPath(), desktop::FolderLock::Kind::Exclusive) == desktop::FolderLock::Result::Taken;
        const bool felvett = egyedul && sorazonositokFelvetele();
        if (!megosztva())
            return 1;
        if (!felvett)
            sorazonositokHianya();
    }

    // The private copies of other programs' files that a killed run of this
    // user left in the temporary folder.
    db::removeAbandonedForeignCopies();

    // The windows go first, before the folder's lock and long before the
    // application object; no message is parented to one of them afterwards.
    desktop::Prompts& prompts = desktop::Services::prompts();
    const auto ablakokVege = qScopeGuard([&prompts] {
        prompts.setParentWindow(nullptr);
        forms::Ablakok::mindTorol();
    });
    auto& fo = forms::Ablakok::peldany<PolvexFormX>();
    prompts.setParentWindow(&fo);
    if (!fo.inditas())
        return 1;
    auto& vege = desktop::Services::programEnd();
    if (vege.requested())
        return vege.code();
    if (indulva)
        QTimer::singleShot(0, &fo, indulva);
    const int kod = QCoreApplication::exec();
    return vege.requested() ? vege.code() : kod;
}

} // namespace polvex
