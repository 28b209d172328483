/*
 * Edits one stock-taking line: the user types the counted stock, and the difference from the book
 * stock, its value and its VAT are worked out again as the text changes. The setters fill the line
 * beforehand, and the outcome leaves through the OnUnload signal; this code itself writes nothing
 * to the database. Vissza asks about saving and lezaras does not, but both end in kirakas.
 * Separately, three commands list the receipts and issues of the same name, VAT rate and unit from
 * m_fo, with their totals. The count in m_valos is shared by the typing, the check of the box and
 * the save decision.
 */
#include "platform/forms/Vedelem.h"
#include "stock/frmChLeltar.h"
#include "common/Jogosultsag.h"
#include "common/ZarolasKezeles.h"
#include "ui_frmChLeltar.h"

#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"
#include "platform/db/Value.h"
#include "platform/desktop/Services.h"
#include "platform/forms/DataControl.h"
#include "platform/forms/RecordsetModel.h"
#include "shell/ProgramErtekek.h"
#include "shell/Regionalis.h"

#include <QEvent>
#include <QFocusEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QStyledItemDelegate>
#include <cmath>
#include <limits>

namespace polvex {

using desktop::Prompts;
using desktop::Services;

// The base class gets the text as UTF-8 bytes for what(); the QString is kept beside it so that
// the accented text can be shown without converting it back.
LeltarHiba::LeltarHiba(int szam, const QString& leiras)
    : std::runtime_error(leiras.toStdString()), m_szam(szam), m_leiras(leiras)
{
}

LeltarHiba LeltarHiba::Tulcsordulas()
{
    return LeltarHiba(6, QStringLiteral("Túlcsordulás"));
}

LeltarHiba LeltarHiba::NullErtek()
{
    return LeltarHiba(94, QStringLiteral("A Null érték használata érvénytelen"));
}

LeltarHiba LeltarHiba::NincsAktualis()
{
    return LeltarHiba(3021, QStringLiteral("Nincs aktuális rekord."));
}

namespace {

// A whole number in the range: the nearest, a half to the even one.
double egeszre(double v, double also, double felso)
{
    if (!std::isfinite(v))
        throw LeltarHiba::Tulcsordulas();
    // Under the default rounding mode 2.5 becomes 2 and 3.5 becomes 4. The range is tested after
    // rounding, so with an upper limit of 255 a value of 255.4 passes as 255 and 255.5 fails as
    // 256.
    const double r = std::nearbyint(v);
    if (r < also || r > felso)
        throw LeltarHiba::Tulcsordulas();
    return r;
}

QString szam(double v)
{
    return regionalis::szamSzoveg(v);
}

// The movement list's columns in their display formats: the day as a date,
// the sums as "###,###,###,##0.0#".
class MozgasFormak : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QString displayText(const QVariant& v, const QLocale& locale) const override
    {
        if (db::isNullValue(v))
            return {};
        // A day that arrives as text is recognised by its first ten characters, so a time part
        // after it is dropped. Text that is no date goes on to the number test below, and is shown
        // unchanged if it fails that too.
        if (v.typeId() == QMetaType::QString) {
            const QDate d = QDate::fromString(v.toString().left(10), QStringLiteral("yyyy-MM-dd"));
            if (d.isValid())
                return regionalis::datumSzoveg(d);
        }
        if (v.typeId() == QMetaType::QDate)
            return regionalis::datumSzoveg(v.toDate());
        bool ok = false;
        const double d = v.toDouble(&ok);
        return ok ? regionalis::csoportosSzam(d, 1, 2) : QStyledItemDelegate::displayText(v, locale);
    }
};

// A total without a value prints as nothing, which keeps "no such lines" apart from a sum of 0.
QString osszesenSor(const QString& cim, const keszlet::MozgasOsszeg& o, const QString& egyseg)
{
    auto forma = [](const std::optional<double>& v) { return v ? regionalis::csoportosSzam(*v, 1, 3) : QString(); };
    return cim + forma(o.mennyiseg) + QLatin1Char(' ') + egyseg + QStringLiteral(", ") + forma(o.ertek)
        + QStringLiteral(" Ft értékben");
}

} // namespace

frmChLeltar::frmChLeltar(QWidget* parent)
    : forms::Ablak(parent), ui(std::make_unique<Ui::frmChLeltar>()),
      m_data1(new forms::DataControl(QStringLiteral("Data1"), this))
{
    auto& prompts = Services::prompts();
    prompts.setBusy(true);
    ui->setupUi(this);
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);
    setWindowFlag(Qt::WindowMinimizeButtonHint, false);
    // Must follow setupUi, which gives the window the designed size that is fixed here.
    setFixedSize(size());
    m_racs = new forms::RecordsetModel(m_data1, this);
    // These names are the column aliases dat, m and ne of NapiMozgasLekerdezes; a change there has
    // to be made here too.
    m_racs->setColumns({QStringLiteral("dat"), QStringLiteral("m"), QStringLiteral("ne")},
                       {QStringLiteral("Dátum"), QStringLiteral("Mennyiség"), QStringLiteral("Nettó érték")});
    m_racs->attach(ui->DBGrid1);
    // A view does not take ownership of its delegate, so the grid is given as its parent to have
    // it deleted.
    ui->DBGrid1->setItemDelegate(new MozgasFormak(ui->DBGrid1));
    ui->DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ui->DBGrid1->horizontalHeader()->setStretchLastSection(true);
    ui->DBGrid1->setColumnWidth(0, 110);
    ui->DBGrid1->setColumnWidth(1, 120);
    ui->Data1->setControl(m_data1);
    ui->Data1->setCaption(QStringLiteral("Data1"));

    forms::parancs(ui->Command1, &QPushButton::clicked, this, &frmChLeltar::Mozgasok);
    forms::parancs(ui->Command2, &QPushButton::clicked, this, &frmChLeltar::Bevetel);
    forms::parancs(ui->Command3, &QPushButton::clicked, this, &frmChLeltar::Kivetel);
    forms::parancs(ui->Command4, &QPushButton::clicked, this, &frmChLeltar::Vissza);
    // textChanged also fires when the program sets the text, so values set by code are
    // recalculated like typed ones.
    connect(ui->Text1, &QLineEdit::textChanged, this, [this] { ujraszamolas(); });
    ui->Text1->installEventFilter(this);
    // A mouse press is delivered to the widget under the pointer, so eventFilter sees it only if
    // installed on each of them. For the grid that is the viewport, not the view itself.
    for (QWidget* w : {static_cast<QWidget*>(ui->Command1), static_cast<QWidget*>(ui->Command2),
                       static_cast<QWidget*>(ui->Command3), static_cast<QWidget*>(ui->Command4),
                       static_cast<QWidget*>(ui->DBGrid1->viewport())})
        w->installEventFilter(this);

    // The starting values, then "0" in the box.
    ui->Text1->setText(QStringLiteral("0"));
    cimke2();
    prompts.setBusy(false);
}

frmChLeltar::~frmChLeltar()
{
    // An exception leaving a destructor would end the program, so a failed close is swallowed. The
    // recordset is closed before the window lets go of its database.
    try {
        m_data1->close();
    } catch (...) {
    }
    m_fo.reset();
    Services::prompts().setBusy(false);
}

// Read-only stops the user's typing only; the setters can still fill the box.
void frmChLeltar::letrehozas()
{
    SetQui(1); // the close box asks the save question
    // A count that could not be written back takes no typing.
    ui->Text1->setReadOnly(!ModositasEngedelyezett());
    kozepre();
}

// ---------------------------------------------------------------------------
// Properties

void frmChLeltar::setMegnevezes(const QString& v)
{
    m_megnevezes = v;
    ui->Label1->setText(v);
}

void frmChLeltar::setMenny_egys(const QString& v)
{
    m_mennyEgys = v;
    cimke2();
}

// Keeps the price as a whole number, so 12.5 is stored as 12. Outside the 32-bit range it throws
// LeltarHiba, and the earlier price stays.
void frmChLeltar::setEgysegar(double v)
{
    m_egysegar = egeszre(v, double(std::numeric_limits<std::int32_t>::min()),
                         double(std::numeric_limits<std::int32_t>::max()));
    cimke2();
}

void frmChLeltar::setAFA(double v)
{
    m_afa = int(egeszre(v, 0, 255));
    cimke2();
}

// Also resets the count to the book stock, so it has to be called before setValosKeszlet or
// setVKE, whose count it would overwrite.
void frmChLeltar::setKeszlet(double v)
{
    m_keszlet = v;
    m_valos = v;
}

void frmChLeltar::setValosKeszlet(double v)
{
    m_valos = v;
    ui->Text1->setText(szam(v)); // recomputes
    // setText raises no signal when the box already holds the same text, such as the initial "0"
    // for a count of 0, so the recalculation is also called directly.
    ujraszamolas();
}

// Remembers the count the line came with; Vissza compares m_valos with it to decide whether there
// is anything to save.
void frmChLeltar::setVKE(double v)
{
    m_vke = v;
    setValosKeszlet(v);
}

// ---------------------------------------------------------------------------

void frmChLeltar::cimke2()
{
    ui->Label2->setText(QStringLiteral("Mennyiségi egység: ") + m_mennyEgys.toUpper() + QLatin1Char('\n')
                        + QStringLiteral("ÁFA kód: ") + QString::number(m_afa) + QLatin1Char('\n')
                        + QStringLiteral("Egységár: ") + szam(m_egysegar) + QLatin1Char('\n')
                        + QStringLiteral("Készlet: ") + szam(m_keszlet));
}

void frmChLeltar::cimke4()
{
    ui->Label4->setText(QStringLiteral("Eltérés: ") + szam(m_elteres) + QLatin1Char('\n')
                        + QStringLiteral("Eltérés értéke: ") + szam(m_elteresErteke) + QLatin1Char('\n')
                        + QStringLiteral("Eltérés ÁFA tartalma:") + szam(m_elteresAfa) + QLatin1Char('\n'));
}

void frmChLeltar::ujraszamolas()
{
    // A text that is no number leaves the counted stock as it was.
    if (const auto v = regionalis::szovegSzam(ui->Text1->text()))
        m_valos = *v;
    // A shortage is positive. With book stock 10, count 8, price 100 and VAT 27 the difference is
    // 2, its value 200 and its VAT 54; a count of 12 gives the same figures negative.
    m_elteres = m_keszlet - m_valos;
    m_elteresErteke = m_egysegar * m_elteres;
    m_elteresAfa = m_afa / 100.0 * m_elteresErteke;
    cimke4();
}

// Returns whether the box may be left. A number is taken over and an empty box means "as in the
// books", while other text brings a message and puts the focus back.
bool frmChLeltar::Text1Ellenorzes()
{
    const QString t = ui->Text1->text();
    if (t.trimmed().isEmpty()) {
        // Clearing the box discards the number typed before: with book stock 10 and an earlier 8,
        // the count is 10 again and the difference 0.
        m_valos = m_keszlet;
        m_elteres = m_keszlet - m_valos;
        m_elteresErteke = m_egysegar * m_elteres;
        m_elteresAfa = m_afa / 100.0 * m_elteresErteke;
        cimke4();
        return true;
    }
    if (!regionalis::szovegSzam(t)) {
        auto& prompts = Services::prompts();
        prompts.setBusy(false);
        prompts.message(QStringLiteral("Érvénytelen szám a beviteli mezőben!"), ertekek().ProgramAzonosito,
                        Prompts::Icon::Critical);
        ui->Text1->setFocus();
        return false;
    }
    ujraszamolas();
    return true;
}

// ---------------------------------------------------------------------------
// The movement lists

void frmChLeltar::mozgasLista(keszlet::NapiMozgas m)
{
    if (!m_fo)
        return;
    auto& prompts = Services::prompts();
    prompts.setBusy(true);
    const keszlet::NapiMozgasKulcs kulcs{m_megnevezes, m_afa, m_mennyEgys};
    try {
        m_data1->open(db::Recordset::snapshot(m_fo, keszlet::NapiMozgasLekerdezes(m),
                                              {kulcs.megnevezes, kulcs.afa, kulcs.mennyisegiEgyseg}));
        m_racs->reload();
        QStringList sorok;
        // The tests exclude the opposite list, so Mindketto passes both and gets two lines,
        // receipts first.
        if (m != keszlet::NapiMozgas::Kivet)
            sorok.append(osszesenSor(QStringLiteral("Betárolva összesen: "),
                                     keszlet::NapiMozgasOsszeg(*m_fo, true, kulcs), m_mennyEgys));
        if (m != keszlet::NapiMozgas::Bevet)
            sorok.append(osszesenSor(QStringLiteral("Kitárolva összesen: "),
                                     keszlet::NapiMozgasOsszeg(*m_fo, false, kulcs), m_mennyEgys));
        // Set only after every query has succeeded, so a failed read leaves the former totals on
        // the label.
        ui->Label5->setText(sorok.join(QLatin1Char('\n')));
    } catch (const db::DbError& e) {
        prompts.setBusy(false);
        prompts.beep();
        prompts.message(QStringLiteral("A mozgások listája most nem olvasható! Próbálja újra!\n") + HibaSzovege(e),
                        ertekek().ProgramAzonosito, Prompts::Icon::Critical);
    }
    prompts.setBusy(false);
}

void frmChLeltar::Mozgasok()
{
    mozgasLista(keszlet::NapiMozgas::Mindketto);
}

void frmChLeltar::Bevetel()
{
    mozgasLista(keszlet::NapiMozgas::Bevet);
}

void frmChLeltar::Kivetel()
{
    mozgasLista(keszlet::NapiMozgas::Kivet);
}

// ---------------------------------------------------------------------------
// Leaving

void frmChLeltar::Vissza()
{
    auto& prompts = Services::prompts();
    prompts.setBusy(true);
    const auto valasz = prompts.ask(QStringLiteral("Kivánja menteni a megváltozott adatokat?"),
                                    QStringLiteral("Kilépés megerősítése"), Prompts::Buttons::YesNoCancel,
                                    Prompts::Icon::Question);
    if (valasz == Prompts::Answer::Cancel) {
        prompts.setBusy(false);
        return;
    }
    // Yes counts as a change only if the count differs from the one the line came with; Yes on an
    // untouched line is passed on as false, the same as No.
    kirakas(valasz == Prompts::Answer::Yes && m_valos != m_vke);
    prompts.setBusy(false);
}

// Leaves without the question and reports no change, so a typed count is dropped.
void frmChLeltar::lezaras()
{
    kirakas(false);
}

// Both ways out pass here. The flag is cleared before the signal and read right after it, so a
// receiver that wants the window kept open must set it during the emit; a queued connection would
// answer too late.
void frmChLeltar::kirakas(bool valtozott)
{
    m_valtozott = valtozott;
    m_nyitvaMarad = false;
    emit OnUnload(m_valtozott);
    if (m_nyitvaMarad) {
        // The window stays in use, so both flags go back and the next attempt to leave starts
        // afresh.
        m_nyitvaMarad = false;
        m_valtozott = false;
        return;
    }
    SetQui(0);
    bezaras();
    // Covers the case where the window is still on screen after bezaras.
    if (isVisible())
        hide();
}

void frmChLeltar::keyPressEvent(QKeyEvent* e)
{
    if (e->modifiers() == Qt::NoModifier) {
        switch (e->key()) {
        case Qt::Key_F2: Mozgasok(); return;
        case Qt::Key_F3: Bevetel(); return;
        case Qt::Key_F4: Kivetel(); return;
        case Qt::Key_Escape:
            // Escape does not move the focus, so the box is checked here; on text that is no
            // number the window stays open and the question is not asked.
            if (!ui->Text1->hasFocus() || Text1Ellenorzes())
                Vissza();
            return;
        default: break;
        }
    }
    forms::Ablak::keyPressEvent(e);
}

bool frmChLeltar::eventFilter(QObject* o, QEvent* e)
{
    // Leaving the box for another control: a text that is no number keeps
    // the focus there, and the key or click that would leave does nothing.
    if (ui->Text1->hasFocus()) {
        // The check stands last in both conditions because it can show a message: it must run only
        // for an event that would really leave the box. Returning true swallows that event, so a
        // button pressed with a wrong text in the box does not act.
        if (e->type() == QEvent::KeyPress && o == ui->Text1) {
            const int key = static_cast<QKeyEvent*>(e)->key();
            if ((key == Qt::Key_Tab || key == Qt::Key_Backtab) && !Text1Ellenorzes())
                return true;
        } else if (e->type() == QEvent::MouseButtonPress && o != ui->Text1 && !Text1Ellenorzes()) {
            return true;
        }
    }
    return forms::Ablak::eventFilter(o, e);
}

} // namespace polvex
