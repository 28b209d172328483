#include "Doubles.h"

#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryFile>

namespace testing {

bool RecordingPrinter::printPages(const PaintPages& paint, QPageLayout::Orientation o, const QString& name)
{
    if (fail)
        return false;
    // Painted into a PDF in memory, so that the painting code really runs.
    QTemporaryFile file;
    if (!file.open())
        return false;
    QPdfWriter writer(file.fileName());
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageOrientation(o);
    QPainter painter(&writer);
    const bool ok = paint(painter, writer);
    painter.end();
    jobs.append({name, o, {}, {}});
    return ok;
}

} // namespace testing
