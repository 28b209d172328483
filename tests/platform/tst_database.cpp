// The database layer: opening files, values, the collation, locks, links.
#include "DataFolder.h"
#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "platform/db/HuCollation.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>
#include <sqlite3.h>

using db::Database;
using db::DbError;

// Runs the database layer against real files and checks what comes back: values, ids, or the
// DbError thrown. Every slot makes its own temporary folder, from QTemporaryDir or
// testing::DataFolder, so no rows pass from one test or data row to the next. A slot whose name
// ends in _data fills a table, and QtTest runs the slot of the same name once per row of it.
// Another workstation is played by a second connection to the same file, either a second Database
// or a bare sqlite3 handle. The usual course is to open a file by name and folder, run SQL with
// bound values, then read the tables back.
class TestDatabase : public QObject {
    Q_OBJECT

private slots:
    void missingFileIsNamedAndNeverCreated()
    {
        QTemporaryDir dir;
        try {
            Database::open(QStringLiteral("regiszt.mdb"), dir.path());
            // QFAIL returns from the slot, so reaching it ends the test as failed; the checks in
            // the handler run only when open throws.
            QFAIL("a missing file opened");
        } catch (const DbError& e) {
            QCOMPARE(e.kind(), DbError::Kind::Missing);
            QVERIFY(e.message().contains(QStringLiteral("regiszt.mdb")));
        }
        // SQLite creates a missing file by default when it opens one, so the error alone would not
        // show that no empty database was left behind.
        QVERIFY(!QFileInfo::exists(QDir(dir.path()).filePath(QStringLiteral("regiszt.mdb"))));
    }

    void fileThatIsNoDatabaseIsUnreadable()
    {
        QTemporaryDir dir;
        QFile f(QDir(dir.path()).filePath(QStringLiteral("polvex.qxb")));
        QVERIFY(f.open(QIODevice::WriteOnly));
        // An SQLite file begins with a fixed signature of sixteen bytes, and here ordinary text
        // stands in its place. An empty file would not do, since SQLite takes one for a new, empty
        // database.
        f.write("this is not a database file, only text that fills the header...........");
        // Closing flushes QFile's buffer. Without it the open below could meet a file still empty
        // on disk, which counts as a valid database.
        f.close();
        try {
            Database::open(QStringLiteral("polvex.qxb"), dir.path());
            QFAIL("opened");
        } catch (const DbError& e) {
            QCOMPARE(e.kind(), DbError::Kind::Unreadable);
            QVERIFY(e.message().contains(QStringLiteral("polvex.qxb")));
        }
    }

    // What the user is told of a failure that the engine reported: its cause
    // in Hungarian, naming the file, never the engine's English nor the
    // statement, which the message for the log keeps; a missing table or
    // column is named. A lock says so.
    void anEngineFailureIsToldInHungarian_data()
    {
        // Picks the branch of the test that sets up and triggers the failure; the values are
        // matched by exact text there, and "trigger" is the one that falls to the last else.
        QTest::addColumn<QString>("eset");
        QTest::addColumn<QString>("szoveg"); // the user's text
        QTest::addColumn<QString>("naplo");  // what the log's message holds
        QTest::newRow("no such table") << "tabla" << "kitarol.mdb: nincs „Nincsilyen” nevű tábla" << "no such table";
        QTest::newRow("no such column") << "oszlop" << "kitarol.mdb: nincs „Nincsilyen” nevű oszlop" << "no such column";
        QTest::newRow("a lock held by another")
            << "zar" << "kitarol.mdb: egy másik program éppen használja (zárolja)" << "database is locked";
        QTest::newRow("a trigger's refusal") << "trigger" << "kitarol.mdb: Nem szabad." << "Nem szabad.";
        // A failure at opening reads as a whole sentence about the file, not as the file name
        // followed by the cause. Its log text is Hungarian too, as the cause is the layer's own
        // wording.
        QTest::newRow("no database at open") << "szoveg" << "A(z) kitarol.mdb adatbázisfájl nem olvasható: nem ép adatbázisfájl"
                                             << "nem ép adatbázisfájl";
    }
    void anEngineFailureIsToldInHungarian()
    {
        QFETCH(QString, eset);
        QFETCH(QString, szoveg);
        QFETCH(QString, naplo);
        testing::DataFolder data;
        const QString fajl = QStringLiteral("kitarol.mdb");
        sqlite3* masik = nullptr;
        // Runs on every way out of the slot, including the early return of a failed check. It is
        // declared after `data`, so the foreign handle gives up its lock and closes before the
        // folder goes. A handle that sqlite3_open left behind on failure is closed as well.
        const auto vege = qScopeGuard([&masik] {
            if (masik) {
                sqlite3_exec(masik, "ROLLBACK", nullptr, nullptr, nullptr);
                sqlite3_close(masik);
            }
        });
        std::shared_ptr<Database> db;
        // Here `db` stays null, because the opening itself is what must fail; the matching branch
        // in the try block therefore calls Database::open and leaves `db` alone.
        if (eset == QLatin1String("szoveg")) {
            QFile f(data.file(fajl));
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            // The bytes reach the disk when `f` is destroyed at the end of this block, before the
            // file is opened as a database.
            f.write(QByteArray(4096, 'x'));
        } else {
            db = data.open(fajl);
        }
        if (eset == QLatin1String("zar")) {
            QCOMPARE(sqlite3_open(QFile::encodeName(data.file(fajl)).constData(), &masik), SQLITE_OK);
            // The case below only reads, so the lock has to shut out readers too; a plain write
            // lock could let the SELECT through. `db` was opened before this, so it is the query
            // that meets the lock, not the opening.
            QCOMPARE(sqlite3_exec(masik, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
        } else if (eset == QLatin1String("trigger")) {
            // RAISE(ABORT, text) makes the text the engine's error message, so the user sees the
            // trigger's own words after the file name.
            db->executeScript(QStringLiteral("CREATE TRIGGER nem BEFORE INSERT ON \"Címzett\" BEGIN SELECT RAISE(ABORT, 'Nem szabad.'); END;"));
        }
        try {
            if (eset == QLatin1String("szoveg"))
                Database::open(fajl, data.path());
            else if (eset == QLatin1String("tabla"))
                db->query(QStringLiteral("SELECT * FROM \"Nincsilyen\""));
            else if (eset == QLatin1String("oszlop"))
                db->query(QStringLiteral("SELECT Nincsilyen FROM \"Címzett\""));
            else if (eset == QLatin1String("zar"))
                db->query(QStringLiteral("SELECT count(*) FROM \"Címzett\""));
            else
                db->execute(QStringLiteral("INSERT INTO \"Címzett\" (\"CimNev\") VALUES ('a')"));
            QFAIL("no failure");
        } catch (const DbError& e) {
            QCOMPARE(e.userMessage(), szoveg);
            QVERIFY2(e.message().contains(naplo), qPrintable(e.message()));
            // The exact comparison above already fixes the text; this pattern also holds the table
            // of expected texts to the rule. It is case-sensitive, and "adatbázisfájl" passes
            // because it does not contain "database".
            static const QRegularExpression angol(QStringLiteral("no such|database|locked|SELECT|INSERT|\\["));
            QVERIFY2(!e.userMessage().contains(angol), qPrintable(e.userMessage()));
        }
    }

    void opensByNameWhateverTheCase()
    {
        testing::DataFolder data;
        // The other tests call this file betarol.mdb. On a file system that tells case apart, the
        // name as typed here matches only if open searches the folder without regard to case.
        auto db = Database::open(QStringLiteral("Betarol.MDB"), data.path());
        QVERIFY(db->hasTable(QStringLiteral("Cikkszám")));
        QVERIFY(db->hasTable(QStringLiteral("Beraktar"))); // table names without regard to case
    }

    void nullAndEmptyTextStayDistinct()
    {
        testing::DataFolder data;
        auto db = data.open(QStringLiteral("kitarol.mdb"));
        // QString() is null in Qt's own sense and the "" of the next insert is not, yet both must
        // be stored as the same empty text. Only the invalid QVariant stands for Null.
        db->execute(QStringLiteral("INSERT INTO \"Címzett\" (\"CimNev\", \"CimSzekhely\") VALUES (?, ?)"),
                    {QString(), QVariant()});
        db->execute(QStringLiteral("INSERT INTO \"Címzett\" (\"CimNev\", \"CimSzekhely\") VALUES (?, ?)"),
                    {QStringLiteral(""), QVariant()});
        // If CimNev were Null, the comparison with '' would itself give Null, which toInt turns
        // into 0, so both of the first two columns would show the mistake.
        const auto rows = db->query(QStringLiteral(
            "SELECT \"CimNev\" IS NULL, \"CimNev\" = '', \"CimSzekhely\" IS NULL FROM \"Címzett\" ORDER BY rowid"));
        QCOMPARE(rows.size(), 2);
        for (const auto& r : rows) {
            QCOMPARE(r.at(0).toInt(), 0); // an empty QString is the empty text
            QCOMPARE(r.at(1).toInt(), 1);
            QCOMPARE(r.at(2).toInt(), 1); // an invalid QVariant is Null
        }
    }

    void collationIsHungarianAndCaseInsensitive_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        // The sign is seen from `a`: -1 puts `a` first. The test compares the number itself, so
        // compareHu has to return exactly -1, 0 or 1.
        QTest::addColumn<int>("expected");
        QTest::newRow("capitals equal") << "KOVÁCS" << "kovács" << 0;
        QTest::newRow("accents differ") << "kovacs" << "kovács" << -1;
        QTest::newRow("a before á before b") << "á" << "b" << -1;
        // Compared letter by letter, u comes after s and the result would be 1. It is -1 only when
        // "cs" counts as one letter that follows c.
        QTest::newRow("cs after c") << "cukor" << "csiga" << -1;
        // If ö were sorted as a mere variant of o, the second letters would decide, r after k, and
        // give 1. The result -1 needs ö to be a letter of its own.
        QTest::newRow("ö after o") << "ország" << "ökör" << -1;
        QTest::newRow("sz after s") << "sült" << "szép" << -1;
        QTest::newRow("ö and ő one letter") << "ÖT" << "őz" << -1;
    }

    void collationIsHungarianAndCaseInsensitive()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(int, expected);
        QCOMPARE(db::compareHu(a, b), expected);
        // Swapping the arguments must flip the sign. SQLite relies on this symmetry when it sorts
        // and searches indexes, and a collation without it gives wrong results.
        QCOMPARE(db::compareHu(b, a), -expected);

        // The same comparison inside SQL, through the collation of the columns.
        testing::DataFolder data;
        auto db = data.open(QStringLiteral("kitarol.mdb"));
        db->execute(QStringLiteral("INSERT INTO \"Címzett\" (\"CimNev\") VALUES (?)"), {a});
        // The column on the left of the equals sign supplies the collation. With "KOVÁCS" stored
        // and "kovács" sought the count is 1; for a pair that differs in either direction it is 0,
        // so this part checks equality and not order.
        const int found = db->scalar(QStringLiteral("SELECT count(*) FROM \"Címzett\" WHERE \"CimNev\" = ?"), {b}).toInt();
        QCOMPARE(found, expected == 0 ? 1 : 0);
    }

    // SQLite's own LIKE has % and _ as wildcards and ignores case for ASCII letters only. The
    // patterns here use * for a run of characters and ? for one, and they ignore the case of
    // accented letters as well.
    void sqlLikeUsesTheOriginalPatterns()
    {
        testing::DataFolder data;
        auto db = data.open(QStringLiteral("kitarol.mdb"));
        for (const QString& n : {QStringLiteral("ÁRPÁD Kft"), QStringLiteral("Arpad Bt"), QStringLiteral("50% kedvezmény")})
            db->execute(QStringLiteral("INSERT INTO \"Címzett\" (\"CimNev\") VALUES (?)"), {n});
        auto count = [&](const QString& pattern) {
            return db->scalar(QStringLiteral("SELECT count(*) FROM \"Címzett\" WHERE \"CimNev\" LIKE ?"), {pattern}).toInt();
        };
        // Matches "ÁRPÁD Kft" but not "Arpad Bt": case is ignored, the accent is not.
        QCOMPARE(count(QStringLiteral("árp*")), 1);
        // The ? takes the Á of "ÁRPÁD" and the a of "Arpad", so both names match and the third
        // text does not.
        QCOMPARE(count(QStringLiteral("*p?d*")), 2);
        QCOMPARE(count(QStringLiteral("50%*")), 1);
        QCOMPARE(count(QStringLiteral("%")), 0);   // "%" is no wildcard
        QCOMPARE(count(QStringLiteral("[a*")), 0); // malformed: matches nothing, no error
    }

    void lastIsAnAggregate()
    {
        testing::DataFolder data;
        auto db = data.open(QStringLiteral("kitarol.mdb"));
        for (const QString& n : {QStringLiteral("első"), QStringLiteral("második"), QStringLiteral("utolsó")})
            db->execute(QStringLiteral("INSERT INTO \"Címzett\" (\"CimNev\") VALUES (?)"), {n});
        // The order is set in a subquery because LAST takes the row that reaches it last; an ORDER
        // BY on the outer SELECT would sort just the single result row.
        QCOMPARE(db->scalar(QStringLiteral("SELECT LAST(\"CimNev\") FROM (SELECT \"CimNev\" FROM \"Címzett\" ORDER BY rowid)")).toString(),
                 QStringLiteral("utolsó"));
    }

    // LAST, FIRST_BY and LAST_BY keep a group's value of any kind as it was:
    // a whole number, a real, texts short and long (one replacing a longer
    // or a shorter one), the empty text apart from Null, a blob.
    void groupAggregatesKeepEveryKindOfValue_data()
    {
        QTest::addColumn<QVariantList>("values"); // the group's rows, in key order: the first, the middle, the last
        const QString hosszu(300, QLatin1Char('h')), hosszabb(900, QLatin1Char('H'));
        // The values are qlonglong because the test also compares type ids with what is read back.
        // The last one, 1099511627776, does not fit in 32 bits, so a narrowed copy would show.
        QTest::newRow("whole numbers") << QVariantList{qlonglong(1), qlonglong(-7), qlonglong(1) << 40};
        QTest::newRow("reals") << QVariantList{2.5, -1e300, 0.125};
        QTest::newRow("short texts") << QVariantList{QStringLiteral("első"), QStringLiteral("Őrlő"), QStringLiteral("ékszíj")};
        QTest::newRow("a long text, a longer, a short") << QVariantList{hosszu, hosszabb, QStringLiteral("rövid")};
        QTest::newRow("a short text, a long, a longer") << QVariantList{QStringLiteral("rövid"), hosszu, hosszabb};
        QTest::newRow("the empty text and Null")
            << QVariantList{QString(QLatin1String("")), QVariant(), QString(QLatin1String(""))};
        // The length 3 is given because the bytes begin with a zero, where a plain C string would
        // end. The last value is Null, which must be returned as it is and not passed over in
        // favour of the long text before it.
        QTest::newRow("mixed kinds") << QVariantList{QByteArray("\x00\x01\xff", 3), hosszu, QVariant()};
    }
    void groupAggregatesKeepEveryKindOfValue()
    {
        QFETCH(QVariantList, values);
        testing::DataFolder data;
        auto db = data.open(QStringLiteral("kitarol.mdb"));
        // Two groups, each read in the order middle, last, first: LAST takes
        // the row read last, FIRST_BY and LAST_BY the lowest and highest key.
        const QString sql = QStringLiteral(
            "SELECT first_by(k, x), last_by(k, x), last(x) FROM (SELECT 1 AS g, 2 AS k, ?2 AS x UNION ALL SELECT 1, 3, ?3"
            " UNION ALL SELECT 1, 1, ?1 UNION ALL SELECT 2, 5, ?1 UNION ALL SELECT 2, 4, ?3) GROUP BY g ORDER BY g");
        // The numbered parameters let one statement use the three values several times, so each
        // value serves in both groups.
        const auto rows = db->query(sql, values);
        QCOMPARE(rows.size(), 2);
        // In group 1 the keys come as 2, 3, 1: the lowest holds the first value, the highest the
        // last, and the row read last is key 1, the first value again. In group 2 they come as 5,
        // 4, which gives last, first, last. The middle value is expected nowhere, so an aggregate
        // that fails to replace it is caught.
        const QList<QVariantList> vart{{values.at(0), values.at(2), values.at(0)}, {values.at(2), values.at(0), values.at(2)}};
        for (int g = 0; g < 2; ++g)
            for (int a = 0; a < 3; ++a) {
                QCOMPARE(rows.at(g).at(a), vart.at(g).at(a));
                // QVariant compares numbers of different types by value, so 1 and 1.0 would pass
                // as equal; the type has to be checked apart, and so does Null below.
                QCOMPARE(rows.at(g).at(a).typeId(), vart.at(g).at(a).typeId());
                QCOMPARE(rows.at(g).at(a).isNull(), vart.at(g).at(a).isNull());
            }
    }

    void writeMeetingAnotherWorkstationsLockFailsAndChangesNothing()
    {
        testing::DataFolder data;
        auto mine = data.open(QStringLiteral("kitarol.mdb"));
        auto other = data.open(QStringLiteral("kitarol.mdb"));
        // No transaction is open on this connection, so the row is committed at once and is there
        // for the other connection to update.
        mine->execute(QStringLiteral("INSERT INTO \"Címzett\" (\"CimNev\") VALUES ('régi')"));

        other->begin(); // the other workstation holds a write transaction
        other->execute(QStringLiteral("UPDATE \"Címzett\" SET \"CimSzekhely\" = 'Pécs'"));
        QElapsedTimer timer;
        timer.start();
        try {
            mine->execute(QStringLiteral("UPDATE \"Címzett\" SET \"CimNev\" = 'új'"));
            QFAIL("the write went through a lock");
        } catch (const DbError& e) {
            QCOMPARE(e.kind(), DbError::Kind::WriteFailed);
        }
        // The bound grows with the layer's own busy timeout and leaves room for several waits, so
        // it catches a write that hangs without fixing the exact delay.
        QVERIFY(timer.elapsed() < 5 * Database::busyTimeoutMs() + 1000);
        // The rollback comes before the reads, so they show the file with neither write in it: the
        // name is still the old one, and the town set by the other connection is Null again.
        other->rollback();
        QCOMPARE(mine->scalar(QStringLiteral("SELECT \"CimNev\" FROM \"Címzett\"")).toString(), QStringLiteral("régi"));
        QVERIFY(mine->scalar(QStringLiteral("SELECT \"CimSzekhely\" FROM \"Címzett\"")).isNull());
    }

    void overLongTextIsASaveFailureNotACut()
    {
        testing::DataFolder data;
        auto db = data.open(QStringLiteral("regiszt.mdb"));
        try {
            // SQLite does not enforce a declared column length and would by itself store all 26
            // characters, so the refusal must come from a rule added to the database.
            db->execute(QStringLiteral("INSERT INTO \"Users\" (\"Felhasználó\") VALUES (?)"), {QString(26, QLatin1Char('x'))});
            QFAIL("stored");
        } catch (const DbError& e) {
            QCOMPARE(e.kind(), DbError::Kind::WriteFailed);
        }
        QCOMPARE(data.count(QStringLiteral("regiszt.mdb"), QStringLiteral("Users")), 0);
    }

    void transactionRollsBackEveryStatement()
    {
        testing::DataFolder data;
        auto db = data.open(QStringLiteral("kitarol.mdb"));
        try {
            db::WriteTransaction tx(*db);
            db->execute(QStringLiteral("INSERT INTO \"Címzett\" (\"CimNev\") VALUES ('a')"));
            // This insert throws before commit is reached. Leaving the block destroys `tx`
            // uncommitted, and that has to undo the first insert, which was valid on its own.
            db->execute(QStringLiteral("INSERT INTO \"Címzett\" (\"CimNev\") VALUES (?)"), {QString(500, QLatin1Char('y'))});
            tx.commit();
            QFAIL("committed");
        } catch (const DbError&) {
        }
        QCOMPARE(data.count(QStringLiteral("kitarol.mdb"), QStringLiteral("Címzett")), 0);
    }

    // A row id once handed out is never handed out again, whoever adds the
    // row and however the rows before it went: the program reads the new
    // row's id as SQLite gives it, no stand-in row is left behind, and a row
    // added with an id of its own keeps it only above every id handed out.
    // Steps: "+" a row added (its id checked against the next number of
    // `ids`), "-N" the row N deleted, "-*" every row deleted, "=N" a row
    // added with the id N, "!N" the same refused.
    void rowIdsAreNeverHandedOutTwice_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QList<qint64>>("added"); // the ids the "+" steps get, in order
        QTest::addColumn<QList<qint64>>("rows");  // the table's rows afterwards
        // Each case starts from rows 1, 2 and 3. SQLite's plain rule is the highest present id
        // plus one, which would give 3 a second time here; the expected id is 4.
        QTest::newRow("top row deleted") << QStringList{"-3", "+", "+"} << QList<qint64>{4, 5} << QList<qint64>{1, 2, 4, 5};
        QTest::newRow("top rows deleted one by one") << QStringList{"-3", "-2", "+"} << QList<qint64>{4} << QList<qint64>{1, 4};
        // With the table empty, the plain rule would start again from 1.
        QTest::newRow("all rows deleted at once") << QStringList{"-*", "+", "+"} << QList<qint64>{4, 5} << QList<qint64>{4, 5};
        QTest::newRow("a row below deleted") << QStringList{"-2", "+"} << QList<qint64>{4} << QList<qint64>{1, 3, 4};
        // The first "+" gets 4, and then 4 and 2 are deleted, leaving row 1. The next "+" still
        // gets 5, since 4 has been used.
        QTest::newRow("deleted, added, deleted again") << QStringList{"-3", "+", "-4", "-2", "+"} << QList<qint64>{4, 5}
                                                       << QList<qint64>{1, 5};
        // Row 2 is gone and its number is free in the table, but 3 was handed out before, so 2 is
        // refused; the refused insert uses up no number and the next row gets 4.
        QTest::newRow("an own id below the handed-out one") << QStringList{"-3", "-2", "!2", "+"} << QList<qint64>{4}
                                                            << QList<qint64>{1, 4};
        QTest::newRow("an own id of a row below the top") << QStringList{"-2", "!2", "+"} << QList<qint64>{4}
                                                          << QList<qint64>{1, 3, 4};
        // An accepted id of its own raises the mark: after 7 the next row gets 8, and 4 to 6 are
        // left out.
        QTest::newRow("an own id above it") << QStringList{"-3", "=7", "+"} << QList<qint64>{8} << QList<qint64>{1, 2, 7, 8};
        QTest::newRow("the handed-out id itself") << QStringList{"-3", "!3", "+"} << QList<qint64>{4} << QList<qint64>{1, 2, 4};
    }
    void rowIdsAreNeverHandedOutTwice()
    {
        QFETCH(QStringList, steps);
        QFETCH(QList<qint64>, added);
        QFETCH(QList<qint64>, rows);
        testing::DataFolder data;
        auto db = data.open(QStringLiteral("kitarol.mdb"));
        // Deleting through a second connection means that `db` cannot learn of the deletion from
        // its own statements.
        auto other = data.open(QStringLiteral("kitarol.mdb")); // another workstation deletes
        const QString add = QStringLiteral("INSERT INTO \"Címzett\" (\"CimNev\") VALUES ('új')");
        for (int i = 0; i < 3; ++i)
            db->execute(add);
        QList<qint64> got;
        for (const QString& s : steps) {
            const QString n = s.mid(1);
            if (s == QLatin1String("+")) {
                db->execute(add);
                // Read straight after the insert, before a further insert on this connection can
                // change it.
                got.append(db->lastInsertRowid());
            } else if (s == QLatin1String("-*")) {
                other->execute(QStringLiteral("DELETE FROM \"Címzett\""));
            } else if (s.startsWith(u'-')) {
                other->execute(QStringLiteral("DELETE FROM \"Címzett\" WHERE rowid = ?"), {n.toLongLong()});
            } else {
                const QString own = QStringLiteral("INSERT INTO \"Címzett\" (rowid, \"CimNev\") VALUES (?, 'saját')");
                if (s.startsWith(u'='))
                    db->execute(own, {n.toLongLong()});
                else
                    QVERIFY_THROWS_EXCEPTION(DbError, db->execute(own, {n.toLongLong()}));
            }
        }
        QCOMPARE(got, added);
        QList<qint64> left;
        // Every insert in this test gives CimNev a text, so a Null name would betray a row that
        // the steps did not add.
        for (const auto& r : db->query(QStringLiteral("SELECT rowid, \"CimNev\" FROM \"Címzett\" ORDER BY rowid"))) {
            left.append(r.at(0).toLongLong());
            QVERIFY(!r.at(1).isNull()); // no stand-in
        }
        QCOMPARE(left, rows);
    }

    void linksOutliveTheConnectionAndNeverCreateFiles()
    {
        testing::DataFolder data;
        // A second folder with its own copy of betarol.mdb, so that a row written through the link
        // can be told from one written to the data folder's file of the same name.
        QTemporaryDir program;
        QVERIFY(QFile::copy(data.file(QStringLiteral("betarol.mdb")), QDir(program.path()).filePath(QStringLiteral("betarol.mdb"))));
        const QString connect = QStringLiteral(";DATABASE=") + program.path() + QStringLiteral("/betarol.mdb");
        {
            // The inner block drops `fo` after linking and writing, so the next open has to find
            // the link stored in the file.
            auto fo = data.open(QStringLiteral("polvex.qxb"));
            fo->createLink(QStringLiteral("Cikkszám"), QStringLiteral("Cikkszám"), connect);
            fo->execute(QStringLiteral("INSERT INTO \"Cikkszám\" (\"megnevezés\") VALUES ('csavar')"));
        }
        auto fo = data.open(QStringLiteral("polvex.qxb"));
        QVERIFY(fo->link(QStringLiteral("cikkszám")).has_value() || fo->link(QStringLiteral("Cikkszám")).has_value());
        QCOMPARE(fo->scalar(QStringLiteral("SELECT \"megnevezés\" FROM \"Cikkszám\"")).toString(), QStringLiteral("csavar"));
        // The row landed in the linked file, not in the data folder's copy.
        QCOMPARE(Database::open(QStringLiteral("betarol.mdb"), program.path())
                     ->scalar(QStringLiteral("SELECT count(*) FROM \"Cikkszám\"")).toInt(), 1);
        QCOMPARE(data.count(QStringLiteral("betarol.mdb"), QStringLiteral("Cikkszám")), 0);

        // A file opened read-only, as one from outside is, follows none of its links.
        auto readOnly = Database::open(QStringLiteral("polvex.qxb"), data.path(), Database::Mode::ReadOnly);
        QVERIFY(!readOnly->hasTable(QStringLiteral("Cikkszám")));

        // A link to a missing file is refused and the file is not created.
        const QString missing = QStringLiteral(";DATABASE=") + program.path() + QStringLiteral("/kitarol.mdb");
        // The data folder has a kitarol.mdb and the program folder has none, so a link that fell
        // back to the file of the same name would be noticed here.
        QVERIFY_THROWS_EXCEPTION(DbError, fo->createLink(QStringLiteral("Címzett"), QStringLiteral("Címzett"), missing));
        QVERIFY(!QFileInfo::exists(QDir(program.path()).filePath(QStringLiteral("kitarol.mdb"))));
        // The refused link must leave no entry behind either, or later openings would find a link
        // with no file.
        QVERIFY(!fo->link(QStringLiteral("Címzett")));
    }
};

// Sets up a QCoreApplication, so these tests run without a display.
QTEST_GUILESS_MAIN(TestDatabase)
#include "tst_database.moc"
