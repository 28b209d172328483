#include "platform/db/RowIdsAside.h"

#include "platform/db/Database.h"
#include "platform/db/RowIds.h"
#include "platform/db/Value.h"

#include <algorithm>

namespace db {

namespace {

QString notes()
{
    return QStringLiteral("main.") + quoteIdentifier(QLatin1String(rowIdTableName));
}

} // namespace

RowIdsAside::RowIdsAside(Database& db, const TableInfo& table) : m_db(db), m_table(table.name)
{
    if (table.schema != QLatin1String("main"))
        return;
    const QStringList nevek = rowIdTriggers(table.name);
    QStringList sql;
    for (const QString& n : nevek) {
        // Read before the drop, which takes the text out of sqlite_schema.
        const QVariant s = db.scalar(
            QStringLiteral("SELECT sql FROM main.sqlite_schema WHERE type = 'trigger' AND tbl_name = ?1 AND name = ?2"),
            {table.name, n});
        if (s.isNull())
            return; // not the whole guard: the write goes as the table stands
        sql.append(s.toString());
    }
    const QString t = QStringLiteral("main.") + quoteIdentifier(table.name);
    m_top = db.scalar(QStringLiteral("SELECT coalesce(max(rowid), 0) FROM %1").arg(t)).toLongLong();
    m_noted = db.scalar(QStringLiteral("SELECT coalesce(max(\"Legnagyobb\"), 0) FROM %1 WHERE \"Tabla\" = ?1").arg(notes()),
                        {table.name})
                  .toLongLong();
    for (const QString& n : nevek)
        db.execute(QStringLiteral("DROP TRIGGER main.%1").arg(quoteIdentifier(n)));
    m_triggers = sql;
    m_active = true;
    // Rows added now take the ids after the noted one.
    if (m_noted > m_top) {
        db.execute(QStringLiteral("INSERT INTO %1 (rowid) VALUES (?1)").arg(t), {m_noted});
        m_standIn = true;
    }
}

void RowIdsAside::finish()
{
    if (!std::exchange(m_active, false))
        return;
    const QString t = QStringLiteral("main.") + quoteIdentifier(m_table);
    const auto legfelso = [&] { return m_db.scalar(QStringLiteral("SELECT coalesce(max(rowid), 0) FROM %1").arg(t)).toLongLong(); };
    // The highest id handed out: noted before, the top row before, or one
    // that the write added.
    const qint64 kiadott = std::max({m_noted, m_top, legfelso()});
    // Gone before the top is read again, else it would pass for a real row and the note would be
    // deleted.
    if (m_standIn)
        m_db.execute(QStringLiteral("DELETE FROM %1 WHERE rowid = ?1").arg(t), {m_noted});
    // Rows 7 to 9 deleted under a top of 9 leave kiadott 9 above top 6, so 9 is noted.
    if (legfelso() < kiadott)
        m_db.execute(QStringLiteral("INSERT INTO %1 (\"Tabla\", \"Legnagyobb\") VALUES (?1, ?2) ON CONFLICT (\"Tabla\") "
                                    "DO UPDATE SET \"Legnagyobb\" = max(\"Legnagyobb\", excluded.\"Legnagyobb\")")
                         .arg(notes()),
                     {m_table, kiadott});
    else
        m_db.execute(QStringLiteral("DELETE FROM %1 WHERE \"Tabla\" = ?1").arg(notes()), {m_table});
    for (const QString& sql : m_triggers)
        m_db.execute(sql);
}

} // namespace db
