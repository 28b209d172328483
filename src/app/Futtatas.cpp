#include "app/Futtatas.h"

#include "app/AblakLista.h"
#include "app/PolvexFormX.h"
#include "common/Alapbeallitasok.h"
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
    desktop::FolderLock mappaZar;
    if (mappaZar.take(QDir::currentPath(), desktop::FolderLock::Kind::Shared) == desktop::FolderLock::Result::Held) {
        desktop::Services::prompts().message(
            QStringLiteral("A Dobrix karbantartó program dolgozik ezen az adatmappán. Indítsa el a PolvexW-t, ha végzett!"),
            QStringLiteral("FIGYELEM!"), desktop::Prompts::Icon::Warning);
        return 1;
    }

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
