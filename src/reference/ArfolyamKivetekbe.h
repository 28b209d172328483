#pragma once
// The rate into the issue lines ("Raktárban aktivál"): every line of the
// issue list gets the currency and the rate, and its foreign unit price is
// its net price divided by the rate, rounded as EgysegarKerekites does.
#include <QString>

namespace db { class Recordset; }

namespace polvex {

// One write transaction of the list's database: every line of the list that
// still exists is written, or, on a db::DbError (a lock of another
// workstation, a refused value), none. Returns the lines written.
int ArfolyamKivetekbe(db::Recordset& ki, const QString& devizanem, double arfolyam);

} // namespace polvex
