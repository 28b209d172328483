// PolvexW: the stock register. The data folder is the current folder.
#include "platform/db/DbError.h"
#include "shell/ProgramErtekek.h"
#include "shell/TablaCsatolas.h"

#include <QApplication>
#include <QDir>
#include <cstdio>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    auto& pe = polvex::ertekek();
    pe.ProgramMappa = QCoreApplication::applicationDirPath();
    pe.MunkaKonyvtar = QDir::currentPath();
    try {
        polvex::TablakCsatolasa();
    } catch (const db::DbError& e) {
        std::fprintf(stderr, "%s\n", qPrintable(e.message()));
        return 1;
    }
    std::printf("PolvexW: az adatmappa kész: %s\n", qPrintable(QDir::toNativeSeparators(pe.MunkaKonyvtar)));
    std::printf("A főablak még nem készült el; a program itt megáll.\n");
    return 0;
}
