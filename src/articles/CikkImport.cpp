#include "articles/CikkImport.h"

#include "common/KulsoErtekek.h"
#include "platform/db/DbError.h"
#include "platform/db/FieldRule.h"
#include "platform/db/RowIdsAside.h"
#include "platform/db/SetWrite.h"
#include "platform/db/TextRule.h"
#include "platform/db/Value.h"

#include <QRegularExpression>
#include <QStringDecoder>
#include <cmath>
#include <map>
#include <memory>

namespace polvex::cikkimport {

namespace {

using Felirat = std::function<QString(const QString& oszlop)>;

// A value that the article table must not take from outside, whatever its
// column (besides a blob that is no text for a text column): a text with a
// NUL (SQLite's length() stops at it, so the table's own length rules would
// let it in) or a number that is not finite.
bool elfogadhatatlan(const QVariant& v)
{
    switch (v.typeId()) {
    case QMetaType::QString: return v.toString().contains(QChar(0));
    case QMetaType::QByteArray: return v.toByteArray().contains('\0');
    case QMetaType::Double: return !std::isfinite(v.toDouble());
    default: return false;
    }
}

// A blob that is no text (not UTF-8) for a text column: read as text it
// would make an article of garbled characters.
bool nemSzoveg(const QVariant& forras, db::ColumnKind kind)
{
    if (kind != db::ColumnKind::Text || forras.typeId() != QMetaType::QByteArray)
        return false;
    auto dekoder = QStringDecoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString szoveg = dekoder(forras.toByteArray()); // decoded as it converts
    return dekoder.hasError();
}

// The greatest length in characters that the table's rules give each of
// its columns (a rule "length(column) <= n"), by position; -1 where none
// does.
QList<int> leghosszabbak(const db::Database& db, const db::TableInfo& tabla, int oszlopok)
{
    const QString sql = db.scalar(QStringLiteral("SELECT sql FROM %1.sqlite_schema WHERE type = 'table' AND name = ?1")
                                      .arg(db::quoteIdentifier(tabla.schema)),
                                  {tabla.name})
                            .toString();
    static const QRegularExpression szabaly(QStringLiteral(R"re(length\s*\(\s*(?:"((?:[^"]|"")+)"|(\w+))\s*\)\s*<=\s*(\d+))re"),
                                            QRegularExpression::UseUnicodePropertiesOption);
    QList<int> out(oszlopok, -1);
    for (auto it = szabaly.globalMatch(sql); it.hasNext();) {
        const auto m = it.next();
        const QString oszlop = m.hasCaptured(1) ? m.captured(1).replace(QLatin1String("\"\""), QLatin1String("\"")) : m.captured(2);
        if (const int i = tabla.indexOf(oszlop); i >= 0 && i < oszlopok)
            out[i] = m.captured(3).toInt();
    }
    // A text field's rule may hold less than its column: the narrower counts.
    for (int i = 0; i < oszlopok; ++i)
        if (const db::FieldRule* r = db::fieldRule(tabla.name, tabla.columns.at(i).name);
            r && tabla.columns.at(i).kind == db::ColumnKind::Text && r->length != db::FieldRule::unlimited && !r->commasPastLength && (out[i] < 0 || r->length < out[i]))
            out[i] = r->length;
    return out;
}

// A text's length as the table's rules count it: a character of two units
// once.
qsizetype karakterek(const QString& szoveg)
{
    return szoveg.toUcs4().size();
}

// One run of the import: the rows of the source copied into the article
// table in one write transaction, and what became of each.
class Atvetel {
public:
    Atvetel(db::BoundedRowReader& forras, db::Database& cikkek, const Felirat& felirat);
    Eredmeny futtat(const std::function<void(int)>& sorUtan);

private:
    std::optional<QString> sorAtvetele();
    std::optional<QString> ertekekOlvasasa(QByteArray& mezok, db::Params& ertekek);
    std::optional<QString> nemTarolhato(int i, const QVariant& ertek) const;
    std::optional<QString> eddigiElutasitas(const QByteArray& mezok, db::Params ertekek) const;
    QString elutasitas(const db::DbError& hiba, const QByteArray& mezok) const;
    std::optional<QString> karakterHiba(int i) const;
    std::optional<QString> hosszHiba(int i) const;
    QString tulHosszu(int i, const QString& hossz) const;
    QString tulHosszuSor() const;
    QVariant taroltErtek(int i) const;
    db::SetWriter& iro(const QByteArray& mezok);

    db::BoundedRowReader& m_forras;
    db::Database& m_cikkek;
    Felirat m_felirat;
    const db::TableInfo m_cel;
    const int m_oszlopok; // the positions copied
    QStringList m_nevek;  // each position's field as the user knows it
    QList<int> m_leghosszabbak; // each position's greatest length in characters; -1: none
    db::WriteTransaction m_tx;
    // The rows go in without the row-id guard's work row by row: it is done
    // once, when they are in.
    db::RowIdsAside m_felre;
    // Most rows share one set of copied positions: one statement for each
    // set, prepared once and bound for each of its rows.
    std::map<QByteArray, std::unique_ptr<db::SetWriter>> m_irok;
    Eredmeny m_e;
    int m_sor = 0; // the source row at hand, from 1
};

Atvetel::Atvetel(db::BoundedRowReader& forras, db::Database& cikkek, const Felirat& felirat)
    : m_forras(forras), m_cikkek(cikkek), m_felirat(felirat), m_cel(cikkek.table(kTabla)),
      m_oszlopok(qMin(kOszlopok, int(m_cel.columns.size()))),
      m_leghosszabbak(leghosszabbak(cikkek, m_cel, m_oszlopok)), m_tx(cikkek), m_felre(cikkek, m_cel)
{
    for (int i = 0; i < m_oszlopok; ++i) {
        const QString& oszlop = m_cel.columns.at(i).name;
        const QString f = m_felirat ? m_felirat(oszlop) : QString();
        m_nevek.append(f.isEmpty() ? oszlop : QStringLiteral("„%1”").arg(f));
    }
}

Eredmeny Atvetel::futtat(const std::function<void(int)>& sorUtan)
{
    while (m_forras.next()) {
        ++m_sor;
        if (const auto ok = sorAtvetele()) {
            ++m_e.elutasitottSorok;
            m_e.kimaradtak.append(*ok);
        }
        if (sorUtan)
            sorUtan(m_sor);
    }
    m_felre.finish();
    m_tx.commit();
    return std::move(m_e);
}

// Stores the source's current row as a new article; why it is left out
// where it is.
std::optional<QString> Atvetel::sorAtvetele()
{
    if (m_forras.tooLong())
        return tulHosszuSor();
    QByteArray mezok; // the positions the row copies, one mark each
    db::Params ertekek;
    ertekek.reserve(size_t(m_oszlopok));
    if (auto ok = ertekekOlvasasa(mezok, ertekek))
        return ok;
    try {
        m_e.ujSorok.append(iro(mezok).run(std::move(ertekek)).front());
        return std::nullopt;
    } catch (const db::DbError& hiba) {
        // Only a refused row is left out; anything else ends the run.
        if (!hiba.isRefusedValue())
            throw;
        return elutasitas(hiba, mezok);
    }
}

// The row's values for the positions it copies: bound as read where their
// column holds them so (the store checks them as it checks every value),
// else converted for their column. A position that the source lacks, or
// whose value its column's type refuses, keeps the column's default. Why
// the row is left out, at its first value that no article may take.
std::optional<QString> Atvetel::ertekekOlvasasa(QByteArray& mezok, db::Params& ertekek)
{
    for (int i = 0; i < m_oszlopok; ++i) {
        const db::Column& c = m_cel.columns.at(i);
        if (i >= m_forras.columnCount()) {
            ++m_e.kihagyottErtekek;
            continue;
        }
        if (db::Param olvasott = m_forras.param(i); db::storedAsRead(olvasott.type(), c.kind)) {
            mezok.append(char(i));
            ertekek.push_back(std::move(olvasott));
            continue;
        }
        QVariant ertek;
        try {
            ertek = db::toStored(m_forras.value(i), c.kind, c.name);
        } catch (const db::DbError&) {
            ++m_e.kihagyottErtekek;
            continue;
        }
        mezok.append(char(i));
        ertekek.emplace_back(ertek);
        if (const auto ok = nemTarolhato(i, ertek))
            return eddigiElutasitas(mezok, ertekek).value_or(*ok);
    }
    return std::nullopt;
}

// A converted value that no article may take from outside: one that the
// file cannot hold, or a blob that is no text for a text column.
std::optional<QString> Atvetel::nemTarolhato(int i, const QVariant& ertek) const
{
    if (elfogadhatatlan(ertek))
        return ertekHiba(m_sor, m_nevek.at(i), QStringLiteral("nem tárolható érték"), taroltErtek(i));
    if (nemSzoveg(m_forras.value(i), m_cel.columns.at(i).kind))
        return ertekHiba(m_sor, m_nevek.at(i), db::notTextReason(), m_forras.value(i));
    return std::nullopt;
}

// What the store finds in the values read so far, which comes first, as
// it would in a row that is stored.
std::optional<QString> Atvetel::eddigiElutasitas(const QByteArray& mezok, db::Params ertekek) const
{
    QStringList oszlopNevek;
    for (const char m : mezok)
        oszlopNevek.append(m_cel.columns.at(int(m)).name);
    try {
        db::StoredValues(kTabla, oszlopNevek, db::StoredValues::Origin::Outside).check(ertekek);
    } catch (const db::DbError& hiba) {
        return elutasitas(hiba, mezok);
    }
    return std::nullopt;
}

// Why the store refused a row's values (`mezok`, their positions): a
// value that no box of the article window could take (a character that
// no key types, a number that the box showing it refuses), a text longer
// than its field or column takes, told with the value itself and its
// length; or what the table says.
QString Atvetel::elutasitas(const db::DbError& hiba, const QByteArray& mezok) const
{
    if (hiba.ruleFaultIndex() >= 0) {
        const int i = mezok.at(hiba.ruleFaultIndex());
        if (const auto ok = karakterHiba(i); ok)
            return *ok;
        if (const auto ok = hosszHiba(i); ok)
            return *ok;
        return ertekHiba(m_sor, m_nevek.at(i), hiba.ruleFault(), taroltErtek(i));
    }
    if (const int i = m_cel.indexOf(hiba.refusedColumn()); i >= 0 && i < m_oszlopok)
        if (const auto ok = hosszHiba(i))
            return *ok;
    const QString miert = hiba.refusedReason(m_felirat);
    return QStringLiteral("a(z) %1. sor: %2").arg(m_sor).arg(miert.isEmpty() ? hiba.userMessage() : miert);
}

// A text at position `i` with characters that no key types into its box.
std::optional<QString> Atvetel::karakterHiba(int i) const
{
    const QVariant ertek = taroltErtek(i);
    if (ertek.typeId() != QMetaType::QString
        || db::isTypeable(ertek.toString(), db::takesLineBreaks(kTabla, m_cel.columns.at(i).name)))
        return std::nullopt;
    const QString nevek = nemBeirhatoKarakterek(ertek.toString()).join(QStringLiteral(", "));
    return ertekHiba(m_sor, m_nevek.at(i), QStringLiteral("nem beírható karaktert tartalmaz (%1)").arg(nevek), ertek);
}

// A text at position `i` longer than its column takes.
std::optional<QString> Atvetel::hosszHiba(int i) const
{
    const QVariant ertek = taroltErtek(i);
    if (ertek.typeId() != QMetaType::QString || m_leghosszabbak.at(i) < 0)
        return std::nullopt;
    const qsizetype hossz = karakterek(ertek.toString());
    if (hossz <= m_leghosszabbak.at(i))
        return std::nullopt;
    return ertekHiba(m_sor, m_nevek.at(i), tulHosszu(i, QStringLiteral("%1 karakter").arg(hossz)), ertek);
}

// "túl hosszú (40 karakter, legfeljebb 30 lehet)"
QString Atvetel::tulHosszu(int i, const QString& hossz) const
{
    const int leghosszabb = m_leghosszabbak.at(i);
    return leghosszabb < 0 ? QStringLiteral("túl hosszú (%1)").arg(hossz)
                           : QStringLiteral("túl hosszú (%1, legfeljebb %2 lehet)").arg(hossz).arg(leghosszabb);
}

// A row with a value too long to read, which no column takes.
QString Atvetel::tulHosszuSor() const
{
    const QString hossz = QStringLiteral("több mint %1 karakter").arg(kLeghosszabbSzoveg);
    const int i = m_forras.tooLongColumn();
    if (i < 0 || i >= m_oszlopok)
        return QStringLiteral("a(z) %1. sor egy értéke túl hosszú (%2)").arg(m_sor).arg(hossz);
    return ertekHiba(m_sor, m_nevek.at(i), tulHosszu(i, hossz), {});
}

// The value at position `i` as the row would store it: a text composed, a
// blob of UTF-8 text for a text column as that text; bytes that are no
// text as they are.
QVariant Atvetel::taroltErtek(int i) const
{
    const QVariant olvasott = m_forras.value(i);
    if (nemSzoveg(olvasott, m_cel.columns.at(i).kind))
        return olvasott;
    QVariant ertek;
    try {
        ertek = db::toStored(olvasott, m_cel.columns.at(i).kind, m_cel.columns.at(i).name);
    } catch (const db::DbError&) {
        return olvasott;
    }
    return ertek.typeId() == QMetaType::QString ? QVariant(db::composed(ertek.toString())) : ertek;
}

db::SetWriter& Atvetel::iro(const QByteArray& mezok)
{
    auto& w = m_irok[mezok];
    if (!w) {
        QStringList oszlopNevek;
        for (const char i : mezok)
            oszlopNevek.append(db::quoteIdentifier(m_cel.columns.at(int(i)).name));
        const QString sor = oszlopNevek.isEmpty()
                                ? QStringLiteral("DEFAULT VALUES")
                                : QStringLiteral("(%1) VALUES (%2)")
                                      .arg(oszlopNevek.join(QStringLiteral(", ")),
                                           QStringList(oszlopNevek.size(), QStringLiteral("?")).join(QStringLiteral(", ")));
        db::SetWrite iras{db::SetWrite::Kind::Add, kTabla, sor};
        iras.fromOutside = true;
        w = std::make_unique<db::SetWriter>(m_cikkek, iras);
    }
    return *w;
}

} // namespace

Eredmeny Import(db::BoundedRowReader& forras, db::Database& cikkek, const std::function<void(int)>& sorUtan,
                const std::function<QString(const QString& oszlop)>& felirat)
{
    return Atvetel(forras, cikkek, felirat).futtat(sorUtan);
}

} // namespace polvex::cikkimport
