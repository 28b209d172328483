#pragma once
// The stock computed from the movement lines, and the renaming of
// an article's name in the receipt and issue lines ("Be-Ki átírás!").
//
// `fo` is always the main database polvex.qxb, which holds BEVET and KIVET.
// The routines know nothing of the article window: the window passes its
// boxes, its data control or the recordset of its list.
#include "common/SzamitottKeszlet.h"
#include "platform/db/Recordset.h"

#include <QString>
#include <memory>
#include <optional>

class QLineEdit;
namespace db { class Database; class Statement; }
namespace forms { class DataControl; }

namespace polvex {

// CikkKeszlete, "Készletezés adott sorra": the stock of the key that the
// goods-code box (Text16) and the name box (Text2) show now, typed text
// included. With a value its text (the general number form, "-2", "12,5") is
// put into the stock box (Text14) of the data control `cikkszam`, which
// stores it with the row: the stock cache is the program's bookkeeping, not
// the user's edit, and is stored at every level (DataControl::
// writeHousekeeping). Without a value the box is left as it is. No message.
// Returns the value.
std::optional<double> CikkKeszlete(const db::Database& fo, forms::DataControl& cikkszam, const QLineEdit& arukodDoboz,
                                   const QLineEdit& nevDoboz, QLineEdit& keszletDoboz);

// CikkKeszleteOssz, "Készletezés összes adatra", on the recordset of the
// article list as it stands (every article, or those of the in-stock filter):
// each row's MENNYISEG becomes its SzamitottKeszlet, 0 when there is none.
// The stocks are computed first, without any lock on the article file; then
// the rows whose value changes are written in one write transaction of the
// recordset's database, so that either all of them are written or, on a
// db::DbError (a lock of another workstation), none. The recordset then stands
// past its last row (EOF). An empty list does nothing. Returns the rows walked.
int CikkKeszleteOssz(const db::Database& fo, db::Recordset& cikkek);

// The same on the window's data control (Cikkszam). Its pending edits are
// stored first; when that fails (storeFailed has been emitted) nothing else
// happens and the result is no value. After the walk the data control shows
// its last row. A db::DbError of the walk is rethrown after the data control
// has returned to the row it stood on, for the window's lock message.
std::optional<int> CikkKeszleteOssz(const db::Database& fo, forms::DataControl& cikkszam);

// The renaming: in BEVET and then KIVET every line whose MEGNEVEZES and ARUKOD
// equal `regi` exactly (byte for byte: letter case and blanks count; a missing
// name or code never matches) gets `ujNev` as its MEGNEVEZES. The goods code
// and every other column stay. One write transaction of `fo`: every matching
// line or none is renamed (db::DbError on failure). A new name that is empty
// or only blanks is refused: nothing changes and the result is no value.
// With `cikkSor` (the article's rowid in Cikkszám) the article itself takes
// the new name in the same transaction, through the main database's link to
// the article table, so that the article and its lines are never left apart
// (a lock or a stop halfway would leave lines that no article owns); without
// the link the article keeps the name its window stores.
struct AtirasEredmeny {
    int bevet = 0; // receipt lines renamed
    int kivet = 0; // issue lines renamed
};
std::optional<AtirasEredmeny> MegnevezesAtiras(db::Database& fo, const KeszletKulcs& regi,
                                               const QString& ujNev, std::optional<qint64> cikkSor = {});

// Steps 2 and 3 of Command6 "Be-Ki átírás!" (the window sets and resets its
// labels Label21 and Label20 around it): an empty new name is refused with a
// beep and the message BeKiUresNevUzenet before any question; otherwise the
// arrow pointer, a beep and the question BeKiKerdes; on Yes the renaming under
// the hourglass. The pointer is the arrow again on every way out; a
// db::DbError of the renaming is passed on (nothing has been renamed then).
enum class BeKiAtirasEredmeny { UresNev, Nem, Atirva };
BeKiAtirasEredmeny BeKiAtiras(db::Database& fo, const KeszletKulcs& regi, const QString& ujNev,
                              AtirasEredmeny* eredmeny = nullptr, std::optional<qint64> cikkSor = {});

inline const QString BeKiKerdes = QStringLiteral("Biztosan átíratja a megnevezést a programmal?");
inline const QString BeKiKerdesCim = QStringLiteral("FIGYELEM! VÉGLEGES JAVÍTÁS!");
inline const QString BeKiUresNevUzenet =
    QStringLiteral("Üres megnevezésre nem lehet átírni! Írja be az új megnevezést!");
inline const QString BeKiUresNevCim = QStringLiteral("FIGYELEM! KEZELŐI HIBA!");

} // namespace polvex
