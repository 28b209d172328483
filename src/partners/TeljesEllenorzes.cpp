/*
 * Numbers the unnumbered rows of a partner list and deletes the nameless ones in one pass.
 * TeljesEllenorzes stores pending box values first, runs ellenoriz in a single write transaction,
 * then reads the list again whatever the outcome.
 */
#include "partners/TeljesEllenorzes.h"

#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"
#include "platform/forms/DataControl.h"
#include "shell/MezoSegedek.h"

#include <cmath>

namespace polvex {

namespace {

bool nevtelen(const QVariant& nev)
{
    return !nev.isValid() || nev.isNull() || nev.toString().isEmpty();
}

void ellenoriz(db::Recordset& rs, const QString& nevOszlop, const std::function<void(int)>& halad)
{
    db::Database& adatbazis = rs.database();
    const db::TableInfo& tabla = adatbazis.table(rs.source().table);
    db::WriteTransaction tx(adatbazis);
    // The highest number as the table holds it now, inside the transaction.
    double legnagyobb = std::floor(NullbolSzam(adatbazis.scalar(
        QStringLiteral("SELECT max(%1) FROM %2").arg(db::quoteIdentifier(kAzonositoOszlop), tabla.qualifiedName())))
                                       .szam());
    int kesz = 0;
    rs.moveFirst();
    while (!rs.eof()) {
        // A row that is no longer there is stepped over, yet still counted for halad.
        if (rs.hasCurrentRow()) {
            if (NullbolSzam(rs, kAzonositoOszlop).szam() == 0.0) {
                legnagyobb += 1;
                rs.edit();
                rs.setValue(kAzonositoOszlop, qlonglong(legnagyobb));
                rs.update();
            }
            if (nevtelen(rs.value(nevOszlop)))
                rs.deleteCurrent();
        }
        rs.moveNext();
        if (halad)
            halad(++kesz);
    }
    // An exception before this point skips the commit, so none of the changes is kept.
    tx.commit();
}

} // namespace

bool TeljesEllenorzes(forms::DataControl& lista, const QString& nevOszlop, const std::function<void(int)>& halad)
{
    if (!lista.isOpen() || !lista.storePending())
        return false;
    db::Recordset& rs = lista.rs();
    bool ok = true;
    try {
        ellenoriz(rs, nevOszlop, halad);
    } catch (const db::DbError&) {
        // An edit broken off by the failure is closed before the refresh.
        if (rs.editMode() != db::Recordset::EditMode::None)
            rs.cancelUpdate();
        ok = false;
    }
    try {
        // A failed refresh does not alter the result, which speaks only of the check.
        lista.refresh();
    } catch (const db::DbError&) {
    }
    return ok;
}

} // namespace polvex
