#pragma once

#include "core/numeric/CY.h"
#include "core/numeric/Double.h"
#include "core/response/FrequencySweep.h"
#include "core/response/HeaveHull.h"

namespace dravelin {

// The heave exciting force on the hull in a regular wave of amplitude
// waveAmp and length lambda:
//   F = [[ (((1.025 x 9.81) x waveAmp) x Beam) x exp((((-2) x 3.14) x MDD1) / lambda)
//          x ((2 x lambda) / (2 x 3.14) - ((3.14 x Beam) x Cm) / 4)
//          x sin(((2 x 3.14) x LBP) / (2 x lambda)) ]]
// Every intermediate is a double; only F is rounded to four decimals. The
// product of the first two factors is formed before the sine is applied.
// Throws Overflow when F leaves the CY range.
CY heaveExcitingForce(const HeaveHullDoubles& hull, Double lambda);
inline CY heaveExcitingForce(const HeaveHull& hull, Double lambda)
{
    return heaveExcitingForce(HeaveHullDoubles(hull), lambda);
}

// The factors of the force that depend on the hull alone, each formed with
// the grouping of the formula above: a sweep forms them once, not at each of
// its 300 points. They are finite for every hull of CY values.
struct ExcitingForceFactors {
    explicit ExcitingForceFactors(const HeaveHullDoubles& hull);

    Double decay;     // ((-2) x 3.14) x MDD1, over lambda in the exponent
    Double pressure;  // (((1.025 x 9.81) x waveAmp) x Beam)
    Double addedMass; // ((3.14 x Beam) x Cm) / 4
    Double span;      // (2 x 3.14) x LBP, over 2 x lambda in the sine
};

// F at one point of the sweep: the same doubles, the same operations in the
// same order and the same checks as heaveExcitingForce(hull, point.lambda).
CY heaveExcitingForce(const ExcitingForceFactors& hull, const SweepPoint& point);

} // namespace dravelin
