/*
 * Checks the area, the wave height and the peak taken from evenly spaced spectrum values. Computed
 * seas go through computeWaveSpectrum and then spectrumMoments, and the results are held against
 * separately evaluated figures. Short hand-made lists then cover the start at zero frequency,
 * equal peaks and input without a sea. Point i, counted from 1, lies at i times the step, which
 * leaves index 0 free to mean that there is no peak.
 */
#include "core/sea/SpectrumMoments.h"

#include "core/sea/WaveSpectrum.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace dravelin {
namespace {

std::vector<double> spectrumValues(const char* height)
{
    const SpectrumOutcome outcome = computeWaveSpectrum(height, NumberText{});
    // ASSERT_TRUE needs a function that returns void, so a missing curve is recorded here and an
    // empty list returned.
    EXPECT_TRUE(outcome.curve);
    std::vector<double> values;
    if (outcome.curve) {
        for (const CY& value : outcome.curve->values)
            values.push_back(value.toDouble());
    }
    return values;
}

// The expected figures come from a separate evaluation of the spectrum
// formula, each point rounded to four decimals, and of the trapezoid sum.
struct SeaCase {
    const char* height;
    double m0;
    double significantWaveHeight; // to two decimals
    // Counted from 1: index 79 is 79 * 0.005 = 0.395 rad/s.
    int peakIndex;
};

class SpectrumMomentsOfTheSea : public testing::TestWithParam<SeaCase> {};

TEST_P(SpectrumMomentsOfTheSea, GiveBackTheWaveHeight)
{
    const SeaCase& sea = GetParam();
    const SpectrumMoments moments = spectrumMoments(spectrumValues(sea.height), 0.005);
    EXPECT_NEAR(moments.m0, sea.m0, 1e-9);
    // Half a unit of the second decimal, because the expected height is rounded to two.
    EXPECT_NEAR(moments.significantWaveHeight, sea.significantWaveHeight, 0.005);
    EXPECT_EQ(moments.peakIndex, sea.peakIndex);
    EXPECT_DOUBLE_EQ(moments.peakFrequency, sea.peakIndex * 0.005);
}

INSTANTIATE_TEST_SUITE_P(PiersonMoskowitz, SpectrumMomentsOfTheSea,
                         testing::Values(SeaCase{"10", 6.2897505, 10.03, 79}, SeaCase{"5", 1.543997, 4.97, 112},
                                         SeaCase{"15", 14.199839, 15.07, 65}));

TEST(SpectrumMoments, TrapezoidsStartFromZeroAtZeroFrequency)
{
    // 0 at 0, then 2, 4 and 2 at steps of 0.5: trapezoids of 0.5, 1.5, 1.5.
    const std::vector<double> values{2.0, 4.0, 2.0};
    const SpectrumMoments moments = spectrumMoments(values, 0.5);
    EXPECT_DOUBLE_EQ(moments.m0, 3.5);
    EXPECT_DOUBLE_EQ(moments.significantWaveHeight, 4.0 * std::sqrt(3.5));
    EXPECT_EQ(moments.peakIndex, 2);
    EXPECT_DOUBLE_EQ(moments.peakFrequency, 1.0);
}

TEST(SpectrumMoments, FirstOfEqualPeaksCounts)
{
    const std::vector<double> values{1.0, 3.0, 3.0, 1.0};
    // Points 2 and 3 are both 3.0 and the lower frequency wins; a search that also replaced on
    // equality would give 3.
    EXPECT_EQ(spectrumMoments(values, 0.005).peakIndex, 2);
}

TEST(SpectrumMoments, NoSeaHasNoHeightAndNoPeak)
{
    for (const std::vector<double>& values :
         {std::vector<double>{}, std::vector<double>(300, 0.0), std::vector<double>{-1.0, -2.0, -1.0}}) {
        const SpectrumMoments moments = spectrumMoments(values, 0.005);
        // Not an equality, because the negative values give a negative area. The height must still
        // be 0 there, where a bare square root would give NaN.
        EXPECT_LE(moments.m0, 0.0);
        EXPECT_EQ(moments.significantWaveHeight, 0.0);
        EXPECT_EQ(moments.peakIndex, 0);
        EXPECT_EQ(moments.peakFrequency, 0.0);
    }
}

} // namespace
} // namespace dravelin
