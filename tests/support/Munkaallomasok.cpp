/*
 * Builds a data folder for load tests, drives workstation processes over their standard streams
 * and checks the databases they leave. TerhelesMappa fills in data that already passes the stock
 * and renaming checks, so a fault found later comes from the run. A Munkaallomas gathers its
 * process's output in m_kimenet through olvas(), and the waiting calls and the log queries parse
 * that buffer anew. The functions in ellenorzes open the files themselves and return faults as
 * text; mind() runs epseg() first, because the others rely on readable files.
 */
#include "Munkaallomasok.h"

#include "platform/db/Database.h"
#include "platform/db/DbError.h"

#include <QDir>
#include <QElapsedTimer>
#include <QProcessEnvironment>
#include <cmath>

namespace testing {

// An unset or non-numeric variable reads as 0, so the short run is the default.
bool tartosFutas()
{
    return qEnvironmentVariableIntValue("POLVEX_TARTOS") > 0;
}

int terhelesDarab(int kicsi, int nagy)
{
    return tartosFutas() ? nagy : kicsi;
}

namespace {
const QString kBetarol = QStringLiteral("betarol.mdb");
const QString kPolvex = QStringLiteral("polvex.qxb");
} // namespace

TerhelesMappa::TerhelesMappa(const QStringList& munkaallomasok, int bevetCikkek)
{
    data.insert(QStringLiteral("regiszt.mdb"), QStringLiteral("Users"),
                {{QStringLiteral("Felhasználó"), terheles::kFelhasznalo},
                 {QStringLiteral("Jelszó"), terheles::kJelszo},
                 {QStringLiteral("JogosultságiSzint"), QStringLiteral("2")}});
    auto cikk = [&](const QString& szam, const QString& nev, const QString& arukod, double keszlet) {
        data.insert(kBetarol, QStringLiteral("Cikkszám"),
                    {{QStringLiteral("cikkszám"), szam}, {QStringLiteral("megnevezés"), nev},
                     {QStringLiteral("ARUKOD"), arukod}, {QStringLiteral("mennyiségi egység"), QStringLiteral("db")},
                     {QStringLiteral("MENNYISEG"), keszlet}});
    };
    auto sor = [&](const char* tabla, const QString& nev, const QString& arukod, double mennyiseg) {
        data.insert(kPolvex, QLatin1String(tabla),
                    {{QStringLiteral("MEGNEVEZES"), nev}, {QStringLiteral("ARUKOD"), arukod},
                     {QStringLiteral("MENNYISEG"), mennyiseg}});
    };
    // Stock 0 with no lines agrees with keszletek(), where the sums over no rows count as 0. The
    // same holds for the kBevetCikk articles below.
    cikk(QStringLiteral("S-1"), QStringLiteral("AAA első"), QStringLiteral("S-1"), 0);
    cikk(QStringLiteral("S-2"), QStringLiteral("ZZZ utolsó"), QStringLiteral("S-2"), 0);
    for (int i = 1; i <= bevetCikkek; ++i)
        cikk(terheles::kBevetCikk + QString::number(i), QStringLiteral("Termék %1").arg(i), QStringLiteral("A-%1").arg(i), 0);
    for (const QString& m : munkaallomasok)
        for (int i = 1; i <= 2; ++i) {
            const QString nev = QStringLiteral("Átnevezendő %1 %2").arg(m).arg(i);
            // The code carries the workstation's name and a number, RA-X-1 and RA-X-2 for a
            // workstation X, so differently named workstations get lines of their own.
            // atnevezesek() finds the lines by this code, since the name is what changes.
            const QString arukod = QStringLiteral("RA-%1-%2").arg(m).arg(i);
            // The stock of 6 is what the three lines below add up to: 5 + 3 received, 2 issued.
            // Change one of these numbers and the stock has to follow, or keszletek() reports a
            // fault before a workstation has done anything.
            cikk(terheles::kAtnevezesCikk + m + QStringLiteral("-%1").arg(i), nev, arukod, 6);
            sor("BEVET", nev, arukod, 5);
            sor("BEVET", nev, arukod, 3);
            sor("KIVET", nev, arukod, 2);
        }
}

Munkaallomas::Munkaallomas(const QString& mappa, const QString& nev, const QStringList& muveletek, int darab, quint32 mag)
    : m_nev(nev)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Lets a Qt GUI process run on a machine without a display.
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    m_folyamat.setProcessEnvironment(env);
    m_folyamat.setWorkingDirectory(mappa);
    m_folyamat.start(QStringLiteral(POLVEX_MUNKAALLOMAS),
                     {nev, muveletek.join(QLatin1Char(',')), QString::number(darab), QString::number(mag)});
}

// Kills a process still running instead of waiting for it, so a test that stops halfway leaves no
// workstation working in a folder about to be removed.
Munkaallomas::~Munkaallomas()
{
    if (m_folyamat.state() != QProcess::NotRunning)
        megol();
}

bool Munkaallomas::lep(const QString& lepes, int ms)
{
    // Counted before the step is sent: the answer is recognised by the number of "kesz" lines
    // growing, so the line of an earlier step cannot pass for this one.
    const qsizetype elotte = sorok(QStringLiteral("kesz")).size();
    m_folyamat.write((lepes + QLatin1Char('\n')).toUtf8());
    m_folyamat.waitForBytesWritten(ms);
    QElapsedTimer ido;
    ido.start();
    // sorok() reads the pipes through naplo(), so the log is refreshed before the state is looked
    // at. A process that answers and ends at once is therefore still seen to have answered.
    while (sorok(QStringLiteral("kesz")).size() == elotte) {
        if (m_folyamat.state() == QProcess::NotRunning || ido.elapsed() > ms)
            return false;
        m_folyamat.waitForReadyRead(50);
    }
    // The log names the step by its first word, without its arguments: after "abc 7" the second
    // field must be "abc". Another name there means a different step was finished, and the result
    // is false.
    return sorok(QStringLiteral("kesz")).last().value(1) == lepes.section(QLatin1Char(' '), 0, 0);
}

qint64 Munkaallomas::lepesSora(const QString& lepes)
{
    // Later lines overwrite earlier ones, which leaves the latest. A line without a third field
    // also gives 0, since value() returns an empty string for it.
    qint64 sor = 0;
    for (const QStringList& s : sorok(QStringLiteral("kesz")))
        if (s.value(1) == lepes)
            sor = s.value(2).toLongLong();
    return sor;
}

void Munkaallomas::olvas()
{
    // Reading empties the process's own buffer, so the output is appended here and kept. Code that
    // read m_folyamat directly would take lines away from naplo() and naplozta().
    m_kimenet += m_folyamat.readAllStandardOutput();
    m_hiba += QString::fromLocal8Bit(m_folyamat.readAllStandardError());
}

bool Munkaallomas::naplozta(const QString& fajta, int ms)
{
    QElapsedTimer ido;
    ido.start();
    const QByteArray jel = fajta.toUtf8();
    // The kind has to fill the whole first field: "kesz" matches "kesz" and "kesz" followed by a
    // tab, but not "keszlet".
    const auto van = [this, &jel] {
        for (const QByteArray& sor : m_kimenet.split('\n'))
            if (sor == jel || sor.startsWith(jel + '\t'))
                return true;
        return false;
    };
    for (;;) {
        // Read before the state check, so the last lines of a process that has just ended still
        // count.
        olvas();
        if (van())
            return true;
        if (m_folyamat.state() == QProcess::NotRunning || ido.elapsed() > ms)
            return false;
        m_folyamat.waitForReadyRead(50);
    }
}

void Munkaallomas::megol()
{
    m_folyamat.kill();
    m_folyamat.waitForFinished(60000);
    // Collects what the process wrote before it died; the log stays usable after a kill.
    olvas();
}

bool Munkaallomas::megvar(int ms)
{
    // waitForFinished() says false of a process that has ended already.
    const bool vege = m_folyamat.state() == QProcess::NotRunning || m_folyamat.waitForFinished(ms);
    olvas();
    if (!vege)
        megol();
    // Holds the outcome from before the kill: after a timeout the process is gone too, yet the
    // caller gets false.
    return vege;
}

QList<QStringList> Munkaallomas::naplo()
{
    olvas();
    QList<QStringList> out;
    // The log ends in a newline, which leaves an empty piece after the split; empty pieces are
    // skipped so that they do not show up as lines.
    for (const QByteArray& sor : m_kimenet.split('\n'))
        if (!sor.isEmpty())
            out.append(QString::fromUtf8(sor).split(QLatin1Char('\t')));
    return out;
}

QList<QStringList> Munkaallomas::sorok(const QString& fajta)
{
    QList<QStringList> out;
    for (const QStringList& s : naplo())
        if (s.value(0) == fajta)
            out.append(s);
    return out;
}

namespace ellenorzes {

QStringList epseg(const QString& mappa)
{
    QStringList hibak;
    for (const QString& f : QDir(mappa).entryList({QStringLiteral("*.mdb"), QStringLiteral("*.qxb")}, QDir::Files)) {
        // Caught file by file: one that cannot be opened becomes a fault in the list and the
        // remaining files are still checked.
        try {
            // Opening it for writing rolls back what a killed workstation left half done.
            const auto fajl = db::Database::open(f, mappa);
            // SQLite answers "ok" for a sound database and describes the damage otherwise, so any
            // other text goes into the fault.
            const QString ok = fajl->scalar(QStringLiteral("PRAGMA main.integrity_check")).toString();
            if (ok != QLatin1String("ok"))
                hibak.append(QStringLiteral("%1: %2").arg(f, ok));
        } catch (const db::DbError& e) {
            hibak.append(QStringLiteral("%1: %2").arg(f, e.message()));
        }
    }
    return hibak;
}

QStringList rendelesSzamok(const QString& mappa)
{
    QStringList hibak;
    const auto fo = db::Database::open(kPolvex, mappa);
    // SQLite puts NULLs into one group, so two orders without a number would be reported as well.
    for (const auto& r : fo->query(QStringLiteral("SELECT \"Rendelésszám\", count(*) FROM \"MegrendelesBE\" "
                                                  "GROUP BY \"Rendelésszám\" HAVING count(*) > 1")))
        hibak.append(QStringLiteral("a(z) %1. rendelésszám %2 sorban").arg(r.at(0).toString(), r.at(1).toString()));
    return hibak;
}

QStringList keszletek(const QString& mappa)
{
    QStringList hibak;
    const auto fo = db::Database::open(kPolvex, mappa);
    const auto betarol = db::Database::open(kBetarol, mappa);
    for (const auto& c : betarol->query(QStringLiteral("SELECT \"cikkszám\", \"ARUKOD\", \"megnevezés\", \"MENNYISEG\" "
                                                       "FROM \"Cikkszám\" ORDER BY rowid"))) {
        // Lines are matched by code and name together, so a renaming that reached the article but
        // not all its lines shows up here too. With the starting data, if the receipt of 5 kept
        // the old name, the sums would give 3 - 2 = 1 against a stored 6.
        const QVariantList kulcs{c.at(1), c.at(2)};
        const double be = fo->scalar(QStringLiteral("SELECT coalesce(sum(\"MENNYISEG\"), 0) FROM \"BEVET\" "
                                                    "WHERE \"ARUKOD\" = ? AND \"MEGNEVEZES\" = ?"),
                                     kulcs)
                              .toDouble();
        const double ki = fo->scalar(QStringLiteral("SELECT coalesce(sum(\"MENNYISEG\"), 0) FROM \"KIVET\" "
                                                    "WHERE \"ARUKOD\" = ? AND \"MEGNEVEZES\" = ?"),
                                     kulcs)
                              .toDouble();
        const double tarolt = c.at(3).toDouble();
        // Quantities are doubles, and adding them in another order may differ in the last bits;
        // the tolerance absorbs that.
        if (std::abs(tarolt - (be - ki)) > 1e-9)
            hibak.append(QStringLiteral("%1 (%2): a tárolt készlet %3, a sorokból %4")
                             .arg(c.at(0).toString(), c.at(2).toString())
                             .arg(tarolt)
                             .arg(be - ki));
    }
    return hibak;
}

QStringList atnevezesek(const QString& mappa)
{
    QStringList hibak;
    const auto fo = db::Database::open(kPolvex, mappa);
    const auto betarol = db::Database::open(kBetarol, mappa);
    // The prefix is compared with substr() and bound values. LIKE would ignore the case of ASCII
    // letters and take % and _ as wildcards.
    for (const auto& c : betarol->query(QStringLiteral("SELECT \"cikkszám\", \"ARUKOD\", \"megnevezés\" FROM \"Cikkszám\" "
                                                       "WHERE substr(\"cikkszám\", 1, ?) = ? ORDER BY rowid"),
                                        {terheles::kAtnevezesCikk.size(), terheles::kAtnevezesCikk})) {
        // A table name cannot be a bound parameter, so it is put into the text from this fixed
        // list; the article code is bound. Searching by code also finds the lines that still carry
        // an old name.
        for (const char* tabla : {"BEVET", "KIVET"})
            for (const auto& s : fo->query(QStringLiteral("SELECT \"MEGNEVEZES\" FROM \"%1\" WHERE \"ARUKOD\" = ?")
                                               .arg(QLatin1String(tabla)),
                                           {c.at(1)}))
                // Byte for byte: the renaming writes the very name.
                if (s.at(0).toString() != c.at(2).toString())
                    hibak.append(QStringLiteral("%1: a törzsben „%2”, egy %3 sorban „%4”")
                                     .arg(c.at(0).toString(), c.at(2).toString(), QLatin1String(tabla), s.at(0).toString()));
    }
    return hibak;
}

QStringList importok(const QString& mappa)
{
    QStringList hibak;
    const auto fo = db::Database::open(kPolvex, mappa);
    for (const auto& r : fo->query(QStringLiteral("SELECT \"GKTIPUS\", count(*) FROM \"BEVET\" WHERE substr(\"GKTIPUS\", 1, ?) = ? "
                                                  "GROUP BY \"GKTIPUS\""),
                                   {terheles::kImportJel.size(), terheles::kImportJel}))
        if (r.at(1).toInt() % terheles::kImportSorok != 0)
            hibak.append(QStringLiteral("a(z) %1 adatcsomagból %2 sor került be").arg(r.at(0).toString(), r.at(1).toString()));
    return hibak;
}

QStringList bizonylatok(const QString& mappa)
{
    QStringList hibak;
    const auto fo = db::Database::open(kPolvex, mappa);
    for (const auto& r : fo->query(QStringLiteral("SELECT \"Sorszám\", count(*) FROM \"BeveteliBizonylat\" "
                                                  "GROUP BY \"Sorszám\" HAVING count(*) > 1")))
        hibak.append(QStringLiteral("a(z) %1. bevételi bizonylat %2 sorban").arg(r.at(0).toString(), r.at(1).toString()));
    // Counts the receipt lines for each document: 0 is a document whose line is missing, 2 a
    // number written into two lines.
    for (const auto& r : fo->query(QStringLiteral("SELECT b.\"Sorszám\", (SELECT count(*) FROM \"BEVET\" s "
                                                  "WHERE s.\"BevétBizonylatszám\" = b.\"Sorszám\") FROM \"BeveteliBizonylat\" b")))
        if (r.at(1).toInt() != 1)
            hibak.append(QStringLiteral("a(z) %1. bevételi bizonylat %2 bevét sorban áll").arg(r.at(0).toString(), r.at(1).toString()));
    // The opposite direction: lines that name a document which does not exist. The condition > 0
    // leaves out lines without a document, whether they hold 0 or NULL.
    for (const auto& r : fo->query(QStringLiteral("SELECT s.rowid, s.\"BevétBizonylatszám\" FROM \"BEVET\" s "
                                                  "WHERE s.\"BevétBizonylatszám\" > 0 AND NOT EXISTS (SELECT 1 FROM "
                                                  "\"BeveteliBizonylat\" b WHERE b.\"Sorszám\" = s.\"BevétBizonylatszám\")")))
        hibak.append(QStringLiteral("a(z) %1. bevét sor %2. bizonylata nincs meg").arg(r.at(0).toString(), r.at(1).toString()));
    return hibak;
}

QStringList mind(const QString& mappa)
{
    // The checks after this one open the same files, by which time the opening in epseg() has
    // rolled back unfinished transactions.
    QStringList hibak = epseg(mappa);
    if (!hibak.isEmpty())
        return hibak; // the rest reads what may be damaged
    hibak += rendelesSzamok(mappa);
    hibak += keszletek(mappa);
    hibak += atnevezesek(mappa);
    hibak += importok(mappa);
    hibak += bizonylatok(mappa);
    return hibak;
}

} // namespace ellenorzes

} // namespace testing
