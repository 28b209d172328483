#pragma once
#include "platform/desktop/Prompts.h"

#include <QString>
#include <QStringList>
#include <functional>

namespace db { class Recordset; }
namespace forms { class Ablak; class DataControl; }

namespace polvex {

class NyomtatasiLap;

// One paged list: the window that prints, its list, the print page and how
// a row and a page title are written. The article list, the partner lists
// and the summaries are its members.
struct LaponkentiLista {
    forms::Ablak* ablak = nullptr;        // the window that prints; it opens the pages
    forms::DataControl* lista = nullptr;  // the list as the window shows it
    NyomtatasiLap* lap = nullptr;         // a list page
    // The cells of the list's current row, in column order.
    std::function<QStringList(const db::Recordset&)> sor;
    // The title of page n; none: the title is fixed in the page.
    std::function<QString(int lapszam)> cim;
    // The empty list's message: its title and icon.
    QString uresCim = QStringLiteral("FIGYELEM!");
    desktop::Prompts::Icon uresIkon = desktop::Prompts::Icon::Information;
    // Item lists start from their first row; the others from the current row.
    bool elsoSortol = false;
    // The row slot where the list's rows begin on every page; the slots above
    // it belong to the page (the goods owner's row of his stock page).
    int elsoHely = 1;
    // The cells of row 1 of the first page, above the list's rows; none: the
    // row is left to the list.
    std::function<QStringList()> fejSor;
    // Runs on the last page before it is shown (its foot line: a total).
    std::function<void()> utolsoLap;
    // An empty list still prints its one page (a header with no rows) instead
    // of the "Nincs nyomtatandó adat!" message.
    bool uresLap = false;
    // A list that stands past its last row has nothing to print either: the
    // message, no page (the customer list of the customer summary). Else it
    // prints one page without rows.
    bool vegenUres = false;
    // A full page is shown before the list moves on, so that "Mégse" leaves
    // the list on the last row printed (the goods-owner stock print). Else
    // it stands on the row the next page would have begun with.
    bool megallasUtolsoSoron = false;
};

// The rows a page holds; the slots below them stay empty.
constexpr int kLaponkentiSorok = 22;

// Prints the list page after page, 22 rows a page (from the member's first
// slot), from its current row to its end; each page is shown modally and
// "Mégse" stops the run. A last page follows even when the rows fill whole
// pages exactly. Afterwards a list that stands past its end stands on its
// last row.
void LaponkentiNyomtatas(const LaponkentiLista& tag);

// Prepares the page for page number `lapszam`: its title (where the member
// sets one), every row label emptied, the issue date and the page number.
void LapAlaphelyzet(const LaponkentiLista& tag, int lapszam);

} // namespace polvex
