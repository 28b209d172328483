#pragma once
// The columns of the fresh database files as their own text declares them
// (read from the files the build makes from schema/): whether a column holds
// numbers, and the greatest length its CHECK lets into a text. What the
// program's table of field rules is held to, since it does not come from it.
#include <QHash>
#include <QString>
#include <QStringList>

namespace testing {

struct FrissOszlop {
    QString fajl;
    bool szam = false;  // a number's column (REAL, INTEGER)
    int szelesseg = -1; // the greatest length its CHECK lets in; -1: none
};

// The column of a table, without regard to case; nullptr when no fresh file
// has it.
const FrissOszlop* frissOszlop(const QString& tabla, const QString& oszlop);
// The columns of a table, in their order; empty when no fresh file has it.
QStringList frissOszlopai(const QString& tabla);
// The fresh file that holds a table; empty when none does.
QString frissFajlja(const QString& tabla);

} // namespace testing
