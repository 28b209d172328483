#pragma once
#include <QHash>
#include <QString>
#include <QStringList>

namespace polvex {

// The fields that make a row of each table that row: the article number,
// the partner's record number, the order number, a line's identifier (made
// from the date and the clock when the line is added). A
// window's store into its row, or its deletion, compares them with what the
// window read, besides what it changes: another row at the row's id, or the
// row made another one meanwhile, counts as the row deleted, and nothing is
// written (db::setIdentityFields). A table with no such field (the issue
// lines, the parameters record), a row whose field is still empty, or one
// whose field other rows share (kozosKulcsuTablak), relies on the row-id
// guard, and where a file lacks it, on every field the window read
// (db::Recordset); so do the users, whose name the user administration
// changes as any other field (another workstation's new name for the row is
// its lock case).
const QHash<QString, QStringList>& sorKulcsMezok();
// The tables whose key is shared by several rows: a work sheet's number,
// which each of its up to four lines carries. A line is that line by its
// sheet's number together with its own fields as read: where a file lacks
// the row-id guard, another line of the same sheet at its id is another row.
const QStringList& kozosKulcsuTablak();

} // namespace polvex
