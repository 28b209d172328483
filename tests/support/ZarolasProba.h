#pragma once
// Whether a data folder's lock is held, asked of the kernel, never by taking
// the lock: a probe that takes it would refuse the very program it waits for,
// if that program tried its lock at that instant. The holders that count are
// this process and the processes it started (and theirs), and the kernel
// says what each of their open files holds (/proc/PID/fdinfo), one file at a
// time. Not its table of every lock (/proc/locks): read in pieces, as a
// table of a busy machine's locks is, it leaves out locks that are held
// while others come and go between the pieces.
#include "Folyamat.h"
#include "platform/desktop/FolderLock.h"

#include <QProcess>
#include <QString>
#include <QStringList>

namespace testing {

// True when a lock of `kind` could not be taken on the folder now: one of
// its two locks (the lock file's, the folder's own) is held against that kind
// by this process or one it started. An older program holds the lock file's
// alone.
bool mappaZarolva(const QString& mappa, desktop::FolderLock::Kind kind);

// Waits until mappaZarolva() says `zarolva`, at most `ms`; false when the time
// ran out, or when `folyamat` (the program expected to take or leave the lock)
// ended first without the lock being as asked.
bool mappaZarolvaVar(const QString& mappa, desktop::FolderLock::Kind kind, bool zarolva = true,
                     const QProcess* folyamat = nullptr, int ms = 60000);

// Starts a program of the installation (a real PolvexW or Dobrix) headless in
// the folder; true once it holds the folder's lock so that a lock of the kind
// `kizart` cannot be taken beside it: both its locks, as the program's take
// ends (the lock file's is taken first).
bool zarolvaIndit(Folyamat& p, const QString& program, const QStringList& args, const QString& mappa,
                  desktop::FolderLock::Kind kizart);

} // namespace testing
