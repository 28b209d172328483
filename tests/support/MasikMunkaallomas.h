#pragma once
#include <QProcess>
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
    // Starts the process and waits until every lock is held (false on failure).
    MasikMunkaallomas(Zar zar, const QStringList& fajlok);
    ~MasikMunkaallomas();
    MasikMunkaallomas(const MasikMunkaallomas&) = delete;
    MasikMunkaallomas& operator=(const MasikMunkaallomas&) = delete;

    bool zarol() const { return m_zarolva; }
    QString hiba() const { return m_hiba; }
    void felold(); // the locks are released when this returns

private:
    QProcess m_folyamat;
    bool m_zarolva = false;
    QString m_hiba;
};

} // namespace testing
