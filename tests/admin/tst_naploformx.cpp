// The audit-log viewer driven headless: the records oldest first, the sort by
// a clicked header, and the landscape plain-text print from the current
// record to the last.
#include "AblakVilag.h"
#include "admin/NaploFormX.h"
#include "common/Alapbeallitasok.h"

#include <QAction>
#include <QHeaderView>
#include <QTableView>
#include <QtTest>

using namespace polvex;

namespace {
// Puts log records into regiszt.mdb, opens the viewer on them and checks the row order, the header
// sort and the print jobs. Each test builds its own Vilag, which holds the data, the recording
// printer and the scripted prompts, and hands nyit a step that works on the open window. The step
// copies what it saw into locals, which the test compares after nyit returns.
const QString kRegiszt = QStringLiteral("regiszt.mdb");

struct Vilag : testing::AblakVilag {
    Vilag() : AblakVilag(QStringLiteral("2")) {}
    // This wrapper hides the base's template of the same name, so the call inside has to be
    // qualified.
    NaploFormX& nyit(std::function<void(NaploFormX&)> lepes) { return AblakVilag::nyit<NaploFormX>(lepes); }
    // The last two values are QVariant so that a record can hold a null there. Path and rights
    // level are constant, since the expected print shows neither.
    void bejegyzes(const QString& nev, QDate nap, QTime ido, const QString& akcio, const QVariant& szamlaszam,
                   const QVariant& okmany)
    {
        data.insert(kRegiszt, QStringLiteral("Regisztrálás"),
                    {{QStringLiteral("Felhasználó"), nev}, {QStringLiteral("AkcióDátuma"), nap}, {QStringLiteral("AkcióIdeje"), ido},
                     {QStringLiteral("Akció"), akcio}, {QStringLiteral("Path"), QStringLiteral("/adat")},
                     {QStringLiteral("JogosultságiSzint"), QStringLiteral("1")}, {QStringLiteral("Számlaszám"), szamlaszam},
                     {QStringLiteral("OkmányTipus"), okmany}});
    }
    // Insertion order differs from time order: Béla's 9:00 on 2 March goes in before Anna's 8:00
    // of the same day. Sorting by date alone would tie those two, and by time alone would put 8:00
    // of 2 March ahead of 8:30:05 of 1 March.
    void harom()
    {
        bejegyzes(QStringLiteral("Béla"), QDate(2024, 3, 2), QTime(9, 0), QStringLiteral("Bevét új adat"), 0, QStringLiteral("PolvexW31"));
        bejegyzes(QStringLiteral("Anna"), QDate(2024, 3, 1), QTime(8, 30, 5), QStringLiteral("Belépés programba"), 0, QVariant());
        bejegyzes(QStringLiteral("Anna"), QDate(2024, 3, 2), QTime(8, 0), QStringLiteral("Kivét új adat"), 12, QStringLiteral("PolvexW31"));
    }
};

QTableView* racs(QWidget& w)
{
    return w.findChild<QTableView*>(QStringLiteral("DBGrid1"));
}
QStringList oszlopErtekek(QWidget& w, int oszlop)
{
    QStringList out;
    for (int r = 0; r < racs(w)->model()->rowCount(); ++r)
        out.append(racs(w)->model()->index(r, oszlop).data().toString());
    return out;
}
} // namespace

class TestNaploFormX : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { alapBeallitasok(); }

    void printsFromTheCurrentRecordInLandscape()
    {
        Vilag v;
        v.harom();
        QStringList sorrend;
        v.nyit([&](NaploFormX& w) {
            sorrend = oszlopErtekek(w, 3);
            // A check that fails in here returns from the step only; the comparisons after nyit
            // still run.
            QVERIFY(!racs(w)->model()->flags(racs(w)->model()->index(0, 0)).testFlag(Qt::ItemIsEditable));
            // Row 1 is Anna's 8:00 on 2 March, so the job holds rows 1 and 2 and leaves out row 0.
            racs(w)->setCurrentIndex(racs(w)->model()->index(1, 0));
            w.findChild<QAction*>(QStringLiteral("Nyomtatas"))->trigger();
            w.nyomtatas(); // past the last record now: nothing
        });
        QCOMPARE(sorrend, (QStringList{QStringLiteral("Belépés programba"), QStringLiteral("Kivét új adat"),
                                       QStringLiteral("Bevét új adat")}));
        QCOMPARE(v.printer.jobs.size(), 1);
        QCOMPARE(v.printer.jobs.at(0).orientation, QPageLayout::Landscape);
        QCOMPARE(v.printer.jobs.at(0).name, QStringLiteral("Napló állomány"));
        // The hour is padded with a blank to two places, hence the double space before 8:00:00.
        // The heading is compared to the second, so it relies on the clock of the test world.
        QCOMPARE(v.printer.jobs.at(0).text, QStringLiteral("FakturonW programkezelési napló - 2024.03.05. - 10:20:30"
                                                          "\r Anna 2024.03.02.  8:00:00 Kivét új adat 12 PolvexW31\r"
                                                          "\r Béla 2024.03.02.  9:00:00 Bevét új adat 0 PolvexW31\r"));
        QVERIFY2(v.prompts.done(), qPrintable(v.prompts.report()));
    }

    // A null OkmányTipus adds no text, but the space after the invoice number is still printed.
    void aRecordWithoutProgramCodeEndsInItsSpace()
    {
        Vilag v;
        v.harom();
        v.nyit([&](NaploFormX& w) { w.nyomtatas(); });
        QVERIFY(v.printer.jobs.at(0).text.contains(QStringLiteral("\r Anna 2024.03.01.  8:30:05 Belépés programba 0 \r")));
    }

    void anEmptyLogPrintsNothing()
    {
        Vilag v;
        v.nyit([&](NaploFormX& w) { w.nyomtatas(); });
        QVERIFY(v.printer.jobs.isEmpty());
        QVERIFY2(v.prompts.done(), qPrintable(v.prompts.report()));
    }

    void aPrinterFailureIsTold()
    {
        Vilag v;
        v.harom();
        v.printer.fail = true;
        // The message has to be expected before the step that raises it.
        v.prompts.expectMessage();
        v.nyit([&](NaploFormX& w) { w.nyomtatas(); });
        QCOMPARE(v.prompts.shown().at(0).text, QStringLiteral("Nincs a nyomtató készenlétben! Ellenőrizze!"));
        QCOMPARE(v.prompts.shown().at(0).title, QStringLiteral("FIGYELEM!"));
        QCOMPARE(v.prompts.beeps(), 2);
    }

    void aHeaderSortsAscendingThenDescending()
    {
        Vilag v;
        v.harom();
        QStringList elso, masodik;
        v.nyit([&](NaploFormX& w) {
            QHeaderView* fej = racs(w)->horizontalHeader();
            // The signal is emitted directly, without a mouse click. Both expected orders differ
            // from the opening order by time, so a click that sorted nothing would fail.
            emit fej->sectionClicked(3);
            elso = oszlopErtekek(w, 3);
            emit fej->sectionClicked(3);
            masodik = oszlopErtekek(w, 3);
        });
        QCOMPARE(elso, (QStringList{QStringLiteral("Belépés programba"), QStringLiteral("Bevét új adat"), QStringLiteral("Kivét új adat")}));
        QCOMPARE(masodik, (QStringList{QStringLiteral("Kivét új adat"), QStringLiteral("Bevét új adat"), QStringLiteral("Belépés programba")}));
    }
};

QTEST_MAIN(TestNaploFormX)
#include "tst_naploformx.moc"
