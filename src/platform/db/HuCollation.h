#pragma once
// The collation of every text column: Hungarian order, case-insensitive,
// accent-sensitive ("KOVÁCS" equals "kovács", "a" comes before "á").
#ifdef __cplusplus
extern "C" {
#endif
struct sqlite3;
// Registers the collation "HU" on a connection; returns an SQLite result code.
int polvex_register_hu_collation(struct sqlite3* db);
#ifdef __cplusplus
}

#include <QString>
namespace db {
// The same comparison as the collation, for text compared in code.
int compareHu(const QString& a, const QString& b);
bool equalHu(const QString& a, const QString& b);
}
#endif
