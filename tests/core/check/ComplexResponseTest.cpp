// The complex motions pinned by their limits: in long waves the hull
// follows the surface (heave 1, pitch and roll the wave's slope along and
// across it), head and following seas do not roll it, beam seas do not
// pitch it, and with a damping ratio given the heave and pitch are the
// check's own to the bit.

#include "core/check/ComplexResponse.h"

#include "MotionDesigns.h"
#include "core/check/CheckConstants.h"
#include "core/check/CheckGrid.h"
#include "core/check/ResponseStatistics.h"
#include "core/check/SeaOnGrid.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace dravelin::check {
namespace {

class MotionsOfEveryDesign : public ::testing::TestWithParam<motions::MotionDesign> {};

// A long wave: w = 0.002 rad/s, grid point 2, where the terms of order
// w^2 that part each RAO from its limit are below 1e-5 (1.6e-4 at 0.01).
constexpr std::size_t kLongWave = 1;

// In long waves RAO3 -> 1, RAO5 -> k |cos beta| times the ratio of the
// waterplane's part of the pitch stiffness to the whole (the ends' pressure
// is not in M5) and RAO4 -> k |sin beta|, in radians per metre, whatever
// the heading.
TEST_P(MotionsOfEveryDesign, FollowsTheWaveSurfaceInLongWaves)
{
    const DesignCheckResult r = motions::checkedDesign(GetParam());
    const GridPoint& p = frequencyGrid()[kLongWave];
    ASSERT_DOUBLE_EQ(p.w, 0.002);
    for (const auto& [name, c] : motions::motionConditions(r)) {
        const std::vector<double> decay = decayOnGrid(c.heave.draft);
        const double L = c.heave.length;
        const double waterplaneRatio = kWaterDensity * kGravity * c.heave.beam * L * L * L / 12 / c.pitch.stiffness;
        EXPECT_NEAR(waterplaneRatio, 1.0, 0.05) << name;
        for (const double degrees : {0.0, 30.0, 45.0, 90.0, 120.0, 180.0, 210.0, 270.0, 330.0}) {
            const WaveHeading h = waveHeading(degrees);
            const MotionsOnGrid m = motionsOnGrid(c, h, decay);
            EXPECT_NEAR(m.heave.amplitude[kLongWave], 1.0, 1e-4) << name << " at " << degrees;
            EXPECT_NEAR(m.pitch.amplitude[kLongWave], p.k * std::fabs(h.cosine) * waterplaneRatio, 1e-4 * p.k)
                << name << " at " << degrees;
            // A condition whose fluid GM is not above 0 (one of Cubic 60
            // at 500 kbbl) has no roll.
            if (c.roll)
                EXPECT_NEAR(m.roll.amplitude[kLongWave], p.k * std::fabs(h.sine), 1e-3 * p.k)
                    << name << " at " << degrees;
            else
                EXPECT_TRUE(m.roll.amplitude.empty()) << name;
            // The hull rises with the crest at midships.
            EXPECT_NEAR(std::arg(m.heave.motion[kLongWave]), 0.0, 1e-3) << name << " at " << degrees;
        }
    }
}

// Head and following seas give no roll moment at all, beam seas no pitch
// moment, at every frequency.
TEST_P(MotionsOfEveryDesign, RollsOnlyWithWavesAcrossAndPitchesOnlyWithWavesAlong)
{
    const DesignCheckResult r = motions::checkedDesign(GetParam());
    for (const auto& [name, c] : motions::motionConditions(r)) {
        const std::vector<double> decay = decayOnGrid(c.heave.draft);
        for (const double degrees : {0.0, 180.0, -180.0, 360.0}) {
            const MotionsOnGrid m = motionsOnGrid(c, waveHeading(degrees), decay);
            ASSERT_EQ(m.roll.amplitude.size(), c.roll ? frequencyGrid().size() : 0);
            for (std::size_t i = 0; i < m.roll.amplitude.size(); ++i)
                ASSERT_EQ(m.roll.amplitude[i], 0.0) << name << " at " << degrees << ", point " << i;
        }
        for (const double degrees : {90.0, 270.0}) {
            const MotionsOnGrid m = motionsOnGrid(c, waveHeading(degrees), decay);
            for (std::size_t i = 0; i < m.pitch.amplitude.size(); ++i)
                ASSERT_EQ(m.pitch.amplitude[i], 0.0) << name << " at " << degrees << ", point " << i;
        }
    }
}

// With the ratio of critical given, heave and pitch in head seas are the
// check's RAOs and the pitch's statistics PitchResponse's, bit for bit.
TEST_P(MotionsOfEveryDesign, WithADampingRatioGivenHeaveAndPitchAreTheChecksOwn)
{
    for (const double zeta : {0.05, 0.12}) {
        const DesignCheckResult r = motions::checkedDesign(GetParam(), zeta);
        const SpectrumOnGrid& sea = *spectrumOnGrid(10.0, std::nullopt);
        for (const auto& [name, c] : motions::motionConditions(r, false)) {
            const MotionsOnGrid m = motionsOnGrid(c, waveHeading(180.0), decayOnGrid(c.heave.draft));
            const std::vector<GridPoint>& grid = frequencyGrid();
            for (std::size_t i = 0; i < grid.size(); ++i) {
                ASSERT_EQ(m.heave.amplitude[i], heaveRao(c.heave, grid[i].w)) << name << ", w " << grid[i].w;
                ASSERT_EQ(m.pitch.amplitude[i], pitchRao(c.pitch, grid[i].w)) << name << ", w " << grid[i].w;
                ASSERT_EQ(m.heaveDamping[i], c.heave.damping);
            }
            const PitchResponse pitch = pitchResponse(name, c.pitch, sea);
            const ShortTermStatistics s = shortTermStatistics("pitch", name, spectralMoments(m.pitch.amplitude, sea));
            EXPECT_EQ(s.significantAmplitude * kDegreesPerRadian, pitch.significantPitch) << name;
            EXPECT_EQ(s.zeroCrossingPeriod, pitch.zeroCrossingPeriod) << name;
            EXPECT_EQ(s.largestInStorm * kDegreesPerRadian, pitch.maxPitch3h) << name;
        }
        // The check's heave statistics come from its own loop, which
        // squares the RAO rather than taking its root: the same figures to
        // the last digits.
        const ShortTermStatistics heave =
            shortTermStatistics("heave", "ballast",
                                spectralMoments(motionsOnGrid(motions::motionConditions(r, false)[0].condition,
                                                              waveHeading(180.0), decayOnGrid(r.ballast.heave.draft))
                                                    .heave.amplitude,
                                                *spectrumOnGrid(10.0, std::nullopt)));
        EXPECT_NEAR(heave.significantAmplitude / r.ballast.significantHeave, 1.0, 1e-12);
        EXPECT_NEAR(heave.largestInStorm / r.ballast.maxHeave3h, 1.0, 1e-12);
    }
}

// Radiation damping takes the heave RAO's resonance down: the peak is
// near 1, not the 1.4 to 1.5 of the constant 0.05.
TEST_P(MotionsOfEveryDesign, RadiationDampingLeavesNoHeaveResonance)
{
    const DesignCheckResult r = motions::checkedDesign(GetParam());
    for (const auto& [name, c] : motions::motionConditions(r)) {
        const MotionsOnGrid m = motionsOnGrid(c, waveHeading(180.0), decayOnGrid(c.heave.draft));
        const RaoPeak peak = raoPeak(m.heave.amplitude);
        EXPECT_LT(peak.value, 1.15) << name << " at " << peak.period << " s";
        EXPECT_GE(peak.value, 1.0) << name;
    }
}

// The signs of the axes, seen in long waves where the hull follows the
// surface: it rises with the crest at midships; it takes the wave's slope,
// so that in head seas (the crest coming from ahead) the bow is lowest a
// quarter period after the crest has passed midships (pitch, bow down,
// -90 degrees), in following seas a quarter period before (+90), and in
// beam seas from starboard the starboard side is lowest a quarter period
// after (roll, starboard down, -90), from port before (+90).
TEST_P(MotionsOfEveryDesign, PhasesInLongWavesFollowTheSlopeOfTheAxes)
{
    const DesignCheckResult r = motions::checkedDesign(GetParam());
    for (const auto& [name, c] : motions::motionConditions(r)) {
        const std::vector<double> decay = decayOnGrid(c.heave.draft);
        struct Case {
            double degrees, heave, pitch, roll;
        };
        for (const Case k : {Case{180.0, 0.0, -90.0, 0.0}, Case{0.0, 0.0, 90.0, 0.0}, Case{90.0, 0.0, 0.0, -90.0},
                             Case{270.0, 0.0, 0.0, 90.0}}) {
            const MotionsOnGrid m = motionsOnGrid(c, waveHeading(k.degrees), decay);
            EXPECT_NEAR(phaseInDegrees(m.heave.motion[kLongWave]), k.heave, 1.0) << name << " at " << k.degrees;
            if (m.pitch.amplitude[kLongWave] > 0.0) {
                EXPECT_NEAR(phaseInDegrees(m.pitch.motion[kLongWave]), k.pitch, 1.0) << name << " at " << k.degrees;
            }
            if (c.roll && m.roll.amplitude[kLongWave] > 0.0) {
                EXPECT_NEAR(phaseInDegrees(m.roll.motion[kLongWave]), k.roll, 1.0) << name << " at " << k.degrees;
            }
        }
    }
}

// The damping ratios a condition reports: the given ratio back when one
// is given; with the radiation damping, an order above it in heave and
// pitch alike.
TEST_P(MotionsOfEveryDesign, DampingRatiosAreTheGivenOneOrTheRadiatedWavesOwn)
{
    for (const auto& [name, c] : motions::motionConditions(motions::checkedDesign(GetParam(), 0.07), false)) {
        const DampingRatios given = dampingRatios(name, c);
        EXPECT_NEAR(given.heave, 0.07, 1e-15) << name;
        EXPECT_NEAR(given.pitch, 0.07, 1e-15) << name;
    }
    for (const auto& [name, c] : motions::motionConditions(motions::checkedDesign(GetParam()))) {
        const DampingRatios radiated = dampingRatios(name, c);
        EXPECT_GT(radiated.heave, 0.15) << name;
        EXPECT_LT(radiated.heave, 0.45) << name;
        EXPECT_GT(radiated.pitch, 0.15) << name;
        EXPECT_LT(radiated.pitch, 0.45) << name;
    }
}

// A condition without roll has no roll figures; the others have them all.
TEST_P(MotionsOfEveryDesign, StatisticsHaveRollWhereTheConditionRolls)
{
    const SpectrumOnGrid& sea = *spectrumOnGrid(10.0, std::nullopt);
    for (const auto& [name, c] : motions::motionConditions(motions::checkedDesign(GetParam()))) {
        const MotionStatistics s =
            motionStatistics(name, motionsOnGrid(c, waveHeading(90.0), decayOnGrid(c.heave.draft)), sea);
        EXPECT_EQ(s.roll.has_value(), c.roll.has_value()) << name;
        EXPECT_EQ(s.rollPeak.has_value(), c.roll.has_value()) << name;
        if (c.roll) {
            EXPECT_GT(s.roll->significantAmplitude, 0.0) << name;
            // Beam seas roll the hull most near its natural period.
            EXPECT_NEAR(s.rollPeak->period / c.roll->naturalPeriod, 1.0, 0.05) << name;
        }
        // Beam seas do not pitch the box: no pitch, and no error either.
        EXPECT_EQ(s.pitch.significantAmplitude, 0.0) << name;
        EXPECT_EQ(s.pitch.largestInStorm, 0.0) << name;
        EXPECT_EQ(s.pitchPeak.value, 0.0) << name;
        // Nor do head seas roll it.
        const MotionStatistics head =
            motionStatistics(name, motionsOnGrid(c, waveHeading(180.0), decayOnGrid(c.heave.draft)), sea);
        EXPECT_EQ(head.roll.has_value(), c.roll.has_value()) << name;
        if (head.roll) {
            EXPECT_EQ(head.roll->significantAmplitude, 0.0) << name;
        }
        EXPECT_GT(head.pitch.significantAmplitude, 0.0) << name;
    }
}

// Waves of no height still leave the statistics an error, as they are
// for the check's heave and pitch.
TEST(MotionStatistics, InACalmSeaAreAnError)
{
    const DesignCheckResult r = motions::checkedDesign({50, "1300"});
    const motions::NamedCondition ballast = motions::motionConditions(r)[0];
    const MotionsOnGrid m =
        motionsOnGrid(ballast.condition, waveHeading(135.0), decayOnGrid(ballast.condition.heave.draft));
    try {
        (void)motionStatistics("ballast", m, std::vector<double>(frequencyGrid().size(), 0.0));
        ADD_FAILURE() << "figures of a sea without waves";
    } catch (const ArithmeticError& error) {
        EXPECT_EQ(error.at(), "the heave zero-crossing period of the ballast condition");
    }
}

INSTANTIATE_TEST_SUITE_P(Designs, MotionsOfEveryDesign, ::testing::ValuesIn(motions::kMotionDesigns));

TEST(MotionAt, IsTheExcitationOverTheDenominator)
{
    // 2 / (3 - 1 * 1 + i 1 * 2) = 2 / (2 + 2i) = (1 - i) / 2
    const MotionAtFrequency m = motionAt({2.0, 0.0}, 3.0, 1.0, 2.0, 1.0, 1.0);
    EXPECT_DOUBLE_EQ(m.motion.real(), 0.5);
    EXPECT_DOUBLE_EQ(m.motion.imag(), -0.5);
    EXPECT_DOUBLE_EQ(m.amplitude, std::sqrt(0.5));
    EXPECT_DOUBLE_EQ(std::arg(m.motion), -std::numbers::pi / 4); // the motion lags the force by 45 degrees
}

TEST(MotionsOnGrid, RefusesADecayOfAnotherGridOrThePhasesOfAnotherHull)
{
    const motions::NamedCondition c = motions::motionConditions(motions::checkedDesign({40, "500"}))[0];
    const WaveHeading h = waveHeading(180.0);
    EXPECT_THROW((void)motionsOnGrid(c.condition, h, std::vector<double>(10, 1.0)), std::invalid_argument);
    const std::vector<double> decay = decayOnGrid(c.condition.heave.draft);
    EXPECT_THROW((void)motionsOnGrid(c.condition, h, decay, hullOnGrid(h, 100.0, c.condition.heave.beam)),
                 std::invalid_argument);
}

// Both conditions of a hull share its phases: the motions are the same
// doubles whether the phases are formed for the condition or handed in.
TEST(MotionsOnGrid, AreTheSameWithTheHullsPhasesShared)
{
    const DesignCheckResult r = motions::checkedDesign({60, "1300"});
    const WaveHeading h = waveHeading(150.0);
    const HullOnGrid shared = hullOnGrid(h, r.ballast.heave.length, r.ballast.heave.beam);
    for (const auto& [name, c] : motions::motionConditions(r)) {
        const std::vector<double> decay = decayOnGrid(c.heave.draft);
        const MotionsOnGrid alone = motionsOnGrid(c, h, decay);
        const MotionsOnGrid together = motionsOnGrid(c, h, decay, shared);
        EXPECT_EQ(alone.heave.motion, together.heave.motion) << name;
        EXPECT_EQ(alone.pitch.motion, together.pitch.motion) << name;
        EXPECT_EQ(alone.roll.motion, together.roll.motion) << name;
        EXPECT_EQ(alone.heaveDamping, together.heaveDamping) << name;
    }
}

TEST(WaveHeading, IsExactAtTheQuarterTurns)
{
    struct Case {
        double degrees, cosine, sine;
    };
    for (const Case c : {Case{0, 1, 0}, Case{90, 0, 1}, Case{180, -1, 0}, Case{270, 0, -1}, Case{-90, 0, -1},
                         Case{540, -1, 0}, Case{-360, 1, 0}}) {
        const WaveHeading h = waveHeading(c.degrees);
        EXPECT_EQ(h.cosine, c.cosine) << c.degrees;
        EXPECT_EQ(h.sine, c.sine) << c.degrees;
        EXPECT_EQ(h.degrees, c.degrees);
    }
    const WaveHeading quartering = waveHeading(135.0);
    EXPECT_NEAR(quartering.cosine, -std::sqrt(0.5), 1e-15);
    EXPECT_NEAR(quartering.sine, std::sqrt(0.5), 1e-15);
    EXPECT_THROW((void)waveHeading(std::nan("")), ArithmeticError);
    EXPECT_THROW((void)waveHeading(INFINITY), ArithmeticError);
}

} // namespace
} // namespace dravelin::check
