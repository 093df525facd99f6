#pragma once

#include "core/check/DesignCheck.h"

#include <vector>

namespace dravelin {

// The roll of a check as a chart draws it: each condition's roll RAO in
// degrees per metre of wave amplitude and its roll response spectrum
// (RAO4 in degrees)^2 S in the check's own sea, read off the check's own
// complex motions on its grid (ConditionCheck::motions), so the chart shows
// the very values the roll figures were summed from. The grid holds a point
// every 0.001 rad/s; the chart takes every `stride`-th of them up to
// `toFrequency`.
//
// A condition without roll (GM_fluid <= 0, or a check without motions) has
// no curve: its vectors are empty and its `has...Roll` false. At head and
// following seas the hull feels no roll moment, and the curves are zero.
struct RollCurves {
    std::vector<double> frequency;       // rad/s
    std::vector<double> waveSpectrum;    // S, m^2 s
    std::vector<double> ballastRao;      // deg/m
    std::vector<double> loadedRao;       // deg/m
    std::vector<double> ballastResponse; // deg^2 s
    std::vector<double> loadedResponse;  // deg^2 s
    bool hasBallastRoll = false;
    bool hasLoadedRoll = false;
};

// Unchecked arithmetic on a completed check.
[[nodiscard]] RollCurves rollCurves(const check::DesignCheckInputs& inputs, const check::DesignCheckResult& result,
                                    double toFrequency = 2.0, std::size_t stride = 5);

// Whether the heading `beta` (degrees) excites roll at all: sin(beta) != 0,
// the waves having a component across the hull. Head seas (180) and
// following seas (0) excite none.
[[nodiscard]] bool headingExcitesRoll(double beta) noexcept;

} // namespace dravelin
