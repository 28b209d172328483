/*
 * Runs the name search, the country search and the country pick of a partner window, with the
 * differences between the two windows held in a PartnerKeresesTag. A country search shows the
 * country list; a double-click there copies the current country's code into the current partner
 * row and hides the list again. Both steps meet only in the data controls' current rows, so the
 * pick depends on where the country list stands, not on a value handed over. The rights check for
 * deleting partners stands apart at the end.
 */
#include "partners/PartnerKeresesek.h"

#include "common/Jogosultsag.h"
#include "partners/PartnerTagok.h"
#include "platform/db/DbError.h"
#include "platform/desktop/Services.h"
#include "platform/forms/Ablak.h"
#include "platform/forms/DataControl.h"
#include "shell/ProgramErtekek.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTableView>
#include "platform/forms/Vedelem.h"

namespace polvex {

namespace partner {
using Ikon = desktop::Prompts::Icon;
using K = KeresoKerdesTag;

// The values are matched to the fields by position. The closing nullopt and false mean that a pick
// that fails in editing or storing hides the list without a message, and that no hourglass is set.
const PartnerKeresesTag Beszallito{
    QStringLiteral("BerNev"),
    QStringLiteral("BerOrszag"),
    K{QStringLiteral("Kérem a beraktározó nevét:"), QStringLiteral("Keresés (cég)névre"), QStringLiteral("BerNev"),
      K::Irany::Elso, QStringLiteral("Nincs ilyen beraktározó! Keressen újra, vagy válasszon a listából!"),
      Ikon::None, std::nullopt, true, false, K::Feltetel::Sorok},
    K{QStringLiteral("Kérem az ország nevét:"), QStringLiteral("Keresés országra"), QStringLiteral("Ország"),
      K::Irany::Elso, QStringLiteral("Nincs ilyen ország! Keressen újra, vagy válasszon a listából!"), Ikon::None,
      std::nullopt, true, false, K::Feltetel::Nincs},
    std::nullopt,
    false};

// Here a failed pick is reported with CimzettOrszagZarolt and the list stays shown, and the
// hourglass is on during the pick.
const PartnerKeresesTag Cimzett{
    QStringLiteral("CimNev"),
    QStringLiteral("CimOrszag"),
    K{QStringLiteral("Kérem a vevő nevét:"), QStringLiteral("Keresés (cég)névre"), QStringLiteral("CimNev"),
      K::Irany::Elso, QStringLiteral("Nincs ilyen vevő! Keressen újra, vagy válasszon a listából!"), Ikon::None,
      std::nullopt, true, false, K::Feltetel::Sorok},
    K{QStringLiteral("Kérem az ország nevét:"), QStringLiteral("Keresés országra"), QStringLiteral("Ország"),
      K::Irany::Elso, QStringLiteral("Nincs ilyen ország! Keressen újra, vagy válasszon a listából!"),
      Ikon::Information, QStringLiteral("FIGYELEM!"), true, false, K::Feltetel::Nincs},
    zarolas::CimzettOrszagZarolt,
    true};
} // namespace partner

// The window becomes the Qt parent. The tag, both data controls and the list are kept as
// references, so they must live as long as this object.
PartnerKeresesek::PartnerKeresesek(const PartnerKeresesTag& tag, forms::Ablak& ablak, forms::DataControl& partnerek,
                                   forms::DataControl& orszagok, QTableView& orszagLista)
    : QObject(&ablak), m_tag(tag), m_partnerek(partnerek), m_orszagok(orszagok),
      m_orszagLista(orszagLista)
{
    // The clicked index is not passed on: OrszagValasztas reads the current row of the country
    // control.
    forms::parancs(&m_orszagLista, &QTableView::doubleClicked, this, [this] { OrszagValasztas(); });
    m_orszagLista.installEventFilter(this);
}

bool PartnerKeresesek::eventFilter(QObject* o, QEvent* e)
{
    // The Delete key on a country (not inside a cell being typed) deletes its row.
    if (o == &m_orszagLista && e->type() == QEvent::KeyPress
        && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Delete
        && QApplication::focusWidget() == &m_orszagLista) {
        // The key counts as handled even when OrszagTorles declines, so the view never acts on it
        // itself.
        OrszagTorles();
        return true;
    }
    return QObject::eventFilter(o, e);
}

void PartnerKeresesek::OrszagTorles()
{
    // The right is asked for last, only when there is a row to delete.
    if (!m_orszagok.isOpen() || !m_orszagok.rs().hasCurrentRow() || !ModositasiJog(QStringLiteral("Törlés")))
        return;
    SorTorles(m_orszagok, partner::Zarolt);
}

void PartnerKeresesek::NevKereses()
{
    KeresoKerdes(m_tag.nevKereses, m_partnerek);
}

void PartnerKeresesek::OrszagKereses()
{
    // Every result but Elmaradt shows the list, since the not-found message sends the user there
    // to choose.
    if (KeresoKerdes(m_tag.orszagKereses, m_orszagok) == KeresesEredmeny::Elmaradt)
        return;
    m_orszagLista.show();
}

// The order is fixed: checks, pending box values, edit, code, update. Storing the boxes after
// edit() would mix two changes of the same row.
void PartnerKeresesek::OrszagValasztas()
{
    auto& prompts = desktop::Services::prompts();
    if (!m_partnerek.isOpen() || m_partnerek.rs().recordCount() == 0)
        return;
    if (!ModositasiJog(QStringLiteral("Ország választás")))
        return;
    // The values typed into the boxes go first, so that the pick keeps them.
    if (!m_partnerek.storePending())
        return; // the window's store-failure message has been shown
    if (m_tag.homokora)
        prompts.setBusy(true);

    db::Recordset& partner = m_partnerek.rs();
    QVariant kod;
    bool szerkesztheto = false;
    try {
        // The code is read before edit(), so a failure in reading it leaves no edit open on the
        // partner row.
        kod = m_orszagok.rs().value(0);
        partner.edit();
        // Set only once edit() has returned. While it is false no edit was opened, which is why
        // the branch below needs no cancelUpdate.
        szerkesztheto = true;
    } catch (const db::DbError&) {
    }
    if (!szerkesztheto) {
        if (m_tag.zaroltSor) {
            ZarolasKezeles(*m_tag.zaroltSor);
            return;
        }
        prompts.setBusy(false);
        listaElrejtes();
        return;
    }

    // The row's lock is taken when it is stored: a failure there is the
    // pick's lock failure, handled as the window handles that.
    const auto tarol = [&] {
        partner.setValue(m_tag.orszagOszlop, kod);
        partner.update();
    };
    if (m_tag.zaroltSor) {
        if (!ZarolasKezeles(*m_tag.zaroltSor, tarol)) {
            // The edit is closed before returning, so that the next pick can begin its own.
            partner.cancelUpdate();
            return; // the list stays shown: the user may pick again
        }
    } else {
        try {
            tarol();
        } catch (const db::DbError&) {
            partner.cancelUpdate();
            prompts.setBusy(false);
            listaElrejtes();
            return;
        }
    }
    // Shown again from the table, in the boxes and in the list.
    try {
        // The code is already stored by now, so a failure to show the row again is passed over and
        // the pick still ends normally.
        m_partnerek.moveToBookmark(partner.bookmark());
    } catch (const db::DbError&) {
    }
    prompts.setBusy(false);
    listaElrejtes();
}

void PartnerKeresesek::listaElrejtes()
{
    // A hidden list keeps no focus: it leaves the list first.
    if (m_orszagLista.hasFocus())
        m_orszagLista.clearFocus();
    m_orszagLista.hide();
}

// The limit is the one csakOlvasas uses: level 2 passes, while level 3 gets the beep and a message
// titled "Jogosultsági szintje: 3".
bool PartnerTorlesJog()
{
    const int szint = ertekek().jogszint();
    if (szint < 3)
        return true;
    auto& prompts = desktop::Services::prompts();
    prompts.beep();
    prompts.message(QStringLiteral("A törléshez 0-2 jogosultság szükséges!"),
                    QStringLiteral("Jogosultsági szintje: %1").arg(ertekek().FelhasznaloJogszint), desktop::Prompts::Icon::Warning);
    return false;
}

} // namespace polvex
