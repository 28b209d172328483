#pragma once
#include "platform/desktop/Prompts.h"

#include <QString>
#include <functional>
#include <optional>

namespace db { class DbError; }

namespace polvex {

// ZarolasKezeles: a data operation that another workstation's lock, or the
// database refusing the change, can make fail (locking the row for editing,
// adding a row, storing it, deleting it). The operation is tried with its
// failure caught; on failure the arrow pointer, a beep and one message box
// with an OK button, then the handler stops with the data as they were. No
// retry: the texts ask the user to try again.
struct ZarolasUzenet {
    QString szoveg;
    QString cim;
    desktop::Prompts::Icon ikon = desktop::Prompts::Icon::Critical;
};

// The messages, by the window and the operation that fails there. Each
// window that locks, adds or stores rows takes its rows from here.
namespace zarolas {
using Ikon = desktop::Prompts::Icon;

// Locking the row for editing
inline const ZarolasUzenet CikkZarolt{QStringLiteral("Az adat jelenleg zárolt! Próbálja újra!"),
                                      QStringLiteral("Adatzárolás"), Ikon::Critical}; // article window: "Hibára jelölés", the deletions
inline const ZarolasUzenet CimzettOrszagZarolt{QStringLiteral("Az adat jelenleg zárolt! Próbálja újra!"),
                                               QStringLiteral("FIGYELEM!"), Ikon::Critical}; // recipient window: a choice from its country list
inline const ZarolasUzenet UzemeltetoZarolt{QStringLiteral("Az adat jelenleg zárolt! Próbálja újra!"),
                                            QStringLiteral("Adatzárolás (lock)!"), Ikon::Warning}; // operator window: its combo box, its cancel command
inline const ZarolasUzenet CimzettMentesZarolt{QStringLiteral("Az jelenleg zárolt! Próbálja újra!"),
                                               QStringLiteral("FIGYELEM!"), Ikon::Critical}; // recipient window: "OK-Mentés"
inline const ZarolasUzenet SorZarolt{QStringLiteral("Az adat jelenleg zárolt! Próbálja újra!"),
                                     QStringLiteral("FIGYELEM! Adatzárolás (lock)!"), Ikon::Critical}; // exchange and work-sheet windows: a row added, stored or deleted
inline const ZarolasUzenet UzemeltetoKilepesZarolt{QStringLiteral("Az adat zárolt, jelenleg nem szerkeszthető!"),
                                                   QStringLiteral("Hálózati adatzárolás (5)! Próbálja újra!"),
                                                   Ikon::Warning}; // operator window: leaving it
inline const ZarolasUzenet MegnyitasZarolt{QStringLiteral("Az adat jelenleg zárolt! Próbálja újra!"),
                                           QStringLiteral("Adatzárolás"), Ikon::Critical}; // every window: its tables, read as it opens
// Another workstation stored other values into the row since it was read
// here: one text in every window, under the window's own title.
inline const QString ValtozottSzoveg = QStringLiteral("Az adat jelenleg zárolt! Próbálja újra!");
// The row was deleted meanwhile (or another row stands at its place): no
// lock that will end, so the text sends nobody to try again.
inline const ZarolasUzenet SorTorolve{QStringLiteral("Az adatsort időközben egy másik munkahelyen törölték! A változás nem menthető."),
                                      QStringLiteral("FIGYELEM! Törölt adatsor!"), Ikon::Warning};
// The same where the row is known by its fields alone (a folder that
// Dobrix has not yet renewed): another workstation deleted it or changed it.
inline const ZarolasUzenet SorValtozottVagyTorolve{
    QStringLiteral("Az adatsort időközben egy másik munkahelyen módosították vagy törölték! A változás nem menthető."),
    QStringLiteral("FIGYELEM! Módosított vagy törölt adatsor!"), Ikon::Warning};
inline const ZarolasUzenet ValutavaltoZarolt{
    QStringLiteral("Az adat nem menthető!"),
    QStringLiteral("FIGYELEM! Adatzárolás (rekord lock) vagy nem kért új sort - ValutavaltData"),
    Ikon::Critical}; // currency converter: "OK"

// Adding a row
inline const ZarolasUzenet CikkUjSor{QStringLiteral("A tábla jelenleg zárolt! Lépjen vissza és próbálja újra!"),
                                     QStringLiteral("Az ADDNEW hibáról kérem értesítse a fejlesztőket!"),
                                     Ikon::Critical}; // article window: "Új cikkszám"; the first row from Text1, Text4, Text5
// The article import ("Adatimport számlázóból") under another
// workstation's lock of the article file: a lock that will end, titled as
// the invoicing program's held file is (any other failure of the import
// keeps CikkUjSor).
inline const QString KesobbProbaljaCim = QStringLiteral("FIGYELEM! Adatzárolás! Próbálja újra később!");
inline const ZarolasUzenet CikkImportZarolt{QStringLiteral("A tábla jelenleg zárolt! Lépjen vissza és próbálja újra!"),
                                            KesobbProbaljaCim, Ikon::Critical};
inline const ZarolasUzenet CikkUresTorzsUjSor{QStringLiteral("Az tábla jelenleg zárolt! Lépjen vissza és próbálja újra!"),
                                              QStringLiteral("Az ADDNEW hibáról kérem értesítse a fejlesztőket!"),
                                              Ikon::Critical}; // article window: the first row from Text2, Text3, Text6
inline const ZarolasUzenet CikkVtszAtvetelUjSor{QStringLiteral("Az tábla jelenleg zárolt! Lépjen vissza és próbálja újra!"),
                                                QStringLiteral("A hibáról kérem értesítse a fejlesztőket!"),
                                                Ikon::Critical}; // article window: a tariff number taken from its list
inline const ZarolasUzenet CikkUjVtszUjSor{QStringLiteral("A VTSZ tábla jelenleg zárolt! Lépjen vissza és próbálja újra!"),
                                           QStringLiteral("Az ADDNEW hibáról kérem értesítse a fejlesztőket!"),
                                           Ikon::Critical}; // article window: "Új vámtarifaszám"

// Storing the row
inline const ZarolasUzenet CikkMentes{QStringLiteral("A rekord még nem menthető! Próbálja újra!"),
                                      QStringLiteral("UPDATE hiba! Valószínűleg futtatni kell a Dobrix programot!"),
                                      Ikon::Critical}; // article window: "Hibára jelölés", "Új cikkszám", a row stored when the list moves; the first row from Text2 to Text5
inline const ZarolasUzenet CikkVtszAtvetelMentes{QStringLiteral("A rekord még nem menthető! Próbálja újra!"),
                                                 QStringLiteral("UPDATE hiba! Valószínűleg futtatni kel a Dobrix programot!"),
                                                 Ikon::Critical}; // article window: a tariff number taken from its list
inline const ZarolasUzenet CikkText1Mentes{QStringLiteral("A rekord még nem menthető! Valószínűleg nincs frissítve az adatbázis!"),
                                           QStringLiteral("FIGYELEM! (Cikkszam update HIBA)"),
                                           Ikon::Critical}; // article window: the first row from Text1
inline const ZarolasUzenet CikkText6Mentes{
    QStringLiteral("A rekord még nem menthető! Valószínűleg nincs frissítve a táblastruktúra!"),
    QStringLiteral("FIGYELEM! (Cikkszam update HIBA)"), Ikon::Critical}; // article window: the first row from Text6
inline const ZarolasUzenet CikkUjVtszMentes{
    QStringLiteral("A rekord még nem menthető! Valószínűleg nem volt frissítve az adatbázis!"),
    QStringLiteral("FIGYELEM! Vamtarifaszam UPDATE HIBA!"), Ikon::Critical}; // article window: "Új vámtarifaszám"
inline const ZarolasUzenet UzemeltetoMentes{QStringLiteral("A rekord még nem menthető! Próbálja újra!"),
                                            QStringLiteral("FIGYELEM! (Üzemeltető)"),
                                            Ikon::Warning}; // operator window: its combo box, leaving it
inline const ZarolasUzenet UzemeltetoNaploMentes{QStringLiteral("A rekord még nem menthető! Próbálja újra!"),
                                                 QStringLiteral("FIGYELEM! (Napló)"),
                                                 Ikon::Warning}; // operator window: its audit record on leaving
} // namespace zarolas

// The program-wide report of a database failure that reached the guard of a
// command (forms::vedett) in a window with no lock message of its own: a lock
// or a refused write says so, any other failure says what it is, naming its
// file. alapBeallitasok() installs it.
void AdatbazisHibaJelentes(const db::DbError& hiba);

// What a failure is when it is no lock: a row deleted meanwhile (SorTorolve), a value that is no number or date
// or that the table's rules refuse, a full disk, a file or data folder that
// cannot be written, a table the file lacks, a file that is gone, a write
// that the user's rights refuse (the rights message, titled with the login's
// level). Told as it is (the value, or the file) instead of the window's lock
// or save message, which would send the user to try again, or to Dobrix.
std::optional<ZarolasUzenet> HibaOka(const db::DbError& hiba);
// Why the value was refused, for a value that its field's rule or its
// table refused, naming the field as the user knows it wherever the write
// came from (a box, a posting, an import: mezoNeve), and its limit where it
// has one: "a(z) „Ir.sz, székhely” mezőbe írt szöveg túl hosszú (legfeljebb
// 7 karakter írható be)"; empty for any other failure.
QString ElutasitasOka(const db::DbError& hiba);

// A file of the data folder that lacks a table or column that the program
// uses (`nev`, where it is known): no database of the program, told as such
// and never as a lock, naming the file ("A(z) betarol.mdb nem a program
// adatbázisa: ...").
ZarolasUzenet NemProgramAdatbazisaUzenet(const QString& fajl, const QString& nev = {}, bool oszlop = false);

// The text of a failure as a window that names it in its own message tells
// it: what HibaOka says, else the failure in Hungarian words
// (db::DbError::userMessage), never the engine's English nor a statement.
QString HibaSzovege(const db::DbError& hiba);

// The failure report alone: arrow pointer, beep, the message.
void ZarolasKezeles(const ZarolasUzenet& uzenet);
// The same for the failure `hiba`: its own message when it is no lock nor
// refused value (HibaOka), else `uzenet`; a row another workstation changed
// meanwhile (RowChanged) with the one text of that case (ValtozottSzoveg)
// under `uzenet`'s title.
void ZarolasKezeles(const ZarolasUzenet& uzenet, const db::DbError& hiba);
// A store of a row that failed: `mentes`, the place's save message, as
// ZarolasKezeles tells it, unless another workstation stored other values
// into the fields typed here since the window read the row (DbError
// RowChanged): `zarolt`, the place's lock message, as the other's edit would
// have held the row meanwhile.
void TarolasiHiba(const ZarolasUzenet& mentes, const ZarolasUzenet& zarolt, const db::DbError& hiba);
// Runs `muvelet`; a db::DbError out of it is reported with `uzenet` and the
// result is false. The operation itself leaves nothing half done (a recordset
// in edit mode is the caller's to cancel).
bool ZarolasKezeles(const ZarolasUzenet& uzenet, const std::function<void()>& muvelet);

} // namespace polvex
