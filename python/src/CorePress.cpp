#include "CorePress.h"

#include "cli/Calculation.h"
#include "cli/DisplayText.h"
#include "core/numeric/ValueExcerpt.h"
#include "core/study/InputRange.h"
#include "core/study/RangeProblemText.h"
#include "core/study/SpectrumCache.h"
#include "core/study/StudyAxis.h"
#include "core/study/StudyGrid.h"
#include "core/study/StudyRows.h"

#include <stdexcept>
#include <variant>

namespace dravelin::python {

Press press(const DesignVariant& variant, DesignInputs inputs, const NumberText& numbers)
{
    cli::Calculation calculation = cli::calculate(variant, inputs, numbers, std::nullopt, CurveTexts::Skipped);
    Press result;
    result.variant = &variant;
    result.inputs = std::move(inputs);
    result.numbers = numbers;
    result.spectrum = std::move(calculation.spectrum);
    result.design = std::move(calculation.design);
    result.error = std::move(calculation.error);
    return result;
}

int firstNonNumericInput(const DesignInputs& inputs, const NumberText& numbers)
{
    const char* failed = cli::firstNonNumericInput(inputs, numbers);
    if (failed == nullptr)
        return -1;
    const std::string_view option(failed);
    return option == "--capacity" ? 0 : option == "--payload" ? 1 : 2;
}

std::optional<check::DesignCheckOutcome> checkPress(const Press& press, double dampingRatio)
{
    if (press.error)
        return std::nullopt;
    return check::checkDesign(press.design, press.inputs, press.numbers, dampingRatio);
}

namespace {

using check::ConditionCheck;
using check::SeaCheck;

constexpr std::array<SeaFigure, 3> kSeaFigures{{
    {"hs_from_spectrum", [](const SeaCheck& s) { return s.hsFromSpectrum; }},
    {"peak_frequency", [](const SeaCheck& s) { return s.peakFrequency; }},
    {"peak_period", [](const SeaCheck& s) { return s.peakPeriod; }},
}};

constexpr std::array<ConditionFigure, 13> kConditionFigures{{
    {"displacement", [](const ConditionCheck& c) { return c.heave.displacement; }, false},
    {"draft", [](const ConditionCheck& c) { return c.heave.draft; }, false},
    {"freeboard", [](const ConditionCheck& c) { return c.heave.freeboard; }, false},
    {"exceeds_max_draft", [](const ConditionCheck& c) { return c.heave.exceedsMaxDraft ? 1.0 : 0.0; }, true},
    {"added_mass", [](const ConditionCheck& c) { return c.heave.addedMass; }, false},
    {"stiffness", [](const ConditionCheck& c) { return c.heave.stiffness; }, false},
    {"natural_frequency", [](const ConditionCheck& c) { return c.heave.naturalFrequency; }, false},
    {"natural_period", [](const ConditionCheck& c) { return c.heave.naturalPeriod; }, false},
    {"rao_at_natural_frequency", [](const ConditionCheck& c) { return c.raoAtNaturalFrequency; }, false},
    {"significant_heave", [](const ConditionCheck& c) { return c.significantHeave; }, false},
    {"zero_crossing_period", [](const ConditionCheck& c) { return c.zeroCrossingPeriod; }, false},
    {"max_heave_3h", [](const ConditionCheck& c) { return c.maxHeave3h; }, false},
    {"period_ratio", [](const ConditionCheck& c) { return c.periodRatio; }, false},
}};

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

} // namespace

std::span<const SeaFigure> seaFigures()
{
    return kSeaFigures;
}

std::span<const ConditionFigure> conditionFigures()
{
    return kConditionFigures;
}

struct StudyPress::Impl {
    const DesignVariant& variant;
    NumberText numbers;
    std::optional<double> checkDampingRatio;
    std::array<Axis, 3> axes;
    std::uint64_t designs = 0;
    // The header, the delimiter and the writing of a row: the study's own CSV.
    std::unique_ptr<StudyRows> rows;
    std::unique_ptr<SpectrumCache> spectra;
};

StudyPress::StudyPress(const DesignVariant& variant, std::array<StudyInput, 3> inputs, NumberText numbers,
                       std::optional<double> checkDampingRatio)
    : impl_(std::make_unique<Impl>(Impl{variant, std::move(numbers), checkDampingRatio, {}, 0, nullptr, nullptr}))
{
    static constexpr std::array<std::string_view, 3> kOptions{"--capacity", "--payload", "--hs"};
    const NumberText& n = impl_->numbers;
    std::array<std::optional<InputRange::Parts>, 3> parts;
    for (std::size_t i = 0; i < 3; ++i) {
        if (inputs[i].kind != StudyInput::Kind::Range)
            continue;
        parts[i] = InputRange::split(inputs[i].text);
        if (!parts[i])
            throw std::invalid_argument(std::string(kOptions[i]) + " takes one number or FROM:TO:STEP, not \"" +
                                        valueExcerpt(inputs[i].text) + "\"");
    }
    // The numeric test in the main window's order, as for one design.
    for (std::size_t i = 0; i < 3; ++i) {
        const StudyInput& input = inputs[i];
        bool number = true;
        switch (input.kind) {
        case StudyInput::Kind::Single:
            number = n.isNumber(input.text);
            break;
        case StudyInput::Kind::Range:
            number = n.isNumber(parts[i]->from) && n.isNumber(parts[i]->to);
            break;
        case StudyInput::Kind::Values:
            for (const std::string& value : input.values)
                number = number && n.isNumber(value);
            break;
        }
        if (!number)
            throw NotANumber{static_cast<int>(i)};
    }
    for (std::size_t i = 0; i < 3; ++i) {
        StudyInput& input = inputs[i];
        switch (input.kind) {
        case StudyInput::Kind::Single:
            impl_->axes[i] = Axis(std::vector<std::string>{std::move(input.text)});
            break;
        case StudyInput::Kind::Values:
            if (input.values.empty())
                throw std::invalid_argument(std::string(kOptions[i]) + " has no values");
            impl_->axes[i] = Axis(std::move(input.values));
            break;
        case StudyInput::Kind::Range: {
            auto range = InputRange::read(*parts[i], n);
            if (const auto* problem = std::get_if<InputRange::Problem>(&range))
                throw std::invalid_argument(std::string(kOptions[i]) + " " + valueExcerpt(input.text) + ": " +
                                            describe(*problem, *parts[i], RangeWording::Usage));
            impl_->axes[i] = Axis(std::get<InputRange>(range));
            break;
        }
        }
    }
    const UInt128 total = UInt128(impl_->axes[0].count()) * impl_->axes[1].count() * impl_->axes[2].count();
    if (total > UInt128(StudyGrid::kMaxDesigns))
        throw std::invalid_argument("the study has more than " + std::to_string(StudyGrid::kMaxDesigns) +
                                    " designs; at most " + std::to_string(StudyGrid::kMaxDesigns) +
                                    " are computed at once");
    impl_->designs = static_cast<std::uint64_t>(total);

    impl_->rows = std::make_unique<StudyRows>(variant, StudyGrid(StudyAxis("0"), StudyAxis("0"), StudyAxis("0")),
                                              impl_->numbers, checkDampingRatio);
    impl_->spectra = std::make_unique<SpectrumCache>(impl_->axes[2].count());

    std::vector<std::string> header;
    splitCsvLine(impl_->rows->header(), impl_->rows->delimiter(), header);
    columns_ = std::move(header);
    for (const std::string& column : columns_) {
        const bool word = column == "error_kind" || column == "error_at" || column == "check_error_kind" ||
                          column == "check_error_at" || column == "check_loaded_exceeds_max_draft";
        numeric_.push_back(!word);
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
    const Impl& s = *impl_;
    const std::uint64_t heights = s.axes[2].count();
    const std::uint64_t payloads = s.axes[1].count();
    const std::uint64_t height = design % heights;
    const std::uint64_t payload = (design / heights) % payloads;
    const std::uint64_t capacity = design / heights / payloads;

    // Each design is one press: the spectrum, once for each wave height of
    // the study, then the load, then the check of a whole design.
    StudyRow row;
    row.inputs = {s.axes[0].text(capacity, s.numbers), s.axes[1].text(payload, s.numbers),
                  s.axes[2].text(height, s.numbers)};
    row.error = s.spectra->spectrumError(height, row.inputs.waveHeight, s.numbers);
    if (!row.error) {
        row.design = runLoadSequence(s.variant, row.inputs, s.numbers, CurveTexts::Skipped);
        row.error = row.design.error;
        if (s.checkDampingRatio && !row.error)
            row.check = check::checkDesign(row.design, row.inputs, s.numbers, *s.checkDampingRatio);
    }
    scratch.clear();
    s.rows->appendRow(row, scratch);
    splitCsvLine(scratch, s.rows->delimiter(), cells);
}

} // namespace dravelin::python
