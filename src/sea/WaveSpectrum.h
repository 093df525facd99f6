#pragma once

#include "numeric/ArithmeticError.h"
#include "numeric/Curve.h"
#include "numeric/NumberText.h"

#include <optional>
#include <string_view>

namespace dravelin {

// The Pierson-Moskowitz spectrum of one press, or the error that stopped it.
struct SpectrumOutcome {
    std::optional<Curve> curve;           // set exactly when error is empty
    std::optional<ArithmeticError> error; // at() names the point, e.g. "the spectrum at point 1"
};

// The spectrum S(w) = 0.0081 g^2 w^-5 exp(-0.032 (g / (Hs w^2))^2) at
// w = 0.005, 0.010, ... 1.5 rad/s, each point rounded to CY, with the wave
// height text read as a whole number of metres (a tie to even) at every point.
SpectrumOutcome computeWaveSpectrum(std::string_view waveHeightText, const NumberText& numbers);

} // namespace dravelin
