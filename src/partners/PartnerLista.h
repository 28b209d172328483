#pragma once
#include "common/LaponkentiNyomtatas.h"

namespace polvex {

// The paged partner lists on the list page `BeszallitoNyomFormX`: from the
// window's current row to the end of its list, 22 partners a page, in six
// columns: name, postcode, country code, town, address, "phone / fax".
LaponkentiLista BeszallitoLista(forms::Ablak& ablak, forms::DataControl& beraktarozok);
LaponkentiLista CimzettLista(forms::Ablak& ablak, forms::DataControl& cimzett);

} // namespace polvex
