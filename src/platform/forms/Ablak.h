#pragma once
#include "platform/forms/Illesztes.h"

#include <QAbstractButton>
#include <QDialog>
#include <QPointer>
#include <QStringList>
#include <memory>
#include <optional>
#include <typeindex>
#include <unordered_map>

class QKeyEvent;
class QScrollArea;
namespace db { class DbError; }

namespace forms {

// How a window opens another one modally.
enum class Minta {
    Tilt,   // the opener is disabled while the window is open
    Elrejt, // the opener is hidden while the window is open
    Sima    // the opener stays as it is
};

// The base of every window: created once a run, loaded at every opening,
// activated when shown and again whenever a window that it opened closes
// (never after its own message boxes), and closed through its exit routine
// while its close guard is armed.
class Ablak : public QDialog {
    Q_OBJECT

public:
    explicit Ablak(QWidget* parent = nullptr);
    ~Ablak() override;

    // Opens the window modally and returns when it has closed. The creation
    // steps run at the first opening of the run, the load steps at every one.
    // A window that is open already is brought to the front instead: it is
    // never opened a second time inside its own opening. A window opens
    // enabled, whichever window opened it before and whatever became of that
    // one since.
    //
    // At every opening the focus starts afresh: where the window's load and
    // activation steps put it, else in its first box (an edit box, a list, a
    // date picker), never on a button the window did not name.
    void megnyitas();
    // Shows the window beside its owner (not modal). When the user comes
    // back from it to its owner (another window of the program), the owner's
    // activation runs again.
    void megnyitasModeless(QWidget* owner);

    // Opens another window modally in one of the three patterns; with
    // `menubolNyitva` the program-wide mark of a window opened from the main
    // menu is set first. The opener is activated again afterwards.
    void ModalisMegnyitas(Ablak& ablak, Minta minta, bool menubolNyitva);
    // The same for a window made for this one opening (a report's preview),
    // which this window owns from its opening on, as its parent: it is on
    // the heap, never on the stack, and goes once it has closed, or with
    // this window if that goes first.
    void ModalisMegnyitas(std::unique_ptr<Ablak> ablak, Minta minta);

    // The close guard: 0 disarms, anything else arms.
    void SetQui(int flag) { m_kilepesOr = flag; }
    int kilepesOr() const { return m_kilepesOr; }

    // Unloads the window without its exit routine (the routine's last step).
    // Called during the load steps, the window does not show at all.
    void bezaras();
    // The load steps met a fault and told it: the window does not show, and
    // the window that opened it is not activated again for nothing.
    void nyitasMeghiusult() { zaras(Allapot::Meghiusult); }
    // Opening, open, or closing: between its load steps and its unloading.
    bool nyitva() const
    {
        return m_allapot == Allapot::Nyilik || m_allapot == Allapot::Aktivalodik || m_allapot == Allapot::Nyitva ||
               m_allapot == Allapot::Zarul;
    }

    // Puts the window in the middle of its screen.
    void kozepre();

    // A window larger than its screen's available area opens within it:
    // its controls keep their places and sizes inside a scroll area that
    // fills the window below its menu bar, as large as its contents with the
    // scroll bar of each way that the screen leaves too small (only one,
    // where the screen has room for the other bar). The scroll area is made
    // at the first opening that needs it and kept; nullptr until then. A
    // menu bar too wide for the window shows its items in a smaller font.
    // A window whose frame the window system gives only after it shows (X11)
    // is fitted so again, unless the user has moved or resized it since.
    QScrollArea* gorgeto() const { return m_gorgeto; }

    // The window's default button: Enter presses it wherever the focus is in
    // the window (a tool button too), except on a push button, which Enter
    // presses itself (as Space does); nullptr: none. Until it is set, the
    // push button that the form marks as default is the window's default.
    // No other button reacts to Enter: a dialog's push buttons are made not
    // auto-default at every opening.
    void setAlapGomb(QAbstractButton* gomb);
    QAbstractButton* alapGomb() const { return m_alapGomb; }

    // A caption that another window gives this one: shown at once and at
    // the next showing (its own load steps do not overwrite it), and kept
    // until the window is next closed; then its own caption returns.
    void feliratKivulrol(const QString& felirat);

    // Runs the activation steps again (after a window opened from here closed).
    void aktivalasUjra() { aktivalasVedve(); }

    // A database failure that reached the guard of one of this window's
    // commands, grid commits or steps (forms::vedett): the window's lock or
    // save message. The default is the program-wide report.
    virtual void adatbazisHiba(const db::DbError& e);

    // The maps from outside fields to the columns of a table that the
    // window writes without a bound control (an import): the file, the table
    // and the columns by name. The check of every column map reads them;
    // the bound controls and grids it finds itself.
    struct OszlopTerkep {
        QString fajl;
        QString tabla;
        QStringList oszlopok;
    };
    virtual QList<OszlopTerkep> oszlopTerkepek() const { return {}; }

    // Set by the program-wide hook that records where `MenubolNyitva` lives.
    static void setMenubolNyitvaHook(void (*hook)(int));

signals:
    void megnyitva(); // shown: the activation has run
    void bezarva();   // unloaded

protected:
    // The steps run inside the guard: a database failure is reported; a
    // failed creation or load leaves the window unopened.
    virtual void letrehozas() {}  // once a run
    virtual void betoltes() {}    // at every opening, before showing
    virtual void aktivalas() {}   // when shown and after each window opened from here closes
    // Leaving the window: its exit routine (the window's own steps, then
    // KilepesLezaras). The close box and Esc run it while the close guard is
    // armed, and so does a window's own exit command; a window whose exit
    // routine has its own name (Kilepes) runs that from here.
    virtual void ablakElhagyasa() { bezaras(); }

    // A window that sees every key before the control that has the focus:
    // billentyuElonezet() runs first, then the key goes on to the control.
    void setBillentyuElonezet(bool be);
    virtual void billentyuElonezet(QKeyEvent*) {}

    bool event(QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void reject() override;                   // goes the way of the close box
    void keyPressEvent(QKeyEvent* e) override; // Esc does not close a window

private:
    class Elonezo;
    friend class Elonezo;

    // Where the window is in its life. Built, it waits for its first
    // opening; each opening runs its load steps, shows it and runs its first
    // activation; it is then open until it is asked to close, and closed
    // once its dialog has ended. A closed window opens again at its next
    // showing, with its close guard armed again. An opening that a fault of
    // its own stopped (told already) ends in Meghiusult instead of Zarva: its
    // opener is not activated again only to meet the same fault.
    enum class Allapot {
        Epul,        // built, its creation steps not run yet (or failed: tried again at the next opening)
        Nyilik,      // opening: its load steps, until it shows
        Aktivalodik, // opening: shown, its first activation running
        Nyitva,      // open
        Zarul,       // asked to close: the opening or the dialog ends
        Zarva,       // closed
        Meghiusult,  // its opening failed on a fault of its own: it does not show, or closes
    };

    void zaras(Allapot vege); // bezaras() and nyitasMeghiusult(): vege is Zarva or Meghiusult
    void modelessVege();
    void bezartUtan(); // closed: the caption of its own again, its data given back, bezarva()
    // The rows of its own data controls let go.
    void adatokElengedese();
    void nyitasVege(); // the opening ended before the window showed
    void elokeszites();
    void gombokAlaphelyzete();
    void nyitoFokusz();
    void aktivalasVedve();
    void kilepesVedve(); // the exit routine, inside the guard

    void kulsoFeliratVege();
    void kepernyonBelul(); // within the screen's available area, frame and all
    // Once it shows: where it stands, so that a frame that the window system
    // tells later fits it again (Illesztes.h).
    void illesztesRogzitese();
    void keretFigyelese(); // at each move and resize while it is open
    void gorgetoBe(const QSize& meret);
    // The size of a window that scrolls, within `szabad`: its contents' own,
    // with the scroll bar of each way it must scroll.
    QSize gorgetettMeret(const QSize& szabad) const;

    QPointer<QAbstractButton> m_alapGomb;
    Elonezo* m_elonezo = nullptr; // the key preview, while the window has one
    QPointer<Ablak> m_modelessGazda;  // shown modeless beside this window
    bool m_modelesbolVissza = false;  // the user left a modeless window of this one
    int m_kilepesOr = 0;
    QString m_kulsoFelirat; // empty: none
    QString m_sajatFelirat; // the caption it replaced
    int m_kilepesOrLetrehozaskor = 0;
    Allapot m_allapot = Allapot::Epul;
    QScrollArea* m_gorgeto = nullptr;
    std::optional<Illesztes> m_illesztes; // from its showing until the user moves or resizes it
};

// The window objects of the run: each is created the first time anything
// refers to it and kept until the end (or until the tests clear them).
//
// The table is no object of static storage: it is made with the first
// window and destroyed with the application object, first thing in its
// destruction (or earlier by mindTorol()), so no window outlives it. A run
// that the window system ends from inside the event loop (the X server gone:
// exit(1), which runs the exit handlers but not the application object's
// destructor) leaves the windows as they are: none is destroyed after Qt's
// own data has gone, and the process ends with them.
class Ablakok {
public:
    template <typename T>
    static T& peldany()
    {
        auto& t = tar();
        auto it = t.find(std::type_index(typeid(T)));
        // Put in only once built: a window whose building fails (a control
        // its tables name is missing) is not left behind as an empty entry.
        if (it == t.end())
            it = t.emplace(std::type_index(typeid(T)), std::make_unique<T>()).first;
        return static_cast<T&>(*it->second);
    }
    template <typename T>
    static bool letezik()
    {
        return s_tar && s_tar->count(std::type_index(typeid(T))) > 0;
    }
    // Destroys every window of the table (a window parented to another
    // one with it), and the table.
    static void mindTorol();

private:
    using Tar = std::unordered_map<std::type_index, std::unique_ptr<QWidget>>;
    static Tar& tar(); // made at the first call
    // None until then, and none once cleared. Only the pointer has static
    // storage: the exit handlers destroy nothing.
    static Tar* s_tar;
};

} // namespace forms
