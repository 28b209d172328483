// The printer service: pages painted as vector pages, plain text over several
// sheets, the printer's orientation as a setting of the run.
#include "Doubles.h"
#include "PdfSzoveg.h"
#include "platform/print/Printer.h"

#include <QBuffer>
#include <QFile>
#include <QFont>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPrinter>
#include <QTemporaryDir>
#include <QtTest>
#include <algorithm>

// Checks printing by its output: the underline by comparing painted images, the rest by reading
// texts and pictures back out of the PDF made. Widgets are printed through paintPdf with
// renderWidget and through printWidgetOn on a QPrinter. Plain text and orientation go through the
// shared Printer::instance(), and there a RecordingPrinter is created first, since it collects the
// jobs that the tests then look into.
class TestPrinter : public QObject {
    Q_OBJECT

private slots:
    // An underlined text's line runs under its letters on every device it is
    // painted on (the printed "MUNKALAP": 20.25 points, bold, underlined),
    // at the screen's resolution as at a printer's, and under all of them.
    void anUnderlineRunsUnderTheLettersOnEveryDevice_data()
    {
        QTest::addColumn<int>("dpi");
        QTest::newRow("screen") << 96;
        QTest::newRow("printer, 600 dpi") << 600;
        QTest::newRow("PDF, 1200 dpi") << 1200;
    }
    // The word is painted twice, without and with the underline; what is dark only in the second
    // picture is the line.
    void anUnderlineRunsUnderTheLettersOnEveryDevice()
    {
        QFETCH(int, dpi);
        QFont betu(QStringLiteral("Sans Serif"));
        betu.setPointSizeF(20.25);
        betu.setBold(true);
        auto rajz = [&](bool alahuzva) {
            // Three inches by six tenths at any resolution: 288 by 57 pixels at 96 dpi, 1800 by
            // 360 at 600.
            QImage kep(3 * dpi, dpi * 6 / 10, QImage::Format_RGB32);
            // The resolution, in dots per metre, is what turns points into pixels: 20.25 points
            // are 27 pixels at 96 dpi and 168.75 at 600. Without it the font would not grow with
            // the picture.
            kep.setDotsPerMeterX(qRound(dpi / 0.0254));
            kep.setDotsPerMeterY(qRound(dpi / 0.0254));
            kep.fill(Qt::white);
            QPainter p(&kep);
            p.setPen(Qt::black);
            QFont f = betu;
            f.setUnderline(alahuzva);
            print::szovegRajz(p, kep.rect(), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, QStringLiteral("MUNKALAP"), f);
            return kep;
        };
        const QImage betuk = rajz(false), vonallal = rajz(true);
        // Half grey is the limit, so the faint edge pixels of smoothed letters do not count.
        auto sotet = [](const QImage& k, int x, int y) { return qGray(k.pixel(x, y)) < 128; };
        // The -1 also covers a missing line: vonalTeteje then stays -1, which is never greater
        // than betukAlja, and the first check fails.
        int betukAlja = -1, vonalTeteje = -1, vonalHossz = 0, betukSzelessege = 0;
        for (int y = 0; y < betuk.height(); ++y) {
            int sorBetu = 0, sorVonal = 0;
            for (int x = 0; x < betuk.width(); ++x) {
                sorBetu += sotet(betuk, x, y);
                sorVonal += sotet(vonallal, x, y) && !sotet(betuk, x, y);
            }
            // The last row with letters wins here, while the line keeps its first row.
            if (sorBetu > 0)
                betukAlja = y;
            if (sorVonal > 0 && vonalTeteje < 0)
                vonalTeteje = y;
            vonalHossz = std::max(vonalHossz, sorVonal);
        }
        // Finds the rightmost column with a letter pixel. The break leaves only the inner loop, so
        // later columns overwrite the value. Counted from the picture's left edge, it includes any
        // margin before the first letter.
        for (int x = 0; x < betuk.width(); ++x)
            for (int y = 0; y < betuk.height(); ++y)
                if (sotet(betuk, x, y)) {
                    betukSzelessege = x;
                    break;
                }
        // The word is in capitals without descenders, so the letters end at the baseline and the
        // whole line can lie below them.
        QVERIFY2(vonalTeteje > betukAlja, qPrintable(QStringLiteral("line at %1, letters down to %2").arg(vonalTeteje).arg(betukAlja)));
        // The line must be longer than nine tenths of that: with letters reaching 150, longer than
        // 135.
        QVERIFY2(vonalHossz > betukSzelessege * 9 / 10, qPrintable(QStringLiteral("line %1 long, letters %2").arg(vonalHossz).arg(betukSzelessege)));
    }

    void aWidgetPaintsItsTextsNotABitmap()
    {
        QWidget lap;
        lap.resize(600, 400);
        auto* a = new QLabel(QStringLiteral("Árvíztűrő tükörfúrógép"), &lap);
        a->move(10, 10);
        auto* b = new QLabel(QStringLiteral("ŐŰ őű 12,50"), &lap);
        b->move(300, 350);
        auto* rejtett = new QLabel(QStringLiteral("rejtett"), &lap);
        // The sheet is never shown, so none of its labels is visible on screen; only this one is
        // hidden explicitly, and only this one may be missing from the page.
        rejtett->hide();

        QByteArray pdf;
        QBuffer out(&pdf);
        out.open(QIODevice::WriteOnly);
        QVERIFY(print::paintPdf(out, QPageLayout::Landscape, QStringLiteral("lap"),
                                [&](QPainter& p, QPagedPaintDevice&) {
                                    print::renderWidget(lap, p, QRectF(p.viewport()));
                                    return true;
                                },
                                print::pageResolution(lap)));
        const auto lapok = testing::pdfSzovegek(pdf);
        // One list of texts for each page. A failed comparison leaves the test here, before
        // first() is called on an empty list.
        QCOMPARE(lapok.size(), 1);
        QCOMPARE(lapok.first(), (QStringList{QStringLiteral("Árvíztűrő tükörfúrógép"), QStringLiteral("ŐŰ őű 12,50")}));
        QCOMPARE(testing::pdfKepek(pdf), 0);
    }

    void onAPrinterThePageStaysVector()
    {
        // A printer (here one that writes a PDF file) is where a widget
        // rendered straight would go out as a bitmap.
        QTemporaryDir dir;
        QWidget lap;
        lap.resize(600, 400);
        auto* a = new QLabel(QStringLiteral("Tükörfúrógép"), &lap);
        a->move(10, 10);
        QPrinter printer(QPrinter::HighResolution);
        // Writing to a file needs no real printer; the file goes into a temporary folder that is
        // removed with dir.
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(dir.filePath(QStringLiteral("lap.pdf")));
        QVERIFY(print::printWidgetOn(printer, lap));
        // The printer still exists while its file is read, so printWidgetOn must have finished the
        // job by the time it returns.
        QFile f(printer.outputFileName());
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray pdf = f.readAll();
        QCOMPARE(testing::pdfKepek(pdf), 0);
        QCOMPARE(testing::pdfSzovegek(pdf), QList<QStringList>{{QStringLiteral("Tükörfúrógép")}});
    }

    void plainTextRunsOverSheets()
    {
        testing::RecordingPrinter printer;
        QString szoveg = QStringLiteral("Készlet           Cikkszám");
        // A return stands before and after each item, so blank lines lie between them: 300 returns
        // for 150 items, enough to overflow a sheet. The single arg fills both %1 places: item 7
        // reads "  7  Cikkszám: C-7".
        for (int i = 1; i <= 150; ++i)
            szoveg += QStringLiteral("\r  %1  Cikkszám: C-%1\r").arg(i);
        QVERIFY(print::Printer::instance().printText(szoveg, QStringLiteral("lista")));
        const auto lapok = testing::pdfSzovegek(printer.jobs.first().pdf);
        QVERIFY(lapok.size() > 1);
        QCOMPARE(lapok.first().first(), QStringLiteral("Készlet           Cikkszám"));
        // Every carriage return began a line of its own.
        QVERIFY(lapok.first().contains(QStringLiteral("  1  Cikkszám: C-1")));
        // The last item on the last sheet shows that the text was not cut off at a page end.
        QVERIFY(lapok.last().contains(QStringLiteral("  150  Cikkszám: C-150")));
    }

    void orientationIsKeptUntilSetAgain()
    {
        testing::RecordingPrinter printer;
        print::Printer& p = print::Printer::instance();
        QVERIFY(p.setOrientation(QPageLayout::Landscape));
        QVERIFY(p.printText(QStringLiteral("a"), QStringLiteral("a")));
        QCOMPARE(printer.jobs.last().orientation, QPageLayout::Landscape);
        // From here on there is no printer: setting the orientation and printing both report
        // failure, and the refused Portrait must not replace the Landscape set before.
        printer.noPrinter = true;
        QVERIFY(!p.setOrientation(QPageLayout::Portrait));
        QCOMPARE(p.orientation(), QPageLayout::Landscape);
        QVERIFY(!p.printText(QStringLiteral("b"), QStringLiteral("b")));
    }
};

// The tests create widgets, which need a full QApplication.
QTEST_MAIN(TestPrinter)
#include "tst_printer.moc"
