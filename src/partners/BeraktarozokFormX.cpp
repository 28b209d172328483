/*
 * Keeps the supplier register in bound boxes beside a list, both fed by the shared m_partnerek, so
 * the commands work on its current row. letrehozas binds the boxes and wires the commands;
 * betoltes then connects the data and gives an empty register its first row if the user may change
 * data. Saving, adding and deleting ask for the user's rights before they touch a row. Kilepes is
 * the way out for the menu, the toolbar and the close box: it stores pending typing first, may run
 * the full check, and then hands over to KilepesLezaras.
 */
#include "partners/BeraktarozokFormX.h"
#include "ui_BeraktarozokFormX.h"

#include "common/DobozRutinok.h"
#include "common/FotoBetoltes.h"
#include "common/Jogosultsag.h"
#include "common/KovetkezoAzonosito.h"
#include "common/RacsOszlopSzabaly.h"
#include "partners/PartnerKeresesek.h"
#include "common/PartnerLista.h"
#include "partners/PartnerTagok.h"
#include "partners/TeljesEllenorzes.h"
#include "platform/db/DbError.h"
#include "platform/desktop/Services.h"
#include "platform/forms/DataControl.h"
#include "platform/forms/RecordsetModel.h"
#include "shell/Naplo.h"
#include "shell/ProgramErtekek.h"

#include <QStyle>
#include <QTextEdit>
#include <QtMath>
#include "platform/forms/Vedelem.h"

namespace polvex {

using desktop::Prompts;
using desktop::Services;

namespace {
// The same field receives the empty name of a seeded row in betoltes and is handed to the full
// check in Kilepes.
const QString kNev = QStringLiteral("BerNev");

// Passed to the PartnerAblak constructor, so the base knows the window name, database file and
// table before letrehozas runs.
const PartnerAblakTerv kTerv{QStringLiteral("Beraktarozok"), QStringLiteral("betarol.mdb"), QStringLiteral("beraktar"),
                             &partner::Beszallito, &partner::BeraktarozokDBGrid1, &partner::BeraktarozokDBGrid2};

// The list's columns and their headings.
const QStringList kOszlopok{"BerNev", "BerIrszam", "BerSzekhely", "BerCim", "BerTelefon", "BerFax", "BerMobil",
                            "BerAdoszam", "BerSzamlaszam", "recordID", "Kapcsolattartó", "BerOrszag", "UgyfelStatus"};
// Headings pair with kOszlopok by position, 13 of each, so a column added or moved there needs the
// same change here.
const QStringList kFejlecek{"Név", "Ir.szám", "Székhely", "Cím", "Telefon", "Fax", "Mobil", "Adószám", "Számlaszám",
                            "recordID", "Kapcsolattartó", "Országjel", "Status"};

} // namespace

BeraktarozokFormX::BeraktarozokFormX(QWidget* parent)
    : PartnerAblak(kTerv, parent), ui(std::make_unique<Ui::BeraktarozokFormX>())
{
    ui->setupUi(this);
    // The status legend stands whole on its one line.
    QTextEdit& jelmagyarazat = *ui->RichTextBox1;
    const QFontMetrics fm(jelmagyarazat.font());
    // Margin and frame count on both sides, hence the factor 2. A margin of 3.5 is rounded up to
    // 4, and with a frame of 1 the result is 2 * (4 + 1) = 10 pixels.
    const int keret = 2 * (qCeil(jelmagyarazat.document()->documentMargin()) + jelmagyarazat.frameWidth());
    jelmagyarazat.setFixedHeight(fm.lineSpacing() + keret);
    // One average character of slack is added to the measured text, so the legend does not wrap at
    // the very edge.
    jelmagyarazat.setMinimumWidth(fm.horizontalAdvance(jelmagyarazat.toPlainText()) + keret + fm.averageCharWidth());
    // The window size is frozen last, after the legend has its final measures.
    setFixedSize(size());
}

// Defined here because unique_ptr needs the complete Ui class to delete it, and the header only
// declares that class.
BeraktarozokFormX::~BeraktarozokFormX() = default;

void BeraktarozokFormX::letrehozas()
{
    SetQui(1);

    const QList<QPair<QLineEdit*, const char*>> dobozok{
        {ui->Text1, "recordID"},      {ui->Text2, "BerNev"},         {ui->Text3, "BerIrszam"},
        {ui->Text4, "BerSzekhely"},   {ui->Text5, "BerCim"},         {ui->Text6, "BerTelefon"},
        {ui->Text7, "BerFax"},        {ui->Text8, "BerMobil"},       {ui->Text14, "EMail"},
        {ui->Text9, "BerAdoszam"},    {ui->Text10, "BerSzamlaszam"}, {ui->Text11, "Kapcsolattartó"},
        {ui->Text12, "UgyfelStatus"}, {ui->Text13, "FotoPath"}};
    for (const auto& [doboz, mezo] : dobozok)
        m_partnerek->bind(doboz, QString::fromUtf8(mezo));
    m_partnerek->bind(ui->Label14, QStringLiteral("BerOrszag"));
    partnerVezerlok({ui->DBGrid1, ui->DBGrid2, ui->keres, ui->Command1, ui->Beraktarozok,
                     QString(58, QLatin1Char(' ')) + QStringLiteral("Beszállítók"), kOszlopok, kFejlecek});
    RacsOszlopSzabalyFelszerel(ui->DBGrid2, racsszabaly::BeszallitoOrszag);

    // Focus colours and key filters; the supplier list has colours of its own,
    // and the country code shows in capitals once the country list is left.
    // Each box under the rule of the field it shows.
    const auto sor = [this](QLineEdit* d) { return Doboz(d).mezo(*m_partnerek, QStringLiteral("beraktar")); };
    QList<Doboz> tabla;
    for (QLineEdit* d : {ui->Text2, ui->Text4, ui->Text5, ui->Text6, ui->Text7, ui->Text8, ui->Text14, ui->Text9,
                         ui->Text10, ui->Text11, ui->Text13, ui->Text12})
        tabla.append(sor(d));
    // The postal code box stands apart from the loop because it alone gets this click selection
    // rule.
    tabla.append(sor(ui->Text3).kijelol(Kijeloles::TeljesKattintasra));
    tabla.append(Doboz(ui->DBGrid1).fokuszSzinnel(szinek::sarga()).nyugalmiSzinnel(szinek::vilagosSarga()));
    // The capitals are written into the bound label when the focus leaves the country list, not
    // while a country is being chosen.
    tabla.append(Doboz(ui->DBGrid2).elhagyaskor([this] { ui->Label14->setText(ui->Label14->text().toUpper()); }));
    m_dobozok = DobozRutinok::telepit(this, tabla);

    // Commands: menu items and the toolbar buttons beside them.
    const QList<std::tuple<QAction*, QToolButton*, void (BeraktarozokFormX::*)(), QStyle::StandardPixmap>> parancsok{
        {ui->OKMentes, ui->Command4, &BeraktarozokFormX::mentes, QStyle::SP_DialogSaveButton},
        {ui->UjAdat, ui->Command3, &BeraktarozokFormX::UjBeszallito, QStyle::SP_FileIcon},
        {ui->BeszallTorol, ui->Command5, &BeraktarozokFormX::torles, QStyle::SP_TrashIcon},
        {ui->AdatAtAd, ui->Command2, &BeraktarozokFormX::BeszallitoAtadas, QStyle::SP_ArrowRight},
        {ui->BeszNyom, ui->Command6, &BeraktarozokFormX::nyomtatas, QStyle::SP_FileDialogDetailedView},
        {ui->Kilepes, ui->KilepesGomb, &BeraktarozokFormX::Kilepes, QStyle::SP_DialogCloseButton}};
    // Each row ties a menu item and its button to one method, so both routes run the same checks.
    // A new command needs only a new row here.
    for (const auto& [menu, gomb, parancs, kep] : parancsok) {
        forms::parancs(menu, &QAction::triggered, this, parancs);
        forms::parancs(gomb, &QToolButton::clicked, this, parancs);
        gomb->setIcon(style()->standardIcon(kep));
    }
    ui->Command2->setStyleSheet(QStringLiteral("background-color: #ff8000;"));
    ui->Command1->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));

    // A click in the list loads the picture, while a repositioning of the data only refreshes the
    // number box.
    forms::parancs(ui->DBGrid1, &QTableView::clicked, this, &BeraktarozokFormX::kepLepes);
    forms::parancs(m_partnerek, &forms::DataControl::repositioned, this, &BeraktarozokFormX::azonositoMutatasa);
}

void BeraktarozokFormX::betoltes()
{
    kozepre();
    // Without the connection nothing below runs, since the seeding needs an open register.
    if (!adatkapcsolatok())
        return;
    // A hand-over left from an earlier visit is dropped, so that what is found there later comes
    // from this opening.
    ertekek().BeszallitoAtadas.elvet();
    ui->ProgressBar1->hide();
    m_dobozok->alaphelyzet();
    // A user who may not change data sees the register as it is, unseeded.
    if (!csakOlvasas({ui->Text1}))
        uresTorzsInditas(HianyzoAzonosito::Nulla, {{kNev, QString(QLatin1String(""))}});
    // Called directly as well as by signal, so a register that opened without a current row shows
    // its dash at once.
    azonositoMutatasa();
    Services::prompts().setBusy(false);
}

void BeraktarozokFormX::aktivalas()
{
    kepLepes();
}

void BeraktarozokFormX::azonositoMutatasa()
{
    // The open test must come first, as the row is asked of the recordset only once there is one.
    if (m_partnerek->isOpen() && !m_partnerek->rs().hasCurrentRow())
        ui->Text1->setText(QStringLiteral("-"));
}

void BeraktarozokFormX::kepLepes()
{
    // With no rows the call does nothing, and the picture shown before stays.
    if (sorok() > 0)
        FotoBetoltes(*ui->Image1, ui->Text13->text());
}

void BeraktarozokFormX::mentes()
{
    if (!ModositasiJog(QStringLiteral("OK-mentés")))
        return;
    // The two callbacks let the shared save routine go on to a new supplier or to the exit. The
    // window may therefore have changed by the time it returns, which is why the rows are counted
    // again below.
    const MentesEredmeny e = KonyvjelzosMentes(partner::BeraktarozokMentes, *m_partnerek,
                                               {[this] { UjBeszallito(); }, [this] { Kilepes(); }});
    if (e != MentesEredmeny::UresLista && sorok() > 0)
        kepLepes();
}

void BeraktarozokFormX::UjBeszallito()
{
    auto& prompts = Services::prompts();
    if (!ModositasiJog(QStringLiteral("Új adat")))
        return;
    // An empty register has nothing to sort or store, so the ordering step is skipped and the
    // first row can still be added.
    if (sorok() > 0 && !szamSorrend())
        return; // the typed values could not be stored: reported, nothing added
    db::Recordset& rs = m_partnerek->rs();
    // ZarolasKezeles runs the insertion and returns whether it succeeded; a failure is remembered
    // until after the refresh.
    const bool hozzaadva = ZarolasKezeles(partner::Zarolt, [&] {
        KovetkezoAzonosito(rs, kAzonositoOszlop, HianyzoAzonosito::Nulla);
    });
    // The bookmark is taken before the refresh because it is the only handle on the new row. The
    // refresh runs even after a failed insertion, so the list again shows what is stored.
    const db::Recordset::Bookmark uj = rs.lastModified();
    m_partnerek->refresh();
    if (!hozzaadva)
        return;
    // If the bookmark no longer leads to a row, the last one is taken instead.
    if (!m_partnerek->moveToBookmark(uj))
        m_partnerek->moveLast();
    ui->ProgressBar1->hide();
    kepLepes();
    ui->Text2->setFocus();
    naplo(naplo::BeszallitoUj, QStringLiteral("Új beszállító felvitele"));
    prompts.setBusy(false);
}

void BeraktarozokFormX::torles()
{
    auto& prompts = Services::prompts();
    if (sorok() == 0)
        return;
    if (!PartnerTorlesJog())
        return;
    if (TorlesMegerositessel(partner::BeszallTorol)) {
        SorTorles(*m_partnerek, partner::Zarolt);
        // Deleting the only row leaves nothing to show, so the user chooses between a new supplier
        // and leaving. Both paths end here, without the picture step below.
        if (sorok() == 0) {
            prompts.setBusy(false);
            prompts.beep();
            if (prompts.ask(QStringLiteral("Minden adat törölve (Deleted All)! Kér új adatot (New)?"),
                            QStringLiteral("FIGYELEM!"))
                == Prompts::Answer::Yes) {
                UjBeszallito();
            } else {
                prompts.setBusy(false);
                Kilepes();
            }
            return;
        }
        // Deleting the last row can leave the position past the end. With five rows, deleting the
        // fifth makes the fourth current.
        if (m_partnerek->rs().eof())
            m_partnerek->moveLast();
    }
    // Also reached when the user declines the deletion; the picture is then simply loaded again.
    kepLepes();
}

void BeraktarozokFormX::BeszallitoAtadas()
{
    auto& prompts = Services::prompts();
    ProgramErtekek& pe = ertekek();
    if (sorok() > 0 && m_partnerek->rs().hasCurrentRow()) {
        // The values come from the boxes, not from the recordset, so typing not yet stored is
        // handed over too. The order is name, postal code, seat, address, telephone, and the
        // receiver depends on it.
        pe.BeszallitoAtadas.atad({ui->Text2->text(), ui->Text3->text(), ui->Text4->text(), ui->Text5->text(),
                                  ui->Text6->text()});
    } else {
        // A failed hand-over also clears an earlier one, so the receiver cannot pick up a supplier
        // chosen before.
        pe.BeszallitoAtadas.elvet();
        prompts.setBusy(false);
        prompts.beep();
        prompts.message(QStringLiteral("Nincs adat vagy nem áll adatsoron!"), QStringLiteral("FIGYELEM! KEZELŐI HIBA!"),
                        Prompts::Icon::Warning);
    }
    prompts.setBusy(false);
}

void BeraktarozokFormX::nyomtatas()
{
    LaponkentiNyomtatas(BeszallitoLista(*this, *m_partnerek));
}

void BeraktarozokFormX::Kilepes()
{
    auto& prompts = Services::prompts();
    SetQui(0);
    // A closed or empty register skips the storing and the check and goes straight to the closing
    // step.
    if (m_partnerek->isOpen() && sorok() > 0) {
        // The typing goes first, as the recipient window's exit stores it: a
        // row deleted meanwhile is told as such and keeps nothing; a lock or
        // a refused value is told with the lock or the value's message, and
        // the window stays open on the typing, to store it once the lock
        // has ended. Only a reading that fails is the refresh's failure.
        if (!KilepesiMentes(*this, partner::BeraktarozokKilepes))
            return;
        prompts.setBusy(true);
        ui->ProgressBar1->setMinimum(0);
        ui->ProgressBar1->setValue(0);
        ui->ProgressBar1->show();
        // Raised only after KilepesiMentes has passed, so that step still runs with the flag down.
        // It stays up through the refresh, the sort, the check and the closing.
        m_tarolasCsendben = true;
        // A failed refresh is reported but does not hold the window open; only the sort and the
        // check are left out.
        if (!m_partnerek->refresh()) {
            prompts.setBusy(false);
            prompts.beep();
            prompts.message(QStringLiteral("Ellenőrizze majd az adatokat!"), QStringLiteral("FIGYELEM! FRISSÍTÉSI HIBA!"),
                            Prompts::Icon::Critical);
        } else {
            szamSorrend();
            ui->DBGrid1->hide();
            // Checking changes data: a user who may not change it is not asked.
            if (ertekek().jogszint() < 3) {
                prompts.beep();
                if (prompts.ask(QStringLiteral("Kéri az adatok teljes ellenőrzését?"), QStringLiteral("Ellenőrzés..."))
                    == Prompts::Answer::Yes) {
                    // The maximum is the row count and the callback passes the progress made, so
                    // 50 of 200 fills a quarter of the bar.
                    ui->ProgressBar1->setMaximum(m_partnerek->rs().recordCount());
                    // When the check returns false, ZarolasKezeles is called with no action to
                    // run, and the exit goes on.
                    if (!TeljesEllenorzes(*m_partnerek, kNev, [this](int kesz) { ui->ProgressBar1->setValue(kesz); }))
                        ZarolasKezeles(partner::Zarolt);
                }
            }
        }
        ui->ProgressBar1->hide();
    }
    KilepesLezaras(*this, partner::BeraktarozokKilepes);
    m_tarolasCsendben = false;
}

} // namespace polvex
