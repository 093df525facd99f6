#include "ui/study/StudyTableModel.h"

#include "core/study/StudyQuantity.h"
#include "ui/common/QtText.h"

#include <algorithm>

namespace dravelin {

namespace {

// Columns: arrangement, capacity, payload, wave height, the quantities, error.
constexpr int kQuantityColumn = 4;

const std::string& inputOf(const StudyPoint& point, int column)
{
    switch (column) {
    case 1:
        return point.inputs.capacity;
    case 2:
        return point.inputs.payload;
    default:
        return point.inputs.waveHeight;
    }
}

} // namespace

StudyTableModel::StudyTableModel(QObject* parent)
    : QAbstractTableModel(parent)
{
}

void StudyTableModel::setResult(std::shared_ptr<const StudyResult> result)
{
    beginResetModel();
    result_ = std::move(result);
    entries_.clear();
    if (result_) {
        for (const ArrangementStudy& arrangement : result_->arrangements)
            for (const StudyPoint& point : arrangement.points)
                entries_.push_back({&arrangement, &point, entries_.size()});
    }
    endResetModel();
}

int StudyTableModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(entries_.size());
}

int StudyTableModel::columnCount(const QModelIndex& parent) const
{
    if (parent.isValid() || !result_)
        return 0;
    return errorColumn() + 1;
}

int StudyTableModel::errorColumn() const
{
    return result_ ? kQuantityColumn + static_cast<int>(result_->plan.quantities.size()) : kQuantityColumn;
}

QVariant StudyTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole || !result_)
        return {};
    if (orientation == Qt::Vertical)
        return section + 1;
    switch (section) {
    case 0:
        return QStringLiteral("Arrangement");
    case 1:
        return QStringLiteral("Capacity (1000 bbls)");
    case 2:
        return QStringLiteral("Payload (tonnes)");
    case 3:
        return QStringLiteral("Hs (m)");
    default:
        break;
    }
    if (section == errorColumn())
        return QStringLiteral("Error");
    const StudyQuantity& quantity = *result_->plan.quantities[static_cast<std::size_t>(section - kQuantityColumn)];
    return quantity.unit.empty() ? qText(quantity.name)
                                 : QStringLiteral("%1 (%2)").arg(qText(quantity.name), qText(quantity.unit));
}

QString StudyTableModel::text(const Entry& entry, int column) const
{
    if (column == 0)
        return QString::number(entry.arrangement->variant->percent);
    if (column < kQuantityColumn)
        return QString::fromStdString(inputOf(*entry.point, column));
    if (column == errorColumn())
        return QString::fromStdString(entry.point->error);
    return QString::fromStdString(entry.point->texts[static_cast<std::size_t>(column - kQuantityColumn)]);
}

std::optional<double> StudyTableModel::sortValue(const Entry& entry, int column) const
{
    if (column == 0)
        return entry.arrangement->variant->percent;
    if (column < kQuantityColumn) {
        // Only the varied input differs from row to row; the others sort
        // as equal, which keeps design order.
        if (static_cast<int>(result_->plan.varied) + 1 == column)
            return entry.point->x;
        return 0.0;
    }
    if (column == errorColumn())
        return std::nullopt;
    return entry.point->values[static_cast<std::size_t>(column - kQuantityColumn)];
}

QVariant StudyTableModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const Entry& entry = entries_[static_cast<std::size_t>(index.row())];
    if (role == Qt::DisplayRole)
        return text(entry, index.column());
    if (role == Qt::TextAlignmentRole && index.column() != errorColumn())
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    if (role == Qt::ToolTipRole && index.column() == errorColumn() && !entry.point->error.empty())
        return text(entry, index.column());
    return {};
}

QString StudyTableModel::cellText(int row, int column) const
{
    if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount())
        return {};
    return text(entries_[static_cast<std::size_t>(row)], column);
}

void StudyTableModel::sort(int column, Qt::SortOrder order)
{
    if (!result_ || column < 0 || column >= columnCount())
        return;
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    const QModelIndexList before = persistentIndexList();
    std::vector<std::size_t> oldOrder;
    oldOrder.reserve(entries_.size());
    for (const Entry& entry : entries_)
        oldOrder.push_back(entry.order);

    // Design order first, so equal values stay in it.
    std::stable_sort(entries_.begin(), entries_.end(),
                     [](const Entry& a, const Entry& b) { return a.order < b.order; });
    if (column == errorColumn()) {
        std::stable_sort(entries_.begin(), entries_.end(), [&](const Entry& a, const Entry& b) {
            const int c = QString::fromStdString(a.point->error).compare(QString::fromStdString(b.point->error));
            return order == Qt::AscendingOrder ? c < 0 : c > 0;
        });
    } else {
        std::stable_sort(entries_.begin(), entries_.end(), [&](const Entry& a, const Entry& b) {
            const std::optional<double> x = sortValue(a, column);
            const std::optional<double> y = sortValue(b, column);
            if (!x || !y)
                return x.has_value() && !y.has_value(); // empty cells last
            return order == Qt::AscendingOrder ? *x < *y : *x > *y;
        });
    }

    QModelIndexList after;
    for (const QModelIndex& index : before) {
        const std::size_t order = oldOrder[static_cast<std::size_t>(index.row())];
        const auto found =
            std::find_if(entries_.begin(), entries_.end(), [order](const Entry& e) { return e.order == order; });
        after.append(this->index(static_cast<int>(found - entries_.begin()), index.column()));
    }
    changePersistentIndexList(before, after);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

} // namespace dravelin
