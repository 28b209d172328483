#include "common/Alapbeallitasok.h"

#include "shell/Regionalis.h"
#include "platform/db/DbError.h"
#include "platform/forms/Ablak.h"
#include "platform/forms/DataControl.h"
#include "platform/forms/MagyarFeliratok.h"
#include "platform/forms/Vedelem.h"
#include "common/ZarolasKezeles.h"
#include "shell/MezoSegedek.h"
#include "shell/ProgramErtekek.h"

namespace polvex {

void alapBeallitasok()
{
    forms::magyarTerulet();
    auto& m = forms::Megjelenites::aktualis();
    m.szoveg = [](const QVariant& v) { return NullbolSzoveg(v); };
    m.ertek = [](const QString& text, db::ColumnKind kind) -> QVariant {
        switch (kind) {
        case db::ColumnKind::Text:
        case db::ColumnKind::Other: return text;
        case db::ColumnKind::Integer:
        case db::ColumnKind::Real: {
            if (text.trimmed().isEmpty())
                return QVariant();
            if (const auto d = regionalis::szovegSzam(text))
                return *d;
            break;
        }
        case db::ColumnKind::Date:
        case db::ColumnKind::DateTime:
        case db::ColumnKind::Time: {
            if (text.trimmed().isEmpty())
                return QVariant();
            if (const auto d = regionalis::szovegDatum(text))
                return kind == db::ColumnKind::Date ? QVariant(d->date()) : QVariant(*d);
            break;
        }
        }
        throw db::DbError(db::DbError::Kind::WriteFailed, QStringLiteral("Típuseltérés: %1").arg(text));
    };
    // Level 3 (and a level that is none of "0" to "3") may not change data.
    m.csakOlvashato = [] { return ertekek().jogszint() >= 3; };
    forms::setHibaJelentes(AdatbazisHibaJelentes);
    forms::Ablak::setMenubolNyitvaHook([](int v) { ertekek().MenubolNyitva = v; });
}

} // namespace polvex
