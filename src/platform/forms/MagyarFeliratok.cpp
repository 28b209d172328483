/*
 * Makes Hungarian the default locale, then gives the application Qt's own translated texts.
 */
#include "platform/forms/MagyarFeliratok.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace forms {

void magyarTerulet()
{
    QLocale::setDefault(QLocale(QLocale::Hungarian, QLocale::Hungary));
}

bool magyarFeliratok(QCoreApplication& app)
{
    // Stays in force even when the load below fails.
    magyarTerulet();
    auto* translator = new QTranslator(&app);
    if (!translator->load(QLocale(QLocale::Hungarian, QLocale::Hungary), QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    // Installing takes no ownership: the translator lives on as the app's child.
    app.installTranslator(translator);
    return true;
}

} // namespace forms
