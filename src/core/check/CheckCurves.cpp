#include "core/check/CheckCurves.h"

#include "core/check/CheckMotions.h"
#include "core/check/TextbookSpectrum.h"
#include "core/check/WaveHeading.h"
#include "core/sea/SeaState.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace dravelin::check {

namespace {

constexpr double kLeastBandTop = 2.0;
// Far above the peak of any sea a floating hull meets (Hs of a few
// centimetres peaks near 8 rad/s), so the search always ends on the tail.
constexpr double kHighestSearched = 20.0;
constexpr double kSearchStep = 0.01;
constexpr double kTailShare = 0.01;

} // namespace

double seaBandTop(const DesignCheckInputs& inputs)
{
    std::optional<JonswapSpectrum> seaState;
    if (inputs.peakPeriod)
        seaState.emplace(SeaState{inputs.waveHeight, *inputs.peakPeriod, inputs.peakedness});
    const auto sea = [&](double w) { return seaState ? (*seaState)(w) : textbookSpectrum(inputs.waveHeight, w); };
    const int steps = static_cast<int>(kHighestSearched / kSearchStep);
    double peak = 0.0;
    for (int i = 1; i <= steps; ++i)
        peak = std::max(peak, sea(i * kSearchStep));
    if (!(peak > 0.0) || !std::isfinite(peak))
        return kLeastBandTop;
    double lastAbove = 0.0;
    for (int i = 1; i <= steps; ++i) {
        if (sea(i * kSearchStep) >= kTailShare * peak)
            lastAbove = i * kSearchStep;
    }
    return std::max(kLeastBandTop, std::ceil(lastAbove * 2.0 - 1e-9) / 2.0);
}

CheckCurves checkCurves(const DesignCheckInputs& inputs, const DesignCheckResult& result, double toFrequency,
                        int points)
{
    CheckCurves curves;
    const auto count = static_cast<std::size_t>(points > 0 ? points : 0);
    for (std::vector<double>* curve : {&curves.frequency, &curves.waveSpectrum, &curves.ballastResponse,
                                       &curves.loadedResponse, &curves.ballastRao, &curves.loadedRao})
        curve->reserve(count);
    // The check's own sea: the sea state where a peak period was given (a
    // completed check had a valid one), else the textbook sea of Hs.
    std::optional<JonswapSpectrum> seaState;
    if (inputs.peakPeriod)
        seaState.emplace(SeaState{inputs.waveHeight, *inputs.peakPeriod, inputs.peakedness});
    // The heave the check's figures were made of: its motions at the check's
    // heading, or, at a constant ratio in head seas, the check's own RAO,
    // which those motions give to the bit.
    const WaveHeading heading = waveHeading(inputs.motions.heading);
    const bool ownRao = !inputs.motions.radiationDamping && heading.cosine == -1.0 && heading.sine == 0.0;
    const MotionCondition ballastMotions = motionConditionOf(result.ballast, inputs);
    const MotionCondition loadedMotions = motionConditionOf(result.loaded, inputs);
    for (std::size_t i = 1; i <= count; ++i) {
        const double w = toFrequency * static_cast<double>(i) / static_cast<double>(count);
        const double sea = seaState ? (*seaState)(w) : textbookSpectrum(inputs.waveHeight, w);
        const double ballast = ownRao ? heaveRao(result.ballast.heave, w) : raosAt(ballastMotions, heading, w).heave;
        const double loaded = ownRao ? heaveRao(result.loaded.heave, w) : raosAt(loadedMotions, heading, w).heave;
        curves.frequency.push_back(w);
        curves.waveSpectrum.push_back(sea);
        curves.ballastRao.push_back(ballast);
        curves.loadedRao.push_back(loaded);
        curves.ballastResponse.push_back(ballast * ballast * sea);
        curves.loadedResponse.push_back(loaded * loaded * sea);
    }
    return curves;
}

} // namespace dravelin::check
