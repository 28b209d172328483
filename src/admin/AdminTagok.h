#pragma once
#include "common/KilepesLezaras.h"
#include "common/OszlopRendezes.h"
#include "common/RacsOszlopSzabaly.h"
#include "common/SegedletMegnyitas.h"
#include "common/ZarolasKezeles.h"

// The rows of the administration windows in the routines every window repeats.
namespace polvex::admin {

using Ikon = desktop::Prompts::Icon;
using K = RacsOszlop::Karakterek;

// User administration
inline const ZarolasUzenet FelhasznaloZarolt{QStringLiteral("Az adat jelenleg zárolt! Próbálja újra!"),
                                             QStringLiteral("FIGYELEM! Felhasználó adatai nem menthetők!"), Ikon::Critical};
inline const KilepesLezarasTag FelhasznaloKilepes{QStringLiteral("menuUjFelhasznaloForm"), {{QStringLiteral("UserData")}}};
inline const OszlopRendezesTag FelhasznaloRendezes{QStringLiteral("menuUjFelhasznaloForm"), QStringLiteral("DBGrid1"), true};
// The list: name, level (a digit "0" to "3"), date.
inline const RacsSzabaly FelhasznaloRacs{"menuUjFelhasznaloForm", "DBGrid1",
                                         {{25, K::Barmi, {}}, {1, K::Csak, QStringLiteral("0123")}, {10, K::Barmi, {}}},
                                         RacsSzabaly::Hataron::CsakVisszatorles};

} // namespace polvex::admin
