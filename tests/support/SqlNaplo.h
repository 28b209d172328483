#pragma once
// What the database connections of the process run, and how they run it:
// every statement that any connection starts while a log is open, as its
// text, and the query plan of a statement.
#include <QString>
#include <QStringList>
#include <QVariantList>

namespace db { class Database; }

namespace testing {

// Records the text of every statement started while it lives on any
// connection of the test program.
class SqlNaplo {
public:
    SqlNaplo();
    ~SqlNaplo();
    SqlNaplo(const SqlNaplo&) = delete;
    SqlNaplo& operator=(const SqlNaplo&) = delete;

    QStringList utasitasok() const;
    // The statements whose text holds every one of the parts.
    int hanyszor(const QStringList& reszek) const;
};

// EXPLAIN QUERY PLAN of a statement, one step a line.
QString lekerdezesiTerv(const db::Database& db, const QString& sql, const QVariantList& ertekek = {});

} // namespace testing
