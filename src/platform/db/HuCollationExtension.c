/* Loadable extension for the sqlite3 shell:  .load polvexcoll
   gives the shell the collation "HU" of the database files and the
   aggregates LAST, FIRST_BY and LAST_BY of the program's queries. */
#include <sqlite3ext.h>
SQLITE_EXTENSION_INIT1

int polvex_register_hu_collation(sqlite3* db);
int polvex_register_last(sqlite3* db);
int polvex_register_by_key(sqlite3* db);

#ifdef _WIN32
__declspec(dllexport)
#endif
int sqlite3_polvexcoll_init(sqlite3* db, char** errorMessage, const sqlite3_api_routines* api)
{
    SQLITE_EXTENSION_INIT2(api);
    (void)errorMessage;
    int rc = polvex_register_hu_collation(db);
    if (rc == SQLITE_OK)
        rc = polvex_register_last(db);
    return rc != SQLITE_OK ? rc : polvex_register_by_key(db);
}
