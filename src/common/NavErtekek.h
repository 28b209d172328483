#pragma once
// The online-invoice (NAV Online Számla) attributes of an article
// and of a receipt line: the code lists, the check of the three coded boxes
// when they are left (NAVErtekEllenorzes) and the line-nature list
// (NAVJellegValasztas). The article window (Text58, Text60, Text61) and the
// receipt window (Text91, Text93, Text94) call the same check.
#include <QString>
#include <QStringList>

class QComboBox;
class QLineEdit;

namespace polvex {

enum class NavKod {
    Atvallalas,          // NAVAtvallalas: the product-fee take-over code, compared as written
    Termekaram,          // NAVTermekaram: the product stream, upper-cased first
    VisszaigenylesRaktar // NAVVisszaigenylesRaktar: DEPOSIT or REFUND, upper-cased first
};

// The code lists of the published schema, in the order the messages name them.
const QStringList& NavKodok(NavKod kod);
// The refusal message of the box, and its title.
QString NavHibaUzenet(NavKod kod);
inline const QString NavHibaCim = QStringLiteral("FIGYELEM! KEZELŐI HIBA!");

// The test alone: the text as the box is to hold it (upper case for the stream
// and the operation; the take-over code unchanged, not trimmed) and whether it
// passes (empty, or one of the codes exactly).
struct NavVizsgalat {
    QString szoveg;
    bool elfogadva = false;
};
NavVizsgalat NavErtekVizsgalat(NavKod kod, const QString& szoveg);

// NAVErtekEllenorzes on leaving the box (after its colour has gone back, which
// the box's FokuszSzinezes does): the text is normalised in the box; a refused
// value gives the arrow pointer, a beep and the message with the critical icon
// and OK, and after it the box is emptied. True when the value passed.
bool NAVErtekEllenorzes(QLineEdit& doboz, NavKod kod);

// The line natures of `NAVJelleg`: the empty entry first, as the list shows them.
const QStringList& NavJellegek();
// Fills the article window's Combo1 with the four entries.
void NavJellegListaFeltoltes(QComboBox& lista);
// NAVJellegValasztas: the picked entry's text into the nature box (the empty
// entry empties it). The window calls it from the list's `activated` signal,
// which a pick with the mouse and a move with the arrow keys raise; text typed
// into the list's own field is not a pick.
void NAVJellegValasztas(const QComboBox& lista, int index, QLineEdit& doboz);
// Connects the list to the box as above (fills the list first when it is empty).
void NavJellegKotes(QComboBox& lista, QLineEdit& doboz);

// The article window's tool tips of the seven controls.
namespace navTippek {
inline const QString Text48 = QStringLiteral("Termékértékesítés, Szolgáltatás nyújtás, Nem besorolható");
inline const QString Check13 = QStringLiteral("NAV online adat: közvetített szolgáltatás");
inline const QString Check14 = QStringLiteral("NAV online adat: betétdíj jellegű");
inline const QString Text58 = QStringLiteral("NAV online adat: átvállalás kódja - 01, 02_aa, 02_ab, 02_b, 02_c, 02_d, 02_ea, 02_eb, 02_fa, 02_fb, 02_ga, 02_gb");
inline const QString Text59 = QStringLiteral("NAV online adat: átvállalás összege (HUF)");
inline const QString Text60 = QStringLiteral("NAV online adat: BATTERY, PACKAGING, OTHER_PETROL, ELECTRONIC, TIRE, COMMERCIAL, PLASTIC, OTHER_CHEMICAL, PAPER");
// Kept with its original spelling.
inline const QString Text61 = QStringLiteral("NAV online adat: DEPOSIT (raktárra vétel), REFUND (vviszaigénylés)");
} // namespace navTippek

} // namespace polvex
