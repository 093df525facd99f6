// The spectrum with its frequency-only factors formed once, against the
// formula formed in full at every point, and its curve without texts.
#include "core/sea/WaveSpectrum.h"

#include "core/numeric/CYPrinter.h"
#include "core/numeric/CurveTexts.h"
#include "core/numeric/Double.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace dravelin {
namespace {

const NumberText kEnglish;

// S = ((0.0081 x 9.81^2) x w^-5) x exp(-0.032 x (9.81 / (Hs x w^2))^2) at
// w = 0.005 k, every operation in full at the point.
CY formulaPoint(std::int32_t height, int k)
{
    const Double hs(height);
    // CY counts in ten-thousandths, so 50 counts are 0.005 and k = 300 gives 15000 counts, exactly
    // 1.5. Forming each frequency from its count keeps rounding from adding up along the curve.
    const Double w(CY::fromCount(50 * static_cast<std::int64_t>(k)));
    const Double p = hs * pow(w, 2);
    const Double q = Double(9.81) / p;
    // The square removes the sign of the height, so -10 gives the same points as 10.
    const Double a = -Double(0.032) * pow(q, 2);
    const Double e = exp(a);
    // The grouping follows the formula, since another order of the products could round
    // differently. The single rounding to four decimals comes last.
    return toCY(((Double(0.0081) * pow(Double(9.81), 2)) * pow(w, -5)) * e);
}

TEST(SpectrumFactors, EveryPointIsTheFormulaFormedInFull)
{
    // The list runs to both ends of the 32-bit range. The smallest is written as a difference
    // because 2147483648 does not fit an int.
    const std::int32_t heights[] = {1, 2, 3, 7, 10, 17, 25, 100, -10, 1000, 65536, 2147483647, -2147483647 - 1};
    for (const std::int32_t height : heights) {
        const SpectrumOutcome outcome = computeWaveSpectrum(std::to_string(height), kEnglish);
        ASSERT_TRUE(outcome.curve) << height;
        for (int k = 1; k <= Curve::Points; ++k)
            ASSERT_EQ(outcome.curve->values[static_cast<std::size_t>(k - 1)], formulaPoint(height, k))
                << "Hs " << height << ", point " << k;
    }
}

TEST(SpectrumFactors, SkippedTextsLeaveValuesAndErrorsAsWritten)
{
    const NumberText german(Separators{",", "."});
    // Good heights and bad ones, among them 2147483648, one above the largest 32-bit integer.
    const char* heights[] = {"10", "3.5", "-7", "0", "0.4", "2147483648", "abc", ""};
    for (const NumberText* numbers : {&kEnglish, &german}) {
        for (const char* height : heights) {
            const SpectrumOutcome written = computeWaveSpectrum(height, *numbers);
            // Not const, because fillCurveTexts later writes into its curve.
            SpectrumOutcome skipped = computeWaveSpectrum(height, *numbers, CurveTexts::Skipped);
            EXPECT_EQ(skipped.waveHeight, written.waveHeight) << height;
            // Both errors are dereferenced below on the strength of this check, so a mismatch must
            // stop the test.
            ASSERT_EQ(skipped.error.has_value(), written.error.has_value()) << height;
            if (written.error) {
                EXPECT_EQ(skipped.error->kind(), written.error->kind()) << height;
                EXPECT_EQ(skipped.error->at(), written.error->at()) << height;
                EXPECT_STREQ(skipped.error->what(), written.error->what()) << height;
                EXPECT_FALSE(skipped.curve) << height;
                // A failed spectrum has no curve, so the checks below would dereference an empty
                // optional.
                continue;
            }
            EXPECT_EQ(skipped.curve->values, written.curve->values) << height;
            EXPECT_TRUE(skipped.curve->texts.back().empty()) << height;
            // Texts filled in afterwards must equal those written along with the values.
            fillCurveTexts(*skipped.curve, *numbers);
            EXPECT_EQ(skipped.curve->texts, written.curve->texts) << height;
            EXPECT_TRUE(test::textsAreValueTexts(*written.curve, *numbers)) << height;
        }
    }
}

} // namespace
} // namespace dravelin
