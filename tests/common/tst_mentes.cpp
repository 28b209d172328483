// Saving by leaving and returning to the row, and the exit routine that
// closes a window's data controls.
#include "DataFolder.h"
#include "MasikMunkaallomas.h"
#include "ScriptedPrompts.h"
#include "common/Alapbeallitasok.h"
#include "common/KilepesLezaras.h"
#include "common/KonyvjelzosMentes.h"
#include "platform/forms/Ablak.h"
#include "platform/forms/DataControl.h"
#include "shell/ProgramErtekek.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

using namespace polvex;

namespace {
const QString kBetarol = QStringLiteral("betarol.mdb");
const QString kCikk = QStringLiteral("Cikkszám");

// The test list: a box bound to the name field of a data control opened on the shared table. The
// members are destroyed in reverse order, so the control goes before the box it is bound to;
// swapping the two declarations would leave it bound to a destroyed box.
struct Lista {
    QLineEdit nev;
    forms::DataControl dc{QStringLiteral("Cikkszam")};
    explicit Lista(const testing::DataFolder& data)
    {
        dc.bind(&nev, QStringLiteral("megnevezés"));
        dc.open(data.open(kBetarol), db::Source{kCikk, {}, {}, {{QStringLiteral("megnevezés"), false}}});
    }
};

// Inserted in alphabetical order, so Alátét stands at position 0, Csavar at 1 and Szög last. The
// tests address rows by these positions, so a name added here would shift what they expect.
void tolt(const testing::DataFolder& data)
{
    for (const char* n : {"Alátét", "Csavar", "Szög"})
        data.insert(kBetarol, kCikk, {{QStringLiteral("megnevezés"), QString::fromUtf8(n)}});
}
} // namespace

// Runs the save and exit routines against real tables in a fresh data folder, with scripted
// prompts recording each message and beep. Results are checked twice: on the control and its box,
// and by a separate query of the file, because a box can show a value that never reached the
// table. Lock failures are produced by a second opening of the same file.
class TestMentes : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function and again before each data row, so program-wide
    // values are set up anew every time.
    void init()
    {
        ertekekAlaphelyzet();
        alapBeallitasok();
    }

    // Three saves run on one control, each starting from the state the previous one left, so their
    // order matters. Renaming Csavar to Csavar M6 keeps it between Alátét and Szög, hence position
    // 1 both before and after.
    void storesTheRowAndReturnsToIt()
    {
        testing::DataFolder data;
        tolt(data);
        Lista l(data);
        testing::ScriptedPrompts prompts;
        l.dc.moveTo(1);
        l.nev.setText(QStringLiteral("Csavar M6"));
        QCOMPARE(KonyvjelzosMentes(konyvjelzos::Cikkszamform, l.dc), MentesEredmeny::Mentve);
        QCOMPARE(l.dc.rs().absolutePosition(), 1);
        QCOMPARE(l.nev.text(), QStringLiteral("Csavar M6"));
        QVERIFY(!l.dc.hasPendingEdits());
        QCOMPARE(data.count(kBetarol, kCikk, QStringLiteral("\"megnevezés\" = ?"), {QStringLiteral("Csavar M6")}), 1);

        // Past the last row: the last row.
        l.dc.moveLast();
        // Stepping the recordset itself beyond the last row leaves no current row to return to, so
        // the save has to choose one.
        l.dc.rs().moveNext();
        QCOMPARE(KonyvjelzosMentes(konyvjelzos::Cikkszamform, l.dc), MentesEredmeny::Mentve);
        QCOMPARE(l.nev.text(), QStringLiteral("Szög"));

        // The row deleted by another workstation meanwhile: a beep and the last row.
        l.dc.moveFirst();
        // The delete bypasses the control, which still stands on the Alátét row it read earlier.
        // The row to return to no longer exists, yet the result is still Mentve.
        data.open(kBetarol)->execute(QStringLiteral("DELETE FROM \"Cikkszám\" WHERE \"megnevezés\" = 'Alátét'"));
        QCOMPARE(KonyvjelzosMentes(konyvjelzos::Cikkszamform, l.dc), MentesEredmeny::Mentve);
        // The count covers the whole test, so it also proves that the two earlier saves were
        // silent.
        QCOMPARE(prompts.beeps(), 1);
        QCOMPARE(l.nev.text(), QStringLiteral("Szög"));
        QVERIFY(prompts.shown().isEmpty());
    }

    void typedValuesThatCannotBeStoredStay()
    {
        testing::DataFolder data;
        tolt(data);
        Lista l(data);
        QSignalSpy failed(&l.dc, &forms::DataControl::storeFailed);
        l.dc.moveTo(1);
        l.nev.setText(QStringLiteral("Csavar M6"));
        auto masik = data.open(kBetarol);
        masik->begin();
        // The uncommitted update keeps the table locked against the control's store until the
        // rollback below.
        masik->execute(QStringLiteral("UPDATE \"Cikkszám\" SET \"hiba\" = 0"));
        QCOMPARE(KonyvjelzosMentes(konyvjelzos::Cikkszamform, l.dc), MentesEredmeny::Sikertelen);
        masik->rollback();
        QCOMPARE(failed.count(), 1);
        QCOMPARE(l.dc.rs().absolutePosition(), 1);
        QCOMPARE(l.nev.text(), QStringLiteral("Csavar M6"));
        // The file still holds the old name while the box holds the typed one: a failed save
        // neither writes nor discards.
        QCOMPARE(data.count(kBetarol, kCikk, QStringLiteral("\"megnevezés\" = ?"), {QStringLiteral("Csavar")}), 1);
    }

    void emptyListSteps_data()
    {
        using U = KonyvjelzosMentesTag::UresListan;
        // The mode travels as an int, since an enum column would need its type declared to Qt's
        // meta-type system. The test casts it back.
        QTest::addColumn<int>("mod");
        QTest::addColumn<int>("valasz"); // -1: no question, 1 Yes, 0 No
        QTest::addColumn<int>("sorok");
        QTest::addColumn<QString>("futott");
        // The only mode that adds a row by itself; in the others the list stays empty and at most
        // a callback runs.
        QTest::newRow("empty row") << int(U::UresSor) << -1 << 1 << "";
        QTest::newRow("nothing") << int(U::Semmi) << -1 << 0 << "";
        QTest::newRow("new-row command") << int(U::UjAdat) << -1 << 0 << "új";
        QTest::newRow("message") << int(U::Uzenet) << -1 << 0 << "";
        QTest::newRow("message, then leave") << int(U::UzenetKilepes) << -1 << 0 << "ki";
        QTest::newRow("question, Yes") << int(U::Kerdes) << 1 << 0 << "új";
        QTest::newRow("question, No") << int(U::Kerdes) << 0 << 0 << "ki";
    }

    void emptyListSteps()
    {
        QFETCH(int, mod);
        QFETCH(int, valasz);
        QFETCH(int, sorok);
        QFETCH(QString, futott);
        using U = KonyvjelzosMentesTag::UresListan;
        testing::DataFolder data;
        Lista l(data);
        // A copy, so changing the mode and the text leaves the shared tag as it was for the other
        // tests.
        KonyvjelzosMentesTag tag = konyvjelzos::Cikkszamform;
        tag.uresListan = U(mod);
        tag.uresSzoveg = QStringLiteral("Nincs adat!");
        testing::ScriptedPrompts prompts;
        if (U(mod) == U::Uzenet || U(mod) == U::UzenetKilepes)
            prompts.expectMessage();
        // With -1 no answer is scripted; 1 becomes Yes and 0 becomes No.
        if (valasz >= 0)
            prompts.answer(valasz ? desktop::Prompts::Answer::Yes : desktop::Prompts::Answer::No);
        QString mi;
        // Each callback appends its own mark, so the string shows which one ran and how often: a
        // double call would give "újúj", and an empty string means neither ran.
        const KonyvjelzosLepesek lepesek{[&] { mi += QStringLiteral("új"); }, [&] { mi += QStringLiteral("ki"); }};
        QCOMPARE(KonyvjelzosMentes(tag, l.dc, lepesek), MentesEredmeny::UresLista);
        QVERIFY2(prompts.done(), qPrintable(prompts.report()));
        QCOMPARE(mi, futott);
        QCOMPARE(data.count(kBetarol, kCikk), sorok);
        QCOMPARE(l.dc.rs().hasCurrentRow(), sorok > 0);
    }

    void exitRoutineStoresClosesAndUnloads()
    {
        testing::DataFolder data;
        tolt(data);
        forms::Ablak ablak;
        ablak.SetQui(1);
        // Declared after the window, so it is destroyed first and detaches itself; in the opposite
        // order the window would try to delete a stack object as its child.
        QLineEdit nev(&ablak);
        auto* cikkszam = new forms::DataControl(QStringLiteral("Cikkszam"), &ablak);
        auto* regiszt = new forms::DataControl(QStringLiteral("Regisztrálás"), &ablak);
        new forms::DataControl(QStringLiteral("Vamtarifaszam"), &ablak); // not open: passed over
        cikkszam->bind(&nev, QStringLiteral("megnevezés"));
        cikkszam->open(data.open(kBetarol), db::Source{kCikk, {}, {}, {}});
        regiszt->open(data.open(QStringLiteral("regiszt.mdb")), db::Source{QStringLiteral("Regisztrálás"), {}, {}, {}});
        testing::ScriptedPrompts prompts;
        bool lezarva = false;
        // Queued before the window opens, because the exit has to run from within the event
        // processing of megnyitas(). The flag set at the end proves that the routine returned to
        // its caller.
        QTimer::singleShot(0, [&] {
            nev.setText(QStringLiteral("Alátét 8"));
            KilepesLezaras(ablak, kilepes::Cikkszamform);
            lezarva = true;
        });
        ablak.megnyitas();
        QVERIFY(lezarva);
        QVERIFY(!ablak.isVisible());
        // SetQui(1) set this guard above; the exit must have brought it back to 0.
        QCOMPARE(ablak.kilepesOr(), 0);
        QVERIFY(!cikkszam->isOpen());
        QVERIFY(!regiszt->isOpen());
        QCOMPARE(data.count(kBetarol, kCikk, QStringLiteral("\"megnevezés\" = ?"), {QStringLiteral("Alátét 8")}), 1);
        QVERIFY(prompts.shown().isEmpty());
    }

    // A closing that fails (the list cannot be read again under another
    // workstation's exclusive lock) does not keep the window: it closes, and
    // the members that ask for it beep once.
    void aFailedClosingBeepsOnceWhereTheMemberAsks_data()
    {
        QTest::addColumn<bool>("sipol");
        QTest::newRow("beeps") << true;
        QTest::newRow("silent") << false;
    }

    void aFailedClosingBeepsOnceWhereTheMemberAsks()
    {
        QFETCH(bool, sipol);
        testing::DataFolder data;
        tolt(data);
        forms::Ablak ablak;
        ablak.SetQui(1);
        auto* cikkszam = new forms::DataControl(QStringLiteral("Cikkszam"), &ablak);
        const int varakozas = db::Database::busyTimeoutMs();
        // The shorter wait applies only around the open and is restored at once, so the failing
        // access gives up quickly while later openings keep the usual time.
        db::Database::setBusyTimeoutMs(100);
        cikkszam->open(data.open(kBetarol), db::Source{kCikk, {}, {}, {}});
        db::Database::setBusyTimeoutMs(varakozas);
        testing::ScriptedPrompts prompts;
        testing::MasikMunkaallomas masik(testing::MasikMunkaallomas::Zar::Kizaro, {data.file(kBetarol)});
        // Without the lock actually held, the closing would succeed and the silent row would pass
        // for the wrong reason.
        QVERIFY2(masik.zarol(), qPrintable(masik.hiba()));
        QTimer::singleShot(0, [&] {
            // The same control is listed twice, first with its flag set and then without, and
            // still no more than one beep may sound.
            KilepesLezaras(ablak, {QStringLiteral("Teszt"), {{QStringLiteral("Cikkszam"), true}, {QStringLiteral("Cikkszam")}}, sipol});
        });
        ablak.megnyitas();
        // Released only after the window has closed, so the lock covers the entire exit.
        masik.felold();
        QVERIFY(!ablak.isVisible());
        QVERIFY(!cikkszam->isOpen());
        QCOMPARE(prompts.beeps(), sipol ? 1 : 0);
    }

    // Typing that cannot be stored at the exit (another workstation's lock)
    // keeps the window open on it, its close guard armed: nothing closes and
    // no closing failure beeps. Once the store can succeed, the exit stores
    // it and closes.
    void aStoreThatFailsAtTheExitKeepsTheWindowOnTheTyping()
    {
        testing::DataFolder data;
        tolt(data);
        forms::Ablak ablak;
        ablak.SetQui(1);
        QLineEdit nev(&ablak);
        auto* cikkszam = new forms::DataControl(QStringLiteral("Cikkszam"), &ablak);
        cikkszam->bind(&nev, QStringLiteral("megnevezés"));
        const int varakozas = db::Database::busyTimeoutMs();
        db::Database::setBusyTimeoutMs(100);
        cikkszam->open(data.open(kBetarol), db::Source{kCikk, {}, {}, {}});
        db::Database::setBusyTimeoutMs(varakozas);
        testing::ScriptedPrompts prompts;
        auto masik = data.open(kBetarol);
        const KilepesLezarasTag tag{QStringLiteral("Teszt"), {{QStringLiteral("Cikkszam")}}, true};
        // Each flag starts at the opposite of its expected value, so the test fails if the timer
        // function never runs.
        bool elso = true, nyitva = false, masodik = false;
        QString maradt;
        QTimer::singleShot(0, [&] {
            nev.setText(QStringLiteral("Alátét 8"));
            masik->begin();
            elso = KilepesLezaras(ablak, tag);
            masik->rollback();
            // Sampled between the two exits, since the second one closes the window and nothing of
            // this state could be seen afterwards.
            nyitva = ablak.isVisible() && ablak.kilepesOr() != 0 && cikkszam->isOpen();
            maradt = nev.text();
            masodik = KilepesLezaras(ablak, tag);
        });
        ablak.megnyitas();
        QVERIFY(!elso);
        QVERIFY(nyitva);
        QCOMPARE(maradt, QStringLiteral("Alátét 8"));
        QVERIFY(masodik);
        QVERIFY(!ablak.isVisible());
        // The tag asks for a beep, but that request covers failed closings only, not a failed
        // store.
        QCOMPARE(prompts.beeps(), 0);
        QCOMPARE(data.count(kBetarol, kCikk, QStringLiteral("\"megnevezés\" = ?"), {QStringLiteral("Alátét 8")}), 1);
    }
};

QTEST_MAIN(TestMentes)
#include "tst_mentes.moc"
