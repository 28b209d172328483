#include "app/AblakLista.h"

#include "admin/NaploFormX.h"
#include "admin/NyelvFormX.h"
#include "admin/SzamlaParameterFormX.h"
#include "admin/SzervizFormX.h"
#include "admin/UzemeltetokForm.h"
#include "admin/menuUjFelhasznaloForm.h"

#include "articles/cikkszamform.h"
#include "exchange/KivetelAtadasFormX.h"
#include "exchange/KivetelBeadasFormX.h"
#include "orders/MegrendelesFormX.h"
#include "partners/BeraktarozokFormX.h"
#include "production/GyartasFormX.h"
#include "production/GyartasTermekTorzsFormX.h"
#include "partners/CimzettForm.h"
#include "platform/forms/Ablak.h"
#include "movements/BizonylatBongeszo.h"
#include "movements/KivetFormX.h"
#include "movements/UjZirFormX.h"
#include "reference/JogcimFormX.h"
#include "reference/MennyisegiEgysegFormX.h"
#include "reference/ValutaArfolyamForm.h"
#include "reference/VamtarifaszamFormX.h"
#include "reference/ValutavaltoFormX.h"
#include "shell/AblakJegyzek.h"
#include "shell/segedlet/PolvexWFelhasznaloiKezikonyvForm.h"
#include "stock/CiksszamListaFormX.h"
#include "stock/frmLeltar.h"
#include "summaries/ArutulajOsszesitoForm.h"
#include "summaries/CimzettOsszesitoForm.h"

namespace polvex {

namespace {
template <typename T>
void felvesz(const char* nev)
{
    ablakFelvetel(QString::fromLatin1(nev), [] () -> forms::Ablak& { return forms::Ablakok::peldany<T>(); });
}
} // namespace

// Each subsystem adds its windows here.
void ablakListaFelvetel()
{
    // Partner masters: suppliers and goods owners, recipients
    felvesz<BeraktarozokFormX>("BeraktarozokFormX");
    felvesz<CimzettForm>("CimzettForm");
    // Article master
    felvesz<cikkszamform>("cikkszamform");
    // The user manual
    felvesz<PolvexWFelhasznaloiKezikonyvForm>("PolvexWFelhasznaloiKezikonyvForm");
    // Reference tables: exchange rates and the currency converter
    felvesz<ValutaArfolyamForm>("ValutaArfolyamForm");
    felvesz<ValutavaltoFormX>("ValutavaltoFormX");
    // Reference tables: the own customs tariff numbers ("Saját törzs") and the
    // transaction titles, which the receipt and issue windows open as a picker
    felvesz<VamtarifaszamFormX>("VamtarifaszamFormX");
    felvesz<JogcimFormX>("JogcimFormX");
    // Reference tables: the units of measure, from the order windows
    felvesz<MennyisegiEgysegFormX>("MennyisegiEgysegFormX");
    // Customer and goods-owner summaries, from the query menu
    felvesz<CimzettOsszesitoForm>("CimzettOsszesitoForm");
    felvesz<ArutulajOsszesitoForm>("ArutulajOsszesitoForm");
    // Data exchange: the export and the import of the exchange file
    felvesz<KivetelAtadasFormX>("KivetelAtadasFormX");
    felvesz<KivetelBeadasFormX>("KivetelBeadasFormX");
    // Order books: purchase orders and sales orders
    felvesz<MegrendelesBEFormX>("MegrendelesBEFormX");
    felvesz<MegrendelesKIFormX>("MegrendelesKIFormX");
    // Production work sheets and their product picker
    felvesz<GyartasFormX>("GyartasFormX");
    felvesz<GyartasTermekTorzsFormX>("GyartasTermekTorzsFormX");
    // Administration: the operator record
    felvesz<UzemeltetokForm>("UzemeltetokForm");
    // Administration: the users
    felvesz<menuUjFelhasznaloForm>("menuUjFelhasznaloForm");
    // Administration: the parameters and print setting, the document-text dictionary
    felvesz<SzamlaParameterFormX>("SzamlaParameterFormX");
    felvesz<NyelvFormX>("NyelvFormX");
    // Administration: the table service
    felvesz<SzervizFormX>("SzervizFormX");
    // Administration: the audit-log viewer
    felvesz<NaploFormX>("NaploFormX");
    // Stock movements: the receipt window ("Bevétel", the purchase orders)
    // and the issue window ("Kiadás", the article window's simplified issue,
    // the sales orders)
    felvesz<UjZirFormX>("UjZirFormX");
    felvesz<KivetFormX>("KivetFormX");
    // Stock query and stock-taking
    felvesz<CiksszamListaFormX>("CiksszamListaFormX");
    felvesz<frmLeltar>("frmLeltar");
    // Stock movements: the two document browsers (the main menu's "B&izonylatok", the
    // receipt window's "&Bevételi bizonylatok")
    felvesz<BevetbizonylatFormX>("BevetbizonylatFormX");
    felvesz<KivetbizonylatFormX>("KivetbizonylatFormX");
}

} // namespace polvex
