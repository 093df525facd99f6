#include "ui/study/StudyTableModel.h"

#include "core/hull/DesignInputTable.h"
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

// Takes columns 1 to 3 of the long layout; text() has dealt with column 0 before it calls. The
// reference points into `inputs`, so it must be used while that object lives.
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
    text += groupedDigits(std::string_view(plain).substr(first, end - first), separators.group);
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
    // The old study's rows go before the new study's are laid.
    entries_.clear();
    // clear() alone keeps the capacity; this asks for the memory back before the next study takes
    // its own.
    entries_.shrink_to_fit();
    result_ = std::move(result);
    grid_.reset();
    // text() reads the inputs from this grid, so it must come from the same plan as `result_`.
    if (result_)
        grid_.emplace(result_->plan.grid());
    lay();
    endResetModel();
}

void StudyTableModel::setSideBySide(bool sideBySide)
{
    // An unchanged layout returns before the reset, which would lose the sort order and the
    // selection.
    if (sideBySide == sideBySide_)
        return;
    beginResetModel();
    sideBySide_ = sideBySide;
    lay();
    endResetModel();
}

// Puts the rows in design order, dropping any sort. What a number means depends on the layout, so
// this must run whenever the result or `sideBySide_` changes.
void StudyTableModel::lay()
{
    entries_.clear();
    entries_.shrink_to_fit();
    if (!result_)
        return;
    entries_.resize(sideBySide_ ? result_->designs() : result_->rows());
    std::iota(entries_.begin(), entries_.end(), Entry{0});
}

// Dereferences `result_`, as leadingColumns() and cellOf() do, so callers first make sure there is
// a result.
int StudyTableModel::quantities() const
{
    return static_cast<int>(result_->plan.quantities.size());
}

int StudyTableModel::leadingColumns() const
{
    // Side by side, a row is one design: its varied input, and of a carpet
    // the curves' input too.
    return result_->plan.curves ? 2 : 1;
}

StudyTableModel::Cell StudyTableModel::cellOf(Entry entry, int column) const
{
    // With 100 designs, entry 250 is design 50 of arrangement 2.
    if (!sideBySide_)
        return {entry / result_->designs(), entry % result_->designs(), column};
    // The varied input's number counts from 0 and the long layout's inputs from column 1, hence
    // the + 1. Arrangement 0 merely fills the field, as the input is the same for all of them.
    if (column == 0)
        return {0, entry, static_cast<int>(result_->plan.varied) + 1};
    const int leading = leadingColumns();
    if (column < leading)
        return {0, entry, static_cast<int>(*result_->plan.curves) + 1};
    // An arrangement's group is its quantities and its error. With one leading column and two
    // quantities a group is 3 wide, so column 5 gives 4 / 3 = arrangement 1 and 4 % 3 = 1, its
    // second quantity.
    const int group = quantities() + 1;
    return {static_cast<std::size_t>((column - leading) / group), entry, kQuantityColumn + (column - leading) % group};
}

int StudyTableModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(entries_.size());
}

int StudyTableModel::columnCount(const QModelIndex& parent) const
{
    if (parent.isValid() || !result_)
        return 0;
    if (sideBySide_)
        return leadingColumns() + static_cast<int>(result_->arrangements.size()) * (quantities() + 1);
    return errorColumn() + 1;
}

int StudyTableModel::errorColumn() const
{
    if (!result_)
        return kQuantityColumn;
    // Side by side there is an error column per arrangement; this is the first one's.
    return sideBySide_ ? leadingColumns() + quantities() : kQuantityColumn + quantities();
}

QVariant StudyTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole || !result_)
        return {};
    if (orientation == Qt::Vertical)
        return section + 1;
    QString prefix;
    int column = section;
    if (sideBySide_ && section < columnCount()) {
        const Cell cell = cellOf(0, section);
        column = cell.column;
        if (section >= leadingColumns())
            prefix = QStringLiteral("%1: ").arg(result_->arrangements[cell.arrangement].variant->percent);
    }
    switch (column) {
    case 0:
        return QStringLiteral("Arrangement");
    case 1:
    case 2:
    case 3:
        return qText(shortCaptionWithUnit(designInputTable()[static_cast<std::size_t>(column - 1)]));
    default:
        break;
    }
    if (column == kQuantityColumn + quantities())
        return prefix + QStringLiteral("Error");
    if (column - kQuantityColumn >= quantities())
        return {};
    const StudyQuantity& quantity = *result_->plan.quantities[static_cast<std::size_t>(column - kQuantityColumn)];
    return prefix + (quantity.unit.empty() ? qText(quantity.name)
                                           : QStringLiteral("%1 (%2)").arg(qText(quantity.name), qText(quantity.unit)));
}

QString StudyTableModel::text(const Cell& cell) const
{
    const ArrangementStudy& arrangement = result_->arrangements[cell.arrangement];
    if (cell.column == 0)
        return QString::number(arrangement.variant->percent);
    if (cell.column < kQuantityColumn)
        return grouped(inputOf(grid_->inputs(cell.design, numbers_), cell.column), numbers_.separators());
    if (cell.column == kQuantityColumn + quantities()) {
        // A string_view need not end in a null character, so its size is passed along.
        const std::string_view error = arrangement.error(cell.design);
        return QString::fromUtf8(error.data(), static_cast<qsizetype>(error.size()));
    }
    const auto q = static_cast<std::size_t>(cell.column - kQuantityColumn);
    const std::optional<double> value = arrangement.value(q, cell.design);
    if (!value)
        return {};
    return QString::fromStdString(studyValueText(*result_->plan.quantities[q], *value, numbers_));
}

// Gives sort() numbers rather than the shown text, so 900 comes before "1.050".
std::optional<double> StudyTableModel::sortValue(const Cell& cell) const
{
    const ArrangementStudy& arrangement = result_->arrangements[cell.arrangement];
    if (cell.column == 0)
        return arrangement.variant->percent;
    if (cell.column < kQuantityColumn) {
        // Only the varied inputs differ from row to row; the others sort
        // as equal, which keeps design order.
        const StudyPlan& plan = result_->plan;
        if (static_cast<int>(plan.varied) + 1 == cell.column)
            return result_->xs[cell.design];
        if (plan.curves && static_cast<int>(*plan.curves) + 1 == cell.column)
            return result_->curveValues[plan.curveOf(cell.design)];
        return 0.0;
    }
    // Errors have no number; sort() compares them as text.
    if (cell.column == kQuantityColumn + quantities())
        return std::nullopt;
    return arrangement.value(static_cast<std::size_t>(cell.column - kQuantityColumn), cell.design);
}

QString StudyTableModel::limitsText(int row) const
{
    if (row < 0 || row >= rowCount())
        return {};
    const Entry entry = entries_[static_cast<std::size_t>(row)];
    std::uint8_t broken = 0;
    if (sideBySide_) {
        // The flags of all arrangements are merged, so a limit broken by several is named once.
        for (const ArrangementStudy& arrangement : result_->arrangements)
            broken |= arrangement.limitsOf(entry);
    } else {
        // Column 0 will do, as in this layout arrangement and design follow from the entry alone.
        const Cell cell = cellOf(entry, 0);
        broken = result_->arrangements[cell.arrangement].limitsOf(cell.design);
    }
    return limitsText(broken);
}

QString StudyTableModel::limitsText(std::uint8_t broken) const
{
    QStringList words;
    if ((broken & kLoadedDraftBeyondMax) != 0)
        words << QStringLiteral("the loaded draft exceeds the maximum design draught");
    if ((broken & kNoFreeboard) != 0)
        words << QStringLiteral("a condition has no freeboard");
    if ((broken & kPeriodNearPeak) != 0)
        words << QStringLiteral("a heave natural period lies within 20 % of the peak period");
    if ((broken & kGirderOverUtilised) != 0)
        words << QStringLiteral("the hull girder's utilisation exceeds 1 (the estimated steel does not carry the "
                                "rule's moment)");
    if (words.isEmpty())
        return {};
    QString text = words.join(QStringLiteral("; "));
    // Needs a non-empty text, which the return above ensures.
    text[0] = text[0].toUpper();
    return text + QLatin1Char('.');
}

QVariant StudyTableModel::data(const QModelIndex& index, int role) const
{
    // Without a result there are no rows, so past this check `result_` is set.
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const Cell cell = cellOf(entries_[static_cast<std::size_t>(index.row())], index.column());
    const ArrangementStudy& arrangement = result_->arrangements[cell.arrangement];
    const bool isError = cell.column == kQuantityColumn + quantities();
    // Side by side, an arrangement's own columns are marked for what it
    // breaks, and the input's column only tells (in its tooltip) what any
    // of them breaks.
    const bool inputOfAll = sideBySide_ && index.column() < leadingColumns();
    const std::uint8_t broken = inputOfAll ? 0 : arrangement.limitsOf(cell.design);
    switch (role) {
    case Qt::DisplayRole:
        return text(cell);
    case Qt::TextAlignmentRole:
        if (!isError)
            return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
        return {};
    case Qt::ToolTipRole: {
        QString tip = inputOfAll ? limitsText(index.row()) : limitsText(broken);
        // The error comes first and the broken limits, if any, on a line below it.
        if (isError && !arrangement.error(cell.design).empty())
            tip = tip.isEmpty() ? text(cell) : text(cell) + QLatin1Char('\n') + tip;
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
    if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount())
        return {};
    return text(cellOf(entries_[static_cast<std::size_t>(row)], column));
}

void StudyTableModel::sort(int column, Qt::SortOrder order)
{
    if (!result_ || column < 0 || column >= columnCount())
        return;
    // Must come before the persistent indexes are read, since views may store theirs in response
    // to it.
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    const QModelIndexList before = persistentIndexList();
    std::vector<Entry> oldOrder;
    oldOrder.reserve(static_cast<std::size_t>(before.size()));
    // An entry names the same row wherever it is moved, so it can be found again after the sort.
    for (const QModelIndex& index : before)
        oldOrder.push_back(entries_[static_cast<std::size_t>(index.row())]);

    // Design order first, so equal values stay in it.
    std::sort(entries_.begin(), entries_.end());
    if (cellOf(0, column).column == kQuantityColumn + quantities()) {
        std::stable_sort(entries_.begin(), entries_.end(), [&](Entry a, Entry b) {
            const Cell x = cellOf(a, column);
            const Cell y = cellOf(b, column);
            const int c = QString::fromUtf8(result_->arrangements[x.arrangement].error(x.design))
                              .compare(QString::fromUtf8(result_->arrangements[y.arrangement].error(y.design)));
            // Both directions compare strictly, so equal errors stay in design order. Ascending
            // puts designs without an error first.
            return order == Qt::AscendingOrder ? c < 0 : c > 0;
        });
    } else {
        std::stable_sort(entries_.begin(), entries_.end(), [&](Entry a, Entry b) {
            const std::optional<double> x = sortValue(cellOf(a, column));
            const std::optional<double> y = sortValue(cellOf(b, column));
            // Tested before the direction is looked at, so empty cells come last in descending
            // order too. Two empty cells count as equal.
            if (!x || !y)
                return x.has_value() && !y.has_value(); // empty cells last
            return order == Qt::AscendingOrder ? *x < *y : *x > *y;
        });
    }

    // Where each row went, for the persistent indexes (the selection).
    QModelIndexList after;
    if (!before.isEmpty()) {
        // The entries are a permutation of 0 to size - 1, so each can serve as an index. Entries
        // {2, 0, 1} give rowOf {1, 2, 0}: a selection on entry 0 moves to row 1.
        std::vector<std::uint32_t> rowOf(entries_.size());
        for (std::size_t row = 0; row < entries_.size(); ++row)
            rowOf[entries_[row]] = static_cast<std::uint32_t>(row);
        for (qsizetype i = 0; i < before.size(); ++i)
            after.append(
                this->index(static_cast<int>(rowOf[oldOrder[static_cast<std::size_t>(i)]]), before[i].column()));
    }
    // The lists are paired by position, so `after` must keep the order and length of `before`.
    changePersistentIndexList(before, after);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

} // namespace dravelin
