/*
 * Maps window names to factory functions; a factory runs at each lookup, not when it is added.
 */
#include "shell/AblakJegyzek.h"

#include <QHash>

namespace polvex {

namespace {
// Built on first use, so it is ready even for calls made during static initialisation.
QHash<QString, AblakGyar>& jegyzek()
{
    static QHash<QString, AblakGyar> ablakok;
    return ablakok;
}
} // namespace

void ablakFelvetel(const QString& nev, AblakGyar gyar)
{
    if (gyar)
        jegyzek().insert(nev, std::move(gyar));
    else
        jegyzek().remove(nev);
}

forms::Ablak* ablakNevSzerint(const QString& nev)
{
    const auto it = jegyzek().constFind(nev);
    return it == jegyzek().constEnd() ? nullptr : &it.value()();
}

QStringList ablakNevek()
{
    QStringList nevek = jegyzek().keys();
    nevek.sort();
    return nevek;
}

} // namespace polvex
