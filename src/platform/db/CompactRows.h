#pragma once
#include <QByteArray>
#include <QVariant>
#include <QVariantList>

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

namespace db {

class Statement;

// The rows of a query held whole but compactly, so that a result of
// hundreds of thousands of rows costs tens of bytes a row rather than a
// QVariant and a string a cell: each row is one record in large blocks, the
// kinds of its cells (two a byte, or a reference to a recent record of the
// block with the same kinds), then their values as SQLite gave them (a whole
// number in as few bytes as it needs, a real that is a whole number
// likewise, a date's text as a number of its day, a text with its length),
// and a text equal to one that a recent record of the block holds in the
// same column (a partner's name and address on each of its lines, a list in
// the order of its texts) a short reference back to it. The blocks grow
// without copying what they hold. A cell becomes a QVariant, as
// Statement::value gives it, only when it is asked for.
class CompactRows {
public:
    explicit CompactRows(int columns = 0) : m_columns(columns) {}

    int columns() const { return m_columns; }
    size_t size() const { return m_rows.size(); }
    bool empty() const { return m_rows.empty(); }

    // Reads every row of a statement that stands before its first step.
    static CompactRows read(Statement& st);
    // The same, each row at its own place: the statement's i-th row becomes
    // row `places[i]`, where `places` holds each of 0 .. n-1 once. A
    // statement that gives another number of rows than `places` is DbError
    // Query.
    static CompactRows read(Statement& st, const std::vector<std::uint32_t>& places);

    QVariant value(size_t row, int column) const;
    QVariantList row(size_t row) const;

private:
    // A text or a record's kinds that the block holds, while rows are read.
    struct Hely {
        std::int32_t hely = -1; // where its length (a record: the record) begins in the block; -1: none
        std::int32_t hossz = 0;
        std::uint32_t ujjlenyomat = 0; // a text's hash beyond its slot
    };
    static CompactRows read(Statement& st, const std::vector<std::uint32_t>* places);
    void start();
    std::uint64_t append(const Statement& st);
    // The row's record from `kezdet` on in the block `blokk`: false when a
    // reference would lead out of the block (it then goes into a new one).
    void encode(const Statement& st, qsizetype kezdet);
    bool same(const Hely& h, std::uint32_t ujjlenyomat, const char* p, int n) const;
    const char* cell(size_t row, int column, int& kind, const char*& rekord) const;
    static QVariant decode(const char*& p, int kind, const char* rekord);

    int m_columns = 0;
    std::deque<std::uint64_t> m_rows;  // each row's record: its block (high half) and place
    std::vector<QByteArray> m_blocks;
    // While rows are read: the texts met in each text column of the block,
    // by their hash (each slot the last text of its hash), and the records
    // whose kinds stand in them.
    std::vector<std::vector<Hely>> m_szovegek;
    std::vector<Hely> m_fajtak;
    std::string m_rekord;              // the row being stored: its kinds
    std::string m_ertekek;             // and its values
    std::vector<std::pair<Hely*, qsizetype>> m_uj; // its texts' slots, each text's place among the values
};

} // namespace db
