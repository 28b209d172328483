/*
 * Shows the stored receipt or issue documents in a grid and prints them again, either the selected
 * one or a partner's whole day. One window class serves both kinds: a BongeszoTag supplies the
 * table, captions, menu texts and audit texts, and the two small classes at the end only choose
 * the tag. The constructor builds and binds the widgets, and betoltes then opens the tables and
 * sizes the columns. A print command narrows the shared list through szukites, prints from it,
 * writes an audit record and lets ujraepites bring every document back. m_forras holds the list's
 * current source throughout, and BizonylatKonyvjelzo the row to return to.
 */
#include "movements/BizonylatBongeszo.h"
#include "ui_BizonylatBongeszo.h"

#include "common/DobozRutinok.h"
#include "common/GyorsKereses.h"
#include "common/KilepesLezaras.h"
#include "common/OszlopRendezes.h"
#include "common/SegedletMegnyitas.h"
#include "common/TablakMegnyitasa.h"
#include "movements/Bizonylat.h"
#include "movements/MozgasKozos.h"
#include "platform/db/Database.h"
#include "platform/db/Value.h"
#include "platform/desktop/Services.h"
#include "platform/forms/DataControl.h"
#include "platform/forms/RecordsetModel.h"
#include "platform/forms/Vedelem.h"
#include "shell/MezoSegedek.h"
#include "shell/Naplo.h"

#include <QHeaderView>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>

namespace polvex {

using desktop::Services;

namespace {

QString u(const char* s) { return QString::fromUtf8(s); }

// The 21 columns of the grid, in the order of the document table.
QStringList mezok(const BizonylatTag& b)
{
    // The order is fixed by position: 4 columns here, 5 partner columns, 11 common ones and the
    // signer make 21, and caption i of BongeszoTag::fejlecek belongs to column i. A column added
    // or moved here needs the same change in both tags.
    QStringList m{QStringLiteral("Azonosító"), QStringLiteral("Sorszám"), QStringLiteral("Dátum"), u(b.datumOszlop)};
    for (const char* p : b.partnerOszlopok)
        m.append(u(p));
    m << QStringLiteral("Megnevezés") << QStringLiteral("Árukód") << QStringLiteral("Cikkszám")
      << QStringLiteral("Mennyiség") << QStringLiteral("MennyEgység") << QStringLiteral("BeszerzésiNettóÁr")
      << QStringLiteral("ÖsszesenNettóÁr") << QStringLiteral("Devizanem") << QStringLiteral("ÁFA")
      << QStringLiteral("BruttóÁr") << QStringLiteral("BruttóÖsszesen") << u(b.alairoOszlop);
    return m;
}

const BongeszoTag kBevet{
    "BevetbizonylatFormX", "Bevételi bizonylatok módosítása - PolvexW", &bizonylat::Bevet,
    {"Azonosító", "Sorszám", "Dátum", "Bevétel dátuma", "Eladó neve", "Eladó ir.szám", "Eladó székhelye",
     "Eladó címe", "Eladó adószáma", "Megnevezés", "Árukód", "Cikkszám", "Mennyiség", "Menny.egység",
     "Beszerzési nettó ár", "Összesen nettó ár", "Devizanem", "ÁFA %", "Bruttó ár", "Bruttó ár összesen",
     "Bevételezte"},
    "Bevételi bizonylatok tételei", "NapiEladoOsszes", "Eladó összes napi bizonylata",
    "Bevételi bizonylatok belépés", "Bevételi bizonylat másolat nyomtatása", "Bevételi bizonylat(ok) nyomtatása",
    &naplo::BevetBizonylat};
const BongeszoTag kKivet{
    "KivetbizonylatFormX", "Kiadási bizonylatok - PolvexW", &bizonylat::Kivet,
    {"Azonosító", "Sorszám", "Dátum", "Kiadás dátuma", "Vásárló neve", "Vásárló ir.szám", "Vásárló székhelye",
     "Vásárló címe", "Vásárló adószáma", "Megnevezés", "Árukód", "Cikkszám", "Mennyiség", "Menny.egység",
     "Eladási  nettó ár", "Összesen nettó ár", "Devizanem", "ÁFA", "Bruttó ár", "Bruttó ár összesen", "Kiadta"},
    "Kiadási bizonylatok tételei", "VevoOsszesNapi", "Vevő összes napi bizonylata", "Kiadási bizonylatok belépés",
    "Kiadási bizonylat másolat nyomtatása", "Kiadási bizonylat másolat nyomtatása", &naplo::KivetBizonylat};

// Without a condition the source covers the whole document table. The values fill the question
// marks of the condition in their order.
db::Source forras(const BongeszoTag& t, QList<db::SortKey> rend, const QString& feltetel = {},
                  const QVariantList& ertekek = {})
{
    return db::Source{u(t.bizonylat->tabla), feltetel, ertekek, std::move(rend)};
}

// The fill flag is needed because a child widget such as a label does not paint its own background
// by default, so the palette colour alone would not show.
void festes(QWidget* w, QPalette::ColorRole szerep, const QColor& szin)
{
    QPalette p = w->palette();
    p.setColor(szerep, szin);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

} // namespace

// Opens no table; that waits for betoltes. The controls and the model are children of the window,
// which deletes them. m_modell is made from m_lista, so m_lista must stay declared before it in
// the class, since members are initialised in declaration order.
BizonylatBongeszo::BizonylatBongeszo(const BongeszoTag& tag, QWidget* parent)
    : forms::Ablak(parent), m_tag(tag), ui(std::make_unique<Ui::BizonylatBongeszo>()),
      m_lista(new forms::DataControl(QStringLiteral("NyelvData"), this)),
      m_regiszt(new forms::DataControl(QStringLiteral("RegisztData"), this)),
      m_modell(new forms::RecordsetModel(m_lista, this))
{
    ui->setupUi(this);
    const QSize tervezett = size(); // the client area below the menu bar
    auto* sor = new QMenuBar(this);
    sor->setObjectName(QStringLiteral("menuSor"));
    layout()->setMenuBar(sor);
    QMenu* nyomtatas = sor->addMenu(QStringLiteral("&Nyomtatás"));
    nyomtatas->menuAction()->setObjectName(QStringLiteral("Nyomtatas"));
    // The method pointer is captured by value because this helper is gone when the constructor
    // returns, while the actions go on calling it.
    const auto parancs = [this](QAction* a, const char* nev, void (BizonylatBongeszo::*f)()) {
        a->setObjectName(QString::fromLatin1(nev));
        forms::parancs(a, &QAction::triggered, this, [this, f] { (this->*f)(); });
    };
    parancs(nyomtatas->addAction(QStringLiteral("Kijelölt adatsor")), "Nyomtat", &BizonylatBongeszo::KijeloltNyomtatas);
    nyomtatas->addSeparator()->setObjectName(QStringLiteral("Ny00"));
    parancs(nyomtatas->addAction(u(tag.napiFelirat)), tag.napiNev, &BizonylatBongeszo::NapiNyomtatas);
    parancs(sor->addAction(QStringLiteral("&Segédlet")), "Segedlet", &BizonylatBongeszo::segedlet);
    parancs(sor->addAction(QStringLiteral("&Kilépés")), "Kilepes", &BizonylatBongeszo::Kilepes);
    // Done after the last menu item, since the bar's height hint depends on its contents. A
    // designed height of 500 with a bar of 22 becomes 522, so the form below keeps its designed
    // size.
    resize(tervezett + QSize(0, sor->sizeHint().height()));

    setWindowTitle(u(tag.cim));
    m_modell->attach(ui->DBGrid1);
    MozgasRacsSorok(*ui->DBGrid1);
    ui->NyelvData->setControl(m_lista);
    ui->NyelvData->setCaption(QString(129, QLatin1Char(' ')) + u(tag.sav));
    m_lista->bind(ui->Label2, QStringLiteral("Sorszám"));
    m_lista->bind(ui->Label3, u(tag.bizonylat->partnerOszlopok[0]));
    m_lista->bind(ui->DTPicker1, QStringLiteral("Dátum"));
    // Hidden but still bound to the list: NapiNyomtatas reads the partner and the day of the
    // current document from these two widgets.
    ui->Label3->hide();
    ui->DTPicker1->hide();

    festes(ui->Tartalom, QPalette::Window, vbSzin(0x00E0E0E0));
    festes(ui->Frame1, QPalette::Window, vbSzin(0x00808080));
    festes(ui->Label2, QPalette::Window, szinek::sarga());
    FokuszSzinezes(ui->DBGrid1, szinek::vilagosSarga());
    FokuszSzinezes(ui->Text1, vbSzin(0x00FFC0C0));
    QPalette kek = ui->Label1->palette();
    kek.setColor(QPalette::WindowText, vbSzin(0x00FF0000));
    ui->Label1->setPalette(kek);

    GyorsKeresesBekotes(*this, *m_lista,
                        GyorsKeresesTag{QStringLiteral("Text1"), QStringLiteral("Sorszám"), {},
                                        GyorsKeresesTag::Mod::PontosSzam},
                        [this](GyorsKeresesEredmeny e) { gyorsKeresesUtan(e); });
    // The sort receives m_forras as it stands at the click, so code that gives the list another
    // source must set m_forras too, as szukites and ujraepites do.
    connect(m_modell, &forms::RecordsetModel::headerClicked, this,
            forms::vedve(this, [this](int, const QString& mezo) {
                OszlopRendezes({u(m_tag.ablak), QStringLiteral("DBGrid1")}, *m_lista, mezo, m_forras);
            }));
}

// Defined here and not in the header because unique_ptr needs the complete Ui::BizonylatBongeszo
// to delete it, and only the included ui header provides that.
BizonylatBongeszo::~BizonylatBongeszo() = default;

void BizonylatBongeszo::letrehozas()
{
    SetQui(1);
}

void BizonylatBongeszo::betoltes()
{
    SetQui(1);
    BizonylatKonyvjelzo.reset();
    kozepre();
    // The opening list: every document in number order.
    m_forras = forras(m_tag, {db::SortKey{QStringLiteral("Sorszám")}, db::SortKey{QStringLiteral("Azonosító")}});
    TablakMegnyitasa(*this, [this] {
        m_lista->open(db::Database::open(QStringLiteral("polvex.qxb")), m_forras);
        // This window uses only the database of this control, as the target of the audit records
        // in naplo.
        m_regiszt->open(db::Database::open(QStringLiteral("regiszt.mdb")),
                        db::Source{QStringLiteral("Regisztrálás"), {}, {}, {}});
        QStringList fejlecek;
        for (const char* f : m_tag.fejlecek)
            fejlecek.append(u(f));
        MozgasRacs(*ui->DBGrid1, *m_modell, mezok(*m_tag.bizonylat), fejlecek);
        // Dates, numbers and short names show whole; a long name no wider
        // than a few headings. The columns are sized once, here, from their
        // headings and the rows of the first screen: never from the rows
        // further down, and never again when the list scrolls.
        QHeaderView* fej = ui->DBGrid1->horizontalHeader();
        // At least 1, because the next line divides by it.
        const int sor = std::max(1, ui->DBGrid1->verticalHeader()->defaultSectionSize());
        // The number of rows that fit below the heading, plus one: a grid 430 high with a heading
        // of 30 and rows of 20 measures 21 rows. The lower bound of 1 matters because Qt gives 0
        // and negative values a different meaning.
        fej->setResizeContentsPrecision(std::max(1, (ui->DBGrid1->height() - fej->sizeHint().height()) / sor + 1));
        for (int i = 0; i < fej->count(); ++i) {
            // The width before fitting is the lower limit, so short contents never make the column
            // narrower than this.
            const int cim = fej->sectionSize(i);
            ui->DBGrid1->resizeColumnToContents(i);
            // With a starting width of 80, contents of 400 are cut to 240 and contents of 50 give
            // 80. A starting width of 300 stays 300: the inner max keeps the upper limit from
            // falling below the lower one, which std::clamp requires.
            fej->resizeSection(i, std::clamp(fej->sectionSize(i), cim, std::max(cim, 240)));
        }
    });
}

void BizonylatBongeszo::aktivalas()
{
    naplo(m_tag.belepes);
}

// A hit becomes the new remembered row, and a miss goes back to the previous one. Any other
// result, or a miss with nothing remembered, leaves the list alone.
void BizonylatBongeszo::gyorsKeresesUtan(GyorsKeresesEredmeny eredmeny)
{
    if (eredmeny == GyorsKeresesEredmeny::Talalt)
        BizonylatKonyvjelzo = m_lista->rs().bookmark();
    else if (eredmeny == GyorsKeresesEredmeny::NincsTalalat && BizonylatKonyvjelzo)
        m_lista->moveToBookmark(*BizonylatKonyvjelzo); // stays where it is when that fails
}

// The start of a print command: the position remembered, the list narrowed
// to the documents to print. False (the arrow shown) when none is left: the
// empty selection stays in the list.
bool BizonylatBongeszo::szukites(const QString& feltetel, const QVariantList& ertekek)
{
    Services::prompts().setBusy(true);
    // Must come before setSource, which replaces the rows. With no current row, an earlier
    // bookmark is kept.
    if (m_lista->rs().hasCurrentRow())
        BizonylatKonyvjelzo = m_lista->rs().bookmark();
    // Sorting by Azonosító puts the earliest row first, which is the one KijeloltNyomtatas prints
    // when several share a number.
    m_forras = forras(m_tag, {db::SortKey{QStringLiteral("Azonosító")}}, feltetel, ertekek);
    m_lista->setSource(m_forras);
    if (m_lista->rs().recordCount() == 0) {
        Services::prompts().setBusy(false);
        return false;
    }
    m_lista->moveFirst();
    return true;
}

// The end of a print command that showed pages: every document in the order
// of making, back on the remembered one (or, with a beep, on the last).
void BizonylatBongeszo::ujraepites()
{
    m_forras = forras(m_tag, {db::SortKey{QStringLiteral("Azonosító")}});
    m_lista->setSource(m_forras);
    // The count is tested first, so an empty list is neither moved nor beeped at. The bookmark was
    // taken under another source and order, and moving to it fails if, for example, that document
    // has since been deleted.
    if (m_lista->rs().recordCount() > 0 && (!BizonylatKonyvjelzo || !m_lista->moveToBookmark(*BizonylatKonyvjelzo))) {
        Services::prompts().beep();
        m_lista->moveLast();
    }
    Services::prompts().setBusy(false);
}

void BizonylatBongeszo::KijeloltNyomtatas()
{
    // The current document's number as its label shows it; one page, the
    // first made of that number.
    const double szam = NullbolSzam(QVariant(ui->Label2->text())).szam();
    if (!szukites(QStringLiteral("\"Sorszám\" = ?"), {szam}))
        return;
    // The result is not used: the audit record and the rebuild follow even when the page was
    // closed with "Mégse".
    BizonylatLapNyomtatas(*this, *m_tag.bizonylat, BizonylatListaSor(m_lista->rs()));
    naplo(m_tag.masolat);
    ujraepites();
}

void BizonylatBongeszo::NapiNyomtatas()
{
    // The partner and the day as bound values: a name with an apostrophe is
    // a name like any other. A document without a date has no day.
    const QString partner = NullbolSzoveg(QVariant(ui->Label3->text()));
    // The picker shows a missing date as its least date, so that value counts as no day and is
    // bound as Null, which an SQL equality never matches.
    const bool vanNap = ui->DTPicker1->dateTime() != ui->DTPicker1->minimumDateTime();
    const QVariant nap = vanNap ? QVariant(ui->DTPicker1->date().toString(Qt::ISODate)) : QVariant();
    // A column name cannot be a bound value, so it is quoted into the text: EladóNeve for
    // receipts, VevöNeve for issues. "Dátum" is the day the document was made, not the date of the
    // line it came from.
    const QString feltetel =
        QStringLiteral("%1 = ? AND \"Dátum\" = ?").arg(db::quoteIdentifier(u(m_tag.bizonylat->partnerOszlopok[0])));
    if (!szukites(feltetel, {partner, nap}))
        return;
    // NapiBizonylatokNyomtatasa: one page a document, until "Mégse".
    while (m_lista->rs().hasCurrentRow()) {
        // Closing the second of three pages with "Mégse" leaves the third unprinted; the audit
        // record and the rebuild below still run.
        if (!BizonylatLapNyomtatas(*this, *m_tag.bizonylat, BizonylatListaSor(m_lista->rs())))
            break;
        if (!m_lista->moveNext())
            break;
    }
    // One record for the whole run, however many pages were shown.
    naplo(m_tag.napi);
    ujraepites();
}

void BizonylatBongeszo::segedlet()
{
    SegedletMegnyitas(*this, SegedletTag{u(m_tag.ablak), QStringLiteral("&Segédlet"), u(m_tag.ablak)});
}

void BizonylatBongeszo::Kilepes()
{
    // These are the names the constructor gives m_lista and m_regiszt. Leaving the window through
    // ablakElhagyasa takes this same path.
    KilepesLezaras(*this, KilepesLezarasTag{u(m_tag.ablak), {{QStringLiteral("NyelvData")}, {QStringLiteral("RegisztData")}}});
}

void BizonylatBongeszo::naplo(const char* akcio)
{
    // The control is asked for its recordset only when it is open; otherwise a null database is
    // passed on.
    NaploBejegyzes(m_regiszt->isOpen() ? &m_regiszt->rs().database() : nullptr, *m_tag.naplo, u(akcio));
}

// The base class keeps a reference to the tag, not a copy, so the tag must outlive the window;
// kBevet and kKivet exist for the whole run.
BevetbizonylatFormX::BevetbizonylatFormX(QWidget* parent) : BizonylatBongeszo(kBevet, parent) {}
KivetbizonylatFormX::KivetbizonylatFormX(QWidget* parent) : BizonylatBongeszo(kKivet, parent) {}

} // namespace polvex
