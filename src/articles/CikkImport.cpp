#include "articles/CikkImport.h"

#include "common/Alapbeallitasok.h"
#include "common/KulsoErtekek.h"
#include "platform/db/DbError.h"
#include "platform/db/FieldRule.h"
#include "platform/db/RowIdsAside.h"
#include "platform/db/SetWrite.h"
#include "platform/db/TextRule.h"
#include "platform/db/Value.h"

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
            db::SetWrite iras{db::SetWrite::Kind::Add, kTabla, sor};
            iras.fromOutside = true;
            w = std::make_unique<db::SetWriter>(cikkek, iras);
        }
        return *w;
    };
    // Why the store refused a row's values (`mezok`, their positions): a
    // value that no box of the article window could take (a character that
    // no key types, a number that the box showing it refuses), told with
    // the value itself, or one that the table refuses.
    const auto elutasitas = [&](const db::DbError& hiba, int sor, const QByteArray& mezok) {
        if (hiba.ruleFaultIndex() >= 0) {
            const int i = mezok.at(hiba.ruleFaultIndex());
            return ertekHiba(sor, nevek.at(i), hiba.ruleFault(), forras.value(i));
        }
        const QString miert = hiba.refusedReason(felirat);
        return QStringLiteral("a(z) %1. sor: %2").arg(sor).arg(miert.isEmpty() ? hiba.message() : miert);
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
        db::Params ertekek;
        ertekek.reserve(size_t(oszlopok));
        for (int i = 0; i < oszlopok && !ok; ++i) {
            const db::Column& c = cel.columns.at(i);
            if (i >= forras.columnCount()) {
                ++e.kihagyottErtekek;
                continue;
            }
            // A value that its column holds as it is read is bound as read;
            // the store checks it as it checks every value.
            if (db::Param olvasott = forras.param(i); db::storedAsRead(olvasott.type(), c.kind)) {
                mezok.append(char(i));
                ertekek.push_back(std::move(olvasott));
                continue;
            }
            QVariant ertek;
            try {
                ertek = db::toStored(forras.value(i), c.kind, c.name);
            } catch (const db::DbError&) {
                ++e.kihagyottErtekek; // the column keeps its default
                continue;
            }
            mezok.append(char(i));
            ertekek.emplace_back(ertek);
            if (elfogadhatatlan(ertek))
                ok = ertekHiba(sorok, nevek.at(i), QStringLiteral("nem tárolható érték"), forras.value(i));
            else if (nemSzoveg(forras.value(i), c.kind))
                ok = ertekHiba(sorok, nevek.at(i), db::notTextReason(), forras.value(i));
            if (ok) {
                // What the store finds in the values up to this one comes
                // first, as it would in a row that is stored.
                QStringList oszlopNevek;
                for (const char m : mezok)
                    oszlopNevek.append(cel.columns.at(int(m)).name);
                try {
                    db::StoredValues(kTabla, oszlopNevek, db::StoredValues::Origin::Outside).check(ertekek);
                } catch (const db::DbError& hiba) {
                    ok = elutasitas(hiba, sorok, mezok);
                }
            }
        }
        if (!ok) {
            try {
                e.ujSorok.append(iro(mezok).run(std::move(ertekek)).front());
            } catch (const db::DbError& hiba) {
                // Only a refused row is left out; anything else ends the run.
                if (!hiba.isRefusedValue())
                    throw;
                ok = elutasitas(hiba, sorok, mezok);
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
