// Ranges of a design study: which values a FROM:TO:STEP text stands for,
// read under the study's separators, and which texts are refused.

#include "core/study/InputRange.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

namespace {

using dravelin::CY;
using dravelin::InputRange;
using dravelin::NumberText;
using dravelin::Separators;
using Problem = dravelin::InputRange::Problem;
using Part = Problem::Part;
using Reason = Problem::Reason;

std::variant<InputRange, Problem> read(std::string_view text, const NumberText& numbers = NumberText())
{
    const auto parts = InputRange::split(text);
    if (!parts) {
        ADD_FAILURE() << text << ": not three parts";
        return Problem{Part::From, Reason::NotANumber};
    }
    return InputRange::read(*parts, numbers);
}

// The texts of every value of a range that reads.
std::vector<std::string> texts(std::string_view text, const NumberText& numbers = NumberText())
{
    const auto range = read(text, numbers);
    if (std::holds_alternative<Problem>(range)) {
        ADD_FAILURE() << text << ": does not read";
        return {};
    }
    std::vector<std::string> out;
    const InputRange& r = std::get<InputRange>(range);
    for (std::uint64_t k = 0; k < static_cast<std::uint64_t>(r.count()); ++k)
        out.push_back(numbers.text(r.value(k)));
    return out;
}

TEST(InputRange, SplitsIntoExactlyThreeParts)
{
    EXPECT_FALSE(InputRange::isRangeText("1,000.5"));
    EXPECT_TRUE(InputRange::isRangeText("1:2"));
    EXPECT_FALSE(InputRange::split("1:2"));
    EXPECT_FALSE(InputRange::split("1:2:3:4"));
    const auto parts = InputRange::split(" 1,000 :2e3:");
    ASSERT_TRUE(parts);
    EXPECT_EQ(parts->from, " 1,000 ");
    EXPECT_EQ(parts->to, "2e3");
    EXPECT_EQ(parts->step, "");
}

TEST(InputRange, ValuesAreExactDecimalSums)
{
    struct Case {
        const char* text;
        std::vector<std::string> values;
    };
    const Case cases[] = {
        // A running double sum of 0.1 gives 0.30000000000000004 and misses TO.
        {"0.1:0.3:0.1", {"0.1", "0.2", "0.3"}},
        {"0:1:0.1", {"0", "0.1", "0.2", "0.3", "0.4", "0.5", "0.6", "0.7", "0.8", "0.9", "1"}},
        {"1:2:0.3", {"1", "1.3", "1.6", "1.9"}}, // TO not on a step: the last value below it
        {"10:1:-4", {"10", "6", "2"}},
        {"-10:10:10", {"-10", "0", "10"}},
        {"5:5:-1", {"5"}}, // one value: the step's sign does not matter
        {"1,000:1,500:2.5e2", {"1000", "1250", "1500"}},
        {"0.0001:0.0003:0.0001", {"0.0001", "0.0002", "0.0003"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(texts(c.text), c.values) << c.text;
}

TEST(InputRange, CommaDecimalLocaleReadsAndWritesWithTheComma)
{
    const NumberText de(Separators{",", "."});
    EXPECT_EQ(texts("0,1:0,3:0,1", de), (std::vector<std::string>{"0,1", "0,2", "0,3"}));
    EXPECT_EQ(texts("1.000:1.001,5:0,5", de), (std::vector<std::string>{"1000", "1000,5", "1001", "1001,5"}));
}

TEST(InputRange, CountSpansTheWholeRangeOfTheNumberModel)
{
    // From the lowest CY to the highest by one ten-thousandth: 2^64 values,
    // one more than 64 bits count.
    const auto range = read("-922337203685477.5808:922337203685477.5807:0.0001");
    ASSERT_TRUE(std::holds_alternative<InputRange>(range));
    const InputRange& r = std::get<InputRange>(range);
    EXPECT_TRUE(r.count() == static_cast<dravelin::UInt128>(1) << 64);
    // The last value lies k * STEP beyond FROM, a product beyond 64 bits
    // whose sum is in range.
    const auto wide = read("-900000000000000:900000000000000:900000000000000");
    ASSERT_TRUE(std::holds_alternative<InputRange>(wide));
    EXPECT_EQ(std::get<InputRange>(wide).value(2), CY::fromInteger(900000000000000));
}

TEST(InputRange, RefusesWhatCannotBeStudied)
{
    struct Case {
        const char* text;
        Problem problem;
    };
    const Case cases[] = {
        {"0:10:0", {Part::Step, Reason::ZeroStep}},
        {"0:10:0.00", {Part::Step, Reason::ZeroStep}},
        {"0:10:-1", {Part::Step, Reason::StepMustBePositive}},
        {"10:0:1", {Part::Step, Reason::StepMustBeNegative}},
        {"0:10:x", {Part::Step, Reason::NotANumber}},
        {"0:10:", {Part::Step, Reason::NotANumber}},
        // A fifth decimal would reach the calculation rounded.
        {"0:1:0.00001", {Part::Step, Reason::MoreThanFourDecimals}},
        {"2.50001:3:1", {Part::From, Reason::MoreThanFourDecimals}},
        {"0:1e15:1", {Part::To, Reason::BeyondTheNumberModel}},
        // FROM is read before TO and TO before STEP.
        {"x:1e15:0", {Part::From, Reason::NotANumber}},
        {"0:1e15:0", {Part::To, Reason::BeyondTheNumberModel}},
    };
    for (const Case& c : cases) {
        const auto range = read(c.text);
        ASSERT_TRUE(std::holds_alternative<Problem>(range)) << c.text;
        const Problem problem = std::get<Problem>(range);
        EXPECT_EQ(problem.part, c.problem.part) << c.text;
        EXPECT_EQ(problem.reason, c.problem.reason) << c.text;
    }
    // Trailing zeros are no decimals: 0.100000 is 0.1.
    EXPECT_EQ(texts("0:0.2:0.100000"), (std::vector<std::string>{"0", "0.1", "0.2"}));
}

} // namespace
