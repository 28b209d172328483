/*
 * Shows the article list beside the receipt and issue lists, and derives stock totals, period
 * results and a stock report from them. Opening connects the articles to betarol.mdb and both
 * movement lists to one shared polvex.qxb database; activation then fills in the day's figures. A
 * query replaces a movement list's source, and totals are taken from the source the list then has,
 * so the source must be set first. ListaAlaphelyzetJelzo is 0 when a total or period query has run
 * and the lists are due for a reset. Leaving closes the lists before the databases are released.
 */
#include "platform/forms/Vedelem.h"
#include "platform/forms/Vezerlo.h"
#include "stock/CiksszamListaFormX.h"
#include "ui_CiksszamListaFormX.h"

#include "common/DobozRutinok.h"
#include "common/GyorsKereses.h"
#include "common/KeresoKerdes.h"
#include "common/KilepesLezaras.h"
#include "common/OszlopRendezes.h"
#include "common/TablakMegnyitasa.h"
#include "common/ZarolasKezeles.h"
#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "platform/desktop/Services.h"
#include "platform/forms/DataControl.h"
#include "platform/forms/RecordsetModel.h"
#include "platform/print/Jelentes.h"
#include "platform/print/JelentesElonezet.h"
#include "shell/AblakJegyzek.h"
#include "shell/MezoSegedek.h"
#include "shell/ProgramErtekek.h"
#include "shell/Regionalis.h"
#include "shell/nyomtatas/NyomtatasiLapok.h"
#include "stock/KeszletAdatok.h"

#include <QEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QSignalBlocker>
#include <span>
#include <utility>

namespace polvex {

using desktop::Prompts;
using desktop::Services;
using keszlet::forras::Mozgas;

namespace {

const QString kAblak = QStringLiteral("CiksszamListaFormX");
const QString kFrame2Felirat = QStringLiteral("PolvexW - A nettó ár adatokat és a mennyiséget (készlet) ki kell tölteni!");
const QString kCikkAblakFelirat = QStringLiteral("Áruk, szolgáltatások  -  Fakturon");
const QString kKotojel = QStringLiteral("-");

// The order is the order of the grid columns, and kBevetRendezes refers to it by position.
// ELADONEV stands at positions 1 and 11, and BEDATUM at 19; inserting a column means adjusting the
// sort table too.
const QStringList kBevetOszlopok{
    "MEGNEVEZES", "ELADONEV", "ARUKOD", "GKTIPUS", "MENNYISEG", "MENNY_EGYS", "NETTO", "AFA", "BRUTTO", "POLCSZAM",
    "ITJ", "ELADONEV", "ELADOIRSZ", "ELADOSZEKH", "ELADOCIM", "ELADOADOSZ", "BESZERZAR", "OSSZBESZER", "AFABESZ", "BEDATUM"};
// There is no OSSZBESZER here, so the date column KIDATUM is at position 18, one earlier than
// BEDATUM in the receipts. kKivetRendezes depends on that position.
const QStringList kKivetOszlopok{
    "MEGNEVEZES", "VEVONEV", "ARUKOD", "GKTIPUS", "MENNYISEG", "MENNY_EGYS", "NETTO", "AFA", "BRUTTO", "POLCSZAM", "ITJ",
    "VEVONEV", "VEVOIRSZ", "VEVOSZEKH", "VEVOCIM", "VEVOADOSZ", "BESZERZAR", "AFABESZ", "KIDATUM", "ARRES", "ENGEDMENY"};

// The header re-sort of a movement list: the listed positions and the two
// columns they order by.
struct Rendezes {
    // Zero-based position in the column list of the same movement kind.
    int oszlop;
    const char* elso;
    const char* masodik;
};
// A click on header 19, for example, orders the receipts by BEDATUM and then by MEGNEVEZES.
const Rendezes kBevetRendezes[] = {
    {0, "MEGNEVEZES", "BEDATUM"}, {1, "ELADONEV", "BEDATUM"}, {19, "BEDATUM", "MEGNEVEZES"}};
const Rendezes kKivetRendezes[] = {
    {0, "MEGNEVEZES", "KIDATUM"}, {1, "VEVONEV", "KIDATUM"}, {18, "KIDATUM", "MEGNEVEZES"}};

// The boxes bound to the current article, with their columns.
struct Kotes {
    // Object name of the widget in the form; the constructor finds the widget by it, so renaming a
    // box in the form means changing it here.
    const char* doboz;
    const char* oszlop;
};
// The constructor pairs widgets and columns by index, so the order of this table is also the order
// of the binding. A column may feed two boxes, as NettoSuly does for Text4 and Text19.
const Kotes kKotesek[] = {
    {"Text1", "cikkszám"}, {"Text3", "mennyiségi egység"}, {"Text4", "NettoSuly"}, {"Text6", "vámtarifaszám"},
    {"Text2", "megnevezés"}, {"Label9", "tarifális megnevezés"}, {"Text5", "ErzekenyAru"}, {"Text7", "ARUCSOPORT"},
    {"Text8", "NETTO"}, {"Text9", "AFA"}, {"Text10", "TAM"}, {"Text11", "BRUTTO"}, {"Text12", "BESZNETTO"},
    {"Text13", "PENZNEM"}, {"Text14", "MENNYISEG"}, {"Text15", "ARRESSZAZA"}, {"Text16", "ARUKOD"},
    {"Text17", "GYARISZAM"}, {"Text18", "SZJ"}, {"Text19", "NettoSuly"}, {"Text20", "BruttoSuly"},
    {"Text21", "KulonosMennyiseg"}, {"Text22", "KulonosMertekegys"}, {"Text23", "GONGYOLEG"},
    {"Text24", "ARRESSZAZA"}, {"Text25", "MEGJEGYZES"}, {"Text28", "Származó"}, {"Text26", "JOVEDEKADO"},
    {"Text27", "FOGYASZTOA"}, {"Text29", "Tárhely1"}, {"Text30", "Tárhely2"}, {"Text31", "Tárhely3"},
};

// The three quick finds of the article list; each empties the other two.
const GyorsKeresesTag kGyorsKeresesek[] = {
    {QStringLiteral("Text32"), QStringLiteral("cikkszám"), {QStringLiteral("Text33"), QStringLiteral("Text34")}},
    {QStringLiteral("Text33"), QStringLiteral("megnevezés"), {QStringLiteral("Text32"), QStringLiteral("Text34")}},
    {QStringLiteral("Text34"), QStringLiteral("ARUKOD"), {QStringLiteral("Text32"), QStringLiteral("Text33")}},
};

const OszlopRendezesTag kRendezes{kAblak, QStringLiteral("DBGrid1")};
const KilepesLezarasTag kKilepes{kAblak, {{QStringLiteral("Cikkszam")}}};

// A list that cannot be read: the message of every data failure of the window.
const ZarolasUzenet kOlvasasiHiba{QStringLiteral("Az adatok jelenleg nem olvashatók! Próbálja újra!"),
                                  QStringLiteral("FIGYELEM!"), Prompts::Icon::Critical};

enum class Menu { Vissza, OsszKeszlet, ArukodKeszlet, CikkNyomMindet };

// Sets both the Window and the Button role so that one helper serves the frame and the push
// buttons. Without autoFillBackground a child widget need not paint the new Window colour.
void hatter(QWidget* w, quint32 szin)
{
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, vbSzin(szin));
    pal.setColor(QPalette::Button, vbSzin(szin));
    w->setPalette(pal);
    w->setAutoFillBackground(true);
}

QString szam(double v)
{
    return regionalis::szamSzoveg(v);
}

// The stock report: the title, a heading row and one line per goods code and name.
print::JelentesTerv keszletJelentesTerv(const QString& cim)
{
    using M = print::JelentesMezo;
    // Builds one report field with a fixed height of 280 and vertical centring added to the given
    // alignment. Values pass through NullbolSzoveg, so the handling of a Null column is the same
    // in every field of the report.
    auto mezo = [](M::Fajta fajta, const QString& ertek, int bal, int felso, int szelesseg,
                   Qt::Alignment igazitas = Qt::AlignLeft) {
        return print::jelentesMezo(fajta, ertek, bal, felso, szelesseg, 280, igazitas | Qt::AlignVCenter,
                                   [](const QVariant& v) { return NullbolSzoveg(v); });
    };
    print::JelentesTerv t;
    t.cim = cim;
    t.betuCsalad = QStringLiteral("Arial");
    M cimMezo = mezo(M::Fajta::Szoveg, cim, 0, 0, 10000);
    // The title departs from the common field: larger, bold and 420 high, which still ends above
    // the heading row at 560.
    cimMezo.pont = 14;
    cimMezo.felkover = true;
    cimMezo.magassag = 420;
    QList<M> fejlec{cimMezo};
    // Left edges and widths here repeat those of the detail fields below; change both together, or
    // the headings no longer stand over their columns. The last column ends at 8100 + 1900 =
    // 10000, the width of the title and of the rule.
    const struct {
        const char* szoveg;
        int bal, szelesseg;
        Qt::Alignment ig;
    } oszlopok[] = {{"Árukód", 0, 1400, Qt::AlignLeft},
                    {"Megnevezés", 1500, 4800, Qt::AlignLeft},
                    {"Mennyiség", 6400, 1600, Qt::AlignRight},
                    {"Nettó ár", 8100, 1900, Qt::AlignRight}};
    for (const auto& o : oszlopok) {
        M h = mezo(M::Fajta::Szoveg, QString::fromUtf8(o.szoveg), o.bal, 560, o.szelesseg, o.ig);
        h.felkover = true;
        fejlec.append(h);
    }
    // The headings start at 560 and are 280 high, so they end at 840; the rule follows at 870,
    // inside the band height of 900.
    t.lapFej = {900, fejlec, {print::VonalTerv{0, 870, 10000, 870}}};
    // These texts are column names of the report query, not captions, so "NettóÁr" has to stay as
    // the query spells it. The band of 300 leaves 20 between lines of 280.
    t.reszlet = {300,
                 {mezo(M::Fajta::Oszlop, QStringLiteral("Árukód"), 0, 0, 1400),
                  mezo(M::Fajta::Oszlop, QStringLiteral("Megnevezés"), 1500, 0, 4800),
                  mezo(M::Fajta::Oszlop, QStringLiteral("Mennyiség"), 6400, 0, 1600, Qt::AlignRight),
                  mezo(M::Fajta::Oszlop, QStringLiteral("NettóÁr"), 8100, 0, 1900, Qt::AlignRight)},
                 {}};
    // The page number field ends at 8000 + 2000 = 10000, flush with the right edge of the columns.
    t.lapLab = {400, {mezo(M::Fajta::Lapszam, QStringLiteral("%1. oldal"), 8000, 80, 2000, Qt::AlignRight)}, {}};
    return t;
}

} // namespace

CiksszamListaFormX::CiksszamListaFormX(QWidget* parent)
    : forms::Ablak(parent), ui(std::make_unique<Ui::CiksszamListaFormX>()),
      m_cikkszam(new forms::DataControl(QStringLiteral("Cikkszam"), this)),
      m_regisztParameterek(new forms::DataControl(QStringLiteral("RegisztParameterekData"), this)),
      m_bevet(new forms::DataControl(QStringLiteral("BevetAdodc"), this)),
      m_kivet(new forms::DataControl(QStringLiteral("KivetAdodc"), this))
{
    ui->setupUi(this);
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);
    setWindowFlag(Qt::WindowMinimizeButtonHint, false);
    // The menu bar must be in the layout before adjustSize(), otherwise the size frozen afterwards
    // would not allow for its height.
    menukFelepitese();
    adjustSize();
    setFixedSize(size());

    m_cikkModell = new forms::RecordsetModel(m_cikkszam, this);
    m_cikkModell->attach(ui->DBGrid1);
    m_bevetModell = new forms::RecordsetModel(m_bevet, this);
    // Column positions reported by a header click refer to this list, which is what
    // mozgasRendezes() relies on.
    m_bevetModell->setColumns(kBevetOszlopok);
    m_bevetModell->attach(ui->DataGrid1);
    m_kivetModell = new forms::RecordsetModel(m_kivet, this);
    m_kivetModell->setColumns(kKivetOszlopok);
    m_kivetModell->attach(ui->DataGrid2);
    for (QTableView* racs : {ui->DBGrid1, ui->DataGrid1, ui->DataGrid2}) {
        racs->verticalHeader()->setDefaultSectionSize(20);
        racs->horizontalHeader()->setDefaultSectionSize(90);
    }
    ui->Cikkszam->setControl(m_cikkszam);
    ui->Cikkszam->setCaption(QStringLiteral("      Cikkszám, szolgáltatás törzs"));
    ui->BevetAdodc->setControl(m_bevet);
    ui->BevetAdodc->setCaption(QStringLiteral("Bevétek"));
    ui->KivetAdodc->setControl(m_kivet);
    ui->KivetAdodc->setCaption(QStringLiteral("Kivétek"));

    // The widgets are used by index below: entry i of this list belongs to entry i of kKotesek.
    const QList<QWidget*> kotottak = forms::vezerlok<QWidget>(*this, kKotesek, &Kotes::doboz);
    for (qsizetype i = 0; i < kotottak.size(); ++i)
        m_cikkszam->bind(kotottak.at(i), QString::fromUtf8(kKotesek[i].oszlop));
    // Label18 follows the settings record, not the current article, so moving in the article list
    // does not change it.
    m_regisztParameterek->bind(ui->Label18, QStringLiteral("RaklapSuly"));
    // Stays bound to BESZNETTO although it is not displayed.
    ui->Text12->hide();
    // Display only: nothing in the window takes a key or the focus there.
    for (QWidget* w : {static_cast<QWidget*>(ui->Text1), static_cast<QWidget*>(ui->Text2),
                       static_cast<QWidget*>(ui->Text3), static_cast<QWidget*>(ui->Text4),
                       static_cast<QWidget*>(ui->Text5), static_cast<QWidget*>(ui->Text6),
                       static_cast<QWidget*>(ui->Text7), static_cast<QWidget*>(ui->Check1),
                       static_cast<QWidget*>(ui->Frame2)})
        w->setEnabled(false);

    // Colours here are written blue-green-red, so 0x00FFFF00 is cyan; read as red-green-blue it
    // would be yellow.
    const quint32 cian = 0x00FFFF00;
    for (QWidget* w : {ui->Text32, ui->Text33, ui->Text34, ui->Text35, ui->Text36})
        FokuszSzinezes(w, vbSzin(cian));
    hatter(ui->Frame1, 0x00FFC0C0);
    for (QWidget* w : {ui->Command1, ui->Command2, ui->Command3, ui->Command4})
        hatter(w, cian);
    ui->Frame3->setStyleSheet(QStringLiteral("QGroupBox#Frame3::title { color: blue; text-decoration: underline; }"));
    ui->Frame4->setStyleSheet(QStringLiteral("QGroupBox#Frame4::title { color: blue; }"));
    ui->Frame5->setStyleSheet(QStringLiteral("QGroupBox#Frame5::title { color: blue; }"));
    ui->Frame2->setStyleSheet(QStringLiteral("QGroupBox#Frame2::title { color: navy; }"));
    // A plain QGroupBox has no signal for a click on its caption or empty area, so eventFilter()
    // picks those clicks up.
    for (QGroupBox* f : {ui->Frame3, ui->Frame4, ui->Frame5})
        f->installEventFilter(this);
    // Both objects are watched because a table view gets key events itself, while mouse presses
    // arrive at its viewport.
    ui->DBGrid1->installEventFilter(this);
    ui->DBGrid1->viewport()->installEventFilter(this);

    // The commands
    forms::parancs(ui->Command5, &QPushButton::clicked, this, [this] { MegnevezesSzures(); });
    forms::parancs(ui->Command6, &QPushButton::clicked, this, [this] { ArukodSzuresParancs(); });
    // Pairs the four search buttons with their question tags; the tags live outside this function,
    // so the pointers stay valid after the constructor ends.
    const struct {
        QPushButton* gomb;
        const KeresoKerdesTag* tag;
    } keresesek[] = {{ui->Command1, &kereses::CikkszamformCommand1},
                     {ui->Command2, &kereses::CikkszamformCommand2},
                     {ui->Command3, &kereses::CikkszamformCommand3},
                     {ui->Command4, &kereses::CikkszamformCommand4}};
    // The tag pointer is copied into the handler, since the table and the loop variable are gone
    // by the time a button is clicked.
    for (const auto& k : keresesek)
        forms::parancs(k.gomb, &QPushButton::clicked, this, [this, tag = k.tag] {
            // The question runs on the article list, which is closed if opening failed or the
            // window has been left.
            if (m_cikkszam->isOpen())
                KeresoKerdes(*tag, *m_cikkszam);
        });
    for (const GyorsKeresesTag& tag : kGyorsKeresesek)
        GyorsKeresesBekotes(*this, *m_cikkszam, tag);
    // Text36 filters the receipts and Text35 the issues. textChanged also fires on changes made by
    // code, which is why betoltes() blocks signals while it empties these boxes.
    connect(ui->Text36, &QLineEdit::textChanged, this, [this](const QString& s) { gyorsSzures(true, s); });
    connect(ui->Text35, &QLineEdit::textChanged, this, [this](const QString& s) { gyorsSzures(false, s); });
    // Articles are sorted by field name, while the movement lists below pass the position, because
    // a name such as ELADONEV occurs twice among their columns.
    connect(m_cikkModell, &forms::RecordsetModel::headerClicked, this, [this](int, const QString& mezo) {
        forms::vedett(this, [this, mezo] { OszlopRendezes(kRendezes, *m_cikkszam, mezo, keszlet::forras::Cikkek()); });
    });
    connect(m_bevetModell, &forms::RecordsetModel::headerClicked, this,
            [this](int oszlop, const QString&) { forms::vedett(this, [this, oszlop] { mozgasRendezes(true, oszlop); }); });
    connect(m_kivetModell, &forms::RecordsetModel::headerClicked, this,
            [this](int oszlop, const QString&) { forms::vedett(this, [this, oszlop] { mozgasRendezes(false, oszlop); }); });
    // Gives failures signalled by the data controls the same message as errors caught in this
    // window.
    for (forms::DataControl* dc : {m_cikkszam, m_bevet, m_kivet, m_regisztParameterek})
        connect(dc, &forms::DataControl::storeFailed, this, [] { ZarolasKezeles(kOlvasasiHiba); });
}

CiksszamListaFormX::~CiksszamListaFormX() = default;

void CiksszamListaFormX::menukFelepitese()
{
    m_menuSor = new QMenuBar(this);
    m_menuSor->setObjectName(QStringLiteral("menuSor"));
    layout()->setMenuBar(m_menuSor);
    // Creates an entry in the given menu, or directly on the menu bar when the menu is null, as
    // for "Vissza". The handler keeps its own copy of the command value, so it does not depend on
    // this local helper.
    auto tetel = [this](QMenu* menu, const char* nev, const QString& felirat, Menu m) {
        QAction* a = menu ? menu->addAction(felirat) : m_menuSor->addAction(felirat);
        a->setObjectName(QLatin1String(nev));
        forms::parancs(a, &QAction::triggered, this, [this, m] {
            switch (m) {
            case Menu::Vissza: Kilepes(); break;
            case Menu::OsszKeszlet: OsszKeszlet(); break;
            case Menu::ArukodKeszlet: ArukodKeszlet(); break;
            case Menu::CikkNyomMindet: CikkNyomMindet(); break;
            }
        });
        return a;
    };
    tetel(nullptr, "Kilepes", QStringLiteral("&Vissza"), Menu::Vissza);
    QMenu* lekerdez = m_menuSor->addMenu(QStringLiteral("&Készlet lekérdezések"));
    lekerdez->setObjectName(QStringLiteral("KeszletLekerdez"));
    tetel(lekerdez, "OsszKeszlet", QStringLiteral("Összes készlet"), Menu::OsszKeszlet);
    lekerdez->addSeparator();
    tetel(lekerdez, "ArukodKeszlet", QStringLiteral("Árukód szerinti készlet"), Menu::ArukodKeszlet);
    QMenu* nyomtat = m_menuSor->addMenu(QStringLiteral("&Nyomtatás"));
    nyomtat->setObjectName(QStringLiteral("CikkNyomtat"));
    tetel(nyomtat, "CikkNyomMindet", QStringLiteral("Minden adat"), Menu::CikkNyomMindet);
}

// Uses the window's common read-failure message and adds the caught error to it.
void CiksszamListaFormX::adatbazisHiba(const db::DbError& e)
{
    ZarolasKezeles(kOlvasasiHiba, e);
}

// ---------------------------------------------------------------------------
// Opening, activation, exit

void CiksszamListaFormX::betoltes()
{
    // Dates, labels and search boxes are reset before any database is touched. If the article
    // check or the opening of the other tables fails, the method returns early and m_alapbanNyitva
    // is not set.
    SetQui(1);
    const QDate ma = Services::clock().today();
    for (QDateEdit* d : {ui->DTPicker3, ui->DTPicker4, ui->DTPicker5, ui->DTPicker6})
        d->setDate(ma);
    // The two pickers under the warranty heading hold no date: blank, as a
    // Null date shows everywhere, not a made-up day.
    for (QDateEdit* d : {ui->DTPicker1, ui->DTPicker2}) {
        // The special text appears only while the date equals the minimum, so both calls are
        // needed. It is a space because Qt takes an empty special text as none at all.
        d->setSpecialValueText(QStringLiteral(" "));
        d->setDate(d->minimumDate());
    }
    // 1 means that the movement lists are in their base state, so the next click in the article
    // grid has nothing to read again.
    ListaAlaphelyzetJelzo = 1;
    m_bevetMennyiseg = m_kivetMennyiseg = 0;
    ui->Frame2->setTitle(kFrame2Felirat);
    // The labels start from their captions at every opening.
    const struct {
        QLabel* cimke;
        const char* szoveg;
    } feliratok[] = {{ui->Label1, "Nullás készlet száma:"}, {ui->Label22, "Mai napi bevét:"},
                     {ui->Label23, "Mai napi  kivét:"}, {ui->Label24, "Mai  napi   beszerzés:"},
                     {ui->Label25, "Kivét beszerzési áron:"}, {ui->Label6, "Készlet:"},
                     {ui->Label19, "Nettó eladási érték:"}, {ui->Label20, "Nettó beszerzési ár:"},
                     {ui->Label21, "-"}, {ui->Label27, "-"}, {ui->Label29, "-"}, {ui->Label31, "-"}};
    for (const auto& f : feliratok)
        f.cimke->setText(QString::fromUtf8(f.szoveg));
    for (QLineEdit* e : {ui->Text32, ui->Text33, ui->Text34, ui->Text35, ui->Text36}) {
        // Emptying a box would otherwise emit textChanged and start a filter or quick find before
        // the lists are open. The blocker lives for one pass of the loop, so signals work again
        // afterwards.
        const QSignalBlocker csend(e);
        e->clear();
    }
    if (forms::Ablak* cikkablak = ablakNevSzerint(QStringLiteral("cikkszamform")))
        cikkablak->feliratKivulrol(kCikkAblakFelirat);
    // On false the check has already told the user and started the closing, so nothing is left to
    // do here.
    if (!cikkEllenorzes())
        return;
    if (!TablakMegnyitasa(*this, [this] {
            m_regisztParameterek->open(db::Database::open(QStringLiteral("regiszt.mdb")),
                                       db::Source{QStringLiteral("SzervizParameter"), {}, {}, {}});
            // Both movement lists share this one connection, and aktivalas() uses it again for the
            // daily totals.
            m_fo = db::Database::open(QStringLiteral("polvex.qxb"));
            m_bevet->open(m_fo, keszlet::forras::Alap(Mozgas::Bevet));
            m_kivet->open(m_fo, keszlet::forras::Alap(Mozgas::Kivet));
        }))
        return;
    // A one-time mark for the next aktivalas(), which takes it and sets it back to false; later
    // activations read the lists again.
    m_alapbanNyitva = true;
    kozepre();
    Services::prompts().setBusy(false);
}

// Opens the article list and returns true only if it has at least one row. A missing table, any
// other database error and an empty list each get their own message and begin closing the window
// before false is returned.
bool CiksszamListaFormX::cikkEllenorzes()
{
    auto& prompts = Services::prompts();
    int sorok = 0;
    try {
        // Kept in a member because the stock totals and the report query run on this connection
        // long after the opening.
        m_betarol = db::Database::open(QStringLiteral("betarol.mdb"));
        m_cikkszam->open(m_betarol, keszlet::forras::Cikkek());
        // The field names exist only once the list is open. At most the first 30 become grid
        // columns; a shorter table simply shows all it has.
        m_cikkModell->setColumns(m_cikkszam->rs().fieldNames().mid(0, 30));
        sorok = m_cikkszam->rs().recordCount();
    } catch (const db::DbError& e) {
        // An article file that is none of the program's (it lacks the
        // article table) is told as such: the window closes, the program
        // goes on. One that cannot be opened at all ends the program.
        if (e.ok() == db::DbError::Ok::NincsTabla) {
            bool oszlop = false;
            const QString nev = e.missingName(&oszlop);
            ZarolasKezeles(NemProgramAdatbazisaUzenet(QStringLiteral("betarol.mdb"), nev, oszlop));
            SetQui(0);
            bezaras();
            return false;
        }
        prompts.beep();
        prompts.message(QStringLiteral("Lemezhiba, nem található az adatbázis! A program kilép!"),
                        QStringLiteral("SÚLYOS HIBA!"), Prompts::Icon::Critical);
        Services::programEnd().end(1);
        bezaras();
        return false;
    }
    // With 0 rows the method goes on to the message and to Kilepes(); a single article is enough
    // to continue.
    if (sorok > 0)
        return true;
    prompts.setBusy(false);
    prompts.beep();
    prompts.message(QStringLiteral("Törzsadat hiba! Nincs cikkszámtörzs felvéve!"), QStringLiteral("Hiba: cikkszám"),
                    Prompts::Icon::None);
    Kilepes();
    return false;
}

void CiksszamListaFormX::aktivalas()
{
    auto& prompts = Services::prompts();
    // Activation can still arrive after an opening that failed, and then there is nothing to
    // total.
    if (!m_cikkszam->isOpen())
        return;
    // Each list is read once as the window opens: the opening has just read
    // them in their base state, so its activation does not sort them again.
    const bool alapban = std::exchange(m_alapbanNyitva, false);
    try {
        // An empty article list skips all totals, but the busy state is still taken back.
        if (m_cikkszam->rs().recordCount() == 0) {
            prompts.setBusy(false);
            return;
        }
        prompts.setBusy(true);
        m_cikkszam->moveFirst();
        // The number of articles with a cached stock of zero or below.
        const auto nullas = keszlet::ListaOsszegek(*m_betarol, keszlet::forras::NullasKeszlet(), keszlet::CikkArak);
        ui->Label1->setText(QStringLiteral("Nullás készlet száma: ") + QString::number(nullas.sorok));
        // The article list in its base state: a header-click order is dropped.
        if (!alapban)
            m_cikkszam->setSource(keszlet::forras::Cikkek());
        const QDate ma = Services::clock().today();
        // The profit period returns to today at each activation with articles; the daily totals
        // below then take their day from DTPicker3.
        ui->DTPicker3->setDate(ma);
        ui->DTPicker4->setDate(ma);
        ui->Label29->setText(kKotojel);
        ui->Label31->setText(kKotojel);
        // Today's receipts and issues at selling and at purchase price.
        const QDate nap = ui->DTPicker3->date();
        const auto bevet = keszlet::ListaOsszegek(*m_fo, keszlet::forras::Napi(Mozgas::Bevet, nap), keszlet::MozgasArak);
        // With no receipts for the day both labels keep their text, which right after opening is
        // the bare caption set by betoltes().
        if (bevet.sorok > 0) {
            ui->Label22->setText(QStringLiteral("Mai napi bevét: ") + szam(bevet.eladasi));
            ui->Label24->setText(QStringLiteral("Mai  napi   beszerzés: ") + szam(bevet.beszerzesi));
        }
        // The same rule as for the receipts: Label23 and Label25 change only if something was
        // issued that day.
        const auto kivet = keszlet::ListaOsszegek(*m_fo, keszlet::forras::Napi(Mozgas::Kivet, nap), keszlet::MozgasArak);
        if (kivet.sorok > 0) {
            ui->Label23->setText(QStringLiteral("Mai napi  kivét: ") + szam(kivet.eladasi));
            ui->Label25->setText(QStringLiteral("Kivét beszerzési áron: ") + szam(kivet.beszerzesi));
        }
        // On a later activation a filter, period or sort order in the movement lists gives way to
        // the base query.
        if (!alapban) {
            mozgasForras(*m_bevet, keszlet::forras::Alap(Mozgas::Bevet));
            mozgasForras(*m_kivet, keszlet::forras::Alap(Mozgas::Kivet));
        }
        m_cikkszam->moveFirst();
    } catch (const db::DbError& e) {
        ZarolasKezeles(kOlvasasiHiba, e);
    }
    // Reached after success and after a caught database error alike, so neither leaves the busy
    // state on.
    prompts.setBusy(false);
}

// The article list is left to KilepesLezaras through its tag; the other three controls are closed
// here. The databases are released last, because the controls work on them.
void CiksszamListaFormX::Kilepes()
{
    KilepesLezaras(*this, kKilepes);
    for (forms::DataControl* dc : {m_regisztParameterek, m_bevet, m_kivet}) {
        // Each control has its own try block, so a failure while closing one does not stop the
        // others from being closed.
        try {
            dc->close();
        } catch (...) {
        }
    }
    m_fo.reset();
    m_betarol.reset();
}

// ---------------------------------------------------------------------------
// The lists

void CiksszamListaFormX::mozgasForras(forms::DataControl& lista, const db::Source& forras)
{
    // A closed list is skipped silently. Callers that test only m_bevet can therefore pass m_kivet
    // without a test of their own.
    if (lista.isOpen())
        lista.setSource(forras);
}

// Totals follow the list's present source, including its filter or period, so call this after the
// source has been changed. A closed list gives empty totals instead of an error.
keszlet::Osszegek CiksszamListaFormX::osszegek(forms::DataControl& lista) const
{
    if (!lista.isOpen())
        return {};
    return keszlet::ListaOsszegek(lista.rs().database(), lista.rs().source(), keszlet::MozgasArak);
}

// Puts the total labels back to a dash on every call, but reads the movement lists again only if
// the flag is 0. One keystroke in the grid calls this twice: the press reads the lists and sets
// the flag to 1, and the release then finds 1 and skips the reading.
void CiksszamListaFormX::ListaAlaphelyzet()
{
    for (QLabel* l : {ui->Label6, ui->Label19, ui->Label20, ui->Label21})
        l->setText(kKotojel);
    if (ListaAlaphelyzetJelzo == 0) {
        forms::vedett(this, [this] {
            mozgasForras(*m_bevet, keszlet::forras::Alap(Mozgas::Bevet));
            mozgasForras(*m_kivet, keszlet::forras::Alap(Mozgas::Kivet));
        });
        m_bevetMennyiseg = m_kivetMennyiseg = 0;
        ui->Label29->setText(kKotojel);
        ui->Label31->setText(kKotojel);
    }
    ListaAlaphelyzetJelzo = 1;
}

// Runs on every change of the text, so typing three characters queries the list three times. An
// emptied box brings back the base query instead of filtering by an empty text.
void CiksszamListaFormX::gyorsSzures(bool bevet, const QString& szoveg)
{
    auto& prompts = Services::prompts();
    prompts.setBusy(true);
    const Mozgas m = bevet ? Mozgas::Bevet : Mozgas::Kivet;
    forms::vedett(this, [&] {
        mozgasForras(bevet ? *m_bevet : *m_kivet,
                     szoveg.isEmpty() ? keszlet::forras::Alap(m) : keszlet::forras::Szurve(m, NullbolSzoveg(szoveg)));
    });
    prompts.setBusy(false);
}

// Looks the clicked position up in the sort table of the movement kind and builds the new query
// from it. Receipts position 19 gives BEDATUM, then MEGNEVEZES; position 4 is in neither table, so
// uj stays empty and the present query is run again.
void CiksszamListaFormX::mozgasRendezes(bool bevet, int oszlop)
{
    forms::DataControl& lista = bevet ? *m_bevet : *m_kivet;
    if (!lista.isOpen())
        return;
    const Mozgas m = bevet ? Mozgas::Bevet : Mozgas::Kivet;
    std::optional<db::Source> uj;
    const auto rendezesek = bevet ? std::span<const Rendezes>(kBevetRendezes) : std::span<const Rendezes>(kKivetRendezes);
    for (const Rendezes& r : rendezesek)
        if (r.oszlop == oszlop) {
            const QString elso = QLatin1String(r.elso), masodik = QLatin1String(r.masodik);
            // ArukodSzures decides whether the new order keeps the goods code filter; the code is
            // the one stored when the filter was set, not that of the article now selected.
            uj = ArukodSzures ? keszlet::forras::Arukodra(m, SzurtArukod, elso, masodik)
                              : keszlet::forras::Rendezve(m, elso, masodik);
        }
    // An unlisted header reads the list's present query again.
    mozgasForras(lista, uj ? *uj : lista.rs().source());
}

// Expects both lists to have their new source already. A dash means that a list has no rows, so
// movements that add up to 0 still show as a number.
void CiksszamListaFormX::mennyisegCimkek()
{
    const auto be = osszegek(*m_bevet), ki = osszegek(*m_kivet);
    m_bevetMennyiseg = be.mennyiseg;
    m_kivetMennyiseg = ki.mennyiseg;
    ui->Label29->setText(be.sorok > 0 ? szam(m_bevetMennyiseg) : kKotojel);
    ui->Label31->setText(ki.sorok > 0 ? szam(m_kivetMennyiseg) : kKotojel);
}

// ---------------------------------------------------------------------------
// Totals and period queries

void CiksszamListaFormX::cikkOsszesites(const db::Source& forras)
{
    auto& prompts = Services::prompts();
    prompts.setBusy(true);
    // Calculated from the source handed in, so the order or position of the visible article list
    // plays no part.
    const auto o = keszlet::ListaOsszegek(*m_betarol, forras, keszlet::CikkArak);
    ui->Label6->setText(QStringLiteral("Készlet: ") + szam(o.mennyiseg));
    ui->Label19->setText(QStringLiteral("Nettó eladási érték: ") + szam(o.eladasi));
    ui->Label20->setText(QStringLiteral("Nettó beszerzési ár: ") + szam(o.beszerzesi));
    // Makes the next click or key in the article grid read the movement lists again as well as
    // clear these three labels.
    ListaAlaphelyzetJelzo = 0;
    prompts.setBusy(false);
}

void CiksszamListaFormX::OsszKeszlet()
{
    if (!m_cikkszam->isOpen())
        return;
    cikkOsszesites(keszlet::forras::Cikkek());
}

// Called by a click on Frame3. It depends on the current row of the article list, whose name
// selects the articles to be totalled.
void CiksszamListaFormX::AzonosNevuKeszlet()
{
    if (!m_cikkszam->isOpen())
        return;
    const QString nev = NullbolSzoveg(m_cikkszam->rs(), QStringLiteral("megnevezés"));
    cikkOsszesites(keszlet::forras::AzonosNevu(nev));
}

// Called by a click on Frame4, whose result appears in Label21.
void CiksszamListaFormX::NyeresegVeszteseg()
{
    idoszak(true);
}

// Called by a click on Frame5, whose result appears in Label27.
void CiksszamListaFormX::MennyisegForgalom()
{
    idoszak(false);
}

// One routine for both period queries; the argument picks the pair of date boxes and the label.
// Issues sold for 1000 against receipts bought for 700 show 300 as profit, while 5 pieces issued
// against 8 received show a turnover of -3.
void CiksszamListaFormX::idoszak(bool nyereseg)
{
    if (!m_bevet->isOpen())
        return;
    const QDate tol = (nyereseg ? ui->DTPicker3 : ui->DTPicker5)->date();
    const QDate ig = (nyereseg ? ui->DTPicker4 : ui->DTPicker6)->date();
    // Both lists are switched to the period first, because osszegek() below totals whatever source
    // they hold.
    mozgasForras(*m_bevet, keszlet::forras::Idoszak(Mozgas::Bevet, tol, ig));
    mozgasForras(*m_kivet, keszlet::forras::Idoszak(Mozgas::Kivet, tol, ig));
    // The quantities shown here belonged to the previous selection, which the period has just
    // replaced.
    ui->Label29->setText(kKotojel);
    ui->Label31->setText(kKotojel);
    const auto be = osszegek(*m_bevet), ki = osszegek(*m_kivet);
    // Profit: issues at selling price minus receipts at purchase price;
    // turnover: issued minus received quantity.
    if (nyereseg)
        ui->Label21->setText(szam(ki.eladasi - be.beszerzesi));
    else
        ui->Label27->setText(szam(ki.mennyiseg - be.mennyiseg));
    // The lists now hold a period, so the next click or key in the article grid has to bring back
    // the base queries.
    ListaAlaphelyzetJelzo = 0;
}

void CiksszamListaFormX::MegnevezesSzures()
{
    if (!m_cikkszam->isOpen() || !m_bevet->isOpen())
        return;
    // Switched off so that a later header click does not sort by a goods code chosen earlier.
    ArukodSzures = false;
    const QString nev = NullbolSzoveg(m_cikkszam->rs(), QStringLiteral("megnevezés"));
    mozgasForras(*m_bevet, keszlet::forras::Nevre(Mozgas::Bevet, nev));
    mozgasForras(*m_kivet, keszlet::forras::Nevre(Mozgas::Kivet, nev));
    // Comes after both sources are set, since the quantities are read from the filtered lists.
    mennyisegCimkek();
}

void CiksszamListaFormX::ArukodSzuresParancs()
{
    if (!m_cikkszam->isOpen() || !m_bevet->isOpen())
        return;
    ArukodSzures = true;
    // Stored in a member because mozgasRendezes() rebuilds the filtered query from it later, when
    // another article may be current.
    SzurtArukod = NullbolSzoveg(m_cikkszam->rs(), QStringLiteral("ARUKOD"));
    // The starting order is by date and then name; a header click can change it while the code
    // filter stays.
    mozgasForras(*m_bevet, keszlet::forras::Arukodra(Mozgas::Bevet, SzurtArukod, QStringLiteral("BEDATUM"),
                                                     QStringLiteral("MEGNEVEZES")));
    mozgasForras(*m_kivet, keszlet::forras::Arukodra(Mozgas::Kivet, SzurtArukod, QStringLiteral("KIDATUM"),
                                                     QStringLiteral("MEGNEVEZES")));
    mennyisegCimkek();
}

// ---------------------------------------------------------------------------
// Prints

void CiksszamListaFormX::ArukodKeszlet()
{
    // The connection is empty before a successful opening and again after Kilepes().
    if (!m_betarol)
        return;
    const QString cim = QStringLiteral("KÉSZLET LELTÁRHOZ - ") + regionalis::datumSzoveg(Services::clock().today());
    // The rows are fetched here, before the preview is built, and then moved into the report, so
    // adat must not be used afterwards.
    auto adat = print::JelentesAdat::lekerdezes(*m_betarol, keszlet::KeszletJelentesLekerdezes());
    auto elonezet = std::make_unique<print::JelentesElonezet>(print::Jelentes(keszletJelentesTerv(cim), std::move(adat)));
    elonezet->setObjectName(QStringLiteral("CrystalReport1"));
    // Ownership of the preview passes to the call, and elonezet is empty from here on.
    ModalisMegnyitas(std::move(elonezet), forms::Minta::Sima);
}

void CiksszamListaFormX::CikkNyomMindet()
{
    ModalisMegnyitas(forms::Ablakok::peldany<CikkNyomFormX>(), forms::Minta::Sima, false);
}

// ---------------------------------------------------------------------------

bool CiksszamListaFormX::eventFilter(QObject* o, QEvent* e)
{
    // A click on a frame itself (its caption or its empty area), not on a
    // control inside it.
    if (e->type() == QEvent::MouseButtonPress) {
        // The cast relies on the event type tested just above.
        auto* me = static_cast<QMouseEvent*>(e);
        if (o == ui->Frame3 || o == ui->Frame4 || o == ui->Frame5) {
            auto* keret = static_cast<QGroupBox*>(o);
            // Qt hands a press that a child ignores, such as one on a label, on to the parent with
            // the position mapped. childAt() then finds that child, and the click does not count
            // as one on the frame.
            if (me->button() == Qt::LeftButton && !keret->childAt(me->position().toPoint())) {
                if (o == ui->Frame3)
                    forms::vedett(this, [this] { AzonosNevuKeszlet(); });
                else if (o == ui->Frame4)
                    forms::vedett(this, [this] { NyeresegVeszteseg(); });
                else
                    forms::vedett(this, [this] { MennyisegForgalom(); });
                // The press ends here and does not reach the group box; other presses on a frame
                // go on to the base class.
                return true;
            }
        } else if (o == ui->DBGrid1->viewport()) {
            // The grid still gets this press through the base call at the end, so the row is
            // selected as usual.
            Services::prompts().setBusy(false);
            ListaAlaphelyzet();
        }
    } else if ((e->type() == QEvent::KeyPress || e->type() == QEvent::KeyRelease) && o == ui->DBGrid1) {
        // Press and release both come here, and the flag in ListaAlaphelyzet() keeps the second
        // from reading the lists again.
        ListaAlaphelyzet();
    }
    return forms::Ablak::eventFilter(o, e);
}

} // namespace polvex
