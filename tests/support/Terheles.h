#pragma once
// What the workstation driver (tests/support/munkaallomas) and the tests of
// several workstations agree on: the user it logs in as, the articles it
// works on, the marks it leaves in the rows, and the lines it logs.
#include <QString>

namespace terheles {

// The user the driver logs in as (an ordinary user, level "2").
inline const QString kFelhasznalo = QStringLiteral("Raktáros");
inline const QString kJelszo = QStringLiteral("rakt-7");

// The articles: those whose article number begins with kBevetCikk take the
// receipts and the imported lines of every workstation; those beginning
// with kAtnevezesCikk + the workstation's name + "-" are renamed by that
// workstation alone.
inline const QString kBevetCikk = QStringLiteral("P-");
inline const QString kAtnevezesCikk = QStringLiteral("R-");

// An imported batch's lines carry its mark in GKTIPUS ("IMP-<name>-<n>"),
// kImportSorok lines a batch.
inline const QString kImportJel = QStringLiteral("IMP-");
inline constexpr int kImportSorok = 3;

// The log lines, one a line on standard output, the fields separated by tabs:
//   indult                          logged in, about to work
//   muvelet <op> <n>                the n-th operation begins
//   rendeles <number>               an order line got its number
//   bevet <article rowid> <qty>     a receipt was posted
//   atnevezes <article rowid> <new name>
//   import <batch>                  an import was booked (of the file in the folder)
//   bizonylat <line rowid> <number> a receipt document was made for a posted line
//   zar <text>                      the program's lock or save message was shown
//   varatlan <text>                 an unexpected message or question
//   feladva <op>                    an operation gave up after its tries
//   varakozas <what> <text>         the driver's own read or write of a file met
//                                   another workstation's lock and is tried again
//   vege                            the run ended cleanly
// Exit codes: 0 a clean run, 2 unexpected prompts, 3 a database failure
// escaped to the event loop, 4 the program asked to end, 1 the start failed.

} // namespace terheles
