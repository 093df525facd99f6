#pragma once

#include "core/numeric/CY.h"
#include "core/numeric/Double.h"

namespace dravelin {

// Still-water bending moment and shear force, labelled kN, from the net load
// n = [[(Beam x 1.025) x Draft]] (-) w: the buoyancy term at the lightship
// draft less the lightship weight w = [[(BC2 x 1.025) + WS]] (+) Pay.
// Both are magnitudes, never negative.

// n, the buoyancy term less the lightship weight.
CY netLoad(CY Beam, CY Draft, CY BC2, Double WS, CY Pay);

// [[|(n x (0.5 x LBP) ^ 2) / 1000|]]: the CY n times a double is a double.
CY bendingMoment(CY LBP, CY Beam, CY Draft, CY BC2, Double WS, CY Pay);

// [[|(n (x) LBP) / 1000|]]: n (x) LBP is a CY product, rounded to four decimals.
CY shearForce(CY LBP, CY Beam, CY Draft, CY BC2, Double WS, CY Pay);

} // namespace dravelin
