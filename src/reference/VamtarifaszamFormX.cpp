/*
 * Edits the tariff table through a grid and three text boxes that share one data control, so they
 * all follow the same current row. The constructor ties the boxes, grid and commands to that
 * control; betoltes then opens the tables, picks the starting row and allows or bars typing by the
 * user's level. Commands that save, add, delete, search or leave store the open grid edit first,
 * because they go on to use or move the current row. The bookmark of the row in use is kept in the
 * shared program values, and the hand-over to other windows passes through there too.
 */
#include "reference/VamtarifaszamFormX.h"
#include "ui_VamtarifaszamFormX.h"

#include "common/DobozRutinok.h"
#include "common/Jogosultsag.h"
#include "common/KeresoKerdes.h"
#include "common/KilepesLezaras.h"
#include "common/KonyvjelzosMentes.h"
#include "common/OszlopRendezes.h"
#include "common/SegedletMegnyitas.h"
#include "common/TablakMegnyitasa.h"
#include "common/TorlesMegerositessel.h"
#include "common/ZarolasKezeles.h"
#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "platform/desktop/Services.h"
#include "platform/forms/DataControl.h"
#include "platform/forms/RecordsetModel.h"
#include "shell/MezoSegedek.h"
#include "shell/ProgramErtekek.h"

#include <QHeaderView>
#include "platform/forms/Vedelem.h"

namespace polvex {

using desktop::Services;
using Ikon = desktop::Prompts::Icon;

namespace {

const QString kAblak = QStringLiteral("VamtarifaszamFormX");
const QString kTabla = QStringLiteral("Vámtarifaszám");
const QString kSzam = QStringLiteral("Vámtarifaszám");
const QString kJavitas = QStringLiteral("Javítás");


const KonyvjelzosMentesTag kMentes{kAblak, QStringLiteral("OK-ment"), QStringLiteral("Vamtarifaszam")};
const KilepesLezarasTag kKilepes{kAblak, {{QStringLiteral("Vamtarifaszam")}, {QStringLiteral("Regisztrálás")}}};
const OszlopRendezesTag kRendezes{kAblak, QStringLiteral("DBGrid1")};
const SegedletTag kSegedlet{kAblak, QStringLiteral("Segédlet"), QStringLiteral("VamtarifaszamFormX")};
const TorlesMegerositesselTag kTorles{
    QStringLiteral("Törlés"), {{QStringLiteral("Biztosan törli a kijelölt sort?"), QStringLiteral("FIGYELEM! Törlés!")}}};

const KeresoKerdesTag kKeresesSzamra{QStringLiteral("Kérem a vámtarifaszámot:"),
                                     QStringLiteral("Keresés vámtarifaszámra"),
                                     kSzam,
                                     KeresoKerdesTag::Irany::Elso,
                                     QStringLiteral("Nincs ilyen vámtarifaszám! Keressen újra, vagy tallózzon a listában!"),
                                     Ikon::Information,
                                     QStringLiteral("Keresés vámtarifaszámra"),
                                     true,
                                     true,
                                     KeresoKerdesTag::Feltetel::AktualisSor};
const KeresoKerdesTag kKeresesMegnevezesre{
    QStringLiteral("Kérem a tarifális megnevezést:"),
    QStringLiteral("Keresés megnevezésre"),
    QStringLiteral("Tarifális megnevezés"),
    KeresoKerdesTag::Irany::Elso,
    QStringLiteral("Nincs ilyen tarifális megnevezés! Keressen újra, vagy tallózzon a listában!"),
    Ikon::Information,
    QStringLiteral("Keresés tarifális megnevezésre"),
    true,
    true,
    KeresoKerdesTag::Feltetel::AktualisSor};


// A tariff row that cannot be added, stored or deleted: the lock message the
// article window also shows.
const ZarolasUzenet& kZarolt = zarolas::CikkZarolt;

} // namespace

VamtarifaszamFormX::VamtarifaszamFormX(QWidget* parent)
    : forms::Ablak(parent), ui(std::make_unique<Ui::VamtarifaszamFormX>()),
      Vamtarifaszam(new forms::DataControl(QStringLiteral("Vamtarifaszam"), this)),
      Regisztralas(new forms::DataControl(QStringLiteral("Regisztrálás"), this)), m_racs(nullptr)
{
    // Must come before everything below, which reaches into the widgets it creates; the fixed size
    // taken afterwards is the designed one.
    ui->setupUi(this);
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);
    setWindowFlag(Qt::WindowMinimizeButtonHint, false);
    setFixedSize(size());

    m_racs = new forms::RecordsetModel(Vamtarifaszam, this);
    // Two parallel lists matched by position, the field names first and their headings second; a
    // column added to one needs its partner at the same place in the other.
    m_racs->setColumns({kSzam, QStringLiteral("Érvényesség dátumtól"), QStringLiteral("Érvényesség dátumig"),
                        QStringLiteral("VamtariafaszámÉrvID"), QStringLiteral("Tarifális megnevezés"),
                        QStringLiteral("KulonosMertekegyseg")},
                       {QStringLiteral("Vámtarifaszám"), QStringLiteral("Érvényesség dátumtól"),
                        QStringLiteral("Érvényesség dátumig"), QStringLiteral("VamtariafaszámÉrvID"),
                        QStringLiteral("Tarifális megnevezés"), QStringLiteral("Különös mértékegység")});
    m_racs->attach(ui->DBGrid1);
    ui->DBGrid1->verticalHeader()->setVisible(true); // the row selectors
    ui->Vamtarifaszam->setControl(Vamtarifaszam);
    ui->Vamtarifaszam->setCaption(QStringLiteral("Vámtarifaszám törzs"));
    Vamtarifaszam->bind(ui->Text1, kSzam);
    Vamtarifaszam->bind(ui->Text2, QStringLiteral("Tarifálismegnevezés"));
    Vamtarifaszam->bind(ui->Text3, QStringLiteral("KulonosMertekegyseg"));

    // Each box under the rule of the field it shows (digits only in the
    // number box); no focus colours here.
    DobozRutinok::telepit(this, {Doboz(ui->Text1).szinezesNelkul().mezo(*Vamtarifaszam, kTabla),
                                 Doboz(ui->Text2).szinezesNelkul().mezo(*Vamtarifaszam, kTabla),
                                 Doboz(ui->Text3).szinezesNelkul().mezo(*Vamtarifaszam, kTabla)});

    // One row per command, so that the menu item and its button run the same method. The two
    // searches have no button and carry nullptr there, which the loop tests before connecting.
    const struct {
        QAction* menu;
        QAbstractButton* gomb;
        void (VamtarifaszamFormX::*parancs)();
    } parancsok[] = {
        {ui->OKment, ui->OKE, &VamtarifaszamFormX::okMent},
        {ui->UjVam, ui->Command1, &VamtarifaszamFormX::UjVamtarifaszam},
        {ui->Torles, ui->Command2, &VamtarifaszamFormX::torles},
        {ui->AdatAtadaS, ui->Command3, &VamtarifaszamFormX::VtszAtadas},
        {ui->vt09, nullptr, &VamtarifaszamFormX::KeresesSzamra},
        {ui->vt10, nullptr, &VamtarifaszamFormX::KeresesMegnevezesre},
        {ui->Segedlet, ui->Command4, &VamtarifaszamFormX::segedlet},
        {ui->Kilepes, ui->Kilepesgomb, &VamtarifaszamFormX::Kilepes},
    };
    for (const auto& p : parancsok) {
        forms::parancs(p.menu, &QAction::triggered, this, p.parancs);
        if (p.gomb)
            forms::parancs(p.gomb, &QAbstractButton::clicked, this, p.parancs);
    }

    // The open cell edit is stored before the sort rearranges the rows under it.
    forms::parancs(m_racs, &forms::RecordsetModel::headerClicked, this, [this](int, const QString& mezo) {
        m_racs->storeOpenEdit();
        OszlopRendezes(kRendezes, *Vamtarifaszam, mezo, db::Source{kTabla, {}, {}, {}});
    });
    // A click in the grid also renews the shared bookmark, so it follows the row the user picks
    // and not just the saves and deletions.
    forms::parancs(ui->DBGrid1, &QAbstractItemView::clicked, this, [this] {
        ui->Label1->setText(kJavitas);
        konyvjelzo();
    });
    // Store failures signalled by the control end up here, so UjVamtarifaszam needs no message of
    // its own when addRow fails.
    forms::parancs(Vamtarifaszam, &forms::DataControl::storeFailed, this, [](const db::DbError& e) { ZarolasKezeles(kZarolt, e); });
}

// Defined here and not in the header, because unique_ptr can delete the Ui class only where its
// full definition is known.
VamtarifaszamFormX::~VamtarifaszamFormX() = default;

void VamtarifaszamFormX::letrehozas()
{
    kozepre();
}

// Opens just what is closed: betoltes closes the tariff list alone, so on a later visit the
// registration table may still be open and is then left as it is. Returns false when opening
// fails, and betoltes stops on that.
bool VamtarifaszamFormX::listaMegnyitasa()
{
    if (Vamtarifaszam->isOpen() && Regisztralas->isOpen())
        return true;
    return TablakMegnyitasa(*this, [this] {
        if (!Vamtarifaszam->isOpen())
            Vamtarifaszam->open(db::Database::open(QStringLiteral("betarol.mdb")), db::Source{kTabla, {}, {}, {}});
        if (!Regisztralas->isOpen())
            Regisztralas->open(db::Database::open(QStringLiteral("regiszt.mdb")),
                               db::Source{QStringLiteral("Regisztrálás"), {}, {}, {}});
    });
}

void VamtarifaszamFormX::betoltes()
{
    Services::prompts().setBusy(false);
    SetQui(1);
    // Opened for a new number, the list as the last visit left it is read
    // again and shows the row asked for (VtszKonyvjelzo takes it); any other
    // opening reads the list afresh, unsorted, on its last row.
    const auto nyito = ertekek().VtszNyitoSor.atvesz();
    // Taking the hand-over empties it, so the next opening is an ordinary one unless a new value
    // is set. On a first visit the list is not open yet, so even with a hand-over the else branch
    // runs and listaMegnyitasa opens it.
    if (nyito && Vamtarifaszam->isOpen())
        Vamtarifaszam->refresh();
    else
        Vamtarifaszam->close();
    if (!listaMegnyitasa())
        return; // told, and the window does not open
    // Two separate questions: whether a hand-over was made at all, and whether it names a row. One
    // without a row starts on the first row, while no hand-over starts on the last. An empty list
    // in the latter case is not moved, and the earlier bookmark stays.
    if (nyito) {
        if (nyito->sor)
            Vamtarifaszam->moveToBookmark(*nyito->sor);
        else
            Vamtarifaszam->moveFirst();
        konyvjelzo();
    } else if (Vamtarifaszam->rs().recordCount() > 0) {
        Vamtarifaszam->moveLast();
        konyvjelzo();
    }
    ui->Label1->setText(QStringLiteral("-"));
    // A user who may not change data only looks.
    const bool modosithat = ertekek().jogszint() < 3;
    // Levels 0 to 2 may type, 3 and above only read. Kilepes uses the same limit, so the two must
    // change together; otherwise a reader could be held in the window by a number he cannot
    // correct.
    for (QLineEdit* e : {ui->Text1, ui->Text2, ui->Text3})
        e->setReadOnly(!modosithat);
    m_racs->setEditable(modosithat);
}

bool VamtarifaszamFormX::vanAktualisSor() const
{
    // The open test stands first so that the recordset is asked only while the control is open.
    return Vamtarifaszam->isOpen() && Vamtarifaszam->rs().hasCurrentRow();
}

bool VamtarifaszamFormX::rovidSzam() const
{
    // Counts the characters in the box, not in the stored field, and does not trim: "123" is
    // short, "1234" passes, and so does "12 3" as the spaces count.
    return ui->Text1->text().size() < 4;
}

void VamtarifaszamFormX::rovidSzamUzenet()
{
    auto& prompts = Services::prompts();
    // Ends the busy state itself, since okMent switches it on and returns straight after this
    // message.
    prompts.setBusy(false);
    prompts.beep();
    prompts.message(QStringLiteral("A vámtarifaszámnak legalább 4 jegyűnek kell lennie!"), QStringLiteral("FIGYELEM! HIBA!"),
                    Ikon::Warning);
    ui->Text1->setFocus();
}

void VamtarifaszamFormX::konyvjelzo()
{
    // Without a current row the previous bookmark is kept, not cleared.
    if (vanAktualisSor())
        ertekek().VtszKonyvjelzo = Vamtarifaszam->rs().bookmark();
}

void VamtarifaszamFormX::okMent()
{
    m_racs->storeOpenEdit();
    if (!vanAktualisSor() || !ModositasiJog(QStringLiteral("OK-ment")))
        return;
    Services::prompts().setBusy(true);
    // Taken before the length check, so a refused save also leaves this row as the remembered one.
    konyvjelzo();
    if (rovidSzam()) {
        rovidSzamUzenet();
        return;
    }
    KonyvjelzosMentes(kMentes, *Vamtarifaszam);
    Services::prompts().setBusy(false);
}

void VamtarifaszamFormX::UjVamtarifaszam()
{
    m_racs->storeOpenEdit();
    // Asks only for an open table, not for a current row, so that the first row can be added to an
    // empty list.
    if (!Vamtarifaszam->isOpen() || !ModositasiJog(QStringLiteral("Új vámtarifaszám")))
        return;
    auto& prompts = Services::prompts();
    prompts.setBusy(true);
    if (Vamtarifaszam->addRow()) // a failure is reported by storeFailed
        m_racs->reload();
    prompts.setBusy(false);
}

void VamtarifaszamFormX::torles()
{
    m_racs->storeOpenEdit();
    if (!vanAktualisSor() || !TorlesMegerositessel(kTorles))
        return;
    // A deletion makes the remembered bookmark stale, so it is taken again from the row the
    // refresh lands on. After a failed one the grid is only reloaded and the bookmark stays.
    if (SorTorles(*Vamtarifaszam, kZarolt)) {
        Vamtarifaszam->refresh(); // read again, on its first row
        konyvjelzo();
    } else {
        m_racs->reload();
    }
}

void VamtarifaszamFormX::VtszAtadas()
{
    auto& pe = ertekek();
    // Reads the boxes and not the record, so typing that is not yet stored is handed over as well.
    // The number goes out a second time on its own in AtadottSzj.
    pe.VtszAtadas.atad({ui->Text1->text(), ui->Text2->text()});
    pe.AtadottSzj = ui->Text1->text();
}

void VamtarifaszamFormX::KeresesSzamra()
{
    // The search moves the current row, so an edit still open in the grid is stored while its row
    // is current.
    m_racs->storeOpenEdit();
    KeresoKerdes(kKeresesSzamra, *Vamtarifaszam);
}

void VamtarifaszamFormX::KeresesMegnevezesre()
{
    m_racs->storeOpenEdit();
    KeresoKerdes(kKeresesMegnevezesre, *Vamtarifaszam);
}

void VamtarifaszamFormX::segedlet()
{
    SegedletMegnyitas(*this, kSegedlet);
}

void VamtarifaszamFormX::Kilepes()
{
    // The close box comes through here too. With "123" in the number box a level 2 user is kept in
    // the window and a level 3 user leaves; with no current row the length is not looked at.
    m_racs->storeOpenEdit();
    // An unfinished number keeps the window open; a user who may not change
    // data cannot finish it and leaves.
    if (vanAktualisSor() && rovidSzam() && ertekek().jogszint() < 3) {
        rovidSzamUzenet();
        return;
    }
    Services::prompts().setBusy(false);
    KilepesLezaras(*this, kKilepes);
}

} // namespace polvex
