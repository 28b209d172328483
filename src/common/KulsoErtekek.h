#pragma once
// Values that come from outside (the imports), held to the rules of typed
// values, and how a refusal names them. A value is held to the rule of its
// field (common/MezoSzabalyok.h, db::valueFault), as if it had been typed
// into a box that shows it; the store holds it there again.
#include <QString>
#include <QStringList>
#include <QVariant>

namespace polvex {

// An import's refusal of one value: "a(z) 2. sor „Árukód” mezője <ok>:
// „A‹tabulátor›2”", the value cut at 40 characters, with each character that
// no key types into a box shown by its name (nemBeirhatoKarakterek), a blob
// as "bináris adat"; a value not read (Null) is not shown.
QString ertekHiba(int sor, const QString& mezo, const QString& ok, const QVariant& ertek);

// The characters of a text that no key types into a one-line box (a tab, a
// line break, a control code), each kind once, in their order, named as
// the user is told of them: "tabulátor", "sortörés", "null karakter",
// "Esc", "vezérlőkód U+0007".
QStringList nemBeirhatoKarakterek(const QString& szoveg);

} // namespace polvex
