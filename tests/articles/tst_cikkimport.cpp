// "Adatimport számlázóból" of the article window, headless: the invoicing
// program's article table, in a folder of its own, copied position by
// position into new articles, in one transaction.
#include "CikkTeszt.h"
#include "articles/CikkImport.h"
#include "articles/cikkszamform.h"
#include "common/ZarolasKezeles.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThread>
#include <cstdio>
#include <sqlite3.h>

using namespace polvex;
using namespace cikkteszt;
using Answer = desktop::Prompts::Answer;

namespace {

const QString kEmlekezteto = QStringLiteral("Nulla készlettel (mennyiség) módosítsa az új cikket, majd bevételezzen!");
const QString kNincsAdatbazis = QStringLiteral("Nem található adatbázis a megadott számla útvonalon!");
const QString kHibaFelirat = QStringLiteral("ÁTHOZATAL HIBA A TÁBLÁBAN! ELLENŐRZÉS KELL!");

// The invoicing program's folder: a copy of the fresh article file, its name
// in capitals, holding the rows a case puts in.
struct Szamlazo {
    QTemporaryDir mappa;
    std::shared_ptr<db::Database> db;

    explicit Szamlazo(bool wal = false)
    {
        const QString fajl = mappa.filePath(QStringLiteral("BETAROL.MDB"));
        QFile::copy(QDir(testing::DataFolder::freshFolder()).filePath(QStringLiteral("betarol.mdb")), fajl);
        QFile::setPermissions(fajl, QFile::ReadOwner | QFile::WriteOwner);
        db = db::Database::open(QStringLiteral("BETAROL.MDB"), mappa.path());
        // Its own rules are not ours: it may hold what our table refuses.
        db->executeScript(QStringLiteral("PRAGMA ignore_check_constraints=ON;"));
        if (wal)
            db->executeScript(QStringLiteral("PRAGMA journal_mode=WAL;"));
    }
    // A row whose column `oszlop` holds the SQL expression `kifejezes`.
    void sorKifejezessel(const QString& szam, const QString& oszlop, const QString& kifejezes)
    {
        db->execute(QStringLiteral("INSERT INTO \"Cikkszám\" (\"cikkszám\", \"megnevezés\", \"mennyiségi egység\") "
                                   "VALUES (?, 'Minta', 'db')"),
                    {szam});
        db->execute(QStringLiteral("UPDATE \"Cikkszám\" SET \"%1\" = %2 WHERE rowid = ?").arg(oszlop, kifejezes),
                    {db->lastInsertRowid()});
    }
    QStringList fajlok() const { return QDir(mappa.path()).entryList(QDir::Files | QDir::System); }
    void sor(const QString& szam, const QString& nev, const QVariant& netto, const QVariant& utolso = {})
    {
        db->execute(QStringLiteral("INSERT INTO \"Cikkszám\" (\"cikkszám\", \"megnevezés\", \"mennyiségi egység\", "
                                   "\"NETTO\", \"MENNYISEG\", \"GARANCIALE\", \"Tartalék26\") VALUES (?, ?, 'db', ?, 4.5, '2025-01-31', ?)"),
                    {szam, nev, netto, utolso});
    }
    // A table of three columns only.
    void szukTabla()
    {
        db->executeScript(QStringLiteral("DROP TABLE \"Cikkszám\"; CREATE TABLE \"Cikkszám\" (\"cikkszám\" TEXT, "
                                         "\"megnevezés\" TEXT, \"vámtarifaszám\" TEXT);"));
        db->execute(QStringLiteral("INSERT INTO \"Cikkszám\" VALUES ('SZ-9', 'Szegecs', '7318')"));
    }
};

} // namespace

class TestCikkImport : public QObject {
    Q_OBJECT

private slots:
    void importFromTheInvoicingProgram_data()
    {
        QTest::addColumn<QString>("forras");   // what the invoicing program's folder holds
        QTest::addColumn<bool>("igen");        // the answer to the question
        QTest::addColumn<QStringList>("uzenetek"); // the messages after the question
        QTest::addColumn<QStringList>("ujak"); // the new articles' numbers
        QTest::addColumn<int>("sipszok");      // beeps of the command
        QTest::addColumn<bool>("hibaFelirat"); // the grid's caption tells of a refused row
        QTest::newRow("three rows, one refused")
            << "harom" << true
            << QStringList{QStringLiteral("Ezek a sorok nem kerültek át a számlázó cikktörzséből, a többi átkerült:\n"
                                          "a(z) 2. sor „Cikkszám” mezője túl hosszú (legfeljebb 30 karakter írható be): „")
                               + QString(40, QLatin1Char('9')) + QStringLiteral("”"),
                           kEmlekezteto}
            << QStringList{"SZ-1", "SZ-3"}
            << 4 /* question, the number that is no number, the refused row, reminder */ << true;
        QTest::newRow("No: nothing") << "harom" << false << QStringList{kEmlekezteto} << QStringList{} << 2 << false;
        QTest::newRow("no folder set") << "" << true << QStringList{kNincsAdatbazis, kEmlekezteto} << QStringList{} << 3
                                       << false;
        QTest::newRow("folder without the file") << "ures mappa" << true << QStringList{kNincsAdatbazis, kEmlekezteto}
                                                 << QStringList{} << 3 << false;
        QTest::newRow("a source without rows") << "sorok nelkul" << true
                                               << QStringList{QStringLiteral("A számlázó cikktörzsében nincs adat!"), kEmlekezteto}
                                               << QStringList{} << 3 << false;
        QTest::newRow("three columns: the rest at their defaults, a beep each")
            << "szuk" << true << QStringList{kEmlekezteto} << QStringList{"SZ-9"} << 2 + 86 << false;
    }

    void importFromTheInvoicingProgram()
    {
        QFETCH(QString, forras);
        QFETCH(bool, igen);
        QFETCH(QStringList, uzenetek);
        QFETCH(QStringList, ujak);
        QFETCH(int, sipszok);
        QFETCH(bool, hibaFelirat);
        Kornyezet k;
        k.cikk(QStringLiteral("A-1"), QStringLiteral("Alátét"));
        Szamlazo szamlazo;
        if (forras == QLatin1String("harom")) {
            szamlazo.sor(QStringLiteral("SZ-1"), QStringLiteral("Szög"), 12.5, QStringLiteral("utolsó oszlop"));
            szamlazo.sor(QString(40, QLatin1Char('9')), QStringLiteral("Túl hosszú cikkszám"), 1.0); // refused
            szamlazo.sor(QStringLiteral("SZ-3"), QStringLiteral("Szegecs"), QStringLiteral("nem szám"));
        } else if (forras == QLatin1String("szuk")) {
            szamlazo.szukTabla();
        } else if (forras == QLatin1String("ures mappa")) {
            QFile::remove(szamlazo.mappa.filePath(QStringLiteral("BETAROL.MDB")));
        }
        szamlazo.db.reset();
        ertekek().FakturonUtvonal = forras.isEmpty() ? QString() : szamlazo.mappa.path();
        if (forras == QLatin1String("ures mappa"))
            k.prompts.expectMessage(); // the activation tells of the folder first
        k.prompts.answer(igen ? Answer::Yes : Answer::No);
        for (int i = 0; i < uzenetek.size(); ++i)
            k.prompts.expectMessage();

        auto& w = forms::Ablakok::peldany<cikkszamform>();
        int sipszo = 0;
        QString felirat, utolso;
        nyitva(w, [&] {
            const int elotte = k.prompts.beeps();
            menu(w, "AdatImport");
            sipszo = k.prompts.beeps() - elotte;
            felirat = cimke(w, "Felirat_DBGrid1");
            utolso = szoveg(w, "Text1");
            testing::kattint(w, "ex");
        });
        QVERIFY2(k.prompts.done(), qPrintable(k.prompts.report()));
        QStringList texts = k.prompts.texts();
        if (forras == QLatin1String("ures mappa"))
            texts.removeFirst();
        QCOMPARE(texts.first(), QStringLiteral("Áthozza a cikktörzset a számlázóból? A régi adatok megmaradnak!"));
        QCOMPARE(texts.mid(1), uzenetek);
        if (uzenetek.first() == kNincsAdatbazis)
            QCOMPARE(k.prompts.shown().at(k.prompts.shown().size() - 2).title, QStringLiteral("FIGYELEM! NAGYON SÚLYOS HIBA!"));
        QCOMPARE(k.prompts.shown().last().title, QStringLiteral("FIGYELEM!"));
        QCOMPARE(sipszo, sipszok);
        QCOMPARE(felirat, hibaFelirat ? kHibaFelirat : QString());

        // The rows already there stay; the new ones come after them, the list on the last one.
        QStringList szamok;
        for (const auto& r : k.data.open(kBetarol)->query(QStringLiteral("SELECT \"cikkszám\" FROM \"Cikkszám\" ORDER BY rowid")))
            szamok.append(r.at(0).toString());
        QCOMPARE(szamok, QStringList{QStringLiteral("A-1")} + ujak);
        QCOMPARE(utolso, ujak.isEmpty() ? QStringLiteral("A-1") : ujak.last());
        if (forras == QLatin1String("harom") && igen) {
            // Every position copied, the stock and the last one included;
            // the value that was no number left at its default.
            QCOMPARE(k.tarolt(QStringLiteral("MENNYISEG"), QStringLiteral("SZ-1")).toDouble(), 4.5);
            QCOMPARE(k.tarolt(QStringLiteral("NETTO"), QStringLiteral("SZ-1")).toDouble(), 12.5);
            QCOMPARE(k.tarolt(QStringLiteral("GARANCIALE"), QStringLiteral("SZ-1")).toString(), QStringLiteral("2025-01-31"));
            QCOMPARE(k.tarolt(QStringLiteral("Tartalék26"), QStringLiteral("SZ-1")).toString(), QStringLiteral("utolsó oszlop"));
            QCOMPARE(k.tarolt(QStringLiteral("NETTO"), QStringLiteral("SZ-3")), QVariant());
            QCOMPARE(k.tarolt(QStringLiteral("megnevezés"), QStringLiteral("SZ-3")).toString(), QStringLiteral("Szegecs"));
        }
        if (forras == QLatin1String("szuk"))
            QCOMPARE(k.tarolt(QStringLiteral("vámtarifaszám"), QStringLiteral("SZ-9")).toString(), QStringLiteral("7318"));
    }

    // The invoicing program's file is only read, and nothing is made in its
    // folder: a file in WAL mode gets no -wal and -shm beside it.
    void theSourceIsNotChanged_data()
    {
        QTest::addColumn<bool>("wal");
        QTest::newRow("rollback journal") << false;
        QTest::newRow("WAL") << true;
    }
    void theSourceIsNotChanged()
    {
        QFETCH(bool, wal);
        Kornyezet k;
        k.cikk(QStringLiteral("A-1"), QStringLiteral("Alátét"));
        Szamlazo szamlazo(wal);
        szamlazo.sor(QStringLiteral("SZ-1"), QStringLiteral("Szög"), 12.5);
        szamlazo.db.reset();
        QCOMPARE(szamlazo.fajlok(), QStringList{QStringLiteral("BETAROL.MDB")});
        const QString fajl = szamlazo.mappa.filePath(QStringLiteral("BETAROL.MDB"));
        QFile f(fajl);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray elotte = f.readAll();
        f.close();
        ertekek().FakturonUtvonal = szamlazo.mappa.path();
        k.prompts.answer(Answer::Yes).expectMessage();
        auto& w = forms::Ablakok::peldany<cikkszamform>();
        nyitva(w, [&] {
            menu(w, "AdatImport");
            testing::kattint(w, "ex");
        });
        QVERIFY2(k.prompts.done(), qPrintable(k.prompts.report()));
        QCOMPARE(k.data.count(kBetarol, kCikk), 2);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), elotte);
        QCOMPARE(szamlazo.fajlok(), QStringList{QStringLiteral("BETAROL.MDB")});
    }

    // A value that no article may take from outside (one that no box of the
    // article window could take: a control character in a text, a number
    // that the box showing it refuses; one that the table refuses) leaves
    // its row out, with the import's caption and a message that names the
    // row and the field by its box's label; the rows around it come in. A
    // huge value is not even read.
    void valuesFromOutsideAreChecked_data()
    {
        QTest::addColumn<QString>("oszlop");
        QTest::addColumn<QString>("kifejezes");
        QTest::addColumn<QString>("eredmeny"); // "be": booked, else why the row is left out
        const QString vezerlo = QStringLiteral("a(z) 2. sor „%1” mezője vezérlőkaraktert tartalmaz (tabulátor, sortörés, vezérlőkód): „%2”");
        const QString tulNagy = QStringLiteral("a(z) 2. sor „%1” mezője túl nagy szám (legfeljebb 15 jegyű lehet)");
        const QString tulHosszu = QStringLiteral("a(z) 2. sor egy értéke túl hosszú (legfeljebb 1020 bájt lehet)");
        const QString nemSzoveg = QStringLiteral("a(z) 2. sor „Megnevezés” mezője nem szöveg: „bináris adat”");
        QTest::newRow("a name with a NUL") << "megnevezés" << "'Sz' || char(0) || 'g'" << vezerlo.arg("Megnevezés", "Sz\\0g");
        QTest::newRow("a name of 8 MB of NUL bytes") << "megnevezés" << "CAST(zeroblob(8000000) AS TEXT)" << tulHosszu;
        QTest::newRow("a blob of 8 MB as the name") << "megnevezés" << "zeroblob(8000000)" << tulHosszu;
        QTest::newRow("a name that is no text") << "megnevezés" << "X'FFFE41'" << nemSzoveg;
        QTest::newRow("a name whose text is no UTF-8") << "megnevezés" << "CAST(X'41FFFE42' AS TEXT)" << nemSzoveg;
        QTest::newRow("a tab in the name") << "megnevezés" << "'Sz' || char(9) || 'g'" << vezerlo.arg("Megnevezés", "Sz\\x09g");
        QTest::newRow("a line break in the name")
            << "megnevezés" << "'Sz' || char(13, 10) || 'g'" << vezerlo.arg("Megnevezés", "Sz\\x0d\\x0ag");
        QTest::newRow("an escape code in the name")
            << "megnevezés" << "char(27) || '[31mSzög'" << vezerlo.arg("Megnevezés", "\\x1b[31mSzög");
        QTest::newRow("a tab in the goods code") << "ARUKOD" << "'A' || char(9) || '2'" << vezerlo.arg("Árukód", "A\\x092");
        QTest::newRow("CR LF in the article number")
            << "cikkszám" << "'SZ-2' || char(13, 10)" << vezerlo.arg("Cikkszám", "SZ-2\\x0d\\x0a");
        QTest::newRow("ESC in the tariff number") << "vámtarifaszám" << "char(27) || '7318'" << vezerlo.arg("Vámtarifaszám", "\\x1b7318");
        QTest::newRow("a unit longer than its column") << "mennyiségi egység" << "'darabszám'"
                                                  << "a(z) 2. sor „Mennyiségi egység” mezője túl hosszú (legfeljebb 5 karakter írható be)";
        QTest::newRow("an infinite price") << "NETTO" << "1e999" << "a(z) 2. sor „Nettó egységár” mezője nem véges szám";
        QTest::newRow("a negative infinite stock") << "MENNYISEG" << "-1e999" << "a(z) 2. sor „Mennyiség-készlet” mezője nem véges szám";
        QTest::newRow("a price written as inf") << "NETTO" << "'inf'" << "a(z) 2. sor „Nettó egységár” mezője nem véges szám";
        QTest::newRow("a remark with a NUL at its end")
            << "Tartalék26" << "'megjegyzés' || char(0)"
            << "a(z) 2. sor Tartalék26 mezője vezérlőkaraktert tartalmaz (tabulátor, sortörés, vezérlőkód): „megjegyzés\\0”";
        QTest::newRow("a net price of 1e300") << "NETTO" << "1e300" << tulNagy.arg("Nettó egységár");
        QTest::newRow("a purchase price of -1e20") << "BESZNETTO" << "-1e20" << tulNagy.arg("Beszerzési nettó ár*");
        QTest::newRow("a negative net price, which its box refuses")
            << "NETTO" << "-5" << "a(z) 2. sor „Nettó egységár” mezője negatív szám (a mezőbe nem írható előjel): „-5”";
        QTest::newRow("a discount longer than its box")
            << "KVTDKedvezmény" << "12.5" << "a(z) 2. sor „Kedvezmény %” mezője túl hosszú szám (a mezőbe legfeljebb 3 karakter írható)";
        QTest::newRow("a taken-over amount that fits its box") << "NAVAtvallaltOsszeg" << "-12345" << "be";
        QTest::newRow("a taken-over amount longer than its box")
            << "NAVAtvallaltOsszeg" << "-123456" << "a(z) 2. sor „NAV online adat: átvállalás összege (HUF)” mezője túl hosszú szám";
        QTest::newRow("a stock of 16 digits") << "MENNYISEG" << "1e15" << tulNagy.arg("Mennyiség-készlet");
        QTest::newRow("a negative stock of 16 digits") << "MENNYISEG" << "-1e15" << tulNagy.arg("Mennyiség-készlet");
        QTest::newRow("a stock of 15 digits") << "MENNYISEG" << "999999999999999" << "be";
        QTest::newRow("a negative stock of 15 digits") << "MENNYISEG" << "-999999999999999.5" << "be";
    }
    void valuesFromOutsideAreChecked()
    {
        QFETCH(QString, oszlop);
        QFETCH(QString, kifejezes);
        QFETCH(QString, eredmeny);
        const bool kimarad = eredmeny != QLatin1String("be");
        Kornyezet k;
        k.cikk(QStringLiteral("A-1"), QStringLiteral("Alátét"));
        Szamlazo szamlazo;
        szamlazo.sor(QStringLiteral("SZ-1"), QStringLiteral("Szög"), 12.5);
        szamlazo.sorKifejezessel(QStringLiteral("SZ-2"), oszlop, kifejezes);
        szamlazo.sor(QStringLiteral("SZ-3"), QStringLiteral("Szegecs"), 3.0);
        szamlazo.db.reset();
        ertekek().FakturonUtvonal = szamlazo.mappa.path();
        k.prompts.answer(Answer::Yes).expectMessage();
        if (kimarad)
            k.prompts.expectMessage();
        auto& w = forms::Ablakok::peldany<cikkszamform>();
        int sipszo = 0;
        QString felirat;
        nyitva(w, [&] {
            const int elotte = k.prompts.beeps();
            menu(w, "AdatImport");
            sipszo = k.prompts.beeps() - elotte;
            felirat = cimke(w, "Felirat_DBGrid1");
            testing::kattint(w, "ex");
        });
        QVERIFY2(k.prompts.done(), qPrintable(k.prompts.report()));
        QCOMPARE(felirat, kimarad ? kHibaFelirat : QString());
        QCOMPARE(sipszo, kimarad ? 3 : 2); // the question, the row left out, the reminder
        if (kimarad) {
            const auto& uzenet = k.prompts.shown().at(1);
            QVERIFY2(uzenet.text.startsWith(QStringLiteral("Ezek a sorok nem kerültek át a számlázó cikktörzséből, a többi átkerült:\n"
                                                           "a(z) 2. sor"))
                         && uzenet.text.contains(eredmeny) && uzenet.text.count(QLatin1Char('\n')) == 1,
                     qPrintable(uzenet.text));
            QCOMPARE(uzenet.title, QStringLiteral("FIGYELEM! HIBA!"));
        }
        QStringList szamok;
        for (const auto& r : k.data.open(kBetarol)->query(QStringLiteral("SELECT \"cikkszám\" FROM \"Cikkszám\" ORDER BY rowid")))
            szamok.append(r.at(0).toString());
        QCOMPARE(szamok, kimarad ? (QStringList{"A-1", "SZ-1", "SZ-3"}) : (QStringList{"A-1", "SZ-1", "SZ-2", "SZ-3"}));
    }

    // Of many rows left out the first ten are told, then how many more; the
    // rows around them come in, a name given decomposed stored composed.
    void manyRowsLeftOutAreToldByTheFirstTen()
    {
        Kornyezet k;
        k.cikk(QStringLiteral("A-1"), QStringLiteral("Alátét"));
        Szamlazo szamlazo;
        szamlazo.sor(QStringLiteral("SZ-0"), QStringLiteral("Szo\u0308g"), 12.5);
        for (int i = 1; i <= 12; ++i)
            szamlazo.sorKifejezessel(QStringLiteral("R-%1").arg(i), QStringLiteral("ARUKOD"), QStringLiteral("'A' || char(9)"));
        szamlazo.sor(QStringLiteral("SZ-13"), QStringLiteral("Szegecs"), 3.0);
        szamlazo.db.reset();
        ertekek().FakturonUtvonal = szamlazo.mappa.path();
        k.prompts.answer(Answer::Yes).expectMessage().expectMessage();
        auto& w = forms::Ablakok::peldany<cikkszamform>();
        nyitva(w, [&] {
            menu(w, "AdatImport");
            testing::kattint(w, "ex");
        });
        QVERIFY2(k.prompts.done(), qPrintable(k.prompts.report()));
        const QStringList sorok = k.prompts.shown().at(1).text.split(QLatin1Char('\n'));
        QCOMPARE(sorok.size(), 1 + 10 + 1);
        for (int i = 1; i <= 10; ++i)
            QCOMPARE(sorok.at(i), QStringLiteral("a(z) %1. sor „Árukód” mezője vezérlőkaraktert tartalmaz (tabulátor, "
                                                 "sortörés, vezérlőkód): „A\\x09”")
                                      .arg(i + 1));
        QCOMPARE(sorok.last(), QStringLiteral("… és további 2 sor"));
        QList<QStringList> cikkek;
        for (const auto& r : k.data.open(kBetarol)->query(
                 QStringLiteral("SELECT \"cikkszám\", \"megnevezés\" FROM \"Cikkszám\" ORDER BY rowid")))
            cikkek.append({r.at(0).toString(), r.at(1).toString()});
        QCOMPARE(cikkek, (QList<QStringList>{{"A-1", "Alátét"}, {"SZ-0", "Szög"}, {"SZ-13", "Szegecs"}}));
    }

    // While another workstation holds the article file's lock, the import
    // stores nothing and says that the table is locked.
    void aLockElsewhereImportsNothing()
    {
        Kornyezet k;
        k.cikk(QStringLiteral("A-1"), QStringLiteral("Alátét"));
        Szamlazo szamlazo;
        szamlazo.sor(QStringLiteral("SZ-1"), QStringLiteral("Szög"), 12.5);
        szamlazo.sor(QStringLiteral("SZ-2"), QStringLiteral("Szegecs"), 3.0);
        szamlazo.db.reset();
        ertekek().FakturonUtvonal = szamlazo.mappa.path();
        k.prompts.answer(Answer::Yes).expectMessage().expectMessage();
        auto masik = k.data.open(kBetarol);
        auto& w = forms::Ablakok::peldany<cikkszamform>();
        QString felirat;
        nyitva(w, [&] {
            masik->begin();
            menu(w, "AdatImport");
            masik->rollback();
            felirat = cimke(w, "Felirat_DBGrid1");
            testing::kattint(w, "ex");
        });
        QVERIFY2(k.prompts.done(), qPrintable(k.prompts.report()));
        QCOMPARE(k.prompts.texts().at(1), zarolas::CikkUjSor.szoveg);
        QCOMPARE(felirat, kHibaFelirat);
        QCOMPARE(k.data.count(kBetarol, kCikk), 1);
    }

    // An invoicing file that its program holds (a write under way) is told
    // as held, not as missing, and nothing comes in.
    void aHeldInvoicingFileIsToldAsHeld()
    {
        Kornyezet k;
        k.cikk(QStringLiteral("A-1"), QStringLiteral("Alátét"));
        Szamlazo szamlazo;
        szamlazo.sor(QStringLiteral("SZ-1"), QStringLiteral("Szög"), 12.5);
        szamlazo.db.reset();
        ertekek().FakturonUtvonal = szamlazo.mappa.path();
        k.prompts.answer(Answer::Yes).expectMessage().expectMessage();
        // The invoicing program: a connection of its own, none of this program's.
        sqlite3* szamlazoProgram = nullptr;
        QCOMPARE(sqlite3_open(QFile::encodeName(szamlazo.mappa.filePath(QStringLiteral("BETAROL.MDB"))).constData(),
                              &szamlazoProgram),
                 SQLITE_OK);
        auto& w = forms::Ablakok::peldany<cikkszamform>();
        nyitva(w, [&] {
            QCOMPARE(sqlite3_exec(szamlazoProgram, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
            menu(w, "AdatImport");
            sqlite3_exec(szamlazoProgram, "ROLLBACK", nullptr, nullptr, nullptr);
            testing::kattint(w, "ex");
        });
        sqlite3_close(szamlazoProgram);
        QVERIFY2(k.prompts.done(), qPrintable(k.prompts.report()));
        QCOMPARE(k.prompts.texts().at(1),
                 QStringLiteral("A számlázó adatbázisa (Betarol.mdb) jelenleg zárolt, a számlázó program használja! Próbálja újra!"));
        QCOMPARE(k.prompts.shown().at(1).title, QStringLiteral("FIGYELEM! NAGYON SÚLYOS HIBA!"));
        QCOMPARE(k.data.count(kBetarol, kCikk), 1);
    }

    // The import as a real process of its own, killed at random moments
    // (some while it writes): afterwards every source row is in, or none.
    void aKilledImportLeavesAllOrNothing()
    {
        constexpr int kSorok = 2500;
        testing::DataFolder data;
        data.insert(kBetarol, kCikk, {{QStringLiteral("cikkszám"), QStringLiteral("A-1")}});
        Szamlazo szamlazo;
        szamlazo.db->begin();
        for (int i = 0; i < kSorok; ++i)
            szamlazo.sor(QStringLiteral("SZ-%1").arg(i), QStringLiteral("Cikk %1").arg(i), i * 1.5, QStringLiteral("utolsó"));
        szamlazo.db->commit();
        szamlazo.db.reset();
        QTemporaryDir ideiglenes; // the copies a killed process leaves
        const quint32 mag = QRandomGenerator::global()->generate();
        QRandomGenerator veletlen(mag);

        // Starts the import; `varas` decides when it is killed (never, when it returns false).
        struct Futas {
            QByteArray kimenet;
            qint64 irasKezd = -1, vege = -1; // ms from the start: the first row written, the commit
        };
        auto futtat = [&](const std::function<bool(QProcess&, QElapsedTimer&)>& varas) {
            QProcess p;
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert(QStringLiteral("TMPDIR"), ideiglenes.path());
            p.setProcessEnvironment(env);
            QElapsedTimer ido;
            ido.start();
            p.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--import-gyerek"), data.path(), szamlazo.mappa.path()});
            Futas f;
            if (!p.waitForStarted())
                return f;
            if (varas(p, ido))
                p.kill();
            p.waitForFinished(120000);
            f.kimenet += p.readAllStandardOutput();
            return f;
        };
        auto sorokSzama = [&] { return data.count(kBetarol, kCikk); };

        // One whole run, timed.
        Futas egesz;
        futtat([&](QProcess& p, QElapsedTimer& ido) {
            while (p.state() != QProcess::NotRunning && ido.elapsed() < 120000) {
                p.waitForReadyRead(5);
                egesz.kimenet += p.readAllStandardOutput();
                if (egesz.irasKezd < 0 && egesz.kimenet.contains("ir\n"))
                    egesz.irasKezd = ido.elapsed();
                if (egesz.vege < 0 && egesz.kimenet.contains("kesz\n"))
                    egesz.vege = ido.elapsed();
            }
            return false;
        });
        QVERIFY2(egesz.vege > 0, egesz.kimenet.constData());
        int van = sorokSzama();
        QCOMPARE(van, 1 + kSorok);
        const qint64 irasIdo = qMax<qint64>(1, egesz.vege - egesz.irasKezd);

        int felbeszakitott = 0; // killed while writing, nothing in
        for (int k = 0; k < 12; ++k) {
            const bool irasKozben = k % 3 != 0;
            const qint64 kesleltetes = irasKozben ? veletlen.bounded(irasIdo) : veletlen.bounded(egesz.vege);
            futtat([&](QProcess& p, QElapsedTimer& ido) {
                QByteArray eddig;
                if (irasKozben) {
                    while (!eddig.contains("ir\n") && p.state() != QProcess::NotRunning && ido.elapsed() < 120000) {
                        p.waitForReadyRead(1);
                        eddig += p.readAllStandardOutput();
                    }
                }
                QThread::msleep(quint64(kesleltetes));
                return true;
            });
            const int most = sorokSzama();
            QVERIFY2(most == van || most == van + kSorok,
                     qPrintable(QStringLiteral("seed %1, run %2: %3 rows after %4 (%5 before)")
                                    .arg(mag).arg(k).arg(most).arg(kesleltetes).arg(van)));
            if (irasKozben && most == van)
                ++felbeszakitott;
            van = most;
        }
        QVERIFY2(felbeszakitott > 0, qPrintable(QStringLiteral("seed %1: no kill fell while writing").arg(mag)));
        QCOMPARE(szamlazo.fajlok(), QStringList{QStringLiteral("BETAROL.MDB")});
    }
};

// The child of the kill test: imports the invoicing program's folder into
// the data folder's articles, saying when it has written its first row and
// when it has committed.
static int gyerekImport(const QString& adatMappa, const QString& szamlazoMappa)
{
    try {
        auto masolat = db::openForeignCopy(cikkimport::kFajl, szamlazoMappa);
        db::BoundedRowReader forras(*masolat, cikkimport::kTabla, cikkimport::kLeghosszabbErtek);
        auto cikkek = db::Database::open(QStringLiteral("betarol.mdb"), adatMappa);
        cikkimport::Import(forras, *cikkek, [](int sor) {
            if (sor == 1) {
                std::fputs("ir\n", stdout);
                std::fflush(stdout);
            }
        });
        std::fputs("kesz\n", stdout);
        std::fflush(stdout);
        return 0;
    } catch (const db::DbError& e) {
        std::fprintf(stderr, "%s\n", qPrintable(e.message()));
        return 1;
    }
}

int main(int argc, char** argv)
{
    if (argc == 4 && qstrcmp(argv[1], "--import-gyerek") == 0) {
        QCoreApplication app(argc, argv);
        return gyerekImport(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
    }
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    TestCikkImport t;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&t, argc, argv);
}
#include "tst_cikkimport.moc"
