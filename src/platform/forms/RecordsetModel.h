#pragma once
#include "platform/db/Value.h"

#include <QAbstractTableModel>
#include <QHash>
#include <QPointer>
#include <QStringList>

class QTableView;

namespace forms {

class DataControl;

// A grid over a data control's recordset for QTableView: rows are read when
// the view asks for them; the current row follows the view and the view
// follows the current row; header clicks go to the window, the view's own
// sorting stays off. A value typed into a cell that its column cannot hold
// (a text that is no number or date, one the store refuses) is the data
// control's storeFailed, as a box's is, naming the column by its caption.
class RecordsetModel : public QAbstractTableModel {
    Q_OBJECT

public:
    explicit RecordsetModel(DataControl* control, QObject* parent = nullptr);

    // The columns shown, by field name; empty: every field in order.
    void setColumns(const QStringList& fields, const QStringList& headers = {});
    QString fieldOfColumn(int column) const;
    DataControl* control() const { return m_control; }
    void setEditable(bool editable);
    bool editable() const { return m_editable; }
    // The empty row under the last one, where a value typed into a cell of
    // an editable grid adds a new row holding it (the grid's AllowAddNew).
    void setAddRow(bool on);
    bool addRow() const { return m_addRow; }

    // Stores the value of a cell whose editor is still open in the attached
    // view (typed but not yet left) and closes the editor. True when there
    // was none or it was stored; false when the store failed (storeFailed).
    bool storeOpenEdit();

    // Connects a view: selection, current row and header clicks.
    void attach(QTableView* view);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation o, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

    // Reads everything again (after requery, add or delete).
    void reload();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

signals:
    void headerClicked(int column, const QString& field);

private:
    QVariantList row(int r) const;
    int fieldIndex(int column) const;
    void followCurrent();
    void widenToHeadings();
    bool storeValue(const QModelIndex& index, const QVariant& value);
    bool isAddRow(int row) const;

    DataControl* m_control;
    QStringList m_fields;
    QStringList m_headers;
    bool m_editable = false;
    bool m_addRow = false;
    bool m_lastStoreOk = true;
    QPointer<QTableView> m_view;
    mutable QHash<int, QVariantList> m_cache;
    bool m_syncing = false;
    // While the view takes the focus without a current row: Qt then makes
    // its first row current, which must not move the list.
    bool m_fokuszBelepes = false;
};

} // namespace forms
