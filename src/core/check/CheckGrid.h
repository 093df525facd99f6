#pragma once

#include "core/check/CheckConstants.h"
#include "core/check/HeaveCondition.h"

#include <cmath>
#include <vector>

namespace dravelin::check {

// The frequency grid of the check's moments and what each point needs
// whatever the design or the sea: the powers of w and the wave number
// k = w^2 / g of deep water. Made once, so a check's grid costs its
// exponentials, its sines and two quotients a point, not a dozen quotients
// more. Point i (0-based) lies at w = 0.001 (i + 1).
struct GridPoint {
    double w, w2;
    double inverseW4, inverseW5; // 1 / w^4, 1 / w^5
    double k, twoOverK;          // k, 2 / k
    double inverseK;             // 1 / k
};

const std::vector<GridPoint>& frequencyGrid();

// The trapezoid weight of grid point i: 1/2 at both ends, 1 inside.
inline double trapezoidWeight(std::size_t i, std::size_t points) noexcept
{
    return i == 0 || i + 1 == points ? 0.5 : 1.0;
}

// What the frequency loop keeps of one condition: its force factor and
// draft, and the spring, mass and damper of its denominator.
struct ConditionTerms {
    double forceScale; // rho g B
    double draft;
    double halfLength;
    double stiffness;
    double mass;
    double damping;

    explicit ConditionTerms(const HeaveCondition& c)
        : forceScale(kWaterDensity * kGravity * c.beam)
        , draft(c.draft)
        , halfLength(c.length / 2)
        , stiffness(c.stiffness)
        , mass(c.displacement + c.addedMass)
        , damping(c.damping)
    {
    }

    // RAO^2 at a point, F^2 over the squared denominator: the response
    // spectrum needs only the square, so no square root is taken.
    double raoSquared(const GridPoint& p) const noexcept
    {
        const double force = forceScale * std::exp(-p.k * draft) * p.twoOverK * std::sin(p.k * halfLength);
        const double spring = stiffness - mass * p.w2;
        const double damper = damping * p.w;
        return force * force / (spring * spring + damper * damper);
    }
};

} // namespace dravelin::check
