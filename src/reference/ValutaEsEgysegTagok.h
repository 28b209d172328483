#pragma once
#include "common/KilepesLezaras.h"
#include "common/KonyvjelzosMentes.h"
#include "common/RacsOszlopSzabaly.h"
#include "common/SegedletMegnyitas.h"
#include "common/TorlesMegerositessel.h"
#include "common/ZarolasKezeles.h"

// The rows of the exchange-rate window, the currency converter and the units
// window in the routines every window repeats.
namespace polvex::valutaegyseg {

using Ikon = desktop::Prompts::Icon;

// A row that cannot be added, stored or deleted (another workstation holds
// the file, or the table refuses a value).
inline const ZarolasUzenet ArfolyamZarolt{QStringLiteral("Az adat nem menthető! Próbálja újra!"),
                                          QStringLiteral("FIGYELEM! Adatzárolás (rekord lock) vagy hibás adat - DevizaKeresk"),
                                          Ikon::Critical};
inline const ZarolasUzenet MennyisegiEgysegZarolt{QStringLiteral("Az adat nem menthető! Próbálja újra!"),
                                                  QStringLiteral("FIGYELEM! Adatzárolás (rekord lock) vagy hibás adat - MEgysegData"),
                                                  Ikon::Critical};
inline const ZarolasUzenet& ValutavaltoZarolt = zarolas::ValutavaltoZarolt;

// The saves by leaving the row and returning to it.
inline const KonyvjelzosMentesTag ArfolyamMentes{QStringLiteral("ValutaArfolyamForm"), QStringLiteral("OK"),
                                                 QStringLiteral("DevizaKeresk"), KonyvjelzosMentesTag::UresListan::Semmi};
inline const KonyvjelzosMentesTag MennyisegiEgysegMentes{QStringLiteral("MennyisegiEgysegFormX"), QStringLiteral("&OK mentés"),
                                                         QStringLiteral("MEgysegData"),
                                                         KonyvjelzosMentesTag::UresListan::UjAdat};

// The closing steps of the exit routines.
inline const KilepesLezarasTag ArfolyamKilepes{
    QStringLiteral("ValutaArfolyamForm"),
    {{QStringLiteral("KiData")}, {QStringLiteral("Regisztrálás")}, {QStringLiteral("DevizaKeresk")}}};
inline const KilepesLezarasTag ValutavaltoKilepes{QStringLiteral("ValutavaltoFormX"), {{QStringLiteral("ValutavaltData")}}};
inline const KilepesLezarasTag MennyisegiEgysegKilepes{QStringLiteral("MennyisegiEgysegFormX"), {{QStringLiteral("MEgysegData")}}};

// The help commands and their topics.
inline const SegedletTag ArfolyamSegedlet{QStringLiteral("ValutaArfolyamForm"), QStringLiteral("&Segédlet"),
                                          QStringLiteral("ArfolyamFormX"), SegedletTag::Nyil::Utana};
inline const SegedletTag MennyisegiEgysegSegedlet{QStringLiteral("MennyisegiEgysegFormX"), QStringLiteral("&Segédlet"),
                                                  QStringLiteral("MennyisegiEgysegFormX")};

// The deletions; a user who may not change data may not delete either.
inline const TorlesMegerositesselTag MennyisegiEgysegTorles{
    QStringLiteral("Törlés"),
    {{QStringLiteral("Biztosan véglegesen törli az adatsort (Delete Row)?"), QStringLiteral("FIGYELEM! VISSZAVONHATATLAN TÖRLÉS!"),
      Ikon::Question}}};
inline const TorlesUzenet MennyisegiEgysegNincsSor{QStringLiteral("Nincs adat, vagy nem jelölt ki adatsort (Not Data)!"),
                                                   QStringLiteral("FIGYELEM!"), Ikon::Warning};
inline const TorlesMegerositesselTag ValutavaltoTorles{
    QStringLiteral("Törlés (sor)"),
    {{QStringLiteral("Biztosan törli a sort?"), QStringLiteral("FIGYELEM! VÉGLEGES TÖRLÉS!"), Ikon::Question}}};

// The key rules of the editable grids, each column by its field's rule.
inline const RacsSzabaly MennyisegiEgysegRacs{"MennyisegiEgysegFormX", "DBGrid1", RacsSzabaly::Hataron::VisszatorlesEsVesszo};
inline const RacsSzabaly ValutavaltoRacs{"ValutavaltoFormX", "DBGrid1", RacsSzabaly::Hataron::CsakVisszatorles};

} // namespace polvex::valutaegyseg
