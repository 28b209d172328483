#include "shell/TablaCsatolas.h"

#include "platform/db/Database.h"
#include "platform/db/DbError.h"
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
    const auto fo = db::Database::open(QStringLiteral("polvex.qxb"));
    TablaCsatolas(*fo, QStringLiteral("betarol.mdb"), QStringLiteral("Beraktar"));
    TablaCsatolas(*fo, QStringLiteral("betarol.mdb"), QStringLiteral("Bettorzs"));
    TablaCsatolas(*fo, QStringLiteral("betarol.mdb"), QStringLiteral("Cikkszám"));
    TablaCsatolas(*fo, QStringLiteral("kitarol.mdb"), QStringLiteral("Címzett"));
}

} // namespace polvex
