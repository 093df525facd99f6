/*
 * Checks arithmetic on Double and its mixture with CY, first at compile time and then by running
 * it. The static assertions fix which type each operator returns, and two concepts show which
 * arguments the CY factories accept. The tables then compare results bit for bit with plain IEEE
 * arithmetic, or expect a particular error kind where IEEE would give an infinity or NaN. The last
 * table covers sums that mix the two types, where the Double is rounded to a CY before it is
 * added.
 */
#include "core/numeric/Double.h"
#include "core/numeric/CYPrinter.h"
#include "core/numeric/CountOrOverflow.h"
#include "core/numeric/DoublePrinter.h"
#include "core/numeric/ExpectError.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <type_traits>

using namespace dravelin;
using dravelin::test::expectError;

namespace {

// The largest finite double. Adding it to itself is a sum that must be reported as Overflow.
constexpr double kMaxDouble = std::numeric_limits<double>::max();

// Takes a count of ten-thousandths, so cy(25000) stands for 2.5.
CY cy(std::int64_t count)
{
    return CY::fromCount(count);
}

// The result kinds of mixed Double and CY arithmetic are part of the
// contract: sums with a CY are CY, products and quotients are Double.
static_assert(std::is_same_v<decltype(Double() + CY()), CY>);
static_assert(std::is_same_v<decltype(CY() + Double()), CY>);
static_assert(std::is_same_v<decltype(Double() - CY()), CY>);
static_assert(std::is_same_v<decltype(CY() - Double()), CY>);
static_assert(std::is_same_v<decltype(CY() * Double()), Double>);
static_assert(std::is_same_v<decltype(Double() * CY()), Double>);
static_assert(std::is_same_v<decltype(CY() / Double()), Double>);
// The operand of decltype is never evaluated, so this zero divided by zero checks only the type
// and raises no error.
static_assert(std::is_same_v<decltype(CY() / CY()), Double>);
// Dividing by a whole number leaves CY, although multiplying by one below does not: a product with
// a whole number always has at most four decimals, but a quotient such as 1 / 3 does not.
static_assert(std::is_same_v<decltype(CY() / 4), Double>);
static_assert(std::is_same_v<decltype(pow(CY(), 2)), Double>);

// A plain floating-point operand (a literal such as 9.81) is a Double of
// the formula, whatever it meets; it is never narrowed to a whole number.
static_assert(std::is_same_v<decltype(Double() * 9.81), Double>);
static_assert(std::is_same_v<decltype(9.81 * Double()), Double>);
static_assert(std::is_same_v<decltype(CY() * 2.5), Double>);
static_assert(std::is_same_v<decltype(2.5 * CY()), Double>);
static_assert(std::is_same_v<decltype(CY() / 2.5), Double>);
static_assert(std::is_same_v<decltype(2.5 / CY()), Double>);
static_assert(std::is_same_v<decltype(CY() + 0.5), CY>);
static_assert(std::is_same_v<decltype(0.3 - CY()), CY>);
static_assert(std::is_same_v<decltype(CY() * 2), CY>); // whole numbers stay exact
static_assert(std::is_same_v<decltype(2 * CY()), CY>);
// An unsigned size is accepted as a whole number too, so a container's size can be a factor
// without a cast.
static_assert(std::is_same_v<decltype(CY() * std::size_t{2}), CY>);

// True when the call compiles for T. Asking through a concept turns a rejected overload into a
// false value that can be asserted, where a direct call would stop the build.
template <class T>
concept WholeNumberForCY = requires(T value)
{
    CY::fromInteger(value);
};
template <class T>
concept CountForCY = requires(T value)
{
    CY::fromCount(value);
};
static_assert(WholeNumberForCY<int> && WholeNumberForCY<std::int64_t>);
static_assert(!WholeNumberForCY<double> && !WholeNumberForCY<float>);
// A double given as a count is refused as well, so an amount cannot be passed by mistake where
// ten-thousandths are meant.
static_assert(CountForCY<std::int64_t> && !CountForCY<double>);

// A row expects either a value or an error, and value decides which: when it is present, error is
// ignored.
struct DoubleCase {
    const char* name;
    std::function<Double()> operation;
    std::optional<double> value; // the result, when there is one
    ErrorKind error = ErrorKind::Overflow;
};

// Names the case in a failure message, since GoogleTest cannot print the callable.
void PrintTo(const DoubleCase& c, std::ostream* os)
{
    *os << c.name;
}

class DoubleArithmetic : public ::testing::TestWithParam<DoubleCase> {};

TEST_P(DoubleArithmetic, GivesTheIEEEResultOrItsError)
{
    const DoubleCase& c = GetParam();
    if (c.value) {
        const Double result = c.operation();
        // Equality is exact. The expected values are written as the same double expressions, so
        // even a difference in the last bit fails.
        EXPECT_EQ(result.value(), *c.value);
        // Needed because 0.0 == -0.0 holds: without it a product that underflows to the wrong zero
        // would pass the check above.
        EXPECT_EQ(std::signbit(result.value()), std::signbit(*c.value));
    } else {
        // The callable is handed over without being run, so that its exception is thrown inside
        // the helper.
        expectError(c.error, c.operation);
    }
}

Double d(double x)
{
    return Double(x);
}
// Marks a row that has an error in place of a value.
const auto none = std::nullopt;

// A zero divisor gives DivisionByZero whatever the numerator, its own sign or its type, so 0 / 0
// is not a separate kind. Powers differ: zero to a negative exponent is InvalidArgument, and so is
// a negative base with a fractional exponent, such as -8 to the double nearest 1/3. The remaining
// rows leave the finite range, as 1e200 * 1e200 = 1e400 does, or exp(710), since the largest
// usable exponent is about 709.78.
INSTANTIATE_TEST_SUITE_P(
    Errors, DoubleArithmetic,
    ::testing::Values(
        DoubleCase{"OneOverZero", [] { return d(1) / d(0); }, none, ErrorKind::DivisionByZero},
        DoubleCase{"MinusOneOverZero", [] { return d(-1) / d(0); }, none, ErrorKind::DivisionByZero},
        DoubleCase{"ZeroOverZero", [] { return d(0) / d(0); }, none, ErrorKind::DivisionByZero},
        DoubleCase{"OverNegativeZero", [] { return d(1) / d(-0.0); }, none, ErrorKind::DivisionByZero},
        DoubleCase{"OverIntegerZero", [] { return d(1) / 0; }, none, ErrorKind::DivisionByZero},
        DoubleCase{"IntegerOverZero", [] { return 1 / d(0); }, none, ErrorKind::DivisionByZero},
        DoubleCase{"CYOverZero", [] { return cy(10000) / d(0); }, none, ErrorKind::DivisionByZero},
        DoubleCase{"CYOverZeroCY", [] { return cy(10000) / cy(0); }, none, ErrorKind::DivisionByZero},
        DoubleCase{"CYOverIntegerZero", [] { return cy(10000) / 0; }, none, ErrorKind::DivisionByZero},
        DoubleCase{"ZeroCYOverZeroCY", [] { return cy(0) / cy(0); }, none, ErrorKind::DivisionByZero},
        DoubleCase{"CubeRootOfMinusEight", [] { return pow(d(-8), d(1) / d(3)); }, none, ErrorKind::InvalidArgument},
        DoubleCase{"SquareRootOfMinusTwo", [] { return pow(d(-2), d(0.5)); }, none, ErrorKind::InvalidArgument},
        DoubleCase{"ZeroToMinusOne", [] { return pow(d(0), -1); }, none, ErrorKind::InvalidArgument},
        DoubleCase{"ZeroToMinusHalf", [] { return pow(d(0), d(-0.5)); }, none, ErrorKind::InvalidArgument},
        DoubleCase{"NegativeZeroToMinusOne", [] { return pow(d(-0.0), -1); }, none, ErrorKind::InvalidArgument},
        DoubleCase{"ZeroCYToMinusTwo", [] { return pow(cy(0), -2); }, none, ErrorKind::InvalidArgument},
        DoubleCase{"PowerOverflow", [] { return pow(d(10), 400); }, none, ErrorKind::Overflow},
        DoubleCase{"NegativePowerOverflow", [] { return pow(d(-10), 401); }, none, ErrorKind::Overflow},
        DoubleCase{"ExpOverflow", [] { return exp(d(710)); }, none, ErrorKind::Overflow},
        DoubleCase{"ProductOverflow", [] { return d(1e200) * d(1e200); }, none, ErrorKind::Overflow},
        DoubleCase{"SumOverflow", [] { return d(kMaxDouble) + d(kMaxDouble); }, none, ErrorKind::Overflow},
        DoubleCase{"DifferenceOverflow", [] { return d(-kMaxDouble) - d(kMaxDouble); }, none, ErrorKind::Overflow},
        DoubleCase{"QuotientOverflow", [] { return d(1e300) / d(1e-300); }, none, ErrorKind::Overflow},
        DoubleCase{"CompoundSumOverflow",
                   [] {
                       // The compound operator changes x in place, so the case needs a variable of
                       // its own.
                       Double x(kMaxDouble);
                       x += d(kMaxDouble);
                       return x;
                   },
                   none, ErrorKind::Overflow}),
    [](const auto& info) { return std::string(info.param.name); });

// The literals are chosen so that narrowing to a whole number would show: 1 / 2.5 is 0.4, but with
// the divisor cut to 2 it would be 0.5. With a CY operand, cy(25000) * 2.5 is 2.5 * 2.5 = 6.25. A
// literal zero divisor must raise the same error as a Double zero.
INSTANTIATE_TEST_SUITE_P(
    PlainFloatingOperands, DoubleArithmetic,
    ::testing::Values(DoubleCase{"DoubleTimesLiteral", [] { return d(1) * 9.81; }, 9.81},
                      DoubleCase{"LiteralTimesDouble", [] { return 1.025 * d(9.81); }, 1.025 * 9.81},
                      DoubleCase{"DoublePlusLiteral", [] { return d(1) + 0.5; }, 1.5},
                      DoubleCase{"LiteralMinusDouble", [] { return 0.5 - d(1); }, -0.5},
                      DoubleCase{"DoubleOverLiteral", [] { return d(1) / 2.5; }, 0.4},
                      DoubleCase{"LiteralOverDouble", [] { return 2.5 / d(2); }, 1.25},
                      DoubleCase{"DoubleOverZeroLiteral", [] { return d(1) / 0.0; }, none, ErrorKind::DivisionByZero},
                      DoubleCase{"CYTimesLiteral", [] { return cy(25000) * 2.5; }, 6.25},
                      DoubleCase{"LiteralTimesCY", [] { return 9.81 * cy(10000); }, 9.81},
                      DoubleCase{"CYOverLiteral", [] { return cy(10000) / 2.5; }, 0.4},
                      DoubleCase{"LiteralOverCY", [] { return 1.0 / cy(40000); }, 0.25},
                      DoubleCase{"CYOverZeroLiteral", [] { return cy(10000) / 0.0; }, none, ErrorKind::DivisionByZero},
                      DoubleCase{"PowerWithLiteralExponent", [] { return pow(d(2), 0.5); }, std::pow(2.0, 0.5)},
                      DoubleCase{"CYToLiteralExponent", [] { return pow(cy(40000), 0.5); }, 2.0},
                      DoubleCase{"NegativeToLiteralThird", [] { return pow(d(-8), 1.0 / 3.0); }, none,
                                 ErrorKind::InvalidArgument}),
    [](const auto& info) { return std::string(info.param.name); });

// Results too small for a double are not errors, unlike those too large: 1e-200 * 1e-200
// underflows to zero and keeps the sign of the product, and exp(-740) survives as a subnormal. A
// negative base is accepted when the exponent is whole, even if it is given as the Double 2.0.
// Zero to the power zero is 1. SumIsPlainIEEE expects 0.30000000000000004, so no rounding to
// decimals may creep in.
INSTANTIATE_TEST_SUITE_P(
    Results, DoubleArithmetic,
    ::testing::Values(DoubleCase{"SumIsPlainIEEE", [] { return d(0.1) + d(0.2); }, 0.1 + 0.2},
                      DoubleCase{"MinusEightCubed", [] { return pow(d(-8), 3); }, -512.0},
                      DoubleCase{"MinusEightToMinusOne", [] { return pow(d(-8), -1); }, -0.125},
                      DoubleCase{"MinusEightToIntegralDouble", [] { return pow(d(-8), d(2.0)); }, 64.0},
                      DoubleCase{"ZeroToZero", [] { return pow(d(0), 0); }, 1.0},
                      DoubleCase{"ZeroToTwo", [] { return pow(d(0), 2); }, 0.0},
                      DoubleCase{"CYBaseSquared", [] { return pow(cy(15000), 2); }, 2.25},
                      DoubleCase{"CYBaseToDouble", [] { return pow(cy(40000), d(0.5)); }, 2.0},
                      DoubleCase{"PowerUnderflowIsZero", [] { return pow(d(10), -400); }, 0.0},
                      DoubleCase{"ExpOfLargeNegativeIsZero", [] { return exp(d(-1000)); }, 0.0},
                      DoubleCase{"ExpSubnormal", [] { return exp(d(-740)); }, std::exp(-740.0)},
                      DoubleCase{"ExpJustInRange", [] { return exp(d(709)); }, std::exp(709.0)},
                      DoubleCase{"ProductUnderflowIsZero", [] { return d(1e-200) * d(1e-200); }, 0.0},
                      DoubleCase{"NegativeProductUnderflow", [] { return d(-1e-200) * d(1e-200); }, -0.0},
                      DoubleCase{"QuotientUnderflowIsZero", [] { return d(1e-300) / d(1e300); }, 0.0},
                      DoubleCase{"SubnormalDifference", [] { return d(3e-308) - d(2.9e-308); }, 3e-308 - 2.9e-308},
                      DoubleCase{"ZeroOverNonZero", [] { return d(0) / d(5); }, 0.0},
                      DoubleCase{"Sine", [] { return sin(d(2 * 3.14) * d(0.25)); }, std::sin(2 * 3.14 * 0.25)},
                      DoubleCase{"Cosine", [] { return cos(d(3.14)); }, std::cos(3.14)},
                      DoubleCase{"Arctangent", [] { return atn(d(1)) * 4; }, std::atan(1.0) * 4},
                      DoubleCase{"Magnitude", [] { return abs(d(-2.5)); }, 2.5},
                      DoubleCase{"Negation", [] { return -d(2.5); }, -2.5},
                      DoubleCase{"IntegerWidenedExactly", [] { return 3 * d(0.1); }, 3 * 0.1},
                      DoubleCase{"CYTimesDouble", [] { return cy(25000) * d(2); }, 5.0},
                      // The CY is widened to the double nearest 0.1 before the product.
                      DoubleCase{"CYWidenedBeforeProduct", [] { return cy(1000) * d(3); }, 0.1 * 3},
                      DoubleCase{"CYOverInteger", [] { return cy(10000) / 4; }, 0.25},
                      DoubleCase{"CYOverCY", [] { return cy(10000) / cy(30000); }, 1.0 / 3.0}),
    [](const auto& info) { return std::string(info.param.name); });

using MixedSumCase = test::CountOrOverflowCase;

// Mixed sums yield a CY, so they share the row type of the CY tables, and an absent count again
// means Overflow.
class DoubleWithCY : public ::testing::TestWithParam<MixedSumCase> {};

TEST_P(DoubleWithCY, SumRoundsTheDoubleToFourDecimalsFirst)
{
    // The expected value is a count, which leaves no room for a tolerance: the Double's rounding
    // must be right to the last ten-thousandth.
    const MixedSumCase& c = GetParam();
    test::expectCountOrOverflow(c.count, c.operation);
}

// 0.3 becomes the count 3000 before 10000 is taken away, which gives -7000. The order matters in
// RoundedBeforeSumNotAfter: each 0.00006 becomes one count and the total is 2, whereas adding
// first gives 0.00012 and only 1. Overflow can arise at either step, when the Double itself has no
// count, as with 1e300, or when the sum passes max by a single count.
INSTANTIATE_TEST_SUITE_P(
    Sums, DoubleWithCY,
    ::testing::Values(MixedSumCase{"PointThreeMinusOne", [] { return d(0.3) - cy(10000); }, -7000},
                      MixedSumCase{"OneMinusPointThree", [] { return cy(10000) - d(0.3); }, 7000},
                      MixedSumCase{"DoubleRoundedUpFirst", [] { return d(0.00005) + cy(0); }, 1},
                      MixedSumCase{"DoubleRoundedDownFirst", [] { return cy(0) + d(0.00004999); }, 0},
                      // Each operand is rounded on its own: 0.00006 + 0.00006 -> 0.0001 + 0.0001.
                      MixedSumCase{"RoundedBeforeSumNotAfter", [] { return (d(0.00006) + cy(0)) + d(0.00006); }, 2},
                      MixedSumCase{"ExactHalfToEven", [] { return cy(0) + d(0.03125); }, 312},
                      MixedSumCase{"DoubleBeyondRange", [] { return d(1e300) + cy(0); }, std::nullopt},
                      MixedSumCase{"SumBeyondRange",
                                   [] { return cy(std::numeric_limits<std::int64_t>::max()) + d(0.0001); },
                                   std::nullopt},
                      MixedSumCase{"CYPlusLiteral", [] { return cy(10000) + 0.00005; }, 10001},
                      MixedSumCase{"LiteralMinusCY", [] { return 0.3 - cy(10000); }, -7000},
                      MixedSumCase{"CYMinusLiteralHalfToEven", [] { return cy(0) - 0.03125; }, -312},
                      MixedSumCase{"ToCYOfProduct", [] { return toCY(d(2.5) * d(2)); }, 50000}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
