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
//
// A closed window gives back what its data took: once its tables have grown
// to thousands of rows, a visit that reads them (its opening, and the
// commands that read more, as "Minden adatra") leaves the heap, after the
// closing, where it stood before the opening, but for the same margin, and
// the resident memory gives back what the visit made resident.
//
// The heap's counters (mallinfo2) count as in use what glibc's per-thread
// cache holds of the blocks freed last, a few dozen kilobytes that come and
// go with the order of the frees: the test runs with that cache off, so that
// the counters say what the program holds. What the
// process makes once for good whatever window first needs it (the table of
// the Hungarian order, made after the process's first 20,000 comparisons of
// texts) is made before the visits, so that a visit that happens to make it
// first is not taken for one that keeps its rows, alone or after other tests.
#include "AblakSopres.h"
#include "platform/db/HuCollation.h"
#include "platform/forms/Ablak.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QHeaderView>
#include <QTableView>
#include <QTextDocument>
#include <QTextEdit>
#include <QtTest>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <malloc.h>
#include <unistd.h>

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

// The process's resident memory, in bytes.
qint64 rezidens()
{
    QFile f(QStringLiteral("/proc/self/statm"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    return f.readAll().split(' ').value(1).toLongLong() * sysconf(_SC_PAGESIZE);
}

struct Allapot {
    qint64 bajt = 0;
    qsizetype widgetek = 0; // every widget of the process
    qsizetype objektumok = 0; // the window's own objects
};

// The rows a window's tables grow to before the visit that is measured:
// their row ids alone take far more than the margin.
constexpr int kSokSor = 20000;
// Less than any window with a table of its own takes for them.
constexpr qint64 kOlvasottBajt = 512 * 1024;
// The resident pages that a visit may leave however little it took: the
// allocator's partly used pages, the code run for the first time.
constexpr qint64 kRezidensTures = 512 * 1024;

// The commands of a window that read more than its opening does, with the
// rows of other tables they read (AblakSopres.cpp seeds the window's own).
struct Olvasas {
    const char* ablak;
    QStringList parancsok; // "Command1", or "Command10>Command5": Command5 after Command10
    QList<Sor> sorok;
};

const QList<Olvasas>& olvasasok()
{
    static const QList<Olvasas> lista{
        // "Minden adatra": every owner's lines, grouped three ways.
        {"ArutulajOsszesitoForm",
         {QStringLiteral("Command1")},
         {{kPolvex, QStringLiteral("BEVET"),
           m({{"ELADONEV", "Első Kft."}, {"MEGNEVEZES", "Csavar"}, {"ARUKOD", "A1"}, {"MENNYISEG", 2.0}, {"BESZERZAR", 5.0}, {"NETTO", 10.0}})},
          {kPolvex, QStringLiteral("KIVET"),
           m({{"VEVONEV", "Első Kft."}, {"MEGNEVEZES", "Csavar"}, {"ARUKOD", "A1"}, {"MENNYISEG", 1.0}, {"NETTO", 10.0}})}}},
        // The day's stock-taking lines.
        {"frmLeltar", {QStringLiteral("Command1")}, {}},
        // The current customer's turnover.
        {"CimzettOsszesitoForm",
         {QStringLiteral("Command1")},
         {{kPolvex, QStringLiteral("KIVET"),
           m({{"VEVONEV", "Vevő Kft."}, {"MEGNEVEZES", "Csavar"}, {"ARUKOD", "A1"}, {"MENNYISEG", 2.0}, {"NETTO", 10.0}})}}},
    };
    return lista;
}

Olvasas olvasasa(const char* ablak)
{
    for (const Olvasas& o : olvasasok())
        if (qstrcmp(o.ablak, ablak) == 0)
            return o;
    return {ablak, {}, {}};
}

// Grows a table of the folder to `n` rows with copies of its own rows (a
// counter that the file gives is given anew).
void sokszoroz(const testing::DataFolder& data, const QString& fajl, const QString& tabla, int n)
{
    const auto db = data.open(fajl);
    QStringList oszlopok;
    for (const QVariantList& r : db->query(QStringLiteral("SELECT name FROM pragma_table_info(?) "
                                                          "WHERE NOT (pk > 0 AND upper(type) = 'INTEGER')"),
                                           {tabla}))
        oszlopok.append(db::quoteIdentifier(r.at(0).toString()));
    const QString t = db::quoteIdentifier(tabla), o = oszlopok.join(QStringLiteral(", "));
    const auto sorok = [&db, &t] { return db->scalar(QStringLiteral("SELECT count(*) FROM %1").arg(t)).toInt(); };
    db::WriteTransaction tx(*db, tabla);
    for (int van = sorok(); van > 0 && van < n; van = sorok())
        db->execute(QStringLiteral("INSERT INTO %1 (%2) SELECT %2 FROM %1 LIMIT ?").arg(t, o), {n - van});
    tx.commit();
}

// Puts the rows of the window's reading commands into its folder.
void olvasasSorai(const SopresAblak& s, const Olvasas& o)
{
    for (const Sor& r : o.sorok)
        s.vilag.data.insert(r.fajl, r.tabla, r.ertekek);
}

// A window of the sweep with the rows of its reading commands in its folder.
struct OlvasoAblak {
    explicit OlvasoAblak(int index) : s(index), olvas(olvasasa(s.bejegyzes.nev)) { olvasasSorai(s, olvas); }
    const SopresAblak s;
    const Olvasas olvas;
    const char* nev() const { return s.bejegyzes.nev; }
};

// Grows every table that the window and its reading commands show to kSokSor rows.
void tablakNovelese(const SopresAblak& s, const Olvasas& o)
{
    QList<Sor> tablak;
    if (!s.bejegyzes.tabla.isEmpty())
        tablak.append({s.bejegyzes.fajl, s.bejegyzes.tabla, {}});
    tablak += s.bejegyzes.tovabbi;
    tablak += o.sorok;
    for (const Sor& t : std::as_const(tablak))
        sokszoroz(s.vilag.data, t.fajl, t.tabla, kSokSor);
}

// Runs the commands while the window shows; false when one is not there.
bool parancsok(QWidget& ablak, const QStringList& lista)
{
    for (const QString& lanc : lista)
        for (const QString& nev : lanc.split(QLatin1Char('>'))) {
            const auto parancs = parancsa(ablak, nev);
            if (!parancs)
                return false;
            parancs();
        }
    return true;
}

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
    void initTestCase()
    {
        for (int i = 0; i < 4 * 20000; ++i)
            (void)db::compareHu(QStringLiteral("a"), QStringLiteral("b"));
    }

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

    // Every window of the list; the main window's closing ends the run.
    void aClosedWindowGivesBackWhatItsDataTook_data()
    {
        QTest::addColumn<int>("ablak");
        const auto lista = ablakok();
        for (int i = 0; i < lista.size(); ++i)
            if (qstrcmp(lista.at(i).nev, "PolvexFormX") != 0)
                QTest::addRow("%s", lista.at(i).nev) << i;
    }
    void aClosedWindowGivesBackWhatItsDataTook()
    {
#if defined(__SANITIZE_ADDRESS__)
        // The address sanitizer's allocator keeps freed blocks aside and
        // tells glibc's counters nothing: the heap cannot be read here.
        QSKIP("the heap is the address sanitizer's");
#endif
        QFETCH(int, ablak);
        const OlvasoAblak oa(ablak);
        const SopresAblak& s = oa.s;
        const Olvasas& olvas = oa.olvas;
        const char* const nev = oa.nev();
        forms::Ablak* const w = s.ablak;
        QVERIFY2(w, nev);
        bool megvolt = true;
        qint64 nyitvaBajt = 0, nyitvaRss = 0;
        const auto latogatas = [&] {
            return nyitva(*w, [&] {
                mindKiterit(*w);
                megvolt = parancsok(*w, olvas.parancsok) && megvolt;
                nyitvaBajt = foglalt();
                nyitvaRss = rezidens();
            });
        };
        // What the program keeps for good is made by the first visits, over
        // the few rows of the fixture.
        for (int i = 0; i < 3; ++i)
            QVERIFY2(latogatas(), nev);
        QVERIFY2(megvolt, qPrintable(QStringLiteral("%1: %2").arg(QString::fromLatin1(nev), olvas.parancsok.join(QLatin1Char(' ')))));
        tablakNovelese(s, olvas);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        malloc_trim(0);
        const qint64 elotte = foglalt(), elotteRss = rezidens();
        QVERIFY2(latogatas(), nev);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        const qint64 utana = foglalt(), utanaRss = rezidens();
        const QString abra = QStringLiteral("%1: heap in use %2 / %3 / %4 KB, resident %5 / %6 / %7 KB "
                                            "(before the opening / while open / after the closing)")
                                 .arg(QString::fromLatin1(nev))
                                 .arg(elotte / 1024)
                                 .arg(nyitvaBajt / 1024)
                                 .arg(utana / 1024)
                                 .arg(elotteRss / 1024)
                                 .arg(nyitvaRss / 1024)
                                 .arg(utanaRss / 1024);
        qInfo("%s", qPrintable(abra));
        // The visit read the rows (a window with no table of its own reads none).
        if (!s.bejegyzes.tabla.isEmpty())
            QVERIFY2(nyitvaBajt >= elotte + kOlvasottBajt, qPrintable(abra));
        QVERIFY2(utana <= elotte + kTuresBajt, qPrintable(abra));
        // The freed heap went back to the system: of what the visit made
        // resident, no more than half stays (the allocator's pages that hold
        // a live block among the freed ones), and a few pages.
        QVERIFY2(utanaRss <= elotteRss + std::max(kRezidensTures, (nyitvaRss - elotteRss) / 2), qPrintable(abra));
    }

    // A grid keeps room, for good, for every row that it heard was resized
    // on its own: a first opening over thousands of rows resizes none so.
    void aFirstOpeningResizesNoRowOnItsOwn_data() { ablakSorok(); }
    void aFirstOpeningResizesNoRowOnItsOwn()
    {
        QFETCH(int, ablak);
        QStringList atmeretezve; // the grids and rows resized, the first few
        const OlvasoAblak oa(ablak);
        const char* const nev = oa.nev();
        forms::Ablak* const w = oa.s.ablak;
        QVERIFY2(w, nev);
        tablakNovelese(oa.s, oa.olvas);
        for (QTableView* racs : w->findChildren<QTableView*>()) {
            if (racs->objectName().startsWith(QLatin1String("qt_")))
                continue; // a calendar's days, not a list of rows
            QObject::connect(racs->verticalHeader(), &QHeaderView::sectionResized, w, [&atmeretezve, racs](int sor) {
                if (atmeretezve.size() < 5)
                    atmeretezve.append(QStringLiteral("%1 %2").arg(racs->objectName()).arg(sor));
            });
        }
        QVERIFY2(nyitva(*w, [&] { (void)parancsok(*w, oa.olvas.parancsok); }), nev);
        QVERIFY2(atmeretezve.isEmpty(), qPrintable(QStringLiteral("%1: %2").arg(QString::fromLatin1(nev), atmeretezve.join(QStringLiteral(", ")))));
    }
};

namespace {
// The test itself again, with glibc's per-thread cache of freed blocks off
// (read once, as the process starts).
void tcacheNelkul(char** argv)
{
    const QByteArray tcache("glibc.malloc.tcache_count=0");
    QByteArray tunables = qgetenv("GLIBC_TUNABLES");
    if (tunables.contains(tcache))
        return;
    qputenv("GLIBC_TUNABLES", tunables.isEmpty() ? tcache : tunables + ':' + tcache);
    execv("/proc/self/exe", argv);
    std::perror("execv");
    std::exit(2);
}
} // namespace

POLVEX_SOPRES_MAIN_ELOTTE(TestAblakMemoria, tcacheNelkul(argv))
#include "tst_ablakmemoria.moc"
