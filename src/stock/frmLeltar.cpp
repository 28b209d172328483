/*
 * Shows one day's LELTAR rows and takes in the counted stock for them. betoltes opens the database
 * into m_fo, and the commands that query on their own do nothing while m_fo is empty. lekerdezes
 * and nevSzures open rows in m_data1 and then reload m_racs, the grid's view of them. Reszletek
 * copies the current row into the line window and keeps its bookmark in m_chSor; the window's
 * OnUnload leads to visszairas, which stores the result under that bookmark. nyomtatas runs a
 * query of its own for the chosen day, so the printed list does not depend on what the grid holds.
 */
#include "platform/forms/Vedelem.h"
#include "stock/frmLeltar.h"
#include "ui_frmLeltar.h"

#include "common/Jogosultsag.h"
#include "common/ZarolasKezeles.h"
#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "platform/db/Value.h"
#include "platform/desktop/Services.h"
#include "platform/forms/DataControl.h"
#include "platform/forms/RecordsetModel.h"
#include "platform/print/Jelentes.h"
#include "platform/print/JelentesElonezet.h"
#include "shell/MezoSegedek.h"
#include "shell/ProgramErtekek.h"
#include "shell/Regionalis.h"
#include "shell/TablaCsatolas.h"
#include "shell/frmProgress.h"
#include "stock/KeszletAdatok.h"
#include "stock/frmChLeltar.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QStyledItemDelegate>

namespace polvex {

using desktop::Prompts;
using desktop::Services;

namespace {

// The list's text columns right-aligned, as the grid shows them.
class JobbraIgazitas : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // The base class fills in the whole option from the model, the alignment included, so it has
    // to run first; the other way round it would overwrite the alignment set here.
    void initStyleOption(QStyleOptionViewItem* o, const QModelIndex& i) const override
    {
        QStyledItemDelegate::initStyleOption(o, i);
        o->displayAlignment = Qt::AlignRight | Qt::AlignVCenter;
    }
};

// A row that cannot be read, taken or stored: one message, the data as they were.
const ZarolasUzenet kLeltarZarolt{QStringLiteral("Az adat jelenleg zárolt! Próbálja újra!"),
                                  QStringLiteral("FIGYELEM! Leltár"), Prompts::Icon::Critical};

// "#,##0.00" and "#,##0\ \%"; an empty value prints nothing.
QString ketTizedes(const QVariant& v)
{
    if (db::isNullValue(v) || (v.typeId() == QMetaType::QString && v.toString().isEmpty()))
        return {};
    return regionalis::csoportosSzam(v.toDouble(), 2, 2);
}

// The rate is stored as a whole percentage and is not multiplied: 27 prints as "27 %".
QString szazalek(const QVariant& v)
{
    if (db::isNullValue(v))
        return {};
    return regionalis::csoportosSzam(v.toDouble(), 0, 0) + QStringLiteral(" %");
}

// The stock-taking list: two lines a row under two heading lines.
print::JelentesTerv leltarTerv(const QDate& nap)
{
    using M = print::JelentesMezo;
    using F = M::Fajta;
    // Builds one field, 270 high and centred vertically. Without a format of its own the value
    // goes through NullbolSzoveg.
    auto mezo = [](F fajta, const QString& ertek, int bal, int felso, int szelesseg, Qt::Alignment ig,
                   std::function<QString(const QVariant&)> forma = {}) {
        return print::jelentesMezo(fajta, ertek, bal, felso, szelesseg, 270, ig | Qt::AlignVCenter,
                                   forma ? forma : [](const QVariant& v) { return NullbolSzoveg(v); });
    };
    // A heading is a fixed-text field made by mezo and then set bold; the literal is read as UTF-8
    // for its accented letters.
    auto fej = [&](const char* szoveg, int bal, int felso, int szelesseg, Qt::Alignment ig) {
        M m = mezo(F::Szoveg, QString::fromUtf8(szoveg), bal, felso, szelesseg, ig);
        m.felkover = true;
        return m;
    };
    const Qt::Alignment J = Qt::AlignRight, B = Qt::AlignLeft;
    print::JelentesTerv t;
    t.cim = QStringLiteral("Leltár nyomtatás");
    t.betuCsalad = QStringLiteral("Arial");
    M cim = mezo(F::Szoveg, QStringLiteral("Leltári készlet"), 2500, 0, 5000, Qt::AlignHCenter);
    cim.pont = 16;
    cim.felkover = true;
    cim.magassag = 460;
    // Each column heading has the same left edge and width as its value in t.reszlet below, for
    // example 5100 and 1400 for the unit price. Move or resize the two together. The lower rule at
    // 1360 still lies within the header's height of 1500.
    t.lapFej = {1500,
                {mezo(F::Szoveg, ertekek().ProgramAzonosito, 0, 40, 2400, B), cim,
                 mezo(F::Szoveg, nap.toString(QStringLiteral("yyyy.MM.dd.")), 7600, 40, 2400, J),
                 fej("Árumegnevezés", 0, 760, 4100, B), fej("ÁFA", 4200, 760, 800, J), fej("Egységár", 5100, 760, 1400, J),
                 fej("Készlet", 6600, 760, 1400, J), fej("m.egys.", 8350, 760, 1100, B),
                 // The second line's heads stand apart, each over its values.
                 fej("Eltérés", 1600, 1040, 1600, J), fej("Eltérés ÁFAtart.", 3500, 1040, 2000, J),
                 fej("Eltérés értéke", 5800, 1040, 1800, J), fej("Valós készlet", 7900, 1040, 1800, J)},
                {print::VonalTerv{0, 700, 10000, 700}, print::VonalTerv{0, 1360, 10000, 1360}}};
    // The two lines of a row start at 20 and 300 and are 270 high, so they end at 290 and 570 and
    // fit into the height of 600 without touching. The column names belong to the query that
    // nyomtatas runs.
    t.reszlet = {600,
                 {mezo(F::Oszlop, QStringLiteral("NEV"), 0, 20, 4100, B), mezo(F::Oszlop, QStringLiteral("AFA"), 4200, 20, 800, J, szazalek),
                  mezo(F::Oszlop, QStringLiteral("EAR"), 5100, 20, 1400, J, ketTizedes),
                  mezo(F::Oszlop, QStringLiteral("K"), 6600, 20, 1400, J, ketTizedes),
                  mezo(F::Oszlop, QStringLiteral("ME"), 8350, 20, 1100, B),
                  mezo(F::Oszlop, QStringLiteral("ELTR"), 1600, 300, 1600, J, ketTizedes),
                  mezo(F::Oszlop, QStringLiteral("ELTA"), 3500, 300, 2000, J, ketTizedes),
                  mezo(F::Oszlop, QStringLiteral("ELTE"), 5800, 300, 1800, J, ketTizedes),
                  mezo(F::Oszlop, QStringLiteral("VKK"), 7900, 300, 1800, J, ketTizedes)},
                 {}};
    // The total number of pages first, then the page.
    t.lapLab = {420, {mezo(F::Lapszam, QStringLiteral("%2 / %1"), 4000, 100, 2000, Qt::AlignHCenter)}, {}};
    return t;
}

} // namespace

// Builds the widgets, the model and the connections once. No database is opened here; that is left
// to betoltes, so the same object can be closed and opened again.
frmLeltar::frmLeltar(QWidget* parent)
    : forms::Ablak(parent), ui(std::make_unique<Ui::frmLeltar>()),
      m_data1(new forms::DataControl(QStringLiteral("Data1"), this))
{
    ui->setupUi(this);
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);
    setWindowFlag(Qt::WindowMinimizeButtonHint, false);
    setFixedSize(size());
    m_racs = new forms::RecordsetModel(m_data1, this);
    // The two lists pair up by position, nine columns with nine headings. The delegates and widths
    // below go by the same positions, so a column inserted here shifts them as well.
    m_racs->setColumns({QStringLiteral("nev"), QStringLiteral("me"), QStringLiteral("ear"), QStringLiteral("afa"),
                        QStringLiteral("k"), QStringLiteral("vk"), QStringLiteral("elt"), QStringLiteral("ele"),
                        QStringLiteral("ela")},
                       {QStringLiteral("Árumegnevezés"), QStringLiteral("Menny.egys."), QStringLiteral("Egységár"),
                        QStringLiteral("Áfa"), QStringLiteral("Készlet"), QStringLiteral("Valós készlet"),
                        QStringLiteral("Eltérés"), QStringLiteral("Eltérés értéke"), QStringLiteral("Eltérés ÁFA tartalma")});
    m_racs->attach(ui->DBGrid1);
    ui->DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The view does not take ownership of a delegate; giving it the view as parent is what frees
    // it. Columns 0 and 1 are the name and the unit.
    for (int c : {0, 1})
        ui->DBGrid1->setItemDelegateForColumn(c, new JobbraIgazitas(ui->DBGrid1));
    ui->DBGrid1->setColumnWidth(0, 190);
    ui->DBGrid1->setColumnWidth(1, 90);
    // Columns 2 to 6 are 80 wide and column 7, with its longer heading, 110. Column 8 gets no
    // width because the last section stretches over what is left.
    for (int c = 2; c < 8; ++c)
        ui->DBGrid1->setColumnWidth(c, c == 7 ? 110 : 80);
    ui->DBGrid1->horizontalHeader()->setStretchLastSection(true);
    ui->Data1->setControl(m_data1);
    ui->Data1->setCaption(QStringLiteral("Data1"));

    setBillentyuElonezet(true);
    forms::parancs(ui->Command1, &QPushButton::clicked, this, &frmLeltar::lekerdezes);
    forms::parancs(ui->Command4, &QPushButton::clicked, this, &frmLeltar::Reszletek);
    forms::parancs(ui->Command2, &QPushButton::clicked, this, &frmLeltar::nyomtatas);
    forms::parancs(ui->Command3, &QPushButton::clicked, this, &frmLeltar::Vissza);
    forms::parancs(ui->DBGrid1, &QAbstractItemView::doubleClicked, this, &frmLeltar::Reszletek);
    forms::parancs(ui->Text1, &QLineEdit::textChanged, this, &frmLeltar::nevSzures);
    // A store that fails inside the data control gives the same message as a failed query or
    // write-back in this window.
    connect(m_data1, &forms::DataControl::storeFailed, this, [](const db::DbError& e) { ZarolasKezeles(kLeltarZarolt, e); });
    // Closing lets the connection go although the window object lives on; the next betoltes opens
    // a new one.
    connect(this, &forms::Ablak::bezarva, this, &frmLeltar::felszabaditas);
}

// Release may already have run at closing, and running it twice does no harm. The two windows are
// held in QPointers, which turn null when their object is gone, so deleting one that no longer
// exists has no effect.
frmLeltar::~frmLeltar()
{
    felszabaditas();
    // The line window belongs to no window: it goes with the stock-taking.
    delete m_chLeltar.data();
    delete m_rptLeltar.data();
}

// Read from the picker at each call. The name filter therefore works on the day shown now, which
// need not be the day last queried.
QDate frmLeltar::nap() const
{
    return ui->DTPicker1->date();
}

// Brings the window to its starting state: database open, tables attached, filter empty, today's
// date and an empty list. If the opening or the attaching fails, the connection is dropped and the
// window closes.
void frmLeltar::betoltes()
{
    auto& prompts = Services::prompts();
    prompts.setBusy(true);
    // Made once and reused at later openings. It exists before m_fo is set, so lekerdezes, which
    // returns while m_fo is empty, can use it without a test.
    if (!m_progress)
        m_progress = new frmProgress(this);
    m_progress->szoveg(QStringLiteral("Kapcsolódás az adatbázishoz..."));
    m_progress->mutat(this);
    try {
        m_fo = db::Database::open(QStringLiteral("polvex.qxb"));
        TablakCsatolasa();
    } catch (const db::DbError&) {
        // The opening ends here; the main window tells the user.
        m_progress->hide();
        // The failure may come from TablakCsatolasa, when the database is already open; without
        // the reset the closing window would go on holding it.
        m_fo.reset();
        prompts.setBusy(false);
        bezaras();
        return;
    }
    m_progress->hide();
    {
        // Clearing the box would otherwise emit textChanged and call nevSzures in the middle of
        // the loading.
        const QSignalBlocker csend(ui->Text1);
        ui->Text1->clear();
    }
    ui->DTPicker1->setDate(Services::clock().today());
    // Rows left from an earlier opening are dropped, and the reload makes the grid follow. The
    // list stays empty until a query or a name filter fills it.
    m_data1->close();
    m_racs->reload();
    kozepre();
    prompts.setBusy(false);
}

// Runs from the closing and again from the destructor, so each step has to bear repetition. The
// reset gives up this window's share of the database; a line window still open keeps its own.
void frmLeltar::felszabaditas()
{
    // The rows of the list went with the closing (forms::Ablak).
    m_fo.reset();
    if (m_progress)
        m_progress->hide();
    Services::prompts().setBusy(false);
}

void frmLeltar::Vissza()
{
    close();
}

// ---------------------------------------------------------------------------
// The day query and the name filter

void frmLeltar::lekerdezes()
{
    // Three cases: a day with rows is shown; today without rows gets its snapshot first, if the
    // user has the right to change data; another day without rows shows an empty list and the
    // message. The count comes before the snapshot, so a day that already has rows is not filled a
    // second time.
    if (!m_fo)
        return;
    auto& prompts = Services::prompts();
    prompts.setBusy(true);
    m_progress->szoveg(QStringLiteral("Lekérdezés futtatása..."));
    m_progress->mutat(this);
    m_progress->setFocus();
    // Handles the waiting events so that the progress window gets painted before the query holds
    // up the thread. The chosen day is read after this.
    QCoreApplication::processEvents();
    // The local variable hides the method of the same name, hence the this->.
    const QDate nap = this->nap();
    const QDate ma = Services::clock().today();
    // Cleared before the query, so that the answer for an earlier day does not linger; set again
    // below when this day proves to have no rows.
    m_nincsLeltar = false;
    try {
        if (keszlet::LeltarSorokSzama(*m_fo, nap) == 0) {
            // Today's snapshot is a change of data: without the right today
            // is a day without a stock-taking, as any other.
            if (nap != ma || !ModositasEngedelyezett()) {
                m_progress->hide();
                // The empty day is opened as well, so that the grid does not go on showing the
                // previous day's rows under the new date.
                m_data1->open(m_fo, keszlet::LeltarNap(nap));
                m_racs->reload();
                m_nincsLeltar = true;
                nincsLeltar();
                return;
            }
            // Keeps the user out of the window while the snapshot is written. Both ways on from
            // here, the normal one and the handler, enable it again; the return above comes before
            // this line.
            setEnabled(false);
            keszlet::LeltarPillanatkep(*m_fo, ma);
        }
        m_data1->open(m_fo, keszlet::LeltarNap(nap));
        m_racs->reload();
    } catch (const db::DbError&) {
        setEnabled(true);
        m_progress->hide();
        ZarolasKezeles(kLeltarZarolt);
        return;
    }
    setEnabled(true);
    m_progress->hide();
    prompts.setBusy(false);
}

void frmLeltar::nincsLeltar()
{
    auto& prompts = Services::prompts();
    prompts.setBusy(false);
    prompts.message(QStringLiteral("Az adott napon nem készült leltár!"), ertekek().ProgramAzonosito, Prompts::Icon::Critical);
    prompts.setBusy(false);
}

void frmLeltar::nevSzures(const QString& szoveg)
{
    // Runs at each change of the text. An emptied box starts no query: the last filtered rows stay
    // until the day is queried again.
    if (szoveg.isEmpty() || !m_fo)
        return;
    auto& prompts = Services::prompts();
    prompts.setBusy(true);
    try {
        m_data1->open(m_fo, keszlet::LeltarSzures(nap(), szoveg));
        m_racs->reload();
    } catch (const db::DbError&) {
        ZarolasKezeles(kLeltarZarolt);
    }
    prompts.setBusy(false);
}

// ---------------------------------------------------------------------------
// The line window

void frmLeltar::Reszletek()
{
    // The flag alone does not decide, because nevSzures may have loaded rows of another day since
    // the last query; the message comes when there are no rows either.
    auto& prompts = Services::prompts();
    // A day without a stock-taking has no row to show: said as the query said it.
    if (m_nincsLeltar && (!m_data1->isOpen() || m_data1->rs().recordCount() == 0)) {
        nincsLeltar();
        return;
    }
    prompts.setBusy(true);
    try {
        // Thrown to reach the handler below, so that a missing row, a Null value and a value out
        // of range are all reported in the same form, number and text.
        if (!m_data1->isOpen() || !m_data1->rs().hasCurrentRow())
            throw LeltarHiba::NincsAktualis();
        db::Recordset& rs = m_data1->rs();
        // Refuses Null for the columns the line window cannot do without. The counted stock, vk,
        // is read directly instead, since Null there is allowed and counts as 0.
        auto ertek = [&rs](const char* oszlop) {
            const QVariant v = rs.value(QLatin1String(oszlop));
            if (db::isNullValue(v))
                throw LeltarHiba::NullErtek();
            return v;
        };
        // All values are read before the line window is made or touched, so a Null among them
        // leaves a window that is already open as it was.
        const double k = ertek("k").toDouble();
        const QString nev = ertek("nev").toString();
        const double ear = ertek("ear").toDouble();
        const double afa = ertek("AFA").toDouble();
        const QString me = ertek("me").toString();
        const QVariant vk = rs.value(QStringLiteral("vk"));
        // A line window still open is reused and refilled. The signal is connected at creation
        // alone; a second connection would run visszairas twice for one unload.
        const bool uj = !m_chLeltar;
        if (uj) {
            m_chLeltar = new frmChLeltar(nullptr);
            connect(m_chLeltar, &frmChLeltar::OnUnload, this, &frmLeltar::visszairas);
        }
        frmChLeltar& ch = *m_chLeltar;
        // The order matters: setKeszlet also sets the counted stock, and setVKE later replaces it
        // with the stored count. With a book stock of 10 and a count of 8 the window ends at 8;
        // the other way round it would end at 10.
        ch.setKeszlet(k);
        ch.setMegnevezes(nev);
        ch.setEgysegar(ear);
        ch.setAFA(afa);
        ch.setMenny_egys(me);
        ch.setVKE(db::isNullValue(vk) ? 0.0 : vk.toDouble());
        ch.adatbazis(m_fo);
        // Remembered because the line window is modeless: the user can move to another row or
        // filter the list meanwhile, and the result still goes to the row it was opened for.
        m_chSor = rs.bookmark();
        ch.megnyitasModeless(nullptr);
    } catch (const LeltarHiba& h) {
        prompts.setBusy(false);
        prompts.message(QStringLiteral("A képernyőt nem lehetett léterhozni!\n%1 -> %2").arg(h.szam()).arg(h.leiras()),
                        QStringLiteral("Kritikus Hiba!"), Prompts::Icon::Critical);
    } catch (const db::DbError& e) {
        prompts.setBusy(false);
        prompts.message(QStringLiteral("A képernyőt nem lehetett léterhozni!\n%1 -> %2").arg(e.sqliteCode()).arg(HibaSzovege(e)),
                        QStringLiteral("Kritikus Hiba!"), Prompts::Icon::Critical);
    }
    prompts.setBusy(false);
}

void frmLeltar::visszairas(bool valtozott)
{
    // Receives OnUnload. The local pointer keeps the window within reach after m_chLeltar is
    // cleared below.
    frmChLeltar* ch = m_chLeltar;
    if (!ch)
        return;
    // The counted stock is a change of data: without the right nothing is
    // written, and the line window goes as after a No.
    if (valtozott && ModositasiJog(QStringLiteral("Vissza - ESC"))) {
        // Reached when the count changed and the right is there; the right is not asked for when
        // there is nothing to write.
        const keszlet::LeltarEredmeny e{ch->ValosKeszlet(), ch->Elteres(), ch->ElteresErteke(), ch->ElteresAFA()};
        // The line window holds the database it was given, also after this
        // window has closed and let its own connection go.
        std::shared_ptr<db::Database> fo = ch->adatbazis();
        try {
            if (!fo)
                fo = db::Database::open(QStringLiteral("polvex.qxb"));
            keszlet::LeltarVisszairas(*fo, m_chSor, e);
        } catch (const db::DbError&) {
            // The count stays in the open line window for another try.
            ZarolasKezeles(kLeltarZarolt);
            ch->nyitvaMarad();
            return;
        }
        // The list shows the row as it now stands (the current row's values
        // were read when it became current).
        if (m_data1->isOpen()) {
            m_data1->rs().refreshCurrent();
            m_racs->reload();
        }
    }
    // The pointer is cleared first, so the next Reszletek makes a new window. The old one is still
    // emitting the signal that led here, so it is deleted later from the event loop and not at
    // once.
    m_chLeltar = nullptr;
    ch->deleteLater();
    // The line window has no owner: the user comes back here, not to
    // whatever window happens to lie below it.
    if (nyitva()) {
        raise();
        activateWindow();
    }
}

// ---------------------------------------------------------------------------
// The stock-taking list

void frmLeltar::nyomtatas()
{
    // Prints the whole chosen day: the query takes the date as its one parameter, so a name filter
    // on the grid has no effect on paper.
    if (!m_fo)
        return;
    auto& prompts = Services::prompts();
    prompts.setBusy(true);
    const QDate nap = this->nap();
    std::optional<print::JelentesAdat> adat;
    try {
        adat = print::JelentesAdat::lekerdezes(*m_fo, keszlet::LeltarListaLekerdezes(), {nap});
    } catch (const db::DbError&) {
        ZarolasKezeles(kLeltarZarolt);
        return;
    }
    print::Jelentes jelentes(leltarTerv(nap), std::move(*adat));
    // A preview still open gets the new content in place; otherwise one is made here.
    if (m_rptLeltar) {
        m_rptLeltar->jelentesCsere(std::move(jelentes));
    } else {
        m_rptLeltar = new print::JelentesElonezet(std::move(jelentes));
        m_rptLeltar->setObjectName(QStringLiteral("rptLeltar"));
        // The preview is the sender of this signal, hence the deferred deletion. With the pointer
        // cleared, the next print makes a fresh preview.
        connect(m_rptLeltar, &forms::Ablak::bezarva, this, [this] {
            if (m_rptLeltar)
                m_rptLeltar->deleteLater();
            m_rptLeltar = nullptr;
        });
    }
    m_rptLeltar->setWindowTitle(QStringLiteral("Leltár nyomtatási kép"));
    prompts.setBusy(false);
    m_rptLeltar->megnyitasModeless(nullptr);
}

// ---------------------------------------------------------------------------

void frmLeltar::billentyuElonezet(QKeyEvent* e)
{
    // The window's keys, before the control with the focus gets them too.
    if ((e->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) != Qt::NoModifier)
        return;
    auto& prompts = Services::prompts();
    // The numeric keypad's Enter arrives as Key_Enter with the keypad modifier, which the test
    // above does not exclude, so both Enter keys start the query.
    switch (e->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: prompts.setBusy(true); lekerdezes(); prompts.setBusy(false); break;
    case Qt::Key_F3: prompts.setBusy(true); nyomtatas(); prompts.setBusy(false); break;
    case Qt::Key_F4: prompts.setBusy(true); Reszletek(); prompts.setBusy(false); break;
    case Qt::Key_Escape: Vissza(); break;
    default: break;
    }
}

} // namespace polvex
