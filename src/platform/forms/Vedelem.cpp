#include "platform/forms/Vedelem.h"
#include "platform/forms/Ablak.h"

#include "platform/desktop/Services.h"

#include <QDebug>
#include <QWidget>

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
    prompts.message(e.message(), QStringLiteral("FIGYELEM!"), desktop::Prompts::Icon::Critical);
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
// Reports the exception being handled: a database failure as it is; any
// other one as a failed save (the window's save message), with its text on
// standard error, since no message of the windows names it. Only called
// from inside a catch block.
void elkapottJelentes(QObject* hol)
{
    const auto mentesHiba = [hol](const QString& szoveg) {
        qCritical().noquote() << "Váratlan kivétel:" << szoveg;
        hibaJelentes(hol, db::DbError(db::DbError::Kind::WriteFailed, szoveg));
    };
    try {
        throw;
    } catch (const db::DbError& e) {
        hibaJelentes(hol, e);
    } catch (const std::exception& e) {
        mentesHiba(QString::fromLocal8Bit(e.what()));
    } catch (...) {
        mentesHiba(QStringLiteral("ismeretlen kivétel"));
    }
}
} // namespace

bool vedett(QObject* hol, const std::function<void()>& lepes)
{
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
        elkapottJelentes(receiver);
    }
    return false;
}

} // namespace forms
