#include "core/numeric/NumberText.h"
#include "core/numeric/CYPrinter.h"
#include "core/numeric/ExactDecimal.h"
#include "core/numeric/ExpectError.h"
#include "core/numeric/SeparatorPairs.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <vector>

using namespace dravelin;
using dravelin::test::ExactDecimal;
using dravelin::test::expectError;
using dravelin::test::localised;
using dravelin::test::SeparatorPair;
using dravelin::test::Tie;

namespace {

// The ends of the CY range as raw counts of ten-thousandths: 922337203685477.5807 and
// -922337203685477.5808. The negative side reaches one count further.
constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();

// Takes a raw count of ten-thousandths, not whole units: cy(125000) is 12.5.
CY cy(std::int64_t count)
{
    return CY::fromCount(count);
}

// Reads a text with "." as decimal separator and no groups, independently of both NumberText and
// the locale. A text that fails to parse is reported as a test failure and gives 0, because
// from_chars leaves the value untouched on an error.
double fromEnglish(const std::string& text)
{
    double value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    EXPECT_EQ(result.ec, std::errc()) << text;
    return value;
}

// Every table below is written with "." as decimal and "," as group
// separator and runs under each regional pair, rewritten for it.
class NumberTextUnder : public ::testing::TestWithParam<SeparatorPair> {
  protected:
    // googletest sets the parameter before it constructs the fixture, so GetParam can be used in
    // this initialiser.
    NumberText numbers{GetParam().separators};
    // Must be applied to inputs and to expected outputs alike; a raw English literal would only be
    // right under the pair "." and ",".
    std::string loc(std::string_view english) const { return localised(english, GetParam().separators); }
};

// Without this instantiation the TEST_P bodies below would have no parameter to run with. The name
// generator labels the runs by pair, so a failure tells which region broke.
INSTANTIATE_TEST_SUITE_P(Regions, NumberTextUnder, ::testing::ValuesIn(test::separatorPairs()),
                         test::SeparatorPairName());

// ---------------------------------------------------------------------------
// What counts as a number

struct NumericTestCase {
    // A std::string rather than a char pointer, because some rows hold a NUL in the middle or at
    // the end and would be cut short there.
    std::string text;
    bool isNumber;
};

// Where a literal is split in two, the split ends an escape: "\xAC" followed directly by 5 would
// be read as one longer hex escape, and "\0" followed by 2 as the octal escape \02. Rows with a
// NUL pass their length explicitly, as in 3 for the bytes 1, NUL, 2.
const std::vector<NumericTestCase> kNumericTestCases = {
    {"500", true},
    {"-3", true},
    {"+3", true},
    {"2.5", true},
    {".5", true},
    {"-.5", true},
    {"5.", true},
    {"0", true},
    {"-0", true},
    {"007", true},
    {"1,000", true},
    {"1,000,000.25", true},
    {"1,2,3", true}, // a group separator may stand between any two digits
    {"1e3", true},
    {"1E3", true},
    {"1e+3", true},
    {"1e-3", true},
    {"-1.5e-3", true},
    {"1,000e3", true},
    {" 12 ", true},
    {"\t12\t", true},
    {"   -12.5   ", true},
    {"123456789012345678901234567890", true}, // whatever its size
    {"", false},
    {" ", false},
    {"   \t ", false},
    {"abc", false},
    {"12a", false},
    {"a12", false},
    {".", false},
    {",", false},
    {"-", false},
    {"+", false},
    {" - ", false},
    {"-.", false},
    {"--1", false},
    {"+-1", false},
    {"1-", false},
    {"1+", false},
    {"1,,000", false},
    {",1", false},
    {"1,", false},
    {"-,1", false},
    {"1,.5", false},
    {"1.,5", false},
    {"1.5,3", false}, // no group separator after the decimal separator
    {"1.2.3", false},
    {"1e", false},
    {"1e+", false},
    {"1e-", false},
    {"e3", false},
    {"-e3", false},
    {".e3", false},
    {"1e3.5", false},
    {"1e3,0", false},
    {"1e1e1", false},
    {"1 000", false},
    {"1 . 5", false},
    {"- 1", false},
    {"(5)", false},
    {"$5", false},
    {"5$", false},
    {"\xE2\x82\xAC"
     "5",
     false}, // euro sign
    {"5 \xE2\x82\xAC", false},
    {"\xC2\xA3"
     "5",
     false}, // pound sign
    {"0x10", false},
    {"0X1A", false},
    {"&H10", false},
    {"0b101", false},
    {"1D3", false},
    {"1d3", false},
    {"1_000", false},
    {"inf", false},
    {"-inf", false},
    {"Infinity", false},
    {"nan", false},
    {"NaN", false},
    {std::string("1\0"
                 "2",
                 3),
     false},
    {std::string("12\0", 3), false},
    {std::string("\0", 1), false},
    {"\xD9\xA1\xD9\xA2", false},         // Arabic-Indic digits one, two
    {"\xDB\xB1\xDB\xB2", false},         // extended Arabic-Indic digits
    {"\xEF\xBC\x91\xEF\xBC\x92", false}, // full-width digits one, two
    {"\xE0\xA5\xA7", false},             // Devanagari digit one
    {"1\xEF\xBC\x90", false},            // an ASCII digit and a full-width zero
};

TEST_P(NumberTextUnder, AcceptsExactlyTheNumberTexts)
{
    for (const auto& c : kNumericTestCases) {
        const std::string text = loc(c.text);
        SCOPED_TRACE("text \"" + text + "\"");
        EXPECT_EQ(numbers.isNumber(text), c.isNumber);
        // Reading agrees with the test: a number reads (or overflows), a
        // text that is not a number is a type mismatch in every kind.
        if (!c.isNumber) {
            expectError(ErrorKind::TypeMismatch, [&] { numbers.toCY(text); });
            expectError(ErrorKind::TypeMismatch, [&] { numbers.toDouble(text); });
            expectError(ErrorKind::TypeMismatch, [&] { numbers.toLong(text); });
        } else {
            // Only the Double reading is required to succeed, since the accepted rows all lie
            // within its range. The thirty-digit row is a number too, but far too large for a CY
            // or a Long.
            EXPECT_NO_THROW(numbers.toDouble(text));
        }
    }
}

// ---------------------------------------------------------------------------
// Reading text into each kind

struct ToCYCase {
    // English form; the test localises it before reading.
    const char* text;
    std::optional<std::int64_t> count; // nothing: Overflow
};

// Rounding happens at the fourth decimal, half to even. "0.00025" is 2.5 ten-thousandths and goes
// to 2, while "0.000050000000000000000001" is just over half of one and goes to 1, so digits far
// behind the half still count. The rows around the limits show that the range is tested after
// rounding: "922,337,203,685,477.58074" exceeds the maximum as written but rounds down onto it.
const std::vector<ToCYCase> kToCYCases = {
    {"1,000.00", 10000000},
    {"12.5", 125000},
    {"-3.25", -32500},
    {".5", 5000},
    {" 12 ", 120000},
    {"1e3", 10000000},
    {"1.23456e2", 1234560},
    {"-1.5e-3", -15},
    {"0.0001", 1},
    {"0.00005", 0}, // an exact half, to the even 0
    {"0.00015", 2}, // an exact half, to the even 0.0002
    {"0.00025", 2},
    {"-0.00015", -2},
    {"-0.00005", 0},
    {"0.000050000000000000000001", 1},
    {"0.000049999999999999999999", 0},
    {"1e-5", 0},
    {"-0", 0},
    {"0e999", 0},
    {"922337203685477.5807", kMax},
    {"922,337,203,685,477.58074", kMax},
    {"922337203685477.58075", std::nullopt}, // the half above max rounds to the even max + 1
    {"922337203685477.5808", std::nullopt},
    {"-922337203685477.5808", kMin},
    {"-922337203685477.58085", kMin}, // the half beyond min rounds to the even min
    {"-922337203685477.58086", std::nullopt},
    {"-922337203685477.5809", std::nullopt},
    {"1e15", std::nullopt},
    {"-1e15", std::nullopt},
    {"99999999999999999999999", std::nullopt},
};

// Each row either gives exactly the listed count or throws Overflow; a value out of range must not
// be clamped to the nearest limit.
TEST_P(NumberTextUnder, ReadsCYRoundedToTheNearestTenThousandth)
{
    for (const auto& c : kToCYCases) {
        const std::string text = loc(c.text);
        SCOPED_TRACE("text \"" + text + "\"");
        if (c.count)
            EXPECT_EQ(numbers.toCY(text), cy(*c.count));
        else
            expectError(ErrorKind::Overflow, [&] { numbers.toCY(text); });
    }
}

struct ToDoubleCase {
    const char* text;
    std::optional<double> value; // nothing: Overflow
};

// Too large is an error but too small is not: a value that rounds to infinity overflows, while one
// below half the smallest subnormal quietly becomes 0. The rows for the largest, the smallest
// normal and the smallest subnormal double sit right at those borders.
const std::vector<ToDoubleCase> kToDoubleCases = {
    {"1,000.00", 1000.0},
    {"0.3", 0.3},
    {"2.5", 2.5},
    {"-1.5e-3", -0.0015},
    {".1", 0.1},
    {"1e308", 1e308},
    {"1.7976931348623157e308", std::numeric_limits<double>::max()},
    {"1.7976931348623159e308", std::nullopt}, // rounds to infinity
    {"1e309", std::nullopt},
    {"-1e309", std::nullopt},
    {"2.2250738585072014e-308", std::numeric_limits<double>::min()},
    {"4.9e-324", std::numeric_limits<double>::denorm_min()},
    {"2.4703282292062328e-324", std::numeric_limits<double>::denorm_min()}, // just above half the smallest
    {"2e-324", 0.0}, // below half the smallest subnormal: underflow to 0, no error
    {"1e-400", 0.0},
    {"-1e-400", 0.0},
    {"1e-310", 1e-310},
};

// The comparison is by ==, under which 0.0 and -0.0 are equal, so the "-1e-400" row accepts a zero
// of either sign.
TEST_P(NumberTextUnder, ReadsTheNearestDouble)
{
    for (const auto& c : kToDoubleCases) {
        const std::string text = loc(c.text);
        SCOPED_TRACE("text \"" + text + "\"");
        if (c.value)
            EXPECT_EQ(numbers.toDouble(text).value(), *c.value);
        else
            expectError(ErrorKind::Overflow, [&] { numbers.toDouble(text); });
    }
}

struct ToLongCase {
    const char* text;
    std::optional<std::int32_t> value; // nothing: Overflow
};

// As with CY, the range is tested after rounding half to even: "2147483646.5" falls back to the
// even 2147483646, but "2147483647.5" goes up to 2147483648 and overflows. The lowest value is
// written -2147483647 - 1 because 2147483648 does not fit a 32-bit int literal.
const std::vector<ToLongCase> kToLongCases = {
    {"10", 10},
    {"2.5", 2},
    {"3.5", 4},
    {"0.4", 0},
    {"0.5", 0},
    {"1.5", 2},
    {"-2.5", -2},
    {"-3.5", -4},
    {"2.5000000001", 3},
    {"-0.5", 0},
    {"1e3", 1000},
    {"2,147,483,647", 2147483647},
    {"2147483647.4", 2147483647},
    {"2147483646.5", 2147483646},
    {"2147483647.5", std::nullopt},
    {"2147483648", std::nullopt},
    {"-2147483648", -2147483647 - 1},
    {"-2147483648.5", -2147483647 - 1}, // the half beyond the range rounds to the even end
    {"-2147483648.6", std::nullopt},
    {"-2147483649", std::nullopt},
    {"1e10", std::nullopt},
    {"1e-10", 0},
};

// Reads the text directly as a Long, so a tie is judged on the decimal digits: "2.5" gives 2, but
// "2.5000000001" gives 3.
TEST_P(NumberTextUnder, ReadsLongRoundedHalfToEven)
{
    for (const auto& c : kToLongCases) {
        const std::string text = loc(c.text);
        SCOPED_TRACE("text \"" + text + "\"");
        if (c.value)
            EXPECT_EQ(numbers.toLong(text), *c.value);
        else
            expectError(ErrorKind::Overflow, [&] { numbers.toLong(text); });
    }
}

// ---------------------------------------------------------------------------
// Writing: the display format and the plain CY text

struct FormatCYCase {
    // In ten-thousandths, so 100 counts make one shown hundredth and 50 counts are the exact half.
    std::int64_t count;
    const char* shown;
};

// The sign is decided after rounding: -49 shows "0.00" but -50 shows "-0.01". A carry can lengthen
// the number and bring in a group separator, as when 9999950, which is 999.995, becomes
// "1,000.00". Note that the rule for halves differs from reading: 250 counts show as 0.03, not
// 0.02.
const std::vector<FormatCYCase> kFormatCYCases = {
    {0, "0.00"},
    {50, "0.01"},   // 0.005: an exact half goes away from zero
    {-50, "-0.01"}, // -0.005
    {5000, "0.50"},
    {10000000, "1,000.00"},
    {49, "0.00"},
    {-49, "0.00"}, // a negative value that rounds to zero shows no sign
    {-1, "0.00"},
    {150, "0.02"},
    {250, "0.03"}, // away from zero, not to even
    {-250, "-0.03"},
    {9999949, "999.99"},
    {9999950, "1,000.00"},
    {1234567, "123.46"},
    {-12345678900000, "-1,234,567,890.00"},
    {9990000, "999.00"},
    {99990000, "9,999.00"},
    {999990000, "99,999.00"},
    {kMax, "922,337,203,685,477.58"},
    {kMin, "-922,337,203,685,477.58"},
};

TEST_P(NumberTextUnder, FormatsCYWithTwoDecimalsAndGroups)
{
    for (const auto& c : kFormatCYCases) {
        SCOPED_TRACE(::testing::PrintToString(cy(c.count)));
        EXPECT_EQ(numbers.format(cy(c.count)), loc(c.shown));
    }
}

struct FormatDoubleCase {
    double value;
    const char* shown;
};

// The rounding is done once, on the full shortest decimal: 0.004999 shows 0.00 because the first
// dropped digit is 4, whatever follows it. Negative zero and small negatives lose their sign, as
// they do for CY.
const std::vector<FormatDoubleCase> kFormatDoubleCases = {
    {0.3, "0.30"},
    {0.0, "0.00"},
    {-0.0, "0.00"},
    {5.0, "5.00"},
    {-1234.5, "-1,234.50"},
    // The shortest decimal that reads back as the double is rounded, so a
    // double that a reader knows as 2.675 shows 2.68, although its exact
    // binary value lies a hair below the half.
    {2.675, "2.68"},
    {1.005, "1.01"},
    {-1.005, "-1.01"},
    {0.005, "0.01"},
    {-0.005, "-0.01"},
    {0.125, "0.13"},
    {-0.125, "-0.13"},
    {0.045, "0.05"},
    {0.004999, "0.00"},
    {-0.004, "0.00"},
    {1.0049999999, "1.00"},
    {1e-300, "0.00"},
    {999.995, "1,000.00"},
    {1234567.891, "1,234,567.89"},
    {1e20, "100,000,000,000,000,000,000.00"},
    {123456789012345678.0, "123,456,789,012,345,680.00"},
};

TEST_P(NumberTextUnder, FormatsDoubleFromItsShortestDecimal)
{
    for (const auto& c : kFormatDoubleCases) {
        // The trace prints the exact binary value, so that a failure on 2.675 shows the expansion
        // starting 2.67499 and makes plain which side of the half it lies on.
        SCOPED_TRACE("value " + ExactDecimal::ofDouble(c.value).text());
        EXPECT_EQ(numbers.format(Double(c.value)), loc(c.shown));
    }
}

// Infinity has no decimal digits to show, so format throws instead of returning a word such as
// "inf", which isNumber would refuse on the way back.
TEST_P(NumberTextUnder, FormatOfAnInfiniteDoubleIsAnOverflow)
{
    expectError(ErrorKind::Overflow, [&] { numbers.format(Double(std::numeric_limits<double>::infinity())); });
}

struct PlainTextCase {
    std::int64_t count;
    const char* text;
};

// The plain text is exact, with up to four decimals and trailing zeros dropped: 10010 counts give
// "1.001", and 10000000 give "1000" without a decimal separator.
const std::vector<PlainTextCase> kPlainTextCases = {
    {0, "0"},
    {125000, "12.5"},
    {2500, "0.25"},
    {-32500, "-3.25"},
    {10000000, "1000"}, // no group separator
    {1, "0.0001"},
    {-1, "-0.0001"},
    {10010, "1.001"},
    {1000000, "100"},
    {kMax, "922337203685477.5807"},
    {kMin, "-922337203685477.5808"},
};

TEST_P(NumberTextUnder, WritesPlainCYText)
{
    for (const auto& c : kPlainTextCases) {
        SCOPED_TRACE(::testing::PrintToString(cy(c.count)));
        EXPECT_EQ(numbers.text(cy(c.count)), loc(c.text));
    }
}

TEST_P(NumberTextUnder, ReadsShownTextBackAsTheDisplayedValue)
{
    const std::string shown = numbers.format(CY::fromInteger(1000));
    EXPECT_EQ(shown, loc("1,000.00"));
    EXPECT_EQ(numbers.toCY(shown), CY::fromInteger(1000));
    EXPECT_EQ(numbers.toDouble(shown).value(), 1000.0);
    // What goes on is the two-decimal value, not the value held before.
    EXPECT_EQ(numbers.toCY(numbers.format(cy(12345678))), cy(12345700));
    // The same loss applies to a Double: 2.675 is shown as 2.68, and the text reads back as the
    // double nearest 2.68.
    EXPECT_EQ(numbers.toDouble(numbers.format(Double(2.675))).value(), 2.68);
}

// ---------------------------------------------------------------------------
// Hostile input: never a hang or a crash, only "not a number" or an overflow

enum class Outcome { NotANumber, Overflow, Zero };

struct HostileCase {
    // Used as the trace in place of the text, which can be a megabyte long and would swamp a
    // failure message.
    const char* name;
    std::string text;
    // One outcome covers all three readers, so a row must be too large for CY, Double and Long
    // alike, or round to zero in all of them.
    Outcome outcome;
};

std::vector<HostileCase> hostileCases()
{
    const std::string megabyte(1 << 20, '7');
    const std::string hundredDigits(100, '9');
    // Builds "1,000,000..." with 2^18 groups of four characters, 1048577 characters in all, so
    // that the group handling is exercised at the same scale as the plain digits.
    std::string grouped = "1";
    for (int i = 0; i < (1 << 18); ++i)
        grouped += ",000";
    // The hundred-digit exponents fit no built-in integer type, so a reader has to bound them
    // while it scans. A zero mantissa must win over a huge exponent, as in "0e" followed by a
    // hundred nines. In DigitsCancelledByExponent 2^20 digits meet an exponent of -(2^20 + 400),
    // which leaves about 0.78e-400: neither the digits nor the exponent alone tells the result.
    return {
        {"MegabyteOfDigits", megabyte, Outcome::Overflow},
        {"MegabyteOfDigitsWithGroups", grouped, Outcome::Overflow},
        {"MegabyteOfFractionZeros", "0." + std::string(1 << 20, '0') + "1", Outcome::Zero},
        {"MegabyteOfLeadingZeros", std::string(1 << 20, '0'), Outcome::Zero},
        {"MegabyteOfBlanks", std::string(1 << 20, ' '), Outcome::NotANumber},
        {"MegabyteOfDigitsThenLetter", megabyte + "x", Outcome::NotANumber},
        {"HundredDigitExponent", "1e" + hundredDigits, Outcome::Overflow},
        {"HundredDigitPositiveExponent", "1e+" + hundredDigits, Outcome::Overflow},
        {"HundredDigitNegativeExponent", "1e-" + hundredDigits, Outcome::Zero},
        {"MegabyteExponent", "1e" + megabyte, Outcome::Overflow},
        {"MegabyteNegativeExponent", "5e-" + megabyte, Outcome::Zero},
        {"ZeroWithHundredDigitExponent", "0e" + hundredDigits, Outcome::Zero},
        {"DigitsCancelledByExponent", megabyte + "e-" + std::to_string((1 << 20) + 400), Outcome::Zero},
        {"LoneMinus", "-", Outcome::NotANumber},
        {"LonePlus", "+", Outcome::NotANumber},
        {"LoneDecimalSeparator", ".", Outcome::NotANumber},
        {"LoneGroupSeparator", ",", Outcome::NotANumber},
        {"EmbeddedNul",
         std::string("12\0"
                     "34",
                     5),
         Outcome::NotANumber},
        {"ArabicIndicDigits", "\xD9\xA3\xD9\xA4", Outcome::NotANumber},
        {"FullWidthDigits", "\xEF\xBC\x93\xEF\xBC\x94", Outcome::NotANumber},
        {"Infinity", "inf", Outcome::NotANumber},
        {"NotANumber", "nan", Outcome::NotANumber},
        {"Hexadecimal", "0x10", Outcome::NotANumber},
        {"DExponent", "1D3", Outcome::NotANumber},
        {"DollarSign", "$1", Outcome::NotANumber},
        {"EuroSign", "1\xE2\x82\xAC", Outcome::NotANumber},
        {"LoneHighBytes", "\xFF\xFE", Outcome::NotANumber},
    };
}

TEST_P(NumberTextUnder, HostileInputIsNotANumberOrOverflows)
{
    for (const auto& c : hostileCases()) {
        SCOPED_TRACE(c.name);
        const std::string text = loc(c.text);
        // Overflow and Zero rows are still well-formed numbers, so isNumber must be true for them;
        // size matters only when a text is read into a kind.
        switch (c.outcome) {
        case Outcome::NotANumber:
            EXPECT_FALSE(numbers.isNumber(text));
            expectError(ErrorKind::TypeMismatch, [&] { numbers.toCY(text); });
            expectError(ErrorKind::TypeMismatch, [&] { numbers.toDouble(text); });
            expectError(ErrorKind::TypeMismatch, [&] { numbers.toLong(text); });
            break;
        case Outcome::Overflow:
            EXPECT_TRUE(numbers.isNumber(text));
            expectError(ErrorKind::Overflow, [&] { numbers.toCY(text); });
            expectError(ErrorKind::Overflow, [&] { numbers.toDouble(text); });
            expectError(ErrorKind::Overflow, [&] { numbers.toLong(text); });
            break;
        case Outcome::Zero:
            EXPECT_TRUE(numbers.isNumber(text));
            EXPECT_EQ(numbers.toCY(text), CY());
            EXPECT_EQ(numbers.toDouble(text).value(), 0.0);
            EXPECT_EQ(numbers.toLong(text), 0);
            break;
        }
    }
}

// The text is a third to over a million digits. It differs from 1/3 by far less than the spacing
// of doubles, so the nearest double is that of 1.0 / 3.0; in ten-thousandths it is 3333.33...,
// which rounds to 3333.
TEST_P(NumberTextUnder, MegabyteFractionReadsLikeItsLeadingDigits)
{
    const std::string text = loc("0." + std::string(1 << 20, '3'));
    EXPECT_EQ(numbers.toCY(text), cy(3333));
    EXPECT_EQ(numbers.toDouble(text).value(), 1.0 / 3.0);
    EXPECT_EQ(numbers.toLong(text), 0);
}

// ---------------------------------------------------------------------------
// Properties over many random values (fixed seeds)

std::vector<std::int64_t> randomCounts(std::uint64_t seed, int n)
{
    std::mt19937_64 random(seed);
    // The fixed values come first so that they are tried whatever the seed: zero, the half
    // hundredth and its inner neighbour on both sides, and the ends of the range.
    std::vector<std::int64_t> counts = {0, 1, -1, 50, -50, 49, -49, kMax, kMin, kMax - 50, kMin + 50};
    for (int i = 0; i < n; ++i) {
        // Picks a bit width from 1 to 64 and keeps that many top bits, sign included, by an
        // arithmetic shift. Width 1 gives only 0 or -1, width 64 any count. Drawing plain 64-bit
        // values instead would almost never produce a small amount.
        const int width = 1 + static_cast<int>(random() % 64);
        counts.push_back(static_cast<std::int64_t>(random()) >> (64 - width));
    }
    return counts;
}

// The count rounded to hundredths, an exact half away from zero, done on
// the magnitude in unsigned arithmetic so that min stays in range.
std::int64_t roundedToHundredths(std::int64_t count)
{
    const bool negative = count < 0;
    // Negating min as a signed value would overflow; subtracting it from 0 in unsigned arithmetic
    // gives its magnitude, 2^63.
    const std::uint64_t magnitude =
        negative ? 0 - static_cast<std::uint64_t>(count) : static_cast<std::uint64_t>(count);
    // Integer division drops the remainder, so adding 50 first moves halves up: 49 gives 0, 50
    // gives 100 and 250 gives 300. With the sign put back, -250 becomes -300, shown as -0.03.
    const std::uint64_t rounded = (magnitude + 50) / 100 * 100;
    return negative ? static_cast<std::int64_t>(0 - rounded) : static_cast<std::int64_t>(rounded);
}

// Four decimals hold a CY exactly, so text followed by toCY must return the same count, limits
// included. ASSERT ends the test at the first bad count instead of reporting thousands.
TEST_P(NumberTextUnder, PlainTextOfAnyCYReadsBackExactly)
{
    for (std::int64_t count : randomCounts(1, 30000)) {
        const std::string text = numbers.text(cy(count));
        ASSERT_TRUE(numbers.isNumber(text)) << text;
        ASSERT_EQ(numbers.toCY(text), cy(count)) << text;
    }
}

TEST_P(NumberTextUnder, ShownCYReadsBackRoundedToTwoDecimals)
{
    for (std::int64_t count : randomCounts(2, 30000)) {
        const std::string shown = numbers.format(cy(count));
        ASSERT_TRUE(numbers.isNumber(shown)) << shown;
        const std::int64_t rounded = roundedToHundredths(count);
        ASSERT_EQ(numbers.toCY(shown), cy(rounded)) << shown;
        // Reading the shown text straight as a Double must give the same double as converting the
        // rounded CY, so both routes agree on the value that goes on.
        ASSERT_EQ(numbers.toDouble(shown).value(), cy(rounded).toDouble()) << shown;
    }
}

TEST_P(NumberTextUnder, CYShowsAsItsWidenedDouble)
{
    // Below 10^15 ten-thousandths a CY has at most 15 significant digits, so
    // the shortest decimal of its double is its own decimal text: a value
    // shows the same whether it was held as CY or went on as a Double.
    std::mt19937_64 random(3);
    for (int i = 0; i < 30000; ++i) {
        // The remainder keeps the magnitude below 10^15, as the argument above requires; the low
        // bit of another draw chooses the sign.
        const auto count = static_cast<std::int64_t>(random() % 1000000000000000) * ((random() & 1) ? 1 : -1);
        ASSERT_EQ(numbers.format(Double(cy(count))), numbers.format(cy(count))) << count;
    }
}

// The shortest decimal of `value` from the standard library, in fixed
// notation, rounded to two decimals half away from zero: what the display
// should show, as English text without groups.
std::string expectedShown(double value)
{
    // Fixed notation writes out all the zeros: the largest double takes 309 digits and the
    // smallest subnormal 326 characters, so 2000 is ample. The sign is removed by fabs and added
    // back after rounding.
    std::vector<char> buffer(2000);
    const auto result =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), std::fabs(value), std::chars_format::fixed);
    const std::string plain(buffer.data(), result.ptr);
    // A whole value is written without a point. find then returns npos, for which the first substr
    // takes the entire text as the integer part.
    const auto point = plain.find('.');
    const std::string integer = plain.substr(0, point);
    const std::string fraction = point == std::string::npos ? "" : plain.substr(point + 1);
    // The result is the value in hundredths without leading zeros, so 0.005 gives "1". Padding it
    // to three digits makes "001", which splits into "0" and "01"; without the padding there would
    // be no integer digit.
    std::string digits = test::roundedDigits(integer, fraction, 2, Tie::AwayFromZero);
    if (digits.size() < 3)
        digits.insert(0, 3 - digits.size(), '0');
    // Tested on the rounded digits, so that -0.004 gives "0.00" while -0.005 keeps its minus.
    const bool zero = digits.find_first_not_of('0') == std::string::npos;
    std::string out = std::signbit(value) && !zero ? "-" : "";
    out += digits.substr(0, digits.size() - 2);
    out += '.';
    out += digits.substr(digits.size() - 2);
    return out;
}

std::vector<double> randomDoubles(std::uint64_t seed, int n)
{
    std::mt19937_64 random(seed);
    std::vector<double> values = {0.0,
                                  -0.0,
                                  0.005,
                                  -0.005,
                                  0.015,
                                  2.675,
                                  1.005,
                                  1e-300,
                                  1e22,
                                  1e300,
                                  std::numeric_limits<double>::max(),
                                  -std::numeric_limits<double>::max(),
                                  std::numeric_limits<double>::denorm_min()};
    std::uniform_real_distribution<double> unit(1.0, 10.0);
    for (int i = 0; i < n; ++i) {
        // Decades run from -8 to 21, which covers values that vanish in the display as well as
        // values far beyond the CY range.
        const int decade = static_cast<int>(random() % 30) - 8;
        const double x = unit(random) * std::pow(10.0, decade);
        values.push_back((random() & 1) ? x : -x);
        // The double nearest k + 1/2 hundredths and its neighbours, where a
        // display that rounded the exact binary value would differ.
        const std::uint64_t k = random() % 100000000;
        // Reading the half from text gives the double nearest to it without an arithmetic error: k
        // = 267 makes "2675e-3", which is 2.675.
        const double half = fromEnglish(std::to_string(k) + "5e-3");
        // The neighbours must not be treated as halves. The double just below 2.675 has the
        // shortest decimal 2.6749999999999994 and shows as 2.67, while 2.675 itself shows as 2.68.
        for (double y : {half, std::nextafter(half, 0.0), std::nextafter(half, 1e300)})
            values.push_back((random() & 1) ? y : -y);
    }
    return values;
}

TEST_P(NumberTextUnder, ShownDoubleReadsBackAsItsRoundedShortestDecimal)
{
    for (double value : randomDoubles(4, 10000)) {
        const std::string shown = numbers.format(Double(value));
        ASSERT_TRUE(numbers.isNumber(shown)) << shown;
        const std::string expected = expectedShown(value);
        // Compared as numbers because the shown text has group separators and the expected text
        // has none.
        ASSERT_EQ(numbers.toDouble(shown).value(), fromEnglish(expected)) << shown << " for " << value;
        // A CY ends near 9.22e14, so larger values would overflow in toCY; the bound stays a
        // little below that.
        if (std::fabs(value) < 9e14) {
            ASSERT_EQ(numbers.toCY(shown), numbers.toCY(loc(expected))) << shown;
        }
    }
}

// Random decimal texts, read as CY, against rounding their digits by hand.
TEST_P(NumberTextUnder, ReadsRandomDecimalTextsAsCY)
{
    std::mt19937_64 random(5);
    for (int i = 0; i < 30000; ++i) {
        std::string integer, fraction;
        // Up to 17 integer digits with four decimals make at most 21 digits, where the largest
        // count has 19, so the texts fall on both sides of the CY limit.
        const int integerLength = 1 + static_cast<int>(random() % 17);
        const int fractionLength = static_cast<int>(random() % 12);
        for (int d = 0; d < integerLength; ++d)
            integer += static_cast<char>('0' + random() % 10);
        for (int d = 0; d < fractionLength; ++d)
            // Many fives and zeros, so that exact halves are common.
            fraction += "0559"[random() % 4];
        const bool negative = random() & 1;
        const std::string english = (negative ? "-" : "") + integer + (fraction.empty() ? "" : "." + fraction);
        std::string digits = test::roundedDigits(integer, fraction, 4, Tie::ToEven);
        const std::string text = loc(english);
        // roundedDigits strips leading zeros, so a longer string is a larger number, and two
        // strings of 19 digits compare as text in the same order as in value. The negative limit
        // is one higher.
        if (digits.size() > 19 ||
            (digits.size() == 19 && digits > (negative ? "9223372036854775808" : "9223372036854775807"))) {
            expectError(ErrorKind::Overflow, [&] { numbers.toCY(text); });
            continue;
        }
        // The sign is put into the text before parsing because the magnitude of min,
        // 9223372036854775808, does not fit a signed 64-bit integer on its own.
        if (negative && digits != "0")
            digits.insert(0, "-");
        std::int64_t count = 0;
        std::from_chars(digits.data(), digits.data() + digits.size(), count);
        ASSERT_EQ(numbers.toCY(text), cy(count)) << text;
    }
}

// Long texts that lie exactly on, or a hair either side of, the midpoint
// between two adjacent doubles. The midpoints of the smallest doubles need
// over 700 significant digits; the hair is put a thousand digits further on.
TEST_P(NumberTextUnder, ReadsDoubleMidpointsCorrectly)
{
    // The starting points include both ends of the range and the border between subnormal and
    // normal doubles, where the exponent stops changing and the implicit leading bit disappears.
    std::vector<double> lows = {1.0,
                                0.1,
                                1e22,
                                123456.789,
                                1e300,
                                std::numeric_limits<double>::max() / 2,
                                std::numeric_limits<double>::min(),
                                std::numeric_limits<double>::denorm_min(),
                                2.2250738585072009e-308,
                                1e-310};
    std::mt19937_64 random(6);
    std::uniform_real_distribution<double> unit(1.0, 2.0);
    // Exponents from -1074 to 1023 reach from the smallest subnormals to the top binade, with
    // every power of two equally likely.
    for (int i = 0; i < 200; ++i)
        lows.push_back(std::ldexp(unit(random), static_cast<int>(random() % 2098) - 1074));
    for (double low : lows) {
        const double high = std::nextafter(low, std::numeric_limits<double>::infinity());
        // Above the largest double lies infinity, so there is no finite pair to take a midpoint
        // of.
        if (!std::isfinite(high))
            continue;
        // The bit patterns of neighbouring positive doubles differ by one, so exactly one of the
        // two is even, and an exact tie must go to that one.
        const double even = (std::bit_cast<std::uint64_t>(low) & 1) == 0 ? low : high;
        const ExactDecimal mid = ExactDecimal::midpointAbove(low);
        const std::string exact = mid.text();
        // A whole midpoint has no decimal separator yet; without adding one, the zeros would
        // multiply the number instead of extending its fraction.
        const std::string above = exact + (mid.fraction.empty() ? "." : "") + std::string(1000, '0') + "1";
        std::string below;
        if (mid.fraction.empty()) {
            // A whole midpoint (large doubles): one less, then a row of nines.
            below = test::decrementDigits(mid.integer) + "." + std::string(1000, '9');
        } else {
            // The last digit is 5 because the midpoint's digits are an odd number times a power of
            // five. Lowering it to 4 and adding nines turns ...5 into ...4999..., just under the
            // midpoint, with no borrow to carry.
            below = exact;
            --below.back(); // a fractional midpoint's expansion ends in 5
            below += std::string(1000, '9');
        }
        // Forty characters are enough to recognise the case; the full expansion can run to over a
        // thousand.
        SCOPED_TRACE(exact.substr(0, 40));
        EXPECT_EQ(numbers.toDouble(loc(exact)).value(), even);
        // Trailing zeros do not change the value, so they must not tip the tie either way. Whole
        // midpoints are left out because zeros appended without a separator would scale them.
        if (!mid.fraction.empty()) {
            EXPECT_EQ(numbers.toDouble(loc(exact + std::string(2000, '0'))).value(), even);
        }
        // The deciding digit comes a thousand places after the midpoint's own, so a reader that
        // cuts off or ignores the tail would see a tie and return the even neighbour for both
        // texts, which is wrong for one of them.
        EXPECT_EQ(numbers.toDouble(loc(above)).value(), high);
        EXPECT_EQ(numbers.toDouble(loc(below)).value(), low);
    }
}

// The one grouping writer, under the separators the windows and the
// command line meet: none, one byte, several bytes (a narrow no-break space).
TEST(GroupedDigits, GroupsThreesFromTheRightUnderAnySeparator)
{
    struct Case {
        std::string_view digits;
        std::string_view group;
        std::string_view grouped;
    };
    constexpr Case kCases[] = {
        {"", ",", ""},
        {"7", ",", "7"},
        {"123", ",", "123"},
        {"1234", ",", "1,234"},
        {"12345", ".", "12.345"},
        {"123456", ",", "123,456"},
        {"1234567", ",", "1,234,567"},
        {"1234567", "", "1234567"},
        {"1234567", "\u202f", "1\u202f234\u202f567"},
        {"9223372036854775807", ",", "9,223,372,036,854,775,807"},
    };
    for (const Case& c : kCases)
        EXPECT_EQ(groupedDigits(c.digits, c.group), c.grouped) << c.digits << " under \"" << c.group << '"';
}

// The only test outside the regional fixture: a NumberText built without arguments must use "."
// and ",", both in what it reports and in what it writes.
TEST(NumberText, DefaultsToPointAndComma)
{
    const NumberText numbers;
    EXPECT_EQ(numbers.separators(), (Separators{".", ","}));
    EXPECT_EQ(numbers.format(CY::fromInteger(1000)), "1,000.00");
}

} // namespace
