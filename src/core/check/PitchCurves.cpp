#include "core/check/PitchCurves.h"

#include "core/check/CheckCurves.h"
#include "core/check/CheckMotions.h"
#include "core/check/PitchResponse.h"
#include "core/check/WaveHeading.h"

namespace dravelin::check {

PitchCurves pitchCurves(const DesignCheckInputs& inputs, const DesignCheckResult& result, double toFrequency,
                        int points)
{
    // The sea is the heave chart's, sampled on the same frequencies, so the
    // two charts can never show different seas.
    const CheckCurves sea = checkCurves(inputs, result, toFrequency, points);
    PitchCurves curves;
    curves.frequency = sea.frequency;
    const std::size_t count = sea.frequency.size();
    for (std::vector<double>* curve :
         {&curves.ballastRao, &curves.loadedRao, &curves.ballastResponse, &curves.loadedResponse})
        curve->reserve(count);
    // The pitch the check's figures were made of (see checkCurves).
    const WaveHeading heading = waveHeading(inputs.motions.heading);
    const bool ownRao = !inputs.motions.radiationDamping && heading.cosine == -1.0 && heading.sine == 0.0;
    const MotionCondition ballastMotions = motionConditionOf(result.ballast, inputs);
    const MotionCondition loadedMotions = motionConditionOf(result.loaded, inputs);
    for (std::size_t i = 0; i < count; ++i) {
        const double w = sea.frequency[i];
        const double ballast =
            (ownRao ? pitchRao(result.ballast.pitch, w) : raosAt(ballastMotions, heading, w).pitch) * kDegreesPerRadian;
        const double loaded =
            (ownRao ? pitchRao(result.loaded.pitch, w) : raosAt(loadedMotions, heading, w).pitch) * kDegreesPerRadian;
        curves.ballastRao.push_back(ballast);
        curves.loadedRao.push_back(loaded);
        curves.ballastResponse.push_back(ballast * ballast * sea.waveSpectrum[i]);
        curves.loadedResponse.push_back(loaded * loaded * sea.waveSpectrum[i]);
    }
    return curves;
}

} // namespace dravelin::check
