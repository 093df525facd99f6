#include "core/study/StudyPlan.h"

#include "core/study/RangeProblemText.h"

#include <array>
#include <limits>
#include <utility>

namespace dravelin {

namespace {

// "payload", "wave height Hs": an input's name inside a sentence.
std::string lowerInitial(std::string_view name)
{
    std::string text(name);
    if (!text.empty() && text[0] >= 'A' && text[0] <= 'Z')
        text[0] = static_cast<char>(text[0] - 'A' + 'a');
    return text;
}

// The typed value as a count of the number model, if it reads and a range
// around it (which reaches twice it) stays inside the model: beyond a quarter
// of the model's range is a value no hull has, and it gets no range.
std::optional<std::int64_t> centreCount(std::string_view value, const NumberText& numbers)
{
    CY centre;
    try {
        centre = numbers.toCY(value);
    } catch (const ArithmeticError&) {
        return std::nullopt;
    }
    const std::int64_t count = centre.count();
    // This limit is what lets rangeAround multiply the count by 2 without signed overflow.
    if (count > std::numeric_limits<std::int64_t>::max() / 2 || count < std::numeric_limits<std::int64_t>::min() / 2)
        return std::nullopt;
    return count;
}

// A `parts`-th of a non-zero `count`, at least the smallest step of the
// number model.
std::int64_t stepOf(std::int64_t count, std::int64_t parts)
{
    const std::int64_t step = count / parts;
    if (step != 0)
        return step;
    // The division truncates towards zero, so a count smaller than `parts` gives 0: 7 / 20 becomes
    // 1 and -7 / 20 becomes -1. Keeping the sign makes the step lead from FROM to TO for negative
    // values too.
    return count > 0 ? 1 : -1;
}

} // namespace

std::optional<RangeTexts> rangeAround(std::string_view value, const NumberText& numbers)
{
    const std::optional<std::int64_t> count = centreCount(value, numbers);
    if (!count)
        return std::nullopt;
    // Half of 0 and twice 0 coincide, and stepOf needs a non-zero count, so 0 gets a fixed range.
    if (*count == 0)
        return RangeTexts{"0", numbers.text(CY::fromInteger(30)), "1"};
    // A count of -500 gives -250, -1000 and -25, a range that runs downwards.
    return RangeTexts{numbers.text(CY::fromCount(*count / 2)), numbers.text(CY::fromCount(*count * 2)),
                      numbers.text(CY::fromCount(stepOf(*count, 20)))};
}

namespace {

// The grid's stride of the varied input: the carpet's input varies faster
// where it comes later in the grid's order (capacity, payload, wave height).
std::uint64_t variedStride(const StudyPlan& plan) noexcept
{
    // When the curves' input is the later one, one step of the varied input passes over a whole
    // set of curves. The comparison relies on StudyInput listing the inputs in the grid's order.
    return plan.curves && *plan.curves > plan.varied ? plan.curveCount() : 1;
}

// The counterpart of variedStride: the faster input has stride 1, the slower one the length of the
// faster axis. Without a carpet the varied input is the faster.
std::uint64_t curveStride(const StudyPlan& plan) noexcept
{
    return plan.curves && *plan.curves > plan.varied ? 1 : plan.values();
}

} // namespace

// Varying capacity over 5 values with 3 payload curves gives strides 3 and 1: design 7 is value 7
// / 3 % 5 = 2 on curve 7 % 3 = 1, and designOf(2, 1) returns 2 * 3 + 1 = 7.
std::uint64_t StudyPlan::valueOf(std::uint64_t design) const noexcept
{
    return design / variedStride(*this) % values();
}

std::uint64_t StudyPlan::curveOf(std::uint64_t design) const noexcept
{
    return design / curveStride(*this) % curveCount();
}

// Undoes valueOf and curveOf as long as `value` is below values() and `curve` below curveCount();
// a larger index would land on another design or past the last one.
std::uint64_t StudyPlan::designOf(std::uint64_t value, std::uint64_t curve) const noexcept
{
    return value * variedStride(*this) + curve * curveStride(*this);
}

std::optional<RangeTexts> curveRangeAround(std::string_view value, const NumberText& numbers)
{
    const std::optional<std::int64_t> count = centreCount(value, numbers);
    if (!count)
        return std::nullopt;
    if (*count == 0)
        return RangeTexts{"0", numbers.text(CY::fromInteger(4)), "1"};
    // Both ends are built from the step, not by halving the count, so rounding cannot move the
    // centre off a curve: a count of 10 has step 2 and curves at 6, 8, 10, 12 and 14.
    const std::int64_t step = stepOf(*count, 4);
    // TO is FROM and four steps, so the last curve is always drawn.
    const std::int64_t from = *count - 2 * step;
    return RangeTexts{numbers.text(CY::fromCount(from)), numbers.text(CY::fromCount(from + 4 * step)),
                      numbers.text(CY::fromCount(step))};
}

// For a varied input, `inputs` holds the text FROM:TO:STEP, so the ranges already read are tried
// first; otherwise that text would become a single value.
StudyGrid StudyPlan::grid() const
{
    auto axis = [this](StudyInput input) {
        if (input == varied)
            return StudyAxis(range);
        if (curves && input == *curves && curveRange)
            return StudyAxis(*curveRange);
        return StudyAxis(inputText(inputs, input));
    };
    return StudyGrid(axis(StudyInput::Capacity), axis(StudyInput::Payload), axis(StudyInput::WaveHeight));
}

bool StudyPlan::needsCheck() const noexcept
{
    for (const StudyQuantity* quantity : quantities)
        if (quantity->fromCheck())
            return true;
    return false;
}

std::variant<StudyAxes, StudyInputProblem> readStudyAxes(const std::array<StudyInputText, 3>& inputs,
                                                         const NumberText& numbers)
{
    constexpr std::array<StudyInput, 3> kOrder{StudyInput::Capacity, StudyInput::Payload, StudyInput::WaveHeight};
    using Part = InputRange::Problem::Part;
    // This pass looks at numbers only and leaves STEP to InputRange::read below. With a zero STEP
    // for capacity and "abc" for payload, the problem returned is payload's.
    for (std::size_t i = 0; i < inputs.size(); ++i) {
        const StudyInputText& input = inputs[i];
        if (!input.parts) {
            if (!numbers.isNumber(input.text))
                return StudyInputProblem{kOrder[i], std::nullopt, std::nullopt};
        } else if (!numbers.isNumber(input.parts->from)) {
            return StudyInputProblem{kOrder[i], Part::From, std::nullopt};
        } else if (!numbers.isNumber(input.parts->to)) {
            return StudyInputProblem{kOrder[i], Part::To, std::nullopt};
        }
    }
    std::vector<StudyAxis> axes;
    for (std::size_t i = 0; i < inputs.size(); ++i) {
        const StudyInputText& input = inputs[i];
        if (!input.parts) {
            axes.emplace_back(std::string(input.text));
            continue;
        }
        auto range = InputRange::read(*input.parts, numbers);
        if (const auto* problem = std::get_if<InputRange::Problem>(&range))
            return StudyInputProblem{kOrder[i], std::nullopt, *problem};
        axes.emplace_back(std::get<InputRange>(range));
    }
    return StudyAxes{std::move(axes[0]), std::move(axes[1]), std::move(axes[2])};
}

std::variant<StudyPlan, std::string> readStudyRequest(const StudyRequest& request, const NumberText& numbers)
{
    const InputRange::Parts parts{request.from, request.to, request.step};
    const InputRange::Parts curveParts{request.curveFrom, request.curveTo, request.curveStep};
    const bool carpet = request.curves.has_value() && *request.curves != request.varied;
    std::array<StudyInputText, 3> texts;
    for (const StudyInput input : {StudyInput::Capacity, StudyInput::Payload, StudyInput::WaveHeight}) {
        StudyInputText& text = texts[static_cast<std::size_t>(input)];
        if (input == request.varied)
            text.parts = parts;
        else if (carpet && input == *request.curves)
            text.parts = curveParts;
        else
            text.text = inputText(request.inputs, input);
    }
    if (request.curves && !carpet)
        return std::string("The curves need an input other than the varied one.");
    const auto axes = readStudyAxes(texts, numbers);
    if (const auto* problem = std::get_if<StudyInputProblem>(&axes)) {
        // The varied input's problems read as they always have; the
        // carpet's own range says which input it belongs to.
        const bool ofCurves = carpet && problem->input == *request.curves;
        const std::string prefix =
            ofCurves ? "Curves of " + lowerInitial(studyInputName(problem->input)) + ": " : std::string();
        if (problem->range)
            return prefix + describe(*problem->range, ofCurves ? curveParts : parts, RangeWording::Sentence);
        if (problem->notANumber)
            return prefix + std::string(rangePartName(*problem->notANumber)) + " is not a number.";
        return std::string(studyInputName(problem->input)) + " is not a number.";
    }
    const StudyAxes& read = std::get<StudyAxes>(axes);
    const InputRange& range = *read[static_cast<std::size_t>(request.varied)].range();
    if (range.count() > StudyPlan::kMaxValues)
        return "The range has " + designCountText(StudyAxis(range), StudyAxis("0"), StudyAxis("0")) +
               " values; the window computes at most " + std::to_string(StudyPlan::kMaxValues) + " at once.";
    std::optional<InputRange> curveRange;
    if (carpet) {
        curveRange = *read[static_cast<std::size_t>(*request.curves)].range();
        if (curveRange->count() > StudyPlan::kMaxCurves)
            return "The curves of " + lowerInitial(studyInputName(*request.curves)) + " are " +
                   designCountText(StudyAxis(*curveRange), StudyAxis("0"), StudyAxis("0")) +
                   " values; the chart draws at most " + std::to_string(StudyPlan::kMaxCurves) +
                   " curves. Choose a larger STEP or a shorter range.";
        const UInt128 designs = range.count() * curveRange->count();
        if (designs > StudyPlan::kMaxValues)
            return "The study has " + designCountText(StudyAxis(range), StudyAxis(*curveRange), StudyAxis("0")) +
                   " designs; the window computes at most " + std::to_string(StudyPlan::kMaxValues) + " at once.";
    }

    std::vector<const ArrangementRow*> arrangements;
    for (const int percent : request.arrangements)
        if (const ArrangementRow* variant = findArrangementRow(percent))
            arrangements.push_back(variant);
    if (arrangements.empty())
        return std::string("Choose at least one arrangement.");
    std::vector<const StudyQuantity*> quantities;
    for (const std::string& key : request.quantities)
        if (const StudyQuantity* quantity = findStudyQuantity(key))
            quantities.push_back(quantity);
    if (quantities.empty())
        return std::string("Choose a quantity to plot.");
    for (const StudyQuantity* quantity : quantities)
        if (quantity->needsSite() && !request.checkChoices.scatter)
            return std::string(quantity->name) + " needs the site's scatter diagram.";

    DesignInputs inputs = request.inputs;
    std::string rangeText = request.from + ":" + request.to + ":" + request.step;
    inputText(inputs, request.varied) = rangeText;
    if (carpet)
        inputText(inputs, *request.curves) = request.curveFrom + ":" + request.curveTo + ":" + request.curveStep;
    return StudyPlan{request.varied,
                     range,
                     std::move(rangeText),
                     std::move(inputs),
                     std::move(arrangements),
                     std::move(quantities),
                     request.checkChoices,
                     carpet ? request.curves : std::nullopt,
                     curveRange};
}

} // namespace dravelin
