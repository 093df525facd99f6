#include "core/response/HeaveAmplitude.h"

#include "core/numeric/Physics.h"

#include <cmath>
#include <cstdint>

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

namespace {

// Below 2^48 ten-thousandths (|F| < 2.8e10) the force in kN is the CY
// nearest F / 1000, which whole-number arithmetic forms without the two
// divisions and the rounding of a double that toCY(F / 1000) takes:
// toCY(F / 1000) rounds the double ((c / 10000) / 1000) times 10000, where c
// is F's count, and the two divisions are each correctly rounded, so that
// product is c / 1000 times (1 + d) with |d| <= 2^-52. For |c| < 2^48 it
// then lies within 2^48 / 1000 x 2^-52 < 6.3e-5 of c / 1000, while c / 1000
// lies at least 0.001 from a half whenever c is not a whole number of
// thousands and a half (|c| mod 1000 != 500); both round to the same whole
// number, and neither is a tie. An exact half, and anything larger, takes
// the formula itself.
constexpr std::uint64_t kWholeNumberForceLimit = std::uint64_t{1} << 48;

} // namespace

CY forceInKilonewtons(CY F)
{
    const std::int64_t count = F.count();
    const std::uint64_t magnitude =
        count < 0 ? 0 - static_cast<std::uint64_t>(count) : static_cast<std::uint64_t>(count);
    const std::uint64_t remainder = magnitude % 1000;
    if (magnitude < kWholeNumberForceLimit && remainder != 500) {
        const auto kilonewtons = static_cast<std::int64_t>(magnitude / 1000 + (remainder > 500 ? 1 : 0));
        return CY::fromCount(count < 0 ? -kilonewtons : kilonewtons);
    }
    return toCY(F / 1000);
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
