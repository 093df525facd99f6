#pragma once

#include "core/check/CheckConstants.h"

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

namespace dravelin::check {

// The short-term statistics of a linear response in a sea given on the
// check's grid (see CheckGrid): the response spectrum S_r = |H|^2 S of a
// transfer function H, its moments
//
//   m_n = integral of w^n S_r dw           by the trapezoid rule on w_i = 0.001 i
//
// and, the response taken as narrow-banded and Gaussian (its amplitudes
// Rayleigh distributed),
//
//   significant amplitude   2 sqrt(m0)                      the mean of the highest third
//   zero-crossing period    Tz = 2 pi sqrt(m0 / m2)         s
//   largest in three hours  sqrt(2 m0 ln(10800 / Tz))       most probable, of 10800 / Tz cycles
//
// in the unit of H times a metre of wave (m, rad, m/s2); a caller showing
// degrees multiplies the amplitude by 180 / pi, as the pitch does.

// The moments m0 and m2 of |H|^2 S, |H| given at every grid point
// (`amplitude`) with the sea's S (`seaSpectrum`, m^2 s). Unchecked; an
// overflow gives an infinite or NaN moment, which the statistics below
// refuse. Throws std::invalid_argument for spans of another length than
// the grid.
struct SpectralMoments {
    double m0 = 0.0;
    double m2 = 0.0;
};

SpectralMoments spectralMoments(std::span<const double> amplitude, std::span<const double> seaSpectrum);

// Throws std::invalid_argument for `values` of another length than the grid.
void requireGridLength(std::span<const double> values, const char* what);

// The moments of N responses in the one sea, in one pass over the grid:
// each sum is the chain of additions spectralMoments makes, term for term
// and in the points' order, so each is the same double; the N chains only
// run side by side, where one alone would wait on its last addition at
// every point. Throws std::invalid_argument as spectralMoments.

template <std::size_t N>
std::array<SpectralMoments, N> spectralMomentsOf(const std::array<std::span<const double>, N>& amplitudes,
                                                 std::span<const double> seaSpectrum)
{
    for (std::span<const double> amplitude : amplitudes)
        requireGridLength(amplitude, "response");
    requireGridLength(seaSpectrum, "sea spectrum");
    std::array<double, N> m0{};
    std::array<double, N> m2{};
    std::array<const double*, N> a{};
    for (std::size_t r = 0; r < N; ++r)
        a[r] = amplitudes[r].data();
    const double* const sea = seaSpectrum.data();
    const std::size_t points = seaSpectrum.size();
    // The trapezoid's half weight at the two ends; inside, the weight 1
    // leaves every term as it is (1 x = x for every double), so the inner
    // points add their terms without the product.
    const auto endPoint = [&](std::size_t i) {
        const double w = kFrequencyStep * static_cast<double>(i + 1);
        for (std::size_t r = 0; r < N; ++r) {
            const double f = a[r][i] * a[r][i] * sea[i];
            m0[r] += 0.5 * f;
            m2[r] += 0.5 * (w * w * f);
        }
    };
    if (points == 0)
        return {};
    endPoint(0);
    for (std::size_t i = 1; i + 1 < points; ++i) {
        const double w = kFrequencyStep * static_cast<double>(i + 1);
        for (std::size_t r = 0; r < N; ++r) {
            const double f = a[r][i] * a[r][i] * sea[i];
            m0[r] += f;
            m2[r] += w * w * f;
        }
    }
    if (points > 1)
        endPoint(points - 1);
    std::array<SpectralMoments, N> moments;
    for (std::size_t r = 0; r < N; ++r)
        moments[r] = {m0[r] * kFrequencyStep, m2[r] * kFrequencyStep};
    return moments;
}

struct ShortTermStatistics {
    double significantAmplitude = 0.0; // 2 sqrt(m0)
    double zeroCrossingPeriod = 0.0;   // Tz, s
    double largestInStorm = 0.0;       // sqrt(2 m0 ln(10800 / Tz))
};

// The statistics of the moments. ArithmeticError, at() naming the step and
// the condition ("the significant roll of the ballast condition", `what`
// being "roll"): Overflow of a moment, DivisionByZero for an m2 of 0,
// InvalidArgument for a Tz beyond three hours or a moment below 0.
ShortTermStatistics shortTermStatistics(std::string_view what, std::string_view name, const SpectralMoments& moments);

// The largest value of an RAO on the grid and the period 2 pi / w of the
// first grid point that has it. The largest, not the value at a natural
// frequency: a pitch moment that nearly cancels at the natural frequency
// leaves a small figure there while the curve peaks elsewhere.
struct RaoPeak {
    double value = 0.0;  // in the RAO's unit
    double period = 0.0; // s
};

// Throws std::invalid_argument for a span of another length than the grid.
RaoPeak raoPeak(std::span<const double> amplitude);

} // namespace dravelin::check
