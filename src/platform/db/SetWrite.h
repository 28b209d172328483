#pragma once
#include "platform/db/Database.h"

#include <QString>
#include <QVariantList>
#include <functional>
#include <vector>

namespace db {

// A write of a table's rows by one statement, where the rows' new values
// are the statement's own rather than values read here: a stock raised by a
// quantity ("x" = coalesce("x", 0) + ?), lines renamed by a condition, rows
// added from the program's values or from a query, a table's rows deleted.
// The one routine that such a write goes through, as every write of rows
// by their values goes through a Recordset.
struct SetWrite {
    enum class Kind { Add, Change, Delete };
    Kind kind = Kind::Change;
    // The table written, as the connection reaches it (a linked table by
    // its link's name).
    QString table;
    // Add: what follows "INSERT INTO <table>" ("(a, b) VALUES (?, ?)",
    // "(a, b) SELECT ..."); Change: the SET list ("a = ?, b = b + ?");
    // Delete: empty.
    QString text = {};
    // Change and Delete: the rows' condition on the table's columns, empty
    // for every row.
    QString where = {};
    QVariantList params = {}; // the values of text, then of where
    // Change and Delete: the rows meant by their keys (row ids), among those
    // the condition selects: each must be there, else nothing is written.
    std::vector<qint64> keys = {};
};

// A rule on the rows of a set-wise write (who may change which row, and
// into what): asked for each row written, inside the write transaction,
// with the row's key and its values as stored after the write (for a
// deletion the row as it was), in the table's column order. The empty text
// lets the write go on; any other refuses it: DbError Refused with that
// text, and nothing is written.
using SetRowRule = std::function<QString(SetWrite::Kind, qint64 key, const QVariantList& values)>;

// Carries out `w` in one write transaction of the table's file (joining an
// open one): first the rule of the connection (its write rule, Database::
// writeRefusal) is asked, then the statement runs and `rowRule` is asked of
// every row it wrote. A refusal is DbError Refused, a meant key that is not
// there (deleted meanwhile, or outside the condition) DbError RowDeleted;
// either leaves every row as it was. Values that the file refuses
// (DbError::isRefusedValue) undo the statement alone: a transaction of the
// caller goes on. The program's housekeeping writes
// (WriteRule.h) pass both rules. Returns the keys of the rows written, in
// the statement's order.
std::vector<qint64> writeSet(Database& db, const SetWrite& w, const SetRowRule& rowRule = {});

} // namespace db
