#pragma once
#include "platform/db/Value.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <memory>

namespace db {

// A find criteria in the dialect of the original engine, evaluated in C++ over
// the rows of a recordset: comparisons of columns with literals or columns
// (=, <>, <, >, <=, >=), LIKE with its patterns, IS [NOT] NULL, BETWEEN,
// AND, OR, NOT and parentheses. Columns are bare names or [bracketed names];
// literals are 'text' or "text" (the quote doubled inside), numbers,
// #MM/DD/YYYY# dates, True, False and Null. Text compares as the collation of
// the files does: Hungarian, case-insensitive.
//
// A criteria that cannot be parsed is DbError Query; a malformed LIKE pattern
// only matches nothing.
class Criteria {
public:
    struct Node;

    static Criteria parse(const QString& text);

    // Criteria built by code, for values typed by the user.
    static Criteria like(const QString& column, const QString& pattern);
    static Criteria equals(const QString& column, const QVariant& value);

    Criteria();
    ~Criteria();
    Criteria(const Criteria&);
    Criteria& operator=(const Criteria&);

    QStringList columns() const; // the column names it reads
    // True when the row matches; `value(column)` gives the row's value.
    bool matches(const std::function<QVariant(const QString&)>& value) const;

    // The criteria as an SQL condition, its values as parameters, when SQL
    // says exactly what matches() says of every row (Null included): text
    // columns against texts (the collation HU, the registered LIKE), number
    // columns against numbers, date columns against dates, IS NULL, AND, OR,
    // NOT. False when it cannot. `column` gives the quoted SQL name and the
    // kind of a column that columns() names.
    using SqlColumn = std::pair<QString, ColumnKind>;
    bool toSql(const std::function<SqlColumn(const QString&)>& column, QString* sql, QVariantList* params) const;

private:
    std::shared_ptr<const Node> m_root;
};

// Compares two values as the engine's criteria and sort do: numbers
// numerically, texts by the Hungarian collation, dates by date. Returns
// <0, 0, >0; `comparable` false when one is Null or they cannot be compared.
int compareValues(const QVariant& a, const QVariant& b, bool* comparable);

} // namespace db
