#pragma once
#include <QList>
#include <QString>
#include <QVariant>
#include <optional>
#include <utility>

namespace db { class Database; class Recordset; }
namespace forms { class Ablak; }

namespace polvex {

// KilepesLezaras: the exit routine of a window. Its exit command (and its
// close box while the close guard is armed) first does the window's own
// steps (removing unfinished rows, an audit record, checks), then closes the
// recordsets of its data controls one by one and unloads the window with the
// close guard disarmed and the arrow pointer. Pending edits that cannot be
// stored keep the window open (KilepesiMentes); a failure of the closing
// itself does not stop it.
struct KilepesLepes {
    QString adatvezerlo;      // the data control, by its name
    bool ujraolvasas = false; // read again (storing its pending edits) instead of closed
};

struct KilepesLezarasTag {
    QString ablak;
    QList<KilepesLepes> lepesek; // in order
    bool hibanSipol = false;     // a closing that fails beeps once (the window still closes)
};

namespace kilepes {
// article window: "&Kilépés", "ex" (its connection to the movement lines,
// for the stock sums and the renaming, is closed first, by its own steps)
inline const KilepesLezarasTag Cikkszamform{
    QStringLiteral("cikkszamform"),
    {{QStringLiteral("Cikkszam"), true}, {QStringLiteral("Regisztrálás")}, {QStringLiteral("Cikkszam")},
     {QStringLiteral("Vamtarifaszam")}}};
// article window: a deletion that finds the list empty or leaves it empty
inline const KilepesLezarasTag CikkszamformTorles{
    QStringLiteral("cikkszamform"),
    {{QStringLiteral("Regisztrálás")}, {QStringLiteral("Cikkszam")}, {QStringLiteral("Vamtarifaszam")}}};
} // namespace kilepes

// The exit's store: the pending edits of the window's data controls (those
// of the tag's steps, in order), and what is typed into a cell of any grid
// of the window whose editor is still open (a cell left with Enter
// included, whose editor closes only on the event loop's next pass), over
// one of them or over a list the exit leaves open, are stored before anything
// else of the exit happens. A store that fails has been told by the window's store-failure
// message; after a refused value or a lock the window stays open on the
// values as typed, after a row another workstation changed meanwhile on
// the row as it is now, with its close guard armed, and the exit ends there
// (false): a window closes only after a store that succeeded, or once the
// user has dropped the typing. A row gone meanwhile, or edits the user may
// not store (both dropped by the data control), keep nothing: the exit goes on.
bool KilepesiMentes(forms::Ablak& ablak, const KilepesLezarasTag& tag);

// The closing steps and the unloading; the window's own steps come first.
// It begins with the exit's store (KilepesiMentes): false when that failed
// and the window stays open. A data control that is not open is passed
// over; one the window does not have is a fault of the program
// (forms::HianyzoVezerlo).
bool KilepesLezaras(forms::Ablak& ablak, const KilepesLezarasTag& tag);

// The exit clean-up of the receipt, issue and work-sheet windows: the rows
// they remove as unfinished. What counts as unfinished is each window's own
// test (a condition over the row, or the issue window's quantity box); which
// rows the clean-up may touch at all is the same for all three: the rows the
// window added in this visit (the line the order window added for it just
// before it opened it included), and rows of an earlier day that were there
// when it opened. A row another workstation added today may still be being
// filled there, so it stays. The files hand out no row id twice
// (platform/db/RowIds.h); a file that an earlier version made may still give
// a deleted top row's id to the next row, so a row of the window's own is
// also checked against the identifier it was given, where the table has one.
struct KilepesiTakaritasTag {
    QString tabla;
    QString azonosito;     // the identifier column; empty where the table has none (KIVET)
    QString datum;         // the day the row was made
    bool datumNelkulRegi;  // a row without that day is an old one (every new row gets it at once)
    QString ures;          // the exit's test of an unfinished row, a condition over the row
    QString naploSzoveg;   // the exit's audit record of a clean-up that removed rows
    // A line as the window makes it when it adds one, before anything is
    // typed into it: the columns it fills itself, each with the value it
    // puts there (Null: a value of the moment, as the day, the identifier or
    // the user's name); every other column of such a line is empty (Null,
    // the empty text or 0).
    QList<std::pair<QString, QVariant>> ujSor;
    QString inditasNaploSzoveg; // the start's audit record of a clean-up that removed lines
};

namespace kilepes {
inline const KilepesiTakaritasTag BevetTakaritas{
    QStringLiteral("BEVET"), QStringLiteral("recordID"), QStringLiteral("BEDATUM"), true,
    QStringLiteral("\"MEGNEVEZES\" = '' OR \"MEGNEVEZES\" IS NULL OR \"MENNYISEG\" = 0"),
    QStringLiteral("Bevét törlés kilépéskor"),
    {{QStringLiteral("BEDATUM"), {}}, {QStringLiteral("recordID"), {}}},
    QStringLiteral("Bevét törlés induláskor (üresen hagyott sor)")};
// An issue line gets its day with its first save: one without is being
// filled. A line left at 0 (or empty) is no issue; a negative one stays (the
// window reads it from its quantity box, which shows the stored value).
inline const KilepesiTakaritasTag KivetTakaritas{QStringLiteral("KIVET"), {}, QStringLiteral("KIDATUM"), false,
                                                 QStringLiteral("coalesce(\"MENNYISEG\", 0) = 0"),
                                                 QStringLiteral("Kivétből kilépés"),
                                                 {{QStringLiteral("KIDATUM"), {}}, {QStringLiteral("SZAMLAZVA"), QStringLiteral("N")}},
                                                 QStringLiteral("Kivét törlés induláskor (üresen hagyott sor)")};
inline const KilepesiTakaritasTag GyartasTakaritas{
    QStringLiteral("GyartasMunkalap"), QStringLiteral("recordID"), QStringLiteral("NytDátum"), true,
    QStringLiteral("coalesce(\"Terméknév\", '') = ''"),
    QStringLiteral("Gyártás lap ellenőrzés és kilépés"),
    {{QStringLiteral("recordID"), {}},
     {QStringLiteral("LapotKitöltö"), {}},
     {QStringLiteral("MennyEgys"), QStringLiteral("DB")},
     {QStringLiteral("NytDátum"), {}},
     {QStringLiteral("Dátum"), {}}},
    QStringLiteral("Gyártás lap törlés induláskor (üresen hagyott sor)")};
} // namespace kilepes

// Lines that a workstation left when it ended without its window's exit
// (killed, its power gone): at a start that holds the data folder alone, no
// line is being filled anywhere. A line of the three tables goes only when
// it is as its window makes it when it adds one, with nothing typed into it
// since (the tag's new line, ujSor): never one with a document number, a
// partner, a quantity or any other field that a user fills. Each table's
// with the start's own audit record. The program's own housekeeping, before
// any login. Returns how many went.
int ElhagyottSorokTorlese(db::Database& fo, db::Database* regiszt);
// The condition over a line of the tag's table that holds for a line as its
// window makes it, with nothing typed into it since; its values go to `ertekek`.
QString UjSorFeltetel(db::Database& db, const KilepesiTakaritasTag& tag, QVariantList& ertekek);

class KilepesiTakaritas {
public:
    explicit KilepesiTakaritas(const KilepesiTakaritasTag& tag) : m_tag(tag) {}

    // At the window's opening: notes the highest row id, forgets an earlier
    // visit's rows and takes the line an order window has handed over.
    void nyitas(db::Database& db);
    // A row the window added, with the identifier it carries (Null: none).
    void sajat(qint64 sor, const QVariant& azonosito = {});
    // A row the window deleted itself: its id may go to another's row.
    void torolve(qint64 sor);
    // The rows that the window's list lost as they were current (deleted
    // here, or found deleted meanwhile): none is the window's own any more,
    // whatever another workstation put at its id, though it carries the
    // same identifier (a line of the same work sheet).
    void elveszett(const db::Recordset& lista);

    // Deletes the rows that the tag's test finds unfinished and that the
    // clean-up may touch; returns how many. DbError as the delete.
    int torles(db::Database& db) const;
    // Whether the clean-up may touch the row `sor` (the issue window, which
    // reads its test from its quantity box); read it inside the write
    // transaction that deletes it.
    bool torolheto(db::Database& db, qint64 sor) const;

private:
    QString szabad(QVariantList& ertekek) const; // the condition of the rows it may touch
    bool van(db::Database& db, const QString& feltetel, const QVariantList& ertekek) const; // a row of the table meets it

    KilepesiTakaritasTag m_tag;
    qint64 m_nyitaskoriUtolso = 0;
    struct Sajat {
        qint64 sor;
        QVariant azonosito;
    };
    QList<Sajat> m_sajat;
};

} // namespace polvex
