#pragma once
// The stock of an article computed from the movement lines: the receipt
// quantities minus the issue quantities of the lines that carry the
// article's goods code and name. The article register, the receipt posting
// and the stock queries all compute it here.
//
// `fo` is always the main database polvex.qxb, which holds BEVET and KIVET.
#include <QList>
#include <QString>
#include <memory>
#include <optional>
#include <vector>

namespace db { class Database; class Statement; }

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
// SzamitottKeszlet of every key of a list, in the list's order, with one
// statement; its text (?1 the keys as a JSON array of [code, name] pairs).
std::vector<std::optional<double>> SzamitottKeszletek(const db::Database& fo, const QList<KeszletKulcs>& kulcsok);
QString SzamitottKeszletekLekerdezes();
// SzamitottKeszlet as a scalar sub-select over the SQL expressions of a key's
// goods code and name (Null where no receipt line matches), for a statement
// that computes the stocks of many articles at once.
QString SzamitottKeszletKifejezes(const QString& arukod, const QString& megnevezes);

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

} // namespace polvex
