#pragma once
#include "platform/db/CompactRows.h"
#include "platform/db/Criteria.h"
#include "platform/db/Database.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <memory>
#include <vector>

namespace db {

class Statement;

struct SortKey {
    QString column;
    bool descending = false;
};

// What a recordset reads: a table, or a query on one table (a condition that
// the code writes, with bound values, and a sort by columns of the table).
struct Source {
    QString table;
    QString where = {};          // SQL condition on the table's columns, "?" for values
    QVariantList params = {};    // the values of the condition
    QList<SortKey> orderBy = {}; // empty: the stored order
};

// A recordset as the windows use it.
//
// Over a table (a dynaset): the rows' keys are read in the source's order when
// it opens and at each requery; the current row's values are read when it
// becomes current, so another workstation's change shows. Rows added here are
// appended to the list until the next requery. The position may stand before
// the first row (BOF) or past the last (EOF).
//
// Over any other query (a snapshot): the rows are fetched whole when it opens,
// and it cannot be changed.
class Recordset {
public:
    enum class EditMode { None, Edit, Add };
    using Bookmark = qint64;

    Recordset(std::shared_ptr<Database> db, const Source& source);
    Recordset(std::shared_ptr<Database> db, const QString& table); // the whole table
    static std::unique_ptr<Recordset> snapshot(std::shared_ptr<Database> db, const QString& sql,
                                               const QVariantList& params = {});
    ~Recordset();
    Recordset(const Recordset&) = delete;
    Recordset& operator=(const Recordset&) = delete;

    Database& database() const { return *m_db; }
    std::shared_ptr<Database> databasePtr() const { return m_db; }
    bool isSnapshot() const { return m_snapshot; }
    const Source& source() const { return m_source; }

    // Fields
    int fieldCount() const { return int(m_columns.size()); }
    QString fieldName(int i) const { return m_columns.at(i).name; }
    ColumnKind fieldKind(int i) const { return m_columns.at(i).kind; }
    int fieldIndex(const QString& name) const; // -1 when there is no such field
    QStringList fieldNames() const;

    // The current row (or the edit buffer while editing). DbError NoCurrentRow
    // at BOF/EOF, RowDeleted on a deleted row.
    QVariant value(int field) const;
    QVariant value(const QString& field) const;
    QVariant operator[](const QString& field) const { return value(field); }
    bool hasCurrentRow() const;

    // Navigation
    bool bof() const { return m_pos < 0 || rowCount() == 0; }
    bool eof() const { return m_pos >= rowCount() || rowCount() == 0; }
    int recordCount() const { return rowCount(); }
    int absolutePosition() const { return hasCurrentRow() ? m_pos : -1; }
    void setAbsolutePosition(int pos);
    void moveFirst();
    void moveLast();
    void moveNext();
    void movePrevious();
    // Re-reads the current row's values (another workstation's change shows).
    void refreshCurrent();

    // Bookmarks: the row's key. Moving to a row deleted meanwhile is
    // DbError RowDeleted and leaves the position as it was.
    Bookmark bookmark() const;
    void setBookmark(Bookmark b);
    Bookmark lastModified() const { return m_lastModified; }

    // Changes
    EditMode editMode() const { return m_editMode; }
    void addNew();
    void edit();
    void setValue(const QString& field, const QVariant& value);
    void setValue(int field, const QVariant& value);
    // Stores the edit buffer: only the fields set since addNew/edit are
    // written. After addNew the new row is appended and the position stays
    // where it was (lastModified() finds it). A failure leaves the stored row
    // as it was and the buffer in place (DbError WriteFailed or RowDeleted).
    void update();
    void cancelUpdate();
    // Adds a row (EditMode::Add) or changes the current one (EditMode::Edit)
    // with the values that `fill` sets, and stores it. A failure drops the
    // edit buffer, leaves the stored data as it was and is thrown (DbError).
    void writeRow(EditMode mode, const std::function<void(Recordset&)>& fill);
    // Deletes the current row; the position then stands on the deleted row
    // until it moves.
    void deleteCurrent();
    // Deletes every row of the list that still exists, in one write
    // transaction of a few statements: all of them or, on a DbError, none.
    // The list is then empty (BOF and EOF). Returns the rows deleted.
    int deleteAll();
    // Changes every row of the list that still exists, in one write
    // transaction: `fill` gets the values of the fields `read` of a row, read
    // inside the transaction, and gives the values of the fields `write`
    // (converted as setValue converts them). All rows or, on a DbError (a
    // lock, a refused value), none are changed; the position stays. Returns
    // the rows changed.
    int updateAll(const QStringList& read, const QStringList& write,
                  const std::function<QVariantList(const QVariantList&)>& fill);

    // Writes one field of the rows given by their keys, each with its own
    // value (converted as setValue converts it), in one write transaction:
    // all of them or, on a DbError, none; a row deleted meanwhile is passed
    // over. The position stays. Returns the rows written.
    int writeField(const QString& field, const std::vector<std::pair<Bookmark, QVariant>>& values);

    // A rule of the program on the rows of this recordset (who may change
    // which row, and into what): asked inside the write transaction before a
    // row is added, changed or deleted here (one by one, or over the list),
    // with the row as stored (empty when added) and the row as it would be
    // stored (empty when deleted). The empty text lets the write go on; any
    // other refuses it: DbError Refused with that text, and nothing is
    // written. The program's housekeeping writes (WriteRule.h) pass it.
    struct RowChange {
        EditMode mode = EditMode::None; // Add, Edit, or None for a deletion
        Bookmark key = 0;               // the row's bookmark (none for a row being added)
        QVariantList stored;
        QVariantList values;
    };
    using RowRule = std::function<QString(const Recordset&, const RowChange&)>;
    void setRowRule(RowRule rule) { m_rowRule = std::move(rule); }

    // Re-reads the list of rows, optionally from a new source; positions on the first row.
    void requery();
    void setSource(const Source& source);

    // Finds by a criteria, from the first/last row or from the current one;
    // true when found (the row becomes current), false leaves the position.
    bool findFirst(const Criteria& c);
    bool findNext(const Criteria& c);
    bool findLast(const Criteria& c);
    bool findPrevious(const Criteria& c);
    bool findFirst(const QString& criteria) { return findFirst(Criteria::parse(criteria)); }
    bool findNext(const QString& criteria) { return findNext(Criteria::parse(criteria)); }
    bool findLast(const QString& criteria) { return findLast(Criteria::parse(criteria)); }
    bool findPrevious(const QString& criteria) { return findPrevious(Criteria::parse(criteria)); }

    // The values of a column for all rows in the list's order (one query),
    // for grids and list boxes that show a whole column.
    QVariantList columnValues(const QString& field) const;
    // The values of a row at a position, read without moving (for grids).
    QVariantList rowValues(int pos) const;
    // The values of the rows from a position on (at most `count`), read
    // together in one statement without moving; a row deleted meanwhile
    // gives an empty list.
    QList<QVariantList> rowValues(int pos, int count) const;

private:
    Recordset() = default;
    int rowCount() const { return m_snapshot ? int(m_rows.size()) : int(m_keys.size()); }
    void openTable();
    void loadCurrent();
    QVariantList readRow(Bookmark key) const;
    void requireNoEdit() const;
    bool find(const Criteria& c, int from, int step);
    bool findBySql(const QString& sql, const QVariantList& params, int from, int step);
    QString selectList() const;
    QString orderClause() const;

    std::shared_ptr<Database> m_db;
    Source m_source;
    bool m_snapshot = false;
    QString m_qualified;
    QList<Column> m_columns;
    std::vector<Bookmark> m_keys;       // dynaset
    CompactRows m_rows;                 // snapshot
    int m_pos = -1;
    bool m_currentDeleted = false;      // the current row was deleted
    mutable QVariantList m_current;     // values of the current row (unless from the block)
    mutable bool m_currentLoaded = false;
    EditMode m_editMode = EditMode::None;
    QVariantList m_buffer;
    std::vector<bool> m_changed;
    Bookmark m_lastModified = 0;
    mutable std::unique_ptr<Statement> m_rowStatement; // reads one row by key

    // Read-ahead for walks: moving to the next or previous row reuses the
    // values of a block of rows read together, for a short while only, so
    // that a loop over the rows does not lock the file once per row while a
    // row shown to the user is always read fresh. A block holds only the
    // fields asked for so far, as SQLite gave them; a value becomes a
    // QVariant when it is asked for. A field not in the block is read with
    // the whole row, and the next blocks hold it too.
    struct Cella {
        int tipus = 0;     // SQLITE_INTEGER ... SQLITE_NULL
        qint64 egesz = 0;  // the integer, or the offset of the bytes
        double valos = 0;
        int hossz = 0;     // the length of the bytes
    };
    struct Blokk {
        std::vector<int> mezok;        // the fields read, in the order of the cells
        std::vector<int> helye;        // field -> its cell in a row, -1 when not read
        QHash<Bookmark, int> sorok;    // key -> row of the block
        std::vector<Cella> cellak;     // row by row
        QByteArray bajtok;             // the texts and blobs
        qint64 olvasva = 0;            // when it was read (msecs of the clock)
    };
    // A snapshot's rows read whole, and a row or a value of them, its date
    // and time columns by their kind.
    void snapshotRead();
    QVariantList snapshotRow(int row) const;
    QVariant snapshotValue(int row, int field) const;
    void loadAhead(int step);
    void dropAhead() { m_ahead.sorok.clear(); m_fromBlock = -1; }
    QVariant blockValue(int row, int field) const;
    void readBlock(int step);
    Blokk m_ahead;
    mutable int m_fromBlock = -1;              // the current row's row in the block, or -1
    mutable std::vector<bool> m_used;          // the fields asked for since the rows were read
    mutable bool m_usedGrew = false;           // a field asked for that the block does not hold

    // The keys that a criteria said in SQL matched, kept while the file is
    // as it was when they were read.
    struct Talalatok {
        QString sql;
        QVariantList params;
        qint64 allapot = -1;
        std::vector<Bookmark> kulcsok; // sorted
    };
    Talalatok m_talalatok;
    qint64 dataState() const;
    QString m_schema;
    RowRule m_rowRule;
    void askRowRule(const RowChange& change) const;
};

} // namespace db
