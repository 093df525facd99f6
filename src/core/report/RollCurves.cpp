#include "core/report/RollCurves.h"

#include "core/check/CheckGrid.h"
#include "core/check/PitchResponse.h"
#include "core/check/SeaOnGrid.h"
#include "core/check/WaveHeading.h"
#include "core/numeric/ArithmeticError.h"

#include <cmath>

namespace dravelin {

namespace {

// The condition's roll RAO on the grid, or none.
const std::vector<double>* rollOnGrid(const check::ConditionCheck& condition)
{
    if (!condition.roll || !condition.motions || condition.motions->roll.amplitude.empty())
        return nullptr;
    return &condition.motions->roll.amplitude;
}

} // namespace

RollCurves rollCurves(const check::DesignCheckInputs& inputs, const check::DesignCheckResult& result,
                      double toFrequency, std::size_t stride)
{
    RollCurves curves;
    const std::vector<check::GridPoint>& grid = check::frequencyGrid();
    std::optional<SeaState> seaState;
    if (inputs.peakPeriod)
        seaState = SeaState{inputs.waveHeight, *inputs.peakPeriod, inputs.peakedness};
    const std::shared_ptr<const check::SpectrumOnGrid> sea = check::spectrumOnGrid(inputs.waveHeight, seaState);
    const std::vector<double>* ballast = rollOnGrid(result.ballast);
    const std::vector<double>* loaded = rollOnGrid(result.loaded);
    curves.hasBallastRoll = ballast != nullptr && ballast->size() == grid.size();
    curves.hasLoadedRoll = loaded != nullptr && loaded->size() == grid.size();
    if (stride == 0)
        stride = 1;
    for (std::size_t i = stride - 1; i < grid.size() && i < sea->size() && grid[i].w <= toFrequency; i += stride) {
        const double s = (*sea)[i];
        curves.frequency.push_back(grid[i].w);
        curves.waveSpectrum.push_back(s);
        if (curves.hasBallastRoll) {
            const double rao = (*ballast)[i] * check::kDegreesPerRadian;
            curves.ballastRao.push_back(rao);
            curves.ballastResponse.push_back(rao * rao * s);
        }
        if (curves.hasLoadedRoll) {
            const double rao = (*loaded)[i] * check::kDegreesPerRadian;
            curves.loadedRao.push_back(rao);
            curves.loadedResponse.push_back(rao * rao * s);
        }
    }
    return curves;
}

bool headingExcitesRoll(double beta) noexcept
{
    // The core's heading gives the exact 0 of sin at head and following
    // seas, not sin(pi) of doubles.
    if (!std::isfinite(beta))
        return false;
    try {
        return check::waveHeading(beta).sine != 0.0;
    } catch (const ArithmeticError&) {
        return false;
    }
}

} // namespace dravelin
