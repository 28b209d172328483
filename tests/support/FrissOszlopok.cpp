/*
 * Reads the tables and columns of the fresh database files into hashes and answers the lookups
 * from them. The first lookup, whichever it is, opens the files read-only and fills the hashes;
 * later ones open nothing. Names are put in small letters both when stored and when looked up,
 * which is what makes the lookups blind to case.
 */
#include "FrissOszlopok.h"

#include "DataFolder.h"
#include "platform/db/Database.h"

#include <QRegularExpression>

namespace testing {

namespace {

QString kulcs(const QString& tabla, const QString& oszlop) { return (tabla + QLatin1Char('.') + oszlop).toLower(); }

struct Oszlopok {
    QHash<QString, FrissOszlop> oszlopok;
    QHash<QString, QStringList> tablak; // by the table's name in small letters
    QHash<QString, QString> fajlok;
};

const Oszlopok& oszlopok()
{
    // Filled once and never changed afterwards, so the pointers that frissOszlop() hands out stay
    // valid until the program exits.
    static const Oszlopok o = [] {
        Oszlopok out;
        for (const char* f : {"polvex.qxb", "betarol.mdb", "kitarol.mdb", "regiszt.mdb", "parameter.mdb", "ZirInterface.qxb",
                              "lszamla.mdb"}) {
            const QString fajl = QString::fromLatin1(f);
            const auto db = db::Database::open(fajl, DataFolder::freshFolder(), db::Database::Mode::ReadOnly);
            for (const QVariantList& t :
                 db->query(QStringLiteral("SELECT name, sql FROM sqlite_master WHERE type = 'table' AND sql IS NOT NULL"))) {
                const QString tabla = t.at(0).toString(), sql = t.at(1).toString();
                // Relies on a table's name occurring in one file only: a second one would replace
                // the file here, but append its columns to the same list in tablak.
                out.fajlok.insert(tabla.toLower(), fajl);
                for (const QVariantList& c :
                     db->query(QStringLiteral("SELECT name, type FROM pragma_table_info(?)"), {tabla})) {
                    const QString nev = c.at(0).toString(), tipus = c.at(1).toString().toUpper();
                    FrissOszlop o{fajl, tipus == QLatin1String("REAL") || tipus == QLatin1String("INTEGER")};
                    // Matches the constraint only in this exact spelling: CHECK (length("Nev") <=
                    // 40) gives the column Nev the length 40. A column without such a match keeps
                    // -1.
                    const QRegularExpression hossz(
                        QStringLiteral("CHECK \\(length\\(\"%1\"\\) <= (\\d+)\\)").arg(QRegularExpression::escape(nev)));
                    if (const auto m = hossz.match(sql); m.hasMatch())
                        o.szelesseg = m.captured(1).toInt();
                    out.oszlopok.insert(kulcs(tabla, nev), o);
                    out.tablak[tabla.toLower()].append(nev);
                }
            }
        }
        return out;
    }();
    return o;
}

} // namespace

const FrissOszlop* frissOszlop(const QString& tabla, const QString& oszlop)
{
    const auto it = oszlopok().oszlopok.constFind(kulcs(tabla, oszlop));
    return it == oszlopok().oszlopok.constEnd() ? nullptr : &it.value();
}

QStringList frissOszlopai(const QString& tabla)
{
    return oszlopok().tablak.value(tabla.toLower());
}

QString frissFajlja(const QString& tabla)
{
    return oszlopok().fajlok.value(tabla.toLower());
}

} // namespace testing
