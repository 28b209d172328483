#include "platform/forms/Vedelem.h"
#include "platform/forms/Ablak.h"

#include "platform/desktop/Services.h"

#include <QWidget>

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
    prompts.message(e.message(), QStringLiteral("FIGYELEM!"), desktop::Prompts::Icon::Critical);
}

void hibaJelentes(QObject* hol, const db::DbError& e)
{
    try {
        if (Ablak* a = ablakja(hol))
            a->adatbazisHiba(e);
        else
            programHibaJelentes(e);
    } catch (const db::DbError&) {
        // A report that itself fails (its window reads the data again) is
        // not reported twice.
    }
}

bool vedett(QObject* hol, const std::function<void()>& lepes)
{
    try {
        lepes();
    } catch (const db::DbError& e) {
        hibaJelentes(hol, e);
        return false;
    }
    return true;
}

bool VedettAlkalmazas::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const db::DbError& e) {
        hibaJelentes(receiver, e);
    }
    return false;
}

} // namespace forms
