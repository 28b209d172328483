#include "app/ListaIndexek.h"

#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "platform/db/WriteRule.h"
#include "shell/ProgramAdatbazisai.h"
#include "shell/ProgramErtekek.h"

#include <QDir>
#include <QList>

namespace polvex {

namespace {

struct Index {
    QString nev, tabla, sql;
};

// The indexes that the file keeps on its own tables, with their statements.
QList<Index> indexek(const db::Database& db)
{
    QList<Index> out;
    for (const QVariantList& r : db.query(QStringLiteral("SELECT name, tbl_name, sql FROM main.sqlite_schema WHERE type = 'index' "
                                                         "AND sql IS NOT NULL ORDER BY name")))
        out.append({r.at(0).toString(), r.at(1).toString(), r.at(2).toString()});
    return out;
}

// The fresh copy's indexes that the working file `fajl` lacks, on tables it has.
QList<Index> hianyzoIndexek(const QString& fajl, const QString& frissMappa)
{
    QList<Index> hianyzik;
    const auto nezo = db::Database::open(fajl, {}, db::Database::Mode::ReadOnly);
    if (!ProgramAdatbazisa(*nezo))
        return {};
    const QStringList tablak = nezo->tableNames();
    QStringList megvan;
    for (const Index& i : indexek(*nezo))
        megvan.append(i.nev);
    for (const Index& i : indexek(*db::Database::open(fajl, frissMappa, db::Database::Mode::ReadOnly)))
        if (!megvan.contains(i.nev, Qt::CaseInsensitive) && tablak.contains(i.tabla, Qt::CaseInsensitive))
            hianyzik.append(i);
    return hianyzik;
}

void felvetel(const QString& fajl, const QString& frissMappa)
{
    try {
        const QList<Index> hianyzik = hianyzoIndexek(fajl, frissMappa);
        if (hianyzik.isEmpty())
            return;
        const db::Housekeeping sajat; // the program's own, before any login
        const auto db = db::Database::open(fajl);
        // Each index alone: one that cannot be made leaves the others.
        for (const Index& i : hianyzik) {
            try {
                db::WriteTransaction tx(*db);
                db->executeScript(i.sql + QLatin1Char(';'));
                tx.commit();
            } catch (const db::DbError&) {
            }
        }
    } catch (const db::DbError&) {
        // No fresh copy, no working file, or one that cannot be read now.
    }
}

} // namespace

void listaIndexekFelvetele()
{
    const QString friss = QDir(ertekek().ProgramMappa).filePath(QStringLiteral("Data"));
    if (ertekek().ProgramMappa.isEmpty() || !QDir(friss).exists())
        return;
    for (const ProgramFajl& fajl : programFajlok())
        felvetel(fajl.nev, friss);
}

} // namespace polvex
