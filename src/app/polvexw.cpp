// PolvexW: the stock register. The data folder is the current folder.
#include "app/Futtatas.h"
#include "platform/forms/MagyarFeliratok.h"
#include "platform/forms/Vedelem.h"

#include <QApplication>

int main(int argc, char** argv)
{
    // A failure that a step let through is reported there and the program
    // goes on.
    forms::VedettAlkalmazas app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("PolvexW"));
    forms::magyarFeliratok(app);
    return polvex::PolvexWFuttatas(QCoreApplication::applicationDirPath());
}
