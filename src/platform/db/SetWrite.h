#pragma once
#include "platform/db/Database.h"
#include "platform/db/Statement.h"

#include <QString>
#include <QVariantList>
#include <memory>
#include <vector>

namespace db {

class StoredValues;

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
    // The values come from outside the program (an import's rows): each is
    // held as if it had been typed (FieldRule.h: StoredValues::Origin).
    bool fromOutside = false;
};

// Carries out `w` in one write transaction of the table's file (joining an
// open one), once the rule of the connection (its write rule, Database::
// writeRefusal) lets it, before any lock is waited for. A refusal is
// DbError Refused, a meant key that is not there (deleted meanwhile, or
// outside the condition) DbError RowDeleted; either leaves every row as it
// was, and the second dooms a transaction of the caller. Values that the
// file refuses (DbError::isRefusedValue) undo the statement alone: a
// transaction of the caller goes on. The program's housekeeping writes
// (WriteRule.h) pass the rule. Returns the keys of the rows written, in the
// statement's order.
std::vector<qint64> writeSet(Database& db, const SetWrite& w);

// One write run many times with values of its own (an import's rows):
// prepared once, its statement bound and stepped for each run. Each run is
// what writeSet() does with `w` and the run's values.
class SetWriter {
public:
    SetWriter(Database& db, SetWrite w); // w.params: none, each run gives its own
    ~SetWriter();
    SetWriter(const SetWriter&) = delete;
    SetWriter& operator=(const SetWriter&) = delete;

    std::vector<qint64> run(const QVariantList& params);
    // The same with values to bind, among them values of a row read from
    // a file, bound as they stand where the store's check leaves them so.
    std::vector<qint64> run(Params params);

private:
    Database& m_db;
    SetWrite m_w;
    std::unique_ptr<StoredValues> m_values;
    std::unique_ptr<Statement> m_st;
};

} // namespace db
