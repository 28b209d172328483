/*
 * Opens the program's windows one after another for the sweeping tests, presses their commands and
 * keeps a stuck window from halting the run. A table gives each window its files, its starting
 * rows and the command paths worth trying; SopresAblak stores those rows and only then looks the
 * window up. nyitva runs a test's step inside the open window, with one timer closing any other
 * modal window that comes up and another failing the test when time runs out. That expiry is kept
 * in a variable shared by the file, so later calls in the same test and data row return at once.
 * Exceptions reported in the log are gathered by a replaced message handler, which also works
 * through shared variables and therefore serves one collector at a time.
 */
#include "AblakSopres.h"

#include "platform/db/Database.h"

#include "Doubles.h"
#include "app/PolvexFormX.h"
#include "platform/forms/Ablak.h"
#include "shell/AblakJegyzek.h"
#include "shell/Jelszo.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCalendarWidget>
#include <QDate>
#include <QDialog>
#include <QFileInfo>
#include <QHash>
#include <QLineEdit>
#include <QMenu>
#include <QTimer>

namespace testing::sopres {

// Builds one table row from column and value pairs. The names are read as UTF-8 because many
// columns have accented names, and a column given twice keeps its last value.
QVariantMap m(std::initializer_list<std::pair<const char*, QVariant>> l)
{
    QVariantMap out;
    for (const auto& [k, v] : l)
        out.insert(QString::fromUtf8(k), v);
    return out;
}

namespace {
// The main window's commands once a user has logged in: the items of the
// menus that wait for the login.
QStringList belepesUtan()
{
    // Each path starts with Command1, the login button, because these items can be used only after
    // it: "Command1>KCikkt" means log in, then choose KCikkt.
    QStringList out;
    for (const char* pont : {"KCikkt", "ZirBeszallito", "ZirCimzett", "VTSZSajat", "KTARIC", "ZirArfolyam", "BeRendel",
                             "KiRendel", "ZirBe", "ZirKiadas", "GyartasM", "AdatKiUSB", "AdatImp", "BevteliBiz",
                             "KiadBizonylatoK", "ZirKeszlet", "UgyfelOssz", "BeszKesz", "Leltar", "ZirValValt",
                             "Felhasznalok", "Szerviz", "NaplozaSs", "Uzemelteto"})
        out.append(QStringLiteral("Command1>") + QLatin1String(pont));
    return out;
}

// The users the login button logs in, at the level that changes nothing,
// so that the rights sweep stays at its level: "Olvasó" with an empty
// password for the fault sweep, which types only that name (a name that
// shows nothing logs no one in), and one named as the rights sweep's last
// typed text, which it leaves in the name and the password box alike.
const QString& jelszoHash(const char* jelszo)
{
    // The table of windows is built anew on each call, so each password is hashed once and kept.
    // The same password then gives the same stored text in every copy of the table, which matters
    // when rows are compared with what the file holds. The reference returned points into this
    // hash and a later insert may move it, so it has to be copied at once, as the table does by
    // putting it in a QVariant.
    static QHash<QByteArray, QString> hashek;
    auto it = hashek.find(jelszo);
    if (it == hashek.end())
        it = hashek.insert(jelszo, polvex::JelszoTarolas(QString::fromUtf8(jelszo)));
    return *it;
}
} // namespace

// Makes one data row for each window, tagged with the window's name, but passes only its index.
// The index stays valid because ablakok() lists the windows in the same order on each call.
void ablakSorok()
{
    QTest::addColumn<int>("ablak");
    const auto lista = ablakok();
    for (int i = 0; i < lista.size(); ++i)
        QTest::addRow("%s", lista.at(i).nev) << i;
}

// An entry holds the window's name, the files it uses, the file and table of its main rows, the
// rows themselves and the command paths to try. Some entries add rows for further tables, and a
// few end with the steps that make the window editable, in the form szerkesztesbe reads.
QList<AblakBejegyzes> ablakok()
{
    // A path with ">" is pressed from left to right. "Command1>VevoVasarlasai" computes the
    // purchases before printing them, since without a computation that print has only a message to
    // show. Parts left out at the end of an entry, or given as {}, are empty.
    return {
        {"PolvexFormX", {kRegiszt, kParameter, kPolvex, kBetarol}, kRegiszt, QStringLiteral("Users"),
         {m({{"Felhasználó", "Olvasó"}, {"Jelszó", jelszoHash("")}, {"JogosultságiSzint", "3"}}),
          m({{"Felhasználó", "2,5"}, {"Jelszó", jelszoHash("2,5")}, {"JogosultságiSzint", "3"}}),
          m({{"Felhasználó", "Anna"}, {"Jelszó", jelszoHash("a1")}, {"JogosultságiSzint", "1"}})},
         belepesUtan(),
         {{kParameter, QStringLiteral("EmblemaPath"), m({{"Példányszám", 3}, {"Tizedes", 0}, {"DevizaNem", "Ft"}})},
          {kBetarol, QStringLiteral("Bettorzs"), m({{"UzNev", "Raktár Kft."}})}}},
        {"cikkszamform", {kBetarol, kPolvex}, kBetarol, QStringLiteral("Cikkszám"),
         {m({{"cikkszám", "A1"}, {"megnevezés", "Alma"}, {"NETTO", 10.0}}),
          m({{"cikkszám", "B2"}, {"megnevezés", "Barack"}, {"NETTO", 20.0}})},
         {}},
        {"BeraktarozokFormX", {kBetarol}, kBetarol, QStringLiteral("beraktar"),
         {m({{"BerNev", "Első Kft."}, {"recordID", 1}}), m({{"BerNev", "Második Bt."}, {"recordID", 2}})},
         {}},
        {"CimzettForm", {kKitarol}, kKitarol, QStringLiteral("Címzett"),
         {m({{"CimNev", "Vevő Kft."}, {"recordID", 1}}), m({{"CimNev", "Másik Zrt."}, {"recordID", 2}})},
         {}},
        {"ValutaArfolyamForm", {kBetarol, kPolvex}, kBetarol, QStringLiteral("DevizaKeresk"),
         {m({{"RecordID", 1}, {"DevizaNem", "EUR"}, {"DevizaEgység", 1}, {"Árfolyam", 390.0}, {"Alkalmazás ideje", "2024-03-04"}}),
          m({{"RecordID", 2}, {"DevizaNem", "USD"}, {"DevizaEgység", 1}, {"Árfolyam", 360.0}, {"Alkalmazás ideje", "2024-03-04"}})},
         {"Command10>Command5", "Command10>Command6", "Command10>Command3", "Command10>Command7",
          "Command10>Command5>MonthView1", "Command10>Command5>MonthView1>Command1", "Command10>ArfTorol",
          "Command10>Command3>MonthView2", "Command10>Command6>Command2"}},
        {"ValutavaltoFormX", {kParameter, kBetarol}, kParameter, QStringLiteral("Valutavalto"),
         {m({{"Mit", "EUR"}, {"Mire", "HUF"}}), m({{"Mit", "USD"}, {"Mire", "HUF"}})},
         {}},
        {"VamtarifaszamFormX", {kBetarol}, kBetarol, QStringLiteral("Vámtarifaszám"),
         {m({{"Vámtarifaszám", "0101"}, {"Tarifális megnevezés", "Élő ló"}})},
         {}},
        {"JogcimFormX", {kPolvex}, kPolvex, QStringLiteral("TorzsJogcimek"),
         {m({{"Jogcím", "Bevét"}}), m({{"Jogcím", "Kivét"}})},
         {},
         {},
         {QStringLiteral("ModosiT")}},
        {"KivetelAtadasFormX", {kPolvex, QStringLiteral("ZirInterface.qxb"), kBetarol, kRegiszt}, kPolvex,
         QStringLiteral("KIVET"),
         {m({{"MEGNEVEZES", "Csavar"}, {"VEVONEV", "Vevő Kft."}, {"MENNYISEG", 2.0}}),
          m({{"MEGNEVEZES", "Anya"}, {"VEVONEV", "Másik Zrt."}, {"MENNYISEG", 1.0}})},
         {"Check2>Command1", "Check3>Command1", "Command1>Command6", "Command1>Command7"}},
        {"KivetelBeadasFormX", {QStringLiteral("ZirInterface.qxb"), kBetarol, kPolvex, kRegiszt},
         QStringLiteral("ZirInterface.qxb"), QStringLiteral("KIVETAtadas"),
         {m({{"MEGNEVEZES", "Csavar"}, {"Cikkszám", "C1"}, {"MENNYISEG", 2.0}}),
          m({{"MEGNEVEZES", "Anya"}, {"Cikkszám", "C2"}, {"MENNYISEG", 1.0}})},
         {}},
        {"UjZirFormX", {kPolvex, kBetarol, kRegiszt}, kPolvex, QStringLiteral("BEVET"),
         {m({{"MEGNEVEZES", "Csavar"}, {"Cikkszám", "C1"}, {"ELADONEV", "Első Kft."}, {"MENNYISEG", 2.0}}),
          m({{"MEGNEVEZES", "Anya"}, {"Cikkszám", "C2"}, {"ELADONEV", "Első Kft."}, {"MENNYISEG", 1.0}})},
         {},
         {{kBetarol, QStringLiteral("Cikkszám"), m({{"cikkszám", "C1"}, {"megnevezés", "Csavar"}, {"NETTO", 10.0}})},
          {kBetarol, QStringLiteral("beraktar"), m({{"BerNev", "Első Kft."}, {"recordID", 1}})}}},
        {"KivetFormX", {kPolvex, kBetarol, kKitarol, kRegiszt}, kPolvex, QStringLiteral("KIVET"),
         {m({{"MEGNEVEZES", "Csavar"}, {"Cikkszám", "C1"}, {"VEVONEV", "Vevő Kft."}, {"MENNYISEG", 2.0}}),
          m({{"MEGNEVEZES", "Anya"}, {"Cikkszám", "C2"}, {"VEVONEV", "Másik Zrt."}, {"MENNYISEG", 1.0}})},
         {},
         {{kBetarol, QStringLiteral("Cikkszám"), m({{"cikkszám", "C1"}, {"megnevezés", "Csavar"}, {"NETTO", 10.0}})},
          {kKitarol, QStringLiteral("Címzett"), m({{"CimNev", "Vevő Kft."}, {"recordID", 1}})}}},
        {"CiksszamListaFormX", {kBetarol, kPolvex, kRegiszt}, kBetarol, QStringLiteral("Cikkszám"),
         {m({{"cikkszám", "C1"}, {"megnevezés", "Csavar"}, {"NETTO", 10.0}, {"MENNYISEG", 3.0}}),
          m({{"cikkszám", "C2"}, {"megnevezés", "Anya"}, {"NETTO", 5.0}, {"MENNYISEG", 0.0}})},
         {},
         {{kPolvex, QStringLiteral("BEVET"), m({{"MEGNEVEZES", "Csavar"}, {"Cikkszám", "C1"}, {"MENNYISEG", 5.0}})},
          {kPolvex, QStringLiteral("KIVET"), m({{"MEGNEVEZES", "Csavar"}, {"Cikkszám", "C1"}, {"MENNYISEG", 2.0}})}}},
        // The day's rows are the test clock's today's: the day query lists them.
        {"frmLeltar", {kPolvex}, kPolvex, QStringLiteral("LELTAR"),
         {m({{"TS", QDate(2024, 3, 5)}, {"NEV", "Csavar"}, {"ME", "db"}, {"AFA", 27.0}, {"EAR", 10.0}, {"K", 3.0}, {"VK", 3.0}}),
          m({{"TS", QDate(2024, 3, 5)}, {"NEV", "Anya"}, {"ME", "db"}, {"AFA", 27.0}, {"EAR", 5.0}, {"K", 1.0}, {"VK", 1.0}})},
         {"Command4>Command1", "Command4>Command2", "Command4>Command3", "Command4>Command4", "Command1>Command4"},
         {{kPolvex, QStringLiteral("BEVET"), m({{"MEGNEVEZES", "Csavar"}, {"MENNY_EGYS", "db"}, {"AFA", 27.0}, {"MENNYISEG", 5.0}})}}},
        {"BevetbizonylatFormX", {kPolvex, kRegiszt}, kPolvex, QStringLiteral("BeveteliBizonylat"),
         {m({{"Sorszám", 1}, {"EladóNeve", "Első Kft."}, {"Dátum", "2024-03-05"}, {"Megnevezés", "Csavar"}}),
          m({{"Sorszám", 2}, {"EladóNeve", "Első Kft."}, {"Dátum", "2024-03-05"}, {"Megnevezés", "Anya"}})},
         {}},
        {"KivetbizonylatFormX", {kPolvex, kRegiszt}, kPolvex, QStringLiteral("KiveteliBizonylat"),
         {m({{"Sorszám", 1}, {"VevöNeve", "Vevő Kft."}, {"Dátum", "2024-03-05"}, {"Megnevezés", "Csavar"}}),
          m({{"Sorszám", 2}, {"VevöNeve", "Vevő Kft."}, {"Dátum", "2024-03-05"}, {"Megnevezés", "Anya"}})},
         {}},
        {"GyartasFormX", {kPolvex, kRegiszt}, kPolvex, QStringLiteral("GyartasMunkalap"),
         {m({{"recordID", "1"}, {"Terméknév", "Doboz"}, {"Mennyiség", 5.0}, {"SelejtÖsszesen", 1.0}}),
          m({{"recordID", "2"}, {"Terméknév", "Láda"}, {"Mennyiség", 3.0}})},
         {"Command4>Command1"}},
        {"GyartasTermekTorzsFormX", {kBetarol, kRegiszt}, kBetarol, QStringLiteral("Cikkszám"),
         {m({{"cikkszám", "A1"}, {"megnevezés", "Alma"}}), m({{"cikkszám", "B2"}, {"megnevezés", "Barack"}})},
         {}},
        {"CimzettOsszesitoForm", {kKitarol, kPolvex}, kKitarol, QStringLiteral("Címzett"),
         {m({{"CimNev", "Vevő Kft."}, {"recordID", 1}}), m({{"CimNev", "Másik Zrt."}, {"recordID", 2}})},
         {"Command1>VevoVasarlasai"}},
        {"ArutulajOsszesitoForm", {kBetarol, kPolvex}, kBetarol, QStringLiteral("beraktar"),
         {m({{"BerNev", "Első Kft."}, {"recordID", 1}}), m({{"BerNev", "Második Bt."}, {"recordID", 2}})},
         {"Command5>Command2", "Command2>CimzettNyom"}},
        {"MegrendelesBEFormX", {kPolvex, kRegiszt}, kPolvex, QStringLiteral("MegrendelesBE"),
         {m({{"Rendelésszám", 1}, {"RendelésszámKieg", "A"}, {"Beszállító", "Első Kft."}, {"Cikkszám", "C1"},
             {"Mennyiség", 2.0}, {"NettóEgységár", 10.0}, {"Pénznem", "HUF"}}),
          m({{"Rendelésszám", 2}, {"RendelésszámKieg", "A"}, {"Beszállító", "Második Bt."}, {"Mennyiség", 1.0}})},
         {}},
        {"MegrendelesKIFormX", {kPolvex, kRegiszt}, kPolvex, QStringLiteral("MegrendelesKI"),
         {m({{"Rendelésszám", 1}, {"RendelésszámKieg", "A"}, {"Vevö", "Vevő Kft."}, {"Cikkszám", "C1"},
             {"Mennyiség", 2.0}, {"NettóEgységár", 10.0}, {"Pénznem", "EUR"}}),
          m({{"Rendelésszám", 2}, {"RendelésszámKieg", "A"}, {"Vevö", "Másik Zrt."}, {"Mennyiség", 1.0}})},
         {}},
        // Its store writes the guarantee too, 0 where there is none: seeded so.
        {"UzemeltetokForm", {kBetarol, kRegiszt}, kBetarol, QStringLiteral("Bettorzs"),
         {m({{"UzNev", "Raktár Kft."}, {"UzIrszam", "1111"}, {"UzSzekhely", "Vác"}, {"Garanciakeret", 0.0}})},
         {}},
        // The list takes typing once a user manager's name and password
        // are verified by "Adatmódosítás".
        {"menuUjFelhasznaloForm", {kRegiszt}, kRegiszt, QStringLiteral("Users"),
         {m({{"Felhasználó", "Anna"}, {"Jelszó", jelszoHash("a1")}, {"JogosultságiSzint", "1"}, {"Dátum", "2024-03-04"}}),
          m({{"Felhasználó", "Béla"}, {"JogosultságiSzint", "2"}, {"Dátum", "2024-03-04"}})},
         {},
         {},
         {QStringLiteral("Text1=Anna"), QStringLiteral("Text2=a1"), QStringLiteral("Command4")}},
        {"SzamlaParameterFormX", {kParameter}, kParameter, QStringLiteral("EmblemaPath"),
         {m({{"Példányszám", 3}, {"Tizedes", 0}, {"DevizaNem", "Ft"}})},
         {}},
        {"NyelvFormX", {kParameter}, kParameter, QStringLiteral("Nyelv"),
         {m({{"Nyugta", "Receipt"}, {"Szállítólevél", "Delivery note"}})},
         {}},
        {"SzervizFormX", {kPolvex}, kPolvex, QStringLiteral("BEVET"),
         {m({{"MEGNEVEZES", "Csavar"}, {"Cikkszám", "C1"}, {"MENNYISEG", 2.0}}),
          m({{"MEGNEVEZES", "Anya"}, {"Cikkszám", "C2"}, {"MENNYISEG", 1.0}})},
         {},
         {{kPolvex, QStringLiteral("KIVET"), m({{"MEGNEVEZES", "Csavar"}, {"Cikkszám", "C1"}, {"MENNYISEG", 1.0}, {"SZAMLAZVA", "N"}})},
          {kPolvex, QStringLiteral("KIVET"), m({{"MEGNEVEZES", "Anya"}, {"Cikkszám", "C2"}, {"MENNYISEG", 1.0}, {"SZAMLAZVA", "I"}})},
          {kPolvex, QStringLiteral("BeveteliBizonylat"), m({{"Sorszám", 1}, {"EladóNeve", "Első Kft."}})},
          {kPolvex, QStringLiteral("KiveteliBizonylat"), m({{"Sorszám", 1}, {"VevöNeve", "Vevő Kft."}})}}},
        {"NaploFormX", {kRegiszt}, kRegiszt, QStringLiteral("Regisztrálás"),
         {m({{"Felhasználó", "Anna"}, {"AkcióDátuma", "2024-03-04"}, {"AkcióIdeje", "10:00:00"}, {"Akció", "Belépés"}}),
          m({{"Felhasználó", "Béla"}, {"AkcióDátuma", "2024-03-05"}, {"AkcióIdeje", "11:30:00"}, {"Akció", "Kilépés"}})},
         {}},
        {"PolvexWFelhasznaloiKezikonyvForm", {}, {}, {}, {}, {}},
        {"MennyisegiEgysegFormX", {kPolvex}, kPolvex, QStringLiteral("MennyisegiEgyseg"),
         {m({{"Kod", "db"}, {"MennyiségiEgység", "darab"}}), m({{"Kod", "kg"}, {"MennyiségiEgység", "kilogramm"}})},
         {}},
    };
}
// Stores the main rows first and the rows of the other tables after them. Nothing is checked
// beforehand, so a second call on the same folder would store the rows twice; hianyzoSorokVissza
// is the one to call again.
void feltolt(const AblakBejegyzes& a, const DataFolder& data)
{
    for (const QVariantMap& s : a.sorok)
        data.insert(a.fajl, a.tabla, s);
    for (const Sor& s : a.tovabbi)
        data.insert(s.fajl, s.tabla, s.ertekek);
}

// The comma expression stores the rows before the window is looked up, so the window cannot meet
// an empty file. It reads bejegyzes and vilag, so the class must declare both ahead of ablak:
// members are initialised in the order of their declaration. The index must lie within ablakok().
SopresAblak::SopresAblak(int index)
    : bejegyzes(ablakok().at(index)), ablak((feltolt(bejegyzes, vilag.data), ablakja(bejegyzes)))
{
}

// Puts back the starting rows that a command deleted or altered, so that the next command finds
// them again. Only the columns an entry names are compared. A row changed in one of them counts as
// missing and is stored anew, and the changed row stays beside it.
void hianyzoSorokVissza(const AblakBejegyzes& a, const DataFolder& data)
{
    auto vissza = [&data](const QString& fajl, const QString& tabla, const QVariantMap& sor) {
        QStringList feltetel;
        QVariantList ertekek;
        for (auto it = sor.begin(); it != sor.end(); ++it) {
            // IS and not =, because in SQL a comparison by = with Null is never true: a row with a
            // Null value would be taken for missing and stored again on every call.
            feltetel.append(db::quoteIdentifier(it.key()) + QStringLiteral(" IS ?"));
            // Appended in the same pass as the condition, so the values stand in the order of
            // their question marks.
            ertekek.append(it.value());
        }
        if (data.count(fajl, tabla, feltetel.join(QStringLiteral(" AND ")), ertekek) == 0)
            data.insert(fajl, tabla, sor);
    };
    for (const QVariantMap& s : a.sorok)
        vissza(a.fajl, a.tabla, s);
    for (const Sor& s : a.tovabbi)
        vissza(s.fajl, s.tabla, s.ertekek);
}

namespace {
// Closes a window without its exit routine: a dialog ends.
void bezar(QWidget* w)
{
    // The guard is disarmed before either way of closing below, since an armed one would run the
    // window's exit routine.
    if (auto* a = qobject_cast<forms::Ablak*>(w))
        a->SetQui(0);
    // done ends the dialog's own event loop, so the code waiting for the dialog goes on and gets
    // Rejected.
    if (auto* d = qobject_cast<QDialog*>(w))
        d->done(QDialog::Rejected);
    else
        w->close();
}

// A modal window is up while the program holds a file open only when it
// opened inside that work: the prompts hear of it as of a box shown so,
// whether or not the window's opening asked.
void nyitottMunka(QWidget& w)
{
    // The prefix makes the window recognisable in the prompts' report beside ordinary message
    // boxes.
    desktop::Services::prompts().beforeWait(QStringLiteral("modális ablak: ") + w.objectName());
}
} // namespace

// Closes whatever modal window comes up during a step. A step that opens one waits inside it, but
// the timer still fires, because the modal window runs an event loop of its own. sajat is the
// window under test and is left open. The timer is a member, so the watching ends with this
// object.
ModalisZaro::ModalisZaro(const QWidget* sajat)
{
    m_ora.setInterval(5);
    QObject::connect(&m_ora, &QTimer::timeout, [this, sajat] {
        // One window is closed at a tick. With several on top of each other the active one goes
        // first and the next follows 5 ms later.
        if (QWidget* w = QApplication::activeModalWidget(); w && w != sajat) {
            nyitottMunka(*w);
            // The name is noted before the window is closed, while the object is certain to exist.
            // A window without an object name, such as a plain message box, is listed by its
            // class.
            megnyilt.append(w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName());
            bezar(w);
        }
    });
    m_ora.start();
}

// Finds the window object for an entry. The main window is taken by its type, the others through
// the program's own lookup by name.
forms::Ablak* ablakja(const AblakBejegyzes& a)
{
    const QString nev = QString::fromLatin1(a.nev);
    if (nev == QLatin1String("PolvexFormX"))
        return &forms::Ablakok::peldany<polvex::PolvexFormX>();
    return polvex::ablakNevSzerint(nev);
}

// Opens the window, runs the step in it and closes it again. The result tells only whether the
// step was started, not whether its checks passed: it is false when the window never reported
// itself open or when this test row has already run out of time.
bool nyitva(forms::Ablak& ablak, const std::function<void()>& lepes, bool kilepessel)
{
    if (Idokorlat::lejartEbben())
        return false; // failed already: the rest of the test's windows are not waited for
    // The main window's exit ends no run here, and no browser starts.
    RecordingEnd vege;
    RecordingBrowser bongeszo;
    // Lives until the function returns, so the time allowed covers opening, step and closing
    // together.
    const Idokorlat korlat(ablak.objectName().isEmpty() ? QString::fromLatin1(ablak.metaObject()->className()) : ablak.objectName());
    bool futott = false;
    const ModalisZaro zaro(&ablak);
    auto c = QObject::connect(&ablak, &forms::Ablak::megnyitva, &ablak, [&] {
        // Puts the step off until the window's event loop runs, so that it meets a window that has
        // finished opening. The lambdas hold this function's locals by reference, so megnyitas
        // must not return before the step has run.
        QTimer::singleShot(0, [&] {
            futott = true;
            nyitottMunka(ablak);
            lepes();
            // The first close is the user's, and the exit routine may refuse it. The second, with
            // the guard disarmed, gets the window shut in any case, as megnyitas would otherwise
            // keep waiting.
            if (kilepessel && ablak.isVisible())
                ablak.close(); // the close box: the exit routine runs while the guard is armed
            if (ablak.isVisible()) {
                ablak.SetQui(0);
                ablak.close();
            }
        });
    });
    ablak.megnyitas();
    // The window object outlives this call. If the connection stayed, the next opening would run
    // the old step too, through references to locals that are gone.
    QObject::disconnect(c);
    return futott;
}

// Finds what a user could press under this name just now: a button, then a menu action, then a
// calendar. An empty function means that nothing of that name can be used at the moment, so
// callers test the result before calling it. It holds a bare pointer and should be run while the
// window exists.
std::function<void()> parancsa(QWidget& ablak, const QString& nev)
{
    if (auto* b = ablak.findChild<QAbstractButton*>(nev); b && b->isVisible() && b->isEnabled())
        return [b] { b->click(); };
    // An action that carries a menu only opens a submenu, so it is not a command.
    if (auto* a = ablak.findChild<QAction*>(nev); a && a->isEnabled() && !a->menu())
        return [a] { a->trigger(); };
    // For a calendar the signal is sent directly with the date already selected, as if that day
    // had been clicked. Paths such as "Command10>Command5>MonthView1" rely on it.
    if (auto* c = ablak.findChild<QCalendarWidget*>(nev); c && c->isVisible() && c->isEnabled())
        return [c] { emit c->clicked(c->selectedDate()); };
    return {};
}

// Carries out the steps in order and stops at the first that cannot be done; the steps before it
// are not taken back.
bool szerkesztesbe(QWidget& ablak, const QStringList& lepesek)
{
    for (const QString& l : lepesek) {
        // "Text1=Anna" has its equals sign at 5, so the box is "Text1" and the text "Anna".
        // "Command4" has none, gives -1 and is pressed as a command.
        if (const qsizetype egyenlo = l.indexOf(QLatin1Char('=')); egyenlo > 0) {
            auto* doboz = ablak.findChild<QLineEdit*>(l.left(egyenlo));
            if (!doboz || !doboz->isVisible() || !doboz->isEnabled())
                return false;
            doboz->setFocus(Qt::OtherFocusReason);
            // With everything selected the first key replaces the old content. A step with nothing
            // after the equals sign types no key, so the content stays.
            doboz->selectAll();
            QTest::keyClicks(doboz, l.mid(egyenlo + 1));
        } else if (const auto parancs = parancsa(ablak, l)) {
            parancs();
        } else {
            return false;
        }
    }
    return true;
}

// Lists the names that can be pressed at this moment, so the result changes with the window's
// state and is best asked for again after each command.
QStringList lathatoParancsok(QWidget& ablak)
{
    QStringList out;
    // Names beginning with "qt_" belong to the parts Qt builds into its own widgets and are no
    // commands of the program.
    for (auto* b : ablak.findChildren<QAbstractButton*>())
        if (!b->objectName().isEmpty() && !b->objectName().startsWith(QLatin1String("qt_")) && b->isVisible() && b->isEnabled())
            out.append(b->objectName());
    for (auto* a : ablak.findChildren<QAction*>())
        if (!a->objectName().isEmpty() && a->isEnabled() && !a->menu() && !a->isSeparator())
            out.append(a->objectName());
    // A button and an action may bear the same name, which is then listed once, at its first
    // place.
    out.removeDuplicates();
    return out;
}

namespace {
// The message handler is a plain function pointer and cannot capture anything, so the list it
// fills and the handler it passes on to are kept here.
QStringList* s_kivetelek = nullptr;
QtMessageHandler s_elozoKezelo = nullptr;
QString s_lejartTeszt; // the test function and data row whose window ran past its time limit

// Names the running test function and data row, for example "turnover/first". The slash is always
// there, so the result never equals the empty text s_lejartTeszt starts with.
QString tesztSor()
{
    return QString::fromLatin1(QTest::currentTestFunction()) + QLatin1Char('/') + QString::fromLatin1(QTest::currentDataTag());
}

// Closes every window of the program, the innermost first, each with its
// close guard disarmed; each dialog's event loop ends as the handlers return.
void mindBezar()
{
    // The limit of 100 ends the loop even if a modal window keeps coming back.
    for (int i = 0; i < 100 && QApplication::activeModalWidget(); ++i)
        bezar(QApplication::activeModalWidget());
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* a = qobject_cast<forms::Ablak*>(w); a && a->isVisible()) {
            a->SetQui(0);
            a->close();
        }
}
} // namespace

// hova is kept by address, so the caller's list has to outlive this object.
KivetelGyujto::KivetelGyujto(QStringList& hova)
{
    s_kivetelek = &hova;
    s_elozoKezelo = qInstallMessageHandler([](QtMsgType t, const QMessageLogContext& c, const QString& s) {
        const bool elakadt = s.startsWith(QStringLiteral("Kivétel az eseménykezelésben"));
        // Only critical messages with one of the two openings are collected. The second kind also
        // means that a handler was broken off halfway and its window may still be waiting, which
        // is why the windows are then closed as well.
        if (t == QtCriticalMsg && (s.startsWith(QStringLiteral("Váratlan kivétel")) || elakadt))
            s_kivetelek->append(s);
        // The handler it stopped would have closed its window: the windows
        // close now, and the sweep goes on.
        if (t == QtCriticalMsg && elakadt)
            QTimer::singleShot(0, mindBezar);
        // Every message goes on to the handler installed before, collected or not, so the test log
        // loses nothing.
        s_elozoKezelo(t, c, s);
    });
}

KivetelGyujto::~KivetelGyujto()
{
    // The old handler comes back before the pointer is cleared; in the other order a message in
    // between would be appended through a null pointer.
    qInstallMessageHandler(s_elozoKezelo);
    s_kivetelek = nullptr;
}

// Fails the running test when a window stays open for longer than ms. It depends on an event loop,
// so it catches a window that waits but not a computation that never returns to the loop.
// Destroying the object in time stops the timer.
Idokorlat::Idokorlat(const QString& mit, int ms) : m_mit(mit)
{
    m_ora.setSingleShot(true);
    QObject::connect(&m_ora, &QTimer::timeout, [this, ms] {
        m_lejart = true;
        // Recorded before the windows are closed, because closing them lets the test run on, and
        // its next call of nyitva has to find the record.
        s_lejartTeszt = tesztSor();
        // qFail only records the failure and does not leave the test function, so the windows must
        // still be closed for the run to go on. The seconds are whole ones: 1500 ms would be
        // reported as 1.
        QTest::qFail(qPrintable(QStringLiteral("%1: az ablak %2 s után is nyitva").arg(m_mit).arg(ms / 1000)), __FILE__, __LINE__);
        mindBezar();
    });
    m_ora.start(ms);
}

// True only for the test row that ran out of time. The next row has another name, so the record
// needs no clearing.
bool Idokorlat::lejartEbben()
{
    return s_lejartTeszt == tesztSor();
}

// Moves temporary files into memory where the system offers /dev/shm, which spares the disk in a
// long sweep. A TMPDIR that is already set is respected. It has to be called before the first
// temporary folder is made, since folders made earlier stay where they are.
void memoriaban()
{
    if (qEnvironmentVariableIsEmpty("TMPDIR") && QFileInfo(QStringLiteral("/dev/shm")).isWritable())
        qputenv("TMPDIR", "/dev/shm");
}

// Takes the place of QTest::qExec, split into its three parts so that a message filter can be put
// in between.
int futtat(QObject& tc, int argc, char** argv)
{
    static QtMessageHandler naplo = nullptr;
    QTest::qInit(&tc, argc, argv);
    // Installed after qInit, so the filter stands in front of the handler in force at that point
    // and hands the remaining messages to it. naplo is static because a handler cannot capture a
    // local.
    naplo = qInstallMessageHandler([](QtMsgType t, const QMessageLogContext& c, const QString& s) {
        // Drops two notices about what the platform plug-in does not support. They say nothing
        // about the program and would fill the log of a sweep over so many windows.
        if (!s.contains(QLatin1String("propagateSizeHints")) && !s.startsWith(QLatin1String("This plugin does not support")))
            naplo(t, c, s);
    });
    // The number of failed tests, returned for use as the exit code, so 0 means that none failed.
    const int eredmeny = QTest::qRun();
    QTest::qCleanup();
    return eredmeny;
}

} // namespace testing::sopres
