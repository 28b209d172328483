#include "platform/db/RowIds.h"
#include "platform/db/Database.h"
#include "platform/db/Value.h"

#include <sqlite3.h>

namespace db {

namespace {

QString literal(const QString& text)
{
    QString t = text;
    t.replace(QLatin1Char('\''), QLatin1String("''"));
    return QLatin1Char('\'') + t + QLatin1Char('\'');
}

// Whether the table numbers its rows itself (INTEGER PRIMARY KEY AUTOINCREMENT).
bool countsItself(const Database& db, const QString& table)
{
    for (const auto& r : db.query(QStringLiteral("SELECT name FROM pragma_table_info(?1, 'main') WHERE pk > 0"), {table})) {
        int autoinc = 0;
        if (sqlite3_table_column_metadata(db.handle(), "main", table.toUtf8().constData(),
                                          r.at(0).toString().toUtf8().constData(), nullptr, nullptr, nullptr, nullptr,
                                          &autoinc) == SQLITE_OK
            && autoinc)
            return true;
    }
    return false;
}

QString triggers(const QString& table)
{
    const QStringList nevek = rowIdTriggers(table);
    const QString t = quoteIdentifier(table);
    const QString n = literal(table);
    const QString s = quoteIdentifier(QLatin1String(rowIdTableName));
    const QString jegyzett = QStringLiteral("(SELECT \"Legnagyobb\" FROM %1 WHERE \"Tabla\" = %2)").arg(s, n);
    const QString helytarto = QStringLiteral("(SELECT \"Helytarto\" FROM %1 WHERE \"Tabla\" = %2)").arg(s, n);
    const QString legfelso = QStringLiteral("coalesce((SELECT max(rowid) FROM %1), 0)").arg(t);
    return QStringLiteral(
               // The top row deleted: its id is noted as handed out.
               "CREATE TRIGGER %1 AFTER DELETE ON %2 WHEN OLD.rowid > %6\n"
               "BEGIN\n"
               "    INSERT INTO %3 (\"Tabla\", \"Legnagyobb\") VALUES (%4, OLD.rowid)\n"
               "        ON CONFLICT (\"Tabla\") DO UPDATE SET \"Legnagyobb\" = max(\"Legnagyobb\", excluded.\"Legnagyobb\");\n"
               "END;\n"
               // A row added below the noted id: a stand-in holds it first.
               "CREATE TRIGGER %7 BEFORE INSERT ON %2 WHEN %5 > %6\n"
               "BEGIN\n"
               "    INSERT INTO %2 (rowid) VALUES (%5);\n"
               "    UPDATE %3 SET \"Helytarto\" = \"Legnagyobb\" WHERE \"Tabla\" = %4;\n"
               "END;\n"
               // The row added: the stand-in goes, and the note once a row lies above it.
               "CREATE TRIGGER %8 AFTER INSERT ON %2 WHEN %9 IS NOT NULL\n"
               "BEGIN\n"
               "    DELETE FROM %2 WHERE rowid = %9 AND rowid <> NEW.rowid;\n"
               "    UPDATE %3 SET \"Helytarto\" = NULL WHERE \"Tabla\" = %4;\n"
               "    DELETE FROM %3 WHERE \"Tabla\" = %4 AND \"Legnagyobb\" < %6;\n"
               "END;\n")
        .arg(quoteIdentifier(nevek.at(0)), t, s, n, jegyzett, legfelso, quoteIdentifier(nevek.at(1)),
             quoteIdentifier(nevek.at(2)), helytarto);
}

} // namespace

QStringList rowIdTriggers(const QString& table)
{
    return {table + QStringLiteral(": törölt sor azonosítója"), table + QStringLiteral(": új sor azonosítója"),
            table + QStringLiteral(": új sor helytartója")};
}

void keepRowIdsUnique(Database& db)
{
    WriteTransaction tx(db);
    const QString s = quoteIdentifier(QLatin1String(rowIdTableName));
    db.executeScript(QStringLiteral(
                         "CREATE TABLE IF NOT EXISTS %1 (\n"
                         "    \"Tabla\" TEXT PRIMARY KEY,  -- a table of this file, by its exact name\n"
                         "    \"Legnagyobb\" INTEGER NOT NULL,  -- the highest row id handed out in it, above its rows\n"
                         "    \"Helytarto\" INTEGER  -- the stand-in row's id while a row is being added\n"
                         ");")
                         .arg(s));
    const auto tables = db.query(QStringLiteral(
        "SELECT name FROM pragma_table_list WHERE schema = 'main' AND type = 'table' AND NOT wr "
        "AND substr(name, 1, 7) <> 'sqlite_' AND name <> ?1 ORDER BY name"),
        {QLatin1String(rowIdTableName)});
    for (const auto& r : tables) {
        const QString table = r.at(0).toString();
        const bool megvan = db.scalar(QStringLiteral("SELECT count(*) FROM main.sqlite_schema WHERE type = 'trigger' "
                                                     "AND tbl_name = ?1 AND name = ?2"),
                                      {table, rowIdTriggers(table).first()})
                                .toInt()
                            > 0;
        if (!megvan && !countsItself(db, table))
            db.executeScript(triggers(table));
    }
    tx.commit();
}

} // namespace db
