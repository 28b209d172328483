// zarolo: another workstation that holds a lock on database files until its
// standard input closes (or a line arrives), for the tests of several
// workstations. Prints "zarolva" once every lock is held.
//
//     zarolo iras FILE...     a write transaction (others may read, not write)
//     zarolo kizaro FILE...   an exclusive lock (others may neither read nor write)
//     zarolo olvas FILE...    a read transaction left open (others may not commit)
#include <sqlite3.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: zarolo iras|kizaro|olvas FILE...\n");
        return 2;
    }
    const std::string mod = argv[1];
    const char* begin = mod == "kizaro" ? "BEGIN EXCLUSIVE" : mod == "iras" ? "BEGIN IMMEDIATE" : "BEGIN";
    std::vector<sqlite3*> dbs;
    for (int i = 2; i < argc; ++i) {
        sqlite3* db = nullptr;
        if (sqlite3_open_v2(argv[i], &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
            std::fprintf(stderr, "%s: %s\n", argv[i], sqlite3_errmsg(db));
            return 1;
        }
        sqlite3_busy_timeout(db, 5000);
        if (sqlite3_exec(db, begin, nullptr, nullptr, nullptr) != SQLITE_OK ||
            (mod == "olvas" && sqlite3_exec(db, "SELECT count(*) FROM sqlite_schema", nullptr, nullptr, nullptr) != SQLITE_OK)) {
            std::fprintf(stderr, "%s: %s\n", argv[i], sqlite3_errmsg(db));
            return 1;
        }
        dbs.push_back(db);
    }
    std::printf("zarolva\n");
    std::fflush(stdout);
    char line[16];
    (void)std::fgets(line, sizeof line, stdin);
    for (sqlite3* db : dbs) {
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(db);
    }
    return 0;
}
