#include "core/response/HeaveAmplitude.h"

#include "core/numeric/Physics.h"

#include <cmath>

namespace dravelin {

CY heaveAmplitude(const HeaveHullDoubles& hull, CY F, Double omega, Double naturalFrequency)
{
    const CY Fk = toCY(F / 1000);
    const Double z = Fk / (((Double(kSeawaterDensity) * Double(kGravity)) * hull.Beam) * hull.LBP);
    return toCY(abs(z / (1 - (omega / naturalFrequency))));
}

HeaveAmplitudeFactors::HeaveAmplitudeFactors(const HeaveHullDoubles& hull, Double naturalFrequency)
    : stiffness(((Double(kSeawaterDensity) * Double(kGravity)) * hull.Beam) * hull.LBP)
    , naturalFrequency(naturalFrequency)
{
}

CY heaveAmplitude(const HeaveAmplitudeFactors& hull, CY F, Double omega)
{
    const CY Fk = toCY(F / 1000);
    const Double z = Fk / hull.stiffness; // a zero beam or length divides by zero here
    return toCY(abs(z / (1 - (omega / hull.naturalFrequency))));
}

CY sweptHeaveAmplitude(const HeaveAmplitudeFactors& hull, CY F, Double omega)
{
    // The steps of heaveAmplitude as plain IEEE operations on the same
    // doubles. Each of its checks fails only where a result is not finite
    // (a zero stiffness or natural frequency, a quotient that leaves the
    // range) or where the dynamic divisor is exactly 0; in all of them the
    // outcome below is not finite or the divisor is 0, and the checked
    // formula then meets the same failure at the same step. The rounding to
    // CY raises its own overflow, as in the formula.
    const double z = forceInKilonewtons(F).toDouble() / hull.stiffness.value();
    const double g = 1.0 - (omega.value() / hull.naturalFrequency.value());
    const double h = std::fabs(z / g);
    if (std::isfinite(z) && std::isfinite(g) && g != 0.0 && std::isfinite(h)) [[likely]]
        return CY::fromDouble(h);
    return heaveAmplitude(hull, F, omega);
}

} // namespace dravelin
