#pragma once
#include "platform/db/Database.h"

#include <QByteArray>
#include <QHash>
#include <QVariant>
#include <functional>
#include <vector>

namespace db {

// The rows ahead of a walk, read together in one statement: moving on to the
// next or previous row takes its values from here for a short while only
// (kAheadMs on the program clock), so that a loop over the rows does not lock
// the file once per row. A block holds only the fields asked for so far, as
// SQLite gave them; a value becomes a QVariant when it is asked for. A row
// that becomes current in bound boxes never comes from here (the data control
// reads it fresh).
class ReadAhead {
public:
    static constexpr qint64 kAheadMs = 100; // how long a block serves
    static constexpr int kRows = 256;       // rows read together

    // The program clock, milliseconds since the epoch: the program's clock
    // service sets it to its own (tests fix it there); empty, the system's.
    using Clock = std::function<qint64()>;
    static void setClock(Clock clock);

    // Reads the rows `keys` of the table `qualified` in the file `schema`:
    // the fields of `columns` that `fields` marks.
    void read(const Database& db, const QString& schema, const QString& qualified, const QList<Column>& columns,
              const std::vector<bool>& fields, const std::vector<qint64>& keys);
    void clear();
    // The row of `key` in the block, or -1: not read, gone meanwhile, or in
    // a block older than kAheadMs.
    int find(qint64 key) const;
    bool holds(int field) const { return m_helye.at(size_t(field)) >= 0; }
    QVariant value(int row, int field) const;
    // The file's data version when the block was read (Recordset's check of
    // what another workstation changed since).
    qint64 version() const { return m_version; }

private:
    struct Cella {
        int tipus = 0;     // SQLITE_INTEGER ... SQLITE_NULL
        qint64 egesz = 0;  // the integer, or the offset of the bytes
        double valos = 0;
        int hossz = 0;     // the length of the bytes
    };
    QList<ColumnKind> m_kinds;     // every field's kind
    std::vector<int> m_mezok;      // the fields read, in the order of the cells
    std::vector<int> m_helye;      // field -> its cell in a row, -1 when not read
    QHash<qint64, int> m_sorok;    // key -> row of the block
    std::vector<Cella> m_cellak;   // row by row
    QByteArray m_bajtok;           // the texts and blobs
    qint64 m_olvasva = 0;          // when it was read (msecs of the program clock)
    qint64 m_version = -1;
};

} // namespace db
