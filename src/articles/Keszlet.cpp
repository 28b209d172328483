#include "articles/Keszlet.h"

#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "platform/db/SetWrite.h"
#include "platform/db/Statement.h"
#include "platform/db/Value.h"
#include "platform/desktop/Services.h"
#include "platform/forms/DataControl.h"
#include "shell/MezoSegedek.h"
#include "shell/TablaCsatolas.h"

#include <QFileInfo>
#include <QLineEdit>
#include <vector>

namespace polvex {

namespace {

// Exact equality: the HU comparison finds the candidates on the index, the
// byte comparison (COLLATE BINARY) keeps only the lines equal letter for
// letter. Bytes that are equal are equal under HU too, so nothing is lost.
const QString kAtirasFeltetel = QStringLiteral(
    "\"ARUKOD\" = ?2 AND \"MEGNEVEZES\" = ?1"
    " AND \"ARUKOD\" = ?2 COLLATE BINARY AND \"MEGNEVEZES\" = ?1 COLLATE BINARY");

// The article table as the main database reaches it, when its link leads
// to the very file of the list `cikkek` (the program's data folder is its
// program folder): its qualified name there.
std::optional<QString> cikkTablaCsatolva(const db::Database& fo, const db::Recordset& cikkek)
{
    const QString nev = cikkek.source().table;
    const auto link = fo.link(nev);
    if (!link || !fo.hasTable(nev))
        return std::nullopt;
    const QString ide = QFileInfo(link->filePath()).canonicalFilePath();
    if (ide.isEmpty() || ide != QFileInfo(cikkek.database().path()).canonicalFilePath())
        return std::nullopt;
    return fo.table(nev).qualifiedName();
}

struct NyilVegen {
    ~NyilVegen() { desktop::Services::prompts().setBusy(false); }
};

} // namespace

std::optional<double> CikkKeszlete(const db::Database& fo, forms::DataControl& cikkszam, const QLineEdit& arukodDoboz,
                                   const QLineEdit& nevDoboz, QLineEdit& keszletDoboz)
{
    const auto v = SzamitottKeszlet(fo, arukodDoboz.text(), nevDoboz.text());
    if (v) {
        const QString t = NullbolSzoveg(QVariant(*v));
        if (keszletDoboz.text() != t)
            cikkszam.writeHousekeeping(&keszletDoboz, t);
    }
    return v;
}

int CikkKeszleteOssz(const db::Database& fo, db::Recordset& cikkek)
{
    if (cikkek.recordCount() == 0)
        return 0;
    const int fArukod = cikkek.fieldIndex(QStringLiteral("ARUKOD"));
    const int fNev = cikkek.fieldIndex(QStringLiteral("megnevezés"));
    const int fMenny = cikkek.fieldIndex(QStringLiteral("MENNYISEG"));
    if (fArukod < 0 || fNev < 0 || fMenny < 0)
        throw db::DbError(db::DbError::Kind::Query,
                          QStringLiteral("%1: nem a cikkszámtörzs").arg(cikkek.source().table));
    if (cikkek.isSnapshot())
        throw db::DbError(db::DbError::Kind::ReadOnly, QStringLiteral("A lekérdezés nem módosítható."));

    // 1. Every listed row's cached stock and its stock as the lines give it,
    // read without any lock on the article file: where the main database
    // reaches the article file itself through its link, in one statement
    // over the list's keys; else the list's own keys and cached stocks, then
    // every stock in one statement. A row deleted by another workstation
    // since the list was read is passed over.
    int sorok = 0;
    std::vector<std::pair<db::Recordset::Bookmark, QVariant>> valtozasok;
    const auto valtozas = [&valtozasok](db::Recordset::Bookmark sor, const QVariant& regi, double uj) {
        if (!regi.isValid() || regi.isNull() || regi.toDouble() != uj)
            valtozasok.emplace_back(sor, uj);
    };
    if (const std::optional<QString> tabla = cikkTablaCsatolva(fo, cikkek)) {
        QString kulcsok;
        kulcsok.reserve(int(cikkek.bookmarks().size()) * 7 + 2);
        kulcsok += QLatin1Char('[');
        for (const db::Recordset::Bookmark k : cikkek.bookmarks())
            kulcsok += QString::number(k) + QLatin1Char(',');
        if (kulcsok.size() > 1)
            kulcsok.chop(1);
        kulcsok += QLatin1Char(']');
        // In stored order, which reads the article file page after page.
        db::Statement st(fo, QStringLiteral("SELECT c.rowid, c.\"MENNYISEG\", %1 FROM %2 AS c"
                                            " WHERE c.rowid IN (SELECT \"value\" FROM json_each(?1))")
                                 .arg(SzamitottKeszletKifejezes(QStringLiteral("coalesce(c.\"ARUKOD\", '')"),
                                                                QStringLiteral("coalesce(c.\"megnevezés\", '')")),
                                      *tabla));
        st.bind(1, kulcsok);
        while (st.step()) {
            valtozas(st.int64(0), fromStored(st.value(1), cikkek.fieldKind(fMenny)), st.value(2).toDouble());
            ++sorok;
        }
    } else {
        struct Cikk {
            db::Recordset::Bookmark sor;
            QVariant regi;
        };
        std::vector<Cikk> cikkLista;
        QList<KeszletKulcs> kulcsok;
        for (cikkek.moveFirst(); !cikkek.eof(); cikkek.moveNext()) {
            if (!cikkek.hasCurrentRow())
                continue;
            kulcsok.append(KeszletKulcs{NullbolSzoveg(cikkek.value(fArukod)), NullbolSzoveg(cikkek.value(fNev))});
            cikkLista.push_back({cikkek.bookmark(), cikkek.value(fMenny)});
        }
        sorok = int(cikkLista.size());
        const auto keszletek = SzamitottKeszletek(fo, kulcsok);
        for (size_t i = 0; i < cikkLista.size(); ++i)
            valtozas(cikkLista.at(i).sor, cikkLista.at(i).regi, keszletek.at(i).value_or(0.0));
    }

    // 2. The changed rows, all in one short write transaction: only MENNYISEG
    // is written, by the row's key (a dynaset's bookmark is its rowid), so
    // another workstation's edit of the row's other columns stays, and a row
    // deleted meanwhile is passed over. The recordset re-reads its rows when
    // it moves on (step 3).
    cikkek.writeField(QStringLiteral("MENNYISEG"), valtozasok);

    // 3. The walk ends past the last row.
    cikkek.moveLast();
    if (!cikkek.eof())
        cikkek.moveNext();
    return sorok;
}

std::optional<int> CikkKeszleteOssz(const db::Database& fo, forms::DataControl& cikkszam)
{
    if (!cikkszam.storePending())
        return std::nullopt;
    db::Recordset& rs = cikkszam.rs();
    std::optional<db::Recordset::Bookmark> vissza;
    if (rs.hasCurrentRow())
        vissza = rs.bookmark();
    int sorok = 0;
    try {
        sorok = CikkKeszleteOssz(fo, rs);
    } catch (const db::DbError&) {
        bool ott = false;
        if (vissza)
            ott = cikkszam.moveToBookmark(*vissza);
        if (!ott && rs.recordCount() > 0)
            cikkszam.moveLast();
        throw;
    }
    if (rs.recordCount() > 0)
        cikkszam.moveLast();
    return sorok;
}

std::optional<AtirasEredmeny> MegnevezesAtiras(db::Database& fo, const KeszletKulcs& regi,
                                               const QString& ujNev, std::optional<qint64> cikkSor)
{
    if (ujNev.trimmed().isEmpty())
        return std::nullopt;
    const QVariantList ertekek{NullbolSzoveg(regi.megnevezes), NullbolSzoveg(regi.arukod), ujNev};
    const QString cikkszam = QStringLiteral("Cikkszám");
    // The lines and the article are renamed in one step: without the link
    // (a start under another workstation's lock made none, and it still
    // cannot be made) nothing is renamed.
    if (cikkSor && !CsatolasElerheto(fo, cikkszam))
        throw CsatolasHiany(cikkszam);
    const bool cikkel = cikkSor.has_value();
    AtirasEredmeny e;
    db::WriteTransaction tx(fo, cikkel ? QStringList{QStringLiteral("BEVET"), cikkszam} : QStringList{});
    using K = db::SetWrite::Kind;
    const QString nevre = QStringLiteral("\"MEGNEVEZES\" = ?3");
    e.bevet = int(db::writeSet(fo, {K::Change, QStringLiteral("BEVET"), nevre, kAtirasFeltetel, ertekek}).size());
    e.kivet = int(db::writeSet(fo, {K::Change, QStringLiteral("KIVET"), nevre, kAtirasFeltetel, ertekek}).size());
    // The article of the window, or (deleted meanwhile) nothing renamed.
    if (cikkel)
        db::writeSet(fo, {K::Change, cikkszam, QStringLiteral("\"megnevezés\" = ?"), {}, {ujNev}, {*cikkSor}});
    tx.commit();
    return e;
}

BeKiAtirasEredmeny BeKiAtiras(db::Database& fo, const KeszletKulcs& regi, const QString& ujNev,
                              AtirasEredmeny* eredmeny, std::optional<qint64> cikkSor)
{
    using P = desktop::Prompts;
    auto& p = desktop::Services::prompts();
    NyilVegen nyil;
    p.setBusy(false);
    p.beep();
    if (ujNev.trimmed().isEmpty()) {
        p.message(BeKiUresNevUzenet, BeKiUresNevCim, P::Icon::Warning);
        return BeKiAtirasEredmeny::UresNev;
    }
    if (p.ask(BeKiKerdes, BeKiKerdesCim, P::Buttons::YesNo, P::Icon::Question) != P::Answer::Yes)
        return BeKiAtirasEredmeny::Nem;
    p.setBusy(true);
    const auto e = MegnevezesAtiras(fo, regi, ujNev, cikkSor);
    if (eredmeny && e)
        *eredmeny = *e;
    return BeKiAtirasEredmeny::Atirva;
}

} // namespace polvex
