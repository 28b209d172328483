#pragma once
#include "platform/print/Jelentes.h"

#include <QString>

namespace db { class Database; }

namespace polvex {

// The work-sheet print. The sheet's lines, in date order, are flattened into
// the one row of the print buffer `GyartasMunkalapNyom` by position (line k's
// block of sixteen columns, the closing values of the last line), and the
// "MUNKALAP" page is laid out from that row. The buffer is emptied, filled
// and read back in one write transaction, so two workstations printing at
// once each get their own sheet, and no lock is held while the page shows;
// for a user who may not change data the transaction is undone after the
// reading, and the buffer stays as it was.
// Returns the row read back; DbError when the buffer cannot be written.
print::JelentesAdat MunkalapPuffer(db::Database& fo, const QString& azonosito);

// The page of one work sheet.
print::JelentesTerv MunkalapTerv();

} // namespace polvex
