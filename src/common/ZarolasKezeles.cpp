/*
 * Turns database failures into the message boxes the user sees. A caught DbError goes first to
 * HibaOka, which looks for a cause more precise than a lock; when it finds none, the message
 * chosen by the calling window stands, or in AdatbazisHibaJelentes a general one. The overloads
 * that report a failure end in the single-argument ZarolasKezeles, which is where the prompt is
 * made. HibaSzovege and ElutasitasOka only return text, for callers that build a message of their
 * own.
 */
#include "common/ZarolasKezeles.h"
#include "common/Jogosultsag.h"
#include "common/MezoSzabalyok.h"
#include "shell/ProgramErtekek.h"

#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "platform/desktop/Services.h"

namespace polvex {

// The message is captured by value because the lambda may run after this call has returned, when
// the caller's object may be gone.
void ZarolasKezeles(const ZarolasUzenet& uzenet)
{
    // A failure met inside a transaction (the caller's, which the failure
    // undoes) is told once that transaction has ended: the message waits
    // for the user, and the transaction's locks would keep every other
    // workstation from writing meanwhile.
    db::Database::whenNoTransaction([uzenet] {
        auto& prompts = desktop::Services::prompts();
        prompts.setBusy(false);
        prompts.beep();
        prompts.message(uzenet.szoveg, uzenet.cim, uzenet.ikon);
    });
}

// With an empty `nev` the text speaks of a table or column in general. With „CSKID” and `oszlop`
// true it ends in „CSKID” oszlop. The three texts go into one arg() call, so a percent sign in a
// file name is not taken for a place marker.
ZarolasUzenet NemProgramAdatbazisaUzenet(const QString& fajl, const QString& nev, bool oszlop)
{
    return ZarolasUzenet{
        nev.isEmpty()
            ? QStringLiteral("A(z) %1 nem a program adatbázisa: hiányzik belőle egy tábla vagy oszlop, amelyet a program "
                             "használ!").arg(fajl)
            : QStringLiteral("A(z) %1 nem a program adatbázisa: hiányzik belőle a(z) „%2” %3, amelyet a program használ!")
                  .arg(fajl, nev, oszlop ? QStringLiteral("oszlop") : QStringLiteral("tábla")),
        QStringLiteral("FIGYELEM! Nem a program adatbázisa"), desktop::Prompts::Icon::Critical};
}

QString ElutasitasOka(const db::DbError& hiba)
{
    return hiba.refusedReason([&hiba](const QString& oszlop) { return mezoNeve(hiba.refusedTable(), oszlop); });
}

// The order decides which cause wins: first the kind of failure, then a refused value, then the
// engine's result. An empty result means that no such cause was found and the caller's own message
// applies.
std::optional<ZarolasUzenet> HibaOka(const db::DbError& hiba)
{
    using Ok = db::DbError::Ok;
    // Without a file name, the part of the message before its first colon stands in: "betarol.mdb:
    // text" gives "betarol.mdb". A message with no colon is taken whole.
    const QString fajl = hiba.file().isEmpty() ? hiba.message().section(QLatin1Char(':'), 0, 0) : hiba.file();
    switch (hiba.kind()) {
    case db::DbError::Kind::Missing:
    case db::DbError::Kind::Unreadable:
        return ZarolasUzenet{hiba.userMessage(), QStringLiteral("FIGYELEM! Adatbázis hiba"), desktop::Prompts::Icon::Critical};
    case db::DbError::Kind::RowDeleted:
        // A RowDeleted failure that is not marked as deleted meanwhile leaves the switch and goes
        // through the checks below.
        if (hiba.isDeletedMeanwhile())
            return hiba.mayBeChangedMeanwhile() ? zarolas::SorValtozottVagyTorolve : zarolas::SorTorolve;
        break;
    case db::DbError::Kind::Refused:
        // The rights refusal, as the commands that check first tell it.
        return ZarolasUzenet{hiba.message(), JogosultsagCim(ertekek().FelhasznaloJogszint), desktop::Prompts::Icon::Warning};
    default:
        break;
    }
    // A typing slip or a value the table's rules refuse: said as it is, so
    // that the user mends the value rather than waits for a lock.
    if (const QString ok = ElutasitasOka(hiba); !ok.isEmpty())
        return ZarolasUzenet{QStringLiteral("A beírt érték nem menthető: %1! Javítsa ki, majd mentse újra!").arg(ok),
                             QStringLiteral("FIGYELEM! Hibás adat megadás!"), desktop::Prompts::Icon::Warning};
    switch (hiba.ok()) {
    case Ok::Megtelt:
        return ZarolasUzenet{QStringLiteral("A lemez megtelt, a(z) %1 nem írható! Szabadítson fel helyet a lemezen, majd próbálja újra!").arg(fajl),
                             QStringLiteral("FIGYELEM! A lemez megtelt"), desktop::Prompts::Icon::Critical};
    case Ok::Irasvedett:
        return ZarolasUzenet{QStringLiteral("A(z) %1 nem írható: az adatmappa vagy az állomány írásvédett! A változás nem menthető.").arg(fajl),
                             QStringLiteral("FIGYELEM! Írásvédett adatmappa"), desktop::Prompts::Icon::Critical};
    case Ok::NincsTabla: {
        bool oszlop = false;
        const QString nev = hiba.missingName(&oszlop);
        return NemProgramAdatbazisaUzenet(fajl, nev, oszlop);
    }
    default:
        return std::nullopt;
    }
}

// RowChanged is handled before HibaOka is asked, and keeps the title and icon of `uzenet` while
// its text is replaced.
void ZarolasKezeles(const ZarolasUzenet& uzenet, const db::DbError& hiba)
{
    if (hiba.kind() == db::DbError::Kind::RowChanged) {
        ZarolasKezeles({zarolas::ValtozottSzoveg, uzenet.cim, uzenet.ikon});
        return;
    }
    ZarolasKezeles(HibaOka(hiba).value_or(uzenet));
}

// For RowChanged only the title and icon of `zarolt` reach the user, since the overload called
// here puts ValtozottSzoveg in place of its text.
void TarolasiHiba(const ZarolasUzenet& mentes, const ZarolasUzenet& zarolt, const db::DbError& hiba)
{
    ZarolasKezeles(hiba.kind() == db::DbError::Kind::RowChanged ? zarolt : mentes, hiba);
}

void AdatbazisHibaJelentes(const db::DbError& hiba)
{
    if (const auto oka = HibaOka(hiba)) {
        ZarolasKezeles(*oka);
        return;
    }
    // The lock is tested before the write failure, so a write stopped by a lock is told as a lock.
    // What matches neither test gets the failure's own words.
    if (hiba.ok() == db::DbError::Ok::Zarolt) {
        ZarolasKezeles(zarolas::CikkZarolt);
        return;
    }
    if (hiba.isWriteFailure()) {
        ZarolasKezeles({QStringLiteral("A rekord még nem menthető! Próbálja újra!"), QStringLiteral("FIGYELEM!"),
                        desktop::Prompts::Icon::Critical});
        return;
    }
    ZarolasKezeles({hiba.userMessage(), QStringLiteral("FIGYELEM!"), desktop::Prompts::Icon::Critical});
}

QString HibaSzovege(const db::DbError& hiba)
{
    const auto oka = HibaOka(hiba);
    return oka ? oka->szoveg : hiba.userMessage();
}

// Only db::DbError is caught; any other exception passes through to the caller. False can come
// back before the user has seen the message, as the report waits for an open transaction to end.
bool ZarolasKezeles(const ZarolasUzenet& uzenet, const std::function<void()>& muvelet)
{
    try {
        muvelet();
    } catch (const db::DbError& e) {
        ZarolasKezeles(uzenet, e);
        return false;
    }
    return true;
}

} // namespace polvex
