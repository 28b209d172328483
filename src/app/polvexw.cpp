// PolvexW: the stock register. The data folder is the current folder.
#include "app/AblakLista.h"
#include "common/Alapbeallitasok.h"
#include "platform/desktop/FolderLock.h"
#include "platform/desktop/Services.h"
#include "platform/forms/Ablak.h"
#include "platform/forms/MagyarFeliratok.h"
#include "platform/forms/Vedelem.h"
#include "shell/ProgramErtekek.h"
#include "app/PolvexFormX.h"

#include <QApplication>
#include <QDir>

int main(int argc, char** argv)
{
    // A database failure that a step let through is reported there and the
    // program goes on.
    forms::VedettAlkalmazas app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("PolvexW"));
    forms::magyarFeliratok(app);
    polvex::alapBeallitasok();
    polvex::ablakListaFelvetel();
    auto& pe = polvex::ertekek();
    pe.ProgramMappa = QCoreApplication::applicationDirPath();

    // Held for the whole run: the maintenance tool renews no file meanwhile.
    desktop::FolderLock mappaZar;
    if (mappaZar.take(QDir::currentPath(), desktop::FolderLock::Kind::Shared) == desktop::FolderLock::Result::Held) {
        desktop::Services::prompts().message(
            QStringLiteral("A Dobrix karbantartó program dolgozik ezen az adatmappán. Indítsa el a PolvexW-t, ha végzett!"),
            QStringLiteral("FIGYELEM!"), desktop::Prompts::Icon::Warning);
        return 1;
    }

    auto& fo = forms::Ablakok::peldany<polvex::PolvexFormX>();
    desktop::Services::prompts().setParentWindow(&fo);
    if (!fo.inditas())
        return 1;
    auto& end = desktop::Services::programEnd();
    if (end.requested())
        return end.code();
    const int code = app.exec();
    forms::Ablakok::mindTorol();
    return end.requested() ? end.code() : code;
}
