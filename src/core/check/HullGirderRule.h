#pragma once

#include <optional>

namespace dravelin::check {

// The hull girder of the box hull against the longitudinal strength rule of
// the classification societies (IACS UR S11), mild steel (material factor
// k = 1), block coefficient 1. It asks whether the steel weight the design
// estimates is of the order the rule's bending moment needs; it is not a
// class approval: no shear, no buckling, no fatigue, no section drawn.
//
//   C1 = 10.75 - ((300 - L) / 100)^1.5      90 <= L <= 300
//        10.75                              300 < L <= 350
//        10.75 - ((L - 350) / 150)^1.5      350 < L <= 500
//   (no rule outside 90 ... 500 m)
//   hogging wave moment   0.19 C1 L^2 B Cb                     kN m
//   sagging wave moment  -0.11 C1 L^2 B (Cb + 0.7)             kN m
//   minimum section modulus  C1 L^2 B (Cb + 0.7) 10^-6         m3
//   still-water moment Ms    the shown vBM, taken as kN m
//   required modulus = max(minimum, (Ms + hogging) / 175000, (Ms - sagging) / 175000)   m3
//                      (175 N/mm2 permissible, 175000 kN/m2)
//   the modulus the steel allows: 60 % of WS as longitudinal material of
//   7.85 t/m3 spread evenly round the box section,
//      t = 0.6 WS / (7.85 L) / (2 (B + D)),   Z = t (B D + D^2 / 3)   m3
//   utilisation = required / allowed

// The lengths the rule's wave coefficient is defined for, m.
inline constexpr double kRuleMinimumLength = 90.0;
inline constexpr double kRuleMaximumLength = 500.0;

// The rule's wave coefficient C1 of a length L; none outside 90 ... 500 m
// (and for a length that is not a number).
std::optional<double> waveCoefficient(double length) noexcept;

struct HullGirderCheck {
    double waveCoefficient = 0.0;         // C1
    double waveMomentHogging = 0.0;       // kN m, above 0
    double waveMomentSagging = 0.0;       // kN m, below 0
    double stillWaterMoment = 0.0;        // the shown vBM, kN m
    double minSectionModulus = 0.0;       // m3
    double requiredSectionModulus = 0.0;  // m3
    double estimatedSectionModulus = 0.0; // the modulus the steel weight allows, m3
    double utilisation = 0.0;             // required / estimated; above 1 the steel falls short
};

// The check of a box of `length`, `beam` and `mouldedDepth` with `steelWeight`
// tonnes of steel against the still-water moment `stillWaterMoment`; none
// when L is outside the rule's range. ArithmeticError, its at() naming the
// step ("the section modulus of the steel"): DivisionByZero for B + D = 0 or
// an allowed modulus of 0, Overflow beyond the double range.
std::optional<HullGirderCheck> hullGirderCheck(double length, double beam, double mouldedDepth, double steelWeight,
                                               double stillWaterMoment);

} // namespace dravelin::check
