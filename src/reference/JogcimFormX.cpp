/*
 * Runs the window in which titles are searched, sorted, edited, deleted and picked. NyelvData
 * holds the current row of the title table; the grid model, the label and the search box work on
 * that one position, and RegisztData supplies the database for the audit records. Commands that
 * may replace or move the row first store the cell still being edited, and those that delete
 * reload the grid afterwards. ModosiT, ujAdat, sorTorol and mindTorol ask jogosult before they
 * change anything of their own. Exits go through Kilepes, which cleans up and settles whether a
 * title was picked.
 */
#include "reference/JogcimFormX.h"
#include "ui_JogcimFormX.h"

#include "common/GyorsKereses.h"
#include "common/KilepesLezaras.h"
#include "common/KonyvjelzosMentes.h"
#include "common/OszlopRendezes.h"
#include "common/RacsOszlopSzabaly.h"
#include "common/SegedletMegnyitas.h"
#include "common/TablakMegnyitasa.h"
#include "common/TorlesMegerositessel.h"
#include "common/ZarolasKezeles.h"
#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "platform/desktop/Services.h"
#include "platform/forms/DataControl.h"
#include "platform/forms/RecordsetModel.h"
#include "platform/forms/VbEgysegek.h"
#include "shell/MezoSegedek.h"
#include "shell/Naplo.h"
#include "shell/ProgramErtekek.h"

#include <QEvent>
#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include "platform/forms/Vedelem.h"

namespace polvex {

using desktop::Prompts;
using desktop::Services;
using Ikon = desktop::Prompts::Icon;

namespace {

const QString kAblak = QStringLiteral("JogcimFormX");
const QString kTabla = QStringLiteral("TorzsJogcimek");
const QString kJogcim = QStringLiteral("Jogcím");
const QString kKod = QStringLiteral("Kód");

const QString kUjAdatsorCim = QStringLiteral("FIGYELEM! ÚJ ADATSOR!");
const QString kVeglegesCim = QStringLiteral("FIGYELEM! VÉGLEGES TÖRLÉS! A FUTÁS NEM SZAKÍTHATÓ MEG!");

// The title connection's record source; the new-row command opens it as a
// query on the whole table, which is the same rows in their stored order.
db::Source rekordForras()
{
    return db::Source{kTabla, {}, {}, {}};
}

// The grid's key rule: 30 characters of any kind in the title, nothing but
// commas in the code.
const RacsSzabaly kRacsSzabaly{"JogcimFormX", "DBGrid1", RacsSzabaly::Hataron::VisszatorlesEsVesszo};

const KonyvjelzosMentesTag kMentes{kAblak, QStringLiteral("&OK-Ment"), QStringLiteral("NyelvData"),
                                   KonyvjelzosMentesTag::UresListan::Kerdes,
                                   QStringLiteral("Nincs adat! Kér új adatsort?"), kUjAdatsorCim, Ikon::Question};

const KilepesLezarasTag kKilepes{kAblak, {{QStringLiteral("RegisztData")}, {QStringLiteral("NyelvData")}}, true};

const OszlopRendezesTag kRendezesRacs{kAblak, QStringLiteral("DBGrid1"), true, false};
const OszlopRendezesTag kRendezesDoboz{kAblak, QStringLiteral("Text1"), true, true};

const GyorsKeresesTag kGyorsKereses{QStringLiteral("Text1"), kJogcim, {}};

const SegedletTag kSegedlet{kAblak, QStringLiteral("&Segédlet"), QStringLiteral("TorzsekFormX")};

const TorlesMegerositesselTag kSorTorles{
    {}, {{QStringLiteral("Biztosan véglegesen törli az adatsort (Delete Row)?"), QStringLiteral("FIGYELEM! TÖRLÉS!")}}};
const TorlesMegerositesselTag kMindTorles{
    {},
    {{QStringLiteral("Biztosan véglegesen törli AZ ÖSSZES ADATOT (Delete All)?"), kVeglegesCim},
     {QStringLiteral("Törölhetők az adatok (Delete All)?"), kVeglegesCim}}};


// The two result pictures of the quick search and the menu pictures.
QPixmap jel(const QColor& szin, bool pipa)
{
    QPixmap kep(16, 16);
    kep.fill(Qt::transparent);
    QPainter p(&kep);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(szin, 2.5));
    if (pipa) {
        p.drawLine(QPointF(3, 8), QPointF(7, 12));
        p.drawLine(QPointF(7, 12), QPointF(13, 4));
    } else {
        p.drawLine(QPointF(4, 4), QPointF(12, 12));
        p.drawLine(QPointF(12, 4), QPointF(4, 12));
    }
    return kep;
}

// Text fields and item views paint their background from Base, buttons from Button and plain
// widgets from Window, so setting the three roles lets one helper colour different kinds of
// widget. Without auto-fill a plain child widget would go on showing its parent's background.
void hatter(QWidget* w, const QColor& szin)
{
    QPalette pal = w->palette();
    pal.setColor(QPalette::Base, szin);
    pal.setColor(QPalette::Window, szin);
    pal.setColor(QPalette::Button, szin);
    w->setPalette(pal);
    w->setAutoFillBackground(true);
}

// A title row that cannot be added, stored or deleted: the lock message the
// article window also shows.
const ZarolasUzenet& kZarolt = zarolas::CikkZarolt;

} // namespace

// Builds and wires the widgets only; the tables are opened in betoltes. setupUi has to come first,
// because the ui pointers used below are not set before it. The data controls and the grid model
// have this window as parent and are deleted with it.
JogcimFormX::JogcimFormX(QWidget* parent)
    : forms::Ablak(parent), ui(std::make_unique<Ui::JogcimFormX>()),
      NyelvData(new forms::DataControl(QStringLiteral("NyelvData"), this)),
      RegisztData(new forms::DataControl(QStringLiteral("RegisztData"), this)), m_racs(nullptr)
{
    ui->setupUi(this);
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);

    m_racs = new forms::RecordsetModel(NyelvData, this);
    m_racs->setColumns({kJogcim, kKod}, {QStringLiteral("Jogcím"), QStringLiteral("Kód")});
    m_racs->attach(ui->DBGrid1);
    ui->DBGrid1->verticalHeader()->setVisible(true); // the row selectors
    ui->DBGrid1->setColumnWidth(0, 330);
    ui->DBGrid1->setColumnWidth(1, 80);
    RacsOszlopSzabalyFelszerel(ui->DBGrid1, kRacsSzabaly);
    ui->NyelvData->setControl(NyelvData);
    NyelvData->bind(ui->Label3, kJogcim);

    hatter(ui->Text1, forms::vbSzin(0x00FFFF80));
    hatter(ui->NyelvData, forms::vbSzin(0x00C0FFFF));
    hatter(ui->Command3, forms::vbSzin(0x0000C000));
    ui->Image1->setPixmap(jel(Qt::red, false));
    ui->Image2->setPixmap(jel(QColor(0, 160, 0), true));
    ui->SortT->setPixmap(style()->standardPixmap(QStyle::SP_DialogDiscardButton));
    ui->MindtT->setPixmap(style()->standardPixmap(QStyle::SP_TrashIcon));

    // The toolbar: each button runs its menu command and nothing else.
    const struct {
        QAbstractButton* gomb;
        QAction* menu;
        void (JogcimFormX::*parancs)();
        QStyle::StandardPixmap kep;
    } parancsok[] = {
        {ui->Command1, ui->OKMent, &JogcimFormX::okMent, QStyle::SP_DialogSaveButton},
        {ui->Command2, ui->ModosiT, &JogcimFormX::ModosiT, QStyle::SP_FileDialogDetailedView},
        {ui->Command4, ui->UjAdat, &JogcimFormX::ujAdat, QStyle::SP_FileIcon},
        {ui->Command3, ui->KivalaszT, &JogcimFormX::KivalaszT, QStyle::SP_DialogApplyButton},
        {ui->Command5, ui->SorTorol, &JogcimFormX::sorTorol, QStyle::SP_DialogDiscardButton},
        {ui->Command6, ui->MindTorol, &JogcimFormX::mindTorol, QStyle::SP_TrashIcon},
        {ui->Command7, ui->Segedlet, &JogcimFormX::segedlet, QStyle::SP_DialogHelpButton},
        {ui->Command8, ui->Kilepes, &JogcimFormX::Kilepes, QStyle::SP_DialogCloseButton},
    };
    // Button and menu item are tied to the same member function, so a command behaves alike from
    // either place. Command3 is marked by its background colour and gets no icon.
    for (const auto& p : parancsok) {
        if (p.gomb != ui->Command3)
            p.gomb->setIcon(style()->standardIcon(p.kep));
        forms::parancs(p.gomb, &QAbstractButton::clicked, this, p.parancs);
        forms::parancs(p.menu, &QAction::triggered, this, p.parancs);
    }

    forms::parancs(m_racs, &forms::RecordsetModel::headerClicked, this,
            [this](int, const QString& mezo) { rendezes(mezo, false); });
    ui->Text1->installEventFilter(this);
    // The result travels as an int because the class declaration does not know the enum;
    // gyorsKeresesUtan casts it back.
    GyorsKeresesBekotes(*this, *NyelvData, kGyorsKereses, [this](GyorsKeresesEredmeny e) { gyorsKeresesUtan(int(e)); });
    forms::parancs(NyelvData, &forms::DataControl::storeFailed, this, [](const db::DbError& e) { ZarolasKezeles(kZarolt, e); });
}

// Defaulted here, where ui_JogcimFormX.h is included: the unique_ptr needs the complete Ui type to
// delete it, and the header only forward-declares that type.
JogcimFormX::~JogcimFormX() = default;

void JogcimFormX::letrehozas()
{
    kozepre();
}

// Brings the window to its starting state. When a table cannot be opened it returns at once, so
// the other methods cannot take an open NyelvData for granted; sorokSzama and vanAktualisSor test
// for it.
void JogcimFormX::betoltes()
{
    SetQui(1);
    auto& e = ertekek();
    if (!TablakMegnyitasa(*this, [this] {
            NyelvData->open(db::Database::open(QStringLiteral("polvex.qxb")), rekordForras());
            RegisztData->open(db::Database::open(QStringLiteral("regiszt.mdb")),
                              db::Source{QStringLiteral("Regisztrálás"), {}, {}, {}});
        }))
        return;
    // The pictures beside the two items of the "&Törlés" menu.
    ui->SorTorol->setIcon(QIcon(ui->SortT->pixmap()));
    ui->MindTorol->setIcon(QIcon(ui->MindtT->pixmap()));

    // A pick left over from an earlier load would keep Kilepes from reporting that nothing was
    // chosen.
    m_valasztott = false;
    // Only the value 1 switches picking off; 0 or any other value leaves both the menu item and
    // the button enabled.
    const bool valaszto = e.MenubolNyitva != 1;
    ui->KivalaszT->setEnabled(valaszto);
    ui->Command3->setEnabled(valaszto);

    // Editing is off until "Módosít"; "Módosít" is there until "Új adat".
    m_racs->setEditable(false);
    m_racs->setAddRow(false);
    szerkesztesSzine(false);
    ui->ModosiT->setEnabled(true);
    ui->Command2->setEnabled(true);
    hatter(ui->Command6, forms::vbSzin(0x00FFFFFF));
    ui->Image1->hide();
    ui->Image2->hide();
}

// Each activation with rows present goes back to the first row and empties the search box, so a
// position reached earlier is not kept. With an open but empty table the user either starts a new
// row or leaves the window.
void JogcimFormX::aktivalas()
{
    if (!NyelvData->isOpen())
        return;
    if (sorokSzama() > 0) {
        NyelvData->moveFirst();
        ui->Text1->setFocus();
        ui->Text1->clear();
        return;
    }
    Services::prompts().setBusy(false);
    Services::prompts().beep();
    if (Services::prompts().ask(QStringLiteral("Nincs adat! Kér új adatsort?"), kUjAdatsorCim,
                                Prompts::Buttons::YesNo, Ikon::Question) == Prompts::Answer::Yes)
        ujAdat();
    else
        Kilepes();
}

// A table that is not open counts as 0 rows, which lets naplo and the exit path ask for the count
// even after a failed load.
int JogcimFormX::sorokSzama() const
{
    return NyelvData->isOpen() ? NyelvData->rs().recordCount() : 0;
}

bool JogcimFormX::vanAktualisSor() const
{
    return NyelvData->isOpen() && NyelvData->rs().hasCurrentRow();
}

// A lower level number means more rights: 0, 1 and 2 pass, 3 and above get the message and false.
// The user has already been told when this returns false, so callers just return.
bool JogcimFormX::jogosult()
{
    auto& e = ertekek();
    if (e.jogszint() < 3)
        return true;
    Services::prompts().setBusy(false);
    Services::prompts().beep();
    Services::prompts().message(QStringLiteral("Nincs jogosultsága a művelethez!"),
                                QStringLiteral("FIGYELEM! Az Ön jogosultsága: ") + e.FelhasznaloJogszint, Ikon::Warning);
    return false;
}

// The record carries the row count at the moment of the call, so the deleting commands call this
// after the delete: removing one of 5 titles is logged with 4. A null database is passed when
// RegisztData has no recordset.
void JogcimFormX::naplo(const QString& akcio)
{
    m_akcio = akcio;
    NaploBejegyzes(RegisztData->recordset() ? &RegisztData->rs().database() : nullptr, naplo::Jogcim, m_akcio,
                   sorokSzama());
}

void JogcimFormX::szerkesztesSzine(bool szerkesztheto)
{
    const QColor szin = forms::vbSzin(szerkesztheto ? 0x00FFFFFF : 0x00C0FFFF);
    hatter(ui->DBGrid1, szin);
    hatter(ui->NyelvData, szin);
}

// The text in an open cell editor is not yet part of the row, so it is stored before the save. The
// two callbacks are the ways onward that the save may take: a new row or leaving.
void JogcimFormX::okMent()
{
    m_racs->storeOpenEdit();
    KonyvjelzosMentes(kMentes, *NyelvData, {[this] { ujAdat(); }, [this] { Kilepes(); }});
}

// Without a current row editing is not switched on here; the user is offered ujAdat, which calls
// this method again once its row exists. The two cannot call each other endlessly without the
// user, since each round needs a Yes and a successful addRow.
void JogcimFormX::ModosiT()
{
    if (!jogosult())
        return;
    if (!vanAktualisSor()) {
        Services::prompts().setBusy(false);
        Services::prompts().beep();
        if (Services::prompts().ask(QStringLiteral("Nincs adat, vagy nem áll adatsoron! Kér új adatsort?"),
                                    kUjAdatsorCim, Prompts::Buttons::YesNo, Ikon::Question) == Prompts::Answer::Yes)
            ujAdat();
        return;
    }
    m_racs->setEditable(true);
    m_racs->setAddRow(true);
    szerkesztesSzine(true);
    ui->DBGrid1->setFocus();
    naplo(QStringLiteral("Jogcím törzs adatmódosítás"));
}

// Stores the present row, reopens the table in its stored order, adds the empty row and ends in
// ModosiT so that the user can type into it. A failure at any step returns before ModosiT is
// reached. A successful run leaves two audit records, one from here and one from ModosiT.
void JogcimFormX::ujAdat()
{
    if (sorokSzama() > 0 && KonyvjelzosMentes(kMentes, *NyelvData) == MentesEredmeny::Sikertelen)
        return;
    if (!jogosult())
        return;
    // Disabling the menu item and the button stops only the user; the direct call to ModosiT at
    // the end still works.
    ui->ModosiT->setEnabled(false);
    ui->Command2->setEnabled(false);
    try {
        if (!NyelvData->setSource(rekordForras()))
            return;
    } catch (const db::DbError&) {
        ZarolasKezeles(kZarolt);
        return;
    }
    const bool hozzaadva = NyelvData->addRow(); // a failure is reported by storeFailed
    // The grid is reloaded before the result is tested, so it matches the control whether or not
    // the row was added.
    m_racs->reload();
    if (!hozzaadva)
        return;
    naplo(QStringLiteral("Jogcím törzs új adatsor"));
    ModosiT();
}

// The order matters: the open edit is stored before the title is read, and the title is read
// before Kilepes, whose clean-up moves the current row. The flag must be set by then too, or
// Kilepes would call elvet on the title just handed over.
void JogcimFormX::KivalaszT()
{
    Services::prompts().setBusy(true);
    m_valasztott = true;
    // A title still being typed into the grid is the one handed back.
    m_racs->storeOpenEdit();
    ertekek().JogcimValasztas.atad(NullbolSzoveg(NyelvData->rs(), kJogcim));
    Services::prompts().setBusy(false);
    Kilepes();
}

void JogcimFormX::sorTorol()
{
    if (!jogosult())
        return;
    auto& prompts = Services::prompts();
    // Storing the edit may change the row, so the test for a current row comes after it.
    m_racs->storeOpenEdit();
    if (!vanAktualisSor()) {
        prompts.setBusy(false);
        prompts.beep();
        prompts.message(QStringLiteral("Nincs adat, vagy nem jelölt ki adatsort (Not Data)!"), QStringLiteral("FIGYELEM!"),
                        Ikon::Warning);
        return;
    }
    if (!TorlesMegerositessel(kSorTorles))
        return;
    prompts.setBusy(true);
    const bool torolve = SorTorles(*NyelvData, kZarolt);
    // Reloaded after a refused delete as well, since the grid must show what the table now holds.
    m_racs->reload();
    if (!torolve) {
        prompts.setBusy(false);
        return;
    }
    naplo(QStringLiteral("Jogcím törzs adatsor törlése"));
    if (sorokSzama() == 0) {
        prompts.setBusy(false);
        prompts.beep();
        if (prompts.ask(QStringLiteral("Minden adat törölve (Deleted All)! Kér új adatot (New)?"), QStringLiteral("FIGYELEM!"),
                        Prompts::Buttons::YesNo, Ikon::Question) == Prompts::Answer::Yes)
            ujAdat();
        else
            Kilepes();
    } else if (NyelvData->rs().eof()) {
        // When the delete leaves the position past the end, it is brought back to a real row: with
        // 3 titles and the third deleted, the second becomes current.
        NyelvData->moveLast();
    }
    prompts.setBusy(false);
}

// The button is coloured for as long as the command runs. The rights test comes before the
// colouring, so a refusal has nothing to restore; cancelling, a failed delete and a new row all
// reach the reset at the end.
void JogcimFormX::mindTorol()
{
    if (!jogosult())
        return;
    auto& prompts = Services::prompts();
    hatter(ui->Command6, forms::vbSzin(0x0000FF00));
    m_racs->storeOpenEdit();
    if (sorokSzama() > 0 && TorlesMegerositessel(kMindTorles)) {
        prompts.setBusy(true);
        const int torolve = MindenSorTorlese(*NyelvData, kZarolt);
        m_racs->reload();
        // A negative result means the delete failed; 0 or more counts as done, and only then is it
        // logged and a new row offered.
        if (torolve >= 0) {
            naplo(QStringLiteral("Jogcím törzs minden adat törlése"));
            prompts.setBusy(false);
            prompts.beep();
            if (prompts.ask(QStringLiteral("Minden adat törölve (Deleted All)! Kér új adatot (New)?"),
                            QStringLiteral("FIGYELEM!"), Prompts::Buttons::YesNo, Ikon::Question) != Prompts::Answer::Yes) {
                Kilepes();
                return;
            }
            ujAdat();
        }
    }
    hatter(ui->Command6, forms::vbSzin(0x00FFFFFF));
    prompts.setBusy(false);
}

void JogcimFormX::gyorsKeresesUtan(int eredmeny)
{
    GyorsKeresesLampak(ui->Image1, ui->Image2, ui->Text1, GyorsKeresesEredmeny(eredmeny), sorokSzama());
}

// `doboz` tells where the click came from: true for the search box, false for a grid heading; each
// has its own settings. The open edit is stored first, because sorting may put another row under
// the cell.
void JogcimFormX::rendezes(const QString& mezo, bool doboz)
{
    m_racs->storeOpenEdit();
    OszlopRendezes(doboz ? kRendezesDoboz : kRendezesRacs, *NyelvData, mezo, rekordForras());
    Services::prompts().setBusy(false);
}

// The press is not swallowed: after the sort it goes on to the base class, whose answer decides
// whether the box receives it.
bool JogcimFormX::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == ui->Text1 && event->type() == QEvent::MouseButtonPress &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
        rendezes(kJogcim, true);
    return forms::Ablak::eventFilter(watched, event);
}

void JogcimFormX::segedlet()
{
    SegedletMegnyitas(*this, kSegedlet);
}

// Walks the whole table and deletes the rows whose title is empty. After a delete it does not step
// on, because the position may already be on the next row, which would be skipped. With the titles
// A, empty, empty, B both empty ones go, even side by side. If the delete leaves no current row
// instead, the next pass steps on through moveNext.
void JogcimFormX::uresekTorlese()
{
    if (sorokSzama() == 0)
        return;
    NyelvData->moveFirst();
    db::Recordset& rs = NyelvData->rs();
    while (!rs.eof()) {
        if (rs.hasCurrentRow() && NullbolSzoveg(rs, kJogcim).isEmpty()) {
            if (!SorTorles(*NyelvData, kZarolt))
                break; // reported; the window closes all the same
            naplo(QStringLiteral("Jogcím törzs adatsor törlése (üres)"));
        } else if (!NyelvData->moveNext()) {
            break;
        }
    }
    m_racs->reload();
}

// The open edit is stored before the empty titles are removed, or a title just typed into a new
// row would still count as empty and be deleted. The audit record is written before
// KilepesLezaras, while RegisztData can still supply its database.
void JogcimFormX::Kilepes()
{
    if (NyelvData->isOpen()) {
        m_racs->storeOpenEdit();
        uresekTorlese();
    }
    if (!m_valasztott)
        ertekek().JogcimValasztas.elvet();
    SetQui(0);
    naplo(QStringLiteral("Jogcím törzs kilépés"));
    Services::prompts().setBusy(false);
    KilepesLezaras(*this, kKilepes);
}

} // namespace polvex
