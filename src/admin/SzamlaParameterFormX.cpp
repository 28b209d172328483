/*
 * Edits the one record of program settings and shows the next document numbers of a second
 * database. Each activation stores pending edits, reopens the settings, creates a default record
 * if there is none, loads the logo picture, publishes the decimal places to the shared program
 * values and then refills the number boxes. Store failures arrive through one signal handler,
 * which also counts them so that saving can tell whether the user has already been told. Leaving
 * through the menu is refused while two or more records exist, whereas the close box always goes
 * through. The developer password only unlocks the number boxes.
 */
#include "admin/SzamlaParameterFormX.h"
#include "ui_SzamlaParameterFormX.h"

#include "admin/AdminTagok.h"
#include "common/DobozRutinok.h"
#include "common/FotoBetoltes.h"
#include "common/Jogosultsag.h"
#include "common/NemElerheto.h"
#include "common/TorlesMegerositessel.h"
#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "platform/desktop/Services.h"
#include "platform/forms/DataControl.h"
#include "platform/forms/RecordsetModel.h"
#include "platform/forms/Vedelem.h"
#include "platform/forms/Vezerlo.h"
#include "shell/AblakJegyzek.h"
#include "shell/Jelszo.h"
#include "shell/MezoSegedek.h"
#include "shell/ProgramErtekek.h"

#include <QCloseEvent>
#include <QDir>
#include <QHeaderView>
#include <QKeyEvent>
#include <cmath>

namespace polvex {

using desktop::Prompts;
using desktop::Services;

namespace {
const QString kParameter = QStringLiteral("parameter.mdb");
// The table and its logo path field bear the same name, so this constant serves both: as the
// source when opening and as the field when the path is read.
const QString kTabla = QStringLiteral("EmblemaPath");
const QString kEmblemaHiba = QStringLiteral("Hibásan adta meg a képállomány helyét és/vagy a file nevet!");

// The twelve numbering tables of the sibling invoicing program, in order.
const QStringList kSzamozasok{QStringLiteral("SZAMLA"),  QStringLiteral("ATUTAL"),   QStringLiteral("SZALLITO"),
                              QStringLiteral("UTANVET"), QStringLiteral("NYUGTA"),   QStringLiteral("SZAMLAHE"),
                              QStringLiteral("SZAMLAH"), QStringLiteral("ATUTALH"),  QStringLiteral("SZALLITOH"),
                              QStringLiteral("UTANVETH"), QStringLiteral("NYUGTAH"), QStringLiteral("SZAMLAHEH")};

// A decimal-place setting as a whole number: the nearest, a half to the even one.
int egesz(double v)
{
    // With the default rounding mode 2.5 gives 2 and 3.5 gives 4. The limits are those of a 16-bit
    // integer, so 40000 becomes 32767; clamping before the cast keeps a huge value from
    // overflowing int.
    return int(std::clamp(std::nearbyint(v), -32768.0, 32767.0));
}
} // namespace

SzamlaParameterFormX::SzamlaParameterFormX(QWidget* parent)
    : forms::Ablak(parent), ui(std::make_unique<Ui::SzamlaParameterFormX>()),
      m_param(new forms::DataControl(QStringLiteral("ParameterData"), this)), m_racs(new forms::RecordsetModel(m_param, this))
{
    ui->setupUi(this);
    // Each box is found by name, SorszamSZAMLA for SZAMLA, in the order of kSzamozasok. Box i
    // therefore belongs to table i, which aktivalas and kovetkezoSorszam rely on when they use one
    // index for both lists.
    m_sorszamok = forms::vezerlok<QLineEdit>(*this, kSzamozasok,
                                             [](const QString& t) { return QStringLiteral("Sorszam") + t; });
    // The first list names the fields, the second their headings. They are matched by position, so
    // a column added or moved in one must be changed in the other too.
    m_racs->setColumns(
        {QStringLiteral("EmblemaPath"), QStringLiteral("Példányszám"), QStringLiteral("Tizedes"), QStringLiteral("DevizaNem"),
         QStringLiteral("PolvexPath"), QStringLiteral("InterfacePath"), QStringLiteral("SorszámKiegészités"),
         QStringLiteral("SorszámKiegészitésKorrBiz"), QStringLiteral("MennyiségTizedes"), QStringLiteral("EgységárTizedes"),
         QStringLiteral("KorrigBizAthelyez"), QStringLiteral("Megjegyzés1"), QStringLiteral("Fakturon2Path"),
         QStringLiteral("ExcelImpPathAndName")},
        {QStringLiteral("Embléma path"), QStringLiteral("Példányszám"), QStringLiteral("Tizedes általános"),
         QStringLiteral("Devizanem"), QStringLiteral("PolvexW path"), QStringLiteral("Interface path"),
         QStringLiteral("Sorszámkiegészítés"), QStringLiteral("Sorszámkiegészítés korr. biz."), QStringLiteral("Menny. tizedes"),
         QStringLiteral("Egys.ár tizedes"), QStringLiteral("Korrig.biz. áthelyezés"), QStringLiteral("Megjegyzés 1"),
         QStringLiteral("Számlázó export-import path"), QStringLiteral("Excel import path és file név")});
    m_racs->attach(ui->DBGrid1);
    ui->DBGrid1->setSelectionBehavior(QAbstractItemView::SelectItems);
    ui->DBGrid1->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    ui->DBGrid1->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                                 QAbstractItemView::AnyKeyPressed | QAbstractItemView::SelectedClicked);
    // Lets eventFilter below see the key presses of the grid, where Del stands for deleting the
    // record.
    ui->DBGrid1->installEventFilter(this);
    RacsOszlopSzabalyFelszerel(ui->DBGrid1, admin::ParameterRacs);

    m_param->bind(ui->Check1, QStringLiteral("Cikkszám"));
    m_param->bind(ui->Check2, QStringLiteral("KVTDTételben"));
    m_param->bind(ui->Check3, QStringLiteral("KVTDMindigNyom"));
    m_param->bind(ui->Check4, QStringLiteral("FelugróAblakok"));
    m_param->bind(ui->Text8, QStringLiteral("KVTDImportCim"));
    m_param->bind(ui->Text21, QStringLiteral("SorszámKiegészités"));
    m_param->bind(ui->Text22, QStringLiteral("SorszámKiegészitésKorrBiz"));
    // The hidden supplement boxes under the rules of their fields.
    DobozRutinok::telepit(this, {Doboz(ui->Text21).szinezesNelkul().mezo(*m_param, kTabla),
                                 Doboz(ui->Text22).szinezesNelkul().mezo(*m_param, kTabla)});
    connect(m_param, &forms::DataControl::storeFailed, this, [this](const db::DbError& e) {
        // Counted before any message, so that mentes can compare the number before and after its
        // attempt and see whether a failure was already shown.
        ++m_mentesHibak;
        if (e.kind() == db::DbError::Kind::RowChanged || e.kind() == db::DbError::Kind::RowDeleted) {
            // Another workstation stored the parameters meanwhile (a lock), or
            // deleted the record: neither is a lost file.
            ZarolasKezeles(admin::ParameterZarolt, e);
            return;
        }
        // A value the store refuses is told as such, naming its column; a
        // failure of the file as the settings' own grave error.
        ZarolasKezeles({QStringLiteral("Nem lehet az adattáblát megnyitni!"),
                        QStringLiteral("FIGYELEM! SÚLYOS HIBA! (path vagy file") +
                            m_beallitasok.telefonnal(QStringLiteral(" - Tel.: ")) + QStringLiteral(")"),
                        Prompts::Icon::Critical},
                       e);
    });

    forms::parancs(ui->Command1, &QPushButton::clicked, this, &SzamlaParameterFormX::mentes);
    forms::parancs(ui->Command2, &QPushButton::clicked, this, &SzamlaParameterFormX::jelszo);
    forms::parancs(ui->NyelV, &QAction::triggered, this, &SzamlaParameterFormX::nyelv);
    forms::parancs(ui->Segedlet, &QAction::triggered, this, &SzamlaParameterFormX::segedlet);
    forms::parancs(ui->Kilepes, &QAction::triggered, this, &SzamlaParameterFormX::ablakElhagyasa);
}

SzamlaParameterFormX::~SzamlaParameterFormX() = default;

void SzamlaParameterFormX::betoltes()
{
    kozepre();
    // Read before anything else needs it: the phone number in the messages and the stored
    // developer password both come from here.
    m_beallitasok = TelepitesiBeallitasok::beolvas(ertekek().ProgramMappa);
    // The developer lock allows one attempt per opening.
    ui->Command2->setText(QStringLiteral("Jelszó (QX)"));
    ui->Text7->setEnabled(true);
    ui->Text7->clear();
    for (QLineEdit* d : m_sorszamok)
        d->setReadOnly(true);
    // Level 3 changes nothing; before the login the window makes no rights check.
    const bool modosithat = ModositasEngedelyezett();
    m_racs->setEditable(modosithat);
    for (QCheckBox* c : {ui->Check1, ui->Check2, ui->Check3, ui->Check4})
        c->setEnabled(modosithat);
}

void SzamlaParameterFormX::aktivalas()
{
    Prompts& prompts = Services::prompts();
    prompts.setBusy(true);
    auto& pe = ertekek();
    // An empty working folder leaves the process where it is. The label below shows the folder
    // actually in force, even when the change did not succeed.
    if (!pe.MunkaKonyvtar.isEmpty())
        QDir::setCurrent(pe.MunkaKonyvtar);
    ui->Label20->setText(QDir::toNativeSeparators(QDir::currentPath()));

    // The settings record, opened afresh. Edits that cannot be stored first
    // have been told (storeFailed) and stay in the boxes: opening afresh
    // would drop them and meet the same fault with a second message.
    if (m_param->isOpen() && !m_param->storePending()) {
        prompts.setBusy(false);
        return;
    }
    std::shared_ptr<db::Database> parameter;
    try {
        parameter = db::Database::open(kParameter);
        m_param->open(parameter, db::Source{kTabla, {}, {}, {}});
    } catch (const db::DbError&) {
        // The file may have opened and only the table failed, so the pointer can be set here.
        // Clearing it makes the block below skip the settings, while the document numbers are
        // still read.
        parameter.reset();
        prompts.beep();
        prompts.beep();
        prompts.setBusy(false);
        prompts.message(kEmblemaHiba, QStringLiteral("HIBA! (path, frissítés vagy PARAMETER.MDB hibás)"), Prompts::Icon::Warning);
        prompts.setBusy(true);
    }
    if (parameter) {
        db::Recordset& rs = m_param->rs();
        if (rs.recordCount() == 0) {
            try {
                // An empty table gets one record with 3 copies, no decimal places and Ft as
                // currency, so that the grid has something to edit. The refresh afterwards makes
                // the control notice a row written directly to its recordset.
                rs.writeRow(db::Recordset::EditMode::Add, [](db::Recordset& r) {
                    r.setValue(QStringLiteral("Példányszám"), 3);
                    r.setValue(QStringLiteral("Tizedes"), 0);
                    r.setValue(QStringLiteral("MennyiségTizedes"), 0);
                    r.setValue(QStringLiteral("EgységárTizedes"), 0);
                    r.setValue(QStringLiteral("DevizaNem"), QStringLiteral("Ft"));
                });
                m_param->refresh();
            } catch (const db::DbError&) {
                prompts.beep();
            }
        } else {
            m_param->moveFirst();
            const QString cim = NullbolSzoveg(rs, kTabla);
            if (!cim.isEmpty()) {
                // The path is remembered before loading is tried, so it stays set even if the
                // picture cannot be read. An empty path is no error and brings no message.
                m_emblemaUtvonal = cim;
                if (!emblemaBetoltes(cim)) {
                    prompts.setBusy(false);
                    prompts.beep();
                    prompts.message(kEmblemaHiba, QStringLiteral("HIBA! (path vagy file)"), Prompts::Icon::Warning);
                    prompts.setBusy(true);
                }
            }
        }
        if (rs.hasCurrentRow()) {
            // Published again at each activation, so values changed here reach the shared program
            // values when the window is next activated. Without a current row the earlier values
            // stay.
            pe.MennyisegTizedes = egesz(NullbolSzam(rs, QStringLiteral("MennyiségTizedes")));
            pe.EgysegarTizedes = egesz(NullbolSzam(rs, QStringLiteral("EgységárTizedes")));
        }
        // The print setting: one row, "N" when it is created.
        try {
            // Counting first keeps this from adding a second row at the next activation. The value
            // goes into the first field by index.
            if (parameter->scalar(QStringLiteral("SELECT count(*) FROM \"Nyomtat\"")).toInt() == 0) {
                db::Recordset nyomtat(parameter, QStringLiteral("Nyomtat"));
                nyomtat.writeRow(db::Recordset::EditMode::Add, [](db::Recordset& r) { r.setValue(0, QStringLiteral("N")); });
            }
        } catch (const db::DbError&) {
        }
    }

    // The next document numbers of the sibling invoicing program.
    try {
        // Opened read-only, since this window only looks up the last number and never writes one
        // back.
        auto lszamla = db::Database::open(QStringLiteral("lszamla.mdb"), {}, db::Database::Mode::ReadOnly);
        for (qsizetype i = 0; i < m_sorszamok.size(); ++i) {
            const QString& t = kSzamozasok.at(i);
            QLineEdit* doboz = m_sorszamok.at(i);
            // Each table has its own try, so one that is missing or unreadable leaves its box as
            // it was and the remaining ones are still filled.
            try {
                // The row with the highest rowid counts as the last one used. The table name is
                // quoted into the text because SQL takes no parameter in the place of an
                // identifier.
                const auto sor = lszamla->query(
                    QStringLiteral("SELECT \"szamlasor\" FROM %1 ORDER BY rowid DESC LIMIT 1").arg(db::quoteIdentifier(t)));
                if (sor.isEmpty()) {
                    // Without an earlier number counting starts at 1 and the box opens for typing
                    // another start. Otherwise the box shows the last number plus one, so 41 gives
                    // 42.
                    doboz->setText(QStringLiteral("1"));
                    doboz->setReadOnly(false);
                } else {
                    doboz->setText(SzamErtek(NullbolSzam(sor.at(0).at(0)).szam() + 1).szoveg());
                }
            } catch (const db::DbError&) {
            }
        }
    } catch (const db::DbError&) {
    }
    prompts.setBusy(false);
}

bool SzamlaParameterFormX::emblemaBetoltes(const QString& cim)
{
    return FotoBetoltes(*ui->Image1, cim);
}

QString SzamlaParameterFormX::kovetkezoSorszam(const QString& tabla) const
{
    const qsizetype i = kSzamozasok.indexOf(tabla);
    // An unknown table gives index -1 and an empty text. A known one gives what its box holds now,
    // including a number typed over the one that was read.
    return i < 0 ? QString() : m_sorszamok.at(i)->text();
}

void SzamlaParameterFormX::mentes()
{
    if (!ModositasiJog(QStringLiteral("OK - Mentés (Enter)")))
        return;
    Prompts& prompts = Services::prompts();
    if (!m_param->isOpen() || m_param->rs().recordCount() == 0)
        return;
    prompts.setBusy(true);
    // Remembered to tell a failure already shown from a silent one. If the count goes from 2 to 3
    // during the attempt, the handler has spoken; if it is still 2, the signal is sent by hand
    // below, so that the user gets exactly one message per failure.
    const int hibak = m_mentesHibak;
    // The open cell must be stored before the move, and the move is not tried if that fails.
    if (!m_racs->storeOpenEdit() || !m_param->moveFirst()) {
        if (m_mentesHibak == hibak)
            emit m_param->storeFailed(db::DbError(db::DbError::Kind::WriteFailed, kTabla));
        prompts.setBusy(false);
        return;
    }
    const QString cim = NullbolSzoveg(m_param->rs(), kTabla);
    if (!cim.isEmpty()) {
        m_emblemaUtvonal = cim;
        if (!emblemaBetoltes(cim)) {
            prompts.beep();
            // The records are already stored at this point; a picture that cannot be loaded only
            // brings a warning.
            prompts.setBusy(false);
            prompts.message(kEmblemaHiba, QStringLiteral("FIGYELEM! FELHASZNÁLÓI HIBA! (path vagy file)"), Prompts::Icon::Warning);
            return;
        }
    }
    prompts.setBusy(false);
}

void SzamlaParameterFormX::jelszo()
{
    Prompts& prompts = Services::prompts();
    // The caption of the button is the state of this method. A right password turns it into OK,
    // and only the next press unlocks the number boxes, so a changed caption would break the
    // comparison.
    if (ui->Command2->text() == QLatin1String("OK")) {
        for (QLineEdit* d : m_sorszamok)
            d->setReadOnly(false);
        return;
    }
    const QString beirt = ui->Text7->text();
    // Cleared before the check, so the typed password does not stay on screen whatever the
    // outcome.
    ui->Text7->clear();
    const QString& tarolt = m_beallitasok.fejlesztoJelszo;
    // A stored password that is not in hashed form is refused without being compared. The box must
    // also still be enabled: one wrong attempt disables it until betoltes runs again.
    if (ui->Text7->isEnabled() && hasheltJelszo(tarolt) && JelszoEllenorzes(beirt, tarolt).egyezik) {
        ui->Command2->setText(QStringLiteral("OK"));
        return;
    }
    prompts.setBusy(false);
    prompts.beep();
    prompts.message(QStringLiteral("Kérem keresse a program forgalmazóját") +
                        m_beallitasok.telefonnal(QStringLiteral(" a "), QStringLiteral(" számon")) + QLatin1Char('!'),
                    QStringLiteral("FIGYELEM! Fejlesztői jelszó vagy beállítás szükséges!"), Prompts::Icon::Warning);
    ui->Text7->setEnabled(false);
}

void SzamlaParameterFormX::nyelv()
{
    // The window is looked up by its registered name, and a null result ends in the message that
    // it is not available.
    forms::Ablak* w = ablakNevSzerint(QStringLiteral("NyelvFormX"));
    if (!w) {
        NemElerhetoUzenet(QStringLiteral("Nyelv"));
        return;
    }
    // The edits of this window are stored before the dictionary opens (the
    // activation on its closing would store them anyway): an edit that
    // cannot be stored is told once, here, and the dictionary does not open
    // to meet the same lock.
    if (m_param->isOpen() && (!m_racs->storeOpenEdit() || !m_param->storePending()))
        return;
    ModalisMegnyitas(*w, forms::Minta::Tilt, false);
}

void SzamlaParameterFormX::segedlet()
{
    SegedletMegnyitas(*this, admin::ParameterSegedlet);
}

void SzamlaParameterFormX::sorTorles()
{
    // The rights check comes last, so it is made only when there is a record to delete.
    if (!m_param->isOpen() || !m_param->rs().hasCurrentRow() || !ModositasiJog(QStringLiteral("Törlés")))
        return;
    SorTorles(*m_param, admin::ParameterZarolt);
    // The deletion goes through the control, so the grid model is reloaded to show the rows that
    // remain.
    m_racs->reload();
}

bool SzamlaParameterFormX::eventFilter(QObject* o, QEvent* e)
{
    // Del on the grid (not inside a cell being typed) deletes the selected row.
    if (o == ui->DBGrid1 && e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Delete) {
        sorTorles();
        // Returning true consumes the key, so the grid does not handle the same press as well.
        return true;
    }
    return forms::Ablak::eventFilter(o, e);
}

bool SzamlaParameterFormX::kilepesProba()
{
    Prompts& prompts = Services::prompts();
    prompts.setBusy(true);
    SetQui(0);
    m_racs->storeOpenEdit();
    // Counted after the open cell is stored. One record or none passes; from two on it is unclear
    // which settings hold, so the caller is told false and decides whether the window stays.
    if (m_param->isOpen() && m_param->rs().recordCount() >= 2) {
        prompts.setBusy(false);
        prompts.beep();
        prompts.message(QStringLiteral("Csak egy sor adható meg! Törölje valamelyik adatsort a 'Del' gombbal!"),
                        QStringLiteral("FIGYELEM! KEZELŐI HIBA!"), Prompts::Icon::Warning);
        return false;
    }
    if (m_param->isOpen())
        ertekek().FakturonUtvonal = NullbolSzoveg(m_param->rs(), QStringLiteral("Fakturon2Path"));
    return true;
}

void SzamlaParameterFormX::ablakElhagyasa()
{
    // Here a refusal keeps the window open, unlike in closeEvent, which drops the result.
    if (kilepesProba())
        lezaras();
}

void SzamlaParameterFormX::closeEvent(QCloseEvent* e)
{
    // When the guard is zero the base class handles the event. Otherwise the event itself is
    // ignored and the closing is left to lezaras, after the exit steps have run.
    if (kilepesOr() != 0) {
        // The close box runs the exit but is never refused: with two rows
        // the message shows and the window closes all the same.
        e->ignore();
        kilepesProba();
        lezaras();
        return;
    }
    forms::Ablak::closeEvent(e);
}

void SzamlaParameterFormX::adatbazisHiba(const db::DbError& e)
{
    ZarolasKezeles(admin::ParameterZarolt, e);
}

void SzamlaParameterFormX::lezaras()
{
    // Both ways out end here, so the control named in the exit tag is treated alike whichever way
    // the user leaves.
    KilepesLezaras(*this, admin::ParameterKilepes);
}

} // namespace polvex
