#include "core/study/DesignPress.h"

#include "core/sea/WaveSpectrum.h"

namespace dravelin {

PressOutcome pressDesign(Arrangement arrangement, const DesignInputs& inputs, const NumberText& numbers,
                         const PressOptions& options)
{
    SpectrumOutcome spectrum = computeWaveSpectrum(inputs.waveHeight, numbers, options.spectrumTexts);
    PressOutcome outcome = pressDesignAfterSpectrum(arrangement, inputs, numbers, options, spectrum.error);
    outcome.spectrum = std::move(spectrum.curve);
    outcome.seaWaveHeight = spectrum.waveHeight;
    return outcome;
}

PressOutcome pressDesignAfterSpectrum(Arrangement arrangement, const DesignInputs& inputs, const NumberText& numbers,
                                      const PressOptions& options, std::optional<ArithmeticError> spectrumError)
{
    const DesignVariant& variant = designVariant(arrangement);
    const bool loads = !spectrumError && options.load;
    // The design is made in place: a design holds two curves of 300 points,
    // and a study makes millions of them.
    PressOutcome outcome{&variant,
                         std::nullopt,
                         0,
                         loads ? runLoadSequence(variant, inputs, numbers, options.loadTexts)
                               : Design{&variant, {}, std::nullopt, std::nullopt, std::nullopt, {}},
                         std::move(spectrumError),
                         std::nullopt};
    if (loads) {
        outcome.error = outcome.design.error;
        // The check reads the shown fields, so it is made on whole designs only.
        if (options.checkDampingRatio && !outcome.error)
            outcome.check =
                check::checkDesign(outcome.design, inputs, numbers, *options.checkDampingRatio, options.checkChoices);
    }
    return outcome;
}

} // namespace dravelin
