/*
 * Collects the SQL text of statements through SQLite's trace hook. A static object registers
 * bekotes() as an automatic extension, SQLite calls it for each new connection, and it attaches
 * figyelo(), which appends to the shared g_naplo while a log is open.
 */
#include "SqlNaplo.h"

#include "platform/db/Database.h"

#include <QMutex>
#include <sqlite3.h>

namespace testing {

namespace {

QMutex g_zar;
QStringList* g_naplo = nullptr;

int figyelo(unsigned tipus, void*, void* utasitas, void*)
{
    if (tipus != SQLITE_TRACE_STMT)
        return 0;
    const char* sql = sqlite3_sql(static_cast<sqlite3_stmt*>(utasitas));
    // Connections may run on several threads, so g_zar guards both the pointer and the list.
    QMutexLocker zar(&g_zar);
    if (g_naplo && sql)
        g_naplo->append(QString::fromUtf8(sql));
    return 0;
}

int bekotes(sqlite3* db, const char**, const void*)
{
    sqlite3_trace_v2(db, SQLITE_TRACE_STMT, figyelo, nullptr);
    return SQLITE_OK;
}

// Every connection that the test program opens is watched, from its start.
struct Bekotes {
    Bekotes() { sqlite3_auto_extension(reinterpret_cast<void (*)()>(bekotes)); }
};
const Bekotes g_bekotve;

} // namespace

SqlNaplo::SqlNaplo()
{
    QMutexLocker zar(&g_zar);
    // There is one log for the process: opening another discards the earlier texts.
    delete g_naplo;
    g_naplo = new QStringList;
}

SqlNaplo::~SqlNaplo()
{
    QMutexLocker zar(&g_zar);
    delete g_naplo;
    g_naplo = nullptr;
}

QStringList SqlNaplo::utasitasok() const
{
    QMutexLocker zar(&g_zar);
    return g_naplo ? *g_naplo : QStringList();
}

int SqlNaplo::hanyszor(const QStringList& reszek) const
{
    int n = 0;
    // Works on a copy, so the lock is not held while counting; with no parts given, every
    // statement counts.
    for (const QString& s : utasitasok()) {
        bool mind = true;
        for (const QString& r : reszek)
            mind = mind && s.contains(r);
        n += mind ? 1 : 0;
    }
    return n;
}

QString lekerdezesiTerv(const db::Database& db, const QString& sql, const QVariantList& ertekek)
{
    QStringList lepesek;
    // The last column of a plan row holds the step's description.
    for (const QVariantList& r : db.query(QStringLiteral("EXPLAIN QUERY PLAN ") + sql, ertekek))
        lepesek.append(r.last().toString());
    return lepesek.join(QLatin1Char('\n'));
}

} // namespace testing
