#include "platform/forms/RecordsetModel.h"
#include "platform/forms/DataControl.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QTableView>

namespace forms {

namespace {
constexpr int kCacheRows = 512;
}

RecordsetModel::RecordsetModel(DataControl* control, QObject* parent)
    : QAbstractTableModel(parent), m_control(control)
{
    connect(control, &DataControl::reread, this, &RecordsetModel::reload);
    connect(control, &DataControl::repositioned, this, [this] {
        m_cache.clear();
        if (rowCount() > 0)
            emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
        followCurrent();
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
    view->setSortingEnabled(false);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    connect(view->horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this](int section) { emit headerClicked(section, fieldOfColumn(section)); });
    connect(view->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) {
                if (m_syncing || !current.isValid())
                    return;
                const db::Recordset* rs = m_control->recordset();
                if (rs && rs->absolutePosition() != current.row()) {
                    m_syncing = true;
                    m_control->moveTo(current.row());
                    m_syncing = false;
                    followCurrent();
                }
            });
    followCurrent();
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
    } else {
        m_view->selectionModel()->clearSelection();
    }
    m_syncing = false;
}

int RecordsetModel::rowCount(const QModelIndex& parent) const
{
    const db::Recordset* rs = m_control->recordset();
    return parent.isValid() || !rs ? 0 : rs->recordCount();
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
    try {
        values = m_control->rs().rowValues(r);
    } catch (const db::DbError&) {
    }
    m_cache.insert(r, values);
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
    if (m_editable)
        f |= Qt::ItemIsEditable;
    return f;
}

bool RecordsetModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!m_editable || role != Qt::EditRole || !index.isValid())
        return false;
    if (!m_control->moveTo(index.row()))
        return false;
    db::Recordset& rs = m_control->rs();
    const int f = fieldIndex(index.column());
    try {
        rs.edit();
        rs.setValue(f, Megjelenites::aktualis().ertek(value.toString(), rs.fieldKind(f)));
        rs.update();
    } catch (const db::DbError& e) {
        if (rs.editMode() != db::Recordset::EditMode::None)
            rs.cancelUpdate();
        emit m_control->storeFailed(e);
        return false;
    }
    m_cache.remove(index.row());
    m_control->showCurrent();
    emit dataChanged(index, index);
    return true;
}

void RecordsetModel::reload()
{
    beginResetModel();
    m_cache.clear();
    endResetModel();
    followCurrent();
}

} // namespace forms
