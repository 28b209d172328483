#include "platform/db/HuCollation.h"

#include <QCollator>
#include <QLocale>
#include <cstring>
#include <sqlite3.h>

namespace {

QCollator& huCollator()
{
    // One collator for the process: everything runs on the user-interface thread.
    static QCollator collator = [] {
        QCollator c(QLocale(QLocale::Hungarian, QLocale::Hungary));
        c.setCaseSensitivity(Qt::CaseInsensitive);
        c.setNumericMode(false);
        c.setIgnorePunctuation(false);
        return c;
    }();
    return collator;
}

int compareUtf8(void*, int lenA, const void* a, int lenB, const void* b)
{
    if (lenA == lenB && std::memcmp(a, b, size_t(lenA)) == 0)
        return 0;
    const QString sa = QString::fromUtf8(static_cast<const char*>(a), lenA);
    const QString sb = QString::fromUtf8(static_cast<const char*>(b), lenB);
    const int r = huCollator().compare(sa, sb);
    return r < 0 ? -1 : (r > 0 ? 1 : 0);
}

} // namespace

extern "C" int polvex_register_hu_collation(sqlite3* db)
{
    return sqlite3_create_collation_v2(db, "HU", SQLITE_UTF8, nullptr, compareUtf8, nullptr);
}

namespace db {

int compareHu(const QString& a, const QString& b)
{
    if (a == b)
        return 0;
    const int r = huCollator().compare(a, b);
    return r < 0 ? -1 : (r > 0 ? 1 : 0);
}

bool equalHu(const QString& a, const QString& b)
{
    return compareHu(a, b) == 0;
}

} // namespace db
