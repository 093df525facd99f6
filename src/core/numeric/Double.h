#pragma once

#include "core/numeric/ArithmeticError.h"
#include "core/numeric/CY.h"

#include <cmath>
#include <concepts>
#include <cstdint>

namespace dravelin {

// Double: an IEEE 754 binary64 value whose arithmetic is checked.
//
// Every operation is the plain IEEE operation with rounding to nearest, so a
// formula computes exactly the bits that the same expression in double would,
// provided it keeps the same grouping. What the checks add:
//   x / 0 (0 / 0 included)              -> ArithmeticError(DivisionByZero)
//   negative ^ non-integer, 0 ^ negative -> ArithmeticError(InvalidArgument)
//   a finite result that leaves the range (to infinity), e.g. exp(710)
//                                        -> ArithmeticError(Overflow)
//   underflow                           -> 0 or a subnormal, no error: exp(-1000) == 0
// The checks look at operands and results, not at floating-point exception
// flags, which the optimiser is free to move or drop.
//
// Mixed arithmetic with the other kinds follows the result kinds of the model:
//   Double + CY, CY + Double, Double - CY, CY - Double  -> CY (the Double is
//        first rounded to four decimals, then the exact CY sum is formed)
//   Double * CY, CY * Double                            -> Double
//   any / and any pow                                   -> Double
//   a whole number takes part exactly, as a Double; a plain double or float
//   (a literal such as 9.81) takes part as a Double, never truncated.
class Double {
  public:
    constexpr Double() noexcept = default;
    constexpr explicit Double(double value) noexcept
        : value_(value)
    {
    }
    constexpr explicit Double(int whole) noexcept
        : value_(whole)
    {
    }
    // A CY takes part as the double nearest to its value.
    explicit Double(CY value) noexcept
        : value_(value.toDouble())
    {
    }

    constexpr double value() const noexcept { return value_; }

    friend Double operator+(Double a, Double b) { return checked(a.value_ + b.value_, "Double sum"); }
    friend Double operator-(Double a, Double b) { return checked(a.value_ - b.value_, "Double difference"); }
    friend Double operator*(Double a, Double b) { return checked(a.value_ * b.value_, "Double product"); }
    friend Double operator/(Double a, Double b)
    {
        if (b.value_ == 0.0)
            throw ArithmeticError(ErrorKind::DivisionByZero, "Double quotient");
        return checked(a.value_ / b.value_, "Double quotient");
    }
    constexpr Double operator-() const noexcept { return Double(-value_); }

    Double& operator+=(Double other) { return *this = *this + other; }

    friend constexpr bool operator==(Double a, Double b) noexcept = default;
    friend constexpr auto operator<=>(Double a, Double b) noexcept = default;

    // Double with whole numbers: the whole number is widened exactly.
    friend Double operator+(Double a, int b) { return a + Double(b); }
    friend Double operator+(int a, Double b) { return Double(a) + b; }
    friend Double operator-(Double a, int b) { return a - Double(b); }
    friend Double operator-(int a, Double b) { return Double(a) - b; }
    friend Double operator*(Double a, int b) { return a * Double(b); }
    friend Double operator*(int a, Double b) { return Double(a) * b; }
    friend Double operator/(Double a, int b) { return a / Double(b); }
    friend Double operator/(int a, Double b) { return Double(a) / b; }

    // Double with a plain floating-point operand, e.g. a literal 9.81: the
    // plain Double operation. Without these, d * 9.81 would pick the whole-
    // number overload below and silently compute d * 9.
    template <std::floating_point F> friend Double operator+(Double a, F b)
    {
        return a + Double(static_cast<double>(b));
    }
    template <std::floating_point F> friend Double operator+(F a, Double b)
    {
        return Double(static_cast<double>(a)) + b;
    }
    template <std::floating_point F> friend Double operator-(Double a, F b)
    {
        return a - Double(static_cast<double>(b));
    }
    template <std::floating_point F> friend Double operator-(F a, Double b)
    {
        return Double(static_cast<double>(a)) - b;
    }
    template <std::floating_point F> friend Double operator*(Double a, F b)
    {
        return a * Double(static_cast<double>(b));
    }
    template <std::floating_point F> friend Double operator*(F a, Double b)
    {
        return Double(static_cast<double>(a)) * b;
    }
    template <std::floating_point F> friend Double operator/(Double a, F b)
    {
        return a / Double(static_cast<double>(b));
    }
    template <std::floating_point F> friend Double operator/(F a, Double b)
    {
        return Double(static_cast<double>(a)) / b;
    }

    // Products and quotients with a CY are Doubles (the CY is widened).
    friend Double operator*(Double a, CY b) { return a * Double(b); }
    friend Double operator*(CY a, Double b) { return Double(a) * b; }
    friend Double operator/(Double a, CY b) { return a / Double(b); }
    friend Double operator/(CY a, Double b) { return Double(a) / b; }

    // Sums and differences with a CY are CY: the Double is rounded first.
    friend CY operator+(Double a, CY b) { return CY::fromDouble(a.value_) + b; }
    friend CY operator+(CY a, Double b) { return a + CY::fromDouble(b.value_); }
    friend CY operator-(Double a, CY b) { return CY::fromDouble(a.value_) - b; }
    friend CY operator-(CY a, Double b) { return a - CY::fromDouble(b.value_); }

    [[noreturn]] static void throwOverflow(const char* operation);

  private:
    static Double checked(double result, const char* operation)
    {
        if (!std::isfinite(result)) [[unlikely]]
            throwOverflow(operation);
        return Double(result);
    }

    double value_ = 0.0;
};

// A quotient of a CY by a CY or by a whole number is a Double too. These two
// take no Double operand, so they live at namespace scope: as friends of
// Double, argument-dependent lookup would never find them.
inline Double operator/(CY a, CY b)
{
    return Double(a) / Double(b);
}
inline Double operator/(CY a, int b)
{
    return Double(a) / Double(b);
}

// A CY times or over a plain floating-point value (declared in CY.h).
template <std::floating_point F> Double operator*(CY a, F b)
{
    return Double(a) * Double(static_cast<double>(b));
}
template <std::floating_point F> Double operator*(F a, CY b)
{
    return Double(static_cast<double>(a)) * Double(b);
}
template <std::floating_point F> Double operator/(CY a, F b)
{
    return Double(a) / Double(static_cast<double>(b));
}
template <std::floating_point F> Double operator/(F a, CY b)
{
    return Double(static_cast<double>(a)) / Double(b);
}

// The real power x ^ y. An integer exponent is exact in a double, so
// pow(x, 2) is the same call whether the 2 came as an Integer or a Double.
//
// Never inlined: with the exponent a constant in view, the compiler turns
// pow(x, 2) into x * x, which is not always the double the library's pow
// gives (x = 0x1.8000000000003p+0 differs), and whole-program optimisation
// would otherwise be free to bring it into view.
[[gnu::noinline]] Double pow(Double base, Double exponent);
inline Double pow(Double base, int exponent)
{
    return pow(base, Double(exponent));
}
inline Double pow(CY base, Double exponent)
{
    return pow(Double(base), exponent);
}
inline Double pow(CY base, int exponent)
{
    return pow(Double(base), Double(exponent));
}
// A plain floating-point exponent, e.g. pow(x, 0.5): without these it would
// be truncated to the whole-number overloads above, pow(x, 0).
template <std::floating_point F> Double pow(Double base, F exponent)
{
    return pow(base, Double(static_cast<double>(exponent)));
}
template <std::floating_point F> Double pow(CY base, F exponent)
{
    return pow(Double(base), Double(static_cast<double>(exponent)));
}

// exp and sin are inline: the sweeps call each 300 times a press, and the
// call into a wrapper cost a tenth of the library call itself. They make the
// same library calls with the same checks. pow stays out of line: inlined
// with a constant exponent, the compiler may turn pow(x, 2) into x * x,
// which is not always the same double.
[[noreturn]] void throwInvalidArgument(const char* operation);
inline Double exp(Double x)
{
    const double result = std::exp(x.value());
    if (!std::isfinite(result)) [[unlikely]]
        Double::throwOverflow("Exp");
    return Double(result);
}
inline Double sin(Double x)
{
    const double result = std::sin(x.value());
    if (std::isnan(result)) [[unlikely]]
        throwInvalidArgument("Sin");
    return Double(result);
}
Double cos(Double x);
// The arctangent, in radians.
Double atn(Double x);
inline Double abs(Double x) noexcept
{
    return Double(std::fabs(x.value()));
}

// Rounding a Double to CY, written as a function where a formula reads
// better with it: toCY(m * s) is the ⟦m × s⟧ of a formula on paper.
inline CY toCY(Double x)
{
    return CY::fromDouble(x.value());
}

} // namespace dravelin
