#pragma once
// A program that a test starts as a separate process (PolvexW, Dobrix, a
// workstation, the other workstation's locker, the test itself in a child's
// part). It may end by itself, with whatever exit code the test then checks,
// or by a signal that the test sent it (kill(), terminate(), jelez(), close(),
// or its destruction while it runs). Ended by any other signal (a crash:
// SIGSEGV, SIGABRT, ...), it fails the test that runs, naming the program
// and the signal, whatever else the test checks.
#include <QList>
#include <QProcess>
#include <QString>

namespace testing {

class Folyamat : public QProcess {
public:
    explicit Folyamat(QObject* parent = nullptr);
    // Still running: killed (the test's own signal) and waited for.
    ~Folyamat() override;

    // The test's own signals: SIGKILL, SIGTERM, or any other one.
    void kill();
    void terminate();
    void jelez(int jel);
    void close() override; // kills a program that still runs

    // Ended by a signal that the test did not send: the program and the
    // signal in words; empty otherwise.
    QString osszeomlas() const { return m_osszeomlas; }

private:
    void vege(int kod, QProcess::ExitStatus mod);
    QList<int> m_kuldott; // the signals the test sent
    QString m_osszeomlas;
};

} // namespace testing
