#include "common/KovetkezoAzonosito.h"

#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"
#include "shell/MezoSegedek.h"

#include <cmath>

namespace polvex {

std::optional<qint64> KovetkezoAzonosito(db::Recordset& rs, const QString& oszlop, HianyzoAzonosito hianyzo,
                                         const QVariantMap& ertekek)
{
    db::Database& adatbazis = rs.database();
    const db::TableInfo& tabla = adatbazis.table(rs.source().table);
    const int i = tabla.indexOf(oszlop);
    if (i < 0)
        throw db::DbError(db::DbError::Kind::Query,
                          QStringLiteral("%1: nincs %2 nevű mező").arg(tabla.name, oszlop));

    // The lock of the file that holds the table (a linked one too), before
    // the highest number is read.
    db::WriteTransaction tx(adatbazis, rs.source().table);
    // Whether the table holds a row at all, and its highest number: each a
    // look at one end of the table or of the column's index, not a count of
    // every row.
    const QList<QVariantList> sor = adatbazis.query(
        QStringLiteral("SELECT EXISTS (SELECT 1 FROM %2), (SELECT max(%1) FROM %2)")
            .arg(db::quoteIdentifier(tabla.columns.at(i).name), tabla.qualifiedName()));
    const bool sorok = sor.value(0).value(0).toLongLong() != 0;
    const QVariant legnagyobb = sor.value(0).value(1);

    qint64 uj = 1;
    if (sorok) {
        if (!legnagyobb.isValid() || legnagyobb.isNull()) {
            if (hianyzo == HianyzoAzonosito::NincsSzam)
                return std::nullopt;
        } else {
            uj = KovetkezoSzam(legnagyobb);
        }
    }

    rs.writeRow(db::Recordset::EditMode::Add, [&](db::Recordset& r) {
        r.setValue(tabla.columns.at(i).name, uj);
        for (auto it = ertekek.begin(); it != ertekek.end(); ++it)
            r.setValue(it.key(), it.value());
    });
    tx.commit();
    return uj;
}

qint64 KovetkezoSzam(const QVariant& legnagyobb)
{
    const double utolso = std::floor(NullbolSzam(legnagyobb).szam());
    constexpr double kLegkisebb = -2147483648.0, kLegnagyobb = 2147483647.0;
    if (!(utolso >= kLegkisebb - 1 && utolso <= kLegnagyobb - 1))
        throw db::DbError(db::DbError::Kind::WriteFailed,
                          QStringLiteral("A következő szám nagyobb a legnagyobb tárolható számnál (%1).").arg(qint64(kLegnagyobb)));
    return qint64(utolso) + 1;
}

} // namespace polvex
