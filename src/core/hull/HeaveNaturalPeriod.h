#pragma once

#include "core/numeric/CY.h"
#include "core/numeric/Double.h"

namespace dravelin {

// Heave added mass, natural period and natural frequencies of the hull.
// L = LBP and B = Beam as held (four decimals) unless said otherwise.

// The heave added-mass coefficient from the beam as shown (two decimals) and
// the held draught: BT = [[shownBeam / (MDD1 (x) 2)]], Cm = [[1.5508 x BT ^ (-0.1482)]].
CY addedMassCoefficient(Double shownBeam, CY MDD1);

// The heave mass term, displaced mass plus added mass:
// [[((1.025 x L) x B) x Draft + ((((3.14 / 2) x 1.025) x ((B / 2) ^ 2)) x Cm) x L]]
CY heaveMass(CY L, CY B, CY Draft, CY Cm);

// The heave natural period in seconds, with the held lightship draft:
// [[(2 x 3.14) x (MH / (((1.025 x 9.81) x L) x B)) ^ 0.5]]. A negative mass
// term (a strongly negative draft) has no root: InvalidArgument.
CY heaveNaturalPeriod(CY L, CY B, CY Draft, CY Cm);

// The natural frequency at the given draft, with the moulded depth Dm as
// shown (read back at two decimals):
// [[(((1.025 x 9.81) x B) x L) / (((1.025 x L) x B) x (Dm (-) draft)
//     + ((((3.14 / 2) x 1.025) x ((B / 2) ^ 2)) x Cm) x L)]]
// The stiffness is taken over the freeboard (depth less draft), and the
// quotient is not square-rooted: the field shows this figure, which engineers
// compare with earlier designs to the last digit (docs/model.md says why it
// is about the square of the heave frequency).
// A divisor of 0 is DivisionByZero.
CY naturalFrequency(CY L, CY B, CY Cm, CY Dm, CY draft);

} // namespace dravelin
