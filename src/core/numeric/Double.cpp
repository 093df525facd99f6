/*
 * Runs the library call for power, cosine and arctangent out of line and turns results a Double
 * must not hold into ArithmeticError, through two shared throwing helpers.
 */
#include "core/numeric/Double.h"

#include <cmath>

namespace dravelin {

void Double::throwOverflow(const char* operation)
{
    throw ArithmeticError(ErrorKind::Overflow, operation);
}

Double pow(Double base, Double exponent)
{
    const double x = base.value();
    const double y = exponent.value();
    // Tested before the call: std::pow(-8, 0.5) is NaN, which the finiteness test below would
    // report as Overflow.
    if (x < 0.0 && std::trunc(y) != y)
        throw ArithmeticError(ErrorKind::InvalidArgument, "negative number to a non-integer power");
    // Also catches -0.0; std::pow would return an infinity here.
    if (x == 0.0 && y < 0.0)
        throw ArithmeticError(ErrorKind::InvalidArgument, "zero to a negative power");
    const double result = std::pow(x, y);
    if (!std::isfinite(result))
        Double::throwOverflow("power");
    return Double(result);
}

void throwInvalidArgument(const char* operation)
{
    throw ArithmeticError(ErrorKind::InvalidArgument, operation);
}

Double cos(Double x)
{
    const double result = std::cos(x.value());
    // Cosine is bounded, so only an infinite or NaN argument gives NaN.
    if (std::isnan(result))
        throw ArithmeticError(ErrorKind::InvalidArgument, "Cos");
    return Double(result);
}

Double atn(Double x)
{
    // Even an infinite x gives a result within pi/2 of zero, so there is no overflow to test for.
    return Double(std::atan(x.value()));
}

} // namespace dravelin
