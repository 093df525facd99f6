#pragma once

#include "core/numeric/ArithmeticError.h"

#include <cmath>
#include <string>
#include <string_view>

namespace dravelin::check {

// The checks of the design check's scalar arithmetic, on plain doubles. The
// few dozen scalar steps of a check are checked one by one, so an error names
// the step; the frequency grid is computed unchecked and its sums are tested
// once at the end (a finite sum of finite terms is the only finite outcome).

// `x`, or Overflow when it left the double range (or is not a number).
inline double finite(double x)
{
    if (!std::isfinite(x)) [[unlikely]]
        throw ArithmeticError(ErrorKind::Overflow, "result beyond the double range");
    return x;
}

// a / b; DivisionByZero for any b of 0, 0 / 0 included.
inline double quotient(double a, double b)
{
    if (b == 0.0) [[unlikely]]
        throw ArithmeticError(ErrorKind::DivisionByZero, "x / 0");
    return finite(a / b);
}

// The square root; InvalidArgument below 0.
inline double squareRoot(double x)
{
    if (x < 0.0) [[unlikely]]
        throw ArithmeticError(ErrorKind::InvalidArgument, "square root of a negative number");
    return finite(std::sqrt(x));
}

// The natural logarithm; InvalidArgument at and below 0.
inline double naturalLog(double x)
{
    if (!(x > 0.0)) [[unlikely]]
        throw ArithmeticError(ErrorKind::InvalidArgument, "logarithm of a number not above 0");
    return finite(std::log(x));
}

// "<what> of the <condition> condition": the words of a step of one
// condition ("the draft of the ballast condition").
inline std::string conditionStep(std::string_view what, std::string_view condition)
{
    std::string label;
    label.reserve(what.size() + condition.size() + 18);
    label.append(what).append(" of the ").append(condition).append(" condition");
    return label;
}

// computing() for a step of one condition: an error that does not yet say
// where it happened is labelled conditionStep(what, condition). The label
// is made only for an error, so a check that completes builds none of its
// some fifty step names.
template <class Step> decltype(auto) computingOf(std::string_view what, std::string_view condition, Step&& step)
{
    try {
        return step();
    } catch (ArithmeticError& error) {
        if (error.at().empty())
            error.setAt(conditionStep(what, condition));
        throw;
    }
}

} // namespace dravelin::check
