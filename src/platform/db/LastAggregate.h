#pragma once
// LAST(x), the aggregate of the original query dialect: the value of the
// group's last row as the statement reads the rows. The same code is part of
// the sqlite3 shell's extension polvexcoll, so that the program's queries run
// there as they are.
#ifdef __cplusplus
extern "C" {
#endif
struct sqlite3;
// Registers LAST on a connection; returns an SQLite result code.
int polvex_register_last(struct sqlite3* db);
// FIRST_BY(key, x) and LAST_BY(key, x): the x of the group's row with the
// lowest, the highest key, so that a group's first or last line (by row id)
// is read in the same pass that groups the lines. Returns an SQLite result
// code.
int polvex_register_by_key(struct sqlite3* db);
#ifdef __cplusplus
}
#endif
