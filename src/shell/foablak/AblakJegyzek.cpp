#include "shell/foablak/AblakJegyzek.h"

#include "articles/cikkszamform.h"
#include "partners/BeraktarozokFormX.h"
#include "partners/CimzettForm.h"
#include "platform/forms/Ablak.h"
#include "reference/ValutaArfolyamForm.h"
#include "reference/ValutavaltoFormX.h"
#include "shell/segedlet/PolvexWFelhasznaloiKezikonyvForm.h"

#include <QHash>
#include <functional>

namespace polvex {

namespace {
using Gyar = std::function<forms::Ablak&()>;

// Each subsystem adds its windows here.
const QHash<QString, Gyar>& jegyzek()
{
    static const QHash<QString, Gyar> windows{
        // Partner masters: suppliers and goods owners, recipients
        {"BeraktarozokFormX", [] () -> forms::Ablak& { return forms::Ablakok::peldany<BeraktarozokFormX>(); }},
        {"CimzettForm", [] () -> forms::Ablak& { return forms::Ablakok::peldany<CimzettForm>(); }},
        // Article master
        {"cikkszamform", [] () -> forms::Ablak& { return forms::Ablakok::peldany<cikkszamform>(); }},
        // The user manual
        {"PolvexWFelhasznaloiKezikonyvForm", [] () -> forms::Ablak& { return forms::Ablakok::peldany<PolvexWFelhasznaloiKezikonyvForm>(); }},
        // Reference tables: exchange rates and the currency converter
        {"ValutaArfolyamForm", [] () -> forms::Ablak& { return forms::Ablakok::peldany<ValutaArfolyamForm>(); }},
        {"ValutavaltoFormX", [] () -> forms::Ablak& { return forms::Ablakok::peldany<ValutavaltoFormX>(); }},
    };
    return windows;
}
} // namespace

forms::Ablak* ablakNevSzerint(const QString& nev)
{
    const auto it = jegyzek().constFind(nev);
    return it == jegyzek().constEnd() ? nullptr : &it.value()();
}

} // namespace polvex
