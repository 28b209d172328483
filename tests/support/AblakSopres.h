#pragma once
// What the sweeps over the window list share: the fault sweep
// (tests/app/tst_hibaproba.cpp) and the rights sweep (tests/app/tst_jogproba.cpp),
// and with the layout check (tests/app/tst_elrendezes.cpp) the time limit of a
// window, the collector of exceptions and the application they run under;
// the memory check (tests/app/tst_ablakmemoria.cpp) opens the same windows.
// The windows, each with the files it works on and the rows it needs; prompts
// that answer everything; a window opened with every other modal window
// closed again at once; its commands by name.
//
// A new window joins both sweeps with one entry in `ablakok()`
// (AblakSopres.cpp): its name in the window list, the files it works on, the
// table of the rows it shows with a few rows to seed, (optionally) the
// commands that only show after other commands ("Command10>Command5":
// Command5 after Command10; a calendar's name clicks its selected day) and
// rows of other tables it needs to open.
#include "AblakVilag.h"
#include "DataFolder.h"
#include "platform/desktop/Prompts.h"
#include "platform/desktop/Services.h"
#include "platform/forms/Vedelem.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QVariantMap>
#include <QtTest>
#include <functional>
#include <initializer_list>
#include <utility>

class QWidget;
namespace forms { class Ablak; }

namespace testing::sopres {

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
    // Where a grid of the window takes no typing until a command of the
    // window's own (its edit command), the steps that put the window into
    // that state: a command's name ("ModosiT"), or a text typed into a box
    // first ("Text1=Anna").
    QStringList szerkesztes = {};
};

// A row by column name.
QVariantMap m(std::initializer_list<std::pair<const char*, QVariant>> l);

inline const QString kPolvex = QStringLiteral("polvex.qxb");
inline const QString kBetarol = QStringLiteral("betarol.mdb");
inline const QString kKitarol = QStringLiteral("kitarol.mdb");
inline const QString kParameter = QStringLiteral("parameter.mdb");
inline const QString kRegiszt = QStringLiteral("regiszt.mdb");

// The windows of the sweeps: the main window, and every window of the window list.
QList<AblakBejegyzes> ablakok();

// A row of a test's data for every window of the sweep: its index in
// `ablakok()` in the column "ablak", tagged with its name.
void ablakSorok();

// The window object of an entry: the main window's, or the window list's
// window of that name; nullptr for a name the program does not have.
forms::Ablak* ablakja(const AblakBejegyzes& a);

// Puts the window's rows into the folder.
void feltolt(const AblakBejegyzes& a, const DataFolder& data);
// Puts back those of the window's rows that are no longer in the folder as
// they were seeded (another workstation deleted them, or a command did).
void hianyzoSorokVissza(const AblakBejegyzes& a, const DataFolder& data);

// Prompts that answer everything (Yes, or `valasz`; "1" or another text; no
// file) and count the messages.
class Valaszolo : public desktop::Prompts {
public:
    Valaszolo() { desktop::Services::setPrompts(this); }
    ~Valaszolo() override { desktop::Services::setPrompts(nullptr); }
    QStringList uzenetek;
    int kerdesek = 0;
    // Runs while a message shows, before it is answered (what its own window
    // does meanwhile: it takes the focus, and runs the events).
    std::function<void()> uzenetAlatt;
    void showMessage(const QString& text, const QString& title, Icon) override
    {
        uzenetek.append(title + QStringLiteral(": ") + text);
        if (uzenetAlatt)
            uzenetAlatt();
    }
    Answer valasz = Answer::Yes; // what every question gets
    Answer showQuestion(const QString&, const QString&, Buttons, Icon) override
    {
        ++kerdesek;
        return valasz;
    }
    QString bevitel = QStringLiteral("1"); // what every input box gets
    std::optional<QString> showInput(const QString&, const QString&, const QString&) override { return bevitel; }
    std::optional<QString> showSaveFileName(const QString&, const QString&, const QString&) override { return std::nullopt; }
    int sipolasok = 0; // the beeps
    void beep() override { ++sipolasok; }
    void setBusy(bool b) override { m_busy = b; }
    bool busy() const override { return m_busy; }
    // The waits for the user that began while the program held its files
    // open (a transaction, a statement not finished): faults of the program.
    QStringList nyitottMunka;
    void openWorkMet(const QString& what, const QStringList& work) override
    {
        nyitottMunka.append(QStringLiteral("várakozás nyitott munka közben (%1): %2").arg(work.join(QStringLiteral("; ")), what));
    }

private:
    bool m_busy = false;
};

// One window of the sweep in a world of its own: a fresh data folder with the
// window's rows, prompts that answer everything, and the window object
// (nullptr for a name the program does not have).
struct SopresAblak {
    explicit SopresAblak(int index);
    const AblakBejegyzes bejegyzes;
    AblakVilag vilag;
    Valaszolo valaszok;
    forms::Ablak* const ablak;
};

// One window of the run: opened modally; `lepes` runs once it shows, and
// every other modal window that opens meanwhile (a picker, a print page, the
// help window) is closed again at once. The window is then shut without its
// exit routine, or, `kilepessel`, left as the user leaves it (its close box,
// with its exit routine).
bool nyitva(forms::Ablak& ablak, const std::function<void()>& lepes, bool kilepessel = false);

// While it lives, every modal window that opens but `sajat` (a picker, a
// print page, the help window) is closed at once and named in `megnyilt`.
// Each is first told to the prompts as a wait for the user, so that one that
// opened inside open work is a fault (Valaszolo::nyitottMunka).
class ModalisZaro {
public:
    explicit ModalisZaro(const QWidget* sajat = nullptr);
    ModalisZaro(const ModalisZaro&) = delete;
    ModalisZaro& operator=(const ModalisZaro&) = delete;
    QStringList megnyilt;

private:
    QTimer m_ora;
};

// A command by its name: a visible, enabled button or an enabled action.
std::function<void()> parancsa(QWidget& ablak, const QString& nev);

// Runs the steps of an entry's `szerkesztes` in the window; false when a
// step's box or command is not there to take it.
bool szerkesztesbe(QWidget& ablak, const QStringList& lepesek);

// The names of the commands visible and enabled in the window.
QStringList lathatoParancsok(QWidget& ablak);

// While it lives, the reports of exceptions that are program faults are
// collected into `hova`: those a guard met that are no database failure (a
// control missing from a form), and every one that reached the event
// dispatch, past every guard. The handler that such an exception stopped
// would have closed its window: every window is closed at once, and the
// sweep goes on. One at a time.
class KivetelGyujto {
public:
    explicit KivetelGyujto(QStringList& hova);
    ~KivetelGyujto();
    KivetelGyujto(const KivetelGyujto&) = delete;
    KivetelGyujto& operator=(const KivetelGyujto&) = delete;
};

// The time a window of a sweep may stay open, with every step the sweep
// runs in it: a window left open past it fails the test, and is closed, with
// every window over it, its close guard disarmed, and the test opens no more
// windows, so that the sweep goes on with its next test rather than waiting
// for ever. (A window that an exception reaching the event dispatch left
// open is closed at once: KivetelGyujto.)
// The longest opening, the main window's in the fault sweep (every command,
// each menu item after a login of its own), takes a few seconds; the limit
// leaves room for the sanitizers on a busy machine.
inline constexpr int kAblakIdokorlatMs = 120000;

// While it lives, the time limit of one opening of a window.
class Idokorlat {
public:
    explicit Idokorlat(const QString& mit, int ms = kAblakIdokorlatMs);
    Idokorlat(const Idokorlat&) = delete;
    Idokorlat& operator=(const Idokorlat&) = delete;
    bool lejart() const { return m_lejart; }
    // A window of the current test function (and data row) ran past its
    // limit: the sweep opens no more windows in it.
    static bool lejartEbben();

private:
    QString m_mit;
    QTimer m_ora;
    bool m_lejart = false;
};

// Before the application object: the data folders lie in memory where there
// is memory for them, unless TMPDIR names a place of its own: a sweep opens
// many windows, and every write of theirs would wait for the disk.
void memoriaban();

// Runs the test object, with the headless platform's notes (at every window
// shown, at every menu that pops up) left out of its log. The filter goes in
// once the test log has taken over the messages, which sets aside any
// handler installed before.
int futtat(QObject& tc, int argc, char** argv);

} // namespace testing::sopres

// The main() of a sweep: its test object run under the program's own
// application object, whose event dispatch is the program's last guard: an
// exception that reaches it is told (and collected by KivetelGyujto) instead
// of unwinding through Qt.
#define POLVEX_SOPRES_MAIN(TestObject) POLVEX_SOPRES_MAIN_ELOTTE(TestObject, (void)argv)
// The same, with `elotte` run first of all (it sees argc and argv).
#define POLVEX_SOPRES_MAIN_ELOTTE(TestObject, elotte)               \
    int main(int argc, char** argv)                                 \
    {                                                               \
        elotte;                                                     \
        testing::sopres::memoriaban();                              \
        forms::VedettAlkalmazas app(argc, argv);                    \
        app.setAttribute(Qt::AA_Use96Dpi, true);                    \
        TestObject tc;                                              \
        QTEST_SET_MAIN_SOURCE_PATH                                  \
        return testing::sopres::futtat(tc, argc, argv);             \
    }
