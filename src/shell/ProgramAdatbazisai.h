#pragma once
#include <QList>
#include <QString>
#include <QStringList>
#include <memory>

namespace db { class Database; }

namespace polvex {

// The database files of the data folder that the program writes: every one
// but the exchange file, which comes from outside and holds its table alone,
// and the invoicing program's file, which it only reads. Each with the
// tables that the program keeps in it (not those that the database layer
// makes of itself where they are missing: the links, the row-id notes).
struct ProgramFajl {
    QString nev;
    QStringList tablak;
};
const QList<ProgramFajl>& programFajlok();

// Whether `db` is a database of the program, as far as its name goes: it
// holds every table that the program keeps in a file of that name (matched
// without regard to case), and, where the program keeps none, no table but
// those the database layer makes. Another program's database under one of
// the names is not, nor is a file of another name. DbError when its tables
// cannot be read now.
bool ProgramAdatbazisa(const db::Database& db);

// The text for a file of the data folder that is no database of the program
// ("A(z) betarol.mdb nem a program adatbázisa: /adat/betarol.mdb").
QString NemProgramAdatbazisa(const QString& fajl, const QString& ut);

// Opens the file `fajl` of the current folder for writing once a read-only
// look has found it a database of the program: nothing of another program's
// file is written, not even the journal mode that a read-write connection
// sets. DbError Unreadable, by NemProgramAdatbazisa(), when it is none; as
// db::Database::open otherwise.
std::shared_ptr<db::Database> ProgramAdatbazisMegnyitas(const QString& fajl);

// The files of the current folder, of programFajlok(), that are databases
// but none of the program's, each by NemProgramAdatbazisa(). Read only; a
// file that is missing or cannot be read now is not named.
QStringList idegenFajlok();

} // namespace polvex
