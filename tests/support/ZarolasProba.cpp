#include "ZarolasProba.h"

#include <QDir>
#include <QFile>
#include <QProcessEnvironment>
#include <QtTest>

#include <functional>

#include <sys/stat.h>
#include <sys/sysmacros.h>

namespace testing {

namespace {

// The lock of a file, as /proc/locks names the file: "major:minor:inode",
// the device's numbers in hexadecimal.
QByteArray zarNev(const QString& fajl)
{
    struct stat st {};
    if (::stat(QFile::encodeName(fajl).constData(), &st) != 0)
        return {};
    return QByteArray::number(::major(st.st_dev), 16).rightJustified(2, '0') + ':' +
           QByteArray::number(::minor(st.st_dev), 16).rightJustified(2, '0') + ':' + QByteArray::number(quint64(st.st_ino));
}

// Whether a flock() lock on the file with that name keeps a lock of `kind`
// out. The folder lock is a flock() lock: a line of the table reads
// "1: FLOCK  ADVISORY  WRITE 1243 fe:00:10953454 0 EOF" (READ for a shared
// one); a line with "->" is a lock that waits, not one that is held.
bool zarolt(const QList<QList<QByteArray>>& tabla, const QByteArray& nev, desktop::FolderLock::Kind kind)
{
    for (const QList<QByteArray>& sor : tabla)
        if (sor.size() >= 6 && sor.at(1) == "FLOCK" && sor.at(5) == nev &&
            (kind == desktop::FolderLock::Kind::Exclusive || sor.at(3) == "WRITE"))
            return true;
    return false;
}

// Whether the folder's two locks are held against `kind`: the folder's own
// and the lock file's (false also when no lock file is there).
struct Zarak {
    bool mappa = false, fajl = false;
};

Zarak zarak(const QString& mappa, desktop::FolderLock::Kind kind)
{
    QFile locks(QStringLiteral("/proc/locks"));
    if (!locks.open(QIODevice::ReadOnly))
        qFatal("/proc/locks cannot be read: %s", qPrintable(locks.errorString()));
    QList<QList<QByteArray>> tabla;
    for (const QByteArray& sor : locks.readAll().split('\n'))
        if (!sor.contains("->"))
            tabla.append(sor.simplified().split(' '));
    const QString fajl = QDir(mappa).filePath(desktop::FolderLock::fileName());
    const QByteArray fajlNev = zarNev(fajl);
    return {zarolt(tabla, zarNev(mappa), kind), !fajlNev.isEmpty() && zarolt(tabla, fajlNev, kind)};
}

// Waits until `kesz` holds, at most `ms`, or until `folyamat` has ended; whether it holds.
bool varj(const std::function<bool()>& kesz, const QProcess* folyamat, int ms)
{
    return QTest::qWaitFor([&] { return kesz() || (folyamat && folyamat->state() == QProcess::NotRunning); }, ms) &&
           kesz();
}

} // namespace

bool mappaZarolva(const QString& mappa, desktop::FolderLock::Kind kind)
{
    const Zarak z = zarak(mappa, kind);
    return z.mappa || z.fajl;
}

bool mappaZarolvaVar(const QString& mappa, desktop::FolderLock::Kind kind, bool zarolva, const QProcess* folyamat,
                     int ms)
{
    return varj([&] { return mappaZarolva(mappa, kind) == zarolva; }, folyamat, ms);
}

bool zarolvaIndit(QProcess& p, const QString& program, const QStringList& args, const QString& mappa,
                  desktop::FolderLock::Kind kizart)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    p.setProcessEnvironment(env);
    p.setWorkingDirectory(mappa);
    p.start(program, args);
    if (!p.waitForStarted(60000))
        return false;
    return varj(
        [&] {
            const Zarak z = zarak(mappa, kizart);
            return z.mappa && z.fajl;
        },
        &p, 60000);
}

} // namespace testing
