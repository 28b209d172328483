// "Adatimport számlázóból" of the article window, headless: the invoicing
// program's article table, in a folder of its own, copied position by
// position into new articles, in one transaction.
#include "CikkTeszt.h"
#include "Folyamat.h"
#include "articles/CikkImport.h"
#include "articles/cikkszamform.h"
#include "common/ZarolasKezeles.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <cstdio>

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

// The invoicing program holding its file's lock: the sqlite3 shell, started
// on the file, in a transaction that it began and holds until elenged().
// True once the shell has said that it holds it.
bool zarolvaTart(QProcess& shell, const QString& fajl)
{
    const QString program = QStandardPaths::findExecutable(QStringLiteral("sqlite3"));
    if (program.isEmpty()) {
        qWarning("no sqlite3 shell on the PATH");
        return false;
    }
    // -bail: a BEGIN refused ends the shell, which then never says it holds.
    shell.start(program, {QStringLiteral("-batch"), QStringLiteral("-bail"), fajl});
    if (!shell.waitForStarted())
        return false;
    shell.write("BEGIN EXCLUSIVE;\nSELECT 'zarolva';\n");
    QByteArray kimenet;
    while (!kimenet.contains("zarolva\n")) {
        if (!shell.waitForReadyRead(60000))
            return false;
        kimenet += shell.readAllStandardOutput();
    }
    return true;
}
void elenged(QProcess& shell)
{
    if (shell.state() == QProcess::NotRunning)
        return;
    shell.write("ROLLBACK;\n");
    shell.closeWriteChannel();
    shell.waitForFinished();
}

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
                                          "a(z) 2. sor „Cikkszám” mezője túl hosszú (40 karakter, legfeljebb 30 lehet): „%1”")
                               .arg(QString(40, QLatin1Char('9'))),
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
    // article window could take: a character that no key types, a number
    // that the box showing it refuses; one that the table refuses) leaves
    // its row out, with the import's caption and an entry that names the
    // row and the field by its box's label, a length in characters and the
    // value as it reads; the rows around it come in. A huge value is not
    // even read.
    void valuesFromOutsideAreChecked_data()
    {
        QTest::addColumn<QString>("oszlop");
        QTest::addColumn<QString>("kifejezes");
        QTest::addColumn<QString>("eredmeny"); // "be": booked, else the entry of the row left out
        const QString karakter = QStringLiteral("a(z) 2. sor „%1” mezője nem beírható karaktert tartalmaz (%2): „%3”");
        const QString tulNagy = QStringLiteral("a(z) 2. sor „%1” mezője túl nagy szám (legfeljebb 15 jegyű lehet): „%2”");
        const QString tulHosszu = QStringLiteral("a(z) 2. sor „%1” mezője túl hosszú (%2, legfeljebb %3 lehet)");
        const QString nemSzoveg = QStringLiteral("a(z) 2. sor „Megnevezés” mezője nem szöveg: „bináris adat”");
        const QString hosszuNev = tulHosszu.arg("Megnevezés", "több mint 255 karakter", "100");
        QTest::newRow("a name with a NUL")
            << "megnevezés" << "'Sz' || char(0) || 'g'" << karakter.arg("Megnevezés", "null karakter", "Sz‹null karakter›g");
        QTest::newRow("a name of 8 MB of NUL bytes") << "megnevezés" << "CAST(zeroblob(8000000) AS TEXT)" << hosszuNev;
        QTest::newRow("a blob of 8 MB as the name") << "megnevezés" << "zeroblob(8000000)" << hosszuNev;
        QTest::newRow("a name of 1021 bytes, read no further") << "megnevezés" << "printf('%.1021c', 'x')" << hosszuNev;
        QTest::newRow("8 MB in the last field, which no label shows")
            << "Tartalék26" << "zeroblob(8000000)"
            << "a(z) 2. sor Tartalék26 mezője túl hosszú (több mint 255 karakter, legfeljebb 255 lehet)";
        QTest::newRow("8 MB in a number's field")
            << "NETTO" << "zeroblob(8000000)" << "a(z) 2. sor „Nettó egységár” mezője túl hosszú (több mint 255 karakter)";
        QTest::newRow("a name that is no text") << "megnevezés" << "X'FFFE41'" << nemSzoveg;
        QTest::newRow("a name whose text is no UTF-8") << "megnevezés" << "CAST(X'41FFFE42' AS TEXT)" << nemSzoveg;
        QTest::newRow("a tab in the name")
            << "megnevezés" << "'Sz' || char(9) || 'g'" << karakter.arg("Megnevezés", "tabulátor", "Sz‹tabulátor›g");
        QTest::newRow("a line break in the name")
            << "megnevezés" << "'Sz' || char(13, 10) || 'g'" << karakter.arg("Megnevezés", "sortörés", "Sz‹sortörés›g");
        QTest::newRow("an escape code in the name")
            << "megnevezés" << "char(27) || '[31mSzög'" << karakter.arg("Megnevezés", "Esc", "‹Esc›[31mSzög");
        QTest::newRow("tabs and a line feed in the goods code")
            << "ARUKOD" << "'A' || char(9) || '2' || char(10, 9)"
            << karakter.arg("Árukód", "tabulátor, sortörés", "A‹tabulátor›2‹sortörés›‹tabulátor›");
        QTest::newRow("a tab in a goods code given as a blob")
            << "ARUKOD" << "CAST('A' || char(9) || '2' AS BLOB)" << karakter.arg("Árukód", "tabulátor", "A‹tabulátor›2");
        QTest::newRow("a bell in the goods code")
            << "ARUKOD" << "'A' || char(7)" << karakter.arg("Árukód", "vezérlőkód U+0007", "A‹vezérlőkód U+0007›");
        QTest::newRow("CR LF in the article number")
            << "cikkszám" << "'SZ-2' || char(13, 10)" << karakter.arg("Cikkszám", "sortörés", "SZ-2‹sortörés›");
        QTest::newRow("ESC in the tariff number") << "vámtarifaszám" << "char(27) || '7318'" << karakter.arg("Vámtarifaszám", "Esc", "‹Esc›7318");
        QTest::newRow("a unit longer than its column")
            << "mennyiségi egység" << "'darabszám'" << tulHosszu.arg("Mennyiségi egység", "9 karakter", "5") + ": „darabszám”";
        const QString ooo = QStringLiteral("„") + QString(40, u'ö') + QStringLiteral("…”");
        QTest::newRow("a name of 101 two-byte letters")
            << "megnevezés" << "replace(printf('%.101c', 'x'), 'x', 'ö')" << tulHosszu.arg("Megnevezés", "101 karakter", "100") + ": " + ooo;
        QTest::newRow("a name of 101 letters with their accents apart, counted composed")
            << "megnevezés" << "replace(printf('%.101c', 'o'), 'o', 'o' || char(776))"
            << tulHosszu.arg("Megnevezés", "101 karakter", "100") + ": " + ooo;
        QTest::newRow("a name of 300 letters, within the bound")
            << "megnevezés" << "printf('%.300c', 'x')" << tulHosszu.arg("Megnevezés", "300 karakter", "100") + ": „" + QString(40, u'x') + "…”";
        QTest::newRow("an infinite price") << "NETTO" << "1e999" << "a(z) 2. sor „Nettó egységár” mezője nem véges szám: „inf”";
        QTest::newRow("a negative infinite stock")
            << "MENNYISEG" << "-1e999" << "a(z) 2. sor „Mennyiség-készlet” mezője nem véges szám: „-inf”";
        QTest::newRow("a price written as inf") << "NETTO" << "'inf'" << "a(z) 2. sor „Nettó egységár” mezője nem véges szám: „inf”";
        QTest::newRow("a remark with a NUL at its end")
            << "Tartalék26" << "'megjegyzés' || char(0)"
            << "a(z) 2. sor Tartalék26 mezője nem beírható karaktert tartalmaz (null karakter): „megjegyzés‹null karakter›”";
        QTest::newRow("a net price of 1e300") << "NETTO" << "1e300" << tulNagy.arg("Nettó egységár", "1e+300");
        QTest::newRow("a purchase price of -1e20") << "BESZNETTO" << "-1e20" << tulNagy.arg("Beszerzési nettó ár*", "-1e+20");
        QTest::newRow("a negative gross price, which its box refuses")
            << "BRUTTO" << "-5" << "a(z) 2. sor „Bruttó egységár” mezője negatív szám (a mezőbe nem írható előjel): „-5”";
        QTest::newRow("a discount longer than its box")
            << "KVTDKedvezmény" << "12.5"
            << "a(z) 2. sor „Kedvezmény %” mezője túl hosszú szám (a mezőbe legfeljebb 3 karakter írható): „12.5”";
        QTest::newRow("a taken-over amount that fits its box") << "NAVAtvallaltOsszeg" << "-12345" << "be";
        QTest::newRow("a taken-over amount longer than its box")
            << "NAVAtvallaltOsszeg" << "-123456"
            << "a(z) 2. sor „NAV online adat: átvállalás összege (HUF)” mezője túl hosszú szám (a mezőbe legfeljebb 6 karakter "
               "írható): „-123456”";
        QTest::newRow("a stock of 16 digits") << "MENNYISEG" << "1e15" << tulNagy.arg("Mennyiség-készlet", "1e+15");
        QTest::newRow("a negative stock of 16 digits") << "MENNYISEG" << "-1e15" << tulNagy.arg("Mennyiség-készlet", "-1e+15");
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
            QCOMPARE(uzenet.text, QStringLiteral("Ezek a sorok nem kerültek át a számlázó cikktörzséből, a többi átkerült:\n")
                                      + eredmeny);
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
            QCOMPARE(sorok.at(i), QStringLiteral("a(z) %1. sor „Árukód” mezője nem beírható karaktert tartalmaz (tabulátor): "
                                                 "„A‹tabulátor›”")
                                      .arg(i + 1));
        QCOMPARE(sorok.last(), QStringLiteral("… és további 2 sor"));
        QList<QStringList> cikkek;
        for (const auto& r : k.data.open(kBetarol)->query(
                 QStringLiteral("SELECT \"cikkszám\", \"megnevezés\" FROM \"Cikkszám\" ORDER BY rowid")))
            cikkek.append({r.at(0).toString(), r.at(1).toString()});
        QCOMPARE(cikkek, (QList<QStringList>{{"A-1", "Alátét"}, {"SZ-0", "Szög"}, {"SZ-13", "Szegecs"}}));
    }

    // While another workstation holds the article file's lock, the import
    // stores nothing and says that the table is locked, under the title of
    // a lock that ends; a failure of the file that is no lock keeps the
    // title of a failed row addition.
    void aLockElsewhereImportsNothing_data()
    {
        QTest::addColumn<bool>("zarolt"); // another workstation's lock; else a fault of the file
        QTest::addColumn<QString>("cim");
        QTest::newRow("another workstation's lock") << true << QStringLiteral("FIGYELEM! Adatzárolás! Próbálja újra később!");
        QTest::newRow("a fault that is no lock") << false << QStringLiteral("Az ADDNEW hibáról kérem értesítse a fejlesztőket!");
    }
    void aLockElsewhereImportsNothing()
    {
        QFETCH(bool, zarolt);
        QFETCH(QString, cim);
        Kornyezet k;
        k.cikk(QStringLiteral("A-1"), QStringLiteral("Alátét"));
        Szamlazo szamlazo;
        szamlazo.sor(QStringLiteral("SZ-1"), QStringLiteral("Szög"), 12.5);
        szamlazo.sor(QStringLiteral("SZ-2"), QStringLiteral("Szegecs"), 3.0);
        szamlazo.db.reset();
        ertekek().FakturonUtvonal = szamlazo.mappa.path();
        k.prompts.answer(Answer::Yes).expectMessage().expectMessage();
        auto masik = k.data.open(kBetarol);
        if (!zarolt) // the engine's own failure as a row goes in: no lock, no refused value
            masik->executeScript(QStringLiteral("CREATE TRIGGER \"Hibas\" BEFORE INSERT ON \"Cikkszám\" "
                                                "BEGIN SELECT abs(-9223372036854775807 - 1); END;"));
        auto& w = forms::Ablakok::peldany<cikkszamform>();
        QString felirat;
        nyitva(w, [&] {
            if (zarolt)
                masik->begin();
            menu(w, "AdatImport");
            if (zarolt)
                masik->rollback();
            felirat = cimke(w, "Felirat_DBGrid1");
            testing::kattint(w, "ex");
        });
        QVERIFY2(k.prompts.done(), qPrintable(k.prompts.report()));
        QCOMPARE(k.prompts.texts().at(1), QStringLiteral("A tábla jelenleg zárolt! Lépjen vissza és próbálja újra!"));
        QCOMPARE(k.prompts.shown().at(1).title, cim);
        QCOMPARE(felirat, kHibaFelirat);
        QCOMPARE(k.data.count(kBetarol, kCikk), 1);
    }

    // An invoicing file that its program holds (a write under way: the
    // sqlite3 shell in a transaction of its own) is told as held, not as
    // missing, under a title of a lock that ends, as the window becomes
    // active and as the import reads it; nothing comes in.
    void aHeldInvoicingFileIsToldAsHeld_data()
    {
        QTest::addColumn<bool>("nyitaskor"); // held already as the window opens
        QTest::newRow("held as the import reads it") << false;
        QTest::newRow("held as the window opens") << true;
    }
    void aHeldInvoicingFileIsToldAsHeld()
    {
        QFETCH(bool, nyitaskor);
        const QString zarolt =
            QStringLiteral("A számlázó adatbázisa (Betarol.mdb) jelenleg zárolt, a számlázó program használja! Próbálja újra!");
        Kornyezet k;
        k.cikk(QStringLiteral("A-1"), QStringLiteral("Alátét"));
        Szamlazo szamlazo;
        szamlazo.sor(QStringLiteral("SZ-1"), QStringLiteral("Szög"), 12.5);
        szamlazo.db.reset();
        ertekek().FakturonUtvonal = szamlazo.mappa.path();
        if (nyitaskor)
            k.prompts.expectMessage();
        k.prompts.answer(Answer::Yes).expectMessage().expectMessage();
        QProcess szamlazoProgram;
        auto& w = forms::Ablakok::peldany<cikkszamform>();
        if (nyitaskor)
            QVERIFY(zarolvaTart(szamlazoProgram, szamlazo.mappa.filePath(QStringLiteral("BETAROL.MDB"))));
        nyitva(w, [&] {
            if (!nyitaskor)
                QVERIFY(zarolvaTart(szamlazoProgram, szamlazo.mappa.filePath(QStringLiteral("BETAROL.MDB"))));
            menu(w, "AdatImport");
            testing::kattint(w, "ex");
        });
        elenged(szamlazoProgram);
        QVERIFY2(k.prompts.done(), qPrintable(k.prompts.report()));
        QStringList vart{QStringLiteral("Áthozza a cikktörzset a számlázóból? A régi adatok megmaradnak!"), zarolt, kEmlekezteto};
        if (nyitaskor)
            vart.prepend(zarolt);
        QCOMPARE(k.prompts.texts(), vart);
        for (const auto& uzenet : k.prompts.shown())
            if (uzenet.text == zarolt)
                QCOMPARE(uzenet.title, QStringLiteral("FIGYELEM! Adatzárolás! Próbálja újra később!"));
        QCOMPARE(k.data.count(kBetarol, kCikk), 1);
    }

    // The import as a real process of its own, killed while it writes (held
    // at a random row of its transaction) and at random moments of its run:
    // afterwards every source row is in, or none.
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

        // Starts the import, held after its row `megall` (none: 0) until its
        // input ends; `oles` decides when it is killed (never, when it
        // returns false). What it wrote out.
        auto futtat = [&](int megall, const std::function<bool(QProcess&)>& oles) {
            testing::Folyamat p;
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert(QStringLiteral("TMPDIR"), ideiglenes.path());
            p.setProcessEnvironment(env);
            p.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--import-gyerek"), data.path(),
                                                              szamlazo.mappa.path(), QString::number(megall)});
            if (!p.waitForStarted())
                return QByteArray();
            if (oles(p))
                p.kill();
            p.closeWriteChannel();
            p.waitForFinished(120000);
            return p.readAllStandardOutput();
        };
        auto sorokSzama = [&] { return data.count(kBetarol, kCikk); };

        // One whole run, timed.
        QElapsedTimer ido;
        ido.start();
        const QByteArray egesz = futtat(0, [](QProcess&) { return false; });
        const qint64 futasIdo = qMax<qint64>(1, ido.elapsed());
        QVERIFY2(egesz.contains("kesz\n"), egesz.constData());
        int van = sorokSzama();
        QCOMPARE(van, 1 + kSorok);

        for (int k = 0; k < 12; ++k) {
            const bool irasKozben = k % 3 != 0;
            const int megall = irasKozben ? 1 + int(veletlen.bounded(kSorok)) : 0;
            const qint64 kesleltetes = irasKozben ? 0 : veletlen.bounded(futasIdo);
            bool tartott = false;
            futtat(megall, [&](QProcess& p) {
                if (irasKozben) {
                    // Killed once it says that it holds, its transaction open.
                    QByteArray eddig;
                    while (!eddig.contains("ir\n") && p.waitForReadyRead(120000))
                        eddig += p.readAllStandardOutput();
                    tartott = eddig.contains("ir\n");
                } else {
                    QThread::msleep(quint64(kesleltetes));
                }
                return true;
            });
            const int most = sorokSzama();
            const QString helyzet = QStringLiteral("seed %1, run %2 (held at row %3, killed after %4 ms): %5 rows, %6 before")
                                        .arg(mag).arg(k).arg(megall).arg(kesleltetes).arg(most).arg(van);
            QVERIFY2(tartott || !irasKozben, qPrintable(helyzet));
            QVERIFY2(irasKozben ? most == van : (most == van || most == van + kSorok), qPrintable(helyzet));
            van = most;
        }
        QCOMPARE(szamlazo.fajlok(), QStringList{QStringLiteral("BETAROL.MDB")});
    }
};

// The child of the kill test: imports the invoicing program's folder into
// the data folder's articles, and says when it has committed. With a row
// `megall`, it says "ir" once that row is written and waits there until its
// input ends.
static int gyerekImport(const QString& adatMappa, const QString& szamlazoMappa, int megall)
{
    try {
        auto masolat = db::openForeignCopy(cikkimport::kFajl, szamlazoMappa);
        db::BoundedRowReader forras(*masolat, cikkimport::kTabla, cikkimport::kLeghosszabbErtek);
        auto cikkek = db::Database::open(QStringLiteral("betarol.mdb"), adatMappa);
        cikkimport::Import(forras, *cikkek, [megall](int sor) {
            if (sor != megall)
                return;
            std::fputs("ir\n", stdout);
            std::fflush(stdout);
            while (std::fgetc(stdin) != EOF) {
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
    if (argc == 5 && qstrcmp(argv[1], "--import-gyerek") == 0) {
        QCoreApplication app(argc, argv);
        return gyerekImport(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]), QByteArray(argv[4]).toInt());
    }
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    TestCikkImport t;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&t, argc, argv);
}
#include "tst_cikkimport.moc"
