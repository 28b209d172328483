#pragma once
// The receipt and issue documents: one numbered row of BeveteliBizonylat or
// KiveteliBizonylat a line, made from the line and shown at once on its
// print page, reprinted as a copy later (BizonylatKeszites); the number
// rule (KovetkezoSorszam); and the filling of the two print pages that the
// movement windows and the document browsers share (BizonylatLapNyomtatas).
#include <QList>
#include <QString>
#include <QVariant>
#include <QVariantMap>
#include <functional>

class QDateTimeEdit;
class QLabel;
class QLineEdit;
class QWidget;
namespace db { class Recordset; }
namespace forms { class Ablak; class DataControl; }

namespace polvex {

class NyomtatasiLap;

// What differs between the receipt and the issue documents.
struct BizonylatTag {
    const char* tabla;              // the document table
    const char* sorTabla;           // the lines
    const char* sorSzamOszlop;      // the line's document-number column
    const char* datumOszlop;        // the line's date on the document
    const char* partnerOszlopok[5]; // name, postcode, town, address, tax number
    const char* alairoOszlop;       // the signer
    // The line's boxes in the window: the five partner boxes, the name, the
    // goods code, the article number, the quantity, the unit, the net unit
    // price, the VAT percent, and the currency (nullptr: the window says it).
    const char* dobozok[13];
    const char* parancs;            // the command's caption (the rights message)
    const char* masolatCim;         // the copy question's title
    const char* ujKerdes;           // the new-document question and its title
    const char* ujCim;
    NyomtatasiLap& (*lap)();        // the print page of the run
    const char* naploSzoveg;        // the audit record of a new document
};

namespace bizonylat {
extern const BizonylatTag Bevet; // receipt window, BeveteliBizonylat
extern const BizonylatTag Kivet; // issue window, KiveteliBizonylat
} // namespace bizonylat

// A document row as a function of its column names (Null for a column the
// row lacks).
using BizonylatErtek = std::function<QVariant(const QString&)>;

// KovetkezoSorszam: a new document through the document list `bizonylatok`
// for the line of `sorRowid`. The next number (the highest of the table plus
// 1, 1 in an empty table; a number deleted at the top is given out again),
// the document row holding `ertekek` (by column) and the number in the line
// are stored in one write transaction, so that two workstations never share
// a number and no line is left without the number of its document.
// db::DbError when that fails (nothing is stored then; read the list again).
struct UjBizonylat {
    int sorszam = 0;
    qint64 azonosito = 0; // the new row's `Azonosító`
};
UjBizonylat KovetkezoSorszam(db::Recordset& bizonylatok, const BizonylatTag& tag, const QVariantMap& ertekek,
                             qint64 sorRowid);

// The line's boxes that the tag names in `ablak`, in the tag's order
// (nullptr where it names none): found once, when the window is built.
QList<QLineEdit*> BizonylatDobozok(const BizonylatTag& tag, const QWidget& ablak);

// The document values of a line, read from the boxes of the tag (`dobozok`,
// BizonylatDobozok; typed edits count) and the line's date picker (today
// when it holds none): texts unchanged, numbers read with the decimal comma
// (0 when the text is no number), the totals computed, today's date and the
// user's name.
QVariantMap BizonylatErtekek(const BizonylatTag& tag, const QList<QLineEdit*>& dobozok, const QDateTimeEdit& datum,
                             const QString& devizanem);

// BizonylatLapNyomtatas: the page blanked (BizonylatLapUrites), filled from
// the document `ertek` gives (BizonylatLapKitoltes) and shown over `ablak`
// modally. False when it was closed with "Mégse".
bool BizonylatLapNyomtatas(forms::Ablak& ablak, const BizonylatTag& tag, const BizonylatErtek& ertek);
void BizonylatLapUrites(NyomtatasiLap& lap);
void BizonylatLapKitoltes(NyomtatasiLap& lap, const BizonylatTag& tag, const BizonylatErtek& ertek);
// The current row of a list as a document; no current row gives Null everywhere.
BizonylatErtek BizonylatListaSor(const db::Recordset& lista);

// BizonylatKeszites, the document command of a movement window on its
// current line: a copy of the line's document when it has a number
// ("Kéri a bizonylat másolatát?"); otherwise, after the new-document
// question, a new numbered document made from the line, its number shown in
// `szamCimke`, the page shown, and the audit record unless the page was
// closed with "Mégse". Level "3" may see a copy but makes no document.
struct BizonylatParancs {
    forms::Ablak& ablak;
    forms::DataControl& sorok;
    forms::DataControl& bizonylatok;          // BizData, the window's document list
    QLabel& szamCimke;                        // bound to the line's document number
    const QList<QLineEdit*>& dobozok;         // the tag's boxes (BizonylatDobozok)
    const QDateTimeEdit& datum;               // the line's date picker
    std::function<QString()> devizanem;       // the currency where the tag names no box
    std::function<void(const QString&)> naplo; // the window's audit writer
};
void BizonylatKeszites(const BizonylatTag& tag, const BizonylatParancs& p);

} // namespace polvex
