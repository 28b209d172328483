#pragma once
// Workstations of PolvexW as separate processes on one data folder (the
// driver tests/support/munkaallomas), the data folder they work on, and the
// checks of what they leave behind.
#include "DataFolder.h"
#include "Folyamat.h"
#include "Terheles.h"

#include <QList>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <memory>

namespace testing {

// How many of something a run does: `kicsi` in CI, `nagy` when the
// environment asks for the long run (POLVEX_TARTOS=1).
int terhelesDarab(int kicsi, int nagy);
bool tartosFutas();

// A data folder for the workstations: the user they log in as, the articles
// every workstation posts and imports (kBevetCikk), and for each named
// workstation two articles of its own to rename, with receipt and issue
// lines; an article without lines first and last in name order, which the
// article window stands on when it opens.
struct TerhelesMappa {
    DataFolder data;
    explicit TerhelesMappa(const QStringList& munkaallomasok, int bevetCikkek = 4);
};

// One workstation process: started in the data folder, its log read when it ends.
class Munkaallomas {
public:
    Munkaallomas(const QString& mappa, const QString& nev, const QStringList& muveletek, int darab, quint32 mag);
    ~Munkaallomas();
    QString nev() const { return m_nev; }
    // Waits until it has logged in (false when it ended before or did not start).
    bool indult(int ms = 60000) { return naplozta(QStringLiteral("indult"), ms); }
    // Waits until it has logged a line of the kind `fajta` (false when it
    // ended before or the time ran out).
    bool naplozta(const QString& fajta, int ms);
    // A step for a workstation started with the operations {"lepesek"}: it
    // is done once "kesz\t<step>" is logged (false when it was not in time).
    bool lep(const QString& lepes, int ms = 60000);
    // The row that the latest done step of the kind `lepes` logged (0: none).
    qint64 lepesSora(const QString& lepes);
    void megol(); // SIGKILL, and waits until it is gone
    // Waits until it ends by itself (false on a timeout: it is killed).
    bool megvar(int ms);
    QProcess::ExitStatus kilepesMod() const { return m_folyamat.exitStatus(); }
    int kilepesKod() const { return m_folyamat.exitCode(); }
    // The log lines, each split at its tabs.
    QList<QStringList> naplo();
    QList<QStringList> sorok(const QString& fajta); // the lines of one kind
    QString hibakimenet() const { return m_hiba; }

private:
    void olvas();
    QString m_nev;
    Folyamat m_folyamat;
    QByteArray m_kimenet;
    QString m_hiba;
};

// The checks of a data folder after the workstations; each returns the
// faults found, in words (empty: none).
namespace ellenorzes {
// PRAGMA integrity_check is "ok" on every database file of the folder.
QStringList epseg(const QString& mappa);
// No order number is given twice.
QStringList rendelesSzamok(const QString& mappa);
// Every article's stored stock equals its receipts minus its issues.
QStringList keszletek(const QString& mappa);
// Every article renamed by a workstation has its name in all its lines.
QStringList atnevezesek(const QString& mappa);
// Every imported batch is in the receipt lines whole (a multiple of its lines) or not at all.
QStringList importok(const QString& mappa);
// A receipt document is there exactly when its line has its number, and no
// number is given twice.
QStringList bizonylatok(const QString& mappa);
// All of them.
QStringList mind(const QString& mappa);
} // namespace ellenorzes

} // namespace testing
