#include "SqliteShell.h"

#include <QProcess>
#include <QStandardPaths>

namespace testing {

ShellEredmeny sqliteShell(const QString& fajl, const QString& sql)
{
    ShellEredmeny e;
    const QString shell = QStandardPaths::findExecutable(QStringLiteral("sqlite3"));
    if (shell.isEmpty()) {
        e.hiba = QStringLiteral("nincs sqlite3 parancs");
        return e;
    }
    QProcess p;
    p.start(shell, {QStringLiteral("-bail"), QStringLiteral("-cmd"), QStringLiteral(".load %1").arg(QStringLiteral(POLVEX_KOLLACIO_MODUL)),
                    fajl, sql});
    if (!p.waitForFinished(-1) || p.exitStatus() != QProcess::NormalExit) {
        e.hiba = QStringLiteral("az sqlite3 nem futott le: ") + p.errorString();
        return e;
    }
    e.kod = p.exitCode();
    e.hiba = QString::fromUtf8(p.readAllStandardError());
    return e;
}

} // namespace testing
