/*
 * Drives the window that edits production sheets, where a sheet is the set of GyartasMunkalap
 * lines sharing one recordID. betoltes opens the tables, the bound boxes and the grid follow the
 * current line of GyartData, and m_szurtAzonosito says whether forras loads one sheet or the whole
 * table. New sheets, extra lines and posting run through okMent, which stores typed values and
 * copies closing values across a sheet, and SzuresID, which narrows the list. Reloading the source
 * loses the place in the list, so methods take a bookmark or the identifier beforehand. Posting a
 * sheet into stock writes the receipt, the scrap issue and the posted mark together.
 */
#include "production/GyartasFormX.h"
#include "ui_GyartasFormX.h"

#include "common/DatumIdoAzonosito.h"
#include "common/DobozRutinok.h"
#include "common/Jogosultsag.h"
#include "common/KilepesLezaras.h"
#include "common/TablakMegnyitasa.h"
#include "common/TorlesMegerositessel.h"
#include "common/ZarolasKezeles.h"
#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "platform/db/SetWrite.h"
#include "platform/desktop/Services.h"
#include "platform/forms/DataControl.h"
#include "platform/forms/RecordsetModel.h"
#include "platform/forms/VbEgysegek.h"
#include "platform/forms/Vedelem.h"
#include "platform/forms/Vezerlo.h"
#include "production/GyartasTermekTorzsFormX.h"
#include "production/MunkalapNyomtatas.h"
#include "platform/print/JelentesElonezet.h"
#include "shell/MezoSegedek.h"
#include "shell/Naplo.h"
#include "shell/ProgramErtekek.h"

#include <QHeaderView>
#include <optional>

namespace polvex {

using desktop::Prompts;
using desktop::Services;
using Ikon = desktop::Prompts::Icon;

namespace {

const QString kTabla = QStringLiteral("GyartasMunkalap");
const QString kId = QStringLiteral("recordID");
const QString kTermek = QStringLiteral("Terméknév");
const QString kFigyelem = QStringLiteral("FIGYELEM!");
const QString kNincsAdat = QStringLiteral("Nincs adat! Vegyen fel új gyártást vagy kapcsolja ki a szűrést!");
const QString kMarKeszleten = QStringLiteral("A gyártási munkalap mennyisége már készleten van!\r\nEllenőrizze a betárolást!");
const QString kMarKeszletenNaplo = QStringLiteral("HIBA! Gyártás lap MÁR KÉSZLETEN VAN");

const ZarolasUzenet& kZarolt = zarolas::SorZarolt;
// The names are the ones the constructor gives the data controls, so a renamed control has to be
// renamed here too. Both the saving before leaving and the closing itself work from this tag.
const KilepesLezarasTag kKilepes{QStringLiteral("GyartasFormX"),
                                 {{QStringLiteral("NyomData")}, {QStringLiteral("KiData")}, {QStringLiteral("BeData")},
                                  {QStringLiteral("GyartData")}, {QStringLiteral("RegisztData")}}};

// The closing values that every line of a sheet holds once it is closed:
// texts, then numbers.
const QStringList kZaroSzovegek{QStringLiteral("Gyüjtömérete"), QStringLiteral("Megjegyzés"),
                                QStringLiteral("MegrendelésSzám")};
// Kept apart from the texts because these are read through NullbolSzam and written as numbers. A
// column added here is taken up by both okMent and UjAdatsor.
const QStringList kZaroSzamok{QStringLiteral("Gyüjtömennyisége"), QStringLiteral("SelejtÖsszesen"),
                              QStringLiteral("KésztermékRaklapszám"), QStringLiteral("KésztermékRaklaponMennyiség"),
                              QStringLiteral("DarabRaklaponMennyiség"),
                              QStringLiteral("KészreGyártottTermékÖsszesen")};
// What a new line of a sheet takes from the current one besides them.
const QStringList kMasoltSzovegek{kId, kTermek, QStringLiteral("Cikkszám"), QStringLiteral("MennyEgys"),
                                  QStringLiteral("GépMegnevezés"), QStringLiteral("Gépvezetöneve"),
                                  QStringLiteral("Dolgozóneve1")};

// The boxes and the columns they show.
struct Kotes {
    // The object name of a widget on the form, compared in mezoja and looked up by the
    // constructor.
    const char* doboz;
    const char* oszlop;
};
// One table serves two uses: the constructor binds each box to its column from it, and mezoja
// finds the column whose field rule a box gets. The column names are UTF-8 and must match the
// database spelling, accents included.
const Kotes kKotesek[] = {
    {"Label2", "recordID"},          {"Text1", "Terméknév"},        {"Text2", "Cikkszám"},
    {"Check1", "Készletre"},         {"Text3", "Mennyiség"},        {"Text4", "MennyEgys"},
    {"DTPicker1", "Dátum"},          {"Text5", "GépMegnevezés"},    {"Text6", "Gépvezetöneve"},
    {"Text7", "Dolgozóneve1"},       {"Text8", "Dolgozóneve2"},     {"Text9", "Dolgozóneve3"},
    {"Text10", "Dolgozóneve4"},      {"DTPicker2", "GépbeállításKezdete"}, {"DTPicker3", "GépbeállításVége"},
    {"DTPicker4", "GépIndulásKezdete"}, {"DTPicker5", "BefejezésIdeje"}, {"Text11", "HotMelt"},
    {"Text12", "Diszperzió"},        {"Text13", "Szalag"},          {"Text14", "Gépszámláló"},
    {"Text15", "Selejt"},            {"Text16", "Gyüjtömérete"},    {"Text17", "Gyüjtömennyisége"},
    {"Text18", "SelejtÖsszesen"},    {"Text20", "KésztermékRaklapszám"}, {"Text19", "KésztermékRaklaponMennyiség"},
    {"Text21", "DarabRaklaponMennyiség"}, {"Text22", "KészreGyártottTermékÖsszesen"}, {"Text23", "Megjegyzés"},
    {"Text24", "MegrendelésSzám"},   {"Label12", "LapotKitöltö"},   {"DTPicker6", "NytDátum"},
};
// The column a box shows.
QString mezoja(const QWidget* doboz)
{
    // A plain search by object name: Text3 gives "Mennyiség", Text22 gives
    // "KészreGyártottTermékÖsszesen".
    for (const Kotes& k : kKotesek)
        if (doboz->objectName() == QLatin1String(k.doboz))
            return QString::fromUtf8(k.oszlop);
    // A box that is not in the table has no column, and the caller gets a null string.
    return {};
}

// The grid's columns.
const QStringList kRacsMezok{
    "Terméknév", "Dátum", "Cikkszám", "Mennyiség", "MennyEgys", "GépMegnevezés", "Gépvezetöneve", "Dolgozóneve1",
    "GépbeállításKezdete", "GépbeállításVége", "GépIndulásKezdete", "BefejezésIdeje", "HotMelt", "Diszperzió",
    "Szalag", "Gépszámláló", "Selejt", "Gyüjtömérete", "Gyüjtömennyisége", "SelejtÖsszesen", "KésztermékRaklapszám",
    "KésztermékRaklaponMennyiség", "DarabRaklaponMennyiség", "KészreGyártottTermékÖsszesen", "Megjegyzés",
    "LapotKitöltö", "NytDátum"};
// Paired with kRacsMezok by position, 27 entries in each: a column added, moved or removed there
// needs the same change here, or the captions shift onto the wrong columns.
const QStringList kRacsFejek{
    "Terméknév", "Dátum", "Cikkszám", "Mennyiség", "Mennyiségi egység", "Gép megn.", "Gépet vez. név", "Dolgozó neve",
    "Gépbeállítás kezdete", "Gépbeállítás vége", "Gép indulás kezdete", "Befejezés ideje", "Hot Melt", "Diszperzió",
    "Szalag", "Gépszámláló", "Selejt", "Gyűjtő mérete", "Gyűjtő mennyisége", "Selejt összesen",
    "Késztermék raklapszám", "Késztermék raklapon mennyiség", "Darab raklapon mennyiség",
    "Készre gyártott termék összesen", "Megjegyzés", "Lapot kitöltő neve", "Nyt. dátum"};

// Ordered by identifier and then date, so the lines of one sheet stand together in the full list.
db::Source osszesSor()
{
    return db::Source{kTabla, {}, {}, {{kId}, {QStringLiteral("Dátum")}}};
}
// One sheet, with the identifier passed as a bound value. Ordered by date alone, so moveFirst
// lands on the sheet's earliest line, which KeszletreE takes its values from.
db::Source egyLap(const QString& azonosito)
{
    return db::Source{kTabla, QStringLiteral("\"recordID\" = ?"), {azonosito}, {{QStringLiteral("Dátum")}}};
}

// Works on a copy of the widget's own palette, so the other colour roles stay as they were.
void hatter(QWidget* w, quint32 vb)
{
    QPalette pal = w->palette();
    pal.setColor(QPalette::Base, forms::vbSzin(vb));
    w->setPalette(pal);
}

// Ends the busy state before the message, so a caller such as nyomtatas may set it and still leave
// early through here.
void figyelmeztet(const QString& szoveg, const QString& cim, Ikon ikon = Ikon::Warning)
{
    auto& p = Services::prompts();
    p.setBusy(false);
    p.beep();
    p.message(szoveg, cim, ikon);
}

} // namespace

// Sets up what lasts for the life of the window: widgets, grid, bindings, field rules and
// commands. No table is opened here; that is left to betoltes.
GyartasFormX::GyartasFormX(QWidget* parent)
    : forms::Ablak(parent), ui(std::make_unique<Ui::GyartasFormX>()),
      GyartData(new forms::DataControl(QStringLiteral("GyartData"), this)),
      RegisztData(new forms::DataControl(QStringLiteral("RegisztData"), this)),
      BeData(new forms::DataControl(QStringLiteral("BeData"), this)),
      KiData(new forms::DataControl(QStringLiteral("KiData"), this)),
      NyomData(new forms::DataControl(QStringLiteral("NyomData"), this)),
      m_racs(new forms::RecordsetModel(GyartData, this))
{
    ui->setupUi(this);
    ui->Command1->setAutoDefault(true);
    ui->Command1->setDefault(true);
    QPalette piros = ui->Command5->palette();
    piros.setColor(QPalette::Button, Qt::red);
    ui->Command5->setPalette(piros);
    m_racs->setColumns(kRacsMezok, kRacsFejek);
    m_racs->attach(ui->DBGrid1);
    m_racs->setEditable(false);
    ui->DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ui->DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    ui->GyartData->setControl(GyartData);
    ui->GyartData->setCaption(QStringLiteral("--"));
    // The boxes are looked up by name, so this has to come after setupUi has created them.
    for (const Kotes& k : kKotesek)
        GyartData->bind(&forms::vezerlo<QWidget>(*this, k.doboz), QString::fromUtf8(k.oszlop));
    for (QLineEdit* d : {ui->Text3, ui->Text11, ui->Text12, ui->Text13, ui->Text14, ui->Text15, ui->Text17,
                         ui->Text18, ui->Text19, ui->Text20, ui->Text21, ui->Text22})
        d->setAlignment(Qt::AlignRight);
    ui->Text4->setAlignment(Qt::AlignCenter);
    // The product name and number are not typed into these boxes: TermekTorzs writes them from the
    // picker and UjAdatsor copies them from an existing line.
    ui->Text1->setEnabled(false);
    ui->Text2->setEnabled(false);
    hatter(ui->Text1, 0x0000FFFF);
    hatter(ui->Text2, 0x00C0FFFF);
    hatter(ui->Text22, 0x00C0FFC0);
    // The field rules: the number boxes light up, select their text, take
    // only signed numbers and turn a blank, a lone "-" or "," into 0.
    QList<Doboz> tabla;
    for (QLineEdit* d : {ui->Text3, ui->Text11, ui->Text12, ui->Text13, ui->Text14, ui->Text15, ui->Text17,
                         ui->Text18, ui->Text19, ui->Text20, ui->Text21})
        tabla << Doboz(d).kijelol().mezo(kTabla, mezoja(d)).nullaz(Nullazas::UresMinuszVesszo);
    // Text22 is left out of the loop above because its rule changes while the window is in use.
    tabla << text22Sor();
    tabla << Doboz(ui->Text4).kijelol().mezo(kTabla, mezoja(ui->Text4));
    for (QLineEdit* d : {ui->Text5, ui->Text6, ui->Text7, ui->Text16, ui->Text23, ui->Text24})
        tabla << Doboz(d).mezo(kTabla, mezoja(d));
    // The workers' boxes past the first do not light up.
    for (QLineEdit* d : {ui->Text8, ui->Text9, ui->Text10})
        tabla << Doboz(d).szinezesNelkul().mezo(kTabla, mezoja(d));
    // Kept in a member because betoltes and the leave handler of Text22 replace a box's rule
    // later.
    m_dobozok = DobozRutinok::telepit(this, tabla);

    const struct {
        QAbstractButton* gomb;
        void (GyartasFormX::*parancs)();
    } gombok[] = {
        {ui->Command1, &GyartasFormX::okMent},      {ui->Command2, &GyartasFormX::UjGyartas},
        {ui->Command3, &GyartasFormX::UjAdatsor},   {ui->Command4, &GyartasFormX::lezaras},
        {ui->Command6, &GyartasFormX::TermekTorzs}, {ui->Command7, &GyartasFormX::SzuresID},
        {ui->Command8, &GyartasFormX::SzuresKI},    {ui->Command9, &GyartasFormX::nyomtatas},
        {ui->Kilepes, &GyartasFormX::ablakElhagyasa},
    };
    for (const auto& g : gombok)
        forms::parancs(g.gomb, &QAbstractButton::clicked, this, g.parancs);
    forms::parancs(ui->KeszletreE, &QAction::triggered, this, &GyartasFormX::KeszletreE);
    forms::parancs(ui->SorToroL, &QAction::triggered, this, &GyartasFormX::sorTorol);
    // A store that fails in one of these controls is reported through the same lock message as the
    // failures caught in the methods below.
    for (forms::DataControl* dc : {GyartData, BeData, KiData})
        connect(dc, &forms::DataControl::storeFailed, this, [](const db::DbError& e) { ZarolasKezeles(kZarolt, e); });
}

// Defined here, where ui_GyartasFormX.h makes the form class complete, as the unique_ptr needs
// that to delete it.
GyartasFormX::~GyartasFormX() = default;

void GyartasFormX::letrehozas()
{
    kozepre();
}

// Opens the tables and then puts the window back to its starting state: no filter, closing boxes
// disabled, the product hint hidden. If the opening fails, none of that is done, and the other
// methods find GyartData closed through isOpen or vanSor.
void GyartasFormX::betoltes()
{
    SetQui(1);
    if (!TablakMegnyitasa(*this, [this] {
            auto fo = db::Database::open(QStringLiteral("polvex.qxb"));
            GyartData->open(fo, osszesSor());
            // The posting books the sheet under its product's name and number.
            GyartData->rs().compareAlso({kTermek, QStringLiteral("Cikkszám")});
            RegisztData->open(db::Database::open(QStringLiteral("regiszt.mdb")),
                              db::Source{QStringLiteral("Regisztrálás"), {}, {}, {}});
            BeData->open(fo, db::Source{QStringLiteral("BEVET"), {}, {}, {}});
            KiData->open(fo, db::Source{QStringLiteral("KIVET"), {}, {}, {}});
            NyomData->open(fo, db::Source{QStringLiteral("GyartasMunkalapNyom"), {}, {}, {}});
            m_takaritas.nyitas(*fo);
        }))
        return;
    // A filter left from an earlier opening would make okMent reload a single sheet instead of the
    // full list.
    m_szurtAzonosito.clear();
    m_racs->reload();
    m_dobozok->alaphelyzet();
    // Every opening shows the finished total light green again.
    m_dobozok->felvesz(text22Sor());
    hatter(ui->Text22, 0x00C0FFC0);
    lezarasiMezok(false);
    ui->Command5->hide();
    // Bound boxes take no typing at level 3.
    const bool modosithat = ertekek().jogszint() < 3;
    for (QLineEdit* d : findChildren<QLineEdit*>())
        if (d != ui->Text1 && d != ui->Text2)
            d->setReadOnly(!modosithat);
}

// Runs at each activation, also when a modal window closes, and moves to the last line. A method
// that opens another window therefore has to remember its line itself, as TermekTorzs does. An
// empty table starts a new sheet, but not for level 3 and above, who cannot edit.
void GyartasFormX::aktivalas()
{
    if (!GyartData->isOpen())
        return;
    if (GyartData->rs().recordCount() == 0) {
        if (ertekek().jogszint() < 3)
            UjGyartas();
        return;
    }
    GyartData->moveLast();
}

// The boxes that hold the closing values, together with the posted tick. They are disabled at
// loading and enabled by lezaras.
void GyartasFormX::lezarasiMezok(bool be)
{
    for (QWidget* w : std::initializer_list<QWidget*>{ui->Text16, ui->Text17, ui->Text18, ui->Text19, ui->Text20,
                                                      ui->Text21, ui->Text22, ui->Text23, ui->Text24, ui->Check1})
        w->setEnabled(be);
}

// False when the table is not open and also when the list stands past either end, so callers may
// read the current line straight after a true answer. The order matters: rs() is asked only once
// the control is known to be open.
bool GyartasFormX::vanSor() const
{
    return GyartData->isOpen() && GyartData->rs().hasCurrentRow();
}

// Loads one sheet or the whole table and refreshes the grid. With `szurt` set, m_szurtAzonosito
// must already hold the identifier; with it unset, the member is not cleared here, so callers do
// that first. A database error is reported here and comes back as false.
bool GyartasFormX::forras(bool szurt)
{
    try {
        const bool ok = GyartData->setSource(szurt ? egyLap(m_szurtAzonosito) : osszesSor());
        m_racs->reload();
        return ok;
    } catch (const db::DbError&) {
        ZarolasKezeles(kZarolt);
        return false;
    }
}

// The entry goes to the registration database; while that is not open, a null pointer is passed in
// its place.
void GyartasFormX::naplo(const QString& akcio)
{
    NaploBejegyzes(RegisztData->isOpen() ? &RegisztData->rs().database() : nullptr, naplo::Gyartas, akcio);
}

// Adds a line and records it as this window's own, by bookmark and identifier, for the clean-up
// that ablakElhagyasa runs. The bookmark has to be read right after the add, while the new line is
// current.
bool GyartasFormX::ujSor(const QVariantMap& ertekek)
{
    if (!GyartData->addRow(ertekek))
        return false;
    m_takaritas.sajat(GyartData->rs().bookmark(), ertekek.value(kId));
    m_racs->reload();
    return true;
}

// Creates a sheet with one line that has no product yet, then narrows the list to it and leads the
// user to the product picker.
void GyartasFormX::UjGyartas()
{
    if (!ModositasiJog(QStringLiteral("Új gyártás")))
        return;
    // A filter for another sheet would not match the new identifier, so the full list is loaded
    // before the line is added.
    m_szurtAzonosito.clear();
    if (!forras(false))
        return;
    auto& pe = ertekek();
    const QDate ma = Services::clock().today();
    db::Database& fo = GyartData->rs().database();
    // The identifier is made, checked against every sheet and posted line,
    // and stored in one write transaction, so two sheets never share one.
    try {
        db::WriteTransaction tr(fo);
        QDateTime pillanat = Services::clock().now();
        QString azonosito = DatumIdoAzonosito(pillanat);
        // Both uses of ?1 take the one bound value. BEVET is searched too because a receipt can
        // outlast its deleted sheet, and a new sheet with that identifier would be refused by
        // KeszletreE as already posted. While the identifier is taken, the moment moves on by 10
        // ms: 08:00:00.000, then 08:00:00.010, and so on.
        while (fo.scalar(QStringLiteral("SELECT EXISTS (SELECT 1 FROM \"GyartasMunkalap\" WHERE \"recordID\" = ?1) OR "
                                        "EXISTS (SELECT 1 FROM \"BEVET\" WHERE \"GyártásID\" = ?1)"),
                         {azonosito})
                   .toBool()) {
            pillanat = pillanat.addMSecs(10);
            azonosito = DatumIdoAzonosito(pillanat);
        }
        // A refused line returns from inside the block, before the commit is reached.
        if (!ujSor({{kId, azonosito},
                    {QStringLiteral("LapotKitöltö"), pe.FelhasznaloNev},
                    {QStringLiteral("MennyEgys"), QStringLiteral("DB")},
                    {QStringLiteral("NytDátum"), ma},
                    {QStringLiteral("Dátum"), ma}}))
            return;
        tr.commit();
    } catch (const db::DbError&) {
        ZarolasKezeles(kZarolt);
        // The list is loaded again so that it shows what the table really holds after the failed
        // attempt.
        forras(false);
        return;
    }
    // okMent comes first because it reloads the list and returns to the new line by its bookmark;
    // SzuresID then reads the identifier from that line.
    okMent();
    SzuresID();
    // Stays visible until TermekTorzs is called, the command of the button that gets the focus
    // below.
    ui->Command5->show();
    Services::prompts().beep();
    ui->Command6->setFocus();
}

// Adds another line to the current sheet, carrying over the product, the machine, the people and
// the closing values, so that a sheet closed earlier stays uniform.
void GyartasFormX::UjAdatsor()
{
    if (!ModositasiJog(QStringLiteral("Új adatsor")))
        return;
    // Typed values are stored first, as the copying below reads the line from the recordset and
    // not from the boxes.
    if (!vanSor() || !GyartData->storePending())
        return;
    const db::Recordset& rs = GyartData->rs();
    const QString azonosito = NullbolSzoveg(rs, kId);
    // Counted in the table rather than in the list, which may show other sheets as well.
    const int sorok = rs.database()
                          .scalar(QStringLiteral("SELECT count(*) FROM \"GyartasMunkalap\" WHERE \"recordID\" = ?"),
                                  {azonosito})
                          .toInt();
    // With three lines a fourth is still added; with four the call stops here.
    if (sorok >= 4) {
        figyelmeztet(QStringLiteral("A munkalapon maximum 4 tétel szerepelhet!"),
                     QStringLiteral("FIGYELEM! TÖBB TÉTEL ESETÉN KÉRJEN ÚJ MUNKALAPOT (GYÁRTÁST)!"), Ikon::Information);
        return;
    }
    QVariantMap ertekek;
    for (const QString& m : kMasoltSzovegek)
        ertekek.insert(m, rs.value(m));
    ertekek.insert(QStringLiteral("Mennyiség"), NullbolSzam(rs, QStringLiteral("Mennyiség")).szam());
    ertekek.insert(QStringLiteral("Dátum"), rs.value(QStringLiteral("Dátum")));
    for (const QString& m : kZaroSzovegek)
        ertekek.insert(m, rs.value(m));
    for (const QString& m : kZaroSzamok)
        ertekek.insert(m, NullbolSzam(rs, m).szam());
    ertekek.insert(QStringLiteral("NytDátum"), Services::clock().today());
    // The local map hides the function of the same name, hence the qualified call.
    ertekek.insert(QStringLiteral("LapotKitöltö"), polvex::ertekek().FelhasznaloNev);
    // The full list is loaded only now, once the values are collected, because loading it replaces
    // the line they were read from.
    m_szurtAzonosito.clear();
    if (!forras(false) || !ujSor(ertekek))
        return;
    okMent();
    SzuresID();
}

// Stores the current line and, when a finished total is given, copies the closing values to the
// whole sheet. The list is then reloaded and put back on the same line. UjGyartas, UjAdatsor and
// KeszletreE rely on it as their saving step.
void GyartasFormX::okMent()
{
    if (!ModositasiJog(QStringLiteral("OK-Ment")) || !GyartData->isOpen())
        return;
    db::Recordset& rs = GyartData->rs();
    if (rs.recordCount() == 0) {
        figyelmeztet(kNincsAdat, QStringLiteral("FIGYELEM! HIBA!"));
        // With an empty list the window itself is left, so a caller that goes on afterwards must
        // check that it is still visible, as KeszletreE does.
        ablakElhagyasa();
        return;
    }
    // Past either end there is no line to store or to bookmark, so the last one is taken.
    if (!rs.hasCurrentRow())
        GyartData->moveLast();
    if (!GyartData->storePending())
        return;
    // Taken before the update and the reload, since the reload loses the current position.
    const db::Recordset::Bookmark jel = rs.bookmark();
    // A finished total above zero marks the sheet as closed. If a sheet has three lines and the
    // current one says 500, all three get 500 and the other closing values of this line. At zero
    // no line is copied to and the filter stays as it was.
    if (NullbolSzam(rs, QStringLiteral("KészreGyártottTermékÖsszesen")).szam() > 0) {
        // The closing values go into every line of the sheet.
        const QString azonosito = NullbolSzoveg(rs, kId);
        QStringList beallitas;
        QVariantList ertekek;
        for (const QString& m : kZaroSzovegek) {
            beallitas << db::quoteIdentifier(m) + QStringLiteral(" = ?");
            ertekek << NullbolSzoveg(rs, m);
        }
        for (const QString& m : kZaroSzamok) {
            beallitas << db::quoteIdentifier(m) + QStringLiteral(" = ?");
            ertekek << NullbolSzam(rs, m).szam();
        }
        // The values follow the order of the placeholders: three texts, six numbers, and as the
        // tenth the identifier for the condition.
        ertekek << azonosito;
        try {
            db::writeSet(rs.database(), {db::SetWrite::Kind::Change, kTabla, beallitas.join(QStringLiteral(", ")),
                                         QStringLiteral("\"recordID\" = ?"), ertekek});
        } catch (const db::DbError&) {
            ZarolasKezeles(kZarolt);
            return;
        }
        // From here on the list is narrowed to the closed sheet, even if the full list was shown
        // before.
        m_szurtAzonosito = azonosito;
    }
    forras(!m_szurtAzonosito.isEmpty());
    // The line may be missing from the reloaded list, for instance after a deletion elsewhere; the
    // last line then takes its place, if there is one.
    if (!GyartData->moveToBookmark(jel)) {
        Services::prompts().beep();
        if (GyartData->rs().recordCount() > 0)
            GyartData->moveLast();
    }
}

Doboz GyartasFormX::text22Sor()
{
    // The finished total stays light green until it is first left; from
    // then on it rests on the window colour like the other number boxes.
    Doboz szam = Doboz(ui->Text22).kijelol().mezo(kTabla, mezoja(ui->Text22)).nullaz(Nullazas::UresMinuszVesszo);
    // The plain rule is captured by value because the local is gone when the box is left.
    // Registering it replaces this rule, and it carries no leave handler of its own, so the colour
    // changes on the first leave until betoltes installs the green rule again.
    return Doboz(szam).nyugalmiSzinnel(forms::vbSzin(0x00C0FFC0)).elhagyaskor([this, szam] {
        m_dobozok->felvesz(szam);
        FokuszSzinezes(ui->Text22, szinek::ablakHatter());
    });
}

// Only makes the closing boxes editable. The values typed there reach the other lines of the sheet
// when okMent runs.
void GyartasFormX::lezaras()
{
    if (!ModositasiJog(QStringLiteral("Lezárás")))
        return;
    lezarasiMezok(true);
}

// Lets the user pick a product in a modal window and writes its name and number into the line that
// was current before it opened.
void GyartasFormX::TermekTorzs()
{
    ui->Command5->hide();
    if (!ModositasiJog(QStringLiteral("Termék törzs")))
        return;
    // The line the product is for, its typed values stored first: the
    // picker's closing activates this window again, which moves the list to
    // its last line.
    std::optional<qint64> sor;
    if (vanSor()) {
        if (!GyartData->storePending())
            return;
        sor = GyartData->rs().bookmark();
    }
    auto& pe = ertekek();
    pe.MenubolNyitva = 0;
    // Drops a choice left over from earlier, so what is taken after the modal window closes was
    // picked in this opening.
    pe.TermekValasztas.elvet();
    ModalisMegnyitas(forms::Ablakok::peldany<GyartasTermekTorzsFormX>(), forms::Minta::Sima, false);
    const auto termek = pe.TermekValasztas.atvesz();
    // The checks run from left to right: something was picked, a line was remembered, the table is
    // still open, and the list is on that line or can be moved back to it. The move is tried only
    // when the list stands elsewhere.
    if (!termek || !sor || !GyartData->isOpen()
        || !((vanSor() && GyartData->rs().bookmark() == *sor) || GyartData->moveToBookmark(*sor))) {
        Services::prompts().beep(); // nothing picked, or the line is gone meanwhile
        return;
    }
    try {
        GyartData->rs().writeRow(db::Recordset::EditMode::Edit, [&termek](db::Recordset& r) {
            r.setValue(kTermek, termek->AtadottMegnevezes);
            r.setValue(QStringLiteral("Cikkszám"), termek->AtadottCikkszam);
        });
    } catch (const db::DbError& e) {
        ZarolasKezeles(kZarolt, e);
    }
    // Done after a failed write as well, so that the boxes and the grid show the line as the
    // recordset has it.
    GyartData->showCurrent();
    m_racs->reload();
}

// Narrows the list to the sheet of the current line and goes to its earliest line. Without a
// current line the filter stays unchanged, so callers that need a sheet check for one themselves.
void GyartasFormX::SzuresID()
{
    if (!vanSor())
        return;
    m_szurtAzonosito = NullbolSzoveg(GyartData->rs(), kId);
    if (forras(true) && GyartData->rs().recordCount() > 0)
        GyartData->moveFirst();
}

// Back to the full list, on its first line. If the table is empty, a new sheet is started under
// the same level rule as in aktivalas.
void GyartasFormX::SzuresKI()
{
    m_szurtAzonosito.clear();
    if (!forras(false))
        return;
    if (GyartData->rs().recordCount() == 0) {
        if (ertekek().jogszint() < 3)
            UjGyartas();
        return;
    }
    GyartData->moveFirst();
}

// Prints through a preview of the current sheet. Pending values are stored before the report data
// is read from the database, so the paper shows what was typed.
void GyartasFormX::nyomtatas()
{
    auto& p = Services::prompts();
    p.setBusy(true);
    // Only one sheet is printed: without a current line there is none.
    const bool vanLap = vanSor() && GyartData->storePending();
    if (vanLap)
        SzuresID();
    // The first condition is needed because m_szurtAzonosito may still hold a sheet from an
    // earlier filter when there is no current line.
    if (!vanLap || m_szurtAzonosito.isEmpty() || GyartData->rs().recordCount() == 0) {
        figyelmeztet(QStringLiteral("Nincs adat, nincs mit nyomtatni!"), kFigyelem, Ikon::Information);
        return;
    }
    // Optional so that the data can be filled inside the try block and moved into the report after
    // it.
    std::optional<print::JelentesAdat> adat;
    try {
        adat = MunkalapPuffer(GyartData->rs().database(), m_szurtAzonosito);
    } catch (const db::DbError&) {
        ZarolasKezeles(kZarolt);
        return;
    }
    NyomData->refresh();
    auto elonezet = std::make_unique<print::JelentesElonezet>(print::Jelentes(MunkalapTerv(), std::move(*adat)));
    p.setBusy(false);
    ModalisMegnyitas(std::move(elonezet), forms::Minta::Sima);
}

void GyartasFormX::sorTorol()
{
    if (!ModositasiJog(QStringLiteral("Törlés (adatsor)")))
        return;
    if (!vanSor()) {
        TorlesJelentes({QStringLiteral("Nincs adat, vagy nem jelölt ki adatsort (Not Data)!"), kFigyelem, Ikon::Warning});
        return;
    }
    if (!TorlesMegerositessel({{}, {{QStringLiteral("Biztosan véglegesen törli az adatsort (Delete Row)?"),
                                     QStringLiteral("FIGYELEM! VISSZAVONHATATLAN TÖRLÉS!")}}}))
        return;
    // Read before the deletion, as the bookmark of the deleted line cannot be asked for
    // afterwards.
    const qint64 sor = GyartData->rs().bookmark();
    const bool torolve = SorTorles(*GyartData, kZarolt);
    m_racs->reload();
    if (!torolve)
        return;
    // The clean-up at leaving is told that this line is gone, after the deletion has succeeded.
    m_takaritas.torolve(sor);
    // An empty list may mean just that the filtered sheet has lost its last line. SzuresKI then
    // shows the other sheets, and starts a new one only if the table is empty too.
    if (GyartData->rs().recordCount() == 0) {
        figyelmeztet(QStringLiteral("Minden adat törölve a gyártás munkalapból!"),
                     QStringLiteral("FIGYELEM! ÚJ ÜRES GYÁRTÁS MUNKALAP KÉSZÍTÉSE!"), Ikon::Information);
        SzuresKI();
    } else if (GyartData->rs().eof()) {
        GyartData->moveLast();
    }
}

// The posting: the product into stock as one receipt line, the scrap out of
// it as one issue line, and the posted mark, all in one write transaction.
void GyartasFormX::KeszletreE()
{
    // Runs in stages: save and narrow to the sheet, check it, ask the user, then post in one
    // transaction. Messages and log entries come after the transaction, so it is not held open
    // while the user reads.
    if (!ModositasiJog(QStringLiteral("Készletezés")))
        return;
    const QString nincsSor =
        QStringLiteral("Nincs adat vagy nem áll adatsoron!\r\nVegyen fel új gyártást vagy kapcsolja ki a szűrést!");
    // Past either end of a list with lines the window stands on no sheet:
    // nothing is posted rather than a sheet the user does not see.
    if (GyartData->isOpen() && GyartData->rs().recordCount() > 0 && !vanSor()) {
        figyelmeztet(nincsSor, QStringLiteral("FIGYELEM! HIBA!"));
        return;
    }
    // Narrowing first makes okMent's reload keep to this sheet, so the checks below see its stored
    // values.
    SzuresID();
    okMent();
    // okMent leaves the window when the list is empty, and there is then nothing to post.
    if (!isVisible() || !GyartData->isOpen())
        return;
    db::Recordset& rs = GyartData->rs();
    // The guard, the values and the tick come from the sheet of the current
    // line, which the list is narrowed to.
    const QString azonosito = vanSor() ? NullbolSzoveg(rs, kId) : QString();
    // The filter and the current line must name the same sheet, or the posting could book one that
    // is not shown.
    if (rs.recordCount() == 0 || !vanSor() || m_szurtAzonosito != azonosito) {
        figyelmeztet(nincsSor, QStringLiteral("FIGYELEM! HIBA!"));
        return;
    }
    // The posting stores -1 as the mark, so the test is for anything but zero.
    if (NullbolSzam(rs, QStringLiteral("Készletre")).szam() != 0) {
        figyelmeztet(kMarKeszleten, kFigyelem);
        naplo(kMarKeszletenNaplo);
        return;
    }
    // The sheet's first line by date gives every value.
    if (!GyartData->moveFirst() || NullbolSzoveg(rs, kId) != azonosito) {
        figyelmeztet(nincsSor, QStringLiteral("FIGYELEM! HIBA!"));
        return;
    }
    const QString termek = NullbolSzoveg(rs, kTermek);
    const QString cikkszam = NullbolSzoveg(rs, QStringLiteral("Cikkszám"));
    const QString egyseg = NullbolSzoveg(rs, QStringLiteral("MennyEgys"));
    const SzamErtek mennyiseg = NullbolSzam(rs, QStringLiteral("Mennyiség"));
    const double selejt = NullbolSzam(rs, QStringLiteral("SelejtÖsszesen")).szam();
    // An empty quantity, 0 and a negative one are refused alike, as is a product name of blanks.
    // The scrap is not checked here: zero simply leaves out the issue line.
    if (termek.trimmed().isEmpty() || mennyiseg.ures() || mennyiseg.szam() <= 0) {
        figyelmeztet(QStringLiteral("A munkalapon nincs termék, vagy a gyártandó mennyiség nem nagyobb nullánál!\r\n"
                                    "Válasszon terméket és adja meg a mennyiséget!"),
                     kFigyelem);
        return;
    }
    auto& p = Services::prompts();
    p.setBusy(false);
    p.beep();
    if (p.ask(QStringLiteral("Készletezi (betárolja) a gyártási munkalap mennyiségét?"),
              QStringLiteral("FIGYELEM! KÉSZLETRE VÉTEL!")) != Prompts::Answer::Yes)
        return;
    db::Database& fo = rs.database();
    // Read once, so the receipt and the issue carry the same day even if midnight passes between
    // them.
    const QDate ma = Services::clock().today();
    // Marks the line that gets the posted tick and the one the list returns to at the end.
    const qint64 elsoSor = rs.bookmark();
    bool marKeszleten = false;
    try {
        // The receipt guard reads in the write transaction that posts, so
        // that another workstation's posting of the same sheet, just before
        // or at the same time, is seen.
        db::WriteTransaction tr(fo, QStringList{QStringLiteral("BEVET"), QStringLiteral("KIVET"), kTabla});
        marKeszleten =
            fo.scalar(QStringLiteral("SELECT EXISTS (SELECT 1 FROM \"BEVET\" WHERE \"GyártásID\" = ?)"), {azonosito}).toBool();
        // If a receipt already exists, nothing is written and the commit is not reached; the
        // message follows once the transaction is out of scope.
        if (!marKeszleten) {
            using K = db::SetWrite::Kind;
            // The full quantity is received and the scrap is issued separately: for 1000 made with
            // 20 scrap, BEVET gets 1000 and KIVET gets 20. Both lines carry the sheet's
            // identifier, which the guard above looks for in BEVET.
            db::writeSet(fo, {K::Add, QStringLiteral("BEVET"),
                              QStringLiteral("(\"MEGNEVEZES\", \"Cikkszám\", \"MENNYISEG\", \"MENNY_EGYS\", \"BEDATUM\", "
                                             "\"Jogcím\", \"GyártásID\") VALUES (?, ?, ?, ?, ?, 'GYÁRTÁS', ?)"),
                              {}, {termek, cikkszam, mennyiseg.szam(), egyseg, ma.toString(Qt::ISODate), azonosito}});
            if (selejt > 0)
                db::writeSet(fo, {K::Add, QStringLiteral("KIVET"),
                                  QStringLiteral("(\"MEGNEVEZES\", \"Cikkszám\", \"MENNYISEG\", \"MENNY_EGYS\", \"KIDATUM\", "
                                                 "\"Jogcím\", \"GyártásID\") VALUES (?, ?, ?, ?, ?, 'SELEJT GYÁRTÁS', ?)"),
                                  {}, {termek, cikkszam, selejt, egyseg, ma.toString(Qt::ISODate), azonosito}});
            // The sheet's first line, which every check above read.
            db::writeSet(fo, {K::Change, kTabla, QStringLiteral("\"Készletre\" = -1"), {}, {}, {elsoSor}});
            tr.commit();
        }
    } catch (const db::DbError& e) {
        // A value a line refuses is told naming the line's field.
        const QString ok = ElutasitasOka(e);
        figyelmeztet(QStringLiteral("A készletezés nem sikerült, semmi nem került készletre! Próbálja újra!\r\n") +
                         (ok.isEmpty() ? HibaSzovege(e) : ok),
                     kFigyelem, Ikon::Critical);
        return;
    }
    if (marKeszleten) {
        figyelmeztet(kMarKeszleten, kFigyelem);
        naplo(kMarKeszletenNaplo);
        return;
    }
    // Logged after the commit, so the log does not report a posting that failed.
    naplo(QStringLiteral("Gyártás lap készletezése (betárolás)"));
    if (selejt > 0)
        naplo(QStringLiteral("Gyártás lap készletezése selejtre (kitárolás)"));
    BeData->refresh();
    KiData->refresh();
    // The tick was written by a direct update, not through the bound control, so the list is
    // loaded again to show it.
    forras(true);
    GyartData->moveToBookmark(elsoSor);
    figyelmeztet(QStringLiteral("A betárolás (készletezés és selejtezés) megtörtént!\r\n"
                                "Az adatokat amennyiben szükséges, egészítse ki a betárolás lapon!"),
                 kFigyelem);
}

// Leaves in a fixed order: typed values are stored, the exit is logged, an unused product choice
// is dropped, lines without a product are cleaned up, and the window closes last. The clean-up
// needs the tables, so it comes before the closing.
void GyartasFormX::ablakElhagyasa()
{
    // What cannot be stored keeps the window open on it, told once.
    if (!KilepesiMentes(*this, kKilepes))
        return;
    naplo(kilepes::GyartasTakaritas.naploSzoveg);
    ertekek().TermekValasztas.elvet();
    if (GyartData->isOpen()) {
        // Lines without a product go: this window's own, and those of
        // earlier days. The clean-up is a change of data: skipped for a user
        // without the right.
        try {
            m_takaritas.elveszett(GyartData->rs());
            if (ModositasEngedelyezett())
                m_takaritas.torles(GyartData->rs().database());
        } catch (const db::DbError&) {
        }
    }
    // Reached also when the clean-up fails: its error is dropped above, so leftover lines do not
    // keep the user in the window.
    KilepesLezaras(*this, kKilepes);
}

} // namespace polvex
