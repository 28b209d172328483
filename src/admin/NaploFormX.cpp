/*
 * Shows the log table in a read-only grid, reorders it by a clicked heading and turns it into a
 * plain text listing for the printer. One data control holds the open recordset; the grid model,
 * the NaploData widget and the print loop work through it and so share one current record. Loading
 * must come first, as printing does nothing while the control is closed. Buttons and menu items
 * lead to the same two methods, for printing and for leaving.
 */
#include "admin/NaploFormX.h"
#include "ui_NaploFormX.h"

#include "admin/AdminTagok.h"
#include "common/TablakMegnyitasa.h"
#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "platform/db/Value.h"
#include "platform/desktop/Services.h"
#include "platform/forms/DataControl.h"
#include "platform/forms/RecordsetModel.h"
#include "platform/forms/Vedelem.h"
#include "platform/print/Printer.h"
#include "shell/MezoSegedek.h"
#include "shell/Regionalis.h"
#include "shell/SzovegesListaNyomtatas.h"

#include <QHeaderView>
#include <QStyle>

namespace polvex {

using desktop::Prompts;
using desktop::Services;

namespace {
// Every record, oldest first by date and, within a date, by time.
db::Source naploForras()
{
    // The time field only decides between records of equal date, so the order of the two matters.
    // The sort handler in the constructor passes on this same source.
    return db::Source{QStringLiteral("Regisztrálás"), {}, {}, {{QStringLiteral("AkcióDátuma")}, {QStringLiteral("AkcióIdeje")}}};
}

// A column's value as the print writes it: nothing for an empty one, dates
// and times in the regional forms, numbers plainly.
QString nyomtatottErtek(const db::Recordset& rs, const QString& mezo)
{
    const QVariant v = rs.value(mezo);
    if (db::isNullValue(v))
        return {};
    // The type of the stored value picks the form, not the field's name. A value that is neither
    // date, time nor number ends as its plain string.
    switch (v.typeId()) {
    case QMetaType::QDate: return regionalis::datumSzoveg(v.toDate());
    case QMetaType::QTime: return regionalis::idoSzoveg(v.toTime());
    case QMetaType::QDateTime: return regionalis::datumIdoSzoveg(v.toDateTime());
    default: break;
    }
    if (db::isNumberType(v.typeId()))
        return regionalis::szamSzoveg(v.toDouble());
    return v.toString();
}
} // namespace

NaploFormX::NaploFormX(QWidget* parent)
    : forms::Ablak(parent), ui(std::make_unique<Ui::NaploFormX>()),
      m_naplo(new forms::DataControl(QStringLiteral("NaploData"), this)), m_racs(new forms::RecordsetModel(m_naplo, this))
{
    ui->setupUi(this);
    m_racs->setColumns({QStringLiteral("Felhasználó"), QStringLiteral("AkcióDátuma"), QStringLiteral("AkcióIdeje"),
                        QStringLiteral("Akció"), QStringLiteral("Path"), QStringLiteral("JogosultságiSzint"),
                        QStringLiteral("rekordID"), QStringLiteral("Számlaszám"), QStringLiteral("OkmányTipus")});
    m_racs->attach(ui->DBGrid1);
    m_racs->setEditable(false);
    ui->DBGrid1->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    ui->NaploData->setControl(m_naplo);
    ui->NaploData->setCaption(QStringLiteral("Napló"));
    forms::parancs(m_racs, &forms::RecordsetModel::headerClicked, this, [this](int, const QString& mezo) {
        OszlopRendezes(admin::NaploRendezes, *m_naplo, mezo, naploForras());
    });
    ui->Command1->setIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));
    ui->Command2->setIcon(style()->standardIcon(QStyle::SP_ArrowBack));
    forms::parancs(ui->Command1, &QToolButton::clicked, this, &NaploFormX::nyomtatas);
    forms::parancs(ui->Nyomtatas, &QAction::triggered, this, &NaploFormX::nyomtatas);
    forms::parancs(ui->Command2, &QToolButton::clicked, this, &NaploFormX::ablakElhagyasa);
    forms::parancs(ui->Vissza, &QAction::triggered, this, &NaploFormX::ablakElhagyasa);
}

// Defined here, where ui_NaploFormX.h is included: the unique_ptr needs the complete Ui type to
// delete it, and the header only declares it.
NaploFormX::~NaploFormX() = default;

void NaploFormX::betoltes()
{
    kozepre();
    TablakMegnyitasa(*this, [this] { m_naplo->open(db::Database::open(QStringLiteral("regiszt.mdb")), naploForras()); });
}

void NaploFormX::nyomtatas()
{
    Prompts& prompts = Services::prompts();
    prompts.setBusy(true);
    // The busy state is already on, so this early way out has to switch it off itself.
    if (!m_naplo->isOpen() || !m_naplo->rs().hasCurrentRow()) {
        prompts.setBusy(false);
        return; // an empty log, or the position past the last record
    }
    // Each record gets this character before and after it, so two neighbours are parted by an
    // empty line: title, CR, first record, CR, CR, second record, CR.
    const QChar cr(13);
    const QDateTime most = Services::clock().now();
    QString szoveg = QStringLiteral("FakturonW programkezelési napló - ") + regionalis::datumSzoveg(most.date()) +
                     QStringLiteral(" - ") + regionalis::idoSzoveg(most.time());
    // From the current record to the last, in the order the grid shows.
    const db::Recordset& rs = m_naplo->rs();
    while (rs.hasCurrentRow()) {
        szoveg += cr + QLatin1Char(' ') + nyomtatottErtek(rs, QStringLiteral("Felhasználó")) + QLatin1Char(' ') +
                  nyomtatottErtek(rs, QStringLiteral("AkcióDátuma")) + QStringLiteral("  ") +
                  nyomtatottErtek(rs, QStringLiteral("AkcióIdeje")) + QLatin1Char(' ') + nyomtatottErtek(rs, QStringLiteral("Akció")) +
                  QLatin1Char(' ') + nyomtatottErtek(rs, QStringLiteral("Számlaszám")) + QLatin1Char(' ') +
                  nyomtatottErtek(rs, QStringLiteral("OkmányTipus")) + cr;
        // The loop moves the control's own position, which is not put back afterwards. Leaving on
        // a refused move keeps the same record from being added without end.
        if (!m_naplo->moveNext())
            break;
    }
    // The orientation belongs to the shared printer object, so it is set before the text is handed
    // over.
    print::Printer::instance().setOrientation(QPageLayout::Landscape);
    if (!SzovegesListaNyomtatas(szoveg, {this, QStringLiteral("Nincs a nyomtató készenlétben! Ellenőrizze!"),
                                         QStringLiteral("FIGYELEM!")}))
        prompts.beep();
    prompts.setBusy(false);
}

void NaploFormX::ablakElhagyasa()
{
    KilepesLezaras(*this, admin::NaploKilepes);
}

} // namespace polvex
