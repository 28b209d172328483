/*
 * Builds the common base of a register window from three data controls: the partner list, the
 * country list and the audit connection. The constructor only creates them; partnerVezerlok ties
 * the two lists to their widgets, and adatkapcsolatok opens the files. That order matters, because
 * adatkapcsolatok and csakOlvasas use pointers that partnerVezerlok sets. m_forras carries the
 * partner list's source to the header-click sort, and the helpers that write a partner row report
 * failures through ZarolasKezeles.
 */
#include "partners/PartnerAblak.h"

#include "common/OszlopRendezes.h"
#include "common/ZarolasKezeles.h"
#include "partners/PartnerKeresesek.h"
#include "partners/PartnerTagok.h"
#include "partners/TeljesEllenorzes.h"
#include "platform/db/DbError.h"
#include "platform/desktop/Services.h"
#include "platform/forms/DataControl.h"
#include "platform/forms/NavigacioSav.h"
#include "platform/forms/RecordsetModel.h"
#include "shell/Naplo.h"
#include "shell/ProgramErtekek.h"

#include <QAbstractButton>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include "platform/forms/Vedelem.h"

namespace polvex {

namespace {
const QString kOrszagjel = QStringLiteral("Orszagjel");
// Only the table is named. The last member, which szamSorrend fills with the sort column, stays
// empty, so no order is asked for.
db::Source tabla(const QString& nev) { return db::Source{nev, {}, {}, {}}; }
} // namespace

// terv is kept as a reference and must outlive the window. The data controls have the window as
// their Qt parent and are deleted with it.
PartnerAblak::PartnerAblak(const PartnerAblakTerv& terv, QWidget* parent)
    : forms::Ablak(parent), m_partnerek(new forms::DataControl(terv.adatvezerlo, this)),
      Data1(new forms::DataControl(QStringLiteral("Data1"), this)),
      Regisztralas(new forms::DataControl(QStringLiteral("Regisztrálás"), this)), m_terv(terv), m_forras(tabla(terv.tabla))
{
    // The flag is read when a store fails, not when the handler is connected, so a window can
    // silence the message for a while. Data1 has no such switch.
    forms::parancs(m_partnerek, &forms::DataControl::storeFailed, this, [this](const db::DbError& e) {
        if (!m_tarolasCsendben)
            ZarolasKezeles(partner::Zarolt, e);
    });
    forms::parancs(Data1, &forms::DataControl::storeFailed, this, [](const db::DbError& e) { ZarolasKezeles(partner::Zarolt, e); });
}

PartnerAblak::~PartnerAblak() = default;

void PartnerAblak::partnerVezerlok(const PartnerVezerlok& v)
{
    m_vezerlok = v;
    m_lista = new forms::RecordsetModel(m_partnerek, this);
    if (!v.oszlopok.isEmpty())
        m_lista->setColumns(v.oszlopok, v.fejlecek);
    m_lista->attach(v.lista);
    m_orszagok = new forms::RecordsetModel(Data1, this);
    m_orszagok->setColumns({QStringLiteral("Országjel"), QStringLiteral("Ország")},
                           {QStringLiteral("Országjel"), QStringLiteral("Ország")});
    m_orszagok->attach(v.orszagLista);
    // The country list comes and goes in a place kept for it, so that nothing
    // around it moves.
    QSizePolicy hely = v.orszagLista->sizePolicy();
    hely.setRetainSizeWhenHidden(true);
    v.orszagLista->setSizePolicy(hely);
    v.sav->setControl(m_partnerek);
    v.sav->setCaption(v.savFelirat);

    // The lookups object takes the window as its parent, so nothing here deletes it.
    m_keresesek = new PartnerKeresesek(*m_terv.keresesek, *this, *m_partnerek, *Data1, *v.orszagLista);
    forms::parancs(v.orszagGomb, &QAbstractButton::clicked, m_keresesek, &PartnerKeresesek::OrszagKereses);
    // A QLabel has no clicked signal, so its mouse release is caught in eventFilter.
    v.keres->installEventFilter(this);
    // m_forras is read at the click: after szamSorrend the sort is handed the source in number
    // order, not the bare table.
    forms::parancs(m_lista, &forms::RecordsetModel::headerClicked, this, [this](int, const QString& mezo) {
        OszlopRendezes(*m_terv.listaRendezes, *m_partnerek, mezo, m_forras);
    });
    forms::parancs(m_orszagok, &forms::RecordsetModel::headerClicked, this, [this](int, const QString& mezo) {
        OszlopRendezes(*m_terv.orszagRendezes, *Data1, mezo, tabla(kOrszagjel));
    });
}

bool PartnerAblak::eventFilter(QObject* o, QEvent* e)
{
    if (o == m_vezerlok.keres && e->type() == QEvent::MouseButtonRelease) {
        m_keresesek->NevKereses();
        return true;
    }
    return forms::Ablak::eventFilter(o, e);
}

bool PartnerAblak::adatkapcsolatok()
{
    try {
        // All three files are opened before the first control takes one, so a file that cannot be
        // opened leaves the controls as they were.
        auto partnerFajl = db::Database::open(m_terv.fajl);
        auto betarol = db::Database::open(QStringLiteral("betarol.mdb"));
        auto regiszt = db::Database::open(QStringLiteral("regiszt.mdb"));
        // An order set earlier by szamSorrend is dropped here, in step with the source the control
        // is opened on.
        m_forras = tabla(m_terv.tabla);
        m_partnerek->open(partnerFajl, m_forras);
        Data1->open(betarol, tabla(kOrszagjel));
        Regisztralas->open(regiszt, tabla(QStringLiteral("Regisztrálás")));
    } catch (const db::DbError& e) {
        auto& prompts = desktop::Services::prompts();
        prompts.setBusy(false);
        prompts.beep();
        prompts.message(HibaSzovege(e), ertekek().ProgramAzonosito, desktop::Prompts::Icon::Critical);
        // Told: the window does not show, and the window that opened it
        // (a picker's caller) is not activated again to meet the same fault.
        nyitasMeghiusult();
        return false;
    }
    m_vezerlok.lista->show();
    m_vezerlok.orszagLista->hide();
    return true;
}

// Level 2 gives 2 >= 3, which is false, so the boxes are editable; level 3 locks them. The loop
// reaches each QLineEdit at any depth below the window and also clears read-only for the lower
// levels, so a box that must stay locked for everyone belongs in kivetelek.
bool PartnerAblak::csakOlvasas(const QList<QWidget*>& kivetelek)
{
    const bool csakOlvas = ertekek().jogszint() >= 3;
    for (QLineEdit* d : findChildren<QLineEdit*>())
        if (!kivetelek.contains(d))
            d->setReadOnly(csakOlvas);
    // The country lists take edits, a new row at the bottom and the Delete key.
    m_orszagok->setEditable(!csakOlvas);
    m_orszagok->setAddRow(!csakOlvas);
    return csakOlvas;
}

void PartnerAblak::uresTorzsInditas(HianyzoAzonosito hianyzo, const QVariantMap& ertekek)
{
    if (sorok() > 0)
        return;
    // The count may be out of date, so the rows are read again: a row that another workstation
    // added meanwhile stops the seeding.
    m_partnerek->refresh();
    if (sorok() > 0)
        return;
    db::Recordset& rs = m_partnerek->rs();
    // The parameter ertekek hides the function of that name here. The refresh and moveLast below
    // follow whether or not the row was added.
    ZarolasKezeles(partner::Zarolt, [&] { KovetkezoAzonosito(rs, kAzonositoOszlop, hianyzo, ertekek); });
    m_partnerek->refresh();
    m_partnerek->moveLast();
}

bool PartnerAblak::szamSorrend()
{
    const db::Source forras{m_terv.tabla, {}, {}, {{kAzonositoOszlop}}};
    // On a refusal m_forras keeps the old source, so the next sort does not start from one the
    // list never took.
    if (!m_partnerek->setSource(forras))
        return false;
    m_forras = forras;
    return true;
}

// A closed control and an empty register both give 0.
int PartnerAblak::sorok() const
{
    return m_partnerek->isOpen() ? m_partnerek->rs().recordCount() : 0;
}

bool PartnerAblak::sorTarolasa(const std::function<void(db::Recordset&)>& valtoztatas)
{
    db::Recordset& rs = m_partnerek->rs();
    const bool tarolva = ZarolasKezeles(partner::Zarolt, [&] {
        rs.edit();
        valtoztatas(rs);
        rs.update();
    });
    // If edit() itself failed there is nothing to cancel; if the change or update() failed, the
    // open edit is dropped here.
    if (!tarolva && rs.editMode() != db::Recordset::EditMode::None)
        rs.cancelUpdate();
    return tarolva;
}

void PartnerAblak::naplo(const NaploIro& iro, const QString& akcio)
{
    // rs() is not called on an audit connection that is not open; a null database pointer is
    // passed instead.
    NaploBejegyzes(Regisztralas->isOpen() ? &Regisztralas->rs().database() : nullptr, iro, akcio);
}

} // namespace polvex
