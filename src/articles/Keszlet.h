#pragma once
// The stock computed from the movement lines, and the renaming of
// an article's name in the receipt and issue lines ("Be-Ki átírás!").
//
// `fo` is always the main database polvex.qxb, which holds BEVET and KIVET.
// The routines know nothing of the article window: the window passes its
// boxes, its data control or the recordset of its list.
#include "platform/db/Recordset.h"

#include <QString>
#include <memory>
#include <optional>

class QLineEdit;
namespace db { class Database; class Statement; }
namespace forms { class DataControl; }

namespace polvex {

// The pair that ties movement lines to an article: `ARUKOD` and `megnevezés`
// of Cikkszám against `ARUKOD` and `MEGNEVEZES` of BEVET and KIVET.
struct KeszletKulcs {
    QString arukod;
    QString megnevezes;
};

// SzamitottKeszlet: the receipt total minus the issue total of the lines whose
// goods code and name equal the key in the database's text equality (the HU
// collation: letter case does not count, accents do). A line whose code or
// name is missing never matches. No value when no receipt line matches; 0 when
// receipt lines match but none has a quantity. One aggregate statement on the
// index BEVET_ARUKOD_MEGNEVEZES with the KIVET total as a sub-select (index
// KIVET_ARUKOD_MEGNEVEZES); the key enters as parameters.
std::optional<double> SzamitottKeszlet(const db::Database& fo, const KeszletKulcs& kulcs);
inline std::optional<double> SzamitottKeszlet(const db::Database& fo, const QString& arukod,
                                              const QString& megnevezes)
{
    return SzamitottKeszlet(fo, KeszletKulcs{arukod, megnevezes});
}
// The same by name alone, whatever the goods code (after the simplified issue
// from the article window), on the name indexes of the movement lines.
std::optional<double> SzamitottKeszletNevre(const db::Database& fo, const QString& megnevezes);
// The statement of SzamitottKeszlet (?1 the goods code, ?2 the name), for its
// query plan.
QString SzamitottKeszletLekerdezes();

// SzamitottKeszlet with its statement prepared once, for a walk over many
// articles. The statement is reset after each computation, so it holds no
// lock between two of them. `fo` must outlive the object.
class KeszletSzamitas {
public:
    explicit KeszletSzamitas(const db::Database& fo);
    ~KeszletSzamitas();
    KeszletSzamitas(const KeszletSzamitas&) = delete;
    KeszletSzamitas& operator=(const KeszletSzamitas&) = delete;

    std::optional<double> operator()(const KeszletKulcs& kulcs);

private:
    std::unique_ptr<db::Statement> m_st;
};

// CikkKeszlete, "Készletezés adott sorra": the stock of the key that the
// goods-code box (Text16) and the name box (Text2) show now, typed text
// included. With a value its text (the general number form, "-2", "12,5") is
// put into the stock box (Text14), which stores it as every bound box does;
// without a value the box is left as it is. No message. Returns the value.
std::optional<double> CikkKeszlete(const db::Database& fo, const QLineEdit& arukodDoboz,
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
struct AtirasEredmeny {
    int bevet = 0; // receipt lines renamed
    int kivet = 0; // issue lines renamed
};
std::optional<AtirasEredmeny> MegnevezesAtiras(db::Database& fo, const KeszletKulcs& regi,
                                               const QString& ujNev);

// Steps 2 and 3 of Command6 "Be-Ki átírás!" (the window sets and resets its
// labels Label21 and Label20 around it): an empty new name is refused with a
// beep and the message BeKiUresNevUzenet before any question; otherwise the
// arrow pointer, a beep and the question BeKiKerdes; on Yes the renaming under
// the hourglass. The pointer is the arrow again on every way out; a
// db::DbError of the renaming is passed on (nothing has been renamed then).
enum class BeKiAtirasEredmeny { UresNev, Nem, Atirva };
BeKiAtirasEredmeny BeKiAtiras(db::Database& fo, const KeszletKulcs& regi, const QString& ujNev,
                              AtirasEredmeny* eredmeny = nullptr);

inline const QString BeKiKerdes = QStringLiteral("Biztosan átíratja a megnevezést a programmal?");
inline const QString BeKiKerdesCim = QStringLiteral("FIGYELEM! VÉGLEGES JAVÍTÁS!");
inline const QString BeKiUresNevUzenet =
    QStringLiteral("Üres megnevezésre nem lehet átírni! Írja be az új megnevezést!");
inline const QString BeKiUresNevCim = QStringLiteral("FIGYELEM! KEZELŐI HIBA!");

} // namespace polvex
