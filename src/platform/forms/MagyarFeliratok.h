#pragma once

class QCoreApplication;

namespace forms {
// Loads the Hungarian texts of Qt's own dialogs and buttons ("Igen", "Nem",
// "Mégse", "OK"); true when the translation was found.
bool magyarFeliratok(QCoreApplication& app);
}
