#pragma once
#include <QByteArray>
#include <QColor>
#include <QPointF>
#include <QStringList>

namespace testing {

// Reads back what a PDF made by Qt shows: the texts of each page, one line
// per text run (one label, one report field), in the order they were painted.
// Enough to check printed pages; not a general PDF reader.
QList<QStringList> pdfSzovegek(const QByteArray& pdf);
// The same with where each text stands: the origin of the space it is
// painted in (a label's top left corner), in points from the page's bottom
// left corner.
struct PdfFelirat {
    QString szoveg;
    QPointF hely;
    bool vagva = false; // painted under a clip path: it may be cut off
    QColor szin = Qt::black; // the fill colour it is painted in
};
QList<QList<PdfFelirat>> pdfFeliratok(const QByteArray& pdf);
// How many raster images the PDF holds (a page printed as a bitmap has one).
int pdfKepek(const QByteArray& pdf);

} // namespace testing
