#include "platform/desktop/OutsideFile.h"

#include "platform/db/FileCopy.h"
#include "platform/db/WriteErrors.h"
#include "platform/desktop/FileErrors.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace desktop {

namespace {

const QStringList kJournals{QStringLiteral("-journal"), QStringLiteral("-wal"), QStringLiteral("-shm")};

// The folder's path with every link resolved; empty when it is not there.
QString realFolder(const QString& folder)
{
    char* p = ::realpath(QFile::encodeName(folder).constData(), nullptr);
    if (!p)
        return {};
    const QString out = QFile::decodeName(p);
    std::free(p);
    return out;
}

// Whether the name is one of a data folder's database files (the programs'
// files are all named so), matched without regard to case. Told by the name
// alone: a file of the data folder is never opened here, as closing any
// descriptor of a file would give up the locks that this process's
// connections hold on it.
bool isDatabaseName(const QString& name)
{
    return name.endsWith(QLatin1String(".qxb"), Qt::CaseInsensitive) ||
           name.endsWith(QLatin1String(".mdb"), Qt::CaseInsensitive);
}

// The mode that a new file of this process gets.
unsigned newFileMode()
{
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666u & ~unsigned(mask);
}

int renameNoReplace(const char* from, const char* to)
{
    return ::renameat2(AT_FDCWD, from, AT_FDCWD, to, RENAME_NOREPLACE);
}

// A link() that the disk refuses as a whole: it has no hard links.
bool noHardLinks(int error)
{
    return error == EPERM || error == ENOSYS || error == EOPNOTSUPP || error == ENOTSUP || error == EXDEV;
}

// A rename that cannot be told to replace nothing on that disk.
bool noNoReplace(int error)
{
    return error == EINVAL || error == ENOSYS || error == EOPNOTSUPP || error == ENOTSUP;
}

// Puts the new file `from` at the name `to` where no file is there, never
// over one that appeared meanwhile; 0, or the errno why not (EEXIST: a file
// is there). `linked`: the new file still has its own name too.
int putWhereNone(const QByteArray& from, const QByteArray& to, bool& linked)
{
    const FileCalls& calls = fileCalls();
    linked = calls.link(from.constData(), to.constData()) == 0;
    if (linked)
        return 0;
    if (!noHardLinks(errno))
        return errno;
    // A disk without hard links (FAT, exFAT, many shares): a rename that
    // replaces nothing.
    if (calls.renameNoReplace(from.constData(), to.constData()) == 0)
        return 0;
    if (!noNoReplace(errno))
        return errno;
    // Where even that is not there, the name is claimed by an empty file of
    // this process's, made only where no file is, and the new file is
    // renamed over its own claim; a failed rename gives the claim up.
    const int claim = ::open(to.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (claim < 0)
        return errno;
    ::close(claim);
    if (calls.rename(from.constData(), to.constData()) == 0)
        return 0;
    const int error = errno;
    ::unlink(to.constData());
    return error;
}

OwnFolders& ownFoldersSource()
{
    static OwnFolders source;
    return source;
}

// The mark of a new file's name and its random part.
constexpr int kRandom = 6;

// The new file's name that `name` is (itself, or its journal's), or empty:
// a name, the mark, six letters or digits, and maybe a journal's ending.
QString newFileOf(const QString& name)
{
    QString main = name;
    for (const QString& j : kJournals)
        if (main.endsWith(j)) {
            main.chop(j.size());
            break;
        }
    const qsizetype at = main.size() - kRandom - OutsideFile::marker().size();
    if (at < 0 || QStringView(main).mid(at, OutsideFile::marker().size()) != OutsideFile::marker())
        return {};
    for (const QChar c : QStringView(main).right(kRandom))
        if (!(c.isDigit() || (c.unicode() < 0x80 && c.isLetter())))
            return {};
    return main;
}

// A lock that the disk does not keep.
bool noLocks(int error)
{
    return error == ENOLCK || error == EOPNOTSUPP || error == ENOTSUP || error == ENOSYS || error == EINVAL;
}

// Whether the descriptor is still the file at `path` (a cleaner may have
// removed it before its lock was taken).
bool stillAt(int fd, const QByteArray& path)
{
    struct stat open {}, named {};
    return ::fstat(fd, &open) == 0 && open.st_nlink > 0 && ::lstat(path.constData(), &named) == 0 &&
           open.st_dev == named.st_dev && open.st_ino == named.st_ino;
}

// Removes from `folder` the new files whose lock nobody holds (their writer
// is gone), with their journals, and the journals whose new file is gone:
// those of the name `of` (the target's name), or of any name when `of` is
// empty. Nothing else is touched.
void removeAbandoned(const QString& folder, const QString& of)
{
    const QDir mappa(folder);
    QSet<QString> ujak;
    for (const QString& nev : mappa.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        const QString uj = newFileOf(nev);
        if (!uj.isEmpty() && (of.isEmpty() || uj.chopped(kRandom + OutsideFile::marker().size()) == of))
            ujak.insert(uj);
    }
    for (const QString& uj : std::as_const(ujak)) {
        const QByteArray path = QFile::encodeName(mappa.filePath(uj));
        const int fd = ::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0 && errno != ENOENT)
            continue;
        if (fd >= 0) {
            struct stat st {};
            const bool fajl = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
            // A disk that keeps no locks at all cannot tell: the file counts as left.
            const bool foglalt = fajl && ::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
            if (!fajl || foglalt || !stillAt(fd, path)) {
                ::close(fd); // in use, or no file of a write
                continue;
            }
        }
        // Removed while this process holds the lock, so that nobody takes it meanwhile.
        for (const QString& vege : QStringList{QString()} + kJournals)
            ::unlink(QFile::encodeName(mappa.filePath(uj + vege)).constData());
        if (fd >= 0)
            ::close(fd);
    }
}

void syncFolder(const QString& folder)
{
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

} // namespace

FileCalls& fileCalls()
{
    static FileCalls calls{::fchmod, ::link, renameNoReplace, ::rename};
    return calls;
}

void setOwnFolders(OwnFolders folders)
{
    ownFoldersSource() = std::move(folders);
}

std::optional<QString> ownFileRefusal(const QString& target, const QString& dataFolder)
{
    const QFileInfo cel(target);
    const QString nev = cel.fileName();
    const QString celMappa = realFolder(cel.absolutePath());
    struct stat celFajl {};
    const bool van = ::stat(QFile::encodeName(target).constData(), &celFajl) == 0;
    QStringList mappak{dataFolder};
    if (const OwnFolders& sajatok = ownFoldersSource())
        mappak += sajatok();
    for (const QString& mappa : std::as_const(mappak)) {
        const QString sajatMappa = realFolder(mappa);
        if (sajatMappa.isEmpty())
            continue;
        const QDir adat(sajatMappa);
        for (const QString& sajat : adat.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
            const QString path = adat.filePath(sajat);
            if (!isDatabaseName(sajat))
                continue;
            bool ez = false;
            if (!celMappa.isEmpty() && celMappa == sajatMappa) {
                ez = nev.compare(sajat, Qt::CaseInsensitive) == 0;
                for (const QString& j : kJournals)
                    ez = ez || nev.compare(sajat + j, Qt::CaseInsensitive) == 0;
            }
            struct stat st {};
            if (!ez && van && ::stat(QFile::encodeName(path).constData(), &st) == 0)
                ez = st.st_dev == celFajl.st_dev && st.st_ino == celFajl.st_ino;
            if (ez)
                return QStringLiteral("A(z) %1 az adatmappa saját állománya (%2), nem írható felül.")
                    .arg(QDir::toNativeSeparators(target), sajat);
        }
    }
    return std::nullopt;
}

QString OutsideFile::marker()
{
    return QStringLiteral(".uj-");
}

OutsideFile::OutsideFile(const QString& target, const QString& dataFolder, Over over)
    : m_target(QFileInfo(target).absoluteFilePath()), m_dataFolder(dataFolder), m_over(over)
{
    if (const auto ok = ownFileRefusal(m_target, m_dataFolder)) {
        fail(*ok);
        return;
    }
    struct stat st {};
    if (::lstat(QFile::encodeName(m_target).constData(), &st) == 0) {
        if (m_over == Over::Keep) {
            fail(QStringLiteral("A(z) %1 már létezik, nem írható felül.").arg(QDir::toNativeSeparators(m_target)));
            return;
        }
        if (S_ISDIR(st.st_mode)) {
            failWith(EISDIR);
            return;
        }
    }
    // What earlier writes to this name that never ended left beside it.
    removeAbandoned(QFileInfo(m_target).absolutePath(), QFileInfo(m_target).fileName());
    // Made by this process alone, for this process alone, beside the name,
    // and locked while it is this write's.
    constexpr int kTries = 5;
    for (int i = 0; i < kTries && m_fd < 0; ++i) {
        QByteArray temp = QFile::encodeName(m_target + marker() + QStringLiteral("XXXXXX"));
        const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
        if (fd < 0) {
            failWith(errno);
            return;
        }
        // A disk that keeps no locks is written all the same.
        if ((::flock(fd, LOCK_EX) == 0 || noLocks(errno)) && stillAt(fd, temp)) {
            m_fd = fd;
            m_temp = QFile::decodeName(temp);
        } else {
            ::close(fd); // taken for a leftover by a cleaner in the moment before its lock
        }
    }
    if (m_fd < 0)
        failWith(EAGAIN);
}

OutsideFile::~OutsideFile()
{
    drop();
}

bool OutsideFile::fail(const QString& why)
{
    m_failure = why;
    drop();
    return false;
}

bool OutsideFile::failWith(int error)
{
    // Seen while the new file still takes its room on the disk.
    const int lathato = db::seenWriteError(error, m_temp.isEmpty() ? m_target : m_temp, !m_temp.isEmpty());
    return fail(QStringLiteral("A(z) %1 nem írható: %2").arg(QDir::toNativeSeparators(m_target), writeErrorText(lathato)));
}

bool OutsideFile::write(QByteArrayView data)
{
    if (m_temp.isEmpty())
        return false;
    const int fd = ::open(QFile::encodeName(m_temp).constData(), O_WRONLY | O_APPEND | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return failWith(errno);
    int error = 0;
    for (qsizetype written = 0; written < data.size() && error == 0;) {
        const ssize_t n = ::write(fd, data.data() + written, size_t(data.size() - written));
        if (n >= 0)
            written += n;
        else if (errno != EINTR)
            error = errno;
    }
    if (::close(fd) != 0 && error == 0)
        error = errno;
    return error == 0 || failWith(error);
}

void OutsideFile::drop()
{
    if (!m_temp.isEmpty())
        for (const QString& vege : QStringList{QString()} + kJournals)
            ::unlink(QFile::encodeName(m_temp + vege).constData());
    m_temp.clear();
    release();
}

void OutsideFile::release()
{
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
}

bool OutsideFile::commit(std::optional<unsigned> mode)
{
    if (m_temp.isEmpty())
        return false;
    // Checked again just before: the name may have been made a link meanwhile.
    if (const auto ok = ownFileRefusal(m_target, m_dataFolder))
        return fail(*ok);
    if (!mode) {
        struct stat regi {};
        mode = ::lstat(QFile::encodeName(m_target).constData(), &regi) == 0 && S_ISREG(regi.st_mode)
                   ? unsigned(regi.st_mode & 07777)
                   : newFileMode();
    }
    const QByteArray temp = QFile::encodeName(m_temp);
    const QByteArray cel = QFile::encodeName(m_target);
    // A disk that keeps no modes gives every file the mode of its mount.
    fileCalls().fchmod(m_fd, mode_t(*mode));
    int hiba = ::fsync(m_fd) != 0 ? errno : 0;
    bool linked = false;
    if (hiba == 0)
        hiba = m_over == Over::Keep ? putWhereNone(temp, cel, linked)
                                    : (fileCalls().rename(temp.constData(), cel.constData()) == 0 ? 0 : errno);
    if (hiba != 0)
        return failWith(hiba);
    if (linked)
        drop();
    m_temp.clear();
    release();
    syncFolder(QFileInfo(m_target).absolutePath());
    return true;
}

void OutsideFile::removeLeftovers(const QString& folder)
{
    removeAbandoned(folder, {});
}

bool copyDatabaseOut(const QString& from, const QString& to, const QString& dataFolder, QString* why, bool* held)
{
    if (held)
        *held = false;
    OutsideFile uj(to, dataFolder);
    QString ok = uj.failure();
    const bool kesz = uj.isOpen() && db::backupDatabaseInto(from, uj.path(), &ok, uj.target(), held) && uj.commit();
    if (!kesz && why)
        *why = ok.isEmpty() ? uj.failure() : ok;
    return kesz;
}

bool copyDatabaseIn(const QString& from, const QString& to, const QString& dataFolder, QString* why, bool* held,
                    const db::SourceCheck& check)
{
    return db::copyDatabaseFile(from, to, why, check, held, [&](const QString& kep, QString* ok) {
        OutsideFile uj(to, dataFolder, OutsideFile::Over::Keep);
        *ok = uj.failure();
        if (!uj.isOpen() || !db::backupDatabaseInto(kep, uj.path(), ok, uj.target()))
            return false;
        if (uj.commit())
            return true;
        *ok = uj.failure();
        return false;
    });
}

} // namespace desktop
