#pragma once
#include "common/KilepesLezaras.h"
#include "common/KonyvjelzosMentes.h"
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
                                         {{25, K::Barmi, {}}, mezoOszlop("Users", "JogosultságiSzint"), {10, K::Barmi, {}}},
                                         RacsSzabaly::Hataron::CsakVisszatorles};

// Parameters and print setting
inline const ZarolasUzenet ParameterZarolt{QStringLiteral("Az adat jelenleg zárolt! Próbálja újra!"), QStringLiteral("FIGYELEM!"),
                                           Ikon::Critical};
inline const KilepesLezarasTag ParameterKilepes{QStringLiteral("SzamlaParameterFormX"), {{QStringLiteral("ParameterData")}}};
inline const SegedletTag ParameterSegedlet{QStringLiteral("SzamlaParameterFormX"), QStringLiteral("&Segédlet"),
                                           QStringLiteral("ParameterFormX")};
namespace parameter {
const QString kSzamjegyUzenet = QStringLiteral("A 'Delete' gombbal törölje a számot és adja be az újat!");
} // namespace parameter
// The settings grid by column: limits, allowed characters and their messages.
inline const RacsSzabaly ParameterRacs{
    "SzamlaParameterFormX",
    "DBGrid1",
    {{100, K::Barmi, {}},
     mezoOszlop("EmblemaPath", "Példányszám", parameter::kSzamjegyUzenet, QStringLiteral("FIGYELEM!")),
     mezoOszlop("EmblemaPath", "Tizedes", QStringLiteral("A 'Delete' gombbal törölje a számot és adja be az újat 0-3 - ig!"),
                QStringLiteral("FIGYELEM! ")),
     {3, K::Barmi, {}},
     {100, K::Barmi, {}},
     {100, K::Barmi, {}},
     {0, K::Barmi, {}},
     {0, K::Barmi, {}},
     mezoOszlop("EmblemaPath", "MennyiségTizedes", parameter::kSzamjegyUzenet, QStringLiteral("FIGYELEM!")),
     mezoOszlop("EmblemaPath", "EgységárTizedes", parameter::kSzamjegyUzenet, QStringLiteral("FIGYELEM!")),
     mezoOszlop("EmblemaPath", "KorrigBizAthelyez", QStringLiteral("A 'Delete' gombbal törölje a betűt és adja be az újat!"),
                QStringLiteral("FIGYELEM!")),
     {160, K::Barmi, {}},
     {100, K::Barmi, {}},
     {255, K::Barmi, {}}},
    RacsSzabaly::Hataron::Semmi};

// Document-text dictionary
inline const ZarolasUzenet NyelvZarolt{QStringLiteral("Az adat jelenleg zárolt! Próbálja újra!"), QStringLiteral("FIGYELEM!"),
                                       Ikon::Critical};
inline const KilepesLezarasTag NyelvKilepes{QStringLiteral("NyelvFormX"), {{QStringLiteral("NyelvData")}}};
inline const KonyvjelzosMentesTag NyelvMentes{QStringLiteral("NyelvFormX"), QStringLiteral("OK - Mentés"),
                                              QStringLiteral("NyelvData"), KonyvjelzosMentesTag::UresListan::UresSor};
// The room each translation has on the print, by position; beyond the 52
// translations only Backspace and the comma pass.
inline const RacsSzabaly NyelvRacs{"NyelvFormX", "DBGrid1",
                                   {{50, K::Barmi, {}}, {50, K::Barmi, {}}, {50, K::Barmi, {}}, {50, K::Barmi, {}}, {50, K::Barmi, {}}, {50, K::Barmi, {}}, {50, K::Barmi, {}}, {7, K::Barmi, {}}, {9, K::Barmi, {}}, {8, K::Barmi, {}}, {11, K::Barmi, {}}, {4, K::Barmi, {}}, {4, K::Barmi, {}}, {5, K::Barmi, {}}, {8, K::Barmi, {}}, {8, K::Barmi, {}}, {10, K::Barmi, {}}, {8, K::Barmi, {}}, {4, K::Barmi, {}}, {13, K::Barmi, {}}, {9, K::Barmi, {}}, {5, K::Barmi, {}}, {9, K::Barmi, {}}, {8, K::Barmi, {}}, {18, K::Barmi, {}}, {9, K::Barmi, {}}, {20, K::Barmi, {}}, {18, K::Barmi, {}}, {16, K::Barmi, {}}, {4, K::Barmi, {}}, {5, K::Barmi, {}}, {20, K::Barmi, {}}, {16, K::Barmi, {}}, {18, K::Barmi, {}}, {18, K::Barmi, {}}, {13, K::Barmi, {}}, {16, K::Barmi, {}}, {25, K::Barmi, {}}, {3, K::Barmi, {}}, {3, K::Barmi, {}}, {7, K::Barmi, {}}, {23, K::Barmi, {}}, {10, K::Barmi, {}}, {10, K::Barmi, {}}, {50, K::Barmi, {}}, {67, K::Barmi, {}}, {50, K::Barmi, {}}, {255, K::Barmi, {}}, {4, K::Barmi, {}}, {7, K::Barmi, {}}, {50, K::Barmi, {}}, {24, K::Barmi, {}}},
                                   RacsSzabaly::Hataron::VisszatorlesEsVesszo};

// Table service
inline const ZarolasUzenet SzervizZarolt{QStringLiteral("Az adat jelenleg zárolt! Próbálja újra!"),
                                         QStringLiteral("FIGYELEM! Adatzárolás (rekord lock)!"), Ikon::Critical};
inline const OszlopRendezesTag SzervizBevetRendezes{QStringLiteral("SzervizFormX"), QStringLiteral("DBGrid1"), true};
inline const OszlopRendezesTag SzervizKivetRendezes{QStringLiteral("SzervizFormX"), QStringLiteral("DBGrid2"), true};
inline const KilepesLezarasTag SzervizKilepes{QStringLiteral("SzervizFormX"),
                                              {{QStringLiteral("KeszletData")}, {QStringLiteral("BevBizData")},
                                               {QStringLiteral("KivBizData")}, {QStringLiteral("BeData")}, {QStringLiteral("KiData")}}};

// Audit-log viewer
inline const OszlopRendezesTag NaploRendezes{QStringLiteral("NaploFormX"), QStringLiteral("DBGrid1")};
inline const KilepesLezarasTag NaploKilepes{QStringLiteral("NaploFormX"), {{QStringLiteral("NaploData")}}};

} // namespace polvex::admin
