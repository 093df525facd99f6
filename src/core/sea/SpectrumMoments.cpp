#include "core/sea/SpectrumMoments.h"

#include <cmath>
#include <cstddef>

namespace dravelin {

SpectrumMoments spectrumMoments(std::span<const double> values, double step)
{
    SpectrumMoments moments;
    if (values.empty())
        return moments;

    double sum = 0.0;
    double largest = 0.0;
    for (std::size_t i = 0; i < values.size(); ++i) {
        // Every point but the last is the shared edge of two trapezoids; the
        // first trapezoid's left edge is the 0 at frequency 0.
        sum += i + 1 < values.size() ? values[i] : values[i] / 2.0;
        if (values[i] > largest) {
            largest = values[i];
            moments.peakIndex = static_cast<int>(i + 1);
        }
    }
    moments.m0 = step * sum;
    if (moments.m0 > 0.0)
        moments.significantWaveHeight = 4.0 * std::sqrt(moments.m0);
    moments.peakFrequency = moments.peakIndex * step;
    return moments;
}

} // namespace dravelin
