#include "core/study/StudyTable.h"

#include "core/hull/DesignInputTable.h"
#include "core/study/CsvField.h"
#include "core/study/StudyQuantity.h"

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
std::string grouped(const std::string& plain, const Separators& separators)
{
    if (separators.group.empty())
        return plain;
    const std::size_t first = !plain.empty() && plain[0] == '-' ? 1 : 0;
    std::size_t end = first;
    while (end < plain.size() && plain[end] >= '0' && plain[end] <= '9')
        ++end;
    std::string text = plain.substr(0, first);
    text += groupedDigits(std::string_view(plain).substr(first, end - first), separators.group);
    text += plain.substr(end);
    return text;
}

} // namespace

StudyTable::StudyTable(NumberText numbers)
    : numbers_(std::move(numbers))
{
}

void StudyTable::setResult(std::shared_ptr<const StudyResult> result)
{
    // The old study's rows go before the new study's are laid.
    entries_.clear();
    entries_.shrink_to_fit();
    result_ = std::move(result);
    grid_.reset();
    if (result_)
        grid_.emplace(result_->plan.grid());
    lay();
}

void StudyTable::setSideBySide(bool sideBySide)
{
    sideBySide_ = sideBySide;
    lay();
}

void StudyTable::lay()
{
    entries_.clear();
    entries_.shrink_to_fit();
    if (!result_)
        return;
    entries_.resize(sideBySide_ ? result_->designs() : result_->rows());
    std::iota(entries_.begin(), entries_.end(), Entry{0});
}

int StudyTable::quantities() const
{
    return static_cast<int>(result_->plan.quantities.size());
}

int StudyTable::leadingColumns() const
{
    // Side by side, a row is one design: its varied input, and of a carpet
    // the curves' input too.
    return result_->plan.curves ? 2 : 1;
}

StudyTable::Cell StudyTable::cellOf(Entry entry, int column) const
{
    if (!sideBySide_)
        return {entry / result_->designs(), entry % result_->designs(), column};
    if (column == 0)
        return {0, entry, static_cast<int>(result_->plan.varied) + 1};
    const int leading = leadingColumns();
    if (column < leading)
        return {0, entry, static_cast<int>(*result_->plan.curves) + 1};
    const int group = quantities() + 1;
    return {static_cast<std::size_t>((column - leading) / group), entry, kQuantityColumn + (column - leading) % group};
}

int StudyTable::columns() const
{
    if (!result_)
        return 0;
    if (sideBySide_)
        return leadingColumns() + static_cast<int>(result_->arrangements.size()) * (quantities() + 1);
    return errorColumn() + 1;
}

int StudyTable::errorColumn() const
{
    if (!result_)
        return kQuantityColumn;
    return sideBySide_ ? leadingColumns() + quantities() : kQuantityColumn + quantities();
}

bool StudyTable::isErrorColumn(int column) const
{
    return result_ && cellOf(0, column).column == kQuantityColumn + quantities();
}

bool StudyTable::isSharedInputColumn(int column) const
{
    return result_ && sideBySide_ && column < leadingColumns();
}

std::string StudyTable::heading(int section) const
{
    if (!result_)
        return {};
    std::string prefix;
    int column = section;
    if (sideBySide_ && section < columns()) {
        const Cell cell = cellOf(0, section);
        column = cell.column;
        if (section >= leadingColumns())
            prefix = std::to_string(result_->arrangements[cell.arrangement].arrangementRow->percent) + ": ";
    }
    switch (column) {
    case 0:
        return "Arrangement";
    case 1:
    case 2:
    case 3:
        return shortCaptionWithUnit(designInputTable()[static_cast<std::size_t>(column - 1)]);
    default:
        break;
    }
    if (column == kQuantityColumn + quantities())
        return prefix + "Error";
    if (column - kQuantityColumn >= quantities())
        return {};
    const StudyQuantity& quantity = *result_->plan.quantities[static_cast<std::size_t>(column - kQuantityColumn)];
    prefix.append(quantity.name);
    if (!quantity.unit.empty())
        prefix.append(" (").append(quantity.unit).append(")");
    return prefix;
}

std::string StudyTable::text(const Cell& cell) const
{
    const ArrangementStudy& arrangement = result_->arrangements[cell.arrangement];
    if (cell.column == 0)
        return std::to_string(arrangement.arrangementRow->percent);
    if (cell.column < kQuantityColumn)
        return grouped(inputOf(grid_->inputs(cell.design, numbers_), cell.column), numbers_.separators());
    if (cell.column == kQuantityColumn + quantities())
        return std::string(arrangement.error(cell.design));
    const auto q = static_cast<std::size_t>(cell.column - kQuantityColumn);
    const std::optional<double> value = arrangement.value(q, cell.design);
    if (!value)
        return {};
    return studyValueText(*result_->plan.quantities[q], *value, numbers_);
}

std::optional<double> StudyTable::sortValue(const Cell& cell) const
{
    const ArrangementStudy& arrangement = result_->arrangements[cell.arrangement];
    if (cell.column == 0)
        return arrangement.arrangementRow->percent;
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
    if (cell.column == kQuantityColumn + quantities())
        return std::nullopt;
    return arrangement.value(static_cast<std::size_t>(cell.column - kQuantityColumn), cell.design);
}

std::uint8_t StudyTable::limitsOf(int row, int column) const
{
    if (row < 0 || row >= rows())
        return 0;
    const Entry shown = entry(row);
    if (isSharedInputColumn(column)) {
        std::uint8_t broken = 0;
        for (const ArrangementStudy& arrangement : result_->arrangements)
            broken |= arrangement.limitsOf(shown);
        return broken;
    }
    const Cell cell = cellOf(shown, column);
    return result_->arrangements[cell.arrangement].limitsOf(cell.design);
}

std::string StudyTable::limitsText(int row) const
{
    if (row < 0 || row >= rows())
        return {};
    // Side by side, column 0 is the shared input: what any arrangement breaks.
    return limitsText(limitsOf(row, 0));
}

std::string StudyTable::limitsText(std::uint8_t broken)
{
    std::vector<const char*> words;
    if ((broken & kLoadedDraftBeyondMax) != 0)
        words.push_back("the loaded draft exceeds the maximum design draught");
    if ((broken & kNoFreeboard) != 0)
        words.push_back("a condition has no freeboard");
    if ((broken & kPeriodNearPeak) != 0)
        words.push_back("a heave natural period lies within 20 % of the peak period");
    if ((broken & kGirderOverUtilised) != 0)
        words.push_back("the hull girder's utilisation exceeds 1 (the estimated steel does not carry the "
                        "rule's moment)");
    if (words.empty())
        return {};
    std::string text;
    for (const char* said : words)
        text.append(text.empty() ? "" : "; ").append(said);
    // Every wording starts with a plain ASCII letter.
    text[0] = static_cast<char>(text[0] - 'a' + 'A');
    return text + '.';
}

std::string StudyTable::cellText(int row, int column) const
{
    if (row < 0 || row >= rows() || column < 0 || column >= columns())
        return {};
    return text(cellOf(entry(row), column));
}

void StudyTable::sort(int column, bool ascending)
{
    if (!result_ || column < 0 || column >= columns())
        return;
    // Design order first, so equal values stay in it.
    std::sort(entries_.begin(), entries_.end());
    if (isErrorColumn(column)) {
        std::stable_sort(entries_.begin(), entries_.end(), [&](Entry a, Entry b) {
            const Cell x = cellOf(a, column);
            const Cell y = cellOf(b, column);
            const int c = result_->arrangements[x.arrangement].error(x.design).compare(
                result_->arrangements[y.arrangement].error(y.design));
            return ascending ? c < 0 : c > 0;
        });
    } else {
        std::stable_sort(entries_.begin(), entries_.end(), [&](Entry a, Entry b) {
            const std::optional<double> x = sortValue(cellOf(a, column));
            const std::optional<double> y = sortValue(cellOf(b, column));
            if (!x || !y)
                return x.has_value() && !y.has_value(); // empty cells last
            return ascending ? *x < *y : *x > *y;
        });
    }
}

std::string StudyTable::csv() const
{
    const int width = columns();
    if (!result_ || width == 0)
        return {};
    // The delimiter dravelin-calc uses under the same separators.
    const char delimiter = numbers_.separators().decimal == "," ? ';' : ',';
    std::string out;
    auto line = [&](auto&& cell) {
        for (int column = 0; column < width; ++column) {
            if (column > 0)
                out += delimiter;
            appendCsvField(out, cell(column), delimiter);
        }
        out += '\n';
    };
    line([this](int column) { return heading(column); });
    for (int row = 0; row < rows(); ++row)
        line([this, row](int column) { return cellText(row, column); });
    return out;
}

} // namespace dravelin
