#include "articles/cikkszamform.h"
#include "ui_cikkszamform.h"

#include "articles/Keszlet.h"
#include "common/DobozRutinok.h"
#include "common/GyorsKereses.h"
#include "common/Jogosultsag.h"
#include "common/KeresoKerdes.h"
#include "common/KeszletSzuro.h"
#include "common/KilepesLezaras.h"
#include "common/KonyvjelzosMentes.h"
#include "common/NavErtekek.h"
#include "common/OszlopRendezes.h"
#include "common/Regionalis.h"
#include "common/SegedletMegnyitas.h"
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
#include "shell/TelepitesiBeallitasok.h"

#include <QAction>
#include <QCheckBox>
#include <QDateEdit>
#include <QDir>
#include <QEvent>
#include <QHeaderView>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QSettings>
#include <QStyle>
#include <QTableView>

namespace polvex {

using desktop::Prompts;
using desktop::Services;

namespace {

const QString kCim = QStringLiteral("Cikkszámtörzs készlettel - PolvexW - Quintor");
const QString kKeretFelirat = QStringLiteral("'Pelmora' számlázáshoz - A * -val jelölt adatokat nem kötelező kitölteni!");
const QString kJavitas = QStringLiteral("Javítás");
const QString kFigyelem = QStringLiteral("FIGYELEM!");
const QString kHianyos = QStringLiteral("Hiányos adat kitöltés!");
const QString kHiba = QStringLiteral("HIBA!");

// The boxes bound to the current article, with their columns.
struct Kotes {
    const char* vezerlo;
    const char* oszlop;
};
const Kotes kKotesek[] = {
    {"Text1", "cikkszám"}, {"Text2", "megnevezés"}, {"Text3", "mennyiségi egység"}, {"Text6", "vámtarifaszám"},
    {"Text4", "NettoSuly"}, {"Text5", "ErzekenyAru"}, {"Text7", "ARUCSOPORT"}, {"Label9", "tarifális megnevezés"},
    {"Check1", "flag"}, {"Label23", "MENNYISEG"}, {"Label25", "MENNYISEG"},
    {"Text8", "NETTO"}, {"Text9", "AFA"}, {"Text10", "TAM"}, {"Text11", "BRUTTO"}, {"Text12", "BESZNETTO"},
    {"Text13", "PENZNEM"}, {"Text14", "MENNYISEG"}, {"Text15", "ARRESSZAZA"}, {"Text16", "ARUKOD"},
    {"Text17", "GYARISZAM"}, {"DTPicker1", "GaranciaKezd"}, {"DTPicker2", "GARANCIALE"}, {"Text18", "SZJ"},
    {"Text19", "NettoSuly"}, {"Text20", "BruttoSuly"}, {"Text21", "KulonosMennyiseg"}, {"Text22", "KulonosMertekegys"},
    {"Text23", "GONGYOLEG"}, {"Text24", "ARRESSZAZA"}, {"Text25", "MEGJEGYZES"}, {"Text26", "JOVEDEKADO"},
    {"Text27", "FOGYASZTOA"}, {"Text28", "Származó"}, {"Text29", "Tárhely1"}, {"Text30", "Tárhely2"},
    {"Text31", "Tárhely3"}, {"Text35", "FotoPath"}, {"Text36", "Vonalkód"}, {"Text37", "Árfolyam"},
    {"Text38", "NettoDevizaEgységár"}, {"Text39", "Devizanem"}, {"Text40", "BruttoDevizaEgységár"},
    {"Text41", "KVTDAdónemKód"}, {"Text42", "KVTDKedvezmény"}, {"Text43", "TermékdíjKód"},
    {"Text44", "TermékdijTételDeviza"}, {"Text45", "TermékdíjTétel"}, {"Text46", "CSKID"}, {"Text47", "EgységnyiSúly"},
    {"Text48", "NAVJelleg"}, {"Check13", "NAVKozvetitettSzolg"}, {"Check14", "NAVBetetdijJellegu"},
    {"Text58", "NAVAtvallalas"}, {"Text59", "NAVAtvallaltOsszeg"}, {"Text60", "NAVTermekaram"},
    {"Text61", "NAVVisszaigenylesRaktar"},
};

// The boxes a new article gets "0" in.
const char* const kNullazando[] = {"Text4", "Text8", "Text9", "Text11", "Text12", "Text14", "Text15",
                                   "Text19", "Text20", "Text21", "Text37", "Text38", "Text24", "Text40",
                                   "Text26", "Text27"};

// The menus and their items; an item without a command belongs to a part of
// the window this version does not have yet.
enum class Parancs {
    Nincs, UjCikk, CikkHibaC, CikkTorlC, MindenTorol, KeszletSorra, KeszletOsszesre, Vonalkod, Segedlet, Kilepes,
    Elvalaszto
};
struct MenuTetel {
    const char* menu; // the menu it stands in; empty for a menu of its own
    const char* nev;
    const char* felirat;
    Parancs parancs;
};
const MenuTetel kMenu[] = {
    {"Adatmuveletek", "UjCikkszam", "Új cikkszám", Parancs::UjCikk},
    {"Adatmuveletek", "UjVamtarifaszam", "Új vámtarifaszám", Parancs::Nincs},
    {"Adatmuveletek", "", "", Parancs::Elvalaszto},
    {"Adatmuveletek", "CikkHibaC", "Hibára jelölés", Parancs::CikkHibaC},
    {"Adatmuveletek", "", "", Parancs::Elvalaszto},
    {"Adatmuveletek", "CikkTorlC", "Törlés-kijelölt sor", Parancs::CikkTorlC},
    {"Adatmuveletek", "MindenTorol", "Törlés-MINDEN ADAT", Parancs::MindenTorol},
    {"Adatmuveletek", "", "", Parancs::Elvalaszto},
    {"Adatmuveletek", "AdatImport", "Adatimport számlázóból", Parancs::Nincs},
    {"Adatmuveletek", "", "", Parancs::Elvalaszto},
    {"Adatmuveletek", "CikkKeszlete", "Készletezés adott sorra", Parancs::KeszletSorra},
    {"Adatmuveletek", "CikkKeszleteOssz", "Készletezés összes adatra", Parancs::KeszletOsszesre},
    {"", "Vonalkod", "&Vonalkód", Parancs::Vonalkod},
    {"", "Atadas", "Á&tadás", Parancs::Nincs},
    {"Nyomtatas", "Adatlap", "Adatlap", Parancs::Nincs},
    {"Nyomtatas", "Lista", "Lista", Parancs::Nincs},
    {"Nyomtatas", "ManualisKeszlet", "Manuális készlet (törzsből)", Parancs::Nincs},
    {"", "Arukiadas", "&Egyszerűsített raktár kivét (árukiadás)", Parancs::Nincs},
    {"", "Segedlet", "&Segédlet", Parancs::Segedlet},
    {"", "Kilepes", "&Kilépés", Parancs::Kilepes},
};
struct Menu {
    const char* nev;
    const char* felirat;
};
const Menu kMenuk[] = {{"Adatmuveletek", "&Adatműveletek"}, {"Nyomtatas", "&Nyomtatás"}};

// The picture buttons: the command each runs.
struct Gomb {
    const char* nev;
    Parancs parancs;
    QStyle::StandardPixmap kep;
};
const Gomb kGombok[] = {
    {"uj", Parancs::UjCikk, QStyle::SP_FileIcon},
    {"ki", Parancs::Nincs, QStyle::SP_ArrowUp},
    {"Command9", Parancs::CikkTorlC, QStyle::SP_TrashIcon},
    {"von", Parancs::Vonalkod, QStyle::SP_FileDialogListView},
    {"at", Parancs::Nincs, QStyle::SP_DialogApplyButton},
    {"ex", Parancs::Kilepes, QStyle::SP_DialogCloseButton},
};

std::shared_ptr<db::Database> megnyit(forms::DataControl& dc, const QString& fajl, const db::Source& forras,
                                      std::shared_ptr<db::Database> kapcsolat = nullptr)
{
    try {
        if (!kapcsolat)
            kapcsolat = db::Database::open(fajl);
        dc.open(kapcsolat, forras);
        return kapcsolat;
    } catch (const db::DbError&) {
        dc.close();
        return nullptr;
    }
}

QString szamSzoveg(double v)
{
    return regionalis::szamSzoveg(v);
}

} // namespace

cikkszamform::cikkszamform(QWidget* parent)
    : forms::Ablak(parent), ui(std::make_unique<Ui::cikkszamform>()),
      m_cikkszam(new forms::DataControl(QStringLiteral("Cikkszam"), this)),
      m_vamtarifaszam(new forms::DataControl(QStringLiteral("Vamtarifaszam"), this)),
      m_regisztParameterek(new forms::DataControl(QStringLiteral("RegisztParameterekData"), this)),
      m_regisztralas(new forms::DataControl(QStringLiteral("Regisztrálás"), this)),
      m_szamla(new forms::DataControl(QStringLiteral("SzamlaData"), this)),
      m_modell(new forms::RecordsetModel(m_cikkszam, this)),
      m_vtszModell(new forms::RecordsetModel(m_vamtarifaszam, this))
{
    ui->setupUi(this);
    menukFelepitese();

    m_modell->attach(ui->DBGrid1);
    m_vtszModell->attach(ui->DBGrid2);
    ui->Cikkszam->setControl(m_cikkszam);
    ui->Cikkszam->setCaption(QStringLiteral("Cikkszám és készlet"));
    for (const Kotes& k : kKotesek)
        m_cikkszam->bind(findChild<QWidget*>(QLatin1String(k.vezerlo)), QString::fromUtf8(k.oszlop));
    m_regisztParameterek->bind(ui->Label18, QStringLiteral("RaklapSuly"));

    for (const Gomb& g : kGombok) {
        auto* b = findChild<QToolButton*>(QLatin1String(g.nev));
        b->setIcon(style()->standardIcon(g.kep));
        b->setIconSize(QSize(20, 20));
        b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        const Parancs p = g.parancs;
        const QString tipp = b->toolTip();
        connect(b, &QToolButton::clicked, this, [this, p, tipp] {
            switch (p) {
            case Parancs::UjCikk: UjCikk(); break;
            case Parancs::CikkTorlC: CikkTorlC(); break;
            case Parancs::Vonalkod: Vonalkod(); break;
            case Parancs::Kilepes: kilepes(); break;
            default: nemElerheto(tipp); break;
            }
        });
    }
    const std::pair<QPushButton*, const KeresoKerdesTag*> keresesek[] = {
        {ui->Command1, &kereses::CikkszamformCommand1}, {ui->Command2, &kereses::CikkszamformCommand2},
        {ui->Command3, &kereses::CikkszamformCommand3}, {ui->Command4, &kereses::CikkszamformCommand4}};
    for (const auto& [gomb, tag] : keresesek)
        connect(gomb, &QPushButton::clicked, this, [this, tag = tag] { KeresoKerdes(*tag, *m_cikkszam); });
    connect(ui->Command5, &QPushButton::clicked, this, [this] { nemElerheto(QStringLiteral("Vámtarifa- szám keresés")); });
    connect(ui->Command6, &QPushButton::clicked, this, &cikkszamform::BeKiAtirasParancs);
    connect(ui->Command7, &QPushButton::clicked, this, &cikkszamform::BeszerzesiArKiBe);
    connect(ui->ok, &QPushButton::clicked, this, &cikkszamform::CikkMentes);
    for (const auto* tag : {&gyorskereses::CikkszamformText32, &gyorskereses::CikkszamformText33,
                            &gyorskereses::CikkszamformText34})
        GyorsKeresesBekotes(*this, *m_cikkszam, *tag);
    connect(ui->Check2, &QCheckBox::toggled, this,
            [this] { KeszletSzuro(keszletszuro::Cikkszamform, *ui->Check2, *m_cikkszam, m_keszletSzuroNev); });
    connect(m_modell, &forms::RecordsetModel::headerClicked, this, [this](int, const QString& mezo) {
        OszlopRendezes(rendezes::CikkszamformDBGrid1, *m_cikkszam, mezo,
                       KeszletSzuroForras(keszletszuro::Cikkszamform, *ui->Check2));
    });
    connect(ui->DBGrid1, &QTableView::clicked, this, [this] { listaEsemeny(true); });
    ui->DBGrid1->viewport()->installEventFilter(this);

    // A row that cannot be stored when the list moves is reported; the list
    // stays on it with the typed values.
    connect(m_cikkszam, &forms::DataControl::storeFailed, this, [] { ZarolasKezeles(zarolas::CikkMentes); });
    // A new goods code, typed or shown with another row, recomputes the stock.
    connect(ui->Text16, &QLineEdit::textEdited, this, &cikkszamform::arukodValtozas);
    connect(m_cikkszam, &forms::DataControl::repositioned, this, [this] {
        if (ui->Text16->text() != m_utolsoArukod)
            arukodValtozas();
    });

    NavJellegKotes(*ui->Combo1, *ui->Text48);
    ui->Text48->setToolTip(navTippek::Text48);
    ui->Check13->setToolTip(navTippek::Check13);
    ui->Check14->setToolTip(navTippek::Check14);
    ui->Text58->setToolTip(navTippek::Text58);
    ui->Text59->setToolTip(navTippek::Text59);
    ui->Text60->setToolTip(navTippek::Text60);
    ui->Text61->setToolTip(navTippek::Text61);
    for (QWidget* w : {static_cast<QWidget*>(ui->Text32), static_cast<QWidget*>(ui->Text33),
                       static_cast<QWidget*>(ui->Text34)})
        FokuszSzinezes(w, szinek::turkiz());
    FokuszSzinezes(ui->Text14, szinek::vilagosNarancs());
    FokuszSzinezes(ui->Combo1, szinek::vilagosSarga());
    dobozokTelepitese();
}

cikkszamform::~cikkszamform() = default;

void cikkszamform::menukFelepitese()
{
    m_menuSor = new QMenuBar(this);
    m_menuSor->setObjectName(QStringLiteral("menuSor"));
    layout()->setMenuBar(m_menuSor);
    QHash<QString, QMenu*> menuk;
    auto menu = [&](const char* nev) -> QMenu* {
        const QString n = QString::fromLatin1(nev);
        if (!menuk.contains(n))
            for (const Menu& m : kMenuk)
                if (n == QLatin1String(m.nev)) {
                    QMenu* uj = m_menuSor->addMenu(QString::fromUtf8(m.felirat));
                    uj->setObjectName(n);
                    menuk.insert(n, uj);
                }
        return menuk.value(n);
    };
    for (const MenuTetel& t : kMenu) {
        if (t.parancs == Parancs::Elvalaszto) {
            menu(t.menu)->addSeparator();
            continue;
        }
        const QString felirat = QString::fromUtf8(t.felirat);
        QAction* a = *t.menu ? menu(t.menu)->addAction(felirat) : m_menuSor->addAction(felirat);
        a->setObjectName(QString::fromLatin1(t.nev));
        const Parancs p = t.parancs;
        connect(a, &QAction::triggered, this, [this, p, felirat] {
            switch (p) {
            case Parancs::UjCikk: UjCikk(); break;
            case Parancs::CikkHibaC: CikkHibaC(); break;
            case Parancs::CikkTorlC: CikkTorlC(); break;
            case Parancs::MindenTorol: MindenTorol(); break;
            case Parancs::KeszletSorra: KeszletSorra(); break;
            case Parancs::KeszletOsszesre: KeszletOsszesre(); break;
            case Parancs::Vonalkod: Vonalkod(); break;
            case Parancs::Segedlet: Segedlet(); break;
            case Parancs::Kilepes: kilepes(); break;
            case Parancs::Nincs:
            case Parancs::Elvalaszto: nemElerheto(QString(felirat).remove(QLatin1Char('&'))); break;
            }
        });
    }
}

void cikkszamform::dobozokTelepitese()
{
    using Sz = Szuro;
    QList<Doboz> tabla;
    // The key boxes: an empty table gets its first row when one is entered.
    for (auto [doboz, nev, szuro] : {std::tuple{ui->Text1, "Text1", Sz::Nincs}, std::tuple{ui->Text2, "Text2", Sz::Nincs},
                                     std::tuple{ui->Text3, "Text3", Sz::Nincs}, std::tuple{ui->Text5, "Text5", Sz::Nincs},
                                     std::tuple{ui->Text6, "Text6", Sz::SzamjegySzuro}}) {
        Doboz d = Doboz(doboz).szur(szuro).belepeskorElobb([this, nev = nev] { return uresTorzsIndito(nev); });
        if (doboz == ui->Text2)
            d.kattintasra([this] { regiErtekekMegjegyzese(); });
        tabla.append(d);
    }
    tabla.append(Doboz(ui->Text4).szinezesNelkul().szur(Sz::SzamSzuro).billentyunelElobb([this] {
        return uresTorzsIndito("Text4");
    }));
    for (QLineEdit* e : {ui->Text7, ui->Text15, ui->Text19, ui->Text20, ui->Text21, ui->Text24, ui->Text26, ui->Text27,
                         ui->Text42, ui->Text44, ui->Text45, ui->Text47})
        tabla.append(Doboz(e).szur(Sz::SzamSzuro));
    for (QLineEdit* e : {ui->Text8, ui->Text9, ui->Text11, ui->Text12, ui->Text37, ui->Text38, ui->Text40})
        tabla.append(Doboz(e).szur(Sz::SzamSzuro).kijelol());
    for (QLineEdit* e : {ui->Text10, ui->Text13, ui->Text16, ui->Text17, ui->Text18, ui->Text22, ui->Text23, ui->Text25,
                         ui->Text29, ui->Text30, ui->Text31, ui->Text35, ui->Text39, ui->Text41, ui->Text43, ui->Text46,
                         ui->Text48})
        tabla.append(Doboz(e));
    tabla.append(Doboz(ui->Text28).belepeskor([this] { ui->Text28->setText(ui->Text28->text().toUpper()); }));
    tabla.append(Doboz(ui->Text36).kijelol().elhagyaskor([this] { ui->Label21->setText(kJavitas); }));
    tabla.append(Doboz(ui->Text59).szur(Sz::ElojelesSzamSzuro).kijelol(Kijeloles::CsakHossz).nullaz());
    for (auto [doboz, kod] : {std::pair{ui->Text58, NavKod::Atvallalas}, std::pair{ui->Text60, NavKod::Termekaram},
                              std::pair{ui->Text61, NavKod::VisszaigenylesRaktar}})
        tabla.append(Doboz(doboz).elhagyaskor([doboz = doboz, kod = kod] { NAVErtekEllenorzes(*doboz, kod); }));
    // The article list: the photo, and on entering the stock of the row.
    tabla.append(Doboz(ui->DBGrid1).belepeskor([this] { listaEsemeny(true); }).elhagyaskor([this] {
        listaEsemeny(false);
    }));
    tabla.append(Doboz(ui->DBGrid2));
    m_dobozok = DobozRutinok::telepit(this, tabla);
}

// ---------------------------------------------------------------------------
// Creation, load, activation

void cikkszamform::letrehozas()
{
    SetQui(1);
    ui->Label8->hide();
    // The rest of the creation (the empty-table question) needs the data
    // connections: it runs once the first load has opened them.
    m_uresTablaKerdes = true;
    ui->Check2->setChecked(false);
}

void cikkszamform::betoltes()
{
    auto& pe = ertekek();
    auto& prompts = Services::prompts();
    setWindowTitle(kCim);
    // Both product identities (this one and the invoicing program's) show the same.
    ui->Frame2->setTitle(kKeretFelirat);
    ui->Label8->hide();
    ui->DBGrid2->hide();
    prompts.setBusy(false);
    pe.AtadottSzj.clear();
    pe.AtadottMegnevezes.clear();

    {
        const QSignalBlocker csend(ui->Check2);
        ui->Check2->setChecked(false);
    }
    for (QLineEdit* e : {ui->Text32, ui->Text33, ui->Text34}) {
        const QSignalBlocker csend(e);
        e->clear();
    }
    ui->Label21->setText(kJavitas);
    ui->Label20->setText(QStringLiteral("-"));
    ui->Text12->setEchoMode(QLineEdit::Normal);
    m_dobozok->alaphelyzet();
    adatkapcsolatokMegnyitasa();
    jogszintSzerintiSzerkeszthetoseg();

    if (m_uresTablaKerdes) {
        m_uresTablaKerdes = false;
        ui->DBGrid2->hide();
        uresTablaKerdes();
        prompts.setBusy(false);
    }
}

void cikkszamform::adatkapcsolatokMegnyitasa()
{
    const auto betarol = megnyit(*m_cikkszam, QStringLiteral("betarol.mdb"), keszletszuro::Cikkszamform.teljes);
    if (betarol) {
        // The 39 columns at positions 0 to 38, headed by their names.
        m_modell->setColumns(m_cikkszam->rs().fieldNames().mid(0, 39));
        megnyit(*m_vamtarifaszam, QString(), db::Source{QStringLiteral("Vámtarifaszám"), {}, {}, {}}, betarol);
    }
    const auto regisztDb = megnyit(*m_regisztralas, QStringLiteral("regiszt.mdb"),
                                   db::Source{QStringLiteral("Regisztrálás"), {}, {}, {}});
    megnyit(*m_regisztParameterek, QStringLiteral("regiszt.mdb"), db::Source{QStringLiteral("SzervizParameter"), {}, {}, {}},
            regisztDb);
    try {
        m_fo = db::Database::open(QStringLiteral("polvex.qxb"));
    } catch (const db::DbError&) {
        m_fo.reset();
    }
    m_utolsoArukod = ui->Text16->text();
}

void cikkszamform::uresTablaKerdes()
{
    auto& prompts = Services::prompts();
    int sorok = 0;
    try {
        sorok = m_cikkszam->rs().recordCount();
    } catch (const db::DbError&) {
        // The article file cannot be opened: the program cannot work.
        const QString telefon = QSettings(QDir(ertekek().ProgramMappa).filePath(TelepitesiBeallitasok::fajlNev()),
                                          QSettings::IniFormat)
                                    .value(QStringLiteral("Gyarto/Telefon"))
                                    .toString();
        prompts.beep();
        prompts.message(QStringLiteral("Lemezhiba, nem található az adatbázis! A program kilép!"),
                        QStringLiteral("FIGYELEM! SÚLYOS HIBA! Telefon-FAX: ") + telefon, Prompts::Icon::Critical);
        Services::programEnd().end(1);
        bezaras();
        return;
    }
    if (sorok > 0)
        return;
    prompts.setBusy(false);
    prompts.beep();
    if (prompts.ask(QStringLiteral("Törzsadat hiba! Nincs cikkszámtörzs felvéve! Felvesz most?"),
                    QStringLiteral("Hiba: cikkszám"), Prompts::Buttons::YesNo, Prompts::Icon::Question)
        == Prompts::Answer::Yes)
        UjCikk();
    else
        kilepes(); // the window is not shown
}

void cikkszamform::aktivalas()
{
    auto& prompts = Services::prompts();
    szamlaAdatbazisMegnyitasa();
    if (!m_cikkszam->isOpen())
        return;

    if (m_cikkszam->rs().recordCount() == 0) {
        prompts.setBusy(false);
        prompts.beep();
        prompts.message(QStringLiteral("Nincs még törzs felvéve!\nNulla készlettel vegye fel a cikkeket, majd bevételezzen!"),
                        QStringLiteral("FIGYELEM! Vigyen fel új adatot a lapon!"), Prompts::Icon::Warning);
        UjCikk();
        ui->Text1->setFocus();
        return;
    }
    // From here on a step that fails is passed over.
    try {
        KeszletSorra();
    } catch (const db::DbError&) {
    }
    if (!CikkKonyvjelzo || !m_cikkszam->moveToBookmark(*CikkKonyvjelzo)) {
        prompts.beep();
        if (m_cikkszam->rs().recordCount() > 0)
            m_cikkszam->moveLast();
    }
    BeszerzesiArRejtve = 0;
    ui->Label20->setText(QStringLiteral("-"));
    regiErtekekMegjegyzese();
    fotoMegjelenites(false);
    ui->Text1->setFocus();
}

void cikkszamform::szamlaAdatbazisMegnyitasa()
{
    const QString utvonal = ertekek().FakturonUtvonal;
    if (utvonal.isEmpty())
        return;
    // The invoicing program's article table, only read (by the import).
    try {
        auto db = db::Database::open(QStringLiteral("Betarol.mdb"), QString(utvonal).replace(QLatin1Char('\\'), QLatin1Char('/')),
                                     db::Database::Mode::ReadOnly);
        m_szamla->open(db, db::Source{QStringLiteral("Cikkszám"), {}, {}, {}});
    } catch (const db::DbError&) {
        m_szamla->close();
        auto& prompts = Services::prompts();
        prompts.beep();
        prompts.message(QStringLiteral("Nem található adatbázis a megadott számla útvonalon!"),
                        QStringLiteral("FIGYELEM! SÚLYOS HIBA!"), Prompts::Icon::Critical);
    }
}

// ---------------------------------------------------------------------------
// New article, save, leaving

void cikkszamform::UjCikk()
{
    if (!ModositasiJog(QStringLiteral("Új cikkszám")))
        return;
    auto& prompts = Services::prompts();
    prompts.setBusy(false);
    if (!m_cikkszam->isOpen() || !m_cikkszam->storePending())
        return;
    db::Recordset& rs = m_cikkszam->rs();
    if (!ZarolasKezeles(zarolas::CikkUjSor, [&] { rs.addNew(); }))
        return;
    const QDate ma = Services::clock().today();
    ui->DTPicker1->setDate(ma);
    ui->DTPicker2->setDate(ma);
    const bool mentve = ZarolasKezeles(zarolas::CikkMentes, [&] {
        try {
            rs.setValue(QStringLiteral("GaranciaKezd"), ma);
            rs.setValue(QStringLiteral("GARANCIALE"), ma);
            rs.update();
        } catch (const db::DbError&) {
            rs.cancelUpdate();
            throw;
        }
    });
    if (!mentve) {
        m_cikkszam->showCurrent();
        return;
    }
    m_modell->reload();
    ui->Label21->setText(QStringLiteral("Új adat"));
    m_cikkszam->moveLast();
    // Stored with the row's next save.
    for (const char* nev : kNullazando)
        findChild<QLineEdit*>(QLatin1String(nev))->setText(QStringLiteral("0"));
    ui->DTPicker1->setDate(ma);
    ui->DTPicker2->setDate(ma);
    fotoMegjelenites(false);
    prompts.setBusy(false);
    prompts.beep();
    prompts.message(QStringLiteral("Nulla készlettel (mennyiség) vegye fel az új cikket, majd bevételezzen!"), kFigyelem,
                    Prompts::Icon::Warning);
}

void cikkszamform::ArKepzes(Arak& a)
{
    // Conditions read an empty box or one without a number as 0; an
    // assignment with such an operand is passed over.
    auto szam = [](const QString& s) { return regionalis::szovegSzam(s); };
    auto feltetel = [&](const QString& s) { return szam(s).value_or(0.0); };
    auto bruttoba = [&](const QString& netto, QString& brutto) {
        const auto afa = szam(a.afa);
        const auto n = szam(netto);
        if (afa && n)
            brutto = szamSzoveg((*afa / 100 + 1) * *n);
    };
    if (feltetel(a.afa) > 0 && feltetel(a.netto) > 0)
        bruttoba(a.netto, a.brutto);
    if (feltetel(a.afa) > 0 && feltetel(a.nettoDeviza) > 0)
        bruttoba(a.nettoDeviza, a.bruttoDeviza);
    if ((feltetel(a.netto) == 0 || feltetel(a.brutto) == 0) && feltetel(a.arres) > 0) {
        const auto arres = szam(a.arres);
        const auto beszerzes = szam(a.beszerzes);
        if (arres && beszerzes)
            a.netto = szamSzoveg((*arres / 100 + 1) * *beszerzes);
        bruttoba(a.netto, a.brutto);
    }
}

void cikkszamform::CikkMentes()
{
    if (!ModositasiJog(QStringLiteral("Mentés")) || !m_cikkszam->isOpen())
        return;
    auto& prompts = Services::prompts();
    prompts.setBusy(true);
    const MentesEredmeny mentes = KonyvjelzosMentes(konyvjelzos::Cikkszamform, *m_cikkszam);
    prompts.setBusy(false);
    if (mentes == MentesEredmeny::Sikertelen)
        return; // reported; the typed values stay in the boxes
    if (mentes == MentesEredmeny::UresLista)
        m_modell->reload();

    if (ui->Text6->text().isEmpty())
        ui->Text6->setText(ui->Text18->text());
    if (ui->Text18->text().isEmpty())
        ui->Text18->setText(ui->Text6->text());
    regiErtekekMegjegyzese();
    Arak arak{ui->Text8->text(), ui->Text9->text(), ui->Text11->text(), ui->Text38->text(),
              ui->Text40->text(), ui->Text15->text(), ui->Text12->text()};
    ArKepzes(arak);
    for (auto [doboz, szoveg] : {std::pair{ui->Text8, arak.netto}, std::pair{ui->Text11, arak.brutto},
                                 std::pair{ui->Text40, arak.bruttoDeviza}})
        if (doboz->text() != szoveg)
            doboz->setText(szoveg);
    prompts.setBusy(true);

    if (mentes == MentesEredmeny::Mentve) {
        if (ui->Text1->text().isEmpty() || ui->Text2->text().isEmpty() || ui->Text3->text().isEmpty()) {
            prompts.setBusy(false);
            prompts.beep();
            prompts.message(kHianyos, kHiba, Prompts::Icon::Warning);
            return;
        }
        ui->DBGrid1->viewport()->update();
    }
    if (m_cikkszam->rs().recordCount() > 0)
        fotoMegjelenites(false);
    ui->Label21->setText(kJavitas);
    prompts.setBusy(false);
}

void cikkszamform::kilepes()
{
    auto& prompts = Services::prompts();
    // Only an unfinished new row (stored without a name) is removed; a stored
    // article whose name box was emptied keeps its name.
    if (m_cikkszam->isOpen() && m_cikkszam->rs().hasCurrentRow() && ui->Text2->text().isEmpty()) {
        const QString taroltNev = NullbolSzoveg(m_cikkszam->rs(), QStringLiteral("megnevezés"));
        if (taroltNev.isEmpty()) {
            if (ertekek().jogszint() < 3) {
                m_cikkszam->discardPending();
                try {
                    m_cikkszam->rs().deleteCurrent();
                    m_cikkszam->moveNext();
                } catch (const db::DbError&) {
                    // The window closes all the same.
                }
            }
        } else {
            m_cikkszam->discardPending();
            prompts.setBusy(false);
            prompts.beep();
            prompts.message(kHianyos, kHiba, Prompts::Icon::Warning);
        }
    }
    SetQui(0);
    m_fo.reset(); // the stock sums and the movement lines
    KilepesLezaras(*this, kilepes::Cikkszamform);
}

void cikkszamform::Vonalkod()
{
    ui->Label21->setText(QStringLiteral("Vonalkód beadása..."));
    ui->Text36->setFocus();
}

void cikkszamform::Segedlet()
{
    SegedletMegnyitas(*this, segedlet::Cikkszamform);
}

void cikkszamform::resizeEvent(QResizeEvent* e)
{
    forms::Ablak::resizeEvent(e);
    const int szelesseg = width() - forms::twip(5745);
    if (szelesseg <= 0)
        return; // the list keeps its last width
    ui->DBGrid1->resize(szelesseg, ui->DBGrid1->height());
    ui->Cikkszam->resize(szelesseg, ui->Cikkszam->height());
}

// ---------------------------------------------------------------------------
// Faulty mark and deletion

void cikkszamform::naplo(bool hiba, const QString& akcio)
{
    NaploBejegyzes(regiszt(), hiba ? naplo::CikkHiba : naplo::CikkTorles, akcio);
}

db::Database* cikkszamform::regiszt() const
{
    return m_regisztralas->isOpen() ? &m_regisztralas->rs().database() : nullptr;
}

void cikkszamform::CikkHibaC()
{
    if (!ModositasiJog(QStringLiteral("Hibára jelölés")) || !m_cikkszam->isOpen())
        return;
    auto& prompts = Services::prompts();
    prompts.setBusy(true);
    db::Recordset& rs = m_cikkszam->rs();
    if (!rs.hasCurrentRow()) {
        ZarolasKezeles(zarolas::CikkZarolt);
        return;
    }
    // The row is locked for the change: the write transaction is taken first.
    std::unique_ptr<db::WriteTransaction> tx;
    if (!ZarolasKezeles(zarolas::CikkZarolt, [&] { tx = std::make_unique<db::WriteTransaction>(rs.database()); }))
        return;
    // 0 becomes 1; anything else, a missing value included, becomes 0.
    const QVariant jel = rs.value(QStringLiteral("hiba"));
    const bool hibas = !jel.isNull() && NullbolSzam(jel).szam() == 0.0;
    const bool mentve = ZarolasKezeles(zarolas::CikkMentes, [&] {
        try {
            rs.edit();
            rs.setValue(QStringLiteral("hiba"), hibas ? 1 : 0);
            rs.update();
            tx->commit();
        } catch (const db::DbError&) {
            if (rs.editMode() != db::Recordset::EditMode::None)
                rs.cancelUpdate();
            throw;
        }
    });
    tx.reset();
    prompts.setBusy(false);
    if (!mentve)
        return;
    naplo(true, hibas ? QStringLiteral("Cikkszám hibára jelölés (saját törzs)")
                      : QStringLiteral("Cikkszám hibás jelölés feloldás (saját törzs)"));
    m_modell->reload();
}

void cikkszamform::CikkTorlC()
{
    auto& prompts = Services::prompts();
    if (!m_cikkszam->isOpen())
        return;
    ui->Label21->setText(QStringLiteral("Törlés..."));
    if (m_cikkszam->rs().recordCount() == 0) {
        TorlesJelentes(torles::CikkNincsSor);
        KilepesLezaras(*this, kilepes::CikkszamformTorles);
        return;
    }
    if (TorlesMegerositessel(torles::CikkTorlC)) {
        prompts.setBusy(true);
        const bool torolve = SorTorles(*m_cikkszam, zarolas::CikkZarolt);
        m_modell->reload();
        if (torolve) {
            naplo(false, QStringLiteral("Cikkszám törlése (saját törzs)"));
            if (m_cikkszam->rs().recordCount() == 0) {
                TorlesJelentes(torles::CikkUres);
                KilepesLezaras(*this, kilepes::CikkszamformTorles);
                return;
            }
            if (m_cikkszam->rs().eof())
                m_cikkszam->moveLast();
            if (m_cikkszam->rs().hasCurrentRow())
                CikkKonyvjelzo = m_cikkszam->rs().bookmark();
            fotoMegjelenites(false);
        }
    }
    prompts.setBusy(false);
    ui->Label21->setText(kJavitas);
}

void cikkszamform::MindenTorol()
{
    if (!m_cikkszam->isOpen() || m_cikkszam->rs().recordCount() == 0)
        return;
    if (!TorlesMegerositessel(torles::MindenTorol))
        return;
    const int torolve = MindenSorTorlese(*m_cikkszam, zarolas::CikkZarolt);
    m_modell->reload();
    if (torolve >= 0)
        TorlesJelentes(torles::CikkMindenTorolve);
}

// ---------------------------------------------------------------------------
// Stock, renaming, the purchase-price mask

void cikkszamform::KeszletSorra()
{
    if (m_fo)
        CikkKeszlete(*m_fo, *ui->Text16, *ui->Text2, *ui->Text14);
}

void cikkszamform::KeszletOsszesre()
{
    if (!m_fo || !m_cikkszam->isOpen())
        return;
    try {
        CikkKeszleteOssz(*m_fo, *m_cikkszam);
    } catch (const db::DbError&) {
        ZarolasKezeles(zarolas::CikkMentes);
    }
    m_modell->reload();
}

void cikkszamform::arukodValtozas()
{
    m_utolsoArukod = ui->Text16->text();
    try {
        KeszletSorra();
    } catch (const db::DbError&) {
    }
    ui->DBGrid1->viewport()->update();
}

void cikkszamform::BeKiAtirasParancs()
{
    if (!ModositasiJog(QStringLiteral("Be-Ki átírás!")) || !m_fo)
        return;
    ui->Label21->setText(QStringLiteral("Átírás..."));
    ui->Label20->setText(RegiMegnevezes);
    try {
        BeKiAtiras(*m_fo, KeszletKulcs{RegiArukod, RegiMegnevezes}, ui->Text2->text());
    } catch (const db::DbError&) {
        ZarolasKezeles(zarolas::CikkZarolt);
    }
    ui->Label20->setText(QStringLiteral("-"));
    Services::prompts().setBusy(false);
    ui->Label21->setText(kJavitas);
}

void cikkszamform::BeszerzesiArKiBe()
{
    BeszerzesiArRejtve = BeszerzesiArRejtve == 0 ? 1 : 0;
    ui->Text12->setEchoMode(BeszerzesiArRejtve ? QLineEdit::Password : QLineEdit::Normal);
}

void cikkszamform::regiErtekekMegjegyzese()
{
    RegiMegnevezes = ui->Text2->text();
    RegiArukod = ui->Text16->text();
}

// ---------------------------------------------------------------------------
// The list's events, the photo, the rights

void cikkszamform::fotoMegjelenites(bool uresPathTorol)
{
    if (!m_cikkszam->isOpen() || m_cikkszam->rs().recordCount() == 0)
        return;
    QString utvonal = ui->Text35->text().trimmed();
    if (utvonal.isEmpty()) {
        if (uresPathTorol)
            ui->Image1->clear();
        return;
    }
    utvonal.replace(QLatin1Char('\\'), QLatin1Char('/'));
    QPixmap kep;
    if (!kep.load(utvonal))
        return; // the picture shown before stays
    ui->Image1->setPixmap(kep.scaled(ui->Image1->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

void cikkszamform::listaEsemeny(bool keszlettel)
{
    Services::prompts().setBusy(false);
    fotoMegjelenites(true);
    if (keszlettel) {
        try {
            KeszletSorra();
        } catch (const db::DbError&) {
        }
    }
}

bool cikkszamform::eventFilter(QObject* o, QEvent* e)
{
    // A mouse button on the list reloads the photo; it does not move the row.
    if (o == ui->DBGrid1->viewport() && e->type() == QEvent::MouseButtonPress)
        fotoMegjelenites(true);
    return forms::Ablak::eventFilter(o, e);
}

bool cikkszamform::uresTorzsIndito(const char* doboz)
{
    // A user who may not change data seeds nothing.
    if (ertekek().jogszint() >= 3 || !m_cikkszam->isOpen())
        return true;
    const int elotte = m_cikkszam->rs().recordCount();
    const bool tovabb = UresTorzsIndito(*m_cikkszam, uresTorzsUzenet(QString::fromLatin1(doboz)));
    if (m_cikkszam->rs().recordCount() != elotte)
        m_modell->reload();
    return tovabb;
}

void cikkszamform::jogszintSzerintiSzerkeszthetoseg()
{
    // Level "3" sees the articles and cannot type into them.
    const bool szabad = ertekek().jogszint() < 3;
    for (const Kotes& k : kKotesek) {
        QWidget* w = findChild<QWidget*>(QLatin1String(k.vezerlo));
        if (auto* e = qobject_cast<QLineEdit*>(w))
            e->setReadOnly(!szabad);
        else if (qobject_cast<QCheckBox*>(w) || qobject_cast<QDateEdit*>(w))
            w->setEnabled(szabad);
    }
    ui->Combo1->setEnabled(szabad);
}

void cikkszamform::nemElerheto(const QString& felirat)
{
    Services::prompts().message(QStringLiteral("A(z) „%1” funkció ebben a változatban még nem érhető el.").arg(felirat),
                                kFigyelem, Prompts::Icon::Information);
}

} // namespace polvex
