// The fresh database files: tables where the code looks for them, the
// columns that code reads by position, the shipped rows, and the collation
// of every text column.
#include "DataFolder.h"
#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "platform/db/RowIds.h"

#include <QtTest>
#include <sqlite3.h>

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

    // Every table of the program's own files hands out no row id twice: the
    // id of a deleted top row goes to no other row. The exchange file, which
    // comes from outside, holds its table alone.
    void everyTableKeepsItsRowIds()
    {
        testing::DataFolder data;
        int checked = 0;
        for (const QString& file : QDir(data.path()).entryList({QStringLiteral("*.mdb"), QStringLiteral("*.qxb")}, QDir::Files)) {
            auto db = data.open(file);
            if (file == QLatin1String("ZirInterface.qxb")) {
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
        QVERIFY(checked > 30);
    }
};

QTEST_GUILESS_MAIN(TestSchema)
#include "tst_schema.moc"
