#include "common/Alapbeallitasok.h"

#include "shell/Regionalis.h"
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"
#include "platform/db/TextRule.h"
#include "platform/db/WriteRule.h"
#include "platform/forms/Ablak.h"
#include "platform/forms/DataControl.h"
#include "platform/forms/MagyarFeliratok.h"
#include "platform/forms/Vedelem.h"
#include "common/Jogosultsag.h"
#include "common/SorAzonossag.h"
#include "common/ZarolasKezeles.h"
#include "shell/MezoSegedek.h"
#include "shell/ProgramErtekek.h"

#include <cmath>

namespace polvex {

namespace {
constexpr double kLegnagyobbBeirt = 1e15;
// The stored texts that may hold a line break ("table.column"): those whose
// box is one that Enter types a line break into. Every box of a stored text
// is a one-line box, so none does.
const QStringList kSortoresesMezok = {};
} // namespace

bool tulNagySzam(double szam)
{
    return !(std::fabs(szam) < kLegnagyobbBeirt);
}

QString tulNagySzamOka()
{
    return QStringLiteral("túl nagy szám (legfeljebb 15 jegyű lehet)");
}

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
            const auto d = regionalis::szovegSzam(text);
            if (!d)
                throw db::DbError::refusedValue(QStringLiteral("„%1” nem szám").arg(text));
            // Numbers show with at most 15 digits: a longer whole part is a
            // slip that could not be shown back, and sums of such numbers
            // would leave the range of numbers altogether.
            if (tulNagySzam(*d))
                throw db::DbError::refusedValue(QStringLiteral("„%1” %2").arg(text, tulNagySzamOka()));
            return *d;
        }
        case db::ColumnKind::Date:
        case db::ColumnKind::DateTime:
        case db::ColumnKind::Time: {
            if (text.trimmed().isEmpty())
                return QVariant();
            if (const auto d = regionalis::szovegDatum(text))
                return kind == db::ColumnKind::Date ? QVariant(d->date()) : QVariant(*d);
            throw db::DbError::refusedValue(QStringLiteral("„%1” nem dátum").arg(text));
        }
        }
        return text;
    };
    // Level 3 (and a level that is none of "0" to "3") may not change data:
    // its boxes take no typing, and every write of a window is refused.
    m.csakOlvashato = [] { return !ModositasEngedelyezett(); };
    db::setWriteRule(IrasiJogElutasitas);
    db::setIdentityFields(sorAzonossagok());
    db::setLineBreakColumns(kSortoresesMezok);
    forms::setHibaJelentes(AdatbazisHibaJelentes);
    forms::Ablak::setMenubolNyitvaHook([](int v) { ertekek().MenubolNyitva = v; });
}

} // namespace polvex
