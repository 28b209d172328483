#pragma once
// Values that come from outside (the imports), held to the rules of typed
// values, and how a refusal names them.
//
// The boxes that show the numbers of the articles and the receipt lines,
// with the rules of their key filters, for the numbers that come from
// outside (the imports): a number is held to every box that shows it, as if
// it had been typed there (beirhatatlanSzam); one that no box shows, to the
// 15 digits alone.
#include <QList>
#include <QString>
#include <QVariant>
#include <optional>
#include <utility>

namespace polvex {

// The rules of the boxes that show one column of a table ("Cikkszám",
// "BEVET"), looked up once for many values.
class SzamDobozSzabaly {
public:
    SzamDobozSzabaly(const QString& tabla, const QString& oszlop);
    // What is wrong with the number `szam` by those rules; nothing when
    // every box could take it.
    std::optional<QString> hiba(double szam) const;

private:
    QList<std::pair<int, int>> m_dobozok; // each box's key filter and maximum
};

// The same for one value.
std::optional<QString> szamDobozHiba(const QString& tabla, const QString& oszlop, double szam);

// What a refusal says of a text with a control character (a tab, a line
// break, an escape code), which no box takes: db::controlCharacterReason
// (platform/db/TextRule.h), as every store says it.

// An import's refusal of one value: "a(z) 2. sor ARUKOD mezője <ok>: „A\x092”",
// the value shown with its control characters written out and cut at 40
// characters, a blob as "bináris adat".
QString ertekHiba(int sor, const QString& mezo, const QString& ok, const QVariant& ertek);

} // namespace polvex
