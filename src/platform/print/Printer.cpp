#include "platform/print/Printer.h"

#include <QAbstractTextDocumentLayout>
#include <QFontDatabase>
#include <QLabel>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPicture>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTextDocument>
#include <QWidget>
#include <memory>

namespace print {

QString jobName(const QWidget& window)
{
    return window.windowTitle().section(QStringLiteral(" - "), 0, 0).trimmed();
}

namespace {
Printer* current = nullptr;

// The default printer set up for one job; none when there is no default printer.
std::unique_ptr<QPrinter> defaultPrinter(QPageLayout::Orientation orientation, const QString& jobName)
{
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull())
        return nullptr;
    auto printer = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
    printer->setPageOrientation(orientation);
    printer->setDocName(jobName);
    if (!printer->isValid())
        return nullptr;
    return printer;
}

bool paintOn(QPrinter& printer, const PaintPages& paint)
{
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    const bool ok = paint(painter, printer);
    return painter.end() && ok && printer.printerState() != QPrinter::Error;
}

bool printOnDefault(QPageLayout::Orientation orientation, const QString& jobName, const PaintPages& paint)
{
    const auto printer = defaultPrinter(orientation, jobName);
    return printer && paintOn(*printer, paint);
}
} // namespace

namespace {
// A label's text as the label lays it out, but whole: the printer's type
// measures a little otherwise than the screen's, and a label cut to its
// box on the screen would cut the last letters off on the paper.
void felirat(const QLabel& l, QPainter& p)
{
    const QRect hely = l.contentsRect().translated(l.pos());
    int igazitas = int(l.alignment()) | Qt::TextDontClip;
    if (l.wordWrap())
        igazitas |= Qt::TextWordWrap;
    p.save();
    p.setPen(l.palette().color(l.isEnabled() ? QPalette::Active : QPalette::Disabled, l.foregroundRole()));
    // The text is painted in its own space from its box's corner.
    p.translate(hely.topLeft());
    szovegRajz(p, QRect(QPoint(0, 0), hely.size()), igazitas, l.text(), l.font());
    p.restore();
}
} // namespace

void szovegRajz(QPainter& p, const QRect& doboz, int igazitas, const QString& szoveg, const QFont& betu)
{
    igazitas |= Qt::TextDontClip;
    if (!betu.underline() || (igazitas & Qt::TextWordWrap) || szoveg.contains(QLatin1Char('\n'))) {
        p.setFont(betu);
        p.drawText(doboz, igazitas, szoveg);
        return;
    }
    // Qt underlines a run of blanks lower than the letters beside it, which
    // reads as a rule through the line: the line is drawn here, once.
    QFont sima = betu;
    sima.setUnderline(false);
    p.setFont(sima);
    QRectF hol;
    p.drawText(QRectF(doboz), igazitas, szoveg, &hol);
    // Measured as the device draws it: a printer's type is many times the
    // screen's in pixels, and the screen's measure puts the line inside the
    // letters.
    const QFontMetricsF fm(sima, p.device());
    const double alap = hol.top() + fm.ascent() + fm.underlinePos() + fm.lineWidth() / 2;
    QPen toll = p.pen();
    toll.setWidthF(fm.lineWidth());
    toll.setCapStyle(Qt::FlatCap);
    p.save();
    p.setPen(toll);
    p.drawLine(QPointF(hol.left(), alap), QPointF(hol.right(), alap));
    p.restore();
}

bool printWidgetOn(QPrinter& printer, QWidget& page)
{
    printer.setResolution(pageResolution(page));
    return paintOn(printer, [&](QPainter& painter, QPagedPaintDevice&) {
        renderWidget(page, painter, QRectF(painter.viewport()));
        return true;
    });
}

void renderWidget(QWidget& page, QPainter& painter, const QRectF& target)
{
    const QSize size = page.size();
    if (size.isEmpty())
        return;
    // Rendered straight onto a printer, a widget goes out as a bitmap; its
    // painting is recorded first and played back onto the device instead.
    QPicture painting;
    {
        QPainter recorder(&painting);
        // The page itself (its ground and lines), then what stands on it.
        page.render(&recorder, QPoint(), QRegion(), QWidget::DrawWindowBackground);
        for (QObject* o : page.children()) {
            auto* w = qobject_cast<QWidget*>(o);
            if (!w || w->isWindow() || !w->isVisibleTo(&page))
                continue;
            const auto* l = qobject_cast<const QLabel*>(w);
            const bool sima = l && l->pixmap().isNull() && !l->text().isEmpty() && l->textFormat() != Qt::RichText &&
                              !(l->textFormat() == Qt::AutoText && Qt::mightBeRichText(l->text()));
            if (sima)
                felirat(*l, recorder);
            else
                w->render(&recorder, w->pos(), QRegion(), QWidget::DrawChildren);
        }
    }
    const double scale = std::min(target.width() / size.width(), target.height() / size.height());
    painter.save();
    painter.translate(target.topLeft());
    painter.scale(scale, scale);
    painter.drawPicture(0, 0, painting);
    painter.restore();
}

int pageResolution(const QWidget& page)
{
    return page.logicalDpiY();
}

bool paintPdf(QIODevice& out, QPageLayout::Orientation orientation, const QString& title, const PaintPages& paint,
              int resolution)
{
    QPdfWriter writer(&out);
    writer.setResolution(resolution);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), orientation, QMarginsF(10, 10, 10, 10),
                                     QPageLayout::Millimeter));
    writer.setTitle(title);
    QPainter painter;
    if (!painter.begin(&writer))
        return false;
    const bool ok = paint(painter, writer);
    return painter.end() && ok;
}

bool Printer::hasDefaultPrinter() const
{
    return !QPrinterInfo::defaultPrinter().isNull();
}

bool Printer::setOrientation(QPageLayout::Orientation orientation)
{
    if (!hasDefaultPrinter())
        return false;
    m_orientation = orientation;
    return true;
}

bool Printer::printWidget(QWidget& page, const QString& jobName)
{
    const auto printer = defaultPrinter(m_orientation, jobName);
    return printer && printWidgetOn(*printer, page);
}

bool Printer::paintText(const QString& text, QPainter& painter, QPagedPaintDevice& device)
{
    // A carriage return begins a new line, as on the old printers.
    QString plain = text;
    plain.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    plain.replace(QLatin1Char('\r'), QLatin1Char('\n'));

    QTextDocument doc;
    doc.documentLayout()->setPaintDevice(&device);
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPointSizeF(10);
    doc.setDefaultFont(font);
    doc.setDocumentMargin(0);
    doc.setPlainText(plain);
    const QSizeF page = QSizeF(painter.viewport().size());
    doc.setPageSize(page);
    const int pages = doc.pageCount();
    for (int p = 0; p < pages; ++p) {
        if (p > 0 && !device.newPage())
            return false;
        painter.save();
        painter.translate(0, -p * page.height());
        doc.drawContents(&painter, QRectF(0, p * page.height(), page.width(), page.height()));
        painter.restore();
    }
    return true;
}

bool Printer::printText(const QString& text, const QString& jobName)
{
    return printOnDefault(m_orientation, jobName, [&](QPainter& painter, QPagedPaintDevice& device) {
        return paintText(text, painter, device);
    });
}

bool Printer::printPages(const PaintPages& paint, QPageLayout::Orientation orientation, const QString& jobName)
{
    return printOnDefault(orientation, jobName, paint);
}

Printer& Printer::instance()
{
    static Printer real;
    return current ? *current : real;
}

void Printer::setInstance(Printer* p)
{
    current = p;
}

} // namespace print
