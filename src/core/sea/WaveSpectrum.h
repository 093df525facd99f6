#pragma once

#include "core/numeric/ArithmeticError.h"
#include "core/numeric/Curve.h"
#include "core/numeric/NumberText.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace dravelin {

// The constants of the charted Pierson-Moskowitz spectrum: Phillips' constant
// 0.0081, and 0.032 where the textbook form in the wave height has
// 3.11 / g^2 = 0.0323 (so the curve lies a little above the textbook one on
// its low-frequency flank).
inline constexpr double kPhillipsConstant = 0.0081;
inline constexpr double kSpectrumDecay = 0.032;

// The Pierson-Moskowitz spectrum of one press, or the error that stopped it.
struct [[nodiscard]] SpectrumOutcome {
    std::optional<Curve> curve;           // set exactly when error is empty
    std::optional<ArithmeticError> error; // at() names the point, e.g. "the spectrum at point 1"
    std::int32_t waveHeight = 0;          // whole metres the curve stands for; 0 with an error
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
//
// With CurveTexts::Skipped the curve holds its values only (see Curve.h).
[[nodiscard]] SpectrumOutcome computeWaveSpectrum(std::string_view waveHeightText, const NumberText& numbers,
                                                  CurveTexts texts = CurveTexts::Written);

// What the spectrum computed into a caller's curve: the error, or the whole
// metres the curve stands for (0 with an error).
struct [[nodiscard]] SpectrumRun {
    std::optional<ArithmeticError> error;
    std::int32_t waveHeight = 0;
};

// The same spectrum into `curve`, which holds it exactly when the run has no
// error and is empty otherwise. A press keeps its spectrum in its outcome and
// has it made there: moving a curve copies its 300 values and 300 texts.
SpectrumRun computeWaveSpectrum(std::string_view waveHeightText, const NumberText& numbers, CurveTexts texts,
                                std::optional<Curve>& curve);

} // namespace dravelin
