#pragma once
// Values that come from outside (the imports), held to the rules of typed
// values, and how a refusal names them. A value is held to the rule of its
// field (common/MezoSzabalyok.h, db::valueFault), as if it had been typed
// into a box that shows it; the store holds it there again.
#include <QString>
#include <QVariant>

namespace polvex {

// An import's refusal of one value: "a(z) 2. sor ARUKOD mezője <ok>: „A\x092”",
// the value shown with its control characters written out and cut at 40
// characters, a blob as "bináris adat".
QString ertekHiba(int sor, const QString& mezo, const QString& ok, const QVariant& ertek);

} // namespace polvex
