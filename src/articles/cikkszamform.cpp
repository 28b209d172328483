/*
 * Runs the article master window: it shows the article table of betarol.mdb in a list and in bound
 * boxes, and carries out the window's commands on the current row. Text put into a bound box waits
 * as a pending edit until the row is stored, so code that fills boxes after a save leaves them for
 * the next one. Menu items and picture buttons meet in futtat, which calls the command's method.
 * letrehozas prepares the window, betoltes opens the databases, and aktivalas then picks the row
 * to show. A database that could not be opened leaves its control closed or m_fo empty, and the
 * commands test for that.
 */
#include "articles/cikkszamform.h"
#include "ui_cikkszamform.h"

#include "articles/CikkImport.h"
#include "articles/Keszlet.h"
#include "common/DobozRutinok.h"
#include "common/GyorsKereses.h"
#include "common/Jogosultsag.h"
#include "common/KeresoKerdes.h"
#include "common/FejlecesSorok.h"
#include "common/KeszletSzuro.h"
#include "common/KilepesLezaras.h"
#include "common/KonyvjelzosMentes.h"
#include "common/LaponkentiNyomtatas.h"
#include "common/NavErtekek.h"
#include "common/NemElerheto.h"
#include "common/OszlopRendezes.h"
#include "shell/Regionalis.h"
#include "common/SegedletMegnyitas.h"
#include "common/TorlesMegerositessel.h"
#include "common/ZarolasKezeles.h"
#include "platform/db/Criteria.h"
#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "platform/desktop/Services.h"
#include "platform/forms/DataControl.h"
#include "platform/forms/MezoFelirat.h"
#include "platform/forms/RecordsetModel.h"
#include "platform/forms/VbEgysegek.h"
#include "platform/forms/Vezerlo.h"
#include "platform/print/Jelentes.h"
#include "platform/print/JelentesElonezet.h"
#include "shell/MezoSegedek.h"
#include "shell/Naplo.h"
#include "shell/ProgramErtekek.h"
#include "shell/ProgramVege.h"
#include "shell/TelepitesiBeallitasok.h"
#include "shell/AblakJegyzek.h"
#include "shell/nyomtatas/NyomtatasiLapok.h"

#include <QAction>
#include <QCheckBox>
#include <QDateEdit>
#include <QDir>
#include <QEvent>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QScopedValueRollback>
#include <QSettings>
#include <QStyle>
#include <QTableView>
#include <span>
#include "platform/forms/Vedelem.h"

namespace polvex {

using desktop::Prompts;
using desktop::Services;

namespace {

const QString kCim = QStringLiteral("Cikkszámtörzs készlettel - PolvexW - Quintor");
const QString kKeretFelirat = QStringLiteral("'Pelmora' számlázáshoz - A * -val jelölt adatokat nem kötelező kitölteni!");
// The resting text of Label21. Commands put their own word there while they work and set this one
// back at their end; after UjCikk the label keeps "Új adat" until CikkMentes resets it.
const QString kJavitas = QStringLiteral("Javítás");
const QString kFigyelem = QStringLiteral("FIGYELEM!");
const QString kHianyos = QStringLiteral("Hiányos adat kitöltés!");
const QString kHiba = QStringLiteral("HIBA!");

// The boxes bound to the current article, with their columns.
struct Kotes {
    // Must equal the widget's object name: the constructor looks the widgets up by it, and
    // dobozokTelepitese compares it with objectName().
    const char* vezerlo;
    // UTF-8, because the column names carry accented letters. It has to be read with fromUtf8;
    // fromLatin1 would turn "cikkszám" into a name that the table does not have.
    const char* oszlop;
};
// The order counts: the constructor pairs the i-th widget found with the i-th row here. A column
// may stand in several rows, as MENNYISEG does for Label23, Label25 and Text14, or NettoSuly for
// Text4 and Text19. The "tarifális megnevezés" column has a further, hidden box that the
// constructor binds apart from this table.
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

// The detail frame: its boxes in five rows, each under the heading that
// names it; "*" marks a field that need not be filled.
const QList<FejlecesSor> kReszletSorok{
    {8, 20, {{QStringLiteral("Nettó egységár"), {QStringLiteral("Text8")}},
             {QStringLiteral("ÁFA %*"), {QStringLiteral("Text9")}},
             {QStringLiteral("TAM"), {QStringLiteral("Text10")}},
             {QStringLiteral("Bruttó egységár"), {QStringLiteral("Text11")}},
             {QStringLiteral("Beszerzési nettó ár*"), {QStringLiteral("Text12")}},
             {QStringLiteral("Pénznem*"), {QStringLiteral("Text13")}},
             {QStringLiteral("Mennyiség-készlet"), {QStringLiteral("Text14")}},
             {QStringLiteral("Árrés %"), {QStringLiteral("Text15")}},
             {QStringLiteral("Árukód"), {QStringLiteral("Text16")}},
             {QStringLiteral("Gyári szám"), {QStringLiteral("Text17")}},
             {QStringLiteral("Garancia kezdete"), {QStringLiteral("DTPicker1")}},
             {QStringLiteral("Garancia vége"), {QStringLiteral("DTPicker2")}}}},
    {8, 66, {{QStringLiteral("SZJ-VTSZ"), {QStringLiteral("Text18")}},
             {QStringLiteral("Nettó súly*"), {QStringLiteral("Text19")}},
             {QStringLiteral("Bruttó súly*"), {QStringLiteral("Text20")}},
             {QStringLiteral("Különös mennyiség-m.egys*"), {QStringLiteral("Text21"), QStringLiteral("Text22")}},
             {QStringLiteral("Göngyöleg I/N"), {QStringLiteral("Text23")}},
             {QStringLiteral("Árrés %"), {QStringLiteral("Text24")}},
             {QStringLiteral("Megjegyzés"), {QStringLiteral("Text25")}},
             {QStringLiteral("Jövedéki adó"), {QStringLiteral("Text26")}},
             {QStringLiteral("Fogyasztási adó"), {QStringLiteral("Text27")}}}},
    {8, 112, {{QStringLiteral("Származó I/N*"), {QStringLiteral("Text28")}},
              {QStringLiteral("Tárolási hely 1."), {QStringLiteral("Text29")}},
              {QStringLiteral("Tárolási hely 2."), {QStringLiteral("Text30")}},
              {QStringLiteral("Tárolási hely 3."), {QStringLiteral("Text31")}},
              {QStringLiteral("Fotó helye és neve kiterjesztéssel"), {QStringLiteral("Text35")}},
              {QStringLiteral("Vonalkód"), {QStringLiteral("Text36")}}}},
    {8, 158, {{QStringLiteral("Deviza- árfolyam,nem"), {QStringLiteral("Text37"), QStringLiteral("Text39")}},
              {QStringLiteral("Nettó deviza egységár"), {QStringLiteral("Text38")}},
              {QStringLiteral("Bruttó deviza egységár"), {QStringLiteral("Text40")}},
              {QStringLiteral("Adónemkód"), {QStringLiteral("Text41")}},
              {QStringLiteral("Kedvezmény %"), {QStringLiteral("Text42")}},
              {QStringLiteral("Kód"), {QStringLiteral("Text43")}},
              {QStringLiteral("Termékd.dev."), {QStringLiteral("Text44")}},
              {QStringLiteral("Termékd.tétel"), {QStringLiteral("Text45")}},
              {QStringLiteral("CSKID"), {QStringLiteral("Text46")}},
              {QStringLiteral("Egységnyi súly"), {QStringLiteral("Text47")}}}},
    {190, 204, {{QStringLiteral("Közvetített szolg.:"), {QStringLiteral("Check13")}},
                {QStringLiteral("Betétdíj:"), {QStringLiteral("Check14")}},
                {QStringLiteral("Átvállalás,összeg:"), {QStringLiteral("Text58"), QStringLiteral("Text59")}},
                {QStringLiteral("Termékáram:"), {QStringLiteral("Text60")}},
                {QStringLiteral("Raktár-Visszai.:"), {QStringLiteral("Text61")}}}},
};

// The menus and their items.
enum class Parancs {
    // The enum lives in this file's unnamed namespace, so futtat takes the value as an int and
    // casts it back. A new command needs a value here, a case in futtat, and a row in kMenu or
    // kGombok to be reachable.
    UjCikk, UjVamC, CikkHibaC, CikkTorlC, MindenTorol, AdatImport, KeszletSorra, KeszletOsszesre, Vonalkod,
    // Elvalaszto is no command: it marks a separator row of kMenu, and its case in futtat does
    // nothing.
    CikkAtadas, Adatlap, Lista, ManualKeszlet, ArukiadasAtadas, Segedlet, Kilepes, Elvalaszto
};
// One row of the menu table. A separator row fills in just the menu and the Elvalaszto mark; its
// name and caption stay empty because menukFelepitese goes on to the next row before it reads
// them.
struct MenuTetel {
    const char* menu; // the menu it stands in; empty for a menu of its own
    const char* nev;
    const char* felirat;
    Parancs parancs;
};
// The order here is the order on the screen. A menu takes its place in the bar where its first row
// stands, so the bar reads Adatműveletek, Vonalkód, Átadás, Nyomtatás, Egyszerűsített raktár
// kivét, Segédlet, Kilépés. Moving the first Nyomtatas row above Vonalkod would move the whole
// menu.
const MenuTetel kMenu[] = {
    {"Adatmuveletek", "UjCikkszam", "Új cikkszám", Parancs::UjCikk},
    {"Adatmuveletek", "UjVamC", "Új vámtarifaszám", Parancs::UjVamC},
    {"Adatmuveletek", "", "", Parancs::Elvalaszto},
    {"Adatmuveletek", "CikkHibaC", "Hibára jelölés", Parancs::CikkHibaC},
    {"Adatmuveletek", "", "", Parancs::Elvalaszto},
    {"Adatmuveletek", "CikkTorlC", "Törlés-kijelölt sor", Parancs::CikkTorlC},
    {"Adatmuveletek", "MindenTorol", "Törlés-MINDEN ADAT", Parancs::MindenTorol},
    {"Adatmuveletek", "", "", Parancs::Elvalaszto},
    {"Adatmuveletek", "AdatImport", "Adatimport számlázóból", Parancs::AdatImport},
    {"Adatmuveletek", "", "", Parancs::Elvalaszto},
    {"Adatmuveletek", "CikkKeszlete", "Készletezés adott sorra", Parancs::KeszletSorra},
    {"Adatmuveletek", "CikkKeszleteOssz", "Készletezés összes adatra", Parancs::KeszletOsszesre},
    {"", "Vonalkod", "&Vonalkód", Parancs::Vonalkod},
    {"", "AdatAtadaS", "Á&tadás", Parancs::CikkAtadas},
    {"Nyomtatas", "CikkNyomMindet", "Adatlap", Parancs::Adatlap},
    {"Nyomtatas", "CikkNyomDatum", "Lista", Parancs::Lista},
    {"Nyomtatas", "ManualKeszlet", "Manuális készlet (törzsből)", Parancs::ManualKeszlet},
    {"", "KitarolasS", "&Egyszerűsített raktár kivét (árukiadás)", Parancs::ArukiadasAtadas},
    {"", "Segedlet", "&Segédlet", Parancs::Segedlet},
    {"", "Kilepes", "&Kilépés", Parancs::Kilepes},
};
struct Menu {
    const char* nev;
    const char* felirat;
};
// The captions of the menus that kMenu names. A name used there must stand here too, because
// menukFelepitese calls the menu it looked up without testing for null.
const Menu kMenuk[] = {{"Adatmuveletek", "&Adatműveletek"}, {"Nyomtatas", "&Nyomtatás"}};

// The picture buttons: the command each runs.
struct Gomb {
    const char* nev;
    Parancs parancs;
    QStyle::StandardPixmap kep;
};
// Paired by position with the buttons that the constructor looks up by name, like kKotesek. The
// commands are the same values the menu uses, so a button and its menu item cannot drift apart in
// what they do.
const Gomb kGombok[] = {
    {"uj", Parancs::UjCikk, QStyle::SP_FileIcon},
    {"Command11", Parancs::ArukiadasAtadas, QStyle::SP_ArrowUp},
    {"Command9", Parancs::CikkTorlC, QStyle::SP_TrashIcon},
    {"von", Parancs::Vonalkod, QStyle::SP_FileDialogListView},
    {"Command13", Parancs::CikkAtadas, QStyle::SP_DialogApplyButton},
    {"ex", Parancs::Kilepes, QStyle::SP_DialogCloseButton},
};

// Opens the control on a source and hands back the connection, so that a second control can share
// it. When a connection is passed in, the file name is not used; when it is null, the file is
// opened here. A failure gives null and no message: the caller learns of it from the result or
// later from isOpen().
std::shared_ptr<db::Database> megnyit(forms::DataControl& dc, const QString& fajl, const db::Source& forras,
                                      std::shared_ptr<db::Database> kapcsolat = nullptr)
{
    try {
        if (!kapcsolat)
            kapcsolat = db::Database::open(fajl);
        dc.open(kapcsolat, forras);
        return kapcsolat;
    } catch (const db::DbError&) {
        // The window can be loaded again with a control still open from before. Closing it here
        // makes isOpen() answer no after a failed opening.
        dc.close();
        return nullptr;
    }
}

QString szamSzoveg(double v)
{
    return regionalis::szamSzoveg(v);
}

// A hand-over value taken from a box of the current article: the box's text,
// or its text read as a number with the decimal comma (0 when it holds none).
using Cikk = ProgramErtekek::Cikk;
// Just one of the two member pointers is set in a row, and atadottCikk tells text from number by
// testing szoveg for null. The helpers sz and n below keep to this: sz fills the text pointer, n
// the number pointer.
struct AtadottErtek {
    const char* doboz;
    QString Cikk::*szoveg = nullptr;
    double Cikk::*szam = nullptr;
};
constexpr AtadottErtek sz(const char* doboz, QString Cikk::*ertek) { return {doboz, ertek, nullptr}; }
constexpr AtadottErtek n(const char* doboz, double Cikk::*ertek) { return {doboz, nullptr, ertek}; }

// CikkAtadas, in its order.
const AtadottErtek kCikkAtadas[] = {
    sz("Text1", &Cikk::AtadottCikkszam),       n("Text9", &Cikk::AtadottAfa),
    sz("Text2", &Cikk::AtadottMegnevezes),     sz("Text3", &Cikk::AtadottMennyEgys),
    n("Text8", &Cikk::AtadottNetto),           sz("Text13", &Cikk::AtadottPenznem),
    sz("Text18", &Cikk::AtadottSzj),           sz("Text58", &Cikk::AtadottNAVAtvallalas),
    n("Text59", &Cikk::AtadottNAVAtvallaltOsszeg), sz("Text60", &Cikk::AtadottNAVTermekaram),
    sz("Text61", &Cikk::AtadottNAVVisszaigenylesRaktar), sz("Text48", &Cikk::AtadottNAVJelleg),
};

// ArukiadasAtadas: what the issue window builds its new line and its saves from.
const AtadottErtek kArukiadasAtadas[] = {
    sz("Text2", &Cikk::AtadottMegnevezes),     n("Text9", &Cikk::AtadottAfa),
    sz("Text3", &Cikk::AtadottMennyEgys),      n("Text8", &Cikk::AtadottNetto),
    sz("Text16", &Cikk::AtadottArukod),        sz("Text29", &Cikk::AtadottTarhely1),
    sz("Text1", &Cikk::AtadottCikkszam),       n("Text37", &Cikk::AtadottArfolyam),
    sz("Text39", &Cikk::AtadottDevizanem),     n("Text38", &Cikk::AtadottNettoDevizaEgysegar),
    n("Text40", &Cikk::AtadottBruttoDevizaEgysegar), n("Text12", &Cikk::AtadottBeszNetto),
    sz("Text13", &Cikk::AtadottPenznem),       sz("Text41", &Cikk::AtadottKVTDAdonemKod),
    sz("Text46", &Cikk::AtadottCSKID),         n("Text47", &Cikk::AtadottEgysegnyiSuly),
    n("Text42", &Cikk::AtadottKVTDKedvezmeny), n("Text45", &Cikk::AtadottTermekdijTetel),
    n("Text44", &Cikk::AtadottTermekdijTetelDeviza), sz("Text43", &Cikk::AtadottTermekdijKod),
    sz("Text18", &Cikk::AtadottSzj),           sz("Text58", &Cikk::AtadottNAVAtvallalas),
    n("Text59", &Cikk::AtadottNAVAtvallaltOsszeg), sz("Text60", &Cikk::AtadottNAVTermekaram),
    sz("Text61", &Cikk::AtadottNAVVisszaigenylesRaktar), sz("Text48", &Cikk::AtadottNAVJelleg),
};

// `dobozok`: the boxes of `tabla`, in its order.
Cikk atadottCikk(std::span<const AtadottErtek> tabla, const QList<QLineEdit*>& dobozok)
{
    // A field of the hand-over that the table does not name keeps the value it has in a new Cikk.
    // CikkAtadas and ArukiadasAtadas use different tables, so the receiver may count just on the
    // fields of its own table.
    Cikk c;
    // The i-th box belongs to the i-th row of the table. This holds because the constructor looked
    // the boxes up from the same table; passing the boxes of one table with the other table would
    // put values into the wrong fields.
    for (qsizetype i = 0; i < dobozok.size(); ++i) {
        const AtadottErtek& e = tabla[i];
        const QString szoveg = dobozok.at(i)->text();
        if (e.szoveg)
            c.*e.szoveg = szoveg;
        else
            c.*e.szam = regionalis::szovegSzam(szoveg).value_or(0.0);
    }
    return c;
}

} // namespace

// Makes the data controls without a source; betoltes opens them through adatkapcsolatokMegnyitasa.
// The models are made on top of the controls, so the initialisers of the controls have to come
// first. What is set up here, the bindings and the signal connections, does not depend on an open
// database.
cikkszamform::cikkszamform(QWidget* parent)
    : forms::Ablak(parent), ui(std::make_unique<Ui::cikkszamform>()),
      m_cikkszam(new forms::DataControl(QStringLiteral("Cikkszam"), this)),
      m_vamtarifaszam(new forms::DataControl(QStringLiteral("Vamtarifaszam"), this)),
      m_regisztParameterek(new forms::DataControl(QStringLiteral("RegisztParameterekData"), this)),
      m_regisztralas(new forms::DataControl(QStringLiteral("Regisztrálás"), this)),
      m_modell(new forms::RecordsetModel(m_cikkszam, this)),
      m_vtszModell(new forms::RecordsetModel(m_vamtarifaszam, this))
{
    // Has to come first: the code below uses the ui members and finds boxes by their object names,
    // which exist once setupUi has made the widgets.
    ui->setupUi(this);
    menukFelepitese();

    m_modell->attach(ui->DBGrid1);
    m_vtszModell->attach(ui->DBGrid2);
    ui->Cikkszam->setControl(m_cikkszam);
    ui->Cikkszam->setCaption(QStringLiteral("Cikkszám és készlet"));
    // These four lists keep the order of the tables they are looked up from. Later code pairs them
    // with the tables by index, so they must not be sorted or filtered.
    m_kotottak = forms::vezerlok<QWidget>(*this, kKotesek, &Kotes::vezerlo);
    m_nullazandok = forms::vezerlok<QLineEdit>(*this, kNullazando);
    m_cikkAtadas = forms::vezerlok<QLineEdit>(*this, kCikkAtadas, &AtadottErtek::doboz);
    m_arukiadasAtadas = forms::vezerlok<QLineEdit>(*this, kArukiadasAtadas, &AtadottErtek::doboz);
    for (qsizetype i = 0; i < m_kotottak.size(); ++i)
        m_cikkszam->bind(m_kotottak.at(i), QString::fromUtf8(kKotesek[i].oszlop));
    m_regisztParameterek->bind(ui->Label18, QStringLiteral("RaklapSuly"));
    // The tariff description that a pick stores with the number: Label9 shows
    // it, this hidden box holds it as a pending edit of the row.
    m_tarifalisMegnevezes = new QLineEdit(this);
    m_tarifalisMegnevezes->setObjectName(QStringLiteral("TarifalisMegnevezes"));
    m_tarifalisMegnevezes->hide();
    m_cikkszam->bind(m_tarifalisMegnevezes, QStringLiteral("tarifális megnevezés"));
    // The tariff list: the number, and an empty second column.
    m_vtszModell->setColumns({QStringLiteral("Vámtarifaszám"), QString()}, {QStringLiteral("Vámtarifaszám"), QString()});
    // The caption above the list has no text yet. racsFelirat shows it and makes room for it when
    // an import has something to report.
    ui->Felirat_DBGrid1->hide();

    const QList<QToolButton*> gombok = forms::vezerlok<QToolButton>(*this, kGombok, &Gomb::nev);
    for (qsizetype i = 0; i < gombok.size(); ++i) {
        const Gomb& g = kGombok[i];
        QToolButton* b = gombok.at(i);
        b->setIcon(style()->standardIcon(g.kep));
        b->setIconSize(QSize(20, 20));
        b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        forms::parancs(b, &QToolButton::clicked, this, [this, p = g.parancs] { futtat(int(p)); });
    }
    const std::pair<QPushButton*, const KeresoKerdesTag*> keresesek[] = {
        {ui->Command1, &kereses::CikkszamformCommand1}, {ui->Command2, &kereses::CikkszamformCommand2},
        {ui->Command3, &kereses::CikkszamformCommand3}, {ui->Command4, &kereses::CikkszamformCommand4}};
    // The init capture "tag = tag" copies the pointer into the lambda; a structured binding cannot
    // be captured by its plain name before C++20. The search tags themselves live outside this
    // function, so the pointer stays good after the constructor returns.
    for (const auto& [gomb, tag] : keresesek)
        forms::parancs(gomb, &QPushButton::clicked, this, [this, tag = tag] { KeresoKerdes(*tag, *m_cikkszam); });
    forms::parancs(ui->Command5, &QPushButton::clicked, this, &cikkszamform::VtszKereses);
    forms::parancs(ui->DBGrid2, &QTableView::doubleClicked, this, &cikkszamform::VtszValasztas);
    forms::parancs(ui->Command6, &QPushButton::clicked, this, &cikkszamform::BeKiAtirasParancs);
    forms::parancs(ui->Command7, &QPushButton::clicked, this, &cikkszamform::BeszerzesiArKiBe);
    forms::parancs(ui->ok, &QPushButton::clicked, this, &cikkszamform::CikkMentes);
    for (const auto* tag : {&gyorskereses::CikkszamformText32, &gyorskereses::CikkszamformText33,
                            &gyorskereses::CikkszamformText34})
        GyorsKeresesBekotes(*this, *m_cikkszam, *tag);
    forms::parancs(ui->Check2, &QCheckBox::toggled, this,
            [this] { KeszletSzuro(keszletszuro::Cikkszamform, *ui->Check2, *ui->Text2, *m_cikkszam, m_keszletSzuroNev); });
    // The source given to the sort is chosen by the state of Check2, so that sorting starts from
    // the list as the in-stock filter has it, not from the whole table.
    forms::parancs(m_modell, &forms::RecordsetModel::headerClicked, this, [this](int, const QString& mezo) {
        OszlopRendezes(rendezes::CikkszamformDBGrid1, *m_cikkszam, mezo,
                       KeszletSzuroForras(keszletszuro::Cikkszamform, *ui->Check2));
    });
    forms::parancs(ui->DBGrid1, &QTableView::clicked, this, [this] { listaEsemeny(true); });
    // The mouse events of a table view arrive at its viewport, not at the view itself, so the
    // filter has to sit there for eventFilter to see them.
    ui->DBGrid1->viewport()->installEventFilter(this);

    // A row that cannot be stored when the list moves is reported; the list
    // stays on it with the typed values.
    forms::parancs(m_cikkszam, &forms::DataControl::storeFailed, this, [](const db::DbError& e) { TarolasiHiba(zarolas::CikkMentes, zarolas::CikkZarolt, e); });
    // A new goods code, typed or shown with another row, recomputes the stock.
    forms::parancs(ui->Text16, &QLineEdit::textEdited, this, &cikkszamform::arukodValtozas);
    // textEdited comes from typing alone, so a code that arrives with another row has to be
    // noticed here. Comparing with m_utolsoArukod keeps a repositioning that shows the same code
    // again from computing the stock once more.
    forms::parancs(m_cikkszam, &forms::DataControl::repositioned, this, [this] {
        if (ui->Text16->text() != m_utolsoArukod)
            arukodValtozas();
    });

    fejlecesSorok(*ui->Frame2, kReszletSorok);
    // Combo1 has no row in kKotesek. It is tied to Text48, the box bound to NAVJelleg, and that is
    // why jogszintSzerintiSzerkeszthetoseg has to handle Combo1 by itself.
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
    // Comes after setupUi and the button connections, when the boxes and lists its table refers to
    // exist. The rules it installs are put back to their starting state by betoltes at a load.
    dobozokTelepitese();
}

// Defined here because ui_cikkszamform.h, which completes the type that the unique_ptr deletes, is
// included in this file. A default in the header would need that complete type there.
cikkszamform::~cikkszamform() = default;

// Builds the menu bar from kMenu in one pass. An item gets its table name as object name, and
// triggering it runs its command through futtat.
void cikkszamform::menukFelepitese()
{
    m_menuSor = new QMenuBar(this);
    m_menuSor->setObjectName(QStringLiteral("menuSor"));
    layout()->setMenuBar(m_menuSor);
    QHash<QString, QMenu*> menuk;
    // Makes a menu the first time a row asks for it and returns the same one afterwards. With an
    // empty menu name no lookup takes place, since the caller then adds the action straight to the
    // bar.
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
        // The command is copied into the lambda by value. The loop reference t ends with its turn
        // of the loop, while the lambda lives as long as the connection.
        forms::parancs(a, &QAction::triggered, this, [this, p = t.parancs] { futtat(int(p)); });
    }
}

// The common way in for menu items and picture buttons. There is no default label, so a compiler
// that checks switches over enums can point out a command without a case. The rights are checked
// by the commands themselves, not here.
void cikkszamform::futtat(int parancs)
{
    switch (Parancs(parancs)) {
    case Parancs::UjCikk: UjCikk(); break;
    case Parancs::UjVamC: UjVamC(); break;
    case Parancs::CikkHibaC: CikkHibaC(); break;
    case Parancs::CikkTorlC: CikkTorlC(); break;
    case Parancs::MindenTorol: MindenTorol(); break;
    case Parancs::AdatImport: AdatImport(); break;
    case Parancs::KeszletSorra: KeszletSorra(); break;
    case Parancs::KeszletOsszesre: KeszletOsszesre(); break;
    case Parancs::Vonalkod: Vonalkod(); break;
    case Parancs::CikkAtadas: CikkAtadas(); break;
    case Parancs::Adatlap: AdatlapNyomtatas(); break;
    case Parancs::Lista: CikkListaNyomtatas(); break;
    case Parancs::ManualKeszlet: ManualKeszlet(); break;
    case Parancs::ArukiadasAtadas: ArukiadasAtadas(); break;
    case Parancs::Segedlet: segedlet(); break;
    case Parancs::Kilepes: ablakElhagyasa(); break;
    case Parancs::Elvalaszto: break;
    }
}

void cikkszamform::dobozokTelepitese()
{
    // Each bound box under the rule of the article field it shows.
    const auto mezos = [](QLineEdit* doboz) {
        // Finds the box in kKotesek by object name and gives it the rule of its article column,
        // such as MENNYISEG for Text14. A box without a row there falls through to a plain Doboz
        // with no field rule.
        for (const Kotes& k : kKotesek)
            if (doboz->objectName() == QLatin1String(k.vezerlo))
                return Doboz(doboz).mezo(QStringLiteral("Cikkszám"), QString::fromUtf8(k.oszlop));
        return Doboz(doboz);
    };
    QList<Doboz> tabla;
    // The key boxes: an empty table gets its first row when one is entered.
    for (auto [doboz, nev] : {std::pair{ui->Text1, "Text1"}, std::pair{ui->Text2, "Text2"}, std::pair{ui->Text3, "Text3"},
                              std::pair{ui->Text5, "Text5"}, std::pair{ui->Text6, "Text6"}}) {
        // The handler runs before the box is entered and returns whether to go on. uresTorzsIndito
        // adds the first row there when the table is empty, so the user types into a row that
        // exists.
        Doboz d = mezos(doboz).belepeskorElobb([this, nev = nev] { return uresTorzsIndito(nev); });
        if (doboz == ui->Text2)
            d.kattintasra([this] { regiErtekekMegjegyzese(); });
        tabla.append(d);
    }
    // Text4 asks the same question as the key boxes above, but at a key press instead of on entry,
    // so merely passing through it does not add a row.
    tabla.append(mezos(ui->Text4).szinezesNelkul().billentyunelElobb([this] { return uresTorzsIndito("Text4"); }));
    for (QLineEdit* e : {ui->Text7, ui->Text15, ui->Text19, ui->Text20, ui->Text21, ui->Text24, ui->Text26, ui->Text27,
                         ui->Text42, ui->Text44, ui->Text45, ui->Text47})
        tabla.append(mezos(e));
    for (QLineEdit* e : {ui->Text8, ui->Text9, ui->Text11, ui->Text12, ui->Text37, ui->Text38, ui->Text40})
        tabla.append(mezos(e).kijelol());
    for (QLineEdit* e : {ui->Text10, ui->Text13, ui->Text16, ui->Text17, ui->Text18, ui->Text22, ui->Text23, ui->Text25,
                         ui->Text29, ui->Text30, ui->Text31, ui->Text35, ui->Text39, ui->Text41, ui->Text43, ui->Text46,
                         ui->Text48})
        tabla.append(mezos(e));
    tabla.append(mezos(ui->Text28).belepeskor([this] { ui->Text28->setText(ui->Text28->text().toUpper()); }));
    tabla.append(mezos(ui->Text36).kijelol().elhagyaskor([this] { ui->Label21->setText(kJavitas); }));
    tabla.append(mezos(ui->Text59).kijelol(Kijeloles::CsakHossz).nullaz());
    // Each of the three boxes is checked against its own kind of code when it is left. The init
    // captures copy the box pointer and the kind, because structured bindings cannot be captured
    // by name before C++20.
    for (auto [doboz, kod] : {std::pair{ui->Text58, NavKod::Atvallalas}, std::pair{ui->Text60, NavKod::Termekaram},
                              std::pair{ui->Text61, NavKod::VisszaigenylesRaktar}})
        tabla.append(mezos(doboz).elhagyaskor([doboz = doboz, kod = kod] { NAVErtekEllenorzes(*doboz, kod); }));
    // The article list: the photo, and on entering the stock of the row.
    tabla.append(Doboz(ui->DBGrid1).belepeskor([this] { listaEsemeny(true); }).elhagyaskor([this] {
        // Leaving the list refreshes the photo alone. The stock is not computed again, since it
        // was on entry and is again at a click.
        listaEsemeny(false);
    }));
    tabla.append(Doboz(ui->DBGrid2));
    m_dobozok = DobozRutinok::telepit(this, tabla);
}

// ---------------------------------------------------------------------------
// Creation, load, activation

void cikkszamform::letrehozas()
{
    // Undone by SetQui(0), which ablakElhagyasa calls and which uresTablaKerdes calls itself when
    // it closes the window over a locked or foreign file.
    SetQui(1);
    ui->Label8->hide();
    // The rest of the creation (the empty-table question) needs the data
    // connections: it runs once the first load has opened them.
    m_uresTablaKerdes = true;
    ui->Check2->setChecked(false);
}

// Puts the window into its starting state on a load: old hand-over values are dropped, the filter
// and the quick search boxes are emptied, and then the databases are opened. The editing rights
// follow, and the question about an empty table comes last because it counts the rows through the
// connection just opened.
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
    // Closed without "Átadás", the window hands back nothing.
    pe.CikkAtadas.elvet();
    // This copy of the number is kept beside the hand-over and is not cleared by elvet().
    // CikkAtadas and ArukiadasAtadas set it, and UjVamC looks it up in the tariff list.
    pe.AtadottSzj.clear();
    racsFelirat(QString());

    {
        // Without the blocker, clearing the tick would run the stock filter on a control that is
        // not open yet or is about to be opened anew. The search boxes below are cleared silently
        // for the same reason.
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

    // letrehozas sets the flag, so the question is put at the first load after creation and not at
    // later ones. The flag is cleared before the question, because answering it can add an article
    // or close the window.
    if (m_uresTablaKerdes) {
        m_uresTablaKerdes = false;
        ui->DBGrid2->hide();
        uresTablaKerdes();
        prompts.setBusy(false);
    }
}

// Opens three files: betarol.mdb for the articles and the tariff list, regiszt.mdb for the log and
// the parameters, polvex.qxb for the movement lines. Controls on the same file share one
// connection. A failure here is silent; uresTablaKerdes speaks up about the article file, and the
// other parts do without.
void cikkszamform::adatkapcsolatokMegnyitasa()
{
    // Opens the unfiltered source, which agrees with Check2 having just been unticked by betoltes.
    // A filtered source here would show a list that the tick does not explain.
    const auto betarol = megnyit(*m_cikkszam, QStringLiteral("betarol.mdb"), keszletszuro::Cikkszamform.teljes);
    if (betarol) {
        // The 39 columns at positions 0 to 38, headed by their names.
        m_modell->setColumns(m_cikkszam->rs().fieldNames().mid(0, 39));
        // The tariff list stands in the same file as the articles, so the connection is passed on
        // and the file name may stay empty. This is done just when the article file opened.
        megnyit(*m_vamtarifaszam, QString(), db::Source{QStringLiteral("Vámtarifaszám"), {}, {}, {}}, betarol);
    }
    // When this opening fails the result is null, and the next call then tries the file by itself,
    // so the parameters can still be read where just the log table is the trouble.
    const auto regisztDb = megnyit(*m_regisztralas, QStringLiteral("regiszt.mdb"),
                                   db::Source{QStringLiteral("Regisztrálás"), {}, {}, {}});
    megnyit(*m_regisztParameterek, QStringLiteral("regiszt.mdb"), db::Source{QStringLiteral("SzervizParameter"), {}, {}, {}},
            regisztDb);
    // The window works without the main database: KeszletSorra and KeszletOsszesre do nothing
    // while m_fo is empty, and BeKiAtirasParancs tries to open the file again.
    try {
        m_fo = db::Database::open(QStringLiteral("polvex.qxb"));
    } catch (const db::DbError&) {
        m_fo.reset();
    }
    // The code shown now counts as dealt with. From here on the repositioned handler computes a
    // stock when another code appears.
    m_utolsoArukod = ui->Text16->text();
}

void cikkszamform::uresTablaKerdes()
{
    auto& prompts = Services::prompts();
    int sorok = 0;
    // The count is also the test of whether the article file could be opened. A DbError leads to
    // the handler, which opens the file once more to find out which trouble it is.
    try {
        sorok = m_cikkszam->rs().recordCount();
    } catch (const db::DbError&) {
        // A file that another workstation held while the window opened is
        // not lost: the window says so and closes; the program goes on. So
        // does a file that is none of the program's (it lacks the article
        // table), told as such.
        bool hianyzik = false;
        // Stays false when the second opening works and the table is there, as when another
        // workstation has let go of the file in between. The user then gets the lock message and
        // can simply open the window again.
        bool idegen = false;
        try {
            // Opened read-only, for a look at its tables. Cases: it opens without the article
            // table, so idegen is true and the file is named as foreign; it is locked, so both
            // flags stay false and the lock message follows; it cannot be opened for another
            // reason, so hianyzik is true and the program ends.
            idegen = !db::Database::open(QStringLiteral("betarol.mdb"), {}, db::Database::Mode::ReadOnly)
                          ->hasTable(QStringLiteral("Cikkszám"));
        } catch (const db::DbError& e) {
            hianyzik = e.ok() != db::DbError::Ok::Zarolt;
        }
        if (!hianyzik) {
            ZarolasKezeles(idegen ? NemProgramAdatbazisaUzenet(QStringLiteral("betarol.mdb"), QStringLiteral("Cikkszám"))
                                  : ZarolasUzenet{QStringLiteral("A cikktörzset (betarol.mdb) egy másik munkahely "
                                                                 "zárolja! Próbálja újra!"),
                                                  QStringLiteral("Adatzárolás"), Prompts::Icon::Critical});
            // Closes the window alone, without ablakElhagyasa: there is no open article to tidy
            // up. The early return keeps the program running, unlike the branch below.
            SetQui(0);
            bezaras();
            return;
        }
        // The article file cannot be opened: the program cannot work.
        const QString telefon = QSettings(QDir(ertekek().ProgramMappa).filePath(TelepitesiBeallitasok::fajlNev()),
                                          QSettings::IniFormat)
                                    .value(QStringLiteral("Gyarto/Telefon"))
                                    .toString();
        prompts.beep();
        prompts.message(QStringLiteral("Lemezhiba, nem található az adatbázis! A program kilép!"),
                        QStringLiteral("FIGYELEM! SÚLYOS HIBA! Telefon-FAX: ") + telefon, Prompts::Icon::Critical);
        bezaras();
        ProgramVege(1);
        return;
    }
    // With a row in the table there is nothing to ask. Below, a yes starts the first article
    // through UjCikk, and any other answer leaves the window.
    if (sorok > 0)
        return;
    prompts.setBusy(false);
    prompts.beep();
    if (prompts.ask(QStringLiteral("Törzsadat hiba! Nincs cikkszámtörzs felvéve! Felvesz most?"),
                    QStringLiteral("Hiba: cikkszám"), Prompts::Buttons::YesNo, Prompts::Icon::Question)
        == Prompts::Answer::Yes)
        UjCikk();
    else
        ablakElhagyasa(); // the window is not shown
}

// Brings the list to the right row when the window becomes active: the one remembered in
// CikkKonyvjelzo, else the last one. Before that it looks at the invoicing program's file and
// reports when it cannot be read, even if the article file is not open.
void cikkszamform::aktivalas()
{
    // The pages of a print run belong to the run: closing one does not move
    // the list off the row the run goes on from.
    if (m_nyomtatasFut)
        return;
    auto& prompts = Services::prompts();
    szamlaAdatbazisMegnyitasa();
    if (!m_cikkszam->isOpen())
        return;

    // An empty table has no row to move to, so the user is led straight into a new article and the
    // steps for an existing row are skipped.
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
        // Works on the row shown before the move below. If the move brings up another goods code,
        // the repositioned handler computes the stock of that row.
        KeszletSorra();
    } catch (const db::DbError&) {
    }
    // The bookmark is set after a deletion and by ArukiadasAtadas. The test stops at a missing
    // bookmark, so moveToBookmark is called with a value alone. A missing bookmark and a row that
    // is gone end alike: a beep and the last row.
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

namespace {
// The invoicing program's file that could not be read, told as the user can
// act on it: one that the invoicing program holds now is there, under a
// title of a lock that will end (try again); anything else sends the user
// to the path setting, under `cim`.
void szamlaHiba(const db::DbError& e, const QString& cim)
{
    auto& prompts = Services::prompts();
    prompts.beep();
    if (e.ok() == db::DbError::Ok::Zarolt)
        prompts.message(QStringLiteral("A számlázó adatbázisa (%1) jelenleg zárolt, a számlázó program használja! "
                                       "Próbálja újra!")
                            .arg(cikkimport::kFajl),
                        zarolas::KesobbProbaljaCim, Prompts::Icon::Critical);
    else
        prompts.message(QStringLiteral("Nem található adatbázis a megadott számla útvonalon!"), cim, Prompts::Icon::Critical);
}
} // namespace

// Leaves nothing open: it asks szamlaForras for an error and reports it. An empty path means the
// user has set no invoicing program and is passed over without a message; szamlaImport, started on
// purpose, reports the same case.
void cikkszamform::szamlaAdatbazisMegnyitasa()
{
    if (ertekek().FakturonUtvonal.isEmpty())
        return;
    if (const auto hiba = szamlaForras())
        szamlaHiba(*hiba, QStringLiteral("FIGYELEM! SÚLYOS HIBA!"));
}

namespace {
// The invoicing program's data folder, "\\" read as the separator.
QString szamlaMappa()
{
    // Works on a copy, because replace() changes the string it is called on and the setting has to
    // keep its own form. For example D:\adat\szamla becomes D:/adat/szamla.
    return QString(ertekek().FakturonUtvonal).replace(QLatin1Char('\\'), QLatin1Char('/'));
}
} // namespace

// The result is the error, so an empty result means the file can be read. The DbError is returned
// rather than thrown, which lets the caller choose the title of the message.
std::optional<db::DbError> cikkszamform::szamlaForras()
{
    // The invoicing program's article file is its own: only looked at here,
    // without a connection left open; the file's name is found whatever its case.
    if (ertekek().FakturonUtvonal.isEmpty())
        return db::DbError(db::DbError::Kind::Missing, QStringLiteral("FakturonUtvonal"));
    try {
        db::probeForeign(cikkimport::kFajl, szamlaMappa(), cikkimport::kTabla);
        return std::nullopt;
    } catch (const db::DbError& e) {
        return e;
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
    // Typed values of the present article are stored before a new row is begun. If that fails the
    // user stays on the article with the values in the boxes, and no row is added.
    if (!m_cikkszam->isOpen() || !m_cikkszam->storePending())
        return;
    db::Recordset& rs = m_cikkszam->rs();
    if (!ZarolasKezeles(zarolas::CikkUjSor, [&] { rs.addNew(); }))
        return;
    const QDate ma = Services::clock().today();
    ui->DTPicker1->setDate(ma);
    ui->DTPicker2->setDate(ma);
    // The row is stored at once with just its two dates, so the new article exists in the table
    // before the user types anything. ablakElhagyasa relies on this: a stored row without a name
    // is the unfinished article it removes.
    const bool mentve = ZarolasKezeles(zarolas::CikkMentes, [&] {
        try {
            rs.setValue(QStringLiteral("GaranciaKezd"), ma);
            rs.setValue(QStringLiteral("GARANCIALE"), ma);
            rs.update();
        } catch (const db::DbError&) {
            // Ends the adding before the error goes on to ZarolasKezeles. Otherwise the recordset
            // would stay in the middle of a new row while the message is shown and afterwards.
            rs.cancelUpdate();
            throw;
        }
    });
    if (!mentve) {
        // The date boxes already show today, although no row was added. Showing the current row
        // again puts its own dates back.
        m_cikkszam->showCurrent();
        return;
    }
    // The list is read again before the move, so that it holds the new row by the time moveLast
    // goes to it.
    m_modell->reload();
    ui->Label21->setText(QStringLiteral("Új adat"));
    m_cikkszam->moveLast();
    // Stored with the row's next save.
    for (QLineEdit* d : m_nullazandok)
        d->setText(QStringLiteral("0"));
    ui->DTPicker1->setDate(ma);
    ui->DTPicker2->setDate(ma);
    fotoMegjelenites(false);
    prompts.setBusy(false);
    prompts.beep();
    prompts.message(QStringLiteral("Nulla készlettel (mennyiség) vegye fel az új cikket, majd bevételezzen!"), kFigyelem,
                    Prompts::Icon::Warning);
}

// Derives prices from the texts of the boxes, in three steps: gross from net, foreign gross from
// foreign net, and, where the net or the gross is 0, net from the purchase price and the margin.
// With VAT 27 and net 100 the gross becomes 127. With net 0, purchase price 50, margin 20 and VAT
// 27 the net becomes 60 and the gross 76.2.
void cikkszamform::ArKepzes(Arak& a)
{
    // Conditions read an empty box or one without a number as 0; an
    // assignment with such an operand is passed over.
    auto szam = [](const QString& s) { return regionalis::szovegSzam(s); };
    auto feltetel = [&](const QString& s) { return szam(s).value_or(0.0); };
    // Writes the gross just when both the VAT and the net are numbers; otherwise the old text
    // stays. A VAT of 0 is a number, so the gross then equals the net.
    auto bruttoba = [&](const QString& netto, QString& brutto) {
        const auto afa = szam(a.afa);
        const auto n = szam(netto);
        if (afa && n)
            brutto = szamSzoveg((*afa / 100 + 1) * *n);
    };
    // A gross price typed by hand does not survive this: with a positive VAT and net it is
    // computed anew from them.
    if (feltetel(a.afa) > 0 && feltetel(a.netto) > 0)
        bruttoba(a.netto, a.brutto);
    if (feltetel(a.afa) > 0 && feltetel(a.nettoDeviza) > 0)
        bruttoba(a.nettoDeviza, a.bruttoDeviza);
    // One zero is enough. With net 100, VAT 0, gross 0, purchase price 50 and margin 20 the net is
    // replaced by 60 and the gross becomes 60. A margin of 0 or none leaves both prices alone.
    if ((feltetel(a.netto) == 0 || feltetel(a.brutto) == 0) && feltetel(a.arres) > 0) {
        const auto arres = szam(a.arres);
        const auto beszerzes = szam(a.beszerzes);
        if (arres && beszerzes)
            a.netto = szamSzoveg((*arres / 100 + 1) * *beszerzes);
        // Runs after the net has been set, so the gross follows the new net. When the purchase
        // price is no number the net stays, and the gross is computed from it as it is.
        bruttoba(a.netto, a.brutto);
    }
}

void cikkszamform::CikkMentes()
{
    if (!ModositasiJog(QStringLiteral("Mentés")) || !m_cikkszam->isOpen())
        return;
    auto& prompts = Services::prompts();
    prompts.setBusy(true);
    // The row is stored first and the derived values are worked out afterwards. What the steps
    // below put into the boxes is therefore a new pending edit, which goes into the table with the
    // next store.
    const MentesEredmeny mentes = KonyvjelzosMentes(konyvjelzos::Cikkszamform, *m_cikkszam);
    prompts.setBusy(false);
    if (mentes == MentesEredmeny::Sikertelen)
        return; // reported; the typed values stay in the boxes
    // The store found an empty list, so the grid's model has to be read again to match the table.
    if (mentes == MentesEredmeny::UresLista)
        m_modell->reload();

    // The two tariff boxes fill each other: with Text6 empty and Text18 "8471" both end as "8471".
    // Two different numbers are both kept, and two empty boxes stay empty.
    if (ui->Text6->text().isEmpty())
        ui->Text6->setText(ui->Text18->text());
    if (ui->Text18->text().isEmpty())
        ui->Text18->setText(ui->Text6->text());
    // From now on the saved name and code count as the old ones, so a later "Be-Ki átírás!" looks
    // for movement lines under them.
    regiErtekekMegjegyzese();
    // Filled by position, so the boxes have to follow the order of the fields of Arak: net, VAT,
    // gross, foreign net, foreign gross, margin, purchase price.
    Arak arak{ui->Text8->text(), ui->Text9->text(), ui->Text11->text(), ui->Text38->text(),
              ui->Text40->text(), ui->Text15->text(), ui->Text12->text()};
    ArKepzes(arak);
    // These three are the fields that ArKepzes can change. Setting just a text that differs avoids
    // a pending edit where nothing has changed.
    for (auto [doboz, szoveg] : {std::pair{ui->Text8, arak.netto}, std::pair{ui->Text11, arak.brutto},
                                 std::pair{ui->Text40, arak.bruttoDeviza}})
        if (doboz->text() != szoveg)
            doboz->setText(szoveg);
    prompts.setBusy(true);

    if (mentes == MentesEredmeny::Mentve) {
        // Checked after the store, so this warns about an incomplete article and undoes nothing.
        // The row is in the table, and Label21 keeps its text to show that the work on it is not
        // over.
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

// Tidies up the current row and closes the window. An empty name box has two cases, told apart by
// the stored name: none stored means an unfinished new row, which is deleted; one stored means the
// user emptied the box, so the typed values are dropped and a warning is shown. The window closes
// in both.
void cikkszamform::ablakElhagyasa()
{
    auto& prompts = Services::prompts();
    // Only an unfinished new row (stored without a name) is removed; a stored
    // article whose name box was emptied keeps its name.
    if (m_cikkszam->isOpen() && m_cikkszam->rs().hasCurrentRow() && ui->Text2->text().isEmpty()) {
        const QString taroltNev = NullbolSzoveg(m_cikkszam->rs(), QStringLiteral("megnevezés"));
        if (taroltNev.isEmpty()) {
            if (ertekek().jogszint() < 3) {
                // The typed values have to go before the deletion and the move, or the control
                // would try to store them into the row being removed.
                m_cikkszam->discardPending();
                try {
                    // After the deletion the recordset still stands on the removed row, so the
                    // control is moved on. A user of level 3 or above never gets here, since such
                    // a user may not change data.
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

// Gives the focus to the barcode box and ends. Label21 gets its resting text back when the box is
// left, through the rule that dobozokTelepitese installs for Text36.
void cikkszamform::Vonalkod()
{
    ui->Label21->setText(QStringLiteral("Vonalkód beadása..."));
    ui->Text36->setFocus();
}

void cikkszamform::segedlet()
{
    SegedletMegnyitas(*this, segedlet::Cikkszamform);
}

void cikkszamform::resizeEvent(QResizeEvent* e)
{
    forms::Ablak::resizeEvent(e);
    // The width kept free to the right of the list, given in twips. At 15 twips to a pixel 5745
    // twips are 383 pixels, so a window 1000 pixels wide leaves 617 for the list. The caption and
    // the data control take the same width to stay in line with it.
    const int szelesseg = width() - forms::twip(5745);
    if (szelesseg <= 0)
        return; // the list keeps its last width
    ui->DBGrid1->resize(szelesseg, ui->DBGrid1->height());
    ui->Felirat_DBGrid1->resize(szelesseg, ui->Felirat_DBGrid1->height());
    ui->Cikkszam->resize(szelesseg, ui->Cikkszam->height());
}

// ---------------------------------------------------------------------------
// Faulty mark and deletion

void cikkszamform::naplo(bool hiba, const QString& akcio)
{
    // regiszt() gives null when the log's file could not be opened, so NaploBejegyzes is called
    // with a null pointer in that case.
    NaploBejegyzes(regiszt(), hiba ? naplo::CikkHiba : naplo::CikkTorles, akcio);
}

// A borrowed pointer that the recordset's connection owns. Ask for it anew each time instead of
// keeping it, because a later load can open the control on another connection.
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
    // Taking the transaction before the mark is read keeps other writers out between the reading
    // and the writing. When it cannot be had, the lock message is shown and nothing has been
    // touched.
    if (!ZarolasKezeles(zarolas::CikkZarolt, [&] { tx = std::make_unique<db::WriteTransaction>(rs.database()); }))
        return;
    // 0 becomes 1; anything else, a missing value included, becomes 0.
    const QVariant jel = rs.value(QStringLiteral("hiba"));
    // hibas is the state to be written, not the stored one: a stored 0 makes it true, while 1 or a
    // missing value makes it false. It also picks the text of the log entry below.
    const bool hibas = !jel.isNull() && NullbolSzam(jel).szam() == 0.0;
    const bool mentve = ZarolasKezeles(zarolas::CikkMentes, [&] {
        try {
            rs.edit();
            rs.setValue(QStringLiteral("hiba"), hibas ? 1 : 0);
            rs.update();
            tx->commit();
        } catch (const db::DbError&) {
            // An error can come from edit() itself, before any edit has begun, or from the commit,
            // after the edit has ended. Cancelling is right just while one is open.
            if (rs.editMode() != db::Recordset::EditMode::None)
                rs.cancelUpdate();
            throw;
        }
    });
    // Gives the transaction up before the log entry is written and the list is read again, so the
    // article file is not held longer than needed. Without a commit the change is dropped here.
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
    // An empty list cannot be worked on, so the user is told and the window closes. The same
    // happens further down when the last article has just been deleted.
    if (m_cikkszam->rs().recordCount() == 0) {
        TorlesJelentes(torles::CikkNincsSor);
        KilepesLezaras(*this, kilepes::CikkszamformTorles);
        return;
    }
    if (TorlesMegerositessel(torles::CikkTorlC)) {
        prompts.setBusy(true);
        // The result tells whether the row is really gone. The list is read again either way, but
        // the log entry, the move and the photo follow a successful deletion alone.
        const bool torolve = SorTorles(*m_cikkszam, zarolas::CikkZarolt);
        m_modell->reload();
        if (torolve) {
            naplo(false, QStringLiteral("Cikkszám törlése (saját törzs)"));
            if (m_cikkszam->rs().recordCount() == 0) {
                TorlesJelentes(torles::CikkUres);
                KilepesLezaras(*this, kilepes::CikkszamformTorles);
                return;
            }
            // Deleting the last row of the list leaves the recordset past its end. Going to the
            // new last row gives the boxes an article to show and the bookmark below a row to
            // remember.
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
    // A negative count stands for a deletion that did not go through; the closing message is then
    // left out. The list is read again in both cases.
    const int torolve = MindenSorTorlese(*m_cikkszam, zarolas::CikkZarolt);
    m_modell->reload();
    if (torolve >= 0)
        TorlesJelentes(torles::CikkMindenTorolve);
}

// ---------------------------------------------------------------------------
// Stock, renaming, the purchase-price mask

void cikkszamform::KeszletSorra()
{
    // Uses the texts of the boxes as they stand, typed ones included, and writes into Text14.
    // Without the main database nothing happens. A DbError is left to the caller: aktivalas,
    // arukodValtozas, listaEsemeny and ArukiadasAtadas pass over it.
    if (m_fo)
        CikkKeszlete(*m_fo, *m_cikkszam, *ui->Text16, *ui->Text2, *ui->Text14);
}

void cikkszamform::KeszletOsszesre()
{
    // Every article's stock is written back: a change of data.
    if (!ModositasiJog(QStringLiteral("Készletezés összes adatra")) || !m_fo || !m_cikkszam->isOpen())
        return;
    try {
        // Stores the pending edits first and stops without a change if that fails. The stocks are
        // written in one transaction, so after the error below no article has a new stock while
        // others keep the old.
        CikkKeszleteOssz(*m_fo, *m_cikkszam);
    } catch (const db::DbError&) {
        ZarolasKezeles(zarolas::CikkMentes);
    }
    // Needed after a failure too, because the walk has moved the control and the list should show
    // what the table holds.
    m_modell->reload();
}

void cikkszamform::arukodValtozas()
{
    // Remembered before the stock is computed. Even when the computation fails, the next
    // repositioning with the same code does not try it again.
    m_utolsoArukod = ui->Text16->text();
    try {
        KeszletSorra();
    } catch (const db::DbError&) {
    }
    ui->DBGrid1->viewport()->update();
}

void cikkszamform::BeKiAtirasParancs()
{
    if (!ModositasiJog(QStringLiteral("Be-Ki átírás!")))
        return;
    ui->Label21->setText(QStringLiteral("Átírás..."));
    // Shows the name being replaced while the question is on the screen, so the user can compare
    // it with the new one in Text2.
    ui->Label20->setText(RegiMegnevezes);
    try {
        // The movement lines' file, when another workstation held it as the
        // window opened: without it the command would rename nothing and say
        // nothing, and the article alone would take the new name.
        if (!m_fo)
            m_fo = db::Database::open(QStringLiteral("polvex.qxb"));
        // The article takes the new name with its lines, in one transaction.
        std::optional<qint64> sor;
        // With a row the article is renamed together with its movement lines. Without one sor
        // stays empty, and BeKiAtiras renames the lines alone.
        if (m_cikkszam->isOpen() && m_cikkszam->rs().hasCurrentRow())
            sor = m_cikkszam->rs().bookmark();
        // The old code and name are those kept by regiErtekekMegjegyzese, not what the boxes show
        // now; the new name is the text of Text2. Lines are found by the old pair, so a pair
        // remembered from another article would rename that article's lines.
        BeKiAtiras(*m_fo, KeszletKulcs{RegiArukod, RegiMegnevezes}, ui->Text2->text(), nullptr, sor);
    } catch (const db::DbError& e) {
        ZarolasKezeles(zarolas::CikkZarolt, e);
    }
    // Reached on every way through the try block above, whether the user said no, the renaming was
    // done, or an error was caught and reported.
    ui->Label20->setText(QStringLiteral("-"));
    Services::prompts().setBusy(false);
    ui->Label21->setText(kJavitas);
}

void cikkszamform::BeszerzesiArKiBe()
{
    BeszerzesiArRejtve = BeszerzesiArRejtve == 0 ? 1 : 0;
    // Masks the display and nothing else: text() still returns the real price, so CikkMentes and
    // the hand-overs go on reading it from Text12 as before.
    ui->Text12->setEchoMode(BeszerzesiArRejtve ? QLineEdit::Password : QLineEdit::Normal);
}

// Keeps the name and code that the movement lines carry, for a later renaming. Called at
// activation, after a save, and at a click into the name box, which comes before the user
// overwrites the name.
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
        // The events of the list pass true, so an article without a photo shows an empty frame.
        // The other callers pass false and leave the picture that is there.
        if (uresPathTorol)
            ui->Image1->clear();
        return;
    }
    utvonal.replace(QLatin1Char('\\'), QLatin1Char('/'));
    QPixmap kep;
    if (!kep.load(utvonal))
        return; // the picture shown before stays
    // Fits the picture into the frame without distorting it: 800 by 600 in a frame of 200 by 200
    // becomes 200 by 150.
    ui->Image1->setPixmap(kep.scaled(ui->Image1->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

void cikkszamform::listaEsemeny(bool keszlettel)
{
    Services::prompts().setBusy(false);
    fotoMegjelenites(true);
    // False when the list is being left, where the photo is enough. A stock that cannot be
    // computed now is passed over, since a message at each click would stop the user from
    // browsing.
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
    // The event is passed on even when it was used, so the list still handles the press. The
    // filter runs before the list does, and the clicked signal later loads the photo of the row
    // that was reached.
    return forms::Ablak::eventFilter(o, e);
}

bool cikkszamform::uresTorzsIndito(const char* doboz)
{
    return uresTorzsIndito(uresTorzsUzenet(QString::fromLatin1(doboz)));
}

// Returns whether the entry into the box may go on. For a user without the right to change data,
// or without an open table, the answer is yes and nothing is added, so the boxes can still be
// visited.
bool cikkszamform::uresTorzsIndito(const UresTorzsUzenet& uzenet)
{
    // A user who may not change data seeds nothing.
    if (ertekek().jogszint() >= 3 || !m_cikkszam->isOpen())
        return true;
    const int elotte = m_cikkszam->rs().recordCount();
    const bool tovabb = UresTorzsIndito(*m_cikkszam, uzenet);
    // A changed count is the sign that a first row was added. Only then is the grid read again,
    // which keeps ordinary entries into a box cheap.
    if (m_cikkszam->rs().recordCount() != elotte)
        m_modell->reload();
    return tovabb;
}

void cikkszamform::jogszintSzerintiSzerkeszthetoseg()
{
    // Level "3" sees the articles and cannot type into them.
    const bool szabad = ertekek().jogszint() < 3;
    // Line edits become read-only instead of disabled, so their text can still be selected and
    // copied. Check boxes and date boxes are disabled. The labels among the bound widgets take no
    // typing and are passed over.
    for (QWidget* w : m_kotottak) {
        if (auto* e = qobject_cast<QLineEdit*>(w))
            e->setReadOnly(!szabad);
        else if (qobject_cast<QCheckBox*>(w) || qobject_cast<QDateEdit*>(w))
            w->setEnabled(szabad);
    }
    ui->Combo1->setEnabled(szabad);
}

// ---------------------------------------------------------------------------
// Hand-overs

void cikkszamform::CikkAtadas()
{
    // No check of the current row: without one the empty boxes are handed back.
    auto& pe = ertekek();
    // The values are copied out of the boxes before the window is left, because ablakElhagyasa can
    // drop typed values or delete an unfinished row.
    pe.CikkAtadas.atad(atadottCikk(kCikkAtadas, m_cikkAtadas));
    pe.AtadottSzj = pe.CikkAtadas.ertek()->AtadottSzj;
    ablakElhagyasa();
}

// Hands the article to the issue window and returns to it afterwards. The order matters: the
// values are copied from the boxes, the row is remembered, the typed values are stored, and just
// then the other window opens. Afterwards the hand-over is discarded, the row is looked up again
// and its stock is computed, since an issue may have changed it.
void cikkszamform::ArukiadasAtadas()
{
    auto& pe = ertekek();
    ui->Label21->setText(QStringLiteral("Raktári kivét"));
    // Keeps this window from being used while the other one works. kivetAblakMegnyitasa also
    // returns normally when that window is not available, so the enabling below is reached in that
    // case as well.
    setEnabled(false);
    pe.ArukiadasAtadas.atad(atadottCikk(kArukiadasAtadas, m_arukiadasAtadas));
    pe.AtadottSzj = pe.ArukiadasAtadas.ertek()->AtadottSzj;
    // Without a current article there is no row to come back to: the list
    // then stands on its last row afterwards.
    if (m_cikkszam->isOpen() && m_cikkszam->rs().hasCurrentRow())
        CikkKonyvjelzo = m_cikkszam->rs().bookmark();
    else
        CikkKonyvjelzo.reset();
    // The article's typed values are stored before the user works elsewhere
    // (a failure is reported; they stay in the boxes).
    if (m_cikkszam->isOpen())
        m_cikkszam->storePending();

    kivetAblakMegnyitasa();

    // Whatever happened in the issue window: the hand-over was meant for it alone.
    pe.ArukiadasAtadas.elvet();
    if (m_cikkszam->isOpen() && (!CikkKonyvjelzo || !m_cikkszam->moveToBookmark(*CikkKonyvjelzo))) {
        Services::prompts().beep();
        // The row is gone (deleted meanwhile) or there was none: the list is
        // read again and stands on its last row.
        m_cikkszam->refresh();
        if (m_cikkszam->rs().recordCount() > 0)
            m_cikkszam->moveLast();
    }
    setEnabled(true);
    // The article's own stock, by goods code and name: an article of the same
    // name with another goods code does not count.
    try {
        KeszletSorra();
    } catch (const db::DbError&) {
    }
    ui->Label21->setText(kJavitas);
}

void cikkszamform::kivetAblakMegnyitasa()
{
    // The window is found by its name at run time, so this file needs no header of it. A null
    // result is told to the user as an unavailable function.
    forms::Ablak* kivet = ablakNevSzerint(QStringLiteral("KivetFormX"));
    if (!kivet) {
        NemElerhetoUzenet(QStringLiteral("Egyszerűsített raktár kivét (árukiadás)"));
        return;
    }
    ModalisMegnyitas(*kivet, forms::Minta::Tilt, false);
}

// ---------------------------------------------------------------------------
// The tariff list

namespace {
const QString kVtszSzam = QStringLiteral("Vámtarifaszám");

void tarifatorzsUres()
{
    auto& prompts = Services::prompts();
    prompts.setBusy(false);
    prompts.beep();
    prompts.message(QStringLiteral("A saját tarifatörzs feltöltése kötelező!"), QStringLiteral("FIGYELEM! TÖRZSADAT HIBA!"),
                    Prompts::Icon::Warning);
}
} // namespace

void cikkszamform::VtszKereses()
{
    if (!m_vamtarifaszam->isOpen() || m_vamtarifaszam->rs().recordCount() == 0) {
        tarifatorzsUres();
        return;
    }
    ui->DBGrid2->show(); // shown from now on until the window closes
    // The focus moves to the tariff list just after a hit, so a double click can take the number
    // at once. Without a hit the focus stays where the search left it.
    if (KeresoKerdes(kereses::CikkszamformCommand5, *m_vamtarifaszam) == KeresesEredmeny::Talalt)
        ui->DBGrid2->setFocus();
}

void cikkszamform::VtszValasztas()
{
    auto& prompts = Services::prompts();
    if (!m_vamtarifaszam->isOpen() || m_vamtarifaszam->rs().recordCount() == 0) {
        tarifatorzsUres();
        return;
    }
    if (!ModositasiJog(QStringLiteral("Vámtarifaszám választás")) || !m_cikkszam->isOpen())
        return;
    prompts.setBusy(true);
    // An empty article table gets its first row to take the number.
    const UresTorzsUzenet uzenet{zarolas::CikkVtszAtvetelUjSor.szoveg, zarolas::CikkVtszAtvetelUjSor.cim,
                                 zarolas::CikkVtszAtvetelMentes.szoveg, zarolas::CikkVtszAtvetelMentes.cim};
    // Empty articles get their first row here, with messages of this command's own. A refusal or a
    // failure ends the choice before any box has been touched.
    if (!uresTorzsIndito(uzenet)) {
        prompts.setBusy(false);
        return;
    }
    const db::Recordset& tarifa = m_vamtarifaszam->rs();
    // Reads a tariff column by its position, and gives an empty text when the table has fewer
    // columns. With 20 columns position 24 is simply empty and the standard text below takes its
    // place.
    auto poziciobol = [&](int i) {
        return i < tarifa.fieldCount() ? NullbolSzoveg(tarifa, tarifa.fieldName(i)) : QString();
    };
    // The description stands at position 24 of the tariff row.
    QString leiras = poziciobol(24);
    // A description shorter than two characters counts as none, so an empty text and a lone "-"
    // are both replaced.
    if (leiras.size() < 2)
        leiras = QStringLiteral("Nincs tarifális megnevezése!");
    ui->Label9->setText(leiras);
    // The label shows the text now, and the hidden box carries it as the pending edit. Setting the
    // label alone would not bring the description into the article.
    m_tarifalisMegnevezes->setText(leiras);
    // Stored with the article's next save, as the number.
    const QString szam = NullbolSzoveg(tarifa, kVtszSzam);
    ui->Label6->setText(szam);
    ui->Text6->setText(szam);
    prompts.setBusy(false);
}

void cikkszamform::UjVamC()
{
    auto& prompts = Services::prompts();
    ui->Label21->setText(QStringLiteral("Új vámtarifaszám"));
    forms::Ablak* vtsz = ablakNevSzerint(QStringLiteral("VamtarifaszamFormX"));
    if (!vtsz) {
        NemElerhetoUzenet(QStringLiteral("Új vámtarifaszám"));
        ui->Label21->setText(kJavitas);
        return;
    }
    // The tariff master opens on an empty first row that an empty table gets
    // here, empty and stored at once, else on its first row. A list that is
    // not open is left to the master, which tells why it cannot open.
    auto& pe = ertekek();
    // Stays without a row unless an empty tariff table gets its first one below. The master reads
    // from this on which row it has to open.
    ProgramErtekek::VtszSor nyito;
    if (m_vamtarifaszam->isOpen()) {
        // Rows that other workstations have added since the list was read should count, or a table
        // that is no longer empty would get another blank row.
        m_vamtarifaszam->refresh();
        db::Recordset& rs = m_vamtarifaszam->rs();
        if (rs.recordCount() == 0) {
            if (!ModositasiJog(QStringLiteral("Új vámtarifaszám"))) {
                ui->Label21->setText(kJavitas);
                return;
            }
            try {
                rs.addNew();
            } catch (const db::DbError&) {
                ZarolasKezeles(zarolas::CikkUjVtszUjSor);
                return;
            }
            try {
                rs.update();
            } catch (const db::DbError&) {
                // The new row was not stored, so the recordset is taken out of adding before the
                // message. The command ends here, and the tariff master is not opened.
                rs.cancelUpdate();
                ZarolasKezeles(zarolas::CikkUjVtszMentes);
                return;
            }
            nyito.sor = rs.lastModified();
            m_vtszModell->reload();
        }
    }
    prompts.setBusy(false);
    auto& atadas = pe.VtszAtadas;
    // Empties the hand-back before the master opens, so nothing from an earlier visit is left in
    // it. The opening row is handed over after that and is discarded again once the master has
    // closed.
    atadas.elvet();
    pe.VtszNyitoSor.atad(nyito);
    ModalisMegnyitas(*vtsz, forms::Minta::Tilt, false);
    pe.VtszNyitoSor.elvet(); // not taken by a master that did not open

    // The rows added there, and the number last handed back found exactly:
    // the one of this visit, else the one an earlier hand-back of the run
    // left; without a match the list stands on its first row.
    prompts.setBusy(true);
    atadas.elvet();
    if (m_vamtarifaszam->isOpen()) {
        m_vamtarifaszam->refresh();
        // The number comes from pe.AtadottSzj, which outlives the hand-back that was just
        // discarded. The list is refreshed first, so a number added in the master can be found.
        m_vamtarifaszam->find(db::Criteria::like(kVtszSzam, pe.AtadottSzj), forms::DataControl::Find::First);
    }
    ui->Label21->setText(kJavitas);
    prompts.setBusy(false);
}

// ---------------------------------------------------------------------------
// Import from the invoicing program

void cikkszamform::AdatImport()
{
    if (!ModositasiJog(QStringLiteral("Adatimport számlázóból")) || !m_cikkszam->isOpen())
        return;
    auto& prompts = Services::prompts();
    prompts.setBusy(false);
    prompts.beep();
    if (prompts.ask(QStringLiteral("Áthozza a cikktörzset a számlázóból? A régi adatok megmaradnak!"),
                    QStringLiteral("FIGYELEM! Adatimport számlázóból!"), Prompts::Buttons::YesNo, Prompts::Icon::Question)
        == Prompts::Answer::Yes)
        szamlaImport();
    prompts.setBusy(false);
    prompts.beep();
    prompts.message(QStringLiteral("Nulla készlettel (mennyiség) módosítsa az új cikket, majd bevételezzen!"), kFigyelem,
                    Prompts::Icon::Warning);
}

void cikkszamform::szamlaImport()
{
    auto& prompts = Services::prompts();
    // The rows are read from a copy of the invoicing program's file, one
    // bounded row at a time.
    std::shared_ptr<db::Database> masolat;
    // Declared after the copy and so destroyed before it: the reader works on that connection and
    // must not outlive it.
    std::unique_ptr<db::BoundedRowReader> forras;
    try {
        if (ertekek().FakturonUtvonal.isEmpty())
            throw db::DbError(db::DbError::Kind::Missing, QStringLiteral("FakturonUtvonal"));
        masolat = db::openForeignCopy(cikkimport::kFajl, szamlaMappa());
        // The limit is 4 * 255 = 1020 bytes for a value. A longer one is not read into memory, and
        // its row is counted among those left out.
        forras = std::make_unique<db::BoundedRowReader>(*masolat, cikkimport::kTabla, cikkimport::kLeghosszabbErtek);
    } catch (const db::DbError& e) {
        szamlaHiba(e, QStringLiteral("FIGYELEM! NAGYON SÚLYOS HIBA!"));
        return;
    }
    if (forras->isEmpty()) {
        prompts.beep();
        prompts.message(QStringLiteral("A számlázó cikktörzsében nincs adat!"), QStringLiteral("FIGYELEM! HIBA!"),
                        Prompts::Icon::Warning);
        return;
    }
    // The typed values of the current article are stored before the import writes to the same
    // database. If that fails, the import ends with nothing added.
    if (!m_cikkszam->storePending())
        return; // reported; nothing is added
    // One transaction: every row that the article table takes, or none.
    cikkimport::Eredmeny e;
    // A field is named by the label of the box that shows it.
    const auto felirat = [this](const QString& oszlop) { return forms::mezoFelirata(*this, oszlop); };
    bool sikeres = true;
    try {
        e = cikkimport::Import(*forras, m_cikkszam->rs().database(), {}, felirat);
    } catch (const db::DbError& hiba) {
        // Another workstation's lock is told as a lock; any other failure
        // as the adding of a row tells it.
        sikeres = false;
        ZarolasKezeles(hiba.ok() == db::DbError::Ok::Zarolt ? zarolas::CikkImportZarolt : zarolas::CikkUjSor, hiba);
    }
    // After a failure e still has its starting zeros, so there is no beep here. Otherwise 2 values
    // left at their default and 3 rows left out make 5 beeps.
    for (int i = 0; i < e.kihagyottErtekek + e.elutasitottSorok; ++i)
        prompts.beep(); // a value left at its default, a row left out
    // A value left at its default is announced by the beep alone. The lasting caption above the
    // list is for a failed run or for rows that did not come in.
    if (!sikeres || e.elutasitottSorok > 0) {
        racsFelirat(QStringLiteral("ÁTHOZATAL HIBA A TÁBLÁBAN! ELLENŐRZÉS KELL!"));
        prompts.setBusy(false);
    }
    if (!e.kimaradtak.isEmpty()) {
        // Each row left out with its field and what is wrong, the first
        // ones of many.
        constexpr int kLegfeljebb = 10;
        // With 14 rows left out the message names the first 10 and says that 4 more follow. With
        // exactly 10 the extra line is not added.
        QString lista = e.kimaradtak.mid(0, kLegfeljebb).join(QLatin1Char('\n'));
        if (e.kimaradtak.size() > kLegfeljebb)
            lista += QStringLiteral("\n… és további %1 sor").arg(e.kimaradtak.size() - kLegfeljebb);
        prompts.message(QStringLiteral("Ezek a sorok nem kerültek át a számlázó cikktörzséből, a többi átkerült:\n%1").arg(lista),
                        QStringLiteral("FIGYELEM! HIBA!"), Prompts::Icon::Warning);
    }
    // Also the way out after a failed run, where no result was assigned. Without new rows the list
    // stays on the article it stood on.
    if (e.ujSorok.isEmpty())
        return;
    // The list read again, on the last new article.
    if (m_cikkszam->refresh() && !m_cikkszam->moveToBookmark(e.ujSorok.last()))
        m_cikkszam->moveLast();
}

void cikkszamform::racsFelirat(const QString& felirat)
{
    // The article list's caption, above its rows while it says anything.
    QLabel* cim = ui->Felirat_DBGrid1;
    // Nothing to do when the text and the visibility are already right. isVisibleTo(this) is used
    // because isVisible() says no for any child of a window that is not shown yet, as during a
    // load.
    if (cim->text() == felirat && cim->isVisibleTo(this) == !felirat.isEmpty())
        return;
    cim->setText(felirat);
    cim->setVisible(!felirat.isEmpty());
    QRect g = ui->DBGrid1->geometry();
    const int alja = g.bottom();
    // The grid begins where the caption stands, or below it when it is shown. With the caption at
    // 40 and 20 high the grid's top is 60 with a text and 40 without. The bottom edge stays, so
    // the list gives up the height.
    g.setTop(cim->y() + (felirat.isEmpty() ? 0 : cim->height()));
    g.setBottom(alja);
    ui->DBGrid1->setGeometry(g);
}

// ---------------------------------------------------------------------------
// Prints

namespace {

// The data sheet: the prompt and the label of each column at positions 0 to
// 31, in position order.
struct AdatlapSor {
    const char* cimke;
    const char* elotag;
    bool igenNem = false; // a yes/no column
};
// The index of a row is the position of its column in the article table. A row added or moved in
// the middle would put the later labels beside the wrong values.
const AdatlapSor kAdatlap[] = {
    {"Label3", "Cikkszám: "},         {"Label4", "Megnevezés: "},
    {"Label5", "Vámtarifaszám: "},    {"Label6", "Mennyiségi egység: "},
    {"Label33", "Hibára jelölt: "},   {"Label7", "Tarifális megnevezés: "},
    {"Label34", "Késztermék (anyagnormás): ", true},
    {"Label8", "Nettó súly: "},       {"Label11", "Érzékeny áru: "},
    {"Label10", "Árucsoport: "},      {"Label12", "Nettó ár: "},
    {"Label13", "ÁFA %: "},           {"Label15", "Mennyiség: "},
    {"Label14", "Bruttó ár: "},       {"Label16", "Gyári szám: "},
    {"Label18", "Garancia vége: "},   {"Label22", "Jövedéki adó: "},
    {"Label23", "Fogyasztási adó: "}, {"Label24", "Göngyöleg: "},
    {"Label25", "SZJ: "},             {"Label26", "Pénznem: "},
    {"Label27", "Tárgyi adómentes (TAM): "}, {"Label20", "Beszerzési ár: "},
    {"Label21", "Árrés %: "},         {"Label29", "Megjegyzés: "},
    {"Label28", "Árukód: "},          {"Label9", "Bruttó súly: "},
    {"Label30", "Különös mennyiség: "}, {"Label31", "Különös mértékegység 1: "},
    {"Label17", "Garancia kezdete: "}, {"Label19", "Származás: "},
    {"Label32", "Különös mértékegység 2: "},
};

void adatlapKitoltes(NyomtatasiLap& lap, const db::Recordset& rs)
{
    for (int i = 0; i < int(std::size(kAdatlap)); ++i) {
        const AdatlapSor& s = kAdatlap[i];
        QVariant v;
        // A column that cannot be read costs its own value alone: v stays empty, and the label is
        // still filled, so no text of the article printed before remains on the page.
        try {
            v = rs.value(i);
        } catch (const db::DbError&) {
            // no such column, or the row is gone: the prompt alone
        }
        // Turned into a truth value before it becomes text, so the column does not appear as a
        // bare number. A missing value stays missing and leaves the prompt alone.
        if (s.igenNem && !v.isNull())
            v = NullbolSzam(v).szam() != 0.0;
        lap.felirat(QLatin1String(s.cimke), QString::fromUtf8(s.elotag) + NullbolSzoveg(v));
    }
    lap.felirat(QStringLiteral("Label35"),
                QStringLiteral("Dátum: ") + regionalis::datumSzoveg(Services::clock().today()));
}

// The stored-stock report over the whole article table, in its stored order.
print::JelentesTerv manualisKeszletTerv()
{
    using M = print::JelentesMezo;
    // Gives a field the common height of 300 and left alignment; the title and the stock column
    // are changed after the call. The detail band is 720 high and holds two lines, at 0 and at
    // 330, so the second one ends at 630.
    auto mezo = [](M::Fajta fajta, const QString& ertek, int bal, int felso, int szelesseg) {
        return print::jelentesMezo(fajta, ertek, bal, felso, szelesseg, 300, Qt::AlignLeft,
                                   [](const QVariant& v) { return NullbolSzoveg(v); });
    };
    print::JelentesTerv t;
    t.cim = QStringLiteral("Manuális készlet - PolvexW");
    t.betuCsalad = QStringLiteral("Arial");
    M cim = mezo(M::Fajta::Szoveg, QStringLiteral("Cikkszám szerinti manuális készlet"), 0, 120, 9000);
    cim.pont = 14;
    cim.felkover = true;
    cim.magassag = 400;
    t.lapFej = {720, {cim}, {}};
    M keszlet = mezo(M::Fajta::Oszlop, QStringLiteral("MENNYISEG"), 1400, 330, 1800);
    keszlet.igazitas = Qt::AlignRight;
    t.reszlet = {720,
                 {mezo(M::Fajta::Szoveg, QStringLiteral("Cikkszám:"), 0, 0, 1300),
                  mezo(M::Fajta::Oszlop, QStringLiteral("cikkszám"), 1400, 0, 6000),
                  mezo(M::Fajta::Szoveg, QStringLiteral("Készlet:"), 0, 330, 1300), keszlet,
                  mezo(M::Fajta::Oszlop, QStringLiteral("mennyiségi egység"), 3400, 330, 1500)},
                 {}};
    t.lapLab = {420,
                {mezo(M::Fajta::Lapszam, QStringLiteral("%1"), 0, 60, 1500),
                 mezo(M::Fajta::Szoveg, regionalis::datumSzoveg(Services::clock().today()), 7500, 60, 2000)},
                {}};
    return t;
}

} // namespace

void cikkszamform::AdatlapNyomtatas()
{
    auto& pe = ertekek();
    auto& prompts = Services::prompts();
    ui->Label21->setText(QStringLiteral("Nyomtatás..."));
    setEnabled(false);
    // The common ending for the early return and the normal one. Leaving it out on a new way
    // through would keep the window disabled and the label at "Nyomtatás...".
    auto vege = [&] {
        prompts.setBusy(false);
        setEnabled(true);
        ui->Label21->setText(kJavitas);
    };
    if (!m_cikkszam->isOpen() || m_cikkszam->rs().recordCount() == 0) {
        vege();
        return;
    }
    pe.NyomtatasMegszakitva = false;
    // While this is set aktivalas returns at once. Otherwise closing a page would activate the
    // window and move the list to the remembered row, and the run would go on from there. The old
    // value comes back when the method is left, by an exception too.
    const QScopedValueRollback futas(m_nyomtatasFut, true);
    db::Recordset& rs = m_cikkszam->rs();
    // The run needs a row to start on. Past the end it takes the last article, before the
    // beginning the first one.
    if (rs.eof())
        m_cikkszam->moveLast();
    else if (rs.bof())
        m_cikkszam->moveFirst();
    // One page window serves the whole run and is filled anew for each article, so adatlapKitoltes
    // has to set each of its labels every time.
    auto& lap = forms::Ablakok::peldany<CikkNyomFormX>();
    // From the current article to the last one of the list as it is shown.
    while (rs.hasCurrentRow()) {
        adatlapKitoltes(lap, rs);
        prompts.setBusy(false);
        ModalisMegnyitas(lap, forms::Minta::Tilt, false);
        setEnabled(false);
        // Cleared before the run and tested after each page has closed. Standing on the third of
        // five articles, an uninterrupted run shows the third, fourth and fifth.
        if (pe.NyomtatasMegszakitva)
            break; // the list stays on the article shown last
        if (!m_cikkszam->moveNext())
            break; // its typed values could not be stored: reported
    }
    vege();
}

void cikkszamform::CikkListaNyomtatas()
{
    ui->Label21->setText(QStringLiteral("Nyomtatás..."));
    if (m_cikkszam->isOpen()) {
        LaponkentiLista tag;
        tag.ablak = this;
        tag.lista = m_cikkszam;
        tag.lap = &forms::Ablakok::peldany<CikkListaFormX>();
        // Builds one line of the list from a row. The number of texts and their order have to suit
        // the page, so a column added here needs its place there.
        tag.sor = [](const db::Recordset& rs) {
            return QStringList{NullbolSzoveg(rs, QStringLiteral("cikkszám")), NullbolSzoveg(rs, QStringLiteral("megnevezés")),
                               NullbolSzoveg(rs, QStringLiteral("vámtarifaszám")),
                               NullbolSzoveg(rs, rs.fieldName(3))}; // the unit, by its position
        };
        tag.uresCim = QStringLiteral("FIGYELEM! Nincs adat!");
        tag.uresIkon = Prompts::Icon::Information;
        // Guards the list's position as in AdatlapNyomtatas. It lasts to the end of this block and
        // so covers the whole page run.
        const QScopedValueRollback futas(m_nyomtatasFut, true);
        LaponkentiNyomtatas(tag);
    }
    ui->Label21->setText(kJavitas);
}

void cikkszamform::ManualKeszlet()
{
    auto& prompts = Services::prompts();
    prompts.setBusy(true);
    // Optional because the data is fetched inside the try block and used after it. The error
    // branch returns, so it holds a value when it is taken below.
    std::optional<print::JelentesAdat> adat;
    try {
        // Nothing is recomputed: the stock values stored in the table.
        const auto betarol = db::Database::open(QStringLiteral("betarol.mdb"));
        // The three columns are the ones the report plan refers to by name, so a column renamed
        // here has to be renamed in manualisKeszletTerv. The query reads the table, so values
        // still waiting in the boxes of the window do not appear.
        adat = print::JelentesAdat::lekerdezes(
            *betarol, QStringLiteral("SELECT \"cikkszám\", \"MENNYISEG\", \"mennyiségi egység\" FROM \"Cikkszám\" ORDER BY rowid"));
    } catch (const db::DbError& e) {
        prompts.setBusy(false);
        prompts.beep();
        prompts.message(HibaSzovege(e), QStringLiteral("Manuális készlet - PolvexW"), Prompts::Icon::Critical);
        return;
    }
    auto elonezet = std::make_unique<print::JelentesElonezet>(print::Jelentes(manualisKeszletTerv(), std::move(*adat)));
    prompts.setBusy(false);
    ModalisMegnyitas(std::move(elonezet), forms::Minta::Tilt);
}

} // namespace polvex
