#pragma once
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>
#include <memory>

class QWidget;

namespace forms {

// How values show in bound controls and how typed text becomes a value again.
// The program sets its regional forms; the default is Qt's own conversion.
struct Megjelenites {
    std::function<QString(const QVariant&)> szoveg;
    // Typed text into a value for a column of the kind; throws db::DbError
    // (WriteFailed) for a text that is no value of that kind.
    std::function<QVariant(const QString&, db::ColumnKind)> ertek;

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
    bool isOpen() const { return m_rs != nullptr; }
    db::Recordset& rs() const; // DbError Query when closed
    db::Recordset* recordset() const { return m_rs.get(); }

    // Bindings: QLineEdit, QLabel, QCheckBox, QDateEdit/QDateTimeEdit, QComboBox, QTextEdit.
    void bind(QWidget* control, const QString& field);
    QString fieldOf(const QWidget* control) const;

    // Pending edits
    bool hasPendingEdits() const;
    // Stores them now; false (and storeFailed) when the store fails: the
    // stored row stays as it was and the typed values stay in the controls.
    bool storePending();
    void discardPending();
    // Shows the current row's values in the bound controls.
    void showCurrent();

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
    void setSource(const db::Source& source);

    QString name() const { return objectName(); }

signals:
    void repositioned();                      // a new current row (or none)
    void reread();                            // the list of rows was read again
    void storeFailed(const db::DbError& error);

private:
    struct Kotes {
        QPointer<QWidget> control;
        QString field;
        bool dirty = false;
    };
    bool guarded(const std::function<void()>& move);
    void setControl(Kotes& k, const QVariant& v);
    QVariant controlValue(const Kotes& k) const;
    void markDirty(QWidget* w);

    std::unique_ptr<db::Recordset> m_rs;
    QList<Kotes> m_kotesek;
    bool m_filling = false;
};

} // namespace forms
