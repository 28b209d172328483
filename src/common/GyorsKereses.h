#pragma once
#include <QString>
#include <QStringList>
#include <functional>

class QLineEdit;
class QWidget;
namespace forms { class DataControl; }

namespace polvex {

// GyorsKereses: quick find while typing. On every change of a small unbound
// box the list's first row (in its current order) whose column begins with
// the box's text becomes current. The member first empties the other boxes
// it names (silently: their own handlers do not run); an
// empty box does nothing; no match is silent and the list stays where it was.
struct GyorsKeresesTag {
    enum class Mod {
        Elotag,     // the column begins with the text (a pattern: "*" and "?" keep their meaning)
        ElsoSorrol, // the same, acting only while the list has rows and putting it on its first row first
        PontosSzam  // the column equals the typed whole number; "", "*" and 0 do nothing, other text finds nothing
    };
    QString doboz;         // the box
    QString oszlop;        // the column searched
    QStringList uritendo;  // the boxes emptied first
    Mod mod = Mod::Elotag;
};

namespace gyorskereses {
using G = GyorsKeresesTag;
// article window
inline const G CikkszamformText32{QStringLiteral("Text32"), QStringLiteral("cikkszám"), {}};
inline const G CikkszamformText33{QStringLiteral("Text33"), QStringLiteral("megnevezés"), {}};
inline const G CikkszamformText34{QStringLiteral("Text34"), QStringLiteral("ARUKOD"),
                                  {QStringLiteral("Text32"), QStringLiteral("Text33")}};
} // namespace gyorskereses

enum class GyorsKeresesEredmeny {
    Semmi,       // an empty box (or a text the member ignores): nothing happened
    Talalt,      // the match is the current row
    NincsTalalat // the list stands where it stood (or on its first row, ElsoSorrol)
};

// The change handler of a member's box in `ablak`. A box the member names
// and the window lacks is a fault of the program (forms::HianyzoVezerlo).
GyorsKeresesEredmeny GyorsKereses(QWidget& ablak, forms::DataControl& lista, const GyorsKeresesTag& tag);

// Connects the member's box to its handler, its boxes found once, here (a
// window binds its members as it is built); `utana` (optional) runs after
// each search with its result, for what a window does besides (its pictures,
// a remembered position).
void GyorsKeresesBekotes(QWidget& ablak, forms::DataControl& lista, const GyorsKeresesTag& tag,
                         std::function<void(GyorsKeresesEredmeny)> utana = {});

// The two lamps beside a picker's search box after a search: the green one
// for a match; the red one, with a beep, for none. An empty list puts both
// out and empties the box.
void GyorsKeresesLampak(QWidget* piros, QWidget* zold, QLineEdit* doboz, GyorsKeresesEredmeny eredmeny, int sorok);

} // namespace polvex
