#include "cli/Calculation.h"

#include "core/numeric/ArithmeticError.h"

namespace dravelin::cli {

Calculation calculate(const ArrangementRow& variant, const DesignInputs& inputs, const NumberText& numbers,
                      std::optional<double> checkDamping, CurveTexts curveTexts, const check::CheckChoices& choices)
{
    const PressOptions options{curveTexts, curveTexts, true, checkDamping, choices};
    return Calculation{{pressDesign(variant.arrangement, inputs, numbers, options)},
                       checkDamping.has_value(),
                       false,
                       numbers.separators()};
}

std::optional<double> readOptionNumber(std::string_view text, const NumberText& numbers)
{
    const auto number = numbers.parse(text);
    if (!number)
        return std::nullopt;
    try {
        return NumberText::toDouble(*number).value();
    } catch (const ArithmeticError&) {
        // Beyond the double range: no number either.
    }
    return std::nullopt;
}

std::optional<std::string> firstNonNumericOption(const DesignInputs& inputs, const NumberText& numbers)
{
    const std::optional<DesignInput> failed = dravelin::firstNonNumericInput(inputs, numbers);
    if (!failed)
        return std::nullopt;
    return inputOption(*failed);
}

std::string inputOption(DesignInput input)
{
    return "--" + std::string(designInputRow(input).name);
}

} // namespace dravelin::cli
