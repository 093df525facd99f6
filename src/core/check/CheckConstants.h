#pragma once

namespace dravelin::check {

// The constants of the design check. The check is an estimate in plain
// physics, so it takes the textbook values: the true pi, not the 3.14 the
// hull formulas are built on, and a barrel of its exact volume.
inline constexpr double kWaterDensity = 1.025;          // rho, sea water, t/m3
inline constexpr double kGravity = 9.81;                // g, m/s2
inline constexpr double kBarrelVolume = 0.158987294928; // one US oil barrel, m3
inline constexpr double kOilDensity = 0.87;             // crude oil, t/m3

// The Pierson-Moskowitz spectrum in its significant-wave-height form,
// S = A g^2 / w^5 exp(-B / (Hs^2 w^4)).
inline constexpr double kSpectrumA = 0.0081;
inline constexpr double kSpectrumB = 3.11;

// The frequency grid of every moment: w_i = kFrequencyStep * i, i = 1 ... kFrequencyPoints
// (0.001 to 5 rad/s), integrated by the trapezoid rule.
inline constexpr double kFrequencyStep = 0.001;
inline constexpr int kFrequencyPoints = 5000;

// Linear heave damping as a fraction of critical, unless the user sets another.
inline constexpr double kDefaultDampingRatio = 0.05;

// The storm the largest heave is expected in: three hours, in seconds.
inline constexpr double kStormDuration = 10800.0;

// A natural period within this fraction of the peak period is near resonance.
inline constexpr double kResonanceBand = 0.2;

} // namespace dravelin::check
