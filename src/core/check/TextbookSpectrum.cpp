/*
 * Evaluates the design check's wave spectrum and locates its peak frequency.
 */
#include "core/check/TextbookSpectrum.h"

#include "core/check/CheckArithmetic.h"
#include "core/check/CheckConstants.h"

#include <cmath>

namespace dravelin::check {

double textbookSpectrum(double waveHeight, double frequency) noexcept
{
    const double w4 = frequency * frequency * frequency * frequency;
    // At w = 0 this would be infinity times 0, not a number.
    return kSpectrumA * (kGravity * kGravity) / (w4 * frequency) *
           std::exp(-kSpectrumB / (waveHeight * waveHeight * w4));
}

double textbookPeakFrequency(double waveHeight)
{
    // Hs = 2 m gives (12.44 / 20)^0.25, about 0.888 rad/s.
    return finite(std::pow(quotient(4.0 * kSpectrumB, finite(5.0 * finite(waveHeight * waveHeight))), 0.25));
}

} // namespace dravelin::check
