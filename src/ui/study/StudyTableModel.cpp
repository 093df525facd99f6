#include "ui/study/StudyTableModel.h"

#include "core/study/StudyQuantity.h"
#include "ui/common/QtText.h"

#include <QBrush>
#include <QColor>
#include <QStringList>

#include <algorithm>
#include <numeric>

namespace dravelin {

namespace {

// Columns: arrangement, capacity, payload, wave height, the quantities, error.
constexpr int kQuantityColumn = 4;

const std::string& inputOf(const DesignInputs& inputs, int column)
{
    switch (column) {
    case 1:
        return inputs.capacity;
    case 2:
        return inputs.payload;
    default:
        return inputs.waveHeight;
    }
}

// An input's plain text ("1050,35", as handed to the calculation) with the
// groups of the regional format ("1.050,35"), as the engineer typed the
// fixed inputs beside it.
QString grouped(const std::string& plain, const Separators& separators)
{
    if (separators.group.empty())
        return QString::fromStdString(plain);
    const std::size_t first = !plain.empty() && plain[0] == '-' ? 1 : 0;
    std::size_t end = first;
    while (end < plain.size() && plain[end] >= '0' && plain[end] <= '9')
        ++end;
    std::string text = plain.substr(0, first);
    for (std::size_t i = first; i < end; ++i) {
        if (i > first && (end - i) % 3 == 0)
            text += separators.group;
        text += plain[i];
    }
    text += plain.substr(end);
    return QString::fromStdString(text);
}

} // namespace

StudyTableModel::StudyTableModel(NumberText numbers, QObject* parent)
    : QAbstractTableModel(parent)
    , numbers_(std::move(numbers))
{
}

void StudyTableModel::setResult(std::shared_ptr<const StudyResult> result)
{
    beginResetModel();
    result_ = std::move(result);
    grid_.reset();
    entries_.clear();
    entries_.shrink_to_fit();
    if (result_) {
        grid_.emplace(result_->plan.grid());
        entries_.resize(result_->rows());
        std::iota(entries_.begin(), entries_.end(), Entry{0});
    }
    endResetModel();
}

const ArrangementStudy& StudyTableModel::arrangementOf(Entry entry) const
{
    return result_->arrangements[entry / result_->designs()];
}

std::uint64_t StudyTableModel::designOf(Entry entry) const
{
    return entry % result_->designs();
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

QString StudyTableModel::text(Entry entry, int column) const
{
    const ArrangementStudy& arrangement = arrangementOf(entry);
    const std::uint64_t design = designOf(entry);
    if (column == 0)
        return QString::number(arrangement.variant->percent);
    if (column < kQuantityColumn)
        return grouped(inputOf(grid_->inputs(design, numbers_), column), numbers_.separators());
    if (column == errorColumn()) {
        const std::string_view error = arrangement.error(design);
        return QString::fromUtf8(error.data(), static_cast<qsizetype>(error.size()));
    }
    const auto q = static_cast<std::size_t>(column - kQuantityColumn);
    const std::optional<double> value = arrangement.value(q, design);
    if (!value)
        return {};
    return QString::fromStdString(studyValueText(*result_->plan.quantities[q], *value, numbers_));
}

std::optional<double> StudyTableModel::sortValue(Entry entry, int column) const
{
    if (column == 0)
        return arrangementOf(entry).variant->percent;
    if (column < kQuantityColumn) {
        // Only the varied input differs from row to row; the others sort
        // as equal, which keeps design order.
        if (static_cast<int>(result_->plan.varied) + 1 == column)
            return result_->xs[designOf(entry)];
        return 0.0;
    }
    if (column == errorColumn())
        return std::nullopt;
    return arrangementOf(entry).value(static_cast<std::size_t>(column - kQuantityColumn), designOf(entry));
}

QString StudyTableModel::limitsText(int row) const
{
    if (row < 0 || row >= rowCount())
        return {};
    const Entry entry = entries_[static_cast<std::size_t>(row)];
    const std::uint8_t broken = arrangementOf(entry).limitsOf(designOf(entry));
    QStringList words;
    if ((broken & kLoadedDraftBeyondMax) != 0)
        words << QStringLiteral("the loaded draft exceeds the maximum design draught");
    if ((broken & kNoFreeboard) != 0)
        words << QStringLiteral("a condition has no freeboard");
    if ((broken & kPeriodNearPeak) != 0)
        words << QStringLiteral("a heave natural period lies within 20 % of the peak period");
    if (words.isEmpty())
        return {};
    QString text = words.join(QStringLiteral("; "));
    text[0] = text[0].toUpper();
    return text + QLatin1Char('.');
}

QVariant StudyTableModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const Entry entry = entries_[static_cast<std::size_t>(index.row())];
    switch (role) {
    case Qt::DisplayRole:
        return text(entry, index.column());
    case Qt::TextAlignmentRole:
        if (index.column() != errorColumn())
            return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
        return {};
    case Qt::ToolTipRole: {
        QString tip = limitsText(index.row());
        if (index.column() == errorColumn() && !arrangementOf(entry).error(designOf(entry)).empty())
            tip = tip.isEmpty() ? text(entry, index.column()) : text(entry, index.column()) + QLatin1Char('\n') + tip;
        return tip.isEmpty() ? QVariant() : QVariant(tip);
    }
    case Qt::BackgroundRole:
        // A soft amber, readable under the palette's text colour.
        if (arrangementOf(entry).limitsOf(designOf(entry)) != 0)
            return QBrush(QColor(255, 224, 178));
        return {};
    default:
        return {};
    }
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
    std::vector<Entry> oldOrder;
    oldOrder.reserve(static_cast<std::size_t>(before.size()));
    for (const QModelIndex& index : before)
        oldOrder.push_back(entries_[static_cast<std::size_t>(index.row())]);

    // Design order first, so equal values stay in it.
    std::sort(entries_.begin(), entries_.end());
    if (column == errorColumn()) {
        std::stable_sort(entries_.begin(), entries_.end(), [&](Entry a, Entry b) {
            const int c = QString::fromUtf8(arrangementOf(a).error(designOf(a)))
                              .compare(QString::fromUtf8(arrangementOf(b).error(designOf(b))));
            return order == Qt::AscendingOrder ? c < 0 : c > 0;
        });
    } else {
        std::stable_sort(entries_.begin(), entries_.end(), [&](Entry a, Entry b) {
            const std::optional<double> x = sortValue(a, column);
            const std::optional<double> y = sortValue(b, column);
            if (!x || !y)
                return x.has_value() && !y.has_value(); // empty cells last
            return order == Qt::AscendingOrder ? *x < *y : *x > *y;
        });
    }

    // Where each row went, for the persistent indexes (the selection).
    QModelIndexList after;
    if (!before.isEmpty()) {
        std::vector<std::uint32_t> rowOf(entries_.size());
        for (std::size_t row = 0; row < entries_.size(); ++row)
            rowOf[entries_[row]] = static_cast<std::uint32_t>(row);
        for (qsizetype i = 0; i < before.size(); ++i)
            after.append(
                this->index(static_cast<int>(rowOf[oldOrder[static_cast<std::size_t>(i)]]), before[i].column()));
    }
    changePersistentIndexList(before, after);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

} // namespace dravelin
