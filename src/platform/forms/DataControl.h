#pragma once
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantMap>
#include <functional>
#include <memory>
#include <optional>

class QWidget;

namespace forms {

// How values show in bound controls and how typed text becomes a value again.
// The program sets its regional forms; the default is Qt's own conversion.
struct Megjelenites {
    std::function<QString(const QVariant&)> szoveg;
    // Typed text into a value for a column of the kind; throws db::DbError
    // (WriteFailed) for a text that is no value of that kind.
    std::function<QVariant(const QString&, db::ColumnKind)> ertek;
    // True while the user may not change data (the program's rights level):
    // bound controls are then read-only and grids take no edits. Unset: all
    // may be changed.
    std::function<bool()> csakOlvashato = {};

    bool olvasasra() const { return csakOlvashato && csakOlvashato(); }

    static Megjelenites& aktualis();
};

// A data control: a recordset with the controls bound to its columns. Typed
// values are pending edits of the current row, stored when the row is left,
// the recordset is re-read or the control closes; only changed controls write.
class DataControl : public QObject {
    Q_OBJECT

public:
    explicit DataControl(const QString& name, QObject* parent = nullptr);
    ~DataControl() override;

    void open(std::shared_ptr<db::Database> db, const db::Source& source);
    void open(std::unique_ptr<db::Recordset> rs);
    // Stores pending edits (a failure is reported, not thrown) and closes.
    void close();
    // Closes without storing: pending edits go with the rows, and the bound
    // controls keep what they show. Grids over the control show no rows.
    void release();
    bool isOpen() const { return m_rs != nullptr; }
    db::Recordset& rs() const; // DbError Query when closed
    db::Recordset* recordset() const { return m_rs.get(); }

    // Bindings: QLineEdit, QLabel, QCheckBox, QDateEdit/QDateTimeEdit, QComboBox, QTextEdit.
    void bind(QWidget* control, const QString& field);
    // The fields of every binding, in the order they were bound.
    QStringList boundFields() const;
    // The controls bound to a field.
    QList<QWidget*> controlsOf(const QString& field) const;

    // Pending edits
    bool hasPendingEdits() const;
    // Stores them now; false (and storeFailed) when the store fails: the
    // stored row stays as it was and the typed values stay in the controls.
    // A store that the program's rules refuse (DbError Refused) is false and
    // storeFailed too, but the edits are dropped and the controls show the
    // stored row again: the moves, re-reads and searches below then go on.
    // While the bound controls take no typing (Megjelenites::olvasasra) the
    // edits are the program's, not the user's: a refused store of them is
    // dropped so, without storeFailed.
    // A row that another workstation deleted meanwhile (RowDeleted) drops
    // the edits and leaves the list (the controls show no row, as after its
    // deletion here), and the next move goes on; one where it stored other
    // values into the fields typed here (RowChanged) drops them too and
    // shows the row as it is now.
    // A control whose typing was erased back to what it showed (an emptied
    // box over a Null) holds no edit: only a changed value, or one that the
    // program wrote into it (write()), is stored.
    bool storePending();
    // Why the last store of pending edits failed (none after one that
    // succeeded): for a caller that tells it within its own transaction,
    // before storeFailed comes.
    const std::optional<db::DbError>& lastStoreFailure() const { return m_utolsoHiba; }
    void discardPending();
    // A value the program puts into a bound control, a label included: shown
    // now and stored with the row's next save, as a typed value is.
    void write(QWidget* control, const QVariant& value);
    // The same for a value the program keeps in the row for itself (a cache
    // of what it computes from other rows). A store whose only edits are
    // such values is the program's own bookkeeping (db::Housekeeping): no
    // rights rule is asked, at any level. Any change of the control
    // afterwards (typed, pasted, or written) makes it an ordinary edit.
    void writeHousekeeping(QWidget* control, const QVariant& value);
    // Shows the current row's values in the bound controls.
    void showCurrent();
    // The pending edits, and putting them back (shown and pending again):
    // for a store that joins a larger write transaction, whose commit may
    // still fail after the store has returned and so undo it.
    struct Fuggo {
        QPointer<QWidget> control;
        QVariant ertek;
    };
    QList<Fuggo> pendingEdits() const;
    void restorePending(const QList<Fuggo>& edits);

    // Navigation: pending edits are stored first; when that fails the
    // position stays. False when the move did not happen.
    bool moveFirst();
    bool moveLast();
    bool moveNext();
    bool movePrevious();
    bool moveTo(int position);
    bool moveToBookmark(db::Recordset::Bookmark b);
    // Re-reads the rows (Refresh): pending edits are stored first.
    bool refresh();
    // Adds a row holding `values` (by field; the other fields stay empty),
    // stores it at once and makes it the current row, the last of the list
    // until the rows are read again. Pending edits are stored first. A row
    // that cannot be added or stored is storeFailed and false: nothing is
    // stored and the position stays.
    bool addRow(const QVariantMap& values = {});
    // Opens the rows of another source (its order and condition). Pending
    // edits are stored first; when that fails nothing changes and the result
    // is false. A source that cannot be opened is DbError, and the old one
    // stays. The sort order (below) is cleared.
    bool setSource(const db::Source& source);

    // The sort order the rows were last put in by the window's sort routine,
    // as that routine wrote it ("[megnevezés] DESC"); empty once the rows
    // have been opened from a source, kept by moves and re-reads.
    QString sortOrder() const { return m_sortOrder; }
    void setSortOrder(const QString& order) { m_sortOrder = order; }

    // Finds a row by a criteria in the list's order: from the first row, or
    // from the row after the current one. Pending edits are stored first.
    enum class Find { First, Next };
    enum class FindResult { Found, NotFound, NotStored };
    FindResult find(const db::Criteria& criteria, Find from);

    QString name() const { return objectName(); }

signals:
    void repositioned();                      // a new current row (or none)
    void reread();                            // the list of rows was read again, or let go (closed)
    void rowStored();                         // the pending edits of the current row were stored
    // Pending edits could not be stored (the window shows its lock or save
    // message); a move that fails for another reason (a bookmark of a row
    // deleted meanwhile) only returns false.
    void storeFailed(const db::DbError& error);

private:
    struct Kotes {
        QPointer<QWidget> control;
        QString field;
        bool dirty = false;
        bool housekeeping = false; // its pending value is writeHousekeeping()'s
        bool written = false;      // its pending value is the program's (write())
        QVariant shown = {};       // what the control showed of the row (controlState)
    };
    std::optional<db::DbError> m_utolsoHiba; // lastStoreFailure()
    enum class Tarolas { Kesz, Hiba, Elutasitva };
    Tarolas tarolas();
    void hibaJelzes(const db::DbError& e);
    bool guarded(const std::function<void()>& move);
    void setControl(Kotes& k, const QVariant& v);
    QVariant controlValue(const Kotes& k) const;
    // What the control shows, as it shows it (its text, its mark, its date):
    // typing that leaves it as it was shown changes nothing.
    static QVariant controlState(const Kotes& k);
    // A pending edit: changed since the row was shown, or written by the program.
    bool pending(const Kotes& k) const;
    void markDirty(QWidget* w);
    void jogszerint(QWidget* w);
    bool eventFilter(QObject* watched, QEvent* event) override;

    std::unique_ptr<db::Recordset> m_rs;
    QList<Kotes> m_kotesek;
    bool m_filling = false;
    QString m_sortOrder;
};

} // namespace forms
