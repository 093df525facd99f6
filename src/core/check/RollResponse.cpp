#include "core/check/RollResponse.h"

#include "core/check/CheckArithmetic.h"
#include "core/check/CheckConstants.h"

#include <numbers>

namespace dravelin::check {

std::optional<RollCondition> rollCondition(std::string_view name, double displacement, double beam, double gmFluid,
                                           double radiusRatio, double dampingRatio)
{
    if (!computingOf("the roll stiffness", name, [&] { return finite(gmFluid) > 0.0; }))
        return std::nullopt;
    RollCondition r;
    r.radiusRatio = radiusRatio;
    r.dampingRatio = dampingRatio;
    const double radius = computingOf("the roll radius of gyration", name, [&] { return finite(radiusRatio * beam); });
    r.stiffness = computingOf("the roll stiffness", name, [&] {
        if (finite(displacement) < 0.0)
            throw ArithmeticError(ErrorKind::InvalidArgument, "negative mass");
        return finite(finite(kGravity * displacement) * gmFluid);
    });
    r.inertia = computingOf("the roll inertia", name, [&] { return finite(displacement * finite(radius * radius)); });
    r.damping = computingOf("the roll damping", name,
                            [&] { return finite(2 * dampingRatio * squareRoot(finite(r.stiffness * r.inertia))); });
    r.naturalPeriod = computingOf("the roll natural period", name, [&] {
        return quotient(finite(2 * std::numbers::pi * radius), squareRoot(finite(kGravity * gmFluid)));
    });
    r.naturalFrequency =
        computingOf("the roll natural frequency", name, [&] { return squareRoot(quotient(r.stiffness, r.inertia)); });
    return r;
}

} // namespace dravelin::check
