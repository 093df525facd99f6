// Points on the hull pinned by what a rigid hull must do: a point at
// midships on the centreline moves as heave, every point rides the wave in
// long waves, a bow turret moves with pitch by its lever, and the green
// water is Ochi's count of the relative motion's crossings above the
// freeboard.

#include "core/check/HullPoints.h"

#include "MotionDesigns.h"
#include "core/check/CheckGrid.h"
#include "core/check/SeaOnGrid.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace dravelin::check {
namespace {

class PointsOfEveryDesign : public ::testing::TestWithParam<motions::MotionDesign> {};

// (0, 0, z) moves as heave, at every frequency and height, in any heading.
TEST_P(PointsOfEveryDesign, APointAtMidshipsOnTheCentrelineMovesAsHeave)
{
    const DesignCheckResult r = motions::checkedDesign(GetParam());
    const SpectrumOnGrid& sea = *spectrumOnGrid(10.0, std::nullopt);
    for (const auto& [name, c] : motions::motionConditions(r)) {
        for (const double degrees : {180.0, 135.0, 90.0}) {
            const WaveHeading h = waveHeading(degrees);
            const MotionsOnGrid m = motionsOnGrid(c, h, decayOnGrid(c.heave.draft));
            for (const double z : {0.0, c.heave.draft, 30.0}) {
                const HullPoint centre{"centre", 0.0, 0.0, z};
                const std::optional<std::complex<double>> roll =
                    c.roll ? std::optional<std::complex<double>>(m.roll.motion[700]) : std::nullopt;
                EXPECT_EQ(verticalMotion(centre, m.heave.motion[700], m.pitch.motion[700], roll), m.heave.motion[700]);
                const std::optional<PointResponse> p = pointResponse(name, centre, m, h, c.heave.draft, sea);
                ASSERT_TRUE(p.has_value());
                const ShortTermStatistics heave =
                    shortTermStatistics("heave", name, spectralMoments(m.heave.amplitude, sea));
                EXPECT_NEAR(p->motion.significantAmplitude / heave.significantAmplitude, 1.0, 1e-12);
                EXPECT_NEAR(p->motion.largestInStorm / heave.largestInStorm, 1.0, 1e-12);
                EXPECT_DOUBLE_EQ(p->freeboard, z - c.heave.draft);
            }
        }
    }
}

// In long waves the hull follows the surface, so no point moves relative
// to the wave beside it: the relative motion falls towards 0 with the
// frequency, like k.
TEST_P(PointsOfEveryDesign, NoPointMovesRelativeToTheWaveInLongWaves)
{
    const DesignCheckResult r = motions::checkedDesign(GetParam());
    const std::vector<GridPoint>& grid = frequencyGrid();
    for (const auto& [name, c] : motions::motionConditions(r)) {
        const double L = c.heave.length;
        const double B = c.heave.beam;
        const HullPoint points[] = {
            bowPoint(L, c.heave.draft + c.heave.freeboard),
            {"turret", 0.4 * L, 0.0, 30.0},
            {"riser", -0.1 * L, B / 2, 25.0},
            {"stern quarter", -L / 2, -B / 2, 20.0},
        };
        for (const double degrees : {180.0, 150.0, 90.0, 45.0}) {
            const WaveHeading h = waveHeading(degrees);
            const MotionsOnGrid m = motionsOnGrid(c, h, decayOnGrid(c.heave.draft));
            // A plain name for the lambda to capture: clang 14 cannot capture
            // a structured binding.
            const auto& condition = c;
            for (const HullPoint& point : points) {
                const auto relativeAt = [&](std::size_t i) -> double {
                    const std::optional<std::complex<double>> roll =
                        condition.roll ? std::optional<std::complex<double>>(m.roll.motion[i]) : std::nullopt;
                    const auto s = verticalMotion(point, m.heave.motion[i], m.pitch.motion[i], roll);
                    return s ? std::abs(relativeMotion(point, *s, grid[i].k, h)) : 0.0;
                };
                const double at002 = relativeAt(1);
                const double at02 = relativeAt(19);
                EXPECT_LT(at002, 1e-3) << name << ", " << point.name << " at " << degrees;
                EXPECT_LT(at002, 0.05 * at02 + 1e-12) << name << ", " << point.name << " at " << degrees;
            }
        }
    }
}

// A bow turret 0.4 L forward of midships rises and falls with pitch by its
// lever: 0.4 L pi / 180 m per degree of pitch, 1.9 m on a 270 m hull.
TEST_P(PointsOfEveryDesign, ABowTurretMovesWithPitchByItsLever)
{
    const DesignCheckResult r = motions::checkedDesign(GetParam());
    const motions::NamedCondition ballast = motions::motionConditions(r)[0];
    const auto& [name, c] = ballast;
    const HullPoint turret{"turret", 0.4 * c.heave.length, 0.0, 30.0};
    const std::complex<double> heave(0.0);
    const std::complex<double> degreeBowDown(std::numbers::pi / 180.0);
    const auto s = verticalMotion(turret, heave, degreeBowDown, std::nullopt);
    ASSERT_TRUE(s.has_value());
    EXPECT_NEAR(s->real(), -0.4 * c.heave.length * std::numbers::pi / 180.0, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(Designs, PointsOfEveryDesign, ::testing::ValuesIn(motions::kMotionDesigns));

// Off the centreline the roll is part of the motion: a condition without
// roll gives such a point no motion rather than one without its roll term.
TEST(HullPoints, AnOffCentrePointOfAConditionWithoutRollHasNoMotion)
{
    const HullPoint riser{"riser", 10.0, 20.0, 25.0};
    EXPECT_FALSE(verticalMotion(riser, {1.0, 0.0}, {0.0, 0.01}, std::nullopt).has_value());
    const auto withRoll = verticalMotion(riser, {1.0, 0.0}, {0.0, 0.01}, std::complex<double>(0.0, -0.02));
    ASSERT_TRUE(withRoll.has_value());
    // 1 + 20 (-0.02 i) - 10 (0.01 i) = 1 - 0.5 i
    EXPECT_DOUBLE_EQ(withRoll->real(), 1.0);
    EXPECT_DOUBLE_EQ(withRoll->imag(), -0.5);

    const HullPoint bow = bowPoint(270.0, 27.5);
    EXPECT_EQ(bow.name, "bow");
    EXPECT_EQ(bow.x, 135.0);
    EXPECT_EQ(bow.y, 0.0);
    EXPECT_EQ(bow.z, 27.5);
}

TEST(HullPoints, AccelerationIsMinusTheSquaredFrequencyTimesTheMotion)
{
    const std::complex<double> a = verticalAcceleration({0.5, -0.25}, 0.64);
    EXPECT_DOUBLE_EQ(a.real(), -0.32);
    EXPECT_DOUBLE_EQ(a.imag(), 0.16);
}

// N = 3600 / Tz exp(-f^2 / (2 m0)) for one sea state of the relative
// motion: a significant relative motion of 10 m (m0 = 25 m^2) of Tz 9 s
// over a freeboard of 10 m gives 400 e^-2 = 54.134 waves an hour.
TEST(GreenWater, IsOchisCountOfCrossingsAboveTheFreeboard)
{
    EXPECT_NEAR(greenWaterPerHour(10.0, 25.0, 9.0), 400.0 * std::exp(-2.0), 1e-12);
    EXPECT_NEAR(greenWaterPerHour(10.0, 25.0, 9.0), 54.134113294645, 1e-9);
    // A deck at the waterline is wet at every up-crossing.
    EXPECT_DOUBLE_EQ(greenWaterPerHour(0.0, 25.0, 9.0), 400.0);
    EXPECT_THROW((void)greenWaterPerHour(10.0, 25.0, 0.0), ArithmeticError);
    EXPECT_THROW((void)greenWaterPerHour(10.0, 0.0, 9.0), ArithmeticError);
}

// The bow's count in the Hs 10 m sea is the closed form of its own
// relative motion's moments, read back from its figures.
TEST(GreenWater, AtTheBowIsTheClosedFormOfItsRelativeMotion)
{
    const DesignCheckResult r = motions::checkedDesign({50, "1300"});
    const motions::NamedCondition ballast = motions::motionConditions(r)[0];
    const auto& [name, c] = ballast;
    const WaveHeading h = waveHeading(180.0);
    const MotionsOnGrid m = motionsOnGrid(c, h, decayOnGrid(c.heave.draft));
    const HullPoint bow = bowPoint(c.heave.length, c.heave.draft + c.heave.freeboard);
    const auto p = pointResponse(name, bow, m, h, c.heave.draft, *spectrumOnGrid(10.0, std::nullopt));
    ASSERT_TRUE(p.has_value());
    const double m0 = std::pow(p->relative.significantAmplitude / 2, 2);
    const double f = c.heave.freeboard;
    EXPECT_NEAR(p->freeboard, f, 1e-12);
    EXPECT_NEAR(p->greenWaterPerHour / (3600 / p->relative.zeroCrossingPeriod * std::exp(-f * f / (2 * m0))), 1.0,
                1e-12);
    // The bow moves more than the hull heaves, with pitch's lever.
    const ShortTermStatistics heave =
        shortTermStatistics("heave", name, spectralMoments(m.heave.amplitude, *spectrumOnGrid(10.0, std::nullopt)));
    EXPECT_GT(p->motion.significantAmplitude, heave.significantAmplitude);
}

TEST(HullPoints, AnErrorNamesThePointAndTheCondition)
{
    const DesignCheckResult r = motions::checkedDesign({40, "500"});
    const motions::NamedCondition ballast = motions::motionConditions(r)[0];
    const auto& [name, c] = ballast;
    const WaveHeading h = waveHeading(180.0);
    const MotionsOnGrid m = motionsOnGrid(c, h, decayOnGrid(c.heave.draft));
    const std::vector<double> calm(frequencyGrid().size(), 0.0);
    try {
        (void)pointResponse(name, {"turret", 50.0, 0.0, 30.0}, m, h, c.heave.draft, calm);
        ADD_FAILURE() << "a point's figures in a sea of no waves";
    } catch (const ArithmeticError& error) {
        EXPECT_EQ(error.at(), "the turret vertical motion zero-crossing period of the ballast condition");
    }
}

} // namespace
} // namespace dravelin::check
