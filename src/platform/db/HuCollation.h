#pragma once
// The collation of every text column: Hungarian order, case-insensitive,
// accent-sensitive ("KOVÁCS" equals "kovács", "a" comes before "á"). ICU's
// Hungarian collator at secondary strength decides; a table of the primary
// weights of the Latin letters, digits and signs answers most comparisons
// without it. The same code is the sqlite3 shell's extension polvexcoll.
#ifdef __cplusplus
extern "C" {
#endif
struct sqlite3;
// Registers the collation "HU" on a connection; returns an SQLite result code.
int polvex_register_hu_collation(struct sqlite3* db);
// The comparison itself, on UTF-8 and on UTF-16 texts: <0, 0, >0.
int polvex_hu_compare_utf8(const char* a, int lenA, const char* b, int lenB);
int polvex_hu_compare_utf16(const unsigned short* a, int lenA, const unsigned short* b, int lenB);
#ifdef __cplusplus
}
#endif

#if defined(__cplusplus) && !defined(POLVEX_COLLATION_ONLY)
#include <QString>
namespace db {
// The same comparison as the collation, for text compared in code.
inline int compareHu(const QString& a, const QString& b)
{
    return polvex_hu_compare_utf16(reinterpret_cast<const unsigned short*>(a.utf16()), int(a.size()),
                                   reinterpret_cast<const unsigned short*>(b.utf16()), int(b.size()));
}
inline bool equalHu(const QString& a, const QString& b)
{
    return compareHu(a, b) == 0;
}
} // namespace db
#endif
