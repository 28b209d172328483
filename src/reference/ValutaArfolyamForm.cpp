/*
 * Runs the window that keeps the daily exchange rates. betoltes opens three data controls and
 * alaphelyzet puts the form into its starting state; from there each command shows, hides or locks
 * controls to lead the user to the next step. The commands share the cursor of m_deviza, so a
 * command that walks or changes its recordset ends by refreshing the control. Adding a day's rows,
 * deleting rows and recomputing weeks each run in a write transaction, and a failed write ends in
 * the lock message. karbantartas remembers the bookmarks of the rows it adds, and megse deletes
 * exactly those until funkciok, a new maintenance or a new opening forgets them.
 */
#include "reference/ValutaArfolyamForm.h"
#include "ui_ValutaArfolyamForm.h"

#include "common/DobozRutinok.h"
#include "common/Jogosultsag.h"
#include "shell/Regionalis.h"
#include "common/TablakMegnyitasa.h"
#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "platform/desktop/Services.h"
#include "platform/forms/DataControl.h"
#include "platform/forms/RecordsetModel.h"
#include "platform/forms/VbEgysegek.h"
#include "reference/ArfolyamHet.h"
#include "reference/ArfolyamKivetekbe.h"
#include "reference/EgysegarKerekites.h"
#include "reference/ValutaEsEgysegTagok.h"
#include "shell/MezoSegedek.h"
#include "shell/Naplo.h"
#include "shell/ProgramErtekek.h"

#include <QHeaderView>
#include "platform/forms/Vedelem.h"

namespace polvex {

using desktop::Prompts;
using desktop::Services;

namespace {
// kTabla serves as the name of the data control, as the table it opens and as the table in the
// field rules of the two boxes. The column names below must match the table to the letter, accents
// and blanks included.
const QString kTabla = QStringLiteral("DevizaKeresk");
const QString kDevizaEgyseg = QStringLiteral("DevizaEgység");
const QString kDevizaNem = QStringLiteral("DevizaNem");
const QString kArfolyam = QStringLiteral("Árfolyam");
const QString kNap = QStringLiteral("Alkalmazás ideje");
const QString kHet = QStringLiteral("Alkalmazás hete");
const QString kRecordID = QStringLiteral("RecordID");
const QString kKarbantarto = QStringLiteral("Karbantarto Neve");
const QString kEv = QStringLiteral("AlkalmazasEve");

// The currencies of a maintenance, in the order their rows are added.
const char* const kDevizak[] = {"EUR", "USD", "GBP"};

const QString kFigyelem = QStringLiteral("FIGYELEM!");

// An empty value gives an invalid QDate. Two invalid dates compare equal, and
// utolsoArfolyamokTorlese relies on this to match rows without a day.
QDate napja(const QVariant& v)
{
    return v.typeId() == QMetaType::QDateTime ? v.toDateTime().date() : v.toDate();
}

QDate ma()
{
    return Services::clock().now().date();
}
} // namespace

// Members are initialised in the order the class declares them, so m_deviza must stay declared
// before m_lista, which is built on it.
ValutaArfolyamForm::ValutaArfolyamForm(QWidget* parent)
    : forms::Ablak(parent), ui(std::make_unique<Ui::ValutaArfolyamForm>()),
      m_deviza(new forms::DataControl(kTabla, this)), m_ki(new forms::DataControl(QStringLiteral("KiData"), this)),
      m_regisztralas(new forms::DataControl(QStringLiteral("Regisztrálás"), this)), m_lista(new forms::RecordsetModel(m_deviza, this))
{
    ui->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    // Fixes the window at the size that setupUi has just given it, so this has to come after
    // setupUi.
    setFixedSize(size());

    m_lista->attach(ui->DBGrid2);
    // These triggers only say which gestures may start an edit. Whether the list accepts one is
    // decided by setEditable in listaAllapot.
    ui->DBGrid2->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                                 QAbstractItemView::AnyKeyPressed);
    ui->DevizaKeresk->setControl(m_deviza);
    ui->DevizaKeresk->setCaption(QString(86, QLatin1Char(' ')) + QStringLiteral("Kereskedelmi napi árfolyam"));

    m_deviza->bind(ui->Text3, kDevizaNem);
    m_deviza->bind(ui->Text1, kKarbantarto);
    // The two boxes under the rules of their fields.
    DobozRutinok::telepit(this, {Doboz(ui->Text3).szinezesNelkul().mezo(*m_deviza, kTabla),
                                 Doboz(ui->Text1).szinezesNelkul().mezo(*m_deviza, kTabla)});
    // The labels show the current row of their control: Label11 the selected rate, the five below
    // it the current issue line of KIVET.
    m_deviza->bind(ui->Label11, kArfolyam);
    m_ki->bind(ui->Label10, QStringLiteral("Devizanem"));
    m_ki->bind(ui->Label12, QStringLiteral("Árfolyam"));
    m_ki->bind(ui->Label16, QStringLiteral("DevizaÁrfolyam"));
    m_ki->bind(ui->Label13, QStringLiteral("NETTO"));
    m_ki->bind(ui->Label14, QStringLiteral("NettoDevizaEgységár"));
    // m_regisztralas is left out because no box is bound to it; it only lends its database to
    // naplo.
    for (forms::DataControl* dc : {m_deviza, m_ki})
        forms::parancs(dc, &forms::DataControl::storeFailed, this, [](const db::DbError& e) { ZarolasKezeles(valutaegyseg::ArfolyamZarolt, e); });

    forms::parancs(ui->Command10, &QPushButton::clicked, this, &ValutaArfolyamForm::kereskedelmiArfolyam);
    forms::parancs(ui->Command5, &QPushButton::clicked, this, &ValutaArfolyamForm::felvitel);
    forms::parancs(ui->Command1, &QPushButton::clicked, this, &ValutaArfolyamForm::karbantartas);
    forms::parancs(ui->Command2, &QPushButton::clicked, this, &ValutaArfolyamForm::ok);
    forms::parancs(ui->Command4, &QPushButton::clicked, this, &ValutaArfolyamForm::megse);
    forms::parancs(ui->Command6, &QPushButton::clicked, this, &ValutaArfolyamForm::javitas);
    forms::parancs(ui->Command3, &QPushButton::clicked, this, &ValutaArfolyamForm::kereses);
    forms::parancs(ui->Command7, &QPushButton::clicked, this, &ValutaArfolyamForm::funkciok);
    // The calendars pass the clicked day to the slot. setSelectedDate does not emit clicked, so
    // the code can set a day without running these commands again.
    forms::parancs(ui->MonthView1, &QCalendarWidget::clicked, this, &ValutaArfolyamForm::felvitelNapja);
    forms::parancs(ui->MonthView2, &QCalendarWidget::clicked, this, &ValutaArfolyamForm::keresettNap);
    forms::parancs(ui->ArfTorol, &QAction::triggered, this, &ValutaArfolyamForm::utolsoArfolyamokTorlese);
    forms::parancs(ui->RaktarBaA, &QAction::triggered, this, &ValutaArfolyamForm::raktarbanAktival);
    forms::parancs(ui->ArfSzerv, &QAction::triggered, this, &ValutaArfolyamForm::szerviz);
    forms::parancs(ui->Segedlet, &QAction::triggered, this, &ValutaArfolyamForm::segedlet);
    forms::parancs(ui->ArfMentKi, &QAction::triggered, this, &ValutaArfolyamForm::ablakElhagyasa);
}

// Defaulted here and not in the header, because unique_ptr needs the complete Ui class to delete
// it and the header only declares that class.
ValutaArfolyamForm::~ValutaArfolyamForm() = default;

// ---------------------------------------------------------------- states

void ValutaArfolyamForm::alaphelyzet()
{
    // Every opening starts from the design: captions, colours, and then the
    // controls that the opening hides.
    ui->Label2->setText(QStringLiteral("dátum"));
    ui->Label4->setText(QStringLiteral("és hét"));
    ui->Label7->setText(QStringLiteral("-----"));
    ui->Label15->hide();
    // javitas turns the list white, so each opening has to set the starting background again.
    QPalette p = ui->DBGrid2->palette();
    p.setColor(QPalette::Base, forms::vbSzin(0x00C0FFFF));
    ui->DBGrid2->setPalette(p);
    listaAllapot(true, false);
    // The casts give the braced list a single element type; a mix of button and label pointers
    // would not compile in this loop.
    for (QWidget* w : {static_cast<QWidget*>(ui->Command2), static_cast<QWidget*>(ui->Command4),
                       static_cast<QWidget*>(ui->Command10), static_cast<QWidget*>(ui->Label5),
                       static_cast<QWidget*>(ui->Label9), static_cast<QWidget*>(ui->Label8)})
        w->show();
    for (QWidget* w : {static_cast<QWidget*>(ui->Text3), static_cast<QWidget*>(ui->Label2),
                       static_cast<QWidget*>(ui->Label3), static_cast<QWidget*>(ui->Label4),
                       static_cast<QWidget*>(ui->Label6), static_cast<QWidget*>(ui->Label7),
                       static_cast<QWidget*>(ui->Text1), static_cast<QWidget*>(ui->Label1),
                       static_cast<QWidget*>(ui->MonthView1), static_cast<QWidget*>(ui->MonthView2),
                       static_cast<QWidget*>(ui->DevizaKeresk), static_cast<QWidget*>(ui->Command1),
                       static_cast<QWidget*>(ui->Command3), static_cast<QWidget*>(ui->Command5),
                       static_cast<QWidget*>(ui->Command6), static_cast<QWidget*>(ui->Command7)})
        w->hide();
    lista(false);
    ui->MonthView1->setSelectedDate(ma());
    ui->MonthView2->setSelectedDate(ma());
    // Rows added during an earlier opening must not be within reach of megse, so both the flag and
    // the bookmarks are dropped.
    m_karbantartasJelzo = false;
    m_ujSorok.clear();
    // Deleting the last day becomes available only after kereskedelmiArfolyam has been run.
    ui->ArfTorol->setEnabled(false);
    // A user who may not change data gets boxes that only show.
    const bool valtoztathat = ertekek().jogszint() < 3;
    // Level 2 leaves the boxes writable and level 3 makes them read-only; listaAllapot applies the
    // same limit to the list.
    ui->Text3->setReadOnly(!valtoztathat);
    ui->Text1->setReadOnly(!valtoztathat);
}

// Switches the frame, not the grid itself. Whether the list can be used or edited is a separate
// matter, set by listaAllapot.
void ValutaArfolyamForm::lista(bool lathato)
{
    ui->DBGrid2Keret->setVisible(lathato);
}

// m_szerkesztheto keeps what was asked for, before the user's level is applied. With szerkesztheto
// true at level 3 the member is true, yet the model refuses edits.
void ValutaArfolyamForm::listaAllapot(bool engedelyezett, bool szerkesztheto)
{
    ui->DBGrid2->setEnabled(engedelyezett);
    m_szerkesztheto = szerkesztheto;
    m_lista->setEditable(szerkesztheto && ertekek().jogszint() < 3);
}

// Only shows the navigation bar; the current row does not move.
void ValutaArfolyamForm::navigacio()
{
    ui->DevizaKeresk->show();
}

// isOpen is tested first, so the recordset of a closed control is never asked for its count.
bool ValutaArfolyamForm::vanSor() const
{
    return m_deviza->isOpen() && m_deviza->rs().recordCount() > 0;
}

// Does not test whether the control is open, so callers must ask vanSor first, as all of them do
// through short-circuit conditions.
bool ValutaArfolyamForm::utolsoUtan() const
{
    return m_deviza->rs().eof();
}

// ---------------------------------------------------------------- opening

void ValutaArfolyamForm::betoltes()
{
    kozepre();
    // The three tables open in one callback, so a false result stands for all of them and the
    // starting state is then not set up.
    if (!TablakMegnyitasa(*this, [this] {
            m_deviza->open(db::Database::open(QStringLiteral("betarol.mdb")), db::Source{kTabla, {}, {}, {}});
            m_ki->open(db::Database::open(QStringLiteral("polvex.qxb")), db::Source{QStringLiteral("KIVET"), {}, {}, {}});
            m_regisztralas->open(db::Database::open(QStringLiteral("regiszt.mdb")),
                                 db::Source{QStringLiteral("Regisztrálás"), {}, {}, {}});
        }))
        return;
    alaphelyzet();
}

void ValutaArfolyamForm::aktivalas()
{
    const ProgramErtekek& pe = ertekek();
    // With 3 and 2 decimals in the program's values the label ends in "3, 2". It is filled on
    // activation, not on loading, so it follows a change made to those values in the meantime.
    ui->Label8->setText(QStringLiteral("Tizedesek (Mennyiség, Egységár): %1, %2").arg(pe.MennyisegTizedes).arg(pe.EgysegarTizedes));
}

// ---------------------------------------------------------------- commands

void ValutaArfolyamForm::kereskedelmiArfolyam()
{
    // The step after opening: shows the function buttons and hides the button that led here.
    // funkciok goes the other way, hiding most of them and bringing Command10 back.
    ui->Text3->show();
    ui->Command3->show();
    ui->Command5->show();
    ui->Command6->show();
    ui->Command7->show();
    ui->ArfTorol->setEnabled(true);
    ui->Command10->hide();
    Services::prompts().setBusy(false);
}

void ValutaArfolyamForm::felvitel()
{
    ui->Command10->hide();
    navigacio();
    if (!vanSor() || utolsoUtan()) {
        ui->MonthView1->setSelectedDate(ma());
    } else {
        m_deviza->moveLast();
        const db::Recordset& rs = m_deviza->rs();
        const QDate nap = napja(rs.value(kNap));
        const QVariant het = rs.value(kHet);
        // The calendar shows the last row's week in the week year of its day;
        // a row without a day leaves it on today, a week that the year does
        // not have on the day itself.
        QDate mutatott = ma();
        // The year is derived from the row's day, while the week number is the stored one. If
        // hetElsoNapja finds no such week in that year, value_or falls back to the day itself.
        if (nap.isValid())
            mutatott = hetElsoNapja(arfolyamHete(nap).ev, int(NullbolSzam(het).szam())).value_or(nap);
        ui->MonthView1->setSelectedDate(mutatott);
        ui->Label7->setText(NullbolSzoveg(het));
    }
    naplo(QStringLiteral("Devizaárfolyam felvitel"));
    ui->Label6->show();
    ui->Label7->show();
    // Hands the current edit setting back unchanged, so only the enabling of the list changes
    // here.
    listaAllapot(false, m_szerkesztheto);
    ui->MonthView1->show();
    Services::prompts().setBusy(false);
}

void ValutaArfolyamForm::felvitelNapja(const QDate& nap)
{
    // karbantartas reads the day back from this calendar, so it must hold the picked day even when
    // this method is called without a click. Hiding the calendar further down does not lose the
    // selection.
    ui->MonthView1->setSelectedDate(nap);
    navigacio();
    if (vanSor()) {
        m_deviza->refresh();
        m_deviza->moveLast();
    }
    ui->Label3->show();
    ui->Label2->setText(regionalis::datumSzoveg(nap));
    // Label4 gets the week of the picked day, whereas Label7 keeps the week of the last stored
    // row, as felvitel set it.
    ui->Label4->setText(QString::number(arfolyamHete(nap).het));
    ui->Label2->show();
    ui->Label4->show();
    ui->Command1->show();
    ui->Command4->show();
    lista(true);
    // The list can be seen but not used until karbantartas has added the rows to type into.
    listaAllapot(false, false);
    ui->MonthView1->hide();
    ui->Command1->setFocus();
    Services::prompts().setBusy(false);
}

void ValutaArfolyamForm::karbantartas()
{
    if (!ModositasiJog(QStringLiteral("Karbantartás")))
        return;
    m_karbantartasJelzo = true;
    // Cleared before anything is written, so that a failed maintenance leaves megse no rows to
    // delete.
    m_ujSorok.clear();
    ui->Command1->hide();
    ui->Command3->hide();
    ui->Command5->hide();
    ui->Command10->hide();
    ui->Text1->show();
    ui->Label1->show();
    navigacio();

    const QDate nap = ui->MonthView1->selectedDate();
    const ArfolyamHet het = arfolyamHete(nap);
    // A half-typed edit has to be stored before the recordset is queried again; if it cannot be,
    // no rows are added.
    if (!m_deviza->storePending())
        return;
    db::Recordset& rs = m_deviza->rs();
    QList<db::Recordset::Bookmark> ujSorok;
    qint64 utolso = 0;
    try {
        // The last number and the three new rows in one write, so that the
        // day's rows come all together or not at all.
        db::WriteTransaction t(rs.database());
        // Queried again inside the transaction, so that the numbering continues from the rows as
        // stored now, including those another workstation may have added.
        rs.requery();
        if (rs.recordCount() > 0) {
            rs.moveLast();
            utolso = qint64(NullbolSzam(rs.value(kRecordID)).szam());
        }
        // If the last row has number 120, EUR gets 121, USD 122 and GBP 123; in an empty table
        // they get 1, 2 and 3.
        qint64 szam = utolso;
        for (const char* deviza : kDevizak) {
            rs.addNew();
            rs.setValue(kRecordID, ++szam);
            rs.setValue(kDevizaNem, QString::fromLatin1(deviza));
            // The unit is preset to 1. The rate is not set here; the user types it into the list.
            rs.setValue(kDevizaEgyseg, 1);
            rs.setValue(kNap, nap);
            rs.setValue(kHet, het.het);
            rs.setValue(kEv, het.ev);
            rs.update();
            // Bookmarks are gathered in a local list and reach m_ujSorok only after the commit, so
            // the member never names rows that were not kept.
            ujSorok.append(rs.lastModified());
        }
        t.commit();
    } catch (const db::DbError&) {
        // A failure between addNew and update leaves the new row open, and it has to be dropped
        // before the control is refreshed.
        if (rs.editMode() != db::Recordset::EditMode::None)
            rs.cancelUpdate();
        m_deviza->refresh();
        zarolasHiba();
        return;
    }
    m_ujSorok = ujSorok;
    m_elsoUjRecordID = utolso + 1;
    m_deviza->refresh();
    m_deviza->moveLast();
    lista(true);
    // From here on the user can type the rates straight into the new rows.
    listaAllapot(true, true);
    naplo(QStringLiteral("Deviza karbantartás-új adatsorok"));
    Services::prompts().setBusy(false);
}

void ValutaArfolyamForm::ok()
{
    if (!ModositasiJog(QStringLiteral("OK")))
        return;
    // The tag chooses Semmi for an empty list, so OK adds no row there, unlike the units window,
    // whose tag chooses UjAdat.
    KonyvjelzosMentes(valutaegyseg::ArfolyamMentes, *m_deviza);
    Services::prompts().setBusy(false);
}

void ValutaArfolyamForm::megse()
{
    // Only undoing the maintenance's rows changes data; with none to undo
    // there is nothing to refuse.
    if (!m_ujSorok.isEmpty() && !ModositasiJog(QStringLiteral("Mégse")))
        return;
    Prompts& prompts = Services::prompts();
    prompts.setBusy(false);
    prompts.beep();
    if (prompts.ask(QStringLiteral("Törli a frissen felvett adatokat?"), QStringLiteral("FIGYELEM! A törlés nem vonható vissza!"),
                    Prompts::Buttons::YesNo, Prompts::Icon::Question) != Prompts::Answer::Yes)
        return;
    navigacio();
    prompts.setBusy(true);
    // Deletes only while a maintenance is under way. On success the bookmarks are dropped, so a
    // second "Mégse" finds none; on failure they stay and the user can try again.
    if (vanSor() && !utolsoUtan() && m_karbantartasJelzo) {
        // Exactly the rows that the maintenance added, whatever other rows
        // carry the same numbers.
        if (sorokTorlese(m_ujSorok))
            m_ujSorok.clear();
    }
    prompts.setBusy(false);
}

void ValutaArfolyamForm::javitas()
{
    if (!ModositasiJog(QStringLiteral("Javítás")))
        return;
    ui->Command10->hide();
    navigacio();
    m_deviza->refresh();
    if (vanSor()) {
        // Correction starts at the last row. An empty table skips this whole block and leaves just
        // the navigation bar shown.
        m_deviza->moveLast();
        ui->MonthView1->hide();
        ui->Command1->hide();
        ui->Command4->hide();
        lista(true);
        listaAllapot(true, true);
        QPalette p = ui->DBGrid2->palette();
        // The white background marks the list as open for correction and stays until alaphelyzet
        // runs again.
        p.setColor(QPalette::Base, forms::vbSzin(0x00FFFFFF));
        ui->DBGrid2->setPalette(p);
        naplo(QStringLiteral("Deviza módosítás"));
    }
    Services::prompts().setBusy(false);
}

void ValutaArfolyamForm::kereses()
{
    ui->Command10->hide();
    ui->Command5->hide();
    ui->Command6->hide();
    ui->MonthView2->show();
    ui->Command7->setFocus();
    navigacio();
    lista(true);
    // Rows can be selected but not edited until a day has been searched for; keresettNap then
    // unlocks the list.
    listaAllapot(true, false);
    Services::prompts().setBusy(false);
}

void ValutaArfolyamForm::keresettNap(const QDate& nap)
{
    ui->MonthView2->setSelectedDate(nap);
    listaAllapot(true, false);
    bool megvan = false;
    if (vanSor() && m_deviza->storePending()) {
        // The last row of that day in stored order.
        db::Recordset& rs = m_deviza->rs();
        // If the day's rows are EUR, USD and GBP in that order, the GBP row is found. The control
        // is then moved by bookmark, so that the bound boxes and the list follow.
        if (rs.findLast(db::Criteria::equals(kNap, nap))) {
            m_deviza->moveToBookmark(rs.bookmark());
            megvan = true;
        }
    }
    if (!megvan) {
        m_deviza->refresh();
        if (vanSor())
            m_deviza->moveLast();
        Prompts& prompts = Services::prompts();
        prompts.setBusy(false);
        prompts.beep();
        prompts.message(QStringLiteral("Nincs ilyen nap! Keressen újra!"), kFigyelem, Prompts::Icon::Warning);
    }
    // Editing is unlocked whether or not the day was found, subject to the user's level.
    listaAllapot(true, true);
    ui->Command7->setFocus();
    Services::prompts().setBusy(false);
}

void ValutaArfolyamForm::funkciok()
{
    // Going back to the functions accepts the added rows: they stay in the table and "Mégse" can
    // no longer remove them.
    m_karbantartasJelzo = false;
    m_ujSorok.clear();
    for (QWidget* w : {static_cast<QWidget*>(ui->Label2), static_cast<QWidget*>(ui->Label4),
                       static_cast<QWidget*>(ui->Command1), static_cast<QWidget*>(ui->Command3),
                       static_cast<QWidget*>(ui->Command5), static_cast<QWidget*>(ui->Command6),
                       static_cast<QWidget*>(ui->MonthView1), static_cast<QWidget*>(ui->MonthView2)})
        w->hide();
    lista(false);
    ui->Command4->show();
    ui->Command10->show();
    Services::prompts().setBusy(false);
}

void ValutaArfolyamForm::utolsoArfolyamokTorlese()
{
    if (!ModositasiJog(QStringLiteral("Utolsó árfolyamok törlése")))
        return;
    Prompts& prompts = Services::prompts();
    prompts.setBusy(false);
    prompts.beep();
    if (prompts.ask(QStringLiteral("Törli az utolsó nap összes adatát?"), QStringLiteral("FIGYELEM! Végleges törlés, nem vonható vissza!"),
                    Prompts::Buttons::YesNo, Prompts::Icon::Question) != Prompts::Answer::Yes)
        return;
    navigacio();
    if (!vanSor() || utolsoUtan() || !m_deviza->storePending())
        return;
    // Every row of the last row's day, wherever it stands; a last row
    // without a day takes the rows without a day.
    db::Recordset& rs = m_deviza->rs();
    const int napOszlop = rs.fieldIndex(kNap);
    // Reads the last row by its position, so the cursor need not move; the loop below moves it
    // anyway.
    const QDate nap = napja(rs.rowValues(rs.recordCount() - 1).value(napOszlop));
    // The bookmarks are collected first and the rows deleted afterwards, because deleting during
    // the walk would shift the cursor the loop depends on.
    QList<db::Recordset::Bookmark> torlendo;
    for (rs.moveFirst(); !rs.eof(); rs.moveNext())
        if (napja(rs.value(napOszlop)) == nap)
            torlendo.append(rs.bookmark());
    // The deletion is logged only once it has been committed.
    if (sorokTorlese(torlendo))
        naplo(QStringLiteral("Devizaárfolyamból törlés: ") + regionalis::datumSzoveg(nap));
}

void ValutaArfolyamForm::szerviz()
{
    if (!ModositasiJog(QStringLiteral("Szerviz")))
        return;
    Prompts& prompts = Services::prompts();
    if (!vanSor() || !m_deviza->storePending()) {
        prompts.setBusy(false);
        return;
    }
    prompts.setBusy(true);
    // The list is hidden because the cursor runs through every row. The repaint below draws this
    // at once, since the loop does not return to the event loop until it is done.
    lista(false);
    navigacio();
    repaint();
    db::Recordset& rs = m_deviza->rs();
    try {
        db::WriteTransaction t(rs.database());
        for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
            const QDate nap = napja(rs.value(kNap));
            // The calendar carries the day into the computation. A row without a day is worked out
            // with today's date and so gets today's week and year.
            ui->MonthView2->setSelectedDate(nap.isValid() ? nap : ma());
            const ArfolyamHet het = arfolyamHete(ui->MonthView2->selectedDate());
            try {
                rs.edit();
                rs.setValue(kHet, het.het);
                rs.setValue(kEv, het.ev);
                rs.update();
            } catch (const db::DbError&) {
                // A row that cannot be changed keeps its week and year.
                if (rs.editMode() != db::Recordset::EditMode::None)
                    rs.cancelUpdate();
            }
        }
        t.commit();
    } catch (const db::DbError& e) {
        // Another workstation holds the file, or a row could not be changed:
        // the whole recomputation is undone, and the user is told.
        prompts.setBusy(false);
        ZarolasKezeles(valutaegyseg::ArfolyamZarolt, e);
    }
    // Reread after success and failure alike, so that the control shows what is really stored.
    m_deviza->refresh();
    repaint();
    prompts.setBusy(false);
}

void ValutaArfolyamForm::segedlet()
{
    SegedletMegnyitas(*this, valutaegyseg::ArfolyamSegedlet);
}

void ValutaArfolyamForm::ablakElhagyasa()
{
    // The entry must come before the closing steps, because ArfolyamKilepes also lists
    // Regisztrálás, whose database naplo writes to.
    naplo(QStringLiteral("Devizaárfolyamból kilépés"));
    KilepesLezaras(*this, valutaegyseg::ArfolyamKilepes);
}

// ---------------------------------------------------------------- the rate into the issue lines

void ValutaArfolyamForm::raktarbanAktival()
{
    if (!ModositasiJog(QStringLiteral("Raktárban aktivál")))
        return;
    Prompts& prompts = Services::prompts();
    // Both sides are needed: at least one issue line to change and a current rate row to take the
    // values from. Otherwise the command ends without a question.
    if (!m_ki->isOpen() || m_ki->rs().recordCount() == 0 || !vanSor() || utolsoUtan()) {
        ui->Label15->hide();
        prompts.setBusy(false);
        return;
    }
    const db::Recordset& arfolyamSor = m_deviza->rs();
    const SzamErtek r = NullbolSzam(arfolyamSor.value(kArfolyam));
    // The currency comes from the bound box and the rate from the recordset. Both are fixed before
    // the question, so the transfer uses exactly the values the user confirms.
    const QString c = NullbolSzoveg(ui->Text3->text());
    prompts.setBusy(false);
    prompts.beep();
    // Without a rate no foreign price can be computed: the lines would get a
    // new currency beside their old foreign price.
    if (r.ures() || r.szam() == 0.0) {
        prompts.message(QStringLiteral("Nem számítható adat érvényes árfolyam nélkül!"), QStringLiteral("HIBA! Vegyen fel árfolyamot!"),
                        Prompts::Icon::Warning);
        return;
    }
    const QString kerdes = QStringLiteral("A kijelölt sor árfolyamát és devizanemét átviszi a raktárba (kivétekbe)?\nÁrfolyam: %1\nDevizanem: %2")
                               .arg(r.szoveg(), c);
    if (prompts.ask(kerdes, QStringLiteral("FIGYELEM! A kijelölt sor adataival fog a program számolni!"), Prompts::Buttons::YesNo,
                    Prompts::Icon::Question) != Prompts::Answer::Yes)
        return;
    // An open edit in the issue lines is stored before they are all rewritten; if that fails,
    // nothing is carried over.
    if (!m_ki->storePending())
        return;
    prompts.setBusy(true);
    ui->Label15->show();
    // Drawn immediately, since the transfer blocks the window and the label would otherwise not
    // appear until it is over.
    ui->Label15->repaint();
    // Written before the transfer, so the entry records that it was started, not that it
    // succeeded.
    naplo(QStringLiteral("Árfolyam raktárba: ") + regionalis::datumSzoveg(ma()));

    // The outcome is carried out of the try block so that the refresh and the hiding of the label
    // happen either way, before any message appears.
    bool sikerult = true;
    try {
        ArfolyamKivetekbe(m_ki->rs(), c, r.szam());
    } catch (const db::DbError&) {
        sikerult = false;
    }
    m_ki->refresh();
    ui->Label15->hide();
    prompts.setBusy(false);
    if (!sikerult)
        zarolasHiba();
}

// ---------------------------------------------------------------- helpers

bool ValutaArfolyamForm::sorokTorlese(const QList<db::Recordset::Bookmark>& sorok)
{
    // Returns true when the write was committed, which includes an empty list and rows that were
    // already gone. Callers use this to decide whether to forget the bookmarks or log the
    // deletion.
    db::Recordset& rs = m_deviza->rs();
    bool sikerult = true;
    try {
        db::WriteTransaction t(rs.database());
        for (const db::Recordset::Bookmark b : sorok) {
            try {
                rs.setBookmark(b);
            } catch (const db::DbError& e) {
                // With bookmarks for rows 121, 122 and 123, and 122 already deleted elsewhere, the
                // other two are still removed. Any other error, also one from deleteCurrent,
                // leaves the loop before the commit, so none of the rows is deleted.
                if (e.kind() == db::DbError::Kind::RowDeleted)
                    continue; // gone already
                throw;
            }
            rs.deleteCurrent();
        }
        t.commit();
    } catch (const db::DbError&) {
        sikerult = false;
    }
    // The deletions leave the cursor without a dependable row, so the control is reread and set on
    // the last row if one is left.
    m_deviza->refresh();
    if (vanSor())
        m_deviza->moveLast();
    if (!sikerult)
        zarolasHiba();
    return sikerult;
}

void ValutaArfolyamForm::naplo(const QString& akcio)
{
    // If the log table is not open, a null pointer is passed instead of asking a closed control
    // for its database.
    NaploBejegyzes(m_regisztralas->isOpen() ? &m_regisztralas->rs().database() : nullptr, naplo::Arfolyam, akcio);
}

void ValutaArfolyamForm::adatbazisHiba(const db::DbError& e)
{
    ZarolasKezeles(valutaegyseg::ArfolyamZarolt, e);
}

// The same message without an error object, for the places that catch a DbError and report it only
// after they have refreshed the data.
void ValutaArfolyamForm::zarolasHiba()
{
    ZarolasKezeles(valutaegyseg::ArfolyamZarolt);
}

} // namespace polvex
