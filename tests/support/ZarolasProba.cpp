#include "ZarolasProba.h"

#include <QDir>
#include <QFile>
#include <QProcessEnvironment>
#include <QtTest>

#include <functional>

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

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

// The processes whose locks count: this one, and every one it started, and
// theirs (by the parent that each process's status names).
QList<qint64> csalad()
{
    QMultiHash<qint64, qint64> gyerekek;
    for (const QString& nev : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        bool szam = false;
        const qint64 pid = nev.toLongLong(&szam);
        QFile stat(QStringLiteral("/proc/%1/stat").arg(nev));
        if (!szam || !stat.open(QIODevice::ReadOnly))
            continue; // gone meanwhile
        // "pid (name) state ppid ...": the name may hold blanks and parentheses.
        const QByteArray sor = stat.readAll();
        const QList<QByteArray> mezok = sor.mid(sor.lastIndexOf(')') + 1).simplified().split(' ');
        if (mezok.size() > 1)
            gyerekek.insert(mezok.at(1).toLongLong(), pid);
    }
    QList<qint64> out{qint64(::getpid())};
    for (qsizetype i = 0; i < out.size(); ++i)
        out += gyerekek.values(out.at(i));
    return out;
}

// The locks that the processes hold through their open files, each line as
// the kernel writes it after "lock:", split at its blanks:
// "1: FLOCK  ADVISORY  WRITE 1243 fe:00:10953454 0 EOF" (READ for a shared
// one). Each file's list is read in one piece.
QList<QList<QByteArray>> zarTabla(const QList<qint64>& folyamatok)
{
    QList<QList<QByteArray>> tabla;
    for (const qint64 pid : folyamatok) {
        const QDir fdinfo(QStringLiteral("/proc/%1/fdinfo").arg(pid));
        for (const QString& fd : fdinfo.entryList(QDir::Files)) {
            QFile f(fdinfo.filePath(fd));
            if (!f.open(QIODevice::ReadOnly))
                continue; // closed meanwhile
            for (const QByteArray& sor : f.readAll().split('\n'))
                if (sor.startsWith("lock:") && !sor.contains("->"))
                    tabla.append(sor.mid(5).simplified().split(' '));
        }
    }
    return tabla;
}

// Whether a flock() lock on the file with that name keeps a lock of `kind`
// out.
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
    const QList<QList<QByteArray>> tabla = zarTabla(csalad());
    const QByteArray fajlNev = zarNev(QDir(mappa).filePath(desktop::FolderLock::fileName()));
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

bool zarolvaIndit(Folyamat& p, const QString& program, const QStringList& args, const QString& mappa,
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
