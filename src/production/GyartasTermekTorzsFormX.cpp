/*
 * Lets the user choose one article from a list and hands its name and number on through
 * ertekek().TermekValasztas. The constructor wires the grid, labels, search box and commands to
 * NyelvData, but the data is opened only in betoltes; aktivalas then moves to the first row, or
 * leaves when the list is empty. KivalaszT stores the pick and sets m_valasztott. A pick and a
 * plain exit both end in ablakElhagyasa, which reads that flag to decide whether the hand-over is
 * discarded. Log entries go to the database behind RegisztData, so they are written before the
 * closing step.
 */
#include "production/GyartasTermekTorzsFormX.h"
#include "ui_GyartasTermekTorzsFormX.h"

#include "common/GyorsKereses.h"
#include "common/KilepesLezaras.h"
#include "common/OszlopRendezes.h"
#include "common/SegedletMegnyitas.h"
#include "common/TablakMegnyitasa.h"
#include "platform/db/Database.h"
#include "platform/desktop/Services.h"
#include "platform/forms/DataControl.h"
#include "platform/forms/RecordsetModel.h"
#include "platform/forms/VbEgysegek.h"
#include "platform/forms/Vedelem.h"
#include "shell/MezoSegedek.h"
#include "shell/Naplo.h"
#include "shell/ProgramErtekek.h"

#include <QEvent>
#include <QHeaderView>
#include <QPainter>

namespace polvex {

using desktop::Prompts;
using desktop::Services;

namespace {

// These strings stand ahead of the tags below because objects in one source file are initialised
// in order of definition, and the tags take them while being built.
const QString kAblak = QStringLiteral("GyartasTermekTorzsFormX");
const QString kNev = QStringLiteral("megnevezés");
const QString kCikkszam = QStringLiteral("cikkszám");

// The list: the articles' names and numbers in name order.
db::Source rekordForras()
{
    return db::Source{QStringLiteral("Cikkszám"), {}, {}, {{kNev}}};
}

const GyorsKeresesTag kGyorsKereses{QStringLiteral("Text1"), kNev, {}};
const OszlopRendezesTag kRendezesRacs{kAblak, QStringLiteral("DBGrid1"), true, false};
const OszlopRendezesTag kRendezesDoboz{kAblak, QStringLiteral("Text1"), true, true};
const SegedletTag kSegedlet{kAblak, QStringLiteral("&Segédlet"), QStringLiteral("TorzsekFormX"),
                            SegedletTag::Nyil::Elotte};
const KilepesLezarasTag kKilepes{kAblak, {{QStringLiteral("RegisztData")}, {QStringLiteral("NyelvData")}}};

// A lamp beside the search box.
QPixmap lampa(const QColor& szin)
{
    QPixmap kep(16, 16);
    // A new QPixmap holds undefined pixels, so it is cleared first; the 12-pixel circle then
    // leaves a 2-pixel rim for its outline.
    kep.fill(Qt::transparent);
    QPainter p(&kep);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(szin);
    p.setPen(szin.darker());
    p.drawEllipse(QRectF(2, 2, 12, 12));
    return kep;
}

} // namespace

GyartasTermekTorzsFormX::GyartasTermekTorzsFormX(QWidget* parent)
    : forms::Ablak(parent), ui(std::make_unique<Ui::GyartasTermekTorzsFormX>()),
      NyelvData(new forms::DataControl(QStringLiteral("NyelvData"), this)),
      RegisztData(new forms::DataControl(QStringLiteral("RegisztData"), this)),
      m_racs(new forms::RecordsetModel(NyelvData, this))
{
    ui->setupUi(this);
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, forms::vbSzin(0x00400000));
    setPalette(pal);
    setAutoFillBackground(true);
    QPalette feher = ui->Label1->palette();
    feher.setColor(QPalette::WindowText, Qt::white);
    ui->Label1->setPalette(feher);
    QFont betu = ui->Text1->font();
    betu.setBold(true);
    betu.setPointSizeF(betu.pointSizeF() * 1.3);
    ui->Text1->setFont(betu);
    QPalette cian = ui->Text1->palette();
    // Visual Basic colours are written blue-green-red: 0x00FFFF80 has blue FF, green FF and red
    // 80, a light cyan.
    cian.setColor(QPalette::Base, forms::vbSzin(0x00FFFF80));
    ui->Text1->setPalette(cian);
    QPalette zold = ui->Command3->palette();
    zold.setColor(QPalette::Button, forms::vbSzin(0x0000C000));
    ui->Command3->setPalette(zold);
    QFont felkover = ui->Command3->font();
    felkover.setBold(true);
    ui->Command3->setFont(felkover);
    ui->Image1->setPixmap(lampa(Qt::red));
    ui->Image2->setPixmap(lampa(QColor(0, 200, 0)));

    m_racs->setColumns({kNev, kCikkszam}, {kNev, kCikkszam});
    m_racs->attach(ui->DBGrid1);
    m_racs->setEditable(false);
    ui->DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ui->DBGrid1->horizontalHeader()->setStretchLastSection(true);
    ui->DBGrid1->setColumnWidth(0, 380);
    QPalette racs = ui->DBGrid1->palette();
    racs.setColor(QPalette::Base, forms::vbSzin(0x00C0FFFF));
    ui->DBGrid1->setPalette(racs);
    ui->NyelvData->setControl(NyelvData);
    ui->NyelvData->setCaption(QString(82, QLatin1Char(' ')) + QStringLiteral("Léptetés"));
    // The labels show the fields of the current row; KivalaszT takes the text of Label3 for its
    // log entry.
    NyelvData->bind(ui->Label3, kNev);
    NyelvData->bind(ui->Label2, kCikkszam);

    // Each row ties a button and a menu item to the same method, so a new command needs one row
    // here and behaves alike from both places.
    const struct {
        QAbstractButton* gomb;
        QAction* menu;
        void (GyartasTermekTorzsFormX::*parancs)();
    } parancsok[] = {
        {ui->Command3, ui->KivalaszT, &GyartasTermekTorzsFormX::KivalaszT},
        {ui->Command7, ui->Segedlet, &GyartasTermekTorzsFormX::segedlet},
        {ui->Command8, ui->Kilepes, &GyartasTermekTorzsFormX::ablakElhagyasa},
    };
    for (const auto& p : parancsok) {
        forms::parancs(p.gomb, &QAbstractButton::clicked, this, p.parancs);
        forms::parancs(p.menu, &QAction::triggered, this, p.parancs);
    }
    forms::parancs(m_racs, &forms::RecordsetModel::headerClicked, this, [this](int, const QString& mezo) {
        OszlopRendezes(kRendezesRacs, *NyelvData, mezo, rekordForras());
        Services::prompts().setBusy(false);
    });
    ui->Text1->installEventFilter(this);
    // The row count is asked for at each search result, not once here, because no table is open
    // yet while the constructor runs.
    GyorsKeresesBekotes(*this, *NyelvData, kGyorsKereses, [this](GyorsKeresesEredmeny e) {
        GyorsKeresesLampak(ui->Image1, ui->Image2, ui->Text1, e, sorokSzama());
    });
}

GyartasTermekTorzsFormX::~GyartasTermekTorzsFormX() = default;

void GyartasTermekTorzsFormX::letrehozas()
{
    kozepre();
}

void GyartasTermekTorzsFormX::betoltes()
{
    SetQui(1);
    // Cleared on each load: a flag left true would make ablakElhagyasa skip elvet().
    m_valasztott = false;
    OszlopRendezesAlaphelyzet(kRendezesRacs);
    OszlopRendezesAlaphelyzet(kRendezesDoboz);
    // When this reports false the rest of the load is skipped, so neither the grid nor the pick
    // commands are set up; aktivalas checks isOpen() for itself.
    if (!TablakMegnyitasa(*this, [this] {
            NyelvData->open(db::Database::open(QStringLiteral("betarol.mdb")), rekordForras());
            RegisztData->open(db::Database::open(QStringLiteral("regiszt.mdb")),
                              db::Source{QStringLiteral("Regisztrálás"), {}, {}, {}});
        }))
        return;
    m_racs->reload();
    // With MenubolNyitva at 1 the window is for browsing: the button and the menu item of
    // KivalaszT are both disabled. Other values allow a pick.
    const bool valaszto = ertekek().MenubolNyitva != 1;
    ui->Command3->setEnabled(valaszto);
    ui->KivalaszT->setEnabled(valaszto);
    ui->Image1->hide();
    ui->Image2->hide();
    Services::prompts().setBusy(false);
}

void GyartasTermekTorzsFormX::aktivalas()
{
    if (!kilepesOr() || !NyelvData->isOpen())
        return;
    if (sorokSzama() > 0) {
        NyelvData->moveFirst();
        ui->Text1->setFocus();
        ui->Text1->clear();
        return;
    }
    // An empty article table leaves nothing to choose, so after the message the window goes out by
    // the same path as the exit button.
    auto& p = Services::prompts();
    p.setBusy(false);
    p.beep();
    p.message(QStringLiteral("Nincs adat! A cikktörzsben kell adatot hozzáadni a főmenüből!"),
              QStringLiteral("FIGYELEM!"), Prompts::Icon::Warning);
    ablakElhagyasa();
}

bool GyartasTermekTorzsFormX::eventFilter(QObject* o, QEvent* e)
{
    // A click into the search box puts the list in name order.
    if (o == ui->Text1 && e->type() == QEvent::MouseButtonPress && NyelvData->isOpen()) {
        forms::vedett(this, [this] {
            OszlopRendezes(kRendezesDoboz, *NyelvData, kNev, rekordForras());
            Services::prompts().setBusy(false);
        });
    }
    // The event is not swallowed after the sort but goes on to the base class, so the click can
    // still place the text cursor.
    return forms::Ablak::eventFilter(o, e);
}

int GyartasTermekTorzsFormX::sorokSzama() const
{
    // Counts a closed list as empty, so the log and the lamps can ask at any time.
    return NyelvData->isOpen() ? NyelvData->rs().recordCount() : 0;
}

void GyartasTermekTorzsFormX::naplo(const QString& akcio)
{
    // Leaving is logged even if the load failed; with RegisztData closed the database pointer
    // passed is null.
    NaploBejegyzes(RegisztData->isOpen() ? &RegisztData->rs().database() : nullptr, naplo::TermekTorzs, akcio,
                   sorokSzama());
}

void GyartasTermekTorzsFormX::KivalaszT()
{
    auto& p = Services::prompts();
    p.setBusy(true);
    naplo(QStringLiteral("Gyártáshoz cikktörzsből választás-") + ui->Label3->text());
    // Must be set before ablakElhagyasa runs, which would otherwise discard the values handed over
    // just below.
    m_valasztott = true;
    // Without a current row the pick still counts, but both the name and the number are handed
    // over as empty strings.
    const bool van = NyelvData->isOpen() && NyelvData->rs().hasCurrentRow();
    ertekek().TermekValasztas.atad({van ? NullbolSzoveg(NyelvData->rs(), kNev) : QString(),
                                    van ? NullbolSzoveg(NyelvData->rs(), kCikkszam) : QString()});
    ablakElhagyasa();
}

void GyartasTermekTorzsFormX::segedlet()
{
    SegedletMegnyitas(*this, kSegedlet);
}

void GyartasTermekTorzsFormX::ablakElhagyasa()
{
    if (!m_valasztott)
        ertekek().TermekValasztas.elvet();
    SetQui(0);
    // Logged before KilepesLezaras, whose tag lists RegisztData, the control the log writes
    // through. After a pick this is the second entry, following the one from KivalaszT.
    naplo(QStringLiteral("Gyártáshoz cikktörzsből kilépés"));
    KilepesLezaras(*this, kKilepes);
}

} // namespace polvex
