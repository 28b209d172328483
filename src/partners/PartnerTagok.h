#pragma once
#include "common/KilepesLezaras.h"
#include "common/KonyvjelzosMentes.h"
#include "common/OszlopRendezes.h"
#include "common/TorlesMegerositessel.h"
#include "common/ZarolasKezeles.h"

// The partner windows' rows of the routines every window repeats.
namespace polvex::partner {

using Ikon = desktop::Prompts::Icon;

// A row that cannot be added, stored or renumbered (another workstation holds
// the file, or the table refuses a value), in either window: the message of
// the recipient save.
inline const ZarolasUzenet& Zarolt = zarolas::CimzettMentesZarolt;

// Header-click sorting, a count for each grid.
inline const OszlopRendezesTag BeraktarozokDBGrid1{QStringLiteral("BeraktarozokFormX"), QStringLiteral("DBGrid1")};
inline const OszlopRendezesTag BeraktarozokDBGrid2{QStringLiteral("BeraktarozokFormX"), QStringLiteral("DBGrid2")};
inline const OszlopRendezesTag CimzettDBGrid1{QStringLiteral("CimzettForm"), QStringLiteral("DBGrid1")};
inline const OszlopRendezesTag CimzettDBGrid2{QStringLiteral("CimzettForm"), QStringLiteral("DBGrid2")};

// The supplier save: an empty register gets a new supplier instead.
inline const KonyvjelzosMentesTag BeraktarozokMentes{QStringLiteral("BeraktarozokFormX"), QStringLiteral("OK-mentés"),
                                                     QStringLiteral("Beraktarozok"),
                                                     KonyvjelzosMentesTag::UresListan::UjAdat};

// The closing steps of the exit routines.
inline const KilepesLezarasTag BeraktarozokKilepes{
    QStringLiteral("BeraktarozokFormX"), {{QStringLiteral("Regisztrálás")}, {QStringLiteral("Beraktarozok")}}};
inline const KilepesLezarasTag CimzettKilepes{
    QStringLiteral("CimzettForm"),
    {{QStringLiteral("Cimzett")}, {QStringLiteral("Regisztrálás")}, {QStringLiteral("Data1")}}};

// The deletions; both check the rights of the supplier register first.
inline const TorlesMegerositesselTag BeszallTorol{
    QString(),
    {{QStringLiteral("Biztosan törli az adatot?"),
      QStringLiteral("FIGYELEM! Egyes adatok a törlés után helytelenül maradhatnak a rendszerben!"), Ikon::Question}}};
inline const TorlesMegerositesselTag CimzettTorol{
    QString(),
    {{QStringLiteral("Biztosan véglegesen TÖRLI a kijelölt adatot?"),
      QStringLiteral("FIGYELEM! Címzett vagy vevő visszavonhatatlan törlése!"), Ikon::Question}}};

} // namespace polvex::partner
