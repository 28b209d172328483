#include "maintenance/FajlMegujitas.h"

#include "platform/db/Database.h"
#include "platform/db/HuCollation.h"
#include "platform/db/RowIds.h"
#include "platform/db/WriteErrors.h"
#include "platform/desktop/FileErrors.h"
#include "platform/desktop/OutsideFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

namespace dobrix {

namespace {

const QString kForras = QStringLiteral("Dobrix");
const QString kIdeiglenes = QStringLiteral(".dobrix-uj"); // the file being built, beside the working one
constexpr int kVarakozasMs = 2000;

// Tables that are never copied: the engine's own and the old system tables.
bool kihagyando(const QString& nev)
{
    static const QSet<QString> rendszer{
        QStringLiteral("msysaces"),          QStringLiteral("msysmodules"),
        QStringLiteral("msysmodules2"),      QStringLiteral("msysobjects"),
        QStringLiteral("msysqueries"),       QStringLiteral("msysrelationships"),
        QStringLiteral("msysaccessobjects"), QStringLiteral("msysimexcolumns"),
        QStringLiteral("msysimexspecs")};
    const QString kis = nev.toLower();
    return kis.startsWith(QLatin1String("sqlite_")) || rendszer.contains(kis);
}

// Tables whose rows always come from the backup.
bool ujratoltendo(const QString& nev)
{
    static const QSet<QString> lista{QStringLiteral("users"), QStringLiteral("bettorzs"),
                                     QStringLiteral("paraméter"), QStringLiteral("bevet"),
                                     QStringLiteral("kivet")};
    return lista.contains(nev.toLower());
}

// A table whose data is never copied: its rows are the fresh copy's.
bool sohaNemMasolando(const QString& nev)
{
    return nev.toLower() == QLatin1String("betarolaskitarolas");
}

// The tables that the database layer makes of itself where a file lacks
// them: a file is not asked for them.
bool retegTabla(const QString& nev)
{
    return nev.compare(QLatin1String(db::rowIdTableName), Qt::CaseInsensitive) == 0 ||
           nev.compare(QLatin1String(db::linkTableName), Qt::CaseInsensitive) == 0;
}

// The names of `nevek` that `masik` lacks, matched without regard to case.
QStringList hianyzok(const QStringList& nevek, const QStringList& masik)
{
    QSet<QString> van;
    for (const QString& n : masik)
        van.insert(n.toLower());
    QStringList out;
    for (const QString& n : nevek)
        if (!van.contains(n.toLower()))
            out.append(n);
    return out;
}

QString azonosito(const QString& nev)
{
    QString q = nev;
    q.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + q + QLatin1Char('"');
}

QString fajlNev(const QString& path)
{
    return QFileInfo(path).fileName();
}

// Writes a file's data and its folder entry to the disk.
void lemezre(const QString& path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
    const int dir = ::open(QFile::encodeName(QFileInfo(path).absolutePath()).constData(),
                           O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
}

void torol(const QString& path)
{
    QFile::remove(path);
    QFile::remove(path + QStringLiteral("-journal"));
}

// Copies the fresh copy into a file made for it; errno when it cannot be
// made whole (what it made of the file is then removed), else 0.
int frissMasolas(const QString& friss, const QString& cel)
{
    const int be = ::open(QFile::encodeName(friss).constData(), O_RDONLY | O_CLOEXEC);
    if (be < 0)
        return errno;
    const int ki = ::open(QFile::encodeName(cel).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    int hiba = ki < 0 ? errno : 0;
    char puffer[1 << 16];
    while (hiba == 0) {
        const ssize_t n = ::read(be, puffer, sizeof puffer);
        if (n <= 0) {
            hiba = n < 0 ? errno : 0;
            break;
        }
        for (ssize_t irt = 0; irt < n && hiba == 0;) {
            const ssize_t m = ::write(ki, puffer + irt, size_t(n - irt));
            if (m < 0)
                hiba = errno;
            else
                irt += m;
        }
    }
    if (hiba == 0 && ::fsync(ki) != 0)
        hiba = errno;
    if (ki >= 0 && ::close(ki) != 0 && hiba == 0)
        hiba = errno;
    ::close(be);
    if (hiba != 0 && ki >= 0)
        ::unlink(QFile::encodeName(cel).constData());
    return hiba;
}

// The refusal of a working file that has other names (hard links).
Hiba tobbNevu(const QString& munka, const struct stat& st)
{
    return Hiba{kForras, QStringLiteral("A(z) %1 fájlnak más neve is van (összesen %2 neve, kemény hivatkozással), "
                                        "ezért nem újítható meg biztonságosan. A fájl változatlan marad; szüntesse "
                                        "meg a többi nevét, majd futtassa újra!")
                             .arg(fajlNev(munka))
                             .arg(st.st_nlink)};
}

// Gives a file made for another (`regi`) that other's owner and group:
// false when this process may not give both (a user who is not the owner of
// everything, or not in the file's group).
bool tulajdonAtadas(const QString& cel, const struct stat& regi)
{
    return ::chown(QFile::encodeName(cel).constData(), regi.st_uid, regi.st_gid) == 0;
}

struct Utasitas {
    sqlite3_stmt* st = nullptr;
    ~Utasitas() { sqlite3_finalize(st); }
};

} // namespace

Kapcsolat::Kapcsolat(const QString& path, Mod mod, const QString& nev) : m_path(path), m_nev(nev.isEmpty() ? path : nev)
{
    const int flags = mod == Mod::Iras         ? SQLITE_OPEN_READWRITE
                      : mod == Mod::Letrehozas ? SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE
                                               : SQLITE_OPEN_READONLY;
    const int rc = sqlite3_open_v2(QFile::encodeName(path).constData(), &m_db, flags, nullptr);
    if (rc != SQLITE_OK) {
        const QString leiras = db::sqliteErrorText(rc, m_db ? sqlite3_system_errno(m_db) : 0);
        sqlite3_close(m_db);
        m_db = nullptr;
        throw Hiba{QStringLiteral("SQLite"),
                   QStringLiteral("Az adatbázis nem nyitható meg: %1 (%2)").arg(m_nev, leiras)};
    }
    sqlite3_busy_timeout(m_db, kVarakozasMs);
    polvex_register_hu_collation(m_db);
}

Kapcsolat::~Kapcsolat()
{
    if (m_db) {
        if (!sqlite3_get_autocommit(m_db))
            sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close_v2(m_db);
    }
}

void Kapcsolat::hiba(int code) const
{
    throw Hiba{QStringLiteral("SQLite"),
               QStringLiteral("%1: %2").arg(fajlNev(m_nev), db::sqliteErrorText(code, sqlite3_system_errno(m_db)))};
}

void Kapcsolat::vegrehajt(const QString& sql, const QStringList& params)
{
    Utasitas u;
    const QByteArray text = sql.toUtf8();
    int rc = sqlite3_prepare_v2(m_db, text.constData(), int(text.size()), &u.st, nullptr);
    if (rc != SQLITE_OK)
        hiba(rc);
    QList<QByteArray> kotott;
    for (int i = 0; i < params.size(); ++i) {
        kotott.append(params.at(i).toUtf8());
        sqlite3_bind_text(u.st, i + 1, kotott.last().constData(), int(kotott.last().size()), SQLITE_TRANSIENT);
    }
    while ((rc = sqlite3_step(u.st)) == SQLITE_ROW) {
    }
    if (rc != SQLITE_DONE)
        hiba(rc);
}

QStringList Kapcsolat::oszlop(const QString& sql, const QStringList& params) const
{
    Utasitas u;
    const QByteArray text = sql.toUtf8();
    int rc = sqlite3_prepare_v2(m_db, text.constData(), int(text.size()), &u.st, nullptr);
    if (rc != SQLITE_OK)
        hiba(rc);
    for (int i = 0; i < params.size(); ++i) {
        const QByteArray p = params.at(i).toUtf8();
        sqlite3_bind_text(u.st, i + 1, p.constData(), int(p.size()), SQLITE_TRANSIENT);
    }
    QStringList out;
    while ((rc = sqlite3_step(u.st)) == SQLITE_ROW)
        out.append(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(u.st, 0))));
    if (rc != SQLITE_DONE)
        hiba(rc);
    return out;
}

qint64 Kapcsolat::szam(const QString& sql, const QStringList& params) const
{
    const QStringList sor = oszlop(sql, params);
    return sor.isEmpty() ? 0 : sor.first().toLongLong();
}

bool Kapcsolat::kizarolagos()
{
    // The exclusive lock proves that nobody reads or writes the file now; the
    // write lock that follows keeps every other writer out. (A copy through
    // SQLite cannot read from a connection that holds a write transaction:
    // the backup reads through a second connection.)
    for (const char* lepes : {"BEGIN EXCLUSIVE", "COMMIT", "BEGIN IMMEDIATE"}) {
        const int rc = sqlite3_exec(m_db, lepes, nullptr, nullptr, nullptr);
        if ((rc & 0xff) == SQLITE_BUSY || (rc & 0xff) == SQLITE_LOCKED) {
            sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
            return false;
        }
        if (rc != SQLITE_OK)
            hiba(rc);
    }
    return true;
}

void mentesLezaras(const QString& mappa, const QStringList& fajlok)
{
    const QString jel = QDir(mappa).filePath(MentesKeszJel);
    desktop::OutsideFile uj(jel, QFileInfo(mappa).absolutePath());
    QByteArray szoveg = "A mentés teljes. Az eredeti állományok:\n";
    for (const QString& n : fajlok)
        szoveg += n.toUtf8() + '\n';
    if (!uj.isOpen() || !uj.write(szoveg) || !uj.commit())
        throw Hiba{kForras, QStringLiteral("A mentés lezáró jele nem írható: %1 (%2)").arg(jel, uj.failure())};
}

void frissEllenorzes(const QString& path)
{
    if (!QFileInfo(path).isFile())
        throw Hiba{kForras, QStringLiteral("Hiányzik a friss adatbázis: %1").arg(path)};
    try {
        Kapcsolat k(path, Kapcsolat::Mod::Olvasas);
        const QStringList eredmeny = k.oszlop(QStringLiteral("PRAGMA integrity_check"));
        if (eredmeny != QStringList{QStringLiteral("ok")})
            throw Hiba{kForras, QStringLiteral("Hibás a friss adatbázis: %1 (%2)")
                                    .arg(path, eredmeny.join(QLatin1Char(' ')).left(300))};
    } catch (const Hiba& h) {
        if (h.forras == kForras)
            throw;
        throw Hiba{kForras, QStringLiteral("Hibás a friss adatbázis: %1 (%2)").arg(path, h.leiras)};
    }
}

FajlMegujitas::FajlMegujitas(QString munkaFajl, QString mentes, QString friss)
    : m_munka(std::move(munkaFajl)), m_mentes(std::move(mentes)), m_friss(std::move(friss))
{
}

FajlMegujitas::~FajlMegujitas()
{
    elvetes();
}

QString FajlMegujitas::ideiglenesNev(const QString& munkaFajl)
{
    return munkaFajl + kIdeiglenes;
}

void FajlMegujitas::maradekTorles(const QString& munkaMappa)
{
    const QDir mappa(munkaMappa);
    const QStringList mintak{QLatin1Char('*') + kIdeiglenes, QLatin1Char('*') + kIdeiglenes + QStringLiteral("-journal"),
                             QLatin1Char('*') + kIdeiglenes + QStringLiteral("-mj*")};
    for (const QString& nev : mappa.entryList(mintak, QDir::Files | QDir::Hidden | QDir::System))
        QFile::remove(mappa.filePath(nev));
    // The backups and markers that a killed run was writing, in the backup
    // folders: the new files of their writes, and the copies and markers
    // that earlier versions made under the names ".masolat" and ".uj".
    for (const QString& mentes : mappa.entryList({QStringLiteral("SAVE-*")}, QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QDir m(mappa.filePath(mentes));
        desktop::OutsideFile::removeLeftovers(m.path());
        for (const QString& nev : m.entryList({QStringLiteral("*.masolat"), QStringLiteral("*.masolat-journal"),
                                               MentesKeszJel + QStringLiteral(".uj")},
                                              QDir::Files | QDir::Hidden | QDir::System))
            QFile::remove(m.filePath(nev));
    }
}

bool FajlMegujitas::letezik() const
{
    return QFileInfo::exists(m_munka);
}

void FajlMegujitas::zarolas()
{
    const QString nev = fajlNev(m_munka);
    // A file reached through a link has its journal beside the file it
    // reaches.
    const QString cel = QFileInfo(m_munka).canonicalFilePath();
    for (const char* vege : {"-journal", "-wal"}) {
        if (QFileInfo::exists(m_munka + QLatin1String(vege)) || (!cel.isEmpty() && QFileInfo::exists(cel + QLatin1String(vege))))
            throw Hiba{kForras, QStringLiteral("A(z) %1 mellett írásnapló (%1%2) van: egy másik program éppen ír "
                                               "bele, vagy egy írása félbemaradt. Zárjon be minden programot, amely "
                                               "az adatbázist használja, indítsa el egyszer a PolvexW programot, "
                                               "majd futtassa újra!")
                                    .arg(nev, QLatin1String(vege))};
    }
    if (!QFileInfo(m_munka).isFile())
        throw Hiba{kForras, QStringLiteral("A(z) %1 nem adatbázisfájl.").arg(nev)};
    struct stat st {};
    if (::stat(QFile::encodeName(m_munka).constData(), &st) == 0 && st.st_nlink > 1)
        throw tobbNevu(m_munka, st);
    m_regi = std::make_unique<Kapcsolat>(m_munka, Kapcsolat::Mod::Iras);
    if (!m_regi->kizarolagos()) {
        m_regi.reset();
        throw Hiba{kForras, QStringLiteral("A(z) %1 zárolt: egy másik program dolgozik vele.").arg(nev)};
    }
}

Elteres FajlMegujitas::elteres() const
{
    if (!m_regi)
        throw Hiba{kForras, QStringLiteral("A(z) %1 nincs zárolva, nem vethető össze.").arg(fajlNev(m_munka))};
    const Kapcsolat friss(m_friss, Kapcsolat::Mod::Olvasas);
    const auto tablak = [](const Kapcsolat& k) {
        QStringList out;
        for (const QString& t : k.oszlop(QStringLiteral("SELECT name FROM main.sqlite_master WHERE type = 'table' ORDER BY rowid")))
            if (!kihagyando(t) && !retegTabla(t))
                out.append(t);
        return out;
    };
    const auto mezok = [](const Kapcsolat& k, const QString& tabla) {
        return k.oszlop(QStringLiteral("SELECT name FROM pragma_table_info(?1, 'main')"), {tabla});
    };
    // Whether the working file holds data there (a value that is not Null
    // in the column, where one is named); one that cannot be read counts.
    const auto vanAdat = [this](const QString& tabla, const QString& mezo = {}) {
        try {
            return m_regi->szam(QStringLiteral("SELECT EXISTS (SELECT 1 FROM main.%1%2)")
                                    .arg(azonosito(tabla), mezo.isEmpty() ? QString()
                                                                         : QStringLiteral(" WHERE %1 IS NOT NULL").arg(azonosito(mezo)))) != 0;
        } catch (const Hiba&) {
            return true;
        }
    };
    const QStringList regi = tablak(*m_regi);
    const QStringList uj = tablak(friss);
    Elteres e;
    e.hianyzoTablak = hianyzok(uj, regi);
    for (const QString& t : regi) {
        const auto it = std::find_if(uj.begin(), uj.end(), [&t](const QString& u) { return u.toLower() == t.toLower(); });
        if (it == uj.end()) {
            if (vanAdat(t))
                e.atNemKerulo.append(QStringLiteral("%1 (tábla)").arg(t));
            continue;
        }
        if (sohaNemMasolando(t))
            continue;
        for (const QString& m : hianyzok(mezok(*m_regi, t), mezok(friss, *it)))
            if (vanAdat(t, m))
                e.atNemKerulo.append(QStringLiteral("%1.%2 (oszlop)").arg(t, m));
    }
    return e;
}

void FajlMegujitas::mentes()
{
    if (QFileInfo::exists(m_mentes))
        throw Hiba{kForras, QStringLiteral("A mentés már létezik, nem írható felül: %1").arg(m_mentes)};
    if (!m_regi)
        throw Hiba{kForras, QStringLiteral("A(z) %1 nincs zárolva, nem menthető.").arg(fajlNev(m_munka))};
    // The copy is read through SQLite, by a second connection, while the
    // file's write lock is held: nobody changes it meanwhile. Never as a
    // plain file: closing any descriptor of the file would give up every
    // lock this process holds on it, and another program could then write
    // between the backup and the renewal (SQLite keeps its own descriptors
    // open while a lock is held).
    // The copy is a new file beside the backup's name, readable by this
    // process alone while it is written; once whole it takes the working
    // file's mode, owner and group, and is linked into its place, which
    // never replaces a backup that is there: the backup is never readable
    // by more users than the file it keeps.
    desktop::OutsideFile uj(m_mentes, QFileInfo(m_munka).absolutePath(), desktop::OutsideFile::Over::Keep);
    if (!uj.isOpen())
        throw Hiba{kForras, QStringLiteral("A fájl nem menthető: %1 (%2)").arg(m_mentes, uj.failure())};
    try {
        Kapcsolat forras(m_munka, Kapcsolat::Mod::Olvasas);
        Kapcsolat cel(uj.path(), Kapcsolat::Mod::Iras, m_mentes);
        cel.vegrehajt(QStringLiteral("PRAGMA synchronous=FULL"));
        sqlite3_backup* b = sqlite3_backup_init(cel.handle(), "main", forras.handle(), "main");
        if (!b)
            cel.hiba(sqlite3_errcode(cel.handle()));
        int rc = sqlite3_backup_step(b, -1);
        const int vege = sqlite3_backup_finish(b);
        rc = rc == SQLITE_DONE ? vege : rc;
        if (rc != SQLITE_OK)
            cel.hiba(rc);
    } catch (const Hiba& h) {
        throw Hiba{kForras, QStringLiteral("A fájl nem menthető: %1 (%2)").arg(m_mentes, h.leiras)};
    }
    struct stat regi {};
    std::optional<unsigned> mod;
    if (::stat(QFile::encodeName(m_munka).constData(), &regi) == 0) {
        // A backup whose owner or group cannot be given is this process's,
        // and is readable by no group but the working file's.
        const QByteArray p = QFile::encodeName(uj.path());
        if (!tulajdonAtadas(uj.path(), regi))
            ::chown(p.constData(), uid_t(-1), regi.st_gid);
        struct stat lett {};
        const bool ismert = ::stat(p.constData(), &lett) == 0;
        m_mentesTulajdonosa = ismert && lett.st_uid == regi.st_uid;
        m_mentesCsoportja = ismert && lett.st_gid == regi.st_gid;
        mod = unsigned(regi.st_mode & (m_mentesCsoportja ? (m_mentesTulajdonosa ? 07777 : 0777) : 0707));
    }
    if (!uj.commit(mod))
        throw Hiba{kForras, QStringLiteral("A mentés nem hozható létre: %1 (%2)").arg(m_mentes, uj.failure())};
}

void FajlMegujitas::ujFajl()
{
    const QString ideiglenes = ideiglenesNev(m_munka);
    torol(ideiglenes);
    if (const int ok = frissMasolas(m_friss, ideiglenes))
        throw Hiba{kForras, QStringLiteral("A friss adatbázis nem másolható: %1 (%2)").arg(m_friss, desktop::writeErrorText(ok))};
    m_uj = std::make_unique<Kapcsolat>(ideiglenes, Kapcsolat::Mod::Iras, m_munka);
    m_uj->vegrehajt(QStringLiteral("PRAGMA journal_mode=DELETE"));
    m_uj->vegrehajt(QStringLiteral("PRAGMA synchronous=FULL"));
    // The engine's default page cache, as the sqlite3 shell has it: a larger
    // one makes the copies hardly faster and the run many times larger.
    if (QFileInfo::exists(m_mentes))
        m_uj->vegrehajt(QStringLiteral("ATTACH DATABASE ?1 AS regi"), {m_mentes});
}

void FajlMegujitas::tablak(const std::function<void(int)>& kezdes, const std::function<void(const TablaLepes&)>& lepes,
                           const std::function<void()>& kesz)
{
    const QStringList uj = m_uj->oszlop(
        QStringLiteral("SELECT name FROM main.sqlite_master WHERE type = 'table' ORDER BY rowid"));
    const QStringList regi = m_uj->oszlop(
        QStringLiteral("SELECT name FROM regi.sqlite_master WHERE type = 'table' ORDER BY rowid"));
    kezdes(int(uj.size()));
    for (const QString& tabla : uj) {
        const bool masolando = !kihagyando(tabla);
        lepes({tabla, masolando});
        // The backup's table of that name, matched without regard to case.
        QString forras;
        for (const QString& r : regi)
            if (r.toLower() == tabla.toLower())
                forras = r;
        if (masolando && !forras.isEmpty()) {
            try {
                tablaLepesek(tabla, forras);
            } catch (const Hiba&) {
                m_sikertelen.append(QStringLiteral("%1: %2").arg(fajlNev(m_munka), tabla));
            }
        }
        kesz();
    }
    sorszamok();
}

QSet<QString> FajlMegujitas::ujMezokKisbetuvel(const QString& tabla) const
{
    QSet<QString> ujKis;
    for (const QString& m : m_uj->oszlop(QStringLiteral("SELECT name FROM pragma_table_info(?1, 'main')"), {tabla}))
        ujKis.insert(m.toLower());
    return ujKis;
}

QStringList FajlMegujitas::mezoLista(const QString& tabla, const QString& forras) const
{
    const QSet<QString> ujKis = ujMezokKisbetuvel(tabla);
    QStringList mezok;
    for (const QString& m : m_uj->oszlop(QStringLiteral("SELECT name FROM pragma_table_info(?1, 'regi')"), {forras}))
        if (ujKis.contains(m.toLower()))
            mezok.append(azonosito(m));
    return mezok;
}

QString FajlMegujitas::masoloUtasitas(const QString& tabla, const QString& forras, const QStringList& mezok) const
{
    const QString cel = QStringLiteral("main.") + azonosito(tabla);
    // A table as the fresh copy defines it is copied whole by the engine,
    // rows with their rowids and index entries as they lie.
    if (egyezik(tabla, forras))
        return QStringLiteral("INSERT INTO %1 SELECT * FROM regi.%2").arg(cel, azonosito(forras));
    // Any other is copied field by field in rowid order; row order is data:
    // rows keep their rowid where the table has one (no field of that name).
    static const QSet<QString> rowidNevek{QStringLiteral("rowid"), QStringLiteral("oid"), QStringLiteral("_rowid_")};
    const QSet<QString> ujKis = ujMezokKisbetuvel(tabla);
    const bool rowidos =
        m_uj->szam(QStringLiteral("SELECT NOT wr FROM pragma_table_list WHERE schema = 'main' AND name = ?1"), {tabla}) != 0 &&
        !(ujKis & rowidNevek).size();
    const QString lista = mezok.join(QLatin1Char(','));
    return QStringLiteral("INSERT INTO %1 (%2%3) SELECT %2%3 FROM regi.%4 ORDER BY rowid")
        .arg(cel, rowidos ? QStringLiteral("rowid,") : QString(), lista, azonosito(forras));
}

void FajlMegujitas::tablaLepesek(const QString& tabla, const QString& forras)
{
    const QStringList mezok = mezoLista(tabla, forras);
    const QString cel = QStringLiteral("main.") + azonosito(tabla);
    // A refill table gets the backup's rows; any other only into a fresh
    // table that ships no rows, the never-copied table apart, and only when
    // the backup has rows to give.
    const bool ujratolt = ujratoltendo(tabla);
    const bool fut =
        ujratolt || (m_uj->szam(QStringLiteral("SELECT count(*) FROM %1").arg(cel)) == 0 &&
                     !sohaNemMasolando(tabla) &&
                     m_uj->szam(QStringLiteral("SELECT EXISTS (SELECT 1 FROM regi.%1)").arg(azonosito(forras))) != 0);
    if (!fut)
        return;
    if (mezok.isEmpty())
        throw Hiba{kForras, QStringLiteral("nincs közös mező")};
    const QString masolas = masoloUtasitas(tabla, forras, mezok);
    // The triggers that keep the table's row ids stand aside meanwhile: its
    // rows and their notes come as they lie.
    QStringList orok, orSql;
    for (const QString& o : db::rowIdTriggers(tabla))
        for (const QString& sql : m_uj->oszlop(
                 QStringLiteral("SELECT sql FROM main.sqlite_master WHERE type = 'trigger' AND name = ?1"), {o})) {
            orok.append(o);
            orSql.append(sql);
        }
    // The emptying and the copy statement are one: a failed copy keeps the
    // shipped rows. The transaction writes the fresh copy alone (a deferred
    // one writes only the files it changes: no super-journal is made beside
    // the file, which a killed run would leave behind).
    m_uj->vegrehajt(QStringLiteral("BEGIN"));
    try {
        for (const QString& o : orok)
            m_uj->vegrehajt(QStringLiteral("DROP TRIGGER main.%1").arg(azonosito(o)));
        if (ujratolt)
            m_uj->vegrehajt(QStringLiteral("DELETE FROM %1").arg(cel));
        m_uj->vegrehajt(masolas);
        for (const QString& sql : orSql)
            m_uj->vegrehajt(sql);
        m_uj->vegrehajt(QStringLiteral("COMMIT"));
    } catch (...) {
        sqlite3_exec(m_uj->handle(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

// Whether the backup's table is the fresh table as it stands: the same
// definition and every index of the fresh table defined alike in the backup,
// no trigger but those that keep its row ids (which stand aside while it is
// copied), and a key that the rows keep when the engine copies them whole
// (an INTEGER PRIMARY KEY, or an index: the engine gives the rows of a table
// without either new rowids).
bool FajlMegujitas::egyezik(const QString& tabla, const QString& forras) const
{
    const auto definicio = [this](const QString& schema, const QString& tipus, const QString& nev) {
        return m_uj->oszlop(QStringLiteral("SELECT sql FROM %1.sqlite_master WHERE type = ?1 AND tbl_name = ?2 "
                                           "AND sql IS NOT NULL ORDER BY sql")
                                .arg(schema),
                            {tipus, nev});
    };
    const QStringList ujTabla = definicio(QStringLiteral("main"), QStringLiteral("table"), tabla);
    if (ujTabla.size() != 1 || definicio(QStringLiteral("regi"), QStringLiteral("table"), forras) != ujTabla)
        return false;
    // No trigger but the row-id guard's, whichever they are.
    const QStringList parameterek = QStringList{tabla} + db::rowIdTriggers(tabla);
    QStringList jelek;
    for (qsizetype i = 2; i <= parameterek.size(); ++i)
        jelek << QStringLiteral("?%1").arg(i);
    const QString masTrigger = QStringLiteral("SELECT count(*) FROM main.sqlite_master WHERE type = 'trigger' AND tbl_name = ?1 "
                                              "AND name NOT IN (%1)")
                                   .arg(jelek.join(QStringLiteral(", ")));
    if (m_uj->szam(masTrigger, parameterek) != 0)
        return false;
    const QStringList ujIndexek = definicio(QStringLiteral("main"), QStringLiteral("index"), tabla);
    const QStringList regiIndexek = definicio(QStringLiteral("regi"), QStringLiteral("index"), forras);
    for (const QString& i : ujIndexek)
        if (!regiIndexek.contains(i))
            return false;
    const bool kulcs = m_uj->szam(QStringLiteral("SELECT count(*) = 1 AND max(upper(type)) = 'INTEGER' "
                                                 "FROM pragma_table_info(?1, 'main') WHERE pk > 0"),
                                  {tabla})
                       != 0;
    return kulcs || !ujIndexek.isEmpty();
}

// The counters of the tables that number their rows go on from where the
// backup's stood, so that no number of a deleted row is given again.
void FajlMegujitas::sorszamok()
{
    try {
        const auto van = [this](const QString& schema) {
            return m_uj->szam(QStringLiteral("SELECT count(*) FROM %1.sqlite_master WHERE name = 'sqlite_sequence'")
                                  .arg(schema)) != 0;
        };
        if (!van(QStringLiteral("main")) || !van(QStringLiteral("regi")))
            return;
        m_uj->vegrehajt(QStringLiteral("BEGIN"));
        try {
            m_uj->vegrehajt(QStringLiteral(
                "UPDATE main.sqlite_sequence SET seq = (SELECT max(r.seq) FROM regi.sqlite_sequence r "
                "WHERE lower(r.name) = lower(main.sqlite_sequence.name)) WHERE seq < (SELECT max(r.seq) FROM "
                "regi.sqlite_sequence r WHERE lower(r.name) = lower(main.sqlite_sequence.name))"));
            m_uj->vegrehajt(QStringLiteral(
                "INSERT INTO main.sqlite_sequence (name, seq) SELECT m.name, r.seq FROM main.sqlite_master m "
                "JOIN regi.sqlite_sequence r ON lower(r.name) = lower(m.name) WHERE m.type = 'table' AND r.seq > 0 "
                "AND NOT EXISTS (SELECT 1 FROM main.sqlite_sequence s WHERE s.name = m.name)"));
            m_uj->vegrehajt(QStringLiteral("COMMIT"));
        } catch (...) {
            sqlite3_exec(m_uj->handle(), "ROLLBACK", nullptr, nullptr, nullptr);
            throw;
        }
    } catch (const Hiba&) {
        m_sikertelen.append(QStringLiteral("%1: sqlite_sequence").arg(fajlNev(m_munka)));
    }
}

void FajlMegujitas::csere()
{
    const QString ideiglenes = ideiglenesNev(m_munka);
    if (m_uj) {
        if (QFileInfo::exists(m_mentes))
            m_uj->vegrehajt(QStringLiteral("DETACH DATABASE regi"));
        m_uj.reset();
    }
    const QByteArray uj = QFile::encodeName(ideiglenes);
    const QByteArray munka = QFile::encodeName(m_munka);
    struct stat hely {}, regi {};
    const bool hivatkozas = ::lstat(munka.constData(), &hely) == 0 && S_ISLNK(hely.st_mode);
    const bool van = ::stat(munka.constData(), &regi) == 0;
    if (hivatkozas && !van)
        throw Hiba{kForras, QStringLiteral("A(z) %1 egy nem létező fájlra mutató hivatkozás (%2): nem újítható meg.")
                                .arg(m_munka, QFileInfo(m_munka).symLinkTarget())};
    if (van) {
        // The renewed file keeps the working file's owner, group, mode and
        // links (the other users of a shared folder write it as before): a
        // file put in its place gets them; one whose owner or group this
        // process may not give, or one reached through a symbolic link, is
        // renewed in place. One given other names since it was locked is
        // refused, as at the lock.
        if (regi.st_nlink > 1)
            throw tobbNevu(m_munka, regi);
        if (hivatkozas || !tulajdonAtadas(ideiglenes, regi)) {
            helyben(ideiglenes);
            return;
        }
        ::chmod(uj.constData(), regi.st_mode & 07777);
    } else if (::stat(QFile::encodeName(m_friss).constData(), &regi) == 0) {
        // A file made anew: the fresh copy's mode and the right to write it.
        ::chmod(uj.constData(), (regi.st_mode & 07777) | S_IWUSR);
    }
    lemezre(ideiglenes);
    if (::rename(uj.constData(), munka.constData()) != 0)
        throw Hiba{kForras, QStringLiteral("A megújított fájl nem tehető a helyére: %1 (%2)")
                                .arg(m_munka, desktop::writeErrorText(errno))};
    lemezre(m_munka);
    m_regi.reset();
}

void FajlMegujitas::helyben(const QString& ideiglenes)
{
    const QString nev = fajlNev(m_munka);
    try {
        // The working file's lock is kept from its write lock on: in the
        // exclusive locking mode the end of the transaction gives none of it
        // up, so that no other program writes between the lock and the
        // renewal. The renewed file's pages are then written into the
        // working file in one transaction of its own, under its journal.
        Kapcsolat& k = *m_regi;
        k.vegrehajt(QStringLiteral("PRAGMA main.locking_mode = EXCLUSIVE"));
        k.vegrehajt(QStringLiteral("COMMIT"));
        Kapcsolat forras(ideiglenes, Kapcsolat::Mod::Olvasas, m_munka);
        sqlite3_backup* b = sqlite3_backup_init(k.handle(), "main", forras.handle(), "main");
        if (!b)
            k.hiba(sqlite3_errcode(k.handle()));
        sqlite3_backup_step(b, -1);
        // The transaction is rolled back when the copy did not end.
        const int rc = sqlite3_backup_finish(b);
        if (rc != SQLITE_OK)
            k.hiba(rc);
    } catch (const Hiba& h) {
        m_regi.reset(); // the working file stays as it was
        throw Hiba{kForras, QStringLiteral("A(z) %1 nem újítható meg a helyén: %2")
                                .arg(nev, h.leiras)};
    }
    m_regi.reset();
    torol(ideiglenes);
}

void FajlMegujitas::elvetes()
{
    m_uj.reset();
    m_regi.reset();
    torol(ideiglenesNev(m_munka));
}

} // namespace dobrix
