#pragma once

#include "core/numeric/CY.h"
#include "core/numeric/Double.h"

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

// The same values as they take part in double arithmetic, each the double
// nearest to the CY. A sweep converts them once rather than at each of its
// 300 points; the conversion is exact to the same bits every time, so the
// curves do not change.
struct HeaveHullDoubles {
    explicit HeaveHullDoubles(const HeaveHull& hull) noexcept
        : MDD1(hull.MDD1)
        , Beam(hull.Beam)
        , LBP(hull.LBP)
        , Cm(hull.Cm)
        , waveAmp(hull.waveAmp)
    {
    }

    Double MDD1;
    Double Beam;
    Double LBP;
    Double Cm;
    Double waveAmp;
};

} // namespace dravelin
