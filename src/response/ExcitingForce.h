#pragma once

#include "numeric/CY.h"
#include "numeric/Double.h"
#include "response/HeaveHull.h"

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

} // namespace dravelin
