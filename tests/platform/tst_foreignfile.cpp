// Another program's database file, only read: a regular file only, nothing
// made beside it, read from a private copy, and a huge value never loaded.
#include "platform/db/DbError.h"
#include "platform/db/ForeignFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The other program's folder and its file "Adat.db", made with plain SQLite.
struct Masik {
    // Destroyed after the destructor body has run, so the connection is closed before the folder
    // and its files are removed.
    QTemporaryDir mappa;
    sqlite3* db = nullptr;

    QString fajl() const { return mappa.filePath(QStringLiteral("Adat.db")); }
    // The connection stays open after construction. With "WAL" this leaves the rows in the log
    // until bezar() runs.
    explicit Masik(const char* naplo = "DELETE")
    {
        sqlite3_open(QFile::encodeName(fajl()).constData(), &db);
        // With automatic checkpoints off, no commit moves rows from the log into the database
        // file. Closing the last connection still does.
        exec(QByteArray("PRAGMA journal_mode=") + naplo + "; PRAGMA wal_autocheckpoint=0;"
                        "CREATE TABLE Tetel (nev TEXT, ar REAL); INSERT INTO Tetel VALUES ('első', 1.5);");
    }
    ~Masik() { bezar(); }
    // A failing QCOMPARE returns from this helper only: the test is marked failed, but its
    // remaining lines still run.
    void exec(const QByteArray& sql) { QCOMPARE(sqlite3_exec(db, sql.constData(), nullptr, nullptr, nullptr), SQLITE_OK); }
    // May run twice, once from a test and again from the destructor: db is then null, and
    // sqlite3_close does nothing on a null pointer.
    void bezar()
    {
        sqlite3_close(db);
        db = nullptr;
    }
    // Sorted by name, so that two listings of an unchanged folder compare equal.
    QStringList fajlok() const { return QDir(mappa.path()).entryList(QDir::Files | QDir::System, QDir::Name); }
};

QStringList nevek(db::Database& d)
{
    QStringList out;
    for (const auto& r : d.query(QStringLiteral("SELECT nev FROM Tetel ORDER BY rowid")))
        out.append(r.at(0).toString());
    return out;
}

// The highest resident size the process has reached so far, in kB on Linux. It never falls, so the
// difference of two calls shows only how far the peak rose between them.
long csucsMemoriaKb()
{
    rusage r{};
    getrusage(RUSAGE_SELF, &r);
    return r.ru_maxrss;
}

} // namespace

class TestForeignFile : public QObject {
    Q_OBJECT

private slots:
    // Rollback journal, or WAL closed by its program, or WAL open there with
    // rows not yet in the file: each is read whole, and the folder holds
    // afterwards just what it held before.
    void readWithoutWritingBeside_data()
    {
        QTest::addColumn<QByteArray>("naplo");
        QTest::addColumn<bool>("nyitva"); // the other program still has it open
        QTest::newRow("rollback journal") << QByteArray("DELETE") << false;
        QTest::newRow("WAL, closed") << QByteArray("WAL") << false;
        QTest::newRow("WAL, open with rows in its log") << QByteArray("WAL") << true;
    }
    void readWithoutWritingBeside()
    {
        QFETCH(QByteArray, naplo);
        QFETCH(bool, nyitva);
        Masik m(naplo.constData());
        m.exec("INSERT INTO Tetel VALUES ('második', 2)");
        // Closing the last connection copies the log into the database file and deletes the "-wal"
        // and "-shm" files. The listing must therefore be taken after this.
        if (!nyitva)
            m.bezar();
        const QStringList elotte = m.fajlok();
        // Checks the setup itself: a log file may exist only in the case that leaves the other
        // program open.
        QCOMPARE(elotte.contains(QStringLiteral("Adat.db-wal")), nyitva);
        // File and table are named in another letter case than they were made with ("Adat.db",
        // "Tetel"), so both must be found regardless of case.
        db::probeForeign(QStringLiteral("adat.DB"), m.mappa.path(), QStringLiteral("tetel"));
        QString masolatUtja;
        {
            auto masolat = db::openForeignCopy(QStringLiteral("adat.DB"), m.mappa.path());
            // Kept outside the block, because the path is needed once the connection is gone.
            masolatUtja = masolat->path();
            QCOMPARE(nevek(*masolat), (QStringList{QStringLiteral("első"), QStringLiteral("második")}));
            // The copy takes no writes either, though changing it could not reach the original.
            QVERIFY_THROWS_EXCEPTION(db::DbError, masolat->execute(QStringLiteral("DELETE FROM Tetel")));
            QCOMPARE(m.fajlok(), elotte);
        }
        QCOMPARE(m.fajlok(), elotte);
        QVERIFY(!QFileInfo::exists(masolatUtja)); // the copy goes with its connection
    }

    void refused_data()
    {
        QTest::addColumn<QString>("eset");
        QTest::addColumn<int>("fajta");
        QTest::newRow("no such file") << "nincs" << int(db::DbError::Kind::Missing);
        QTest::newRow("a pipe of that name") << "fifo" << int(db::DbError::Kind::Unreadable);
        QTest::newRow("only a folder of that name") << "mappa" << int(db::DbError::Kind::Missing);
        QTest::newRow("no database") << "szoveg" << int(db::DbError::Kind::Unreadable);
        QTest::newRow("a WAL log without its index") << "csak wal" << int(db::DbError::Kind::Unreadable);
        // Expected of probeForeign only, since openForeignCopy is given no table name.
        QTest::newRow("no such table") << "tabla" << int(db::DbError::Kind::Query);
    }
    void refused()
    {
        QFETCH(QString, eset);
        QFETCH(int, fajta);
        ::alarm(20); // a pipe that is opened hangs: end the test instead
        QTemporaryDir mappa;
        const QString fajl = mappa.filePath(QStringLiteral("Adat.db"));
        QString tabla = QStringLiteral("Tetel");
        if (eset == QLatin1String("fifo")) {
            // Opening a pipe for reading blocks until someone opens it for writing, which nobody
            // does here. It has to be refused by its file type, before any open.
            QCOMPARE(::mkfifo(QFile::encodeName(fajl).constData(), 0600), 0);
        } else if (eset == QLatin1String("mappa")) {
            QVERIFY(QDir(mappa.path()).mkdir(QStringLiteral("Adat.db")));
        } else if (eset == QLatin1String("szoveg")) {
            QFile f(fajl);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(QByteArray(4096, 'x'));
        } else if (eset != QLatin1String("nincs")) {
            // Shared by "csak wal" and "tabla": both start from a valid database in WAL mode.
            sqlite3* d = nullptr;
            sqlite3_open(QFile::encodeName(fajl).constData(), &d);
            QCOMPARE(sqlite3_exec(d, "PRAGMA journal_mode=WAL; CREATE TABLE Tetel (nev TEXT);", nullptr, nullptr, nullptr), SQLITE_OK);
            // The close removes the log and its index, but the database file stays marked as WAL.
            sqlite3_close(d);
            if (eset == QLatin1String("csak wal")) {
                // Puts back an empty log without the "-shm" index beside it.
                QFile f(fajl + QStringLiteral("-wal"));
                QVERIFY(f.open(QIODevice::WriteOnly));
            } else {
                tabla = QStringLiteral("Nincs");
            }
        }
        // Lists folders and pipes as well as regular files, since some cases put one of those in
        // the file's place.
        const QStringList elotte = QDir(mappa.path()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);
        // Pass 0 probes, pass 1 opens a copy. Both must refuse with the same kind of error.
        for (int kopia = 0; kopia < 2; ++kopia) {
            try {
                if (kopia)
                    db::openForeignCopy(QStringLiteral("Adat.db"), mappa.path());
                else
                    db::probeForeign(QStringLiteral("Adat.db"), mappa.path(), tabla);
                // In the "tabla" case the file itself is sound, so the copy opens on pass 1 and is
                // dropped at once.
                if (kopia == 0 || eset != QLatin1String("tabla"))
                    QFAIL("not refused");
            } catch (const db::DbError& e) {
                QCOMPARE(int(e.kind()), fajta);
            }
        }
        QCOMPARE(QDir(mappa.path()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot), elotte);
        ::alarm(0);
    }

    // A value longer than the bound is neither read nor held: the row says
    // so, and which column holds it; the rows after it are read, and the
    // reading costs no memory of the value's size. The connection's length limit is its own again
    // once the reader is gone.
    void aHugeValueIsNotRead_data()
    {
        QTest::addColumn<QByteArray>("sorok"); // the rows after the first ("első", 1.5)
        QTest::addColumn<QStringList>("olvasott"); // a row too long: "túl hosszú" and the column's index
        QTest::newRow("between rows") << QByteArray("INSERT INTO Tetel VALUES (CAST(zeroblob(48000000) AS TEXT), 3);"
                                                    "INSERT INTO Tetel VALUES (zeroblob(48000000), 4);"
                                                    "INSERT INTO Tetel VALUES ('negyedik', 5);")
                                      << QStringList{"első/1.5", "túl hosszú 0", "túl hosszú 0", "negyedik/5"};
        // The DELETE removes the constructor's row, so reading begins with a value that is too
        // long. The last row is too long in its second column, hence index 1.
        QTest::newRow("the first row and the last")
            << QByteArray("DELETE FROM Tetel; INSERT INTO Tetel VALUES (zeroblob(48000000), 1);"
                          "INSERT INTO Tetel VALUES ('második', 2); INSERT INTO Tetel VALUES ('x', zeroblob(48000000));")
            << QStringList{"túl hosszú 0", "második/2", "túl hosszú 1"};
        // The bound is 1020: 1021 characters are refused and 1020 are read. In the last row the
        // 1020 characters of column 0 pass and the 1021 bytes of column 1 do not, so index 1 is
        // reported.
        QTest::newRow("one byte past the bound, and the bound")
            << QByteArray("INSERT INTO Tetel VALUES (printf('%.1021c', 'x'), 2); INSERT INTO Tetel VALUES (printf('%.1020c', 'y'), 3);"
                          "INSERT INTO Tetel VALUES (printf('%.1020c', 'z'), zeroblob(1021));")
            << QStringList{"első/1.5", "túl hosszú 0", QString(1020, QLatin1Char('y')) + QStringLiteral("/3"), "túl hosszú 1"};
        // Both columns exceed the bound, and the first of them, 0, is the one reported.
        QTest::newRow("a value past the bound within its page before a huge one")
            << QByteArray("INSERT INTO Tetel VALUES (printf('%.1500c', 'x'), zeroblob(48000000));")
            << QStringList{"első/1.5", "túl hosszú 0"};
    }
    void aHugeValueIsNotRead()
    {
        QFETCH(QByteArray, sorok);
        QFETCH(QStringList, olvasott);
        // Must match the 48000000 written in the SQL of the data rows.
        constexpr qint64 kMeret = 48 * 1000 * 1000;
        Masik m;
        m.exec(sorok);
        m.bezar();
        const long elotte = csucsMemoriaKb();
        auto masolat = db::openForeignCopy(QStringLiteral("Adat.db"), m.mappa.path());
        {
            db::BoundedRowReader r(*masolat, QStringLiteral("TETEL"), 1020);
            QCOMPARE(r.columnCount(), 2);
            // Asking this must not use up a row: the loop below still has to deliver the first
            // one.
            QVERIFY(!r.isEmpty());
            QStringList kapott;
            while (r.next()) {
                // The values are asked for only when the row is not too long.
                kapott.append(r.tooLong() ? QStringLiteral("túl hosszú %1").arg(r.tooLongColumn())
                                          : r.value(0).toString() + QLatin1Char('/') + r.value(1).toString());
                if (!r.tooLong())
                    QCOMPARE(r.tooLongColumn(), -1);
            }
            QCOMPARE(kapott, olvasott);
        }
        // The limit is 48000000 / 1024 / 4 = 11718 kB, a quarter of one huge value.
        QVERIFY2(csucsMemoriaKb() - elotte < kMeret / 1024 / 4,
                 qPrintable(QStringLiteral("%1 kB more").arg(csucsMemoriaKb() - elotte)));
        // 100000 bytes is far above the reader's 1020, so this query would fail if the lowered
        // limit were still set on the connection.
        QCOMPARE(masolat->scalar(QStringLiteral("SELECT length(zeroblob(100000))")).toInt(), 100000);
    }
};

// Runs with a QCoreApplication, so the test needs no display.
QTEST_GUILESS_MAIN(TestForeignFile)
#include "tst_foreignfile.moc"
