// Prints the stored form of a password, for the service account's setting in
// polvexw.ini or for a row of the user table. The password is read from
// standard input, never from the command line, where every user of the
// machine could read it:
//     jelszohash                        asks for it twice, without echo
//     jelszohash < fajl                 the first line of the file
#include "shell/Jelszo.h"

#include <QCoreApplication>
#include <cstdio>
#include <cstring>
#include <sodium.h>
#include <string>
#include <termios.h>
#include <unistd.h>

namespace {

// One line of standard input without its line end; false at its end.
bool sorOlvasas(std::string& sor)
{
    sor.clear();
    int c;
    while ((c = std::fgetc(stdin)) != EOF && c != '\n')
        sor.push_back(char(c));
    if (!sor.empty() && sor.back() == '\r')
        sor.pop_back();
    return c != EOF || !sor.empty();
}

// Asks on the terminal with the echo off.
bool kerdes(const char* szoveg, std::string& sor)
{
    std::fputs(szoveg, stderr);
    std::fflush(stderr);
    termios regi{};
    const bool terminal = tcgetattr(STDIN_FILENO, &regi) == 0;
    if (terminal) {
        termios uj = regi;
        uj.c_lflag &= ~tcflag_t(ECHO);
        tcsetattr(STDIN_FILENO, TCSAFLUSH, &uj);
    }
    const bool ok = sorOlvasas(sor);
    if (terminal) {
        tcsetattr(STDIN_FILENO, TCSAFLUSH, &regi);
        std::fputs("\n", stderr);
    }
    return ok;
}

void torles(std::string& s)
{
    if (!s.empty())
        sodium_memzero(s.data(), s.size());
    s.clear();
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 1) {
        std::fputs("Használat: jelszohash\n"
                   "A jelszót a szabványos bemenetről olvassa (a parancssorban mindenki láthatná).\n",
                   stderr);
        return 2;
    }
    std::string jelszo, ujra;
    const bool terminal = isatty(STDIN_FILENO);
    bool ok = terminal ? kerdes("Jelszó: ", jelszo) : sorOlvasas(jelszo);
    if (ok && terminal) {
        ok = kerdes("Jelszó újra: ", ujra);
        if (ok && ujra != jelszo) {
            std::fputs("A két jelszó nem egyezik.\n", stderr);
            torles(jelszo);
            torles(ujra);
            return 1;
        }
    }
    torles(ujra);
    if (!ok || jelszo.empty()) {
        std::fputs("Üres jelszó nem lehet.\n", stderr);
        torles(jelszo);
        return 1;
    }
    const QString tarolt = polvex::JelszoTarolas(QString::fromUtf8(jelszo.data(), qsizetype(jelszo.size())));
    torles(jelszo);
    std::printf("%s\n", qPrintable(tarolt));
    return 0;
}
