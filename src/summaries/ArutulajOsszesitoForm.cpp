/*
 * Sums up the goods movements of one owner, or of all, from the receipts in BEVET and the
 * give-backs in KIVET. The functions in arutulaj build the row source and the grouped queries;
 * tulajFeltetel supplies the condition for the selected owner and the date range, and the commands
 * load the results into four lists. letrehozas creates those lists, so it has to run before
 * betoltes gives them their first contents. m_tulajSor records whose lines the first list holds,
 * so that the print is headed with that owner even if the selection has moved since.
 */
#include "summaries/ArutulajOsszesitoForm.h"
#include "ui_ArutulajOsszesitoForm.h"

#include "common/DobozRutinok.h"
#include "common/LaponkentiNyomtatas.h"
#include "common/PartnerLista.h"
#include "platform/desktop/Services.h"
#include "platform/forms/Ekezetek.h"
#include "platform/forms/DataControl.h"
#include "platform/forms/Vedelem.h"
#include "shell/MezoSegedek.h"
#include "shell/ProgramErtekek.h"
#include "shell/Regionalis.h"
#include "shell/nyomtatas/NyomtatasiLapok.h"

#include <QEvent>

namespace polvex {

using desktop::Prompts;
using desktop::Services;

namespace {
// The resting text of Label12, put back whenever a displayed sum no longer belongs to the selected
// owner.
const QString kNyugalmi = QStringLiteral("Nettó forgalom mindösszesen:");
// These two captions of Command5 are also the state of the date switch: datumBe compares the
// button's text with kKi. Set the caption from these constants alone.
const QString kKi = QStringLiteral("Dátum KI");
const QString kBe = QStringLiteral("Dátum BE");

// What the base class OsszesitoAblak needs to run this window: the partner table and its columns,
// and the settings for sorting, searching and closing. letrehozas binds Text1 to recordID, so that
// column has to stay in the list.
const OsszesitoTerv kTerv{
    QStringLiteral("betarol.mdb"),
    QStringLiteral("beraktar"),
    {QStringLiteral("BerNev"), QStringLiteral("BerIrszam"), QStringLiteral("BerSzekhely"), QStringLiteral("BerCim"),
     QStringLiteral("BerTelefon"), QStringLiteral("BerFax"), QStringLiteral("BerMobil"), QStringLiteral("BerAdoszam"),
     QStringLiteral("BerSzamlaszam"), QStringLiteral("recordID"), QStringLiteral("Kapcsolattartó"),
     QStringLiteral("BerOrszag"), QStringLiteral("UgyfelStatus")},
    OszlopRendezesTag{QStringLiteral("ArutulajOsszesitoForm"), QStringLiteral("DBGrid1")},
    KeresoKerdesTag{QStringLiteral("Kérem a cimaktározó nevét:"), QStringLiteral("Keresés (cég)névre"),
                    QStringLiteral("BerNev"), KeresoKerdesTag::Irany::Elso,
                    QStringLiteral("Nincs ilyen beraktározó-árutulajdonos! Keressen újra, vagy válasszon a listából!"),
                    Prompts::Icon::None, std::nullopt, true, false, KeresoKerdesTag::Feltetel::Sorok},
    KilepesLezarasTag{QStringLiteral("ArutulajOsszesitoForm"),
                      {{QStringLiteral("KeszletAdodc")}, {QStringLiteral("KivetAdodc")}, {QStringLiteral("Cimzett")},
                       {QStringLiteral("BevetAdodc")}}},
    QString(45, QLatin1Char(' ')) + QStringLiteral("Beszállítók")};

// The columns of the first list, also handed out by SorOszlopok. "Cikkszám", which some of the
// sort orders use, is not among them.
const QStringList kBevetOszlopok{
    QStringLiteral("MEGNEVEZES"), QStringLiteral("ARUKOD"), QStringLiteral("GKTIPUS"), QStringLiteral("MENNYISEG"),
    QStringLiteral("MENNY_EGYS"), QStringLiteral("NETTO"), QStringLiteral("AFA"), QStringLiteral("BRUTTO"),
    QStringLiteral("POLCSZAM"), QStringLiteral("ITJ"), QStringLiteral("ELADONEV"), QStringLiteral("ELADOIRSZ"),
    QStringLiteral("ELADOSZEKH"), QStringLiteral("ELADOCIM"), QStringLiteral("ELADOADOSZ"), QStringLiteral("BESZERZAR"),
    QStringLiteral("OSSZBESZER"), QStringLiteral("AFABESZ"), QStringLiteral("BEDATUM"), QStringLiteral("RECORDID"),
    QStringLiteral("RAKTARISZAM"), QStringLiteral("ELADOEUADOSZAM"), QStringLiteral("SZAMLASZAM"),
    QStringLiteral("EVSZAM"), QStringLiteral("PENZNEM"), QStringLiteral("ELADOORSZAG"),
    QStringLiteral("BANKSZAMLASZAM")};

// What is left of each goods code with an owner: his receipts less what
// was given back to him (to him only, whenever it was).
const QString kKeszletOszlop = QStringLiteral(
    "sum(MENNYISEG) - (SELECT coalesce(sum(k.MENNYISEG), 0) FROM KIVET AS k "
    "WHERE k.VEVONEV = BEVET.ELADONEV AND k.ARUKOD = BEVET.ARUKOD)");

// The value of one line: the price column named by the caller times the quantity, so a price of
// 250 and a quantity of 4 give 1000. The sum on screen after a double-click takes NETTO, the
// printed one BESZERZAR.
double nettoErtek(const db::Recordset& rs, const char* szorzando)
{
    return NullbolSzam(rs, QLatin1String(szorzando)) * NullbolSzam(rs, QStringLiteral("MENNYISEG"));
}

// Keeps widgets hidden while a list is refilled, and shows them again on
// every way out.
struct Elrejtve {
    // The loop goes over the member, because the parameter has been moved from by then.
    explicit Elrejtve(QList<QWidget*> w) : widgetek(std::move(w))
    {
        for (QWidget* x : widgetek)
            x->hide();
    }
    // Shows each widget whether or not it was visible before. Visszavetel and Keszlet rely on this
    // to bring back the grids that Beszallitasok may have left hidden.
    ~Elrejtve()
    {
        for (QWidget* x : widgetek)
            x->show();
    }
    QList<QWidget*> widgetek;
};
} // namespace

namespace arutulaj {

namespace {
using F = CsoportOszlop::Fajta;
const QString kBevet = QStringLiteral("BEVET");
const QString kKivet = QStringLiteral("KIVET");
const CsoportOszlop kMennyiseg{F::Osszesites, QStringLiteral("sum(MENNYISEG)"), QStringLiteral("Mennyiség")};
// Multiplied line by line before summing, since the price may differ between receipts: 2 at 100
// and 3 at 120 give 560.
const CsoportOszlop kNettoertek{F::Osszesites, QStringLiteral("sum(BESZERZAR * MENNYISEG)"), QStringLiteral("Nettóérték")};
// A group can hold several names for one goods code, so one of them, the last, has to be chosen.
// The columns taken as Elso below are grouping keys and have the same value throughout a group.
const CsoportOszlop kMegnevezes{F::Utolso, QStringLiteral("MEGNEVEZES"), QStringLiteral("Megnevezés")};
const CsoportOszlop kArukod{F::Elso, QStringLiteral("ARUKOD"), QStringLiteral("Árukód")};
const CsoportOszlop kTulajdonos{F::Elso, QStringLiteral("ELADONEV"), QStringLiteral("Árutulajdonos")};
const CsoportOszlop kKiszallito{F::Elso, QStringLiteral("VEVONEV"), QStringLiteral("Kiszállító")};
// The deduction stands outside the sum, so it counts once for a group: receipts of 10 and 5 with 4
// given back leave 11. The coalesce turns a missing give-back into 0, without which the whole
// difference would be Null. This constant copies kKeszletOszlop, so it has to be defined after it.
const CsoportOszlop kKeszlet{F::Osszesites, kKeszletOszlop, QStringLiteral("Mennyiség")};
// The groups are formed by name and goods code. The queries for one owner are ordered by kKod, as
// the condition already fixes the name; those for all owners use both keys.
const QStringList kTulajKod{QStringLiteral("ELADONEV"), QStringLiteral("ARUKOD")};
const QStringList kVevoKod{QStringLiteral("VEVONEV"), QStringLiteral("ARUKOD")};
const QStringList kKod{QStringLiteral("ARUKOD")};
} // namespace

// Single receipt lines, not grouped. The values fill the question marks of the condition in order,
// so both lists must be changed together.
db::Source Sorok(const QString& feltetel, const QVariantList& ertekek, const QList<db::SortKey>& rend)
{
    return db::Source{kBevet, feltetel, ertekek, rend};
}

QStringList SorOszlopok()
{
    return kBevetOszlopok;
}

// The form sums this result by column position: ARUKOD is 0, the quantity 1 and the net value 2.
// The optional date comes after these and does not shift them; a new column must not go in front
// either.
QString Beszallitasok(const QString& feltetel, bool datum)
{
    QList<CsoportOszlop> o{kArukod, kMennyiseg, kNettoertek, kMegnevezes};
    if (datum)
        o << CsoportOszlop{F::Utolso, QStringLiteral("BEDATUM"), QStringLiteral("Bevételezve"), true};
    o << kTulajdonos;
    return CsoportLekerdezes(kBevet, o, feltetel, kTulajKod, kKod);
}

// In KIVET the owner stands as the recipient, so the condition and the groups go by VEVONEV where
// the receipts use ELADONEV.
QString Visszavetel(const QString& feltetel, bool datum)
{
    QList<CsoportOszlop> o{kArukod, kMennyiseg, kNettoertek, kKiszallito, kMegnevezes};
    if (datum)
        o << CsoportOszlop{F::Utolso, QStringLiteral("KIDATUM"), QStringLiteral("Kiadva"), true};
    return CsoportLekerdezes(kKivet, o, feltetel, kVevoKod, kKod);
}

// Built on the receipts: goods without a receipt that meets the condition get no line, even if
// KIVET knows them. The condition does not reach into the subquery, which deducts all give-backs
// to the owner.
QString Keszlet(const QString& feltetel)
{
    return CsoportLekerdezes(kBevet, {kKeszlet, {F::Elso, QStringLiteral("ELADONEV"), QStringLiteral("ELADONEV")},
                                      {F::Elso, QStringLiteral("ARUKOD"), QStringLiteral("ARUKOD")}},
                             feltetel, kTulajKod, kKod);
}

// All receipt lines without a condition, sorted so that those of one owner, and within them those
// of one goods code, stand together.
db::Source MindenSor()
{
    return Sorok({}, {}, {db::SortKey{QStringLiteral("ELADONEV")}, db::SortKey{QStringLiteral("ARUKOD")},
                          db::SortKey{QStringLiteral("Cikkszám")}, db::SortKey{QStringLiteral("MEGNEVEZES")}});
}

// Here the quantity comes first and the net value is column 1, not 2 as in Beszallitasok;
// MindenAdatra reads it by that position.
QString MindenBeszallitas()
{
    return CsoportLekerdezes(kBevet, {kMennyiseg, kNettoertek, kMegnevezes, kTulajdonos, kArukod}, {}, kTulajKod, kTulajKod);
}

// The counterpart over KIVET, grouped and ordered by recipient and goods code, again without a
// date limit.
QString MindenVisszavetel()
{
    return CsoportLekerdezes(kKivet, {kMennyiseg, kNettoertek, kKiszallito, kMegnevezes, kArukod}, {}, kVevoKod, kVevoKod);
}

QString MindenKeszlet()
{
    // No order of its own: the groups' order, by owner and goods code.
    return CsoportLekerdezes(kBevet, {kKeszlet, {F::Elso, QStringLiteral("ELADONEV"), QStringLiteral("ELADONEV")},
                                      {F::Elso, QStringLiteral("ARUKOD"), QStringLiteral("ARUKOD")}},
                             {}, kTulajKod, kTulajKod);
}

} // namespace arutulaj

// Sets up the widgets alone. The lists and the connections follow in letrehozas.
ArutulajOsszesitoForm::ArutulajOsszesitoForm(QWidget* parent)
    : OsszesitoAblak(kTerv, parent), ui(std::make_unique<Ui::ArutulajOsszesitoForm>())
{
    ui->setupUi(this);
    for (QLabel* l : {ui->DataGrid1Cim, ui->DataGrid2Cim, ui->DataGrid3Cim, ui->DataGrid4Cim})
        forms::ekezetHely(l); // their capitals' accents
    setFixedSize(size());
}

// Defined here and not in the class, because the unique_ptr needs the complete Ui type to delete
// it, and that type is known in this file.
ArutulajOsszesitoForm::~ArutulajOsszesitoForm() = default;

// Creates the four lists and ties the buttons and menu items to their commands.
void ArutulajOsszesitoForm::letrehozas()
{
    SetQui(1);
    m_partnerek->bind(ui->Text1, QStringLiteral("recordID"));
    partnerVezerlok({ui->DBGrid1, ui->keres, ui->Cimzett, ui->Text2, ui->Label12});
    // The one list that is given fixed columns. The three grouped lists are given none, since
    // their queries differ in columns, for example by the date that appears while the switch is
    // on.
    CegKivetAdodc = mozgasLista(QStringLiteral("CegKivetAdodc"), ui->DataGrid1, ui->CegKivetAdodc,
                                QString(60, QLatin1Char(' ')) + QStringLiteral("Bevétek"), kBevetOszlopok);
    BevetAdodc = mozgasLista(QStringLiteral("BevetAdodc"), ui->DataGrid2, ui->BevetAdodc,
                             QString(40, QLatin1Char(' ')) + QStringLiteral("Összesített beszállítások"));
    KivetAdodc = mozgasLista(QStringLiteral("KivetAdodc"), ui->DataGrid3, ui->KivetAdodc,
                             QString(40, QLatin1Char(' ')) + QStringLiteral("Összesített kiszállítások"));
    KeszletAdodc = mozgasLista(QStringLiteral("KeszletAdodc"), ui->DataGrid4, ui->KeszletAdodc,
                               QString(50, QLatin1Char(' ')) + QStringLiteral("Készletek"));

    // The owner list rests on light yellow, and turns light cyan with the focus.
    DobozRutinok::telepit(this, {Doboz(ui->DBGrid1).nyugalmiSzinnel(szinek::vilagosSarga())})->alaphelyzet();
    // Without these two registrations eventFilter would not see the keys in the owner list or the
    // focus leaving the end date.
    ui->DBGrid1->installEventFilter(this);
    ui->DTPicker2->installEventFilter(this);

    connect(ui->DBGrid1, &QTableView::doubleClicked, this, &ArutulajOsszesitoForm::SorEsemeny);
    forms::parancs(ui->Command1, &QPushButton::clicked, this, &ArutulajOsszesitoForm::MindenAdatra);
    forms::parancs(ui->Command2, &QPushButton::clicked, this, &ArutulajOsszesitoForm::Beszallitasok);
    forms::parancs(ui->Command3, &QPushButton::clicked, this, &ArutulajOsszesitoForm::Visszavetel);
    forms::parancs(ui->Command4, &QPushButton::clicked, this, &ArutulajOsszesitoForm::Keszlet);
    forms::parancs(ui->Command5, &QPushButton::clicked, this, &ArutulajOsszesitoForm::DatumSzuro);
    forms::parancs(ui->CimzettNyom, &QAction::triggered, this, &ArutulajOsszesitoForm::ArutulajNyomtatas);
    forms::parancs(ui->Kilepes, &QAction::triggered, this, &ArutulajOsszesitoForm::Kilepes);
}

// Puts the window into its resting state: no owner remembered, date switch off, today in both
// pickers, the four lists visible and practically empty.
void ArutulajOsszesitoForm::betoltes()
{
    kozepre();
    // No value means that nothing has been queried yet, and the print then names the current
    // owner. An empty list means something else: the lines of all owners.
    m_tulajSor.reset();
    const QDate ma = Services::clock().today();
    for (QDateEdit* p : {ui->DTPicker1, ui->DTPicker2}) {
        p->setDate(ma);
        // The pickers are disabled to match the "off" caption set just below; DatumSzuro later
        // changes the caption and both pickers together as well.
        p->setEnabled(false);
    }
    ui->Command5->setText(kKi);
    ui->Label12->setText(kNyugalmi);
    // Beszallitasok can leave the third and fourth grid hidden, so they are shown again here.
    for (QWidget* w : {ui->DataGrid1, ui->DataGrid2, ui->DataGrid3, ui->DataGrid4})
        w->show();
    Services::prompts().setBusy(false);
    // The lines of an owner named "***" or of an empty owner or recipient
    // name, normally none.
    const db::Source ures = arutulaj::Sorok(QStringLiteral("ELADONEV = ''"), {}, {});
    // If the lists cannot be connected to their sources, the window closes instead of standing
    // there without data.
    if (!adatkapcsolatok({{CegKivetAdodc, arutulaj::Sorok(QStringLiteral("ELADONEV = '***'"), {},
                                                          {db::SortKey{QStringLiteral("ELADONEV")}})},
                          {BevetAdodc, ures},
                          {KivetAdodc, db::Source{QStringLiteral("KIVET"), QStringLiteral("VEVONEV = ''"), {}, {}}},
                          {KeszletAdodc, ures}}))
        bezaras();
}

// Without owners there is nothing to select, so a message ends the method; otherwise the selection
// starts at the first owner.
void ArutulajOsszesitoForm::aktiv()
{
    auto& prompts = Services::prompts();
    prompts.setBusy(false);
    if (sorok() == 0) {
        prompts.beep();
        prompts.message(QStringLiteral("Nincs felvéve beraktározó-árutulajdonos!"), ertekek().ProgramAzonosito,
                        Prompts::Icon::None);
        return;
    }
    prompts.setBusy(true);
    m_partnerek->moveFirst();
    prompts.setBusy(false);
}

bool ArutulajOsszesitoForm::eventFilter(QObject* o, QEvent* e)
{
    // A key in the owner list may move the selection, and the sum shown would then belong to
    // someone else, so the label goes back to its resting text.
    if (o == ui->DBGrid1 && (e->type() == QEvent::KeyPress || e->type() == QEvent::KeyRelease))
        osszegAlaphelyzet(kNyugalmi);
    // Leaving the end date pulls a later start date back to it: from the 10th to the 3rd becomes
    // from the 3rd to the 3rd, so that the range is not empty by mistake.
    if (o == ui->DTPicker2 && e->type() == QEvent::FocusOut && ui->DTPicker1->date() > ui->DTPicker2->date())
        ui->DTPicker1->setDate(ui->DTPicker2->date());
    // Nothing is swallowed above: the base class gets the event in each case and decides about it.
    return OsszesitoAblak::eventFilter(o, e);
}

// The switch has no variable of its own; a caption other than kKi counts as on.
bool ArutulajOsszesitoForm::datumBe() const
{
    return ui->Command5->text() != kKi;
}

ArutulajOsszesitoForm::Feltetel ArutulajOsszesitoForm::tulajFeltetel(const QString& nevOszlop,
                                                                      const QString& datumOszlop) const
{
    // The column names go into the SQL text, as a parameter can stand for a value only; the
    // owner's name and the dates are bound. The values must keep the order of the question marks:
    // name, start, end.
    Feltetel f{nevOszlop + QStringLiteral(" = ?"), {partnerNev()}};
    if (datumBe()) {
        // Both days count; the dates are stored as "YYYY-MM-DD".
        f.sql += QStringLiteral(" AND %1 >= ? AND %1 <= ?").arg(datumOszlop);
        // In ISO form the text order is also the date order, so plain comparison works. With the
        // same day in both pickers, the lines of that day are found.
        f.ertekek << ui->DTPicker1->date().toString(Qt::ISODate) << ui->DTPicker2->date().toString(Qt::ISODate);
    }
    return f;
}

void ArutulajOsszesitoForm::tulajMegjegyzese()
{
    // Called right after the first list was filled with the selected owner's lines, so that the
    // remembered name and the lines belong together.
    m_tulajSor = PartnerCellak(m_partnerek->rs(), QStringLiteral("Ber"));
}

void ArutulajOsszesitoForm::SorEsemeny()
{
    // Fills the first list alone and shows the sum of its lines; the three grouped lists keep what
    // they held.
    parancs([this] {
        if (sorok() == 0)
            return;
        // With the date switch on, the owner's lines within the range.
        const Feltetel f = tulajFeltetel(QStringLiteral("ELADONEV"), QStringLiteral("BEDATUM"));
        lekerdezes(*CegKivetAdodc, arutulaj::Sorok(f.sql, f.ertekek, {}));
        tulajMegjegyzese();
        // Declared outside the block so that the sum outlives it. At the block's end the grid
        // appears again, before the sum is written out.
        double osszeg = 0.0;
        {
            const Elrejtve rejtve({ui->DataGrid1});
            osszeg = osszegzes(*CegKivetAdodc, [](const db::Recordset& rs) { return nettoErtek(rs, "NETTO"); });
        }
        osszegKiiras(osszeg);
    });
}

void ArutulajOsszesitoForm::Beszallitasok()
{
    parancs([this] {
        Services::prompts().setBusy(true);
        const Feltetel f = tulajFeltetel(QStringLiteral("ELADONEV"), QStringLiteral("BEDATUM"));
        // Covers the two grids refilled here. The third and fourth are not in it, so hiding them
        // further down lasts beyond this command.
        const Elrejtve rejtve({ui->DataGrid1, ui->DataGrid2});
        QList<db::SortKey> rend{db::SortKey{QStringLiteral("ARUKOD")}, db::SortKey{QStringLiteral("Cikkszám")},
                                db::SortKey{QStringLiteral("MEGNEVEZES")}};
        // The date is a sort key only while the switch is on, in step with the date column of the
        // grouped list.
        if (datumBe())
            rend << db::SortKey{QStringLiteral("BEDATUM")};
        lekerdezes(*CegKivetAdodc, arutulaj::Sorok(f.sql, f.ertekek, rend));
        tulajMegjegyzese();
        // Uses the same condition and values as the line list above, so both show the same
        // receipts, once singly and once grouped.
        lekerdezes(*BevetAdodc, arutulaj::Beszallitasok(f.sql, datumBe()), f.ertekek);
        // When the owner has no receipts, the other two grids are hidden as well. Visszavetel,
        // Keszlet and a new betoltes each bring theirs back.
        if (BevetAdodc->rs().recordCount() == 0) {
            ui->DataGrid3->hide();
            ui->DataGrid4->hide();
        }
        // Column 2 is the net value of a group in arutulaj::Beszallitasok.
        osszegKiiras(osszegzes(*BevetAdodc, [](const db::Recordset& rs) { return NullbolSzam(rs.value(2)).szam(); }));
    });
}

void ArutulajOsszesitoForm::Visszavetel()
{
    parancs([this] {
        Services::prompts().setBusy(true);
        // The selected owner is looked for as the recipient, and the range applies to the date of
        // issue. The first list stays untouched, so the remembered owner does not change either.
        const Feltetel f = tulajFeltetel(QStringLiteral("VEVONEV"), QStringLiteral("KIDATUM"));
        const Elrejtve rejtve({ui->DataGrid3});
        lekerdezes(*KivetAdodc, arutulaj::Visszavetel(f.sql, datumBe()), f.ertekek);
    });
}

void ArutulajOsszesitoForm::Keszlet()
{
    parancs([this] {
        Services::prompts().setBusy(true);
        // With the date switch on, the range limits the receipts that are counted, while the
        // give-backs are deducted whatever their date.
        const Feltetel f = tulajFeltetel(QStringLiteral("ELADONEV"), QStringLiteral("BEDATUM"));
        const Elrejtve rejtve({ui->DataGrid4});
        lekerdezes(*KeszletAdodc, arutulaj::Keszlet(f.sql), f.ertekek);
    });
}

void ArutulajOsszesitoForm::MindenAdatra()
{
    parancs([this] {
        auto& prompts = Services::prompts();
        prompts.setBusy(false);
        prompts.beep();
        // Any answer but Yes leaves before a list is touched, so the earlier results and the
        // remembered owner stay as they were.
        if (prompts.ask(QStringLiteral("Biztosan kéri az adatok teljeskörű lekérdezését?"),
                        QStringLiteral("FIGYELEM! A lekérdezés hosszú ideig is eltarthat!"), Prompts::Buttons::YesNo,
                        Prompts::Icon::Warning)
            != Prompts::Answer::Yes)
            return;
        prompts.setBusy(true);
        // The selected owner and the date switch play no part from here on: the four queries take
        // no condition.
        lekerdezes(*CegKivetAdodc, arutulaj::MindenSor());
        // Every owner's lines: the print names no owner over them.
        m_tulajSor = QStringList();
        lekerdezes(*BevetAdodc, arutulaj::MindenBeszallitas());
        lekerdezes(*KivetAdodc, arutulaj::MindenVisszavetel());
        lekerdezes(*KeszletAdodc, arutulaj::MindenKeszlet());
        // Column 1 here, because arutulaj::MindenBeszallitas starts with the quantity and not with
        // the goods code.
        osszegKiiras(osszegzes(*BevetAdodc, [](const db::Recordset& rs) { return NullbolSzam(rs.value(1)).szam(); }));
    });
}

void ArutulajOsszesitoForm::DatumSzuro()
{
    // Worked out before the caption changes, since datumBe reads the caption. Switching runs no
    // query; the lists follow with the next command.
    const bool be = !datumBe();
    ui->Command5->setText(be ? kBe : kKi);
    ui->DTPicker1->setEnabled(be);
    ui->DTPicker2->setEnabled(be);
    // Comes after the enabling, because a disabled picker cannot take the focus.
    if (be)
        ui->DTPicker1->setFocus();
}

void ArutulajOsszesitoForm::ArutulajNyomtatas()
{
    nyomtatas([this] {
        auto& prompts = Services::prompts();
        prompts.setBusy(true);
        // Has to come before the owner's cells are read below: value_or evaluates its argument
        // even when an owner is remembered, so the partner row is read either way.
        if (sorok() == 0) {
            prompts.setBusy(false);
            prompts.beep();
            prompts.message(QStringLiteral("Nincs nyomtatandó adat!"), QStringLiteral("FIGYELEM!"),
                            Prompts::Icon::Information);
            return;
        }
        auto& lap = forms::Ablakok::peldany<ArutulajOsszNyomFormX>();
        // The owner whose lines are printed; before any query, the current one.
        const QStringList tulaj = m_tulajSor.value_or(PartnerCellak(m_partnerek->rs(), QStringLiteral("Ber")));
        // Describes the print job for LaponkentiNyomtatas: which list supplies the lines, which
        // form takes them, and callbacks for the title, the owner's heading, each line and the
        // last page.
        LaponkentiLista tag;
        tag.ablak = this;
        tag.lista = CegKivetAdodc;
        tag.lap = &lap;
        tag.elsoSortol = true;
        tag.elsoHely = 2;
        tag.uresLap = true;
        tag.megallasUtolsoSoron = true;
        tag.cim = [](int) { return QStringLiteral("BESZÁLLÍTÓ"); };
        // Holds its own copy of the owner's cells, so the heading does not depend on the selection
        // while the pages are made.
        tag.fejSor = [tulaj] { return tulaj; };
        // Four cells for each line: name, quantity, unit and purchase price. Their order has to
        // match the places on the printed form.
        tag.sor = [](const db::Recordset& rs) {
            return QStringList{NullbolSzoveg(rs, QStringLiteral("MEGNEVEZES")),
                               NullbolSzam(rs, QStringLiteral("MENNYISEG")).szoveg(),
                               NullbolSzoveg(rs, QStringLiteral("MENNY_EGYS")),
                               NullbolSzam(rs, QStringLiteral("BESZERZAR")).szoveg()};
        };
        // Writes the closing line with today's date and the total. With an empty list it writes
        // nothing, so no total of zero appears on the blank form.
        tag.utolsoLap = [this, &lap] {
            if (CegKivetAdodc->rs().recordCount() == 0)
                return;
            // The net purchase value of the lines: price times quantity.
            const double osszeg =
                osszegzes(*CegKivetAdodc, [](const db::Recordset& rs) { return nettoErtek(rs, "BESZERZAR"); });
            lap.felirat(QStringLiteral("Label140"),
                        QStringLiteral("Kiadva: ") + regionalis::datumSzoveg(Services::clock().today())
                            + QStringLiteral("   Összesen nettó beszerzés: ") + OsszegSzoveg(osszeg)
                            + QStringLiteral(" .-"));
        };
        // Started last, once the description is complete.
        LaponkentiNyomtatas(tag);
    });
}

void ArutulajOsszesitoForm::Kilepes()
{
    ablakElhagyasa();
}

} // namespace polvex
