#pragma once
#include <QSet>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

struct sqlite3;

namespace dobrix {

// A failing step of a run: where it failed and what happened, as the error
// prompt shows them.
struct Hiba {
    QString forras;
    QString leiras;
};

// One connection to one database file, with the collation of the text
// columns registered.
class Kapcsolat {
public:
    enum class Mod { Iras, Olvasas, Letrehozas }; // Letrehozas: a new file is made
    // Hiba when it cannot be opened. Failures name the file as `nev` (the
    // file that a new file under a name of its own will become; default
    // `path`).
    Kapcsolat(const QString& path, Mod mod, const QString& nev = {});
    ~Kapcsolat();
    Kapcsolat(const Kapcsolat&) = delete;
    Kapcsolat& operator=(const Kapcsolat&) = delete;

    sqlite3* handle() const { return m_db; }
    QString path() const { return m_path; }
    // Runs one statement with bound text parameters; Hiba on failure.
    void vegrehajt(const QString& sql, const QStringList& params = {});
    // The first column of every row of a query.
    QStringList oszlop(const QString& sql, const QStringList& params = {}) const;
    qint64 szam(const QString& sql, const QStringList& params = {}) const;
    // Makes sure that no other connection uses the file (its exclusive lock
    // is taken and given up) and then holds its write lock: nobody else
    // writes it until this connection closes, while it can still be read,
    // by another connection of this process too. False when another
    // connection holds a lock.
    bool kizarolagos();

    // Throws the failure `code` of the file, in words for the user.
    [[noreturn]] void hiba(int code) const;

private:
    sqlite3* m_db = nullptr;
    QString m_path;
    QString m_nev;
};

// What happened to the tables of one file.
struct TablaLepes {
    QString nev;   // the table in hand
    bool masolando; // past the skip test: its data is copied from the backup
};

// What a renewal would not keep of a working file, held against its fresh
// copy: a file that lacks tables of the fresh copy is none of the program's
// (another program's database under the name, or a damaged one), and the
// tables and columns that the fresh copy lacks are not copied back: those
// that hold data (a row, a value that is not Null) would keep it only in the
// backup. The tables that the database layer makes of itself (the links,
// the row-id notes) are not asked for.
struct Elteres {
    QStringList hianyzoTablak; // the fresh copy's tables that the file lacks
    QStringList atNemKerulo;   // with data: "Tetel (tábla)", "Címzett.Regi (oszlop)"
    bool ures() const { return hianyzoTablak.isEmpty() && atNemKerulo.isEmpty(); }
};

// The renewal of one working file: its backup into the run's backup folder,
// the fresh copy built beside it under a temporary name with the user's data
// copied back, and the fresh file renamed over the working one. Until that
// rename the working file is the old one, whole; after it, the renewed one.
class FajlMegujitas {
public:
    // `munkaFajl`: the working file's path; `mentes`: its place in the backup
    // folder; `friss`: the fresh copy.
    FajlMegujitas(QString munkaFajl, QString mentes, QString friss);
    ~FajlMegujitas();

    bool letezik() const; // the working file is there

    // Refuses a working file with a journal beside it, or with other names
    // (hard links: SQLite finds a journal only beside the name it opened,
    // so a program that opens the file by another name would meet it half
    // renewed), and takes its write lock (kizarolagos), held until the
    // renewal is over. Hiba when it cannot.
    void zarolas();
    // The working file held against its fresh copy, once it is locked.
    // Hiba when either cannot be read.
    Elteres elteres() const;
    // Copies the working file, whole, into the backup folder, through SQLite
    // while the write lock is held; an existing backup file is never
    // overwritten. The backup keeps the working file's mode, and its owner
    // and group where the process may give them, as the renewed file does
    // (mentesTulajdonosa(), mentesCsoportja()).
    void mentes();
    // The fresh copy under the temporary name, opened with the backup attached.
    void ujFajl();
    // Copies the data of each table of the fresh copy from the backup (when
    // there is one); `lepes` is told of each table before it is handled, and
    // `kesz` after. Failed copies are passed over and named in sikertelen().
    void tablak(const std::function<void(int darab)>& kezdes, const std::function<void(const TablaLepes&)>& lepes,
                const std::function<void()>& kesz);
    // Puts the renewed file in place of the working one, with the working
    // file's owner, group and mode. A working file whose owner or group this
    // process may not give, or a symbolic link (to a file elsewhere), keeps
    // them all: its contents are replaced inside one transaction of its own
    // (a kill leaves it old or new). A file that has other names by now is
    // refused (zarolas()). Hiba when it cannot be renewed: the working file
    // is then as it was.
    void csere();
    // Drops what a failed or abandoned renewal left (the temporary file).
    void elvetes();

    const QStringList& sikertelen() const { return m_sikertelen; }
    // The backup has the working file's owner, and its group (false: this
    // process could not give it, and the backup has the process's own).
    bool mentesTulajdonosa() const { return m_mentesTulajdonosa; }
    bool mentesCsoportja() const { return m_mentesCsoportja; }

    // The temporary name of the file being built.
    static QString ideiglenesNev(const QString& munkaFajl);
    // Removes what a killed run left in the working folder: the files it was
    // building and their journals. Only for a run that holds the folder's
    // lock exclusively: no other run can be under way, so their owner is gone.
    static void maradekTorles(const QString& munkaMappa);

private:
    // The table steps of one table that the backup has too: the emptying
    // and the copy statement, as the refill list and the fresh rows decide.
    void tablaLepesek(const QString& tabla, const QString& forras);
    // The fresh table's field names, in lower case.
    QSet<QString> ujMezokKisbetuvel(const QString& tabla) const;
    // The field list: the backup's fields that the fresh table has too, by
    // name without regard to case, in the backup's order.
    QStringList mezoLista(const QString& tabla, const QString& forras) const;
    // The copy statement.
    QString masoloUtasitas(const QString& tabla, const QString& forras, const QStringList& mezok) const;
    void sorszamok();
    // The renewal written into the working file itself, from the renewed
    // file `ideiglenes`, under the working file's write lock.
    void helyben(const QString& ideiglenes);
    bool egyezik(const QString& tabla, const QString& forras) const;

    QString m_munka;
    QString m_mentes;
    QString m_friss;
    std::unique_ptr<Kapcsolat> m_regi;
    std::unique_ptr<Kapcsolat> m_uj;
    QStringList m_sikertelen;
    bool m_mentesTulajdonosa = true;
    bool m_mentesCsoportja = true;
};

// The marker of a backup folder whose run went through every file of its
// list: written last of all, it names the files that the folder holds. A
// folder without it is what a stopped run left (killed, or ended at an error
// prompt): it may hold only some of the files, and it is kept like any other.
inline const QString MentesKeszJel = QStringLiteral("MENTES-KESZ.txt");
// Writes the marker whole (a temporary file renamed into its place). Hiba
// when it cannot.
void mentesLezaras(const QString& mappa, const QStringList& fajlok);

// Checks a fresh copy before the run moves anything: it is there, it opens,
// and the engine's integrity check passes. Hiba otherwise.
void frissEllenorzes(const QString& path);

} // namespace dobrix
