/*
 * Models the heave of a box hull as a damped mass on a spring. heaveCondition derives the figures
 * in order, later steps using earlier ones, and names the step and condition for any error.
 * excitingForce and heaveRao then evaluate a filled condition at one frequency, in plain
 * arithmetic that raises no error.
 */
#include "core/check/HeaveCondition.h"

#include "core/check/CheckArithmetic.h"
#include "core/check/CheckConstants.h"

#include <cmath>
#include <numbers>
#include <string>

namespace dravelin::check {

HeaveCondition heaveCondition(std::string_view name, double displacement, const BoxHull& hull, double dampingRatio)
{
    constexpr double pi = std::numbers::pi;
    const double rho = kWaterDensity;
    const double g = kGravity;
    const double L = hull.length;
    const double B = hull.beam;

    HeaveCondition c;
    c.length = L;
    c.beam = B;
    c.displacement = computingOf("the displacement", name, [&] {
        if (finite(displacement) < 0.0)
            throw ArithmeticError(ErrorKind::InvalidArgument, "negative mass");
        return displacement;
    });
    c.draft = computingOf("the draft", name, [&] { return quotient(c.displacement, finite(finite(rho * L) * B)); });
    c.freeboard = computingOf("the freeboard", name, [&] { return finite(hull.mouldedDepth - c.draft); });
    c.exceedsMaxDraft = c.draft > hull.maxDraught;
    c.addedMass =
        computingOf("the added mass", name, [&] { return finite(finite(rho * (pi / 8) * finite(B * B)) * L); });
    c.stiffness = computingOf("the heave stiffness", name, [&] { return finite(finite(rho * g * L) * B); });
    const double mass = computingOf("the heave mass", name, [&] { return finite(c.displacement + c.addedMass); });
    // For L = 200, B = 40 and 82000 t, the draft is 10 m, the stiffness about 80442 kN/m and the
    // mass with added mass about 210800 t, giving wn near 0.618 rad/s.
    c.naturalFrequency =
        computingOf("the natural frequency", name, [&] { return squareRoot(quotient(c.stiffness, mass)); });
    c.naturalPeriod = computingOf("the natural period", name, [&] { return quotient(2 * pi, c.naturalFrequency); });
    c.damping = computingOf("the heave damping", name,
                            [&] { return finite(2 * dampingRatio * squareRoot(finite(c.stiffness * mass))); });
    return c;
}

double excitingForce(const HeaveCondition& c, double frequency) noexcept
{
    const double k = frequency * frequency / kGravity;
    // (2 / k) sin(k L / 2) is the wave's cosine integrated along the hull; it turns negative once
    // the wavelength drops below L. The frequency must not be 0, since k divides.
    return kWaterDensity * kGravity * c.beam * std::exp(-k * c.draft) * (2 / k) * std::sin(k * c.length / 2);
}

double heaveRao(const HeaveCondition& c, double frequency) noexcept
{
    const double mass = c.displacement + c.addedMass;
    // At wn this term vanishes and damping alone bounds the response: with zeta = 0.05 the RAO
    // there is 10 times force over stiffness.
    const double spring = c.stiffness - mass * (frequency * frequency);
    const double damper = c.damping * frequency;
    return std::fabs(excitingForce(c, frequency)) / std::sqrt(spring * spring + damper * damper);
}

} // namespace dravelin::check
