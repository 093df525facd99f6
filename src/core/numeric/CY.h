#pragma once

#include "core/numeric/ArithmeticError.h"

#include <concepts>
#include <cstdint>
#include <limits>

namespace dravelin {

class Double;

// CY: a fixed-point decimal, a signed 64-bit count of ten-thousandths.
//
// Resolution: 0.0001. Range: -922,337,203,685,477.5808 to 922,337,203,685,477.5807.
//
// Exact operations: construction from a count or a whole number, + and -
// (exact sums), unary minus, times a whole number, comparisons.
//
// Rounding conversions, each to the nearest ten-thousandth:
//   fromDouble(x)  x is rounded from its exact binary value, not from x * 10000
//                  computed in floating point: fromDouble(1.5) == 1.5 exactly.
//                  The double written 0.00005 is 5.0000000000000002396e-05,
//                  a hair above the half, so fromDouble(0.00005) == 0.0001;
//                  the double written 0.00015 is 1.4999999999999998686e-04,
//                  a hair below, so fromDouble(0.00015) == 0.0001 as well.
//   a * b          the exact 128-bit product of the two counts, then rounded.
// An exact half ten-thousandth goes to the even neighbour (banker's rounding).
// Few doubles are exact halves (0.03125 is: 312.5 ten-thousandths -> 0.0312,
// and 0.09375 -> 0.0938), but products often are: CY(0.0001) * CY(0.5) =
// 0.00005 exactly, which rounds to 0; CY(0.0003) * CY(0.5) = 0.00015 rounds
// to 0.0002.
// We chose ties-to-even because it is unbiased over many roundings and is
// the rule the designs already on file were computed with.
//
// toDouble() is the double nearest to count / 10000 (correctly rounded).
//
// Out of range: every operation whose exact result does not fit throws
// ArithmeticError(Overflow). Nothing ever wraps around.
class CY {
  public:
    static constexpr std::int64_t Scale = 10000;

    constexpr CY() noexcept = default;

    static constexpr CY fromCount(std::int64_t count) noexcept
    {
        CY value;
        value.count_ = count;
        return value;
    }

    // A whole number, exactly; throws Overflow beyond the range.
    static CY fromInteger(std::int64_t whole);
    // A floating-point value would be truncated on its way to a whole number
    // or a count; it must go through fromDouble, which rounds.
    template <std::floating_point F> static CY fromInteger(F) = delete;
    template <std::floating_point F> static CY fromCount(F) = delete;

    // A double rounded to the nearest ten-thousandth from its exact binary
    // value; NaN, infinities and values beyond the range throw Overflow.
    static CY fromDouble(double value)
    {
        // Most doubles a design produces are far from a half ten-thousandth
        // and well inside 2^38 ten-thousandths. For them the product rounded
        // in floating point is within 2^-16 of the exact one, so if it lies
        // more than 0.4999 away from the nearest half, rounding it gives the
        // same whole number as rounding the exact product. Everything else
        // (near a half, large, NaN, infinite) takes the exact path.
        constexpr double fastLimit = 274877906944.0; // 2^38
        constexpr double roundingShift =
            6755399441055744.0; // 1.5 * 2^52: adding it rounds to a whole number, ties to even
        const double scaled = value * static_cast<double>(Scale);
        if (scaled > -fastLimit && scaled < fastLimit) {
            const double whole = (scaled + roundingShift) - roundingShift;
            const double offset = scaled - whole;
            if (offset < 0.4999 && offset > -0.4999)
                return fromCount(static_cast<std::int64_t>(whole));
        }
        return fromDoubleExactly(value);
    }

    // The exact rounding from the binary value, for every double.
    static CY fromDoubleExactly(double value);

    constexpr std::int64_t count() const noexcept { return count_; }

    // The double nearest to count / 10000.
    double toDouble() const noexcept
    {
        // Up to 2^53 both operands are exact doubles, so the IEEE quotient is
        // the double nearest to the true ratio. Beyond, the count itself would
        // be rounded first (a double rounding), and the exact path takes it.
        constexpr std::int64_t exactLimit = std::int64_t{1} << 53;
        if (count_ >= -exactLimit && count_ <= exactLimit)
            return static_cast<double>(count_) / static_cast<double>(Scale);
        return toDoubleExactly();
    }

    constexpr bool isZero() const noexcept { return count_ == 0; }
    constexpr bool isNegative() const noexcept { return count_ < 0; }

    friend constexpr bool operator==(CY a, CY b) noexcept = default;
    friend constexpr auto operator<=>(CY a, CY b) noexcept = default;

    friend CY operator+(CY a, CY b)
    {
        std::int64_t sum;
        if (__builtin_add_overflow(a.count_, b.count_, &sum))
            throwOverflow("CY sum");
        return fromCount(sum);
    }

    friend CY operator-(CY a, CY b)
    {
        std::int64_t difference;
        if (__builtin_sub_overflow(a.count_, b.count_, &difference))
            throwOverflow("CY difference");
        return fromCount(difference);
    }

    CY operator-() const
    {
        if (count_ == std::numeric_limits<std::int64_t>::min())
            throwOverflow("CY negation");
        return fromCount(-count_);
    }

    // Exact product with a whole number.
    friend CY operator*(CY a, std::int64_t whole)
    {
        std::int64_t product;
        if (__builtin_mul_overflow(a.count_, whole, &product))
            throwOverflow("CY times a whole number");
        return fromCount(product);
    }
    friend CY operator*(std::int64_t whole, CY a) { return a * whole; }

    // The exact product of two CY values, rounded to the nearest
    // ten-thousandth (ties to even).
    friend CY operator*(CY a, CY b);

    // A floating-point operand is a Double of the formula, never a whole
    // number: without these, cy + 0.5 would not compile but cy * 2.5 would
    // silently become cy * 2. Sums are CY (the Double is rounded to four
    // decimals first); products and quotients are Double and are defined
    // with Double, in Double.h.
    template <std::floating_point F> friend CY operator+(CY a, F b) { return a + fromDouble(static_cast<double>(b)); }
    template <std::floating_point F> friend CY operator+(F a, CY b) { return fromDouble(static_cast<double>(a)) + b; }
    template <std::floating_point F> friend CY operator-(CY a, F b) { return a - fromDouble(static_cast<double>(b)); }
    template <std::floating_point F> friend CY operator-(F a, CY b) { return fromDouble(static_cast<double>(a)) - b; }

    CY& operator+=(CY other) { return *this = *this + other; }
    CY& operator-=(CY other) { return *this = *this - other; }

    CY abs() const { return count_ < 0 ? -*this : *this; }

    [[noreturn]] static void throwOverflow(const char* operation);

  private:
    // toDouble() beyond 2^53 ten-thousandths, through the exact decimal text.
    double toDoubleExactly() const noexcept;

    std::int64_t count_ = 0;
};

// Products and quotients of a CY with a floating-point operand: Doubles, the
// CY widened to the nearest double (defined in Double.h).
template <std::floating_point F> Double operator*(CY a, F b);
template <std::floating_point F> Double operator*(F a, CY b);
template <std::floating_point F> Double operator/(CY a, F b);
template <std::floating_point F> Double operator/(F a, CY b);

} // namespace dravelin
