#include "shell/TablaCsatolas.h"

#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "platform/db/WriteRule.h"
#include "shell/ProgramAdatbazisai.h"
#include "shell/ProgramErtekek.h"

namespace polvex {

QString CsatolasKapcsolat(const QString& programMappa, const QString& file)
{
    QString folder = programMappa;
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return QStringLiteral(";DATABASE=") + folder + file;
}

void TablaCsatolas(db::Database& fo, const QString& file, const QString& table)
{
    // The links are the program's own, made at every start whoever works.
    const db::Housekeeping csatolas;
    QString regi;
    try {
        if (const auto l = fo.link(table))
            regi = l->name;
    } catch (const db::DbError&) {
    }
    try {
        if (!regi.isEmpty())
            fo.deleteLink(regi);
        fo.createLink(table, table, CsatolasKapcsolat(ertekek().ProgramMappa, file));
    } catch (const db::DbError&) {
        // Quietly: the start goes on without this link.
    }
}

void TablakCsatolasa()
{
    // A main database that is missing, empty or no database of the program
    // stops the start (the error goes on); one that another workstation
    // holds keeps its links as they are.
    std::shared_ptr<db::Database> fo;
    try {
        fo = ProgramAdatbazisMegnyitas(QStringLiteral("polvex.qxb"));
    } catch (const db::DbError& e) {
        if (e.kind() == db::DbError::Kind::Locked || e.ok() == db::DbError::Ok::Zarolt)
            return;
        throw;
    }
    // The four links are made again in one transaction, or left as they are.
    const QString mappa = ertekek().ProgramMappa;
    const QList<db::Link> linkek{
        {QStringLiteral("Beraktar"), QStringLiteral("Beraktar"), CsatolasKapcsolat(mappa, QStringLiteral("betarol.mdb"))},
        {QStringLiteral("Bettorzs"), QStringLiteral("Bettorzs"), CsatolasKapcsolat(mappa, QStringLiteral("betarol.mdb"))},
        {QStringLiteral("Cikkszám"), QStringLiteral("Cikkszám"), CsatolasKapcsolat(mappa, QStringLiteral("betarol.mdb"))},
        {QStringLiteral("Címzett"), QStringLiteral("Címzett"), CsatolasKapcsolat(mappa, QStringLiteral("kitarol.mdb"))}};
    try {
        const db::Housekeeping csatolas;
        fo->replaceLinks(linkek);
    } catch (const db::DbError&) {
        // Quietly: the start goes on with the links it had.
    }
}

bool CsatolasElerheto(db::Database& fo, const QString& tabla)
{
    if (fo.hasTable(tabla))
        return true;
    try {
        TablakCsatolasa();
    } catch (const db::DbError&) {
        return false;
    }
    return fo.hasTable(tabla);
}

db::DbError CsatolasHiany(const QString& tabla)
{
    return db::DbError(db::DbError::Kind::Locked,
                       QStringLiteral("A(z) %1 tábla csatolása nem hozható létre: egy másik munkahely zárolja a "
                                      "polvex.qxb állományt").arg(tabla),
                       0, QStringLiteral("polvex.qxb"));
}

} // namespace polvex
