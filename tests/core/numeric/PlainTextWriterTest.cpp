// The plain CY text as the curves write it (into a string's own bytes, 300
// at a time) against the writer it replaced, under decimal separators of one
// to nine bytes, for every way a string is handed to it; and the fields'
// display against the display it replaced.
#include "core/numeric/CYPrinter.h"
#include "core/numeric/NumberText.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace dravelin {
namespace {

constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();

// The writer before: integer digits written backwards into a scratch buffer
// and copied out, the fraction's length from its trailing zeros.
std::string formerText(CY value, const std::string& decimal)
{
    std::string out;
    const bool negative = value.isNegative();
    const std::uint64_t magnitude =
        negative ? 0 - static_cast<std::uint64_t>(value.count()) : static_cast<std::uint64_t>(value.count());
    if (negative)
        out.push_back('-');
    std::uint64_t whole = magnitude / CY::Scale;
    char reversed[20];
    char* r = reversed + sizeof reversed;
    do {
        *--r = static_cast<char>('0' + whole % 10);
        whole /= 10;
    } while (whole != 0);
    out.append(r, reversed + sizeof reversed);
    const unsigned fraction = static_cast<unsigned>(magnitude % CY::Scale);
    if (fraction != 0) {
        out.append(decimal);
        const char digits[4] = {static_cast<char>('0' + fraction / 1000), static_cast<char>('0' + fraction / 100 % 10),
                                static_cast<char>('0' + fraction / 10 % 10), static_cast<char>('0' + fraction % 10)};
        const std::size_t length = fraction % 1000 == 0 ? 1 : fraction % 100 == 0 ? 2 : fraction % 10 == 0 ? 3 : 4;
        out.append(digits, length);
    }
    return out;
}

// The field display before: the digits of the rounded hundredths, grouped
// piece by piece.
std::string formerFormat(CY value, const Separators& separators)
{
    const bool negative = value.isNegative();
    const std::uint64_t magnitude =
        negative ? 0 - static_cast<std::uint64_t>(value.count()) : static_cast<std::uint64_t>(value.count());
    std::uint64_t hundredths = magnitude / 100;
    if (magnitude % 100 >= 50)
        ++hundredths;
    const std::string digits = std::to_string(hundredths / 100);
    const unsigned cents = static_cast<unsigned>(hundredths % 100);
    std::string out;
    if (negative && hundredths != 0)
        out.push_back('-');
    const std::size_t lead = digits.size() % 3 == 0 ? 3 : digits.size() % 3;
    out.append(digits, 0, lead);
    for (std::size_t i = lead; i < digits.size(); i += 3)
        out.append(separators.group).append(digits, i, 3);
    out.append(separators.decimal);
    out.push_back(static_cast<char>('0' + cents / 10));
    out.push_back(static_cast<char>('0' + cents % 10));
    return out;
}

// Counts at every edge the writer has: zero and the ends of the range, each
// trailing-zero length of the fraction, each count of integer digits, and
// the texts just within and just beyond a string's own 15 bytes for each
// separator length (a sign, up to 9 integer digits, "." and 4 decimals).
std::vector<std::int64_t> edgeCounts()
{
    std::vector<std::int64_t> counts = {
        0,        1,        5,        50,        500,          5000,         10000, 12345,
        10010,    25000,    125000,   10000000,  99990000,     1000000000,   kMax,  kMin,
        kMax - 1, kMin + 1, 99999999, 100000000, 999999999999, 1000000000000};
    std::int64_t power = 1;
    for (int digits = 0; digits <= 18; ++digits) {
        for (const std::int64_t near : {power - 1, power, power + 1, power * 9 + 9999, power + 5000}) {
            counts.push_back(near);
            counts.push_back(-near);
        }
        if (digits < 18)
            power *= 10;
    }
    return counts;
}

std::vector<std::int64_t> randomCounts(std::uint64_t seed, int n)
{
    std::mt19937_64 random(seed);
    std::vector<std::int64_t> counts;
    for (int i = 0; i < n; ++i) {
        const int width = 1 + static_cast<int>(random() % 64);
        counts.push_back(static_cast<std::int64_t>(random()) >> (64 - width));
    }
    return counts;
}

struct DecimalCase {
    const char* name;
    std::string decimal;
};

// One to nine bytes: the longest a region uses is three (U+066B is two); a
// separator above eight bytes takes the writer's piecewise path.
const DecimalCase kDecimals[] = {
    {"point", "."},        {"comma", ","},        {"arabic", "\u066B"}, {"narrow space", "\u202F"},
    {"eight", "<<sep>>>"}, {"nine", "<<<sep>>>"},
};

TEST(PlainTextWriter, WritesWhatTheFormerWriterWroteUnderEverySeparator)
{
    std::vector<std::int64_t> counts = edgeCounts();
    for (const std::int64_t count : randomCounts(19, 20000))
        counts.push_back(count);
    for (const DecimalCase& d : kDecimals) {
        SCOPED_TRACE(d.name);
        const NumberText numbers(Separators{d.decimal, "'"});
        // A string that held a longer text on the heap, one that held a
        // short text, and a new one: each must end up holding the text alone.
        std::string onHeap(40, 'x');
        std::string shortText = "7";
        for (const std::int64_t count : counts) {
            const CY value = CY::fromCount(count);
            const std::string expected = formerText(value, d.decimal);
            ASSERT_EQ(numbers.text(value), expected) << count;
            numbers.text(value, onHeap);
            ASSERT_EQ(onHeap, expected) << count;
            numbers.text(value, shortText);
            ASSERT_EQ(shortText, expected) << count;
        }
    }
}

TEST(PlainTextWriter, CurveTextsAreEachValuesText)
{
    std::vector<std::int64_t> counts = edgeCounts();
    for (const std::int64_t count : randomCounts(7, 3000))
        counts.push_back(count);
    for (const DecimalCase& d : kDecimals) {
        SCOPED_TRACE(d.name);
        const NumberText numbers(Separators{d.decimal, ","});
        std::vector<CY> values;
        for (const std::int64_t count : counts)
            values.push_back(CY::fromCount(count));
        // Half of the strings hold old texts, long and short, to be replaced.
        std::vector<std::string> texts(values.size());
        for (std::size_t i = 0; i < texts.size(); i += 2)
            texts[i] = i % 4 == 0 ? std::string(30, 'y') : std::string("-1");
        numbers.texts(values.data(), texts.data(), values.size());
        for (std::size_t i = 0; i < values.size(); ++i)
            ASSERT_EQ(texts[i], formerText(values[i], d.decimal)) << values[i].count();
    }
}

// The field display, written into one buffer, against the display before,
// under group and decimal separators of one to nine bytes, at the exact
// halves of a hundredth (which go away from zero) and around them.
TEST(PlainTextWriter, FieldDisplayIsTheFormerDisplayUnderEverySeparator)
{
    std::vector<std::int64_t> counts = edgeCounts();
    for (const std::int64_t count : randomCounts(23, 20000)) {
        counts.push_back(count);
        const std::int64_t half = count / 100 * 100 + (count < 0 ? -50 : 50);
        counts.push_back(half);
        counts.push_back(half + 1);
        counts.push_back(half - 1);
    }
    const Separators pairs[] = {{".", ","},           {",", "."},        {",", "\u202F"},
                                {"\u066B", "\u066C"}, {".", ""},         {"<<sep>>>", "<<grp>>>"},
                                {".", "<<<grp>>>"},   {"<<<sep>>>", ","}};
    for (const Separators& separators : pairs) {
        SCOPED_TRACE(separators.decimal + " " + separators.group);
        const NumberText numbers(separators);
        for (const std::int64_t count : counts)
            ASSERT_EQ(numbers.format(CY::fromCount(count)), formerFormat(CY::fromCount(count), separators)) << count;
    }
}

} // namespace
} // namespace dravelin
