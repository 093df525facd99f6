#include "core/response/HeaveSweepBounds.h"

#include "core/response/ExcitingForce.h"
#include "core/response/FrequencySweep.h"
#include "core/response/HeaveAmplitude.h"

#include <algorithm>
#include <cmath>

namespace dravelin {

namespace {

// The largest Froude-Krylov length of the sweep (point 1, the longest wave).
double largestFroudeKrylovLength()
{
    static const double largest = [] {
        double value = 0.0;
        for (const SweepPoint& point : sweepPoints())
            value = std::max(value, point.froudeKrylovLength.value());
        return value;
    }();
    return largest;
}

// |1 - omega / wn| as the amplitude forms it (the same two IEEE operations).
double dynamicDivisor(const SweepPoint& point, double wn)
{
    return std::fabs(1.0 - (point.omega.value() / wn));
}

// The smallest |1 - omega_i / wn| over the points of the sweep outside the
// `skipped` points on either side of wn (0 or 1), wn > 0. The divisors fall
// with the frequency, >= 0 below wn and <= 0 at or above it, so the smallest
// magnitude on each side lies at the point of that side nearest wn.
double smallestDynamicDivisor(double wn, std::ptrdiff_t skipped)
{
    const SweepPoints& points = sweepPoints();
    const std::ptrdiff_t above =
        std::lower_bound(points.begin(), points.end(), wn,
                         [](const SweepPoint& point, double w) { return point.omega.value() < w; }) -
        points.begin();
    const auto size = static_cast<std::ptrdiff_t>(points.size());
    double smallest = 1.0;
    if (above + skipped < size)
        smallest = std::min(smallest, dynamicDivisor(points[static_cast<std::size_t>(above + skipped)], wn));
    if (above - 1 - skipped >= 0)
        smallest = std::min(smallest, dynamicDivisor(points[static_cast<std::size_t>(above - 1 - skipped)], wn));
    return smallest;
}

// Whether |H| <= kSweepBoundLimit at every point whose divisor is at least
// `divisor` in magnitude.
bool amplitudeWithinLimit(double forceBound, double stiffness, double divisor)
{
    if (!(divisor > 0.0))
        return false;
    // The force in kN as the amplitude rounds it, with room for both roundings.
    const double forceKN = forceBound / 1000 + 1;
    return (forceKN / stiffness) / divisor <= kSweepBoundLimit;
}

} // namespace

std::optional<double> excitingForceBound(const HeaveHull& hull)
{
    const ExcitingForceFactors factors{HeaveHullDoubles(hull)};
    // A positive decay (a negative draught) lets the exponential grow with
    // the frequency: left to the full sweep.
    if (!(factors.decay.value() <= 0.0))
        return std::nullopt;
    const double reach = largestFroudeKrylovLength() + std::fabs(factors.addedMass.value());
    const double bound = std::fabs(factors.pressure.value()) * reach;
    if (!(bound <= kSweepBoundLimit))
        return std::nullopt;
    return bound;
}

double excitingForceBound(const std::array<CY, Curve::Points>& force)
{
    double largest = 0.0;
    for (const CY value : force)
        largest = std::max(largest, std::fabs(value.toDouble()));
    return largest;
}

std::optional<AmplitudePoints> heaveAmplitudePointsToCompute(const HeaveHull& hull, CY naturalFrequency,
                                                             double forceBound)
{
    const HeaveAmplitudeFactors factors{HeaveHullDoubles(hull), Double(naturalFrequency)};
    const double stiffness = std::fabs(factors.stiffness.value());
    const double wn = factors.naturalFrequency.value();
    if (stiffness == 0.0 || wn == 0.0)
        return std::nullopt;
    // Every omega is positive: below a negative wn the quotient is negative
    // and every divisor at least 1.
    if (wn < 0.0) {
        if (amplitudeWithinLimit(forceBound, stiffness, 1.0))
            return AmplitudePoints{};
        return std::nullopt;
    }
    if (amplitudeWithinLimit(forceBound, stiffness, smallestDynamicDivisor(wn, 0)))
        return AmplitudePoints{};
    // Near the resonance: the two points around wn are left to be computed,
    // if every other point is proven.
    if (!amplitudeWithinLimit(forceBound, stiffness, smallestDynamicDivisor(wn, 1)))
        return std::nullopt;
    const SweepPoints& points = sweepPoints();
    const auto above = static_cast<std::size_t>(
        std::lower_bound(points.begin(), points.end(), wn,
                         [](const SweepPoint& point, double w) { return point.omega.value() < w; }) -
        points.begin());
    AmplitudePoints near;
    near.first = above == 0 ? 0 : above - 1;
    near.last = std::min(above + 1, points.size());
    return near;
}

bool heaveAmplitudeCannotFail(const HeaveHull& hull, CY naturalFrequency, double forceBound)
{
    const std::optional<AmplitudePoints> open = heaveAmplitudePointsToCompute(hull, naturalFrequency, forceBound);
    return open && open->first == open->last;
}

} // namespace dravelin
