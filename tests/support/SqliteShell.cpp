/*
 * Runs the sqlite3 command as a child process on a given file and returns its exit code and error
 * output. sqliteShell() finds the program, lets shellKornyezet() set the environment, and then
 * waits for the end.
 */
#include "SqliteShell.h"

#include <algorithm>

#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QStringList>

namespace testing {

void shellKornyezet(QProcess& p)
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return;
    static const QRegularExpression futtato(QStringLiteral(R"re(\s(/\S*/lib(?:asan|ubsan)\.so[.\d]*)$)re"),
                                            QRegularExpression::MultilineOption);
    QStringList elore;
    // A library is mapped in several segments, each with its own line in maps, so the same path
    // turns up repeatedly and is kept once.
    for (auto it = futtato.globalMatch(QString::fromLocal8Bit(maps.readAll())); it.hasNext();) {
        const QString utvonal = it.next().captured(1);
        if (!elore.contains(utvonal))
            elore.append(utvonal);
    }
    // Without a sanitizer runtime in this process, the child keeps the environment it would
    // inherit anyway.
    if (elore.isEmpty())
        return;
    // The address sanitizer's runtime must come first.
    std::stable_sort(elore.begin(), elore.end(), [](const QString& a, const QString& b) {
        return a.contains(QLatin1String("libasan")) && !b.contains(QLatin1String("libasan"));
    });
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("LD_PRELOAD"), elore.join(QLatin1Char(':')));
    const QString asan = env.value(QStringLiteral("ASAN_OPTIONS"));
    // Options already set are kept in front, joined by a colon: "a=1" becomes
    // "a=1:detect_leaks=0".
    env.insert(QStringLiteral("ASAN_OPTIONS"), (asan.isEmpty() ? QString() : asan + QLatin1Char(':')) + QStringLiteral("detect_leaks=0"));
    p.setProcessEnvironment(env);
}

ShellEredmeny sqliteShell(const QString& fajl, const QString& sql)
{
    ShellEredmeny e;
    const QString shell = QStandardPaths::findExecutable(QStringLiteral("sqlite3"));
    if (shell.isEmpty()) {
        e.hiba = QStringLiteral("nincs sqlite3 parancs");
        return e;
    }
    QProcess p;
    shellKornyezet(p);
    // The -cmd command runs before the SQL, so the collation is there when the statement needs it.
    p.start(shell, {QStringLiteral("-bail"), QStringLiteral("-cmd"), QStringLiteral(".load %1").arg(QStringLiteral(POLVEX_KOLLACIO_MODUL)),
                    fajl, sql});
    // Waits without a time limit. If the shell fails to start or crashes, kod stays -1 and hiba
    // tells why.
    if (!p.waitForFinished(-1) || p.exitStatus() != QProcess::NormalExit) {
        e.hiba = QStringLiteral("az sqlite3 nem futott le: ") + p.errorString();
        return e;
    }
    e.kod = p.exitCode();
    e.hiba = QString::fromUtf8(p.readAllStandardError());
    return e;
}

} // namespace testing
