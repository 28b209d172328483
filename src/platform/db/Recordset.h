#pragma once
#include "platform/db/CompactRows.h"
#include "platform/db/Criteria.h"
#include "platform/db/Database.h"
#include "platform/db/ReadAhead.h"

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
// becomes current, so another workstation's change shows (a walk with
// moveNext and movePrevious takes them from a block read ahead, at most
// ReadAhead::kAheadMs old). Rows added here are appended to the list until
// the next requery. The position may stand before the first row (BOF) or past
// the last (EOF).
//
// A write changes only the row this recordset read (row ids are never handed
// out twice, RowIds.h): a row deleted meanwhile is DbError RowDeleted, and so
// is one whose identity (the fields that make a row of its table that row,
// setIdentityFields) no longer holds in the file what was seen here: another
// row at its id, on a file without the row-id guard, or the row made
// another one. Where the file lacks the guard and the table has no such
// field (or the row's are still empty, or other rows share them), every
// field read is the row's identity. A store into the current row whose changed fields, or the
// fields the window's computation took from it (compareAlso), no longer hold
// in the file the values seen here (another workstation stored others since)
// is DbError RowChanged; the same for a deletion of the current row. Nothing
// is then written. The values seen are those the row had when it became
// current (or was read again, refreshCurrent), with what this recordset's
// own stores wrote into it since; this connection's own writes never count
// as another's.
//
// Over any other query (a snapshot): the rows are fetched whole when it opens,
// and it cannot be changed.
// The fields that make a row of a table that row (its identifier or key),
// by table name (compared without regard to case), as the program declares
// them for every recordset over the table: a store into the current row or
// its deletion compares them with what was seen, besides what it changes.
// A field that a table lacks is passed over. In the tables of `sharedBy`
// several rows carry the same identity (the lines of one sheet its number):
// there, where the file lacks the guard, every field read makes the row that
// row, as in a table without identity fields.
void setIdentityFields(const QHash<QString, QStringList>& byTable, const QStringList& sharedBy = {});

class Recordset {
public:
    enum class EditMode { None, Edit, Add };
    using Bookmark = qint64;

    Recordset(std::shared_ptr<Database> db, const Source& source);
    Recordset(std::shared_ptr<Database> db, const QString& table); // the whole table
    static std::unique_ptr<Recordset> snapshot(std::shared_ptr<Database> db, const QString& sql,
                                               const QVariantList& params = {});
    // The lines of one table that `source` selects, in its order (the
    // stored order among equals), as a snapshot: the given columns (every
    // column when empty), fetched whole as one statement with that order
    // would give them, from one state of the file.
    static std::unique_ptr<Recordset> snapshot(std::shared_ptr<Database> db, const Source& source,
                                               const QStringList& columns = {});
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
    // Re-reads the current row's values (another workstation's change
    // shows), the row as this recordset read it for its next store included.
    void refreshCurrent();
    // A field's value of the current row as the user saw it elsewhere (a
    // grid's cell, read before the row became current): a store that changes
    // the field is refused (RowChanged) when the file no longer holds it.
    void setSeenValue(int field, const QVariant& value);
    // Fields of the current row that the window's own computation reads
    // (a posting's goods code and name): a store into the row, or its
    // deletion, is refused (RowChanged) when the file no longer holds what
    // was seen of them, as for the fields it changes.
    void compareAlso(const QStringList& fields);

    // Bookmarks: the row's key. Moving to a row deleted meanwhile is
    // DbError RowDeleted and leaves the position as it was.
    Bookmark bookmark() const;
    void setBookmark(Bookmark b);
    Bookmark lastModified() const { return m_lastModified; }
    // The rows that left the list as they were current: deleted here, or
    // found deleted meanwhile (an edit or a store met no row, or another
    // row, at the id). None is this list's again, whatever stands at its
    // id now or later.
    const QList<Bookmark>& rowsGone() const { return m_gone; }

    // Changes
    EditMode editMode() const { return m_editMode; }
    void addNew();
    void edit();
    void setValue(const QString& field, const QVariant& value);
    void setValue(int field, const QVariant& value);
    // Stores the edit buffer: only the fields set since addNew/edit are
    // written. After addNew the new row is appended and the position stays
    // where it was (lastModified() finds it). A failure leaves the stored row
    // as it was and the buffer in place (DbError WriteFailed, RowDeleted or
    // RowChanged); a row found gone (RowDeleted, here and at edit()) leaves
    // the list, the position standing on it as after its deletion.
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
    // written. The program's housekeeping writes (WriteRule.h) pass it. Every
    // write of the recordset goes through one routine that asks it.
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
    // The bookmarks of the list's rows in its order (a dynaset's row keys;
    // none for a snapshot), for a statement over the listed rows.
    const std::vector<Bookmark>& bookmarks() const { return m_keys; }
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
    void loadAhead(int step);
    void dropAhead() { m_ahead.clear(); m_fromBlock = -1; }
    // The current row as read from the file at `version`: shown, and what a
    // store into it compares with.
    void setCurrent(const QVariantList& row, qint64 version) const;
    // The row read fresh, with the file's data version as it was read.
    QVariantList readRow(Bookmark key, qint64* version = nullptr) const;
    // The rows of `keys` from `from` on (at most `count`) by key, read in one
    // statement: the values of `fields` in their order (every field when
    // null), and the file's data version as readRow reads it when asked
    // for; a row deleted meanwhile is missing.
    QHash<Bookmark, QVariantList> readRows(const std::vector<Bookmark>& keys, size_t from, size_t count,
                                           const QList<int>* fields = nullptr, qint64* version = nullptr) const;
    // What a method asks of the recordset before it runs, else DbError.
    enum Need : unsigned {
        Writable = 1,   // a dynaset of a file that may be written (ReadOnly)
        NoEdit = 2,     // no addNew or edit waiting for update (Query)
        CurrentRow = 4, // a current row, not deleted (NoCurrentRow, RowDeleted)
    };
    void require(unsigned needs) const;
    bool find(const Criteria& c, int from, int step);
    bool findBySql(const QString& sql, const QVariantList& params, int from, int step);
    QString selectList() const;
    QList<int> fieldIndexes(const QStringList& names) const; // DbError Query for an unknown name
    // A snapshot's rows read whole, and a row or a value of them, its date
    // and time columns by their kind.
    void snapshotRead();
    QVariantList snapshotRow(int row) const;
    QVariant snapshotValue(int row, int field) const;

    // Every change of rows, as write() carries it out.
    struct Write {
        EditMode mode = EditMode::None;   // Add, Edit, or None for a deletion
        std::vector<Bookmark> keys;       // the rows changed or deleted (none when one is added)
        QList<int> fields;                // the fields written
        QList<int> reads = {};            // the fields of a row that its values come from
        // Their values for a row (as setValue converts them, in the form
        // stored), from the values of `reads` as the row is stored.
        std::function<QVariantList(Bookmark, const QVariantList&)> values = {};
        // The current row: gone is RowDeleted, changed since it was read here
        // is RowChanged; the rows of a list that are gone are passed over.
        bool current = false;
    };
    // The one write routine, in one write transaction and three steps: it
    // reads of each row as stored what it needs (readStored), checks each
    // row against what was seen of it and asks the row rule of each add,
    // edit and delete (check), and writes them all (apply), or on a DbError
    // none. Returns the rows written; an added row's key becomes
    // lastModified().
    int write(Write& w);
    struct RowValues;
    struct Stored;
    struct Plan;
    struct Applied {
        int changed = 0;
        Bookmark added = 0; // the key of a row added
    };
    Stored readStored(const Write& w) const;
    Plan check(const Write& w, const Stored& stored) const;
    Applied apply(const Write& w, const Plan& plan);
    bool ruled() const; // a row rule judges the write
    // The current row as stored, against what was seen of it: RowDeleted
    // when its identity changed, RowChanged when a compared field or one
    // that `values` change holds another's value.
    // Whether every field read makes the current row that row: where a
    // deleted row's id may go to another row and the row's identity fields
    // (if the table has any) are empty or shared by other rows.
    bool wholeRowIdentifies() const;
    void requireSeen(const QVariantList& stored, qint64 version, const QList<int>& fields,
                     const QVariantList& values) const;
    void askRowRule(const RowChange& change) const;
    // `row` (an empty one when empty) with the values of w's fields.
    QVariantList merged(const Write& w, QVariantList row, const QVariantList& values) const;
    // The current row as the walk's block gave it: the fields the block
    // holds from it, the others from `fresh`.
    QVariantList blockOver(const QVariantList& fresh) const;
    // A write into the current row found it gone (RowDeleted): the row
    // leaves the list, and the position stands on it, as after its deletion
    // here, until it moves; nothing of another row at its id is ever shown
    // or written as this one.
    void currentGone();

    std::shared_ptr<Database> m_db;
    Source m_source;
    bool m_snapshot = false;
    QString m_qualified;
    QString m_schema;
    QList<Column> m_columns;
    std::vector<Bookmark> m_keys;       // dynaset
    CompactRows m_rows;                 // snapshot
    QStringList m_snapshotColumns;      // a snapshot of a table's lines: its columns
    int m_pos = -1;
    bool m_currentDeleted = false;      // the current row was deleted
    EditMode m_editMode = EditMode::None;
    QVariantList m_buffer;
    std::vector<bool> m_changed;
    Bookmark m_lastModified = 0;
    QList<Bookmark> m_gone; // rowsGone()
    RowRule m_rowRule;

    // The caches. Each is dropped or read again by whatever would make it
    // wrong: a move to another row reads the current row (or takes it from
    // the block), a write of this recordset reads it again afterwards, a
    // requery or a new source drops them all; the block serves only moves
    // of a walk and only while it is young (ReadAhead), and the keys of a
    // find only while the file's data are as they were (dataState).
    mutable QVariantList m_current;     // values of the current row (unless from the block)
    mutable bool m_currentLoaded = false;
    // The current row as seen here, and the file's data version when it
    // was read: a store into it is refused when another connection has
    // stored other values since into what it compares (RowChanged,
    // RowDeleted).
    mutable QVariantList m_seen;
    mutable qint64 m_seenVersion = -1;
    QList<int> m_identity;              // the fields that make a row that row
    bool m_identityShared = false;      // other rows may carry the same identity (setIdentityFields)
    bool m_idsReused = false;           // another row may take a deleted row's id (a file without the row-id guard)
    QList<int> m_compared;              // the fields the window's computation reads
    mutable std::unique_ptr<Statement> m_rowStatement; // reads one row by key
    ReadAhead m_ahead;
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
};

} // namespace db
