#pragma once

#include "core/hull/ArrangementRow.h"
#include "core/hull/ResultField.h"

#include "core/numeric/CY.h"
#include "core/numeric/Double.h"
#include "core/numeric/Variant.h"

#include <array>
#include <string_view>

namespace dravelin {

// The cubic number of an arrangement from the storage capacity OSC (in
// thousands of barrels): the hull volume figure L x B x D the arrangement
// needs per thousand barrels.
//   40: OSC x 400, exact
//   50: OSC x 320, exact
//   60: [[OSC x (266 + 2 / 3)]], the factor formed in double (266.6666666666667)
//       and the product rounded to four decimals
// Throws Overflow beyond the CY range.
CY cubicNumber(Arrangement arrangement, CY OSC);

// The ballast capacity range in cubic metres, 19 % and 24 % of the cubic
// number: [[CN x 0.19]] and [[CN x 0.24]], each a double product rounded.
CY lowerBallastCapacity(CY CN);
CY upperBallastCapacity(CY CN);
// The same for a cubic number held as a Variant: the Variant product with a
// double is a double, rounded the same way, so the results are the same.
CY lowerBallastCapacity(const Variant& CN);
CY upperBallastCapacity(const Variant& CN);

// One principal dimension, k x (x ^ (1/3)) ^ p rounded to four decimals, from
// the cubic number x. The cube root is taken first and then raised to p; this
// is not x ^ (p/3), whose last bits differ.
struct DimensionRule {
    ResultField field;     // the length, beam, moulded depth or maximum design draught
    std::string_view what; // "the length between perpendiculars", ...
    double k;
    double p;
};

// LBP, Beam, MD1 and MDD1, in the order the window computes them.
inline constexpr std::array<DimensionRule, 4> kPrincipalDimensions{{
    {ResultField::LengthBetweenPerpendiculars, "the length between perpendiculars", 11.865, 0.725},
    {ResultField::Beam, "the beam", 0.577, 1.044},
    {ResultField::MouldedDepth, "the moulded depth", 0.146, 1.231},
    {ResultField::MaximumDesignDraught, "the maximum design draught", 0.064, 1.326},
}};

// [[k x (x ^ (1 / 3)) ^ p]]. A negative x (a negative capacity) has no real
// cube root here: InvalidArgument. x = 0 gives 0.
CY principalDimension(const DimensionRule& rule, Double x);

} // namespace dravelin
