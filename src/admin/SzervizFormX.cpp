#include "admin/SzervizFormX.h"
#include "ui_SzervizFormX.h"

#include "admin/AdminTagok.h"
#include "common/DatumIdoAzonosito.h"
#include "common/Jogosultsag.h"
#include "common/TablakMegnyitasa.h"
#include "common/TorlesMegerositessel.h"
#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "platform/db/Value.h"
#include "platform/desktop/Services.h"
#include "platform/forms/DataControl.h"
#include "platform/forms/RecordsetModel.h"
#include "platform/forms/Vedelem.h"
#include "platform/forms/VbEgysegek.h"
#include "platform/print/Printer.h"
#include "shell/MezoSegedek.h"
#include "shell/ProgramErtekek.h"
#include "shell/Regionalis.h"

#include <QHeaderView>
#include <QKeyEvent>

namespace polvex {

using desktop::Prompts;
using desktop::Services;

namespace {
const QString kPolvex = QStringLiteral("polvex.qxb");
const QString kMinden = QStringLiteral("Minden adat törölve (Deleted All)!");

const QStringList kBevetOszlopok{"MEGNEVEZES", "ARUKOD",     "GKTIPUS",    "MENNYISEG",  "MENNY_EGYS", "NETTO",
                                 "AFA",        "BRUTTO",     "POLCSZAM",   "ITJ",        "ELADONEV",   "ELADOIRSZ",
                                 "ELADOSZEKH", "ELADOCIM",   "ELADOADOSZ", "BESZERZAR",  "OSSZBESZER", "AFABESZ",
                                 "BEDATUM",    "Készletezve", "Cikkszám"};
const QStringList kKivetOszlopok{"MEGNEVEZES", "ARUKOD",    "GKTIPUS",   "MENNYISEG", "MENNY_EGYS", "NETTO",
                                 "AFA",        "BRUTTO",    "POLCSZAM",  "ITJ",       "VEVONEV",    "VEVOIRSZ",
                                 "VEVOSZEKH",  "VEVOCIM",   "VEVOADOSZ", "BESZERZAR", "AFABESZ",    "KIDATUM",
                                 "ARRES",      "ENGEDMENY", "SZAMLAZVA", "Készletezve", "Cikkszám"};
const QStringList kBevBizOszlopok{"Azonosító",     "Sorszám",     "Dátum",        "BevétDátum",        "EladóNeve",
                                  "EladóIrszám",   "EladóSzékhely", "EladóCím",   "EladóAdószám",      "Megnevezés",
                                  "Árukód",        "Cikkszám",    "Mennyiség",    "MennyEgység",       "BeszerzésiNettóÁr",
                                  "ÖsszesenNettóÁr", "Devizanem", "ÁFA",          "BruttóÁr",          "BruttóÖsszesen",
                                  "Bevételezte"};
const QStringList kKivBizOszlopok{"Azonosító",     "Sorszám",     "Dátum",        "KivétDátum",        "VevöNeve",
                                  "VevöIrszám",    "VevöSzékhely", "VevöCím",     "VevöAdószám",       "Megnevezés",
                                  "Árukód",        "Cikkszám",    "Mennyiség",    "MennyEgység",       "BeszerzésiNettóÁr",
                                  "ÖsszesenNettóÁr", "Devizanem", "ÁFA",          "BruttóÁr",          "BruttóÖsszesen",
                                  "Kiadta"};

// The totals of one movement table by article number, as the common table
// expression `nev`, from one read of the table: its lines summed in groups
// that hold one article number each and that SQLite forms cheaply (`nev`t),
// then those sums by the article number as its column compares it (`nev`h: HU,
// letter case does not count). An article number whose lines fall into more
// than one group (several owners or goods codes, letter case, an accent
// composed or not) is summed again over its own lines, as one grouping of the
// lines by the column meets them, so that its total is the same sum, added in
// the same order and shown under the same spelling; that second read runs only
// when such a number is there (a one-row guard as the outer side of a CROSS
// JOIN, which SQLite keeps outside). `csoportok` are the first groups: for the
// receipts the owner, goods code and article number, which their owner index
// holds in this order, so that the lines are summed as the index gives them;
// for the issues the article number itself, which their article-number index
// holds with the quantity (on a folder that lacks the index, one sort).
QString tablaOsszegei(const QString& tabla, const QString& nev, const QString& csoportok)
{
    return QStringLiteral(
               "\"%2t\" AS (SELECT \"Cikkszám\" AS \"c\", sum(\"MENNYISEG\") AS \"m\" FROM \"%1\" GROUP BY %3), "
               "\"%2h\" AS (SELECT \"c\", sum(\"m\") AS \"m\", count(*) AS \"n\" FROM \"%2t\" GROUP BY \"c\"), "
               "\"%2\" AS (SELECT \"c\", \"m\" FROM \"%2h\" WHERE \"n\" = 1 "
               "UNION ALL SELECT \"Cikkszám\", sum(\"MENNYISEG\") FROM (SELECT 1 FROM \"%2h\" WHERE \"n\" > 1 LIMIT 1) CROSS JOIN \"%1\" "
               "WHERE (\"Cikkszám\" IN (SELECT \"c\" FROM \"%2h\" WHERE \"n\" > 1) "
               "OR \"Cikkszám\" IS NULL AND EXISTS (SELECT 1 FROM \"%2h\" WHERE \"c\" IS NULL AND \"n\" > 1)) "
               "GROUP BY \"Cikkszám\")")
        .arg(tabla, nev, csoportok);
}

// The stock per article number: the receipts' total less the issues' total
// (none counts as 0). An article number that only issues carry is not listed;
// the receipts without one form a row of their own, from which nothing is
// subtracted; a total without any quantity is empty. Each table is read once,
// never once per article number. The two lists of totals meet in one grouping
// by article number (each holds a number once), not in a join: the automatic
// index that SQLite builds for such a join checks a filter first that tells
// apart texts the Hungarian comparison holds equal (an accent composed in one,
// decomposed in the other), and an issue total would be missed.
const QString kKeszletLekerdezes =
    QStringLiteral("WITH ") +
    tablaOsszegei(QStringLiteral("BEVET"), QStringLiteral("b"), QStringLiteral("\"ELADONEV\", \"ARUKOD\", \"Cikkszám\"")) +
    QStringLiteral(", ") + tablaOsszegei(QStringLiteral("KIVET"), QStringLiteral("k"), QStringLiteral("\"Cikkszám\"")) +
    QStringLiteral(", \"bk\" AS (SELECT \"c\", \"m\" AS \"bm\", NULL AS \"km\", 1 AS \"be\" FROM \"b\""
                   " UNION ALL SELECT \"c\", NULL, \"m\", 0 FROM \"k\" WHERE \"c\" IS NOT NULL)"
                   " SELECT max(\"bm\") - coalesce(max(\"km\"), 0) AS \"Mennyiség\","
                   " max(CASE WHEN \"be\" THEN \"c\" END) AS \"Cikkszám\""
                   " FROM \"bk\" GROUP BY \"c\" HAVING max(\"be\") = 1 ORDER BY \"c\"");

db::Source teljes(const QString& tabla)
{
    return db::Source{tabla, {}, {}, {}};
}
} // namespace

SzervizFormX::SzervizFormX(QWidget* parent)
    : forms::Ablak(parent), ui(std::make_unique<Ui::SzervizFormX>()),
      m_bevBiz(new forms::DataControl(QStringLiteral("BevBizData"), this)),
      m_kivBiz(new forms::DataControl(QStringLiteral("KivBizData"), this)),
      m_keszlet(new forms::DataControl(QStringLiteral("KeszletData"), this))
{
    ui->setupUi(this);
    auto* be = new forms::DataControl(QStringLiteral("BeData"), this);
    auto* ki = new forms::DataControl(QStringLiteral("KiData"), this);
    m_be = {be, new forms::RecordsetModel(be, this), {ui->Command1, ui->Command2}};
    m_ki = {ki, new forms::RecordsetModel(ki, this), {ui->Command3, ui->Command4, ui->Command5}};
    m_bevBizRacs = new forms::RecordsetModel(m_bevBiz, this);
    m_kivBizRacs = new forms::RecordsetModel(m_kivBiz, this);
    m_keszletRacs = new forms::RecordsetModel(m_keszlet, this);

    const struct {
        forms::RecordsetModel* modell;
        QTableView* racs;
        forms::NavigacioSav* sav;
        forms::DataControl* adat;
        QStringList oszlopok;
        const char* felirat;
    } racsok[] = {
        {m_be.racs, ui->DBGrid1, ui->BeData, be, kBevetOszlopok, "Bevétek"},
        {m_ki.racs, ui->DBGrid2, ui->KiData, ki, kKivetOszlopok, "Kivétek"},
        {m_bevBizRacs, ui->DBGrid3, ui->BevBizData, m_bevBiz, kBevBizOszlopok, "Bevételi bizonylatok"},
        {m_kivBizRacs, ui->DBGrid4, ui->KivBizData, m_kivBiz, kKivBizOszlopok, "Kiadási bizonylatok"},
        {m_keszletRacs, ui->DBGrid5, ui->KeszletData, m_keszlet, {}, "Készlet"},
    };
    for (const auto& r : racsok) {
        r.modell->setColumns(r.oszlopok);
        r.modell->attach(r.racs);
        r.racs->verticalHeader()->setVisible(true);
        r.racs->setSelectionBehavior(QAbstractItemView::SelectItems);
        r.racs->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                                QAbstractItemView::AnyKeyPressed);
        r.sav->setControl(r.adat);
        r.sav->setCaption(QStringLiteral("          ") + QString::fromUtf8(r.felirat));
    }
    ui->DBGrid3->installEventFilter(this);
    ui->DBGrid4->installEventFilter(this);
    ki->bind(ui->Label1, QStringLiteral("SZAMLAZVA"));
    be->bind(ui->Label2, QStringLiteral("recordID"));
    for (forms::DataControl* dc : {be, ki, m_bevBiz, m_kivBiz})
        connect(dc, &forms::DataControl::storeFailed, this, [](const db::DbError& e) { ZarolasKezeles(admin::SzervizZarolt, e); });

    forms::parancs(m_be.racs, &forms::RecordsetModel::headerClicked, this, [this](int, const QString& mezo) {
        OszlopRendezes(admin::SzervizBevetRendezes, *m_be.adat, mezo, teljes(QStringLiteral("BEVET")));
    });
    forms::parancs(m_ki.racs, &forms::RecordsetModel::headerClicked, this, [this](int, const QString& mezo) {
        OszlopRendezes(admin::SzervizKivetRendezes, *m_ki.adat, mezo, m_kiForras);
    });

    forms::parancs(ui->Command1, &QPushButton::clicked, this, [this] { sorTorles(Lista::Bevet); });
    forms::parancs(ui->Command2, &QPushButton::clicked, this, [this] { mindenTorles(Lista::Bevet); });
    forms::parancs(ui->Command3, &QPushButton::clicked, this, [this] { sorTorles(Lista::Kivet); });
    forms::parancs(ui->Command4, &QPushButton::clicked, this, [this] { mindenTorles(Lista::Kivet); });
    forms::parancs(ui->Command5, &QPushButton::clicked, this, &SzervizFormX::mindenSzamlazva);
    forms::parancs(ui->Command6, &QPushButton::clicked, this, &SzervizFormX::szamlazott);
    forms::parancs(ui->Keszlet, &QAction::triggered, this, &SzervizFormX::keszletFrissites);
    forms::parancs(ui->KeszletNyom, &QAction::triggered, this, &SzervizFormX::keszletNyomtatas);
    forms::parancs(ui->BevRecId, &QAction::triggered, this, &SzervizFormX::recordIdKitoltes);
    forms::parancs(ui->Kilepes, &QAction::triggered, this, &SzervizFormX::ablakElhagyasa);
    resize(forms::twip(14910), forms::twip(10110));
}

SzervizFormX::~SzervizFormX() = default;

SzervizFormX::Resz& SzervizFormX::resz(Lista lista)
{
    return lista == Lista::Bevet ? m_be : m_ki;
}

void SzervizFormX::betoltes()
{
    kozepre();
    m_kiForras = teljes(QStringLiteral("KIVET"));
    if (!TablakMegnyitasa(*this, [this] {
            auto polvex = db::Database::open(kPolvex);
            m_be.adat->open(polvex, teljes(QStringLiteral("BEVET")));
            m_ki.adat->open(polvex, m_kiForras);
            m_bevBiz->open(polvex, teljes(QStringLiteral("BeveteliBizonylat")));
            m_kivBiz->open(polvex, teljes(QStringLiteral("KiveteliBizonylat")));
            m_keszlet->open(db::Recordset::snapshot(polvex, kKeszletLekerdezes));
        }))
        return;
    for (QPushButton* b : {ui->Command1, ui->Command2, ui->Command3, ui->Command4, ui->Command5, ui->Command6})
        b->setEnabled(true);
    ui->ProgressBar1->hide();
    // Level "3" sees the tables and changes nothing.
    const bool modosithat = ertekek().jogszint() < 3;
    for (forms::RecordsetModel* m : {m_be.racs, m_ki.racs, m_bevBizRacs, m_kivBizRacs})
        m->setEditable(modosithat);
}

bool SzervizFormX::vanSor(Lista lista)
{
    const Resz& r = resz(lista);
    return r.adat->isOpen() && r.adat->rs().recordCount() > 0;
}

void SzervizFormX::uzenet(const QString& szoveg, const QString& cim)
{
    Prompts& prompts = Services::prompts();
    prompts.setBusy(false);
    prompts.beep();
    prompts.message(szoveg, cim, Prompts::Icon::Warning);
}

void SzervizFormX::sorTorles(Lista lista)
{
    Resz& r = resz(lista);
    if (!vanSor(lista)) {
        for (QPushButton* b : r.gombok)
            b->setEnabled(false);
        return;
    }
    if (!r.adat->rs().hasCurrentRow() || !ModositasiJog(QStringLiteral("Sor törlése")))
        return;
    Prompts& prompts = Services::prompts();
    prompts.beep();
    if (prompts.ask(QStringLiteral("Biztosan véglegesen törli az adatsort (Delete)?"), QStringLiteral("FIGYELEM! TÖRLÉS!"),
                    Prompts::Buttons::YesNo, Prompts::Icon::Question) != Prompts::Answer::Yes)
        return;
    r.racs->storeOpenEdit();
    const bool torolve = SorTorles(*r.adat, admin::SzervizZarolt);
    r.racs->reload();
    if (!torolve)
        return;
    if (r.adat->rs().recordCount() == 0) {
        uzenet(kMinden, QStringLiteral("FIGYELEM!"));
        for (QPushButton* b : r.gombok)
            b->setEnabled(false);
    } else if (r.adat->rs().eof()) {
        r.adat->moveLast();
    }
}

void SzervizFormX::haladasIndul(int db)
{
    ui->ProgressBar1->setRange(0, qMax(db, 1));
    ui->ProgressBar1->setValue(0);
    ui->ProgressBar1->show();
}

void SzervizFormX::mindenTorles(Lista lista)
{
    Resz& r = resz(lista);
    if (!vanSor(lista)) {
        for (QPushButton* b : r.gombok)
            b->setEnabled(false);
        return;
    }
    if (!ModositasiJog(QStringLiteral("Minden adat törlése")))
        return;
    Prompts& prompts = Services::prompts();
    prompts.beep();
    if (prompts.ask(QStringLiteral("Biztosan véglegesen törli az összes adatot (Delete All)?"), QStringLiteral("FIGYELEM! TÖRLÉS!"),
                    Prompts::Buttons::YesNo, Prompts::Icon::Question) != Prompts::Answer::Yes)
        return;
    r.racs->storeOpenEdit();
    haladasIndul(r.adat->rs().recordCount());
    const int torolve = MindenSorTorlese(*r.adat, admin::SzervizZarolt); // one short write
    ui->ProgressBar1->setValue(ui->ProgressBar1->maximum());
    ui->ProgressBar1->hide();
    r.racs->reload();
    if (torolve < 0)
        return;
    uzenet(kMinden, QStringLiteral("FIGYELEM!"));
    for (QPushButton* b : r.gombok)
        b->setEnabled(false);
}

bool SzervizFormX::bejaras(forms::DataControl& adat, const std::function<bool(db::Recordset&, int kesz)>& lepes)
{
    adat.discardPending();
    db::Recordset& rs = adat.rs();
    haladasIndul(rs.recordCount());
    const bool sikerult = ZarolasKezeles(admin::SzervizZarolt, [&] {
        db::WriteTransaction tx(rs.database());
        int kesz = 0;
        for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
            ui->ProgressBar1->setValue(kesz);
            if (rs.hasCurrentRow() && lepes(rs, kesz))
                ++kesz;
        }
        tx.commit();
    });
    ui->ProgressBar1->hide();
    if (!sikerult)
        adat.refresh(); // the rows as they are stored again
    // The list stands past its last row.
    adat.moveLast();
    adat.moveNext();
    return sikerult;
}

void SzervizFormX::mindenSzamlazva()
{
    if (!vanSor(Lista::Kivet)) {
        for (QPushButton* b : m_ki.gombok)
            b->setEnabled(false);
        return;
    }
    if (!ModositasiJog(QStringLiteral("Minden adat számlázva")))
        return;
    Prompts& prompts = Services::prompts();
    prompts.beep();
    if (prompts.ask(QStringLiteral("Biztosan behelyettesíti az összes adatot (Replace All)?"),
                    QStringLiteral("FIGYELEM! Helyettesítés!"), Prompts::Buttons::YesNo,
                    Prompts::Icon::Question) != Prompts::Answer::Yes)
        return;
    m_ki.racs->storeOpenEdit();
    const bool kesz = bejaras(*m_ki.adat, [](db::Recordset& rs, int) {
        rs.writeRow(db::Recordset::EditMode::Edit, [](db::Recordset& r) { r.setValue(QStringLiteral("SZAMLAZVA"), QStringLiteral("I")); });
        return true;
    });
    m_ki.racs->reload();
    if (kesz)
        uzenet(QStringLiteral("Minden adat helyettesítve 'I' jelöléssel (Replace All)!"), QStringLiteral("FIGYELEM!"));
}

void SzervizFormX::szamlazott()
{
    if (!vanSor(Lista::Kivet)) {
        uzenet(QStringLiteral("Nincs adat!"), QStringLiteral("FIGYELEM!"));
        return;
    }
    Prompts& prompts = Services::prompts();
    const QString jel = prompts.input(QStringLiteral("I, N vagy *:"),
                                      QStringLiteral("I = számlázott, N = nem számlázott, * = számlázásra várnak"), QString())
                            .value_or(QString())
                            .toUpper();
    m_ki.racs->storeOpenEdit();
    auto mindet = [this] {
        m_kiForras = teljes(QStringLiteral("KIVET"));
        m_ki.adat->setSource(m_kiForras);
    };
    if (jel.isEmpty()) {
        mindet();
    } else if (jel != QLatin1String("I") && jel != QLatin1String("N") && jel != QLatin1String("*")) {
        uzenet(QStringLiteral("Csak I, N vagy * lehet!"), QStringLiteral("FIGYELEM! Hibás adat megadás!"));
        mindet();
    } else {
        // Only the three one-character marks reach the query, as a bound value.
        m_kiForras = db::Source{QStringLiteral("KIVET"), QStringLiteral("\"SZAMLAZVA\" = ?"), {jel}, {}};
        m_ki.adat->setSource(m_kiForras);
        if (m_ki.adat->rs().recordCount() == 0) {
            uzenet(QStringLiteral("Nincs ilyen adat!"), QStringLiteral("FIGYELEM! ") + jel + QStringLiteral(" jelölés nincs az adatok között!"));
            mindet();
        }
    }
    m_ki.adat->moveFirst();
}

QString SzervizFormX::KeszletLekerdezes()
{
    return kKeszletLekerdezes;
}

void SzervizFormX::keszletMegnyitas()
{
    try {
        m_keszlet->open(db::Recordset::snapshot(db::Database::open(kPolvex), kKeszletLekerdezes));
    } catch (const db::DbError&) {
        ZarolasKezeles(admin::SzervizZarolt);
    }
}

void SzervizFormX::keszletFrissites()
{
    keszletMegnyitas();
}

void SzervizFormX::keszletNyomtatas()
{
    if (!m_keszlet->isOpen() || m_keszlet->rs().recordCount() == 0)
        return;
    Prompts& prompts = Services::prompts();
    prompts.setBusy(true);
    const QChar cr(13);
    QString szoveg = QStringLiteral("Készlet           Cikkszám");
    db::Recordset& rs = m_keszlet->rs();
    for (rs.moveFirst(); !rs.eof(); rs.moveNext())
        szoveg += cr + QStringLiteral("  ") + NullbolSzam(rs, QStringLiteral("Mennyiség")).szoveg() +
                  QStringLiteral("  Cikkszám: ") + NullbolSzoveg(rs, QStringLiteral("Cikkszám")) + cr;
    m_keszlet->moveLast();
    m_keszlet->moveNext(); // past the last row
    print::Printer& nyomtato = print::Printer::instance();
    if (!nyomtato.setOrientation(QPageLayout::Portrait)) {
        prompts.beep();
        prompts.setBusy(false);
        prompts.message(QStringLiteral("A nyomtató nincs készenlétben!"), QStringLiteral("HIBA! Ellenőrizze a nyomtatót!"),
                        Prompts::Icon::Critical);
        return;
    }
    if (!nyomtato.printText(szoveg, print::jobName(*this)))
        prompts.beep();
    nyomtato.setOrientation(QPageLayout::Portrait);
    prompts.setBusy(false);
}

void SzervizFormX::recordIdKitoltes()
{
    if (!vanSor(Lista::Bevet))
        return;
    if (!ModositasiJog(QStringLiteral("Bevételek recordID")))
        return;
    Prompts& prompts = Services::prompts();
    prompts.setBusy(true);
    m_be.racs->storeOpenEdit();
    const bool kesz = bejaras(*m_be.adat, [](db::Recordset& rs, int kitoltve) {
        const QVariant azonosito = rs.value(QStringLiteral("recordID"));
        if (!db::isNullValue(azonosito) && !azonosito.toString().isEmpty())
            return false;
        // Built anew for every row; the counter tells apart two rows filled
        // at the same clock reading.
        const QString uj = DatumIdoAzonosito() + QString::number(kitoltve + 1);
        rs.writeRow(db::Recordset::EditMode::Edit, [&uj](db::Recordset& r) { r.setValue(QStringLiteral("recordID"), uj); });
        return true;
    });
    m_be.racs->reload();
    prompts.setBusy(false);
    if (!kesz)
        return;
    prompts.beep();
    prompts.message(QStringLiteral("A recordID generálva!"), QStringLiteral("FIGYELEM!"), Prompts::Icon::Information);
}

bool SzervizFormX::eventFilter(QObject* o, QEvent* e)
{
    // Delete on a document row (not inside a cell being typed) deletes it
    // without a question.
    if ((o == ui->DBGrid3 || o == ui->DBGrid4) && e->type() == QEvent::KeyPress
        && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Delete) {
        forms::DataControl* adat = o == ui->DBGrid3 ? m_bevBiz : m_kivBiz;
        forms::RecordsetModel* racs = o == ui->DBGrid3 ? m_bevBizRacs : m_kivBizRacs;
        if (adat->isOpen() && adat->rs().hasCurrentRow() && ModositasiJog(QStringLiteral("Törlés"))) {
            SorTorles(*adat, admin::SzervizZarolt);
            racs->reload();
        }
        return true;
    }
    return forms::Ablak::eventFilter(o, e);
}

void SzervizFormX::adatbazisHiba(const db::DbError& e)
{
    ZarolasKezeles(admin::SzervizZarolt, e);
}

void SzervizFormX::ablakElhagyasa()
{
    KilepesLezaras(*this, admin::SzervizKilepes);
}

} // namespace polvex
