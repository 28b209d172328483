#include "articles/CikkImport.h"

#include "common/Alapbeallitasok.h"
#include "common/KulsoErtekek.h"
#include "platform/db/DbError.h"
#include "platform/db/FieldRule.h"
#include "platform/db/RowIdsAside.h"
#include "platform/db/SetWrite.h"

#include <QStringDecoder>
#include <cmath>
#include <map>
#include <memory>
#include <vector>

namespace polvex::cikkimport {

namespace {

// A value that the article table must not take from outside, whatever its
// column (besides a blob that is no text for a text column): a text with a NUL (SQLite's length() stops at it, so the table's
// own length rules would let it in) or a number that is not finite.
bool elfogadhatatlan(const QVariant& v)
{
    switch (v.typeId()) {
    case QMetaType::QString: return v.toString().contains(QChar(0));
    case QMetaType::QByteArray: return v.toByteArray().contains('\0');
    case QMetaType::Double: return !std::isfinite(v.toDouble());
    default: return false;
    }
}

// A blob that is no text (not UTF-8) for a text column: read as text it
// would make an article of garbled characters.
bool nemSzoveg(const QVariant& forras, db::ColumnKind kind)
{
    if (kind != db::ColumnKind::Text || forras.typeId() != QMetaType::QByteArray)
        return false;
    auto dekoder = QStringDecoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString szoveg = dekoder(forras.toByteArray()); // decoded as it converts
    return dekoder.hasError();
}

// What is wrong with a value that no box of the article window could take:
// a character that no key types (a control character, a separator, a
// direction mark, half a character) in a text, a value that its field's
// rule refuses (a letter among digits, more than 15 digits, a minus or a
// fraction or a length that the field does not take).
std::optional<QString> nemBeirhato(const QVariant& v, const db::Column& c)
{
    if (c.kind != db::ColumnKind::Text && c.kind != db::ColumnKind::Real && c.kind != db::ColumnKind::Integer)
        return std::nullopt;
    return db::valueFault(kTabla, c.name, v);
}

} // namespace

Eredmeny Import(db::BoundedRowReader& forras, db::Database& cikkek, const std::function<void(int)>& sorUtan,
                const std::function<QString(const QString& oszlop)>& felirat)
{
    const db::TableInfo cel = cikkek.table(kTabla);
    const int oszlopok = qMin(kOszlopok, int(cel.columns.size()));
    QStringList nevek; // each position's field as the user knows it
    for (int i = 0; i < oszlopok; ++i) {
        const QString& oszlop = cel.columns.at(i).name;
        const QString f = felirat ? felirat(oszlop) : QString();
        nevek.append(f.isEmpty() ? oszlop : QStringLiteral("„%1”").arg(f));
    }
    Eredmeny e;
    const auto kimarad = [&e](const QString& ok) {
        ++e.elutasitottSorok;
        e.kimaradtak.append(ok);
    };
    db::WriteTransaction tx(cikkek);
    // The rows go in without the row-id guard's work row by row: it is done
    // once, when they are in.
    db::RowIdsAside felre(cikkek, cel);
    // Most rows share one set of copied positions: one statement for each
    // set, prepared once and bound for each of its rows.
    std::map<QByteArray, std::unique_ptr<db::SetWriter>> irok;
    const auto iro = [&](const QByteArray& mezok) -> db::SetWriter& {
        auto& w = irok[mezok];
        if (!w) {
            QStringList oszlopNevek;
            for (const char i : mezok)
                oszlopNevek.append(db::quoteIdentifier(cel.columns.at(int(i)).name));
            const QString sor = oszlopNevek.isEmpty()
                                    ? QStringLiteral("DEFAULT VALUES")
                                    : QStringLiteral("(%1) VALUES (%2)")
                                          .arg(oszlopNevek.join(QStringLiteral(", ")),
                                               QStringList(oszlopNevek.size(), QStringLiteral("?")).join(QStringLiteral(", ")));
            w = std::make_unique<db::SetWriter>(cikkek, db::SetWrite{db::SetWrite::Kind::Add, kTabla, sor});
        }
        return *w;
    };
    int sorok = 0;
    while (forras.next()) {
        ++sorok;
        if (forras.tooLong()) {
            kimarad(QStringLiteral("a(z) %1. sor egy értéke túl hosszú (legfeljebb %2 bájt lehet)").arg(sorok).arg(kLeghosszabbErtek));
            if (sorUtan)
                sorUtan(sorok);
            continue;
        }
        std::optional<QString> ok;
        QByteArray mezok; // the positions the row copies, one mark each
        QVariantList ertekek;
        for (int i = 0; i < oszlopok && !ok; ++i) {
            const db::Column& c = cel.columns.at(i);
            if (i >= forras.columnCount()) {
                ++e.kihagyottErtekek;
                continue;
            }
            QVariant ertek;
            try {
                ertek = db::toStored(forras.value(i), c.kind, c.name);
            } catch (const db::DbError&) {
                ++e.kihagyottErtekek; // the column keeps its default
                continue;
            }
            if (const auto hiba = nemBeirhato(ertek, c))
                ok = ertekHiba(sorok, nevek.at(i), *hiba, forras.value(i));
            else if (elfogadhatatlan(ertek))
                ok = ertekHiba(sorok, nevek.at(i), QStringLiteral("nem tárolható érték"), forras.value(i));
            else if (nemSzoveg(forras.value(i), c.kind))
                ok = ertekHiba(sorok, nevek.at(i), QStringLiteral("nem szöveg"), forras.value(i));
            mezok.append(char(i));
            ertekek.append(ertek);
        }
        if (!ok) {
            try {
                e.ujSorok.append(iro(mezok).run(ertekek).front());
            } catch (const db::DbError& hiba) {
                // Only a refused row is left out; anything else ends the run.
                if (!hiba.isRefusedValue())
                    throw;
                const QString miert = hiba.refusedReason(felirat);
                ok = QStringLiteral("a(z) %1. sor: %2").arg(sorok).arg(miert.isEmpty() ? hiba.message() : miert);
            }
        }
        if (ok)
            kimarad(*ok);
        if (sorUtan)
            sorUtan(sorok);
    }
    felre.finish();
    tx.commit();
    return e;
}

} // namespace polvex::cikkimport
