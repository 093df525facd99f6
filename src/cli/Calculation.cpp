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
