// "Adatimport számlázóból" of the article window, headless: the invoicing
// program's article table, in a folder of its own, copied position by
// position into new articles.
#include "CikkTeszt.h"
#include "articles/cikkszamform.h"

#include <QFile>
#include <QTemporaryDir>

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

    Szamlazo()
    {
        const QString fajl = mappa.filePath(QStringLiteral("BETAROL.MDB"));
        QFile::copy(QDir(testing::DataFolder::freshFolder()).filePath(QStringLiteral("betarol.mdb")), fajl);
        QFile::setPermissions(fajl, QFile::ReadOwner | QFile::WriteOwner);
        db = db::Database::open(QStringLiteral("BETAROL.MDB"), mappa.path());
        // Its own rules are not ours: it may hold what our table refuses.
        db->executeScript(QStringLiteral("PRAGMA ignore_check_constraints=ON;"));
    }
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
            << "harom" << true << QStringList{kEmlekezteto} << QStringList{"SZ-1", "SZ-3"}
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

    // The invoicing program's file is only read.
    void theSourceIsNotChanged()
    {
        Kornyezet k;
        k.cikk(QStringLiteral("A-1"), QStringLiteral("Alátét"));
        Szamlazo szamlazo;
        szamlazo.sor(QStringLiteral("SZ-1"), QStringLiteral("Szög"), 12.5);
        szamlazo.db.reset();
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
    }
};

QTEST_MAIN(TestCikkImport)
#include "tst_cikkimport.moc"
