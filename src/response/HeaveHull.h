#pragma once

#include "numeric/CY.h"

namespace dravelin {

// The held values of a results window that the two heave sweeps take, all
// as held (four decimals), none read back from a field's text.
struct HeaveHull {
    CY MDD1;    // maximum design draught, m
    CY Beam;    // m
    CY LBP;     // length between perpendiculars, m
    CY Cm;      // heave added-mass coefficient
    CY waveAmp; // wave amplitude, half the significant wave height, m
};

} // namespace dravelin
