#pragma once
// The edit-box routines that every window repeats, driven by the
// window's table of boxes:
//   FokuszSzinezes    entering a box or grid gives it the focus colour, leaving
//                     gives it back its resting colour;
//   FokuszKijeloles   entering a box selects its text (or from the caret on);
//   BillentyuSzuro    a typed character that the rule of the box's field
//                     does not take (common/MezoSzabalyok.h: the digits of
//                     SzamjegySzuro, the number of SzamSzuro and
//                     ElojelesSzamSzuro, ...) is dropped with a beep, and one
//                     past the field's length without one; the editing keys
//                     always pass, and a pasted or dropped text is held to
//                     the same rule;
//   UresbolNulla      leaving an empty numeric box makes it "0";
//   UresTorzsIndito   entering a key box of an empty article table seeds it
//                     with one empty saved row.
//
// A window lists its boxes once, in the order of its table of boxes:
//
//   using namespace polvex;
//   DobozRutinok::telepit(this, {
//       Doboz(ui->Text8).kijelol(Kijeloles::Teljes).mezo(kCikkszam, QStringLiteral("NETTO")),
//       Doboz(ui->Text59).kijelol(Kijeloles::CsakHossz).mezo(kCikkszam, QStringLiteral("NAVAtvallaltOsszeg")).nullaz(),
//       Doboz(ui->Text4).szinezesNelkul().mezo(kCikkszam, QStringLiteral("NettoSuly"))
//           .billentyunelElobb([this] { return UresTorzsIndito(*m_cikkszam, uresTorzsUzenet(u"Text4")); }),
//       Doboz(ui->Text58).elhagyaskor([this] { NAVErtekEllenorzes(*ui->Text58, NavKod::Atvallalas); }),
//       Doboz(ui->DBGrid1),                                   // a grid: colour only
//       Doboz(ui->Text2).nyugalmiSzinnel(szinek::narancs()),   // the order windows' suffix box
//   });
//
// The routines act on the window's user-interface thread inside the box's own
// focus, key and mouse events (an event filter on each listed control).
#include "platform/forms/BeillesztesSzuro.h"

#include <QColor>
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringView>
#include <functional>
#include <memory>
#include <optional>

class QKeyEvent;
class QLineEdit;
class QWidget;
namespace forms { class DataControl; }

namespace polvex {

using forms::KarakterDontes;

// A colour as the original wrote it, &H00BBGGRR (red in the lowest byte).
QColor vbSzin(quint32 bbggrr);

namespace szinek {
QColor fokusz();         // &H00FFFF80& light cyan: a box or grid with the focus
QColor ablakHatter();    // &H80000005& the system's window background (follows the scheme)
QColor sarga();          // &H0000FFFF& focus colour of the supplier list grid
QColor vilagosSarga();   // &H00C0FFFF& resting colour of the supplier and goods-owner grids
QColor narancs();        // &H000080FF& resting colour of the order-number suffix box
QColor vilagosNarancs(); // &H00C0E0FF& design colour of the article window's stock box
QColor turkiz();         // &H00C0C000& design colour of the article window's quick-find boxes
} // namespace szinek

// FokuszSzinezes on one control: its background (the palette's Base, which
// edit boxes and grids paint) becomes `szin`; nothing else changes.
void FokuszSzinezes(QWidget* vezerlo, const QColor& szin);
QColor hatterSzin(const QWidget* vezerlo);

enum class Kijeloles {
    Nincs,
    Teljes,           // S: start 0, length = the text's length (all of it)
    CsakHossz,        // L: only the length: from the caret to the end
    TeljesKattintasra // full selection on a mouse click instead of on entering
};
// FokuszKijeloles on one box.
void FokuszKijeloles(QLineEdit& doboz, Kijeloles mod = Kijeloles::Teljes);

// The character code that a key press types: Backspace 8, any other typed
// character its code. No value for keys that type nothing: arrows (with
// Shift too), Home, End, Delete, Tab, Enter, Esc, function keys, modifiers
// alone, Alt and Meta combinations (menus and mnemonics; they insert
// nothing anywhere), and every Ctrl combination: the editing keys (Ctrl+A,
// Ctrl+C, Ctrl+V, Ctrl+X, Ctrl+Z) pass every filter, and what a paste brings
// is held to the box's rule as it arrives (platform/forms/BeillesztesSzuro.h). A character typed with
// AltGr is judged as any typed character.
std::optional<int> BillentyuKod(const QKeyEvent& e);
struct Doboz;
// The whole rule of one row of a table of boxes for a character code that
// would go into the box while it holds `hossz` characters besides the
// selection: a list only picked from takes none; the user's rights, where
// the row has a rule of them; then the rule of the box's field: its
// characters, then its length (control codes such as Backspace are never
// held to it; a comma passes it where the field lets commas past it).
KarakterDontes DobozKarakter(const Doboz& sor, int kod, qsizetype hossz);
// The rights-level box of the user window: "0", "1", "2" while the user's level
// lets a level be typed (`szintGepelheto`), and Backspace always.
bool JogszintElfogad(bool szintGepelheto, int kod);

enum class Nullazas {
    Nincs,
    Ures,            // an empty text becomes "0"
    UresMinuszVesszo // also a lone "-" or "," (the work-sheet window)
};
// UresbolNulla on one box; true when it changed the text.
bool UresbolNulla(QLineEdit& doboz, Nullazas mod = Nullazas::Ures);

// One row of a window's table of boxes, written as the control and the
// routines it follows; whatever a row does not name, the control does not do
// (except FokuszSzinezes, which every row has unless `szinezesNelkul`).
struct Doboz {
    explicit Doboz(QWidget* v) : vezerlo(v) {}

    Doboz& szinezesNelkul() { szinezes = false; return *this; }
    Doboz& fokuszSzinnel(const QColor& c) { fokuszSzin = c; return *this; }
    Doboz& nyugalmiSzinnel(const QColor& c) { nyugalmiSzin = c; return *this; }
    Doboz& kijelol(Kijeloles k = Kijeloles::Teljes) { kijeloles = k; return *this; }
    // The field the box shows: its rule (common/MezoSzabalyok.h, as the
    // store holds it) is the box's key filter and typed maximum: a
    // character the field does not take is dropped with a beep, one typed
    // into a box that holds the field's length (its selection counts as
    // free) without one. What the window writes into the box itself is
    // never cut to it. It is the only limit a box can have: a box whose
    // field has no rule of its own takes any character, as many as typed.
    Doboz& mezo(const QString& tabla, const QString& oszlop);
    // The same for the column of `tabla` that `adat` binds the box to (none:
    // a box that `adat` does not bind shows no field).
    Doboz& mezo(const forms::DataControl& adat, const QString& tabla);
    // A list that can only be picked from: no key types into it.
    Doboz& csakValasztas() { m_csakValasztas = true; return *this; }
    // Which character codes the user's rights let into the box, on top of
    // its field's rule (the level box of the user window: a level is typed
    // only by a user of level "0"): a rule of the user, never of the value.
    Doboz& jogszerint(std::function<bool(int kod)> f) { m_jog = std::move(f); return *this; }
    Doboz& nullaz(Nullazas n = Nullazas::Ures) { nullazas = n; return *this; }
    // The window's own further rules on the same events, in this order:
    // entering: belepeskorElobb, (colour, selection), belepeskor;
    // leaving: (colour, UresbolNulla), elhagyaskor;
    // a typed character: billentyunelElobb, (filter); a mouse click: kattintasra.
    // false from belepeskorElobb: the entering routines do not run (UresTorzsIndito failed);
    // false from billentyunelElobb: the key passes unfiltered (Text4's UresTorzsIndito failed).
    Doboz& belepeskorElobb(std::function<bool()> f) { belepesElott = std::move(f); return *this; }
    Doboz& belepeskor(std::function<void()> f) { belepesUtan = std::move(f); return *this; }
    Doboz& elhagyaskor(std::function<void()> f) { elhagyasUtan = std::move(f); return *this; }
    Doboz& billentyunelElobb(std::function<bool()> f) { billentyuElott = std::move(f); return *this; }
    Doboz& kattintasra(std::function<void()> f) { kattintaskor = std::move(f); return *this; }

    // The field whose rule holds the box's typing (mezo()); empty: none.
    const QString& mezoTabla() const { return m_tabla; }
    const QString& mezoOszlop() const { return m_oszlop; }
    // Whether the user's rights hold the box's keys besides its field's rule.
    bool jogszerinti() const { return bool(m_jog); }
    // Whether the row holds the box's typing to a rule at all.
    bool szabalyos() const { return m_csakValasztas || m_jog || billentyuElott || !m_oszlop.isEmpty(); }

    QWidget* vezerlo = nullptr;             // a QLineEdit, an editable QComboBox, a grid...
    bool szinezes = true;                   // FokuszSzinezes (C)
    Kijeloles kijeloles = Kijeloles::Nincs; // FokuszKijeloles (S, L)
    Nullazas nullazas = Nullazas::Nincs;    // UresbolNulla
    QColor fokuszSzin;                      // invalid: szinek::fokusz()
    QColor nyugalmiSzin;                    // invalid: szinek::ablakHatter()
    std::function<bool()> belepesElott;
    std::function<void()> belepesUtan;      // e.g. Text28's upper case
    std::function<void()> elhagyasUtan;     // e.g. NAVErtekEllenorzes, Text36's status label
    std::function<bool()> billentyuElott;
    std::function<void()> kattintaskor;     // e.g. Text2 remembers the old name

private:
    friend KarakterDontes DobozKarakter(const Doboz& sor, int kod, qsizetype hossz);
    QString m_tabla, m_oszlop;
    bool m_csakValasztas = false;
    std::function<bool(int kod)> m_jog;
};

// The routines of one window: an event filter installed on every listed
// control. Entering and leaving follow the focus inside the window: the
// window losing the activation (another window or a message box in front, a
// context menu) neither leaves nor re-enters a box.
class DobozRutinok : public QObject {
    Q_OBJECT

public:
    explicit DobozRutinok(QObject* szulo = nullptr);
    ~DobozRutinok() override;

    // The window's table in one call; the object is a child of `ablak`.
    static DobozRutinok* telepit(QWidget* ablak, const QList<Doboz>& tabla);
    // Further rows (a control listed again replaces its row). A control
    // listed while it has the focus is entered at once.
    void felvesz(const Doboz& sor);
    void felvesz(const QList<Doboz>& tabla);

    const Doboz* sor(const QWidget* vezerlo) const;
    bool bent(const QWidget* vezerlo) const; // entered and not yet left
    // Every listed control back to its resting colour and left, without the
    // leaving rules (for a window object that is opened again).
    void alaphelyzet();

    // The routines one by one, as the events run them (also for tests).
    void belepes(QWidget* vezerlo);
    void elhagyas(QWidget* vezerlo);

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    struct Allapot {
        explicit Allapot(const Doboz& d) : sor(d) {}
        Doboz sor;
        bool bent = false;
    };
    std::shared_ptr<Allapot> allapot(const QObject* o) const;
    bool billentyu(Allapot& a, QKeyEvent* e);
    QHash<const QObject*, std::shared_ptr<Allapot>> m_vezerlok;
};

// UresTorzsIndito on the article list's data control: when its recordset holds
// no row, a new row is added and stored at once with no column filled in, and
// the data control moves to it. Failures: a beep and the box's message (add or
// save failure, critical icon, OK), the save failure with the arrow pointer
// first; nothing is stored then. True when the box's normal handling goes on
// (the list had a row, or has the new one), false when seeding failed.
struct UresTorzsUzenet {
    QString hozzaadas, hozzaadasCim; // the add failure: text, title
    QString mentes, mentesCim;       // the save failure: text, title
};
bool UresTorzsIndito(forms::DataControl& lista, const UresTorzsUzenet& uzenet);
// The messages of the article window's boxes "Text1" to "Text6".
UresTorzsUzenet uresTorzsUzenet(QStringView doboz);

} // namespace polvex
