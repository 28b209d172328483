#pragma once

class QCoreApplication;

namespace forms {

// The default locale is Hungarian whatever the machine says, so that Qt's
// own widgets (calendars, date pickers) name Hungarian months and days.
void magyarTerulet();
// Loads the Hungarian texts of Qt's own dialogs and buttons ("Igen", "Nem",
// "Mégse", "OK"); true when the translation was found.
bool magyarFeliratok(QCoreApplication& app);
}
