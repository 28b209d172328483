// The roads of the goods through the real windows, as a storekeeper walks
// them: PolvexW started on a data folder made from the fresh databases, the
// login, and from then on only the menus, buttons, boxes and lists of the
// windows, by their names, with every message and question answered from a
// script. Each road checks what reached the tables and what the next window
// showed of it.
//   purchase order -> receipt line -> posting -> stock -> receipt document -> its reprint
//   article -> simplified issue -> issue document -> export -> copy-in at a second site -> its stock
//   sales order -> issue line -> issue document -> its goods code -> stock
//   work sheet -> posting -> the stock query's product and scrap
//   a day's issue and work sheet -> stock-taking -> counted stock -> the list as PDF
//   Dobrix over a folder all of these went over -> every row kept, PolvexW works on it
#include "Ablakteszt.h"
#include "DataFolder.h"
#include "Doubles.h"
#include "ScriptedPrompts.h"
#include "app/AblakLista.h"
#include "app/PolvexFormX.h"
#include "articles/cikkszamform.h"
#include "exchange/KivetelAtadasFormX.h"
#include "exchange/KivetelBeadasFormX.h"
#include "maintenance/Form1.h"
#include "movements/BizonylatBongeszo.h"
#include "movements/KivetFormX.h"
#include "movements/UjZirFormX.h"
#include "orders/MegrendelesFormX.h"
#include "partners/BeraktarozokFormX.h"
#include "production/GyartasFormX.h"
#include "production/GyartasTermekTorzsFormX.h"
#include "platform/db/Database.h"
#include "platform/forms/Ablak.h"
#include "platform/forms/DataControl.h"
#include "shell/ProgramErtekek.h"
#include "shell/nyomtatas/NyomtatasiLapok.h"
#include "PdfSzoveg.h"
#include "platform/print/JelentesElonezet.h"
#include "stock/CiksszamListaFormX.h"
#include "stock/frmChLeltar.h"
#include "stock/frmLeltar.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <functional>
#include <memory>

using namespace polvex;
using Answer = desktop::Prompts::Answer;
using testing::cimke;
using testing::kattint;
using testing::szoveg;
using testing::vezerlo;

namespace {

const QString kPolvex = QStringLiteral("polvex.qxb");
const QString kBetarol = QStringLiteral("betarol.mdb");
const QString kKitarol = QStringLiteral("kitarol.mdb");
const QString kRegiszt = QStringLiteral("regiszt.mdb");
const QString kCsere = QStringLiteral("ZirInterface.qxb");

const QString kRaktaros = QStringLiteral("Raktáros Kata");
const QString kJelszo = QStringLiteral("kata-2024");

// ---------------------------------------------------------------------------
// One site: a data folder made from the fresh databases, its user, and
// PolvexW started on it. The data folder is the current folder while the
// site works, as when PolvexW is started there.

struct Telephely {
    testing::DataFolder data;

    Telephely()
    {
        data.insert(kRegiszt, QStringLiteral("Users"),
                    {{QStringLiteral("Felhasználó"), kRaktaros},
                     {QStringLiteral("Jelszó"), kJelszo},
                     {QStringLiteral("JogosultságiSzint"), QStringLiteral("2")}});
    }
    ~Telephely() { leall(); }

    // PolvexW starts in the folder: the main window with its links and
    // settings, then the login by the list and the password box.
    PolvexFormX& indit()
    {
        leall();
        QDir::setCurrent(data.path());
        ertekekAlaphelyzet();
        ertekek().ProgramMappa = data.path();
        ertekek().MunkaKonyvtar = data.path();
        ablakListaFelvetel();
        auto& fo = forms::Ablakok::peldany<PolvexFormX>();
        if (!fo.inditas())
            qFatal("PolvexW did not start");
        fo.findChild<QComboBox*>(QStringLiteral("Combo1"))->setEditText(kRaktaros);
        fo.findChild<QLineEdit*>(QStringLiteral("Text1"))->setText(kJelszo);
        fo.findChild<QPushButton*>(QStringLiteral("Command1"))->click();
        return fo;
    }
    // The program's windows are gone, with every connection they held.
    static void leall() { forms::Ablakok::mindTorol(); }

    std::shared_ptr<db::Database> db(const QString& fajl) const { return data.open(fajl); }
    QList<QVariantList> sorok(const QString& fajl, const QString& sql, const QVariantList& p = {}) const
    {
        return db(fajl)->query(sql, p);
    }
    QVariant ertek(const QString& fajl, const QString& sql, const QVariantList& p = {}) const
    {
        return db(fajl)->scalar(sql, p);
    }
    QStringList akciok() const
    {
        QStringList out;
        for (const auto& r : sorok(kRegiszt, QStringLiteral("SELECT \"Akció\" FROM \"Regisztrálás\" ORDER BY rowid")))
            out.append(r.at(0).toString());
        return out;
    }
    // The stored stock of an article by its number.
    double keszlet(const QString& cikkszam) const
    {
        return ertek(kBetarol, QStringLiteral("SELECT \"MENNYISEG\" FROM \"Cikkszám\" WHERE \"cikkszám\" = ?"), {cikkszam})
            .toDouble();
    }

    // Master data as the site has it when the road begins.
    qint64 cikk(const QString& szam, const QString& nev, const QString& arukod, QVariantMap tobbi = {}) const
    {
        tobbi.insert(QStringLiteral("cikkszám"), szam);
        tobbi.insert(QStringLiteral("megnevezés"), nev);
        tobbi.insert(QStringLiteral("ARUKOD"), arukod);
        return data.insert(kBetarol, QStringLiteral("Cikkszám"), tobbi);
    }
    // A receipt that was posted earlier: its line and the stock it gave.
    void korabbiBevet(const QString& szam, const QString& nev, const QString& arukod, double mennyiseg) const
    {
        data.insert(kPolvex, QStringLiteral("BEVET"),
                    {{QStringLiteral("MEGNEVEZES"), nev}, {QStringLiteral("ARUKOD"), arukod},
                     {QStringLiteral("Cikkszám"), szam}, {QStringLiteral("MENNYISEG"), mennyiseg},
                     {QStringLiteral("MENNY_EGYS"), QStringLiteral("db")}, {QStringLiteral("AFA"), 27.0},
                     {QStringLiteral("NETTO"), 12.5},
                     {QStringLiteral("BEDATUM"), QDate(2024, 2, 1)}, {QStringLiteral("recordID"), QStringLiteral("2024211")}});
        db(kBetarol)->execute(QStringLiteral("UPDATE \"Cikkszám\" SET \"MENNYISEG\" = ? WHERE \"cikkszám\" = ?"),
                              {mennyiseg, szam});
    }
    void sajatCeg(const QString& nev) const
    {
        data.insert(kBetarol, QStringLiteral("Bettorzs"),
                    {{QStringLiteral("UzNev"), nev}, {QStringLiteral("UzIrszam"), QStringLiteral("6720")},
                     {QStringLiteral("UzSzekhely"), QStringLiteral("Szeged")}, {QStringLiteral("UzCim"), QStringLiteral("Tisza u. 3.")},
                     {QStringLiteral("UzAdoszam"), QStringLiteral("11223344-2-06")}});
    }
};

// The doubles of the whole run: a fixed today, scripted prompts, a printer
// that records, and the end of the program recorded.
struct Vilag {
    testing::TestClock clock{QDateTime(QDate(2024, 3, 5), QTime(9, 30, 15))};
    testing::ScriptedPrompts prompts;
    testing::RecordingPrinter printer;
    testing::RecordingEnd end;

    ~Vilag() { Telephely::leall(); }
    void kesz() const { QVERIFY2(prompts.done(), qPrintable(prompts.report())); }
};

// ---------------------------------------------------------------------------
// The steps a user takes in a window.

// Runs `lepes` once, the next time the window of type T has shown. A window
// that the steps leave open is shut (the road then fails), so that a failed
// check never hangs the road. The flag tells whether the steps ran.
template <typename T>
std::shared_ptr<bool> amikorNyilik(std::function<void(T&)> lepes)
{
    auto& w = forms::Ablakok::peldany<T>();
    auto lefutott = std::make_shared<bool>(false);
    auto c = std::make_shared<QMetaObject::Connection>();
    *c = QObject::connect(&w, &forms::Ablak::megnyitva, &w, [&w, lepes, c, lefutott] {
        QObject::disconnect(*c);
        QTimer::singleShot(0, &w, [&w, lepes, lefutott] {
            *lefutott = true;
            lepes(w);
            if (w.isVisible()) {
                w.SetQui(0);
                w.bezaras();
                QFAIL(qPrintable(QLatin1String(w.metaObject()->className()) + QStringLiteral(" was left open by its steps")));
            }
        });
    });
    return lefutott;
}

// A menu item of the main window.
void menupont(PolvexFormX& fo, const char* nev)
{
    QAction* a = fo.menuPont(QLatin1String(nev));
    QVERIFY2(a && a->isEnabled(), nev);
    a->trigger();
}
// A menu item of a window's own menu bar.
void menu(QWidget& w, const char* nev)
{
    QAction* a = w.findChild<QAction*>(QLatin1String(nev));
    QVERIFY2(a && a->isEnabled(), nev);
    a->trigger();
}

// The row of a list that shows `szoveg` in one of its cells; -1 when none does.
int sorIndex(QTableView* racs, const QString& szoveg)
{
    const QAbstractItemModel* m = racs->model();
    for (int r = 0; r < m->rowCount(); ++r)
        for (int c = 0; c < m->columnCount(); ++c)
            if (m->index(r, c).data().toString() == szoveg)
                return r;
    return -1;
}
// A click on the row that shows `szoveg`: the row becomes current and the
// list's own click follows.
void sorraKattint(QWidget& w, const char* racsNev, const QString& szoveg)
{
    auto* racs = vezerlo<QTableView>(w, racsNev);
    QVERIFY2(racs, racsNev);
    const int sor = sorIndex(racs, szoveg);
    QVERIFY2(sor >= 0, qPrintable(szoveg));
    const QModelIndex cella = racs->model()->index(sor, 0);
    racs->scrollTo(cella);
    racs->setCurrentIndex(cella);
    emit racs->clicked(cella);
}
// A double-click on the row that shows `szoveg`.
void duplanKattint(QWidget& w, const char* racsNev, const QString& szoveg)
{
    sorraKattint(w, racsNev, szoveg);
    auto* racs = vezerlo<QTableView>(w, racsNev);
    emit racs->doubleClicked(racs->currentIndex());
}
// Typing into a box as the keyboard does: the focus, what was there selected,
// every key through the box's filter (an accented letter as the key that
// gives its text).
void gepel(QWidget& w, const char* nev, const QString& mit)
{
    auto* d = vezerlo<QLineEdit>(w, nev);
    QVERIFY2(d, nev);
    d->setFocus();
    d->selectAll();
    for (const QChar c : mit) {
        if (c.unicode() < 0x80) {
            QTest::keyClick(d, c.toLatin1());
            continue;
        }
        QKeyEvent le(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QKeyEvent fel(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(d, &le);
        QApplication::sendEvent(d, &fel);
    }
}

// ---------------------------------------------------------------------------
// What the sites hold when a road begins.

const QString kCsavar = QStringLiteral("Csavar M8");
const QString kCsavarSzam = QStringLiteral("CS-08");
const QString kCsavarKod = QStringLiteral("A-108");
const QString kDoboz = QStringLiteral("Doboz A");
const QString kSzallito = QStringLiteral("Vas-Műszaki Kft.");

// The screw, and a second article, so that the lists have to be moved to the first.
void csavar(const Telephely& t)
{
    t.cikk(kCsavarSzam, kCsavar, kCsavarKod,
           {{QStringLiteral("mennyiségi egység"), QStringLiteral("db")},
            {QStringLiteral("NETTO"), 12.5},
            {QStringLiteral("BESZNETTO"), 9.0},
            {QStringLiteral("AFA"), 27.0},
            {QStringLiteral("PENZNEM"), QStringLiteral("HUF")},
            {QStringLiteral("Tárhely1"), QStringLiteral("B-4")},
            {QStringLiteral("vámtarifaszám"), QStringLiteral("7318")},
            {QStringLiteral("MENNYISEG"), 0.0}});
    t.cikk(QStringLiteral("AL-10"), QStringLiteral("Alátét 10"), QStringLiteral("A-210"),
           {{QStringLiteral("mennyiségi egység"), QStringLiteral("db")}, {QStringLiteral("MENNYISEG"), 0.0}});
}

// The supplier of the purchase orders.
void szallito(const Telephely& t)
{
    t.data.insert(kBetarol, QStringLiteral("beraktar"),
                  {{QStringLiteral("BerNev"), kSzallito}, {QStringLiteral("BerIrszam"), QStringLiteral("1095")},
                   {QStringLiteral("BerSzekhely"), QStringLiteral("Budapest")}, {QStringLiteral("BerCim"), QStringLiteral("Soroksári út 5.")},
                   {QStringLiteral("BerTelefon"), QStringLiteral("1234567")}, {QStringLiteral("BerAdoszam"), QStringLiteral("12345678-2-43")},
                   {QStringLiteral("recordID"), 1}});
}

// The product of the work sheets: an article without a goods code.
void termek(const Telephely& t)
{
    t.cikk(QStringLiteral("DB-1"), kDoboz, QString(),
           {{QStringLiteral("mennyiségi egység"), QStringLiteral("DB")}, {QStringLiteral("MENNYISEG"), 0.0}});
}

// A site that received 12 of the screw earlier, with its own company record
// and one recipient.
void raktar(const Telephely& t, const QString& vevo)
{
    csavar(t);
    t.korabbiBevet(kCsavarSzam, kCsavar, kCsavarKod, 12);
    t.sajatCeg(QStringLiteral("Első Raktár Kft."));
    t.data.insert(kKitarol, QStringLiteral("Címzett"),
                  {{QStringLiteral("CimNev"), vevo}, {QStringLiteral("CimSzekhely"), QStringLiteral("Pécs")},
                   {QStringLiteral("recordID"), 1}});
}

// ---------------------------------------------------------------------------
// The walks the roads share: each from the main window and back to it, with
// what its windows must show on the way.

// A document's print page, the next time it shows: the texts of its value
// labels are kept, then "Nyomtat" prints it and "Tovább" closes it.
using Lapkep = QMap<QString, QString>;
template <typename Lap>
std::shared_ptr<Lapkep> bizonylatLap()
{
    static const char* const kErtekek[] = {"Label3",  "Label5",  "Label7",  "Label9",  "Label11", "Label12", "Label14",
                                           "Label15", "Label17", "Label20", "Label21", "Label23", "Label24", "Label25",
                                           "Label30", "Label27", "Label26", "Label32", "Label31", "Label33", "Label8"};
    auto kep = std::make_shared<Lapkep>();
    amikorNyilik<Lap>([kep](Lap& lap) {
        for (const char* n : kErtekek)
            kep->insert(QLatin1String(n), lap.felirat(QLatin1String(n)));
        kattint(lap, "Command2"); // "Nyomtat"
        kattint(lap, "Command1"); // "Tovább"
    });
    return kep;
}

// The article window, opened by the steps before, made to stand on an article.
void cikkre(cikkszamform& w, const QString& nev)
{
    sorraKattint(w, "DBGrid1", nev);
    QCOMPARE(szoveg(w, "Text2"), nev);
}

// "Rendelés raktárba": a new order line of 40 screws from the supplier, its
// supplier and article taken from the masters, saved, and turned into a
// receipt line, which the receipt window completes from its article list,
// posts, and makes its receipt document of. The stock the posting showed;
// `bizonylat` gets the document's page.
QString rendelesBevetelezese(Vilag& v, PolvexFormX& fo, Lapkep* bizonylat)
{
    QString keszlet;
    auto rendeles = amikorNyilik<MegrendelesBEFormX>([&](MegrendelesBEFormX& w) {
        kattint(w, "Command2"); // "Új adat"
        QVERIFY(!szoveg(w, "Text1").isEmpty());

        auto beszallito = amikorNyilik<BeraktarozokFormX>([&](BeraktarozokFormX& b) {
            sorraKattint(b, "DBGrid1", kSzallito);
            kattint(b, "Command2"); // the hand-over
            kattint(b, "KilepesGomb");
        });
        // Leaving the register without its full check; then "Felülírja az adatokat?"
        v.prompts.answer(Answer::No).answer(Answer::Yes);
        kattint(w, "Command5"); // "Beszállító törzs"
        QVERIFY(*beszallito);
        QCOMPARE(szoveg(w, "Text3"), kSzallito);
        QCOMPARE(szoveg(w, "Text5"), QStringLiteral("Budapest"));

        auto cikkek = amikorNyilik<cikkszamform>([&](cikkszamform& c) {
            cikkre(c, kCsavar);
            kattint(c, "Command13"); // "Átadás": the window closes
        });
        kattint(w, "Command6"); // "Cikkszám törzs"
        QVERIFY(*cikkek);
        QCOMPARE(szoveg(w, "Text10"), kCsavar);
        QCOMPARE(szoveg(w, "Text9"), kCsavarSzam);
        QCOMPARE(szoveg(w, "Text15"), QStringLiteral("12,5"));

        gepel(w, "Text12", QStringLiteral("40"));
        kattint(w, "Command1"); // "OK mentés"
        QCOMPARE(szoveg(w, "Text18"), QStringLiteral("500"));

        // Into the warehouse: the receipt window opens on the new line.
        auto bevet = amikorNyilik<UjZirFormX>([&](UjZirFormX& b) {
            QCOMPARE(szoveg(b, "Text4"), kCsavar);
            QCOMPARE(szoveg(b, "Text5"), QStringLiteral("40"));
            QCOMPARE(szoveg(b, "Text16"), kSzallito);
            // The line came without goods code and storage place: the
            // article list gives them.
            v.prompts.answer(Answer::Yes); // "Biztosan felülírja a bevételt?"
            duplanKattint(b, "DBGrid2", kCsavar);
            QCOMPARE(szoveg(b, "Text11"), kCsavarKod);
            kattint(b, "Command1"); // "OK - Készletezés"
            QVERIFY(vezerlo<QLineEdit>(b, "Text22")->isVisible());
            keszlet = szoveg(b, "Text22");
            // Its receipt document, numbered and shown on its page, printed.
            auto lap = bizonylatLap<BevBizNyomFormX>();
            v.prompts.answer(Answer::Yes); // "Kéri a bizonylat kiállítását?"
            menu(b, "NyomtataS");
            QVERIFY(!lap->isEmpty());
            QCOMPARE(lap->value("Label3"), cimke(b, "Label22"));
            if (bizonylat)
                *bizonylat = *lap;
            menu(b, "Kilepes");
        });
        // "Bevételezi most a kijelölt sort a raktárba?", the confirmation,
        // then the receipt window's "Bevételez új árut?": the line made.
        v.prompts.answer(Answer::Yes).expectMessage().answer(Answer::No);
        kattint(w, "Command12"); // "Bevételezés raktárba"
        QVERIFY(*bevet);
        kattint(w, "Command8"); // "Kilépés"
    });
    menupont(fo, "BeRendel");
    [&] { QVERIFY(*rendeles); }();
    return keszlet;
}

// "Kiadás" from the article master: the screw, its simplified issue of
// `mennyiseg` to `vevo` with its issue document, and back on the article. The article's stock box
// before and after the issue.
QStringList kiadas(Vilag& v, PolvexFormX& fo, const QString& vevo, const QString& mennyiseg)
{
    QStringList keszlet;
    auto cikkek = amikorNyilik<cikkszamform>([&](cikkszamform& c) {
        cikkre(c, kCsavar);
        keszlet.append(szoveg(c, "Text14"));
        auto kivet = amikorNyilik<KivetFormX>([&](KivetFormX& k) {
            // The new line holds the article handed over.
            QCOMPARE(szoveg(k, "Text1"), kCsavar);
            QCOMPARE(szoveg(k, "Text22"), kCsavarSzam);
            gepel(k, "Text2", mennyiseg);
            kattint(k, "Command1"); // "OK-Mentés (kivételezés)": the recipients show
            duplanKattint(k, "DBGrid2", vevo);
            kattint(k, "Command1");
            // Its issue document, numbered and shown on its page, printed.
            auto lap = bizonylatLap<KivBizNyomFormX>();
            v.prompts.answer(Answer::Yes); // "Kéri a bizonylat kiállítását?"
            kattint(k, "Command2");        // "Bizonylat (nyomtatása)"
            QCOMPARE(lap->value("Label9"), vevo);
            QCOMPARE(lap->value("Label17"), kCsavar);
            QCOMPARE(lap->value("Label23"), mennyiseg);
            QCOMPARE(lap->value("Label3"), cimke(k, "Label24"));
            kattint(k, "Kilepes");
        });
        v.prompts.answer(Answer::Yes); // "Vesz fel új kivét adatot most?"
        kattint(c, "Command11");       // "Egyszerűsített raktár kivét (árukiadás)"
        QVERIFY(*kivet);
        QCOMPARE(szoveg(c, "Text2"), kCsavar);
        keszlet.append(szoveg(c, "Text14"));
        kattint(c, "ex");
    });
    v.prompts.answer(Answer::Yes); // "Új raktári kivételezés?": from the article master
    menupont(fo, "ZirKiadas");
    [&] { QVERIFY(*cikkek); }();
    return keszlet;
}

// "Adat átadása": the last issue line into the exchange file, the file
// copied into `mappa`.
void atadas(Vilag& v, PolvexFormX& fo, const QString& vevo, const QString& mappa)
{
    auto ablak = amikorNyilik<KivetelAtadasFormX>([&](KivetelAtadasFormX& w) {
        QCOMPARE(cimke(w, "Label4"), vevo);
        kattint(w, "Command1"); // "1."
        v.prompts.type(mappa).expectMessage();
        kattint(w, "Command2"); // "2.": copies and closes
    });
    menupont(fo, "AdatKiUSB");
    QVERIFY(*ablak);
    QCOMPARE(v.prompts.shown().last().text, QStringLiteral("A másolás sikeres volt! A modul most visszalép a főmenüre!"));
}

// "Bevételi bizonylatok": the receipt document of `partner` printed again
// from the browser. The page it showed.
Lapkep bizonylatMasolat(Vilag& v, PolvexFormX& fo, const QString& partner)
{
    Lapkep kep;
    auto bongeszo = amikorNyilik<BevetbizonylatFormX>([&](BevetbizonylatFormX& b) {
        sorraKattint(b, "DBGrid1", partner);
        auto lap = bizonylatLap<BevBizNyomFormX>();
        menu(b, "Nyomtat"); // "Kijelölt adatsor"
        kep = *lap;
        menu(b, "Kilepes");
    });
    menupont(fo, "BevteliBiz");
    [&] { QVERIFY(*bongeszo); }();
    return kep;
}

// "Gyártás (munkalap)" on a table without sheets: the new sheet's product
// from the picker, 25 to make, closed with 23 made and 2 scrapped, and posted.
void munkalap(Vilag& v, PolvexFormX& fo)
{
    auto lap = amikorNyilik<GyartasFormX>([&](GyartasFormX& w) {
        // An empty table opens with a new sheet.
        QVERIFY(!cimke(w, "Label2").isEmpty());
        auto valaszto = amikorNyilik<GyartasTermekTorzsFormX>([&](GyartasTermekTorzsFormX& p) {
            vezerlo<QLineEdit>(p, "Text1")->setText(QStringLiteral("dob"));
            kattint(p, "Command3"); // "Átad"
        });
        kattint(w, "Command6"); // "Termék törzs"
        QVERIFY(*valaszto);
        QCOMPARE(szoveg(w, "Text1"), kDoboz);
        QCOMPARE(szoveg(w, "Text2"), QStringLiteral("DB-1"));
        gepel(w, "Text3", QStringLiteral("25"));
        kattint(w, "Command4"); // "Lezárás"
        gepel(w, "Text22", QStringLiteral("23"));
        gepel(w, "Text18", QStringLiteral("2"));
        kattint(w, "Command1"); // "OK-Ment"
        v.prompts.answer(Answer::Yes).expectMessage(); // the question, "A betárolás ... megtörtént!"
        menu(w, "KeszletreE");
        kattint(w, "Kilepes");
    });
    menupont(fo, "GyartasM");
    QVERIFY(*lap);
}

// "Leltár": today's stock-taking, the counted stock of the screw typed in
// its line window and saved, the list saved as PDF from its preview into
// `pdf` and printed. The pages the PDF shows.
QList<QStringList> leltar(Vilag& v, PolvexFormX& fo, const QString& szamolt, const QString& pdf)
{
    QList<QStringList> lapok;
    // The stock-taking window stays open beside the main window.
    menupont(fo, "Leltar");
    auto& w = forms::Ablakok::peldany<frmLeltar>();
    [&] {
        QVERIFY(w.isVisible() && !w.isModal());
        QCOMPARE(vezerlo<QDateEdit>(w, "DTPicker1")->date(), v.clock.today());
        kattint(w, "Command1"); // "Lekérdezés a megadott napra"
        duplanKattint(w, "DBGrid1", kCsavar);
        frmChLeltar* sor = w.TChLeltar();
        QVERIFY(sor && sor->isVisible());
        gepel(*sor, "Text1", szamolt);
        v.prompts.answer(Answer::Yes); // "Kivánja menteni a megváltozott adatokat?"
        kattint(*sor, "Command4");     // "Vissza - ESC"
        QVERIFY(!w.TChLeltar());

        kattint(w, "Command2"); // "Nyomtatás - F3"
        print::JelentesElonezet* kep = w.TrptLeltar();
        QVERIFY(kep && kep->isVisible());
        v.prompts.saveAs(pdf);
        kattint(*kep, "PdfMentes");
        QFile f(pdf);
        QVERIFY(f.open(QIODevice::ReadOnly));
        lapok = testing::pdfSzovegek(f.readAll());
        const int nyomtatasok = v.printer.jobs.size();
        kattint(*kep, "Nyomtatas");
        QCOMPARE(v.printer.jobs.size(), nyomtatasok + 1);
        QCOMPARE(testing::pdfSzovegek(v.printer.jobs.last().pdf), lapok);
        kattint(*kep, "Bezaras");
        kattint(w, "Command3"); // "Vissza - ESC"
        QVERIFY(!w.isVisible());
    }();
    return lapok;
}

// The printed row of an article on the stock-taking list: its name and the
// eight fields after it.
QStringList listaSor(const QList<QStringList>& lapok, const QString& nev)
{
    for (const QStringList& lap : lapok)
        if (const int i = lap.indexOf(nev); i >= 0)
            return lap.mid(i, 9);
    return {};
}

// Dobrix over the folder: the program folder holds the fresh copies in Data/.
void dobrixFuttatas(Vilag& v, const Telephely& t)
{
    const QString programMappa = QFileInfo(testing::DataFolder::freshFolder()).absolutePath();
    dobrix::Form1 dobrix(t.data.path(), programMappa);
    dobrix.show();
    v.prompts.expectMessage(); // "Karbantartás vége!"
    kattint(dobrix, "Command1"); // "Indít"
    QCOMPARE(v.prompts.shown().last().text, QStringLiteral("Karbantartás vége!"));
    QVERIFY(!dobrix.fut());
    QVERIFY(QFileInfo(dobrix.mentesiMappa()).isDir());
}

// Every row of every table of the folder's database files, as one text per
// file: equal texts are equal data.
QMap<QString, QString> mindenSor(const Telephely& t)
{
    QMap<QString, QString> out;
    for (const QString& fajl : {kPolvex, kBetarol, kKitarol, kRegiszt, kCsere, QStringLiteral("parameter.mdb"),
                                QStringLiteral("lszamla.mdb")}) {
        auto d = t.db(fajl);
        QString szoveg;
        for (const auto& tabla : d->query(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name"))) {
            const QString nev = tabla.at(0).toString();
            szoveg += nev + QLatin1Char('\n');
            for (const auto& sor : d->query(QStringLiteral("SELECT * FROM %1 ORDER BY rowid").arg(db::quoteIdentifier(nev)))) {
                QStringList cellak;
                for (const QVariant& c : sor)
                    cellak.append(c.isNull() ? QStringLiteral("<null>") : c.toString());
                szoveg += cellak.join(QLatin1Char('|')) + QLatin1Char('\n');
            }
        }
        out.insert(fajl, szoveg);
    }
    return out;
}

} // namespace

class TestUtak : public QObject {
    Q_OBJECT

private slots:
    // A purchase order is taken up with its supplier and its article from
    // the masters, turned into a receipt line, and the line, completed in the
    // receipt window, is posted: the article's stock is raised.
    void aPurchaseOrderIntoStock()
    {
        Vilag v;
        Telephely t;
        csavar(t);
        szallito(t);
        PolvexFormX& fo = t.indit();
        QCOMPARE(ertekek().FelhasznaloNev, kRaktaros);
        Lapkep bizonylat;
        QCOMPARE(rendelesBevetelezese(v, fo, &bizonylat), QStringLiteral("40"));
        v.kesz();
        QVERIFY(fo.isVisible());
        // The document: the line as posted, at its purchase price.
        QCOMPARE(bizonylat.value("Label3"), QStringLiteral("1"));
        QCOMPARE(bizonylat.value("Label9"), kSzallito);
        QCOMPARE(bizonylat.value("Label17"), kCsavar);
        QCOMPARE(bizonylat.value("Label23"), QStringLiteral("40"));
        QCOMPARE(bizonylat.value("Label25"), QStringLiteral("9"));
        QCOMPARE(bizonylat.value("Label30"), QStringLiteral("360"));
        QCOMPARE(bizonylat.value("Label31"), QStringLiteral("457,2"));
        // Printed again from the receipt browser, the same document.
        QCOMPARE(bizonylatMasolat(v, fo, kSzallito), bizonylat);
        v.kesz();
        QCOMPARE(v.printer.jobs.size(), 2);
        QCOMPARE(v.printer.jobs.at(1).labels, v.printer.jobs.at(0).labels);
        QCOMPARE(int(v.printer.jobs.at(0).orientation), int(QPageLayout::Portrait));
        QCOMPARE(t.sorok(kPolvex, QStringLiteral("SELECT \"Sorszám\", \"EladóNeve\", \"Megnevezés\" FROM \"BeveteliBizonylat\"")),
                 (QList<QVariantList>{{1, kSzallito, kCsavar}}));

        const auto sor = t.sorok(kPolvex, QStringLiteral("SELECT \"MEGNEVEZES\", \"Cikkszám\", \"ARUKOD\", \"MENNYISEG\", \"ELADONEV\", "
                                                         "\"ELADOSZEKH\", \"POLCSZAM\", \"BEDATUM\", \"OSSZBESZER\" FROM \"BEVET\""));
        QCOMPARE(sor.size(), 1);
        QCOMPARE(sor.at(0), (QVariantList{kCsavar, kCsavarSzam, kCsavarKod, 40.0, kSzallito, "Budapest", "B-4",
                                          "2024-03-05", 500.0}));
        QCOMPARE(t.keszlet(kCsavarSzam), 40.0);
        QCOMPARE(t.keszlet(QStringLiteral("AL-10")), 0.0);
        // The stock query: today's receipt at its selling and purchase price,
        // and the article's stock.
        auto lekerdezes = amikorNyilik<CiksszamListaFormX>([&](CiksszamListaFormX& q) {
            QCOMPARE(cimke(q, "Label22"), QStringLiteral("Mai napi bevét: 500"));
            QCOMPARE(cimke(q, "Label24"), QStringLiteral("Mai  napi   beszerzés: 360"));
            sorraKattint(q, "DBGrid1", kCsavar);
            // A click on the frame's caption, "< Áru összes készlete (megnevezés)-Kattintson ide! >".
            QTest::mouseClick(vezerlo<QWidget>(q, "Frame3"), Qt::LeftButton, {}, QPoint(4, 4));
            QCOMPARE(cimke(q, "Label6"), QStringLiteral("Készlet: 40"));
            menu(q, "Kilepes");
        });
        menupont(fo, "ZirKeszlet");
        QVERIFY(*lekerdezes);
        v.kesz();
        // The order line stays as it was saved.
        QCOMPARE(t.sorok(kPolvex, QStringLiteral("SELECT \"Rendelésszám\", \"Mennyiség\", \"Folyamatban\" FROM \"MegrendelesBE\"")),
                 (QList<QVariantList>{{1, 40.0, -1}}));
        const QStringList a = t.akciok();
        for (const QString& akcio : {QStringLiteral("Megrendelés BE új adat"), QStringLiteral("Bevét felülírása"),
                                     QStringLiteral("Bevételi bizonylat készítése"), QStringLiteral("Bevétből kilép"),
                                     QStringLiteral("Megrendelés BE kilépés"), QStringLiteral("Bevételi bizonylat másolat nyomtatása")})
            QVERIFY2(a.contains(akcio), qPrintable(akcio + QStringLiteral(" / ") + a.join(u',')));
    }

    // An article goes out through the article window's simplified issue; the
    // issue line is exported, carried to a second site, copied in by its main
    // window and imported: that site's stock of the article is raised, and
    // the first site's is lowered.
    void anIssueCarriedToAnotherSite()
    {
        Vilag v;
        Telephely elso;
        raktar(elso, QStringLiteral("Második Raktár Bt."));
        QTemporaryDir pendrive;

        PolvexFormX& fo = elso.indit();
        // Back on its article with the stock the issue left.
        QCOMPARE(kiadas(v, fo, QStringLiteral("Második Raktár Bt."), QStringLiteral("3")), (QStringList{"12", "9"}));
        v.kesz();
        QCOMPARE(elso.sorok(kPolvex, QStringLiteral("SELECT \"MEGNEVEZES\", \"ARUKOD\", \"Cikkszám\", \"MENNYISEG\", \"VEVONEV\", "
                                                    "\"KIDATUM\", \"SZAMLAZVA\" FROM \"KIVET\"")),
                 (QList<QVariantList>{{kCsavar, kCsavarKod, kCsavarSzam, 3.0, "Második Raktár Bt.", "2024-03-05", "N"}}));
        QCOMPARE(elso.keszlet(kCsavarSzam), 9.0);

        atadas(v, fo, QStringLiteral("Második Raktár Bt."), pendrive.path());
        v.kesz();
        QVERIFY(QFileInfo::exists(QDir(pendrive.path()).filePath(kCsere)));

        // The second site has the article with a stock of its own.
        Telephely masodik;
        csavar(masodik);
        masodik.korabbiBevet(kCsavarSzam, kCsavar, kCsavarKod, 5);
        PolvexFormX& fo2 = masodik.indit();
        auto beadas = amikorNyilik<KivetelBeadasFormX>([&](KivetelBeadasFormX& w) {
            QCOMPARE(vezerlo<QTableView>(w, "DBGrid1")->model()->rowCount(), 1);
            v.prompts.answer(Answer::Yes); // "Indulhat az adat import készletezéssel?"
            kattint(w, "Command1");
            QCOMPARE(cimke(w, "Label1"), QStringLiteral("8"));
            kattint(w, "Command3");
        });
        v.prompts.type(pendrive.path()).expectMessage(); // the folder, "A másolás sikeres volt! ..."
        menupont(fo2, "AdatImp");
        QVERIFY(*beadas);
        v.kesz();
        QCOMPARE(masodik.keszlet(kCsavarSzam), 8.0);
        QCOMPARE(masodik.ertek(kBetarol, QStringLiteral("SELECT count(*) FROM \"Cikkszám\"")).toInt(), 2);
        const auto be = masodik.sorok(kPolvex, QStringLiteral("SELECT \"MEGNEVEZES\", \"ARUKOD\", \"Cikkszám\", \"MENNYISEG\", "
                                                              "\"ELADONEV\", \"ELADOSZEKH\", \"BEDATUM\" FROM \"BEVET\" ORDER BY rowid"));
        QCOMPARE(be.size(), 2);
        QCOMPARE(be.at(1), (QVariantList{kCsavar, kCsavarKod, kCsavarSzam, 3.0, "Első Raktár Kft.", "Szeged", "2024-03-05"}));

        // The article master there counts the same stock from the lines.
        auto cikkek = amikorNyilik<cikkszamform>([&](cikkszamform& c) {
            cikkre(c, kCsavar);
            QCOMPARE(szoveg(c, "Text14"), QStringLiteral("8"));
            kattint(c, "ex");
        });
        menupont(fo2, "KCikkt");
        QVERIFY(*cikkek);
        v.kesz();
        QCOMPARE(masodik.keszlet(kCsavarSzam), 8.0);
    }

    // A sales order takes the purchase order's road out of the warehouse:
    // its customer typed, its article from the master, turned into an issue
    // line that the issue window shows and makes its issue document of.
    void aSalesOrderOutOfStock()
    {
        Vilag v;
        Telephely t;
        raktar(t, QStringLiteral("O'Neil Bt."));
        PolvexFormX& fo = t.indit();
        auto rendeles = amikorNyilik<MegrendelesKIFormX>([&](MegrendelesKIFormX& w) {
            kattint(w, "Command2"); // "Új adat"
            gepel(w, "Text3", QStringLiteral("O'Neil Bt."));
            gepel(w, "Text5", QStringLiteral("Pécs"));
            auto cikkek = amikorNyilik<cikkszamform>([&](cikkszamform& c) {
                cikkre(c, kCsavar);
                kattint(c, "Command13"); // "Átadás"
            });
            kattint(w, "Command6"); // "Cikkszám törzs"
            QVERIFY(*cikkek);
            gepel(w, "Text12", QStringLiteral("4"));
            kattint(w, "Command1"); // "OK mentés"

            auto kivet = amikorNyilik<KivetFormX>([&](KivetFormX& k) {
                // On the line just made, its quantity locked.
                QCOMPARE(szoveg(k, "Text1"), kCsavar);
                QCOMPARE(szoveg(k, "Text2"), QStringLiteral("4"));
                QCOMPARE(szoveg(k, "Text13"), QStringLiteral("O'Neil Bt."));
                auto lap = bizonylatLap<KivBizNyomFormX>();
                v.prompts.answer(Answer::Yes); // "Kéri a bizonylat kiállítását?"
                kattint(k, "Command2");        // "Bizonylat (nyomtatása)"
                QCOMPARE(lap->value("Label9"), QStringLiteral("O'Neil Bt."));
                QCOMPARE(lap->value("Label23"), QStringLiteral("4"));
                QCOMPARE(lap->value("Label3"), QStringLiteral("1"));
                // The order gave no goods code: typed into the line's cell,
                // the issue counts against the article's stock.
                auto* sorok = vezerlo<QTableView>(k, "DBGrid1");
                int oszlop = -1;
                for (int c = 0; c < sorok->model()->columnCount(); ++c)
                    if (sorok->model()->headerData(c, Qt::Horizontal).toString() == QStringLiteral("Árukód"))
                        oszlop = c;
                QVERIFY(oszlop >= 0);
                const QModelIndex cella = sorok->model()->index(sorIndex(sorok, kCsavar), oszlop);
                QVERIFY(cella.isValid() && (sorok->model()->flags(cella) & Qt::ItemIsEditable));
                QVERIFY(sorok->model()->setData(cella, kCsavarKod));
                kattint(k, "Kilepes");
            });
            // "Kiadja most a kijelölt sort a raktárból?", the confirmation,
            // then the issue window's "Vesz fel új kivét adatot most?": the line made.
            v.prompts.answer(Answer::Yes).expectMessage().answer(Answer::No);
            kattint(w, "Command12"); // "Kiadás a raktárból"
            QVERIFY(*kivet);
            kattint(w, "Command8");
        });
        menupont(fo, "KiRendel");
        QVERIFY(*rendeles);
        v.kesz();
        QCOMPARE(t.sorok(kPolvex, QStringLiteral("SELECT \"MEGNEVEZES\", \"ARUKOD\", \"Cikkszám\", \"MENNYISEG\", \"VEVONEV\", "
                                                 "\"VEVOSZEKH\", \"KivétBizonylatszám\" FROM \"KIVET\"")),
                 (QList<QVariantList>{{kCsavar, kCsavarKod, kCsavarSzam, 4.0, "O'Neil Bt.", "Pécs", 1}}));
        QCOMPARE(t.sorok(kPolvex, QStringLiteral("SELECT \"Sorszám\", \"VevöNeve\", \"Megnevezés\" FROM \"KiveteliBizonylat\"")),
                 (QList<QVariantList>{{1, "O'Neil Bt.", kCsavar}}));
        auto cikkek = amikorNyilik<cikkszamform>([&](cikkszamform& c) {
            cikkre(c, kCsavar);
            QCOMPARE(szoveg(c, "Text14"), QStringLiteral("8"));
            kattint(c, "ex");
        });
        menupont(fo, "KCikkt");
        QVERIFY(*cikkek);
        v.kesz();
    }

    // A work sheet with its product from the picker, closed with its
    // finished total and its scrap, and posted: the product goes into stock
    // as a receipt line, the scrap out as an issue line, and the stock query
    // shows both under the product's name.
    void aWorkSheetIntoStock()
    {
        Vilag v;
        Telephely t;
        termek(t);
        PolvexFormX& fo = t.indit();
        munkalap(v, fo);
        v.kesz();
        const QString id = t.ertek(kPolvex, QStringLiteral("SELECT \"recordID\" FROM \"GyartasMunkalap\"")).toString();
        QVERIFY(!id.isEmpty());
        QCOMPARE(t.sorok(kPolvex, QStringLiteral("SELECT \"MEGNEVEZES\", \"Cikkszám\", \"MENNYISEG\", \"MENNY_EGYS\", \"Jogcím\", "
                                                 "\"GyártásID\", \"BEDATUM\" FROM \"BEVET\"")),
                 (QList<QVariantList>{{kDoboz, "DB-1", 25.0, "DB", "GYÁRTÁS", id, "2024-03-05"}}));
        QCOMPARE(t.sorok(kPolvex, QStringLiteral("SELECT \"MEGNEVEZES\", \"Cikkszám\", \"MENNYISEG\", \"Jogcím\", \"GyártásID\" FROM \"KIVET\"")),
                 (QList<QVariantList>{{kDoboz, "DB-1", 2.0, "SELEJT GYÁRTÁS", id}}));
        QCOMPARE(t.ertek(kPolvex, QStringLiteral("SELECT \"Készletre\" FROM \"GyartasMunkalap\"")).toInt(), -1);

        // The stock query: the product's receipt and its scrap under its name.
        auto lekerdezes = amikorNyilik<CiksszamListaFormX>([&](CiksszamListaFormX& q) {
            QCOMPARE(cimke(q, "Label22"), QStringLiteral("Mai napi bevét: 0"));
            sorraKattint(q, "DBGrid1", kDoboz);
            kattint(q, "Command5"); // "Megn."
            auto* bevetek = vezerlo<QTableView>(q, "DataGrid1");
            auto* kivetek = vezerlo<QTableView>(q, "DataGrid2");
            QCOMPARE(bevetek->model()->rowCount(), 1);
            QCOMPARE(kivetek->model()->rowCount(), 1);
            QVERIFY(sorIndex(bevetek, kDoboz) == 0 && sorIndex(kivetek, kDoboz) == 0);
            QCOMPARE(cimke(q, "Label29"), QStringLiteral("25"));
            QCOMPARE(cimke(q, "Label31"), QStringLiteral("2"));
            menu(q, "Kilepes");
        });
        menupont(fo, "ZirKeszlet");
        QVERIFY(*lekerdezes);
        v.kesz();
    }

    // The stock-taking of the day after an issue and a work sheet: the
    // snapshot of the book stock, the counted stock typed in the line window
    // and written back, and the stock-taking list saved as PDF and printed.
    // The work sheet's scrap counts against its product's receipt.
    void aStockTakingOfTheDay()
    {
        Vilag v;
        Telephely t;
        raktar(t, QStringLiteral("O'Neil Bt."));
        termek(t);
        PolvexFormX& fo = t.indit();
        QCOMPARE(kiadas(v, fo, QStringLiteral("O'Neil Bt."), QStringLiteral("2,5")), (QStringList{"12", "9,5"}));
        munkalap(v, fo);
        QTemporaryDir mappa;
        const auto lapok = leltar(v, fo, QStringLiteral("9"), QDir(mappa.path()).filePath(QStringLiteral("leltar.pdf")));
        v.kesz();
        QCOMPARE(t.sorok(kPolvex, QStringLiteral("SELECT \"TS\", \"NEV\", \"ME\", \"AFA\", \"K\", \"VK\", \"ELT\", \"ELE\", \"ELA\" "
                                                 "FROM \"LELTAR\" ORDER BY \"NEV\"")),
                 (QList<QVariantList>{{"2024-03-05", kCsavar, "db", 27.0, 9.5, 9.0, 0.5, 6.0, 1.62},
                                      {"2024-03-05", kDoboz, "DB", QVariant(), 23.0, 23.0, 0.0, 0.0, 0.0}}));
        QCOMPARE(lapok.size(), 1);
        QCOMPARE(lapok.first().mid(0, 3), (QStringList{"PolvexW", "Leltári készlet", "2024.03.05."}));
        const QStringList csavarSor = listaSor(lapok, kCsavar);
        for (const QString& ertek : {QStringLiteral("27 %"), QStringLiteral("9,50"), QStringLiteral("db"), QStringLiteral("0,50"),
                                     QStringLiteral("9,00")})
            QVERIFY2(csavarSor.contains(ertek), qPrintable(ertek + QStringLiteral(" / ") + csavarSor.join(u'|')));
        QVERIFY2(listaSor(lapok, kDoboz).contains(QStringLiteral("23,00")), qPrintable(listaSor(lapok, kDoboz).join(u'|')));
    }

    // Dobrix renews every file of a folder that every road has been over;
    // every row is there afterwards, and PolvexW logs in and shows the day's
    // work again.
    void dobrixOverAWorkedFolder()
    {
        Vilag v;
        Telephely t;
        raktar(t, QStringLiteral("O'Neil Bt."));
        szallito(t);
        termek(t);
        QTemporaryDir pendrive;
        PolvexFormX& fo = t.indit();
        Lapkep bizonylat;
        QCOMPARE(rendelesBevetelezese(v, fo, &bizonylat), QStringLiteral("52"));
        QCOMPARE(kiadas(v, fo, QStringLiteral("O'Neil Bt."), QStringLiteral("2,5")), (QStringList{"52", "49,5"}));
        atadas(v, fo, QStringLiteral("O'Neil Bt."), pendrive.path());
        munkalap(v, fo);
        leltar(v, fo, QStringLiteral("49"), QDir(pendrive.path()).filePath(QStringLiteral("leltar.pdf")));
        menupont(fo, "Kilepes");
        QVERIFY(v.end.requested());
        v.kesz();
        Telephely::leall();
        v.end.reset();

        const auto elotte = mindenSor(t);
        dobrixFuttatas(v, t);
        v.kesz();
        QCOMPARE(mindenSor(t), elotte);

        // PolvexW on the renewed folder: the login, the article with its
        // stock from the lines, the receipt and issue lines, the day's
        // stock-taking as it was counted.
        PolvexFormX& fo2 = t.indit();
        QCOMPARE(ertekek().FelhasznaloNev, kRaktaros);
        auto cikkek = amikorNyilik<cikkszamform>([&](cikkszamform& c) {
            cikkre(c, kCsavar);
            QCOMPARE(szoveg(c, "Text14"), QStringLiteral("49,5"));
            kattint(c, "ex");
        });
        menupont(fo2, "KCikkt");
        QVERIFY(*cikkek);
        auto bevet = amikorNyilik<UjZirFormX>([&](UjZirFormX& b) {
            QCOMPARE(szoveg(b, "Text4"), kDoboz); // the last line: the work sheet's product
            QCOMPARE(vezerlo<QTableView>(b, "DBGrid1")->model()->rowCount(), 3);
            menu(b, "Kilepes");
        });
        v.prompts.answer(Answer::No); // "Bevételez új árut?"
        menupont(fo2, "ZirBe");
        QVERIFY(*bevet);
        auto kivet = amikorNyilik<KivetFormX>([&](KivetFormX& k) {
            QCOMPARE(vezerlo<QTableView>(k, "DBGrid1")->model()->rowCount(), 2);
            kattint(k, "Kilepes");
        });
        v.prompts.answer(Answer::No).answer(Answer::No); // the issue window, from the issue lines
        menupont(fo2, "ZirKiadas");
        QVERIFY(*kivet);
        QCOMPARE(bizonylatMasolat(v, fo2, kSzallito), bizonylat);
        menupont(fo2, "Leltar");
        auto& lista = forms::Ablakok::peldany<frmLeltar>();
        kattint(lista, "Command1");
        QCOMPARE(vezerlo<QTableView>(lista, "DBGrid1")->model()->rowCount(), 2);
        QCOMPARE(lista.data1().rs().value(QStringLiteral("VK")).toDouble(), 49.0);
        kattint(lista, "Command3");
        v.kesz();
        // Looking changed none of the movement lines and articles.
        const auto utana = mindenSor(t);
        QCOMPARE(utana.value(kBetarol), elotte.value(kBetarol));
        QCOMPARE(utana.value(kKitarol), elotte.value(kKitarol));
        QCOMPARE(utana.value(kCsere), elotte.value(kCsere));
    }
};

QTEST_MAIN(TestUtak)
#include "tst_utak.moc"
