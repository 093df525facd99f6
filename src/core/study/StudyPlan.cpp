#include "core/study/StudyPlan.h"

#include "core/study/RangeProblemText.h"

#include <array>
#include <limits>
#include <utility>

namespace dravelin {

std::string_view studyInputName(StudyInput input)
{
    switch (input) {
    case StudyInput::Capacity:
        return "Capacity";
    case StudyInput::Payload:
        return "Payload";
    case StudyInput::WaveHeight:
        break;
    }
    return "Wave height Hs";
}

std::string_view studyInputUnit(StudyInput input)
{
    switch (input) {
    case StudyInput::Capacity:
        return "1000 bbls";
    case StudyInput::Payload:
        return "tonnes";
    case StudyInput::WaveHeight:
        break;
    }
    return "m";
}

const std::string& inputText(const DesignInputs& inputs, StudyInput input)
{
    switch (input) {
    case StudyInput::Capacity:
        return inputs.capacity;
    case StudyInput::Payload:
        return inputs.payload;
    case StudyInput::WaveHeight:
        break;
    }
    return inputs.waveHeight;
}

std::string& inputText(DesignInputs& inputs, StudyInput input)
{
    return const_cast<std::string&>(inputText(std::as_const(inputs), input));
}

std::optional<RangeTexts> rangeAround(std::string_view value, const NumberText& numbers)
{
    CY centre;
    try {
        centre = numbers.toCY(value);
    } catch (const ArithmeticError&) {
        return std::nullopt;
    }
    const std::int64_t count = centre.count();
    if (count == 0)
        return RangeTexts{"0", numbers.text(CY::fromInteger(30)), "1"};
    // A quarter of the range's far end is beyond the number model only for
    // a value no hull has; such a value gets no range.
    if (count > std::numeric_limits<std::int64_t>::max() / 2 || count < std::numeric_limits<std::int64_t>::min() / 2)
        return std::nullopt;
    std::int64_t step = count / 20;
    if (step == 0)
        step = count > 0 ? 1 : -1; // the smallest step of the number model
    return RangeTexts{numbers.text(CY::fromCount(count / 2)), numbers.text(CY::fromCount(count * 2)),
                      numbers.text(CY::fromCount(step))};
}

StudyGrid StudyPlan::grid() const
{
    auto axis = [this](StudyInput input) {
        return input == varied ? StudyAxis(range) : StudyAxis(inputText(inputs, input));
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
    std::array<StudyInputText, 3> texts;
    for (const StudyInput input : {StudyInput::Capacity, StudyInput::Payload, StudyInput::WaveHeight}) {
        StudyInputText& text = texts[static_cast<std::size_t>(input)];
        if (input == request.varied)
            text.parts = parts;
        else
            text.text = inputText(request.inputs, input);
    }
    const auto axes = readStudyAxes(texts, numbers);
    if (const auto* problem = std::get_if<StudyInputProblem>(&axes)) {
        if (problem->range)
            return describe(*problem->range, parts, RangeWording::Sentence);
        if (problem->notANumber)
            return std::string(rangePartName(*problem->notANumber)) + " is not a number.";
        return std::string(studyInputName(problem->input)) + " is not a number.";
    }
    const InputRange& read = *std::get<StudyAxes>(axes)[static_cast<std::size_t>(request.varied)].range();
    if (read.count() > StudyPlan::kMaxValues)
        return "The range has " + designCountText(StudyAxis(read), StudyAxis("0"), StudyAxis("0")) +
               " values; the window computes at most " + std::to_string(StudyPlan::kMaxValues) + " at once.";

    std::vector<const DesignVariant*> arrangements;
    for (const int percent : request.arrangements)
        if (const DesignVariant* variant = findDesignVariant(percent))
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
    return StudyPlan{request.varied,          read,
                     std::move(rangeText),    std::move(inputs),
                     std::move(arrangements), std::move(quantities),
                     request.checkChoices};
}

} // namespace dravelin
