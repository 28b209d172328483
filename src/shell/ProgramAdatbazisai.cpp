/*
 * Tells the program's own database files from others that bear the same names, by comparing the
 * tables found with a fixed list. ProgramAdatbazisa() makes the decision on an open database; the
 * opening function and the folder check both rely on it and look at a file read-only first.
 */
#include "shell/ProgramAdatbazisai.h"

#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "platform/db/RowIds.h"

#include <QDir>

namespace polvex {

const QList<ProgramFajl>& programFajlok()
{
    // Built on the first call and kept for the run, so the returned reference stays valid.
    static const QList<ProgramFajl> fajlok{
        {QStringLiteral("polvex.qxb"),
         {QStringLiteral("BEVET"), QStringLiteral("KIVET"), QStringLiteral("BeveteliBizonylat"),
          QStringLiteral("KiveteliBizonylat"), QStringLiteral("TorzsJogcimek"), QStringLiteral("MennyisegiEgyseg"),
          QStringLiteral("MegrendelesBE"), QStringLiteral("MegrendelesKI"), QStringLiteral("GyartasMunkalap"),
          QStringLiteral("GyartasMunkalapNyom"), QStringLiteral("LELTAR")}},
        {QStringLiteral("betarol.mdb"),
         {QStringLiteral("Cikkszám"), QStringLiteral("beraktar"), QStringLiteral("Bettorzs"), QStringLiteral("Orszagjel"),
          QStringLiteral("Vámtarifaszám"), QStringLiteral("DevizaKeresk")}},
        {QStringLiteral("kitarol.mdb"), {QStringLiteral("Címzett")}},
        {QStringLiteral("regiszt.mdb"),
         {QStringLiteral("Users"), QStringLiteral("Regisztrálás"), QStringLiteral("SzervizParameter")}},
        {QStringLiteral("parameter.mdb"),
         {QStringLiteral("EmblemaPath"), QStringLiteral("Nyomtat"), QStringLiteral("Nyelv"), QStringLiteral("Valutavalto")}},
        {QStringLiteral("parameter.qxb"), {}}};
    return fajlok;
}

bool ProgramAdatbazisa(const db::Database& db)
{
    const QString nev = db.fileName();
    for (const ProgramFajl& f : programFajlok()) {
        if (f.nev.compare(nev, Qt::CaseInsensitive) != 0)
            continue;
        QStringList sajat = db.tableNames();
        // The database layer's own tables are taken out first; otherwise a parameter.qxb holding
        // nothing but links would fail the empty check below.
        for (const char* reteg : {db::linkTableName, db::rowIdTableName})
            sajat.removeIf([reteg](const QString& t) { return t.compare(QLatin1String(reteg), Qt::CaseInsensitive) == 0; });
        if (f.tablak.isEmpty())
            return sajat.isEmpty();
        // Extra tables do no harm here: one missing table decides against the file, a surplus one
        // does not.
        for (const QString& t : f.tablak)
            if (!sajat.contains(t, Qt::CaseInsensitive))
                return false;
        return true;
    }
    return false;
}

QString NemProgramAdatbazisa(const QString& fajl, const QString& ut)
{
    return QStringLiteral("A(z) %1 nem a program adatbázisa: %2").arg(fajl, QDir::toNativeSeparators(ut));
}

std::shared_ptr<db::Database> ProgramAdatbazisMegnyitas(const QString& fajl)
{
    {
        // The inner block ends the life of this read-only handle before the file is opened again
        // for writing.
        const auto nezo = db::Database::open(fajl, {}, db::Database::Mode::ReadOnly);
        if (!ProgramAdatbazisa(*nezo))
            throw db::DbError(db::DbError::Kind::Unreadable, NemProgramAdatbazisa(fajl, nezo->path()), 0, fajl);
    }
    return db::Database::open(fajl);
}

QStringList idegenFajlok()
{
    QStringList out;
    for (const ProgramFajl& f : programFajlok()) {
        try {
            const auto db = db::Database::open(f.nev, {}, db::Database::Mode::ReadOnly);
            // Reading the table names can also throw a DbError; the file is then passed over like
            // one that does not open, and the loop goes on.
            if (!ProgramAdatbazisa(*db))
                out.append(NemProgramAdatbazisa(f.nev, db->path()));
        } catch (const db::DbError&) {
            // Missing, or held by another workstation now: what uses it tells.
        }
    }
    return out;
}

} // namespace polvex
