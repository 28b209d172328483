#include "common/KilepesLezaras.h"

#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"
#include "platform/db/SetWrite.h"
#include "platform/db/Value.h"
#include "platform/db/WriteRule.h"
#include "platform/desktop/Services.h"
#include "platform/forms/Ablak.h"
#include "platform/forms/DataControl.h"
#include "platform/forms/RecordsetModel.h"
#include "platform/forms/Vezerlo.h"
#include "shell/Naplo.h"
#include "shell/ProgramErtekek.h"

#include <algorithm>

namespace polvex {

bool KilepesiMentes(forms::Ablak& ablak, const KilepesLezarasTag& tag)
{
    const auto nyitvaMarad = [&ablak] {
        ablak.SetQui(1);
        desktop::Services::prompts().setBusy(false);
        return false;
    };
    // The tag's data controls in order, then those under a grid of the
    // window that the exit leaves open (a list beside the window's rows, as
    // the partner windows' country list): what is typed into their cells is
    // typing too, though nothing else of theirs is the exit's to store.
    QList<forms::DataControl*> vezerlok;
    for (const KilepesLepes& l : tag.lepesek)
        vezerlok.append(&forms::vezerlo<forms::DataControl>(ablak, l.adatvezerlo));
    const qsizetype lepesek = vezerlok.size();
    for (auto* racs : ablak.findChildren<forms::RecordsetModel*>())
        if (racs->control() && !vezerlok.contains(racs->control()))
            vezerlok.append(racs->control());
    for (qsizetype i = 0; i < vezerlok.size(); ++i) {
        forms::DataControl* dc = vezerlok.at(i);
        const bool csakCellak = i >= lepesek;
        if (!dc->isOpen())
            continue;
        bool megvaltozott = false;
        bool nincsMit = false; // the row is gone, or the user may not store into it
        const auto figyelo = QObject::connect(dc, &forms::DataControl::storeFailed, &ablak, [&](const db::DbError& e) {
            megvaltozott = e.kind() == db::DbError::Kind::RowChanged;
            nincsMit = e.kind() == db::DbError::Kind::RowDeleted || e.kind() == db::DbError::Kind::Refused;
        });
        // A cell of a grid over the data control that is still being typed
        // into holds typing too: it goes into its row first. One that cannot
        // be stored has been told, and keeps the window open, as a box does.
        bool cellakTarolva = true;
        for (auto* racs : ablak.findChildren<forms::RecordsetModel*>())
            if (racs->control() == dc && !racs->storeOpenEdit())
                cellakTarolva = false;
        const bool fuggo = !csakCellak && dc->hasPendingEdits();
        const bool tarolva = cellakTarolva && (!fuggo || dc->storePending());
        QObject::disconnect(figyelo);
        if (!cellakTarolva && !nincsMit)
            return nyitvaMarad();
        // The typing stays (a refused value, a lock), or the row shows what
        // another workstation stored meanwhile: the user sees it before
        // leaving. A row gone meanwhile, or edits the user may not store,
        // leave nothing to keep.
        if (!tarolva && ((!csakCellak && dc->hasPendingEdits()) || megvaltozott))
            return nyitvaMarad();
    }
    return true;
}

bool KilepesLezaras(forms::Ablak& ablak, const KilepesLezarasTag& tag)
{
    if (!KilepesiMentes(ablak, tag))
        return false;
    bool hiba = false;
    for (const KilepesLepes& l : tag.lepesek) {
        auto* dc = &forms::vezerlo<forms::DataControl>(ablak, l.adatvezerlo);
        if (!dc->isOpen())
            continue;
        try {
            if (l.ujraolvasas) {
                if (!dc->refresh()) {
                    dc->discardPending();
                    hiba = true;
                }
            } else {
                // What cannot be stored is dropped with the recordset.
                if (dc->hasPendingEdits() && !dc->storePending()) {
                    dc->discardPending();
                    hiba = true;
                }
                dc->close();
            }
        } catch (...) {
            hiba = true;
        }
    }
    if (hiba && tag.hibanSipol)
        desktop::Services::prompts().beep();
    ablak.SetQui(0);
    desktop::Services::prompts().setBusy(false);
    ablak.bezaras();
    return true;
}

void KilepesiTakaritas::nyitas(db::Database& db)
{
    m_sajat.clear();
    m_nyitaskoriUtolso = db.scalar(QStringLiteral("SELECT coalesce(max(rowid), 0) FROM %1")
                                       .arg(db::quoteIdentifier(m_tag.tabla)))
                             .toLongLong();
    if (const auto atadott = ertekek().MozgasSorAtadas.atvesz(); atadott && atadott->tabla == m_tag.tabla) {
        // As the order window stored it: its identifier is what the row holds now.
        QVariant azonosito;
        if (!m_tag.azonosito.isEmpty())
            azonosito = db.scalar(QStringLiteral("SELECT %1 FROM %2 WHERE rowid = ?")
                                      .arg(db::quoteIdentifier(m_tag.azonosito), db::quoteIdentifier(m_tag.tabla)),
                                  {atadott->sor});
        sajat(atadott->sor, azonosito);
    }
}

void KilepesiTakaritas::sajat(qint64 sor, const QVariant& azonosito)
{
    torolve(sor);
    m_sajat.append({sor, azonosito});
}

void KilepesiTakaritas::torolve(qint64 sor)
{
    m_sajat.removeIf([sor](const Sajat& s) { return s.sor == sor; });
}

void KilepesiTakaritas::elveszett(const db::Recordset& lista)
{
    for (const qint64 sor : lista.rowsGone())
        torolve(sor);
}

QString KilepesiTakaritas::szabad(QVariantList& ertekek) const
{
    // Of an earlier day, and there when the window opened.
    const QString datum = db::quoteIdentifier(m_tag.datum);
    QString feltetel = QStringLiteral("(rowid <= ? AND (%1 < ?%2))")
                           .arg(datum, m_tag.datumNelkulRegi ? QStringLiteral(" OR %1 IS NULL").arg(datum) : QString());
    ertekek << m_nyitaskoriUtolso << desktop::Services::clock().today();
    // The window's own, by row id and, where the table has one, by identifier.
    for (const Sajat& s : m_sajat) {
        if (m_tag.azonosito.isEmpty()) {
            feltetel += QStringLiteral(" OR rowid = ?");
            ertekek << s.sor;
        } else {
            feltetel += QStringLiteral(" OR (rowid = ? AND %1 IS ?)").arg(db::quoteIdentifier(m_tag.azonosito));
            ertekek << s.sor << s.azonosito;
        }
    }
    return QLatin1Char('(') + feltetel + QLatin1Char(')');
}

bool KilepesiTakaritas::van(db::Database& db, const QString& feltetel, const QVariantList& ertekek) const
{
    return db.scalar(QStringLiteral("SELECT EXISTS (SELECT 1 FROM %1 WHERE %2)").arg(db::quoteIdentifier(m_tag.tabla), feltetel),
                     ertekek)
        .toBool();
}

int KilepesiTakaritas::torles(db::Database& db) const
{
    QVariantList p;
    const QString feltetel = QStringLiteral("(%1) AND ").arg(m_tag.ures) + szabad(p);
    // Nothing to remove writes nothing: another workstation's lock on the
    // file is met only by a clean-up that has rows to remove.
    if (!van(db, feltetel, p))
        return 0;
    return int(db::writeSet(db, {db::SetWrite::Kind::Delete, m_tag.tabla, {}, feltetel, p}).size());
}

bool KilepesiTakaritas::torolheto(db::Database& db, qint64 sor) const
{
    QVariantList p{sor};
    const QString feltetel = QStringLiteral("rowid = ? AND ") + szabad(p);
    return van(db, feltetel, p);
}

QString UjSorFeltetel(db::Database& db, const KilepesiTakaritasTag& tag, QVariantList& ertekek)
{
    QStringList feltetelek;
    for (const db::Column& c : db.table(tag.tabla).columns) {
        const QString n = db::quoteIdentifier(c.name);
        const auto sajat = std::find_if(tag.ujSor.cbegin(), tag.ujSor.cend(),
                                        [&c](const auto& m) { return m.first.compare(c.name, Qt::CaseInsensitive) == 0; });
        if (sajat != tag.ujSor.cend()) {
            // The window's own value, or none yet.
            if (sajat->second.isValid()) {
                feltetelek.append(QStringLiteral("(%1 IS NULL OR %1 = ?)").arg(n));
                ertekek.append(sajat->second);
            }
            continue;
        }
        switch (c.kind) {
        case db::ColumnKind::Text: feltetelek.append(QStringLiteral("coalesce(%1, '') = ''").arg(n)); break;
        case db::ColumnKind::Integer:
        case db::ColumnKind::Real: feltetelek.append(QStringLiteral("coalesce(%1, 0) = 0").arg(n)); break;
        default: feltetelek.append(QStringLiteral("%1 IS NULL").arg(n)); break;
        }
    }
    return QLatin1Char('(') + feltetelek.join(QStringLiteral(" AND ")) + QLatin1Char(')');
}

int ElhagyottSorokTorlese(db::Database& fo, db::Database* regiszt)
{
    // Each table with the audit writer of its window.
    const std::pair<const KilepesiTakaritasTag*, const NaploIro*> tablak[] = {
        {&kilepes::BevetTakaritas, &naplo::Bevet},
        {&kilepes::KivetTakaritas, &naplo::Kivet},
        {&kilepes::GyartasTakaritas, &naplo::Gyartas}};
    const db::Housekeeping sajat;
    int osszes = 0;
    for (const auto& [tag, iro] : tablak) {
        QVariantList p;
        const QString feltetel = QStringLiteral("(%1) AND %2").arg(tag->ures, UjSorFeltetel(fo, *tag, p));
        const int torolve = int(db::writeSet(fo, {db::SetWrite::Kind::Delete, tag->tabla, {}, feltetel, p}).size());
        if (torolve > 0)
            NaploBejegyzes(regiszt, *iro, tag->inditasNaploSzoveg);
        osszes += torolve;
    }
    return osszes;
}

} // namespace polvex
