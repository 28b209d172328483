#pragma once
#include <QString>
#include <functional>
#include <stdexcept>

namespace db {

// Every failure of the database layer. Windows turn `WriteFailed` into their
// lock or save message; the other kinds are program or installation faults.
class DbError : public std::runtime_error {
public:
    enum class Kind {
        Missing,      // the database file is not there
        Unreadable,   // the file is there but is not a database that can be opened
        Locked,       // another workstation holds the file: nothing was read or written
        WriteFailed,  // a lock held by another workstation, a refused or failed write
        NoCurrentRow, // the recordset stands before the first or past the last row
        RowDeleted,   // the row has been deleted (here or on another workstation)
        ReadOnly,     // a write on a snapshot or a read-only file
        Query,        // a statement that cannot run (unknown table or column, ...)
        Refused,      // the program's rule refused the write (WriteRule.h): nothing was written
        RowChanged    // another workstation stored the row since it was read here: nothing was written
    };

    // What caused it, as the user is told: a lock (try again), a value the
    // file refuses, a full disk, a file or folder that cannot be written, a
    // table the file lacks; anything else.
    enum class Ok { Egyeb, Zarolt, Elutasitott, Megtelt, Irasvedett, NincsTabla };

    DbError(Kind kind, const QString& message, int sqliteCode = 0, const QString& file = {});
    // A value that is none of its column's kind (a text that is no number or
    // date, a number too large to hold), or one that its field's rule
    // refuses, before it reaches the file; `reason` says so to the user
    // ("„12,345,678” nem szám"), and with a `column`, refusedReason() names
    // it ("a(z) „Hot Melt (db)” mezőbe írt „1234…” túl nagy szám").
    static DbError refusedValue(const QString& reason, const QString& column = {});
    // A text refused for what it holds, before it reaches the file: `what`
    // says so ("vezérlőkaraktert tartalmaz"), and the column is named as
    // refusedReason() names it ("a(z) „Megnevezés” mezőbe írt szöveg ...").
    static DbError refusedText(const QString& column, const QString& what);
    // A value that its field's rule refuses (FieldRule.h: the rule of every
    // text, or the field's own), the `index`th of the values of the write
    // into `table`: refusedText() for a text, refusedValue() for a number,
    // which also keep the rule's own words, `fault`, and the value's place
    // (ruleFault()).
    static DbError refusedByRule(const QString& table, const QString& column, int index, const QString& fault,
                                 bool number);
    // A failure that the database engine reported on the file `file`: `what`
    // holds the engine's own words (and the statement, where one failed to
    // be prepared), kept in message() for whoever reads the program's
    // output; userMessage() says it in Hungarian.
    static DbError fromEngine(Kind kind, const QString& file, const QString& what, int sqliteCode);
    // The row written was found gone (RowDeleted): another connection deleted
    // it, or another row stands at its id, since it was read here. With
    // `orChanged`, the row is known by all of its fields alone (a file whose
    // ids another row may take), so another workstation may as well have only
    // changed it: nothing tells the two apart.
    static DbError deletedMeanwhile(const QString& message, const QString& file = {}, bool orChanged = false);

    Kind kind() const { return m_kind; }
    QString message() const { return m_message; }
    // What the user is told of the failure, naming its file: message(), but
    // for a failure that the engine reported, its cause in Hungarian words,
    // never the engine's English nor a statement ("betarol.mdb: nincs
    // „Cikkszám” nevű tábla", "polvex.qxb: egy másik program éppen használja
    // (zárolja)"); a trigger's refusal in its own words.
    QString userMessage() const;
    // The table or column that the file lacks (Ok::NincsTabla), as the
    // failure names it; empty when it names none. `column`: it is a column.
    QString missingName(bool* column = nullptr) const;
    int sqliteCode() const { return m_code; }
    QString file() const { return m_file; } // the database file's name, when known
    Ok ok() const;

    // A lock or a write that failed: the windows' lock or save message. A
    // row that another workstation changed meanwhile counts as a lock (the
    // other would have held the row while it edited it).
    // A deletedMeanwhile(): no lock that will end, and nothing of the
    // position's own (a row this recordset deleted itself, a bookmark).
    bool isDeletedMeanwhile() const { return m_meanwhile; }
    // A deletedMeanwhile() that may as well be a row only changed meanwhile.
    bool mayBeChangedMeanwhile() const { return m_orChanged; }
    bool isWriteFailure() const
    {
        return m_kind == Kind::WriteFailed || m_kind == Kind::Locked || m_kind == Kind::RowChanged;
    }
    // The database refused the values of one statement (a rule of the table,
    // a type or a size): that statement was undone, and an open transaction
    // goes on. Any other failure of a write may have ended the transaction.
    bool isRefusedValue() const;
    // What in the value was refused, as the user is told: the reason of a
    // refusedValue(), or the column whose rule refused it, named by
    // `caption` (what the user sees for the column: the label of its box)
    // where it gives a name, else by the column's own; empty when the
    // failure is no refused value (or a trigger's, which says its own).
    QString refusedReason(const std::function<QString(const QString& column)>& caption = {}) const;
    // The name the user reads for the refused column where the place that
    // met the refusal knows it (the caption of the grid column typed into):
    // refusedReason() names the column by it, whatever `caption` says.
    void setCaption(const QString& caption) { m_caption = caption; }
    // The column whose rule refused the value; empty when none is named.
    QString refusedColumn() const;
    // The table of the write whose value was refused, as the program reaches
    // it ("BEVET", "Cikkszám"); empty when the layer does not know it.
    QString refusedTable() const { return m_table; }
    // The same failure of a write into `table`: a refused value that names
    // no table yet names that one; any other failure is as it was.
    DbError inTable(const QString& table) const;
    // A refusedByRule(): the rule's words for what is wrong with the value,
    // without its field ("vezérlőkaraktert tartalmaz (...)", "túl nagy szám
    // (...)"), and the value's index among the write's values; an empty
    // text and -1 for any other failure.
    QString ruleFault() const { return m_ruleFault; }
    int ruleFaultIndex() const { return m_ruleFaultIndex; }

private:
    Kind m_kind;
    QString m_message;
    int m_code;
    QString m_file;
    bool m_reason = false; // the message is the reason of a refusedValue()
    QString m_column;      // the column of a refusedText(); its message says what it holds
    QString m_table;       // the table of a refused value's write, where known
    bool m_meanwhile = false; // a deletedMeanwhile()
    bool m_orChanged = false; // ... that may be a row only changed
    bool m_engine = false;    // a fromEngine(): the message holds the engine's words
    QString m_ruleFault;      // a refusedByRule()
    int m_ruleFaultIndex = -1;
    QString m_caption;        // setCaption()
};

} // namespace db
