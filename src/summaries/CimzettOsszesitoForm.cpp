/*
 * Shows the customers of kitarol.mdb with one customer's issue lines and turnover. letrehozas
 * wires the controls to their lists, and betoltes opens the data on that wiring, so it has to come
 * second. VevoForgalom takes the name of the current row, loads that customer's `KIVET` lines,
 * sums them and loads the same lines per article. It leaves the name in m_vasarlo, from which
 * VasarlasNyomtatas takes its title even after the user has moved to another customer. Moving in
 * the customer list only clears the displayed amount; the movement lists keep their lines until
 * the next computation.
 */
#include "summaries/CimzettOsszesitoForm.h"
#include "ui_CimzettOsszesitoForm.h"

#include "common/DobozRutinok.h"
#include "common/LaponkentiNyomtatas.h"
#include "common/PartnerLista.h"
#include "platform/desktop/Services.h"
#include "platform/forms/Ekezetek.h"
#include "platform/forms/DataControl.h"
#include "platform/forms/Vedelem.h"
#include "shell/MezoSegedek.h"
#include "shell/ProgramErtekek.h"
#include "shell/nyomtatas/NyomtatasiLapok.h"

#include <QEvent>
#include <QStyle>
#include <utility>

namespace polvex {

using desktop::Prompts;
using desktop::Services;

namespace {
const QString kNyugalmi = QStringLiteral("Nettó forgalom mindösszesen:");

const QString kKivet = QStringLiteral("KIVET");

// The plan that the base class works from: file, table, columns, sorting, search and leaving.
// `CimNev` counts twice, as the column searched and as the one bound to the name box, so it also
// decides which name VevoForgalom looks up in `KIVET`.
const OsszesitoTerv kTerv{
    QStringLiteral("kitarol.mdb"),
    QStringLiteral("Címzett"),
    {QStringLiteral("CimNev"), QStringLiteral("CimIrszam"), QStringLiteral("CimSzekhely"), QStringLiteral("CimCim"),
     QStringLiteral("CimTelefon"), QStringLiteral("CimFax"), QStringLiteral("CimMobil"), QStringLiteral("CimAdoszam"),
     QStringLiteral("CimSzamlaszam"), QStringLiteral("recordID"), QStringLiteral("Kapcsolattartó"),
     QStringLiteral("CimOrszag"), QStringLiteral("SzamlazasSzekhelye"), QStringLiteral("SzamlazasIrszama"),
     QStringLiteral("SzamlazasCime"), QStringLiteral("VevoKodja"), QStringLiteral("JOVEDEKENG"),
     QStringLiteral("ETK_SZAM")},
    OszlopRendezesTag{QStringLiteral("CimzettOsszesitoForm"), QStringLiteral("DBGrid1"), true},
    KeresoKerdesTag{QStringLiteral("Kérem az ügyfél nevét:"), QStringLiteral("Keresés (cég)névre"),
                    QStringLiteral("CimNev"), KeresoKerdesTag::Irany::Elso,
                    QStringLiteral("Nincs ilyen név! Keressen újra, vagy válasszon a listából!"),
                    Prompts::Icon::None, std::nullopt, true, false, KeresoKerdesTag::Feltetel::Sorok},
    KilepesLezarasTag{QStringLiteral("CimzettOsszesitoForm"), {{QStringLiteral("Cimzett")}}},
    QString(45, QLatin1Char(' ')) + QStringLiteral("Címzettek, vevők")};
} // namespace

namespace cimzett {

db::Source Vasarlasok(const QString& vevo)
{
    // The lines are tied to the customer by the text of the name, not by `recordID`: customers of
    // the same name share their lines, and a renamed customer no longer finds the lines issued
    // under the old name. The name travels as a value, so an apostrophe in it does not disturb the
    // statement.
    return db::Source{kKivet, QStringLiteral("VEVONEV = ?"), {vevo}, {}};
}

QStringList VasarlasOszlopok()
{
    // The snapshot loads only these columns. VevoForgalom reads `NETTO` and `MENNYISEG` from it,
    // and the print also reads `MEGNEVEZES`, `ARUKOD`, `BRUTTO` and `KIDATUM`; none of these may
    // be dropped, even if the grid could do without it.
    return {QStringLiteral("MEGNEVEZES"), QStringLiteral("ARUKOD"),   QStringLiteral("GKTIPUS"),  QStringLiteral("MENNYISEG"),
            QStringLiteral("MENNY_EGYS"), QStringLiteral("NETTO"),    QStringLiteral("AFA"),      QStringLiteral("BRUTTO"),
            QStringLiteral("POLCSZAM"),   QStringLiteral("ITJ"),      QStringLiteral("VEVONEV"),  QStringLiteral("VEVOIRSZ"),
            QStringLiteral("VEVOSZEKH"),  QStringLiteral("VEVOCIM"),  QStringLiteral("VEVOADOSZ"), QStringLiteral("BESZERZAR"),
            QStringLiteral("AFABESZ"),    QStringLiteral("KIDATUM"),  QStringLiteral("ARRES"),    QStringLiteral("ENGEDMENY")};
}

QString Cikkenkent()
{
    using F = CsoportOszlop::Fajta;
    // Two lines of one article with quantities 3 and 5 become one row with 8 under "készletben".
    // The condition already leaves a single name, so grouping by `VEVONEV` as well splits no
    // article. The one "?" takes the name that VevoForgalom passes.
    return CsoportLekerdezes(kKivet,
                             {{F::Elso, QStringLiteral("MEGNEVEZES"), QStringLiteral("MEGNEVEZES")},
                              {F::Osszesites, QStringLiteral("sum(MENNYISEG)"), QStringLiteral("készletben")},
                              {F::Osszesites, QStringLiteral("sum(BESZERZAR)"), QStringLiteral("beszerzés")},
                              {F::Utolso, QStringLiteral("VEVONEV"), QStringLiteral("eladonév")}},
                             QStringLiteral("VEVONEV = ?"), {QStringLiteral("MEGNEVEZES"), QStringLiteral("VEVONEV")},
                             {QStringLiteral("MEGNEVEZES")});
}

} // namespace cimzett

CimzettOsszesitoForm::CimzettOsszesitoForm(QWidget* parent)
    : OsszesitoAblak(kTerv, parent), ui(std::make_unique<Ui::CimzettOsszesitoForm>())
{
    ui->setupUi(this);
    forms::ekezetHely(ui->DataGrid1Cim); // its capitals' accents
    // The phone and number boxes show the longest value their columns hold
    // whole: the digits of 15 characters, of 25 for the bank account.
    for (const auto& [doboz, hossz] : {std::pair{ui->Text6, 15}, {ui->Text7, 15}, {ui->Text8, 15}, {ui->Text9, 15}, {ui->Text10, 25}}) {
        // The frame on both sides plus 4 pixels come on top of the text width; without them the
        // digits would fill the minimum width and the frame would cut into them.
        const int keret = 2 * doboz->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, doboz) + 4;
        doboz->setMinimumWidth(doboz->fontMetrics().horizontalAdvance(QString(hossz, QLatin1Char('0'))) + keret);
    }
    // Comes after the minimum widths are set, and from here on the user cannot resize the window.
    setFixedSize(size());
}

// Defined here because the header only declares the Ui class, and unique_ptr needs the complete
// type to delete it.
CimzettOsszesitoForm::~CimzettOsszesitoForm() = default;

void CimzettOsszesitoForm::letrehozas()
{
    SetQui(1);
    const QList<QPair<QLineEdit*, const char*>> dobozok{
        {ui->Text1, "recordID"},          {ui->Text3, "CimIrszam"},         {ui->Text4, "CimSzekhely"},
        {ui->Text5, "CimCim"},            {ui->Text6, "CimTelefon"},        {ui->Text7, "CimFax"},
        {ui->Text8, "CimMobil"},          {ui->Text9, "CimAdoszam"},        {ui->Text10, "CimSzamlaszam"},
        {ui->Text11, "Kapcsolattartó"},   {ui->Text12, "SzamlazasSzekhelye"}, {ui->Text13, "SzamlazasIrszama"},
        {ui->Text14, "SzamlazasCime"},    {ui->Text15, "VevoKodja"}};
    // `Text2` is missing from the table above because partnerVezerlok binds it as the name box.
    // The field names go through fromUtf8, since `Kapcsolattartó` has an accented letter that a
    // Latin-1 reading would spoil.
    for (const auto& [doboz, mezo] : dobozok)
        m_partnerek->bind(doboz, QString::fromUtf8(mezo));
    m_partnerek->bind(ui->Label14, QStringLiteral("CimOrszag"));
    partnerVezerlok({ui->DBGrid1, ui->keres, ui->Cimzett, ui->Text2, ui->Label12});
    CegKivetAdodc = mozgasLista(QStringLiteral("CegKivetAdodc"), ui->DataGrid1, ui->CegKivetAdodc,
                                QString(66, QLatin1Char(' ')) + QStringLiteral("Kivétek"),
                                cimzett::VasarlasOszlopok());
    // No column list is given, so this grid shows whatever columns its query returns, here those
    // named in Cikkenkent.
    KeszletAdodc = mozgasLista(QStringLiteral("KeszletAdodc"), ui->DataGrid2, ui->KeszletAdodc,
                               QString(49, QLatin1Char(' ')) + QStringLiteral("Forgalom"));
    ui->Command1->setIcon(style()->standardIcon(QStyle::SP_MediaPlay));

    // The focus colour while the list has the focus, the window colour after
    // (it opens on its light-yellow design ground).
    m_dobozok = DobozRutinok::telepit(this, {Doboz(ui->DBGrid1)});
    // The key events of the list reach eventFilter only through this; the base class does the same
    // for the search control.
    ui->DBGrid1->installEventFilter(this);

    forms::parancs(ui->Command1, &QPushButton::clicked, this, &CimzettOsszesitoForm::VevoForgalom);
    // The displayed amount belongs to the customer computed last, so a click on a row replaces it
    // with the bare caption until the next double-click or button press.
    connect(ui->DBGrid1, &QTableView::clicked, this, [this] { osszegAlaphelyzet(kNyugalmi); });
    connect(ui->DBGrid1, &QTableView::doubleClicked, this, &CimzettOsszesitoForm::VevoForgalom);
    forms::parancs(ui->CimzettNyom, &QAction::triggered, this, &CimzettOsszesitoForm::CimzettNyomtatas);
    forms::parancs(ui->VevoVasarlasai, &QAction::triggered, this, &CimzettOsszesitoForm::VasarlasNyomtatas);
    forms::parancs(ui->Kilepes, &QAction::triggered, this, &CimzettOsszesitoForm::Kilepes);
}

void CimzettOsszesitoForm::betoltes()
{
    kozepre();
    m_dobozok->alaphelyzet();
    FokuszSzinezes(ui->DBGrid1, szinek::vilagosSarga());
    // Forgets the customer of an earlier opening, whose lines the lists are about to lose.
    m_vasarlo.reset();
    ui->Label12->setText(QStringLiteral("Nettó forgalom (vásárlás) mindösszesen:"));
    // Both lists open on a name that is meant to match no line, so the grids are attached to real,
    // empty results before the first computation.
    if (!adatkapcsolatok({{CegKivetAdodc, db::Source{kKivet, QStringLiteral("VEVONEV = '***'"), {},
                                                     {db::SortKey{QStringLiteral("VEVONEV")}}}},
                          {KeszletAdodc, db::Source{kKivet, QStringLiteral("MEGNEVEZES = '***'"), {}, {}}}})) {
        // adatkapcsolatok has already told the user the reason, so the window just closes; going
        // on would use lists that may not be open.
        bezaras();
        return;
    }
    m_partnerek->moveFirst();
    Services::prompts().setBusy(false);
}

void CimzettOsszesitoForm::aktiv()
{
    // Each activation returns to the first customer. The base class does not call this while a
    // print runs, as it would move the row under the print.
    if (sorok() > 0)
        m_partnerek->moveFirst();
    Services::prompts().setBusy(false);
}

bool CimzettOsszesitoForm::eventFilter(QObject* o, QEvent* e)
{
    // Any key counts, not only the arrows. The event is not consumed: it goes on to the base
    // class, which handles the search control, and then to the grid.
    if (o == ui->DBGrid1 && (e->type() == QEvent::KeyPress || e->type() == QEvent::KeyRelease))
        osszegAlaphelyzet(kNyugalmi);
    return OsszesitoAblak::eventFilter(o, e);
}

void CimzettOsszesitoForm::VevoForgalom()
{
    parancs([this] {
        auto& prompts = Services::prompts();
        // Without customers there is no name to look up; the lists and the amount stay as they
        // are.
        if (sorok() == 0)
            return;
        prompts.setBusy(true);
        const QString nev = partnerNev();
        lekerdezes(*CegKivetAdodc, cimzett::Vasarlasok(nev));
        // Set only after the query has succeeded: if it fails, m_vasarlo still names the customer
        // computed before.
        m_vasarlo = nev;
        // The walk moves the grid's row: the grid is hidden meanwhile.
        ui->DataGrid1->hide();
        // Net unit price times quantity, summed over the lines: 3 pieces at 200 and 2 at 50 give
        // 700. A null price or quantity goes through NullbolSzam before the multiplication.
        const double osszeg = osszegzes(*CegKivetAdodc, [](const db::Recordset& rs) {
            return NullbolSzam(rs, QStringLiteral("NETTO")) * NullbolSzam(rs, QStringLiteral("MENNYISEG"));
        });
        ui->DataGrid1->show();
        // A customer without lines shows 0, never the total of the one before.
        osszegKiiras(osszeg);
        // Uses the same name as the lines above, held in `nev`, so both lists speak of one
        // customer.
        lekerdezes(*KeszletAdodc, cimzett::Cikkenkent(), {nev});
        prompts.setBusy(false);
    });
}

void CimzettOsszesitoForm::CimzettNyomtatas()
{
    nyomtatas([this] {
        LaponkentiLista tag = CimzettLista(*this, *m_partnerek);
        tag.uresIkon = Prompts::Icon::Warning;
        tag.vegenUres = true;
        // The print walks the customer list itself; konyvjelzovel brings the user back to the
        // customer he stood on.
        konyvjelzovel([&] { LaponkentiNyomtatas(tag); });
    });
}

void CimzettOsszesitoForm::VasarlasNyomtatas()
{
    nyomtatas([this] {
        LaponkentiLista tag;
        tag.ablak = this;
        tag.lista = CegKivetAdodc;
        tag.lap = &forms::Ablakok::peldany<VevoKivetNyomFormX>();
        tag.elsoSortol = true;
        tag.uresCim = QStringLiteral("FIGYELEM! Duplán kattintson a sorra!");
        // Before the first computation m_vasarlo is empty and the current customer's name stands
        // in. The title function captures its own copy of the name, so it does not depend on this
        // local variable.
        tag.uresIkon = Prompts::Icon::Information;
        // The title names the customer whose lines are printed.
        const QString vasarlo = m_vasarlo.value_or(partnerNev());
        tag.cim = [vasarlo](int) { return QStringLiteral("VEVŐ VÁSÁRLÁSAI: ") + vasarlo; };
        // Six cells for each line; their order has to agree with the columns of the page form.
        tag.sor = [](const db::Recordset& rs) {
            auto szam = [&](const char* mezo) { return NullbolSzam(rs, QLatin1String(mezo)).szoveg(); };
            return QStringList{NullbolSzoveg(rs, QStringLiteral("Megnevezes")), NullbolSzoveg(rs, QStringLiteral("ARUKOD")),
                               szam("MENNYISEG"), szam("NETTO"), szam("BRUTTO"),
                               NullbolDatum(rs, QStringLiteral("KIDATUM")).szoveg()};
        };
        konyvjelzovel([&] { LaponkentiNyomtatas(tag); });
    });
}

void CimzettOsszesitoForm::Kilepes()
{
    ablakElhagyasa();
}

} // namespace polvex
