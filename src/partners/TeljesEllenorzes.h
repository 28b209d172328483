#pragma once
#include <QString>
#include <functional>

namespace forms { class DataControl; }

namespace polvex {

// The full check offered when a partner register is left. The list must
// stand in record-number order (rows without a number first). Row by row:
// a row without a number, or with 0, gets the highest number plus 1, which
// becomes the new highest; then a row whose name is Null or the empty text is
// deleted (a name of blanks is a name). So a row with neither uses up a number
// before it goes, and rows that share a number keep it.
//
// The numbers are read and given in one write transaction, so that no other
// workstation takes one of them meanwhile; when any step fails nothing at all
// is changed and the result is false (the rows are read again either way).
// `halad` is told the number of rows done after each row.
bool TeljesEllenorzes(forms::DataControl& lista, const QString& nevOszlop,
                      const std::function<void(int kesz)>& halad = {});

// The record-number column of both partner tables.
inline const QString kAzonositoOszlop = QStringLiteral("recordID");

} // namespace polvex
