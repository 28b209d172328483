// Prints the stored form of a password, for the service account's setting in
// polvexw.ini:   jelszohash <password>
#include "shell/Jelszo.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (app.arguments().size() != 2) {
        std::fprintf(stderr, "usage: jelszohash <password>\n");
        return 2;
    }
    std::printf("%s\n", qPrintable(polvex::JelszoTarolas(app.arguments().at(1))));
    return 0;
}
