// Roll pinned by its closed forms: the natural period of a mass on a
// spring, the damping its ratio of critical gives, no roll without a fluid
// GM above 0; and the statistics of a response by the Rayleigh law.

#include "core/check/RollResponse.h"

#include "core/check/CheckConstants.h"
#include "core/check/CheckGrid.h"
#include "core/check/RadiationDamping.h"
#include "core/check/ResponseStatistics.h"
#include "core/numeric/ArithmeticError.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace dravelin::check {
namespace {

constexpr double kPi = std::numbers::pi;

struct RollCase {
    double displacement, beam, gmFluid, radiusRatio, dampingRatio;
};

void PrintTo(const RollCase& c, std::ostream* os)
{
    *os << c.displacement << " t, B " << c.beam << ", GM_fluid " << c.gmFluid << ", r " << c.radiusRatio << ", zeta44 "
        << c.dampingRatio;
}

const RollCase kRollCases[] = {
    {300000.0, 54.0, 4.2, 0.40, 0.05},
    {120000.0, 42.0, 0.35, 0.40, 0.05},
    {450000.0, 60.0, 9.0, 0.36, 0.10},
    {10.0, 5.0, 0.01, 0.45, 0.02},
};

class RollOfABox : public ::testing::TestWithParam<RollCase> {};

// T44 = 2 pi r B / sqrt(g GM_fluid) is 2 pi sqrt(I44 / C44) with
// I44 = displacement (r B)^2 and C44 = g displacement GM_fluid, and b44 is
// zeta44 of critical.
TEST_P(RollOfABox, IsAMassOnASpringDampedAtItsRatio)
{
    const RollCase& c = GetParam();
    const auto roll = rollCondition("ballast", c.displacement, c.beam, c.gmFluid, c.radiusRatio, c.dampingRatio);
    ASSERT_TRUE(roll.has_value());
    const double rB = c.radiusRatio * c.beam;
    EXPECT_NEAR(roll->naturalPeriod / (2 * kPi * rB / std::sqrt(kGravity * c.gmFluid)), 1.0, 1e-15);
    EXPECT_NEAR(roll->naturalPeriod / (2 * kPi * std::sqrt(roll->inertia / roll->stiffness)), 1.0, 1e-14);
    EXPECT_NEAR(roll->naturalFrequency * roll->naturalPeriod, 2 * kPi, 1e-13);
    EXPECT_NEAR(roll->stiffness / (kGravity * c.displacement * c.gmFluid), 1.0, 1e-15);
    EXPECT_NEAR(roll->inertia / (c.displacement * rB * rB), 1.0, 1e-15);
    EXPECT_NEAR(
        equivalentDampingRatio("the roll damping ratio", "ballast", roll->damping, roll->stiffness, roll->inertia),
        c.dampingRatio, 1e-15);
}

INSTANTIATE_TEST_SUITE_P(Boxes, RollOfABox, ::testing::ValuesIn(kRollCases));

TEST(RollCondition, TakesTheDefaultRadiusAndDamping)
{
    const auto roll = rollCondition("loaded", 300000.0, 54.0, 4.0);
    ASSERT_TRUE(roll.has_value());
    EXPECT_EQ(roll->radiusRatio, 0.40);
    EXPECT_EQ(roll->dampingRatio, 0.05);
}

// A hull with no fluid GM above 0 lolls: it has no roll about upright.
TEST(RollCondition, IsNoneWithoutAFluidGmAboveZero)
{
    for (const double gm : {0.0, -0.5, -1e-12, -40.0})
        EXPECT_FALSE(rollCondition("ballast", 300000.0, 54.0, gm).has_value()) << gm;
}

TEST(RollCondition, RefusesNumbersOfNoMeaningNamingTheStep)
{
    struct Case {
        double displacement, gm;
        ErrorKind kind;
        const char* at;
    };
    for (const Case c :
         {Case{300000.0, NAN, ErrorKind::Overflow, "the roll stiffness of the ballast condition"},
          Case{-5.0, 2.0, ErrorKind::InvalidArgument, "the roll stiffness of the ballast condition"},
          Case{0.0, 2.0, ErrorKind::DivisionByZero, "the roll natural frequency of the ballast condition"},
          Case{1e300, 1e300, ErrorKind::Overflow, "the roll stiffness of the ballast condition"}}) {
        try {
            (void)rollCondition("ballast", c.displacement, 54.0, c.gm);
            ADD_FAILURE() << "no error for " << c.displacement << " t, GM " << c.gm;
        } catch (const ArithmeticError& error) {
            EXPECT_EQ(error.kind(), c.kind) << c.at;
            EXPECT_EQ(error.at(), c.at);
        }
    }
}

// The Rayleigh statistics of moments given: Hs-like 2 sqrt(m0), Tz from m0
// and m2, and the most probable largest of 10800 / Tz cycles.
TEST(ShortTermStatistics, AreThoseOfARayleighResponse)
{
    struct Case {
        double m0, m2;
    };
    for (const Case c : {Case{4.0, 0.4}, Case{0.25, 0.1}, Case{1e-6, 2e-7}}) {
        const ShortTermStatistics s = shortTermStatistics("roll", "ballast", {c.m0, c.m2});
        const double tz = 2 * kPi * std::sqrt(c.m0 / c.m2);
        EXPECT_DOUBLE_EQ(s.significantAmplitude, 2 * std::sqrt(c.m0));
        EXPECT_NEAR(s.zeroCrossingPeriod / tz, 1.0, 1e-15);
        EXPECT_NEAR(s.largestInStorm / std::sqrt(2 * c.m0 * std::log(10800 / tz)), 1.0, 1e-15);
    }
}

TEST(ShortTermStatistics, RefuseMomentsOfNoMeaningNamingTheStep)
{
    struct Case {
        double m0, m2;
        ErrorKind kind;
        const char* at;
    };
    for (const Case c :
         {Case{1.0, 0.0, ErrorKind::DivisionByZero, "the roll zero-crossing period of the loaded condition"},
          Case{INFINITY, 1.0, ErrorKind::Overflow, "the roll response spectrum of the loaded condition"},
          Case{1.0, 1e-10, ErrorKind::InvalidArgument, "the largest roll in three hours of the loaded condition"}}) {
        try {
            (void)shortTermStatistics("roll", "loaded", {c.m0, c.m2});
            ADD_FAILURE() << "no error for m0 " << c.m0 << ", m2 " << c.m2;
        } catch (const ArithmeticError& error) {
            EXPECT_EQ(error.kind(), c.kind) << c.at;
            EXPECT_EQ(error.at(), c.at);
        }
    }
}

// The largest value of a curve and the period of the first point that has
// it, wherever it lies on the grid.
TEST(RaoPeak, IsTheLargestValueAndItsPeriod)
{
    const std::size_t n = frequencyGrid().size();
    for (const std::size_t at : {std::size_t{0}, std::size_t{627}, n - 1}) {
        std::vector<double> curve(n, 0.5);
        curve[at] = 2.0;
        if (at + 1 < n)
            curve[at + 1] = 2.0; // a tie: the first point keeps it
        const RaoPeak peak = raoPeak(curve);
        EXPECT_EQ(peak.value, 2.0);
        EXPECT_DOUBLE_EQ(peak.period, 2 * kPi / frequencyGrid()[at].w) << at;
    }
    EXPECT_THROW((void)raoPeak(std::vector<double>(3, 1.0)), std::invalid_argument);
    EXPECT_THROW((void)spectralMoments(std::vector<double>(n, 1.0), std::vector<double>(n - 1, 1.0)),
                 std::invalid_argument);
}

} // namespace
} // namespace dravelin::check
