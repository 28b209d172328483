#include "shell/foablak/AblakJegyzek.h"

#include "articles/cikkszamform.h"
#include "partners/BeraktarozokFormX.h"
#include "partners/CimzettForm.h"
#include "platform/forms/Ablak.h"
#include "reference/JogcimFormX.h"
#include "reference/ValutaArfolyamForm.h"
#include "reference/VamtarifaszamFormX.h"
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
        // Reference tables: the own customs tariff numbers ("Saját törzs") and the
        // transaction titles, which the receipt and issue windows open as a picker
        {"VamtarifaszamFormX", [] () -> forms::Ablak& { return forms::Ablakok::peldany<VamtarifaszamFormX>(); }},
        {"JogcimFormX", [] () -> forms::Ablak& { return forms::Ablakok::peldany<JogcimFormX>(); }},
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
