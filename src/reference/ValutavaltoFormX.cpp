#include "reference/ValutavaltoFormX.h"
#include "ui_ValutavaltoFormX.h"

#include "common/Jogosultsag.h"
#include "shell/Regionalis.h"
#include "common/TablakMegnyitasa.h"
#include "platform/db/Criteria.h"
#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "platform/desktop/Services.h"
#include "platform/forms/Ekezetek.h"
#include "platform/forms/DataControl.h"
#include "platform/forms/RecordsetModel.h"
#include "reference/ArfolyamHet.h"
#include "reference/ValutaArfolyamForm.h"
#include "reference/ValutaEsEgysegTagok.h"
#include "shell/MezoSegedek.h"
#include "shell/ProgramErtekek.h"

#include <QHeaderView>
#include <functional>
#include <cmath>
#include <limits>
#include "platform/forms/Vedelem.h"

namespace polvex {

using desktop::Prompts;
using desktop::Services;

namespace {
const QString kMit = QStringLiteral("Mit");
const QString kMire = QStringLiteral("Mire");
const QString kEredmeny = QStringLiteral("Eredmény");
const QString kHuf = QStringLiteral("HUF");

// A rate row as the conversions read it.
struct ArfolyamSor {
    QVariant egyseg;
    QVariant deviza;
    QVariant arfolyam;
    QDate nap;
    QVariant het;
    QVariant ev;
};

// The rate rows as they are stored now, in stored order.
QList<ArfolyamSor> arfolyamSorok()
{
    QList<ArfolyamSor> sorok;
    const auto db = db::Database::open(QStringLiteral("betarol.mdb"));
    for (const QVariantList& r : db->query(QStringLiteral(
             "SELECT \"DevizaEgység\", \"DevizaNem\", \"Árfolyam\", \"Alkalmazás ideje\", \"Alkalmazás hete\", \"AlkalmazasEve\" "
             "FROM \"DevizaKeresk\" ORDER BY rowid")))
        sorok.append({r.at(0), r.at(1), r.at(2), db::fromStored(r.at(3), db::ColumnKind::Date).toDate(), r.at(4), r.at(5)});
    return sorok;
}

// The database's comparison of a currency code: letter case does not count.
bool azonosDeviza(const QVariant& deviza, const QString& kod)
{
    bool osszevetheto = false;
    return db::compareValues(deviza, kod, &osszevetheto) == 0 && osszevetheto;
}

// A whole number that fits a 16-bit unit.
std::optional<int> egyseg16(double v)
{
    if (!std::isfinite(v) || v != std::trunc(v) || v < std::numeric_limits<qint16>::min() || v > std::numeric_limits<qint16>::max())
        return std::nullopt;
    return int(v);
}

struct Ertek {
    double arfolyam = 0;
    int egyseg = 0;
};

// A side's rate and unit from its row; the forint is 1 for 1 whatever the
// row holds. Nothing when the row's rate or unit is empty or no number.
std::optional<Ertek> ertekeles(const ArfolyamSor& sor, const QString& kod)
{
    if (kod == kHuf)
        return Ertek{1.0, 1};
    bool ok = false;
    if (!sor.arfolyam.isValid() || sor.arfolyam.isNull())
        return std::nullopt;
    const double arfolyam = sor.arfolyam.toDouble(&ok);
    if (!ok || !sor.egyseg.isValid() || sor.egyseg.isNull())
        return std::nullopt;
    const double egyseg = sor.egyseg.toDouble(&ok);
    const auto e = ok ? egyseg16(egyseg) : std::nullopt;
    if (!e)
        return std::nullopt;
    return Ertek{arfolyam, *e};
}

// One unit of the first currency in units of the second, unrounded; nothing
// when a divisor is 0 or the quotient overflows.
std::optional<QString> eredmeny(const Ertek& mit, const Ertek& mire)
{
    if (mit.egyseg == 0 || mire.egyseg == 0 || mire.arfolyam == 0.0)
        return std::nullopt;
    const double q = (mit.arfolyam / mit.egyseg) / (mire.arfolyam / mire.egyseg);
    if (!std::isfinite(q))
        return std::nullopt;
    return regionalis::szamSzoveg(q);
}
} // namespace

struct ValutavaltoFormX::Idoszak {
    // The row the search starts from: the week's last or the day's first.
    std::function<std::optional<qsizetype>(const QList<ArfolyamSor>&, const QDate&)> kezdet;
    // A currency's row from there.
    std::function<const ArfolyamSor*(const QList<ArfolyamSor>&, qsizetype, const QString&)> keres;
    QString kerdes;         // no row for the period
    QString figyelmeztetes; // No to that question
    QString mitHiany;       // the from-currency not found
};

ValutavaltoFormX::ValutavaltoFormX(QWidget* parent)
    : forms::Ablak(parent), ui(std::make_unique<Ui::ValutavaltoFormX>()),
      m_parok(new forms::DataControl(QStringLiteral("ValutavaltData"), this)), m_lista(new forms::RecordsetModel(m_parok, this))
{
    ui->setupUi(this);
    forms::ekezetHely(ui->Label2); // its capitals' accents
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setFixedSize(size());

    m_lista->setColumns({kMit, kMire}, {kMit, kMire});
    m_lista->attach(ui->DBGrid1);
    ui->DBGrid1->setSelectionBehavior(QAbstractItemView::SelectItems);
    ui->DBGrid1->horizontalHeader()->setStretchLastSection(true);
    ui->DBGrid1->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                                 QAbstractItemView::AnyKeyPressed | QAbstractItemView::SelectedClicked);
    ui->ValutavaltData->setControl(m_parok);
    ui->ValutavaltData->setCaption(QStringLiteral("Átváltás"));
    RacsOszlopSzabalyFelszerel(ui->DBGrid1, valutaegyseg::ValutavaltoRacs);
    // A typed code that cannot be stored gets the save message; the table keeps the row as it was.
    forms::parancs(m_parok, &forms::DataControl::storeFailed, this, [](const db::DbError& e) { ZarolasKezeles(valutaegyseg::ValutavaltoZarolt, e); });

    forms::parancs(ui->DBGrid1, &QTableView::clicked, this, &ValutavaltoFormX::parFelirat);
    forms::parancs(ui->Command1, &QPushButton::clicked, this, &ValutavaltoFormX::ok);
    forms::parancs(ui->Command2, &QPushButton::clicked, this, &ValutavaltoFormX::hetiAtvaltas);
    forms::parancs(ui->Command3, &QPushButton::clicked, this, &ValutavaltoFormX::napiAtvaltas);
    forms::parancs(ui->Command4, &QPushButton::clicked, this, &ValutavaltoFormX::keziAtvaltas);
    forms::parancs(ui->ValUjSor, &QAction::triggered, this, &ValutavaltoFormX::ujSor);
    forms::parancs(ui->ValTorol, &QAction::triggered, this, &ValutavaltoFormX::torles);
    forms::parancs(ui->ArfolyamValt, &QAction::triggered, this, &ValutavaltoFormX::arfolyamAblak);
    forms::parancs(ui->Kilepes, &QAction::triggered, this, &ValutavaltoFormX::ablakElhagyasa);
}

ValutavaltoFormX::~ValutavaltoFormX() = default;

void ValutavaltoFormX::betoltes()
{
    kozepre();
    if (!TablakMegnyitasa(*this, [this] {
            m_parok->open(db::Database::open(QStringLiteral("parameter.mdb")), db::Source{QStringLiteral("Valutavalto"), {}, {}, {}});
        }))
        return;
    m_lista->setEditable(ertekek().jogszint() < 3);
    ui->DTPicker1->setDate(Services::clock().now().date());
    ui->Text1->setText(QStringLiteral("0"));
    ui->Text2->setText(QStringLiteral("0"));
    ui->Text3->setText(QStringLiteral("1"));
    ui->Text4->setText(QStringLiteral("1"));
    ui->Label2->setText(QStringLiteral("Átváltás ,-ról ,-ra"));
    for (QLabel* l : {ui->Label3, ui->Label6, ui->Label8})
        l->setText(kEredmeny);
}

std::optional<ValutavaltoFormX::Par> ValutavaltoFormX::kivalasztottPar() const
{
    if (!m_parok->isOpen() || m_parok->rs().recordCount() == 0)
        return std::nullopt;
    const db::Recordset& rs = m_parok->rs();
    return Par{NullbolSzoveg(rs, kMit), NullbolSzoveg(rs, kMire)};
}

void ValutavaltoFormX::parFelirat()
{
    const db::Recordset& rs = m_parok->rs();
    ui->Label2->setText(QStringLiteral("Átváltás ") + NullbolSzoveg(rs, kMit) + QStringLiteral(" -ról ") + NullbolSzoveg(rs, kMire) +
                        QStringLiteral(" - ra"));
}

// ---------------------------------------------------------------- the pairs

void ValutavaltoFormX::ok()
{
    if (!ModositasiJog(QStringLiteral("OK")) || !m_lista->storeOpenEdit())
        return;
    // The grid's current row is put into edit and stored; no current row
    // (after the last row was deleted) cannot be.
    db::Recordset& rs = m_parok->rs();
    ZarolasKezeles(valutaegyseg::ValutavaltoZarolt, [&] {
        rs.edit();
        try {
            rs.update();
        } catch (const db::DbError&) {
            rs.cancelUpdate();
            throw;
        }
    });
}

void ValutavaltoFormX::ujSor()
{
    if (!ModositasiJog(QStringLiteral("Új sor")) || !m_lista->storeOpenEdit())
        return;
    // A pair with both codes empty, stored at once; the user types the codes.
    m_parok->addRow();
}

void ValutavaltoFormX::torles()
{
    if (!ModositasiJog(valutaegyseg::ValutavaltoTorles.funkcio) || m_parok->rs().recordCount() == 0)
        return;
    if (!TorlesMegerositessel(valutaegyseg::ValutavaltoTorles))
        return;
    // Yes: the current row goes and the next one becomes current; after the
    // last row no row is current.
    if (!m_parok->rs().hasCurrentRow())
        ZarolasKezeles(valutaegyseg::ValutavaltoZarolt);
    else
        SorTorles(*m_parok, valutaegyseg::ValutavaltoZarolt);
    m_lista->reload();
}

// ---------------------------------------------------------------- conversions

bool ValutavaltoFormX::hianyzoArfolyam(const QString& kerdes, const QString& figyelmeztetes)
{
    // No rates for the week or the day: the rate window on request, and
    // no result either way.
    Prompts& prompts = Services::prompts();
    prompts.setBusy(false);
    prompts.beep();
    if (prompts.ask(kerdes, QStringLiteral("HIBA!"), Prompts::Buttons::YesNo, Prompts::Icon::Question) == Prompts::Answer::Yes) {
        arfolyamAblak();
        return false;
    }
    prompts.setBusy(false);
    prompts.beep();
    prompts.message(figyelmeztetes, QStringLiteral("HIBA! Vegyen fel árfolyamot!"), Prompts::Icon::Warning);
    return false;
}

void ValutavaltoFormX::atvaltas(QLabel* eredmenyCimke, const Idoszak& idoszak)
{
    const auto par = kivalasztottPar();
    if (!par)
        return;
    eredmenyCimke->setText(kEredmeny);
    const QList<ArfolyamSor> sorok = arfolyamSorok();
    if (sorok.isEmpty())
        return;
    const QDate nap = ui->DTPicker1->date();
    ui->MonthView1->setSelectedDate(nap);
    const std::optional<qsizetype> kezdet = idoszak.kezdet(sorok, nap);
    if (!kezdet) {
        hianyzoArfolyam(idoszak.kerdes, idoszak.figyelmeztetes);
        return;
    }
    Prompts& prompts = Services::prompts();
    const QString mitSzoveg = idoszak.mitHiany, mireSzoveg = QStringLiteral(
                                                    "HIBA! Az árfolyam adattörzsben a megadott devizanem nem szerepel (mire)!");
    std::optional<Ertek> ertekek[2];
    const QString kodok[2] = {par->mit, par->mire};
    for (int i = 0; i < 2; ++i) {
        const ArfolyamSor* sor = idoszak.keres(sorok, *kezdet, kodok[i]);
        if (!sor) {
            prompts.setBusy(false);
            prompts.beep();
            prompts.message(i == 0 ? mitSzoveg : mireSzoveg, QStringLiteral("HIBA! Ellenőrizze az árfolyamot!"), Prompts::Icon::Warning);
            return;
        }
        ertekek[i] = ertekeles(*sor, kodok[i]);
    }
    if (const auto e = ertekek[0] && ertekek[1] ? eredmeny(*ertekek[0], *ertekek[1]) : std::nullopt)
        eredmenyCimke->setText(*e);
}

void ValutavaltoFormX::hetiAtvaltas()
{
    static const Idoszak het{
        // The week's last row: the last row of its week number and year.
        [](const QList<ArfolyamSor>& sorok, const QDate& nap) -> std::optional<qsizetype> {
            const ArfolyamHet h = arfolyamHete(nap);
            for (qsizetype i = sorok.size() - 1; i >= 0; --i)
                if (NullbolSzam(sorok.at(i).het).szam() == h.het && NullbolSzam(sorok.at(i).ev).szam() == h.ev)
                    return i;
            return std::nullopt;
        },
        // Backwards from it, into earlier weeks when the week has none of the currency.
        [](const QList<ArfolyamSor>& sorok, qsizetype kezdet, const QString& kod) -> const ArfolyamSor* {
            for (qsizetype i = kezdet; i >= 0; --i)
                if (azonosDeviza(sorok.at(i).deviza, kod))
                    return &sorok.at(i);
            return nullptr;
        },
        QStringLiteral("Nincs felvéve erre a hétre árfolyam! Felvesz adatokat?"),
        QStringLiteral("Nem számítható adat érvényes árfolyam nélkül!"),
        QStringLiteral("HIBA! Az árfolyam adattörzsben a megadott devizanem nem szerepel (mit)!")};
    atvaltas(ui->Label3, het);
}

void ValutavaltoFormX::napiAtvaltas()
{
    static const Idoszak nap{
        // The day's first row.
        [](const QList<ArfolyamSor>& sorok, const QDate& d) -> std::optional<qsizetype> {
            for (qsizetype i = 0; i < sorok.size(); ++i)
                if (sorok.at(i).nap == d)
                    return i;
            return std::nullopt;
        },
        // That row when it carries the code exactly, else forward from it,
        // into later days when the day has none of the currency.
        [](const QList<ArfolyamSor>& sorok, qsizetype kezdet, const QString& kod) -> const ArfolyamSor* {
            const ArfolyamSor& elso = sorok.at(kezdet);
            if (!elso.deviza.isNull() && elso.deviza.toString() == kod)
                return &elso;
            for (qsizetype i = kezdet + 1; i < sorok.size(); ++i)
                if (azonosDeviza(sorok.at(i).deviza, kod))
                    return &sorok.at(i);
            return nullptr;
        },
        QStringLiteral("Nincs felvéve erre a napra kereskedelmi árfolyam! Felvesz adatokat?"),
        QStringLiteral("Nem számítható adat érvényes napi árfolyam nélkül!"),
        QStringLiteral("HIBA! A napi árfolyam adattörzsben a megadott devizanem nem szerepel (mit)!")};
    atvaltas(ui->Label6, nap);
}

void ValutavaltoFormX::keziAtvaltas()
{
    ui->Label8->setText(kEredmeny);
    std::optional<double> szamok[4];
    QLineEdit* const dobozok[4] = {ui->Text1, ui->Text2, ui->Text3, ui->Text4};
    for (int i = 0; i < 4; ++i) {
        szamok[i] = regionalis::szovegSzam(dobozok[i]->text());
        if (!szamok[i] || *szamok[i] == 0.0) {
            Services::prompts().beep();
            return;
        }
    }
    // The units are whole: halves go to the even neighbour.
    const auto mitEgyseg = egyseg16(std::nearbyint(*szamok[2]));
    const auto mireEgyseg = egyseg16(std::nearbyint(*szamok[3]));
    if (!mitEgyseg || !mireEgyseg)
        return;
    if (const auto e = eredmeny({*szamok[0], *mitEgyseg}, {*szamok[1], *mireEgyseg}))
        ui->Label8->setText(*e);
}

void ValutavaltoFormX::arfolyamAblak()
{
    Services::prompts().setBusy(false);
    ModalisMegnyitas(forms::Ablakok::peldany<ValutaArfolyamForm>(), forms::Minta::Sima, false);
    Services::prompts().setBusy(false);
}

void ValutavaltoFormX::ablakElhagyasa()
{
    KilepesLezaras(*this, valutaegyseg::ValutavaltoKilepes);
}

} // namespace polvex
