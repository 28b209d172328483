/*
 * Turns the databases of a folder into comparable text and finds where two such pictures first
 * part. Files are opened read-only, and the fixed order of schema entries and rows lets unchanged
 * data give equal lists. The comparison walks the keys of both pictures, so a file or table found
 * in just one of them is looked at too.
 */
#include "AdatKep.h"

#include "platform/db/Database.h"

#include <QDir>
#include <algorithm>

namespace testing {

AdatKep adatKep(const QString& mappa)
{
    AdatKep out;
    const QStringList fajlok = QDir(mappa).entryList({QStringLiteral("*.mdb"), QStringLiteral("*.qxb")}, QDir::Files,
                                                     QDir::Name | QDir::IgnoreCase);
    for (const QString& f : fajlok) {
        auto d = db::Database::open(f, mappa, db::Database::Mode::ReadOnly);
        QStringList sema;
        for (const auto& t : d->query(QStringLiteral("SELECT type, name, sql FROM sqlite_schema ORDER BY type, name")))
            sema.append(t.at(0).toString() + QLatin1Char(' ') + t.at(1).toString() + QLatin1Char(' ') + t.at(2).toString());
        // Also shows an empty table added or dropped: kepElteres reads a missing key as an empty
        // list, the same as no rows.
        out.insert(f + QLatin1Char('/'), sema);
        for (const QString& t : d->tableNames()) {
            if ((f.compare(QLatin1String("regiszt.mdb"), Qt::CaseInsensitive) == 0 && t == QStringLiteral("Regisztrálás"))
                || t == QLatin1String(db::linkTableName))
                continue;
            QStringList sorok;
            for (const auto& r : d->query(QStringLiteral("SELECT rowid, * FROM %1 ORDER BY rowid").arg(db::quoteIdentifier(t)))) {
                QStringList cellak;
                // The type name keeps apart values that print alike, such as a number 1 and a text
                // "1".
                for (const QVariant& v : r)
                    cellak.append(v.isNull() ? QStringLiteral("<Null>") : QString::fromLatin1(v.typeName()) + QLatin1Char(':') + v.toString());
                sorok.append(cellak.join(QLatin1Char('|')));
            }
            out.insert(f + QLatin1Char('/') + t, sorok);
        }
    }
    return out;
}

QString kepElteres(const AdatKep& elotte, const AdatKep& utana)
{
    QStringList kulcsok = elotte.keys() + utana.keys();
    kulcsok.removeDuplicates();
    for (const QString& k : kulcsok) {
        const QStringList a = elotte.value(k), b = utana.value(k);
        if (a == b)
            continue;
        // Runs to the longer list's end. With rows 1, 2, 3 and row 2 deleted, index 1 reports row
        // 2 -> row 3; with row 3 deleted, its right side is "(nincs)".
        for (qsizetype i = 0; i < std::max(a.size(), b.size()); ++i)
            if (a.value(i) != b.value(i))
                return QStringLiteral("%1: %2 -> %3").arg(k, a.value(i, QStringLiteral("(nincs)")), b.value(i, QStringLiteral("(nincs)")));
    }
    return {};
}

} // namespace testing
