// Files written outside the data folder (an export, a print to a file, a
// backup): a new file beside the name, put in its place once whole. A link
// at the name is replaced, never written through; the data folder's own
// files are refused by whatever path or link leads to them.
#include "DataFolder.h"
#include "Lemezek.h"
#include "platform/db/Database.h"
#include "platform/db/WriteErrors.h"
#include "platform/desktop/FileErrors.h"
#include "platform/desktop/OutsideFile.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>
#include <cerrno>
#include <cstring>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

using desktop::OutsideFile;
using testing::DataFolder;

namespace {

QByteArray tartalom(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<nincs>");
}

void ir(const QString& path, const QByteArray& mit)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(mit);
}

// Every file of the data folder, as its bytes.
QMap<QString, QByteArray> mappaKep(const QString& mappa)
{
    QMap<QString, QByteArray> out;
    for (const QString& f : QDir(mappa).entryList(QDir::Files | QDir::Hidden))
        out.insert(f, tartalom(QDir(mappa).filePath(f)));
    return out;
}

int mod(const QString& path)
{
    struct stat st {};
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? int(st.st_mode & 07777) : -1;
}

// The new files of writes beside the names in a folder.
QStringList ujFajlok(const QString& mappa)
{
    return QDir(mappa).entryList({QLatin1Char('*') + OutsideFile::marker() + QLatin1Char('*')}, QDir::Files | QDir::Hidden);
}

} // namespace

class TestKulsoIras : public QObject {
    Q_OBJECT

private slots:
    // Where the file's name leads, and what the write does there: "ir" the
    // new file stands at the name (a link there replaced, what it led to as
    // it was); else the refusal's words, and nothing changes anywhere.
    void whereTheNameLeads_data()
    {
        QTest::addColumn<QString>("cel");    // how the destination is made
        QTest::addColumn<QString>("vart");   // "ir", or a text of the refusal
        QTest::newRow("a new file") << "uj" << "ir";
        QTest::newRow("a file there, replaced") << "fajl" << "ir";
        QTest::newRow("a link to another program's file") << "link mas" << "ir";
        QTest::newRow("a link to the data folder's main database") << "link adat" << "az adatmappa saját állománya (polvex.qxb)";
        QTest::newRow("a link to a link to it") << "link link" << "az adatmappa saját állománya (polvex.qxb)";
        QTest::newRow("a hard link to it") << "kemeny" << "az adatmappa saját állománya (polvex.qxb)";
        QTest::newRow("the data folder itself, its exchange file") << "adat csere" << "az adatmappa saját állománya (ZirInterface.qxb)";
        QTest::newRow("the data folder by another path") << "adat ut" << "az adatmappa saját állománya (ZirInterface.qxb)";
        QTest::newRow("a folder that links to the data folder, other case") << "mappa link" << "az adatmappa saját állománya (betarol.mdb)";
        QTest::newRow("the journal name of one of its files") << "naplo" << "az adatmappa saját állománya (polvex.qxb)";
        QTest::newRow("a file of the data folder that is no database") << "adat pdf" << "ir";
        QTest::newRow("a fresh copy in the program folder's Data") << "friss" << "az adatmappa saját állománya (ZirInterface.qxb)";
        QTest::newRow("a link to a fresh copy") << "link friss" << "az adatmappa saját állománya (polvex.qxb)";
        QTest::newRow("a folder that links to Data, other case") << "friss mappa" << "az adatmappa saját állománya (ZirInterface.qxb)";
        QTest::newRow("a folder at the name") << "mappa" << "a helyén egy mappa van";
        QTest::newRow("no such folder") << "nincs mappa" << "a mappa nem található";
    }
    void whereTheNameLeads()
    {
        QFETCH(QString, cel);
        QFETCH(QString, vart);
        DataFolder data;
        QTemporaryDir kint;
        const QString mas = QDir(kint.path()).filePath(QStringLiteral("masik.db"));
        ir(mas, "a másik program fájlja");
        QString path = QDir(kint.path()).filePath(QStringLiteral("ZirInterface.qxb"));
        const QByteArray pol = QFile::encodeName(data.file(QStringLiteral("polvex.qxb")));
        // The program folder (the data folder here, as in an installation)
        // holds the fresh copies in Data/.
        const QString friss = data.file(QStringLiteral("Data"));
        QVERIFY(QDir().mkdir(friss));
        for (const char* f : {"ZirInterface.qxb", "polvex.qxb"})
            QVERIFY(QFile::copy(data.file(QLatin1String(f)), QDir(friss).filePath(QLatin1String(f))));
        if (cel == "fajl")
            ir(path, "régi");
        else if (cel == "link mas")
            QVERIFY(QFile::link(mas, path));
        else if (cel == "link adat")
            QVERIFY(QFile::link(data.file(QStringLiteral("polvex.qxb")), path));
        else if (cel == "link link") {
            QVERIFY(QFile::link(data.file(QStringLiteral("polvex.qxb")), path + QStringLiteral(".1")));
            QVERIFY(QFile::link(path + QStringLiteral(".1"), path));
        } else if (cel == "kemeny")
            QCOMPARE(::link(pol.constData(), QFile::encodeName(path).constData()), 0);
        else if (cel == "adat csere")
            path = data.file(QStringLiteral("ZirInterface.qxb"));
        else if (cel == "adat ut")
            path = data.path() + QStringLiteral("/./../") + QFileInfo(data.path()).fileName() + QStringLiteral("/ZirInterface.qxb");
        else if (cel == "mappa link") {
            QVERIFY(QFile::link(data.path(), QDir(kint.path()).filePath(QStringLiteral("adat"))));
            path = QDir(kint.path()).filePath(QStringLiteral("adat/BETAROL.MDB"));
        } else if (cel == "naplo")
            path = data.file(QStringLiteral("polvex.qxb-journal"));
        else if (cel == "adat pdf") {
            path = data.file(QStringLiteral("Lista.pdf"));
            ir(path, "régi lista");
        } else if (cel == "friss")
            path = QDir(friss).filePath(QStringLiteral("ZirInterface.qxb"));
        else if (cel == "link friss")
            QVERIFY(QFile::link(QDir(friss).filePath(QStringLiteral("polvex.qxb")), path));
        else if (cel == "friss mappa") {
            QVERIFY(QFile::link(friss, QDir(kint.path()).filePath(QStringLiteral("friss"))));
            path = QDir(kint.path()).filePath(QStringLiteral("friss/zirinterface.QXB"));
        } else if (cel == "mappa")
            QVERIFY(QDir().mkdir(path));
        else if (cel == "nincs mappa")
            path = QDir(kint.path()).filePath(QStringLiteral("nincs/ZirInterface.qxb"));
        const auto adatElotte = mappaKep(data.path());
        const auto kintElotte = mappaKep(kint.path());
        const auto frissElotte = mappaKep(friss);

        OutsideFile uj(path, data.path());
        bool kesz = uj.isOpen();
        if (kesz) {
            ir(uj.path(), "új tartalom");
            kesz = uj.commit();
        }
        if (vart == QLatin1String("ir")) {
            QVERIFY2(kesz, qPrintable(uj.failure()));
            QCOMPARE(tartalom(path), QByteArray("új tartalom"));
            QVERIFY(!QFileInfo(path).isSymLink());
            QCOMPARE(tartalom(mas), QByteArray("a másik program fájlja"));
            auto adatUtana = mappaKep(data.path());
            if (cel == "adat pdf")
                adatUtana.insert(QStringLiteral("Lista.pdf"), "régi lista");
            QCOMPARE(adatUtana, adatElotte);
        } else {
            QVERIFY(!kesz);
            QVERIFY2(uj.failure().contains(vart), qPrintable(uj.failure()));
            QCOMPARE(mappaKep(data.path()), adatElotte);
            QCOMPARE(mappaKep(kint.path()), kintElotte);
        }
        QCOMPARE(mappaKep(friss), frissElotte);
        // Nothing of the write is left beside the name.
        QCOMPARE(QDir(QFileInfo(path).absolutePath()).entryList({QLatin1Char('*') + OutsideFile::marker() + QLatin1Char('*')},
                                                                 QDir::Files | QDir::Hidden),
                 QStringList{});
        QVERIFY(data.open(QStringLiteral("polvex.qxb"))->hasTable(QStringLiteral("BEVET")));
    }

    // While it is written the new file is this process's alone, whatever the
    // process's mask; once in place it has the mode given, else the mode of
    // the file it replaced, else a new file's under the process's mask: a
    // print to a file and an export alike.
    void theModes()
    {
        DataFolder data;
        QTemporaryDir kint;
        const mode_t maszk = ::umask(027);
        const auto vissza = qScopeGuard([maszk] { ::umask(maszk); });
        const QString path = QDir(kint.path()).filePath(QStringLiteral("lista.pdf"));
        OutsideFile elso(path, data.path());
        QVERIFY(elso.isOpen());
        QCOMPARE(mod(elso.path()), 0600);
        QVERIFY(elso.commit());
        QCOMPARE(mod(path), 0640);
        QCOMPARE(::chmod(QFile::encodeName(path).constData(), 0604), 0);
        OutsideFile masodik(path, data.path());
        QCOMPARE(mod(masodik.path()), 0600);
        QVERIFY(masodik.commit());
        QCOMPARE(mod(path), 0604);
        OutsideFile harmadik(path, data.path());
        QVERIFY(harmadik.commit(0660));
        QCOMPARE(mod(path), 0660);

        const QString csere = QDir(kint.path()).filePath(QStringLiteral("ZirInterface.qxb"));
        QString ok;
        QVERIFY2(desktop::copyDatabaseOut(data.file(QStringLiteral("ZirInterface.qxb")), csere, data.path(), &ok), qPrintable(ok));
        QCOMPARE(mod(csere), 0640);
        QCOMPARE(::chmod(QFile::encodeName(csere).constData(), 0604), 0);
        QVERIFY2(desktop::copyDatabaseOut(data.file(QStringLiteral("ZirInterface.qxb")), csere, data.path(), &ok), qPrintable(ok));
        QCOMPARE(mod(csere), 0604);
    }

    // A disk that keeps no modes (fchmod fails, as FAT's does), has no hard
    // links (link is refused), and may lack a rename that replaces nothing:
    // the file is written whole all the same, beside its name and then over
    // it; Keep still never replaces a file that appeared meanwhile, and a
    // failure is told about the file named. "ir": written; else the failure.
    void aDiskWithoutModesOrLinks_data()
    {
        QTest::addColumn<bool>("megtart");     // Over::Keep
        QTest::addColumn<bool>("kozben");      // a file appears at the name while it is written
        QTest::addColumn<int>("fchmodHiba");
        QTest::addColumn<int>("linkHiba");
        QTest::addColumn<int>("csereNelkulHiba"); // the rename that replaces nothing
        QTest::addColumn<int>("atnevezesHiba");
        QTest::addColumn<QString>("vart");
        QTest::newRow("no modes: a new file") << false << false << ENOSYS << 0 << 0 << 0 << "ir";
        QTest::newRow("no modes: over a file that appeared") << false << true << EPERM << 0 << 0 << 0 << "ir";
        QTest::newRow("no hard links: renamed, replacing nothing") << true << false << EPERM << EPERM << 0 << 0 << "ir";
        QTest::newRow("no hard links: a file that appeared stays")
            << true << true << EOPNOTSUPP << EPERM << 0 << 0 << "már létezik";
        QTest::newRow("no hard links, no such rename: the name claimed")
            << true << false << ENOSYS << ENOSYS << EINVAL << 0 << "ir";
        QTest::newRow("no hard links, no such rename: a file that appeared stays")
            << true << true << ENOSYS << EXDEV << ENOSYS << 0 << "már létezik";
        QTest::newRow("no hard links, no such rename: the claim given up when the rename fails")
            << true << false << EPERM << EPERM << EINVAL << EIO << "a lemez írása vagy olvasása nem sikerült";
        QTest::newRow("a disk that cannot rename") << false << false << ENOSYS << 0 << 0 << ENOSYS
                                                   << "a lemez nem támogatja ezt a műveletet";
    }
    void aDiskWithoutModesOrLinks()
    {
        QFETCH(bool, megtart);
        QFETCH(bool, kozben);
        QFETCH(int, fchmodHiba);
        QFETCH(int, linkHiba);
        QFETCH(int, csereNelkulHiba);
        QFETCH(int, atnevezesHiba);
        QFETCH(QString, vart);
        QTemporaryDir kint, adat;
        const QString path = QDir(kint.path()).filePath(QStringLiteral("ZirInterface.qxb"));
        const testing::MasLemez lemez(fchmodHiba, linkHiba, csereNelkulHiba, atnevezesHiba);
        OutsideFile uj(path, adat.path(), megtart ? OutsideFile::Over::Keep : OutsideFile::Over::Replace);
        QVERIFY2(uj.isOpen(), qPrintable(uj.failure()));
        QVERIFY(uj.write("új tartalom"));
        if (kozben)
            ir(path, "közben");
        const bool kesz = uj.commit();
        if (vart == QLatin1String("ir")) {
            QVERIFY2(kesz, qPrintable(uj.failure()));
            QCOMPARE(tartalom(path), QByteArray("új tartalom"));
        } else {
            QVERIFY(!kesz);
            QVERIFY2(uj.failure().startsWith(QStringLiteral("A(z) %1 nem írható: ").arg(path)) && uj.failure().contains(vart),
                     qPrintable(uj.failure()));
            QCOMPARE(tartalom(path), kozben ? QByteArray("közben") : QByteArray("<nincs>"));
        }
        QCOMPARE(ujFajlok(kint.path()), QStringList{});
        QCOMPARE(QDir(kint.path()).entryList(QDir::Files | QDir::Hidden).size(), QFileInfo::exists(path) ? 1 : 0);
    }

    // A real FAT file system, as on the sticks users carry (it keeps no
    // modes, has no hard links and no rename that replaces nothing): a new
    // file, one over it, and under Keep a new one, while one that appeared
    // meanwhile stays.
    void aFatStick()
    {
        testing::FatLemez stick;
        if (!stick.kesz())
            QSKIP(qPrintable(QStringLiteral("No FAT file system can be mounted here: ") + stick.hiany()));
        QTemporaryDir adat;
        const QString path = QDir(stick.mappa()).filePath(QStringLiteral("Lista.pdf"));
        for (const char* mit : {"első", "második"}) {
            OutsideFile uj(path, adat.path());
            QVERIFY2(uj.write(mit) && uj.commit(), qPrintable(uj.failure()));
            QCOMPARE(tartalom(path), QByteArray(mit));
        }
        const QString mentes = QDir(stick.mappa()).filePath(QStringLiteral("polvex.qxb"));
        OutsideFile uj(mentes, adat.path(), OutsideFile::Over::Keep);
        QVERIFY2(uj.write("mentés") && uj.commit(), qPrintable(uj.failure()));
        QCOMPARE(tartalom(mentes), QByteArray("mentés"));
        const QString masik = QDir(stick.mappa()).filePath(QStringLiteral("betarol.mdb"));
        OutsideFile kesobbi(masik, adat.path(), OutsideFile::Over::Keep);
        QVERIFY(kesobbi.write("új"));
        ir(masik, "közben");
        QVERIFY(!kesobbi.commit());
        QVERIFY2(kesobbi.failure().contains(QStringLiteral("már létezik")), qPrintable(kesobbi.failure()));
        QCOMPARE(tartalom(masik), QByteArray("közben"));
        QStringList lett;
        for (const QString& n : QDir(stick.mappa()).entryList(QDir::Files | QDir::Hidden, QDir::Name | QDir::IgnoreCase))
            lett.append(n.toLower());
        QCOMPARE(lett, (QStringList{"betarol.mdb", "lista.pdf", "polvex.qxb"}));
    }

    // A FAT stick (fusefat) refuses a full disk and a name it cannot take
    // alike with EPERM, and says ENOTCONN, as a network would, once it is
    // pulled out: the failure is told by what the disk shows, about the file
    // named, and nothing of the write is left on it.
    void aFatStickIsToldByWhatItIs_data()
    {
        QTest::addColumn<QString>("eset");
        QTest::addColumn<QString>("nev");
        QTest::addColumn<QString>("ok");
        QTest::newRow("full") << "tele" << "Lista.pdf" << "megtelt a lemez";
        QTest::newRow("a name with a colon") << "" << "Lista 1:2.pdf" << "a név ezen a lemezen nem megengedett";
        QTest::newRow("a name with a question mark") << "" << "Mi ez?.pdf" << "a név ezen a lemezen nem megengedett";
        QTest::newRow("pulled out") << "kihuzva" << "Lista.pdf" << "a lemez nem érhető el (kivették?)";
    }
    void aFatStickIsToldByWhatItIs()
    {
        QFETCH(QString, eset);
        QFETCH(QString, nev);
        QFETCH(QString, ok);
        testing::FatLemez stick(256);
        if (!stick.kesz())
            QSKIP(qPrintable(QStringLiteral("No FAT file system can be mounted here: ") + stick.hiany()));
        QTemporaryDir adat;
        const QString path = QDir(stick.mappa()).filePath(nev);
        if (eset == "tele")
            QVERIFY(stick.megtolt());
        const QStringList elotte = QDir(stick.mappa()).entryList(QDir::Files | QDir::Hidden);
        if (eset == "kihuzva")
            QVERIFY(stick.kihuz());
        OutsideFile uj(path, adat.path());
        QVERIFY(!(uj.isOpen() && uj.write(QByteArray(64 * 1024, 'p')) && uj.commit()));
        QCOMPARE(uj.failure(), QStringLiteral("A(z) %1 nem írható: %2").arg(path, ok));
        if (eset != "kihuzva")
            QCOMPARE(QDir(stick.mappa()).entryList(QDir::Files | QDir::Hidden), elotte);
        // A plain name on a stick that is there and has room is written.
        if (eset.isEmpty()) {
            const QString sima = QDir(stick.mappa()).filePath(QStringLiteral("Lista 1-2.pdf"));
            OutsideFile masik(sima, adat.path());
            QVERIFY2(masik.write("lista") && masik.commit(), qPrintable(masik.failure()));
        }
    }

    // Every cause of a failed write or read has Hungarian words, never the
    // system's or the engine's English; a cause without words of its own is
    // told by its number.
    void everyCauseIsToldInHungarian()
    {
        for (int e = 1; e < 134; ++e) {
            const QString angol = QString::fromLocal8Bit(std::strerror(e));
            for (const QString& szoveg : {desktop::writeErrorText(e), db::readErrorText(e)})
                QVERIFY2(!szoveg.isEmpty() && szoveg != angol, qPrintable(szoveg));
        }
        QVERIFY(desktop::writeErrorText(4242).contains(QStringLiteral("4242")));
        QCOMPARE(db::readErrorText(EACCES), QStringLiteral("nincs hozzá olvasási jog"));
        for (int kod = 1; kod <= SQLITE_NOTADB; ++kod) {
            const QString angol = QString::fromUtf8(sqlite3_errstr(kod));
            for (const QString& szoveg : {db::sqliteErrorText(kod, 0), db::sqliteReadErrorText(kod, 0),
                                          db::sqliteReadErrorText(kod, EACCES)})
                QVERIFY2(!szoveg.isEmpty() && szoveg != angol && !szoveg.contains(QLatin1String("denied")), qPrintable(szoveg));
        }
        QCOMPARE(db::sqliteReadErrorText(SQLITE_CANTOPEN, EACCES), QStringLiteral("nincs hozzá olvasási jog"));
        QCOMPARE(db::sqliteReadErrorText(SQLITE_CORRUPT, 0), QStringLiteral("nem ép adatbázisfájl"));
    }

    // Keep never replaces what is at the name, a link to nowhere included.
    void keepLeavesWhatIsThere_data()
    {
        QTest::addColumn<QString>("hely");
        QTest::newRow("a file") << "fajl";
        QTest::newRow("a link to nowhere") << "link";
        QTest::newRow("a file made while it was written") << "kozben";
    }
    void keepLeavesWhatIsThere()
    {
        QFETCH(QString, hely);
        QTemporaryDir kint, adat;
        const QString path = QDir(kint.path()).filePath(QStringLiteral("polvex.qxb"));
        const QString cel = QDir(kint.path()).filePath(QStringLiteral("nincs"));
        if (hely == "fajl")
            ir(path, "mentés");
        else if (hely == "link")
            QVERIFY(QFile::link(cel, path));
        OutsideFile uj(path, adat.path(), OutsideFile::Over::Keep);
        if (hely == "kozben") {
            QVERIFY(uj.isOpen());
            ir(uj.path(), "új");
            ir(path, "mentés");
        } else {
            QVERIFY(!uj.isOpen());
            QVERIFY2(uj.failure().contains(QStringLiteral("már létezik")), qPrintable(uj.failure()));
        }
        QVERIFY(!uj.commit());
        if (hely == "link") {
            QVERIFY(QFileInfo(path).isSymLink());
            QVERIFY(!QFileInfo::exists(cel));
        } else {
            QCOMPARE(tartalom(path), QByteArray("mentés"));
        }
        QCOMPARE(QDir(kint.path()).entryList(QDir::Files | QDir::Hidden | QDir::System).size(), 1);
    }

    // The database copy out: the picture of the file, whole, at the name; a
    // new file given up is not left.
    void aDatabaseCopiedOut()
    {
        DataFolder data;
        data.insert(QStringLiteral("ZirInterface.qxb"), QStringLiteral("KIVETAtadas"), {{"MEGNEVEZES", "tea"}});
        QTemporaryDir kint;
        const QString cel = QDir(kint.path()).filePath(QStringLiteral("ZirInterface.qxb"));
        QVERIFY(QFile::link(data.file(QStringLiteral("polvex.qxb")), cel));
        QString ok;
        QVERIFY(!desktop::copyDatabaseOut(data.file(QStringLiteral("ZirInterface.qxb")), cel, data.path(), &ok));
        QVERIFY2(ok.contains(QStringLiteral("az adatmappa saját állománya (polvex.qxb)")), qPrintable(ok));
        QVERIFY(QFile::remove(cel));
        QVERIFY2(desktop::copyDatabaseOut(data.file(QStringLiteral("ZirInterface.qxb")), cel, data.path(), &ok), qPrintable(ok));
        QCOMPARE(db::Database::open(QStringLiteral("ZirInterface.qxb"), kint.path())
                     ->scalar(QStringLiteral("SELECT MEGNEVEZES FROM KIVETAtadas"))
                     .toString(),
                 QStringLiteral("tea"));
        QVERIFY(!desktop::copyDatabaseOut(data.file(QStringLiteral("nincs.qxb")), cel, data.path(), &ok));
        QVERIFY2(ok.contains(QStringLiteral("nem található")), qPrintable(ok));
        QCOMPARE(QDir(kint.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("ZirInterface.qxb")});
    }

    // What writes that never ended left (a new file and its journal) goes;
    // a write under way (its new file locked) and any other file stay.
    void leftoversGo()
    {
        QTemporaryDir kint, adat;
        OutsideFile folyo(QDir(kint.path()).filePath(QStringLiteral("betarol.mdb")), adat.path());
        QVERIFY(folyo.isOpen());
        const QStringList maradek{"polvex.qxb.uj-a1B2c3", "polvex.qxb.uj-a1B2c3-journal", "MENTES-KESZ.txt.uj-zzzzzz",
                                  "regiszt.mdb.uj-Q9q9Q9-journal"};
        const QStringList marad{"polvex.qxb", "polvex.qxb.uj-rovid", "jegyzet.txt"};
        for (const QString& n : maradek + marad)
            ir(QDir(kint.path()).filePath(n), "x");
        OutsideFile::removeLeftovers(kint.path());
        QStringList vart = marad + QStringList{QFileInfo(folyo.path()).fileName()};
        vart.sort();
        QCOMPARE(QDir(kint.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name), vart);
        QVERIFY2(folyo.commit(), qPrintable(folyo.failure()));
    }

    // The next write to a name removes what writes to that name that never
    // ended (a process killed in the middle) left beside it, and nothing
    // else: another name's, a write under way of the same name, files of
    // other names alike.
    void theNextWriteRemovesItsOwnLeftovers()
    {
        QTemporaryDir kint, adat;
        const QString path = QDir(kint.path()).filePath(QStringLiteral("ZirInterface.qxb"));
        OutsideFile folyo(path, adat.path());
        QVERIFY(folyo.isOpen());
        const QStringList maradek{"ZirInterface.qxb.uj-a1B2c3", "ZirInterface.qxb.uj-a1B2c3-journal",
                                  "ZirInterface.qxb.uj-zzzzzz-journal"};
        const QStringList marad{"ZirInterface.qxb.uj-rovid", "ZirInterface.qxb.uj-a1B2c3.bak", "masik.qxb.uj-a1B2c3",
                                "zirinterface.qxb.uj-a1B2c3", "jegyzet.txt"};
        for (const QString& n : maradek + marad)
            ir(QDir(kint.path()).filePath(n), "x");
        OutsideFile uj(path, adat.path());
        QVERIFY2(uj.write("új") && uj.commit(), qPrintable(uj.failure()));
        QStringList vart = marad + QStringList{QStringLiteral("ZirInterface.qxb"), QFileInfo(folyo.path()).fileName()};
        vart.sort();
        QCOMPARE(QDir(kint.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name), vart);
        QCOMPARE(tartalom(path), QByteArray("új"));
        // The write under way was never disturbed.
        QVERIFY2(folyo.write("később") && folyo.commit(), qPrintable(folyo.failure()));
        QCOMPARE(tartalom(path), QByteArray("később"));
    }
};

QTEST_GUILESS_MAIN(TestKulsoIras)
#include "tst_kulsoiras.moc"
