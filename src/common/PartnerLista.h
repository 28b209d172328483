#pragma once
#include "common/LaponkentiNyomtatas.h"

namespace polvex {

// The paged partner lists on the list page `BeszallitoNyomFormX`: from the
// window's current row to the end of its list, 22 partners a page, in six
// columns: name, postcode, country code, town, address, "phone / fax".
LaponkentiLista BeszallitoLista(forms::Ablak& ablak, forms::DataControl& beraktarozok);
LaponkentiLista CimzettLista(forms::Ablak& ablak, forms::DataControl& cimzett);

// The six cells of a partner row; `elotag` starts the names of the table's
// columns ("Ber", "Cim"). Null columns give empty texts.
QStringList PartnerCellak(const db::Recordset& rs, const QString& elotag);

} // namespace polvex
