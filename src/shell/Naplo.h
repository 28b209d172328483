#pragma once
#include <QString>

namespace db { class Database; }

namespace polvex {

// The writers of the audit log: every window that writes `Regisztrálás`
// differs only in these values.
struct NaploIro {
    enum class Szamlaszam { Nulla, Sorszam };        // 0, or the row count of the window's list
    enum class Hiba { Eldobva, Sipszo, Figyelmeztetes }; // what an unstored record does

    const char* ablak;    // the writing window
    int oszlopok;         // 7 or 10 columns filled
    const char* rekordID; // column 7
    Szamlaszam szamlaszam;
    const char* elotag;   // program code prefix, followed by the series number
    Hiba hiba;
};

namespace naplo {
extern const NaploIro Fo;                 // main window
extern const NaploIro CikkHiba;           // article master, faulty mark
extern const NaploIro CikkTorles;         // article master, deletion
extern const NaploIro BeszallitoUj;       // supplier master, new supplier
extern const NaploIro CimzettMentes;      // recipient master, save
extern const NaploIro CimzettUj;          // recipient master, new recipient
extern const NaploIro Arfolyam;           // exchange rates
extern const NaploIro Jogcim;             // title master
extern const NaploIro Bevet;              // receipt window
extern const NaploIro Kivet;              // issue window
extern const NaploIro BevetBizonylat;     // receipt-document browser
extern const NaploIro KivetBizonylat;     // issue-document browser
extern const NaploIro MegrendelesBE;      // purchase orders
extern const NaploIro MegrendelesKI;      // sales orders
extern const NaploIro Gyartas;            // production work sheet
extern const NaploIro TermekTorzs;        // product picker
extern const NaploIro FelhasznaloModositas; // user administration, change on an empty table
extern const NaploIro FelhasznaloUj;      // user administration, new user on an empty table
extern const NaploIro Uzemelteto;         // operator record, save
extern const NaploIro Atadas;             // export
extern const NaploIro Beadas;             // import

// Every writer, in the order above.
extern const NaploIro* const mind[21];
} // namespace naplo

// Writes one audit record through the window's connection to regiszt.mdb
// (nullptr when the window could not open it). The password column stays
// empty. Returns whether the record was stored; an unstored record is dropped,
// with a beep or a warning where the writer says so.
bool NaploBejegyzes(db::Database* regiszt, const NaploIro& iro, const QString& akcio, int sorokSzama = 0);

} // namespace polvex
