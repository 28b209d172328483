#include "common/Alapbeallitasok.h"

#include "shell/Regionalis.h"
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"
#include "platform/db/FieldRule.h"
#include "platform/db/TextRule.h"
#include "platform/db/WriteRule.h"
#include "platform/desktop/OutsideFile.h"
#include "platform/forms/Ablak.h"
#include "platform/forms/DataControl.h"
#include "platform/forms/MagyarFeliratok.h"
#include "platform/forms/Vedelem.h"
#include "common/Jogosultsag.h"
#include "common/MezoSzabalyok.h"
#include "common/SorKulcsMezok.h"
#include "common/ZarolasKezeles.h"
#include "shell/MezoSegedek.h"
#include "shell/ProgramErtekek.h"

#include <QDir>
#include <QRegularExpression>

namespace polvex {

namespace {
// The stored texts that may hold a line break ("table.column"): those whose
// box is one that Enter types a line break into. Every box of a stored text
// is a one-line box, so none does.
const QStringList kSortoresesMezok = {};

// What a refusal quotes of a typed value: its head, so that the message
// fits the screen whatever was typed (never half a character).
QString idezet(const QString& szoveg)
{
    constexpr qsizetype kFej = 20;
    if (szoveg.size() <= kFej)
        return QStringLiteral("„%1”").arg(szoveg);
    const qsizetype hossz = szoveg.at(kFej - 1).isHighSurrogate() ? kFej - 1 : kFej;
    return QStringLiteral("„%1…”").arg(szoveg.left(hossz));
}

// A text of digits as a number is written (a sign, a decimal comma, an
// exponent), whatever its length: a number, if too large for one.
bool szamAlaku(const QString& szoveg)
{
    static const QRegularExpression minta(QStringLiteral("^\\s*[+-]?[0-9]*(?:,[0-9]*)?(?:[eE][+-]?[0-9]+)?\\s*$"));
    return szoveg.contains(QRegularExpression(QStringLiteral("[0-9]"))) && minta.match(szoveg).hasMatch();
}
} // namespace

bool tulNagySzam(double szam)
{
    return db::tooLarge(szam);
}

QString tulNagySzamOka()
{
    return db::tooLargeReason();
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
            // Numbers show with at most 15 digits: a longer whole part is a
            // slip that could not be shown back, and sums of such numbers
            // would leave the range of numbers altogether. A number too
            // large even for that is too large all the same.
            const auto d = regionalis::szovegSzam(text);
            if (d ? tulNagySzam(*d) : szamAlaku(text))
                throw db::DbError::refusedValue(QStringLiteral("%1 %2").arg(idezet(text), tulNagySzamOka()));
            if (!d)
                throw db::DbError::refusedValue(QStringLiteral("%1 nem szám").arg(idezet(text)));
            return *d;
        }
        case db::ColumnKind::Date:
        case db::ColumnKind::DateTime:
        case db::ColumnKind::Time: {
            if (text.trimmed().isEmpty())
                return QVariant();
            if (const auto d = regionalis::szovegDatum(text))
                return kind == db::ColumnKind::Date ? QVariant(d->date()) : QVariant(*d);
            throw db::DbError::refusedValue(QStringLiteral("%1 nem dátum").arg(idezet(text)));
        }
        }
        return text;
    };
    // Level 3 (and a level that is none of "0" to "3") may not change data:
    // its boxes take no typing, and every write of a window is refused.
    m.csakOlvashato = [] { return !ModositasEngedelyezett(); };
    db::setWriteRule(IrasiJogElutasitas);
    db::setIdentityFields(sorKulcsMezok(), kozosKulcsuTablak());
    db::setLineBreakColumns(kSortoresesMezok);
    db::setFieldRules(mezoSzabalyok());
    forms::setHibaJelentes(AdatbazisHibaJelentes);
    forms::Ablak::setMenubolNyitvaHook([](int v) { ertekek().MenubolNyitva = v; });
    // The fresh copies in the program folder's Data/, from which the
    // maintenance tool renews the data folder's files, are the program's own
    // files too: no file written outside the data folder goes over them.
    desktop::setOwnFolders([] { return QStringList{QDir(ertekek().ProgramMappa).filePath(QStringLiteral("Data"))}; });
}

} // namespace polvex
