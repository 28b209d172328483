/*
 * Runs the window over the KIVET table, where one row is one goods issue. Opening takes the
 * article handed over, opens the databases and, at the first activation, asks whether to add a
 * line or browse the stored ones. A new line gets its values through the bound boxes; saving puts
 * the hand-over values over the line made from it, then stores the row and reloads the grid. The
 * exit drops a current line whose quantity is zero if the clean-up allows it, stores what is
 * pending and then closes the data controls. The shared state is the current row of m_kivet, the
 * hand-over and the bookmark of its line.
 */
#include "platform/forms/Vedelem.h"
#include "platform/forms/Vezerlo.h"
#include "movements/KivetFormX.h"
#include "ui_KivetFormX.h"

#include "common/DobozRutinok.h"
#include "common/GyorsKereses.h"
#include "common/Jogosultsag.h"
#include "common/KilepesLezaras.h"
#include "common/KonyvjelzosMentes.h"
#include "common/SegedletMegnyitas.h"
#include "common/TablakMegnyitasa.h"
#include "common/TorlesMegerositessel.h"
#include "movements/Bizonylat.h"
#include "movements/MozgasKozos.h"
#include "platform/db/Criteria.h"
#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "platform/desktop/Services.h"
#include "platform/forms/DataControl.h"
#include "platform/forms/RecordsetModel.h"
#include "platform/forms/VbEgysegek.h"
#include "shell/MezoSegedek.h"
#include "shell/Naplo.h"
#include "shell/ProgramErtekek.h"
#include "shell/Regionalis.h"

#include <QDateEdit>
#include <QHeaderView>
#include <QMenuBar>
#include <QStyle>
#include <QTableView>

namespace polvex {

using desktop::Prompts;
using desktop::Services;
using Cikk = ProgramErtekek::Cikk;

namespace {

const QString kAblak = QStringLiteral("KivetFormX");
const QString kCim = QStringLiteral("Raktári kivét - PolvexW - Quintor");

// The boxes and labels bound to the current issue line.
const MozgasKotes kSorKotesek[] = {
    {"Text1", "MEGNEVEZES"}, {"Text22", "Cikkszám"}, {"Text2", "MENNYISEG"}, {"Text3", "MENNY_EGYS"},
    {"Text4", "NETTO"}, {"Text5", "AFA"}, {"Text6", "ENGEDMENY"}, {"Text7", "ARUKOD"}, {"Text8", "POLCSZAM"},
    {"Text11", "ITJ"}, {"DTPicker1", "KIDATUM"}, {"Text21", "SZAMLAZVA"}, {"Text20", "GKTIPUS"},
    {"Text40", "Jogcím"}, {"Text13", "VEVONEV"}, {"Text14", "VEVOIRSZ"}, {"Text15", "VEVOSZEKH"},
    {"Text16", "VEVOCIM"}, {"Text17", "VEVOADOSZ"}, {"Text23", "DevizaÁrfolyam"}, {"Text24", "Devizanem"},
    {"Text25", "NettoDevizaEgységár"},
    {"Label22", "BruttoDevizaEgységár"}, {"Label24", "KivétBizonylatszám"}, {"Label26", "BESZERZAR"},
    {"Label27", "AFABESZ"}, {"Label28", "EgységnyiSúly"}, {"Label29", "KVTDAdónemKód"}, {"Label30", "CSKID"},
    {"Label31", "KedvezménySzázalék"}, {"Label32", "TermékdíjTétel"}, {"Label33", "TermékdijTételDeviza"},
    {"Label34", "TermékdíjKód"}, {"Label36", "NAVAtvallalas"}, {"Label37", "NAVAtvallaltOsszeg"},
    {"Label38", "NAVTermekaram"}, {"Label39", "NAVVisszaigenylesRaktar"}, {"Label40", "NAVJelleg"},
};
// The boxes that show what the window fills in, never typed into.
const char* const kKijelzok[] = {"Text1", "Text3", "Text7", "Text8", "Text9", "Text10", "Text11", "Text22", "Text40"};

// A new line from the hand-over values: box or label, and the value.
struct Atadott {
    // One of the two member pointers is set in an entry and the other stays null. ujSor tests
    // szoveg and otherwise follows szam, so an entry with neither would read through a null member
    // pointer.
    const char* vezerlo;
    QString Cikk::*szoveg = nullptr;
    double Cikk::*szam = nullptr;
};
constexpr Atadott sz(const char* v, QString Cikk::*e) { return {v, e, nullptr}; }
constexpr Atadott n(const char* v, double Cikk::*e) { return {v, nullptr, e}; }
const Atadott kUjSor[] = {
    sz("Text1", &Cikk::AtadottMegnevezes), sz("Text11", &Cikk::AtadottSzj), sz("Text22", &Cikk::AtadottCikkszam),
    n("Text23", &Cikk::AtadottArfolyam), sz("Text24", &Cikk::AtadottDevizanem),
    n("Text25", &Cikk::AtadottNettoDevizaEgysegar), n("Label22", &Cikk::AtadottBruttoDevizaEgysegar),
    n("Label26", &Cikk::AtadottBeszNetto), n("Label27", &Cikk::AtadottAfa), sz("Label29", &Cikk::AtadottKVTDAdonemKod),
    sz("Label30", &Cikk::AtadottCSKID), n("Label28", &Cikk::AtadottEgysegnyiSuly), n("Label31", &Cikk::AtadottKVTDKedvezmeny),
    n("Label32", &Cikk::AtadottTermekdijTetel), n("Label33", &Cikk::AtadottTermekdijTetelDeviza),
    sz("Label34", &Cikk::AtadottTermekdijKod), sz("Label36", &Cikk::AtadottNAVAtvallalas),
    n("Label37", &Cikk::AtadottNAVAtvallaltOsszeg), sz("Label38", &Cikk::AtadottNAVTermekaram),
    sz("Label39", &Cikk::AtadottNAVVisszaigenylesRaktar), sz("Label40", &Cikk::AtadottNAVJelleg),
};

// Columns of the issue grid, matched by position with the headings in kKivetFejlecek. Both lists
// hold 21 entries; adding or moving a field in one needs the same change in the other, or headings
// stand over the wrong data.
const QStringList kKivetMezok{
    QStringLiteral("MEGNEVEZES"), QStringLiteral("ARUKOD"), QStringLiteral("GKTIPUS"), QStringLiteral("MENNYISEG"),
    QStringLiteral("MENNY_EGYS"), QStringLiteral("NETTO"), QStringLiteral("AFA"), QStringLiteral("BRUTTO"),
    QStringLiteral("POLCSZAM"), QStringLiteral("ITJ"), QStringLiteral("VEVONEV"), QStringLiteral("VEVOIRSZ"),
    QStringLiteral("VEVOSZEKH"), QStringLiteral("VEVOCIM"), QStringLiteral("VEVOADOSZ"), QStringLiteral("BESZERZAR"),
    QStringLiteral("AFABESZ"), QStringLiteral("KIDATUM"), QStringLiteral("ARRES"), QStringLiteral("ENGEDMENY"),
    QStringLiteral("SZAMLAZVA")};
const QStringList kKivetFejlecek{
    QStringLiteral("Megnevezés"), QStringLiteral("Árukód"), QStringLiteral("Száll.jármű"), QStringLiteral("Mennyiség"),
    QStringLiteral("Menny.egység"), QStringLiteral("Nettó ár"), QStringLiteral("ÁFA%"), QStringLiteral("Bruttó ár"),
    QStringLiteral("Tároló"), QStringLiteral("ITJ"), QStringLiteral("Vevő neve"), QStringLiteral("Vevő ir.sz."),
    QStringLiteral("Vevő székhelye"), QStringLiteral("Vevő címe"), QStringLiteral("Vevő adószáma"),
    QStringLiteral("Beszerzési nettó ár"), QStringLiteral("ÁFA%"), QStringLiteral("Kitárolva"), QStringLiteral("Árrés%"),
    QStringLiteral("Engedmény%"), QStringLiteral("Számlázva")};

using G = GyorsKeresesTag;
const G kGyorsKivet[] = {{QStringLiteral("Text18"), QStringLiteral("MEGNEVEZES"), {QStringLiteral("Text19")}},
                         {QStringLiteral("Text19"), QStringLiteral("ARUKOD"), {QStringLiteral("Text18")}}};
const G kGyorsVevo{QStringLiteral("Text12"), QStringLiteral("CimNev"), {}};

const KonyvjelzosMentesTag kMentes{kAblak, QStringLiteral("OK-Mentés"), QStringLiteral("KivetData")};
const KilepesLezarasTag kKilepes{kAblak,
                                 {{QStringLiteral("JogcimData")}, {QStringLiteral("BizData")}, {QStringLiteral("RegisztData")},
                                  {QStringLiteral("KivetData")}, {QStringLiteral("VevoData")}}};
const SegedletTag kSegedlet{kAblak, QStringLiteral("&Segédlet"), kAblak};
const TorlesMegerositesselTag kTorles{
    {}, {{QStringLiteral("Biztosan véglegesen törli az adatsort (Delete)?"), QStringLiteral("FIGYELEM! TÖRLÉS!")}}};
const TorlesUzenet kMindTorolve{QStringLiteral("Minden adat törölve (Deleted All)!"), QStringLiteral("FIGYELEM!"),
                                desktop::Prompts::Icon::Warning};

db::Source kivetForras() { return db::Source{QStringLiteral("KIVET"), {}, {}, {db::SortKey{QStringLiteral("KIDATUM")}}}; }

// The order must be that of the menu entries in menukFelepitese, because MozgasMenu passes an
// entry's position counted from 0. The third entry, BizNyom, sends 2, which futtat casts to
// Parancs::BizNyom.
enum class Parancs { KiMent, Torol, BizNyom, Segedlet, KiLepP };

QString szam(double v) { return regionalis::szamSzoveg(v); }

} // namespace

// Members are initialised in the order the header declares them. The data controls stand before
// the two models there, as the models take them as arguments.
KivetFormX::KivetFormX(QWidget* parent)
    : forms::Ablak(parent), ui(std::make_unique<Ui::KivetFormX>()),
      m_kivet(new forms::DataControl(QStringLiteral("KivetData"), this)),
      m_vevo(new forms::DataControl(QStringLiteral("VevoData"), this)),
      m_jogcim(new forms::DataControl(QStringLiteral("JogcimData"), this)),
      m_biz(new forms::DataControl(QStringLiteral("BizData"), this)),
      m_regiszt(new forms::DataControl(QStringLiteral("RegisztData"), this)),
      m_kivetModell(new forms::RecordsetModel(m_kivet, this)),
      m_vevoModell(new forms::RecordsetModel(m_vevo, this))
{
    // Creates the widgets; the name lookups and connections below need them to exist already.
    ui->setupUi(this);
    // Measured before the menu bar is added, so that its height can be added afterwards. A
    // designed height of 600 with a menu of 22 gives a window of 622, and the content keeps its
    // 600.
    const QSize tervezett = size(); // the client area below the menu bar
    menukFelepitese();
    resize(tervezett + QSize(0, m_menuSor->sizeHint().height()));

    m_kivetModell->attach(ui->DBGrid1);
    m_vevoModell->attach(ui->DBGrid2);
    ui->KivetData->setControl(m_kivet);
    ui->VevoData->setControl(m_vevo);
    ui->KivetData->setCaption(QString());
    ui->VevoData->setCaption(QStringLiteral("       Vevők"));
    // Binding happens once, here, while the control is still closed. The returned list is kept for
    // szerkeszthetoseg, which locks the same widgets by access level.
    m_kotottak = MozgasKotesek(*this, *m_kivet, kSorKotesek);
    // Keeps the order of kUjSor: ujSor walks both with one index.
    m_ujSor = forms::vezerlok<QWidget>(*this, kUjSor, &Atadott::vezerlo);
    m_bizonylatDobozok = BizonylatDobozok(bizonylat::Kivet, *this);
    ui->DTPicker1->setDisplayFormat(QStringLiteral("yyyy.MM.dd."));

    const QColor sarga = szinek::vilagosSarga();
    for (QLineEdit* e : forms::vezerlok<QLineEdit>(*this, kKijelzok)) {
        e->setEnabled(false);
        // Light yellow also while disabled, its text readable.
        QPalette p = e->palette();
        // The disabled group has to be set as well, since these boxes are disabled and are painted
        // from it.
        for (auto csoport : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
            p.setColor(csoport, QPalette::Base, sarga);
        p.setColor(QPalette::Disabled, QPalette::Text, p.color(QPalette::Active, QPalette::Text));
        e->setPalette(p);
    }
    FokuszSzinezes(ui->DBGrid2, sarga);
    FokuszSzinezes(ui->Combo1, sarga);
    for (QLineEdit* e : {ui->Text18, ui->Text19, ui->Text12})
        FokuszSzinezes(e, vbSzin(0x00FFC0C0));
    for (QTableView* v : {ui->DBGrid1, ui->DBGrid2}) {
        v->setSelectionBehavior(QAbstractItemView::SelectRows);
        // The row height is set while the grids are still empty, as betoltes opens the data later.
        MozgasRacsSorok(*v);
    }

    const std::pair<QToolButton*, QStyle::StandardPixmap> gombok[] = {
        {ui->Command1, QStyle::SP_DialogApplyButton}, {ui->KivetTorol, QStyle::SP_TrashIcon},
        {ui->Command2, QStyle::SP_FileDialogContentsView}, {ui->Kilepes, QStyle::SP_DialogCloseButton}};
    for (auto [gomb, kep] : gombok) {
        gomb->setIcon(style()->standardIcon(kep));
        gomb->setIconSize(QSize(28, 28));
    }
    ui->Command8->setIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));
    // Buttons and menu entries end in the same methods, so a change to a command holds for both.
    // Command8 and the double-click in the recipient list have no menu entry.
    forms::parancs(ui->Command1, &QToolButton::clicked, this, [this] { KivetMentes(); });
    forms::parancs(ui->KivetTorol, &QToolButton::clicked, this, [this] { KivetTorles(); });
    forms::parancs(ui->Command2, &QToolButton::clicked, this, [this] { BizonylatNyomtatas(); });
    forms::parancs(ui->Kilepes, &QToolButton::clicked, this, [this] { Kilepes(); });
    forms::parancs(ui->Command8, &QToolButton::clicked, this, [this] { JogcimValasztas(); });
    forms::parancs(ui->DBGrid2, &QTableView::doubleClicked, this, [this] { VevoValasztas(); });
    // The list itself is not bound to a column. Its text is copied to Text40, which is bound to
    // Jogcím, and reaches the line that way.
    JogcimListaKotes(*ui->Combo1, *ui->Text40);
    for (const G& g : kGyorsKivet)
        GyorsKeresesBekotes(*this, *m_kivet, g);
    GyorsKeresesBekotes(*this, *m_vevo, kGyorsVevo);
    // The stock label follows the name box (and the article-number box,
    // which a new line fills right after the name).
    connect(ui->Text1, &QLineEdit::textChanged, this, [this] { keszletCimke(); });
    connect(ui->Text22, &QLineEdit::textChanged, this, [this] { keszletCimke(); });
    connect(m_kivet, &forms::DataControl::storeFailed, this,
            [](const db::DbError& e) { TarolasiHiba(zarolas::MozgasMentes, zarolas::MozgasZarolt, e); });
    dobozokTelepitese();
}

// Defaulted here and not in the header, where Ui::KivetFormX is only declared: unique_ptr needs
// the complete type to delete it.
KivetFormX::~KivetFormX() = default;

void KivetFormX::menukFelepitese()
{
    m_menuSor = MozgasMenu(*this,
                           {{"KiMent", "&OK-Mentés (kivételezés)"},
                            {"Torol", "&Törlés"},
                            {"BizNyom", "&Bizonylat (nyomtatása)"},
                            {"Segedlet", "&Segédlet"},
                            {"KiLepP", "&Kilépés"}},
                           [this](int p) { forms::vedett(this, [this, p] { futtat(p); }); });
}

void KivetFormX::futtat(int parancs)
{
    // A number outside Parancs matches no case and does nothing.
    switch (Parancs(parancs)) {
    case Parancs::KiMent: KivetMentes(); break;
    case Parancs::Torol: KivetTorles(); break;
    case Parancs::BizNyom: BizonylatNyomtatas(); break;
    case Parancs::Segedlet: segedlet(); break;
    case Parancs::KiLepP: Kilepes(); break;
    }
}

void KivetFormX::dobozokTelepitese()
{
    // Each box of the line under the rule of the field it shows.
    const auto sor = [this](QWidget* doboz) { return Doboz(doboz).mezo(*m_kivet, QStringLiteral("KIVET")); };
    // Combo1 is the one entry without a KIVET field rule, because its text goes into the line
    // through Text40.
    QList<Doboz> tabla{
        sor(ui->Text2).kijelol(),
        sor(ui->Text4).kijelol(),
        sor(ui->Text5).kijelol(),
        sor(ui->Text6).kijelol(),
        sor(ui->Text13),
        sor(ui->Text14),
        sor(ui->Text15),
        sor(ui->Text16),
        sor(ui->Text17),
        sor(ui->Text21).kijelol(),
        sor(ui->Text24).szinezesNelkul(),
        Doboz(ui->Combo1).szinezesNelkul().csakValasztas(),
    };
    // Must have run before betoltes, which calls alaphelyzet through this pointer without testing
    // it.
    m_dobozok = DobozRutinok::telepit(this, tabla);
}

// ---------------------------------------------------------------------------
// Opening, activation

void KivetFormX::letrehozas()
{
    SetQui(1);
}

void KivetFormX::betoltes()
{
    SetQui(1);
    setWindowTitle(kCim);
    // The members below are set afresh at each opening, so nothing from an earlier one carries
    // over. The flag makes the next activation ask the opening question.
    UjSorFelveve = 0;
    m_elsoAktivalas = true;
    // Only a hand-over given for this opening: an opening without one (from
    // the main menu, or the sales-order window) takes nothing of an earlier.
    m_atadas = ertekek().ArukiadasAtadas.atvesz();
    // A bookmark kept from an earlier opening could match a row that was not made from this
    // hand-over.
    m_atadottSor.reset();
    m_kiadottMennyiseg = 0;
    // Stays hidden until the user chooses to browse or saves a line.
    ui->Frame1->hide();
    ui->Label15->setText(QStringLiteral("Bruttó eladási ár:"));
    m_dobozok->alaphelyzet();
    // If the tables cannot be opened, the rest of the set-up is skipped; aktivalas also does
    // nothing while m_kivet is closed.
    if (!TablakMegnyitasa(*this, [this] { adatkapcsolatokMegnyitasa(); }))
        return;
    // At a first opening the title list is still empty, so this leaves Combo1 disabled; aktivalas
    // fills it and enables it for levels below 3.
    szerkeszthetoseg();
    keszletCimke();
    kozepre();
}

void KivetFormX::adatkapcsolatokMegnyitasa()
{
    // Opened first, because m_kivet, m_jogcim, m_biz and the clean-up all work on this database.
    m_fo = db::Database::open(QStringLiteral("polvex.qxb"));
    m_betarol = db::Database::open(QStringLiteral("betarol.mdb"));
    m_regisztDb = db::Database::open(QStringLiteral("regiszt.mdb"));
    m_kivet->open(m_fo, kivetForras());
    m_vevo->open(db::Database::open(QStringLiteral("kitarol.mdb")),
                 db::Source{QStringLiteral("Címzett"), {}, {}, {db::SortKey{QStringLiteral("CimNev")}}});
    m_jogcim->open(m_fo, db::Source{QStringLiteral("TorzsJogcimek"), {}, {}, {}});
    m_biz->open(m_fo, db::Source{QStringLiteral("KiveteliBizonylat"), {}, {}, {db::SortKey{QStringLiteral("Sorszám")}}});
    m_regiszt->open(m_regisztDb, db::Source{QStringLiteral("Regisztrálás"), {}, {}, {}});
    // Has to come before the opening question, since ujSor registers its new line with the
    // clean-up.
    m_takaritas.nyitas(*m_fo);
    MozgasRacs(*ui->DBGrid1, *m_kivetModell, kKivetMezok, kKivetFejlecek);
    // Needs m_vevo open to read its field names. It shows at most the first 18 fields, and with no
    // headings given the column widths are measured from the field names.
    MozgasRacs(*ui->DBGrid2, *m_vevoModell, m_vevo->rs().fieldNames().mid(0, 18));
}

void KivetFormX::szerkeszthetoseg()
{
    MozgasSzerkeszthetoseg(m_kotottak, *ui->Combo1, *m_kivetModell);
}

void KivetFormX::aktivalas()
{
    if (!m_kivet->isOpen())
        return;
    // Refilled at each activation, so titles changed in the title window show up on return. The
    // list's signals are blocked meanwhile, so clearing it does not empty Text40 and with it the
    // current line's title.
    JogcimListaToltes(*this, *m_jogcim, *ui->Combo1);
    if (m_elsoAktivalas) {
        // Cleared before asking: the question is a window of its own, and an activation while it
        // is up or as it closes must not ask again.
        m_elsoAktivalas = false;
        nyitoKerdes();
    }
    Services::prompts().setBusy(false);
}

void KivetFormX::nyitoKerdes()
{
    auto& prompts = Services::prompts();
    prompts.setBusy(false);
    prompts.beep();
    const bool uj = prompts.ask(QStringLiteral("Vesz fel új kivét adatot most?"),
                                QStringLiteral("FIGYELEM! ÚJ KIVÉT vagy KIVÉTEK JAVÍTÁSA!"))
                    == Prompts::Answer::Yes;
    // The right is checked only after a yes. A user without it goes on to browsing, just as after
    // a no.
    if (uj && ModositasiJog(QStringLiteral("Új adat"))) {
        ujSor();
        return;
    }
    UjSorFelveve = 0;
    // With no rows there is nothing to browse, so the window leaves at once. The audit entry below
    // can still be written, because Kilepes does not release m_regisztDb.
    if (m_kivet->rs().recordCount() == 0) {
        Kilepes();
    } else {
        // While browsing, the quantity of an existing line cannot be typed over; ujSor enables the
        // box again.
        ui->Text2->setEnabled(false);
        m_kivet->moveLast();
        ui->Frame1->show();
        ui->Frame1->setEnabled(true);
    }
    naplo(QStringLiteral("Kivét megtekintés"));
}

void KivetFormX::ujSor()
{
    auto& prompts = Services::prompts();
    auto& pe = ertekek();
    prompts.setBusy(true);
    UjSorFelveve = 1;
    const Cikk atadott = m_atadas.value_or(Cikk{}); // without a hand-over: empty texts and zeros
    ui->Text2->setEnabled(true);
    if (!m_kivet->addRow()) {
        prompts.setBusy(false);
        return; // told by the save message
    }
    // Marks the line as this window's own while it is still the current row, so that the exit may
    // remove it if its quantity stays 0.
    m_takaritas.sajat(m_kivet->rs().bookmark());
    m_kivetModell->reload();
    // The hand-over of this opening belongs to this line alone; an opening
    // without a hand-over (from the main menu) makes a line of its own.
    if (m_atadas && (!m_atadas->AtadottMegnevezes.isEmpty() || !m_atadas->AtadottCikkszam.isEmpty()))
        m_atadottSor = m_kivet->rs().bookmark();
    // Zero means not issued yet: Kilepes looks for exactly this value when it drops an abandoned
    // line.
    m_kivet->write(ui->Text2, QStringLiteral("0"));
    m_kivet->write(ui->DTPicker1, Services::clock().today());
    // Walks m_ujSor and kUjSor together. For Text1 szoveg is set and the text is written as it is;
    // for Text23 it is null, so the number goes through szam. Without a hand-over these give an
    // empty text and a formatted 0.
    for (qsizetype i = 0; i < m_ujSor.size(); ++i) {
        const Atadott& a = kUjSor[i];
        QWidget* w = m_ujSor.at(i);
        if (a.szoveg)
            m_kivet->write(w, atadott.*a.szoveg);
        else
            m_kivet->write(w, szam(atadott.*a.szam));
        // Text21 has no entry in kUjSor, so the starting "N" is written along the way.
        if (w == ui->Text11)
            m_kivet->write(ui->Text21, QStringLiteral("N"));
    }
    // Only moves the recipient list to the last recipient chosen. Nothing is copied into the line
    // until the user double-clicks a row, which runs VevoValasztas.
    if (!pe.UtolsoVevo.isEmpty()) {
        const auto talalat = m_vevo->find(db::Criteria::equals(QStringLiteral("CimNev"), pe.UtolsoVevo),
                                          forms::DataControl::Find::First);
        if (talalat != forms::DataControl::FindResult::Found) {
            prompts.setBusy(false);
            prompts.beep();
            prompts.message(QStringLiteral("Nincs ilyen vevő! Válasszon a listából!"), pe.ProgramAzonosito, Prompts::Icon::None);
            m_vevo->moveFirst();
        }
    }
    naplo(QStringLiteral("Kivét új adat"));
    // The quantity is the value the hand-over does not supply, so typing starts there.
    ui->Text2->setFocus();
}

void KivetFormX::keszletCimke()
{
    // The article master's cached stock of the articles with this name and
    // article number; empty when there is none.
    QString szoveg;
    // Null until the databases are open and again after Kilepes releases it. Text changes at those
    // times just empty the label.
    if (m_betarol) {
        // A failed query leaves the label empty without a message: this runs at each change of the
        // two boxes and only feeds a display.
        try {
            // sum over no matching row gives NULL, not 0, so an unknown article shows an empty
            // label while an article with no stock shows 0.
            const QVariant v = m_betarol->scalar(
                QStringLiteral("SELECT sum(\"MENNYISEG\") FROM \"Cikkszám\" WHERE \"megnevezés\" = ? AND \"cikkszám\" = ?"),
                {ui->Text1->text(), ui->Text22->text()});
            szoveg = NullbolSzoveg(v);
        } catch (const db::DbError&) {
        }
    }
    ui->Label35->setText(szoveg);
}

void KivetFormX::JogcimValasztas()
{
    // The qualifier is needed: inside the class the plain name finds this member, which hides the
    // free function.
    polvex::JogcimValasztas(*this, *m_kivet, *ui->Text40);
}

void KivetFormX::VevoValasztas()
{
    // isOpen is tested first, as the recordset is not to be asked for a row before the control is
    // open.
    if (!m_vevo->isOpen() || !m_vevo->rs().hasCurrentRow())
        return;
    if (!ModositasiJog(QStringLiteral("Vevő választása")) || !m_kivet->rs().hasCurrentRow())
        return;
    const db::Recordset& v = m_vevo->rs();
    const std::pair<QLineEdit*, const char*> mezok[] = {{ui->Text13, "CimNev"}, {ui->Text14, "CimIrszam"},
                                                          {ui->Text15, "CimSzekhely"}, {ui->Text16, "CimCim"},
                                                          {ui->Text17, "CimAdoszam"}};
    // The recipient's data is copied into boxes bound to the issue line, so the line keeps its own
    // copy and does not follow later changes in the recipient list.
    for (auto [doboz, oszlop] : mezok)
        doboz->setText(NullbolSzoveg(v, QString::fromLatin1(oszlop)));
    ui->Text21->setText(QStringLiteral("N"));
    // Remembered outside the window, so the next new line finds this recipient in the list.
    ertekek().UtolsoVevo = ui->Text13->text();
    naplo(QStringLiteral("Kivét vevő választ"));
}

// ---------------------------------------------------------------------------
// Save, delete, exit

bool KivetFormX::atadottSor() const
{
    // The row test comes before the bookmark is read. Once the user moves to another line this is
    // false, and the hand-over no longer touches what is saved.
    return m_atadas && m_atadottSor && m_kivet->rs().hasCurrentRow() && m_kivet->rs().bookmark() == *m_atadottSor;
}

void KivetFormX::KivetMentes()
{
    auto& prompts = Services::prompts();
    if (!ModositasiJog(QStringLiteral("OK-Mentés")))
        return;
    if (!m_kivet->isOpen() || m_kivet->rs().recordCount() == 0 || !m_kivet->rs().hasCurrentRow()) {
        prompts.setBusy(false);
        prompts.beep();
        prompts.message(QStringLiteral("Nincs adat, vagy nem áll adatsoron!"), QStringLiteral("FIGYELEM! HIBA!"),
                        Prompts::Icon::Critical);
        return;
    }
    ui->Frame1->show();
    ui->Frame1->setEnabled(true);
    const bool atadott = atadottSor();
    // For the handed-over line these values win over what the boxes hold, at each save and not
    // just the first.
    if (atadott) {
        const Cikk& a = *m_atadas;
        ui->Text5->setText(szam(a.AtadottAfa));
        // A hand-over without a net price leaves the typed one in place, whereas the VAT rate
        // above is taken even when it is 0.
        if (a.AtadottNetto > 0)
            ui->Text4->setText(szam(a.AtadottNetto));
        ui->Text3->setText(a.AtadottMennyEgys);
        ui->Text7->setText(a.AtadottArukod);
        ui->Text8->setText(a.AtadottTarhely1);
    }
    if (ui->Text21->text().isEmpty())
        ui->Text21->setText(QStringLiteral("N"));
    if (atadott)
        ui->Text11->setText(m_atadas->AtadottSzj);
    // Stored in capitals, so a typed "n" becomes "N". The comparison avoids setting the box when
    // nothing would change.
    if (ui->Text21->text() != ui->Text21->text().toUpper())
        ui->Text21->setText(ui->Text21->text().toUpper());
    const double afa = NullbolSzam(ui->Text5->text()).szam();
    const double netto = NullbolSzam(ui->Text4->text()).szam();
    // The gross price is only shown here, not written to a column. With VAT 27 and net 1000 it is
    // (27 + 100) / 100 * 1000 = 1270.
    ui->Label15->setText(QStringLiteral("Bruttó eladási ár: ") + szam((afa + 100) / 100 * netto));
    m_kiadottMennyiseg = NullbolSzam(ui->Text2->text()).szam();

    // Any result other than Sikertelen goes on to the reload and the audit entry.
    if (KonyvjelzosMentes(kMentes, *m_kivet) == MentesEredmeny::Sikertelen)
        return; // told by the save message; the typed values stay, nothing is logged
    m_kivetModell->reload();
    naplo(QStringLiteral("Kivét mentése. Kiadott mennyiség: ") + szam(m_kiadottMennyiseg));
}

void KivetFormX::KivetTorles()
{
    if (!m_kivet->isOpen())
        return;
    // Counts in the table itself and not in the loaded recordset. With no rows at all the button
    // is switched off.
    if (m_fo->scalar(QStringLiteral("SELECT count(*) FROM \"KIVET\"")).toLongLong() == 0) {
        ui->KivetTorol->setEnabled(false);
        return;
    }
    if (!m_kivet->rs().hasCurrentRow())
        return;
    // The right is checked first, so a user without it never sees the confirmation.
    if (!ModositasiJog(QStringLiteral("Törlés")) || !TorlesMegerositessel(kTorles))
        return;
    Services::prompts().setBusy(true);
    // Taken before the delete, when the row is still current; the clean-up is told afterwards
    // which line is gone.
    const db::Recordset::Bookmark sor = m_kivet->rs().bookmark();
    const bool torolve = SorTorles(*m_kivet, zarolas::MozgasZarolt);
    m_kivetModell->reload();
    if (!torolve)
        return; // told; the line stays
    m_takaritas.torolve(sor);
    naplo(QStringLiteral("Kivét törlése"));
    if (m_kivet->rs().recordCount() == 0) {
        TorlesJelentes(kMindTorolve);
        Kilepes();
        return;
    }
    // Removing the last row leaves the position past the end, so it steps back to the row that is
    // now last.
    if (m_kivet->rs().eof())
        m_kivet->moveLast();
    Services::prompts().setBusy(false);
}

// The current line, when the clean-up may touch it: a line this window
// added, or one of an earlier day; a line another workstation began today
// (its quantity still empty, perhaps) stays.
bool KivetFormX::kilepesiTorles()
{
    const db::Recordset::Bookmark sor = m_kivet->rs().bookmark();
    bool torolve = false;
    const bool sikerult = ZarolasKezeles(zarolas::MozgasZarolt, [&] {
        // The check and the delete share one write transaction, so the decision and the removal
        // rest on the same state of the line.
        db::WriteTransaction tr(*m_fo, QStringLiteral("KIVET"));
        if (m_takaritas.torolheto(*m_fo, sor)) {
            // Edits waiting for this row are dropped before it goes, or a later store would try to
            // write them to a deleted line.
            m_kivet->discardPending();
            m_kivet->rs().deleteCurrent();
            torolve = true;
        }
        tr.commit();
    });
    if (!sikerult) {
        // Told once; the line's edits would fail as its removal did.
        m_kivet->discardPending();
        // The flag is set before the commit, so it can be true although the removal was undone.
        if (torolve)
            m_kivet->refresh(); // the line is there again after the rollback
        return false;
    }
    // Leaves the deleted row. This may run past the end, which Kilepes puts right with moveLast.
    if (torolve)
        m_kivet->moveNext();
    return torolve;
}

void KivetFormX::Kilepes()
{
    auto& prompts = Services::prompts();
    auto& pe = ertekek();
    prompts.setBusy(true);
    SetQui(0);
    if (m_kivet->isOpen() && m_kivet->rs().recordCount() > 0) {
        // Read from the box, not from the table: a quantity of 5 typed but not saved keeps the
        // line, and the exit save below then stores it.
        const double mennyiseg = NullbolSzam(ui->Text2->text()).szam();
        // A line left at 0 (or empty) is not an issue, and goes with its
        // edits; level "3" removes nothing.
        if (mennyiseg == 0 && m_kivet->rs().hasCurrentRow() && pe.jogszint() < 3 && kilepesiTorles()) {
            m_kivetModell->reload();
            if (m_kivet->rs().recordCount() == 0)
                TorlesJelentes(kMindTorolve);
            else if (m_kivet->rs().eof())
                m_kivet->moveLast();
        }
    }
    // What cannot be stored keeps the window open on it, told once.
    if (!KilepesiMentes(*this, kKilepes))
        return;
    // Dropped only once the exit save has succeeded. If the window stays open, a further save of
    // the handed-over line still needs these values.
    m_atadas.reset();
    naplo(kilepes::KivetTakaritas.naploSzoveg);
    m_fo.reset();
    // From here on keszletCimke sees a null pointer, so boxes that change while the controls close
    // start no more stock queries.
    m_betarol.reset();
    KilepesLezaras(*this, kKilepes);
}

// ---------------------------------------------------------------------------
// Documents, help, resizing, audit

void KivetFormX::BizonylatNyomtatas()
{
    // The currency is passed as a function, so the article query runs when the document asks for
    // it and not on each call.
    BizonylatKeszites(bizonylat::Kivet, {*this, *m_kivet, *m_biz, *ui->Label24, m_bizonylatDobozok, *ui->DTPicker1,
                                         [this] { return devizanem(); },
                                         [this](const QString& akcio) { naplo(akcio); }});
}

QString KivetFormX::devizanem() const
{
    // The currency of the line's own article: the hand-over's for the line
    // made from it, otherwise that of the article of the line's article
    // number (none without one), never another article's.
    if (atadottSor())
        return m_atadas->AtadottPenznem;
    if (!m_betarol || ui->Text22->text().isEmpty())
        return QString();
    // Several articles may carry the same number; ordering by rowid makes the choice the same each
    // time.
    return NullbolSzoveg(m_betarol->scalar(
        QStringLiteral("SELECT \"PENZNEM\" FROM \"Cikkszám\" WHERE \"cikkszám\" = ? ORDER BY rowid LIMIT 1"),
        {ui->Text22->text()}));
}

void KivetFormX::segedlet()
{
    SegedletMegnyitas(*this, kSegedlet);
}

void KivetFormX::resizeEvent(QResizeEvent* e)
{
    forms::Ablak::resizeEvent(e);
    const QSize t = ui->Tartalom->size();
    // What remains beside and below the fixed parts of the layout. At 15 twips to the pixel, a
    // content area of 1000 by 600 leaves 1000 - 575 = 425 in width and 600 - 176 = 424 in height.
    const int szeles = t.width() - forms::twip(8625);
    const int magas = t.height() - forms::twip(2640);
    // Width and height are handled apart, and one that is not positive leaves the last size as it
    // was instead of collapsing the grid.
    if (szeles > 0) {
        ui->DBGrid1->resize(szeles, ui->DBGrid1->height());
        ui->KivetData->resize(szeles, ui->KivetData->height());
        ui->Felirat_DBGrid1->resize(szeles, ui->Felirat_DBGrid1->height());
    }
    if (magas > 0) {
        ui->DBGrid1->resize(ui->DBGrid1->width(), magas);
        // The record bar moves with the grid's height: with 424 for the grid and 86 for the offset
        // it stands at 510.
        ui->KivetData->move(ui->KivetData->x(), magas + forms::twip(1290));
    } else if (isVisible() && !isMinimized()) {
        // Signals a window pulled too low, but stays silent while it is hidden or minimised, when
        // small sizes are normal.
        Services::prompts().beep();
    }
}

void KivetFormX::naplo(const QString& akcio)
{
    NaploBejegyzes(m_regisztDb.get(), naplo::Kivet, akcio);
}

void KivetFormX::adatbazisHiba(const db::DbError& e)
{
    ZarolasKezeles(zarolas::MozgasMentes, e);
}

} // namespace polvex
