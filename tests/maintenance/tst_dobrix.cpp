// The maintenance run on a data folder made from the fresh databases, with
// its own program folder whose Data/ holds the fresh copies.
#include "DataFolder.h"
#include "Elrendezes.h"
#include "Lemezek.h"
#include "Doubles.h"
#include "MasikMunkaallomas.h"
#include "ScriptedPrompts.h"
#include "SqlNaplo.h"
#include "SqliteShell.h"
#include "ZarolasProba.h"
#include "maintenance/FajlMegujitas.h"
#include "maintenance/Form1.h"
#include "platform/db/RowIds.h"
#include "platform/db/Value.h"
#include "platform/desktop/FolderLock.h"
#include "platform/desktop/OutsideFile.h"
#include "platform/forms/Vedelem.h"

#include <QDir>
#include <QDirIterator>
#include <QLabel>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QSet>
#include <QTimer>
#include <QtTest>
#include <grp.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <optional>
#include <stdexcept>
#include <vector>

using testing::DataFolder;
using testing::ScriptedPrompts;
using Answer = desktop::Prompts::Answer;

namespace {

// A file's rows, table by table, as one text: equal texts are equal data.
// A read that meets another program's write waits for it.
QString tartalom(const QString& path)
{
    sqlite3* h = nullptr;
    sqlite3_open_v2(QFile::encodeName(path).constData(), &h, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_busy_timeout(h, 10000);
    QString out;
    auto lekerdez = [&](const QString& sql) {
        QStringList sorok;
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(h, sql.toUtf8().constData(), -1, &st, nullptr) != SQLITE_OK) {
            sqlite3_finalize(st);
            return QStringList{QStringLiteral("HIBA: ") + QString::fromUtf8(sqlite3_errmsg(h))};
        }
        int rc = SQLITE_ROW;
        while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
            QStringList sor;
            for (int i = 0; i < sqlite3_column_count(st); ++i)
                sor.append(sqlite3_column_type(st, i) == SQLITE_NULL
                               ? QStringLiteral("<null>")
                               : QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, i))));
            sorok.append(sor.join(QLatin1Char('|')));
        }
        if (rc != SQLITE_DONE)
            sorok.append(QStringLiteral("HIBA: ") + QString::fromUtf8(sqlite3_errmsg(h)));
        sqlite3_finalize(st);
        return sorok;
    };
    for (const QString& t : lekerdez(QStringLiteral("SELECT name FROM sqlite_master WHERE type='table' ORDER BY name"))) {
        QString q = t;
        q.replace(QLatin1Char('"'), QLatin1String("\"\""));
        out += t + QLatin1Char('\n') +
               lekerdez(QStringLiteral("SELECT * FROM \"%1\" ORDER BY rowid").arg(q)).join(QLatin1Char('\n')) +
               QLatin1Char('\n');
    }
    sqlite3_close(h);
    return out;
}

void sql(const QString& path, const QString& utasitas)
{
    sqlite3* h = nullptr;
    QCOMPARE(sqlite3_open_v2(QFile::encodeName(path).constData(), &h, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
    char* hiba = nullptr;
    const int rc = sqlite3_exec(h, utasitas.toUtf8().constData(), nullptr, nullptr, &hiba);
    const QString szoveg = hiba ? QString::fromUtf8(hiba) : QString();
    sqlite3_free(hiba);
    sqlite3_close(h);
    QVERIFY2(rc == SQLITE_OK, qPrintable(szoveg));
}

QStringList sorok(const QString& path, const QString& lekerdezes)
{
    QStringList out;
    sqlite3* h = nullptr;
    sqlite3_open_v2(QFile::encodeName(path).constData(), &h, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_busy_timeout(h, 10000);
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(h, lekerdezes.toUtf8().constData(), -1, &st, nullptr) == SQLITE_OK)
        while (sqlite3_step(st) == SQLITE_ROW)
            out.append(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0))));
    else
        out.append(QStringLiteral("HIBA: ") + QString::fromUtf8(sqlite3_errmsg(h)));
    sqlite3_finalize(st);
    sqlite3_close(h);
    return out;
}

// The content of every working file of a folder, by name.
QMap<QString, QString> mappaTartalma(const QString& mappa)
{
    QMap<QString, QString> out;
    for (const QString& f : dobrix::Form1::fajlLista()) {
        const QString path = QDir(mappa).filePath(f);
        out.insert(f, QFileInfo::exists(path) ? tartalom(path) : QStringLiteral("<nincs>"));
    }
    return out;
}

// The files that a backup folder's marker names; "<nincs>" without one.
QStringList mentesJel(const QString& mappa)
{
    QFile f(QDir(mappa).filePath(dobrix::MentesKeszJel));
    if (!f.open(QIODevice::ReadOnly))
        return {QStringLiteral("<nincs>")};
    QStringList sorok = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    return sorok.mid(1);
}

// Prompts whose question fails with an exception that is no failure of the
// run's own; messages are recorded as ever.
class DobodoKerdes : public ScriptedPrompts {
public:
    Answer showQuestion(const QString&, const QString&, Buttons, Icon) override
    {
        throw std::runtime_error("a kérdés nem jelenhet meg");
    }
};

// A working folder, a program folder with its fresh copies, scripted
// prompts and a fixed clock.
struct Vilag {
    DataFolder data;
    QTemporaryDir program;
    ScriptedPrompts prompts;
    testing::TestClock clock;
    std::unique_ptr<dobrix::Form1> ablak;

    Vilag()
    {
        QDir(program.path()).mkdir(QStringLiteral("Data"));
        const QDir fresh(DataFolder::freshFolder());
        for (const QString& f : fresh.entryList(QDir::Files))
            QFile::copy(fresh.filePath(f), friss(f));
        QFile::copy(fresh.filePath(QStringLiteral("../polvexw.ini")),
                    QDir(program.path()).filePath(QStringLiteral("polvexw.ini")));
        ablak = std::make_unique<dobrix::Form1>(data.path(), program.path());
    }
    QString friss(const QString& nev) const { return QDir(program.path()).filePath(QStringLiteral("Data/") + nev); }
    QString munka(const QString& nev) const { return data.file(nev); }
    QStringList mentesiMappak() const
    {
        return QDir(data.path()).entryList({QStringLiteral("SAVE-*")}, QDir::Dirs);
    }
    QString cimke(const char* nev) const { return ablak->findChild<QLabel*>(QLatin1String(nev))->text(); }
    // Every working file's content, by name.
    QMap<QString, QString> mind() const { return mappaTartalma(data.path()); }
};

// A user who owns none of the files of the tests, and another whose files
// they are: no user of the machine.
constexpr uid_t kSenki = 65534;
constexpr uid_t kMasikFelhasznalo = 4321;

// This process as the user kSenki (its effective ids, in no other group),
// for as long as the object lives; only the owner of everything may.
class Senki {
public:
    Senki() : m_csoportok(::getgroups(0, nullptr))
    {
        m_csoportok.resize(size_t(::getgroups(int(m_csoportok.size()), m_csoportok.data())));
        if (::setgroups(0, nullptr) != 0 || ::setegid(kSenki) != 0 || ::seteuid(kSenki) != 0)
            qFatal("Senki: %s", std::strerror(errno));
    }
    ~Senki()
    {
        if (::seteuid(0) != 0 || ::setegid(0) != 0 || ::setgroups(m_csoportok.size(), m_csoportok.data()) != 0)
            qFatal("Senki: %s", std::strerror(errno));
    }
    Senki(const Senki&) = delete;
    Senki& operator=(const Senki&) = delete;

private:
    std::vector<gid_t> m_csoportok;
};

} // namespace

class TestDobrix : public QObject {
    Q_OBJECT

private slots:
    void commandLineStartsTheRunOnlyForTheSwitch_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<bool>("azonnal");
        QTest::newRow("/s") << QStringList{"/s"} << true;
        QTest::newRow("/S") << QStringList{"/S"} << true;
        QTest::newRow("empty") << QStringList{} << false;
        QTest::newRow("second word") << QStringList{"/s", "x"} << false;
        QTest::newRow("other sign") << QStringList{"-s"} << false;
        QTest::newRow("longer") << QStringList{"/sx"} << false;
    }
    void commandLineStartsTheRunOnlyForTheSwitch()
    {
        QFETCH(QStringList, args);
        QFETCH(bool, azonnal);
        QCOMPARE(dobrix::Form1::azonnaliInditas(args), azonnal);
    }

    void theWindowAsItOpens()
    {
        Vilag v;
        QCOMPARE(v.ablak->windowTitle(), QStringLiteral("Dobrix - Adatbázis frissítése/javítása- PolvexW"));
        QCOMPARE(v.cimke("Label2"), QStringLiteral("Dobrix02 - https://www.polvexw.hu/"));
        QVERIFY(v.cimke("l1").isEmpty() && v.cimke("l2").isEmpty() && v.cimke("Label1").isEmpty());
        QVERIFY(v.ablak->findChild<QPushButton*>(QStringLiteral("Command1"))->isDefault());
        QVERIFY(!v.ablak->findChild<QPushButton*>(QStringLiteral("Command2"))->autoDefault());
        QCOMPARE(v.ablak->size(), QSize(425, 210));
        // The layout check of every window: nothing overlaps, every text fits.
        v.ablak->show();
        QVERIFY(QTest::qWaitForWindowExposed(v.ablak.get()));
        v.ablak->findChild<QLabel*>(QStringLiteral("l1"))->setText(QStringLiteral("Adatbázis :ZirInterface.qxb"));
        v.ablak->findChild<QLabel*>(QStringLiteral("l2"))->setText(QStringLiteral("Tábla :MentességMértékeSzázalék"));
        v.ablak->findChild<QLabel*>(QStringLiteral("Label1"))->setText(QStringLiteral("Adatbázis másolása..."));
        const QStringList hibak = testing::elrendezesHibak(*v.ablak);
        QVERIFY2(hibak.isEmpty(), qPrintable(hibak.join('\n')));
    }

    // A run renews every file: the user's data back in the current
    // structure, the shipped rows of tables that ship rows kept, the old
    // files whole in the backup folder.
    void aRunRenewsEveryFileAndKeepsTheData()
    {
        Vilag v;
        v.data.insert(QStringLiteral("regiszt.mdb"), QStringLiteral("Users"),
                      {{"Felhasználó", "Kató"}, {"JogosultságiSzint", "1"}});
        v.data.insert(QStringLiteral("regiszt.mdb"), QStringLiteral("Users"),
                      {{"Felhasználó", "O'Neil"}, {"JogosultságiSzint", "2"}});
        // A refill table gets exactly the backup's rows, whatever the fresh copy ships.
        sql(v.friss(QStringLiteral("regiszt.mdb")),
            QStringLiteral("INSERT INTO Users (\"Felhasználó\") VALUES ('szállított')"));
        v.data.insert(QStringLiteral("betarol.mdb"), QStringLiteral("beraktar"), {{"BerNev", "Szállító Kft."}});
        const int orszagok = v.data.count(QStringLiteral("betarol.mdb"), QStringLiteral("Orszagjel"));
        v.data.insert(QStringLiteral("betarol.mdb"), QStringLiteral("Orszagjel"), {{"Országjel", "ZZ"}});
        v.data.insert(QStringLiteral("polvex.qxb"), QStringLiteral("BEVET"), {{"MEGNEVEZES", "csavar"}});
        // A column only the backup has is dropped; one only the fresh table has gets its default.
        sql(v.munka(QStringLiteral("kitarol.mdb")), QStringLiteral("ALTER TABLE \"Címzett\" ADD COLUMN \"Regi\" TEXT"));
        sql(v.friss(QStringLiteral("kitarol.mdb")),
            QStringLiteral("ALTER TABLE \"Címzett\" ADD COLUMN \"Uj\" TEXT DEFAULT 'alap'"));
        sql(v.munka(QStringLiteral("kitarol.mdb")),
            QStringLiteral("INSERT INTO \"Címzett\" (\"Regi\") VALUES ('eldobva')"));
        // The never-copied table comes as the fresh copy ships it, whatever the backup holds.
        const QString sohaNem = QStringLiteral("CREATE TABLE \"BetarolasKitarolas\" (\"Jel\" TEXT)");
        sql(v.friss(QStringLiteral("betarol.mdb")), sohaNem);
        sql(v.munka(QStringLiteral("betarol.mdb")),
            sohaNem + QStringLiteral("; INSERT INTO \"BetarolasKitarolas\" VALUES ('régi')"));
        const auto elotte = v.mind();

        QSet<QString> latott;
        QTimer figyelo;
        connect(&figyelo, &QTimer::timeout, [&] {
            latott.insert(v.cimke("l1"));
            latott.insert(v.cimke("l2"));
            // A close request during the run is refused.
            v.ablak->close();
            latott.insert(v.ablak->isVisible() ? QStringLiteral("<nyitva>") : QStringLiteral("<bezárva>"));
        });
        v.ablak->show();
        figyelo.start(0);
        // The column that only the working file has is asked about first,
        // and named at the end with the backup folder that keeps it.
        v.prompts.answer(Answer::Yes).expectMessage().expectMessage();
        v.ablak->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
        figyelo.stop();
        QVERIFY2(v.prompts.done(), qPrintable(v.prompts.report()));
        QVERIFY2(v.prompts.shown().first().text.contains(QStringLiteral("„Címzett.Regi (oszlop)”")),
                 qPrintable(v.prompts.shown().first().text));
        QCOMPARE(v.prompts.shown().at(1).text,
                 QStringLiteral("Ezek a táblák és oszlopok nem kerültek át a megújított adatbázisokba; adataik a(z) "
                                "SAVE-20240305-102030 mappában megvannak:\nkitarol.mdb: Címzett.Regi (oszlop)"));
        QCOMPARE(v.prompts.shown().last().text, QStringLiteral("Karbantartás vége!"));
        QCOMPARE(v.prompts.shown().last().title, QStringLiteral("Dobrix"));
        QVERIFY(latott.contains(QStringLiteral("Adatbázis :betarol.mdb")));
        QVERIFY(latott.contains(QStringLiteral("Tábla :BEVET")));
        QVERIFY(!latott.contains(QStringLiteral("<bezárva>")));
        QVERIFY(!v.ablak->fut());
        QCOMPARE(v.cimke("l1"), QStringLiteral("Adatbázis :regiszt.mdb"));
        QVERIFY(v.cimke("Label1").isEmpty());
        auto* pb1 = v.ablak->findChild<QProgressBar*>(QStringLiteral("pb1"));
        QCOMPARE(pb1->value(), pb1->maximum());
        QCOMPARE(pb1->maximum(), 8);

        const QString regiszt = v.munka(QStringLiteral("regiszt.mdb"));
        QCOMPARE(sorok(regiszt, QStringLiteral("SELECT \"Felhasználó\" FROM Users ORDER BY rowid")),
                 (QStringList{"Kató", "O'Neil"}));
        QCOMPARE(v.data.count(QStringLiteral("betarol.mdb"), QStringLiteral("Orszagjel")), orszagok);
        QCOMPARE(v.data.count(QStringLiteral("betarol.mdb"), QStringLiteral("beraktar")), 1);
        QCOMPARE(v.data.count(QStringLiteral("polvex.qxb"), QStringLiteral("BEVET")), 1);
        QCOMPARE(sorok(v.munka(QStringLiteral("betarol.mdb")), QStringLiteral("SELECT count(*) FROM \"BetarolasKitarolas\"")),
                 QStringList{"0"});
        const QString kitarol = v.munka(QStringLiteral("kitarol.mdb"));
        QCOMPARE(sorok(kitarol, QStringLiteral("SELECT \"Uj\" FROM \"Címzett\"")), QStringList{"alap"});
        QCOMPARE(sorok(kitarol, QStringLiteral("SELECT count(*) FROM pragma_table_info('Címzett') WHERE name = 'Regi'")),
                 QStringList{"0"});

        // The old files lie whole in the one backup folder of the run.
        QCOMPARE(v.mentesiMappak(), QStringList{"SAVE-20240305-102030"});
        const QDir mentes(v.ablak->mentesiMappa());
        for (auto it = elotte.begin(); it != elotte.end(); ++it)
            QCOMPARE(tartalom(mentes.filePath(it.key())), it.value());
        // No temporary file is left behind.
        QCOMPARE(QDir(v.data.path()).entryList({QStringLiteral("*.dobrix-uj*"), QStringLiteral("*.masolat*")},
                                               QDir::Files),
                 QStringList{});
        // Written last, the marker names every file the folder holds.
        QCOMPARE(mentesJel(mentes.path()), dobrix::Form1::fajlLista());
        QStringList fajlok = dobrix::Form1::fajlLista() << dobrix::MentesKeszJel;
        fajlok.sort();
        QCOMPARE(mentes.entryList(QDir::Files, QDir::Name), fajlok);
    }

    void aSecondRunMakesASecondFolderAndKeepsTheDataAgain()
    {
        Vilag v;
        v.data.insert(QStringLiteral("betarol.mdb"), QStringLiteral("beraktar"), {{"BerNev", "Első"}});
        v.prompts.expectMessage().expectMessage();
        v.ablak->AdatbazisFrissites();
        const auto utana = v.mind();
        v.clock.set(v.clock.now().addSecs(1));
        v.ablak->AdatbazisFrissites();
        QVERIFY2(v.prompts.done(), qPrintable(v.prompts.report()));
        QCOMPARE(v.mentesiMappak(), (QStringList{"SAVE-20240305-102030", "SAVE-20240305-102031"}));
        QCOMPARE(v.mind(), utana);
    }

    // Rows keep their rowids and their data, gaps included. A table that the
    // working file defines as the fresh copy does, indexes and all, is copied
    // by the engine in one statement; a table defined otherwise (a column
    // more, an index less, as an earlier version made it) field by field, and
    // the renewed file has the fresh copy's indexes.
    void rowsKeepTheirRowidsOnEitherCopy()
    {
        Vilag v;
        const QString polvex = v.munka(QStringLiteral("polvex.qxb"));
        const QString kitarol = v.munka(QStringLiteral("kitarol.mdb"));
        {
            auto fo = v.data.open(QStringLiteral("polvex.qxb"));
            auto ki = v.data.open(QStringLiteral("kitarol.mdb"));
            for (int i = 1; i <= 6; ++i) {
                fo->execute(QStringLiteral("INSERT INTO BEVET (MEGNEVEZES, MENNYISEG) VALUES (?, ?)"), {QStringLiteral("b%1").arg(i), i});
                fo->execute(QStringLiteral("INSERT INTO KIVET (MEGNEVEZES, MENNYISEG) VALUES (?, ?)"), {QStringLiteral("k%1").arg(i), i});
                fo->execute(QStringLiteral("INSERT INTO LELTAR (NEV) VALUES (?)"), {QStringLiteral("l%1").arg(i)});
                ki->execute(QStringLiteral("INSERT INTO \"Címzett\" (\"CimNev\") VALUES (?)"), {QStringLiteral("c%1").arg(i)});
            }
            for (const char* t : {"BEVET", "KIVET", "LELTAR"})
                fo->execute(QStringLiteral("DELETE FROM %1 WHERE rowid IN (2, 5)").arg(QLatin1String(t)));
            ki->execute(QStringLiteral("DELETE FROM \"Címzett\" WHERE rowid IN (2, 5)"));
            // KIVET as an earlier version made it: without the date's index.
            fo->execute(QStringLiteral("DROP INDEX \"KIVET_KIDATUM\""));
            // A column only the working file has.
            ki->execute(QStringLiteral("ALTER TABLE \"Címzett\" ADD COLUMN \"Regi\" TEXT"));
        }
        testing::SqlNaplo naplo;
        v.prompts.expectMessage();
        v.ablak->AdatbazisFrissites();
        QVERIFY2(v.prompts.done(), qPrintable(v.prompts.report()));
        const QStringList kulcsok{"1", "3", "4", "6"};
        QCOMPARE(sorok(polvex, QStringLiteral("SELECT rowid FROM BEVET ORDER BY rowid")), kulcsok);
        QCOMPARE(sorok(polvex, QStringLiteral("SELECT MEGNEVEZES FROM BEVET ORDER BY rowid")), (QStringList{"b1", "b3", "b4", "b6"}));
        QCOMPARE(sorok(polvex, QStringLiteral("SELECT rowid FROM KIVET ORDER BY rowid")), kulcsok);
        QCOMPARE(sorok(polvex, QStringLiteral("SELECT MEGNEVEZES FROM KIVET ORDER BY rowid")), (QStringList{"k1", "k3", "k4", "k6"}));
        QCOMPARE(sorok(polvex, QStringLiteral("SELECT rowid FROM LELTAR ORDER BY rowid")), kulcsok);
        QCOMPARE(sorok(kitarol, QStringLiteral("SELECT rowid FROM \"Címzett\" ORDER BY rowid")), kulcsok);
        QCOMPARE(sorok(kitarol, QStringLiteral("SELECT \"CimNev\" FROM \"Címzett\" ORDER BY rowid")), (QStringList{"c1", "c3", "c4", "c6"}));
        QCOMPARE(sorok(polvex, QStringLiteral("SELECT count(*) FROM sqlite_master WHERE name = 'KIVET_KIDATUM'")), QStringList{"1"});
        QCOMPARE(v.data.open(QStringLiteral("polvex.qxb"))->scalar(QStringLiteral("PRAGMA integrity_check")).toString(),
                 QStringLiteral("ok"));
        const auto egeszben = [&](const char* tabla) {
            return naplo.hanyszor({QStringLiteral("INSERT INTO main.\"%1\" SELECT * FROM regi.\"%1\"").arg(QLatin1String(tabla))});
        };
        QCOMPARE(egeszben("BEVET"), 1);
        QCOMPARE(egeszben("KIVET"), 0);   // an index less
        QCOMPARE(egeszben("LELTAR"), 1);
        QCOMPARE(egeszben("Címzett"), 0); // a column more
    }

    // A renewed file hands out no row id that the working file had handed
    // out: the notes come with the rows, and a file that an earlier version
    // made without the triggers gets them. The shipped rows of a table that
    // always comes from the backup go without leaving a note.
    void aRenewedFileHandsOutNoRowIdTwice()
    {
        Vilag v;
        const QString regiszt = v.munka(QStringLiteral("regiszt.mdb"));
        sql(v.friss(QStringLiteral("regiszt.mdb")), QStringLiteral("INSERT INTO Users (\"Felhasználó\") VALUES ('szállított')"));
        {
            auto fo = v.data.open(QStringLiteral("polvex.qxb"));
            auto ki = v.data.open(QStringLiteral("kitarol.mdb"));
            for (int i = 1; i <= 3; ++i) {
                fo->execute(QStringLiteral("INSERT INTO BEVET (MEGNEVEZES) VALUES (?)"), {QStringLiteral("b%1").arg(i)});
                ki->execute(QStringLiteral("INSERT INTO \"Címzett\" (\"CimNev\") VALUES (?)"), {QStringLiteral("c%1").arg(i)});
            }
            fo->execute(QStringLiteral("DELETE FROM BEVET WHERE rowid = 3"));
            v.data.insert(QStringLiteral("regiszt.mdb"), QStringLiteral("Users"), {{"Felhasználó", "jó"}});
            // kitarol.mdb as an earlier version made it.
            for (const QString& t : db::rowIdTriggers(QStringLiteral("Címzett")))
                ki->execute(QStringLiteral("DROP TRIGGER %1").arg(db::quoteIdentifier(t)));
            ki->execute(QStringLiteral("DROP TABLE %1").arg(db::quoteIdentifier(QLatin1String(db::rowIdTableName))));
            // polvex.qxb with the guard's earlier triggers, its notes kept.
            testing::DataFolder::sorazonositok(*fo, testing::DataFolder::Vedelem::Regi);
            QVERIFY(!db::keepsRowIdsUnique(*fo));
        }
        v.prompts.expectMessage();
        v.ablak->AdatbazisFrissites();
        QVERIFY2(v.prompts.done(), qPrintable(v.prompts.report()));
        // Every renewed file carries the guard as it stands.
        for (const QString& f : testing::DataFolder::vedettFajlok())
            QVERIFY2(db::keepsRowIdsUnique(*v.data.open(f)), qPrintable(f));
        const auto ujSor = [&v](const QString& fajl, const QString& tabla, const QString& oszlop) {
            auto d = v.data.open(fajl);
            d->execute(QStringLiteral("INSERT INTO \"%1\" (\"%2\") VALUES ('új')").arg(tabla, oszlop));
            return d->lastInsertRowid();
        };
        QCOMPARE(ujSor(QStringLiteral("polvex.qxb"), QStringLiteral("BEVET"), QStringLiteral("MEGNEVEZES")), 4);
        v.data.open(QStringLiteral("kitarol.mdb"))->execute(QStringLiteral("DELETE FROM \"Címzett\" WHERE rowid = 3"));
        QCOMPARE(ujSor(QStringLiteral("kitarol.mdb"), QStringLiteral("Címzett"), QStringLiteral("CimNev")), 4);
        QCOMPARE(sorok(regiszt, QStringLiteral("SELECT rowid || \"Felhasználó\" FROM Users ORDER BY rowid")), QStringList{"1jó"});
        QCOMPARE(ujSor(QStringLiteral("regiszt.mdb"), QStringLiteral("Users"), QStringLiteral("Felhasználó")), 2);
    }

    // A run over a main database of thousands of lines takes, at the most,
    // of the engine's memory, what the sqlite3 shell takes for the same copy
    // of it (VACUUM INTO) twice, the few pages of its other connections
    // beside: a larger page cache makes the copy no faster.
    void aRunTakesAboutTheShellsMemoryForTheCopy()
    {
        const QString shell = QStandardPaths::findExecutable(QStringLiteral("sqlite3"));
        if (shell.isEmpty())
            QSKIP("no sqlite3 shell");
        Vilag v;
        // About 25 MB of receipt lines, their indexes built anew by the copy.
        v.data.open(QStringLiteral("polvex.qxb"))
            ->execute(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 100000) "
                           "INSERT INTO BEVET (MEGNEVEZES, ARUKOD, ELADONEV) "
                           "SELECT printf('%060d', i * 7919 % 100003), printf('A%05d', i % 9973), printf('Eladó %d', i % 97) FROM n"));
        QTemporaryDir hova;
        QProcess p;
        testing::shellKornyezet(p);
        p.start(shell, {QStringLiteral("-cmd"), QStringLiteral(".load " POLVEX_COLLATION_MODULE), v.munka(QStringLiteral("polvex.qxb"))});
        p.write(QStringLiteral(".stats on\nVACUUM INTO '%1';\n").arg(QDir(hova.path()).filePath(QStringLiteral("m.qxb"))).toUtf8());
        p.closeWriteChannel();
        QVERIFY(p.waitForFinished(120000));
        const QString kimenet = QString::fromUtf8(p.readAllStandardOutput());
        const auto m = QRegularExpression(QStringLiteral("Memory Used:\\s*\\d+ \\(max (\\d+)\\)")).match(kimenet);
        QVERIFY2(m.hasMatch(), qPrintable(kimenet + QString::fromUtf8(p.readAllStandardError())));
        const qint64 shellCsucs = m.captured(1).toLongLong();

        sqlite3_int64 most = 0, csucs = 0;
        sqlite3_status64(SQLITE_STATUS_MEMORY_USED, &most, &csucs, 1);
        const sqlite3_int64 elotte = most;
        v.prompts.expectMessage();
        v.ablak->AdatbazisFrissites();
        QVERIFY2(v.prompts.done(), qPrintable(v.prompts.report()));
        sqlite3_status64(SQLITE_STATUS_MEMORY_USED, &most, &csucs, 0);
        const qint64 dobrixCsucs = csucs - elotte;
        const QString abra = QStringLiteral("Dobrix %1 KB, the shell %2 KB").arg(dobrixCsucs / 1024).arg(shellCsucs / 1024);
        qInfo("%s", qPrintable(abra));
        QVERIFY2(dobrixCsucs <= 2 * shellCsucs, qPrintable(abra));
    }

    // The file made anew has the fresh copy's mode and the right to write
    // it, also from a read-only installation's fresh copy.
    void aMissingWorkingFileIsMadeWithoutAPrompt()
    {
        Vilag v;
        QVERIFY(v.data.remove(QStringLiteral("lszamla.mdb")));
        QCOMPARE(::chmod(QFile::encodeName(v.friss(QStringLiteral("lszamla.mdb"))).constData(), 0444), 0);
        v.prompts.expectMessage();
        v.ablak->AdatbazisFrissites();
        QVERIFY2(v.prompts.done(), qPrintable(v.prompts.report()));
        QCOMPARE(tartalom(v.munka(QStringLiteral("lszamla.mdb"))), tartalom(v.friss(QStringLiteral("lszamla.mdb"))));
        QVERIFY(!QFileInfo::exists(QDir(v.ablak->mentesiMappa()).filePath(QStringLiteral("lszamla.mdb"))));
        struct stat st {};
        QCOMPARE(::stat(QFile::encodeName(v.munka(QStringLiteral("lszamla.mdb"))).constData(), &st), 0);
        QCOMPARE(int(st.st_mode & 07777), 0644);
    }

    // What stops a run before anything is moved: a bad fresh copy, a running
    // PolvexW (also one whose lock file was deleted), a lock file that cannot
    // be made, another workstation writing. No leaves every working file as
    // it was.
    void aRunStopsBeforeAnythingIsMoved_data()
    {
        QTest::addColumn<QString>("eset");
        QTest::addColumn<QString>("szoveg");
        QTest::newRow("fresh copy missing") << "nincs" << "Hiányzik a friss adatbázis";
        QTest::newRow("fresh copy damaged") << "hibas" << "Hibás a friss adatbázis";
        QTest::newRow("PolvexW running") << "polvexw" << "A PolvexW fut ezen az adatmappán";
        QTest::newRow("PolvexW running, its lock file deleted") << "torolt zar" << "A PolvexW fut ezen az adatmappán";
        QTest::newRow("no lock file can be made") << "mappa" << "nem nyitható meg írásra: a helyén egy mappa van";
        QTest::newRow("another process writes") << "iras" << "zárolt";
        QTest::newRow("journal beside") << "naplo" << "mellett írásnapló (polvex.qxb-journal) van";
    }
    void aRunStopsBeforeAnythingIsMoved()
    {
        QFETCH(QString, eset);
        QFETCH(QString, szoveg);
        Vilag v;
        v.data.insert(QStringLiteral("regiszt.mdb"), QStringLiteral("Users"), {{"Felhasználó", "Kató"}});
        auto elotte = v.mind();
        testing::Folyamat masik;
        sqlite3* iro = nullptr;
        if (eset == "nincs") {
            QFile::remove(v.friss(QStringLiteral("regiszt.mdb")));
        } else if (eset == "hibas") {
            QFile f(v.friss(QStringLiteral("kitarol.mdb")));
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(QByteArray(8192, 'x'));
        } else if (eset == "polvexw") {
            // A real second process holds the folder's lock, as a running PolvexW does.
            masik.start(QStringLiteral("flock"),
                        {QStringLiteral("-s"), v.munka(desktop::FolderLock::fileName()), QStringLiteral("sleep"),
                         QStringLiteral("30")});
            QVERIFY(masik.waitForStarted(60000));
            QVERIFY(testing::mappaZarolvaVar(v.data.path(), desktop::FolderLock::Kind::Exclusive, true, &masik));
        } else if (eset == "torolt zar") {
            // A real PolvexW, as the user starts it in the data folder; its
            // lock file is deleted while it runs.
            QVERIFY(testing::zarolvaIndit(masik, QStringLiteral(POLVEXW_EXE), {}, v.data.path(), desktop::FolderLock::Kind::Exclusive));
            // Its start has written what it writes (the table links, the
            // audit record of the opening), and writes no more: the files as
            // the run meets them, read whole, twice alike a moment apart.
            // Each read waits while the start writes.
            const auto nyugalomban = [&] {
                const QStringList naplo =
                    sorok(v.munka(QStringLiteral("regiszt.mdb")), QStringLiteral("SELECT count(*) FROM \"Regisztrálás\""));
                const auto elso = v.mind();
                QTest::qWait(200);
                elotte = v.mind();
                return naplo.value(0).toInt() > 0 && elso == elotte &&
                       !QStringList(elotte.values()).join(QChar()).contains(QStringLiteral("HIBA: "));
            };
            QTRY_VERIFY_WITH_TIMEOUT(nyugalomban(), 60000);
            QVERIFY(QFile::remove(v.munka(desktop::FolderLock::fileName())));
        } else if (eset == "mappa") {
            QVERIFY(QDir().mkdir(v.munka(desktop::FolderLock::fileName())));
        } else if (eset == "iras") {
            QCOMPARE(sqlite3_open(QFile::encodeName(v.munka(QStringLiteral("regiszt.mdb"))).constData(), &iro),
                     SQLITE_OK);
            QCOMPARE(sqlite3_exec(iro, "BEGIN IMMEDIATE", nullptr,
                                  nullptr, nullptr),
                     SQLITE_OK);
        } else if (eset == "naplo") {
            QFile f(v.munka(QStringLiteral("polvex.qxb-journal")));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("j");
        }
        v.prompts.answer(Answer::No);
        v.ablak->AdatbazisFrissites();
        if (iro) {
            sqlite3_exec(iro, "ROLLBACK", nullptr, nullptr, nullptr);
            sqlite3_close(iro);
        }
        masik.kill();
        masik.waitForFinished();
        QFile::remove(v.munka(QStringLiteral("polvex.qxb-journal")));
        QVERIFY2(v.prompts.done(), qPrintable(v.prompts.report()));
        QCOMPARE(v.prompts.shown().size(), 1);
        QCOMPARE(v.prompts.shown().first().title, QStringLiteral("Hiba!"));
        QVERIFY2(v.prompts.shown().first().text.contains(szoveg), qPrintable(v.prompts.shown().first().text));
        QVERIFY(v.prompts.shown().first().text.endsWith(QStringLiteral("\nFolytatja a futtatást?")));
        QCOMPARE(v.mind(), elotte);
        QCOMPARE(v.mentesiMappak(), QStringList{});
        QVERIFY(!v.ablak->fut());
        QVERIFY(v.ablak->findChild<QPushButton*>(QStringLiteral("Command1"))->isEnabled());
    }

    // Yes at a bad fresh copy goes on with the other files; the file whose
    // copy is bad is not replaced.
    void yesPassesOverTheFileThatFailed()
    {
        Vilag v;
        v.data.insert(QStringLiteral("regiszt.mdb"), QStringLiteral("Users"), {{"Felhasználó", "Kató"}});
        QFile::remove(v.friss(QStringLiteral("kitarol.mdb")));
        const QString kitarolElotte = tartalom(v.munka(QStringLiteral("kitarol.mdb")));
        v.prompts.answer(Answer::Yes).expectMessage();
        v.ablak->AdatbazisFrissites();
        QVERIFY2(v.prompts.done(), qPrintable(v.prompts.report()));
        QCOMPARE(tartalom(v.munka(QStringLiteral("kitarol.mdb"))), kitarolElotte);
        QVERIFY(!QFileInfo::exists(QDir(v.ablak->mentesiMappa()).filePath(QStringLiteral("kitarol.mdb"))));
        QCOMPARE(sorok(v.munka(QStringLiteral("regiszt.mdb")), QStringLiteral("SELECT \"Felhasználó\" FROM Users")),
                 QStringList{"Kató"});
        QStringList mentve = dobrix::Form1::fajlLista();
        mentve.removeAll(QStringLiteral("kitarol.mdb"));
        QCOMPARE(mentesJel(v.ablak->mentesiMappa()), mentve);
    }

    // The backup copy is read through SQLite while the file's write lock is
    // held: another program (a separate process) cannot write the file from
    // the lock on to the renewal, so no write of it is lost by the renewal.
    // Its row, stored before, is in the backup and in the renewed file.
    void theBackupKeepsTheFileLockedUntilTheRenewal()
    {
        Vilag v;
        v.data.insert(QStringLiteral("polvex.qxb"), QStringLiteral("BEVET"), {{"MEGNEVEZES", "előtte"}});
        const QString munka = v.munka(QStringLiteral("polvex.qxb"));
        const QString elotte = tartalom(munka);
        QTemporaryDir mentesiMappa;
        const QString mentes = QDir(mentesiMappa.path()).filePath(QStringLiteral("polvex.qxb"));
        dobrix::FajlMegujitas m(munka, mentes, v.friss(QStringLiteral("polvex.qxb")));
        m.zarolas();
        m.mentes();
        {
            testing::MasikMunkaallomas masik(munka, QStringLiteral("INSERT INTO BEVET (MEGNEVEZES) VALUES ('közben')"), 300);
            QVERIFY2(!masik.zarol(), "another process wrote the file after its backup copy");
        }
        QCOMPARE(tartalom(mentes), elotte);
        m.ujFajl();
        m.tablak([](int) {}, [](const dobrix::TablaLepes&) {}, [] {});
        m.csere();
        QVERIFY(m.sikertelen().isEmpty());
        QCOMPARE(sorok(munka, QStringLiteral("SELECT MEGNEVEZES FROM BEVET")), QStringList{"előtte"});
    }

    // Another program (a separate process) is writing a file, its row
    // inserted, when the run starts: the file is refused and passed over on
    // Yes, the others are renewed, and the row committed afterwards is there.
    void aWriteUnderWayKeepsItsRow()
    {
        Vilag v;
        const QString munka = v.munka(QStringLiteral("polvex.qxb"));
        testing::MasikMunkaallomas masik(munka, QStringLiteral("INSERT INTO BEVET (MEGNEVEZES) VALUES ('másik')"));
        QVERIFY2(masik.zarol(), qPrintable(masik.hiba()));
        v.prompts.answer(Answer::Yes).expectMessage();
        v.ablak->AdatbazisFrissites();
        QVERIFY2(v.prompts.done(), qPrintable(v.prompts.report()));
        // Its journal lies beside the file while it writes.
        QVERIFY2(v.prompts.shown().at(0).text.contains(QStringLiteral("A(z) polvex.qxb mellett írásnapló")),
                 qPrintable(v.prompts.shown().at(0).text));
        QVERIFY2(masik.veglegesit(), qPrintable(masik.hiba()));
        QCOMPARE(sorok(munka, QStringLiteral("SELECT MEGNEVEZES FROM BEVET")), QStringList{"másik"});
        QVERIFY(!QFileInfo::exists(QDir(v.ablak->mentesiMappa()).filePath(QStringLiteral("polvex.qxb"))));
        QVERIFY(QFileInfo::exists(QDir(v.ablak->mentesiMappa()).filePath(QStringLiteral("betarol.mdb"))));
    }

    // A run that ends at an error prompt after its folder was made leaves
    // the folder without the marker, and the folder stays.
    void aStoppedRunLeavesItsFolderUnmarked()
    {
        Vilag v;
        const QString mappa = v.data.file(QStringLiteral("SAVE-20240305-102030"));
        QVERIFY(QDir().mkdir(mappa));
        QVERIFY(QFile::copy(v.munka(QStringLiteral("kitarol.mdb")), QDir(mappa).filePath(QStringLiteral("kitarol.mdb"))));
        const auto elotte = v.mind();
        // The folder is there: Yes uses it; kitarol.mdb's backup is there: No ends the run.
        v.prompts.answer(Answer::Yes).answer(Answer::No);
        v.ablak->AdatbazisFrissites();
        QVERIFY2(v.prompts.done(), qPrintable(v.prompts.report()));
        QVERIFY(v.prompts.shown().at(0).text.contains(QStringLiteral("A mentési mappa nem hozható létre: %1 (már létezik)").arg(mappa)));
        QVERIFY(v.prompts.shown().at(1).text.contains(QStringLiteral("A mentés már létezik")));
        QVERIFY(QFileInfo::exists(QDir(mappa).filePath(QStringLiteral("betarol.mdb"))));
        QVERIFY(!QFileInfo::exists(QDir(mappa).filePath(dobrix::MentesKeszJel)));
        QCOMPARE(v.mind().value(QStringLiteral("kitarol.mdb")), elotte.value(QStringLiteral("kitarol.mdb")));
        QCOMPARE(v.mind().value(QStringLiteral("parameter.mdb")), elotte.value(QStringLiteral("parameter.mdb")));
    }

    // Names come only from the files' own schema, quoted; the backup path is
    // bound: odd table names and a folder with an apostrophe work.
    // An exception out of the middle of a run ("&Indít") is caught by the
    // command's guard: one message with its text, the files as they were,
    // and the window usable again.
    void anExceptionInTheRunLeavesTheWindowUsable()
    {
        Vilag v;
        forms::setHibaJelentes({}); // Dobrix's own report: the text in a message box
        v.data.insert(QStringLiteral("regiszt.mdb"), QStringLiteral("Users"), {{"Felhasználó", "Kató"}});
        QFile::remove(v.friss(QStringLiteral("kitarol.mdb"))); // the error prompt comes
        const auto elotte = v.mind();
        DobodoKerdes prompts;
        prompts.expectMessage();
        v.ablak->show();
        QTest::ignoreMessage(QtCriticalMsg, "Váratlan kivétel: a kérdés nem jelenhet meg");
        v.ablak->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
        QVERIFY2(prompts.done(), qPrintable(prompts.report()));
        QCOMPARE(prompts.shown().first().text, QStringLiteral("a kérdés nem jelenhet meg"));
        QCOMPARE(v.mind(), elotte);
        QVERIFY(!v.ablak->fut());
        QVERIFY(!prompts.busy());
        for (const char* gomb : {"Command1", "Command2"})
            QVERIFY2(v.ablak->findChild<QPushButton*>(QLatin1String(gomb))->isEnabled(), gomb);
        v.ablak->close();
        QVERIFY(!v.ablak->isVisible());
    }

    void oddNamesAndPathsWork()
    {
        QTemporaryDir szulo;
        const QString mappa = QDir(szulo.path()).filePath(QStringLiteral("O'Brien [adat]"));
        QVERIFY(QDir().mkpath(mappa));
        Vilag v;
        const QString furcsa = QStringLiteral("CREATE TABLE \"a\"\"b]c\" (\"x'y\" TEXT)");
        sql(v.friss(QStringLiteral("parameter.mdb")), furcsa);
        sql(v.munka(QStringLiteral("parameter.mdb")), furcsa + QStringLiteral("; INSERT INTO \"a\"\"b]c\" VALUES ('ok')"));
        for (const QString& f : dobrix::Form1::fajlLista())
            QVERIFY(QFile::copy(v.munka(f), QDir(mappa).filePath(f)));
        dobrix::Form1 ablak(mappa, v.program.path());
        v.prompts.expectMessage();
        ablak.AdatbazisFrissites();
        QVERIFY2(v.prompts.done(), qPrintable(v.prompts.report()));
        QCOMPARE(sorok(QDir(mappa).filePath(QStringLiteral("parameter.mdb")), QStringLiteral("SELECT * FROM \"a\"\"b]c\"")),
                 QStringList{"ok"});
    }

    // A renewed file and its backup keep the working file's mode, and its
    // owner and group where the run may give them (the owner of everything
    // may): the other users of a shared folder write it as before, and the
    // backup is readable by nobody the file was not. A backup folder that is
    // there already keeps its own mode.
    void aRenewedFileKeepsItsModeAndOwner_data()
    {
        QTest::addColumn<int>("mod");
        QTest::addColumn<bool>("mappaVan");
        QTest::newRow("everyone writes") << 0666 << false;
        QTest::newRow("the group writes") << 0660 << false;
        QTest::newRow("the group reads") << 0640 << false;
        QTest::newRow("the owner alone, into a folder that is there") << 0600 << true;
    }
    void aRenewedFileKeepsItsModeAndOwner()
    {
        QFETCH(int, mod);
        QFETCH(bool, mappaVan);
        Vilag v;
        const bool tulajdonos = ::geteuid() == 0;
        QMap<QString, struct stat> elotte;
        for (const QString& f : dobrix::Form1::fajlLista()) {
            const QByteArray p = QFile::encodeName(v.munka(f));
            QCOMPARE(::chmod(p.constData(), mode_t(mod)), 0);
            if (tulajdonos)
                QCOMPARE(::chown(p.constData(), 65534, 65534), 0);
            QCOMPARE(::stat(p.constData(), &elotte[f]), 0);
        }
        const QString mappa = v.data.file(QStringLiteral("SAVE-20240305-102030"));
        if (mappaVan) {
            QVERIFY(QDir().mkdir(mappa));
            QCOMPARE(::chmod(QFile::encodeName(mappa).constData(), 0751), 0);
            v.prompts.answer(Answer::Yes); // the folder is there: Yes uses it
        }
        v.prompts.expectMessage();
        v.ablak->AdatbazisFrissites();
        QVERIFY2(v.prompts.done(), qPrintable(v.prompts.report()));
        QCOMPARE(v.mentesiMappak().size(), 1);
        for (const QString& f : dobrix::Form1::fajlLista()) {
            for (const QString& hol : {v.munka(f), QDir(mappa).filePath(f)}) {
                struct stat utana {};
                QVERIFY2(::stat(QFile::encodeName(hol).constData(), &utana) == 0, qPrintable(hol));
                QCOMPARE(int(utana.st_mode & 07777), mod);
                QCOMPARE(utana.st_uid, elotte[f].st_uid);
                QCOMPARE(utana.st_gid, elotte[f].st_gid);
            }
        }
        if (mappaVan) {
            struct stat m {};
            QCOMPARE(::stat(QFile::encodeName(mappa).constData(), &m), 0);
            QCOMPARE(int(m.st_mode & 07777), 0751);
        }
    }

    // A working file that a new file cannot stand in for keeps its name,
    // owner, group, mode and links: a file of another user whose owner the
    // run cannot give back (the run as a user who owns none of the files),
    // one of the run's own user in a group that the run is not in, one of
    // another user in the run's own group, one reached through a symbolic
    // link. Its contents are renewed where it
    // lies (the same file, the old table gone, the data kept), and the
    // backups that could not be given their owner or group are told as
    // such. A link to nowhere is refused, naming it.
    void aFileThatCannotBeReplacedIsRenewedWhereItLies_data()
    {
        QTest::addColumn<QString>("eset");
        QTest::newRow("another user's files, the run not their owner") << "masik";
        QTest::newRow("the run's own files in another group") << "csoport";
        QTest::newRow("another user's files in the run's group") << "tulajdonos";
        QTest::newRow("a symbolic link to a file elsewhere") << "link";
        QTest::newRow("a symbolic link to nowhere") << "semmi";
    }
    void aFileThatCannotBeReplacedIsRenewedWhereItLies()
    {
        QFETCH(QString, eset);
        const bool masFelhasznalo = eset == "masik" || eset == "csoport" || eset == "tulajdonos";
        if (masFelhasznalo && ::geteuid() != 0)
            QSKIP("Only the owner of everything can make files of another user and play a third one.");
        Vilag v;
        const QString nev = QStringLiteral("regiszt.mdb");
        v.data.insert(nev, QStringLiteral("Users"), {{"Felhasználó", "Kató"}});
        sql(v.munka(nev), QStringLiteral("CREATE TABLE \"Regi\" (x)"));
        QTemporaryDir kint;
        const QString cel = QDir(kint.path()).filePath(nev);
        if (eset == "link" || eset == "semmi") {
            QVERIFY(QFile::rename(v.munka(nev), cel));
            QVERIFY(QFile::link(eset == "link" ? cel : QDir(kint.path()).filePath(QStringLiteral("nincs.mdb")), v.munka(nev)));
        } else {
            for (const QString& f : dobrix::Form1::fajlLista()) {
                const QByteArray p = QFile::encodeName(v.munka(f));
                QCOMPARE(::chown(p.constData(), eset == "csoport" ? kSenki : kMasikFelhasznalo,
                                 eset == "tulajdonos" ? kSenki : kMasikFelhasznalo),
                         0);
                QCOMPARE(::chmod(p.constData(), 0666), 0);
            }
            for (const QString& m : {v.data.path(), v.program.path(), v.friss(QString())})
                QCOMPARE(::chmod(QFile::encodeName(m).constData(), 0777), 0);
        }
        struct stat elotte {};
        const bool van = ::stat(QFile::encodeName(v.munka(nev)).constData(), &elotte) == 0;
        if (eset == "semmi")
            v.prompts.answer(Answer::Yes);
        if (masFelhasznalo)
            v.prompts.expectMessage();
        v.prompts.expectMessage();
        {
            std::optional<Senki> senki;
            if (masFelhasznalo)
                senki.emplace();
            v.ablak->AdatbazisFrissites();
        }
        QVERIFY2(v.prompts.done(), qPrintable(v.prompts.report()));
        QCOMPARE(v.prompts.shown().last().text, QStringLiteral("Karbantartás vége!"));
        if (eset == "semmi") {
            QVERIFY2(v.prompts.shown().first().text.contains(
                         QStringLiteral("A(z) %1 egy nem létező fájlra mutató hivatkozás").arg(v.munka(nev))),
                     qPrintable(v.prompts.shown().first().text));
            QVERIFY(QFileInfo(v.munka(nev)).isSymLink());
            return;
        }
        QVERIFY(van);
        struct stat utana {};
        QCOMPARE(::stat(QFile::encodeName(v.munka(nev)).constData(), &utana), 0);
        QCOMPARE(utana.st_ino, elotte.st_ino);
        QCOMPARE(utana.st_dev, elotte.st_dev);
        QCOMPARE(utana.st_uid, elotte.st_uid);
        QCOMPARE(utana.st_gid, elotte.st_gid);
        QCOMPARE(utana.st_mode, elotte.st_mode);
        QCOMPARE(utana.st_nlink, elotte.st_nlink);
        QCOMPARE(QFileInfo(v.munka(nev)).isSymLink(), eset == "link");
        QCOMPARE(sorok(v.munka(nev), QStringLiteral("SELECT \"Felhasználó\" FROM Users")), QStringList{"Kató"});
        QCOMPARE(sorok(v.munka(nev), QStringLiteral("SELECT count(*) FROM sqlite_master WHERE name = 'Regi'")),
                 QStringList{"0"});
        const QString mentes = QDir(v.ablak->mentesiMappa()).filePath(nev);
        QCOMPARE(sorok(mentes, QStringLiteral("SELECT count(*) FROM sqlite_master WHERE name = 'Regi'")), QStringList{"1"});
        QCOMPARE(QDir(v.data.path()).entryList({QStringLiteral("*.dobrix-uj*")}, QDir::Files | QDir::Hidden), QStringList{});
        if (masFelhasznalo) {
            // The backups are the run's, readable by no group they were not;
            // only what could not be given is told.
            QCOMPARE(v.prompts.shown().at(0).text,
                     (eset == "masik"     ? QStringLiteral("Ezek a mentések a Dobrixot futtató felhasználóé és csoportjáé lettek, "
                                                           "mert az eredeti fájlok tulajdonosa és csoportja nem adható vissza; "
                                                           "a(z) %1 mappában:\n%2")
                      : eset == "csoport" ? QStringLiteral("Ezek a mentések a Dobrixot futtató felhasználó csoportjáé lettek, "
                                                           "mert az eredeti fájlok csoportja nem adható vissza; a(z) %1 "
                                                           "mappában:\n%2")
                                          : QStringLiteral("Ezek a mentések a Dobrixot futtató felhasználóé lettek, mert az "
                                                           "eredeti fájlok tulajdonosa nem adható vissza; a(z) %1 mappában:\n%2"))
                         .arg(QFileInfo(v.ablak->mentesiMappa()).fileName(), dobrix::Form1::fajlLista().join('\n')));
            struct stat m {};
            QCOMPARE(::stat(QFile::encodeName(mentes).constData(), &m), 0);
            QCOMPARE(m.st_uid, uid_t(kSenki));
            QCOMPARE(m.st_gid, gid_t(kSenki));
            // The group that the backup keeps may read it as it read the file.
            QCOMPARE(int(m.st_mode & 07777), eset == "tulajdonos" ? 0666 : 0606);
        }
    }

    // A working file with other names (hard links) is not renewed: SQLite
    // finds a journal only beside the name it opened, so whoever opens the
    // file by another name would meet it half renewed. The run says so,
    // naming the file, and goes on with the rest on Yes: that file stays
    // byte for byte as it was, with its names, and the others are renewed.
    // So too with a name given while the run holds the file.
    void aFileOfSeveralNamesIsNotRenewed_data()
    {
        QTest::addColumn<bool>("kozben");
        QTest::newRow("before the run") << false;
        QTest::newRow("while the run holds it") << true;
    }
    void aFileOfSeveralNamesIsNotRenewed()
    {
        QFETCH(bool, kozben);
        Vilag v;
        const QString nev = QStringLiteral("regiszt.mdb");
        const QString betarol = v.munka(QStringLiteral("betarol.mdb"));
        v.data.insert(nev, QStringLiteral("Users"), {{"Felhasználó", "Kató"}});
        v.data.insert(QStringLiteral("betarol.mdb"), QStringLiteral("Bettorzs"), {{"UzNev", "Raktár Kft."}});
        for (const QString& f : {v.munka(nev), betarol})
            sql(f, QStringLiteral("CREATE TABLE \"Regi\" (x)"));
        QTemporaryDir kint;
        const QString masodik = QDir(kint.path()).filePath(QStringLiteral("masodik.mdb"));
        const auto masodikNev = [&] {
            QCOMPARE(::link(QFile::encodeName(v.munka(nev)).constData(), QFile::encodeName(masodik).constData()), 0);
        };
        const auto bajtok = [](const QString& path) {
            QFile f(path);
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<nincs>");
        };
        const QByteArray elotte = bajtok(v.munka(nev));
        if (kozben) {
            // The backup folder is there already: while the run asks about
            // it, it holds every working file.
            QVERIFY(QDir().mkdir(v.data.file(QStringLiteral("SAVE-20240305-102030"))));
            v.prompts.answer(Answer::Yes).meanwhile(masodikNev);
        } else {
            masodikNev();
        }
        v.prompts.answer(Answer::Yes).expectMessage();
        v.ablak->AdatbazisFrissites();
        QVERIFY2(v.prompts.done(), qPrintable(v.prompts.report()));
        const auto& hiba = v.prompts.shown().at(kozben ? 1 : 0);
        QCOMPARE(hiba.title, QStringLiteral("Hiba!"));
        // Why, in the words of whoever runs it.
        QVERIFY2(hiba.text.startsWith(QStringLiteral("Dobrix\nA(z) regiszt.mdb fájlnak más neve is van (összesen 2 neve, "
                                                     "kemény hivatkozással), ezért nem újítható meg biztonságosan. A fájl "
                                                     "változatlan marad; szüntesse meg a többi nevét, majd futtassa újra!")),
                 qPrintable(hiba.text));
        QCOMPARE(v.prompts.shown().last().text, QStringLiteral("Karbantartás vége!"));
        QCOMPARE(bajtok(v.munka(nev)), elotte);
        // Refused before anything moves, it has no backup either.
        QCOMPARE(QFileInfo::exists(QDir(v.ablak->mentesiMappa()).filePath(nev)), kozben);
        struct stat egyik {}, masik {};
        QCOMPARE(::stat(QFile::encodeName(v.munka(nev)).constData(), &egyik), 0);
        QCOMPARE(::stat(QFile::encodeName(masodik).constData(), &masik), 0);
        QCOMPARE(egyik.st_ino, masik.st_ino);
        QCOMPARE(egyik.st_nlink, nlink_t(2));
        QCOMPARE(sorok(betarol, QStringLiteral("SELECT count(*) FROM sqlite_master WHERE name = 'Regi'")), QStringList{"0"});
        QCOMPARE(sorok(betarol, QStringLiteral("SELECT UzNev FROM Bettorzs")), QStringList{"Raktár Kft."});
        QCOMPARE(QDir(v.data.path()).entryList({QStringLiteral("*.dobrix-uj*")}, QDir::Files | QDir::Hidden), QStringList{});
    }

    // A renewal in place that cannot be written is told as failed, naming
    // the file and why, never as done: the file stays as it was, and on Yes
    // the run goes on with the rest. Another program reads the file by then
    // (past the run's wait), its journal cannot be made (a folder of that
    // name has appeared beside it), or its disk has no room for the
    // renewal's journal.
    void aFailedRenewalInPlaceIsTold_data()
    {
        QTest::addColumn<QString>("eset");
        QTest::addColumn<QString>("ok");
        QTest::newRow("another program reads it") << "olvaso" << "egy másik program éppen használja (zárolja)";
        QTest::newRow("its journal cannot be made") << "naplo" << "a helyén egy mappa van";
        QTest::newRow("its disk is full") << "tele" << "megtelt a lemez";
    }
    void aFailedRenewalInPlaceIsTold()
    {
        QFETCH(QString, eset);
        QFETCH(QString, ok);
        Vilag v;
        const QString nev = QStringLiteral("regiszt.mdb");
        const QString betarol = v.munka(QStringLiteral("betarol.mdb"));
        v.data.insert(nev, QStringLiteral("Users"), {{"Felhasználó", "Kató"}});
        for (const QString& f : {v.munka(nev), betarol})
            sql(f, QStringLiteral("CREATE TABLE \"Regi\" (x)"));
        // Reached through a symbolic link, the file is renewed in place; on
        // a disk of its own, with room for two pages more.
        QTemporaryDir kint;
        std::optional<testing::KisLemez> lemez;
        if (eset == "tele") {
            const qint64 meret = QFileInfo(v.munka(nev)).size();
            lemez.emplace(kint.path(), "size=" + QByteArray::number(meret + 2 * 4096));
            if (!lemez->kesz())
                QSKIP(qPrintable(QStringLiteral("No small disk can be mounted here: ") + lemez->hiany()));
        }
        const QString cel = QDir(kint.path()).filePath(nev);
        QVERIFY(QFile::copy(v.munka(nev), cel) && QFile::remove(v.munka(nev)));
        QVERIFY(QFile::link(cel, v.munka(nev)));
        const QString elotte = tartalom(cel);
        // The reader comes while the run holds every file (the backup folder
        // is there already, and the run asks about it).
        std::optional<testing::MasikMunkaallomas> olvaso;
        const QString naplo = cel + QStringLiteral("-journal");
        if (eset == "olvaso" || eset == "naplo") {
            QVERIFY(QDir().mkdir(v.data.file(QStringLiteral("SAVE-20240305-102030"))));
            v.prompts.answer(Answer::Yes).meanwhile([&] {
                if (eset == "naplo") {
                    QVERIFY(QDir().mkdir(naplo));
                    return;
                }
                olvaso.emplace(testing::MasikMunkaallomas::Zar::Olvas, QStringList{cel});
                QVERIFY2(olvaso->zarol(), qPrintable(olvaso->hiba()));
            });
        }
        v.prompts.answer(Answer::Yes).expectMessage();
        v.ablak->AdatbazisFrissites();
        olvaso.reset();
        if (eset == "naplo")
            QVERIFY(QDir().rmdir(naplo));
        QVERIFY2(v.prompts.done(), qPrintable(v.prompts.report()));
        const auto& hiba = v.prompts.shown().at(v.prompts.shown().size() - 2);
        QCOMPARE(hiba.title, QStringLiteral("Hiba!"));
        QCOMPARE(hiba.text, QStringLiteral("Dobrix\nA(z) regiszt.mdb nem újítható meg a helyén: regiszt.mdb: %1\n"
                                           "Folytatja a futtatást?")
                                .arg(ok));
        QCOMPARE(v.prompts.shown().last().text, QStringLiteral("Karbantartás vége!"));
        QCOMPARE(tartalom(cel), elotte);
        QVERIFY(QFileInfo(v.munka(nev)).isSymLink());
        QCOMPARE(sorok(betarol, QStringLiteral("SELECT count(*) FROM sqlite_master WHERE name = 'Regi'")), QStringList{"0"});
    }

    // What a killed run left beside the working files (the file it was
    // building, its journal, a super-journal) and in a backup folder (the
    // backup it was writing, its journal, its marker's new file, the copy
    // of an earlier version) goes with the next run, which holds the folder
    // alone; while another run holds the folder (a real Dobrix waiting at
    // its error prompt), nothing of it is touched. Files of other names stay.
    void aKilledRunsFilesGoWithTheNextRun()
    {
        Vilag v;
        const QString save = QStringLiteral("SAVE-20240101-000000/");
        const QStringList maradek{"polvex.qxb.dobrix-uj", "polvex.qxb.dobrix-uj-journal", "betarol.mdb.dobrix-uj-mj1A2B3C4D5",
                                  save + "polvex.qxb.uj-a1B2c3", save + "polvex.qxb.uj-a1B2c3-journal",
                                  save + "MENTES-KESZ.txt.uj-Zz09aB", save + "kitarol.mdb.masolat"};
        const QStringList marad{"polvex.qxb.masik", save + "polvex.qxb", save + "jegyzet.masolat.txt", save + "kitarol.mdb.uj-rovid"};
        QVERIFY(QDir(v.data.path()).mkdir(save));
        const auto fajlok = [&] {
            QStringList out = QDir(v.data.path()).entryList({QStringLiteral("*.dobrix-uj*"), QStringLiteral("*.masik")},
                                                            QDir::Files);
            for (const QString& n : QDir(v.data.file(save)).entryList(QDir::Files | QDir::Hidden))
                out.append(save + n);
            out.sort();
            return out;
        };
        QStringList mind = maradek + marad;
        mind.sort();
        QStringList utana = marad;
        utana.sort();
        {
            // A journal beside a file stops that Dobrix at its error prompt,
            // with the folder locked; the files appear while it runs.
            QFile naplo(v.munka(QStringLiteral("polvex.qxb-journal")));
            QVERIFY(naplo.open(QIODevice::WriteOnly));
            naplo.write("j");
            naplo.close();
            // The other run clears what a killed run left as soon as it holds
            // the folder; a copy it clears last shows when that is over, so
            // that the files written after it are this test's alone.
            const QString utolso = v.munka(save + QStringLiteral("utolso.masolat"));
            QVERIFY(QFile(utolso).open(QIODevice::WriteOnly));
            testing::Folyamat masik;
            QVERIFY(testing::zarolvaIndit(masik, QStringLiteral(DOBRIX_EXE), {QStringLiteral("/s")}, v.data.path(),
                                 desktop::FolderLock::Kind::Shared));
            QTRY_VERIFY_WITH_TIMEOUT(!QFileInfo::exists(utolso), 60000);
            for (const QString& n : maradek + marad) {
                QFile f(v.munka(n));
                QVERIFY(f.open(QIODevice::WriteOnly));
                f.write("x");
            }
            v.prompts.answer(Answer::No);
            v.ablak->AdatbazisFrissites();
            masik.kill();
            masik.waitForFinished();
            QVERIFY(QFile::remove(v.munka(QStringLiteral("polvex.qxb-journal"))));
            QCOMPARE(fajlok(), mind);
        }
        v.prompts.expectMessage();
        v.ablak->AdatbazisFrissites();
        QVERIFY2(v.prompts.done(), qPrintable(v.prompts.report()));
        QCOMPARE(v.prompts.shown().last().text, QStringLiteral("Karbantartás vége!"));
        QCOMPARE(fajlok(), utana);
    }

    // A full disk is named as such wherever the run meets it, never told as
    // a lock; No leaves every working file as it was, and nothing of the
    // run beside them.
    void aFullDiskIsNamed_data()
    {
        // The working folder's small file system: room for the working files
        // and some more (in betarol.mdb's sizes, the first file of the run),
        // and for the working files and some more files (0: as many as fit).
        QTest::addColumn<double>("hely");
        QTest::addColumn<int>("fajlok");
        QTest::addColumn<QString>("szoveg"); // "%1" the lock file, "%2" the backup folder, "%3" the fresh copies
        QTest::newRow("no room for the lock file")
            << 4.0 << 0 << "Az adatmappa zárolófájlja (%1) nem nyitható meg írásra: megtelt a lemez.";
        QTest::newRow("no room for the backup folder")
            << 4.0 << 1 << "A mentési mappa nem hozható létre: %2 (megtelt a lemez)";
        QTest::newRow("no room for a backup")
            << 0.5 << -1 << "A fájl nem menthető: %2/betarol.mdb (betarol.mdb: megtelt a lemez)";
        QTest::newRow("no room for a fresh copy")
            << 1.5 << -1 << "A friss adatbázis nem másolható: %3/betarol.mdb (megtelt a lemez)";
    }
    void aFullDiskIsNamed()
    {
        QFETCH(double, hely);
        QFETCH(int, fajlok);
        QFETCH(QString, szoveg);
        Vilag v;
        QTemporaryDir alap;
        const QString mappa = QDir(alap.path()).filePath(QStringLiteral("adat"));
        QVERIFY(QDir().mkdir(mappa));
        qint64 meret = 0;
        for (const QString& f : dobrix::Form1::fajlLista())
            meret += QFileInfo(v.munka(f)).size();
        QByteArray opciok = "size=" + QByteArray::number(meret + qint64(hely * double(QFileInfo(v.munka("betarol.mdb")).size())));
        if (fajlok >= 0) // the folder itself takes one
            opciok += ",nr_inodes=" + QByteArray::number(dobrix::Form1::fajlLista().size() + 1 + fajlok);
        testing::KisLemez lemez(mappa, opciok);
        if (!lemez.kesz())
            QSKIP("no file system of its own can be mounted here");
        for (const QString& f : dobrix::Form1::fajlLista())
            QVERIFY2(QFile::copy(v.munka(f), QDir(mappa).filePath(f)), qPrintable(f));
        const auto elotte = mappaTartalma(mappa);
        dobrix::Form1 ablak(mappa, v.program.path());
        v.prompts.answer(Answer::No);
        ablak.AdatbazisFrissites();
        QVERIFY2(v.prompts.done(), qPrintable(v.prompts.report()));
        const QString kapott = v.prompts.shown().first().text;
        szoveg.replace(QStringLiteral("%1"), QDir(mappa).filePath(desktop::FolderLock::fileName()))
            .replace(QStringLiteral("%2"), ablak.mentesiMappa())
            .replace(QStringLiteral("%3"), QDir(v.program.path()).filePath(QStringLiteral("Data")));
        QVERIFY2(kapott.contains(szoveg) && kapott.contains(QStringLiteral("megtelt a lemez")), qPrintable(kapott));
        QVERIFY2(!kapott.contains(QStringLiteral("zárolt")) && !kapott.contains(QStringLiteral("fut ezen")), qPrintable(kapott));
        // Never the name of a file that the run makes beside another.
        QVERIFY2(!kapott.contains(desktop::OutsideFile::marker()) && !kapott.contains(QStringLiteral(".dobrix-uj")),
                 qPrintable(kapott));
        QCOMPARE(mappaTartalma(mappa), elotte);
        QCOMPARE(QDir(mappa).entryList({QStringLiteral("*.dobrix-uj*")}, QDir::Files), QStringList{});
    }

    // A working file that is none of the program's (another program's
    // database under each name of the run, a file without one of its
    // tables) or whose renewal would leave data in the backup only (a column
    // of a table's own): the run asks before anything is moved, and No
    // leaves every file as it is, no backup folder made. Yes renews it, and
    // what did not come over is named at the end with the backup folder.
    void aFileNotOfTheProgramIsAskedAbout_data()
    {
        QTest::addColumn<QString>("fajl");
        QTest::addColumn<QString>("utasitas");       // on the working file; empty: another program's database
        QTest::addColumn<QStringList>("kerdesben");  // what the question names
        QTest::addColumn<QStringList>("nemKerultAt"); // what the end names; empty: no such message
        const QStringList idegen{QStringLiteral("„Tetel (tábla)”"), QStringLiteral("„Vevo (tábla)”")};
        for (const QString& f : dobrix::Form1::fajlLista()) {
            QStringList kerdesben = idegen;
            // Every name of the run but the one of no table.
            if (f != QLatin1String("parameter.qxb"))
                kerdesben.prepend(QStringLiteral("A(z) %1 nem a program adatbázisa: hiányzik belőle a(z) „").arg(f));
            QTest::addRow("another program's database as %s", qPrintable(f))
                << f << QString() << kerdesben
                << QStringList{f + QStringLiteral(": Tetel (tábla)"), f + QStringLiteral(": Vevo (tábla)")};
        }
        QTest::newRow("a file without one of its tables")
            << QStringLiteral("betarol.mdb") << QStringLiteral("DROP TABLE \"DevizaKeresk\"")
            << QStringList{QStringLiteral("A(z) betarol.mdb nem a program adatbázisa: hiányzik belőle a(z) „DevizaKeresk” tábla.")}
            << QStringList{};
        QTest::newRow("a column of a table's own")
            << QStringLiteral("kitarol.mdb")
            << QStringLiteral("ALTER TABLE \"Címzett\" ADD COLUMN \"Sajat\" TEXT; INSERT INTO \"Címzett\" (\"Sajat\") VALUES ('x')")
            << QStringList{QStringLiteral("A(z) kitarol.mdb megújításakor ezek nem kerülnek át a friss adatbázisba, adataik "
                                          "csak a mentésben maradnak meg: „Címzett.Sajat (oszlop)”.")}
            << QStringList{QStringLiteral("kitarol.mdb: Címzett.Sajat (oszlop)")};
    }
    void aFileNotOfTheProgramIsAskedAbout()
    {
        QFETCH(QString, fajl);
        QFETCH(QString, utasitas);
        QFETCH(QStringList, kerdesben);
        QFETCH(QStringList, nemKerultAt);
        Vilag v;
        const QString munka = v.munka(fajl);
        if (utasitas.isEmpty()) {
            // Another program's, made by plain SQLite.
            QVERIFY(v.data.remove(fajl));
            sqlite3* h = nullptr;
            QCOMPARE(sqlite3_open(QFile::encodeName(munka).constData(), &h), SQLITE_OK);
            sqlite3_close(h);
            utasitas = QStringLiteral("CREATE TABLE Tetel (nev TEXT, ar REAL); INSERT INTO Tetel VALUES ('első', 1.5);"
                                      "CREATE TABLE Vevo (nev TEXT); INSERT INTO Vevo VALUES ('Kovács')");
        }
        sql(munka, utasitas);
        const auto bajtok = [](const QString& path) {
            QFile f(path);
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        };
        const QByteArray elotteBajtok = bajtok(munka);
        const QString elotte = tartalom(munka);
        const auto mindElotte = v.mind();

        // No: nothing is moved, nothing written.
        v.prompts.answer(Answer::No);
        v.ablak->AdatbazisFrissites();
        QVERIFY2(v.prompts.done(), qPrintable(v.prompts.report()));
        QCOMPARE(v.prompts.shown().size(), 1);
        const auto kerdes = v.prompts.shown().first();
        QCOMPARE(kerdes.title, QStringLiteral("Hiba!"));
        for (const QString& k : kerdesben)
            QVERIFY2(kerdes.text.contains(k), qPrintable(kerdes.text));
        QVERIFY2(kerdes.text.contains(QStringLiteral("Igen: a fájl a(z) SAVE-20240305-102030 mentési mappába kerül")),
                 qPrintable(kerdes.text));
        QVERIFY(kerdes.text.endsWith(QStringLiteral("\nFolytatja a futtatást?")));
        QVERIFY(bajtok(munka) == elotteBajtok);
        QCOMPARE(v.mind(), mindElotte);
        QCOMPARE(v.mentesiMappak(), QStringList{});
        QVERIFY(!v.ablak->fut());

        // Yes: the file is renewed, its old contents lie in the backup, and
        // what did not come over is named with the folder that keeps it.
        v.prompts.answer(Answer::Yes);
        if (!nemKerultAt.isEmpty())
            v.prompts.expectMessage();
        v.prompts.expectMessage();
        v.ablak->AdatbazisFrissites();
        QVERIFY2(v.prompts.done(), qPrintable(v.prompts.report()));
        QCOMPARE(v.prompts.shown().size(), 3 + (nemKerultAt.isEmpty() ? 0 : 1));
        QCOMPARE(v.prompts.shown().at(1).text, kerdes.text);
        if (!nemKerultAt.isEmpty())
            QCOMPARE(v.prompts.shown().at(2).text,
                     QStringLiteral("Ezek a táblák és oszlopok nem kerültek át a megújított adatbázisokba; adataik a(z) "
                                    "SAVE-20240305-102030 mappában megvannak:\n") + nemKerultAt.join(QLatin1Char('\n')));
        QCOMPARE(v.prompts.shown().last().text, QStringLiteral("Karbantartás vége!"));
        QCOMPARE(tartalom(QDir(v.ablak->mentesiMappa()).filePath(fajl)), elotte);
        QCOMPARE(sorok(munka, QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name")),
                 sorok(v.friss(fajl), QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name")));
    }

    // A cause that does not pass by itself (a read-only disk, one with no
    // room for the backup folder) is asked once: on Yes too the run says it
    // cannot go on and ends, every file as it was. A PolvexW that runs on
    // the folder may end: Yes asks again.
    void aCauseThatDoesNotPassIsAskedOnce_data()
    {
        QTest::addColumn<QString>("eset");
        QTest::addColumn<QString>("szoveg");
        QTest::newRow("a read-only disk") << "csak olvas" << "nem nyitható meg írásra: a lemez csak olvasható";
        QTest::newRow("no room for the backup folder") << "tele" << "A mentési mappa nem hozható létre";
        QTest::newRow("a running PolvexW") << "polvexw" << "A PolvexW fut ezen az adatmappán";
    }
    void aCauseThatDoesNotPassIsAskedOnce()
    {
        QFETCH(QString, eset);
        QFETCH(QString, szoveg);
        Vilag v;
        QTemporaryDir alap;
        const QString mappa = QDir(alap.path()).filePath(QStringLiteral("adat"));
        QVERIFY(QDir().mkdir(mappa));
        std::optional<testing::KisLemez> lemez;
        QProcess masik;
        if (eset != QLatin1String("polvexw")) {
            qint64 meret = 0;
            for (const QString& f : dobrix::Form1::fajlLista())
                meret += QFileInfo(v.munka(f)).size();
            // Room for the lock file and no more files (the folder itself takes one).
            lemez.emplace(mappa, "size=" + QByteArray::number(4 * meret) + ",nr_inodes=" +
                                     QByteArray::number(dobrix::Form1::fajlLista().size() + 2));
            if (!lemez->kesz())
                QSKIP("no file system of its own can be mounted here");
        }
        for (const QString& f : dobrix::Form1::fajlLista())
            QVERIFY2(QFile::copy(v.munka(f), QDir(mappa).filePath(f)), qPrintable(f));
        if (eset == QLatin1String("csak olvas")) {
            QVERIFY(lemez->irasvedette());
        } else if (eset == QLatin1String("polvexw")) {
            masik.start(QStringLiteral("flock"),
                        {QStringLiteral("-s"), QDir(mappa).filePath(desktop::FolderLock::fileName()), QStringLiteral("sleep"),
                         QStringLiteral("30")});
            QVERIFY(masik.waitForStarted(60000));
            QVERIFY(testing::mappaZarolvaVar(mappa, desktop::FolderLock::Kind::Exclusive, true, &masik));
        }
        const auto elotte = mappaTartalma(mappa);
        dobrix::Form1 ablak(mappa, v.program.path());
        v.prompts.answer(Answer::Yes);
        if (eset == QLatin1String("polvexw"))
            v.prompts.answer(Answer::No);
        else
            v.prompts.expectMessage();
        ablak.AdatbazisFrissites();
        masik.kill();
        masik.waitForFinished();
        QVERIFY2(v.prompts.done(), qPrintable(v.prompts.report()));
        QCOMPARE(v.prompts.shown().size(), 2);
        QVERIFY2(v.prompts.shown().first().text.contains(szoveg), qPrintable(v.prompts.shown().first().text));
        if (eset == QLatin1String("polvexw"))
            QCOMPARE(v.prompts.shown().at(1).text, v.prompts.shown().first().text);
        else
            QCOMPARE(v.prompts.shown().at(1).text,
                     QStringLiteral("A karbantartás nem folytatható, amíg ez az ok fennáll: egy adatbázis sem újult meg, "
                                    "minden fájl változatlan maradt."));
        QCOMPARE(mappaTartalma(mappa), elotte);
        QVERIFY(!ablak.fut());
        QVERIFY(ablak.findChild<QPushButton*>(QStringLiteral("Command1"))->isEnabled());
    }

    // A table whose copy fails keeps its shipped rows and is named once
    // before the closing message.
    void aFailedCopyKeepsTheShippedRowsAndIsNamed()
    {
        Vilag v;
        // The backup's rows break a rule of the fresh table.
        sql(v.friss(QStringLiteral("regiszt.mdb")),
            QStringLiteral("INSERT INTO Users (\"Felhasználó\") VALUES ('szállított');"
                           "CREATE TRIGGER nem BEFORE INSERT ON Users WHEN NEW.\"Felhasználó\" = 'rossz' "
                           "BEGIN SELECT RAISE(ABORT, 'nem'); END;"));
        v.data.insert(QStringLiteral("regiszt.mdb"), QStringLiteral("Users"), {{"Felhasználó", "jó"}});
        v.data.insert(QStringLiteral("regiszt.mdb"), QStringLiteral("Users"), {{"Felhasználó", "rossz"}});
        v.prompts.expectMessage().expectMessage();
        v.ablak->AdatbazisFrissites();
        QVERIFY2(v.prompts.done(), qPrintable(v.prompts.report()));
        QVERIFY(v.prompts.shown().at(0).text.contains(QStringLiteral("regiszt.mdb: Users")));
        QCOMPARE(v.prompts.shown().at(1).text, QStringLiteral("Karbantartás vége!"));
        QCOMPARE(sorok(v.munka(QStringLiteral("regiszt.mdb")), QStringLiteral("SELECT \"Felhasználó\" FROM Users")),
                 QStringList{"szállított"});
    }
};

QTEST_MAIN(TestDobrix)
#include "tst_dobrix.moc"
