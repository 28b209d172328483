#pragma once
// The guard of every command, grid commit and activation step: a database
// failure that reaches it is reported with one message and the window goes
// on; no exception of any kind ever reaches the event loop (that would end
// the program). An exception that is no database failure is reported as a
// failed save, and its text goes to standard error.
//
// A window connects its commands through it:
//     forms::parancs(ui->Command5, &QPushButton::clicked, this, &ValutaArfolyamForm::felvitel);
//     forms::parancs(ui->ArfTorol, &QAction::triggered, this, [this] { ... });
// or wraps a slot of its own: connect(s, sig, this, forms::vedve(this, &X::y)).
// The failure goes to the window's Ablak::adatbazisHiba (the window's own
// lock or save message), else to the program-wide report (setHibaJelentes).
#include "platform/db/DbError.h"

#include <QObject>
#include <QApplication>
#include <functional>
#include <type_traits>
#include <utility>

namespace forms {

// The program-wide report of a database failure (the program sets it; the
// default is a plain message box with the error's text).
using HibaJelentes = std::function<void(const db::DbError&)>;
void setHibaJelentes(HibaJelentes jelentes);
void programHibaJelentes(const db::DbError& e);

// Reports `e` to the window that `hol` belongs to, or program-wide.
void hibaJelentes(QObject* hol, const db::DbError& e);

// Runs `lepes`; an exception out of it is reported (above) and the result is
// false. The step itself leaves nothing half written: every write of the
// database layer is whole or not at all.
bool vedett(QObject* hol, const std::function<void()>& lepes);

// What the user is doing now, for a message that names it: the caption of
// the command whose handler runs in the window at work (a button's or a
// menu item's text, without its "&" and its shortcut), else that window's
// caption; empty when no window is at work.
QString aktualisFunkcio();
// The caption of the command of window `ablak` that runs now: empty when
// none of its commands runs (a grid's commit, a move in a list, a key), the
// command that opened it in another window included.
QString aktualisParancs(const QObject* ablak);

// Whether the window that `hol` belongs to takes input now: no modal window
// stands above it (a window it opened, a message box). A window's command
// runs only then, whatever triggers it: the keyboard and the mouse cannot
// reach a window under a modal one, and a screen reader's action or a call
// of QAction::trigger() or QAbstractButton::click() does nothing there
// either. Something that is no widget's (no window) takes input.
bool bemenetetFogad(const QObject* hol);
// Whether the command `kuldo` connected to `hol` may run now. A window's
// command (a button, a menu item: what the user or a screen reader presses)
// runs only while its window is shown and takes input: a window once left
// keeps its controls, but none of them does anything until it opens again.
// Any other sender (a data control's signal, a list's) needs only the input.
bool parancsFuthat(const QObject* hol, const QObject* kuldo);

namespace detail {
// While it lives, `kuldo` (a command, or a window at work) is among the
// steps that run; aktualisFunkcio() reads them.
class Keret {
public:
    explicit Keret(const QObject* kuldo);
    ~Keret();
    Keret(const Keret&) = delete;
    Keret& operator=(const Keret&) = delete;

private:
    bool m_van;
};

template <typename F>
struct Hivas : Hivas<decltype(&F::operator())> {};
template <typename C, typename R, typename... A>
struct Hivas<R (C::*)(A...) const> {
    template <typename F>
    static auto burkol(QObject* hol, F f, const QObject* kuldo)
    {
        return [hol, kuldo, f = std::move(f)](A... a) {
            if (kuldo && !parancsFuthat(hol, kuldo))
                return; // a command of a window left, or under a modal one
            Keret k(kuldo);
            vedett(hol, [&] { f(std::forward<A>(a)...); });
        };
    }
};
template <typename C, typename R, typename... A>
struct Hivas<R (C::*)(A...)> : Hivas<R (C::*)(A...) const> {};
} // namespace detail

// A slot that runs `f` inside the guard: a member function of `obj`, or a
// function object (a lambda) whose failures are reported to `hol`'s window.
// `kuldo` is the command that runs it, when there is one (parancs()).
template <typename O, typename C, typename R, typename... A>
auto vedve(O* obj, R (C::*f)(A...), const QObject* kuldo = nullptr)
{
    C* c = obj;
    return [c, f, kuldo](A... a) {
        if (kuldo && !parancsFuthat(c, kuldo))
            return; // a command of a window left, or under a modal one
        detail::Keret k(kuldo);
        vedett(c, [&] { (c->*f)(std::forward<A>(a)...); });
    };
}
template <typename O, typename C, typename R, typename... A>
auto vedve(O* obj, R (C::*f)(A...) const, const QObject* kuldo = nullptr)
{
    C* c = obj;
    return [c, f, kuldo](A... a) {
        if (kuldo && !parancsFuthat(c, kuldo))
            return; // a command of a window left, or under a modal one
        detail::Keret k(kuldo);
        vedett(c, [&] { (c->*f)(std::forward<A>(a)...); });
    };
}
template <typename F, typename = std::enable_if_t<!std::is_member_function_pointer_v<F>>>
auto vedve(QObject* hol, F f, const QObject* kuldo = nullptr)
{
    return detail::Hivas<F>::burkol(hol, std::move(f), kuldo);
}

// connect() with the slot inside the guard; the sender is the command, which
// runs only while its window is shown and takes input (parancsFuthat).
template <typename Sender, typename Signal, typename Receiver, typename Slot>
QMetaObject::Connection parancs(const Sender* sender, Signal signal, Receiver* receiver, Slot slot,
                                Qt::ConnectionType type = Qt::AutoConnection)
{
    return QObject::connect(sender, signal, receiver, vedve(receiver, std::move(slot), sender), type);
}

// The last resort: an application whose event dispatch catches an exception
// that a step let through, tells it on standard error ("Kivétel az
// eseménykezelésben: ..."), reports it as the guard does, and goes on.
class VedettAlkalmazas : public QApplication {
public:
    using QApplication::QApplication;
    bool notify(QObject* receiver, QEvent* event) override;
};

} // namespace forms
