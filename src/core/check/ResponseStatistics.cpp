#include "core/check/ResponseStatistics.h"

#include "core/check/CheckArithmetic.h"
#include "core/check/CheckConstants.h"

#include <numbers>
#include <stdexcept>
#include <string>

namespace dravelin::check {

void requireGridLength(std::span<const double> values, const char* what)
{
    if (values.size() != static_cast<std::size_t>(kFrequencyPoints))
        throw std::invalid_argument(std::string("a ") + what + " of " + std::to_string(values.size()) +
                                    " values where the check's grid has " + std::to_string(kFrequencyPoints));
}

SpectralMoments spectralMoments(std::span<const double> amplitude, std::span<const double> seaSpectrum)
{
    requireGridLength(amplitude, "response");
    requireGridLength(seaSpectrum, "sea spectrum");
    // The sums of PitchResponse's moments, term for term: the same weights,
    // the same products, the step applied once at the end.
    double m0 = 0.0;
    double m2 = 0.0;
    for (std::size_t i = 0; i < seaSpectrum.size(); ++i) {
        const double w = kFrequencyStep * static_cast<double>(i + 1);
        const double weight = (i == 0 || i + 1 == seaSpectrum.size()) ? 0.5 : 1.0;
        const double f = amplitude[i] * amplitude[i] * seaSpectrum[i];
        m0 += weight * f;
        m2 += weight * (w * w * f);
    }
    return {m0 * kFrequencyStep, m2 * kFrequencyStep};
}

ShortTermStatistics shortTermStatistics(std::string_view what, std::string_view name, const SpectralMoments& moments)
{
    const std::string motion(what);
    const double m0 = moments.m0;
    const double m2 = moments.m2;
    computingOf("the " + motion + " response spectrum", name, [&] {
        finite(m0);
        finite(m2);
    });
    ShortTermStatistics s;
    s.significantAmplitude = computingOf("the significant " + motion, name, [&] { return 2 * squareRoot(m0); });
    s.zeroCrossingPeriod = computingOf("the " + motion + " zero-crossing period", name,
                                       [&] { return finite(2 * std::numbers::pi * squareRoot(quotient(m0, m2))); });
    s.largestInStorm = computingOf("the largest " + motion + " in three hours", name, [&] {
        return squareRoot(finite(2 * m0 * naturalLog(quotient(kStormDuration, s.zeroCrossingPeriod))));
    });
    return s;
}

RaoPeak raoPeak(std::span<const double> amplitude)
{
    requireGridLength(amplitude, "response");
    std::size_t best = 0;
    for (std::size_t i = 1; i < amplitude.size(); ++i)
        if (amplitude[i] > amplitude[best])
            best = i;
    const double w = kFrequencyStep * static_cast<double>(best + 1);
    return {amplitude[best], 2 * std::numbers::pi / w};
}

} // namespace dravelin::check
