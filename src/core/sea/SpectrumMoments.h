#pragma once

#include <span>

namespace dravelin {

// What a wave spectrum sampled at equal steps of frequency says about its
// sea: the zeroth moment, the significant wave height it stands for and
// where it peaks. A check on a charted spectrum: a Pierson-Moskowitz curve
// of height Hs, cut off at 1.5 rad/s, gives back a little over Hs (10.03 m
// for 10 m), since the formula's own constants hold 4 sqrt(0.0081 / 0.128)
// = 1.006 and the cut-off tail takes some of that away again.
struct SpectrumMoments {
    double m0 = 0.0;                    // area under the curve, m^2 for a spectrum in m^2 s
    double significantWaveHeight = 0.0; // 4 sqrt(m0), m; 0 where m0 is not above 0
    int peakIndex = 0;                  // 1-based index of the first largest point; 0 if none is above 0
    double peakFrequency = 0.0;         // peakIndex * step, rad/s
};

// `values[i]` is the spectrum at (i + 1) * step. The area is taken by the
// trapezoid rule from 0 at frequency 0, which is where a spectrum starts,
// to the last point: step * (v1 + ... + v(n-1) + vn / 2).
SpectrumMoments spectrumMoments(std::span<const double> values, double step);

} // namespace dravelin
