#pragma once
#include <QImage>
#include <QPageLayout>
#include <QString>
#include <functional>

class QPainter;
class QPagedPaintDevice;

namespace print {

// The default printer. No default printer, or a job that fails, is a printer
// failure: the call returns false and the window shows its own message.
class Printer {
public:
    using PaintPages = std::function<bool(QPainter&, QPagedPaintDevice&)>;

    virtual ~Printer() = default;
    virtual bool hasDefaultPrinter() const;
    // Prints a page's image scaled to the paper.
    virtual bool printImage(const QImage& image, QPageLayout::Orientation orientation,
                            const QString& jobName);
    // Prints plain text in a fixed-pitch font, page after page.
    virtual bool printText(const QString& text, const QString& jobName);
    // Paints any number of pages (reports); `paint` calls newPage() between pages.
    virtual bool printPages(const PaintPages& paint, QPageLayout::Orientation orientation,
                            const QString& jobName);

    static Printer& instance();
    static void setInstance(Printer* p); // not owned; nullptr puts the real printer back
};

} // namespace print
