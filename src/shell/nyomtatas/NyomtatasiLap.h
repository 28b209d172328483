#pragma once
#include "platform/print/Lap.h"

#include <QString>

namespace polvex {

// How the rows of a list page are numbered: row slot r (from 1), column c
// (from 1) is the label `Label` + (elso + oszlopok * (r - 1) + c - 1).
struct ListaRacs {
    int elso = 0;        // the label number of row 1, column 1
    int oszlopok = 0;    // labels a row
    int sorok = 0;       // row slots on the page (some may stay empty)
    QString kiadva;      // the issue-date label
    QString lapszam;     // the page-number label

    QString cimke(int sor, int oszlop) const
    {
        return QStringLiteral("Label%1").arg(elso + oszlopok * (sor - 1) + oszlop - 1);
    }
};

// A print page of PolvexW. Its answer is the program-wide value
// `NyomtatasMegszakitva`: loading the page sets it to 0 ("go on"), "Mégse"
// to 1 ("stop"); the filler reads it when the modal page has closed.
class NyomtatasiLap : public print::Lap {
    Q_OBJECT

public:
    NyomtatasiLap(print::LapTerv terv, ListaRacs racs = {});
    // The rows of a list page; empty (no columns) on the other pages.
    const ListaRacs& racs() const { return m_racs; }

protected:
    void lapBetoltve() override;
    void megszakitva() override;

private:
    ListaRacs m_racs;
};

} // namespace polvex
