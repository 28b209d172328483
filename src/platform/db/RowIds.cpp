#include "platform/db/RowIds.h"
#include "platform/db/Database.h"
#include "platform/db/Value.h"

#include <sqlite3.h>

namespace db {

namespace {

// The refusal of a row put at an id handed out before.
QString handedOut()
{
    return QStringLiteral("Ezt a sorazonosítót már kiadták egy sornak.");
}

QString literal(const QString& text)
{
    QString t = text;
    t.replace(QLatin1Char('\''), QLatin1String("''"));
    return QLatin1Char('\'') + t + QLatin1Char('\'');
}

// Whether the table numbers its rows itself (INTEGER PRIMARY KEY AUTOINCREMENT).
bool countsItself(const Database& db, const QString& table, const QString& schema = QStringLiteral("main"))
{
    for (const auto& r : db.query(QStringLiteral("SELECT name FROM pragma_table_info(?1, ?2) WHERE pk > 0"), {table, schema})) {
        int autoinc = 0;
        if (sqlite3_table_column_metadata(db.handle(), schema.toUtf8().constData(), table.toUtf8().constData(),
                                          r.at(0).toString().toUtf8().constData(), nullptr, nullptr, nullptr, nullptr,
                                          &autoinc) == SQLITE_OK
            && autoinc)
            return true;
    }
    return false;
}

// The guard's statements for a table with the given columns, each as the
// file's schema keeps it (no closing semicolon).
QStringList guardStatements(const QString& table, const QStringList& columns)
{
    const QStringList nevek = rowIdTriggers(table);
    const QString t = quoteIdentifier(table);
    const QString n = literal(table);
    const QString s = quoteIdentifier(QLatin1String(rowIdTableName));
    const QString note = QStringLiteral("(SELECT \"Legnagyobb\" FROM %1 WHERE \"Tabla\" = %2)").arg(s, n);
    const QString top = QStringLiteral("coalesce((SELECT max(rowid) FROM %1), 0)").arg(t);
    QStringList cols, nulls, empty;
    for (const QString& c : columns) {
        cols.append(quoteIdentifier(c));
        nulls.append(QStringLiteral("NULL"));
        empty.append(quoteIdentifier(c) + QStringLiteral(" IS NULL"));
    }
    const QString standIn = cols.isEmpty() ? QStringLiteral("(rowid) SELECT")
                                           : QStringLiteral("(rowid, %1) SELECT").arg(cols.join(QStringLiteral(", ")));
    const QString standInValues = nulls.isEmpty() ? QString() : QStringLiteral(", ") + nulls.join(QStringLiteral(", "));
    const QString standInEmpty = empty.isEmpty() ? QString() : QStringLiteral(" AND ") + empty.join(QStringLiteral(" AND "));
    return {
        // The top row deleted: its id is noted as handed out.
        QStringLiteral("CREATE TRIGGER %1 AFTER DELETE ON %2 WHEN OLD.rowid > %3\n"
                       "BEGIN\n"
                       "    INSERT INTO %4 (\"Tabla\", \"Legnagyobb\") VALUES (%5, OLD.rowid)\n"
                       "        ON CONFLICT (\"Tabla\") DO UPDATE SET \"Legnagyobb\" = max(\"Legnagyobb\", excluded.\"Legnagyobb\");\n"
                       "END")
            .arg(quoteIdentifier(nevek.at(0)), t, top, s, n),
        // A row added with an id of its own at or below one handed out
        // (an INSERT OR REPLACE over a row or a noted id, a row put back
        // at a deleted id) is refused, and so is one above the highest id a
        // writer may give (near the top SQLite would soon number every later
        // row at random); one
        // that SQLite numbers while the table lies below the noted id gets a
        // stand-in at that id first.
        QStringLiteral("CREATE TRIGGER %1 BEFORE INSERT ON %2\n"
                       "BEGIN\n"
                       "    SELECT RAISE(ABORT, '%6') WHERE NEW.rowid >= 0 AND NEW.rowid <= max(%3, coalesce(%4, 0))\n"
                       "        OR NEW.rowid > %10;\n"
                       "    INSERT INTO %2 %7 \"Legnagyobb\"%8 FROM %5 WHERE \"Tabla\" = %9 AND NEW.rowid < 0 AND \"Legnagyobb\" > %3;\n"
                       "    UPDATE %5 SET \"Helytarto\" = \"Legnagyobb\" WHERE \"Tabla\" = %9 AND NEW.rowid < 0 AND \"Legnagyobb\" = %3;\n"
                       "END")
            .arg(quoteIdentifier(nevek.at(1)), t, top, note, s, handedOut(), standIn, standInValues, n)
            .arg(highestOwnRowId),
        // The row added: one at a negative id of its own (below every id
        // handed out, and told from a row SQLite numbers only once it is
        // there) is refused; else the stand-in goes (the empty row at the
        // noted id just below the new one, and no other), and the note once
        // a row lies above it.
        QStringLiteral("CREATE TRIGGER %1 AFTER INSERT ON %2 WHEN %3 IS NOT NULL OR NEW.rowid < 0\n"
                       "BEGIN\n"
                       "    SELECT RAISE(ABORT, '%8') WHERE NEW.rowid < 0;\n"
                       "    DELETE FROM %2 WHERE rowid = NEW.rowid - 1\n"
                       "        AND rowid = (SELECT \"Helytarto\" FROM %4 WHERE \"Tabla\" = %5 AND \"Helytarto\" = \"Legnagyobb\")%6;\n"
                       "    UPDATE %4 SET \"Helytarto\" = NULL WHERE \"Tabla\" = %5 AND \"Helytarto\" IS NOT NULL;\n"
                       "    DELETE FROM %4 WHERE \"Tabla\" = %5 AND \"Legnagyobb\" < %7;\n"
                       "END")
            .arg(quoteIdentifier(nevek.at(2)), t, note, s, n, standInEmpty, top, handedOut()),
        // A row moved to another id is refused: it could land on one handed out.
        QStringLiteral("CREATE TRIGGER %1 BEFORE UPDATE OF rowid, oid, _rowid_ ON %2 WHEN NEW.rowid <> OLD.rowid\n"
                       "BEGIN\n"
                       "    SELECT RAISE(ABORT, '%3');\n"
                       "END")
            .arg(quoteIdentifier(nevek.at(3)), t, handedOut()),
    };
}

} // namespace

QStringList rowIdTriggers(const QString& table)
{
    return {table + QStringLiteral(": törölt sor azonosítója"), table + QStringLiteral(": új sor azonosítója"),
            table + QStringLiteral(": új sor helytartója"), table + QStringLiteral(": sor áthelyezése")};
}

bool handsOutRowIdsOnce(const Database& db, const QString& schema, const QString& table)
{
    const QStringList names = rowIdTriggers(table);
    const int triggers = db.scalar(QStringLiteral("SELECT count(*) FROM %1.sqlite_schema WHERE type = 'trigger' AND "
                                                  "tbl_name = ?1 AND name IN (?2, ?3)")
                                       .arg(quoteIdentifier(schema)),
                                   {table, names.at(0), names.at(1)})
                             .toInt();
    return triggers == 2 || countsItself(db, table, schema);
}

namespace {

// The file's own tables that keep their row ids, with the guard's
// statements that each should carry.
QList<std::pair<QString, QStringList>> guardedTables(const Database& db)
{
    QList<std::pair<QString, QStringList>> out;
    const auto tables = db.query(QStringLiteral(
        "SELECT name FROM pragma_table_list WHERE schema = 'main' AND type = 'table' AND NOT wr "
        "AND substr(name, 1, 7) <> 'sqlite_' AND name <> ?1 ORDER BY name"),
        {QLatin1String(rowIdTableName)});
    for (const auto& r : tables) {
        const QString table = r.at(0).toString();
        if (countsItself(db, table))
            continue;
        QStringList columns;
        for (const auto& c : db.query(QStringLiteral("SELECT name FROM pragma_table_info(?1, 'main') ORDER BY cid"), {table}))
            columns.append(c.at(0).toString());
        out.append({table, guardStatements(table, columns)});
    }
    return out;
}

// Whether the table carries the guard as it stands: each of its triggers,
// and no other of their names.
bool carriesGuard(const Database& db, const QString& table, const QStringList& statements)
{
    const QStringList names = rowIdTriggers(table);
    for (int i = 0; i < names.size(); ++i)
        if (db.scalar(QStringLiteral("SELECT sql FROM main.sqlite_schema WHERE type = 'trigger' AND tbl_name = ?1 AND name = ?2"),
                      {table, names.at(i)})
                .toString()
            != statements.at(i))
            return false;
    return true;
}

bool hasNoteTable(const Database& db)
{
    return db.scalar(QStringLiteral("SELECT count(*) FROM main.sqlite_schema WHERE type = 'table' AND name = ?1"),
                     {QLatin1String(rowIdTableName)})
               .toInt()
           > 0;
}

} // namespace

bool keepsRowIdsUnique(const Database& db)
{
    if (!hasNoteTable(db))
        return false;
    for (const auto& [table, statements] : guardedTables(db))
        if (!carriesGuard(db, table, statements))
            return false;
    return true;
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
    // A table without the guard gets it; one with an earlier form of it
    // gets it as it stands now (its notes stay).
    for (const auto& [table, statements] : guardedTables(db)) {
        if (carriesGuard(db, table, statements))
            continue;
        for (const QString& name : rowIdTriggers(table))
            db.executeScript(QStringLiteral("DROP TRIGGER IF EXISTS main.%1;").arg(quoteIdentifier(name)));
        for (const QString& statement : statements)
            db.executeScript(statement + QLatin1Char(';'));
    }
    tx.commit();
}

} // namespace db
