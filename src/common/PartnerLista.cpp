/*
 * Builds the descriptions by which partner lists are printed page by page. partnerLista sets the
 * shared parts, and each public function adds its own column prefix and title.
 */
#include "common/PartnerLista.h"

#include "platform/forms/Ablak.h"
#include "shell/MezoSegedek.h"
#include "shell/nyomtatas/NyomtatasiLapok.h"

namespace polvex {

namespace {

// A partner's six columns; `elotag` starts the names of the table's columns.
LaponkentiLista partnerLista(forms::Ablak& ablak, forms::DataControl& lista, const QString& elotag)
{
    // The description keeps plain pointers, so the window and the list must outlive it.
    LaponkentiLista tag;
    tag.ablak = &ablak;
    tag.lista = &lista;
    tag.lap = &forms::Ablakok::peldany<BeszallitoNyomFormX>();
    // The prefix is captured by value because the lambda runs after this function has returned.
    tag.sor = [elotag](const db::Recordset& rs) { return PartnerCellak(rs, elotag); };
    return tag;
}

} // namespace

QStringList PartnerCellak(const db::Recordset& rs, const QString& elotag)
{
    // With "Ber" the name is read from BerNev. When phone and fax are both null, the last cell is
    // still " / ".
    auto mezo = [&](const char* nev) { return NullbolSzoveg(rs, elotag + QLatin1String(nev)); };
    return QStringList{mezo("Nev"), mezo("Irszam"), mezo("Orszag"), mezo("Szekhely"), mezo("Cim"),
                       mezo("Telefon") + QStringLiteral(" / ") + mezo("Fax")};
}

LaponkentiLista BeszallitoLista(forms::Ablak& ablak, forms::DataControl& beraktarozok)
{
    LaponkentiLista tag = partnerLista(ablak, beraktarozok, QStringLiteral("Ber"));
    tag.cim = [](int) { return QStringLiteral("BESZÁLLÍTÓK-BERAKTÁROZÓK"); };
    return tag;
}

LaponkentiLista CimzettLista(forms::Ablak& ablak, forms::DataControl& cimzett)
{
    LaponkentiLista tag = partnerLista(ablak, cimzett, QStringLiteral("Cim"));
    // Page 1 has its own title; every other page number gets the second one.
    tag.cim = [](int lapszam) {
        return lapszam == 1 ? QStringLiteral("CÍMZETTEK-VEVŐK") : QStringLiteral("CÍMZETTEK-VÁSÁRLÓK");
    };
    return tag;
}

} // namespace polvex
