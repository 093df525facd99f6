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
// height text read as a whole number of metres (a tie to even).
//
// Point k (1 ... 300) lies at exactly 0.005 k rad/s (the frequency is a CY
// stepped by 0.005). Each value is a CY in m^2 s; its text is the plain CY
// text under `numbers`' separators ("0", "0.0001", "22.8793"). At low
// frequencies the exponential underflows and the value is 0, which is no
// error. A negative height gives the spectrum of the positive one.
//
// Errors, all at "the spectrum at point 1" and with no curve: a height that
// rounds to 0 m (-0.5 to 0.5) divides by zero; a height beyond the 32-bit
// range overflows; a text that is not a number is a type mismatch.
SpectrumOutcome computeWaveSpectrum(std::string_view waveHeightText, const NumberText& numbers);

} // namespace dravelin
