#pragma once
#include "common/ZarolasKezeles.h"
#include "platform/desktop/Prompts.h"

#include <QList>
#include <QString>
#include <functional>

namespace forms { class DataControl; }

namespace db { class DbError; }

namespace polvex {

// TorlesMegerositessel: deletion after confirmation. A deletion command
// checks the rights (`ModositasiJog` with the command's caption, where the
// window checks them), asks its questions one after another (arrow pointer
// and a beep before each; No ends the command) and then deletes. A row that
// cannot be deleted is reported with the window's lock message and stays.
struct TorlesKerdes {
    QString szoveg;
    QString cim;
    desktop::Prompts::Icon ikon = desktop::Prompts::Icon::Question;
};

struct TorlesMegerositesselTag {
    QString funkcio;               // the caption in the rights message; empty: no rights check
    QList<TorlesKerdes> kerdesek;  // in order
};

// A message of a deletion (an emptied table, the end of the run).
struct TorlesUzenet {
    QString szoveg;
    QString cim;
    desktop::Prompts::Icon ikon = desktop::Prompts::Icon::Warning;
};

// The members, by window and command.
namespace torles {
using Ikon = desktop::Prompts::Icon;
// article window: "Törlés-kijelölt sor" and its button "del"
inline const TorlesMegerositesselTag CikkTorlC{
    QStringLiteral("Törlés"),
    {{QStringLiteral("Törölhető a kijelölt adat?"), QStringLiteral("FIGYELEM! Adatsor végleges törlése!"), Ikon::Question}}};
// article window: "Törlés-MINDEN ADAT"
inline const TorlesMegerositesselTag MindenTorol{
    QStringLiteral("Törlés"),
    {{QStringLiteral("Készített biztonsági mentést? Törölhető az összes adat?"),
      QStringLiteral("FIGYELEM! VISSZAVONHATATLAN MŰVELET!"), Ikon::Question},
     {QStringLiteral("Biztosan induljon a művelet? Az adatok végleg elvesznek!\r\n"
                     "A cikktörzs törlésével a készletezés bizonytalan!\r\n"
                     "Készítsen biztonsági mentést a törlési művelet előtt!"),
      QStringLiteral("FIGYELEM! VISSZAVONHATATLAN MŰVELET!"), Ikon::Warning}}};

inline const TorlesUzenet CikkNincsSor{QStringLiteral("Minden adat törölve vagy nincs saját törzs!"),
                                       QStringLiteral("FIGYELEM!"), Ikon::Warning};
inline const TorlesUzenet CikkUres{QStringLiteral("Minden adat törölve! A saját törzs üres!"),
                                   QStringLiteral("FIGYELEM!"), Ikon::Warning};
inline const TorlesUzenet CikkMindenTorolve{QStringLiteral("Minden adat törölve!"), QStringLiteral("FIGYELEM!"),
                                            Ikon::Information};
} // namespace torles

// The rights check and the questions of a member; true when the deletion may go on.
bool TorlesMegerositessel(const TorlesMegerositesselTag& tag);

// A deletion's message after a beep (arrow pointer first).
void TorlesJelentes(const TorlesUzenet& uzenet);

// Deletes the current row of the list (its pending edits are dropped) and
// moves to the next row, which is past the last one when the deleted row was
// the last. A failure is reported with `hiba` and the row stays. False when
// there was no current row or the delete failed.
bool SorTorles(forms::DataControl& lista, const ZarolasUzenet& hiba);
// The same, the failure told by `jelzes` (a window whose texts tell a row's
// cases apart).
bool SorTorles(forms::DataControl& lista, const std::function<void(const db::DbError&)>& jelzes);

// Deletes the rows of the list from the first to the end, one after another,
// in one write transaction: every row of the list or, when one of them cannot
// be deleted (another workstation's lock), none; that failure is reported
// with `hiba`. The list is read again either way. Returns the rows deleted
// (0 after a failure), or -1 after a failure.
int MindenSorTorlese(forms::DataControl& lista, const ZarolasUzenet& hiba);

} // namespace polvex
