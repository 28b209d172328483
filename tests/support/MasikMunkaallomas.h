#pragma once
#include "Folyamat.h"

#include <QStringList>

namespace testing {

// Another workstation: a separate process (tests/support/zarolo) that holds a
// lock on database files from its start until it is released or destroyed.
class MasikMunkaallomas {
public:
    enum class Zar {
        Iras,   // a write transaction: others read, but may not write
        Kizaro, // an exclusive lock: others may neither read nor write
        Olvas   // an open read transaction: others may not commit a write
    };
    // Starts the process and waits until every lock is held (false on
    // failure); it waits `varakozasMs` for a lock that another holds.
    MasikMunkaallomas(Zar zar, const QStringList& fajlok, int varakozasMs = 5000);
    // A write transaction of `fajl` with `sql` done in it (a row inserted),
    // held until it is committed or released.
    MasikMunkaallomas(const QString& fajl, const QString& sql, int varakozasMs = 5000);
    ~MasikMunkaallomas();
    MasikMunkaallomas(const MasikMunkaallomas&) = delete;
    MasikMunkaallomas& operator=(const MasikMunkaallomas&) = delete;

    bool zarol() const { return m_zarolva; }
    QString hiba() const { return m_hiba; }
    void felold(); // the locks are released when this returns, the write undone
    // Commits the write transaction of the second form; false (with hiba())
    // when it failed.
    bool veglegesit();
    // Kills the process (SIGKILL) in the middle of what it holds, as a
    // workstation that crashes: its journal stays beside the file.
    void megol();

private:
    void indit(const QStringList& argumentumok, int varakozasMs);
    Folyamat m_folyamat;
    bool m_zarolva = false;
    QString m_hiba;
};

} // namespace testing
