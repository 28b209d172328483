#include "admin/UzemeltetokForm.h"
#include "ui_UzemeltetokForm.h"

#include "common/DobozRutinok.h"
#include "common/Jogosultsag.h"
#include "common/KilepesLezaras.h"
#include "common/TablakMegnyitasa.h"
#include "common/ZarolasKezeles.h"
#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "platform/desktop/Prompts.h"
#include "platform/desktop/Services.h"
#include "platform/forms/DataControl.h"
#include "platform/forms/Vedelem.h"
#include "shell/Naplo.h"
#include "shell/ProgramErtekek.h"
#include "shell/Regionalis.h"

#include <QDir>
#include <QKeyEvent>

namespace polvex {

namespace {
const QString kTabla = QStringLiteral("Bettorzs");
// The guarantee column, written by its place in the table.
constexpr int kGaranciakeret = 16;
const KilepesLezarasTag kKilepes{QStringLiteral("UzemeltetokForm"), {{QStringLiteral("Betarol")}}};
} // namespace

UzemeltetokForm::UzemeltetokForm(QWidget* parent)
    : forms::Ablak(parent), ui(std::make_unique<Ui::UzemeltetokForm>()),
      m_betarol(new forms::DataControl(QStringLiteral("Betarol"), this))
{
    ui->setupUi(this);
    ui->KilepGomb->setObjectName(QStringLiteral("KilépGomb"));
    // Fixed size, no close box, no minimise or maximise box.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    ui->Combo1->addItems({QString(), QStringLiteral("közvámraktár"), QStringLiteral("vámszabadterület"),
                          QStringLiteral("magánvámraktár"), QStringLiteral("aktív feldolgozás"),
                          QStringLiteral("elfogadott exportőr"), QStringLiteral("full")});
    ui->Combo2->addItems({QString(), QStringLiteral("normál"), QStringLiteral("egyszerűsített")});
    ui->Combo3->addItems({QString(), QStringLiteral("hiányos"), QStringLiteral("helyettesítő"), QStringLiteral("helyi")});

    const struct {
        QWidget* vezerlo;
        const char* oszlop;
    } kotesek[] = {
        {ui->Text2, "UzNev"},          {ui->Text3, "UzIrszam"},         {ui->Text4, "UzSzekhely"},
        {ui->Text5, "UzCim"},          {ui->Text6, "UzAdoszam"},        {ui->Text7, "UzSzamlaszam"},
        {ui->Text20, "EUAdoszam"},     {ui->Text12, "Uztelefon"},       {ui->Text13, "UzFax"},
        {ui->Text14, "UzMobil"},       {ui->Label3, "UFegysz"},         {ui->Text8, "RaktEngSzam"},
        {ui->Text9, "EngVamhivatal"},  {ui->Text10, "UgyfelAzonosito"}, {ui->Text11, "NyilvantSorszam"},
        {ui->Text15, "Garanciakeret"}, {ui->Text16, "BejelentoSzemKod"}, {ui->Text17, "HEngedelySzam"},
        {ui->Text18, "EV49"},          {ui->Text19, "EngedelyezettExportoriEng"},
        {ui->Combo1, "RaktarFajta"},   {ui->Combo2, "UzemForma"},       {ui->DTPicker1, "RaktEngErv"},
    };
    for (const auto& k : kotesek)
        m_betarol->bind(k.vezerlo, QString::fromUtf8(k.oszlop));

    // Each box under the rule of the field it shows; the boxes keep their
    // colour when they take the focus.
    QList<Doboz> dobozok;
    for (const auto& k : kotesek)
        if (auto* e = qobject_cast<QLineEdit*>(k.vezerlo))
            dobozok.append(Doboz(e).szinezesNelkul().mezo(kTabla, QString::fromUtf8(k.oszlop)));
    DobozRutinok::telepit(this, dobozok);

    forms::parancs(ui->KilepGomb, &QAction::triggered, this, &UzemeltetokForm::mentesKilepes);
    forms::parancs(ui->Rejtes, &QAction::triggered, this, &UzemeltetokForm::rejtes);
    forms::parancs(ui->Megse, &QPushButton::clicked, this, &UzemeltetokForm::megse);
    // The customs-warehouse set is shown by no product that uses this window.
    ui->VamraktarKeszlet->hide();
    adjustSize();
    // As wide as its title needs, at the least.
    setFixedSize(sizeHint().expandedTo(QSize(desktop::titleWidth(*this), 0)));
}

UzemeltetokForm::~UzemeltetokForm() = default;

void UzemeltetokForm::betoltes()
{
    kozepre();
    ui->Label5->setText(QDir::toNativeSeparators(QDir::currentPath()));
    if (!TablakMegnyitasa(*this, [this] {
            m_betarol->open(db::Database::open(QStringLiteral("betarol.mdb")), db::Source{kTabla, {}, {}, {}});
            m_regiszt = db::Database::open(QStringLiteral("regiszt.mdb"));
        }))
        m_regiszt.reset();
}

void UzemeltetokForm::aktivalas()
{
    // This product keeps the customs-warehouse data but never shows it.
    if (ertekek().ProgramAzonosito == QLatin1String("PolvexW"))
        ui->VamraktarKeszlet->hide();
    if (!m_betarol->isOpen())
        return;
    db::Recordset& rs = m_betarol->rs();
    // A user who may change nothing is shown the table as it is: the record
    // is put in order by whoever may store it.
    if (!ModositasEngedelyezett()) {
        m_betarol->moveFirst();
        return;
    }
    // One operator record: the first row stays, the others go; an empty
    // table gets one empty row, stored at once.
    const bool rendben = ZarolasKezeles(zarolas::UzemeltetoZarolt, [&] {
        if (rs.recordCount() > 1) {
            db::WriteTransaction tx(rs.database());
            rs.moveFirst();
            for (rs.moveNext(); !rs.eof(); rs.moveNext())
                rs.deleteCurrent();
            tx.commit();
        }
    });
    m_betarol->refresh();
    if (rendben && rs.recordCount() == 0) {
        if (!ZarolasKezeles(zarolas::UzemeltetoMentes, [&] { rs.writeRow(db::Recordset::EditMode::Add, {}); }))
            return;
        m_betarol->refresh();
    }
    m_betarol->moveFirst();
}

void UzemeltetokForm::mentesKilepes()
{
    if (!ModositasiJog(QStringLiteral("Mentés-Kilépés")))
        return;
    // The audit record first; when it cannot be stored, nothing else is.
    if (!NaploBejegyzes(m_regiszt.get(), naplo::Uzemelteto, QStringLiteral("Raktárat üzemeltető adatai módosítás")))
        return;
    if (!m_betarol->isOpen()) {
        ZarolasKezeles(zarolas::UzemeltetoKilepesZarolt);
        return;
    }
    if (!m_betarol->rs().hasCurrentRow()) {
        // The record is gone (another workstation deleted it): nothing to
        // store the typing into, and no lock that will end. Told; the window closes.
        if (m_betarol->hasPendingEdits())
            ZarolasKezeles(zarolas::SorTorolve);
        lezaras();
        return;
    }
    // The guarantee as a whole number with its fraction; a text that is no
    // number, or zero, is 0.
    const std::optional<double> g = regionalis::szovegSzam(ui->Text15->text());
    const double garancia = g.value_or(0.0);
    if (garancia == 0.0)
        ui->Text15->setText(QStringLiteral("0"));

    db::Recordset& rs = m_betarol->rs();
    std::unique_ptr<db::WriteTransaction> tx;
    if (!ZarolasKezeles(zarolas::UzemeltetoKilepesZarolt, [&] {
            tx = std::make_unique<db::WriteTransaction>(rs.database());
            rs.edit();
            rs.cancelUpdate();
        })) {
        tx.reset();
        if (!rs.hasCurrentRow())
            lezaras(); // deleted meanwhile, and told so
        return;
    }
    bool torolve = false;
    const bool mentve = ZarolasKezeles(zarolas::UzemeltetoMentes, [&] {
        const auto mentes = [&] {
            rs.writeRow(db::Recordset::EditMode::Edit, [garancia](db::Recordset& r) { r.setValue(kGaranciakeret, garancia); });
            if (!m_betarol->storePending())
                throw m_betarol->lastStoreFailure().value_or(db::DbError(db::DbError::Kind::WriteFailed, kTabla));
            tx->commit();
        };
        try {
            mentes();
        } catch (const db::DbError& e) {
            torolve = e.kind() == db::DbError::Kind::RowDeleted;
            throw;
        }
    });
    tx.reset(); // when not stored, rolled back: the stored record stays as it was
    if (!mentve && !torolve) {
        try {
            rs.refreshCurrent();
        } catch (const db::DbError&) {
        }
        return;
    }
    // Stored; or the record is gone meanwhile, as the message said: the
    // typing has nowhere to go, and the window closes.
    lezaras();
}

void UzemeltetokForm::megse()
{
    // Only a test whether another workstation holds the record. A record
    // that another deleted meanwhile holds nothing: the window closes, as
    // it drops the typing anyway.
    if (m_betarol->isOpen() && m_betarol->rs().hasCurrentRow()) {
        db::Recordset& rs = m_betarol->rs();
        try {
            db::WriteTransaction tx(rs.database());
            rs.edit();
            rs.cancelUpdate();
        } catch (const db::DbError& e) {
            if (e.kind() != db::DbError::Kind::RowDeleted) {
                ZarolasKezeles(zarolas::UzemeltetoZarolt, e);
                return;
            }
        }
    }
    m_betarol->discardPending();
    lezaras();
}

void UzemeltetokForm::ablakElhagyasa()
{
    if (!m_betarol->isOpen() || !m_betarol->hasPendingEdits()) {
        megse();
        return;
    }
    using desktop::Prompts;
    auto& prompts = desktop::Services::prompts();
    prompts.setBusy(false);
    switch (prompts.ask(QStringLiteral("Kivánja menteni a megváltozott adatokat?"), QStringLiteral("Kilépés megerősítése"),
                        Prompts::Buttons::YesNoCancel, Prompts::Icon::Question)) {
    case Prompts::Answer::Yes: mentesKilepes(); break;
    case Prompts::Answer::No: megse(); break;
    default: break; // the window stays open on the typing
    }
}

void UzemeltetokForm::adatbazisHiba(const db::DbError& e)
{
    ZarolasKezeles(zarolas::UzemeltetoZarolt, e);
}

void UzemeltetokForm::lezaras()
{
    m_regiszt.reset();
    KilepesLezaras(*this, kKilepes);
}

void UzemeltetokForm::rejtes()
{
    showMinimized();
}

void UzemeltetokForm::keyPressEvent(QKeyEvent* e)
{
    // Esc cancels as "Mégse" does, but asks before it drops any typing; so
    // does Enter in a box ("Mégse" is the default button): a name typed is
    // never lost without a word. Enter on a button presses that button.
    const bool esc = e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier;
    const bool enter = (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) &&
                       (e->modifiers() == Qt::NoModifier || e->modifiers() == Qt::KeypadModifier);
    if (esc || (enter && !qobject_cast<QPushButton*>(focusWidget()))) {
        reject();
        return;
    }
    forms::Ablak::keyPressEvent(e);
}

} // namespace polvex
