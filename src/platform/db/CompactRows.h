#pragma once
#include <QByteArray>
#include <QVariant>
#include <QVariantList>

#include <cstdint>
#include <deque>
#include <vector>

namespace db {

class Statement;

// The rows of a query held whole but compactly: each cell as SQLite gave it
// (its type and its number, or the place of its bytes), texts and blobs in
// large blocks, each with its length before it; so a result of hundreds of
// thousands of rows costs a few bytes a cell rather than a QVariant and a
// string each, and grows without copying what it holds. A cell becomes a
// QVariant, as Statement::value gives it, only when it is asked for.
class CompactRows {
public:
    explicit CompactRows(int columns = 0) : m_columns(columns) {}

    int columns() const { return m_columns; }
    size_t size() const { return m_rows; }
    bool empty() const { return m_rows == 0; }

    // Reads every row of a statement that stands before its first step.
    static CompactRows read(Statement& st);

    QVariant value(size_t row, int column) const;
    QVariantList row(size_t row) const;

private:
    void append(const Statement& st);
    std::int64_t store(const char* bytes, int length);

    int m_columns = 0;
    size_t m_rows = 0;
    std::deque<std::uint8_t> m_types;     // SQLITE_INTEGER ... SQLITE_NULL, row by row
    std::deque<std::int64_t> m_numbers;   // the integer, the double's bits, or the bytes' place
    std::vector<QByteArray> m_blocks;     // the texts and blobs
};

} // namespace db
