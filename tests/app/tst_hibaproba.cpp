// The fault sweep: every command of every window, run
//   (a) with the rows it shows deleted by another connection,
//   (b) while another process (tests/support/zarolo) holds a write lock on
//       the files it works on, and again an exclusive one (no reading either),
//   (c) with those files removed from the data folder;
// and every window opened (d) while its files are missing or (e) locked
// exclusively by another process. Each time the program lives on (no
// db::DbError reaches the event loop), shows at most one message, and leaves
// no hourglass. "One message" counts against a run of the same command
// without the fault: the fault may add one message, never a cascade.
//
// A new window joins with one entry in `ablakok()` below: its name in the
// window list, the files it works on, the table of the rows it shows with a
// few rows to seed, (optionally) the commands that only show after other
// commands ("Command10>Command5": Command5 after Command10; a calendar's name
// clicks its selected day) and rows of other tables it needs to open. Every
// button and menu command visible and enabled when the window has opened is
// swept without being named. A window that works on no file (the user
// manual) has its commands run once without a fault.
#include "AblakVilag.h"
#include "MasikMunkaallomas.h"
#include "platform/db/DbError.h"
#include "platform/desktop/Services.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/forms/Ablak.h"
#include "platform/forms/DataControl.h"
#include "shell/AblakJegyzek.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCalendarWidget>
#include <QMenu>
#include <QFile>
#include <QFileInfo>
#include <QTimer>
#include <QtTest>
#include <functional>

namespace {

using testing::DataFolder;

struct Sor {
    QString fajl;
    QString tabla;
    QVariantMap ertekek;
};

struct AblakBejegyzes {
    const char* nev;
    QStringList fajlok;  // the files the window works on
    QString fajl, tabla; // the rows it shows
    QList<QVariantMap> sorok;
    QStringList lepesek; // commands reached through others: "Command10>Command5"
    QList<Sor> tovabbi = {}; // rows of the other tables the window needs to open
};

QVariantMap m(std::initializer_list<std::pair<const char*, QVariant>> l)
{
    QVariantMap out;
    for (const auto& [k, v] : l)
        out.insert(QString::fromUtf8(k), v);
    return out;
}

const QString kPolvex = QStringLiteral("polvex.qxb");
const QString kBetarol = QStringLiteral("betarol.mdb");
const QString kKitarol = QStringLiteral("kitarol.mdb");
const QString kParameter = QStringLiteral("parameter.mdb");
const QString kRegiszt = QStringLiteral("regiszt.mdb");

// The windows of the sweep.
QList<AblakBejegyzes> ablakok()
{
    return {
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
         {}},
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
        {"frmLeltar", {kPolvex}, kPolvex, QStringLiteral("LELTAR"),
         {m({{"NEV", "Csavar"}, {"ME", "db"}, {"AFA", 27.0}, {"EAR", 10.0}, {"K", 3.0}, {"VK", 3.0}}),
          m({{"NEV", "Anya"}, {"ME", "db"}, {"AFA", 27.0}, {"EAR", 5.0}, {"K", 1.0}, {"VK", 1.0}})},
         {"Command4>Command1", "Command4>Command2", "Command4>Command3", "Command4>Command4"},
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
        {"UzemeltetokForm", {kBetarol, kRegiszt}, kBetarol, QStringLiteral("Bettorzs"),
         {m({{"UzNev", "Raktár Kft."}, {"UzIrszam", "1111"}, {"UzSzekhely", "Vác"}})},
         {}},
        {"menuUjFelhasznaloForm", {kRegiszt}, kRegiszt, QStringLiteral("Users"),
         {m({{"Felhasználó", "Anna"}, {"JogosultságiSzint", "1"}, {"Dátum", "2024-03-04"}}),
          m({{"Felhasználó", "Béla"}, {"JogosultságiSzint", "2"}, {"Dátum", "2024-03-04"}})},
         {}},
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

// Prompts that answer everything (Yes, "1", no file) and count the messages.
class Valaszolo : public desktop::Prompts {
public:
    Valaszolo() { desktop::Services::setPrompts(this); }
    ~Valaszolo() override { desktop::Services::setPrompts(nullptr); }
    QStringList uzenetek;
    int kerdesek = 0;
    void message(const QString& text, const QString& title, Icon) override { uzenetek.append(title + QStringLiteral(": ") + text); }
    Answer ask(const QString&, const QString&, Buttons, Icon) override
    {
        ++kerdesek;
        return Answer::Yes;
    }
    std::optional<QString> input(const QString&, const QString&, const QString&) override { return QStringLiteral("1"); }
    std::optional<QString> saveFileName(const QString&, const QString&, const QString&) override { return std::nullopt; }
    void beep() override {}
    void setBusy(bool b) override { m_busy = b; }
    bool busy() const override { return m_busy; }

private:
    bool m_busy = false;
};

enum class Hiba { Nincs, SorTorolve, Zarolva, Kizarva, FajlNincs };

// One window of the run: opened modally; `lepes` runs once it shows, and
// every other modal window that opens meanwhile (a picker, a print page, the
// help window) is closed again at once.
bool nyitva(forms::Ablak& ablak, const std::function<void()>& lepes)
{
    bool futott = false;
    QTimer zaro;
    zaro.setInterval(5);
    QObject::connect(&zaro, &QTimer::timeout, [&ablak] {
        QWidget* w = QApplication::activeModalWidget();
        if (!w || w == &ablak)
            return;
        if (auto* a = qobject_cast<forms::Ablak*>(w))
            a->SetQui(0);
        if (auto* d = qobject_cast<QDialog*>(w))
            d->done(QDialog::Rejected);
        else
            w->close();
    });
    zaro.start();
    auto c = QObject::connect(&ablak, &forms::Ablak::megnyitva, &ablak, [&] {
        QTimer::singleShot(0, [&] {
            futott = true;
            lepes();
            if (ablak.isVisible()) {
                ablak.SetQui(0);
                ablak.close();
            }
        });
    });
    ablak.megnyitas();
    QObject::disconnect(c);
    return futott;
}

// A command by its name: a visible, enabled button or an enabled action.
std::function<void()> parancsa(QWidget& ablak, const QString& nev)
{
    if (auto* b = ablak.findChild<QAbstractButton*>(nev); b && b->isVisible() && b->isEnabled())
        return [b] { b->click(); };
    if (auto* a = ablak.findChild<QAction*>(nev); a && a->isEnabled() && !a->menu())
        return [a] { a->trigger(); };
    if (auto* c = ablak.findChild<QCalendarWidget*>(nev); c && c->isVisible() && c->isEnabled())
        return [c] { emit c->clicked(c->selectedDate()); };
    return {};
}

QStringList lathatoParancsok(QWidget& ablak)
{
    QStringList out;
    for (auto* b : ablak.findChildren<QAbstractButton*>())
        if (!b->objectName().isEmpty() && !b->objectName().startsWith(QLatin1String("qt_")) && b->isVisible() && b->isEnabled())
            out.append(b->objectName());
    for (auto* a : ablak.findChildren<QAction*>())
        if (!a->objectName().isEmpty() && a->isEnabled() && !a->menu() && !a->isSeparator())
            out.append(a->objectName());
    out.removeDuplicates();
    return out;
}

} // namespace

class tst_hibaproba : public QObject {
    Q_OBJECT

private:
    struct Eredmeny {
        bool futott = false;
        QString hiba; // an exception that reached the test, or a command that is not there
        QStringList uzenetek;
        bool homokora = false;
    };

    static void feltolt(const AblakBejegyzes& a, DataFolder& data)
    {
        for (const QVariantMap& s : a.sorok)
            data.insert(a.fajl, a.tabla, s);
        for (const Sor& s : a.tovabbi)
            data.insert(s.fajl, s.tabla, s.ertekek);
    }

    // Deletes, through a connection of its own, the current row of every data
    // control of the window that stands on one.
    static void aktualisSorokTorlese(QWidget& ablak)
    {
        for (auto* dc : ablak.findChildren<forms::DataControl*>()) {
            db::Recordset* rs = dc->recordset();
            if (!rs || rs->bof() || rs->eof() || rs->isSnapshot())
                continue;
            db::Recordset::Bookmark sor = 0;
            try {
                sor = rs->bookmark();
            } catch (const db::DbError&) {
                continue; // deleted already
            }
            auto masik = db::Database::open(rs->database().fileName(), QFileInfo(rs->database().path()).path());
            masik->execute(QStringLiteral("DELETE FROM %1 WHERE rowid = ?").arg(masik->table(rs->source().table).qualifiedName()),
                           {sor});
        }
    }

    // The commands of the window in one data folder, one after the other,
    // each under the fault: the window is opened, each command's steps run,
    // the fault is made and the command's last step runs. A command whose
    // first step does not show (an earlier command changed the window) or
    // that closed the window has it opened again, its files back first.
    static QList<Eredmeny> sorozat(const AblakBejegyzes& a, const QStringList& utvonalak, Hiba hiba)
    {
        QList<Eredmeny> out;
        testing::AblakVilag vilag;
        Valaszolo valaszok;
        feltolt(a, vilag.data);
        QMap<QString, QByteArray> eredeti; // the files as they were, for (c)
        for (const QString& f : a.fajlok) {
            QFile file(vilag.data.file(f));
            if (file.open(QIODevice::ReadOnly))
                eredeti.insert(f, file.readAll());
        }
        while (out.size() < utvonalak.size()) {
            forms::Ablak* ablak = polvex::ablakNevSzerint(QString::fromLatin1(a.nev));
            if (!ablak) {
                out.append({false, QStringLiteral("nincs ilyen ablak"), {}, false});
                return out;
            }
            const int elso = int(out.size());
            std::unique_ptr<testing::MasikMunkaallomas> masik;
            bool eltavolitva = false;
            const bool futott = nyitva(*ablak, [&] {
                while (out.size() < utvonalak.size() && ablak->isVisible()) {
                    const QStringList lepesek = utvonalak.at(out.size()).split(QLatin1Char('>'));
                    if (out.size() > elso && !parancsa(*ablak, lepesek.first()))
                        break; // opened again for it
                    // The rows that earlier commands deleted come back, so
                    // that the window never finds its table empty by chance.
                    if (!a.sorok.isEmpty() && !eltavolitva && !masik && vilag.data.count(a.fajl, a.tabla) < a.sorok.size())
                        feltolt(a, vilag.data);
                    Eredmeny e;
                    e.futott = true;
                    try {
                        for (int i = 0; i < lepesek.size() && ablak->isVisible(); ++i) {
                            const bool utolso = i + 1 == lepesek.size();
                            const auto p = parancsa(*ablak, lepesek.at(i));
                            if (!p) {
                                // A step that a fault keeps from showing is no failure.
                                if (hiba == Hiba::Nincs || (!utolso && eltavolitva))
                                    e.hiba = QStringLiteral("%1: nincs ilyen parancs").arg(lepesek.at(i));
                                break;
                            }
                            if (utolso) {
                                switch (hiba) {
                                case Hiba::Nincs:
                                    break;
                                case Hiba::SorTorolve:
                                    try {
                                        aktualisSorokTorlese(*ablak);
                                    } catch (const db::DbError& x) {
                                        e.hiba = QStringLiteral("a sor nem törölhető: ") + x.message();
                                    }
                                    break;
                                case Hiba::Zarolva:
                                case Hiba::Kizarva:
                                    if (!masik) {
                                        QStringList fajlok;
                                        for (const QString& f : a.fajlok)
                                            fajlok.append(vilag.data.file(f));
                                        masik = std::make_unique<testing::MasikMunkaallomas>(
                                            hiba == Hiba::Zarolva ? testing::MasikMunkaallomas::Zar::Iras
                                                                  : testing::MasikMunkaallomas::Zar::Kizaro,
                                            fajlok);
                                        if (!masik->zarol())
                                            e.hiba = QStringLiteral("a zár nem sikerült: ") + masik->hiba();
                                    }
                                    break;
                                case Hiba::FajlNincs:
                                    if (!eltavolitva)
                                        for (const QString& f : a.fajlok)
                                            vilag.data.remove(f);
                                    eltavolitva = true;
                                    break;
                                }
                                valaszok.uzenetek.clear();
                            }
                            p();
                        }
                    } catch (const db::DbError& x) {
                        e.hiba = QStringLiteral("db::DbError a parancsból: ") + x.message();
                    } catch (const std::exception& x) {
                        e.hiba = QStringLiteral("kivétel a parancsból: ") + QString::fromLocal8Bit(x.what());
                    }
                    e.uzenetek = valaszok.uzenetek;
                    e.homokora = valaszok.busy();
                    valaszok.setBusy(false);
                    out.append(e);
                }
                if (masik)
                    masik->felold();
            });
            forms::Ablakok::mindTorol();
            if (!futott || out.size() == elso) {
                out.append({futott, QStringLiteral("az ablak nem nyílt meg: ") + valaszok.uzenetek.join(QStringLiteral(" | ")), {}, false});
                return out;
            }
            if (eltavolitva) {
                for (auto it = eredeti.begin(); it != eredeti.end(); ++it) {
                    QFile file(vilag.data.file(it.key()));
                    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
                        file.write(it.value());
                }
            }
        }
        return out;
    }

    // The run without a fault, once a window.
    static const QList<Eredmeny>& hibaNelkul(int ablak, const AblakBejegyzes& a, const QStringList& utvonalak)
    {
        static QHash<int, QList<Eredmeny>> tar;
        if (!tar.contains(ablak))
            tar.insert(ablak, sorozat(a, utvonalak, Hiba::Nincs));
        return tar[ablak];
    }

    static void tablazat()
    {
        QTest::addColumn<int>("ablak");
        QTest::addColumn<int>("hiba");
        const auto lista = ablakok();
        for (int i = 0; i < lista.size(); ++i) {
            if (lista.at(i).fajlok.isEmpty()) {
                QTest::addRow("%s hiba nélkül", lista.at(i).nev) << i << int(Hiba::Nincs);
                continue;
            }
            QTest::addRow("%s sor törölve", lista.at(i).nev) << i << int(Hiba::SorTorolve);
            QTest::addRow("%s zárolva", lista.at(i).nev) << i << int(Hiba::Zarolva);
            QTest::addRow("%s kizárólagosan zárolva", lista.at(i).nev) << i << int(Hiba::Kizarva);
            QTest::addRow("%s fájl nincs", lista.at(i).nev) << i << int(Hiba::FajlNincs);
        }
    }

private slots:
    void initTestCase()
    {
        // The offscreen platform warns at every window shown.
        static QtMessageHandler elozo = qInstallMessageHandler([](QtMsgType t, const QMessageLogContext& c, const QString& s) {
            if (!s.contains(QLatin1String("propagateSizeHints")))
                elozo(t, c, s);
        });
        // A lock fails every statement after the same short wait; shorter here,
        // for there are many.
        db::Database::setBusyTimeoutMs(20);
        // The zarolo helper must run, or every locked case would pass unlocked.
        testing::DataFolder data;
        testing::MasikMunkaallomas masik(testing::MasikMunkaallomas::Zar::Iras, {data.file(kPolvex)});
        QVERIFY2(masik.zarol(), qPrintable(masik.hiba()));
        QVERIFY_THROWS_EXCEPTION(db::DbError, data.open(kPolvex)->execute(QStringLiteral("DELETE FROM \"KIVET\"")));
    }

    // Every command of the window under one fault.
    void parancsok_data() { tablazat(); }
    void parancsok()
    {
        QFETCH(int, ablak);
        QFETCH(int, hiba);
        const AblakBejegyzes a = ablakok().at(ablak);
        // The commands: those visible when the window opens, then those reached through others.
        QStringList utvonalak;
        {
            testing::AblakVilag vilag;
            Valaszolo valaszok;
            feltolt(a, vilag.data);
            forms::Ablak* w = polvex::ablakNevSzerint(QString::fromLatin1(a.nev));
            QVERIFY2(w, a.nev);
            QVERIFY(nyitva(*w, [&] { utvonalak = lathatoParancsok(*w); }));
            forms::Ablakok::mindTorol();
        }
        QVERIFY2(!utvonalak.isEmpty(), a.nev);
        utvonalak += a.lepesek;
        const QList<Eredmeny>& alap = hibaNelkul(ablak, a, utvonalak);
        const QList<Eredmeny> hibaval = sorozat(a, utvonalak, Hiba(hiba));
        for (int i = 0; i < hibaval.size(); ++i) {
            const QString mit = QStringLiteral("%1 %2").arg(QString::fromLatin1(a.nev), utvonalak.value(i));
            const Eredmeny& e = hibaval.at(i);
            const int szokasos = i < alap.size() ? int(alap.at(i).uzenetek.size()) : 0;
            QVERIFY2(i >= alap.size() || alap.at(i).hiba.isEmpty(), qPrintable(mit + QStringLiteral(" (hiba nélkül): ") + alap.at(i).hiba));
            QVERIFY2(e.futott, qPrintable(mit + QStringLiteral(": az ablak nem nyílt meg")));
            QVERIFY2(e.hiba.isEmpty(), qPrintable(mit + QStringLiteral(": ") + e.hiba));
            QVERIFY2(e.uzenetek.size() <= szokasos + 1,
                     qPrintable(mit + QStringLiteral(": több üzenet: ") + e.uzenetek.join(QStringLiteral(" | "))));
            QVERIFY2(!e.homokora, qPrintable(mit + QStringLiteral(": homokóra maradt")));
        }
        QCOMPARE(hibaval.size(), utvonalak.size());
    }

    // Opening the window while its files are missing, or locked exclusively
    // by another workstation: one message, and the program goes on.
    void megnyitas_data()
    {
        QTest::addColumn<int>("ablak");
        QTest::addColumn<bool>("hianyzik");
        const auto lista = ablakok();
        for (int i = 0; i < lista.size(); ++i) {
            if (lista.at(i).fajlok.isEmpty())
                continue;
            QTest::addRow("%s fájl nincs", lista.at(i).nev) << i << true;
            QTest::addRow("%s kizárólagosan zárolva", lista.at(i).nev) << i << false;
        }
    }
    void megnyitas()
    {
        QFETCH(int, ablak);
        QFETCH(bool, hianyzik);
        const AblakBejegyzes a = ablakok().at(ablak);
        testing::AblakVilag vilag;
        Valaszolo valaszok;
        feltolt(a, vilag.data);
        std::unique_ptr<testing::MasikMunkaallomas> masik;
        if (hianyzik) {
            for (const QString& f : a.fajlok)
                QVERIFY(vilag.data.remove(f));
        } else {
            QStringList fajlok;
            for (const QString& f : a.fajlok)
                fajlok.append(vilag.data.file(f));
            masik = std::make_unique<testing::MasikMunkaallomas>(testing::MasikMunkaallomas::Zar::Kizaro, fajlok);
            QVERIFY2(masik->zarol(), qPrintable(masik->hiba()));
        }
        forms::Ablak* w = polvex::ablakNevSzerint(QString::fromLatin1(a.nev));
        QVERIFY(w);
        QString kivetel;
        try {
            nyitva(*w, [] {});
        } catch (const db::DbError& x) {
            kivetel = x.message();
        }
        QVERIFY2(kivetel.isEmpty(), qPrintable(kivetel));
        QVERIFY2(valaszok.uzenetek.size() <= 1, qPrintable(valaszok.uzenetek.join(QStringLiteral(" | "))));
        QVERIFY(!valaszok.busy());
        forms::Ablakok::mindTorol();
    }
};

// The data folders lie in memory where there is memory for them: the sweep
// opens many windows, and every write of theirs waits for the disk.
static const bool memoriaban = [] {
    if (qEnvironmentVariableIsEmpty("TMPDIR") && QFileInfo(QStringLiteral("/dev/shm")).isWritable())
        qputenv("TMPDIR", "/dev/shm");
    return true;
}();

QTEST_MAIN(tst_hibaproba)
#include "tst_hibaproba.moc"
