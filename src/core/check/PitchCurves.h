#pragma once

#include "core/check/DesignCheck.h"

#include <vector>

namespace dravelin::check {

// The pitch of a check as a chart draws it, sampled at `points` equal steps
// from 0 (excluded) to `toFrequency` rad/s: each condition's pitch RAO in
// degrees per metre of wave amplitude and its pitch response spectrum
// (RAO5 in degrees)^2 S in the check's own sea, the same functions as the
// check's pitch moments, so the chart shows what the pitch figures were
// computed from.
struct PitchCurves {
    std::vector<double> frequency;       // rad/s
    std::vector<double> ballastRao;      // deg/m
    std::vector<double> loadedRao;       // deg/m
    std::vector<double> ballastResponse; // deg^2 s
    std::vector<double> loadedResponse;  // deg^2 s
};

// Unchecked arithmetic on a completed check: the values are finite for any
// result that runDesignCheck() returned.
PitchCurves pitchCurves(const DesignCheckInputs& inputs, const DesignCheckResult& result, double toFrequency = 2.0,
                        int points = 400);

} // namespace dravelin::check
