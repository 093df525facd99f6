/*
 * Checks the fixed-point CY type at the places where its 64-bit count of ten-thousandths can go
 * wrong: rounding a double to a count, widening a count to a double, exact sums and products, and
 * overflow at both ends. Tables of named cases pin down ties and range ends, and loops over
 * pseudo-random values compare CY with an independent calculation made from decimal text or plain
 * integers. An operation whose result does not fit has to throw Overflow, which the tables write
 * as an empty optional.
 */
#include "core/numeric/CY.h"
#include "core/numeric/CYPrinter.h"
#include "core/numeric/CountOrOverflow.h"
#include "core/numeric/ExactDecimal.h"
#include "core/numeric/ExpectError.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <vector>

using namespace dravelin;
using dravelin::test::CountOrOverflowCase;
using dravelin::test::ExactDecimal;
using dravelin::test::expectCountOrOverflow;
using dravelin::test::expectError;
using dravelin::test::Tie;

namespace {

// In amounts the range is -922337203685477.5808 to 922337203685477.5807. It is not symmetric: min
// has no positive counterpart, which is what the negation and magnitude cases rest on.
constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();

// Takes a raw count, not an amount: cy(1) is 0.0001 and cy(10000) is 1.
CY cy(std::int64_t count)
{
    return CY::fromCount(count);
}

// ---------------------------------------------------------------------------
// Rounding a double to a count of ten-thousandths

struct FromDoubleCase {
    // Also becomes the last part of the test's name, so it must be unique within its table and
    // hold only letters, digits and underscores.
    const char* name;
    double value;
    std::optional<std::int64_t> count; // nothing: Overflow
};

// GoogleTest finds this by argument-dependent lookup and shows the case by name instead of dumping
// its bytes.
void PrintTo(const FromDoubleCase& c, std::ostream* os)
{
    *os << c.name;
}

class FromDouble : public ::testing::TestWithParam<FromDoubleCase> {};

TEST_P(FromDouble, RoundsTheExactBinaryValue)
{
    const FromDoubleCase& c = GetParam();
    // The conversion is passed as a lambda so that it runs inside the helper, where a throw can be
    // checked against the expected Overflow.
    expectCountOrOverflow(c.count, [&] { return CY::fromDouble(c.value); });
}

// Serves as an input that must overflow and, in roundingProbes, as the direction in which
// std::nextafter steps.
const double kInf = std::numeric_limits<double>::infinity();

// Exact halves go to the even count on either side of zero: 0.03125 is 312.5 ten-thousandths and
// gives 312, while 0.09375 is 937.5 and gives 938. Near the range ends doubles lie 0.125 apart, so
// 922337203685477.5 is the last one that fits and its neighbour .625 would need the count
// 9223372036854776250, which is above max. Infinities and NaN have no count and are expected to
// report Overflow like any value that is too large.
INSTANTIATE_TEST_SUITE_P(
    Examples, FromDouble,
    ::testing::Values(
        FromDoubleCase{"OneAndAHalf", 1.5, 15000}, FromDoubleCase{"Zero", 0.0, 0},
        FromDoubleCase{"NegativeZero", -0.0, 0}, FromDoubleCase{"PointOne", 0.1, 1000},
        FromDoubleCase{"PointThree", 0.3, 3000}, FromDoubleCase{"NegativeTwoPointSixSevenFive", -2.675, -26750},
        // The double nearest 0.00005 lies above the half, the one nearest
        // 0.00015 below it: neither is a tie.
        FromDoubleCase{"NearestToHalfTenThousandth", 0.00005, 1},
        FromDoubleCase{"NearestToOneAndAHalfTenThousandths", 0.00015, 1},
        FromDoubleCase{"NegativeNearestToHalfTenThousandth", -0.00005, -1},
        // 1/32 and 3/32 are exact doubles and exact half ten-thousandths.
        FromDoubleCase{"ExactHalfRoundsDownToEven", 0.03125, 312},
        FromDoubleCase{"ExactHalfRoundsUpToEven", 0.09375, 938},
        FromDoubleCase{"NegativeExactHalfRoundsToEven", -0.03125, -312},
        FromDoubleCase{"NegativeExactHalfRoundsUpToEven", -0.09375, -938},
        FromDoubleCase{"JustBelowHalfTenThousandth", 0.0000499999, 0}, FromDoubleCase{"Tiny", 1e-300, 0},
        FromDoubleCase{"SmallestSubnormal", 5e-324, 0}, FromDoubleCase{"NegativeSmallestSubnormal", -5e-324, 0},
        FromDoubleCase{"LargestBelowRange", 922337203685477.5, 9223372036854775000},
        FromDoubleCase{"NegativeLargestBelowRange", -922337203685477.5, -9223372036854775000},
        FromDoubleCase{"FirstDoubleAboveRange", 922337203685477.625, std::nullopt},
        FromDoubleCase{"FirstDoubleBelowRange", -922337203685477.625, std::nullopt},
        FromDoubleCase{"Huge", 1e300, std::nullopt}, FromDoubleCase{"TwoToThe63", 9223372036854775808.0, std::nullopt},
        FromDoubleCase{"Infinity", kInf, std::nullopt}, FromDoubleCase{"NegativeInfinity", -kInf, std::nullopt},
        FromDoubleCase{"NotANumber", std::numeric_limits<double>::quiet_NaN(), std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

// The count that the exact decimal expansion of `value` rounds to, ties to
// even, as "-digits" / "digits"; or nothing when it lies beyond the range.
std::optional<std::int64_t> exactRoundedCount(double value)
{
    // The expected count comes from decimal digits alone, so it shares no floating-point step with
    // the conversion being tested.
    const ExactDecimal exact = ExactDecimal::ofDouble(value);
    const std::string digits = test::roundedDigits(exact.integer, exact.fraction, 4, Tie::ToEven);
    // Both limits have 19 digits, so a longer string is out of range without looking at its
    // digits. This has to come before the comparison below, which is valid only for strings of
    // equal length.
    if (digits.size() > 19)
        return std::nullopt;
    // The negative side reaches one count further than the positive side, so the limit depends on
    // the sign.
    const std::string limit = exact.negative ? "9223372036854775808" : "9223372036854775807";
    // For digit strings of equal length, alphabetical order is numeric order, so the test needs no
    // integer wider than 64 bits.
    if (digits.size() == 19 && digits > limit)
        return std::nullopt;
    // The sign is joined on before parsing because 9223372036854775808 fits an int64 only as a
    // negative number.
    const std::string signedText = (exact.negative && digits != "0" ? "-" : "") + digits;
    std::int64_t count = 0;
    std::from_chars(signedText.data(), signedText.data() + signedText.size(), count);
    return count;
}

// Random doubles of every magnitude that matters, and above all the doubles
// nearest to k + 1/2 ten-thousandths together with both their neighbours:
// the cases a rounding that multiplies by 10000 in floating point gets wrong.
std::vector<double> roundingProbes()
{
    // The fixed seed makes the generator give the same sequence on each run, so a failure can be
    // repeated.
    std::mt19937_64 random(20240611);
    std::vector<double> probes;
    for (int i = 0; i < 6000; ++i) {
        // Drawing the number of digits first spreads k over all magnitudes. A plain draw below
        // 10^19 would almost always give 18 or 19 digits and hardly ever a small amount.
        const int digits = 1 + static_cast<int>(random() % 19);
        std::uint64_t limit = 1;
        for (int d = 0; d < digits; ++d)
            limit *= 10;
        // The limit is at most 10^19, which still fits an unsigned 64-bit integer but is above the
        // largest count. Some probes therefore lie beyond the range and exercise the overflow
        // path.
        const std::uint64_t k = random() % limit;
        // (k + 0.5) / 10^4, written as the decimal digits of k followed by 5.
        const std::string text = std::to_string(k) + "5e-5";
        double nearest = 0;
        // Parsing the text gives the double nearest to the half. For k = 12 the text is "125e-5",
        // that is 0.00125 or 12.5 ten-thousandths.
        std::from_chars(text.data(), text.data() + text.size(), nearest);
        // The double itself may lie on, above or below the half. Taking the next double on each
        // side as well means that the correct count changes somewhere within or close to the
        // three.
        for (double x : {nearest, std::nextafter(nearest, kInf), std::nextafter(nearest, -kInf)}) {
            probes.push_back(x);
            probes.push_back(-x);
        }
    }
    std::uniform_real_distribution<double> unit(1.0, 2.0);
    for (int i = 0; i < 6000; ++i) {
        // The factor from unit lies between 1 and 2, so magnitudes run from 2^-40 up to 2^50,
        // about 1.1e15. That is just past the end of the range near 9.2e14.
        const int binaryExponent = static_cast<int>(random() % 90) - 40; // 2^-40 ... 2^49
        const double x = std::ldexp(unit(random), binaryExponent);
        probes.push_back((random() & 1) ? x : -x);
    }
    return probes;
}

TEST(CYFromDouble, AgreesWithExactDecimalExpansion)
{
    // All mismatches are counted but only the first ten are printed, so a broad failure does not
    // flood the log. The final check on the count still fails the test.
    int failures = 0;
    for (double x : roundingProbes()) {
        const std::optional<std::int64_t> expected = exactRoundedCount(x);
        // Stays empty when the conversion throws, so an expected overflow and an actual one
        // compare equal below.
        std::optional<std::int64_t> actual;
        try {
            actual = CY::fromDouble(x).count();
        } catch (const ArithmeticError& error) {
            // An error of another kind fails here even when an overflow was expected, since the
            // comparison below sees only that there is no count.
            EXPECT_EQ(error.kind(), ErrorKind::Overflow);
        }
        if (actual != expected && ++failures <= 10) {
            ADD_FAILURE() << "x = " << ExactDecimal::ofDouble(x).text() << ": expected "
                          << (expected ? std::to_string(*expected) : "overflow") << ", got "
                          << (actual ? std::to_string(*actual) : "overflow");
        }
    }
    EXPECT_EQ(failures, 0);
}

// ---------------------------------------------------------------------------
// Widening a count to a double

// The double nearest to count / 10000, read by the standard library from the
// plain decimal text "integer.ffff".
double nearestDouble(std::int64_t count)
{
    // Negating min as a signed value would overflow. Unsigned subtraction wraps by definition and
    // gives 2^63, the true magnitude.
    const std::uint64_t magnitude =
        count < 0 ? 0 - static_cast<std::uint64_t>(count) : static_cast<std::uint64_t>(count);
    std::string fraction = std::to_string(magnitude % 10000);
    // Leading zeros keep the digits in their places: count 5 gives "0005" and so the text
    // "0.0005". Without them it would read "0.5".
    fraction.insert(0, 4 - fraction.size(), '0');
    // The sign is written separately because the integer part can be zero: count -5000 gives
    // "-0.5000", and a sign taken from the integer part would be lost.
    std::string text = count < 0 ? "-" : "";
    text += std::to_string(magnitude / 10000);
    text += '.';
    text += fraction;
    double value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

TEST(CYToDouble, IsTheNearestDoubleEvenBeyondTwoToThe53)
{
    std::vector<std::int64_t> counts = {0, 1, -1, 5000, 3, kMax, kMin, kMax - 1, kMin + 1};
    // Above 2^53 a double can no longer hold each whole number. Converting the count first and
    // dividing afterwards would round twice there and could miss the nearest double, so the counts
    // around this point are tried one by one.
    const std::int64_t twoTo53 = std::int64_t{1} << 53;
    for (std::int64_t d = -3; d <= 3; ++d) {
        counts.push_back(twoTo53 + d);
        counts.push_back(-twoTo53 + d);
        counts.push_back(2 * twoTo53 + d);
    }
    std::mt19937_64 random(53);
    for (int i = 0; i < 20000; ++i) {
        const std::uint64_t bits = random();
        // The width is 1 to 63, so the shift below is 1 to 63 and the shifted value stays under
        // 2^63. It can then be negated without overflow, and short and long counts are equally
        // likely.
        const int width = 1 + static_cast<int>(random() % 63);
        counts.push_back(static_cast<std::int64_t>(bits >> (64 - width)) * ((random() & 1) ? 1 : -1));
        // The unshifted bits cover the whole signed range, including counts close to min.
        counts.push_back(static_cast<std::int64_t>(bits));
    }
    int failures = 0;
    for (std::int64_t count : counts) {
        const double expected = nearestDouble(count);
        // The comparison is exact, with no tolerance: a result that is off by one unit in the last
        // place counts as a failure.
        if (cy(count).toDouble() != expected && ++failures <= 10)
            ADD_FAILURE() << "count " << count << ": expected " << expected << ", got " << cy(count).toDouble();
    }
    EXPECT_EQ(failures, 0);
}

// ---------------------------------------------------------------------------
// Exact arithmetic and overflow at both ends of the range

using ArithmeticCase = CountOrOverflowCase;

// The rows hold callables rather than results, so nothing is computed, and nothing can throw,
// until the test body runs them.
class CYArithmetic : public ::testing::TestWithParam<ArithmeticCase> {};

TEST_P(CYArithmetic, IsExactOrOverflows)
{
    const ArithmeticCase& c = GetParam();
    expectCountOrOverflow(c.count, c.operation);
}

// 5000 * (2^64 - 1) and 5000 * (2^64 + 1) as products of two counts: exact
// products that lie a half ten-thousandth beyond either end of the range.
constexpr std::int64_t kHalfAboveMaxA = 5000LL * 65535;    // 5000 * 3 * 5 * 17 * 257
// The raw product of two counts is divided by 10000 to give the result's count. Here that is 5000
// * (2^64 - 1) / 10000 = 2^63 - 1/2, which is max + 1/2.
constexpr std::int64_t kHalfAboveMaxB = 281479271743489LL; // 641 * 65537 * 6700417
// With a minus sign on one factor the pair below gives -5000 * (2^64 + 1) / 10000 = -(2^63 + 1/2),
// which is min - 1/2.
constexpr std::int64_t kHalfBelowMinA = 5000LL * 274177;
constexpr std::int64_t kHalfBelowMinB = 67280421310721LL;

// The cases come in pairs that differ by as little as one count, one inside the range and one
// outside. kMax / 2 + 1 is 2^62, so doubling it gives 2^63, one past max, whereas kMin / 2 is
// -2^62 and doubles to min exactly. Negation, magnitude and multiplication by -1 all fail at min
// but fit at min + 1, where the result is max.
INSTANTIATE_TEST_SUITE_P(
    RangeEnds, CYArithmetic,
    ::testing::Values(
        ArithmeticCase{"SumToMax", [] { return cy(kMax - 1) + cy(1); }, kMax},
        ArithmeticCase{"SumBeyondMax", [] { return cy(kMax) + cy(1); }, std::nullopt},
        ArithmeticCase{"SumOfMinAndMax", [] { return cy(kMin) + cy(kMax); }, -1},
        ArithmeticCase{"SumBeyondMin", [] { return cy(kMin) + cy(-1); }, std::nullopt},
        ArithmeticCase{"SumOfTwoLargeNegatives", [] { return cy(kMin / 2) + cy(kMin / 2); }, kMin},
        ArithmeticCase{"DifferenceToMin", [] { return cy(kMin + 1) - cy(1); }, kMin},
        ArithmeticCase{"DifferenceBeyondMin", [] { return cy(kMin) - cy(1); }, std::nullopt},
        ArithmeticCase{"DifferenceBeyondMax", [] { return cy(kMax) - cy(-1); }, std::nullopt},
        ArithmeticCase{"MaxMinusMin", [] { return cy(kMax) - cy(kMin); }, std::nullopt},
        ArithmeticCase{"CompoundSumBeyondMax",
                       [] {
                           // The compound operators change their left operand, so these cases need
                           // a variable and return it afterwards.
                           CY x = cy(kMax);
                           x += cy(1);
                           return x;
                       },
                       std::nullopt},
        ArithmeticCase{"CompoundDifferenceBeyondMin",
                       [] {
                           CY x = cy(kMin);
                           x -= cy(1);
                           return x;
                       },
                       std::nullopt},
        ArithmeticCase{"NegationOfMax", [] { return -cy(kMax); }, kMin + 1},
        ArithmeticCase{"NegationOfMin", [] { return -cy(kMin); }, std::nullopt},
        ArithmeticCase{"MagnitudeOfMin", [] { return cy(kMin).abs(); }, std::nullopt},
        ArithmeticCase{"MagnitudeOfMinPlusOne", [] { return cy(kMin + 1).abs(); }, kMax},
        ArithmeticCase{"MaxTimesOne", [] { return cy(kMax) * 1; }, kMax},
        ArithmeticCase{"MaxTimesMinusOne", [] { return cy(kMax) * -1; }, kMin + 1},
        ArithmeticCase{"MinTimesMinusOne", [] { return cy(kMin) * -1; }, std::nullopt},
        ArithmeticCase{"WholeTimesMin", [] { return -1 * cy(kMin); }, std::nullopt},
        ArithmeticCase{"HalfMaxTimesTwo", [] { return cy(kMax / 2 + 1) * 2; }, std::nullopt},
        ArithmeticCase{"HalfMinTimesTwo", [] { return cy(kMin / 2) * 2; }, kMin},
        ArithmeticCase{"MaxTimesCYOne", [] { return cy(kMax) * cy(10000); }, kMax},
        ArithmeticCase{"MinTimesCYOne", [] { return cy(kMin) * cy(10000); }, kMin},
        ArithmeticCase{"MinTimesCYMinusOne", [] { return cy(kMin) * cy(-10000); }, std::nullopt},
        ArithmeticCase{"MinTimesMin", [] { return cy(kMin) * cy(kMin); }, std::nullopt},
        ArithmeticCase{"MaxTimesMax", [] { return cy(kMax) * cy(kMax); }, std::nullopt},
        ArithmeticCase{"MaxTimesCYJustAboveOne", [] { return cy(kMax) * cy(10001); }, std::nullopt},
        // max + 1/2 is a tie; max is odd, so it goes up to max + 1: overflow.
        ArithmeticCase{"ProductHalfAboveMax", [] { return cy(kHalfAboveMaxA) * cy(kHalfAboveMaxB); }, std::nullopt},
        // -(2^63 + 1/2) is a tie; 2^63 is even, so it rounds to min exactly.
        ArithmeticCase{"ProductHalfBelowMin", [] { return cy(-kHalfBelowMinA) * cy(kHalfBelowMinB); }, kMin},
        ArithmeticCase{"ProductJustBeyondMin", [] { return cy(-kHalfBelowMinA - 1) * cy(kHalfBelowMinB); },
                       std::nullopt},
        ArithmeticCase{"WholeNumberAtMax", [] { return CY::fromInteger(922337203685477); }, 9223372036854770000},
        ArithmeticCase{"WholeNumberBeyondMax", [] { return CY::fromInteger(922337203685478); }, std::nullopt},
        ArithmeticCase{"WholeNumberAtMin", [] { return CY::fromInteger(-922337203685477); }, -9223372036854770000},
        ArithmeticCase{"WholeNumberBeyondMin", [] { return CY::fromInteger(-922337203685478); }, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------
// The product of two CY values rounds its exact value, ties to even

struct ProductCase {
    // All three values are counts, so product is a * b / 10000 after rounding. For a = 3 and b =
    // 5000 that is 1.5, which goes to the even 2.
    std::int64_t a;
    std::int64_t b;
    std::int64_t product;
};

void PrintTo(const ProductCase& c, std::ostream* os)
{
    *os << c.a << " * " << c.b << " counts";
}

class CYProduct : public ::testing::TestWithParam<ProductCase> {};

TEST_P(CYProduct, RoundsToNearestTiesToEven)
{
    const ProductCase& c = GetParam();
    EXPECT_EQ(cy(c.a) * cy(c.b), cy(c.product));
    // The operands are swapped to show that rounding does not depend on their order.
    EXPECT_EQ(cy(c.b) * cy(c.a), cy(c.product));
}

INSTANTIATE_TEST_SUITE_P(Ties, CYProduct,
                         ::testing::Values(ProductCase{1, 5000, 0},            // 0.0001 * 0.5 = 0.00005 -> 0
                                           ProductCase{3, 5000, 2},            // 0.00015 -> 0.0002
                                           ProductCase{-1, 5000, 0},           // -0.00005 -> 0
                                           ProductCase{-3, 5000, -2},          // -0.00015 -> -0.0002
                                           ProductCase{25, 1000, 2},           // 0.00025 -> 0.0002
                                           ProductCase{35, -1000, -4},         // -0.00035 -> -0.0004
                                           ProductCase{1, 5001, 1},            // just above the half
                                           ProductCase{1, 4999, 0},            // just below the half
                                           ProductCase{25000, 25000, 62500},   // 2.5 * 2.5 = 6.25
                                           ProductCase{12345, 6789, 8381},     // 8381.0205 ten-thousandths
                                           ProductCase{-10000, -10000, 10000}, // -1 * -1
                                           ProductCase{0, kMin, 0}));

TEST(CYProduct, AgreesWithSixtyFourBitArithmeticOnSmallCounts)
{
    // Counts below 2^31 have products that an int64 holds exactly, so the
    // rounding can be done here in plain integer arithmetic.
    std::mt19937_64 random(7);
    // Factor a stays below 2^31 in magnitude. The bound for b is itself drawn from 1 to 2^31, so
    // small factors, and zero, occur often. The exact product stays below 2^62, and taking its
    // magnitude cannot overflow.
    for (int i = 0; i < 100000; ++i) {
        const auto a = static_cast<std::int64_t>(random() % (std::uint64_t{1} << 31)) * ((random() & 1) ? 1 : -1);
        const auto b =
            static_cast<std::int64_t>(random() % (std::uint64_t{1} << (random() % 32))) * ((random() & 1) ? 1 : -1);
        const std::int64_t exact = a * b;
        const std::int64_t magnitude = exact < 0 ? -exact : exact;
        // Division truncates, and working on the magnitude makes both signs round alike. A
        // magnitude of 15000 gives 1 with remainder 5000 and goes up to 2 because 1 is odd; 25000
        // gives 2 with the same remainder and stays at 2.
        std::int64_t rounded = magnitude / 10000;
        const std::int64_t remainder = magnitude % 10000;
        if (remainder > 5000 || (remainder == 5000 && rounded % 2 == 1))
            ++rounded;
        const CY expected = cy(exact < 0 ? -rounded : rounded);
        // A fatal check ends the loop at the first mismatch, so this test needs no failure
        // counter.
        ASSERT_EQ(cy(a) * cy(b), expected) << a << " * " << b;
    }
}

TEST(CY, ComparesByValue)
{
    // A comparison of the raw bits as unsigned numbers would put min above -1, so the signed order
    // is checked across zero and at both ends.
    EXPECT_LT(cy(kMin), cy(-1));
    EXPECT_LT(cy(-1), cy(0));
    EXPECT_GT(cy(kMax), cy(kMax - 1));
    EXPECT_EQ(CY::fromInteger(-3), cy(-30000));
    EXPECT_TRUE(cy(kMin).isNegative());
    EXPECT_FALSE(cy(0).isNegative());
    // A CY built without a value has to be zero.
    EXPECT_TRUE(CY().isZero());
}

} // namespace
