#include "MasikMunkaallomas.h"

namespace testing {

MasikMunkaallomas::MasikMunkaallomas(Zar zar, const QStringList& fajlok)
{
    const QString mod = zar == Zar::Iras ? QStringLiteral("iras") : zar == Zar::Kizaro ? QStringLiteral("kizaro") : QStringLiteral("olvas");
    m_folyamat.start(QStringLiteral(POLVEX_ZAROLO), QStringList{mod} + fajlok);
    if (!m_folyamat.waitForStarted(5000)) {
        m_hiba = m_folyamat.errorString();
        return;
    }
    while (m_folyamat.state() == QProcess::Running && !m_folyamat.canReadLine())
        m_folyamat.waitForReadyRead(5000);
    m_zarolva = m_folyamat.readLine().trimmed() == "zarolva";
    if (!m_zarolva)
        m_hiba = QString::fromLocal8Bit(m_folyamat.readAllStandardError());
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
    if (!m_folyamat.waitForFinished(5000)) {
        m_folyamat.kill();
        m_folyamat.waitForFinished(5000);
    }
    m_zarolva = false;
}

} // namespace testing
