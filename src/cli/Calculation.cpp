#include "cli/Calculation.h"

#include "core/numeric/ArithmeticError.h"

namespace dravelin::cli {

Calculation calculate(const DesignVariant& variant, const DesignInputs& inputs, const NumberText& numbers,
                      std::optional<double> checkDamping, CurveTexts curveTexts, const check::CheckChoices& choices)
{
    const PressOptions options{curveTexts, curveTexts, true, checkDamping, choices};
    return Calculation{
        {pressDesign(variant.arrangement, inputs, numbers, options)}, checkDamping.has_value(), numbers.separators()};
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

const char* firstNonNumericInput(const DesignInputs& inputs, const NumberText& numbers)
{
    if (!numbers.isNumber(inputs.capacity))
        return "--capacity";
    if (!numbers.isNumber(inputs.payload))
        return "--payload";
    if (!numbers.isNumber(inputs.waveHeight))
        return "--hs";
    return nullptr;
}

} // namespace dravelin::cli
