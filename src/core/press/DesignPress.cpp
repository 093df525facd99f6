#include "core/press/DesignPress.h"

#include "core/sea/WaveSpectrum.h"

namespace dravelin {

namespace {

// The rest of a press into `outcome`, once the spectrum's outcome is known.
void pressAfterSpectrum(PressOutcome& outcome, Arrangement arrangement, const DesignInputs& inputs,
                        const NumberText& numbers, const PressOptions& options,
                        std::optional<ArithmeticError> spectrumError)
{
    const ArrangementRow& variant = arrangementRow(arrangement);
    const bool loads = !spectrumError && options.load;
    outcome.arrangementRow = &variant;
    if (loads)
        runLoadSequence(outcome.design, variant, inputs, numbers, options.loadTexts, options.loadCurves);
    else
        outcome.design.arrangementRow = &variant;
    outcome.error = std::move(spectrumError);
    if (loads) {
        outcome.error = outcome.design.error;
        // The check reads the shown fields, so it is made on whole designs only.
        if (options.checkDampingRatio && !outcome.error)
            outcome.check =
                check::checkDesign(outcome.design, inputs, numbers, *options.checkDampingRatio, options.checkChoices);
    }
}

} // namespace

PressOutcome pressDesign(Arrangement arrangement, const DesignInputs& inputs, const NumberText& numbers,
                         const PressOptions& options)
{
    PressOutcome outcome;
    SpectrumRun spectrum = computeWaveSpectrum(inputs.waveHeight, numbers, options.spectrumTexts, outcome.spectrum);
    outcome.seaWaveHeight = spectrum.waveHeight;
    pressAfterSpectrum(outcome, arrangement, inputs, numbers, options, std::move(spectrum.error));
    return outcome;
}

PressOutcome pressDesignAfterSpectrum(Arrangement arrangement, const DesignInputs& inputs, const NumberText& numbers,
                                      const PressOptions& options, std::optional<ArithmeticError> spectrumError)
{
    PressOutcome outcome;
    pressAfterSpectrum(outcome, arrangement, inputs, numbers, options, std::move(spectrumError));
    return outcome;
}

} // namespace dravelin
