// zarolo: another workstation that holds a lock on database files until its
// standard input closes (or a line arrives), for the tests of several
// workstations. Prints "zarolva" once every lock is held.
//
//     zarolo iras FILE...     a write transaction (others may read, not write)
//     zarolo kizaro FILE...   an exclusive lock (others may neither read nor write)
//     zarolo olvas FILE...    a read transaction left open (others may not commit)
//     zarolo sor FILE SQL     a write transaction with SQL done in it (a row
//                             inserted): the line "commit" commits it and
//                             prints "kesz" (or the failure), any other ends
//                             it undone
//
// ZAROLO_VARAKOZAS_MS sets how long it waits for a lock (5000 ms unless set).
#include "platform/db/HuCollation.h"

#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: zarolo iras|kizaro|olvas FILE... | zarolo sor FILE SQL\n");
        return 2;
    }
    const std::string mod = argv[1];
    const bool sor = mod == "sor";
    if (sor && argc != 4) {
        std::fprintf(stderr, "usage: zarolo sor FILE SQL\n");
        return 2;
    }
    const char* varakozas = std::getenv("ZAROLO_VARAKOZAS_MS");
    const int ms = varakozas ? std::atoi(varakozas) : 5000;
    const char* begin = mod == "kizaro" ? "BEGIN EXCLUSIVE" : mod == "iras" || sor ? "BEGIN IMMEDIATE" : "BEGIN";
    std::vector<sqlite3*> dbs;
    // A file that cannot be locked ends the run; every connection is closed.
    const auto hiba = [&dbs](const char* fajl, sqlite3* db) {
        std::fprintf(stderr, "%s: %s\n", fajl, sqlite3_errmsg(db));
        sqlite3_close(db);
        for (sqlite3* d : dbs)
            sqlite3_close(d);
        return 1;
    };
    for (int i = 2; i < (sor ? 3 : argc); ++i) {
        sqlite3* db = nullptr;
        if (sqlite3_open_v2(argv[i], &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
            return hiba(argv[i], db);
        sqlite3_busy_timeout(db, ms);
        polvex_register_hu_collation(db);
        if (sqlite3_exec(db, begin, nullptr, nullptr, nullptr) != SQLITE_OK ||
            (mod == "olvas" && sqlite3_exec(db, "SELECT count(*) FROM sqlite_schema", nullptr, nullptr, nullptr) != SQLITE_OK) ||
            (sor && sqlite3_exec(db, argv[3], nullptr, nullptr, nullptr) != SQLITE_OK))
            return hiba(argv[i], db);
        dbs.push_back(db);
    }
    std::printf("zarolva\n");
    std::fflush(stdout);
    char line[16] = {};
    (void)std::fgets(line, sizeof line, stdin);
    int kod = 0;
    for (sqlite3* db : dbs) {
        if (sor && std::strncmp(line, "commit", 6) == 0) {
            if (sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK) {
                std::printf("kesz\n");
            } else {
                std::printf("%s\n", sqlite3_errmsg(db));
                kod = 1;
            }
            std::fflush(stdout);
        }
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(db);
    }
    return kod;
}
