#include "cli/Calculation.h"

#include "core/sea/WaveSpectrum.h"

namespace dravelin::cli {

Calculation calculate(const DesignVariant& variant, const DesignInputs& inputs, const NumberText& numbers,
                      std::optional<double> checkDamping, CurveTexts curveTexts)
{
    Calculation result;
    result.checkRequested = checkDamping.has_value();
    result.separators = numbers.separators();
    result.variant = &variant;
    result.design.variant = &variant;

    SpectrumOutcome spectrum = computeWaveSpectrum(inputs.waveHeight, numbers, curveTexts);
    if (spectrum.error) {
        result.error = std::move(spectrum.error);
        return result;
    }
    result.spectrum = std::move(spectrum.curve);

    result.design = runLoadSequence(variant, inputs, numbers, curveTexts);
    result.error = result.design.error;
    if (checkDamping)
        result.check = check::checkDesign(result.design, inputs, numbers, *checkDamping);
    return result;
}

std::optional<double> readDampingRatio(std::string_view text, const NumberText& numbers)
{
    const auto number = numbers.parse(text);
    if (!number)
        return std::nullopt;
    try {
        const double z = NumberText::toDouble(*number).value();
        if (z > 0.0 && z < 1.0)
            return z;
    } catch (const ArithmeticError&) {
        // Beyond the double range: no ratio either.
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
