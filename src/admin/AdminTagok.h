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

// User administration
inline const ZarolasUzenet FelhasznaloZarolt{QStringLiteral("Az adat jelenleg zárolt! Próbálja újra!"),
                                             QStringLiteral("FIGYELEM! Felhasználó adatai nem menthetők!"), Ikon::Critical};
inline const KilepesLezarasTag FelhasznaloKilepes{QStringLiteral("menuUjFelhasznaloForm"), {{QStringLiteral("UserData")}}};
inline const OszlopRendezesTag FelhasznaloRendezes{QStringLiteral("menuUjFelhasznaloForm"), QStringLiteral("DBGrid1"), true};
// The list: name, level (a digit "0" to "3"), date, each by its field's rule.
inline const RacsSzabaly FelhasznaloRacs{"menuUjFelhasznaloForm", "DBGrid1", RacsSzabaly::Hataron::CsakVisszatorles};

// Parameters and print setting
inline const ZarolasUzenet ParameterZarolt{QStringLiteral("Az adat jelenleg zárolt! Próbálja újra!"), QStringLiteral("FIGYELEM!"),
                                           Ikon::Critical};
inline const KilepesLezarasTag ParameterKilepes{QStringLiteral("SzamlaParameterFormX"), {{QStringLiteral("ParameterData")}}};
inline const SegedletTag ParameterSegedlet{QStringLiteral("SzamlaParameterFormX"), QStringLiteral("&Segédlet"),
                                           QStringLiteral("ParameterFormX")};
namespace parameter {
const QString kSzamjegyUzenet = QStringLiteral("A 'Delete' gombbal törölje a számot és adja be az újat!");
} // namespace parameter
// The settings grid: each column by its field's rule; the supplements to
// the document numbers take no typing; the one-character columns tell what
// to do after the beep of a character outside their set.
inline const RacsSzabaly ParameterRacs{
    "SzamlaParameterFormX",
    "DBGrid1",
    RacsSzabaly::Hataron::Semmi,
    {QStringLiteral("SorszámKiegészités"), QStringLiteral("SorszámKiegészitésKorrBiz")},
    {{QStringLiteral("Példányszám"), parameter::kSzamjegyUzenet, QStringLiteral("FIGYELEM!")},
     {QStringLiteral("Tizedes"), QStringLiteral("A 'Delete' gombbal törölje a számot és adja be az újat 0-3 - ig!"),
      QStringLiteral("FIGYELEM! ")},
     {QStringLiteral("MennyiségTizedes"), parameter::kSzamjegyUzenet, QStringLiteral("FIGYELEM!")},
     {QStringLiteral("EgységárTizedes"), parameter::kSzamjegyUzenet, QStringLiteral("FIGYELEM!")},
     {QStringLiteral("KorrigBizAthelyez"), QStringLiteral("A 'Delete' gombbal törölje a betűt és adja be az újat!"),
      QStringLiteral("FIGYELEM!")}}};

// Document-text dictionary
inline const ZarolasUzenet NyelvZarolt{QStringLiteral("Az adat jelenleg zárolt! Próbálja újra!"), QStringLiteral("FIGYELEM!"),
                                       Ikon::Critical};
inline const KilepesLezarasTag NyelvKilepes{QStringLiteral("NyelvFormX"), {{QStringLiteral("NyelvData")}}};
inline const KonyvjelzosMentesTag NyelvMentes{QStringLiteral("NyelvFormX"), QStringLiteral("OK - Mentés"),
                                              QStringLiteral("NyelvData"), KonyvjelzosMentesTag::UresListan::UresSor};
// Each translation by its field's rule (the room it has on the print);
// beyond it only Backspace and the comma pass. The mark takes no typing.
inline const RacsSzabaly NyelvRacs{"NyelvFormX", "DBGrid1", RacsSzabaly::Hataron::VisszatorlesEsVesszo,
                                   {QStringLiteral("Aktív")}};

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
