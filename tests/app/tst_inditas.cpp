// PolvexW's own start, the routine that main() runs, on a data folder: it is
// refused while the maintenance tool (a real Dobrix process) works on the
// folder, also when the folder's lock file was deleted meanwhile, and when
// the lock file cannot be opened for writing; it goes on beside another
// PolvexW, stops when the main database is missing, and a start and exit
// leaves no window of the run behind, whatever way the run ends; a run
// leaves no note of its start in the folder's lock file. Another program's
// database under the name of a file that the program writes is refused,
// named, and never written. A start
// that takes the folder removes the private copies that killed runs left in
// the temporary folder, and no running one's.
#include "DataFolder.h"
#include "Doubles.h"
#include "ScriptedPrompts.h"
#include "ZarolasProba.h"
#include "app/Futtatas.h"
#include "app/SorazonositoVedelem.h"
#include "app/PolvexFormX.h"
#include "articles/cikkszamform.h"
#include "platform/db/RowIds.h"
#include "platform/desktop/FolderLock.h"
#include "platform/db/TempFolder.h"
#include "platform/desktop/Services.h"
#include "platform/forms/Ablak.h"
#include "shell/ProgramAdatbazisai.h"
#include "shell/ProgramErtekek.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>
#include <sys/fsuid.h>
#include <sqlite3.h>
#include <unistd.h>

using namespace polvex;
using testing::DataFolder;
Q_DECLARE_METATYPE(testing::DataFolder::Vedelem)

namespace {

// A folder of the previous version's files, beside another PolvexW.
const QString kKorabbiValtozat = QStringLiteral("Az adatmappát a PolvexW egy korábbi változata készítette. Újítsa meg a "
                                                "Dobrix karbantartó programmal, amikor egyik munkahelyen sem fut a PolvexW!");
const QString kElutasitas =
    QStringLiteral("A Dobrix karbantartó program dolgozik ezen az adatmappán. Indítsa el a PolvexW-t, ha végzett!");
// "%1": the lock file's path.
const QString kZarfajl = QStringLiteral(
    "A(z) %1 zárolófájl nem nyitható meg írásra: %2! A PolvexW enélkül nem indítható, mert a Dobrix karbantartó "
    "program megújíthatná alatta az adatbázisokat. Szüntesse meg az okát, vagy kérje a rendszergazda segítségét, "
    "majd indítsa újra a PolvexW-t!");

// What holds the folder's lock (or spoils it) when PolvexW starts.
enum class Eset { Dobrix, DobrixZarfajlNelkul, IdegenZarfajl, MappaAZarfajlHelyen, MasikPolvexW, NincsFoAdatbazis, Sima };

QStringList naplo(const DataFolder& data)
{
    QStringList out;
    for (const auto& r :
         data.open(QStringLiteral("regiszt.mdb"))->query(QStringLiteral("SELECT \"Akció\" FROM \"Regisztrálás\" ORDER BY rowid")))
        out.append(r.at(0).toString());
    return out;
}

// Runs SQL on a file with plain SQLite, as another program does.
void masikProgram(const QString& fajl, const char* sql)
{
    sqlite3* h = nullptr;
    QCOMPARE(sqlite3_open(QFile::encodeName(fajl).constData(), &h), SQLITE_OK);
    char* hiba = nullptr;
    const int rc = sqlite3_exec(h, sql, nullptr, nullptr, &hiba);
    const QByteArray szoveg = hiba ? QByteArray(hiba) : QByteArray();
    sqlite3_free(hiba);
    sqlite3_close(h);
    QVERIFY2(rc == SQLITE_OK, szoveg.constData());
}

QByteArray bajtok(const QString& fajl)
{
    QFile f(fajl);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<nincs>");
}

// The windows of the program that are still there.
QStringList ablakok()
{
    QStringList out;
    for (QWidget* w : QApplication::allWidgets())
        if (qobject_cast<forms::Ablak*>(w))
            out.append(QString::fromLatin1(w->metaObject()->className()));
    return out;
}

} // namespace

Q_DECLARE_METATYPE(Eset)

class TestInditas : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        ertekekAlaphelyzet();
        desktop::Services::programEnd().reset();
    }

    void theStart_data()
    {
        QTest::addColumn<Eset>("eset");
        QTest::addColumn<int>("kod");
        QTest::addColumn<QString>("uzenet");   // the one message of the start; empty: none
        QTest::addColumn<QStringList>("akciok"); // the audit records of the run
        QTest::newRow("Dobrix works on the folder") << Eset::Dobrix << 1 << kElutasitas << QStringList{};
        QTest::newRow("Dobrix works on the folder, its lock file deleted")
            << Eset::DobrixZarfajlNelkul << 1 << kElutasitas << QStringList{};
        QTest::newRow("another user's lock file") << Eset::IdegenZarfajl << 1 << kZarfajl.arg("%1", "nincs hozzá írási jog")
                                                 << QStringList{};
        QTest::newRow("a folder in the lock file's place")
            << Eset::MappaAZarfajlHelyen << 1 << kZarfajl.arg("%1", "a helyén egy mappa van") << QStringList{};
        QTest::newRow("beside another PolvexW") << Eset::MasikPolvexW << 0 << QString()
                                                << QStringList{"Belépés programba", "Kilépés programból"};
        QTest::newRow("main database missing") << Eset::NincsFoAdatbazis << 1 << QStringLiteral("polvex.qxb")
                                               << QStringList{};
        QTest::newRow("start, login and exit") << Eset::Sima << 0 << QString()
                                               << QStringList{"Belépés programba", "Kilépés programból"};
    }
    void theStart()
    {
        QFETCH(Eset, eset);
        QFETCH(int, kod);
        QFETCH(QString, uzenet);
        QFETCH(QStringList, akciok);
        DataFolder data;
        testing::TestClock clock;
        testing::ScriptedPrompts prompts;
        if (!uzenet.isEmpty())
            prompts.expectMessage();
        const QString zarfajl = data.file(desktop::FolderLock::fileName());
        if (uzenet.contains(QStringLiteral("%1")))
            uzenet = uzenet.arg(zarfajl);

        // In the temporary folder: the private copy of a running PolvexW of
        // this machine, and one that a killed run left (its lock file there,
        // held by nobody). A start removes the killed run's only.
        QTemporaryDir tmp;
        const QByteArray eddigiTmp = qgetenv("TMPDIR");
        qputenv("TMPDIR", QFile::encodeName(tmp.path()));
        const auto tmpVissza = qScopeGuard([&eddigiTmp] { qputenv("TMPDIR", eddigiTmp); });
        const db::TempFolder futoMasolat(QStringLiteral("polvexw-masolat-"));
        QVERIFY(futoMasolat.isValid());
        const QString megoltMasolat = QDir(tmp.path()).filePath(QStringLiteral("polvexw-masolat-megolt"));
        QVERIFY(QDir().mkdir(megoltMasolat));
        QFile megoltZar(QDir(megoltMasolat).filePath(db::TempFolder::lockName()));
        QVERIFY(megoltZar.open(QIODevice::WriteOnly));
        megoltZar.close();

        testing::Folyamat masik;
        desktop::FolderLock masikPolvexW;
        masik.setWorkingDirectory(data.path());
        if (eset == Eset::Dobrix || eset == Eset::DobrixZarfajlNelkul) {
            // A journal beside a file stops Dobrix at its error prompt, which
            // waits for the user with the folder locked.
            QFile naplo(data.file(QStringLiteral("polvex.qxb-journal")));
            QVERIFY(naplo.open(QIODevice::WriteOnly));
            naplo.write("j");
            naplo.close();
            QVERIFY(testing::zarolvaIndit(masik, QStringLiteral(DOBRIX_EXE), {QStringLiteral("/s")}, data.path(),
                                          desktop::FolderLock::Kind::Shared));
            if (eset == Eset::DobrixZarfajlNelkul)
                QVERIFY(QFile::remove(zarfajl));
        } else if (eset == Eset::IdegenZarfajl) {
            // Made by another user's PolvexW in a folder that only its owner writes.
            QVERIFY(QFile::setPermissions(data.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                                           QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther |
                                                           QFile::ExeOther));
            QCOMPARE(masikPolvexW.take(data.path(), desktop::FolderLock::Kind::Shared),
                     desktop::FolderLock::Result::Taken);
            masikPolvexW.release();
            if (::geteuid() != 0)
                QVERIFY(QFile::setPermissions(zarfajl, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
        } else if (eset == Eset::MappaAZarfajlHelyen) {
            QVERIFY(QDir().mkdir(zarfajl));
        } else if (eset == Eset::MasikPolvexW) {
            // Another PolvexW holds the folder shared, as every running one
            // does (a lock of its own: flock locks are per opening).
            QCOMPARE(masikPolvexW.take(data.path(), desktop::FolderLock::Kind::Shared),
                     desktop::FolderLock::Result::Taken);
        } else if (eset == Eset::NincsFoAdatbazis) {
            QVERIFY(data.remove(QStringLiteral("polvex.qxb")));
        }

        // The run: the service account logs in, a second window is made, and
        // Enter presses the exit button, the main window's default by then.
        QPointer<forms::Ablak> fo, cikk;
        bool lathato = false, dobrixAllna = false;
        QByteArray jegyzet; // what the lock file says while the run works
        // The owner of everything opens any file: the start runs as another
        // user as far as files go.
        const bool masikFelhasznalo = eset == Eset::IdegenZarfajl && ::geteuid() == 0;
        if (masikFelhasznalo)
            ::setfsuid(65534);
        const int eredmeny = PolvexWFuttatas(data.path(), [&] {
            auto& w = forms::Ablakok::peldany<PolvexFormX>();
            fo = &w;
            lathato = w.isVisible();
            // Dobrix cannot take the folder while PolvexW runs.
            dobrixAllna = testing::mappaZarolva(data.path(), desktop::FolderLock::Kind::Exclusive);
            jegyzet = desktop::FolderLock::note(data.path());
            cikk = &forms::Ablakok::peldany<cikkszamform>();
            w.findChild<QComboBox*>(QStringLiteral("Combo1"))->setEditText(QStringLiteral("zuh"));
            w.findChild<QLineEdit*>(QStringLiteral("Text1"))->setText(QLatin1String(DataFolder::kSzervizJelszo));
            w.findChild<QPushButton*>(QStringLiteral("Command1"))->click();
            QTest::keyClick(&w, Qt::Key_Return);
        });
        if (masikFelhasznalo)
            ::setfsuid(0);
        masik.kill();
        masik.waitForFinished();
        masikPolvexW.release();
        QFile::remove(data.file(QStringLiteral("polvex.qxb-journal")));

        QCOMPARE(eredmeny, kod);
        QVERIFY2(prompts.done(), qPrintable(prompts.report()));
        if (!uzenet.isEmpty())
            QVERIFY2(prompts.shown().first().text.contains(uzenet), qPrintable(prompts.shown().first().text));
        if (uzenet.startsWith(QStringLiteral("A(z) ") + zarfajl))
            QCOMPARE(prompts.shown().first().title, QStringLiteral("FIGYELEM! A zárolófájl nem írható"));
        const bool futott = kod == 0;
        // Every start that took the folder goes on to the sweep.
        QCOMPARE(QFileInfo::exists(megoltMasolat), !futott && eset != Eset::NincsFoAdatbazis);
        QVERIFY(QFileInfo(futoMasolat.path()).isDir());
        QCOMPARE(lathato, futott);
        QCOMPARE(dobrixAllna, futott);
        // The start's note is good only while the start holds the folder
        // alone: a run beside others leaves none for them to read.
        QCOMPARE(jegyzet, QByteArray());
        if (futott)
            QCOMPARE(ertekek().FelhasznaloNev, QStringLiteral("zuh"));
        if (eset != Eset::NincsFoAdatbazis)
            QCOMPARE(naplo(data), akciok);
        // Every window of the run is gone while the application object lives,
        // and the folder is free again.
        QVERIFY(fo.isNull());
        QVERIFY(cikk.isNull());
        QCOMPARE(ablakok(), QStringList{});
        QVERIFY(!forms::Ablakok::letezik<PolvexFormX>());
        QVERIFY(!testing::mappaZarolva(data.path(), desktop::FolderLock::Kind::Exclusive));
        QVERIFY(desktop::Services::prompts().parentWindow() == nullptr);
    }

    // Another program's database under the name of each file that the
    // program writes, or a file of the program without one of its tables:
    // in a folder of the previous version (so that the start brings the
    // row-id guard to the files that lack it), the start writes nothing into
    // that file, names it and stops. A table with a column of its own is
    // still the program's: the start goes on, and the guard in the file
    // (which asks the stand-in's columns) comes to that column.
    void aForeignFileIsRefusedAndNeverWritten_data()
    {
        QTest::addColumn<QString>("fajl");
        QTest::addColumn<QByteArray>("sql"); // run on the file (empty: the file is another program's)
        QTest::addColumn<bool>("idegen");
        for (const ProgramFajl& f : programFajlok())
            QTest::addRow("another program's database as %s", qPrintable(f.nev)) << f.nev << QByteArray() << true;
        QTest::newRow("betarol.mdb without one of its tables")
            << QStringLiteral("betarol.mdb") << QByteArray("DROP TABLE \"DevizaKeresk\"") << true;
        QTest::newRow("regiszt.mdb without one of its tables")
            << QStringLiteral("regiszt.mdb") << QByteArray("DROP TABLE \"SzervizParameter\"") << true;
        QTest::newRow("a column of its own in a table of kitarol.mdb")
            << QStringLiteral("kitarol.mdb") << QByteArray("ALTER TABLE \"Címzett\" ADD COLUMN \"Sajat\" TEXT") << false;
    }
    void aForeignFileIsRefusedAndNeverWritten()
    {
        QFETCH(QString, fajl);
        QFETCH(QByteArray, sql);
        QFETCH(bool, idegen);
        DataFolder data;
        testing::TestClock clock;
        testing::ScriptedPrompts prompts;
        data.sorazonositok(DataFolder::Vedelem::Nincs);
        const QString ut = data.file(fajl);
        if (sql.isEmpty()) {
            QVERIFY(data.remove(fajl));
            masikProgram(ut, "CREATE TABLE Tetel (nev TEXT, ar REAL); INSERT INTO Tetel VALUES ('első', 1.5);"
                             "CREATE TABLE Vevo (nev TEXT);");
        } else {
            masikProgram(ut, sql.constData());
        }
        const QByteArray elotte = bajtok(ut);
        if (idegen)
            prompts.expectMessage();
        bool futott = false;
        const int eredmeny = PolvexWFuttatas(data.path(), [&] {
            futott = true;
            desktop::Services::programEnd().end(0);
        });
        QVERIFY2(prompts.done(), qPrintable(prompts.report()));
        QCOMPARE(eredmeny, idegen ? 1 : 0);
        QCOMPARE(futott, !idegen);
        QVERIFY(!QFileInfo::exists(ut + QStringLiteral("-journal")));
        if (!idegen) {
            // The program's file, its guard brought to the column it has.
            QVERIFY(db::keepsRowIdsUnique(*data.open(fajl)));
            return;
        }
        QVERIFY(bajtok(ut) == elotte);
        QCOMPARE(prompts.shown().size(), 1);
        QVERIFY2(prompts.shown().first().text.startsWith(NemProgramAdatbazisa(fajl, ut) + QLatin1Char('\n')),
                 qPrintable(prompts.shown().first().text));
        QCOMPARE(prompts.shown().first().title, QStringLiteral("FIGYELEM! Súlyos hiba!"));
        // The program's other files got the guard: the start held the folder alone.
        for (const ProgramFajl& f : programFajlok())
            if (f.nev != fajl)
                QVERIFY2(db::keepsRowIdsUnique(*data.open(f.nev)), qPrintable(f.nev));
    }

    // A folder of the previous version's files (no row-id guard) or of files
    // renewed before the guard took its present form: a start alone on it
    // brings the guard to every file it writes (not to the invoicing
    // program's, which it only reads) and says nothing; a start beside
    // another PolvexW changes no file and says once that Dobrix should renew
    // the folder. Either run goes on.
    void aStartBringsTheRowIdGuardWhenAlone_data()
    {
        QTest::addColumn<DataFolder::Vedelem>("vedelem");
        QTest::addColumn<bool>("egyedul");
        QTest::newRow("no guard, alone") << DataFolder::Vedelem::Nincs << true;
        QTest::newRow("no guard, beside another PolvexW") << DataFolder::Vedelem::Nincs << false;
        QTest::newRow("the guard's earlier form, alone") << DataFolder::Vedelem::Regi << true;
        QTest::newRow("the guard's earlier form, beside another PolvexW") << DataFolder::Vedelem::Regi << false;
        QTest::newRow("fresh, beside another PolvexW") << DataFolder::Vedelem::Friss << false;
    }
    void aStartBringsTheRowIdGuardWhenAlone()
    {
        QFETCH(DataFolder::Vedelem, vedelem);
        QFETCH(bool, egyedul);
        DataFolder data;
        testing::TestClock clock;
        testing::ScriptedPrompts prompts;
        data.sorazonositok(vedelem);
        const bool mondja = !egyedul && vedelem != DataFolder::Vedelem::Friss;
        if (mondja)
            prompts.expectMessage();
        desktop::FolderLock masikPolvexW;
        if (!egyedul)
            QCOMPARE(masikPolvexW.take(data.path(), desktop::FolderLock::Kind::Shared), desktop::FolderLock::Result::Taken);
        bool futott = false;
        const int eredmeny = PolvexWFuttatas(data.path(), [&] {
            futott = true;
            desktop::Services::programEnd().end(0);
        });
        masikPolvexW.release();
        QCOMPARE(eredmeny, 0);
        QVERIFY(futott);
        QVERIFY2(prompts.done(), qPrintable(prompts.report()));
        if (mondja) {
            QCOMPARE(prompts.shown().size(), 1);
            QCOMPARE(prompts.shown().first().text, kKorabbiValtozat);
            QCOMPARE(prompts.shown().first().title, QStringLiteral("FIGYELEM!"));
        }
        // Every file, parameter.qxb too, which holds no table yet: the guard
        // is there before a table is. A file of no table but the notes has
        // nothing that the guard's earlier form would guard otherwise.
        for (const QString& f : DataFolder::vedettFajlok()) {
            const auto d = data.open(f);
            const bool csakJegyzetek = d->tableNames() == QStringList{QLatin1String(db::rowIdTableName)};
            QVERIFY2(db::keepsRowIdsUnique(*d) ==
                         (egyedul || vedelem == DataFolder::Vedelem::Friss || (csakJegyzetek && vedelem == DataFolder::Vedelem::Regi)),
                     qPrintable(f));
        }
        // The invoicing program's file, which the program only reads, is left as that program made it.
        QCOMPARE(data.open(QStringLiteral("lszamla.mdb"))
                     ->scalar(QStringLiteral("SELECT count(*) FROM sqlite_schema WHERE type <> 'table' OR name = ?"),
                              {QLatin1String(db::rowIdTableName)})
                     .toInt(),
                 0);
    }

    // A folder made before an index of the lists (the table service's stock
    // by article number): a start that holds the folder alone makes it as the
    // program folder's fresh copy carries it, and every other index stays as
    // it was; a start beside another PolvexW writes nothing, and the list
    // reads the lines the slower way.
    void aStartAloneBringsTheListIndexesTheFreshFilesCarry_data()
    {
        QTest::addColumn<bool>("egyedul");
        QTest::newRow("alone") << true;
        QTest::newRow("beside another PolvexW") << false;
    }
    void aStartAloneBringsTheListIndexesTheFreshFilesCarry()
    {
        QFETCH(bool, egyedul);
        DataFolder data;
        testing::TestClock clock;
        testing::ScriptedPrompts prompts;
        QVERIFY(QDir(data.path()).mkdir(QStringLiteral("Data")));
        for (const QString& f : DataFolder::vedettFajlok())
            QVERIFY(QFile::copy(QDir(DataFolder::freshFolder()).filePath(f), QDir(data.file(QStringLiteral("Data"))).filePath(f)));
        const QString index = QStringLiteral("KIVET_Cikkszám");
        const auto indexek = [&data] {
            QStringList out;
            for (const QVariantList& r : data.open(QStringLiteral("polvex.qxb"))
                                             ->query(QStringLiteral("SELECT name || ': ' || sql FROM sqlite_schema "
                                                                    "WHERE type = 'index' AND sql IS NOT NULL ORDER BY name")))
                out << r.at(0).toString();
            return out;
        };
        const QStringList frissek = indexek();
        QVERIFY2(frissek.filter(index + QLatin1Char(':')).size() == 1, qPrintable(frissek.join(u'\n')));
        data.open(QStringLiteral("polvex.qxb"))->executeScript(QStringLiteral("DROP INDEX %1;").arg(db::quoteIdentifier(index)));
        const QStringList regiek = indexek();
        desktop::FolderLock masikPolvexW;
        if (!egyedul)
            QCOMPARE(masikPolvexW.take(data.path(), desktop::FolderLock::Kind::Shared), desktop::FolderLock::Result::Taken);
        const int eredmeny = PolvexWFuttatas(data.path(), [] { desktop::Services::programEnd().end(0); });
        masikPolvexW.release();
        QCOMPARE(eredmeny, 0);
        QVERIFY2(prompts.done(), qPrintable(prompts.report()));
        QCOMPARE(indexek(), egyedul ? frissek : regiek);
    }

    // The guard's upgrade meets a file that is no database: it goes on to the
    // others, which get the guard, and says that not every file has it.
    void theGuardsUpgradeGoesPastAFileThatFails()
    {
        DataFolder data;
        data.sorazonositok(DataFolder::Vedelem::Nincs);
        {
            QFile f(data.file(QStringLiteral("polvex.qxb")));
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write("nem adatbázis");
        }
        const QString elozo = QDir::currentPath();
        QDir::setCurrent(data.path());
        const bool mind = sorazonositokFelvetele();
        QDir::setCurrent(elozo);
        QVERIFY(!mind);
        for (const QString& f : DataFolder::vedettFajlok()) {
            if (f == QLatin1String("polvex.qxb"))
                continue;
            const auto d = data.open(f);
            if (d->tableNames().size() > 1)
                QVERIFY2(db::keepsRowIdsUnique(*d), qPrintable(f));
        }
    }
};

QTEST_MAIN(TestInditas)
#include "tst_inditas.moc"
