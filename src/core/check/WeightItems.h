#pragma once

namespace dravelin::check {

// The KG of a condition from where its masses sit, m above the keel: the
// steel's centroid at 0.55 D, the payload (the topsides) z_top above the
// deck, each liquid at the centroid of its tanks (see LiquidLoads):
//
//   KG = (WS 0.55 D + Pay (D + z_top) + sum of m_i z_i) / displacement
//
// z_top is 12 m unless given: the centre of a stack of process modules on
// their stools. This is the solid KG, before any free surface. A KG the
// engineer gives replaces it.

inline constexpr double kSteelCentroidFactor = 0.55; // the steel's centroid, a fraction of D
inline constexpr double kDefaultTopsidesVcg = 12.0;  // z_top, m above the deck

// KG by items. `liquidMoment` is the sum of m_i z_i in t m. ArithmeticError:
// DivisionByZero for a displacement of 0, Overflow beyond the double range.
double kgByItems(double steelWeight, double payload, double mouldedDepth, double topsidesVcg, double liquidMoment,
                 double displacement);

} // namespace dravelin::check
