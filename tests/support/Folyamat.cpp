/*
 * Keeps a list of the signals a test sends to its child process and holds a crash against it. The
 * constructor connects finished to vege(), which fails the running test when the signal that ended
 * the program is not in the list. So each way of sending a signal here records it before sending
 * it.
 */
#include "Folyamat.h"

#include <QDir>
#include <QFileInfo>
#include <QTest>

#include <csignal>
#include <cstring>

namespace testing {

Folyamat::Folyamat(QObject* parent) : QProcess(parent)
{
    connect(this, &QProcess::finished, this, &Folyamat::vege);
}

Folyamat::~Folyamat()
{
    // One that ended meanwhile, unseen yet, is judged by its own end.
    if (state() == QProcess::Running)
        waitForFinished(0);
    // This class's own kill() puts SIGKILL on the list before the wait lets vege() judge the end.
    if (state() != QProcess::NotRunning) {
        kill();
        waitForFinished(60000);
    }
}

void Folyamat::kill()
{
    m_kuldott.append(SIGKILL);
    QProcess::kill();
}

void Folyamat::terminate()
{
    m_kuldott.append(SIGTERM);
    QProcess::terminate();
}

void Folyamat::jelez(int jel)
{
    m_kuldott.append(jel);
    // Without a running program processId() is 0, and ::kill(0, jel) would signal the test's own
    // process group.
    if (state() != QProcess::NotRunning)
        ::kill(pid_t(processId()), jel);
}

void Folyamat::close()
{
    // QProcess::close() calls the base class's kill(), which is not virtual, so the signal has to
    // be recorded here.
    if (state() != QProcess::NotRunning)
        m_kuldott.append(SIGKILL);
    QProcess::close();
}

// With only 15 (SIGTERM) on the list, a crash with code 15 passes and one with code 11 (SIGSEGV)
// fails the test.
void Folyamat::vege(int kod, QProcess::ExitStatus mod)
{
    // A crash's exit code is the signal that ended it.
    if (mod != QProcess::CrashExit || m_kuldott.contains(kod))
        return;
    QString mag;
    const QString mappa = workingDirectory().isEmpty() ? QDir::currentPath() : workingDirectory();
    if (QFileInfo::exists(QDir(mappa).filePath(QStringLiteral("core"))))
        mag = QStringLiteral(", its core file in %1").arg(mappa);
    m_osszeomlas = QStringLiteral("%1 ended by signal %2 (%3), which the test did not send%4")
                       .arg((QStringList{QFileInfo(program()).fileName()} + arguments()).join(QLatin1Char(' ')))
                       .arg(kod)
                       .arg(QString::fromLocal8Bit(::strsignal(kod)), mag);
    QTest::qFail(qPrintable(m_osszeomlas), __FILE__, __LINE__);
}

} // namespace testing
