/*
 * Checks the wave spectrum curve computed from a wave height given as text. Most tests go through
 * one helper that expects success and returns the curve, and a second helper turns point numbers
 * into indexes. The failure cases call the calculation directly, because they need the error
 * itself. Values are compared as exact counts of ten-thousandths, so a change in rounding at one
 * of the pinned points shows up.
 */
#include "core/sea/WaveSpectrum.h"

#include "core/numeric/CYPrinter.h"
#include "core/numeric/CurveTexts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace dravelin {
namespace {

const NumberText kEnglish;

Curve spectrumOf(std::string_view height, const NumberText& numbers = kEnglish)
{
    SpectrumOutcome outcome = computeWaveSpectrum(height, numbers);
    // A non-fatal check is used because ASSERT macros only work in functions that return void.
    // After a failure the caller gets an empty curve.
    EXPECT_FALSE(outcome.error) << "at " << (outcome.error ? outcome.error->at() : "");
    return outcome.curve ? *outcome.curve : Curve{};
}

CY at(const Curve& curve, int point)
{
    // Points count from 1 and values from 0, so point 41 is values[40]. The point must lie between
    // 1 and the size of the curve.
    return curve.values[static_cast<std::size_t>(point - 1)];
}

TEST(WaveSpectrum, TenMetreSeaStartsAtPointFortyOne)
{
    const Curve curve = spectrumOf("10");
    for (int k = 1; k <= 40; ++k) {
        EXPECT_EQ(at(curve, k), CY()) << "point " << k;
        EXPECT_EQ(curve.texts[static_cast<std::size_t>(k - 1)], "0") << "point " << k;
    }
    EXPECT_EQ(at(curve, 41), CY::fromCount(1));
    EXPECT_EQ(curve.texts[40], "0.0001");
}

TEST(WaveSpectrum, TenMetreSeaPeaksJustBelowPointEighty)
{
    const Curve curve = spectrumOf("10");
    // For equal maxima max_element returns the first. Adding 1 to the offset gives the point
    // number, so index 78 is point 79.
    const auto peak = std::max_element(curve.values.begin(), curve.values.end());
    EXPECT_EQ(peak - curve.values.begin() + 1, 79);
    // Worked by hand from the closed form at w = 0.395 and 0.4 rad/s.
    EXPECT_EQ(at(curve, 79), CY::fromCount(228793));
    EXPECT_EQ(at(curve, 80), CY::fromCount(228606));
    EXPECT_EQ(curve.texts[78], "22.8793");
}

TEST(WaveSpectrum, TextsArePlainCyTexts)
{
    const Curve curve = spectrumOf("10");
    EXPECT_TRUE(test::textsAreValueTexts(curve, kEnglish));
    // The last point is small and positive and keeps no trailing zeros.
    EXPECT_GT(at(curve, 300), CY());
    EXPECT_NE(curve.texts[299].back(), '0');
}

// The height is read as a whole number of metres, an exact half to even.
struct SameSea {
    const char* typed;
    const char* whole;
};

class WaveHeightRounding : public ::testing::TestWithParam<SameSea> {};

TEST_P(WaveHeightRounding, GivesTheSpectrumOfTheWholeHeight)
{
    const Curve typed = spectrumOf(GetParam().typed);
    const Curve whole = spectrumOf(GetParam().whole);
    EXPECT_EQ(typed.values, whole.values);
    EXPECT_EQ(typed.texts, whole.texts);
}

// The two halves work as a pair: 2.5 giving 2 rules out rounding halves up, and 3.5 giving 4 rules
// out cutting the decimals off.
INSTANTIATE_TEST_SUITE_P(Heights, WaveHeightRounding,
                         ::testing::Values(SameSea{"2.5", "2"}, SameSea{"3.5", "4"}, SameSea{"10.4", "10"},
                                           SameSea{" 10 ", "10"}, SameSea{"1e1", "10"},
                                           // A negative height squares away: the sea of 3 m.
                                           SameSea{"-3", "3"}));

TEST(WaveSpectrum, RegionalSeparatorsReadTheHeightAndWriteTheTexts)
{
    const NumberText german(Separators{",", "."});
    const Curve english = spectrumOf("10.4");
    const Curve local = spectrumOf("10,4", german);
    // Only the values can match as a whole, since the texts differ in their decimal separator.
    EXPECT_EQ(local.values, english.values);
    EXPECT_EQ(local.texts[40], "0,0001");
    EXPECT_EQ(local.texts[78], "22,8793");
}

struct SpectrumFailure {
    const char* height;
    ErrorKind kind;
};

class WaveSpectrumFailure : public ::testing::TestWithParam<SpectrumFailure> {};

TEST_P(WaveSpectrumFailure, StopsAtTheFirstPointWithNoCurve)
{
    const SpectrumOutcome outcome = computeWaveSpectrum(GetParam().height, kEnglish);
    ASSERT_TRUE(outcome.error);
    EXPECT_EQ(outcome.error->kind(), GetParam().kind);
    // The height fails at the first point that uses it, so even text that is no number is reported
    // at point 1.
    EXPECT_EQ(outcome.error->at(), "the spectrum at point 1");
    EXPECT_FALSE(outcome.curve);
}

INSTANTIATE_TEST_SUITE_P(Heights, WaveSpectrumFailure,
                         ::testing::Values(
                             // Heights that round to 0 m divide by zero.
                             SpectrumFailure{"0", ErrorKind::DivisionByZero},
                             SpectrumFailure{"0.4", ErrorKind::DivisionByZero},
                             SpectrumFailure{"0.5", ErrorKind::DivisionByZero},
                             SpectrumFailure{"-0.5", ErrorKind::DivisionByZero},
                             // Beyond the 32-bit range of the whole-metre height.
                             SpectrumFailure{"3e9", ErrorKind::Overflow},
                             // Not validated before the call.
                             SpectrumFailure{"ten", ErrorKind::TypeMismatch}));

} // namespace
} // namespace dravelin
