#include "cli/Calculation.h"

#include "sea/WaveSpectrum.h"

namespace dravelin::cli {

Calculation calculate(const DesignVariant& variant, const DesignInputs& inputs, const NumberText& numbers)
{
    Calculation result;
    result.variant = &variant;
    result.design.variant = &variant;

    SpectrumOutcome spectrum = computeWaveSpectrum(inputs.waveHeight, numbers);
    if (spectrum.error) {
        result.error = std::move(spectrum.error);
        return result;
    }
    result.spectrum = std::move(spectrum.curve);

    result.design = runLoadSequence(variant, inputs, numbers);
    result.error = result.design.error;
    return result;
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
