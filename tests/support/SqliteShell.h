#pragma once
// The sqlite3 shell as another program on a data folder's file: it loads the
// collation of the text columns (polvexcoll), as a user who follows the
// README does, so that it writes every table; what refuses its statement is
// then the file's own rules.
#include <QString>

class QProcess;

namespace testing {

// Readies `p` to run the sqlite3 shell with the collation module loaded.
// In a build under the sanitizers the module needs their runtimes, which the
// shell does not bring: they are loaded into it first, and the shell's own
// leaks, none of ours, are not reported.
void shellKornyezet(QProcess& p);

struct ShellEredmeny {
    int kod = -1;  // the shell's exit code; -1: it did not run
    QString hiba;  // what it wrote to its error output
};

// Runs `sql` in the shell on the file `fajl`, stopping at the first error.
ShellEredmeny sqliteShell(const QString& fajl, const QString& sql);

} // namespace testing
