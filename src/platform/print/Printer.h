#pragma once
#include <QPageLayout>
#include <QString>
#include <functional>

class QFont;
class QIODevice;
class QPainter;
class QPagedPaintDevice;
class QPrinter;
class QRect;
class QRectF;
class QWidget;

namespace print {

// Paints a page widget as it is laid out, scaled into `target` with its
// proportions kept. The widget and its visible children paint themselves
// (a plain-text label's text is drawn whole from its box, not cut to it: the
// device's type measures a little otherwise than the screen's), and what
// they paint is played onto the device as painting, so on a printer or in a
// PDF the texts and lines stay texts and lines: sharp at any resolution,
// never a screen bitmap. The device's resolution is to be the widget's
// (`pageResolution`), as the texts are sized for the device.
void renderWidget(QWidget& page, QPainter& painter, const QRectF& target);
// A text drawn whole in its box with a label's alignment (Qt::AlignmentFlag
// and Qt::TextFlag); an underlined font's line runs under the whole text at
// one height, its blanks included.
void szovegRajz(QPainter& p, const QRect& doboz, int igazitas, const QString& szoveg, const QFont& betu);
int pageResolution(const QWidget& page);
// Prints a page widget as one sheet on the printer (its resolution set to the page's).
bool printWidgetOn(QPrinter& printer, QWidget& page);

// Pages painted into a PDF written to `out`, at `resolution` dots an inch.
using PaintPages = std::function<bool(QPainter&, QPagedPaintDevice&)>;
bool paintPdf(QIODevice& out, QPageLayout::Orientation orientation, const QString& title,
              const PaintPages& paint, int resolution = 1200);

// The name of a print job from `window`, as the user knows the document:
// the window's caption up to its first " - " (the program's name and any
// remark after it stay out of the printer queue and the file name that a
// printing to file makes of it).
QString jobName(const QWidget& window);

// The default printer. No default printer, or a job that fails, is a printer
// failure: the call returns false and the window shows its own message.
class Printer {
public:
    using PaintPages = print::PaintPages;

    virtual ~Printer() = default;
    virtual bool hasDefaultPrinter() const;

    // The orientation of the default printer. It is a setting of the printer
    // that lasts for the run: a print sets it before it prints, and it stays
    // as set until it is set again. False (and the orientation unchanged)
    // when there is no default printer.
    bool setOrientation(QPageLayout::Orientation orientation);
    QPageLayout::Orientation orientation() const { return m_orientation; }

    // Prints a page widget as one sheet in the printer's orientation, scaled
    // to the paper.
    virtual bool printWidget(QWidget& page, const QString& jobName);
    // Prints plain text in the printer's orientation, page after page; long
    // lines wrap.
    virtual bool printText(const QString& text, const QString& jobName);
    // Paints any number of pages (reports) in the orientation given;
    // `paint` calls newPage() between pages.
    virtual bool printPages(const PaintPages& paint, QPageLayout::Orientation orientation,
                            const QString& jobName);

    static Printer& instance();
    static void setInstance(Printer* p); // not owned; nullptr puts the real printer back

protected:
    // Paints plain text onto pages of the device; used by printText.
    static bool paintText(const QString& text, QPainter& painter, QPagedPaintDevice& device);

private:
    QPageLayout::Orientation m_orientation = QPageLayout::Portrait;
};

} // namespace print
