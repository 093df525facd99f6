#pragma once

#include "core/check/HeaveCondition.h"

#include <span>
#include <string_view>

namespace dravelin::check {

// One loading condition of the box hull in pitch, head seas on deep water,
// as a linear mass-spring-damper about the midship section (masses in t,
// moments in kN m):
//
//   k_yy = 0.25 L                            radius of gyration in pitch, m
//   I55  = displacement k_yy^2               t m^2
//   A55  = A L^2 / 12                        the heave added mass A spread evenly along L, t m^2
//   C55  = rho g B L^3 / 12 + g displacement (T / 2 - KG)
//                                            the waterplane's moment of inertia and the
//                                            weight's lever, g displacement GM_L, kN m/rad
//   wn5  = sqrt(C55 / (I55 + A55)),  T5 = 2 pi / wn5
//   b55  = 2 zeta sqrt(C55 (I55 + A55))      linear damping, the heave's zeta of critical
//
// The same simplifications as the heave: a box of block coefficient 1, the
// Froude-Krylov moment of the bottom pressure without diffraction, a
// 2-D added mass. For orders of magnitude and resonance only.
struct PitchCondition {
    double radiusOfGyration = 0.0; // k_yy, m
    double inertia = 0.0;          // I55, t m^2
    double addedInertia = 0.0;     // A55, t m^2
    double stiffness = 0.0;        // C55, kN m/rad
    double naturalFrequency = 0.0; // wn5, rad/s
    double naturalPeriod = 0.0;    // T5, s
    double damping = 0.0;          // b55, kN m s/rad
    double length = 0.0;           // L, m
    double beam = 0.0;             // B, m
    double draft = 0.0;            // T, m
};

// The pitch of the `name` condition of `heave`, its centre of gravity at
// `kg` above the keel, damped at `dampingRatio` of critical. ArithmeticError,
// its at() naming the step and the condition ("the pitch natural frequency
// of the loaded condition"): InvalidArgument for a C55 below 0 (a KG far
// above the longitudinal metacentre), DivisionByZero for a C55 of 0,
// Overflow beyond the double range.
PitchCondition pitchCondition(std::string_view name, const HeaveCondition& heave, double kg, double dampingRatio);

// The Froude-Krylov pitch moment per metre of wave amplitude, kN m/m, for
// w > 0, with k = w^2 / g: the bottom pressure rho g e^(-kT) cos(kx) times
// its lever x, over -L/2 <= x <= L/2 and the beam,
//   M5 = rho g B e^(-kT) |(2 / k^2) sin(kL/2) - (L / k) cos(kL/2)|
// Unchecked. It tends to 0 as w -> 0, like rho g B k L^3 / 12: a wave much
// longer than the ship lifts both ends alike.
double pitchExcitingMoment(const PitchCondition& condition, double frequency) noexcept;

// The pitch response amplitude operator, rad per m of wave amplitude:
//   RAO5 = M5 / sqrt((C55 - (I55 + A55) w^2)^2 + (b55 w)^2)
// Unchecked; 0 in long waves, near its peak at wn5.
double pitchRao(const PitchCondition& condition, double frequency) noexcept;

// Radians to the degrees pitch is shown in.
inline constexpr double kDegreesPerRadian = 57.295779513082320876798154814105; // 180 / pi

// The pitch of a condition in the check's sea.
struct PitchResponse {
    double raoAtNaturalFrequency = 0.0; // RAO5(wn5), deg/m
    double significantPitch = 0.0;      // 2 sqrt(m0) of the pitch spectrum, deg (amplitude)
    double zeroCrossingPeriod = 0.0;    // Tz = 2 pi sqrt(m0 / m2) of the pitch spectrum, s
    double maxPitch3h = 0.0;            // sqrt(2 m0 ln(10800 / Tz)), most probable largest in three hours, deg
};

// The pitch response from the moments m0 and m2 (rad^2, rad^2/s^2) of its
// spectrum RAO5^2 S. ArithmeticError, at() naming the step and the
// condition: Overflow of a moment, a moment of 0, a Tz beyond three hours.
PitchResponse pitchResponse(std::string_view name, const PitchCondition& condition, double m0, double m2);

// The same in a sea given on the check's grid: seaSpectrum[i - 1] is S at
// w_i = 0.001 i rad/s, i = 1 ... 5000 (m^2 s), the moments taken by the
// trapezoid rule. The sea comes in from outside, so any spectrum the check
// is made in (the textbook sea of Hs, a sea state of Hs, Tp and gamma)
// gives its pitch the same way. Throws std::invalid_argument for a span of
// another length.
PitchResponse pitchResponse(std::string_view name, const PitchCondition& condition,
                            std::span<const double> seaSpectrum);

} // namespace dravelin::check
