/*
 * Starts a helper process that takes the database locks and talks with it over its standard
 * streams. Both constructors go through indit(), which passes the mode and the files as arguments
 * and waits for the line "zarolva"; m_zarolva then says the locks are held, or m_hiba holds the
 * reason they are not. Later calls end the process one way or another: felold() with an empty
 * line, veglegesit() with "commit", megol() by killing it.
 */
#include "MasikMunkaallomas.h"

#include <QProcessEnvironment>

namespace testing {

MasikMunkaallomas::MasikMunkaallomas(Zar zar, const QStringList& fajlok, int varakozasMs)
{
    const QString mod = zar == Zar::Iras ? QStringLiteral("iras") : zar == Zar::Kizaro ? QStringLiteral("kizaro") : QStringLiteral("olvas");
    indit(QStringList{mod} + fajlok, varakozasMs);
}

MasikMunkaallomas::MasikMunkaallomas(const QString& fajl, const QString& sql, int varakozasMs)
{
    indit({QStringLiteral("sor"), fajl, sql}, varakozasMs);
}

void MasikMunkaallomas::indit(const QStringList& argumentumok, int varakozasMs)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("ZAROLO_VARAKOZAS_MS"), QString::number(varakozasMs));
    m_folyamat.setProcessEnvironment(env);
    m_folyamat.start(QStringLiteral(POLVEX_ZAROLO), argumentumok);
    if (!m_folyamat.waitForStarted(60000)) {
        m_hiba = m_folyamat.errorString();
        return;
    }
    // The 5000 ms is the length of one round, not a limit on the whole wait. The state check ends
    // the loop when the process quits without a line.
    while (m_folyamat.state() == QProcess::Running && !m_folyamat.canReadLine())
        m_folyamat.waitForReadyRead(5000);
    m_zarolva = m_folyamat.readLine().trimmed() == "zarolva";
    if (!m_zarolva) {
        m_folyamat.waitForFinished(60000);
        m_hiba = QString::fromLocal8Bit(m_folyamat.readAllStandardError());
    }
}

MasikMunkaallomas::~MasikMunkaallomas()
{
    felold();
}

void MasikMunkaallomas::felold()
{
    if (m_folyamat.state() == QProcess::NotRunning)
        return;
    m_folyamat.write("\n");
    m_folyamat.closeWriteChannel();
    if (!m_folyamat.waitForFinished(60000)) {
        m_folyamat.kill();
        m_folyamat.waitForFinished(60000);
    }
    m_zarolva = false;
}

void MasikMunkaallomas::megol()
{
    if (m_folyamat.state() != QProcess::NotRunning) {
        m_folyamat.kill();
        m_folyamat.waitForFinished(60000);
    }
    m_zarolva = false;
}

bool MasikMunkaallomas::veglegesit()
{
    if (m_folyamat.state() == QProcess::NotRunning)
        return false;
    m_folyamat.write("commit\n");
    m_folyamat.closeWriteChannel();
    if (!m_folyamat.waitForFinished(60000)) {
        m_folyamat.kill();
        m_folyamat.waitForFinished(60000);
    }
    m_zarolva = false;
    // indit() has read the "zarolva" line already, so what is left is the answer to the commit.
    const QByteArray kimenet = m_folyamat.readAllStandardOutput().trimmed();
    if (kimenet == "kesz" && m_folyamat.exitCode() == 0)
        return true;
    m_hiba = QString::fromLocal8Bit(kimenet + m_folyamat.readAllStandardError());
    return false;
}

} // namespace testing
