/*
 * Keeps the single dictionary row editable in a grid, with a check box bound to its mark. Loading
 * opens the table and sets what the user may change; each later activation moves to the last row
 * or, in an empty table, adds one for a user with the right to edit. Saving and replacing the row
 * first close the cell being typed, so that its text is not left behind. On leaving, the mark is
 * copied into the shared program values before the tables are closed.
 */
#include "admin/NyelvFormX.h"
#include "ui_NyelvFormX.h"

#include "admin/AdminTagok.h"
#include "common/Jogosultsag.h"
#include "common/KonyvjelzosMentes.h"
#include "common/TablakMegnyitasa.h"
#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "platform/desktop/Services.h"
#include "platform/forms/DataControl.h"
#include "platform/forms/RecordsetModel.h"
#include "platform/forms/Vedelem.h"
#include "shell/ProgramErtekek.h"

#include <algorithm>

namespace polvex {

using desktop::Prompts;
using desktop::Services;

NyelvFormX::NyelvFormX(QWidget* parent)
    : forms::Ablak(parent), ui(std::make_unique<Ui::NyelvFormX>()),
      m_nyelv(new forms::DataControl(QStringLiteral("NyelvData"), this)), m_racs(new forms::RecordsetModel(m_nyelv, this))
{
    ui->setupUi(this);
    m_racs->attach(ui->DBGrid1);
    ui->DBGrid1->setSelectionBehavior(QAbstractItemView::SelectItems);
    ui->DBGrid1->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                                 QAbstractItemView::AnyKeyPressed | QAbstractItemView::SelectedClicked);
    RacsOszlopSzabalyFelszerel(ui->DBGrid1, admin::NyelvRacs);
    ui->NyelvData->setControl(m_nyelv);
    ui->NyelvData->setCaption(
        QStringLiteral("          Az első oszlop az okmány fix szövege, a másik oszlopba azt kell beírni, ami a magyar fix "
                       "szöveg helyett jelenjen meg az okmányokon (számlákon stb.)! A szöveg hosszok fixáltak a nyomat miatt!"));
    m_nyelv->bind(ui->Check1, QStringLiteral("Aktív"));
    connect(m_nyelv, &forms::DataControl::storeFailed, this, [](const db::DbError& e) { ZarolasKezeles(admin::NyelvZarolt, e); });
    // The bold save button is never narrower than its caption, whatever
    // width the window has to give its row.
    ui->Command1->setMinimumWidth(std::max(ui->Command1->minimumWidth(), ui->Command1->sizeHint().width()));
    forms::parancs(ui->Command1, &QPushButton::clicked, this, &NyelvFormX::okMentes);
    forms::parancs(ui->UjAdat, &QAction::triggered, this, &NyelvFormX::uresAdatsor);
    forms::parancs(ui->Kilepes, &QAction::triggered, this, &NyelvFormX::ablakElhagyasa);
}

NyelvFormX::~NyelvFormX() = default;

void NyelvFormX::betoltes()
{
    kozepre();
    if (!TablakMegnyitasa(*this, [this] {
            m_nyelv->open(db::Database::open(QStringLiteral("parameter.mdb")), db::Source{QStringLiteral("Nyelv"), {}, {}, {}});
        }))
        return;
    // Levels 0 to 2 may edit, level 3 only looks. Grid and check box must follow the same flag, as
    // both write to the same row.
    const bool modosithat = ertekek().jogszint() < 3;
    m_racs->setEditable(modosithat);
    ui->Check1->setEnabled(modosithat);
}

int NyelvFormX::sorok() const
{
    // Zero means either an empty table or a closed one. Callers that add a row on zero must
    // therefore test isOpen first, as aktivalas and okMentes do; uresAdatsor simply returns in
    // both cases.
    return m_nyelv->isOpen() ? m_nyelv->rs().recordCount() : 0;
}

void NyelvFormX::aktivalas()
{
    if (!m_nyelv->isOpen())
        return;
    // The empty table's first row is for typing into: a user who may change
    // nothing is shown the empty table as it is.
    if (sorok() == 0) {
        if (ModositasEngedelyezett())
            UresSorFelvetel();
    } else {
        m_nyelv->moveLast();
    }
}

void NyelvFormX::UresSorFelvetel()
{
    m_nyelv->addRow();
    m_nyelv->moveLast();
    ui->DBGrid1->setFocus();
}

void NyelvFormX::okMentes()
{
    if (!m_nyelv->isOpen() || !ModositasiJog(QStringLiteral("OK - Mentés")))
        return;
    // The open cell is stored before the rows are counted and saved, otherwise the text still in
    // the editor would miss this save.
    m_racs->storeOpenEdit();
    if (sorok() == 0)
        UresSorFelvetel();
    else
        KonyvjelzosMentes(admin::NyelvMentes, *m_nyelv);
    ui->DBGrid1->setFocus();
}

void NyelvFormX::uresAdatsor()
{
    if (sorok() == 0)
        return;
    if (!ModositasiJog(QStringLiteral("Üres adatsor (régi törlése)")))
        return;
    Prompts& prompts = Services::prompts();
    // The pointer must not show busy while the question waits for an answer.
    prompts.setBusy(false);
    prompts.beep();
    if (prompts.ask(QStringLiteral("Biztosan törli a táblázatot és kér helyette egy üreset?"),
                    QStringLiteral("FIGYELEM! Végleges törlés és új üres adatsor bevitelhez!"), Prompts::Buttons::YesNo,
                    Prompts::Icon::Question) != Prompts::Answer::Yes)
        return;
    // The old row goes and the empty one comes in one step: a failure
    // leaves the old row as it was.
    m_racs->storeOpenEdit();
    // Edits still pending belong to the row about to be deleted, so they are dropped and cannot be
    // written after it is gone.
    m_nyelv->discardPending();
    db::Recordset& rs = m_nyelv->rs();
    ZarolasKezeles(admin::NyelvZarolt, [&] {
        db::WriteTransaction tx(rs.database());
        rs.moveFirst();
        rs.deleteCurrent();
        rs.writeRow(db::Recordset::EditMode::Add, {});
        tx.commit();
    });
    // The rows were changed on the recordset directly, behind the control, so the control has to
    // read them again before it moves.
    m_nyelv->refresh();
    m_nyelv->moveLast();
    ui->DBGrid1->setFocus();
}

void NyelvFormX::adatbazisHiba(const db::DbError& e)
{
    ZarolasKezeles(admin::NyelvZarolt, e);
}

void NyelvFormX::ablakElhagyasa()
{
    m_racs->storeOpenEdit();
    const bool sorOn = m_nyelv->isOpen() && m_nyelv->rs().hasCurrentRow();
    // The condition groups as (sorOn && checked) ? 1 : 0, so without a current row the result is 0
    // whatever the box shows. It is read before the exit routine runs, while the control is still
    // open.
    ertekek().NyelvAktiv = sorOn && ui->Check1->isChecked() ? 1 : 0;
    KilepesLezaras(*this, admin::NyelvKilepes);
}

} // namespace polvex
