/*
 * Stands in for the printer by painting each job into a PDF in memory and keeping it in `jobs`
 * with what the test may ask about. The three print methods share one pattern: with `noPrinter` or
 * `fail` set they return false and record nothing, otherwise they paint and append.
 */
#include "Doubles.h"

#include <QAbstractButton>
#include <QBuffer>
#include <QLabel>
#include <QPainter>
#include <QWidget>

namespace testing {

namespace {
// Painted into a PDF in memory, so that the painting code really runs and
// the test can read back what came out.
QByteArray pdf(QPageLayout::Orientation o, const QString& name, const print::PaintPages& paint, bool* ok = nullptr,
               int resolution = 1200)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    const bool painted = print::paintPdf(buffer, o, name, paint, resolution);
    if (ok)
        *ok = painted;
    return bytes;
}
} // namespace

bool RecordingPrinter::printWidget(QWidget& page, const QString& name)
{
    if (noPrinter || fail)
        return false;
    Job job{name, orientation(), {}, false, {}, {}};
    // Visibility is asked relative to the page, as the page itself may never be shown on screen.
    // Labels without a name are left out, since the name is the key; of two with the same name the
    // later one stays.
    for (const QLabel* l : page.findChildren<QLabel*>())
        if (l->isVisibleTo(&page) && !l->objectName().isEmpty())
            job.labels.insert(l->objectName(), l->text());
    for (const QAbstractButton* b : page.findChildren<QAbstractButton*>())
        job.buttonsShown = job.buttonsShown || b->isVisibleTo(&page);
    job.pdf = pdf(
        orientation(), name,
        [&](QPainter& painter, QPagedPaintDevice&) {
            print::renderWidget(page, painter, QRectF(painter.viewport()));
            // Painted at the page's own resolution, where the other two methods use the helper's
            // 1200.
            return true;
        },
        nullptr, print::pageResolution(page));
    jobs.append(job);
    return true;
}

bool RecordingPrinter::printText(const QString& text, const QString& name)
{
    if (noPrinter || fail)
        return false;
    Job job{name, orientation(), {}, false, text, {}};
    job.pdf = pdf(orientation(), name, [&](QPainter& painter, QPagedPaintDevice& device) {
        return paintText(text, painter, device);
    });
    jobs.append(job);
    return true;
}

bool RecordingPrinter::printPages(const PaintPages& paint, QPageLayout::Orientation o, const QString& name)
{
    if (noPrinter || fail)
        return false;
    bool ok = false;
    Job job{name, o, {}, false, {}, {}};
    job.pdf = pdf(o, name, paint, &ok);
    // Recorded even when painting failed, so the job can be examined although the caller gets
    // false.
    jobs.append(job);
    return ok;
}

} // namespace testing
