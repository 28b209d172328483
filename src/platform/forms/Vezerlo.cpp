/*
 * Builds the text of the missing-control error from the form's object name, the wanted control's
 * name and its kind, in UTF-8.
 */
#include "platform/forms/Vezerlo.h"

namespace forms {

namespace {
std::string szoveg(const QObject& ablak, const QString& nev, const char* fajta)
{
    // A form without an object name goes by its class name.
    const QString ablakNeve = ablak.objectName().isEmpty() ? QString::fromLatin1(ablak.metaObject()->className())
                                                           : ablak.objectName();
    return QStringLiteral("%1: nincs %2 nevű %3").arg(ablakNeve, nev, QString::fromLatin1(fajta)).toStdString();
}
} // namespace

HianyzoVezerlo::HianyzoVezerlo(const QObject& ablak, const QString& nev, const char* fajta)
    : std::logic_error(szoveg(ablak, nev, fajta))
{
}

} // namespace forms
