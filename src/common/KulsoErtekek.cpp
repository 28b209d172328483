#include "common/KulsoErtekek.h"

#include "platform/db/TextRule.h"

#include <functional>

namespace polvex {

namespace {

constexpr qsizetype kMegmutatott = 40; // characters of a value shown

QString karakterNeve(char32_t c)
{
    switch (c) {
    case U'\t': return QStringLiteral("tabulátor");
    case U'\n':
    case U'\r':
    case U'\u2028':
    case U'\u2029': return QStringLiteral("sortörés");
    case U'\0': return QStringLiteral("null karakter");
    case U'\x1b': return QStringLiteral("Esc");
    default: break;
    }
    if (QChar::isSurrogate(c))
        return QStringLiteral("csonka karakter");
    return QStringLiteral("vezérlőkód U+%1").arg(QString::number(uint(c), 16).toUpper().rightJustified(4, QLatin1Char('0')));
}

// Calls `resz` for each piece of the text: a run of characters that can be
// typed (its name empty), or one character that cannot (by its name; a
// carriage return and the line feed after it are one line break).
void darabonkent(QStringView szoveg, const std::function<void(QStringView darab, const QString& nev)>& resz)
{
    qsizetype kezd = 0;
    for (qsizetype i = 0; i < szoveg.size();) {
        const bool par = szoveg.at(i).isHighSurrogate() && i + 1 < szoveg.size() && szoveg.at(i + 1).isLowSurrogate();
        qsizetype hossz = par ? 2 : 1;
        if (db::isTypeable(szoveg.mid(i, hossz))) {
            i += hossz;
            continue;
        }
        if (szoveg.at(i) == QLatin1Char('\r') && i + 1 < szoveg.size() && szoveg.at(i + 1) == QLatin1Char('\n'))
            hossz = 2;
        if (i > kezd)
            resz(szoveg.mid(kezd, i - kezd), {});
        resz(szoveg.mid(i, hossz), karakterNeve(szoveg.at(i).unicode()));
        i += hossz;
        kezd = i;
    }
    if (kezd < szoveg.size())
        resz(szoveg.mid(kezd), {});
}

// The value as a line of a message shows it.
QString lathato(const QVariant& ertek)
{
    if (ertek.typeId() == QMetaType::QByteArray)
        return QStringLiteral("bináris adat");
    QString szoveg = ertek.toString();
    const bool vagott = szoveg.size() > kMegmutatott;
    if (vagott)
        szoveg.truncate(szoveg.at(kMegmutatott - 1).isHighSurrogate() ? kMegmutatott - 1 : kMegmutatott);
    QString out;
    darabonkent(szoveg, [&out](QStringView darab, const QString& nev) {
        out += nev.isEmpty() ? darab.toString() : QStringLiteral("‹%1›").arg(nev);
    });
    return vagott ? out + QStringLiteral("…") : out;
}

} // namespace

QString ertekHiba(int sor, const QString& mezo, const QString& ok, const QVariant& ertek)
{
    const QString hiba = QStringLiteral("a(z) %1. sor %2 mezője %3").arg(sor).arg(mezo, ok);
    return ertek.isValid() ? QStringLiteral("%1: „%2”").arg(hiba, lathato(ertek)) : hiba;
}

QStringList nemBeirhatoKarakterek(const QString& szoveg)
{
    QStringList nevek;
    darabonkent(szoveg, [&nevek](QStringView, const QString& nev) {
        if (!nev.isEmpty() && !nevek.contains(nev))
            nevek.append(nev);
    });
    return nevek;
}

} // namespace polvex
