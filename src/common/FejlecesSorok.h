#pragma once
#include <QList>
#include <QString>
#include <QStringList>

class QWidget;

namespace polvex {

// Rows of edit boxes, each column under a heading that names it: the heading
// labels are made here (named "Felirat_" and the column's first box), and
// every column is as wide as its heading or its boxes, whichever is wider,
// so that no heading runs into the next one.
struct FejlecesOszlop {
    QString felirat;    // the heading
    QStringList dobozok; // the boxes under it, left to right, by object name
};

struct FejlecesSor {
    int bal = 0;   // pixels in the holder
    int felso = 0; // the heading's top; the boxes stand under it
    QList<FejlecesOszlop> oszlopok;
};

// Lays the rows out in `keret`, which holds the boxes. Returns the right
// edge of the widest row.
int fejlecesSorok(QWidget& keret, const QList<FejlecesSor>& sorok);

} // namespace polvex
