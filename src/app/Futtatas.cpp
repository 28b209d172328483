#include "app/Futtatas.h"

#include "app/AblakLista.h"
#include "app/PolvexFormX.h"
#include "app/ListaIndexek.h"
#include "app/SorazonositoVedelem.h"
#include "common/Alapbeallitasok.h"
#include "common/KilepesLezaras.h"
#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "platform/db/ForeignFile.h"
#include "platform/desktop/FolderLock.h"
#include "platform/desktop/Services.h"
#include "platform/forms/Ablak.h"
#include "shell/ProgramAdatbazisai.h"
#include "shell/ProgramErtekek.h"

#include <QCoreApplication>
#include <QDir>
#include <QScopeGuard>
#include <QThread>
#include <QTimer>

namespace polvex {

void ElhagyottSorokTakaritasa()
{
    try {
        auto fo = ProgramAdatbazisMegnyitas(QStringLiteral("polvex.qxb"));
        std::shared_ptr<db::Database> regiszt;
        try {
            regiszt = ProgramAdatbazisMegnyitas(QStringLiteral("regiszt.mdb"));
        } catch (const db::DbError&) {
            // No audit log to write into: the records are dropped, as ever.
        }
        ElhagyottSorokTorlese(*fo, regiszt.get());
    } catch (const db::DbError&) {
        // A file missing, held, or none of the program's: the start says what it meets.
    }
}

void IndulasEgyedul()
{
    // Files that lack the row-id guard (of the previous version) get it,
    // and the indexes that the lists of this version read.
    if (!sorazonositokMegvannak())
        sorazonositokFelvetele();
    listaIndexekFelvetele();
    ElhagyottSorokTakaritasa();
}

namespace {
// What the lock file says while a start holds the folder alone.
const QByteArray kInditasJegyzet = QByteArrayLiteral("PolvexW indul");
} // namespace

desktop::FolderLock::Result MappaZarolas(desktop::FolderLock& zar, const QString& mappa)
{
    using Result = desktop::FolderLock::Result;
    using Kind = desktop::FolderLock::Kind;
    Result r = zar.take(mappa, Kind::Exclusive);
    if (r == Result::Taken) {
        zar.setNote(kInditasJegyzet);
        IndulasEgyedul();
        zar.setNote({});
        return zar.change(Kind::Shared) ? Result::Taken : Result::Held;
    }
    // Another PolvexW may hold the folder alone for its start's steps: a
    // moment, or, over a large folder, as long as they take. Waited for,
    // and told once when it is more than a moment; anything else that holds
    // the folder (the maintenance tool) refuses the start after a moment.
    constexpr int kProbak = 60, kSzunetMs = 50;
    bool mondva = false;
    for (int i = 0; r == Result::Held && i < kProbak; ++i) {
        r = zar.take(mappa, Kind::Shared);
        if (r != Result::Held)
            break;
        QThread::msleep(kSzunetMs);
        if (i + 1 == kProbak && desktop::FolderLock::note(mappa) == kInditasJegyzet) {
            if (!mondva) {
                auto& prompts = desktop::Services::prompts();
                prompts.setBusy(false);
                prompts.message(QStringLiteral("A PolvexW egy másik munkahelyen most indul, és rendbe teszi az adatmappát. "
                                               "Ez a munkahely megvárja, amíg végez, majd elindul."),
                                QStringLiteral("FIGYELEM! Várakozás"), desktop::Prompts::Icon::Information);
                prompts.setBusy(true);
                mondva = true;
            }
            i = 0; // as long as the other's start lasts
        }
    }
    if (mondva)
        desktop::Services::prompts().setBusy(false);
    return r;
}

int PolvexWFuttatas(const QString& programMappa, const std::function<void()>& indulva)
{
    alapBeallitasok();
    ablakListaFelvetel();
    ertekek().ProgramMappa = programMappa;

    // Held for the whole run: the maintenance tool renews no file meanwhile.
    // A lock that cannot be taken at all is a refused start too: without it
    // the maintenance tool could renew the files under this run.
    desktop::FolderLock mappaZar;
    switch (MappaZarolas(mappaZar, QDir::currentPath())) {
    case desktop::FolderLock::Result::Taken: break;
    case desktop::FolderLock::Result::Held:
        desktop::Services::prompts().message(
            QStringLiteral("A Dobrix karbantartó program dolgozik ezen az adatmappán. Indítsa el a PolvexW-t, ha végzett!"),
            QStringLiteral("FIGYELEM!"), desktop::Prompts::Icon::Warning);
        return 1;
    case desktop::FolderLock::Result::NoFile:
        desktop::Services::prompts().message(
            QStringLiteral("A(z) %1 zárolófájl nem nyitható meg írásra: %2! A PolvexW enélkül nem indítható, mert a "
                           "Dobrix karbantartó program megújíthatná alatta az adatbázisokat. Szüntesse meg az okát, "
                           "vagy kérje a rendszergazda segítségét, majd indítsa újra a PolvexW-t!")
                .arg(QDir::toNativeSeparators(QDir::current().absoluteFilePath(desktop::FolderLock::fileName())),
                     mappaZar.failure()),
            QStringLiteral("FIGYELEM! A zárolófájl nem írható"), desktop::Prompts::Icon::Critical);
        return 1;
    }

    // Another program's database under the name of a file that the program
    // writes: the start is refused, naming it, and nothing is written into it.
    if (const QStringList idegen = idegenFajlok(); !idegen.isEmpty()) {
        auto& prompts = desktop::Services::prompts();
        prompts.beep();
        prompts.message(idegen.join(QLatin1Char('\n')) +
                            QStringLiteral("\nA PolvexW nem indítható, és ezekbe az állományokba nem ír. Tegye a helyükre "
                                           "a program adatbázisait, vagy újítsa meg őket a Dobrix karbantartó programmal!"),
                        QStringLiteral("FIGYELEM! Súlyos hiba!"), desktop::Prompts::Icon::Critical);
        return 1;
    }

    // Files that still lack the row-id guard (the start did not hold the
    // folder alone, or a file could not take it): the start says so once.
    if (!sorazonositokMegvannak())
        sorazonositokHianya();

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
