#pragma once
#include <QList>
#include <QString>
#include <QVariant>
#include <optional>

namespace db { class Database; }
namespace forms { class Ablak; }

namespace polvex {

// KilepesLezaras: the exit routine of a window. Its exit command (and its
// close box while the close guard is armed) first does the window's own
// steps (removing unfinished rows, an audit record, checks), then closes the
// recordsets of its data controls one by one and unloads the window with the
// close guard disarmed and the arrow pointer. A failure does not stop it:
// pending edits that cannot be stored are reported by the window's
// store-failure message (once) and dropped, and the window closes.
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

// The closing steps and the unloading; the window's own steps come first.
// A data control that is not open is passed over; one the window does not
// have is a fault of the program (forms::HianyzoVezerlo).
void KilepesLezaras(forms::Ablak& ablak, const KilepesLezarasTag& tag);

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
};

namespace kilepes {
inline const KilepesiTakaritasTag BevetTakaritas{QStringLiteral("BEVET"), QStringLiteral("recordID"),
                                                 QStringLiteral("BEDATUM"), true};
// An issue line gets its day with its first save: one without is being filled.
inline const KilepesiTakaritasTag KivetTakaritas{QStringLiteral("KIVET"), {}, QStringLiteral("KIDATUM"), false};
inline const KilepesiTakaritasTag GyartasTakaritas{QStringLiteral("GyartasMunkalap"), QStringLiteral("recordID"),
                                                   QStringLiteral("NytDátum"), true};
} // namespace kilepes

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

    // Deletes the rows that `ures` (a condition over the row, with bound
    // `ertekek`) finds unfinished and that the clean-up may touch; returns
    // how many. DbError as the delete.
    int torles(db::Database& db, const QString& ures, const QVariantList& ertekek = {}) const;
    // Whether the clean-up may touch the row `sor`; read it inside the write
    // transaction that deletes it.
    bool torolheto(db::Database& db, qint64 sor) const;

private:
    QString szabad(QVariantList& ertekek) const; // the condition of the rows it may touch

    KilepesiTakaritasTag m_tag;
    qint64 m_nyitaskoriUtolso = 0;
    struct Sajat {
        qint64 sor;
        QVariant azonosito;
    };
    QList<Sajat> m_sajat;
};

} // namespace polvex
