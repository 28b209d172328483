#include "common/SzamitottKeszlet.h"

#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "platform/db/Statement.h"
#include "shell/MezoSegedek.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace polvex {

namespace {

// The receipt lines of the key, with the issue total as a sub-select: one
// aggregate over the key's group, which yields its row only when a receipt
// line matched (the original's GROUP BY on the name and code; "n > 0" says
// the same without comparing the group's texts once more). Both sides compare
// through the columns' own collation HU, so the indexes on (ARUKOD,
// MEGNEVEZES, MENNYISEG) answer them without reading the tables. A receipt
// total without any quantity is Null, and so is the difference: it reads as
// 0, as the original's Null did.
// %1 the goods code, %2 the name.
const QString kKulcsraMinta = QStringLiteral(
    "SELECT \"v\" FROM (SELECT count(*) AS \"n\", coalesce(sum(b.\"MENNYISEG\") - coalesce("
    "(SELECT sum(k.\"MENNYISEG\") FROM \"KIVET\" AS k WHERE k.\"ARUKOD\" = %1 AND k.\"MEGNEVEZES\" = %2), 0), 0) AS \"v\""
    " FROM \"BEVET\" AS b WHERE b.\"ARUKOD\" = %1 AND b.\"MEGNEVEZES\" = %2) WHERE \"n\" > 0");
const QString kKulcsra = kKulcsraMinta.arg(QStringLiteral("?1"), QStringLiteral("?2"));

// The same for every key of a JSON array of [goods code, name] pairs, one
// row a key in the array's order: one statement for a whole list.
const QString kKulcsokra =
    QStringLiteral("SELECT (%1) FROM json_each(?1) AS j ORDER BY j.\"key\"")
        .arg(kKulcsraMinta.arg(QStringLiteral("json_extract(j.\"value\", '$[0]')"),
                               QStringLiteral("json_extract(j.\"value\", '$[1]')")));

const QString kNevre = QStringLiteral(
    "SELECT \"v\" FROM (SELECT count(*) AS \"n\", coalesce(sum(b.\"MENNYISEG\") - coalesce("
    "(SELECT sum(k.\"MENNYISEG\") FROM \"KIVET\" AS k WHERE k.\"MEGNEVEZES\" = ?1), 0), 0) AS \"v\""
    " FROM \"BEVET\" AS b WHERE b.\"MEGNEVEZES\" = ?1) WHERE \"n\" > 0");

std::optional<double> egySor(db::Statement& st)
{
    std::optional<double> v;
    try {
        if (st.step())
            v = st.value(0).toDouble();
    } catch (...) {
        st.reset();
        throw;
    }
    st.reset();
    return v;
}

} // namespace

std::optional<double> SzamitottKeszlet(const db::Database& fo, const KeszletKulcs& kulcs)
{
    db::Statement st(fo, kKulcsra);
    st.bind(1, NullbolSzoveg(kulcs.arukod));
    st.bind(2, NullbolSzoveg(kulcs.megnevezes));
    return egySor(st);
}

std::optional<double> SzamitottKeszletNevre(const db::Database& fo, const QString& megnevezes)
{
    db::Statement st(fo, kNevre);
    st.bind(1, NullbolSzoveg(megnevezes));
    return egySor(st);
}

QString SzamitottKeszletLekerdezes()
{
    return kKulcsra;
}

QString SzamitottKeszletKifejezes(const QString& arukod, const QString& megnevezes)
{
    return QLatin1Char('(') + kKulcsraMinta.arg(arukod, megnevezes) + QLatin1Char(')');
}

std::vector<std::optional<double>> SzamitottKeszletek(const db::Database& fo, const QList<KeszletKulcs>& kulcsok)
{
    QJsonArray tomb;
    for (const KeszletKulcs& k : kulcsok)
        tomb.append(QJsonArray{NullbolSzoveg(k.arukod), NullbolSzoveg(k.megnevezes)});
    std::vector<std::optional<double>> ki;
    ki.reserve(size_t(kulcsok.size()));
    db::Statement st(fo, kKulcsokra);
    st.bind(1, QString::fromUtf8(QJsonDocument(tomb).toJson(QJsonDocument::Compact)));
    while (st.step()) {
        const QVariant v = st.value(0);
        ki.push_back(v.isNull() ? std::nullopt : std::optional<double>(v.toDouble()));
    }
    if (ki.size() != size_t(kulcsok.size()))
        throw db::DbError(db::DbError::Kind::Query, QStringLiteral("készlet: %1 kulcsra %2 érték").arg(kulcsok.size()).arg(ki.size()));
    return ki;
}

QString SzamitottKeszletekLekerdezes()
{
    return kKulcsokra;
}

KeszletSzamitas::KeszletSzamitas(const db::Database& fo)
    : m_st(std::make_unique<db::Statement>(fo, kKulcsra))
{
}

KeszletSzamitas::~KeszletSzamitas() = default;

std::optional<double> KeszletSzamitas::operator()(const KeszletKulcs& kulcs)
{
    m_st->bind(1, NullbolSzoveg(kulcs.arukod));
    m_st->bind(2, NullbolSzoveg(kulcs.megnevezes));
    return egySor(*m_st);
}

} // namespace polvex
