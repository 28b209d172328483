#pragma once
// A picture of a data folder: every row of every table of every database
// file in it, as text, to compare before and after the steps of a test.
#include <QMap>
#include <QString>
#include <QStringList>

namespace testing {

// "file/table" -> its rows in stored order (rowid first), and "file/" -> its
// schema. The audit log's rows and the links a start makes are left out.
using AdatKep = QMap<QString, QStringList>;

AdatKep adatKep(const QString& mappa);

// The first difference of two pictures, or empty.
QString kepElteres(const AdatKep& elotte, const AdatKep& utana);

} // namespace testing
