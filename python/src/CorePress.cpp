#include "CorePress.h"

#include "core/check/CheckQuantities.h"
#include "core/numeric/ValueExcerpt.h"
#include "core/study/InputRange.h"
#include "core/study/RangeProblemText.h"
#include "core/study/SpectrumCache.h"
#include "core/study/StudyAxis.h"
#include "core/study/StudyCheckColumns.h"
#include "core/study/StudyGrid.h"
#include "core/study/StudyPlan.h"
#include "core/study/StudyRows.h"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <variant>

namespace dravelin::python {

Press press(Arrangement arrangement, DesignInputs inputs, const NumberText& numbers)
{
    // The module hands the curves on as numbers: their texts are not written.
    const PressOptions options{CurveTexts::Skipped, CurveTexts::Skipped, true, std::nullopt, {}};
    PressOutcome outcome = pressDesign(arrangement, inputs, numbers, options);
    return Press{std::move(outcome), std::move(inputs), numbers};
}

int firstNonNumericInput(const DesignInputs& inputs, const NumberText& numbers)
{
    const std::optional<DesignInput> failed = dravelin::firstNonNumericInput(inputs, numbers);
    return failed ? static_cast<int>(*failed) : -1;
}

std::optional<check::DesignCheckOutcome> checkPress(const Press& press, double dampingRatio,
                                                    const check::CheckChoices& choices)
{
    // The check of a press made without it: the very call the press makes
    // of a complete design when it is asked for the check.
    if (!press.outcome.complete())
        return std::nullopt;
    return check::checkDesign(press.outcome.design, press.inputs, press.numbers, dampingRatio, choices);
}

namespace {

ScatterReading reading(ScatterOutcome outcome)
{
    if (outcome.error)
        return ScatterReading{nullptr, std::move(outcome.error)};
    return ScatterReading{std::make_shared<const ScatterDiagram>(std::move(*outcome.diagram)), std::nullopt};
}

} // namespace

ScatterReading readScatterText(const std::string& text)
{
    return reading(readScatterDiagram(text));
}

ScatterReading readScatterPath(const std::string& path)
{
    return reading(readScatterFile(path));
}

namespace {

// The values of one study input: one text, the values of a range, or a list.
class Axis {
  public:
    Axis() = default;
    explicit Axis(std::vector<std::string> values)
        : values_(std::move(values))
    {
    }
    explicit Axis(InputRange range)
        : range_(StudyAxis(range))
        , count_(static_cast<std::uint64_t>(
              range.count() > UInt128(StudyGrid::kMaxDesigns) ? UInt128(StudyGrid::kMaxDesigns + 1) : range.count()))
    {
    }
    // Counts beyond the largest study are held as one more than it.
    std::uint64_t count() const noexcept { return range_ ? count_ : values_.size(); }
    std::string text(std::uint64_t k, const NumberText& numbers) const
    {
        return range_ ? range_->text(k, numbers) : values_[k];
    }

  private:
    std::vector<std::string> values_;
    std::optional<StudyAxis> range_;
    std::uint64_t count_ = 0;
};

// The cells of one CSV line, unquoted; the line ends with its line feed.
void splitCsvLine(std::string_view line, char delimiter, std::vector<std::string>& cells)
{
    std::size_t cell = 0;
    std::size_t i = 0;
    const std::size_t end = line.empty() || line.back() != '\n' ? line.size() : line.size() - 1;
    for (;;) {
        if (cell == cells.size())
            cells.emplace_back();
        std::string& out = cells[cell++];
        out.clear();
        if (i < end && line[i] == '"') {
            for (++i; i < end; ++i) {
                if (line[i] == '"') {
                    if (i + 1 < end && line[i + 1] == '"') {
                        out.push_back('"');
                        ++i;
                        continue;
                    }
                    ++i;
                    break;
                }
                out.push_back(line[i]);
            }
        } else {
            const std::size_t stop = std::min(line.find(delimiter, i), end);
            out.assign(line.substr(i, stop - i));
            i = stop;
        }
        if (i >= end)
            break;
        ++i; // the delimiter
    }
    cells.resize(cell);
}

// The cells of one CSV line, unquoted, appended to `text` one after the
// other, each cell's end pushed onto `ends`; the line ends with its line
// feed. A row's cells are rarely quoted, so a stretch up to the next
// delimiter is copied at once.
void appendCsvCells(std::string_view line, char delimiter, std::string& text, std::vector<std::uint32_t>& ends)
{
    std::size_t i = 0;
    const std::size_t end = line.empty() || line.back() != '\n' ? line.size() : line.size() - 1;
    for (;;) {
        if (i < end && line[i] == '"') {
            for (++i; i < end; ++i) {
                if (line[i] == '"') {
                    if (i + 1 < end && line[i + 1] == '"') {
                        text.push_back('"');
                        ++i;
                        continue;
                    }
                    ++i;
                    break;
                }
                text.push_back(line[i]);
            }
        } else {
            const std::size_t stop = std::min(line.find(delimiter, i), end);
            text.append(line.substr(i, stop - i));
            i = stop;
        }
        ends.push_back(static_cast<std::uint32_t>(text.size()));
        if (i >= end)
            break;
        ++i; // the delimiter
    }
}

// A list of values as an axis of as many values, for counting a study's
// designs as dravelin-calc counts those of its ranges: 1:N:1 has N values.
StudyAxis countingAxis(std::uint64_t values)
{
    const NumberText plain;
    auto range = InputRange::read(InputRange::Parts{"1", std::to_string(values), "1"}, plain);
    return StudyAxis(std::get<InputRange>(range));
}

// The check's column of that name, or nullptr for an input, a field or an
// error column.
const StudyCheckColumn* checkColumnNamed(std::string_view column)
{
    const std::vector<StudyCheckColumn>& columns = studyCheckColumns();
    const auto found =
        std::find_if(columns.begin(), columns.end(), [column](const StudyCheckColumn& c) { return c.name == column; });
    return found == columns.end() ? nullptr : &*found;
}

} // namespace

struct StudyPress::Impl {
    Arrangement arrangement;
    NumberText numbers;
    std::array<Axis, 3> axes;
    std::uint64_t designs = 0;
    // The header, the delimiter, the check's options and the writing of a
    // row: the core's study, as dravelin-calc writes its CSV.
    std::unique_ptr<StudyRows> rows;
    std::unique_ptr<SpectrumCache> spectra;
    PressOptions options;
};

StudyPress::StudyPress(Arrangement arrangement, std::array<StudyInput, 3> inputs, NumberText numbers,
                       std::optional<double> checkDampingRatio, check::CheckChoices checkChoices)
    : impl_(std::make_unique<Impl>())
{
    static constexpr std::array<std::string_view, 3> kOptions{"--capacity", "--payload", "--hs"};
    Impl& s = *impl_;
    s.arrangement = arrangement;
    s.numbers = std::move(numbers);
    const NumberText& n = s.numbers;

    std::array<std::optional<InputRange::Parts>, 3> parts;
    for (std::size_t i = 0; i < 3; ++i) {
        if (inputs[i].kind != StudyInput::Kind::Range)
            continue;
        parts[i] = InputRange::split(inputs[i].text);
        if (!parts[i])
            throw std::invalid_argument(std::string(kOptions[i]) + " takes one number or FROM:TO:STEP, not \"" +
                                        valueExcerpt(inputs[i].text) + "\"");
    }

    // The single texts and ranges are read by the core as dravelin-calc
    // reads them: the numeric test in the main window's order, then the
    // ranges. A list of values has no text of its own there; each of its
    // values takes the same numeric test, in its place in that order.
    int failedList = -1;
    for (std::size_t i = 0; i < 3 && failedList < 0; ++i) {
        if (inputs[i].kind != StudyInput::Kind::Values)
            continue;
        if (inputs[i].values.empty())
            throw std::invalid_argument(std::string(kOptions[i]) + " has no values");
        for (const std::string& value : inputs[i].values)
            if (!n.isNumber(value))
                failedList = static_cast<int>(i);
    }
    static const std::string kListStandIn = "0";
    std::array<StudyInputText, 3> texts;
    for (std::size_t i = 0; i < 3; ++i)
        texts[i] = inputs[i].kind == StudyInput::Kind::Values ? StudyInputText{kListStandIn, std::nullopt}
                                                              : StudyInputText{inputs[i].text, parts[i]};
    auto read = readStudyAxes(texts, n);
    if (const auto* problem = std::get_if<StudyInputProblem>(&read)) {
        const auto input = static_cast<int>(problem->input);
        // A range's STEP is read only once every number reads.
        if (failedList >= 0 && (problem->range || failedList < input))
            throw NotANumber{failedList};
        if (!problem->range)
            throw NotANumber{input};
        const auto i = static_cast<std::size_t>(input);
        throw std::invalid_argument(std::string(kOptions[i]) + " " + valueExcerpt(inputs[i].text) + ": " +
                                    describe(*problem->range, *parts[i], RangeWording::Usage));
    }
    if (failedList >= 0)
        throw NotANumber{failedList};

    StudyAxes& axes = std::get<StudyAxes>(read);
    std::array<StudyAxis, 3> counted{axes[0], axes[1], axes[2]};
    for (std::size_t i = 0; i < 3; ++i) {
        if (inputs[i].kind == StudyInput::Kind::Values) {
            counted[i] = countingAxis(inputs[i].values.size());
            s.axes[i] = Axis(std::move(inputs[i].values));
        } else if (axes[i].isRange()) {
            s.axes[i] = Axis(*axes[i].range());
        } else {
            s.axes[i] = Axis(std::vector<std::string>{std::move(inputs[i].text)});
        }
    }
    const auto designs = StudyGrid::countDesigns(counted[0], counted[1], counted[2]);
    if (!designs)
        throw std::invalid_argument("the study has " + designCountText(counted[0], counted[1], counted[2]) +
                                    " designs; at most " + std::to_string(StudyGrid::kMaxDesigns) +
                                    " are computed at once");
    s.designs = *designs;

    // The core's study writes the header and each row; its own grid is not
    // used, since a list of values is no axis of it.
    s.rows = std::make_unique<StudyRows>(arrangementRow(arrangement),
                                         StudyGrid(StudyAxis("0"), StudyAxis("0"), StudyAxis("0")), s.numbers,
                                         checkDampingRatio, StudyRows::CheckColumns::Written, checkChoices);
    s.spectra = std::make_unique<SpectrumCache>(s.axes[2].count());
    // A study reads its rows' fields, never their curves: as the core's own
    // study rows, the heave sweeps run only where they might stop a design.
    s.options = PressOptions{CurveTexts::Skipped, CurveTexts::Skipped,     true,
                             checkDampingRatio,   std::move(checkChoices), LoadCurves::Dropped};

    splitCsvLine(s.rows->header(), s.rows->delimiter(), columns_);
    for (const std::string& column : columns_) {
        const StudyCheckColumn* checkColumn = checkColumnNamed(column);
        figures_.push_back(checkColumn != nullptr ? std::optional(checkColumn->figure) : std::nullopt);
        if (checkColumn != nullptr && checkColumn->figure.isYesNo())
            kinds_.push_back(ColumnKind::YesNo);
        else
            kinds_.push_back(studyColumnHoldsNumbers(column) ? ColumnKind::Number : ColumnKind::Text);
    }
}

StudyPress::~StudyPress() = default;

std::uint64_t StudyPress::designs() const noexcept
{
    return impl_->designs;
}

DesignRange StudyPress::shard(std::uint64_t number, std::uint64_t parts) const noexcept
{
    return StudyShard{number, parts}.designsOf(impl_->designs);
}

const NumberText& StudyPress::numbers() const noexcept
{
    return impl_->numbers;
}

void StudyPress::cells(std::uint64_t design, std::vector<std::string>& cells, std::string& scratch) const
{
    row(design, scratch, nullptr);
    splitCsvLine(scratch, impl_->rows->delimiter(), cells);
}

void StudyPress::appendCells(std::uint64_t design, std::string& text, std::vector<std::uint32_t>& ends,
                             std::string& scratch, std::vector<double>& figures) const
{
    row(design, scratch, &figures);
    appendCsvCells(scratch, impl_->rows->delimiter(), text, ends);
}

void StudyPress::row(std::uint64_t design, std::string& scratch, std::vector<double>* figures) const
{
    const Impl& s = *impl_;
    const std::uint64_t heights = s.axes[2].count();
    const std::uint64_t payloads = s.axes[1].count();
    const std::uint64_t height = design % heights;
    const std::uint64_t payload = (design / heights) % payloads;
    const std::uint64_t capacity = design / heights / payloads;

    // Each design is one press, whose spectrum is computed once for each
    // wave height of the study; the press makes the check of a whole design.
    DesignInputs inputs{s.axes[0].text(capacity, s.numbers), s.axes[1].text(payload, s.numbers),
                        s.axes[2].text(height, s.numbers)};
    std::optional<ArithmeticError> spectrumError = s.spectra->spectrumError(height, inputs.waveHeight, s.numbers);
    StudyRow row{pressDesignAfterSpectrum(s.arrangement, inputs, s.numbers, s.options, std::move(spectrumError)),
                 std::move(inputs)};
    scratch.clear();
    s.rows->appendRow(row, scratch);
    if (figures == nullptr)
        return;
    figures->assign(columns_.size(), std::numeric_limits<double>::quiet_NaN());
    if (!row.check || !row.check->result)
        return;
    const check::DesignCheckResult& result = *row.check->result;
    for (std::size_t c = 0; c < columns_.size(); ++c) {
        const std::optional<check::CheckFigure>& figure = figures_[c];
        if (!figure)
            continue;
        if (figure->isYesNo()) {
            (*figures)[c] = figure->holds(result) ? 1.0 : 0.0;
        } else if (const std::optional<double> value = figure->value(result)) {
            (*figures)[c] = *value;
        }
    }
}

} // namespace dravelin::python
