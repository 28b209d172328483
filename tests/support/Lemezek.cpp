/*
 * Gives tests file systems that are small, full, read-only, pulled out or lacking some calls.
 * FatLemez mounts a FAT image through FUSE, KisLemez mounts a tmpfs in a mount namespace of the
 * process's own, and MasLemez swaps entries in the table of file calls for ones that fail. The two
 * mounts record in m_kesz whether they stand and in m_hiany why not, and their later steps depend
 * on m_kesz. The destructors unmount or put the table back.
 */
#include "Lemezek.h"

#include <QDir>
#include <QProcess>
#include <QStandardPaths>

#include <QDeadlineTimer>
#include <QThread>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

namespace testing {

namespace {

constexpr long kFuseMagic = 0x65735546;

// The errnos of the calls that MasLemez fails, and the calls it stands for.
int g_fchmod = 0, g_link = 0, g_csereNelkul = 0, g_atnevezes = 0;
// File-wide because the replaced calls are plain functions that can capture nothing. Hence only
// one MasLemez may live at a time: a second would save the first one's replacements here, and they
// would then call themselves without end.
desktop::FileCalls g_rendszer;

// Runs a program to its end; empty when it ended well, else what it said.
QString futtat(const QString& program, const QStringList& args)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    // A FUSE daemon that the program leaves keeps no channel of ours open.
    p.setStandardOutputFile(QProcess::nullDevice());
    p.start(program, args);
    // A program that cannot be started ends up here too, as does one that runs longer than two
    // minutes.
    if (!p.waitForFinished(120000))
        return QStringLiteral("%1: %2").arg(program, p.errorString());
    return p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0
               ? QString()
               : QStringLiteral("%1 %2: kilépési kód %3").arg(program, args.join(QLatin1Char(' '))).arg(p.exitCode());
}

QString keres(const QString& program)
{
    // The sbin folders are often not in an ordinary user's PATH, so they are searched second.
    QString p = QStandardPaths::findExecutable(program);
    if (p.isEmpty())
        p = QStandardPaths::findExecutable(program, {QStringLiteral("/usr/sbin"), QStringLiteral("/sbin")});
    return p;
}

} // namespace

FatLemez::FatLemez(int kilobajt, bool irhato)
{
    const QString mkfs = keres(QStringLiteral("mkfs.vfat"));
    const QString fusefat = keres(QStringLiteral("fusefat"));
    if (mkfs.isEmpty() || fusefat.isEmpty() || keres(QStringLiteral("fusermount")).isEmpty()) {
        m_hiany = QStringLiteral("mkfs.vfat, fusefat or fusermount is not installed");
        return;
    }
    if (::access("/dev/fuse", R_OK | W_OK) != 0) {
        m_hiany = QStringLiteral("/dev/fuse cannot be used: %1").arg(QString::fromLocal8Bit(std::strerror(errno)));
        return;
    }
    const QString kep = this->kep();
    if (!QDir(m_dir.path()).mkdir(QStringLiteral("stick"))) {
        m_hiany = QStringLiteral("no mount point");
        return;
    }
    // With -C mkfs.vfat creates the image file itself, its size given in units of 1024 bytes: 1440
    // makes an image of 1440 KiB.
    m_hiany = futtat(mkfs, {QStringLiteral("-C"), kep, QString::number(kilobajt)});
    if (m_hiany.isEmpty())
        m_hiany = futtat(fusefat, irhato ? QStringList{QStringLiteral("-o"), QStringLiteral("rw+"), kep, mappa()}
                                         : QStringList{kep, mappa()});
    // fusefat ends once the file system is mounted: it is there now.
    struct statfs fs {};
    // statfs() also succeeds on the bare folder when nothing is mounted there, so the type of the
    // file system has to be checked as well.
    m_kesz = m_hiany.isEmpty() && ::statfs(QFile::encodeName(mappa()).constData(), &fs) == 0 && fs.f_type == kFuseMagic;
    if (!m_kesz && m_hiany.isEmpty())
        m_hiany = QStringLiteral("fusefat mounted nothing on %1").arg(mappa());
}

FatLemez::~FatLemez()
{
    // m_kesz stays true after kihuz(), so the dead mount it leaves behind is taken down here too.
    if (!m_kesz)
        return;
    // A file that a failed test left open keeps it busy: then it goes lazily.
    if (!futtat(QStringLiteral("fusermount"), {QStringLiteral("-u"), mappa()}).isEmpty())
        futtat(QStringLiteral("fusermount"), {QStringLiteral("-u"), QStringLiteral("-z"), mappa()});
}

QString FatLemez::mappa() const
{
    return m_dir.filePath(QStringLiteral("stick"));
}

QString FatLemez::kep() const
{
    return m_dir.filePath(QStringLiteral("stick.img"));
}

bool FatLemez::megtolt()
{
    const int fd = ::open(QFile::encodeName(QDir(mappa()).filePath(QStringLiteral("tele.bin"))).constData(),
                          O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    // Big pieces fill most of the space quickly; the loop stops at the first write that stores
    // nothing or fails.
    const QByteArray darab(4096, 'x');
    while (::write(fd, darab.constData(), size_t(darab.size())) > 0) {
    }
    // What is left is less than a cluster: a byte at a time to its end.
    while (::write(fd, "x", 1) == 1) {
    }
    ::close(fd);
    // The writes may have stopped for another reason than a full disk, so the free space decides
    // the result.
    struct statfs fs {};
    return ::statfs(QFile::encodeName(mappa()).constData(), &fs) == 0 && fs.f_bavail == 0;
}

bool FatLemez::kihuz()
{
    if (!m_kesz)
        return false;
    // The FUSE program that serves this stick's image: the one process whose
    // arguments name the image, which this object started.
    const QByteArray kepNev = QFile::encodeName(kep());
    pid_t program = 0;
    for (const QString& p : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        bool szam = false;
        const pid_t pid = pid_t(p.toInt(&szam));
        QFile cmdline(QStringLiteral("/proc/%1/cmdline").arg(p));
        if (!szam || !cmdline.open(QIODevice::ReadOnly))
            continue;
        // The arguments in cmdline are separated by zero bytes. Comparing whole arguments keeps
        // the fusefat of another stick, with another image path, from being taken for this one.
        const QList<QByteArray> args = cmdline.readAll().split('\0');
        if (!args.isEmpty() && args.first().endsWith("fusefat") && args.contains(kepNev))
            program = pid;
    }
    // 0 means that no such process was found; passed to kill() it would signal the test's own
    // process group.
    if (program <= 0 || ::kill(program, SIGKILL) != 0)
        return false;
    // Waits for what it does: the mount answers as a stick gone.
    for (QDeadlineTimer hatar(120000); !hatar.hasExpired(); QThread::msleep(10)) {
        struct statfs fs {};
        // Killing the FUSE program leaves the mount in place, and calls on it then fail with
        // ENOTCONN. This is tried every 10 ms for up to two minutes.
        if (::statfs(QFile::encodeName(mappa()).constData(), &fs) != 0 && errno == ENOTCONN)
            return true;
    }
    return false;
}

KisLemez::KisLemez(const QString& mappa, const QByteArray& opciok, bool csakOlvashato) : m_mappa(QFile::encodeName(mappa))
{
    // Made once, at the first KisLemez, and its outcome, failure included, holds for the later
    // ones. The order matters: first the separate namespace, then everything in it made private,
    // since mounts under a shared root would otherwise spread back to the system's own namespace.
    static const bool sajatNevter = ::geteuid() == 0 && ::unshare(CLONE_NEWNS) == 0 &&
                                    ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
    m_kesz = sajatNevter &&
             ::mount("tmpfs", m_mappa.constData(), "tmpfs", csakOlvashato ? MS_RDONLY : 0, opciok.constData()) == 0;
    if (!m_kesz)
        m_hiany = sajatNevter ? QStringLiteral("tmpfs: %1").arg(QString::fromLocal8Bit(std::strerror(errno)))
                              : QStringLiteral("no mount namespace of its own can be made here (not the owner of everything)");
}

bool KisLemez::irasvedette()
{
    // Remounting keeps the files in place and only bars writing. The kernel refuses it while a
    // file there is open for writing, and this then returns false.
    return m_kesz && ::mount(nullptr, m_mappa.constData(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) == 0;
}

KisLemez::~KisLemez()
{
    // MNT_DETACH takes the mount out of the tree even while a file on it is still open.
    if (m_kesz)
        ::umount2(m_mappa.constData(), MNT_DETACH);
}

MasLemez::MasLemez(int fchmod, int link, int csereNelkul, int atnevezes) : m_rendszer(desktop::fileCalls())
{
    g_fchmod = fchmod;
    g_link = link;
    g_csereNelkul = csereNelkul;
    g_atnevezes = atnevezes;
    // The real calls are saved before the table is changed, since the replacements pass on to
    // them. MasLemez(EPERM, 0, 0, 0) makes fchmod return -1 with errno EPERM, while link and both
    // renames go through.
    g_rendszer = m_rendszer;
    desktop::FileCalls& c = desktop::fileCalls();
    c.fchmod = [](int fd, mode_t m) { return g_fchmod ? (errno = g_fchmod, -1) : g_rendszer.fchmod(fd, m); };
    c.link = [](const char* a, const char* b) { return g_link ? (errno = g_link, -1) : g_rendszer.link(a, b); };
    c.renameNoReplace = [](const char* a, const char* b) {
        return g_csereNelkul ? (errno = g_csereNelkul, -1) : g_rendszer.renameNoReplace(a, b);
    };
    c.rename = [](const char* a, const char* b) { return g_atnevezes ? (errno = g_atnevezes, -1) : g_rendszer.rename(a, b); };
}

MasLemez::~MasLemez()
{
    desktop::fileCalls() = m_rendszer;
}

} // namespace testing
