/*
 * Pins down the kind and value that arithmetic on a Variant yields, the errors it raises, and what
 * its conversions and constructors accept. Four one-letter helpers build operands, and tables of
 * named cases wrap each operation in a callable, so that it runs inside a test body and not while
 * the tables are built. One parameterised body compares kind and payload, another hands the
 * callable and its error kind to expectError. Plain tests at the end cover conversions, literals
 * and a running sum.
 */
#include "core/numeric/Variant.h"
#include "core/numeric/ExpectError.h"
#include "core/numeric/VariantPrinter.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <string>

using namespace dravelin;
using dravelin::test::expectError;

namespace {

using Kind = Variant::Kind;

// Takes a full int although an Integer holds only -32768 to 32767, so the error table can pass
// 32768 and see Overflow raised.
Variant I(int whole)
{
    return Variant::integer(whole);
}
// A whole argument still gives a Double: D(2) holds 2.0, which is how the tables get Double
// operands without a fraction.
Variant D(double value)
{
    return Variant::real(value);
}
// The argument is a count of ten-thousandths, not an amount: C(25000) is 2.5, C(1) is 0.0001 and
// C(10000) is 1.
Variant C(std::int64_t count)
{
    return Variant(CY::fromCount(count));
}
// The text must not be null, since it goes straight into a std::string.
Variant S(const char* text)
{
    return Variant(std::string(text));
}

// The ends of the CY range, as counts. The negative end reaches one count further than the
// positive one, so negating kMin or taking its magnitude has no result in range.
constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();

// ---------------------------------------------------------------------------
// Result kinds and values of mixed operations

struct MixedCase {
    const char* name;
    // Deferred so that an operation that throws fails its own case. The expected value beside it
    // has no such cover: it is built with the table, so it has to be constructible without an
    // error.
    std::function<Variant()> operation;
    Variant expected; // kind and payload
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// MixedCase. Without it a failing case would be shown as raw bytes.
void PrintTo(const MixedCase& c, std::ostream* os)
{
    *os << c.name;
}

class VariantMixed : public ::testing::TestWithParam<MixedCase> {};

TEST_P(VariantMixed, TakesTheResultKindOfTheOperation)
{
    const MixedCase& c = GetParam();
    const Variant result = c.operation();
    // Compared on its own, so that a Double 5 in place of a CY 5.0000 is caught whatever the
    // equality below makes of the two.
    EXPECT_EQ(result.kind(), c.expected.kind());
    EXPECT_EQ(result, c.expected);
}

// In a sum or difference a CY operand makes the result a CY: 0.5 becomes 5000 counts, and with
// 10000 gives 15000. Rounding looks at the double as stored: 0.03125 is exactly 312.5 counts and
// goes to the even 312, while 0.00005 is stored slightly above half a count and so gives 1, where
// a true tie would give 0.
INSTANTIATE_TEST_SUITE_P(
    Sums, VariantMixed,
    ::testing::Values(MixedCase{"IntegerPlusDouble", [] { return I(1) + D(0.5); }, D(1.5)},
                      MixedCase{"DoublePlusDouble", [] { return D(0.1) + D(0.2); }, D(0.1 + 0.2)},
                      MixedCase{"DoublePlusCY", [] { return D(0.5) + C(10000); }, C(15000)},
                      MixedCase{"CYPlusDouble", [] { return C(10000) + D(0.5); }, C(15000)},
                      // The Double is rounded to four decimals before the exact CY sum.
                      MixedCase{"DoublePlusCYRoundsTheDouble", [] { return D(0.00005) + C(0); }, C(1)},
                      MixedCase{"DoublePlusCYHalfToEven", [] { return D(0.03125) + C(0); }, C(312)},
                      MixedCase{"IntegerPlusCY", [] { return I(2) + C(5000); }, C(25000)},
                      MixedCase{"IntegerPlusInteger", [] { return I(2) + I(3); }, I(5)},
                      MixedCase{"CYPlusCY", [] { return C(1) + C(2); }, C(3)},
                      MixedCase{"IntegerMinusDouble", [] { return I(1) - D(0.25); }, D(0.75)},
                      MixedCase{"DoubleMinusDouble", [] { return D(1) - D(0.9); }, D(1 - 0.9)},
                      MixedCase{"PointThreeMinusCYOne", [] { return D(0.3) - C(10000); }, C(-7000)},
                      MixedCase{"CYMinusDouble", [] { return C(10000) - D(0.3); }, C(7000)},
                      MixedCase{"IntegerMinusInteger", [] { return I(2) - I(3); }, I(-1)},
                      MixedCase{"TextJoin", [] { return S("Cubic ") + S("40"); }, S("Cubic 40")},
                      MixedCase{"CompoundSumTurnsIntegerIntoDouble",
                                [] {
                                    Variant omega = I(0);
                                    // The compound sum replaces the kind held on the left, not
                                    // just the value: the Integer 0 becomes the Double 0.005.
                                    omega += D(0.005);
                                    return omega;
                                },
                                D(0.005)}),
    [](const auto& info) { return std::string(info.param.name); });

// Products differ from sums: CY times Double is a Double, and only CY with CY or Integer stays a
// CY. Two CY counts multiply and are divided by 10000, so 25000 * 25000 gives 62500 (6.25), and 3
// * 5000 gives 1.5 counts, rounded to 2. In CYTimesDoubleStaysUnrounded, 0.1 * 3 in doubles is not
// the double 0.3, so a detour through CY would show.
INSTANTIATE_TEST_SUITE_P(
    Products, VariantMixed,
    ::testing::Values(MixedCase{"IntegerTimesDouble", [] { return I(2) * D(0.25); }, D(0.5)},
                      MixedCase{"DoubleTimesInteger", [] { return D(0.25) * I(2); }, D(0.5)},
                      MixedCase{"DoubleTimesDouble", [] { return D(2 * 3.14) * D(9.81); }, D(2 * 3.14 * 9.81)},
                      MixedCase{"CYTwoPointFiveTimesDoubleTwo", [] { return C(25000) * D(2); }, D(5)},
                      MixedCase{"DoubleTimesCY", [] { return D(2) * C(25000); }, D(5)},
                      // The CY is widened to the nearest double: no rounding to CY after.
                      MixedCase{"CYTimesDoubleStaysUnrounded", [] { return C(1000) * D(3); }, D(0.1 * 3)},
                      MixedCase{"IntegerFourTimesCYTwoPointFive", [] { return I(4) * C(25000); }, C(100000)},
                      MixedCase{"CYTimesInteger", [] { return C(25000) * I(-4); }, C(-100000)},
                      MixedCase{"CYTimesCY", [] { return C(25000) * C(25000); }, C(62500)},
                      MixedCase{"CYTimesCYHalfToEven", [] { return C(3) * C(5000); }, C(2)},
                      MixedCase{"IntegerTimesInteger", [] { return I(300) * I(100); }, I(30000)}),
    [](const auto& info) { return std::string(info.param.name); });

// Division and powers give a Double whatever the operands, even Integer over Integer: 1 / 4 is
// 0.25, not 0. Between two CYs the scale cancels, 10000 / 40000. The magnitude is the exception
// here and keeps its operand's kind.
INSTANTIATE_TEST_SUITE_P(QuotientsAndPowers, VariantMixed,
                         ::testing::Values(MixedCase{"CYOneOverIntegerFour", [] { return C(10000) / I(4); }, D(0.25)},
                                           MixedCase{"IntegerOverInteger", [] { return I(1) / I(4); }, D(0.25)},
                                           MixedCase{"DoubleOverDouble", [] { return D(1) / D(3); }, D(1.0 / 3.0)},
                                           MixedCase{"DoubleOverCY", [] { return D(1) / C(40000); }, D(0.25)},
                                           MixedCase{"CYOverDouble", [] { return C(10000) / D(8); }, D(0.125)},
                                           MixedCase{"DoubleOverInteger", [] { return D(9.81) / I(2); }, D(9.81 / 2)},
                                           MixedCase{"CYOverCY", [] { return C(10000) / C(40000); }, D(0.25)},
                                           MixedCase{"DoubleToInteger", [] { return pow(D(0.5), I(2)); }, D(0.25)},
                                           MixedCase{"IntegerToInteger", [] { return pow(I(2), I(10)); }, D(1024)},
                                           MixedCase{"CYToInteger", [] { return pow(C(15000), I(2)); }, D(2.25)},
                                           MixedCase{"DoubleToDouble", [] { return pow(D(4), D(0.5)); }, D(2)},
                                           MixedCase{"MagnitudeOfDouble", [] { return abs(D(-2.5)); }, D(2.5)},
                                           MixedCase{"MagnitudeOfCY", [] { return abs(C(-25000)); }, C(25000)},
                                           MixedCase{"MagnitudeOfInteger", [] { return abs(I(-7)); }, I(7)}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------
// Errors

struct ErrorCase {
    const char* name;
    // Returns nothing, so the lambdas cast their results to void; only the error matters.
    std::function<void()> operation;
    ErrorKind kind;
};

void PrintTo(const ErrorCase& c, std::ostream* os)
{
    *os << c.name;
}

class VariantError : public ::testing::TestWithParam<ErrorCase> {};

TEST_P(VariantError, Throws)
{
    // The callable is passed on without being called here; calling it in this line would let the
    // error escape before expectError could see it.
    expectError(GetParam().kind, GetParam().operation);
}

// Integer results are not widened to escape the range: 300 * 300 is 90000 and overflows, though
// 300 * 100 fits. I(32768) fails while the operand is built, before any arithmetic. Zero over zero
// counts as DivisionByZero, but zero to the power -1 as InvalidArgument. In the cube root case
// I(1) / I(3) is already a Double, so a negative base meets a fractional exponent. Text joins only
// with text, and toInteger refuses even a Double that is whole.
INSTANTIATE_TEST_SUITE_P(
    All, VariantError,
    ::testing::Values(ErrorCase{"CYSumBeyondMax", [] { (void)(C(kMax) + C(1)); }, ErrorKind::Overflow},
                      ErrorCase{"CYDifferenceBeyondMin", [] { (void)(C(kMin) - C(1)); }, ErrorKind::Overflow},
                      ErrorCase{"CYTimesIntegerBeyondMax", [] { (void)(C(kMax) * I(2)); }, ErrorKind::Overflow},
                      ErrorCase{"IntegerTimesCYBeyondMin", [] { (void)(I(-1) * C(kMin)); }, ErrorKind::Overflow},
                      ErrorCase{"CYProductBeyondMax", [] { (void)(C(kMax) * C(20000)); }, ErrorKind::Overflow},
                      ErrorCase{"DoubleBeyondCYInSum", [] { (void)(D(1e300) + C(0)); }, ErrorKind::Overflow},
                      ErrorCase{"DoubleToCYBeyondRange", [] { (void)D(-1e16).toCY(); }, ErrorKind::Overflow},
                      ErrorCase{"MagnitudeOfCYMin", [] { (void)abs(C(kMin)); }, ErrorKind::Overflow},
                      ErrorCase{"IntegerSumBeyondRange", [] { (void)(I(32767) + I(1)); }, ErrorKind::Overflow},
                      ErrorCase{"IntegerDifferenceBeyondRange", [] { (void)(I(-32768) - I(1)); }, ErrorKind::Overflow},
                      ErrorCase{"IntegerProductBeyondRange", [] { (void)(I(300) * I(300)); }, ErrorKind::Overflow},
                      ErrorCase{"MagnitudeOfIntegerMin", [] { (void)abs(I(-32768)); }, ErrorKind::Overflow},
                      ErrorCase{"IntegerAboveRange", [] { (void)I(32768); }, ErrorKind::Overflow},
                      ErrorCase{"IntegerBelowRange", [] { (void)I(-32769); }, ErrorKind::Overflow},
                      ErrorCase{"DoubleProductOverflow", [] { (void)(D(1e200) * D(1e200)); }, ErrorKind::Overflow},
                      ErrorCase{"CYOverIntegerZero", [] { (void)(C(10000) / I(0)); }, ErrorKind::DivisionByZero},
                      ErrorCase{"ZeroOverZero", [] { (void)(I(0) / I(0)); }, ErrorKind::DivisionByZero},
                      ErrorCase{"DoubleOverZeroCY", [] { (void)(D(1) / C(0)); }, ErrorKind::DivisionByZero},
                      ErrorCase{"CubeRootOfMinusEight", [] { (void)pow(D(-8), I(1) / I(3)); },
                                ErrorKind::InvalidArgument},
                      ErrorCase{"ZeroToMinusOne", [] { (void)pow(I(0), I(-1)); }, ErrorKind::InvalidArgument},
                      ErrorCase{"TextPlusNumber", [] { (void)(S("1") + I(1)); }, ErrorKind::TypeMismatch},
                      ErrorCase{"NumberPlusText", [] { (void)(D(1) + S("1")); }, ErrorKind::TypeMismatch},
                      ErrorCase{"TextMinusText", [] { (void)(S("2") - S("1")); }, ErrorKind::TypeMismatch},
                      ErrorCase{"TextTimesNumber", [] { (void)(S("2") * C(1)); }, ErrorKind::TypeMismatch},
                      ErrorCase{"TextOverNumber", [] { (void)(S("2") / D(1)); }, ErrorKind::TypeMismatch},
                      ErrorCase{"TextToPower", [] { (void)pow(S("2"), I(2)); }, ErrorKind::TypeMismatch},
                      ErrorCase{"MagnitudeOfText", [] { (void)abs(S("-2")); }, ErrorKind::TypeMismatch},
                      ErrorCase{"TextToCY", [] { (void)S("1").toCY(); }, ErrorKind::TypeMismatch},
                      ErrorCase{"TextToDouble", [] { (void)S("1").toDouble(); }, ErrorKind::TypeMismatch},
                      ErrorCase{"DoubleToInteger", [] { (void)D(1).toInteger(); }, ErrorKind::TypeMismatch},
                      ErrorCase{"CYToText", [] { (void)C(1).text(); }, ErrorKind::TypeMismatch}),
    [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------
// Conversions out of a Variant

TEST(VariantConversion, ToCYRoundsADoubleAndKeepsTheRest)
{
    EXPECT_EQ(D(1.5).toCY(), CY::fromCount(15000));
    EXPECT_EQ(D(0.03125).toCY(), CY::fromCount(312)); // an exact half, to even
    // Not a tie: the double nearest 0.00015 is slightly smaller, so just under 1.5 counts round to
    // 1. An exact half would have gone to the even -2.
    EXPECT_EQ(D(-0.00015).toCY(), CY::fromCount(-1));
    // The lowest count has to come through untouched; a conversion that went through a double or a
    // negated magnitude could not promise that.
    EXPECT_EQ(C(kMin).toCY(), CY::fromCount(kMin));
    EXPECT_EQ(I(-32768).toCY(), CY::fromInteger(-32768));
}

TEST(VariantConversion, ToDoubleWidensToTheNearestDouble)
{
    EXPECT_EQ(C(1000).toDouble().value(), 0.1);
    // The 19 digits exceed what a double holds. Doubles of this size are 0.125 apart, so both
    // sides must land on the same neighbour, the one ending in .625.
    EXPECT_EQ(C(kMax).toDouble().value(), 922337203685477.5807);
    EXPECT_EQ(D(0.3).toDouble().value(), 0.3);
    EXPECT_EQ(I(300).toDouble().value(), 300.0);
}

TEST(VariantConstruction, TakesTheKindOfTheWrittenLiteral)
{
    // Whole numbers are Integers and decimals are Doubles, as the literals
    // of a formula; neither is narrowed on the way in.
    EXPECT_EQ(Variant(300), I(300));
    EXPECT_EQ(Variant(std::int16_t{-5}), I(-5));
    EXPECT_EQ(Variant(0.005).kind(), Kind::Double);
    EXPECT_EQ(Variant(0.005), D(0.005));
    // 2.5 is exact in binary, so widening the float loses nothing and equality holds; a value such
    // as 0.1f would not equal the double 0.1.
    EXPECT_EQ(Variant(2.5f), D(2.5));
    EXPECT_EQ(Variant(32767), I(32767));
    EXPECT_EQ(Variant(-32768), I(-32768));
    // The int must be checked before it is stored in 16 bits: cut down silently, 40000 would turn
    // into -25536.
    expectError(ErrorKind::Overflow, [] { Variant(40000); });
    expectError(ErrorKind::Overflow, [] { Variant(-32769); });
}

TEST(VariantConversion, KeepsTheIntegerAndTheText)
{
    EXPECT_EQ(I(300).toInteger(), 300);
    // A default Variant is the Integer 0, so it can start a sum and take its kind from what is
    // added.
    EXPECT_EQ(Variant().kind(), Kind::Integer);
    EXPECT_EQ(Variant().toInteger(), 0);
    EXPECT_EQ(S("abc").text(), "abc");
}

TEST(VariantSweep, FrequencyIsARunningDoubleSum)
{
    // The sweep frequency starts as the Integer 0 and gains the Double step
    // at each point: after 300 points it is the double-precision running
    // sum, not 300 * 0.005 and not a CY.
    Variant omega = I(0);
    const Variant step = D(0.005);
    // Repeats the same additions in the same order from zero, so both sums round alike at each
    // step and can be compared exactly, with no tolerance.
    double expected = 0;
    for (int point = 1; point <= 300; ++point) {
        // The first pass adds a Double to an Integer and changes the kind; the later ones add
        // Double to Double.
        omega += step;
        expected += 0.005;
    }
    EXPECT_EQ(omega.kind(), Kind::Double);
    EXPECT_EQ(omega.toDouble().value(), expected);
}

} // namespace
