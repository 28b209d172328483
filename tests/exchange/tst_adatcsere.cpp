// The export and the import windows driven headless by their controls'
// names, on data folders made from the fresh databases: the three export
// modes, the first-export questions, the deletions, the copy out, the import
// into an empty and a filled article table, a failure in the middle of a run,
// and exchange files from outside that are refused.
#include "AdatKep.h"
#include "DataFolder.h"
#include "Doubles.h"
#include "Lemezek.h"
#include "MasikMunkaallomas.h"
#include "ScriptedPrompts.h"
#include "exchange/KivetelAtadasFormX.h"
#include "exchange/KivetelBeadasFormX.h"
#include "platform/db/FileCopy.h"
#include "platform/db/WriteRule.h"
#include "shell/ProgramErtekek.h"
#include "shell/segedlet/HelpFormXZir.h"
#include "shell/TablaCsatolas.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QScopeGuard>
#include <QTableView>
#include <QTextEdit>
#include <QTimer>
#include <QtTest>
#include <cerrno>
#include <functional>
#include <optional>
#include <unistd.h>

using namespace polvex;
using Answer = desktop::Prompts::Answer;

namespace {

const QString kPolvex = QStringLiteral("polvex.qxb");
const QString kBetarol = QStringLiteral("betarol.mdb");
// The exchange file has this name both in the data folder and at the destination of a copy, so the
// copy tests build their paths from a folder and this constant.
const QString kCsere = QStringLiteral("ZirInterface.qxb");

// One data folder with the doubles and one window of type A.
template <typename A>
struct Vilag {
    // The order of the members matters: the folder is made first, because the constructor asks for
    // its path, and it goes last, because members are destroyed in reverse order.
    testing::DataFolder data;
    // The tests take 5 March 2024 as today: a Null date in a delivery note and the date of an
    // imported receipt line are both compared with it.
    testing::TestClock clock;
    testing::ScriptedPrompts prompts;
    // Made by futtat() and not by the constructor, so a test can still insert rows and change the
    // level before the window exists. It stays after futtat() returns, and a second futtat()
    // replaces it.
    std::unique_ptr<A> ablak;

    Vilag()
    {
        // The reset has to come before the assignments, which it would otherwise undo. Level 2 is
        // one that may change data; a test that needs another level sets it after this constructor
        // has run.
        ertekekAlaphelyzet();
        auto& pe = ertekek();
        pe.FelhasznaloNev = QStringLiteral("Kató");
        pe.FelhasznaloJogszint = QStringLiteral("2");
        pe.ProgramMappa = data.path();
        TablakCsatolasa(); // as the program does at start
    }
    ~Vilag()
    {
        // The window goes first, then those still registered with Ablakok, such as the help
        // window; the data folder is a member and therefore still exists while they are closed.
        ablak.reset();
        forms::Ablakok::mindTorol();
    }
    // Opens the window, runs the steps inside its modal loop and leaves it
    // through its exit button when it is still open.
    void futtat(const std::function<void()>& lepesek, const char* kilepes)
    {
        ablak = std::make_unique<A>();
        // A window that refuses to open returns at once: its steps never run.
        QTimer idozito;
        // The zero timer fires once the event loop inside megnyitas() runs, and single shot keeps
        // the steps from being repeated. The timer is local: when the window refuses to open, it
        // is destroyed on return before it could fire. The lambda may hold references because
        // megnyitas() returns only after the window is left.
        idozito.setSingleShot(true);
        QObject::connect(&idozito, &QTimer::timeout, [&] {
            lepesek();
            // The steps may have closed the window themselves, as a successful copy out does; the
            // exit button could not be clicked then.
            if (ablak->isVisible())
                gomb(kilepes);
        });
        idozito.start(0);

        ablak->megnyitas();
    }
    // Clicks a button or a check box by its object name, provided that the user could click it
    // too: it must exist, be visible and be enabled. A failed QVERIFY2 records the failure and
    // returns from this method alone, so the caller's next steps still run.
    void gomb(const char* nev)
    {
        auto* b = ablak->template findChild<QAbstractButton*>(QLatin1String(nev));
        QVERIFY2(b && b->isVisible() && b->isEnabled(), nev);
        b->click();
    }
    QTableView* racs(const char* nev) const { return ablak->template findChild<QTableView*>(QLatin1String(nev)); }
    // Makes row sor, counted from 0, the current one of the grid, as a click on it would. The
    // buttons that delete a single row need this first.
    void kijelol(const char* nev, int sor) { racs(nev)->setCurrentIndex(racs(nev)->model()->index(sor, 0)); }

    // Inserts one issue line into KIVET. Columns that the map leaves out are not set, which is how
    // the test of Null values gets its row.
    qint64 kiadas(const QVariantMap& ertekek) const { return data.insert(kPolvex, QStringLiteral("KIVET"), ertekek); }
    QList<QVariantList> csereSorok(const QString& oszlopok) const
    {
        // The column list goes into the SQL as it is, so its order is the order of the values in
        // each row. Sorting by rowid gives the rows in the order in which they were inserted.
        return data.open(kCsere)->query(QStringLiteral("SELECT %1 FROM \"KIVETAtadas\" ORDER BY rowid").arg(oszlopok));
    }
    // The texts of the audit records in the order of writing, so a comparison with a whole list
    // also shows a record too many or one in the wrong place.
    QStringList akciok() const
    {
        QStringList out;
        for (const auto& r : data.open(QStringLiteral("regiszt.mdb"))
                                 ->query(QStringLiteral("SELECT \"Akció\" FROM \"Regisztrálás\" ORDER BY rowid")))
            out.append(r.at(0).toString());
        return out;
    }
};

using Export = Vilag<KivetelAtadasFormX>;
using Import = Vilag<KivetelBeadasFormX>;

// An issue line holding every column the modes treat apart.
QVariantMap teljesKiadas()
{
    // The apostrophe in the name is there for a reason: SQL put together by pasting in the value
    // would break on it.
    return {{"MEGNEVEZES", "O'Hara tea"}, {"ARUKOD", "T1"}, {"GKTIPUS", "ABC-123"}, {"MENNYISEG", 3.0},
            {"MENNY_EGYS", "db"}, {"NETTO", 100.0}, {"AFA", 27.0}, {"BRUTTO", 127.0}, {"POLCSZAM", "B4"},
            {"ITJ", "0902"}, {"VEVONEV", "Vevő Kft."}, {"BESZERZAR", 80.0}, {"AFABESZ", 27.0},
            {"KIDATUM", QDate(2024, 3, 1)}, {"ARRES", 25.0}, {"ENGEDMENY", 5.0}, {"Cikkszám", "C-1"},
            {"Devizanem", "EUR"}};
}

void bettorzs(const testing::DataFolder& data)
{
    // The operator's own data, which an export writes into the sender's columns: UzNev arrives as
    // SAJATNEV and UzAdoszam as SAJATADOSZ.
    data.insert(kBetarol, QStringLiteral("Bettorzs"),
                {{"UzNev", "Küldő Zrt."}, {"UzIrszam", "1111"}, {"UzSzekhely", "Budapest"},
                 {"UzCim", "Fő utca 1."}, {"UzAdoszam", "12345678-2-41"}});
}

// An exchange row as another installation sends it.
void csereSor(const testing::DataFolder& data, const QString& nev, const QString& cikkszam, const QString& arukod,
              double mennyiseg)
{
    // The date of 2020 is far from the tests' today, so a receipt line dated 2024-03-05 proves
    // that the import does not take over the row's date. The 2.5 is found again as DNETTO of the
    // receipt line.
    data.insert(kCsere, QStringLiteral("KIVETAtadas"),
                {{"MEGNEVEZES", nev}, {"Cikkszám", cikkszam}, {"ARUKOD", arukod}, {"MENNYISEG", mennyiseg},
                 {"NETTO", 100.0}, {"POLCSZAM", "A1"}, {"NettoDevizaEgységár", 2.5}, {"MENNY_EGYS", "db"}, {"SAJATNEV", "Küldő Zrt."},
                 {"SAJATADOSZ", "12345678-2-41"}, {"KIDATUM", QDate(2020, 1, 1)}});
}

} // namespace

// There is no init() here: the tests build an Export or an Import, whose constructor resets the
// shared values and whose destructor removes the windows.
class TestAdatcsere : public QObject {
    Q_OBJECT

private slots:
    // Each mode's columns against one issue line.
    void theModesColumns_data()
    {
        QTest::addColumn<QString>("doboz");
        QTest::addColumn<QString>("vart");
        // The first eleven of the nineteen columns selected by the test, the same in the three
        // modes. The seven after them are what the modes treat apart, and the date closes the row.
        const QString kozos = QStringLiteral("O'Hara tea|T1|3|db|127|Vevő Kft.|Küldő Zrt.|1111|Budapest|Fő utca 1.|12345678-2-41");
        // No box is named, since this mode is already ticked when the window opens. The seven
        // columns stay Null here, while the next mode writes 0 into BESZERZAR, AFABESZ, ARRES and
        // ENGEDMENY, and the last one writes the real 80, 27, 25 and 5.
        QTest::newRow("elektr. szállítólevél") << "" << kozos + "|<null>|<null>|<null>|<null>|<null>|<null>|<null>|2024-03-01";
        QTest::newRow("tulajdonosváltás") << "Check2" << kozos + "|ABC-123|B4|0|0|0|0|EUR|2024-03-01";
        QTest::newRow("minden adat átadása") << "Check3" << kozos + "|ABC-123|B4|80|27|25|5|EUR|2024-03-01";
    }
    void theModesColumns()
    {
        // Ticking Check2 or Check3 is enough to change the mode; the box ticked at the start is
        // not cleared by hand. Command5 starts the export here, as Command1 does in other tests,
        // and both leave the same audit text.
        QFETCH(QString, doboz);
        QFETCH(QString, vart);
        Export e;
        bettorzs(e.data);
        e.kiadas(teljesKiadas());
        e.futtat([&] {
            if (!doboz.isEmpty())
                e.gomb(qPrintable(doboz));
            e.gomb("Command5");
        }, "Command4");
        QVERIFY2(e.prompts.done(), qPrintable(e.prompts.report()));
        const auto sorok = e.csereSorok(
            "MEGNEVEZES, ARUKOD, MENNYISEG, MENNY_EGYS, BRUTTO, VEVONEV, SAJATNEV, SAJATIRSZ, SAJATSZEKH, SAJATCIM, "
            "SAJATADOSZ, GKTIPUS, POLCSZAM, BESZERZAR, AFABESZ, ARRES, ENGEDMENY, Devizanem, KIDATUM");
        QCOMPARE(sorok.size(), 1);
        QStringList kapott;
        // A Null is spelled out because toString() would turn it into an empty text, and the modes
        // differ in just that: Null in one, 0 or a value in another.
        for (const QVariant& v : sorok.first())
            kapott.append(v.isNull() ? QStringLiteral("<null>") : v.toString());
        QCOMPARE(kapott.join('|'), vart);
        QCOMPARE(e.akciok(), QStringList{"Sikeres adatelőkészítés másoláshoz"});
    }

    // In the delivery-note mode a Null date travels as today, a Null number
    // as 0 and a Null name as an empty text; without an operator record the
    // sender stays empty.
    void aDeliveryNoteFillsNulls()
    {
        // bettorzs() is left out, so there is no operator record to take the sender from, and the
        // issue line has nothing but a goods code.
        Export e;
        e.kiadas({{"ARUKOD", "X"}});
        e.futtat([&] { e.gomb("Command1"); }, "Command4");
        const auto sorok = e.csereSorok("KIDATUM, MENNYISEG, MEGNEVEZES, SAJATNEV");
        QCOMPARE(sorok.size(), 1);
        QCOMPARE(sorok.first().at(0).toDate(), QDate(2024, 3, 5));
        QCOMPARE(sorok.first().at(1).toDouble(), 0.0);
        QCOMPARE(sorok.first().at(2).toString(), QString(""));
        QVERIFY(sorok.first().at(3).isNull());
    }

    // The first export of a visit with rows present: Yes empties the table,
    // No and Yes adds, No and No exports nothing and asks again next time.
    void theFirstExportsQuestions_data()
    {
        // Two rows are there already and one issue line is exported: emptying first leaves 1,
        // adding gives 2 + 1 = 3, and cancelling leaves the 2. The answers travel as int and are
        // turned back into Answer by the test.
        QTest::addColumn<QList<int>>("valaszok");
        QTest::addColumn<int>("sorok");
        QTest::addColumn<bool>("megszakitva");
        QTest::newRow("empty the table") << QList<int>{int(Answer::Yes)} << 1 << false;
        QTest::newRow("add to the rows") << QList<int>{int(Answer::No), int(Answer::Yes)} << 3 << false;
        QTest::newRow("cancelled") << QList<int>{int(Answer::No), int(Answer::No)} << 2 << true;
    }
    void theFirstExportsQuestions()
    {
        QFETCH(QList<int>, valaszok);
        QFETCH(int, sorok);
        QFETCH(bool, megszakitva);
        Export e;
        e.kiadas(teljesKiadas());
        csereSor(e.data, "régi", "", "", 1);
        csereSor(e.data, "régi", "", "", 1);
        for (int v : valaszok)
            e.prompts.answer(Answer(v));
        // The prompts must be queued in the order in which they appear. With the two No answers
        // queued above this makes six: two questions and a message for the first click, and the
        // same again for the second, so the first message is at index 2.
        if (megszakitva)
            e.prompts.expectMessage().answer(Answer::No).answer(Answer::No).expectMessage();
        e.futtat([&] {
            e.gomb("Command1");
            // A cancelled export does not count as the first one of the visit: the second click
            // has to ask again instead of adding rows without a question.
            if (megszakitva)
                e.gomb("Command1"); // asks both questions again
        }, "Command4");
        QVERIFY2(e.prompts.done(), qPrintable(e.prompts.report()));
        QCOMPARE(e.csereSorok("MEGNEVEZES").size(), sorok);
        if (megszakitva) {
            QCOMPARE(e.prompts.shown().at(2).text, QStringLiteral("A művelet kérése megszakítva!"));
            QCOMPARE(e.akciok(), QStringList{});
        }
    }

    void noModeIsAnOperatorError()
    {
        Export e;
        e.kiadas(teljesKiadas());
        e.prompts.expectMessage();
        // With no mode chosen the export must stop before it writes: the message appears and the
        // exchange table stays empty.
        e.futtat([&] {
            e.gomb("Check1"); // clears the only ticked box
            e.gomb("Command1");
        }, "Command4");
        QCOMPARE(e.prompts.shown().at(0).text, QStringLiteral("Nincs kiválasztva pipával a küldési mód!"));
        QCOMPARE(e.prompts.shown().at(0).title, QStringLiteral("FIGYELEM! Kezelői hiba!"));
        QCOMPARE(e.csereSorok("MEGNEVEZES").size(), 0);
    }

    void deletingOneOfTwoIdenticalRowsDeletesOne()
    {
        Export e;
        // The two rows agree in every column, so a deletion that looked for the values would take
        // both. One row must remain, which means the selected row itself has to be identified.
        csereSor(e.data, "ugyanaz", "", "", 1);
        csereSor(e.data, "ugyanaz", "", "", 1);
        e.prompts.answer(Answer::Yes);
        e.futtat([&] {
            e.kijelol("DBGrid2", 0);
            e.gomb("Command6");
        }, "Command4");
        QVERIFY2(e.prompts.done(), qPrintable(e.prompts.report()));
        QCOMPARE(e.csereSorok("MEGNEVEZES").size(), 1);
        QCOMPARE(e.akciok(), QStringList{"Adatsor törlése"});
    }

    void deleteAllAsksTwice()
    {
        Export e;
        csereSor(e.data, "a", "", "", 1);
        csereSor(e.data, "b", "", "", 1);
        // Both questions need a Yes before the table is emptied. The two rows go in one operation,
        // so the audit holds one record and not one for each row.
        e.prompts.answer(Answer::Yes).answer(Answer::Yes);
        e.futtat([&] { e.gomb("Command7"); }, "Command4");
        QVERIFY2(e.prompts.done(), qPrintable(e.prompts.report()));
        QCOMPARE(e.prompts.shown().at(1).text, QStringLiteral("Törölhetők az adatok? (Delete All)?"));
        QCOMPARE(e.csereSorok("MEGNEVEZES").size(), 0);
        QCOMPARE(e.akciok(), QStringList{"Minden adat törlése"});
    }

    void levelThreeMayNotExport()
    {
        Export e;
        // Set after the constructor, which puts the level at 2. The issue line is there so that an
        // export that slipped past the check would leave a row in the exchange table.
        ertekek().FelhasznaloJogszint = QStringLiteral("3");
        e.kiadas(teljesKiadas());
        e.prompts.expectMessage();
        e.futtat([&] { e.gomb("Command1"); }, "Command4");
        QCOMPARE(e.prompts.shown().at(0).text, QStringLiteral("Az 'Átadás' funkcióra Önnek nincs jogosultsága!"));
        QCOMPARE(e.csereSorok("MEGNEVEZES").size(), 0);
    }

    // The copy out: the whole file into the typed folder, then the window
    // closes; a folder that is not there says so and writes no audit record.
    void theCopyOut()
    {
        QTemporaryDir cel;
        Export e;
        e.kiadas(teljesKiadas());
        // type() answers the question for the folder, and the message follows it. In shown() the
        // question is therefore at 0 and the result at 1.
        e.prompts.type(cel.path()).expectMessage();
        e.futtat([&] {
            e.gomb("Command1");
            e.gomb("Command2");
            // After a successful copy the window closes itself, so futtat() has nothing left to
            // leave through Command4.
            QVERIFY(!e.ablak->isVisible());
        }, "Command4");
        QVERIFY2(e.prompts.done(), qPrintable(e.prompts.report()));
        QCOMPARE(e.prompts.shown().at(1).text, QStringLiteral("A másolás sikeres volt! A modul most visszalép a főmenüre!"));
        const auto masolat = db::Database::open(kCsere, cel.path());
        QCOMPARE(masolat->scalar("SELECT count(*) FROM \"KIVETAtadas\"").toInt(), 1);
        QCOMPARE(e.akciok(), (QStringList{"Sikeres adatelőkészítés másoláshoz", "Külső tárolóra másolás sikeres"}));

        // The second run opens a new window on the same data folder and only copies. The list of
        // prompts goes on from the first run, which is why the checks below use last(); the audit
        // stays at the two records of the first run.
        e.prompts.type(cel.path() + "/nincs/ilyen").expectMessage();
        e.futtat([&] { e.gomb("Command2"); }, "Command4");
        QVERIFY2(e.prompts.done(), qPrintable(e.prompts.report()));
        QCOMPARE(e.prompts.shown().last().text,
                 QStringLiteral("Nem sikerült a másolás! Ellenőrizze a tárolót és a pontos megadást!\nA(z) %1 nem írható: a mappa nem található")
                     .arg(cel.path() + "/nincs/ilyen/ZirInterface.qxb"));
        QCOMPARE(e.prompts.shown().last().title, QStringLiteral("FIGYELEM!"));
        QCOMPARE(e.akciok().size(), 2);
    }

    // A copy that fails tells in Hungarian what happened to the file that the
    // user named, never the name of the new file beside it nor the engine's
    // words; the call to the other users heads only a file that they hold.
    // The data folder is as it was, and nothing is left at the destination.
    void aFailedCopyIsToldAboutTheFileNamed_data()
    {
        // The key by which the test sets up the destination or the lock; the two texts with "tele"
        // and the others are compared literally there, so a new case needs a branch as well as a
        // row.
        QTest::addColumn<QString>("eset");
        QTest::addColumn<QString>("ok"); // "%1": the file named
        QTest::addColumn<bool>("zarolt");
        QTest::newRow("a full disk") << "tele" << "A(z) %1 nem írható: megtelt a lemez" << false;
        QTest::newRow("a full FAT stick") << "tele fat" << "A(z) %1 nem írható: megtelt a lemez" << false;
        QTest::newRow("a FAT stick pulled out") << "kihuzva" << "A(z) %1 nem írható: a lemez nem érhető el (kivették?)" << false;
        QTest::newRow("a read-only disk") << "csak olvashato" << "A(z) %1 nem írható: a lemez csak olvasható" << false;
        QTest::newRow("a disk that cannot rename") << "ENOSYS" << "A(z) %1 nem írható: a lemez nem támogatja ezt a műveletet"
                                                   << false;
        // This message names the exchange file without its folder and has no "%1", so the
        // replacement in the test leaves it as it is.
        QTest::newRow("the exchange file held by another workstation")
            << "zarolt" << "A(z) ZirInterface.qxb állományt egy másik munkahely éppen használja (zárolja)." << true;
    }
    void aFailedCopyIsToldAboutTheFileNamed()
    {
        QFETCH(QString, eset);
        QFETCH(QString, ok);
        QFETCH(bool, zarolt);
        QTemporaryDir tmp;
        QString pendrive = tmp.path();
        // Both disks are declared before the Export, so they are still there when its window and
        // data folder are taken down. At most one of them is made in a run, and an ordinary
        // temporary folder serves when neither is.
        std::optional<testing::KisLemez> lemez;
        std::optional<testing::FatLemez> fat;
        if (eset == "tele" || eset == "csak olvashato") {
            // Four kilobytes are too few for the exchange file. The same small disk, made
            // read-only, serves the other case. Where it cannot be mounted the row is skipped
            // rather than failed.
            lemez.emplace(pendrive, "size=4k", eset == "csak olvashato");
            if (!lemez->kesz())
                QSKIP(qPrintable(QStringLiteral("No small disk can be mounted here: ") + lemez->hiany()));
        } else if (eset == "tele fat" || eset == "kihuzva") {
            fat.emplace(256);
            if (!fat->kesz())
                QSKIP(qPrintable(QStringLiteral("No FAT file system can be mounted here: ") + fat->hiany()));
            pendrive = fat->mappa();
            if (eset == "tele fat")
                QVERIFY(fat->megtolt());
        }
        // Taken before the export and with hidden files, so a half-written file left beside the
        // destination would show in the comparison at the end. On the filled FAT stick the list
        // already includes what fills it.
        const QStringList pendriveElotte = QDir(pendrive).entryList(QDir::Files | QDir::Hidden);
        Export e;
        e.kiadas(teljesKiadas());
        e.prompts.type(pendrive).expectMessage();
        e.futtat([&] {
            e.gomb("Command1");
            // The picture is taken after Command1, because preparing the export changes the
            // exchange file. From here on only the copy runs, and it must leave the data folder as
            // it is.
            const testing::AdatKep elotte = testing::adatKep(e.data.path());
            std::optional<testing::MasLemez> nemNevezAt;
            std::optional<testing::MasikMunkaallomas> masik;
            if (eset == "ENOSYS")
                nemNevezAt.emplace(ENOSYS, 0, 0, ENOSYS);
            if (zarolt) {
                // The lock is taken after the export has been prepared, which needs to write to
                // the same file, so it is the copy that meets it.
                masik.emplace(testing::MasikMunkaallomas::Zar::Kizaro, QStringList{e.data.file(kCsere)});
                QVERIFY2(masik->zarol(), qPrintable(masik->hiba()));
            }
            // The stick is still there when the folder is listed and the export prepared; it
            // disappears just before the copy starts.
            if (eset == "kihuzva")
                QVERIFY(fat->kihuz());
            e.gomb("Command2");
            // The lock is released before the second picture, so the comparison reads a folder
            // that nobody holds. The simulated rename failure needs no such step: it ends with the
            // lambda.
            masik.reset();
            const QString elteres = testing::kepElteres(elotte, testing::adatKep(e.data.path()));
            QVERIFY2(elteres.isEmpty(), qPrintable(elteres));
        }, "Command4");
        QVERIFY2(e.prompts.done(), qPrintable(e.prompts.report()));
        const auto& uzenet = e.prompts.shown().last();
        // replace() is used and not arg(), because arg() prints a warning when the text has no
        // place marker, as in the row with the lock.
        QCOMPARE(uzenet.text, QStringLiteral("Nem sikerült a másolás! Ellenőrizze a tárolót és a pontos megadást!\n") +
                                  QString(ok).replace(QStringLiteral("%1"), QDir(pendrive).filePath(kCsere)));
        QCOMPARE(uzenet.title, zarolt ? QStringLiteral("FIGYELEM! A többi felhasználó zárja be a programot!")
                                      : QStringLiteral("FIGYELEM!"));
        // A stick that was pulled out cannot be listed any more, so this check is left to the
        // other cases.
        if (eset != "kihuzva")
            QCOMPARE(QDir(pendrive).entryList(QDir::Files | QDir::Hidden), pendriveElotte);
        QVERIFY(!e.akciok().contains(QStringLiteral("Külső tárolóra másolás sikeres")));
    }

    // The copy onto a FAT stick (it keeps no modes and has no hard links):
    // the file whole, once new and once over the one there, nothing beside
    // it (what an export killed in the middle left there goes with the next
    // one; the user's own files stay), and the data folder as it was.
    void theCopyOntoAFatStick()
    {
        // Where no FAT file system can be mounted the test is skipped. Otherwise the stick is
        // declared before the Export and outlives its windows.
        testing::FatLemez stick;
        if (!stick.kesz())
            QSKIP(qPrintable(QStringLiteral("No FAT file system can be mounted here: ") + stick.hiany()));
        // Two leftovers that carry the exchange file's name with an added ending, and one file of
        // the user. The first two must be gone at the end, the third must stay.
        for (const char* nev : {"ZirInterface.qxb.uj-Ab12Cd", "ZirInterface.qxb.uj-Ab12Cd-journal", "Jegyzet.txt"}) {
            QFile f(QDir(stick.mappa()).filePath(QLatin1String(nev)));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("egy megszakadt másolás");
        }
        Export e;
        e.kiadas(teljesKiadas());
        // In the first pass the destination has no exchange file, in the second the copy of the
        // first pass is there and must be replaced.
        for (int i = 0; i < 2; ++i) {
            e.prompts.type(stick.mappa()).expectMessage();
            e.futtat([&] {
                // Only the first pass prepares the export. In the second the exchange table
                // already holds a row, so a new window would ask the first-export questions, and
                // no answers are queued for them.
                if (i == 0)
                    e.gomb("Command1");
                const testing::AdatKep elotte = testing::adatKep(e.data.path());
                e.gomb("Command2");
                const QString elteres = testing::kepElteres(elotte, testing::adatKep(e.data.path()));
                QVERIFY2(elteres.isEmpty(), qPrintable(elteres));
            }, "Command4");
            QVERIFY2(e.prompts.done(), qPrintable(e.prompts.report()));
            QCOMPARE(e.prompts.shown().last().text, QStringLiteral("A másolás sikeres volt! A modul most visszalép a főmenüre!"));
            const auto masolat = db::Database::open(kCsere, stick.mappa());
            QCOMPARE(masolat->scalar("PRAGMA integrity_check").toString(), QStringLiteral("ok"));
            QCOMPARE(masolat->scalar("SELECT MEGNEVEZES FROM \"KIVETAtadas\"").toString(), QStringLiteral("O'Hara tea"));
            QCOMPARE(masolat->scalar("SELECT count(*) FROM \"KIVETAtadas\"").toInt(), 1);
        }
        QCOMPARE(QDir(stick.mappa()).entryList(QDir::Files | QDir::Hidden, QDir::Name),
                 (QStringList{QStringLiteral("Jegyzet.txt"), kCsere}));
    }

    // The copy out where the destination's name leads elsewhere: a link to
    // another program's file is replaced by the copy (that file as it was);
    // a link to the data folder's main database, or the data folder itself,
    // is refused, saying why, and the data folder is as it was.
    void theCopyOutWhereTheNameLeads_data()
    {
        // Tells the test what to place at the destination, or which folder to type. The refused
        // cases expect the name of the data folder's file that the copy would have hit.
        QTest::addColumn<QString>("cel");
        QTest::addColumn<QString>("ok"); // empty: copied
        QTest::newRow("a link to another program's file") << "mas" << "";
        QTest::newRow("a link to the data folder's main database") << "polvex" << "az adatmappa saját állománya (polvex.qxb)";
        QTest::newRow("a hard link to the data folder's article file") << "kemeny" << "az adatmappa saját állománya (betarol.mdb)";
        QTest::newRow("the data folder itself") << "adat" << "az adatmappa saját állománya (ZirInterface.qxb)";
        QTest::newRow("the fresh copies in the program folder's Data") << "friss" << "az adatmappa saját állománya (ZirInterface.qxb)";
        QTest::newRow("a folder that links to Data") << "friss link" << "az adatmappa saját állománya (ZirInterface.qxb)";
    }
    void theCopyOutWhereTheNameLeads()
    {
        QFETCH(QString, cel);
        QFETCH(QString, ok);
        QTemporaryDir pendrive;
        Export e;
        e.kiadas(teljesKiadas());
        // The file of the other program. Its content is compared at the end, since a copy that
        // followed the link would write into this file instead of replacing the link.
        const QString mas = QDir(pendrive.path()).filePath(QStringLiteral("masik.db"));
        {
            QFile f(mas);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("a másik program adatai");
        }
        // The path that the copy would write to when the stick's folder is typed. The link cases
        // put their link exactly here; the others change mappa instead.
        const QString nev = QDir(pendrive.path()).filePath(kCsere);
        QString mappa = pendrive.path();
        // The program folder (the data folder, as in an installation) holds
        // the fresh copies that the maintenance tool renews from.
        const QString friss = e.data.file(QStringLiteral("Data"));
        QVERIFY(QDir().mkdir(friss));
        QVERIFY(QFile::copy(QDir(testing::DataFolder::freshFolder()).filePath(kCsere), QDir(friss).filePath(kCsere)));
        // Gives a text of its own when the file cannot be opened, so a fresh copy that was deleted
        // also differs from the content read before.
        const auto frissTartalom = [&] {
            QFile f(QDir(friss).filePath(kCsere));
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<nincs>");
        };
        const QByteArray frissElotte = frissTartalom();
        // QFile::link(target, name) makes a symbolic link here. The hard link needs the system's
        // link() and the path as encoded bytes; it is a second name of the same file, so nothing
        // in the name shows where it leads, and only comparing the files themselves can tell.
        if (cel == "mas")
            QVERIFY(QFile::link(mas, nev));
        else if (cel == "polvex")
            QVERIFY(QFile::link(e.data.file(kPolvex), nev));
        else if (cel == "kemeny")
            QCOMPARE(::link(QFile::encodeName(e.data.file(kBetarol)).constData(), QFile::encodeName(nev).constData()), 0);
        else if (cel == "friss")
            mappa = friss;
        else if (cel == "friss link") {
            // Here the folder is the link and not the file in it, so comparing the typed path as
            // text with the data folder would find nothing in common.
            mappa = QDir(pendrive.path()).filePath(QStringLiteral("friss"));
            QVERIFY(QFile::link(friss, mappa));
        } else
            mappa = e.data.path();
        // What the data folder holds, table by table.
        const auto adatok = [&] {
            QStringList out;
            // Asking main.sqlite_master limits the list to the tables of the file itself, without
            // those of attached files. A file replaced by another would show as missing or extra
            // tables, and lost rows as a different count.
            for (const QString& f : {kPolvex, kBetarol, kCsere}) {
                const auto fajl = e.data.open(f);
                for (const auto& t : fajl->query(QStringLiteral("SELECT name FROM main.sqlite_master WHERE type = 'table' "
                                                                "ORDER BY name"))) {
                    // A double quote inside a quoted SQL name is written twice. This nev is the
                    // table's name and hides the destination path of the same name outside the
                    // lambda.
                    QString nev = t.at(0).toString();
                    out.append(f + ':' + nev + '=' +
                               fajl->scalar(QStringLiteral("SELECT count(*) FROM main.\"%1\"")
                                                .arg(nev.replace('"', QStringLiteral("\"\""))))
                                   .toString());
                }
            }
            return out;
        };
        e.prompts.type(mappa).expectMessage();
        e.futtat([&] {
            e.gomb("Command1");
            // Counted after the export, which adds the row to the exchange table, so that a
            // difference can come only from the copy.
            const QStringList elotte = adatok();
            e.gomb("Command2");
            QCOMPARE(adatok(), elotte);
        }, "Command4");
        QVERIFY2(e.prompts.done(), qPrintable(e.prompts.report()));
        const QString uzenet = e.prompts.shown().last().text;
        if (ok.isEmpty()) {
            QCOMPARE(uzenet, QStringLiteral("A másolás sikeres volt! A modul most visszalép a főmenüre!"));
            // The name must now be a real file that holds the exported row, while the file the
            // link pointed to keeps its old bytes.
            QVERIFY(!QFileInfo(nev).isSymLink());
            QCOMPARE(db::Database::open(kCsere, pendrive.path())->scalar("SELECT count(*) FROM \"KIVETAtadas\"").toInt(), 1);
            QFile f(mas);
            QVERIFY(f.open(QIODevice::ReadOnly));
            QCOMPARE(f.readAll(), QByteArray("a másik program adatai"));
        } else {
            // Only the beginning and the reason are compared, because the message also has the
            // typed path in it, which is different in each run.
            QVERIFY2(uzenet.startsWith(QStringLiteral("Nem sikerült a másolás! Ellenőrizze a tárolót és a pontos megadást!\n")) &&
                         uzenet.contains(ok),
                     qPrintable(uzenet));
        }
        // polvex.qxb has a BEVET table, and its KIVET holds the one issue line. Had the exchange
        // file been written over it through the link, both would be missing.
        QVERIFY(e.data.open(kPolvex)->hasTable(QStringLiteral("BEVET")));
        QCOMPARE(e.data.count(kPolvex, QStringLiteral("KIVET")), 1);
        QCOMPARE(frissTartalom(), frissElotte);
    }

    // Two rows of one new article make one article; a name in capitals finds
    // its article in small letters; the receipt lines take the sender as seller.
    void theImport_data()
    {
        QTest::addColumn<bool>("uresTorzs");
        QTest::newRow("empty article table") << true;
        QTest::newRow("article table with rows") << false;
    }
    void theImport()
    {
        QFETCH(bool, uresTorzs);
        Import i;
        // Name, article number and goods code each differ from the third exchange row in the case
        // of letters alone. "ÁRVÍZTŰRŐ" has accented letters, which SQLite's built-in case folding
        // leaves alone because it knows only ASCII, so the match has to come from elsewhere.
        if (!uresTorzs)
            i.data.insert(kBetarol, QStringLiteral("Cikkszám"),
                          {{"megnevezés", "árvíztűrő"}, {"cikkszám", "Á-1"}, {"ARUKOD", "k"}, {"MENNYISEG", 1.0}});
        // The first row creates the article with 3, the second finds it and raises it to 3 + 2 =
        // 5. For this the second row must see what the first one has just stored in the same run.
        csereSor(i.data, "O'Hara tea", "C-1", "T1", 3);
        csereSor(i.data, "O'Hara tea", "C-1", "T1", 2);
        csereSor(i.data, "ÁRVÍZTŰRŐ", "á-1", "K", 4);
        i.prompts.answer(Answer::Yes);
        i.futtat([&] { i.gomb("Command1"); }, "Command3");
        QVERIFY2(i.prompts.done(), qPrintable(i.prompts.report()));
        const auto cikkek = i.data.open(kBetarol)->query(
            "SELECT \"megnevezés\", \"MENNYISEG\", \"NETTO\", \"mennyiségi egység\" FROM \"Cikkszám\" ORDER BY rowid");
        QStringList kapott;
        for (const auto& c : cikkek)
            kapott.append(c.at(0).toString() + "=" + c.at(1).toString());
        // A new article takes its unit from the row.
        QCOMPARE(cikkek.at(uresTorzs ? 0 : 1).at(3).toString(), QStringLiteral("db"));
        // With an empty table the third row also creates an article, so the audit reads new, stock
        // only, new. The article keeps the name as it was sent, in capitals.
        if (uresTorzs) {
            QCOMPARE(kapott, (QStringList{"O'Hara tea=5", "ÁRVÍZTŰRŐ=4"}));
            QCOMPARE(i.akciok(), (QStringList{"Adatimport új cikk és bevét", "Adatimport csak készletezés és bevét",
                                              "Adatimport új cikk és bevét"}));
        } else {
            // The article in small letters goes from 1 to 1 + 4 = 5 and keeps its own spelling. It
            // was inserted first, so the new article comes second, and the third audit record says
            // stock only.
            QCOMPARE(kapott, (QStringList{"árvíztűrő=5", "O'Hara tea=5"}));
            QCOMPARE(i.akciok(), (QStringList{"Adatimport új cikk és bevét", "Adatimport csak készletezés és bevét",
                                              "Adatimport csak készletezés és bevét"}));
        }
        const auto bevet = i.data.open(kPolvex)->query(
            "SELECT MEGNEVEZES, MENNYISEG, ELADONEV, ELADOADOSZ, BEDATUM, \"Készletezve\", POLCSZAM, DNETTO, recordID "
            "FROM BEVET ORDER BY rowid");
        // One receipt line for each exchange row, not for each article. The second line therefore
        // has its own quantity of 2 and not the 5 that the stock has reached.
        QCOMPARE(bevet.size(), 3);
        QCOMPARE(bevet.at(0).at(0).toString(), QStringLiteral("O'Hara tea"));
        QCOMPARE(bevet.at(1).at(1).toDouble(), 2.0);
        QCOMPARE(bevet.at(0).at(2).toString(), QStringLiteral("Küldő Zrt."));
        QCOMPARE(bevet.at(0).at(3).toString(), QStringLiteral("12345678-2-41"));
        QCOMPARE(bevet.at(0).at(4).toDate(), QDate(2024, 3, 5));
        // The flag is stored as -1, the value that Access uses for True, so a comparison with 1
        // would fail.
        QCOMPARE(bevet.at(0).at(5).toInt(), -1);
        QCOMPARE(bevet.at(0).at(6).toString(), QStringLiteral("A1"));
        QCOMPARE(bevet.at(0).at(7).toDouble(), 2.5);
        QVERIFY(bevet.at(0).at(8).isNull());
        // The exchange rows stay in the file.
        QCOMPARE(i.data.count(kCsere, "KIVETAtadas"), 3);
    }

    // A row that cannot be booked as it is refuses the whole run and says
    // which row and what is wrong with it: a value that is not what its
    // column holds, one that a table refuses, a name or a quantity that
    // could not be typed. No SQLite text reaches the user; nothing is stored.
    void aRowThatCannotBeBookedBooksNothing_data()
    {
        QTest::addColumn<QString>("ertek"); // SQL that spoils the second row
        QTest::addColumn<QString>("uzenet");
        // SQLite keeps a text that is no number even in a column declared as numeric, so such a
        // value can really arrive in a file and has to be found by the import itself.
        QTest::newRow("a quantity that is no number")
            << "MENNYISEG = 'abc'" << "a(z) 2. sor „Bevétel és mértékegysége” mezője nem szám: „abc”";
        QTest::newRow("a quantity that is a blob")
            << "MENNYISEG = X'0102'" << "a(z) 2. sor „Bevétel és mértékegysége” mezője nem szám: „bináris adat”";
        QTest::newRow("a price that is no number") << "NETTO = 'sok'" << "a(z) 2. sor „Nettó egységára (eladás)” mezője nem szám";
        // A CAST from blob to TEXT keeps the bytes unchecked. This is how a NUL, or in a later row
        // bytes that are no UTF-8, gets into a value that SQLite calls text.
        QTest::newRow("a name with a NUL") << "MEGNEVEZES = CAST(X'6A00C3B3' AS TEXT)"
                                           << "a(z) 2. sor „Megnevezés” mezője nem szöveg (NUL jelet tartalmaz)";
        QTest::newRow("a name that is no text") << "MEGNEVEZES = X'FFFE41'" << "a(z) 2. sor „Megnevezés” mezője nem szöveg";
        QTest::newRow("a name whose text is no UTF-8")
            << "MEGNEVEZES = CAST(X'41FFFE42' AS TEXT)" << "a(z) 2. sor „Megnevezés” mezője nem szöveg: „bináris adat”";
        const QString vezerlo = QStringLiteral("vezérlőkaraktert tartalmaz (tabulátor, sortörés, vezérlőkód): ");
        QTest::newRow("a tab in the name")
            << "MEGNEVEZES = 'a' || char(9) || 'b'" << "a(z) 2. sor „Megnevezés” mezője " + vezerlo + "„a‹tabulátor›b”";
        // CR and LF together are shown as one line break, and so is the LF alone in the sender's
        // address further down.
        QTest::newRow("a line break in the name")
            << "MEGNEVEZES = 'a' || char(13, 10) || 'b'" << "a(z) 2. sor „Megnevezés” mezője " + vezerlo + "„a‹sortörés›b”";
        QTest::newRow("an escape code in the sender's name")
            << "SAJATNEV = char(27) || '[31mKüldő'" << "a(z) 2. sor „Eladó neve” mezője " + vezerlo + "„‹Esc›[31mKüldő”";
        // SQLite's printf repeats the character as often as the precision says: 150 against a
        // limit of 100 here, and 40 against 30 for the article number below.
        QTest::newRow("a name longer than an article name may be")
            << "MEGNEVEZES = printf('%.150c', 'x')" << "a(z) 2. sor „Megnevezés” mezője túl hosszú (legfeljebb 100 karakter írható be)";
        QTest::newRow("an article number too long")
            << "\"Cikkszám\" = printf('%.40c', 'x')" << "a(z) 2. sor „Cikkszám” mezője túl hosszú (legfeljebb 30 karakter írható be)";
        const QString tulNagy = QStringLiteral("túl nagy szám (legfeljebb 15 jegyű lehet): ");
        // The row is also changed to match the name, number and code of the first one, so both
        // belong to one article. The quantity must be refused for its own size, before it is added
        // to the other.
        QTest::newRow("a quantity of 309 digits on the article of the row before")
            << "MEGNEVEZES = 'jó', \"Cikkszám\" = '1', ARUKOD = '1', MENNYISEG = 1e308"
            << "a(z) 2. sor „Bevétel és mértékegysége” mezője " + tulNagy + "„1e+308”";
        // 1e15 is the smallest whole number with 16 digits. The first row's 999999999999999 has 15
        // and is accepted, so the two stand on either side of the limit.
        QTest::newRow("a quantity of 16 digits") << "MENNYISEG = 1e15" << "a(z) 2. sor „Bevétel és mértékegysége” mezője " + tulNagy + "„1e+15”";
        QTest::newRow("a negative quantity of 16 digits")
            << "MENNYISEG = -1e15" << "a(z) 2. sor „Bevétel és mértékegysége” mezője " + tulNagy + "„-1e+15”";
        // Every text is held to the rule of typed texts, every number to
        // the rule of the boxes that show it.
        QTest::newRow("a tab in the goods code")
            << "ARUKOD = 'A' || char(9) || '2'" << "a(z) 2. sor „Áru kódja” mezője " + vezerlo + "„A‹tabulátor›2”";
        QTest::newRow("CR LF in the article number")
            << "\"Cikkszám\" = '2' || char(13, 10)" << "a(z) 2. sor „Cikkszám” mezője " + vezerlo + "„2‹sortörés›”";
        QTest::newRow("LF in the sender's address")
            << "SAJATCIM = 'Fő utca' || char(10) || '1.'" << "a(z) 2. sor „Cím” mezője " + vezerlo + "„Fő utca‹sortörés›1.”";
        QTest::newRow("ESC in the tariff number")
            << "ITJ = char(27) || '7318'" << "a(z) 2. sor „VTSZ száma” mezője " + vezerlo + "„‹Esc›7318”";
        QTest::newRow("a tab in the unit") << "MENNY_EGYS = 'd' || char(9)" << "a(z) 2. sor „Mértékegység” mezője " + vezerlo;
        QTest::newRow("a line break in the packaging material")
            << "\"CsomagolóAnyag\" = 'fa' || char(10)" << "a(z) 2. sor „Csomagolóanyag” mezője " + vezerlo;
        QTest::newRow("a net price of 1e300") << "NETTO = 1e300" << "a(z) 2. sor „Nettó egységára (eladás)” mezője " + tulNagy + "„1e+300”";
        QTest::newRow("a purchase price of -1e20")
            << "BESZERZAR = -1e20" << "a(z) 2. sor „Nettó beszerzési ára (bizonylat értéke)” mezője " + tulNagy + "„-1e+20”";
        // SQLite reads 1e999 as infinity because it is too large for a floating-point number, and
        // infinity gets a message of its own instead of the one about too many digits.
        QTest::newRow("an infinite exchange rate") << "\"Árfolyam\" = 1e999" << "a(z) 2. sor „Árfolyam” mezője nem véges szám";
        // Nine characters against a limit of eight, so this row is just one over; the tariff
        // number "8471.30.123" below is likewise eleven against ten.
        QTest::newRow("a goods code longer than an article's")
            << "ARUKOD = 'ABCDEFGHI'" << "a(z) 2. sor „Árukód” mezője túl hosszú (legfeljebb 8 karakter írható be): „ABCDEFGHI”";
        QTest::newRow("a negative product-fee rate")
            << "\"TermékdíjTétel\" = -0.5" << "a(z) 2. sor „Termékd.tétel” mezője negatív szám";
        // 1234 is small enough as a number; what counts is that the box takes three characters and
        // this needs four.
        QTest::newRow("a product-fee rate in foreign currency of four characters, which the article's box refuses")
            << "\"TermékdijTételDeviza\" = 1234" << "a(z) 2. sor „Termékd.dev.” mezője túl hosszú szám (a mezőbe legfeljebb 3 karakter írható): „1234”";
        QTest::newRow("a tariff number longer than a receipt line's")
            << "ITJ = '8471.30.123'" << "a(z) 2. sor „VTSZ száma” mezője túl hosszú (legfeljebb 10 karakter írható be): „8471.30.123”";
        QTest::newRow("an environmental-fee discount of four characters")
            << "\"KVTDKedvezmény\" = 1234" << "a(z) 2. sor „Kedvezmény %” mezője túl hosszú szám (a mezőbe legfeljebb 3 karakter írható)";
        QTest::newRow("a number that no box shows, of 16 digits")
            << "\"KedvezménySzázalék\" = 1e16" << "a(z) 2. sor „Kedvezmény %” mezője " + tulNagy;
    }
    void aRowThatCannotBeBookedBooksNothing()
    {
        QFETCH(QString, ertek);
        QFETCH(QString, uzenet);
        Import i;
        // The first row is valid and holds the largest whole quantity allowed. It proves that the
        // run is refused as a whole: this row must not be booked either, although nothing is wrong
        // with it.
        csereSor(i.data, "jó", "1", "1", 999999999999999.0);
        csereSor(i.data, "más", "2", "2", 1);
        // The table was empty before, so rowid 2 is the second row, the one that the messages call
        // "2. sor". The SQL from the data row becomes the SET part as it stands.
        i.data.open(kCsere)->execute(QStringLiteral("UPDATE \"KIVETAtadas\" SET %1 WHERE rowid = 2").arg(ertek));
        i.prompts.answer(Answer::Yes).expectMessage();
        i.futtat([&] { i.gomb("Command1"); }, "Command3");
        QVERIFY2(i.prompts.done(), qPrintable(i.prompts.report()));
        const QString szoveg = i.prompts.shown().last().text;
        QVERIFY2(szoveg.startsWith(QStringLiteral("Az adatimport nem sikerült, semmi nem került készletre! Hibás adat az "
                                                  "interfész állományban:\n")),
                 qPrintable(szoveg));
        QVERIFY2(szoveg.contains(uzenet), qPrintable(szoveg));
        // "CHECK" would come from SQLite's own error text, and "Próbálja újra" from the lock
        // message; trying again cannot help with bad data.
        QVERIFY2(!szoveg.contains(QStringLiteral("CHECK")) && !szoveg.contains(QStringLiteral("Próbálja újra")), qPrintable(szoveg));
        QCOMPARE(i.prompts.shown().last().title, QStringLiteral("FIGYELEM!"));
        QCOMPARE(i.data.count(kBetarol, "Cikkszám"), 0);
        QCOMPARE(i.data.count(kPolvex, "BEVET"), 0);
        QCOMPARE(i.akciok(), QStringList{});
    }

    // The import's writes (a new article, the stock raised on an article it
    // finds, the receipt lines) ask the program's rule where they write:
    // refused there, nothing is booked and the stock stays.
    void aRefusalAtTheWritesBooksNothing()
    {
        Import i;
        // Matches the first exchange row, while the second row has no article. The run would thus
        // have to raise a stock, create an article and write receipt lines.
        i.data.insert(kBetarol, QStringLiteral("Cikkszám"),
                      {{"megnevezés", "tea"}, {"cikkszám", "C-1"}, {"ARUKOD", "T1"}, {"MENNYISEG", 1.0}});
        csereSor(i.data, "tea", "C-1", "T1", 3);
        csereSor(i.data, "kávé", "C-2", "K1", 2);
        // The rule is global to the process. A failed check returns from the test at once, and
        // without this guard the refusal would stay in force for the tests that follow.
        auto vege = qScopeGuard([] { db::setWriteRule({}); });
        // The rule starts to refuse while the question is being answered, after the click and
        // before the writes. A check made only when the window opens or the button is pressed
        // would therefore miss it.
        i.prompts.answer(Answer::Yes)
            .meanwhile([] { db::setWriteRule([] { return QStringLiteral("Nem szabad."); }); })
            .expectMessage();
        i.futtat([&] { i.gomb("Command1"); }, "Command3");
        db::setWriteRule({});
        QVERIFY2(i.prompts.done(), qPrintable(i.prompts.report()));
        QCOMPARE(i.prompts.shown().last().text, QStringLiteral("Nem szabad."));
        QCOMPARE(i.data.count(kBetarol, "Cikkszám"), 1);
        // Still 1 and not 1 + 3 = 4: the stock of the article that was found has not been raised.
        QCOMPARE(i.data.open(kBetarol)->scalar("SELECT \"MENNYISEG\" FROM \"Cikkszám\"").toDouble(), 1.0);
        QCOMPARE(i.data.count(kPolvex, "BEVET"), 0);
    }

    // The other side of the rules: quantities just below 1e15 are booked,
    // a negative one too (the receipt's box takes a minus), and so are what
    // an issue line brings: a purchase VAT rate of "-27", a negative price
    // with a fraction (the issue window's boxes take a sign), a VAT rate with
    // a fraction (an article's), and a negative number that no box shows.
    void quantitiesOfFifteenDigitsAreBooked()
    {
        Import i;
        // The largest whole number of 15 digits, and below it one that is half a unit further from
        // zero but still under 1e15 in size. Both can be held exactly as a double, so they can be
        // compared without a tolerance.
        csereSor(i.data, "sok", "1", "1", 999999999999999.0);
        csereSor(i.data, "vissza", "2", "2", -999999999999999.5);
        i.data.open(kCsere)->execute(QStringLiteral("UPDATE \"KIVETAtadas\" SET AFABESZ = -27, NETTO = -12.25, AFA = 5.5, "
                                                    "\"KedvezménySzázalék\" = -3 WHERE rowid = 2"));
        i.prompts.answer(Answer::Yes);
        i.futtat([&] { i.gomb("Command1"); }, "Command3");
        QVERIFY2(i.prompts.done(), qPrintable(i.prompts.report()));
        const auto bevet = i.data.open(kPolvex)->query(QStringLiteral("SELECT MENNYISEG, AFABESZ, NETTO, AFA FROM BEVET ORDER BY rowid"));
        // The first line also shows what becomes of columns that the sender left out: AFABESZ and
        // AFA are stored as 0. In the second the minus signs and the fractions arrive unchanged.
        QCOMPARE(bevet, (QList<QVariantList>{{999999999999999.0, 0.0, 100.0, 0.0}, {-999999999999999.5, -27.0, -12.25, 5.5}}));
    }

    // Another workstation's lock is told as a lock, whatever it holds: the
    // exchange file (a separate process holding it exclusively) at the
    // import or as the window opens, or, after a start that made no links,
    // the article file. Nothing is stored.
    void aLockIsToldAsALock_data()
    {
        QTest::addColumn<QString>("fajl");
        // Whether the lock is there before the window opens or is taken just before the import is
        // started. The title of the message differs between the two moments, the text does not.
        QTest::addColumn<bool>("nyitaskor");
        QTest::addColumn<QString>("cim");
        QTest::newRow("the exchange file, at the import") << kCsere << false << "FIGYELEM! Adatzárolás (lock)!";
        QTest::newRow("the exchange file, as the window opens") << kCsere << true << "Adatzárolás";
        QTest::newRow("the article file without the links") << kBetarol << false << "FIGYELEM! Adatzárolás (lock)!";
    }
    void aLockIsToldAsALock()
    {
        QFETCH(QString, fajl);
        QFETCH(bool, nyitaskor);
        QFETCH(QString, cim);
        Import i;
        if (fajl == kBetarol)
            i.data.open(kPolvex)->executeScript(QStringLiteral("DELETE FROM \"Csatolasok\";")); // the start made none
        csereSor(i.data, "jó", "1", "1", 1);
        std::unique_ptr<testing::MasikMunkaallomas> masik;
        // Starts the other workstation and makes sure that it holds the file before the test goes
        // on. It is called either before the window opens or from the steps, but not twice in one
        // run.
        auto zarol = [&] {
            masik = std::make_unique<testing::MasikMunkaallomas>(testing::MasikMunkaallomas::Zar::Kizaro,
                                                                 QStringList{i.data.file(fajl)});
            QVERIFY2(masik->zarol(), qPrintable(masik->hiba()));
        };
        if (nyitaskor) {
            zarol();
            i.prompts.expectMessage();
        } else {
            // The question for the import still comes, since the lock is met only after the Yes.
            i.prompts.answer(Answer::Yes).expectMessage();
        }
        // Set by the first step, and the steps run only in a window that opened. When the exchange
        // file is locked at opening it must stay false.
        bool nyitva = false;
        i.futtat([&] {
            nyitva = true;
            zarol();
            i.gomb("Command1");
        }, "Command3");
        // The lock has to be released before the counts, which open the same files and would meet
        // it themselves.
        masik.reset();
        QVERIFY2(i.prompts.done(), qPrintable(i.prompts.report()));
        QCOMPARE(nyitva, !nyitaskor);
        QCOMPARE(i.prompts.shown().last().text, QStringLiteral("Az adat jelenleg zárolt! Próbálja újra!"));
        QCOMPARE(i.prompts.shown().last().title, cim);
        QCOMPARE(i.data.count(kBetarol, "Cikkszám"), 0);
        QCOMPARE(i.data.count(kPolvex, "BEVET"), 0);
    }

    void aFailedCopyInAsksOnceMore()
    {
        Import i;
        csereSor(i.data, "régi", "1", "1", 1);
        // Set after the constructor, whose reset would clear it. With this flag the import asks a
        // second question after the Yes, and the No to it must stop the run before anything is
        // booked.
        ertekek().AdatcsereMasolasSikertelen = true;
        i.prompts.answer(Answer::Yes).answer(Answer::No);
        i.futtat([&] { i.gomb("Command1"); }, "Command3");
        QVERIFY2(i.prompts.done(), qPrintable(i.prompts.report()));
        QVERIFY(i.prompts.shown().at(1).text.startsWith(QStringLiteral("Az adatállomány másolása nem sikerült!")));
        QCOMPARE(i.data.count(kPolvex, "BEVET"), 0);
    }

    // The help command shows the import window's own help file, as the
    // installation ships it, over the disabled window.
    void theHelpShowsTheImportTopic_data()
    {
        QTest::addColumn<QString>("parancs"); // the button, or the menu item
        QTest::newRow("button") << "Command2";
        QTest::newRow("menu") << "Segedlet";
    }
    void theHelpShowsTheImportTopic()
    {
        QFETCH(QString, parancs);
        Import i;
        // The one shared help window, fetched beforehand so that its opening can be watched; the
        // command under test must show this same instance.
        auto& help = forms::Ablakok::peldany<HelpFormXZir>();
        QString sugo;
        bool tiltva = false;
        auto k = QObject::connect(&help, &forms::Ablak::megnyitva, &help, [&] {
            // The reading is put off until the event loop of the opened help window runs. The step
            // has to close the window itself, otherwise the command would not return and the test
            // would hang.
            QTimer::singleShot(0, &help, [&] {
                sugo = help.findChild<QTextEdit*>(QStringLiteral("RichTextBox1"))->toPlainText();
                tiltva = !i.ablak->isEnabled();
                help.close();
            });
        });
        bool ujraNyithato = false;
        i.futtat([&] {
            // A menu item is a QAction and is triggered directly. A name that belongs to no action
            // is taken for a button and goes through gomb(), which also checks that it can be
            // clicked.
            if (auto* a = i.ablak->findChild<QAction*>(parancs))
                a->trigger();
            else
                i.gomb(qPrintable(parancs));
            // Reached after the help window has closed: the import window must be usable again and
            // must not have been closed with it.
            ujraNyithato = i.ablak->isEnabled() && i.ablak->isVisible();
        }, "Command3");
        // The handler refers to local variables of this test, so it must not stay connected to the
        // shared window after they are gone.
        QObject::disconnect(k);
        QVERIFY2(i.prompts.done(), qPrintable(i.prompts.report()));
        QVERIFY(tiltva);
        QVERIFY(ujraNyithato);
        QVERIFY(sugo.startsWith(QStringLiteral("Adatimport – segédlet")));
        // The help is compared with texts of the import window, so a help file that belongs to
        // another window would not pass.
        for (const char* szoveg : {"Kérem az állomány forrás helyét pontosan megadni (Path):",
                                   "Nincs készletre vehető importálandó adat!", "Törölhető a kijelölt sor véglegesen (Delete Row)?"})
            QVERIFY2(sugo.contains(QString::fromUtf8(szoveg)), szoveg);
        QVERIFY(ertekek().SegedletKulcs.isEmpty());
        // The help window stands over the import window: it goes first.
        forms::Ablakok::mindTorol();
    }

    void deletingTheLastRowSaysAllDeleted()
    {
        Import i;
        csereSor(i.data, "egy", "1", "1", 1);
        // The question for the selected row comes first. The message follows because that row was
        // the last one and the table is now empty.
        i.prompts.answer(Answer::Yes).expectMessage();
        i.futtat([&] {
            i.kijelol("DBGrid1", 0);
            i.gomb("Command4");
        }, "Command3");
        QVERIFY2(i.prompts.done(), qPrintable(i.prompts.report()));
        QCOMPARE(i.prompts.shown().last().text, QStringLiteral("Minden adat törölve (Deleted All)!"));
        QCOMPARE(i.data.count(kCsere, "KIVETAtadas"), 0);
        // Deleting in the import window writes no audit record, unlike deleting a row in the
        // export window.
        QCOMPARE(i.akciok(), QStringList{});
    }

    // Exchange files from outside that could run code or hold something
    // else: refused before anything reads them, nothing touched.
    void hostileFilesAreRefused_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QString>("ok");
        // For this row the SQL serves only to choose a branch in the test, which then puts its own
        // trigger on KIVETAtadas.
        QTest::newRow("trigger") << "CREATE TRIGGER t AFTER INSERT ON BEVET_X BEGIN SELECT 1; END" << "eseményindítót";
        // The name KIVETAtadas still exists afterwards, but as a view. A check that looked for the
        // name without its kind would accept the file.
        QTest::newRow("view named like the table")
            << "ALTER TABLE KIVETAtadas RENAME TO regi; CREATE VIEW KIVETAtadas AS SELECT * FROM regi" << "idegen elemet";
        QTest::newRow("extra table") << "CREATE TABLE Csatolasok (Nev TEXT, ForrasTabla TEXT, Kapcsolat TEXT)"
                                     << "idegen elemet";
        QTest::newRow("missing column") << "ALTER TABLE KIVETAtadas DROP COLUMN SAJATADOSZ" << "hiányzik a(z) SAJATADOSZ";
        // An empty text and "naplo" are keys and not SQL: the first makes the test overwrite the
        // file, the second leaves a journal beside it.
        QTest::newRow("not a database") << "" << "nem adatbázis";
        QTest::newRow("a killed writer's journal beside it")
            << "naplo" << "(egy félbemaradt írás naplója (ZirInterface.qxb-journal) van mellette)";
    }
    void hostileFilesAreRefused()
    {
        QFETCH(QString, sql);
        QFETCH(QString, ok);
        Import i;
        csereSor(i.data, "egy", "1", "1", 1);
        if (sql.isEmpty()) {
            QFile f(i.data.file(kCsere));
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(QByteArray(4096, 'z'));
        } else if (sql == QLatin1String("naplo")) {
            // The many rows give the update enough pages to change that they do not fit into the
            // writer's small cache.
            for (int n = 0; n < 300; ++n)
                csereSor(i.data, QStringLiteral("sor %1").arg(n), "1", "1", 1);
            // A cache of a few pages spills the write into the file before its commit.
            testing::MasikMunkaallomas iro(i.data.file(kCsere), QStringLiteral(
                "PRAGMA cache_size=10; UPDATE \"KIVETAtadas\" SET \"MEGNEVEZES\" = 'félbemaradt'; "
                "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 3000) "
                "INSERT INTO \"KIVETAtadas\" (\"MEGNEVEZES\") SELECT printf('%0200d', i) FROM n"));
            // The writer must be in the middle of its transaction before it is killed. It then has
            // no chance to roll back, and its journal stays beside a file that is partly changed.
            QVERIFY2(iro.zarol(), qPrintable(iro.hiba()));
            iro.megol();
        } else {
            auto csere = i.data.open(kCsere);
            if (sql.startsWith("CREATE TRIGGER"))
                csere->executeScript("CREATE TABLE BEVET_X (a); DROP TABLE BEVET_X; CREATE TRIGGER t AFTER INSERT ON "
                                     "KIVETAtadas BEGIN SELECT 1; END;");
            else
                csere->executeScript(sql);
        }
        QFile f(i.data.file(kCsere));
        QVERIFY(f.open(QIODevice::ReadOnly));
        // Read after the file has been spoiled and before the window sees it, so the later
        // comparison covers what the window itself does.
        const QByteArray elotte = f.readAll();
        f.close();
        i.prompts.expectMessage();
        // There are no steps, because the refusal has to come while the window opens.
        i.futtat([] {}, "Command3");
        QVERIFY2(i.prompts.done(), qPrintable(i.prompts.report()));
        QVERIFY2(i.prompts.shown().at(0).text.contains(ok), qPrintable(i.prompts.shown().at(0).text));
        QVERIFY(i.prompts.shown().at(0).text.contains(QStringLiteral("nem érvényes adatcsere-állomány")));
        QVERIFY(f.open(QIODevice::ReadOnly));
        // Byte for byte, which matters most with the journal: SQLite would roll it back into the
        // file on an ordinary read and so change the file merely by looking at it.
        QCOMPARE(f.readAll(), elotte);
        QCOMPARE(i.data.count(kPolvex, "BEVET"), 0);
    }

    // The road between two installations: issue lines exported in one data
    // folder, the file copied out, copied into a second folder and imported
    // there, which raises its stock.
    void theRoadBetweenTwoInstallations()
    {
        QTemporaryDir pendrive;
        {
            // The block ends the first installation before the second begins. Both set the same
            // shared values, the program folder among them, and the destructor removes all
            // registered windows, so the two must not overlap.
            Export e;
            bettorzs(e.data);
            e.kiadas(teljesKiadas());
            e.prompts.type(pendrive.path()).expectMessage();
            e.futtat([&] {
                e.gomb("Command1");
                e.gomb("Command2");
            }, "Command4");
            QVERIFY2(e.prompts.done(), qPrintable(e.prompts.report()));
        }
        Import i;
        i.data.insert(kBetarol, QStringLiteral("Cikkszám"),
                      {{"megnevezés", "O'Hara tea"}, {"cikkszám", "C-1"}, {"ARUKOD", "T1"}, {"MENNYISEG", 10.0}});
        // Puts the copy in the place of the fresh exchange file of the second folder, as a user
        // would do by hand before opening the import window.
        QVERIFY(db::copyDatabaseFile(QDir(pendrive.path()).filePath(kCsere), i.data.file(kCsere)));
        i.prompts.answer(Answer::Yes);
        i.futtat([&] { i.gomb("Command1"); }, "Command3");
        QVERIFY2(i.prompts.done(), qPrintable(i.prompts.report()));
        // 10 in stock and 3 sent make 13, so the row found the existing article by what the first
        // installation exported. The seller's name below comes from the operator record of the
        // first folder.
        QCOMPARE(i.data.open(kBetarol)->scalar("SELECT \"MENNYISEG\" FROM \"Cikkszám\"").toDouble(), 13.0);
        QCOMPARE(i.data.open(kPolvex)->scalar("SELECT ELADONEV FROM BEVET").toString(), QStringLiteral("Küldő Zrt."));
    }
};

// As in any Qt test with widgets, the main() made here creates the application object that the
// windows, timers and modal loops need; the .moc include belongs to the Q_OBJECT class in this
// .cpp file.
QTEST_MAIN(TestAdatcsere)
#include "tst_adatcsere.moc"
