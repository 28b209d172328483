// The parameters window driven headless: the seeds of the settings record
// and the print setting, the decimal places from the first row, the grid's
// key rules, the logo, the next numbers of the numbering tables, the exit
// that refuses two rows, and the developer lock.
#include "AblakVilag.h"
#include "MasikMunkaallomas.h"
#include "admin/SzamlaParameterFormX.h"
#include "common/Alapbeallitasok.h"
#include "shell/AblakJegyzek.h"

#include <QAction>
#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QSettings>
#include <QtTest>

using namespace polvex;

namespace {
// Fills parameter.mdb and lszamla.mdb, opens the parameters window on them and checks what it
// stores, tells and refuses. The path is the same in each test: a fresh Vilag, the records and
// settings the window is to find, the messages it is expected to show, then nyit with a step that
// drives the open window. Afterwards the test reads the tables again, or the settings shared
// through ertekek(), which the window reads and writes too. Anything set up after nyit would come
// too late for the opening, where seeding, the decimal places and the logo are handled.
const QString kParameter = QStringLiteral("parameter.mdb");
const QString kEmblema = QStringLiteral("EmblemaPath");

struct Vilag : testing::AblakVilag {
    // The working directory is a shared setting, so it is pointed at this test's own data folder
    // before a window opens.
    Vilag() : AblakVilag(QStringLiteral("2")) { ertekek().MunkaKonyvtar = data.path(); }

    // An empty step is allowed: the tests of the seeding pass {} because opening the window is all
    // they need. The second argument goes to the base unchanged, and the tests here leave it at
    // its default.
    SzamlaParameterFormX& nyit(std::function<void(SzamlaParameterFormX&)> lepes, Maradek m = Maradek::Kenyszer)
    {
        return AblakVilag::nyit<SzamlaParameterFormX>(lepes, m);
    }
    // Adds one row per call, so two calls give the two-row state that the exit refuses. The
    // parameter hides the global ertekek() inside this function.
    void beallitas(const QVariantMap& ertekek) { data.insert(kParameter, kEmblema, ertekek); }
};

// The lookup goes by object name. If the grid were renamed this would return null, and the callers
// use the result without a check.
QTableView* racs(QWidget& w)
{
    return w.findChild<QTableView*>(QStringLiteral("DBGrid1"));
}
// Types the keys into a cell of the first row and leaves it with Enter (a
// column that takes no typing opens no editor: the keys go to the grid).
void beir(QWidget& w, int oszlop, const QString& billentyuk)
{
    QTableView* r = racs(w);
    const QModelIndex cella = r->model()->index(0, oszlop);
    r->setCurrentIndex(cella);
    r->edit(cella);
    // After edit() the view holds an editor widget for an editable cell and null for one that
    // refuses typing, which is how the two cases are told apart.
    QWidget* szerkeszto = r->indexWidget(cella);
    if (!szerkeszto) { // a column that takes no typing: the keys reach the grid
        QTest::keyClicks(r, billentyuk);
        return;
    }
    QTest::keyClicks(szerkeszto, billentyuk);
    QTest::keyClick(szerkeszto, Qt::Key_Return);
    // The editor goes away through the event loop, so the wait is needed before the database is
    // read. On a timeout the macro returns from this helper only, and the calling step goes on.
    QTRY_VERIFY(!r->indexWidget(cella)); // the cell is stored once the editor closes
}
// The dictionary window, as a test stands it in: counts its openings.
class SzotarHelyett : public forms::Ablak {
public:
    // Nothing resets this count, so a test that compares it with 0 relies on no earlier data row
    // having opened the window.
    int nyitasok = 0;

protected:
    void aktivalas() override
    {
        ++nyitasok;
        // The close is queued, so it runs from the event loop after this activation has returned
        // rather than in the middle of it. With this as the context object, the call is dropped if
        // the window is destroyed first.
        QTimer::singleShot(0, this, [this] { bezaras(); });
    }
};

void menu(QWidget& w, const char* nev)
{
    w.findChild<QAction*>(QLatin1String(nev))->trigger();
}
} // namespace

// Qt Test runs the private slots as tests; a slot ending in _data supplies the rows for the test
// of the same name, which then runs once for each row.
class TestSzamlaParameterFormX : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { alapBeallitasok(); }

    void emptyTablesAreSeeded()
    {
        Vilag v;
        // Both places start at 5, a value the seeded row does not hold, so the zeros checked below
        // can only come from the window taking over its new record.
        ertekek().EgysegarTizedes = 5;
        ertekek().MennyisegTizedes = 5;
        v.nyit({});
        // The columns are named in the query, so the indexes 0 to 5 below follow this list and not
        // the order in the table.
        const auto sor = v.data.open(kParameter)->query(QStringLiteral(
            "SELECT \"Példányszám\", \"Tizedes\", \"MennyiségTizedes\", \"EgységárTizedes\", \"DevizaNem\", \"EmblemaPath\" FROM \"EmblemaPath\""));
        QCOMPARE(sor.size(), 1);
        QCOMPARE(sor.at(0).at(0).toInt(), 3);
        QCOMPARE(sor.at(0).at(1).toInt(), 0);
        QCOMPARE(sor.at(0).at(2).toInt(), 0);
        QCOMPARE(sor.at(0).at(3).toInt(), 0);
        QCOMPARE(sor.at(0).at(4).toString(), QStringLiteral("Ft"));
        // The logo path is seeded as null, not as an empty text.
        QVERIFY(sor.at(0).at(5).isNull());
        QCOMPARE(v.oszlop(kParameter, QStringLiteral("SELECT * FROM \"Nyomtat\"")), QStringList{QStringLiteral("N")});
        QCOMPARE(ertekek().EgysegarTizedes, 0);
        QCOMPARE(ertekek().MennyisegTizedes, 0);
        QVERIFY2(v.prompts.done(), qPrintable(v.prompts.report()));
    }

    // The list is compared whole, so the test also fails if a second row is seeded beside the
    // existing one.
    void anExistingPrintSettingStays()
    {
        Vilag v;
        v.data.insert(kParameter, QStringLiteral("Nyomtat"), {{QStringLiteral("Beállítás"), QStringLiteral("I")}});
        v.nyit({});
        QCOMPARE(v.oszlop(kParameter, QStringLiteral("SELECT * FROM \"Nyomtat\"")), QStringList{QStringLiteral("I")});
    }

    void theExitRefusesTwoRowsUntilOneIsDeleted()
    {
        Vilag v;
        // The two rows differ in each value checked later: 2 and 3 decimals come from the first,
        // and the path /masodik can only come from the second.
        v.beallitas({{QStringLiteral("MennyiségTizedes"), 2}, {QStringLiteral("EgységárTizedes"), 3},
                     {QStringLiteral("Fakturon2Path"), QStringLiteral("/elso")}});
        v.beallitas({{QStringLiteral("MennyiségTizedes"), 1}, {QStringLiteral("Fakturon2Path"), QStringLiteral("/masodik")}});
        v.prompts.expectMessage().expectMessage();
        bool bezarult = false;
        v.nyit([&](SzamlaParameterFormX& w) {
            QCOMPARE(ertekek().MennyisegTizedes, 2); // from the first row
            QCOMPARE(ertekek().EgysegarTizedes, 3);
            // Each refused exit tells its message again, so two triggers use up the two expected
            // messages and the window is still visible.
            menu(w, "Kilepes");
            menu(w, "Kilepes");
            QVERIFY(w.isVisible());
            racs(w)->setCurrentIndex(racs(w)->model()->index(0, 0));
            racs(w)->setFocus();
            // Deleting row 0 leaves the second record. The third exit then passes without a
            // message, and FakturonUtvonal takes the path of the row that remained.
            QTest::keyClick(racs(w), Qt::Key_Delete);
            menu(w, "Kilepes");
            bezarult = !w.isVisible();
        });
        QVERIFY(bezarult);
        QCOMPARE(v.prompts.shown().size(), 2);
        QCOMPARE(v.prompts.shown().at(0).text, QStringLiteral("Csak egy sor adható meg! Törölje valamelyik adatsort a 'Del' gombbal!"));
        QCOMPARE(v.prompts.shown().at(0).title, QStringLiteral("FIGYELEM! KEZELŐI HIBA!"));
        QCOMPARE(v.data.count(kParameter, kEmblema), 1);
        QCOMPARE(ertekek().FakturonUtvonal, QStringLiteral("/masodik"));
        QVERIFY2(v.prompts.done(), qPrintable(v.prompts.report()));
    }

    // Unlike the Kilepes menu, the close box only tells the message: the window goes away and both
    // rows are left for the next opening.
    void theCloseBoxClosesEvenWithTwoRows()
    {
        Vilag v;
        v.beallitas({{QStringLiteral("DevizaNem"), QStringLiteral("Ft")}});
        v.beallitas({{QStringLiteral("DevizaNem"), QStringLiteral("Ft")}});
        v.prompts.expectMessage();
        bool bezarult = false;
        v.nyit([&](SzamlaParameterFormX& w) {
            w.close();
            bezarult = !w.isVisible();
        });
        QVERIFY(bezarult);
        QVERIFY2(v.prompts.done(), qPrintable(v.prompts.report()));
    }

    // The column tarolt is the text found in the table afterwards, empty for null. An empty
    // uzenetCim means that no message may appear. A refused key beeps once: for 57 in column 8 the
    // 5 is stored and the 7 gives the single beep, while ab in column 6 gives two.
    void theGridKeepsItsColumnRules_data()
    {
        QTest::addColumn<int>("oszlop");
        QTest::addColumn<QString>("billentyuk");
        QTest::addColumn<QString>("tarolt");
        QTest::addColumn<QString>("uzenetCim");
        QTest::addColumn<int>("sipszok");
        QTest::newRow("general decimals: 5 refused") << 2 << QStringLiteral("5") << QString() << QStringLiteral("FIGYELEM! ") << 1;
        QTest::newRow("general decimals: 3 taken") << 2 << QStringLiteral("3") << QStringLiteral("3") << QString() << 0;
        QTest::newRow("quantity decimals: 5 taken, a second digit refused") << 8 << QStringLiteral("57") << QStringLiteral("5")
                                                                            << QString() << 1;
        // The x is refused with a message and a beep, then the i is accepted and stored in lower
        // case as typed.
        QTest::newRow("correction mark: a letter not I or N") << 10 << QStringLiteral("xi") << QStringLiteral("i")
                                                              << QStringLiteral("FIGYELEM!") << 1;
        QTest::newRow("number suffix takes nothing") << 6 << QStringLiteral("ab") << QString() << QString() << 2;
        QTest::newRow("currency: three characters") << 3 << QStringLiteral("EURO") << QStringLiteral("EUR") << QString() << 1;
    }
    void theGridKeepsItsColumnRules()
    {
        QFETCH(int, oszlop);
        QFETCH(QString, billentyuk);
        QFETCH(QString, tarolt);
        QFETCH(QString, uzenetCim);
        QFETCH(int, sipszok);
        Vilag v;
        v.beallitas({{QStringLiteral("DevizaNem"), QStringLiteral("Ft")}});
        if (!uzenetCim.isEmpty())
            v.prompts.expectMessage();
        v.nyit([&](SzamlaParameterFormX& w) { beir(w, oszlop, billentyuk); });
        // The same index is used for the grid and for SELECT *, so the test needs the grid columns
        // to stand in the order of the table.
        const QVariant ertek = v.data.open(kParameter)->query(QStringLiteral("SELECT * FROM \"EmblemaPath\"")).at(0).at(oszlop);
        QCOMPARE(ertek.isNull() ? QString() : ertek.toString(), tarolt);
        QCOMPARE(v.prompts.beeps(), sipszok);
        if (!uzenetCim.isEmpty())
            QCOMPARE(v.prompts.shown().at(0).title, uzenetCim);
        QVERIFY2(v.prompts.done(), qPrintable(v.prompts.report()));
    }

    // "Útvonalak" is open before the login and makes no rights check then:
    // a cell typed and the save store. A logged-in user of level 3 changes
    // nothing: the list takes no typing and the save is refused.
    void beforeTheLoginTheSettingsMayChange_data()
    {
        QTest::addColumn<QString>("szint");
        QTest::addColumn<bool>("szabad");
        QTest::newRow("nobody logged in yet") << QString() << true;
        QTest::newRow("level 3") << QStringLiteral("3") << false;
    }
    void beforeTheLoginTheSettingsMayChange()
    {
        QFETCH(QString, szint);
        QFETCH(bool, szabad);
        Vilag v;
        // Set after Vilag is built and before the window opens; an empty level stands for nobody
        // logged in.
        ertekek().FelhasznaloJogszint = szint;
        v.beallitas({{QStringLiteral("DevizaNem"), QStringLiteral("Ft")}});
        if (!szabad)
            v.prompts.expectMessage();
        bool szerkesztheto = false;
        v.nyit([&](SzamlaParameterFormX& w) {
            // Column 2 is the one typed into below. For level 3 the typing is skipped, but the
            // save is still clicked, because its refusal is what raises the expected message.
            szerkesztheto = racs(w)->model()->flags(racs(w)->model()->index(0, 2)).testFlag(Qt::ItemIsEditable);
            if (szerkesztheto)
                beir(w, 2, QStringLiteral("3"));
            testing::kattint(w, "Command1");
        });
        QVERIFY2(v.prompts.done(), qPrintable(v.prompts.report()));
        QCOMPARE(szerkesztheto, szabad);
        if (!szabad)
            QCOMPARE(v.prompts.shown().at(0).title, QStringLiteral("Jogosultság szintje: 3"));
        // The record was inserted without this column, so in the refused case it is still null and
        // reads as an empty text.
        const QVariant ertek = v.data.open(kParameter)->query(QStringLiteral("SELECT * FROM \"EmblemaPath\"")).at(0).at(2);
        QCOMPARE(ertek.toString(), szabad ? QStringLiteral("3") : QString());
    }

    // The next number is one above the highest in use: rows 40 and 41 give 42, and a table without
    // rows gives 1. The field can be typed into while its table is empty and is read-only once
    // numbers exist.
    void theNextNumbersOfTheNumberingTables()
    {
        Vilag v;
        v.beallitas({{QStringLiteral("DevizaNem"), QStringLiteral("Ft")}});
        v.data.insert(QStringLiteral("lszamla.mdb"), QStringLiteral("SZAMLA"), {{QStringLiteral("szamlasor"), 40}});
        v.data.insert(QStringLiteral("lszamla.mdb"), QStringLiteral("SZAMLA"), {{QStringLiteral("szamlasor"), 41}});
        QString szamla, atutal;
        // Both flags start at the opposite of the expected result, so a step that broke off early
        // could not pass.
        bool atutalSzerkesztheto = false, szamlaSzerkesztheto = true;
        v.nyit([&](SzamlaParameterFormX& w) {
            szamla = w.kovetkezoSorszam(QStringLiteral("SZAMLA"));
            atutal = w.kovetkezoSorszam(QStringLiteral("ATUTAL"));
            szamlaSzerkesztheto = !w.findChild<QLineEdit*>(QStringLiteral("SorszamSZAMLA"))->isReadOnly();
            atutalSzerkesztheto = !w.findChild<QLineEdit*>(QStringLiteral("SorszamATUTAL"))->isReadOnly();
            QVERIFY(!w.findChild<QWidget*>(QStringLiteral("SorszamKeszlet"))->isVisible());
        });
        QCOMPARE(szamla, QStringLiteral("42"));
        QCOMPARE(atutal, QStringLiteral("1"));
        QVERIFY(!szamlaSzerkesztheto);
        QVERIFY(atutalSzerkesztheto);
    }

    void aLogoThatCannotBeReadIsToldOnOpeningAndSaving()
    {
        Vilag v;
        QFile nemKep(v.data.file(QStringLiteral("logo.bmp")));
        QVERIFY(nemKep.open(QIODevice::WriteOnly));
        nemKep.write("nem kép");
        // Closing writes the buffered text to disk before the window tries to load it as an image.
        nemKep.close();
        v.beallitas({{kEmblema, nemKep.fileName()}});
        // One message belongs to the opening and one to the save. The text checked is that of the
        // first; the titles differ and tell the two apart.
        v.prompts.expectMessage().expectMessage();
        v.nyit([&](SzamlaParameterFormX& w) { testing::kattint(w, "Command1"); });
        QCOMPARE(v.prompts.shown().at(0).text, QStringLiteral("Hibásan adta meg a képállomány helyét és/vagy a file nevet!"));
        QCOMPARE(v.prompts.shown().at(0).title, QStringLiteral("HIBA! (path vagy file)"));
        QCOMPARE(v.prompts.shown().at(1).title, QStringLiteral("FIGYELEM! FELHASZNÁLÓI HIBA! (path vagy file)"));
        QVERIFY2(v.prompts.done(), qPrintable(v.prompts.report()));
    }

    void aLogoIsShown()
    {
        Vilag v;
        QImage kep(20, 10, QImage::Format_RGB32);
        kep.fill(Qt::red);
        QVERIFY(kep.save(v.data.file(QStringLiteral("logo.png"))));
        v.beallitas({{kEmblema, v.data.file(QStringLiteral("logo.png"))}});
        bool latszik = false;
        v.nyit([&](SzamlaParameterFormX& w) {
            // Read inside the step, while the window and its label are still open.
            latszik = !w.findChild<QLabel*>(QStringLiteral("Image1"))->pixmap().isNull();
        });
        QVERIFY(latszik);
        QVERIFY2(v.prompts.done(), qPrintable(v.prompts.report()));
    }

    // A tick that cannot be stored while another workstation writes the
    // file: told once, kept in its box, and stored by the save once the lock
    // is gone. The dictionary does not open over it, and an activation does
    // not open the record afresh over it.
    // The title names the support telephone where the installation sets
    // one, and shows none where it does not.
    void anEditThatCannotBeStoredIsToldOnceAndKept_data()
    {
        // The first column picks what tries to store the waiting tick under the lock: true opens
        // the dictionary from the menu, false activates the window again.
        QTest::addColumn<bool>("szotar");
        QTest::addColumn<QString>("telefon");
        QTest::addColumn<QString>("cim");
        QTest::newRow("the dictionary") << true << "" << "FIGYELEM! SÚLYOS HIBA! (path vagy file)";
        QTest::newRow("activated again") << false << "" << "FIGYELEM! SÚLYOS HIBA! (path vagy file)";
        QTest::newRow("with a telephone") << false << "06 1 234 5678"
                                          << "FIGYELEM! SÚLYOS HIBA! (path vagy file - Tel.: 06 1 234 5678)";
    }
    void anEditThatCannotBeStoredIsToldOnceAndKept()
    {
        QFETCH(bool, szotar);
        QFETCH(QString, telefon);
        QFETCH(QString, cim);
        Vilag v;
        {
            // The block matters: QSettings writes its changes out when it is destroyed, so the
            // file is complete before the window opens.
            QSettings ini(v.data.file(QStringLiteral("polvexw.ini")), QSettings::IniFormat);
            if (telefon.isEmpty())
                ini.remove(QStringLiteral("Gyarto/Telefon"));
            else
                ini.setValue(QStringLiteral("Gyarto/Telefon"), telefon);
        }
        // Cikkszám starts at 0, so the box opens clear and one click ticks it. A stored tick is
        // -1, which the last comparison looks for.
        v.beallitas({{QStringLiteral("DevizaNem"), QStringLiteral("Ft")}, {QStringLiteral("Cikkszám"), 0}});
        auto& helyett = forms::Ablakok::peldany<SzotarHelyett>();
        ablakFelvetel(QStringLiteral("NyelvFormX"), [&helyett]() -> forms::Ablak& { return helyett; });
        bool kipipalva = false;
        v.prompts.expectMessage();
        v.nyit([&](SzamlaParameterFormX& w) {
            auto* pipa = w.findChild<QCheckBox*>(QStringLiteral("Check1"));
            pipa->click();
            {
                // The lock lasts as long as this object. It must be taken after the click, so that
                // the tick is already waiting, and released by the end of the block, before the
                // save is tried.
                testing::MasikMunkaallomas masik(testing::MasikMunkaallomas::Zar::Iras, {v.data.file(kParameter)});
                // Without a lock really held, the store would succeed and the rest of the step
                // would prove nothing.
                QVERIFY2(masik.zarol(), qPrintable(masik.hiba()));
                if (szotar)
                    menu(w, "NyelV");
                else
                    w.aktivalasUjra();
            }
            // Read before the save, so it shows that the failed store did not set the box back.
            kipipalva = pipa->isChecked();
            testing::kattint(w, "Command1");
        });
        QVERIFY2(v.prompts.done(), qPrintable(v.prompts.report()));
        QCOMPARE(v.prompts.texts(), QStringList{QStringLiteral("Nem lehet az adattáblát megnyitni!")});
        QCOMPARE(v.prompts.shown().first().title, cim);
        QCOMPARE(helyett.nyitasok, 0);
        QVERIFY(kipipalva);
        QCOMPARE(v.data.open(kParameter)->scalar(QStringLiteral("SELECT \"Cikkszám\" FROM \"EmblemaPath\"")).toInt(), -1);
    }

    // Another workstation deletes the settings record while a tick waits to
    // be stored: told once as a deleted record (no lost file), and the
    // window can be left.
    void aRecordDeletedMeanwhileIsToldAsDeleted_data()
    {
        // The value is the object name of the control used to leave or save; the empty one stands
        // for closing the window itself.
        QTest::addColumn<QString>("ut");
        QTest::newRow("OK - Mentés") << QStringLiteral("Command1");
        QTest::newRow("Kilépés") << QStringLiteral("Kilepes");
        QTest::newRow("close box") << QString();
    }
    void aRecordDeletedMeanwhileIsToldAsDeleted()
    {
        QFETCH(QString, ut);
        Vilag v;
        v.beallitas({{QStringLiteral("DevizaNem"), QStringLiteral("Ft")}, {QStringLiteral("Cikkszám"), 0}});
        v.prompts.expectMessage();
        bool bezarult = false;
        v.nyit([&](SzamlaParameterFormX& w) {
            w.findChild<QCheckBox*>(QStringLiteral("Check1"))->click();
            // The delete goes past the window, after the click, so the window still holds a change
            // for a record that no longer exists.
            v.data.open(kParameter)->execute(QStringLiteral("DELETE FROM \"EmblemaPath\""));
            if (ut == QLatin1String("Command1"))
                testing::kattint(w, "Command1");
            else if (ut == QLatin1String("Kilepes"))
                menu(w, "Kilepes");
            else
                w.close();
            // This runs for each way, and only one message is expected in all. A second report of
            // the deleted record on leaving would therefore fail the test.
            menu(w, "Kilepes"); // the way out after the save
            bezarult = !w.isVisible();
        });
        QVERIFY2(v.prompts.done(), qPrintable(v.prompts.report()));
        QVERIFY(bezarult);
        QCOMPARE(v.prompts.texts(),
                 QStringList{QStringLiteral("Az adatsort időközben egy másik munkahelyen törölték! A változás nem menthető.")});
    }

    // Both expected messages belong to the first opening: one for the wrong password and one for
    // the click after the field was disabled. The second opening has to pass without any.
    void theDeveloperLockAllowsOneAttempt()
    {
        Vilag v;
        v.beallitas({{QStringLiteral("DevizaNem"), QStringLiteral("Ft")}});
        v.prompts.expectMessage().expectMessage();
        v.nyit([&](SzamlaParameterFormX& w) {
            w.findChild<QLineEdit*>(QStringLiteral("Text7"))->setText(QStringLiteral("rossz"));
            testing::kattint(w, "Command2");
            QVERIFY(!w.findChild<QLineEdit*>(QStringLiteral("Text7"))->isEnabled());
            testing::kattint(w, "Command2"); // the message again; no typing
        });
        QCOMPARE(v.prompts.shown().at(0).title, QStringLiteral("FIGYELEM! Fejlesztői jelszó vagy beállítás szükséges!"));
        // The installation sets no support telephone: the text names none.
        QCOMPARE(v.prompts.shown().at(0).text, QStringLiteral("Kérem keresse a program forgalmazóját!"));

        // Opened again: a new attempt, with the right password.
        bool szerkesztheto = false;
        QString felirat;
        v.nyit([&](SzamlaParameterFormX& w) {
            auto* jelszo = w.findChild<QLineEdit*>(QStringLiteral("Text7"));
            // The field is enabled again, so the used-up attempt lasts only until the window is
            // next opened.
            QVERIFY(jelszo->isEnabled());
            jelszo->setText(QStringLiteral("qv5807"));
            testing::kattint(w, "Command2");
            // The first click with the right password changes the button's text to OK, and the
            // second click is made on the button in that state.
            felirat = w.findChild<QPushButton*>(QStringLiteral("Command2"))->text();
            testing::kattint(w, "Command2");
            szerkesztheto = !w.findChild<QLineEdit*>(QStringLiteral("SorszamSZAMLA"))->isReadOnly();
        });
        QCOMPARE(felirat, QStringLiteral("OK"));
        QVERIFY(szerkesztheto);
        QVERIFY2(v.prompts.done(), qPrintable(v.prompts.report()));
    }
};

// The class is declared in this source file, so the moc output has to be included below it for the
// slots to be known to the test runner.
QTEST_MAIN(TestSzamlaParameterFormX)
#include "tst_szamlaparameterformx.moc"
