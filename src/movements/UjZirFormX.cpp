/*
 * Runs the warehouse receipt window: the user edits lines of BEVET, fills them from the article
 * and supplier lists, posts the computed stock into the article table and deletes lines. The
 * constructor wires controls to data controls that are still closed; betoltes opens them and
 * chooses between a new line, the last line and leaving. Menu items, buttons and double-clicks
 * then act on the current row of m_bevet, which the picks, the posting and the deletion share.
 * Failures go through bevetHiba for their text, actions are logged through naplo, and leaving goes
 * through Kilepes, which needs m_fo still open for its clearing up.
 */
#include "platform/forms/Vedelem.h"
#include "platform/forms/Vezerlo.h"
#include "movements/UjZirFormX.h"
#include "ui_UjZirFormX.h"

#include "common/DobozRutinok.h"
#include "common/GyorsKereses.h"
#include "common/Jogosultsag.h"
#include "common/KilepesLezaras.h"
#include "common/NavErtekek.h"
#include "common/NemElerheto.h"
#include "common/OszlopRendezes.h"
#include "common/SzamitottKeszlet.h"
#include "common/TablakMegnyitasa.h"
#include "common/TorlesMegerositessel.h"
#include "movements/Bizonylat.h"
#include "movements/MozgasKozos.h"
#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "platform/db/SetWrite.h"
#include "platform/desktop/Services.h"
#include "platform/forms/DataControl.h"
#include "platform/forms/RecordsetModel.h"
#include "platform/forms/VbEgysegek.h"
#include "shell/AblakJegyzek.h"
#include "shell/MezoSegedek.h"
#include "shell/Naplo.h"
#include "shell/ProgramErtekek.h"
#include "shell/Regionalis.h"
#include "shell/TablaCsatolas.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QMenuBar>
#include <QStyle>
#include <QTableView>
#include <span>

namespace polvex {

using desktop::Prompts;
using desktop::Services;

namespace {

// Sort tags and the exit tag below both refer to the window by this name, so it has to stay the
// same for all of them.
const QString kAblak = QStringLiteral("UjZirFormX");
const QString kCim = QStringLiteral("Raktári bevét - PolvexW");
const QString kBevet = QStringLiteral("BEVET");

// The boxes bound to the current receipt line.
const MozgasKotes kSorKotesek[] = {
    {"Text4", "MEGNEVEZES"}, {"Text5", "MENNYISEG"}, {"Text6", "MENNY_EGYS"}, {"Text7", "NETTO"},
    {"Text8", "AFA"}, {"Text9", "BESZERZAR"}, {"Text10", "AFABESZ"}, {"Text11", "ARUKOD"},
    {"Text12", "POLCSZAM"}, {"Text15", "ITJ"}, {"Text23", "GKTIPUS"}, {"Text26", "Cikkszám"},
    {"Text27", "Devizanem"}, {"DTPicker1", "BEDATUM"}, {"Text16", "ELADONEV"}, {"Text17", "ELADOIRSZ"},
    {"Text18", "ELADOSZEKH"}, {"Text19", "ELADOCIM"}, {"Text20", "ELADOADOSZ"}, {"Text40", "Jogcím"},
    {"Check2", "NAVKozvetitettSzolg"}, {"Check3", "NAVBetetdijJellegu"}, {"Text91", "NAVAtvallalas"},
    {"Text92", "NAVAtvallaltOsszeg"}, {"Text93", "NAVTermekaram"}, {"Text94", "NAVVisszaigenylesRaktar"},
    {"Text13", "NAVJelleg"}, {"Label26", "recordID"}, {"Label22", "BevétBizonylatszám"},
};

// CikkAdatAtvetel: the article list's current row into the line, in this order.
enum class Mint { Szoveg, Szam, Jelolo };
// One value to copy: the target control, the source column and how the value is converted. The
// column is looked up in whichever recordset atvetel is handed, so in kEladoAtvetel it is a column
// of beraktar.
struct Atvetel {
    const char* doboz;
    const char* oszlop; // of Cikkszám
    Mint mint;
};
// The constructor resolves the controls into m_cikkAtvetel in this order, and atvetel pairs the
// two by index. Text5 (MENNYISEG) and Text10 (AFABESZ) are not listed, so picking an article
// leaves the line's quantity and purchase VAT as they were.
const Atvetel kCikkAtvetel[] = {
    {"Text4", "megnevezés", Mint::Szoveg},      {"Text6", "mennyiségi egység", Mint::Szoveg},
    {"Text7", "NETTO", Mint::Szam},             {"Text8", "AFA", Mint::Szam},
    {"Text9", "BESZNETTO", Mint::Szam},         {"Text11", "ARUKOD", Mint::Szoveg},
    {"Text12", "Tárhely1", Mint::Szoveg},       {"Text15", "vámtarifaszám", Mint::Szoveg},
    {"Text26", "Cikkszám", Mint::Szoveg},       {"Text27", "PENZNEM", Mint::Szoveg},
    {"Check2", "NAVKozvetitettSzolg", Mint::Jelolo}, {"Check3", "NAVBetetdijJellegu", Mint::Jelolo},
    {"Text91", "NAVAtvallalas", Mint::Szoveg},  {"Text92", "NAVAtvallaltOsszeg", Mint::Szam},
    {"Text93", "NAVTermekaram", Mint::Szoveg},  {"Text94", "NAVVisszaigenylesRaktar", Mint::Szoveg},
    {"Text13", "NAVJelleg", Mint::Szoveg},
};
// The supplier pick: beraktar into the line.
const Atvetel kEladoAtvetel[] = {
    {"Text16", "BerNev", Mint::Szoveg}, {"Text17", "BerIrszam", Mint::Szoveg}, {"Text18", "BerSzekhely", Mint::Szoveg},
    {"Text19", "BerCim", Mint::Szoveg}, {"Text20", "BerAdoszam", Mint::Szoveg},
};
// The boxes a new line gets "0" in, in this order.
const char* const kNullak[] = {"Text5", "Text10", "Text7", "Text9", "Text8"};

// Pairs by position with kBevetFejlecek: 22 fields, 22 headings. A field added or moved here needs
// the same change there, or the headings after it stand over the wrong columns.
const QStringList kBevetMezok{
    QStringLiteral("MEGNEVEZES"), QStringLiteral("ARUKOD"), QStringLiteral("GKTIPUS"), QStringLiteral("MENNYISEG"),
    QStringLiteral("MENNY_EGYS"), QStringLiteral("NETTO"), QStringLiteral("AFA"), QStringLiteral("BRUTTO"),
    QStringLiteral("POLCSZAM"), QStringLiteral("ITJ"), QStringLiteral("ELADONEV"), QStringLiteral("ELADOIRSZ"),
    QStringLiteral("ELADOSZEKH"), QStringLiteral("ELADOCIM"), QStringLiteral("ELADOADOSZ"), QStringLiteral("BESZERZAR"),
    QStringLiteral("OSSZBESZER"), QStringLiteral("AFABESZ"), QStringLiteral("BEDATUM"), QStringLiteral("Készletezve"),
    QStringLiteral("Cikkszám"), QStringLiteral("BevétBizonylatszám")};
// For example the 16th heading, "Beszerzési ár nettó", stands over the 16th field, BESZERZAR.
const QStringList kBevetFejlecek{
    QStringLiteral("Megnevezés"), QStringLiteral("Árukód"), QStringLiteral("Típus"), QStringLiteral("Mennyiség"),
    QStringLiteral("Mennyiségi egység"), QStringLiteral("Nettó ár"), QStringLiteral("ÁFA %"), QStringLiteral("Bruttó ár"),
    QStringLiteral("Polcszám"), QStringLiteral("ITJ"), QStringLiteral("Eladó neve"), QStringLiteral("Eladó ir.szám"),
    QStringLiteral("Eladó székhelye"), QStringLiteral("Eladó címe"), QStringLiteral("Eladó adószáma"),
    QStringLiteral("Beszerzési ár nettó"), QStringLiteral("Összesen beszerzési ár nettó"),
    QStringLiteral("ÁFA % beszerzési ár"), QStringLiteral("Bevétel dátuma"), QStringLiteral("Készletezve"),
    QStringLiteral("Cikkszám"), QStringLiteral("Bizonylatszám")};
// Thirteen fields that pair by position with kEladoFejlecek. Five of them, BerNev, BerIrszam,
// BerSzekhely, BerCim and BerAdoszam, are also what EladoValasztas copies into the line.
const QStringList kEladoMezok{
    QStringLiteral("BerNev"), QStringLiteral("BerIrszam"), QStringLiteral("BerSzekhely"), QStringLiteral("BerCim"),
    QStringLiteral("BerTelefon"), QStringLiteral("BerFax"), QStringLiteral("BerMobil"), QStringLiteral("BerAdoszam"),
    QStringLiteral("BerSzamlaszam"), QStringLiteral("recordID"), QStringLiteral("Kapcsolattartó"),
    QStringLiteral("BerOrszag"), QStringLiteral("UgyfelStatus")};
const QStringList kEladoFejlecek{
    QStringLiteral("Eladó neve"), QStringLiteral("Ir.szám"), QStringLiteral("Székhely"), QStringLiteral("Cím"),
    QStringLiteral("Telefon"), QStringLiteral("Fax"), QStringLiteral("Mobil"), QStringLiteral("Adószám"),
    QStringLiteral("Számlaszám"), QStringLiteral("recordID"), QStringLiteral("Kapcsolattartó"),
    QStringLiteral("Országjel"), QStringLiteral("Status")};

// The record sources of the three lists, which the tenth header click opens again.
db::Source bevetForras() { return db::Source{kBevet, {}, {}, {}}; }
// Sorted by name, unlike the receipt lines, which are opened without a sort key and so come in the
// table's own order.
db::Source aruForras() { return db::Source{QStringLiteral("Cikkszám"), {}, {}, {db::SortKey{QStringLiteral("megnevezés")}}}; }
db::Source eladoForras() { return db::Source{QStringLiteral("beraktar"), {}, {}, {db::SortKey{QStringLiteral("BerNev")}}}; }

// The index is shared with the arrays in the constructor's header click handler: 0 is the receipt
// lines, 1 the articles, 2 the suppliers.
const OszlopRendezesTag kRendezes[] = {{kAblak, QStringLiteral("DBGrid1")},
                                       {kAblak, QStringLiteral("DBGrid2")},
                                       {kAblak, QStringLiteral("DBGrid3")}};

using G = GyorsKeresesTag;
// Each entry ties a finder box to a column of the article list and names the other two finder
// boxes. The name finder alone uses ElsoSorrol; a click into it empties it, as dobozokTelepitese
// sets up.
const G kGyorsAru[] = {
    {QStringLiteral("Text3"), QStringLiteral("megnevezés"), {QStringLiteral("Text25"), QStringLiteral("Text24")}, G::Mod::ElsoSorrol},
    {QStringLiteral("Text24"), QStringLiteral("cikkszám"), {QStringLiteral("Text25"), QStringLiteral("Text3")}},
    {QStringLiteral("Text25"), QStringLiteral("ARUKOD"), {QStringLiteral("Text3"), QStringLiteral("Text24")}},
};
// These two search the receipt lines, so the constructor connects them to m_bevet and not to
// m_aru.
const G kGyorsBevet[] = {
    {QStringLiteral("Text1"), QStringLiteral("MEGNEVEZES"), {QStringLiteral("Text3")}},
    {QStringLiteral("Text2"), QStringLiteral("ARUKOD"), {QStringLiteral("Text1")}},
};
const G kGyorsElado{QStringLiteral("Text21"), QStringLiteral("BerNev"), {}};

// The strings are the names the constructor gives its six data controls, so a control renamed
// there has to be renamed here. Kilepes uses the same tag twice, for the save before leaving and
// for the closing.
const KilepesLezarasTag kKilepes{kAblak,
                                 {{QStringLiteral("JogcimData")}, {QStringLiteral("BizData")}, {QStringLiteral("RegisztData")},
                                  {QStringLiteral("EladoData")}, {QStringLiteral("AruData")}, {QStringLiteral("BevetData")}}};

const TorlesMegerositesselTag kTorles{
    {}, {{QStringLiteral("Törli a kijelölt bevétel tételsort?"), QStringLiteral("FIGYELEM! Végleges adattörlés!")}}};
// Shown by BevetTorles when the deleted line was the last one, just before the window is left.
const TorlesUzenet kMindTorolve{QStringLiteral("Minden adat törölve (Deleted All)!"), QStringLiteral("FIGYELEM! Nincs adat!"),
                                desktop::Prompts::Icon::Warning};

// The values are the positions of the menu items in menukFelepitese, since futtat casts the item's
// index to this type. Inserting or moving an item means doing the same here.
enum class Parancs { OkMent, BevetUj, BevBiz, NyomtataS, BeTorol, Kilepes };

QString szam(double v) { return regionalis::szamSzoveg(v); }

// The window's texts of a line's failures: a line gone or replaced
// meanwhile (the deleted-row text), and one another workstation changed
// meanwhile (the lock's), each with one text on every path (a store, the
// posting, the deletion, a command's guard); any other failure with the
// path's own text.
void bevetHiba(const ZarolasUzenet& sajat, const db::DbError& e)
{
    // RowChanged overrides the text the caller brought: a store that fails because the line was
    // changed elsewhere gives MozgasZarolt although the caller passed MozgasMentes. The error
    // itself goes along either way.
    ZarolasKezeles(e.kind() == db::DbError::Kind::RowChanged ? zarolas::MozgasZarolt : sajat, e);
}

} // namespace

// No data control is opened here; that waits for betoltes. The data controls and models have the
// window as parent, so Qt deletes them with it and the destructor has nothing to do for them.
UjZirFormX::UjZirFormX(QWidget* parent)
    : forms::Ablak(parent), ui(std::make_unique<Ui::UjZirFormX>()),
      m_bevet(new forms::DataControl(QStringLiteral("BevetData"), this)),
      m_aru(new forms::DataControl(QStringLiteral("AruData"), this)),
      m_elado(new forms::DataControl(QStringLiteral("EladoData"), this)),
      m_jogcim(new forms::DataControl(QStringLiteral("JogcimData"), this)),
      m_biz(new forms::DataControl(QStringLiteral("BizData"), this)),
      m_regiszt(new forms::DataControl(QStringLiteral("RegisztData"), this)),
      m_bevetModell(new forms::RecordsetModel(m_bevet, this)),
      m_aruModell(new forms::RecordsetModel(m_aru, this)),
      m_eladoModell(new forms::RecordsetModel(m_elado, this))
{
    ui->setupUi(this);
    // Taken before the menu bar is built and enlarged afterwards by the bar's height, so that the
    // designed area is not cut. A design 600 high with a bar of 22 becomes 622.
    const QSize tervezett = size(); // the client area below the menu bar
    menukFelepitese();
    resize(tervezett + QSize(0, m_menuSor->sizeHint().height()));

    m_bevetModell->attach(ui->DBGrid1);
    m_aruModell->attach(ui->DBGrid2);
    m_eladoModell->attach(ui->DBGrid3);
    ui->BevetData->setControl(m_bevet);
    ui->AruData->setControl(m_aru);
    ui->EladoData->setControl(m_elado);
    // The bars' captions stand towards the right, as their leading blanks put them.
    ui->BevetData->setCaption(QString(110, QLatin1Char(' ')) + QStringLiteral("Bevétek"));
    ui->AruData->setCaption(QString(50, QLatin1Char(' ')) + QStringLiteral("Cikkek, áruk"));
    ui->EladoData->setCaption(QString(110, QLatin1Char(' ')) + QStringLiteral("Eladók"));
    // The control lists are looked up once here and kept. Each stays in the order of its table,
    // which the later index pairing relies on.
    m_kotottak = MozgasKotesek(*this, *m_bevet, kSorKotesek);
    m_nullak = forms::vezerlok<QLineEdit>(*this, kNullak);
    m_cikkAtvetel = forms::vezerlok<QWidget>(*this, kCikkAtvetel, &Atvetel::doboz);
    m_eladoAtvetel = forms::vezerlok<QWidget>(*this, kEladoAtvetel, &Atvetel::doboz);
    m_bizonylatDobozok = BizonylatDobozok(bizonylat::Bevet, *this);
    // These show the article list's current row, not the receipt line. Text22 is therefore the
    // stock of the selected article and changes when the user moves in that list.
    m_aru->bind(ui->Label24, QStringLiteral("megnevezés"));
    m_aru->bind(ui->Label25, QStringLiteral("ARUKOD"));
    m_aru->bind(ui->Text22, QStringLiteral("MENNYISEG"));
    ui->DTPicker1->setDisplayFormat(QStringLiteral("yyyy.MM.dd."));

    const QColor sarga = szinek::vilagosSarga();
    for (QWidget* w : {static_cast<QWidget*>(ui->DBGrid2), static_cast<QWidget*>(ui->DBGrid3),
                       static_cast<QWidget*>(ui->Text40), static_cast<QWidget*>(ui->Text22),
                       static_cast<QWidget*>(ui->Combo1)})
        FokuszSzinezes(w, sarga);
    // The finder boxes get a focus colour of their own, different from the one for the lists and
    // the title controls above.
    for (QLineEdit* e : {ui->Text24, ui->Text3, ui->Text25, ui->Text21, ui->Text1, ui->Text2})
        FokuszSzinezes(e, vbSzin(0x00FFC0C0));
    // Done while the data controls are still closed and the grids empty, which MozgasRacsSorok
    // needs.
    for (QTableView* v : {ui->DBGrid1, ui->DBGrid2, ui->DBGrid3}) {
        v->setSelectionBehavior(QAbstractItemView::SelectRows);
        MozgasRacsSorok(*v);
    }
    ui->Command1->setIcon(style()->standardIcon(QStyle::SP_DialogApplyButton));
    ui->Command1->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    ui->Command8->setIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));

    // The button and the first menu item run the same Keszletezes, so its checks have to stand
    // inside it and not at the caller.
    forms::parancs(ui->Command1, &QToolButton::clicked, this, [this] { Keszletezes(); });
    forms::parancs(ui->Command8, &QToolButton::clicked, this, [this] { JogcimValasztas(); });
    forms::parancs(ui->DBGrid2, &QTableView::doubleClicked, this, [this] { CikkValasztas(); });
    forms::parancs(ui->DBGrid3, &QTableView::doubleClicked, this, [this] { EladoValasztas(); });
    JogcimListaKotes(*ui->Combo1, *ui->Text40);

    // The number beside each model selects the entry in kRendezes and in the two arrays of the
    // handler, so all four have to keep the same order.
    const std::pair<forms::RecordsetModel*, int> rendezesek[] = {{m_bevetModell, 0}, {m_aruModell, 1}, {m_eladoModell, 2}};
    // The index is copied into the handler by its own capture, because the loop variable is gone
    // by the time a heading is clicked.
    for (auto [modell, i] : rendezesek)
        connect(modell, &forms::RecordsetModel::headerClicked, this, [this, i = i](int, const QString& mezo) {
            // This handler is connected directly, so it puts on the guard itself, as the menu's
            // callback does.
            forms::vedett(this, [&] {
                forms::DataControl* lista[] = {m_bevet, m_aru, m_elado};
                const db::Source forras[] = {bevetForras(), aruForras(), eladoForras()};
                OszlopRendezes(kRendezes[i], *lista[i], mezo, forras[i]);
            });
        });
    for (const G& g : kGyorsAru)
        GyorsKeresesBekotes(*this, *m_aru, g);
    for (const G& g : kGyorsBevet)
        GyorsKeresesBekotes(*this, *m_bevet, g);
    GyorsKeresesBekotes(*this, *m_elado, kGyorsElado);

    // A failed store is told to the user here. That is why ujAdat and Keszletezes just return when
    // a call on the data control gives false: a second message would repeat this one.
    for (forms::DataControl* dc : {m_bevet, m_aru})
        connect(dc, &forms::DataControl::storeFailed, this,
                [](const db::DbError& e) { bevetHiba(zarolas::MozgasMentes, e); });
    dobozokTelepitese();
}

UjZirFormX::~UjZirFormX() = default;

void UjZirFormX::menukFelepitese()
{
    // The callback receives the item's position in this list. Guarding futtat as a whole covers
    // all six commands in one place.
    m_menuSor = MozgasMenu(*this,
                           {{"OkMent", "&OK - Készletezés"},
                            {"BevetUj", "&Új adat"},
                            {"BevBiz", "&Bevételi bizonylatok"},
                            {"NyomtataS", "&Nyomtatás (Bizonylat)"},
                            {"BeTorol", "&Törlés (bevétel tétel)"},
                            {"Kilepes", "&Kilépés"}},
                           [this](int p) { forms::vedett(this, [this, p] { futtat(p); }); });
}

// An index outside the six commands matches no case and does nothing. As an example, 4 is BeTorol
// and runs BevetTorles.
void UjZirFormX::futtat(int parancs)
{
    switch (Parancs(parancs)) {
    case Parancs::OkMent: Keszletezes(); break;
    case Parancs::BevetUj: ujAdat(); break;
    case Parancs::BevBiz: BevetBizonylatok(); break;
    case Parancs::NyomtataS: BizonylatNyomtatas(); break;
    case Parancs::BeTorol: BevetTorles(); break;
    case Parancs::Kilepes: Kilepes(); break;
    }
}

void UjZirFormX::dobozokTelepitese()
{
    // Each box of the line under the rule of the field it shows.
    const auto sor = [this](QWidget* doboz) { return Doboz(doboz).mezo(*m_bevet, kBevet); };
    // The rules are added to the box entry one after another. The price and VAT boxes have nullaz,
    // the quantity box Text5 does not. Text91, Text93 and Text94 are checked against their own NAV
    // code list when the user leaves them.
    QList<Doboz> tabla{
        sor(ui->Text4),
        sor(ui->Text5).kijelol(),
        sor(ui->Text6),
        sor(ui->Text7).kijelol().nullaz(),
        sor(ui->Text8).kijelol().nullaz(),
        sor(ui->Text9).kijelol().nullaz(),
        sor(ui->Text10).kijelol().nullaz(),
        sor(ui->Text11),
        sor(ui->Text12),
        sor(ui->Text13),
        sor(ui->Text15),
        sor(ui->Text16),
        sor(ui->Text17),
        sor(ui->Text18),
        sor(ui->Text19),
        sor(ui->Text20),
        sor(ui->Text23),
        sor(ui->Text26),
        sor(ui->Text27),
        sor(ui->Text91).elhagyaskor([this] { NAVErtekEllenorzes(*ui->Text91, NavKod::Atvallalas); }),
        sor(ui->Text92).kijelol(Kijeloles::CsakHossz).nullaz(),
        sor(ui->Text93).elhagyaskor([this] { NAVErtekEllenorzes(*ui->Text93, NavKod::Termekaram); }),
        sor(ui->Text94).elhagyaskor([this] { NAVErtekEllenorzes(*ui->Text94, NavKod::VisszaigenylesRaktar); }),
        // The title list can only be chosen from; the display boxes have no rules.
        Doboz(ui->Combo1).szinezesNelkul().csakValasztas(),
        // A click into the article-name finder empties it: the list goes to its first row.
        Doboz(ui->Text3).szinezesNelkul().kattintasra([this] { ui->Text3->clear(); }),
    };
    // The result is kept because betoltes resets it through alaphelyzet on each load.
    m_dobozok = DobozRutinok::telepit(this, tabla);
    // The title box and the stock box are filled by the window alone.
    ui->Text40->setFocusPolicy(Qt::NoFocus);
    ui->Text22->setFocusPolicy(Qt::NoFocus);
}

// ---------------------------------------------------------------------------
// Opening, activation

void UjZirFormX::letrehozas()
{
    // Set here and again at the start of betoltes; Kilepes sets it back to 0 just before the
    // window closes.
    SetQui(1);
}

// Loading ends in one of three states: on a new line, on the last existing line, or leaving
// through Kilepes because there are no lines to show. The steps depend on their order, as the
// rights and the counts need the lists open.
void UjZirFormX::betoltes()
{
    auto& prompts = Services::prompts();
    SetQui(1);
    setWindowTitle(kCim);
    // The flag and the visibility of Text22 are changed together wherever either changes; keep
    // them in step.
    m_keszletLathato = true;
    ui->Text22->show();
    m_dobozok->alaphelyzet();
    // Without the tables nothing below can run, since the counts and moves read open recordsets.
    if (!TablakMegnyitasa(*this, [this] { adatkapcsolatokMegnyitasa(); }))
        return;
    szerkeszthetoseg();

    // True means Kilepes has been called already, so nothing more may be done with the lists.
    if (cikktorzsUres())
        return;
    prompts.setBusy(false);
    prompts.beep();
    const bool uj = prompts.ask(QStringLiteral("Bevételez új árut?"), QStringLiteral("FIGYELEM! Ellenőrizze a készletet is előtte!"))
                    == Prompts::Answer::Yes;
    // The right is asked for here although ujAdat asks again: a user who is refused has to go on
    // to the last line or to the empty-list message, not stop at the return below.
    if (uj && ModositasiJog(QStringLiteral("Új adat"))) {
        ujAdat();
        return;
    }
    if (m_bevet->rs().recordCount() > 0) {
        m_bevet->moveLast();
        return;
    }
    // Reached when there are no lines and none is being added, either by a "no" or for want of the
    // right. The window is not kept open on an empty list.
    prompts.setBusy(false);
    prompts.beep();
    prompts.message(QStringLiteral("Nincs bevét adat!"), QStringLiteral("FIGYELEM!"), Prompts::Icon::Information);
    Kilepes();
}

// Runs inside TablakMegnyitasa, which tells betoltes whether it succeeded. The main database is
// kept in m_fo because the posting and the clearing up work on it directly, outside the data
// controls.
void UjZirFormX::adatkapcsolatokMegnyitasa()
{
    m_fo = db::Database::open(QStringLiteral("polvex.qxb"));
    auto betarol = db::Database::open(QStringLiteral("betarol.mdb"));
    auto regiszt = db::Database::open(QStringLiteral("regiszt.mdb"));
    m_bevet->open(m_fo, bevetForras());
    // The posting computes the stock of the line's goods code and name.
    m_bevet->rs().compareAlso({QStringLiteral("ARUKOD"), QStringLiteral("MEGNEVEZES")});
    m_aru->open(betarol, aruForras());
    m_elado->open(betarol, eladoForras());
    m_jogcim->open(m_fo, db::Source{QStringLiteral("TorzsJogcimek"), {}, {}, {}});
    m_biz->open(m_fo, db::Source{QStringLiteral("BeveteliBizonylat"), {}, {}, {db::SortKey{QStringLiteral("Sorszám")}}});
    m_regiszt->open(regiszt, db::Source{QStringLiteral("Regisztrálás"), {}, {}, {}});
    // The clearing up is told of the opening here, of new lines in ujAdat and of deleted ones in
    // BevetTorles; Kilepes then lets it delete what was left unfinished.
    m_takaritas.nyitas(*m_fo);

    MozgasRacs(*ui->DBGrid1, *m_bevetModell, kBevetMezok, kBevetFejlecek);
    // Needs the article list open, because its columns come from the table itself: the first 39
    // fields, or all of them if there are fewer. With no headings given, the field names serve.
    MozgasRacs(*ui->DBGrid2, *m_aruModell, m_aru->rs().fieldNames().mid(0, 39));
    MozgasRacs(*ui->DBGrid3, *m_eladoModell, kEladoMezok, kEladoFejlecek);
}

void UjZirFormX::szerkeszthetoseg()
{
    MozgasSzerkeszthetoseg(m_kotottak, *ui->Combo1, *m_bevetModell);
    // Has to follow the call above, which sets the bound boxes by the user's level, and Text40 is
    // one of them. This makes it read-only at any level.
    ui->Text40->setReadOnly(true); // filled from the title list and the picker only
}

// Not a plain test: with no articles it tells the user, logs it and leaves the window. Callers
// have to return at once when it gives true.
bool UjZirFormX::cikktorzsUres()
{
    if (m_aru->rs().recordCount() > 0)
        return false;
    auto& prompts = Services::prompts();
    prompts.setBusy(false);
    prompts.beep();
    prompts.message(QStringLiteral("Cikkszámtörzs nélkül nem lehet bevételezni!"),
                    QStringLiteral("FIGYELEM! Vigye fel a cikkszámtörzset induló készlettel!"), Prompts::Icon::Critical);
    naplo(QStringLiteral("HIBA! Bevéthez nincs cikktörzs, kilépés"));
    // Kilepes can refuse and keep the window open on a line that cannot be stored. True is
    // returned all the same, so the caller stops in both cases.
    Kilepes();
    return true;
}

void UjZirFormX::aktivalas()
{
    // Activation can come while the lists are not open, for example after a load that failed;
    // there is nothing to show then.
    if (!m_aru->isOpen())
        return;
    if (cikktorzsUres())
        return;
    ui->Text4->setFocus();
    // Coming back from another window puts the user on the last line, whichever was current
    // before. Code that opens a window and needs its line afterwards has to remember that line
    // itself.
    if (m_bevet->rs().recordCount() > 0)
        m_bevet->moveLast();
    // Filling the title list leaves the hourglass on, so the arrow is set after it.
    jogcimLista();
    Services::prompts().setBusy(false);
}

void UjZirFormX::jogcimLista()
{
    JogcimListaToltes(*this, *m_jogcim, *ui->Combo1);
}

void UjZirFormX::JogcimValasztas()
{
    // The namespace has to be written out: inside the class the bare name finds this method, which
    // takes no arguments.
    polvex::JogcimValasztas(*this, *m_bevet, *ui->Text40);
}

// ---------------------------------------------------------------------------
// New line, picks

void UjZirFormX::ujAdat()
{
    // Repeats the right check made in betoltes because the menu reaches this method directly.
    if (!ModositasiJog(QStringLiteral("Új adat")) || !m_bevet->isOpen())
        return;
    if (!m_bevet->addRow({{QStringLiteral("BEDATUM"), Services::clock().today()}}))
        return; // told by the save message; nothing was added
    const QString azonosito = DatumIdoAzonosito();
    // Read right after addRow, while the new line is the current one. Bookmark and identifier
    // together mark the line as this window's own for the clearing up at exit.
    m_takaritas.sajat(m_bevet->rs().bookmark(), azonosito);
    m_bevetModell->reload();
    m_bevet->write(ui->Label26, azonosito);
    // The quantity is among these boxes, so a new line that is abandoned has no name and a zero
    // quantity, which is what Kilepes clears away.
    for (QLineEdit* d : m_nullak)
        d->setText(QStringLiteral("0"));
    naplo(QStringLiteral("Bevét új adat"));
    ui->Text4->setFocus();
    // The focus can fail to arrive on a visible window; the beep then warns that typing will not
    // go into the name box.
    if (!ui->Text4->hasFocus() && isVisible())
        Services::prompts().beep();
}

void UjZirFormX::CikkValasztas()
{
    // Both lists need a current row: the article is the source and the receipt line the target.
    if (!m_aru->isOpen() || !m_aru->rs().hasCurrentRow())
        return;
    if (!ModositasiJog(QStringLiteral("Cikk választása")) || !m_bevet->rs().hasCurrentRow())
        return;
    m_keszletLathato = true;
    ui->Text22->show();
    // The text on display decides, not the stored column, so a name typed but not yet saved also
    // brings the overwrite question. A line without a name is filled without asking.
    if (ui->Text4->text().isEmpty()) {
        naplo(QStringLiteral("Bevét új adat"));
        CikkAdatAtvetel();
        return;
    }
    auto& prompts = Services::prompts();
    prompts.setBusy(false);
    prompts.beep();
    if (prompts.ask(QStringLiteral("Biztosan felülírja a bevételt?"), QStringLiteral("FIGYELEM! Bevétel felülírása!"))
        != Prompts::Answer::Yes)
        return;
    CikkAdatAtvetel();
    naplo(QStringLiteral("Bevét felülírása"));
}

namespace {
// Into the line's boxes as values the program puts there: each is stored with
// the line's next save, also when the box showed the same already.
// `dobozok`: the controls of `tabla`, in its order.
void atvetel(std::span<const Atvetel> tabla, const QList<QWidget*>& dobozok, forms::DataControl& sorok,
             const db::Recordset& forras)
{
    // Pairs control and table entry by index, so `dobozok` must not be longer than `tabla`. The
    // constructor makes each list from the very table passed with it.
    for (qsizetype i = 0; i < dobozok.size(); ++i) {
        const Atvetel& a = tabla[i];
        const QString oszlop = QString::fromUtf8(a.oszlop);
        QWidget* w = dobozok.at(i);
        switch (a.mint) {
        case Mint::Jelolo: // the value as a whole number; a missing one counts as 0
            // A set flag is written as -1, the true value of Access and Visual Basic. So 1 and -1
            // in the article both give -1, while 0 and a missing value give 0.
            sorok.write(w, NullbolSzam(forras, oszlop).szam() != 0 ? -1 : 0);
            break;
        case Mint::Szam: sorok.write(w, szam(NullbolSzam(forras, oszlop))); break;
        case Mint::Szoveg: sorok.write(w, NullbolSzoveg(forras, oszlop)); break;
        }
    }
}
} // namespace

void UjZirFormX::CikkAdatAtvetel()
{
    // Has no check of its own: CikkValasztas has made sure that both lists have a current row.
    atvetel(kCikkAtvetel, m_cikkAtvetel, *m_bevet, m_aru->rs());
}

void UjZirFormX::EladoValasztas()
{
    if (!m_elado->isOpen() || !m_elado->rs().hasCurrentRow())
        return;
    if (!ModositasiJog(QStringLiteral("Eladó választása")) || !m_bevet->rs().hasCurrentRow())
        return;
    // The five supplier fields are replaced at once, without the question CikkValasztas asks
    // before overwriting a line.
    atvetel(kEladoAtvetel, m_eladoAtvetel, *m_bevet, m_elado->rs());
    naplo(QStringLiteral("Bevét eladó választása"));
}

// ---------------------------------------------------------------------------
// Posting

void UjZirFormX::Keszletezes()
{
    // The posting remembers the line, stores its edits, finds it again, computes the stock and
    // writes it to the article if the article list stands on the same goods. The display is
    // brought up to date only after the commit.
    auto& prompts = Services::prompts();
    if (!m_bevet->isOpen() || m_bevet->rs().recordCount() == 0 || m_bevet->rs().eof()) {
        prompts.setBusy(false);
        return;
    }
    if (!ModositasiJog(QStringLiteral("OK - Készletezés")))
        return;
    prompts.setBusy(true);
    // The line is found again by its row, which every line has and no other
    // line shares (its identifier is neither unique nor always there).
    const bool vanSor = m_bevet->rs().hasCurrentRow();
    // The 0 is just a filler for having no line; the later uses test vanSor first, so it is never
    // looked up as a row.
    const db::Recordset::Bookmark sor = vanSor ? m_bevet->rs().bookmark() : 0;

    // The line's edits, the stock computed from the lines and that stock
    // stored into the article are one write transaction of the receipt
    // lines' file and the article file (reached through the main database's
    // link): all of it or nothing, and another workstation's posting waits
    // for it, so that the stock stored last counts every line stored before.
    const QString cikkszam = QStringLiteral("Cikkszám");
    // Without the link (a start under another workstation's lock made none,
    // and it still cannot be made) nothing is posted: never the line alone.
    if (!CsatolasElerheto(*m_fo, cikkszam)) {
        ZarolasKezeles(zarolas::MozgasMentes, CsatolasHiany(cikkszam));
        return;
    }
    // Taken before the transaction because storing the line uses the pending edits up. If the
    // transaction fails they are put back, provided the same line is still current, so that values
    // typed for one line cannot land in another.
    const QList<forms::DataControl::Fuggo> gepelt = m_bevet->pendingEdits();
    // Stays empty unless a stock was written to the article. Together with megvan it chooses what
    // is shown after the commit: line gone, stock stored, or line stored without a stock.
    std::optional<double> tarolando;
    bool megvan = false;
    try {
        // Both tables are named because both are written: BEVET by storing the line, Cikkszám by
        // the stock.
        db::WriteTransaction tr(*m_fo, QStringList{kBevet, cikkszam});
        // Storing the edits: the list is read again in the table's order.
        if (!m_bevet->moveLast() || !m_bevet->setSource(bevetForras())) {
            prompts.setBusy(false);
            return; // told by the save message; the typed values stay
        }
        if (m_bevet->rs().recordCount() > 0) {
            m_bevet->moveLast();
            m_bevet->moveFirst();
        }
        // Opening the source again loses the position, so the line is sought by its bookmark. It
        // is not found if it has been deleted meanwhile.
        megvan = vanSor && m_bevet->moveToBookmark(sor);
        if (megvan) {
            // The line as stored and the article as the list reads it.
            const db::Recordset& sorok = m_bevet->rs();
            const KeszletKulcs kulcs{NullbolSzoveg(sorok.value(QStringLiteral("ARUKOD"))),
                                     NullbolSzoveg(sorok.value(QStringLiteral("MEGNEVEZES")))};
            // Computed after the line was stored and inside the same transaction, so the result
            // counts the line being posted.
            const std::optional<double> keszlet = SzamitottKeszlet(*m_fo, kulcs);
            const db::Recordset& aru = m_aru->rs();
            // Code and name both have to agree with the article list's current row. A line with
            // code A1 and name Csavar writes nothing while the list stands on A1 with name Anya;
            // the line is stored and the stock box is hidden.
            if (keszlet && aru.hasCurrentRow() && NullbolSzoveg(aru.value(QStringLiteral("ARUKOD"))) == kulcs.arukod
                && NullbolSzoveg(aru.value(QStringLiteral("megnevezés"))) == kulcs.megnevezes) {
                tarolando = keszlet;
                // Through the main database's link, in this transaction; an
                // article deleted meanwhile is passed over.
                db::writeSet(*m_fo, {db::SetWrite::Kind::Change, cikkszam, QStringLiteral("\"MENNYISEG\" = ?"),
                                     QStringLiteral("rowid = ?"), {*keszlet, aru.bookmark()}});
            }
        }
        // Reached also when the line was not found or no article matched; edits stored above are
        // kept in those cases too.
        tr.commit();
    } catch (const db::DbError& e) {
        // Nothing was stored: the typed values are pending again for the
        // next try, and the save message says so.
        if (vanSor && m_bevet->rs().hasCurrentRow() && m_bevet->rs().bookmark() == sor)
            m_bevet->restorePending(gepelt);
        // The grid is read again because the rows it shows may no longer be those in the table.
        m_bevetModell->reload();
        bevetHiba(zarolas::MozgasMentes, e);
        return;
    }
    if (!megvan) {
        // With the line gone the user hears a beep and is put on the last remaining line. The
        // steps below then go on with that line.
        prompts.beep();
        if (m_bevet->rs().recordCount() > 0)
            m_bevet->moveLast();
    } else if (tarolando) {
        m_keszletLathato = true;
        ui->Text22->show();
        // Stored already: the article's row is shown as it is now.
        m_aru->rs().refreshCurrent();
        // The article was written past its data control, so the row is fetched again first and
        // then shown; otherwise Text22 would keep the old stock.
        m_aru->showCurrent();
    } else {
        // No stock was stored for the article on display, so its figure is hidden instead of being
        // taken for the result. Picking an article or a later posting that stores a stock shows
        // the box again.
        m_keszletLathato = false;
        ui->Text22->hide();
    }
    m_bevetModell->reload();
    ui->DBGrid1->viewport()->update();
    ui->DBGrid2->viewport()->update();

    // Comes after the commit and looks at the quantity now on display, so a line with 0 is already
    // stored when the message appears. The focus goes to the quantity box for correction.
    if (NullbolSzam(ui->Text5->text()).szam() == 0) {
        prompts.setBusy(false);
        prompts.beep();
        prompts.message(QStringLiteral("Nem lehet készletezni, mert NULLA a bevétel! Javítsa!"), QStringLiteral("FIGYELEM! HIBA!"),
                        Prompts::Icon::Warning);
        ui->Text5->setFocus();
        return;
    }
    prompts.setBusy(false);
}

// ---------------------------------------------------------------------------
// Delete, exit

void UjZirFormX::BevetTorles()
{
    if (!m_bevet->isOpen() || m_bevet->rs().recordCount() == 0 || !m_bevet->rs().hasCurrentRow())
        return;
    if (!ModositasiJog(QStringLiteral("Törlés (bevétel tétel)")))
        return;
    if (!TorlesMegerositessel(kTorles))
        return;
    // Kept from before the deletion, since the clearing up has to be told which row went and the
    // row is no longer current afterwards.
    const db::Recordset::Bookmark sor = m_bevet->rs().bookmark();
    if (!SorTorles(*m_bevet, [](const db::DbError& e) { bevetHiba(zarolas::MozgasZarolt, e); })) {
        // The reason has been told through the callback; the grid is read again so that it shows
        // what the table holds now.
        m_bevetModell->reload();
        return; // told; the line stays
    }
    m_takaritas.torolve(sor);
    naplo(QStringLiteral("Bevét törlése"));
    m_bevetModell->reload();
    // An empty list is not kept open, the same rule as in betoltes. Nothing may follow Kilepes
    // here, hence the return.
    if (m_bevet->rs().recordCount() == 0) {
        TorlesJelentes(kMindTorolve);
        Kilepes();
        return;
    }
    // Deleting the bottom line leaves the position past the end, where the other commands would
    // find no current row.
    if (m_bevet->rs().eof())
        m_bevet->moveLast();
    Services::prompts().setBusy(false);
}

// Each way out in this window comes here: the menu, an empty article table, no lines to show, and
// the deletion of the last line. The order is save, clear up, log, release the main database,
// close.
void UjZirFormX::Kilepes()
{
    // What cannot be stored keeps the window open on it, told once.
    if (!KilepesiMentes(*this, kKilepes))
        return;
    // The lines are not open if the load failed; then there is nothing to clear up or log, and the
    // window just closes.
    if (m_bevet->isOpen()) {
        // Level "3" removes nothing.
        int torolve = 0;
        // The lines left without a name or with a zero quantity, every
        // user's: this window's own, and those of earlier days.
        if (ertekek().jogszint() < 3
            && !ZarolasKezeles(zarolas::MozgasZarolt, [&] {
                   // A lock met here does not stop the exit: the count is set to 0, the unfinished
                   // lines stay and the plain exit text is logged.
                   torolve = m_takaritas.torles(*m_fo);
               }))
            torolve = 0;
        naplo(torolve > 0 ? kilepes::BevetTakaritas.naploSzoveg : QStringLiteral("Bevétből kilép"));
    }
    SetQui(0);
    // Released after the clearing up, which works on it, and before the data controls are closed.
    m_fo.reset();
    KilepesLezaras(*this, kKilepes);
}

// ---------------------------------------------------------------------------
// Documents, resizing, audit

void UjZirFormX::ablakMegnyitas(const QString& nev, const QString& felirat)
{
    // A window that the register does not know gives null; the user is then told by the caption,
    // which is the sole use of the second parameter.
    forms::Ablak* w = ablakNevSzerint(nev);
    if (!w) {
        NemElerhetoUzenet(felirat);
        return;
    }
    ModalisMegnyitas(*w, forms::Minta::Sima, false);
}

void UjZirFormX::BevetBizonylatok()
{
    ablakMegnyitas(QStringLiteral("BevetbizonylatFormX"), QStringLiteral("Bevételi bizonylatok"));
}

void UjZirFormX::BizonylatNyomtatas()
{
    // Label22 shows the current line's BevétBizonylatszám. The callback lets the document code log
    // its steps as actions of this window.
    BizonylatKeszites(bizonylat::Bevet, {*this, *m_bevet, *m_biz, *ui->Label22, m_bizonylatDobozok, *ui->DTPicker1, {},
                                         [this](const QString& akcio) { naplo(akcio); }});
}

// The lists take what the fixed parts leave of the content area. At the usual 15 twips to a pixel,
// 7530 twips are 502 pixels, so an area 800 wide leaves 298 for the receipt and supplier grids.
void UjZirFormX::resizeEvent(QResizeEvent* e)
{
    forms::Ablak::resizeEvent(e);
    const QSize t = ui->Tartalom->size();
    const int szeles = t.width() - forms::twip(7530);
    const int magas = t.height() - forms::twip(4230);
    // Set when the area is too small in either direction. The sizes of that direction then stay as
    // they were, since a zero or negative size would make the lists vanish.
    bool hiba = false;
    if (szeles > 0) {
        ui->DBGrid1->resize(szeles, ui->DBGrid1->height());
        ui->DBGrid3->resize(szeles, ui->DBGrid3->height());
        ui->BevetData->resize(szeles, ui->BevetData->height());
        ui->EladoData->resize(szeles, ui->EladoData->height());
        ui->Felirat_DBGrid3->resize(szeles, ui->Felirat_DBGrid3->height());
        // Stretches the heading to the grid's right edge, so the grid has to be resized first.
        // Qt's right() is x + width - 1, hence the + 1: a grid ending at 499 and a heading
        // starting at 150 give a width of 350.
        ui->Felirat_DBGrid1->resize(std::max(1, ui->DBGrid1->geometry().right() - ui->Felirat_DBGrid1->x() + 1),
                                    ui->Felirat_DBGrid1->height());
    } else {
        hiba = true;
    }
    if (magas > 0) {
        ui->DBGrid1->resize(ui->DBGrid1->width(), magas);
        // Moves the bar with the grid's lower edge. At 15 twips to a pixel, a grid 318 high puts
        // the bar at 318 + 207 = 525.
        ui->BevetData->move(ui->BevetData->x(), magas + forms::twip(3105));
    } else {
        hiba = true;
    }
    // Resizing before the window is shown, as the constructor does, stays silent.
    if (hiba && isVisible())
        Services::prompts().beep();
}

void UjZirFormX::naplo(const QString& akcio)
{
    BevetNaploSzoveg = akcio;
    // Until the register database is open a null pointer is passed instead of a database. The
    // naplo before the colons is the namespace, as name lookup there passes over this method of
    // the same name.
    NaploBejegyzes(m_regiszt->isOpen() ? &m_regiszt->rs().database() : nullptr, naplo::Bevet, BevetNaploSzoveg);
}

void UjZirFormX::adatbazisHiba(const db::DbError& e)
{
    // Database errors that reach the window from a command get the same texts as a failed store,
    // including the separate one for a line changed elsewhere.
    bevetHiba(zarolas::MozgasMentes, e);
}

} // namespace polvex
