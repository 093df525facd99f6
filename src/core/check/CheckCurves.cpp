#include "core/check/CheckCurves.h"

#include "core/check/TextbookSpectrum.h"
#include "core/sea/SeaState.h"

#include <optional>

namespace dravelin::check {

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
    for (std::size_t i = 1; i <= count; ++i) {
        const double w = toFrequency * static_cast<double>(i) / static_cast<double>(count);
        const double sea = seaState ? (*seaState)(w) : textbookSpectrum(inputs.waveHeight, w);
        const double ballast = heaveRao(result.ballast.heave, w);
        const double loaded = heaveRao(result.loaded.heave, w);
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
