#pragma once

#include <optional>
#include <string_view>

namespace dravelin::check {

// The initial stability of one loading condition of the box hull, and its
// natural roll period. A concept-stage estimate from the principal
// dimensions, not a stability booklet: no free-surface correction of the
// tanks, no curve of righting levers, no heel.
//
//   KB = T / 2, BM = B^2 / (12 T)            a box of block coefficient 1
//   GM = KB + BM - KG                        m, the solid GM
//   GM_fluid = GM - FSC                      m, FSC the free-surface correction
//   c  = 0.373 + 0.023 (B / T) - 0.043 (L / 100)
//   T_roll = 2 c B / sqrt(GM_fluid)          s, the IMO intact stability
//                                            code's formula; none for GM_fluid <= 0
//
// KG, the centre of gravity above the keel, is the engineer's value when one
// is given (the same for both conditions); otherwise it is worked out from
// where the masses sit (see WeightItems, or estimatedKg where the liquids
// find no room in the tanks). The slack tanks' free surface (see
// FreeSurface) lowers the GM the hull rolls with.

// The rough KG of a condition when the engineer gives none, m: the steel's
// centroid at 0.55 D, the payload (topsides) 10 m above the deck, the
// liquids (ballast water or cargo oil) at half the draft:
//   KG = (WS 0.55 D + Pay (D + 10) + M T / 2) / displacement
// ArithmeticError: DivisionByZero for a displacement of 0, Overflow beyond
// the double range; at() is left to the caller.
double estimatedKg(double steelWeight, double payload, double liquidMass, double mouldedDepth, double draft,
                   double displacement);

// The constant of the roll-period formula, c = 0.373 + 0.023 B/T - 0.043 L/100.
// ArithmeticError: DivisionByZero for T = 0.
double rollCoefficient(double length, double beam, double draft);

struct Stability {
    double kg = 0.0;                       // KG above the keel, m
    bool kgEstimated = true;               // KG from estimatedKg, not given
    double gm = 0.0;                       // GM, m, solid
    double gmFluid = 0.0;                  // GM - FSC, m
    std::optional<double> rollPeriod;      // T_roll, s; none when GM_fluid <= 0
    std::optional<double> rollPeriodRatio; // T_roll / Tp; none when GM_fluid <= 0
};

// The stability of the `name` condition ("ballast", "loaded") of draft T on
// a box of `length` and `beam`, its centre of gravity at `kg`, its slack
// tanks' free-surface correction `freeSurface`, in a sea of peak period
// `peakPeriod`. ArithmeticError, its at() naming the step and the condition
// ("the metacentric height of the ballast condition"): DivisionByZero for
// T = 0 or Tp = 0, Overflow beyond the double range.
Stability stability(std::string_view name, double length, double beam, double draft, double kg, bool kgEstimated,
                    double peakPeriod, double freeSurface = 0.0);

} // namespace dravelin::check
