#pragma once
#include <QString>
#include <QVariantMap>
#include <optional>

namespace db { class Recordset; }

namespace polvex {

// What the highest record number is when no row has one.
enum class HianyzoAzonosito {
    Nulla,    // counts as 0: the new number is 1
    NincsSzam // there is no new number: nothing is added
};

// The next record number of a register: the highest number of `oszlop` plus 1,
// 1 in an empty table. The highest number is read and the new row, carrying
// the number and `ertekek`, is added through `rs` in one write transaction, so
// that two workstations never take the same number; rows that already share
// a number stay as they are.
//
// Returns the number given, or nothing (and adds nothing) when no row has a
// number and `hianyzo` is NincsSzam. A row that cannot be added or stored is
// db::DbError (WriteFailed while another workstation holds the file); nothing
// is stored then, and the recordset should be read again.
std::optional<qint64> KovetkezoAzonosito(db::Recordset& rs, const QString& oszlop, HianyzoAzonosito hianyzo,
                                         const QVariantMap& ertekek = {});

// The number after the highest number `legnagyobb` (its whole part plus 1).
// Record, document and order numbers are whole numbers of 32 bits, as the
// files have always held them: past that range there is no next number, and
// the result is db::DbError (WriteFailed), which the window reports with its
// save message, rather than a number that wraps round to a negative one.
qint64 KovetkezoSzam(const QVariant& legnagyobb);

} // namespace polvex
