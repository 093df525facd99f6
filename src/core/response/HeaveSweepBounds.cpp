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

// The smallest |1 - omega_i / wn| over the sweep, wn != 0.
double smallestDynamicDivisor(double wn)
{
    // Every omega is positive: below a negative wn the quotient is negative
    // and the divisor at least 1.
    if (wn < 0.0)
        return 1.0;
    const SweepPoints& points = sweepPoints();
    const auto above = std::lower_bound(points.begin(), points.end(), wn,
                                        [](const SweepPoint& point, double w) { return point.omega.value() < w; });
    double smallest = 1.0;
    if (above != points.end())
        smallest = std::min(smallest, dynamicDivisor(*above, wn));
    if (above != points.begin())
        smallest = std::min(smallest, dynamicDivisor(*(above - 1), wn));
    return smallest;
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

bool heaveAmplitudeCannotFail(const HeaveHull& hull, CY naturalFrequency, double forceBound)
{
    const HeaveAmplitudeFactors factors{HeaveHullDoubles(hull), Double(naturalFrequency)};
    const double stiffness = std::fabs(factors.stiffness.value());
    const double wn = factors.naturalFrequency.value();
    if (stiffness == 0.0 || wn == 0.0)
        return false;
    const double divisor = smallestDynamicDivisor(wn);
    if (!(divisor > 0.0))
        return false;
    // The force in kN as the amplitude rounds it, with room for both roundings.
    const double forceKN = forceBound / 1000 + 1;
    const double amplitude = (forceKN / stiffness) / divisor;
    return amplitude <= kSweepBoundLimit;
}

} // namespace dravelin
