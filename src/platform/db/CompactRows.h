#pragma once
#include <QByteArray>
#include <QVariant>
#include <QVariantList>

#include <cstdint>
#include <deque>
#include <vector>

namespace db {

class Statement;

// The rows of a query held whole but compactly, so that a result of
// hundreds of thousands of rows costs tens of bytes a row rather than a
// QVariant and a string a cell: each row is one record in large blocks, the
// kinds of its cells (two a byte), then their values as SQLite gave them (a
// whole number in as few bytes as it needs, a real that is a whole number
// likewise, a date's text as a number of its day, a text with its length),
// and a text equal to the one the row before holds in the same column (a
// list in the order of its texts repeats most of them) a short reference
// back to it. The blocks grow without copying what they hold. A
// cell becomes a QVariant, as Statement::value gives it, only when it is
// asked for.
class CompactRows {
public:
    explicit CompactRows(int columns = 0) : m_columns(columns) {}

    int columns() const { return m_columns; }
    size_t size() const { return m_rows.size(); }
    bool empty() const { return m_rows.empty(); }

    // Reads every row of a statement that stands before its first step.
    static CompactRows read(Statement& st);

    QVariant value(size_t row, int column) const;
    QVariantList row(size_t row) const;

private:
    struct Elozo { // the text the row before holds in a column
        int blokk = -1;
        qsizetype hely = 0; // where its length stands in the block
        const char* adat = nullptr;
        int hossz = 0;
    };
    void append(const Statement& st);
    void encode(const Statement& st, QByteArray& rekord, int blokk, qsizetype kezdet, std::vector<Elozo>& elozok) const;
    const char* cell(size_t row, int column, int& kind) const;
    static QVariant decode(const char*& p, int kind);

    int m_columns = 0;
    std::deque<std::uint64_t> m_rows;  // each row's record: its block (high half) and place
    std::vector<QByteArray> m_blocks;
    std::vector<Elozo> m_elozok;
    QByteArray m_rekord;               // the row being stored
};

} // namespace db
