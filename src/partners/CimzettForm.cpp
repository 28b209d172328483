/*
 * Keeps the register of recipients in bound boxes and a list over the shared m_partnerek, with
 * adding, saving, deleting, renumbering and printing. letrehozas must bind and wire the controls
 * before betoltes connects the data and moves to the first row. Adding and renumbering write the
 * record number themselves, while saving stores what was typed into the current row. Kilepes
 * stores pending typing before it asks about the full check, and a failure there keeps the window
 * open.
 */
#include "partners/CimzettForm.h"
#include "ui_CimzettForm.h"

#include "common/DobozRutinok.h"
#include "common/Jogosultsag.h"
#include "partners/PartnerKeresesek.h"
#include "common/PartnerLista.h"
#include "partners/PartnerTagok.h"
#include "partners/TeljesEllenorzes.h"
#include "platform/db/Criteria.h"
#include "platform/db/DbError.h"
#include "platform/desktop/Services.h"
#include "platform/forms/DataControl.h"
#include "platform/forms/RecordsetModel.h"
#include "shell/Naplo.h"
#include "shell/ProgramErtekek.h"
#include "platform/forms/Vedelem.h"

namespace polvex {

using desktop::Prompts;
using desktop::Services;

namespace {
// Names the field that starts empty in a new row and the one handed to the full check on leaving.
const QString kNev = QStringLiteral("CimNev");

const PartnerAblakTerv kTerv{QStringLiteral("Cimzett"), QStringLiteral("kitarol.mdb"), QStringLiteral("Címzett"),
                             &partner::Cimzett, &partner::CimzettDBGrid1, &partner::CimzettDBGrid2};
} // namespace

CimzettForm::CimzettForm(QWidget* parent) : PartnerAblak(kTerv, parent), ui(std::make_unique<Ui::CimzettForm>())
{
    ui->setupUi(this);
    setFixedSize(size());
}

// Defined where the Ui class is complete, as the unique_ptr member has to delete it.
CimzettForm::~CimzettForm() = default;

void CimzettForm::letrehozas()
{
    SetQui(1);

    const QList<QPair<QLineEdit*, const char*>> dobozok{
        {ui->Text1, "recordID"},           {ui->Text2, "CimNev"},
        {ui->Text3, "CimIrszam"},          {ui->Text4, "CimSzekhely"},
        {ui->Text5, "CimCim"},             {ui->Text6, "CimTelefon"},
        {ui->Text7, "CimFax"},             {ui->Text8, "CimMobil"},
        {ui->Text9, "CimAdoszam"},         {ui->Text10, "CimSzamlaszam"},
        {ui->Text11, "Kapcsolattartó"},    {ui->Text12, "SzamlazasSzekhelye"},
        {ui->Text13, "SzamlazasIrszama"},  {ui->Text14, "SzamlazasCime"},
        {ui->Text15, "VevoKodja"}};
    // The field names are converted from UTF-8 because some, such as Kapcsolattartó, hold accented
    // letters.
    for (const auto& [doboz, mezo] : dobozok)
        m_partnerek->bind(doboz, QString::fromUtf8(mezo));
    m_partnerek->bind(ui->Label14, QStringLiteral("CimOrszag"));
    // Every column in table order, headed by its name.
    partnerVezerlok({ui->DBGrid1, ui->DBGrid2, ui->keres, ui->Command1, ui->Cimzett,
                     QString(45, QLatin1Char(' ')) + QStringLiteral("Címzettek, vevők"), {}, {}});

    // Each box under the rule of the field it shows.
    const auto sor = [this](QLineEdit* d) { return Doboz(d).mezo(*m_partnerek, QStringLiteral("Címzett")); };
    QList<Doboz> tabla;
    for (QLineEdit* d : {ui->Text2, ui->Text4, ui->Text5, ui->Text6, ui->Text7, ui->Text8, ui->Text9, ui->Text10,
                         ui->Text11, ui->Text12, ui->Text13, ui->Text14, ui->Text15})
        tabla.append(sor(d));
    tabla.append(sor(ui->Text3).kijelol(Kijeloles::TeljesKattintasra));
    tabla.append(Doboz(ui->DBGrid1));
    tabla.append(Doboz(ui->DBGrid2));
    // The box helper is reset once here and not kept, unlike in the supplier window, which resets
    // its own at loading.
    DobozRutinok::telepit(this, tabla)->alaphelyzet();

    forms::parancs(ui->UjAdat, &QAction::triggered, this, &CimzettForm::UjCimzett);
    forms::parancs(ui->CimzettTorol, &QAction::triggered, this, &CimzettForm::torles);
    forms::parancs(ui->CimSzerviz, &QAction::triggered, this, &CimzettForm::Atszamozas);
    forms::parancs(ui->CimzettNyom, &QAction::triggered, this, &CimzettForm::nyomtatas);
    forms::parancs(ui->Command4, &QPushButton::clicked, this, &CimzettForm::mentes);
    forms::parancs(ui->Kilepes, &QPushButton::clicked, this, &CimzettForm::Kilepes);
}

void CimzettForm::betoltes()
{
    kozepre();
    if (!adatkapcsolatok())
        return;
    const bool csakOlvas = csakOlvasas({ui->Text1});
    // The list itself can be edited, so it has to follow the same right as the boxes.
    m_lista->setEditable(!csakOlvas);
    // Only at the opening: the first row, or a seeded row numbered 1 in an empty register.
    if (!csakOlvas)
        uresTorzsInditas(HianyzoAzonosito::NincsSzam, {});
    // Runs for read-only users too, so every opening starts from the first row.
    m_partnerek->moveFirst();
    Services::prompts().setBusy(false);
}

void CimzettForm::aktivalas()
{
    // The country list is hidden again at each activation, not only at the first.
    ui->DBGrid2->hide();
    Services::prompts().setBusy(false);
}

// Sorts the register, adds a numbered row with an empty name, finds it again by its number and
// puts the cursor in the name box. The audit record is written only when the row has been found.
void CimzettForm::UjCimzett()
{
    auto& prompts = Services::prompts();
    if (!ModositasiJog(QStringLiteral("Új címzett")))
        return;
    prompts.setBusy(true);
    // Every exit after this point goes through vege, or the list would stay hidden and the busy
    // pointer would remain.
    auto vege = [&] {
        prompts.setBusy(false);
        ui->DBGrid1->show();
    };
    if (sorok() > 0) {
        ui->DBGrid1->hide();
        // Pending typing that cannot be stored ends the command before a row is added.
        if (!szamSorrend())
            return vege();
    }
    db::Recordset& rs = m_partnerek->rs();
    // Two outcomes have to be told apart: hozzaadva is false when the insertion failed, while an
    // empty uj means that it ran but gave no number.
    std::optional<qint64> uj;
    const bool hozzaadva = ZarolasKezeles(partner::Zarolt, [&] {
        uj = KovetkezoAzonosito(rs, kAzonositoOszlop, HianyzoAzonosito::NincsSzam, {{kNev, QString(QLatin1String(""))}});
    });
    if (!hozzaadva) {
        m_partnerek->refresh();
        return vege();
    }
    // NincsSzam makes this case possible: no number could be given, so there is no row to look for
    // and the user is told to check the data.
    if (!uj) {
        prompts.setBusy(false);
        prompts.beep();
        prompts.message(QStringLiteral("Nincs ID azonosító! Ellenőrizze az adatokat vagy szervizelje!"),
                        QStringLiteral("FIGYELEM! HIBA!"), Prompts::Icon::Warning);
        return vege();
    }
    m_partnerek->refresh();
    // The refresh may leave another row current, so the new one is looked up by the number just
    // given. If it is not found, the command ends with a beep and no audit record.
    if (m_partnerek->find(db::Criteria::equals(kAzonositoOszlop, *uj), forms::DataControl::Find::First)
        != forms::DataControl::FindResult::Found) {
        prompts.setBusy(false);
        prompts.beep();
        return vege();
    }
    naplo(naplo::CimzettUj, QStringLiteral("Új beszállító felvitele"));
    prompts.setBusy(false);
    ui->Text2->setFocus();
    vege();
}

void CimzettForm::mentes()
{
    auto& prompts = Services::prompts();
    // Saving in an empty register does not add a row. It tells the user to add data after leaving
    // and goes straight to the closing step, without the questions of Kilepes.
    if (sorok() == 0) {
        prompts.setBusy(false);
        prompts.beep();
        prompts.message(QStringLiteral("A kilépés után vihető fel adat ismét!"), QStringLiteral("FIGYELEM! Még üres a törzs!"),
                        Prompts::Icon::Warning);
        KilepesLezaras(*this, partner::CimzettKilepes);
        return;
    }
    if (!ModositasiJog(QStringLiteral("OK-Mentés")))
        return;
    prompts.setBusy(true);
    db::Recordset& rs = m_partnerek->rs();
    // Stays false when there is no current row; only the two storing branches can set it, so the
    // audit record below cannot follow a save that did not happen.
    bool mentve = false;
    if (!rs.hasCurrentRow())
        ZarolasKezeles(partner::Zarolt);
    else if (m_partnerek->hasPendingEdits())
        mentve = m_partnerek->storePending(); // a failure is told by the lock message
    else
        mentve = sorTarolasa([](db::Recordset&) {}); // nothing typed: the row is locked and stored all the same
    // The audit record follows the stored row only.
    if (mentve)
        naplo(naplo::CimzettMentes, QStringLiteral("Címzet adatmentés (saját törzs)"));
    prompts.setBusy(false);
}

void CimzettForm::torles()
{
    // The empty register is tested first, so the question of rights is not raised when there is
    // nothing to delete.
    if (sorok() == 0 || !PartnerTorlesJog())
        return;
    if (TorlesMegerositessel(partner::CimzettTorol))
        SorTorles(*m_partnerek, partner::Zarolt);
}

// Gives the rows new numbers from 1 in the order they stand in, so 3, 7, 9 become 1, 2, 3. Numbers
// noted elsewhere are not changed here, which is why the user must confirm.
void CimzettForm::Atszamozas()
{
    auto& prompts = Services::prompts();
    if (sorok() == 0 || !ModositasiJog(QStringLiteral("Szerviz (ID)")))
        return;
    prompts.beep();
    if (prompts.ask(QStringLiteral("Újra generáljuk az ID-ket? Biztos benne?"),
                    QStringLiteral("FIGYELEM! A művelet kihatással lehet a nyilvántartás egészére!"))
        != Prompts::Answer::Yes)
        return;
    prompts.setBusy(true);
    qint64 szamlalo = 1;
    // An unsuccessful first move leaves halad false and the loop does not start.
    bool halad = m_partnerek->moveFirst();
    db::Recordset& rs = m_partnerek->rs();
    while (halad && !rs.eof()) {
        // A row that cannot be stored ends the renumbering there: the rows
        // before it keep their new numbers, it and the rest their old ones.
        if (!sorTarolasa([&](db::Recordset& sor) { sor.setValue(kAzonositoOszlop, szamlalo); }))
            break;
        // Counted up only after the row is stored, so the numbers given have no gaps.
        ++szamlalo;
        halad = m_partnerek->moveNext();
    }
    prompts.setBusy(false);
}

void CimzettForm::nyomtatas()
{
    LaponkentiNyomtatas(CimzettLista(*this, *m_partnerek));
}

// Leaves in a fixed order: store the typing, offer the check, close. Declining the check, or
// lacking the right to it, still leads to the closing step.
void CimzettForm::Kilepes()
{
    auto& prompts = Services::prompts();
    SetQui(0);
    // The typing goes first: values that cannot be stored are told once,
    // and keep the window open on them before anything is asked; the
    // check's sort would otherwise meet the same lock again.
    if (!KilepesiMentes(*this, partner::CimzettKilepes))
        return;
    // Users of level 3 and above are not asked, as in the supplier window. The sort runs only
    // after a Yes, and if it fails the check is skipped but the window still closes.
    if (sorok() > 0 && ertekek().jogszint() < 3) {
        prompts.beep();
        if (prompts.ask(QStringLiteral("Kéri az adatok teljes ellenőrzését?"), QStringLiteral("Ellenőrzés..."))
                == Prompts::Answer::Yes
            && szamSorrend()) {
            ui->DBGrid1->hide();
            prompts.setBusy(true);
            // A check that returns false is passed to ZarolasKezeles without an action and does
            // not stop the exit.
            if (!TeljesEllenorzes(*m_partnerek, kNev))
                ZarolasKezeles(partner::Zarolt);
        }
    }
    // The flag covers the closing step alone here; the storing and the sort above run with it
    // down.
    m_tarolasCsendben = true;
    KilepesLezaras(*this, partner::CimzettKilepes);
    m_tarolasCsendben = false;
}

} // namespace polvex
