/*
 * Turns the questions of the stock lists and the stock-taking into SQL, and runs the few that give
 * figures or write. The functions in forras touch no database: each returns a db::Source with
 * table, condition, bound values and sort keys. ListaOsszegek puts the condition and values of
 * such a source into a summing statement, so a list and its totals cover the same rows. For the
 * stock-taking, LeltarPillanatkep first fills LELTAR for a day, and LeltarVisszairas later writes
 * a count into one of those rows by its rowid.
 */
#include "stock/KeszletAdatok.h"

#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "platform/db/SetWrite.h"
#include "platform/db/Value.h"

namespace polvex::keszlet {

namespace {

const QString kCikkszam = QStringLiteral("Cikkszám");
// The article table spells its name column this way; BEVET and KIVET use MEGNEVEZES and LELTAR
// uses NEV, so the constant fits article sources only.
const QString kMegnevezes = QStringLiteral("megnevezés");
const QString kLeltar = QStringLiteral("LELTAR");

QString q(const QString& nev)
{
    return db::quoteIdentifier(nev);
}

QString tabla(forras::Mozgas m)
{
    return m == forras::Mozgas::Bevet ? QStringLiteral("BEVET") : QStringLiteral("KIVET");
}

db::SortKey k(const QString& oszlop)
{
    return db::SortKey{oszlop, false};
}

} // namespace

// The condition is pasted in as SQL text with its "?" marks untouched, so whoever runs the
// statement must bind forras.params in their order. The sort keys are left out, as they cannot
// change a sum.
QString ListaOsszegekLekerdezes(const QString& tabla, const db::Source& forras, const Arak& arak)
{
    const QString mennyiseg = q(arak.mennyiseg);
    // total() gives 0 where sum() would give Null, and skips Null products: a line of quantity 3
    // without a price adds 3 to the quantity and nothing to the value. The one arg() call fills
    // all four markers in a single pass, so a "%" inside a name is not taken for a marker.
    QString sql = QStringLiteral("SELECT count(*), total(%1), total(%1 * %2), total(%1 * %3) FROM %4")
                      .arg(mennyiseg, q(arak.eladasi), q(arak.beszerzesi), tabla);
    if (!forras.where.trimmed().isEmpty())
        sql += QStringLiteral(" WHERE ") + forras.where;
    return sql;
}

Osszegek ListaOsszegek(const db::Database& db, const db::Source& forras, const Arak& arak)
{
    const QString sql = ListaOsszegekLekerdezes(db.table(forras.table).qualifiedName(), forras, arak);
    const auto sorok = db.query(sql, forras.params);
    Osszegek o;
    // An aggregate without GROUP BY returns one row even for an empty list; the positions read
    // below follow the SELECT's column order.
    if (!sorok.isEmpty()) {
        const QVariantList& r = sorok.first();
        o.sorok = r.at(0).toInt();
        o.mennyiseg = r.at(1).toDouble();
        o.eladasi = r.at(2).toDouble();
        o.beszerzesi = r.at(3).toDouble();
    }
    return o;
}

namespace forras {

db::Source Cikkek()
{
    return db::Source{kCikkszam, {}, {}, {k(kMegnevezes)}};
}

db::Source NullasKeszlet()
{
    return db::Source{kCikkszam, QStringLiteral("\"MENNYISEG\" <= 0"), {}, {}};
}

db::Source AzonosNevu(const QString& megnevezes)
{
    // Character for character: the column's own collation ignores letter case.
    return db::Source{kCikkszam, QStringLiteral("\"megnevezés\" = ? COLLATE BINARY"), {megnevezes}, {}};
}

QString datumOszlop(Mozgas m)
{
    return m == Mozgas::Bevet ? QStringLiteral("BEDATUM") : QStringLiteral("KIDATUM");
}

db::Source Alap(Mozgas m)
{
    return db::Source{tabla(m), {}, {}, {k(QStringLiteral("MEGNEVEZES")), k(datumOszlop(m))}};
}

db::Source Napi(Mozgas m, const QDate& nap)
{
    const QList<db::SortKey> rend = m == Mozgas::Bevet
        ? QList<db::SortKey>{k(QStringLiteral("MEGNEVEZES")), k(datumOszlop(m))}
        : QList<db::SortKey>{k(datumOszlop(m))};
    return db::Source{tabla(m), q(datumOszlop(m)) + QStringLiteral(" = ?"), {nap}, rend};
}

// Both ends belong to the period, so tol equal to ig gives that one day, and a tol later than ig
// gives no lines. The values are bound in the order of the two marks.
db::Source Idoszak(Mozgas m, const QDate& tol, const QDate& ig)
{
    const QString d = q(datumOszlop(m));
    return db::Source{tabla(m), d + QStringLiteral(" >= ? AND ") + d + QStringLiteral(" <= ?"), {tol, ig}, {}};
}

// Compares by the column's own collation, unlike AzonosNevu, which forces a binary comparison.
db::Source Nevre(Mozgas m, const QString& megnevezes)
{
    return db::Source{tabla(m), QStringLiteral("\"MEGNEVEZES\" = ?"), {megnevezes}, {}};
}

db::Source Arukodra(Mozgas m, const QString& arukod, const QString& elso, const QString& masodik)
{
    return db::Source{tabla(m), QStringLiteral("\"ARUKOD\" = ?"), {arukod}, {k(elso), k(masodik)}};
}

db::Source Rendezve(Mozgas m, const QString& elso, const QString& masodik)
{
    return db::Source{tabla(m), {}, {}, {k(elso), k(masodik)}};
}

// The "%" is added before the translation, so it becomes the database's wildcard together with
// those typed in the text: "al_a" turns into "al_a%" and then into "al?a*".
db::Source Szurve(Mozgas m, const QString& szoveg)
{
    return db::Source{tabla(m), QStringLiteral("\"MEGNEVEZES\" LIKE ?"), {SzolgaltatoMinta(szoveg + QLatin1Char('%'))},
                      {k(QStringLiteral("MEGNEVEZES")), k(datumOszlop(m))}};
}

} // namespace forras

// Builds a new string in one pass, so a "*" that came from "%" is not bracketed again, as
// successive replacements would do: "a%b*" becomes "a*b[*]".
QString SzolgaltatoMinta(const QString& minta)
{
    QString ki;
    ki.reserve(minta.size() + 8);
    for (const QChar c : minta) {
        switch (c.unicode()) {
        case '%': ki += QLatin1Char('*'); break;
        case '_': ki += QLatin1Char('?'); break;
        // The database's own wildcards stand for themselves here.
        case '*': ki += QStringLiteral("[*]"); break;
        case '?': ki += QStringLiteral("[?]"); break;
        case '#': ki += QStringLiteral("[#]"); break;
        default: ki += c;
        }
    }
    return ki;
}

QString KeszletJelentesLekerdezes()
{
    return QStringLiteral(
        "SELECT \"ARUKOD\" AS \"Árukód\", sum(\"MENNYISEG\") AS \"Mennyiség\", \"megnevezés\" AS \"Megnevezés\","
        " sum(\"BESZNETTO\" * \"MENNYISEG\") AS \"NettóÁr\" FROM \"Cikkszám\""
        " GROUP BY \"ARUKOD\", \"megnevezés\" ORDER BY \"ARUKOD\", \"megnevezés\"");
}

// ---------------------------------------------------------------------------

int LeltarSorokSzama(const db::Database& fo, const QDate& nap)
{
    return fo.scalar(QStringLiteral("SELECT count(*) FROM \"LELTAR\" WHERE \"TS\" = ?"), {nap}).toInt();
}

db::Source LeltarNap(const QDate& nap)
{
    return db::Source{kLeltar, QStringLiteral("\"TS\" = ?"), {nap}, {k(QStringLiteral("NEV"))}};
}

db::Source LeltarSzures(const QDate& nap, const QString& szoveg)
{
    return db::Source{kLeltar, QStringLiteral("\"TS\" = ? AND \"NEV\" LIKE ?"),
                      {nap, QLatin1Char('*') + szoveg + QLatin1Char('*')}, {}};
}

namespace {
// The snapshot's rows as they are added to LELTAR: its columns and the query
// that gives them, the day as ?1.
QString leltarPillanatkepSorai()
{
    // Each side is summed per goods code first, along the index on (ARUKOD,
    // MEGNEVEZES, MENNY_EGYS, AFA, ...) that holds every column it reads, and
    // those few rows are then summed per name, unit and VAT rate: the same
    // groups and figures as one grouping of every line, without sorting every
    // line. The average price is the sum of the prices over their count, as
    // avg() takes it (an empty price counts in neither).
    return QStringLiteral(
        "(\"TS\", \"NEV\", \"ME\", \"AFA\", \"EAR\", \"K\", \"VK\", \"ELT\", \"ELE\", \"ELA\")"
        " SELECT ?1, b.\"MEGNEVEZES\", b.\"MENNY_EGYS\", b.\"AFA\", b.ear, b.m - coalesce(ki.m, 0),"
        " b.m - coalesce(ki.m, 0), 0, 0, 0"
        " FROM (SELECT \"MEGNEVEZES\", \"MENNY_EGYS\", \"AFA\", sum(s) / sum(n) AS ear, sum(m) AS m"
        "       FROM (SELECT \"MEGNEVEZES\", \"MENNY_EGYS\", \"AFA\", sum(\"NETTO\") AS s, count(\"NETTO\") AS n,"
        "             sum(\"MENNYISEG\") AS m FROM \"BEVET\" GROUP BY \"ARUKOD\", \"MEGNEVEZES\", \"MENNY_EGYS\", \"AFA\")"
        "       GROUP BY \"MEGNEVEZES\", \"MENNY_EGYS\", \"AFA\") AS b"
        " LEFT JOIN (SELECT \"MEGNEVEZES\", \"MENNY_EGYS\", \"AFA\", sum(m) AS m"
        "       FROM (SELECT \"MEGNEVEZES\", \"MENNY_EGYS\", \"AFA\", sum(\"MENNYISEG\") AS m"
        "             FROM \"KIVET\" GROUP BY \"ARUKOD\", \"MEGNEVEZES\", \"MENNY_EGYS\", \"AFA\")"
        "       GROUP BY \"MEGNEVEZES\", \"MENNY_EGYS\", \"AFA\") AS ki"
        " ON ki.\"MEGNEVEZES\" IS b.\"MEGNEVEZES\" AND ki.\"MENNY_EGYS\" IS b.\"MENNY_EGYS\" AND ki.\"AFA\" IS b.\"AFA\""
        " ORDER BY b.\"MEGNEVEZES\", b.\"MENNY_EGYS\", b.\"AFA\"");
}
} // namespace

// Shares its row text with LeltarPillanatkep, so a query plan taken from it is that of the real
// insert. Example of a row: receipts of 10 at 100 and 5 at 130 with 4 issued give EAR (100 + 130)
// / 2 = 115, not weighted by quantity, and 15 - 4 = 11 in both K and VK. A name with issues but no
// receipt gets no row, because the receipts are the left side of the join.
QString LeltarPillanatkepLekerdezes()
{
    return QStringLiteral("INSERT INTO %1 %2").arg(db::quoteIdentifier(kLeltar), leltarPillanatkepSorai());
}

int LeltarPillanatkep(db::Database& fo, const QDate& nap)
{
    // Opened before the count, so that the check and the insert stand in one transaction; counting
    // first would let another workstation add the same day in between.
    db::WriteTransaction tx(fo);
    if (LeltarSorokSzama(fo, nap) > 0)
        return 0;
    // The day is the single bound value, ?1 in the row text. If this throws, commit is not
    // reached.
    const auto sorok = db::writeSet(fo, {db::SetWrite::Kind::Add, kLeltar, leltarPillanatkepSorai(), {}, {nap}});
    tx.commit();
    return int(sorok.size());
}

// The four values must stay in the order of the marks in the SET text. K is not among them, so the
// book stock of the snapshot remains what later differences are measured against.
void LeltarVisszairas(db::Database& fo, qint64 sor, const LeltarEredmeny& e)
{
    // The line meant, or (deleted meanwhile) DbError RowDeleted and nothing.
    db::writeSet(fo, {db::SetWrite::Kind::Change, kLeltar,
                      QStringLiteral("\"VK\" = ?, \"ELT\" = ?, \"ELE\" = ?, \"ELA\" = ?"),
                      {}, {e.valosKeszlet, e.elteres, e.elteresErteke, e.elteresAfa}, {sor}});
}

// The snapshot sets VK equal to K and the differences to 0, so a line nobody has changed prints
// blank in the last four columns. The rowid settles the order of lines that share a name but
// differ in unit or VAT rate.
QString LeltarListaLekerdezes()
{
    return QStringLiteral(
        "SELECT \"NEV\", \"ME\", \"K\", \"AFA\", \"EAR\","
        " CASE WHEN \"VK\" = \"K\" THEN '' ELSE \"VK\" END AS \"VKK\","
        " CASE WHEN \"ELT\" = 0 THEN '' ELSE \"ELT\" END AS \"ELTR\","
        " CASE WHEN \"ELE\" = 0 THEN '' ELSE \"ELE\" END AS \"ELTE\","
        " CASE WHEN \"ELA\" = 0 THEN '' ELSE \"ELA\" END AS \"ELTA\""
        " FROM \"LELTAR\" WHERE \"TS\" = ? ORDER BY \"NEV\", rowid");
}

// The numbered marks let both halves of the combined statement use the same three values. In that
// statement the issues are negated: 10 received and 4 issued on one day show as 10 and -4. Listed
// alone, the issues keep their plain sign.
QString NapiMozgasLekerdezes(NapiMozgas m)
{
    const QString bevet = QStringLiteral(
        "SELECT \"BEDATUM\" AS dat, sum(\"MENNYISEG\") AS m, sum(\"NETTO\" * \"MENNYISEG\") AS ne FROM \"BEVET\""
        " WHERE \"MEGNEVEZES\" = ?1 AND \"AFA\" = ?2 AND \"MENNY_EGYS\" = ?3 GROUP BY \"BEDATUM\"");
    const QString kivet = QStringLiteral(
        "SELECT \"KIDATUM\" AS dat, %1sum(\"MENNYISEG\") AS m, %1sum(\"NETTO\" * \"MENNYISEG\") AS ne FROM \"KIVET\""
        " WHERE \"MEGNEVEZES\" = ?1 AND \"AFA\" = ?2 AND \"MENNY_EGYS\" = ?3 GROUP BY \"KIDATUM\"");
    switch (m) {
    case NapiMozgas::Bevet: return bevet;
    case NapiMozgas::Kivet: return kivet.arg(QString());
    case NapiMozgas::Mindketto: break;
    }
    return bevet + QStringLiteral(" UNION ") + kivet.arg(QStringLiteral("-1 * "));
}

// Uses the same three conditions as NapiMozgasLekerdezes, and the two must change together or the
// totals will not fit the list. Issues are summed with their plain sign here.
MozgasOsszeg NapiMozgasOsszeg(const db::Database& fo, bool bevet, const NapiMozgasKulcs& kulcs)
{
    const auto sorok = fo.query(
        QStringLiteral("SELECT sum(\"MENNYISEG\"), sum(\"NETTO\" * \"MENNYISEG\") FROM %1"
                       " WHERE \"MEGNEVEZES\" = ?1 AND \"AFA\" = ?2 AND \"MENNY_EGYS\" = ?3")
            .arg(bevet ? QStringLiteral("\"BEVET\"") : QStringLiteral("\"KIVET\"")),
        {kulcs.megnevezes, kulcs.afa, kulcs.mennyisegiEgyseg});
    MozgasOsszeg o;
    // sum() over no lines is Null, and the optional then stays empty instead of becoming 0. The
    // two are tested apart: lines with quantities but no prices give a quantity and no value.
    if (!sorok.isEmpty()) {
        const QVariant m = sorok.first().at(0), e = sorok.first().at(1);
        if (!db::isNullValue(m))
            o.mennyiseg = m.toDouble();
        if (!db::isNullValue(e))
            o.ertek = e.toDouble();
    }
    return o;
}

} // namespace polvex::keszlet
