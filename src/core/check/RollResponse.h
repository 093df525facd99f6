#pragma once

#include <optional>
#include <string_view>

namespace dravelin::check {

// One loading condition of the box hull in roll about its centre of
// gravity, as a linear mass-spring-damper uncoupled from sway and yaw
// (masses in t, moments in kN m):
//
//   C44 = g displacement GM_fluid             kN m/rad, the fluid GM of the slack tanks
//   I44 = displacement (r B)^2                t m^2, the inertia with its added
//                                             inertia, r = 0.40 unless set
//   b44 = 2 zeta44 sqrt(C44 I44)              kN m s/rad, zeta44 = 0.05 unless set
//   T44 = 2 pi r B / sqrt(g GM_fluid)         s, the natural period
//
// A ship-shaped hull radiates little in roll (under 0.04 of critical for
// the check's boxes); what damps its roll is viscous, the flow round the
// bilges and the bilge keels, and zeta44 stands for it: it is the main
// uncertainty of any roll figure here. There is no roll where
// GM_fluid <= 0: the hull lolls, and a linear motion about upright has no
// meaning. T44 is its own figure beside the stability's roll period of the
// intact stability code (see Stability), which has its own constant.
struct RollCondition {
    double radiusRatio = 0.0;      // r, the radius of gyration in roll over B
    double dampingRatio = 0.0;     // zeta44
    double stiffness = 0.0;        // C44, kN m/rad
    double inertia = 0.0;          // I44 with the added inertia, t m^2
    double damping = 0.0;          // b44, kN m s/rad
    double naturalFrequency = 0.0; // 2 pi / T44, rad/s
    double naturalPeriod = 0.0;    // T44, s
};

inline constexpr double kDefaultRollRadiusRatio = 0.40;
inline constexpr double kDefaultRollDampingRatio = 0.05;

// The roll of the `name` condition of `displacement` tonnes on a box of
// `beam`, with `gmFluid` and the given r and zeta44; none for
// GM_fluid <= 0. ArithmeticError, its at() naming the step and the
// condition ("the roll inertia of the ballast condition"): InvalidArgument
// for a negative displacement, DivisionByZero for an inertia of 0,
// Overflow beyond the double range.
std::optional<RollCondition> rollCondition(std::string_view name, double displacement, double beam, double gmFluid,
                                           double radiusRatio = kDefaultRollRadiusRatio,
                                           double dampingRatio = kDefaultRollDampingRatio);

} // namespace dravelin::check
