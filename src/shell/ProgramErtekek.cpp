/*
 * Holds the single set of program-wide values, made on first use; a reset overwrites it in place,
 * so references taken earlier stay valid and see the fresh values.
 */
#include "shell/ProgramErtekek.h"

#include <QCoreApplication>

namespace polvex {

int ProgramErtekek::jogszint() const
{
    const QString s = FelhasznaloJogszint.trimmed();
    if (s.size() == 1 && s.at(0) >= QLatin1Char('0') && s.at(0) <= QLatin1Char('3'))
        return s.at(0).digitValue();
    return 3;
}

namespace {
ProgramErtekek fresh()
{
    ProgramErtekek e;
    // Without an application object the program folder stays empty.
    if (QCoreApplication::instance())
        e.ProgramMappa = QCoreApplication::applicationDirPath();
    return e;
}
} // namespace

ProgramErtekek& ertekek()
{
    static ProgramErtekek values = fresh();
    return values;
}

void ertekekAlaphelyzet()
{
    ertekek() = fresh();
}

} // namespace polvex
