#include "platform/forms/RecordsetModel.h"
#include "platform/forms/DataControl.h"

#include <QAbstractItemDelegate>
#include <QFocusEvent>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QTableView>
#include <optional>

namespace forms {

namespace {
constexpr int kCacheRows = 2048;
constexpr int kBlockRows = 64; // rows read together when the view asks for one that is not held
}

RecordsetModel::RecordsetModel(DataControl* control, QObject* parent)
    : QAbstractTableModel(parent), m_control(control)
{
    connect(control, &DataControl::reread, this, &RecordsetModel::reload);
    connect(control, &DataControl::repositioned, this, [this] {
        // A cell still open keeps what was typed into it: it is stored into
        // its own row before the rows are drawn again.
        storeOpenEdit();
        m_cache.clear();
        if (rowCount() > 0)
            emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
        followCurrent();
    });
    // The stored row shows what it now holds, without waiting for a move.
    connect(control, &DataControl::rowStored, this, [this] {
        const db::Recordset* rs = m_control->recordset();
        if (!rs)
            return;
        const int pos = rs->absolutePosition();
        m_cache.clear();
        if (pos >= 0 && pos < rowCount() && columnCount() > 0)
            emit dataChanged(index(pos, 0), index(pos, columnCount() - 1));
    });
}

void RecordsetModel::setColumns(const QStringList& fields, const QStringList& headers)
{
    beginResetModel();
    m_fields = fields;
    m_headers = headers;
    m_cache.clear();
    endResetModel();
}

QString RecordsetModel::fieldOfColumn(int column) const
{
    const db::Recordset* rs = m_control->recordset();
    if (!m_fields.isEmpty())
        return m_fields.value(column);
    return rs && column >= 0 && column < rs->fieldCount() ? rs->fieldName(column) : QString();
}

int RecordsetModel::fieldIndex(int column) const
{
    const db::Recordset* rs = m_control->recordset();
    if (!rs)
        return -1;
    return m_fields.isEmpty() ? column : rs->fieldIndex(m_fields.value(column));
}

void RecordsetModel::attach(QTableView* view)
{
    m_view = view;
    view->setModel(this);
    view->installEventFilter(this);
    view->setSortingEnabled(false);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    connect(view->horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this](int section) { emit headerClicked(section, fieldOfColumn(section)); });
    connect(view->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) {
                if (m_syncing || m_fokuszBelepes || !current.isValid())
                    return;
                const db::Recordset* rs = m_control->recordset();
                if (rs && isAddRow(current.row())) {
                    // The empty row at the bottom: the list stands past its last row.
                    m_syncing = true;
                    if (!rs->eof() && m_control->moveLast())
                        m_control->moveNext();
                    m_syncing = false;
                } else if (rs && rs->absolutePosition() != current.row()) {
                    m_syncing = true;
                    m_control->moveTo(current.row());
                    m_syncing = false;
                    followCurrent();
                }
            });
    // A column opens at least as wide as its heading.
    connect(this, &QAbstractItemModel::modelReset, view, [this] { widenToHeadings(); });
    connect(this, &QAbstractItemModel::headerDataChanged, view, [this] { widenToHeadings(); });
    widenToHeadings();
    followCurrent();
}

void RecordsetModel::widenToHeadings()
{
    if (!m_view)
        return;
    QHeaderView* h = m_view->horizontalHeader();
    for (int i = 0; i < h->count(); ++i) {
        // A hidden column (width 0) stays hidden.
        if (h->isSectionHidden(i) || h->sectionSize(i) == 0)
            continue;
        const int kell = h->sectionSizeHint(i);
        if (h->sectionSize(i) < kell)
            h->resizeSection(i, kell);
    }
}

bool RecordsetModel::eventFilter(QObject* o, QEvent* e)
{
    // A view with no current row (its list stands past the end) that gets the
    // focus back, from a window closing or the keyboard, is given its first
    // row by Qt itself; the list stays where it is and the view follows it
    // again. A click makes the clicked row current as always.
    // The view is known by its type and its model, never through m_view:
    // while it is being destroyed it is no longer a QTableView, and reading
    // the QPointer would cast it all the same.
    if (e->type() != QEvent::FocusIn)
        return QAbstractTableModel::eventFilter(o, e);
    auto* view = qobject_cast<QTableView*>(o);
    if (view && view->model() == this && !view->currentIndex().isValid()
        && static_cast<QFocusEvent*>(e)->reason() != Qt::MouseFocusReason) {
        m_fokuszBelepes = true;
        QMetaObject::invokeMethod(this, [this] {
            m_fokuszBelepes = false;
            followCurrent();
        }, Qt::QueuedConnection);
    }
    return QAbstractTableModel::eventFilter(o, e);
}

void RecordsetModel::followCurrent()
{
    if (!m_view || m_syncing)
        return;
    const db::Recordset* rs = m_control->recordset();
    if (!rs)
        return;
    const int pos = rs->absolutePosition();
    m_syncing = true;
    if (pos >= 0 && pos < rowCount()) {
        const QModelIndex i = index(pos, qMax(0, m_view->currentIndex().column()));
        m_view->selectionModel()->setCurrentIndex(i, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        m_view->scrollTo(i);
    } else if (isAddRow(m_view->currentIndex().row())) {
        m_view->selectionModel()->clearSelection();
    } else {
        // No current row: the view has none either, so that a click on any
        // row, the one that was current before included, makes it current.
        m_view->selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::Clear);
    }
    m_syncing = false;
}

int RecordsetModel::rowCount(const QModelIndex& parent) const
{
    const db::Recordset* rs = m_control->recordset();
    return parent.isValid() || !rs ? 0 : rs->recordCount() + (m_addRow && m_editable ? 1 : 0);
}

bool RecordsetModel::isAddRow(int row) const
{
    const db::Recordset* rs = m_control->recordset();
    return m_addRow && m_editable && rs && row == rs->recordCount();
}

void RecordsetModel::setEditable(bool editable)
{
    if (editable == m_editable)
        return;
    if (!m_addRow) {
        m_editable = editable;
        return;
    }
    beginResetModel(); // the empty row at the bottom comes or goes
    m_editable = editable;
    m_cache.clear();
    endResetModel();
    followCurrent();
}

void RecordsetModel::setAddRow(bool on)
{
    if (on == m_addRow)
        return;
    beginResetModel();
    m_addRow = on;
    m_cache.clear();
    endResetModel();
    followCurrent();
}

int RecordsetModel::columnCount(const QModelIndex& parent) const
{
    if (parent.isValid())
        return 0;
    if (!m_fields.isEmpty())
        return int(m_fields.size());
    const db::Recordset* rs = m_control->recordset();
    return rs ? rs->fieldCount() : 0;
}

QVariantList RecordsetModel::row(int r) const
{
    auto it = m_cache.constFind(r);
    if (it != m_cache.constEnd())
        return it.value();
    if (m_cache.size() > kCacheRows)
        m_cache.clear();
    QVariantList values;
    if (isAddRow(r))
        return values; // the empty row at the bottom
    // The view asks for the rows it draws or measures one after another: the
    // block around the row is read in one statement.
    const int elso = r - r % kBlockRows;
    try {
        const QList<QVariantList> blokk = m_control->rs().rowValues(elso, kBlockRows);
        for (int i = 0; i < blokk.size(); ++i)
            if (!m_cache.contains(elso + i))
                m_cache.insert(elso + i, blokk.at(i));
        values = m_cache.value(r);
    } catch (const db::DbError&) {
        m_cache.insert(r, values);
    }
    return values;
}

QVariant RecordsetModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole))
        return {};
    const int f = fieldIndex(index.column());
    const QVariantList values = row(index.row());
    if (f < 0 || f >= values.size())
        return {};
    if (role == Qt::EditRole)
        return Megjelenites::aktualis().szoveg(values.at(f));
    return Megjelenites::aktualis().szoveg(values.at(f));
}

QVariant RecordsetModel::headerData(int section, Qt::Orientation o, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    if (o == Qt::Vertical)
        return {};
    if (section < m_headers.size())
        return m_headers.at(section);
    return fieldOfColumn(section);
}

Qt::ItemFlags RecordsetModel::flags(const QModelIndex& index) const
{
    Qt::ItemFlags f = QAbstractTableModel::flags(index);
    if (m_editable && !Megjelenites::aktualis().olvasasra())
        f |= Qt::ItemIsEditable;
    return f;
}

bool RecordsetModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!m_editable || Megjelenites::aktualis().olvasasra() || role != Qt::EditRole || !index.isValid())
        return false;
    m_lastStoreOk = storeValue(index, value);
    return m_lastStoreOk;
}

// A typed cell is written into its own row without moving the data control:
// the view commits a cell also while the list is moving to another row, and
// the bound controls keep showing (and holding the pending edits of) the
// current row.
bool RecordsetModel::storeValue(const QModelIndex& index, const QVariant& value)
{
    db::Recordset* rs = m_control->recordset();
    const int f = fieldIndex(index.column());
    if (!rs || f < 0)
        return false;
    // A cell left as it showed (its editor opened and closed again, or
    // typing erased back) is no change, as in a bound box: a Null stays
    // Null, and nothing is written.
    if (value.toString() == data(index, Qt::EditRole).toString())
        return true;
    // A refusal of the value names the column by its caption, as the user
    // reads it above the cell typed into.
    const auto elutasitas = [&](db::DbError e) {
        if (e.isRefusedValue() && e.refusedColumn().compare(rs->fieldName(f), Qt::CaseInsensitive) == 0)
            e.setCaption(headerData(index.column(), Qt::Horizontal, Qt::DisplayRole).toString().simplified());
        emit m_control->storeFailed(e);
    };
    // A text that is no value of the column's kind ("12x" in a number
    // column) is refused before anything is written, as a box's is.
    QVariant stored;
    try {
        stored = Megjelenites::aktualis().ertek(value.toString(), rs->fieldKind(f));
    } catch (const db::DbError& e) {
        elutasitas(e.isRefusedValue() && e.refusedColumn().isEmpty() ? db::DbError::refusedValue(e.message(), rs->fieldName(f)) : e);
        return false;
    }
    if (isAddRow(index.row())) {
        try {
            rs->writeRow(db::Recordset::EditMode::Add, [f, &stored](db::Recordset& r) { r.setValue(f, stored); });
        } catch (const db::DbError& e) {
            elutasitas(e);
            return false;
        }
        // The empty row became the new row; a new empty row stands under it.
        beginInsertRows({}, index.row() + 1, index.row() + 1);
        m_cache.remove(index.row());
        endInsertRows();
        emit dataChanged(index.siblingAtColumn(0), index.siblingAtColumn(columnCount() - 1));
        if (m_view && m_view->currentIndex().row() == index.row()) {
            m_syncing = true;
            m_control->moveTo(index.row());
            m_syncing = false;
        }
        return true;
    }
    const int current = rs->absolutePosition();
    const bool elsewhere = current != index.row();
    std::optional<db::Recordset::Bookmark> back;
    const bool pastEnd = rs->eof();
    if (elsewhere && current >= 0)
        back = rs->bookmark();
    auto returnToCurrent = [&] {
        if (!elsewhere)
            return;
        try {
            if (back)
                rs->setBookmark(*back);
            else if (pastEnd) {
                rs->moveLast();
                rs->moveNext();
            } else {
                rs->moveFirst();
                rs->movePrevious();
            }
        } catch (const db::DbError&) {
        }
    };
    // The cell as the grid showed it: a value another workstation stored
    // there since is not overwritten (RowChanged).
    const QVariantList latott = row(index.row());
    try {
        if (elsewhere)
            rs->setAbsolutePosition(index.row());
        if (f < latott.size())
            rs->setSeenValue(f, latott.at(f));
        rs->writeRow(db::Recordset::EditMode::Edit, [f, &stored](db::Recordset& r) { r.setValue(f, stored); });
    } catch (const db::DbError& e) {
        returnToCurrent();
        if (e.kind() == db::DbError::Kind::RowChanged) {
            // The row as it is now, with the other's value.
            m_cache.remove(index.row());
            emit dataChanged(index.siblingAtColumn(0), index.siblingAtColumn(columnCount() - 1));
        }
        elutasitas(e);
        return false;
    }
    returnToCurrent();
    m_cache.remove(index.row());
    if (!elsewhere)
        m_control->showCurrent();
    emit dataChanged(index, index);
    return true;
}

bool RecordsetModel::storeOpenEdit()
{
    if (!m_view)
        return true;
    m_lastStoreOk = true;
    // An open cell editor is a child of the viewport; the view knows its cell.
    for (QWidget* editor : m_view->viewport()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (editor->isHidden())
            continue;
        QMetaObject::invokeMethod(m_view, "commitData", Qt::DirectConnection, Q_ARG(QWidget*, editor));
        QMetaObject::invokeMethod(m_view, "closeEditor", Qt::DirectConnection, Q_ARG(QWidget*, editor),
                                  Q_ARG(QAbstractItemDelegate::EndEditHint, QAbstractItemDelegate::NoHint));
    }
    return m_lastStoreOk;
}

void RecordsetModel::reload()
{
    beginResetModel();
    m_cache.clear();
    endResetModel();
    if (m_view && !m_control->recordset()) {
        // The control let its rows go: so does the grid. Its row header
        // keeps room for every row it has counted (a dozen bytes a row)
        // however few it has left; its own state read back into it comes
        // as a list sized for the rows it has now, none.
        QHeaderView* sorok = m_view->verticalHeader();
        sorok->restoreState(sorok->saveState());
    }
    followCurrent();
}

} // namespace forms
