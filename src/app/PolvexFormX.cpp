#include "app/PolvexFormX.h"
#include "ui_PolvexFormX.h"

#include "app/AblakLista.h"
#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "platform/desktop/OutsideFile.h"
#include "platform/db/Value.h"
#include "platform/db/FileNames.h"
#include "platform/desktop/Lookalike.h"
#include "platform/desktop/Services.h"
#include "platform/forms/DataControl.h"
#include "platform/forms/MenuBetuk.h"
#include "platform/forms/VbEgysegek.h"
#include "platform/forms/Vezerlo.h"
#include "common/Jogosultsag.h"
#include "common/NemElerheto.h"
#include "common/ZarolasKezeles.h"
#include "exchange/AdatcsereAllomany.h"
#include "shell/Jelszo.h"
#include "shell/MezoSegedek.h"
#include "shell/Naplo.h"
#include "shell/ProgramErtekek.h"
#include "shell/ProgramVege.h"
#include "shell/TablaCsatolas.h"
#include "shell/AblakJegyzek.h"

#include <QAction>
#include <QDir>
#include <QEvent>
#include <QMenu>
#include <QMenuBar>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyle>
#include <cmath>
#include "platform/forms/Vedelem.h"

namespace polvex {

using desktop::Prompts;
using desktop::Services;
using forms::Minta;

namespace {

// The menus, in order; `zarva` menus wait for the login.
struct MenuDef {
    const char* nev;
    const char* felirat;
    bool zarva;
};
const MenuDef kMenuk[] = {
    {"ZirTorzs", "&Törzsadatok", true},
    {"MegrendeleseK", "&Megrendelések", true},
    {"ZirRaktar", "&Raktár", true},
    {"AdatExpImp", "&Adat export-import", true},
    {"BizonylatoK", "B&izonylatok", true},
    {"ZirLekerdez", "&Lekérdezés", true},
    {"ZirKalk", "&Kalkulátor", true},
    {"Szervize", "S&zerviz", true},
    {"Beallitasok", "&Beállítások", false},
    {"Segedlet", "&Segédlet", false},
    {"Regisztracio", "R&egisztráció", true},
};

enum class Parancs { Ablak, Kiadas, Import, Vamtarifa, Leltar, Almenu, Elvalaszto };

// The menu items: the menu (or submenu) they stand in, what they open and how.
struct TetelDef {
    const char* menu;
    const char* nev;
    const char* felirat;
    Parancs parancs;
    const char* ablak;
    Minta minta;
    bool menubol;
};
const TetelDef kTetelek[] = {
    {"ZirTorzs", "KCikkt", "Cikktörzs (készlet)", Parancs::Ablak, "cikkszamform", Minta::Tilt, false},
    {"ZirTorzs", "", "", Parancs::Elvalaszto, "", Minta::Sima, false},
    {"ZirTorzs", "ZirBeszallito", "Beszállítók (eladók)", Parancs::Ablak, "BeraktarozokFormX", Minta::Tilt, true},
    {"ZirTorzs", "ZirCimzett", "Címzettek (vevők)", Parancs::Ablak, "CimzettForm", Minta::Tilt, true},
    {"ZirTorzs", "", "", Parancs::Elvalaszto, "", Minta::Sima, false},
    {"ZirTorzs", "KVTSZ", "Vámtarifaszám", Parancs::Almenu, "", Minta::Sima, false},
    {"KVTSZ", "VTSZSajat", "Saját törzs", Parancs::Ablak, "VamtarifaszamFormX", Minta::Tilt, true},
    {"KVTSZ", "KTARIC", "TARIC", Parancs::Vamtarifa, "", Minta::Sima, false},
    {"ZirTorzs", "", "", Parancs::Elvalaszto, "", Minta::Sima, false},
    {"ZirTorzs", "ZirArfolyam", "Árfolyam", Parancs::Ablak, "ValutaArfolyamForm", Minta::Tilt, true},
    {"MegrendeleseK", "BeRendel", "Rendelés raktárba", Parancs::Ablak, "MegrendelesBEFormX", Minta::Elrejt, false},
    {"MegrendeleseK", "", "", Parancs::Elvalaszto, "", Minta::Sima, false},
    {"MegrendeleseK", "KiRendel", "Rendelés raktárból", Parancs::Ablak, "MegrendelesKIFormX", Minta::Elrejt, true},
    {"ZirRaktar", "ZirBe", "Bevétel", Parancs::Ablak, "UjZirFormX", Minta::Tilt, true},
    {"ZirRaktar", "", "", Parancs::Elvalaszto, "", Minta::Sima, false},
    {"ZirRaktar", "ZirKiadas", "Kiadás", Parancs::Kiadas, "", Minta::Tilt, true},
    {"ZirRaktar", "GyartasM", "Gyártás (munkalap)", Parancs::Ablak, "GyartasFormX", Minta::Sima, true},
    {"AdatExpImp", "AdatKiUSB", "Adat átadása (adatexport)", Parancs::Ablak, "KivetelAtadasFormX", Minta::Elrejt, false},
    {"AdatExpImp", "", "", Parancs::Elvalaszto, "", Minta::Sima, false},
    {"AdatExpImp", "AdatImp", "Adat beolvasása (adat import)", Parancs::Import, "KivetelBeadasFormX", Minta::Elrejt, false},
    {"BizonylatoK", "BevteliBiz", "Bevételi bizonylatok", Parancs::Ablak, "BevetbizonylatFormX", Minta::Elrejt, false},
    {"BizonylatoK", "", "", Parancs::Elvalaszto, "", Minta::Sima, false},
    {"BizonylatoK", "KiadBizonylatoK", "Kiadási bizonylatok", Parancs::Ablak, "KivetbizonylatFormX", Minta::Elrejt, true},
    {"ZirLekerdez", "ZirKeszlet", "Készlet", Parancs::Ablak, "CiksszamListaFormX", Minta::Tilt, true},
    {"ZirLekerdez", "", "", Parancs::Elvalaszto, "", Minta::Sima, false},
    {"ZirLekerdez", "UgyfelOssz", "Ügyfél összesítő (vevő)", Parancs::Ablak, "CimzettOsszesitoForm", Minta::Tilt, true},
    {"ZirLekerdez", "BeszKesz", "Beszállítóktól készlet (eladó)", Parancs::Ablak, "ArutulajOsszesitoForm", Minta::Elrejt, false},
    {"ZirLekerdez", "", "", Parancs::Elvalaszto, "", Minta::Sima, false},
    {"ZirLekerdez", "Leltar", "Leltár", Parancs::Leltar, "frmLeltar", Minta::Sima, true},
    {"ZirKalk", "ZirValValt", "Valutaváltó", Parancs::Ablak, "ValutavaltoFormX", Minta::Tilt, true},
    {"Szervize", "Felhasznalok", "Felhasználók", Parancs::Ablak, "menuUjFelhasznaloForm", Minta::Sima, false},
    {"Szervize", "", "", Parancs::Elvalaszto, "", Minta::Sima, false},
    {"Szervize", "Szerviz", "Táblák szervize", Parancs::Ablak, "SzervizFormX", Minta::Elrejt, true},
    {"Szervize", "", "", Parancs::Elvalaszto, "", Minta::Sima, false},
    {"Szervize", "NaplozaSs", "Napló", Parancs::Ablak, "NaploFormX", Minta::Sima, true},
    {"Beallitasok", "Utvonalak", "Útvonalak", Parancs::Ablak, "SzamlaParameterFormX", Minta::Elrejt, true},
    {"Segedlet", "FelKezik", "Felhasználói kézikönyv", Parancs::Ablak, "PolvexWFelhasznaloiKezikonyvForm", Minta::Elrejt, false},
    {"Regisztracio", "Uzemelteto", "Felhasználó adatai", Parancs::Ablak, "UzemeltetokForm", Minta::Elrejt, true},
};

// The toolbar: each button runs a menu item; `zarva` buttons wait for the login.
struct GombDef {
    const char* gomb;
    const char* menupont;
    bool zarva;
    QStyle::StandardPixmap kep;
};
const GombDef kGombok[] = {
    {"Command2", "KCikkt", true, QStyle::SP_FileDialogDetailedView},
    {"Command3", "ZirBe", true, QStyle::SP_ArrowDown},
    {"Command4", "ZirKiadas", true, QStyle::SP_ArrowUp},
    {"Command9", "GyartasM", true, QStyle::SP_BrowserReload},
    {"Command5", "ZirKeszlet", true, QStyle::SP_FileDialogContentsView},
    {"Command6", "FelKezik", false, QStyle::SP_DialogHelpButton},
    {"Command7", "Kilepes", false, QStyle::SP_DialogCloseButton},
};

const TetelDef* tetel(const QString& nev)
{
    for (const TetelDef& t : kTetelek)
        if (nev == QLatin1String(t.nev))
            return &t;
    return nullptr;
}

// Whether an item waits for the login: the menu it stands in, or the menu of
// the submenu it stands in, is one of the locked ones.
bool zartTetel(const TetelDef& t)
{
    const QString menu = QString::fromLatin1(t.menu);
    if (const TetelDef* al = tetel(menu); al && al->parancs == Parancs::Almenu)
        return zartTetel(*al);
    for (const MenuDef& m : kMenuk)
        if (menu == QLatin1String(m.nev))
            return m.zarva;
    return true;
}

// A menu with its items and its submenus' items, enabled or disabled: an
// item of a disabled menu is disabled itself, so that nothing (a shortcut,
// the accessibility interface) runs it from outside the closed menu.
void menuEngedelyezes(QMenu& menu, bool be)
{
    menu.menuAction()->setEnabled(be);
    for (QAction* a : menu.actions()) {
        if (QMenu* al = a->menu())
            menuEngedelyezes(*al, be);
        else if (!a->isSeparator())
            a->setEnabled(be);
    }
}

// A number turned into a 16-bit integer: the nearest, a half to the even one.
int egeszre(double v)
{
    const double r = std::nearbyint(v);
    return int(std::clamp(r, -32768.0, 32767.0));
}

} // namespace

PolvexFormX::PolvexFormX(QWidget* parent)
    : forms::Ablak(parent), ui(std::make_unique<Ui::PolvexFormX>()),
      ParameterData(new forms::DataControl(QStringLiteral("ParameterData"), this)),
      Regiszt(new forms::DataControl(QStringLiteral("Regiszt"), this)),
      RegisztData(new forms::DataControl(QStringLiteral("RegisztData"), this)),
      BettorzsData(new forms::DataControl(QStringLiteral("BettorzsData"), this))
{
    ablakListaFelvetel(); // the windows that its menus open
    ui->setupUi(this);
    setWindowFlags(Qt::Window | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    menukFelepitese();
    m_menuk = forms::vezerlok<QMenu>(*this, kMenuk, &MenuDef::nev);
    m_gombok = forms::vezerlok<QToolButton>(*this, kGombok, &GombDef::gomb);
    for (qsizetype i = 0; i < m_gombok.size(); ++i) {
        const GombDef& g = kGombok[i];
        QToolButton* b = m_gombok.at(i);
        b->setIcon(style()->standardIcon(g.kep));
        b->setIconSize(QSize(32, 32));
        const QString pont = QString::fromLatin1(g.menupont);
        forms::parancs(b, &QToolButton::clicked, this, [this, pont] { menuParancs(pont); });
    }
    forms::parancs(ui->Command1, &QPushButton::clicked, this, &PolvexFormX::Bejelentkezes);
    const QString zold = QStringLiteral("background-color: %1;").arg(forms::vbSzin(0x00C0FFC0).name());
    ui->Combo1->setStyleSheet(QStringLiteral("QComboBox { %1 }").arg(zold));
    ui->Text1->setStyleSheet(QStringLiteral("QLineEdit { %1 }").arg(zold));
    ui->Command1->setStyleSheet(QStringLiteral("QPushButton { background-color: white; }"));
    // The name box takes the name as typed: the login compares it exactly,
    // so nothing completes it into a listed name (Qt's completer of an
    // editable list would, without regard to letter case).
    ui->Combo1->setCompleter(nullptr);
    // A picked name opens the password box.
    forms::parancs(ui->Combo1, qOverload<int>(&QComboBox::activated), this, [this] {
        belepesVezerlokMutatasa(true);
        ui->Text1->setFocus();
    });
    ui->Image5->setPixmap(style()->standardIcon(QStyle::SP_DialogApplyButton).pixmap(48, 48));
    belepesVezerlokMutatasa(false); // the password box shows once a name is given
    ui->Combo1->installEventFilter(this);
    ui->Text1->installEventFilter(this);
    // The login block keeps its place while the password box comes and goes.
    for (QWidget* w : {static_cast<QWidget*>(ui->Frame1), static_cast<QWidget*>(ui->Text1)}) {
        QSizePolicy p = w->sizePolicy();
        p.setRetainSizeWhenHidden(true);
        w->setSizePolicy(p);
    }
    for (QWidget* w : {static_cast<QWidget*>(ui->Image1), static_cast<QWidget*>(ui->Image2),
                       static_cast<QWidget*>(ui->Label3), static_cast<QWidget*>(ui->Picture2)})
        w->installEventFilter(this);
    // A window that must end the program ends it through the exit routine.
    ProgramVegeFelvetel([this](int kod) { ProgramKilepes(kod); });
}

PolvexFormX::~PolvexFormX()
{
    ProgramVegeFelvetel({});
}

void PolvexFormX::menukFelepitese()
{
    m_menuBar = new QMenuBar(this);
    m_menuBar->setObjectName(QStringLiteral("menuSor"));
    layout()->setMenuBar(m_menuBar);
    QHash<QString, QMenu*> menuk;
    for (const MenuDef& m : kMenuk) {
        QMenu* menu = m_menuBar->addMenu(QString::fromUtf8(m.felirat));
        menu->setObjectName(QString::fromLatin1(m.nev));
        menu->menuAction()->setObjectName(QString::fromLatin1(m.nev));
        menuk.insert(QString::fromLatin1(m.nev), menu);
    }
    for (const TetelDef& t : kTetelek) {
        QMenu* hova = menuk.value(QString::fromLatin1(t.menu));
        switch (t.parancs) {
        case Parancs::Elvalaszto: hova->addSeparator(); break;
        case Parancs::Almenu: {
            QMenu* al = hova->addMenu(QString::fromUtf8(t.felirat));
            al->setObjectName(QString::fromLatin1(t.nev));
            al->menuAction()->setObjectName(QString::fromLatin1(t.nev));
            menuk.insert(QString::fromLatin1(t.nev), al);
            break;
        }
        default: {
            QAction* a = hova->addAction(QString::fromUtf8(t.felirat));
            a->setObjectName(QString::fromLatin1(t.nev));
            const QString nev = QString::fromLatin1(t.nev);
            forms::parancs(a, &QAction::triggered, this, [this, nev] { menuParancs(nev); });
        }
        }
    }
    // "&Kilépés" is a menu of its own that runs the exit at once.
    QAction* kilep = m_menuBar->addAction(QStringLiteral("&Kilépés"));
    kilep->setObjectName(QStringLiteral("Kilepes"));
    forms::parancs(kilep, &QAction::triggered, this, [this] { ProgramKilepes(); });
    // Alt+K belongs to "&Kalkulátor" and "&Kilépés": it moves between them.
    forms::MenuBetukKorbe(m_menuBar);
}

QAction* PolvexFormX::menuPont(const QString& nev) const
{
    return m_menuBar->findChild<QAction*>(nev) ? m_menuBar->findChild<QAction*>(nev) : findChild<QAction*>(nev);
}

QMenu* PolvexFormX::menu(const QString& nev) const
{
    return findChild<QMenu*>(nev);
}

void PolvexFormX::menukTiltasa()
{
    for (qsizetype i = 0; i < m_menuk.size(); ++i)
        if (kMenuk[i].zarva)
            menuEngedelyezes(*m_menuk.at(i), false);
    for (qsizetype i = 0; i < m_gombok.size(); ++i)
        if (kGombok[i].zarva)
            m_gombok.at(i)->setEnabled(false);
}

void PolvexFormX::MenukEngedelyezese()
{
    for (QMenu* m : m_menuk)
        menuEngedelyezes(*m, true);
    for (QToolButton* b : m_gombok)
        b->setEnabled(true);
    ui->Label2->hide();
    ui->Combo1->hide();
    ui->Text1->hide();
}

bool PolvexFormX::inditas()
{
    SetQui(1);
    auto& pe = ertekek();
    if (pe.ProgramMappa.isEmpty())
        pe.ProgramMappa = QCoreApplication::applicationDirPath();
    // A step that fails reports it (adatbazisHiba) and the window does not open.
    m_indulas = true;
    megnyitasModeless(nullptr);
    m_indulas = false;
    return nyitva();
}

void PolvexFormX::adatbazisHiba(const db::DbError& e)
{
    if (!m_indulas) {
        forms::Ablak::adatbazisHiba(e);
        return;
    }
    Services::prompts().setBusy(false);
    Services::prompts().beep();
    Services::prompts().message(HibaSzovege(e), QStringLiteral("FIGYELEM! Súlyos hiba!"), Prompts::Icon::Critical);
}

void PolvexFormX::letrehozas()
{
    m_beallitasok = TelepitesiBeallitasok::beolvas(ertekek().ProgramMappa);
    TablakCsatolasa();
}

void PolvexFormX::betoltes()
{
    auto& pe = ertekek();
    ui->Label13->setText(QDir::toNativeSeparators(QDir::currentPath()));
    pe.ProgramAzonosito = QStringLiteral("PolvexW");
    pe.SzeriaSzam = ui->Label5->text();
    menukTiltasa();
    BettorzsData->bind(ui->Label22, QStringLiteral("UzNev"));
    adatkapcsolatokMegnyitasa();
}

void PolvexFormX::adatkapcsolatokMegnyitasa()
{
    // Each connection opens on its own; a file that cannot be opened leaves
    // its connection closed and the start goes on. Every activation opens
    // again those still closed: a file that another workstation held while
    // the program started is read once it is free, not missed for the run.
    // The operator's record is a linked table: its link, which a lock met at
    // the start may have kept from being made, is made first.
    auto nyit = [](forms::DataControl* dc, const QString& file, const QString& table,
                   bool csatolt = false) -> std::shared_ptr<db::Database> {
        if (dc->isOpen())
            return nullptr;
        try {
            auto db = db::Database::open(file);
            if (csatolt)
                CsatolasElerheto(*db, table);
            dc->open(db, db::Source{table, {}, {}, {}});
            return db;
        } catch (const db::DbError&) {
            return nullptr;
        }
    };
    nyit(ParameterData, QStringLiteral("parameter.mdb"), QStringLiteral("EmblemaPath"));
    if (auto regiszt = nyit(RegisztData, QStringLiteral("regiszt.mdb"), QStringLiteral("Regisztrálás")))
        m_regiszt = std::move(regiszt);
    nyit(Regiszt, QStringLiteral("regiszt.mdb"), QStringLiteral("Users"));
    nyit(BettorzsData, QStringLiteral("polvex.qxb"), QStringLiteral("Bettorzs"), true);
}

void PolvexFormX::aktivalas()
{
    adatkapcsolatokMegnyitasa();
    auto& pe = ertekek();
    pe.MunkaKonyvtar = ui->Label13->text();
    pe.ModulJogszint = QStringLiteral("0");
    InditasiBeallitasok();
    ui->FelhasznaloLabel->setText(QStringLiteral("Felhasználó, aláíró: ") + pe.FelhasznaloNev);
    naplo(QStringLiteral("Belépés programba"));

    ui->Combo1->clear();
    if (Regiszt->isOpen()) {
        try {
            db::Recordset& rs = Regiszt->rs();
            rs.requery();
            for (rs.moveFirst(); !rs.eof(); rs.moveNext())
                ui->Combo1->addItem(NullbolSzoveg(rs, QStringLiteral("Felhasználó")));
            rs.moveFirst();
        } catch (const db::DbError&) {
        }
    }
    ui->Combo1->setCurrentIndex(-1);
    ui->Combo1->setEditText(QString());

    pe.SajatCegNev.clear();
    if (BettorzsData->isOpen()) {
        try {
            BettorzsData->rs().requery();
            BettorzsData->showCurrent();
            pe.SajatCegNev = NullbolSzoveg(BettorzsData->rs(), QStringLiteral("UzNev"));
        } catch (const db::DbError&) {
        }
    }
    if (ui->Combo1->isVisibleTo(this) && ui->Combo1->isEnabled())
        ui->Combo1->setFocus();
    else
        Services::prompts().beep();
    Services::prompts().setBusy(false);
}

void PolvexFormX::InditasiBeallitasok()
{
    auto& pe = ertekek();
    pe.FakturonUtvonal.clear();
    pe.EgysegarTizedes = 0;
    pe.MennyisegTizedes = 0;
    if (!ParameterData->isOpen())
        return;
    try {
        db::Recordset& rs = ParameterData->rs();
        rs.requery();
        if (rs.recordCount() == 0)
            return;
        rs.moveLast();
        pe.FakturonUtvonal = NullbolSzoveg(rs, QStringLiteral("Fakturon2Path"));
        pe.EgysegarTizedes = egeszre(NullbolSzam(rs, QStringLiteral("EgységárTizedes")));
        pe.MennyisegTizedes = egeszre(NullbolSzam(rs, QStringLiteral("MennyiségTizedes")));
    } catch (const db::DbError&) {
    }
}

void PolvexFormX::naplo(const QString& akcio)
{
    m_akcio = akcio;
    NaploBejegyzes(m_regiszt.get(), naplo::Fo, m_akcio);
}

void PolvexFormX::belepesVezerlokMutatasa(bool lathato)
{
    ui->Frame1->setVisible(lathato);
    ui->Text1->setVisible(lathato);
}

// The login, step by step: the service account, the user file read, its
// first matching row; the empty file's default user; success or failure.
void PolvexFormX::Bejelentkezes()
{
    auto& prompts = Services::prompts();
    ui->Command1->setStyleSheet(QStringLiteral("QPushButton { background-color: %1; }").arg(forms::vbSzin(0x0000FF00).name()));
    prompts.setBusy(true);
    belepesVezerlokMutatasa(true);

    // The name composed, as the store composes every name it keeps: a
    // letter typed as its base and a combining mark is the letter.
    const QString nev = ui->Combo1->currentText().normalized(QString::NormalizationForm_C);
    const QString jelszo = ui->Text1->text();
    ui->Text1->clear(); // the typed password is kept no longer than its check

    std::optional<QString> jogszint = szervizFiok(nev, jelszo);
    if (!jogszint) {
        switch (felhasznaloTablaOlvasasa()) {
        case FelhasznaloTabla::Zarolt:
        case FelhasznaloTabla::Hianyzik:
            return;
        case FelhasznaloTabla::Ures:
            uresFelhasznaloTabla();
            return;
        case FelhasznaloTabla::Sorok:
            jogszint = egyezoFelhasznalo(nev, jelszo);
            break;
        }
    }
    if (jogszint)
        sikeresBelepes(nev, *jogszint);
    else
        sikertelenBelepes();
}

std::optional<QString> PolvexFormX::szervizFiok(const QString& nev, const QString& jelszo) const
{
    // Name and password exactly as typed; the password against its stored hash.
    const TelepitesiBeallitasok& b = m_beallitasok;
    if (!b.szervizNev.isEmpty() && nev == b.szervizNev && hasheltJelszo(b.szervizJelszo)
        && JelszoEllenorzes(jelszo, b.szervizJelszo).egyezik)
        return b.szervizJogszint;
    return std::nullopt;
}

PolvexFormX::FelhasznaloTabla PolvexFormX::felhasznaloTablaOlvasasa()
{
    // The user file is read afresh; one that another workstation holds (or
    // held when the window loaded) is locked, not missing.
    auto& prompts = Services::prompts();
    bool zarolt = false;
    try {
        if (!Regiszt->isOpen())
            Regiszt->open(db::Database::open(QStringLiteral("regiszt.mdb")), db::Source{QStringLiteral("Users"), {}, {}, {}});
        Regiszt->rs().requery();
        return Regiszt->rs().recordCount() == 0 ? FelhasznaloTabla::Ures : FelhasznaloTabla::Sorok;
    } catch (const db::DbError& e) {
        zarolt = e.ok() == db::DbError::Ok::Zarolt;
    }
    prompts.setBusy(false);
    prompts.beep();
    if (zarolt) {
        prompts.message(QStringLiteral("A felhasználói állomány (regiszt.mdb) jelenleg zárolt! Próbálja újra!"),
                        QStringLiteral("FIGYELEM!"), Prompts::Icon::Critical);
        return FelhasznaloTabla::Zarolt;
    }
    prompts.message(QStringLiteral("A felhasználói állomány (regiszt.mdb) nem található!"),
                    QStringLiteral("FIGYELEM! Súlyos hiba!"), Prompts::Icon::Critical);
    ProgramKilepes();
    return FelhasznaloTabla::Hianyzik;
}

std::optional<QString> PolvexFormX::egyezoFelhasznalo(const QString& nev, const QString& jelszo)
{
    // A name that shows nothing is nobody's, whatever an older file's rows hold.
    if (desktop::showsNothing(nev))
        return std::nullopt;
    db::Recordset& rs = Regiszt->rs();
    for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
        try {
            const QVariant sorNev = rs.value(QStringLiteral("Felhasználó"));
            if (!sorNev.isValid() || sorNev.toString().normalized(QString::NormalizationForm_C) != nev)
                continue;
            const JelszoEredmeny e = JelszoEllenorzes(jelszo, rs.value(QStringLiteral("Jelszó")));
            if (!e.egyezik)
                continue;
            // The level read as a number and written as its digit; Null, or
            // anything that is no digit 0 to 3, counts as "3" at the login.
            const QVariant szint = rs.value(QStringLiteral("JogosultságiSzint"));
            if (e.ujraTarolando) {
                try {
                    // The login keeps the password in its hashed form, whatever the level.
                    const db::Housekeeping ujraTarolas;
                    rs.writeRow(db::Recordset::EditMode::Edit, [&jelszo](db::Recordset& r) {
                        r.setValue(QStringLiteral("Jelszó"), JelszoTarolas(jelszo));
                    });
                } catch (const db::DbError&) {
                }
            }
            return db::isNullValue(szint) ? QStringLiteral("3") : NullbolSzam(szint).szoveg();
        } catch (const db::DbError&) {
            // A row that cannot be read does not match.
        }
    }
    return std::nullopt;
}

void PolvexFormX::uresFelhasznaloTabla()
{
    auto& prompts = Services::prompts();
    prompts.setBusy(false);
    prompts.beep();
    prompts.message(QStringLiteral("Indítsa újra a programot!"), QStringLiteral("Felhasználó inicializálása sikertelen!"),
                    Prompts::Icon::Critical);
    // Each step is tried in turn; the program ends in any case.
    const QString szo = m_beallitasok.alapFelhasznalo;
    if (!szo.isEmpty()) {
        try {
            const db::Housekeeping seed; // the login's seed, before anybody has rights
            Regiszt->rs().writeRow(db::Recordset::EditMode::Add, [&szo](db::Recordset& rs) {
                rs.setValue(QStringLiteral("Felhasználó"), szo);
                rs.setValue(QStringLiteral("Jelszó"), JelszoTarolas(szo));
                rs.setValue(QStringLiteral("JogosultságiSzint"), QStringLiteral("1"));
                rs.setValue(QStringLiteral("Eredet"), QStringLiteral("automatikus"));
                rs.setValue(QStringLiteral("Dátum"), Services::clock().today());
            });
        } catch (const db::DbError&) {
        }
    }
    NaploBejegyzes(m_regiszt.get(), naplo::Fo, m_akcio);
    ProgramKilepes();
}

void PolvexFormX::sikeresBelepes(const QString& nev, const QString& jogszint)
{
    auto& pe = ertekek();
    m_bejelentkezve = true;
    pe.FelhasznaloNev = nev;
    pe.FelhasznaloJogszint = jogszint;
    pe.FelhasznaloJogszint = QString::number(pe.jogszint()); // no digit 0-3: "3"
    ui->FelhasznaloLabel->setText(QStringLiteral("Felhasználó, aláíró: ") + pe.FelhasznaloNev);
    for (QWidget* w : {static_cast<QWidget*>(ui->Combo1), static_cast<QWidget*>(ui->Text1), static_cast<QWidget*>(ui->Frame1),
                       static_cast<QWidget*>(ui->Command1), static_cast<QWidget*>(ui->Image5), static_cast<QWidget*>(ui->Label2)})
        w->hide();
    MenukEngedelyezese();
    setAlapGomb(ui->Command7); // Enter now exits
    ui->Command7->setFocus();
    Services::prompts().setBusy(false);
}

void PolvexFormX::sikertelenBelepes()
{
    auto& prompts = Services::prompts();
    prompts.setBusy(false);
    prompts.beep();
    prompts.message(QStringLiteral("Hibás felhasználói név és/vagy jelszó!"),
                    QStringLiteral("FIGYELEM! A felhasználó azonosítása sikertelen!"), Prompts::Icon::Critical);
    ui->FelhasznaloLabel->setText(QStringLiteral("Érvénytelen felhasználó és/vagy jelszó!"));
    ui->Combo1->show();
    belepesVezerlokMutatasa(true);
    ui->Text1->setFocus();
}

void PolvexFormX::ProgramKilepes(int kod)
{
    naplo(QStringLiteral("Kilépés programból"));
    SetQui(0);
    for (forms::DataControl* dc : {Regiszt, RegisztData, BettorzsData, ParameterData}) {
        try {
            dc->close();
        } catch (...) {
        }
    }
    m_regiszt.reset();
    hide();
    Services::programEnd().end(kod);
}

void PolvexFormX::ablakMegnyitasa(const QString& ablak, Minta minta, bool menubol, const QString& felirat)
{
    forms::Ablak* w = ablakNevSzerint(ablak);
    if (!w) {
        NemElerhetoUzenet(felirat);
        return;
    }
    ModalisMegnyitas(*w, minta, menubol);
}

void PolvexFormX::menuParancs(const QString& menupont)
{
    // Under a modal window the main window takes no input: none of its
    // commands runs, the exit neither, whatever way it came.
    if (!forms::bemenetetFogad(this))
        return;
    if (menupont == QLatin1String("Kilepes")) {
        ProgramKilepes();
        return;
    }
    const TetelDef* t = tetel(menupont);
    if (!t)
        return;
    // Until a login has succeeded only the settings, the manual and the
    // exit run, whatever way the command came.
    if (!m_bejelentkezve && zartTetel(*t)) {
        Services::prompts().beep();
        return;
    }
    const QString felirat = QString::fromUtf8(t->felirat);
    switch (t->parancs) {
    case Parancs::Ablak: ablakMegnyitasa(QString::fromLatin1(t->ablak), t->minta, t->menubol, felirat); break;
    case Parancs::Kiadas: kiadasKerdes(); break;
    case Parancs::Import: importMasolas(); break;
    case Parancs::Vamtarifa: vamtarifaOldal(); break;
    case Parancs::Leltar: {
        auto& prompts = Services::prompts();
        prompts.setBusy(true);
        forms::Ablak* w = ablakNevSzerint(QString::fromLatin1(t->ablak));
        prompts.setBusy(false);
        if (!w) {
            ablakMegnyitasa(QString::fromLatin1(t->ablak), t->minta, t->menubol, felirat);
            return;
        }
        bool betoltve = false;
        try {
            ertekek().MenubolNyitva = 1;
            w->megnyitasModeless(this);
            betoltve = w->nyitva();
        } catch (...) {
        }
        // A window that could not be created or loaded does not show.
        if (!betoltve) {
            prompts.setBusy(false);
            prompts.message(QStringLiteral("Hiba a modul indítáaskor!"), ertekek().ProgramAzonosito, Prompts::Icon::Critical);
        }
        break;
    }
    case Parancs::Almenu:
    case Parancs::Elvalaszto: break;
    }
}

void PolvexFormX::kiadasKerdes()
{
    auto& prompts = Services::prompts();
    setEnabled(false);
    ertekek().MenubolNyitva = 1;
    prompts.setBusy(false);
    prompts.beep();
    const bool cikktorzs = prompts.ask(QStringLiteral("Új raktári kivételezés?"),
                                       QStringLiteral("Igen=cikktörzs, Nem=kivétek lapja")) == Prompts::Answer::Yes;
    setEnabled(true);
    ablakMegnyitasa(cikktorzs ? QStringLiteral("cikkszamform") : QStringLiteral("KivetFormX"), Minta::Tilt, false,
                    cikktorzs ? QStringLiteral("Cikktörzs (készlet)") : QStringLiteral("Kiadás"));
}

void PolvexFormX::importMasolas()
{
    auto& prompts = Services::prompts();
    // Replacing the exchange file is a change of data: refused, nothing is
    // copied, and the import window opens as after a failed copy.
    if (!ModositasiJog(QStringLiteral("Adat beolvasása (adat import)"))) {
        ertekek().AdatcsereMasolasSikertelen = true;
        ablakMegnyitasa(QStringLiteral("KivetelBeadasFormX"), Minta::Elrejt, false, QStringLiteral("Adat beolvasása (adat import)"));
        return;
    }
    const auto mappa = prompts.input(QStringLiteral("Kérem az állomány forrás helyét pontosan megadni (Path):"),
                                     QStringLiteral("Forrás útvonal pl. D:\\TEMP vagy símán D:"));
    if (!mappa || mappa->isEmpty())
        return;
    const QString fajl = QStringLiteral("ZirInterface.qxb");
    QString forras = db::joinPath(*mappa, fajl);
    if (!QFileInfo::exists(forras)) {
        const QString talalt = db::findFileNoCase(QFileInfo(forras).path(), fajl);
        if (!talalt.isEmpty())
            forras = talalt;
    }
    QString cel = db::findFileNoCase(QDir::currentPath(), fajl);
    if (cel.isEmpty())
        cel = QDir::current().filePath(fajl);
    // The whole file or nothing, and only an exchange file: a failed copy, or
    // one refused, leaves the old exchange file as it was. The exchange file
    // there, which other workstations may have open, is written through
    // SQLite; one not there is made as an export makes its file.
    // What kept the file out is told below the message; the call to the
    // other users heads only a file that they hold.
    QString miert;
    bool zarolt = false;
    const bool ok = desktop::copyDatabaseIn(forras, cel, QDir::currentPath(), &miert, &zarolt,
                                            [](const QString& kep) -> std::optional<QString> {
                                                if (const auto hiba = adatcsere::ellenorzes(kep))
                                                    return adatcsere::ervenytelenUzenet(hiba->ok);
                                                return std::nullopt;
                                            });
    ertekek().AdatcsereMasolasSikertelen = !ok;
    prompts.setBusy(false);
    prompts.beep();
    if (ok)
        prompts.message(QStringLiteral("A másolás sikeres volt! A modul most tovább lép az adatimport lapra!"),
                        QStringLiteral("FIGYELEM! Vegye át az adatok a rendszerébe!"), Prompts::Icon::Information);
    else
        prompts.message(QStringLiteral("Nem sikerült a másolás! Ellenőrizze a tároló forrást és a pontos megadást!%1")
                            .arg(miert.isEmpty() ? QString() : QLatin1Char('\n') + miert),
                        zarolt ? QStringLiteral("FIGYELEM! A többi felhasználó zárja be a programot!")
                               : QStringLiteral("FIGYELEM!"),
                        Prompts::Icon::Critical);
    prompts.setBusy(false);
    ablakMegnyitasa(QStringLiteral("KivetelBeadasFormX"), Minta::Elrejt, false, QStringLiteral("Adat beolvasása (adat import)"));
}

namespace {
const QStringList kBongeszok{QStringLiteral("firefox"), QStringLiteral("opera")};
}

void PolvexFormX::vamtarifaOldal()
{
    if (!m_beallitasok.vamtarifaOldal.isEmpty())
        Services::browser().open(m_beallitasok.vamtarifaOldal, kBongeszok);
}

void PolvexFormX::gyartoLink(const QString& cim)
{
    if (cim.isEmpty() || !Services::browser().open(cim, kBongeszok))
        Services::prompts().beep();
}

void PolvexFormX::sorozatLink()
{
    if (m_beallitasok.gyartoWeblap1.isEmpty() || !Services::browser().open(m_beallitasok.gyartoWeblap1, kBongeszok))
        Services::prompts().message(QStringLiteral("A böngésző szoftver nem található!"),
                                    QStringLiteral("FIGYELEM! Útvonal: \\Program Files\\böngésző helye"),
                                    Prompts::Icon::Warning);
}

void PolvexFormX::elerhetoseg()
{
    QString text = m_beallitasok.gyartoElerhetoseg;
    text.replace(QLatin1String("\\n"), QLatin1String("\n"));
    Services::prompts().message(text, ertekek().ProgramAzonosito, Prompts::Icon::Information);
}

bool PolvexFormX::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && watched == ui->Combo1) {
        // Tab or Enter after a typed name goes on to the password box.
        const int key = static_cast<QKeyEvent*>(event)->key();
        const bool tovabb = key == Qt::Key_Tab || key == Qt::Key_Return || key == Qt::Key_Enter;
        if (tovabb && !ui->Combo1->currentText().isEmpty() && !ui->Text1->isVisible()) {
            belepesVezerlokMutatasa(true);
            ui->Text1->setFocus(Qt::TabFocusReason);
            return true;
        }
    }
    if (event->type() == QEvent::FocusOut) {
        if (watched == ui->Combo1) {
            // A typed name opens the password box as a picked one does.
            if (!ui->Combo1->currentText().isEmpty() && ui->Combo1->isVisible())
                ui->Frame1->show();
            ui->Text1->setVisible(ui->Frame1->isVisible());
        }
        else if (watched == ui->Text1 && !ui->Command1->underMouse())
            ui->Text1->hide();
    } else if (event->type() == QEvent::MouseButtonRelease) {
        if (watched == ui->Image1)
            gyartoLink(m_beallitasok.gyartoWeblap1);
        else if (watched == ui->Image2)
            gyartoLink(m_beallitasok.gyartoWeblap2);
        else if (watched == ui->Label3)
            sorozatLink();
        else if (watched == ui->Picture2)
            elerhetoseg();
    }
    return forms::Ablak::eventFilter(watched, event);
}

} // namespace polvex
