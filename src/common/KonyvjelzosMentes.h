#pragma once
#include "platform/desktop/Prompts.h"

#include <QString>
#include <functional>

namespace forms { class DataControl; }

namespace polvex {

// KonyvjelzosMentes: a save command that stores the typed values of the
// current row by leaving the row and returning to it. Before and past the
// list's rows it goes to the last row; then it remembers the row, stores
// its pending edits, goes to the last and the first row, and returns to the
// remembered row; when that row is gone, a beep and the last row. Typed
// values that cannot be stored (another workstation's lock, a refused
// value) are reported by the window's store-failure message, stay in the
// boxes, and the list stays on the row.
//
// What a member does with an empty list differs; its own steps before and
// after the save are the window's.
struct KonyvjelzosMentesTag {
    enum class UresListan {
        Semmi,         // nothing is stored
        UresSor,       // an empty row is added and stored at once, failures ignored, and becomes current
        UjAdat,        // the window's new-row command runs instead
        Uzenet,        // a message; the command stops
        Kerdes,        // a question: Yes runs the new-row command, No leaves the window
        UzenetKilepes  // a message, then the window is left
    };
    QString ablak;
    QString parancs;  // the command's caption
    QString lista;    // the data control
    UresListan uresListan = UresListan::Semmi;
    QString uresSzoveg = {}; // the message or question of an empty list
    QString uresCim = {};
    desktop::Prompts::Icon uresIkon = desktop::Prompts::Icon::Warning;
    bool utolsoUtanIsUres = false; // a list standing past its last row counts as empty
};

namespace konyvjelzos {
using K = KonyvjelzosMentesTag;
inline const K Cikkszamform{QStringLiteral("cikkszamform"), QStringLiteral("ok"), QStringLiteral("Cikkszam"),
                            K::UresListan::UresSor};
} // namespace konyvjelzos

enum class MentesEredmeny {
    Mentve,     // the row's edits are stored and the list is back on it (or on the last row)
    UresLista,  // the list was empty: the member's empty-list step ran
    Sikertelen  // the typed values could not be stored; the list stays on the row
};

// The window's commands that an empty list may run.
struct KonyvjelzosLepesek {
    std::function<void()> ujAdat;  // the new-row command
    std::function<void()> kilepes; // the exit routine
};

MentesEredmeny KonyvjelzosMentes(const KonyvjelzosMentesTag& tag, forms::DataControl& lista,
                                 const KonyvjelzosLepesek& lepesek = {});

} // namespace polvex
