// The fresh database files: tables where the code looks for them, the
// columns that code reads by position, the shipped rows, and the collation
// of every text column.
#include "DataFolder.h"
#include "SqliteShell.h"
#include "app/SorazonositoVedelem.h"
#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "platform/db/RowIds.h"
#include "shell/ProgramAdatbazisai.h"

#include <QDir>
#include <QtTest>
#include <limits>
#include <sqlite3.h>

Q_DECLARE_METATYPE(testing::DataFolder::Vedelem)

class TestSchema : public QObject {
    Q_OBJECT

private slots:
    void tablesLieInTheirFiles_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QStringList>("tables");
        QTest::newRow("polvex.qxb") << "polvex.qxb" << QStringList{"BEVET", "KIVET", "BeveteliBizonylat", "KiveteliBizonylat", "TorzsJogcimek", "MennyisegiEgyseg", "MegrendelesBE", "MegrendelesKI", "GyartasMunkalap", "GyartasMunkalapNyom", "LELTAR"};
        QTest::newRow("betarol.mdb") << "betarol.mdb" << QStringList{"Cikkszám", "beraktar", "Bettorzs", "Orszagjel", "Vámtarifaszám", "DevizaKeresk"};
        QTest::newRow("kitarol.mdb") << "kitarol.mdb" << QStringList{"Címzett"};
        QTest::newRow("regiszt.mdb") << "regiszt.mdb" << QStringList{"Users", "Regisztrálás", "SzervizParameter"};
        QTest::newRow("parameter.mdb") << "parameter.mdb" << QStringList{"EmblemaPath", "Nyomtat", "Nyelv", "Valutavalto"};
        QTest::newRow("lszamla.mdb") << "lszamla.mdb" << QStringList{"SZAMLA", "ATUTAL", "SZALLITO", "UTANVET", "NYUGTA", "SZAMLAHE", "SZAMLAH", "ATUTALH", "SZALLITOH", "UTANVETH", "NYUGTAH", "SZAMLAHEH"};
        QTest::newRow("ZirInterface.qxb") << "ZirInterface.qxb" << QStringList{"KIVETAtadas"};
    }

    void tablesLieInTheirFiles()
    {
        QFETCH(QString, file);
        QFETCH(QStringList, tables);
        testing::DataFolder data;
        auto db = data.open(file);
        for (const QString& t : tables)
            QVERIFY2(db->hasTable(t), qPrintable(file + QLatin1Char(' ') + t));
    }

    // The start knows a file of the program by the tables that the program
    // keeps in it: every table of its fresh copy but those the database
    // layer makes of itself. Each fresh copy is known as the program's.
    void theProgramKnowsItsFilesByTheirTables()
    {
        testing::DataFolder data;
        for (const polvex::ProgramFajl& f : polvex::programFajlok()) {
            auto db = data.open(f.nev);
            QStringList friss = db->tableNames();
            friss.removeAll(QLatin1String(db::rowIdTableName));
            friss.removeAll(QLatin1String(db::linkTableName));
            QStringList ismert = f.tablak;
            friss.sort();
            ismert.sort();
            QCOMPARE(ismert, friss);
            QVERIFY2(polvex::ProgramAdatbazisa(*db), qPrintable(f.nev));
        }
    }

    void columnsReadByPosition_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("table");
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("column");
        const QList<QPair<int, QString>> receipt{{0, "MEGNEVEZES"}, {3, "MENNYISEG"}, {4, "MENNY_EGYS"}, {17, "BEDATUM"}, {22, "Cikkszám"}, {43, "Jogcím"}, {44, "GyártásID"}};
        for (const auto& [p, c] : receipt)
            QTest::addRow("BEVET %d", p) << "polvex.qxb" << "BEVET" << p << c;
        const QList<QPair<int, QString>> issue{{0, "MEGNEVEZES"}, {3, "MENNYISEG"}, {4, "MENNY_EGYS"}, {18, "KIDATUM"}, {20, "Cikkszám"}, {50, "Jogcím"}, {51, "GyártásID"}};
        for (const auto& [p, c] : issue)
            QTest::addRow("KIVET %d", p) << "polvex.qxb" << "KIVET" << p << c;
        QTest::newRow("tariff description at 24") << "betarol.mdb" << "Vámtarifaszám" << 24 << "Tarifálismegnevezés";
    }

    void columnsReadByPosition()
    {
        QFETCH(QString, file);
        QFETCH(QString, table);
        QFETCH(int, position);
        QFETCH(QString, column);
        testing::DataFolder data;
        const auto db = data.open(file);
        const auto& t = db->table(table);
        QVERIFY(position < t.columns.size());
        QCOMPARE(t.columns.at(position).name, column);
    }

    // The tables that code relies on as a whole, each column in its place
    // and nothing more: the article table's 89 columns (0 to 38 shown in this
    // order, the data sheet reading 0 to 31 by position, the 24 named ones
    // further on, the article import copying all 89 by position), the
    // recipients (the issue window's list shows its 18 columns by position),
    // the users and the audit log.
    void wholeLayouts_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("table");
        QTest::addColumn<QStringList>("positions"); // from position 0 on
        QTest::addColumn<QStringList>("further");   // by name, after them
        QTest::addColumn<int>("count");
        QTest::newRow("Cikkszám") << "betarol.mdb" << "Cikkszám"
            << QStringList{"cikkszám", "megnevezés", "vámtarifaszám", "mennyiségi egység", "hiba", "tarifális megnevezés", "flag", "NettoSuly", "ErzekenyAru", "ARUCSOPORT", "NETTO", "AFA", "MENNYISEG", "BRUTTO", "GYARISZAM", "GARANCIALE", "JOVEDEKADO", "FOGYASZTOA", "GONGYOLEG", "SZJ", "PENZNEM", "TAM", "BESZNETTO", "ARRESSZAZA", "MEGJEGYZES", "ARUKOD", "BruttoSuly", "KulonosMennyiseg", "KulonosMertekegys", "GaranciaKezd", "Származó", "KulonosMertekegyseg", "Tárhely1", "Tárhely2", "Tárhely3", "GarancialevélSzáma", "FotoPath", "VevoNeve", "VevoRecordID"}
            << QStringList{"Vonalkód", "Árfolyam", "NettoDevizaEgységár", "BruttoDevizaEgységár", "Devizanem", "KVTDAdónemKód", "KVTDKedvezmény", "TermékdíjKód", "TermékdijTételDeviza", "TermékdíjTétel", "CSKID", "EgységnyiSúly", "KedvezménySzázalék", "KVTDMentesség", "MentességMértékeSzázalék", "CsomagolásaVan", "CsomagolóAnyag", "NAVJelleg", "NAVKozvetitettSzolg", "NAVBetetdijJellegu", "NAVAtvallalas", "NAVAtvallaltOsszeg", "NAVTermekaram", "NAVVisszaigenylesRaktar"}
            << 89;
        QTest::newRow("Címzett") << "kitarol.mdb" << "Címzett"
            << QStringList{"CimNev", "CimIrszam", "CimSzekhely", "CimCim", "CimTelefon", "CimFax", "CimMobil", "CimAdoszam", "CimSzamlaszam", "recordID", "Kapcsolattartó", "CimOrszag", "SzamlazasSzekhelye", "SzamlazasIrszama", "SzamlazasCime", "VevoKodja", "JOVEDEKENG", "ETK_SZAM"}
            << QStringList{} << 18;
        QTest::newRow("Users") << "regiszt.mdb" << "Users"
            << QStringList{"Felhasználó", "Jelszó", "JogosultságiSzint", "Eredet", "Dátum"} << QStringList{} << 5;
        QTest::newRow("Regisztrálás") << "regiszt.mdb" << "Regisztrálás"
            << QStringList{"Felhasználó", "Jelszó", "AkcióDátuma", "AkcióIdeje", "Akció", "Path", "JogosultságiSzint", "rekordID", "Számlaszám", "OkmányTipus"}
            << QStringList{} << 10;
    }
    void wholeLayouts()
    {
        QFETCH(QString, file);
        QFETCH(QString, table);
        QFETCH(QStringList, positions);
        QFETCH(QStringList, further);
        QFETCH(int, count);
        testing::DataFolder data;
        const auto db = data.open(file);
        QStringList names;
        for (const auto& c : db->table(table).columns)
            names.append(c.name);
        QCOMPARE(names.mid(0, positions.size()), positions);
        const QStringList rest = names.mid(positions.size());
        for (const QString& f : further)
            QVERIFY2(rest.contains(f), qPrintable(f));
        QCOMPARE(names.size(), count);
    }

    void exchangeColumnsAreIssueColumns()
    {
        // The exchange copies by column name: every exchanged column of an
        // issue line has its place, of the same kind, in the exchange table.
        testing::DataFolder data;
        const auto fo = data.open(QStringLiteral("polvex.qxb"));
        const auto zir = data.open(QStringLiteral("ZirInterface.qxb"));
        const auto& kivet = fo->table(QStringLiteral("KIVET"));
        const auto& atadas = zir->table(QStringLiteral("KIVETAtadas"));
        for (const QString c : {"MEGNEVEZES", "ARUKOD", "GKTIPUS", "MENNYISEG", "MENNY_EGYS", "NETTO", "AFA", "BRUTTO", "POLCSZAM", "ITJ", "BESZERZAR", "AFABESZ", "ARRES", "Cikkszám", "Devizanem", "NettoDevizaEgységár", "BruttoDevizaEgységár", "Árfolyam", "EgységnyiSúly", "TermékdíjTétel", "TermékdijTételDeviza", "TermékdíjKód", "KedvezménySzázalék", "KVTDMentesség", "MentességMértékeSzázalék", "CsomagolásaVan", "CSKID", "CsomagolóAnyag", "KVTDAdónemKód", "KVTDKedvezmény"}) {
            const int k = kivet.indexOf(c), a = atadas.indexOf(c);
            QVERIFY2(k >= 0 && a >= 0, qPrintable(QString(c)));
            QCOMPARE(int(atadas.columns.at(a).kind), int(kivet.columns.at(k).kind));
        }
    }

    void shippedRows()
    {
        testing::DataFolder data;
        QVERIFY(data.count(QStringLiteral("betarol.mdb"), QStringLiteral("Orszagjel")) >= 249);
        auto betarol = data.open(QStringLiteral("betarol.mdb"));
        const auto hu = betarol->query(QStringLiteral("SELECT * FROM \"Orszagjel\""));
        bool found = false;
        for (const auto& r : hu)
            found = found || (r.at(0).toString() == QLatin1String("HU") && r.at(1).toString() == QStringLiteral("Magyarország"));
        QVERIFY(found);
        auto regiszt = data.open(QStringLiteral("regiszt.mdb"));
        QVERIFY(regiszt->scalar(QStringLiteral("SELECT \"RaklapSuly\" FROM \"SzervizParameter\"")).toDouble() > 0);
        QCOMPARE(data.count(QStringLiteral("regiszt.mdb"), QStringLiteral("Users")), 0);
    }

    void everyTextColumnUsesTheHungarianCollation()
    {
        testing::DataFolder data;
        int checked = 0;
        for (const QString& file : QDir(data.path()).entryList({QStringLiteral("*.mdb"), QStringLiteral("*.qxb")}, QDir::Files)) {
            auto db = data.open(file);
            for (const QString& table : db->tableNames()) {
                // The links, and the notes of the row ids, which name tables
                // exactly, so that the triggers need no collation.
                if (table == QLatin1String("Csatolasok") || table == QLatin1String(db::rowIdTableName))
                    continue;
                for (const auto& c : db->table(table).columns) {
                    if (c.kind != db::ColumnKind::Text)
                        continue;
                    const char* type = nullptr;
                    const char* coll = nullptr;
                    int notNull = 0, pk = 0, autoinc = 0;
                    QCOMPARE(sqlite3_table_column_metadata(db->handle(), "main", table.toUtf8().constData(),
                                                           c.name.toUtf8().constData(), &type, &coll, &notNull, &pk, &autoinc),
                             SQLITE_OK);
                    QVERIFY2(QByteArray(coll) == "HU", qPrintable(file + QLatin1Char(' ') + table + QLatin1Char('.') + c.name));
                    ++checked;
                }
            }
        }
        QVERIFY(checked > 300);
    }

    // Every table of the files the program writes hands out no row id
    // twice: the id of a deleted top row goes to no other row. The exchange
    // file, which comes from outside, holds its table alone, and the
    // invoicing program's file, which the program only reads, is as that
    // program makes it.
    void everyTableKeepsItsRowIds()
    {
        testing::DataFolder data;
        int checked = 0;
        for (const QString& file : QDir(data.path()).entryList({QStringLiteral("*.mdb"), QStringLiteral("*.qxb")}, QDir::Files)) {
            auto db = data.open(file);
            if (file == QLatin1String("ZirInterface.qxb") || file == QLatin1String("lszamla.mdb")) {
                QCOMPARE(db->scalar(QStringLiteral("SELECT count(*) FROM sqlite_schema WHERE type <> 'table'")).toInt(), 0);
                continue;
            }
            for (const QString& table : db->tableNames()) {
                if (table == QLatin1String(db::rowIdTableName))
                    continue;
                const QString t = db::quoteIdentifier(table);
                db->execute(QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(t));
                const qint64 top = db->lastInsertRowid();
                db->execute(QStringLiteral("DELETE FROM %1 WHERE rowid = ?").arg(t), {top});
                db->execute(QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(t));
                QVERIFY2(db->lastInsertRowid() > top, qPrintable(file + QLatin1Char(' ') + table));
                ++checked;
            }
        }
        QVERIFY(checked > 20);
    }

    // The guard against another writer as the sqlite3 shell writes: rows 1
    // to 5 of which 5 (the top, noted) and 2 (below the top) were deleted.
    // A row put at an id handed out (over a row, at the noted id, at a
    // deleted one, at a negative one, by INSERT OR REPLACE or by moving a
    // row) is refused and the rows stay; a row above every id handed out
    // keeps its id; a row that SQLite numbers takes the id after the note,
    // and with the table of notes edited by hand to name a stand-in at row
    // 1, row 1 stays.
    void theGuardRefusesARowAtAnIdHandedOut_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<bool>("refused");
        QTest::addColumn<QList<qint64>>("rows"); // afterwards
        const QString replace = QStringLiteral("INSERT OR REPLACE INTO \"Címzett\" (rowid, \"CimNev\") VALUES (%1, 'x')");
        const QList<qint64> as{1, 3, 4};
        QTest::newRow("INSERT OR REPLACE at the noted id") << replace.arg(5) << true << as;
        QTest::newRow("INSERT OR REPLACE over the top row") << replace.arg(4) << true << as;
        QTest::newRow("INSERT OR REPLACE over a row below it") << replace.arg(3) << true << as;
        QTest::newRow("INSERT at a deleted id below the top")
            << QStringLiteral("INSERT INTO \"Címzett\" (rowid, \"CimNev\") VALUES (2, 'x')") << true << as;
        QTest::newRow("a row moved to a deleted id") << QStringLiteral("UPDATE \"Címzett\" SET rowid = 2 WHERE rowid = 4")
                                                    << true << as;
        QTest::newRow("a row moved by its oid") << QStringLiteral("UPDATE \"Címzett\" SET oid = 5 WHERE rowid = 4") << true
                                               << as;
        QTest::newRow("INSERT at a negative id") << QStringLiteral("INSERT INTO \"Címzett\" (rowid, \"CimNev\") VALUES (-5, 'x')")
                                                << true << as;
        QTest::newRow("INSERT at the id -1") << QStringLiteral("INSERT INTO \"Címzett\" (rowid, \"CimNev\") VALUES (-1, 'x')")
                                            << true << as;
        QTest::newRow("INSERT OR REPLACE at a negative id") << replace.arg(-3) << true << as;
        QTest::newRow("a row at an id above every one") << replace.arg(7) << false << QList<qint64>{1, 3, 4, 7};
        QTest::newRow("a row numbered by SQLite") << QStringLiteral("INSERT INTO \"Címzett\" (\"CimNev\") VALUES ('x')")
                                                 << false << QList<qint64>{1, 3, 4, 6};
        QTest::newRow("a row numbered by SQLite, the notes edited by hand")
            << QStringLiteral("UPDATE \"Sorazonositok\" SET \"Legnagyobb\" = 1, \"Helytarto\" = 1; "
                              "INSERT INTO \"Címzett\" (\"CimNev\") VALUES ('x')")
            << false << QList<qint64>{1, 3, 4, 5};
        QTest::newRow("rows numbered by SQLite in one statement")
            << QStringLiteral("INSERT INTO \"Címzett\" (\"CimNev\") VALUES ('x'), ('y')") << false
            << QList<qint64>{1, 3, 4, 6, 7};
    }
    void theGuardRefusesARowAtAnIdHandedOut()
    {
        QFETCH(QString, sql);
        QFETCH(bool, refused);
        QFETCH(QList<qint64>, rows);
        testing::DataFolder data;
        auto db = data.open(QStringLiteral("kitarol.mdb"));
        db->executeScript(QStringLiteral("INSERT INTO \"Címzett\" (\"CimNev\") VALUES ('a'), ('b'), ('c'), ('d'), ('e'); "
                                         "DELETE FROM \"Címzett\" WHERE rowid IN (5, 2);"));
        bool refusedHere = false;
        try {
            db->executeScript(sql);
        } catch (const db::DbError&) {
            refusedHere = true;
        }
        QCOMPARE(refusedHere, refused);
        QList<qint64> left;
        for (const auto& r : db->query(QStringLiteral("SELECT rowid FROM \"Címzett\" ORDER BY rowid")))
            left.append(r.at(0).toLongLong());
        QCOMPARE(left, rows);
        // No stand-in is left, and the rows kept their names.
        QCOMPARE(data.count(QStringLiteral("kitarol.mdb"), QStringLiteral("Címzett"), QStringLiteral("\"CimNev\" IS NULL")), 0);
    }

    // Another program (the sqlite3 shell) puts a row at an id of its own
    // near the top (the highest id there is, the one below it, the first
    // above the bound a writer may give) into a table of each file the
    // program writes: on the fresh files, and on a folder whose files the
    // start brought the guard (the previous version's, those with its
    // earlier forms), it is refused, the table keeps its rows and the next
    // row that SQLite numbers follows the top one (near the top SQLite would
    // soon number every row at random). A folder the guard has not reached
    // takes it; an id at the bound itself is taken everywhere.
    void theGuardRefusesIdsNearTheTopFromAnotherProgram_data()
    {
        QTest::addColumn<QString>("fajl");
        QTest::addColumn<QString>("tabla");
        QTest::addColumn<testing::DataFolder::Vedelem>("vedelem");
        QTest::addColumn<bool>("felvetel"); // the start brings the guard
        QTest::addColumn<qint64>("azonosito");
        using V = testing::DataFolder::Vedelem;
        const std::pair<const char*, const char*> tablak[] = {{"polvex.qxb", "BEVET"},
                                                              {"betarol.mdb", "Cikkszám"},
                                                              {"kitarol.mdb", "Címzett"},
                                                              {"regiszt.mdb", "Regisztrálás"},
                                                              {"parameter.mdb", "Nyelv"}};
        const std::pair<const char*, qint64> azonositok[] = {{"the highest id", std::numeric_limits<qint64>::max()},
                                                             {"the id below it", std::numeric_limits<qint64>::max() - 1},
                                                             {"the first above the bound", db::highestOwnRowId + 1},
                                                             {"the bound", db::highestOwnRowId}};
        for (const auto& [fajl, tabla] : tablak) {
            for (const auto& [nev, azonosito] : azonositok) {
                const auto sor = [&](const char* mappa, V v, bool felvetel) {
                    QTest::addRow("%s %s, %s, %s", fajl, tabla, mappa, nev)
                        << QString::fromUtf8(fajl) << QString::fromUtf8(tabla) << v << felvetel << azonosito;
                };
                sor("fresh", V::Friss, false);
                sor("no guard, brought by the start", V::Nincs, true);
                sor("the guard's earlier form, brought by the start", V::Regi, true);
                sor("no guard", V::Nincs, false);
            }
        }
    }
    void theGuardRefusesIdsNearTheTopFromAnotherProgram()
    {
        QFETCH(QString, fajl);
        QFETCH(QString, tabla);
        QFETCH(testing::DataFolder::Vedelem, vedelem);
        QFETCH(bool, felvetel);
        QFETCH(qint64, azonosito);
        testing::DataFolder data;
        data.sorazonositok(vedelem);
        if (felvetel) {
            const QString elozo = QDir::currentPath();
            QDir::setCurrent(data.path());
            const bool mind = polvex::sorazonositokFelvetele();
            QDir::setCurrent(elozo);
            QVERIFY(mind);
        }
        const bool vedett = (vedelem == testing::DataFolder::Vedelem::Friss || felvetel) && azonosito > db::highestOwnRowId;
        const QString t = db::quoteIdentifier(tabla);
        qint64 felso = 0;
        {
            auto db = data.open(fajl);
            db->execute(QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(t));
            felso = db->lastInsertRowid();
        }
        const testing::ShellEredmeny e =
            testing::sqliteShell(data.file(fajl), QStringLiteral("INSERT INTO %1 (rowid) VALUES (%2);").arg(t).arg(azonosito));
        QVERIFY2(e.kod >= 0, qPrintable(e.hiba));
        QCOMPARE(e.kod != 0, vedett);
        if (vedett)
            QVERIFY2(e.hiba.contains(QStringLiteral("Ezt a sorazonosítót már kiadták egy sornak.")), qPrintable(e.hiba));
        else
            QVERIFY2(e.hiba.isEmpty(), qPrintable(e.hiba));
        auto db = data.open(fajl);
        QCOMPARE(db->scalar(QStringLiteral("SELECT count(*) FROM %1").arg(t)).toInt(), vedett ? 1 : 2);
        if (!vedett)
            return;
        db->execute(QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(t));
        QCOMPARE(db->lastInsertRowid(), felso + 1);
    }

    // A file without the guard (the previous version's), or with its
    // earlier form, gets it as it stands, its notes kept; a file that has it
    // is left as it is.
    void theGuardComesToAFileThatLacksIt_data()
    {
        QTest::addColumn<testing::DataFolder::Vedelem>("vedelem");
        QTest::newRow("fresh") << testing::DataFolder::Vedelem::Friss;
        QTest::newRow("the guard's earlier form") << testing::DataFolder::Vedelem::Regi;
        QTest::newRow("no guard") << testing::DataFolder::Vedelem::Nincs;
    }
    void theGuardComesToAFileThatLacksIt()
    {
        QFETCH(testing::DataFolder::Vedelem, vedelem);
        testing::DataFolder data;
        auto db = data.open(QStringLiteral("polvex.qxb"));
        db->execute(QStringLiteral("INSERT INTO \"BEVET\" (\"MEGNEVEZES\") VALUES ('a'), ('b')"));
        db->execute(QStringLiteral("DELETE FROM \"BEVET\" WHERE rowid = 2"));
        for (const QString& f : testing::DataFolder::vedettFajlok()) {
            testing::DataFolder::sorazonositok(*data.open(f), vedelem);
            auto d = data.open(f);
            // A file of no table but the notes has nothing that an earlier
            // form would guard otherwise.
            const bool csakJegyzetek = d->tableNames().size() <= 1;
            QCOMPARE(db::keepsRowIdsUnique(*d),
                     vedelem == testing::DataFolder::Vedelem::Friss || (csakJegyzetek && vedelem == testing::DataFolder::Vedelem::Regi));
            db::keepRowIdsUnique(*d);
            QVERIFY2(db::keepsRowIdsUnique(*d), qPrintable(f));
        }
        db->execute(QStringLiteral("INSERT INTO \"BEVET\" (\"MEGNEVEZES\") VALUES ('c')"));
        QCOMPARE(db->lastInsertRowid(), vedelem == testing::DataFolder::Vedelem::Nincs ? 2 : 3);
    }
};

QTEST_GUILESS_MAIN(TestSchema)
#include "tst_schema.moc"
