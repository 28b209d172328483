#include "platform/print/Printer.h"

#include <QFontDatabase>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTextDocument>

namespace print {

namespace {
Printer* current = nullptr;

bool beginOnDefault(QPrinter& printer, QPageLayout::Orientation orientation, const QString& jobName)
{
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull())
        return false;
    printer.setPrinterName(info.printerName());
    printer.setPageOrientation(orientation);
    printer.setDocName(jobName);
    return printer.isValid();
}
} // namespace

bool Printer::hasDefaultPrinter() const
{
    return !QPrinterInfo::defaultPrinter().isNull();
}

bool Printer::printImage(const QImage& image, QPageLayout::Orientation orientation, const QString& jobName)
{
    return printPages(
        [&](QPainter& painter, QPagedPaintDevice& device) {
            const QRect page = painter.viewport();
            const QSize scaled = image.size().scaled(page.size(), Qt::KeepAspectRatio);
            painter.drawImage(QRect(page.topLeft(), scaled), image);
            Q_UNUSED(device);
            return true;
        },
        orientation, jobName);
}

bool Printer::printText(const QString& text, const QString& jobName)
{
    return printPages(
        [&](QPainter& painter, QPagedPaintDevice& device) {
            QTextDocument doc;
            doc.setDefaultFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
            doc.setPlainText(text);
            doc.setPageSize(QSizeF(painter.viewport().size()));
            const QSizeF pageSize = doc.pageSize();
            const int pages = doc.pageCount();
            for (int p = 0; p < pages; ++p) {
                if (p > 0 && !device.newPage())
                    return false;
                painter.save();
                painter.translate(0, -p * pageSize.height());
                doc.drawContents(&painter, QRectF(0, p * pageSize.height(), pageSize.width(), pageSize.height()));
                painter.restore();
            }
            return true;
        },
        QPageLayout::Portrait, jobName);
}

bool Printer::printPages(const PaintPages& paint, QPageLayout::Orientation orientation, const QString& jobName)
{
    QPrinter printer(QPrinter::HighResolution);
    if (!beginOnDefault(printer, orientation, jobName))
        return false;
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    const bool ok = paint(painter, printer);
    return painter.end() && ok;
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
