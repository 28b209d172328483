// Dobrix: renews the database files of the working folder (the current
// folder) from the fresh copies in Data/ beside the program.
//   dobrix        shows the window; "&Indít" runs the maintenance
//   dobrix /s     runs it at once and ends when it is over
#include "maintenance/Form1.h"
#include "platform/desktop/Services.h"
#include "platform/forms/MagyarFeliratok.h"
#include "platform/forms/Vedelem.h"

#include <QApplication>
#include <QDir>

int main(int argc, char** argv)
{
    // A failure that a step let through is reported and the program goes on.
    forms::VedettAlkalmazas app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Dobrix"));
    QApplication::setApplicationVersion(QStringLiteral("2.00"));
    forms::magyarFeliratok(app);

    dobrix::Form1 ablak(QDir::currentPath(), QCoreApplication::applicationDirPath());
    desktop::Services::prompts().setParentWindow(&ablak);

    QStringList args = app.arguments();
    args.removeFirst();
    if (dobrix::Form1::azonnaliInditas(args)) {
        ablak.show();
        return forms::vedett(&ablak, [&ablak] { ablak.AdatbazisFrissites(); }) ? 0 : 1;
    }
    ablak.show();
    return app.exec();
}
