#include "ui/study/StudyTableModel.h"

#include <QBrush>
#include <QColor>

#include <vector>

namespace dravelin {

StudyTableModel::StudyTableModel(NumberText numbers, QObject* parent)
    : QAbstractTableModel(parent)
    , table_(std::move(numbers))
{
}

void StudyTableModel::setResult(std::shared_ptr<const StudyResult> result)
{
    beginResetModel();
    table_.setResult(std::move(result));
    endResetModel();
}

void StudyTableModel::setSideBySide(bool sideBySide)
{
    if (sideBySide == table_.sideBySide())
        return;
    beginResetModel();
    table_.setSideBySide(sideBySide);
    endResetModel();
}

int StudyTableModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : table_.rows();
}

int StudyTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : table_.columns();
}

QVariant StudyTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole || !table_.result())
        return {};
    if (orientation == Qt::Vertical)
        return section + 1;
    const std::string heading = table_.heading(section);
    if (heading.empty())
        return {};
    return QString::fromStdString(heading);
}

QString StudyTableModel::limitsText(int row) const
{
    return QString::fromStdString(table_.limitsText(row));
}

QVariant StudyTableModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const bool isError = table_.isErrorColumn(index.column());
    // Side by side, an arrangement's own columns are marked for what it
    // breaks, and the input's column only tells (in its tooltip) what any
    // of them breaks.
    const bool inputOfAll = table_.isSharedInputColumn(index.column());
    const std::uint8_t broken = inputOfAll ? 0 : table_.limitsOf(index.row(), index.column());
    switch (role) {
    case Qt::DisplayRole:
        return cellText(index.row(), index.column());
    case Qt::TextAlignmentRole:
        if (!isError)
            return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
        return {};
    case Qt::ToolTipRole: {
        QString tip = inputOfAll ? limitsText(index.row()) : QString::fromStdString(StudyTable::limitsText(broken));
        const QString error = isError ? cellText(index.row(), index.column()) : QString();
        if (!error.isEmpty())
            tip = tip.isEmpty() ? error : error + QLatin1Char('\n') + tip;
        return tip.isEmpty() ? QVariant() : QVariant(tip);
    }
    case Qt::BackgroundRole:
        // A soft amber, readable under the palette's text colour.
        if (broken != 0)
            return QBrush(QColor(255, 224, 178));
        return {};
    default:
        return {};
    }
}

QString StudyTableModel::cellText(int row, int column) const
{
    return QString::fromStdString(table_.cellText(row, column));
}

void StudyTableModel::sort(int column, Qt::SortOrder order)
{
    if (!table_.result() || column < 0 || column >= columnCount())
        return;
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    const QModelIndexList before = persistentIndexList();
    std::vector<StudyTable::Entry> oldOrder;
    oldOrder.reserve(static_cast<std::size_t>(before.size()));
    for (const QModelIndex& index : before)
        oldOrder.push_back(table_.entry(index.row()));

    table_.sort(column, order == Qt::AscendingOrder);

    // Where each row went, for the persistent indexes (the selection).
    QModelIndexList after;
    if (!before.isEmpty()) {
        std::vector<std::uint32_t> rowOf(static_cast<std::size_t>(table_.rows()));
        for (int row = 0; row < table_.rows(); ++row)
            rowOf[table_.entry(row)] = static_cast<std::uint32_t>(row);
        for (qsizetype i = 0; i < before.size(); ++i)
            after.append(
                this->index(static_cast<int>(rowOf[oldOrder[static_cast<std::size_t>(i)]]), before[i].column()));
    }
    changePersistentIndexList(before, after);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

} // namespace dravelin
