#pragma once
#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>

namespace polvex::adatcsere {

// The exchange file of the data folder and its one table.
inline const QString Fajl = QStringLiteral("ZirInterface.qxb");
inline const QString Tabla = QStringLiteral("KIVETAtadas");

// The table's 54 columns in their order: the issue line's first 49 columns
// (positions 0 to 48), then the sender's five.
const QStringList& oszlopok();
inline constexpr int KivetOszlopok = 49;

// An exchange file comes from another installation: before anything reads
// it, it is checked in a connection of its own, read only, with the schema's
// functions untrusted. It must hold the table with exactly its columns and
// nothing else that could run (no trigger, no view, no other table or
// index). Nothing when it is valid; otherwise the reason, in Hungarian, and
// whether it is only another workstation's lock that kept the file from
// being read (the file may well be valid: try again).
struct Ervenytelen {
    QString ok;
    bool zarolt = false;
};
std::optional<Ervenytelen> ellenorzes(const QString& path);

// The data folder's exchange file checked as a window opens it: a file that
// is not valid is told with its reason, one that another workstation holds
// with the lock message of an opening. False then: the window does not open.
// A missing file is left to the opening.
bool megnyitasElottiEllenorzes();

// How the exchange code reads a value: as text (Null gives ""), as a number
// (Null gives 0, a value that is no number counts as 0), as a date (Null
// gives today), or as stored.
enum class Olvasas { Szoveg, Szam, Datum, Nyers };
QVariant olvas(const QVariant& ertek, Olvasas olvasas);

// The message of a file that is not valid.
QString ervenytelenUzenet(const QString& ok);

} // namespace polvex::adatcsere
