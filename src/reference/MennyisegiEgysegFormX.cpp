/*
 * Edits, deletes and prints the list of measurement units in a fixed-size dialog. m_egyseg holds
 * the open table and its current row, and m_lista shows the same rows in the grid, so a command
 * that moves or deletes through the control also affects what the grid stands on. Saving, adding
 * and deleting each ask ModositasiJog first, while printing needs only a current row. The texts
 * and rules shared by these commands come from the valutaegyseg constants.
 */
#include "reference/MennyisegiEgysegFormX.h"
#include "ui_MennyisegiEgysegFormX.h"

#include "common/Jogosultsag.h"
#include "shell/Regionalis.h"
#include "shell/SzovegesListaNyomtatas.h"
#include "common/TablakMegnyitasa.h"
#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "platform/desktop/Services.h"
#include "platform/forms/DataControl.h"
#include "platform/forms/RecordsetModel.h"
#include "reference/ValutaEsEgysegTagok.h"
#include "shell/MezoSegedek.h"
#include "shell/ProgramErtekek.h"

#include <QHeaderView>
#include <QStyle>
#include "platform/forms/Vedelem.h"

namespace polvex {

using desktop::Prompts;
using desktop::Services;

namespace {
const QString kTabla = QStringLiteral("MennyisegiEgyseg");
const QString kKod = QStringLiteral("Kod");
const QString kNev = QStringLiteral("MennyiségiEgység");
} // namespace

// m_lista is built from m_egyseg in the initialiser list, and members are initialised in the order
// of their declaration, so m_egyseg has to stay declared before m_lista.
MennyisegiEgysegFormX::MennyisegiEgysegFormX(QWidget* parent)
    : forms::Ablak(parent), ui(std::make_unique<Ui::MennyisegiEgysegFormX>()),
      m_egyseg(new forms::DataControl(QStringLiteral("MEgysegData"), this)), m_lista(new forms::RecordsetModel(m_egyseg, this))
{
    ui->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    // Must follow setupUi, which gives the window its designed size; that size is then frozen.
    setFixedSize(size());

    m_lista->setColumns({kKod, kNev}, {QStringLiteral("Kód"), QStringLiteral("Megnevezés")});
    m_lista->attach(ui->DBGrid1);
    ui->DBGrid1->setSelectionBehavior(QAbstractItemView::SelectItems);
    ui->DBGrid1->setTabKeyNavigation(true);
    ui->DBGrid1->verticalHeader()->setVisible(true);
    ui->DBGrid1->horizontalHeader()->setStretchLastSection(true);
    // These triggers only say which gestures open a cell; whether it may be edited at all is set
    // on the model in betoltes.
    ui->DBGrid1->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                                 QAbstractItemView::AnyKeyPressed | QAbstractItemView::SelectedClicked);
    ui->MEgysegData->setControl(m_egyseg);
    ui->MEgysegData->setCaption(QStringLiteral("Mennyiségi egységek"));
    RacsOszlopSzabalyFelszerel(ui->DBGrid1, valutaegyseg::MennyisegiEgysegRacs);
    forms::parancs(m_egyseg, &forms::DataControl::storeFailed, this, [](const db::DbError& e) { ZarolasKezeles(valutaegyseg::MennyisegiEgysegZarolt, e); });

    struct Parancs {
        QToolButton* gomb;
        QAction* menu;
        QStyle::StandardPixmap kep;
        void (MennyisegiEgysegFormX::*futtat)();
    };
    const Parancs parancsok[] = {
        {ui->Command1, ui->OKMentes, QStyle::SP_DialogSaveButton, &MennyisegiEgysegFormX::okMentes},
        {ui->Command2, ui->UjAdat, QStyle::SP_FileIcon, &MennyisegiEgysegFormX::ujAdat},
        {ui->Command3, ui->Torles, QStyle::SP_TrashIcon, &MennyisegiEgysegFormX::torles},
        {ui->Command4, ui->Nyomtatas, QStyle::SP_FileDialogDetailedView, &MennyisegiEgysegFormX::nyomtatas},
        {ui->Command7, ui->Segedlet, QStyle::SP_DialogHelpButton, &MennyisegiEgysegFormX::segedlet},
        {ui->Command8, ui->Kilepes, QStyle::SP_DialogCloseButton, &MennyisegiEgysegFormX::ablakElhagyasa},
    };
    for (const Parancs& p : parancsok) {
        p.gomb->setIcon(style()->standardIcon(p.kep));
        forms::parancs(p.gomb, &QToolButton::clicked, this, p.futtat);
        forms::parancs(p.menu, &QAction::triggered, this, p.futtat);
    }
}

MennyisegiEgysegFormX::~MennyisegiEgysegFormX() = default;

void MennyisegiEgysegFormX::betoltes()
{
    kozepre();
    if (!TablakMegnyitasa(*this, [this] {
            m_egyseg->open(db::Database::open(QStringLiteral("polvex.qxb")), db::Source{kTabla, {}, {}, {}});
        }))
        return;
    // Levels 0 to 2 may type into the grid as soon as it is loaded; from 3 up it is read-only. The
    // level is read once here, while the commands ask for the right at each run.
    m_lista->setEditable(ertekek().jogszint() < 3);
}

bool MennyisegiEgysegFormX::vanAktualisSor() const
{
    return m_egyseg->isOpen() && m_egyseg->rs().hasCurrentRow();
}

void MennyisegiEgysegFormX::okMentes()
{
    if (!ModositasiJog(QStringLiteral("OK mentés")))
        return;
    KonyvjelzosMentes(valutaegyseg::MennyisegiEgysegMentes, *m_egyseg, {[this] { ujAdat(); }, {}});
    Services::prompts().setBusy(false);
}

void MennyisegiEgysegFormX::ujAdat()
{
    if (!ModositasiJog(QStringLiteral("Új adat")))
        return;
    // An empty row, stored at once; the user types its code and name.
    m_egyseg->addRow();
    Services::prompts().setBusy(false);
}

// Right, current row and confirmation are tested in this order, so nobody is asked to confirm a
// delete that could not start.
void MennyisegiEgysegFormX::torles()
{
    if (!ModositasiJog(valutaegyseg::MennyisegiEgysegTorles.funkcio))
        return;
    if (!vanAktualisSor()) {
        TorlesJelentes(valutaegyseg::MennyisegiEgysegNincsSor);
        return;
    }
    if (!TorlesMegerositessel(valutaegyseg::MennyisegiEgysegTorles))
        return;
    Prompts& prompts = Services::prompts();
    prompts.setBusy(true);
    const bool torolve = SorTorles(*m_egyseg, valutaegyseg::MennyisegiEgysegZarolt);
    m_lista->reload(); // the grid without the deleted row
    prompts.setBusy(false);
    if (!torolve)
        return;
    const db::Recordset& rs = m_egyseg->rs();
    // An emptied table leads either to a new row or out of the window.
    if (rs.recordCount() == 0) {
        prompts.beep();
        if (prompts.ask(QStringLiteral("Minden adat törölve (Deleted All)! Kér új adatot (New)?"), QStringLiteral("FIGYELEM!"),
                        Prompts::Buttons::YesNo, Prompts::Icon::Question) == Prompts::Answer::Yes)
            ujAdat();
        else
            ablakElhagyasa();
    } else if (rs.eof()) {
        m_egyseg->moveLast(); // the deleted row was the last
    }
}

// Goes through the table itself to build the text, so the user's position in the list is given up.
// Storing or deleting is not involved, hence no test of rights.
void MennyisegiEgysegFormX::nyomtatas()
{
    Prompts& prompts = Services::prompts();
    if (!vanAktualisSor()) {
        prompts.setBusy(false);
        prompts.beep();
        prompts.message(QStringLiteral("Nincs adat, vagy nem áll adatsoron!\nKattintson a táblázatba!"), QStringLiteral("FIGYELEM! ADATHIBA!"),
                        Prompts::Icon::Warning);
        return;
    }
    prompts.setBusy(true);
    // Lines are separated by a carriage return alone. Each row has one before and one after it, so
    // two neighbouring rows are a blank line apart.
    const QChar cr(13);
    QString szoveg = QStringLiteral("KÓD    MEGNEVEZÉS -            ") + regionalis::datumSzoveg(Services::clock().now().date());
    m_egyseg->moveFirst();
    const db::Recordset& rs = m_egyseg->rs();
    while (!rs.eof()) {
        // Code 5 with the name kg gives six spaces, then "5  --  kg".
        szoveg += cr + QStringLiteral("      ") + NullbolSzoveg(rs, kKod) + QStringLiteral("  --  ") + NullbolSzoveg(rs, kNev) + cr;
        // A failed step would leave eof false and the same row current, so the loop ends here
        // instead of repeating that row for ever.
        if (!m_egyseg->moveNext())
            break;
    }
    // The list stays past its last row until the user clicks into it.
    SzovegesListaNyomtatas(szoveg, {this, QStringLiteral("A nyomtató nincs készenlétben!"),
                                    QStringLiteral("FIGYELEM! ESZKÖZHIBA! Ellenőrizze a nyomtatót!"), true});
    prompts.setBusy(false);
}

void MennyisegiEgysegFormX::segedlet()
{
    SegedletMegnyitas(*this, valutaegyseg::MennyisegiEgysegSegedlet);
}

// Reached from the exit command and from torles when no new row is wanted. Unlike the title
// window, it removes no empty rows before closing.
void MennyisegiEgysegFormX::ablakElhagyasa()
{
    KilepesLezaras(*this, valutaegyseg::MennyisegiEgysegKilepes);
}

} // namespace polvex
