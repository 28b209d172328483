/*
 * Shows a report in a preview window that can also print it or save it as PDF. The preview widget
 * asks for its pages through paintRequested, and the handler paints the current m_jelentes onto
 * the printer it is given; updatePreview makes it ask again, so it follows a change of report.
 * Printing and saving start from m_jelentes, not from the previewed pages, and tell a failure with
 * a beep and a message.
 */
#include "platform/print/JelentesElonezet.h"

#include "platform/desktop/Services.h"
#include "platform/forms/Vedelem.h"

#include <QDir>
#include <QHBoxLayout>
#include <QPainter>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>
#include <QVBoxLayout>

namespace print {

namespace {
const QString kFigyelem = QStringLiteral("FIGYELEM!");
}

JelentesElonezet::JelentesElonezet(Jelentes jelentes, QWidget* parent)
    : forms::Ablak(parent), m_jelentes(std::move(jelentes)), m_lap(std::make_unique<QPrinter>(QPrinter::HighResolution))
{
    setObjectName(QStringLiteral("JelentesElonezet"));
    setWindowTitle(m_jelentes.terv().cim);
    // The preview needs no printer: it lays the pages out on an A4 sheet.
    m_lap->setOutputFormat(QPrinter::PdfFormat);
    // The 10 mm margins are about 567 twips. A plan whose margo is larger has rajzol move the
    // painting further in; a smaller one changes nothing.
    m_lap->setPageLayout(QPageLayout(QPageSize(QPageSize::A4), m_jelentes.terv().irany, QMarginsF(10, 10, 10, 10),
                                     QPageLayout::Millimeter));

    m_elonezet = new QPrintPreviewWidget(m_lap.get(), this);
    m_elonezet->setObjectName(QStringLiteral("Elonezet"));
    connect(m_elonezet, &QPrintPreviewWidget::paintRequested, this, [this](QPrinter* p) {
        QPainter painter(p);
        m_jelentes.rajzol(painter, *p);
    });

    auto gomb = [this](const char* nev, const QString& felirat) {
        auto* b = new QPushButton(felirat, this);
        b->setObjectName(QLatin1String(nev));
        b->setAutoDefault(false);
        return b;
    };
    QPushButton* nyomtat = gomb("Nyomtatas", QStringLiteral("Nyomtatás"));
    QPushButton* pdf = gomb("PdfMentes", QStringLiteral("Mentés PDF-be"));
    QPushButton* bezar = gomb("Bezaras", QStringLiteral("Bezárás"));
    forms::parancs(nyomtat, &QPushButton::clicked, this, &JelentesElonezet::nyomtatas);
    forms::parancs(pdf, &QPushButton::clicked, this, &JelentesElonezet::pdfMentes);
    forms::parancs(bezar, &QPushButton::clicked, this, [this] { ablakElhagyasa(); });

    auto* gombok = new QHBoxLayout;
    gombok->addWidget(nyomtat);
    gombok->addWidget(pdf);
    gombok->addStretch();
    gombok->addWidget(bezar);
    auto* elrendezes = new QVBoxLayout(this);
    elrendezes->addLayout(gombok);
    elrendezes->addWidget(m_elonezet);
    resize(900, 700);
}

// Defined here because the header only declares QPrinter, and the unique_ptr needs the full type
// to delete it.
JelentesElonezet::~JelentesElonezet() = default;

int JelentesElonezet::lapokSzama() const
{
    // The widget counts the pages of its last painting, so the report is laid out and painted anew
    // before the count is read.
    m_elonezet->updatePreview();
    return m_elonezet->pageCount();
}

void JelentesElonezet::jelentesCsere(Jelentes jelentes)
{
    // The new report goes in first, as both the title and the repainting read it from m_jelentes.
    m_jelentes = std::move(jelentes);
    setWindowTitle(m_jelentes.terv().cim);
    m_elonezet->updatePreview();
}

void JelentesElonezet::betoltes()
{
    m_elonezet->fitToWidth();
    m_elonezet->updatePreview();
}

void JelentesElonezet::nyomtatas()
{
    desktop::Prompts& prompts = desktop::Services::prompts();
    prompts.setBusy(true);
    const bool ok = m_jelentes.nyomtatas();
    // The busy state ends before the failure is told, so it is off while the message shows.
    prompts.setBusy(false);
    if (!ok) {
        prompts.beep();
        prompts.message(QStringLiteral("A nyomtató nincs készenlétben!"), kFigyelem, desktop::Prompts::Icon::Critical);
    }
}

void JelentesElonezet::pdfMentes()
{
    desktop::Prompts& prompts = desktop::Services::prompts();
    // The title gives the suggested name in the current folder: a report titled Lista is offered
    // as Lista.pdf.
    const auto fajl = prompts.saveFileName(QStringLiteral("Mentés PDF-be"),
                                           QDir::current().filePath(m_jelentes.terv().cim + QStringLiteral(".pdf")),
                                           QStringLiteral("PDF (*.pdf)"));
    // No name chosen means nothing to save, and no message.
    if (!fajl)
        return;
    prompts.setBusy(true);
    QString ok;
    const bool kesz = m_jelentes.pdfMentes(*fajl, &ok);
    prompts.setBusy(false);
    if (!kesz) {
        prompts.beep();
        // The writer's reason names the file; without one, the file alone.
        prompts.message(QStringLiteral("A PDF-állomány nem menthető:\n%1").arg(ok.isEmpty() ? QDir::toNativeSeparators(*fajl) : ok),
                        kFigyelem, desktop::Prompts::Icon::Critical);
    }
}

} // namespace print
