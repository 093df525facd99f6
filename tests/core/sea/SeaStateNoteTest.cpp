#include "core/sea/SeaStateNote.h"

#include "core/sea/SpectrumMoments.h"
#include "core/sea/WaveSpectrum.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace dravelin {
namespace {

std::vector<double> spectrumValues(const SpectrumOutcome& outcome)
{
    std::vector<double> values;
    for (const CY& value : outcome.curve->values)
        values.push_back(value.toDouble());
    return values;
}

// The whole sea's m0 in closed form, A / (4 B) = 0.0081 / (4 * 0.032) Hs^2.
double wholeSeaM0(double height)
{
    return 0.0081 / (4.0 * 0.032) * height * height;
}

TEST(SeaEnergyShare, IsTheWholeSeaOverAllFrequencies)
{
    for (double height : {0.5, 1.0, 3.0, 10.0, 25.0}) {
        EXPECT_DOUBLE_EQ(seaEnergyShare(height, 0.0, std::numeric_limits<double>::infinity()), 1.0) << height;
        // Shares of adjoining bands add up.
        EXPECT_NEAR(seaEnergyShare(height, 0.0, 0.7) + seaEnergyShare(height, 0.7, 1e9), 1.0, 1e-15) << height;
    }
    EXPECT_EQ(seaEnergyShare(0.0, 0.0, 1.5), 0.0);
    // A negative height is the same sea.
    EXPECT_DOUBLE_EQ(seaEnergyShare(-3.0, 0.005, 1.5), seaEnergyShare(3.0, 0.005, 1.5));
}

// The closed form against the charted points themselves: the trapezoid m0
// of the 300 points, over the whole sea's m0, is the band's share, to within
// what the four-decimal rounding and the trapezoids lose.
class SeaEnergyShareOfTheChart : public testing::TestWithParam<int> {};

TEST_P(SeaEnergyShareOfTheChart, MatchesTheChartedPoints)
{
    const int height = GetParam();
    const SpectrumOutcome outcome = computeWaveSpectrum(std::to_string(height), NumberText{});
    ASSERT_TRUE(outcome.curve);
    EXPECT_EQ(outcome.waveHeight, height);
    const double charted = spectrumMoments(spectrumValues(outcome), 0.005).m0 / wholeSeaM0(height);
    EXPECT_NEAR(charted, seaEnergyShare(height, 0.005, 1.5), 0.01);
}

INSTANTIATE_TEST_SUITE_P(WaveHeights, SeaEnergyShareOfTheChart, testing::Values(1, 2, 3, 5, 10, 15));

struct NoteCase {
    const char* height;
    Separators separators;
    const char* note;
};

class SeaStateNoteOfASea : public testing::TestWithParam<NoteCase> {};

TEST_P(SeaStateNoteOfASea, SaysWhatTheBandHolds)
{
    const NoteCase& sea = GetParam();
    const NumberText numbers(sea.separators);
    const SpectrumOutcome outcome = computeWaveSpectrum(sea.height, numbers);
    ASSERT_TRUE(outcome.curve);
    EXPECT_EQ(seaStateNote(spectrumValues(outcome), outcome.waveHeight, numbers), sea.note);
}

INSTANTIATE_TEST_SUITE_P(
    Seas, SeaStateNoteOfASea,
    testing::Values(
        // A sea well inside the band: the points give back its height.
        NoteCase{"10", {".", ","}, "Hs from spectrum 10.03 m, peak 0.395 rad/s"},
        NoteCase{"10", {",", "."}, "Hs from spectrum 10,03 m, peak 0,395 rad/s"},
        // Most of a small sea lies above 1.5 rad/s.
        NoteCase{"1",
                 {".", ","},
                 "Hs from the charted band 0.74 m: the band 0.005\u20131.5 rad/s holds 54 % of this sea's energy, "
                 "peak 1.250 rad/s"},
        NoteCase{"1",
                 {",", "."},
                 "Hs from the charted band 0,74 m: the band 0,005\u20131,5 rad/s holds 54 % of this sea's energy, "
                 "peak 1,250 rad/s"}));

TEST(SeaStateNote, NamesTheBandWhereverItHoldsLessThan99PerCent)
{
    for (int height = 1; height <= 20; ++height) {
        const SpectrumOutcome outcome = computeWaveSpectrum(std::to_string(height), NumberText{});
        ASSERT_TRUE(outcome.curve);
        const std::string note = seaStateNote(spectrumValues(outcome), height, NumberText{});
        const bool cut = seaEnergyShare(height, 0.005, 1.5) < 0.99;
        EXPECT_EQ(note.starts_with("Hs from the charted band "), cut) << height << ": " << note;
        EXPECT_EQ(note.find(" 99 %") == std::string::npos, true) << note;
    }
}

TEST(SeaStateNote, WithoutAHeightSpeaksOfThePointsAlone)
{
    const std::vector<double> flat(300, 0.0);
    EXPECT_EQ(seaStateNote(flat, 0, NumberText{}), "Hs from spectrum 0.00 m, no peak");
}

} // namespace
} // namespace dravelin
