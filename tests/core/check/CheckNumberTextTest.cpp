#include "core/check/CheckNumberText.h"

#include <gtest/gtest.h>

#include <limits>

namespace dravelin::check {
namespace {

struct NumberCase {
    double value;
    int decimals;
    const char* decimal;
    // Text rather than a single char, since U+202F takes several bytes in UTF-8.
    const char* group;
    const char* text;
};

TEST(CheckNumberText, WritesDecimalsAndGroupsUnderTheGivenSeparators)
{
    const NumberCase cases[] = {
        {20361.554, 2, ".", ",", "20,361.55"},
        {20361.554, 2, ",", ".", "20.361,55"},
        {-1234567.0, 0, ".", ",", "-1,234,567"},
        {0.6484, 3, ".", ",", "0.648"},
        {999.996, 2, ".", ",", "1,000.00"}, // the carry reaches a new group
        {-0.001, 2, ".", ",", "0.00"},      // no "-0.00"
        {-0.0, 2, ".", ",", "0.00"},
        {123.0, 2, ",", "\u202f", "123,00"},
        {1234.5, 1, ",", "\u202f", "1\u202f234,5"},
        {std::numeric_limits<double>::infinity(), 2, ".", ",", "-"},
    };
    for (const NumberCase& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(checkNumberText(c.value, c.decimals, Separators{c.decimal, c.group}), c.text);
    }
}

TEST(CheckNumberText, WritesTheLargestDoubleWhole)
{
    const std::string text = checkNumberText(std::numeric_limits<double>::max(), 2, Separators{});
    // The largest double, about 1.797693e308, has 309 digits before the point, 103 full groups of
    // three, so the first group is a whole "179".
    EXPECT_EQ(text.substr(0, 7), "179,769");
    EXPECT_EQ(text.substr(text.size() - 3), ".00");
}

// To the last bit: each text reads back as the very double, in plain digits
// from 1e-6 to below 1e21, under the decimal separator and with no group.
TEST(ExactNumberText, WritesTheShortestTextThatReadsBackAsTheDouble)
{
    struct Row {
        double value;
        const char* decimal;
        const char* text;
    };
    const Row rows[] = {
        {0.1 + 0.2, ".", "0.30000000000000004"},
        {1.0048712345678, ".", "1.0048712345678"},
        {20361.55, ".", "20361.55"},
        {20361.55, ",", "20361,55"},
        {400000.0, ".", "400000"},
        {-3.5, ",", "-3,5"},
        {0.0, ".", "0"},
        {-0.0, ".", "-0"}, // the sign is a bit of the double too
        {1e-6, ".", "0.000001"},
        {5e-7, ",", "5e-07"},
        {1e20, ".", "100000000000000000000"},
        {1e21, ".", "1e+21"},
        {std::numeric_limits<double>::max(), ".", "1.7976931348623157e+308"},
        {std::numeric_limits<double>::quiet_NaN(), ".", "-"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(exactNumberText(row.value, Separators{row.decimal, "."}), row.text);
    }
    EXPECT_EQ(exactNumberText(std::optional<double>{}, Separators{}), "");
}

// The window's figures: small values keep three significant figures.
TEST(CheckFigureText, SmallValuesKeepThreeSignificantFigures)
{
    const Separators comma{",", "."};
    struct Row {
        double value;
        int decimals;
        const char* text;
    };
    // Below 0.1 the decimals grow: 0.0312 needs four for three figures, 0.004 five. From 0.1 up
    // the given count stands, and at six the growth ends, so 0.0000001 reads as zero.
    for (const Row& row : {Row{0.0312, 2, "0,0312"}, Row{0.004, 2, "0,00400"}, Row{-0.0312, 2, "-0,0312"},
                           Row{0.0, 2, "0,00"}, Row{0.61, 2, "0,61"}, Row{0.1, 2, "0,10"}, Row{0.099, 2, "0,0990"},
                           Row{3.44, 2, "3,44"}, Row{20361.554, 2, "20.361,55"}, Row{0.0000001, 2, "0,000000"},
                           Row{0.0005, 3, "0,000500"}, Row{0.648, 3, "0,648"}})
        EXPECT_EQ(checkFigureText(row.value, row.decimals, comma), row.text) << row.value;
}

} // namespace
} // namespace dravelin::check
