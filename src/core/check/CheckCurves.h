#pragma once

#include "core/check/DesignCheck.h"

#include <vector>

namespace dravelin::check {

// The curves of a check as a chart draws them, sampled at `points` equal
// steps from 0 (excluded) to `toFrequency` rad/s: the check's wave spectrum
// S (the textbook sea of Hs, or the sea state where a peak period is
// given), each condition's heave response spectrum S_z = RAO^2 S and each
// condition's RAO. The same functions as the check's moments, so the chart
// shows what the figures were computed from.
struct CheckCurves {
    std::vector<double> frequency;       // rad/s
    std::vector<double> waveSpectrum;    // S, m^2 s
    std::vector<double> ballastResponse; // S_z of the ballast condition, m^2 s
    std::vector<double> loadedResponse;  // S_z of the loaded condition, m^2 s
    std::vector<double> ballastRao;      // m/m
    std::vector<double> loadedRao;       // m/m
};

// Unchecked arithmetic on a completed check: the values are finite for any
// result that runDesignCheck() returned.
CheckCurves checkCurves(const DesignCheckInputs& inputs, const DesignCheckResult& result, double toFrequency = 2.0,
                        int points = 400);

// The top of the frequency axis that shows the check's whole sea: the
// highest frequency at which its wave spectrum still stands at 1 % of its
// peak, rounded up to the next 0.5 rad/s, and never below 2 rad/s. A small
// sea peaks high (Hs 1 m near 1.25 rad/s) and holds a quarter of its peak
// still at 2 rad/s, so a fixed 0-2 rad/s axis would cut it.
double seaBandTop(const DesignCheckInputs& inputs);

} // namespace dravelin::check
