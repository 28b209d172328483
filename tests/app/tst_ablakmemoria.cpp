// A window opened and closed again and again holds one opening's worth and
// no more. For the main window and every window of the window list, each
// with its rows (tests/support/AblakSopres.cpp): after the twentieth closing
// the process has as many widgets, the window as many objects of its own,
// and the heap as many bytes in use as after the fifth, but for a margin far
// below what one control or row left behind at each opening would add.
//
// The first openings fill what the program keeps for good (the window
// object, its recordsets, the linked tables, the fonts' caches), and a rich
// text lays itself out lazily, a part at a time as the event loop idles, so
// those first openings lay out every text fully, as a reader scrolling to
// the end would: what remains to be laid out is no growth of an opening.
#include "AblakSopres.h"
#include "platform/forms/Ablak.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QTextDocument>
#include <QTextEdit>
#include <QtTest>
#include <malloc.h>

using namespace testing::sopres;

namespace {

constexpr int kNyitasok = 20;
constexpr int kBemelegites = 5; // the openings that fill the caches
// What fifteen openings may add: the toolkit's own bookkeeping (Qt keeps
// about ninety bytes of a connection at each activation of a window) and the
// allocator's slack, not a control or a row left behind each time.
constexpr qint64 kTuresBajt = 32 * 1024;

// The bytes the heap hands out now, the large blocks it maps apart included.
qint64 foglalt()
{
    const struct mallinfo2 m = mallinfo2();
    return qint64(m.uordblks) + qint64(m.hblkhd);
}

struct Allapot {
    qint64 bajt = 0;
    qsizetype widgetek = 0; // every widget of the process
    qsizetype objektumok = 0; // the window's own objects
};

Allapot allapot(const QObject& ablak)
{
    return {foglalt(), QApplication::allWidgets().size(), ablak.findChildren<QObject*>().size()};
}

void mindKiterit(const QWidget& ablak)
{
    for (QTextEdit* t : ablak.findChildren<QTextEdit*>())
        (void)t->document()->documentLayout()->documentSize();
}

} // namespace

class TestAblakMemoria : public QObject {
    Q_OBJECT

private slots:
    void aWindowOpenedTwentyTimesDoesNotGrow_data() { ablakSorok(); }
    void aWindowOpenedTwentyTimesDoesNotGrow()
    {
        QFETCH(int, ablak);
        const SopresAblak s(ablak);
        const char* const nev = s.bejegyzes.nev;
        forms::Ablak* const w = s.ablak;
        QVERIFY2(w, nev);
        Allapot bemelegedve;
        QList<qint64> kbUtanuk;
        for (int i = 1; i <= kNyitasok; ++i) {
            const bool bemelegites = i <= kBemelegites;
            QVERIFY2(nyitva(*w, [w, bemelegites] {
                         if (bemelegites)
                             mindKiterit(*w);
                     }),
                     nev);
            // What the window handed over to be deleted once it closed.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            malloc_trim(0);
            const Allapot most = allapot(*w);
            kbUtanuk.append(most.bajt / 1024);
            if (i == kBemelegites)
                bemelegedve = most;
        }
        const Allapot vegul = allapot(*w);
        QCOMPARE(vegul.widgetek, bemelegedve.widgetek);
        QCOMPARE(vegul.objektumok, bemelegedve.objektumok);
        QStringList lepesek;
        for (const qint64 kb : std::as_const(kbUtanuk))
            lepesek.append(QString::number(kb));
        QVERIFY2(vegul.bajt <= bemelegedve.bajt + kTuresBajt,
                 qPrintable(QStringLiteral("%1: %2 KB in use after the closing %3, %4 KB after the %5th (after each: %6)")
                                .arg(QString::fromLatin1(nev))
                                .arg(bemelegedve.bajt / 1024)
                                .arg(kBemelegites)
                                .arg(vegul.bajt / 1024)
                                .arg(kNyitasok)
                                .arg(lepesek.join(QLatin1Char(' ')))));
    }
};

POLVEX_SOPRES_MAIN(TestAblakMemoria)
#include "tst_ablakmemoria.moc"
