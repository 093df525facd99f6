/*
 * Checks the three numbers of a sea state and evaluates the JONSWAP spectrum built from them.
 * seaStateError() holds the rules and makeSeaState() packs its verdict with the state.
 * JonswapSpectrum's constructor checks nothing itself, so it relies on a state that meets those
 * rules; at() then combines the stored factors with the powers of frequency it is given.
 */
#include "core/sea/SeaState.h"

#include <cmath>
#include <numbers>

namespace dravelin {

namespace {

constexpr double kBelowPeakWidth = 0.07; // sigma for w <= wp
constexpr double kAbovePeakWidth = 0.09; // sigma for w > wp

// Where gamma^exp(x) is exactly 1 in double: exp(x) ln gamma below 1e-21
// for any gamma up to 7 (ln 7 = 1.95), far under half an ulp of 1.
constexpr double kNoEnhancement = -50.0;
// Where exp(-x) is exactly 0 in double.
constexpr double kNoEnergy = 746.0;

bool within(double x, double low, double high)
{
    return x >= low && x <= high; // false for not a number
}

} // namespace

std::optional<std::string> seaStateError(double significantWaveHeight, double peakPeriod, double peakedness)
{
    // Written as a negated whole so that not a number fails too; isfinite also turns away
    // infinity, which a plain comparison with 0 would let through.
    if (!(std::isfinite(significantWaveHeight) && significantWaveHeight > 0.0))
        return "the significant wave height is not above 0";
    if (!(std::isfinite(peakPeriod) && peakPeriod > 0.0))
        return "the peak period is not above 0";
    if (!within(peakedness, kMinPeakedness, kMaxPeakedness))
        return "the peakedness gamma is outside 1 to 7";
    return std::nullopt;
}

SeaStateOutcome makeSeaState(double significantWaveHeight, double peakPeriod, double peakedness)
{
    SeaStateOutcome outcome;
    outcome.error = seaStateError(significantWaveHeight, peakPeriod, peakedness);
    if (!outcome.error)
        outcome.seaState = SeaState{significantWaveHeight, peakPeriod, peakedness};
    return outcome;
}

JonswapSpectrum::JonswapSpectrum(const SeaState& s) noexcept
    : peakFrequency_(2 * std::numbers::pi / s.peakPeriod)
{
    const double wp2 = peakFrequency_ * peakFrequency_;
    const double wp4 = wp2 * wp2;
    logPeakedness_ = std::log(s.peakedness);
    amplitude_ =
        (1 - 0.287 * logPeakedness_) * (5.0 / 16.0) * (s.significantWaveHeight * s.significantWaveHeight) * wp4;
    decay_ = 1.25 * wp4;
    belowPeakScale_ = 1 / (2 * kBelowPeakWidth * kBelowPeakWidth * wp2);
    abovePeakScale_ = 1 / (2 * kAbovePeakWidth * kAbovePeakWidth * wp2);
}

double JonswapSpectrum::at(double w, double inverseW4, double inverseW5) const noexcept
{
    // Grows without bound as w falls, so returning here also keeps an infinite w^-5 from meeting a
    // zero exponential, which would give not a number. For Tp = 10 s and w = 0.1 the exponent is
    // about 1948, hence 0.
    const double exponent = decay_ * inverseW4;
    if (exponent > kNoEnergy)
        return 0.0;
    double s = amplitude_ * inverseW5 * std::exp(-exponent);
    if (logPeakedness_ != 0.0) {
        const double d = w - peakFrequency_;
        const double x = -(d * d) * (w <= peakFrequency_ ? belowPeakScale_ : abovePeakScale_);
        // At the peak x is 0 and the factor is gamma itself; at w = 2 wp x is about -61.7, so the
        // factor is skipped.
        if (x > kNoEnhancement)
            s *= std::exp(std::exp(x) * logPeakedness_);
    }
    return s;
}

double JonswapSpectrum::operator()(double w) const noexcept
{
    const double w4 = (w * w) * (w * w);
    return at(w, 1 / w4, 1 / (w4 * w));
}

double peakPeriodFromZeroCrossing(double zeroCrossingPeriod, double g) noexcept
{
    // The divisor rises from about 0.71 to 0.83 over gamma 1 to 7, so it cannot reach 0 there.
    return zeroCrossingPeriod / (0.6673 + 0.05037 * g - 0.006230 * g * g + 0.0003341 * g * g * g);
}

} // namespace dravelin
