#include "platform/forms/Vedelem.h"
#include "platform/forms/Ablak.h"

#include "platform/desktop/Services.h"

#include <QAbstractButton>
#include <QAction>
#include <QDebug>
#include <QPointer>
#include <QWidget>
#include <utility>
#include <vector>

#include <exception>

namespace forms {

namespace {
HibaJelentes& jelentes()
{
    static HibaJelentes j;
    return j;
}

Ablak* ablakja(QObject* o)
{
    for (; o; o = o->parent()) {
        if (auto* a = qobject_cast<Ablak*>(o))
            return a;
        // A menu or a popup is parented to its window too.
    }
    return nullptr;
}
} // namespace

void setHibaJelentes(HibaJelentes j)
{
    jelentes() = std::move(j);
}

void programHibaJelentes(const db::DbError& e)
{
    if (jelentes()) {
        jelentes()(e);
        return;
    }
    auto& prompts = desktop::Services::prompts();
    prompts.setBusy(false);
    prompts.beep();
    prompts.message(e.userMessage(), QStringLiteral("FIGYELEM!"), desktop::Prompts::Icon::Critical);
}

void hibaJelentes(QObject* hol, const db::DbError& e)
{
    try {
        if (Ablak* a = ablakja(hol))
            a->adatbazisHiba(e);
        else
            programHibaJelentes(e);
    } catch (...) {
        // A report that itself fails (its window reads the data again) is
        // not reported twice.
    }
}

namespace {
// The text of the exception being handled, as the reports name it. Only
// called from inside a catch block.
QString kivetelSzovege()
{
    try {
        throw;
    } catch (const db::DbError& e) {
        return e.message();
    } catch (const std::exception& e) {
        return QString::fromLocal8Bit(e.what());
    } catch (...) {
        return QStringLiteral("ismeretlen kivétel");
    }
}

// Reports the exception being handled: a database failure as it is; any
// other one as a failed save (the window's save message), with its text on
// standard error, since no message of the windows names it. Only called
// from inside a catch block.
void elkapottJelentes(QObject* hol)
{
    try {
        throw;
    } catch (const db::DbError& e) {
        hibaJelentes(hol, e);
    } catch (...) {
        const QString szoveg = kivetelSzovege();
        qCritical().noquote() << "Váratlan kivétel:" << szoveg;
        hibaJelentes(hol, db::DbError(db::DbError::Kind::WriteFailed, szoveg));
    }
}
} // namespace

namespace {
// The commands and windows at work, innermost last.
std::vector<QPointer<const QObject>>& keretek()
{
    static std::vector<QPointer<const QObject>> k;
    return k;
}

// A command's caption as the user reads it: "&Mentés\tCtrl+S" is "Mentés".
QString felirata(const QObject* o)
{
    QString t;
    if (auto* b = qobject_cast<const QAbstractButton*>(o))
        t = b->text();
    else if (auto* a = qobject_cast<const QAction*>(o))
        t = a->text();
    t = t.section(QLatin1Char('\t'), 0, 0);
    QString out;
    for (int i = 0; i < t.size(); ++i) {
        if (t.at(i) == QLatin1Char('&') && i + 1 < t.size())
            ++i;
        out += t.at(i);
    }
    return out.trimmed();
}
} // namespace

namespace detail {
Keret::Keret(const QObject* kuldo) : m_van(kuldo != nullptr)
{
    if (m_van)
        keretek().emplace_back(kuldo);
}

Keret::~Keret()
{
    if (m_van)
        keretek().pop_back();
}
} // namespace detail

namespace {
// The innermost window at work, and the caption of its innermost command
// (empty when no command of it runs).
std::pair<const Ablak*, QString> munkaban()
{
    const Ablak* ablak = nullptr;
    const auto& k = keretek();
    for (auto it = k.rbegin(); it != k.rend(); ++it) {
        const QObject* o = it->data();
        if (!o)
            continue;
        const Ablak* a = ablakja(const_cast<QObject*>(o));
        if (!ablak)
            ablak = a;
        else if (a != ablak)
            break;
        if (const QString f = felirata(o); !f.isEmpty())
            return {ablak, f};
    }
    return {ablak, QString()};
}
} // namespace

QString aktualisParancs(const QObject* ablak)
{
    const auto [hol, parancs] = munkaban();
    return hol == ablak ? parancs : QString();
}

QString aktualisFunkcio()
{
    // A modal window shown over the window at work is the one at work,
    // whatever runs there.
    const auto [ablak, parancs] = munkaban();
    if (!parancs.isEmpty())
        return parancs;
    if (qobject_cast<QApplication*>(QCoreApplication::instance()))
        if (QWidget* modalis = QApplication::activeModalWidget(); modalis && modalis != ablak)
            return modalis->windowTitle();
    return ablak ? ablak->windowTitle() : QString();
}

bool bemenetetFogad(const QObject* hol)
{
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return true;
    const QWidget* modalis = QApplication::activeModalWidget();
    if (!modalis)
        return true;
    const QObject* o = hol;
    while (o && !o->isWidgetType())
        o = o->parent();
    if (!o)
        return true;
    // The modal window itself, or a window it owns (a window opened from it
    // beside it, a menu of it), takes input; every other window waits.
    for (const QWidget* w = static_cast<const QWidget*>(o)->window(); w;
         w = w->parentWidget() ? w->parentWidget()->window() : nullptr)
        if (w == modalis)
            return true;
    return false;
}

bool parancsFuthat(const QObject* hol, const QObject* kuldo)
{
    if (!bemenetetFogad(hol))
        return false;
    if (!qobject_cast<const QAbstractButton*>(kuldo) && !qobject_cast<const QAction*>(kuldo))
        return true;
    const QObject* o = hol;
    while (o && !o->isWidgetType())
        o = o->parent();
    return !o || static_cast<const QWidget*>(o)->window()->isVisible();
}

bool vedett(QObject* hol, const std::function<void()>& lepes)
{
    detail::Keret keret(hol);
    try {
        lepes();
    } catch (...) {
        elkapottJelentes(hol);
        return false;
    }
    return true;
}

bool VedettAlkalmazas::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        // A handler outside every guard let it through, a fault of the
        // program whatever its kind: told on standard error, then reported
        // as the guard reports it.
        qCritical().noquote() << "Kivétel az eseménykezelésben:" << kivetelSzovege();
        elkapottJelentes(receiver);
    }
    return false;
}

} // namespace forms
