// The criteria on GZ tables made by hand: straight pieces between grid
// points, whose trapezoid areas are exact, and curves that put each
// criterion just above and just below its limit.

#include "core/check/IntactStabilityCriteria.h"

#include <gtest/gtest.h>

#include <functional>
#include <numbers>
#include <ostream>
#include <vector>

namespace dravelin::check {
namespace {

constexpr double kRadPerDegree = std::numbers::pi / 180;

std::vector<GzPoint> table(const std::function<double(double)>& gz)
{
    std::vector<GzPoint> curve;
    for (int i = 0; i < 181; ++i)
        curve.push_back({0.5 * i, gz(0.5 * i)});
    return curve;
}

// 0.01 m a degree up to 0.4 m at 40 degrees, then down to 0 at 60.25.
double peakAtForty(double heel)
{
    return heel <= 40.0 ? 0.01 * heel : 0.4 - 0.4 / 20.25 * (heel - 40.0);
}

TEST(IntactStability, AreasOfAStraightRiseAreItsTriangles)
{
    const IntactStability s = intactStability(table(peakAtForty), 1.0);
    EXPECT_NEAR(s.area0To30, 0.01 * 30 * 30 / 2 * kRadPerDegree, 1e-15);
    EXPECT_NEAR(s.area0To40, 0.01 * 40 * 40 / 2 * kRadPerDegree, 1e-15);
    EXPECT_NEAR(s.area30To40, (0.3 + 0.4) / 2 * 10 * kRadPerDegree, 1e-15);
    EXPECT_DOUBLE_EQ(s.maxGz, 0.4);
    EXPECT_EQ(s.angleOfMaxGz, 40.0);
    ASSERT_TRUE(s.angleOfVanishingStability);
    EXPECT_NEAR(*s.angleOfVanishingStability, 60.25, 1e-9);
    EXPECT_TRUE(s.criteriaMet);
}

TEST(IntactStability, AreaBetweenGridPointsOfAHandTable)
{
    // GZ 0, 1, 3, 2 m at 0, 0.5, 1, 1.5 degrees: (0.5 + 2 + 2.5) half-degree metres.
    const std::vector<GzPoint> curve{{0.0, 0.0}, {0.5, 1.0}, {1.0, 3.0}, {1.5, 2.0}};
    EXPECT_NEAR(areaUnderCurve(curve, 0.0, 1.5), 5.0 * 0.5 * kRadPerDegree, 1e-15);
    EXPECT_NEAR(areaUnderCurve(curve, 0.5, 1.0), 2.0 * 0.5 * kRadPerDegree, 1e-15);
}

TEST(IntactStability, AngleOfMaxGzIsTheFirstPointOfAPlateau)
{
    const IntactStability s = intactStability(table([](double heel) { return heel < 35.0 ? heel / 100 : 0.35; }), 0.5);
    EXPECT_EQ(s.angleOfMaxGz, 35.0);
    EXPECT_FALSE(s.angleOfVanishingStability);
}

TEST(IntactStability, StabilityVanishesWhereGzFirstReachesZeroAfterItsLargest)
{
    // Zero on a grid point: that point, no interpolation needed.
    const IntactStability s = intactStability(
        table([](double heel) { return heel <= 30.0 ? heel / 100 : 0.3 - 0.3 / 20 * (heel - 30.0); }), 0.5);
    ASSERT_TRUE(s.angleOfVanishingStability);
    EXPECT_NEAR(*s.angleOfVanishingStability, 50.0, 1e-12);
    // Unstable upright: negative from the first heel on, so it vanishes at once.
    const IntactStability upset = intactStability(table([](double heel) { return -heel / 100; }), -0.5);
    ASSERT_TRUE(upset.angleOfVanishingStability);
    EXPECT_EQ(*upset.angleOfVanishingStability, 0.0);
    EXPECT_FALSE(upset.criteriaMet);
}

struct CriterionCase {
    const char* what;
    std::function<double(double)> gz;
    double fluidGm;
    Criterion IntactStability::*criterion;
    double limit;
    bool met;
};

void PrintTo(const CriterionCase& c, std::ostream* os)
{
    *os << c.what;
}

// A straight rise of `slope` m a degree, kept up from `flatFrom` on.
std::function<double(double)> rise(double slope, double flatFrom = 90.0)
{
    return [=](double heel) { return slope * std::min(heel, flatFrom); };
}

// The slope whose triangle from 0 to `to` degrees has `area` m rad.
double slopeFor(double area, double to)
{
    return area / (to * to / 2 * kRadPerDegree);
}

class EachCriterion : public ::testing::TestWithParam<CriterionCase> {};

TEST_P(EachCriterion, HoldsAtOrAboveItsLimitOnly)
{
    const CriterionCase& c = GetParam();
    const IntactStability s = intactStability(table(c.gz), c.fluidGm);
    const Criterion& criterion = s.*c.criterion;
    EXPECT_EQ(criterion.limit, c.limit);
    EXPECT_EQ(criterion.met, c.met) << "value " << criterion.value;
    EXPECT_EQ(criterion.met, criterion.value >= criterion.limit);
    if (!c.met) {
        EXPECT_FALSE(s.criteriaMet);
    }
}

INSTANTIATE_TEST_SUITE_P(
    BothSides, EachCriterion,
    ::testing::Values(
        CriterionCase{"area 0-30 just above", rise(slopeFor(0.0551, 30.0), 30.0), 1.0,
                      &IntactStability::area0To30Criterion, 0.055, true},
        CriterionCase{"area 0-30 just below", rise(slopeFor(0.0549, 30.0), 30.0), 1.0,
                      &IntactStability::area0To30Criterion, 0.055, false},
        CriterionCase{"area 0-40 just above", rise(slopeFor(0.0901, 40.0), 40.0), 1.0,
                      &IntactStability::area0To40Criterion, 0.090, true},
        CriterionCase{"area 0-40 just below", rise(slopeFor(0.0899, 40.0), 40.0), 1.0,
                      &IntactStability::area0To40Criterion, 0.090, false},
        CriterionCase{"area 30-40 just above",
                      [](double heel) { return heel < 30.0 ? 0.0 : 0.0301 / (10 * kRadPerDegree); }, 1.0,
                      &IntactStability::area30To40Criterion, 0.030, true},
        CriterionCase{"area 30-40 just below",
                      [](double heel) { return heel < 30.0 ? 0.0 : 0.0299 / (10 * kRadPerDegree); }, 1.0,
                      &IntactStability::area30To40Criterion, 0.030, false},
        CriterionCase{"GZ beyond 30 degrees just above, the largest GZ before",
                      [](double heel) { return heel == 20.0 ? 0.5 : (heel >= 30.0 ? 0.201 : 0.1); }, 1.0,
                      &IntactStability::maxGzBeyond30Criterion, 0.20, true},
        CriterionCase{"GZ beyond 30 degrees just below", [](double heel) { return heel == 20.0 ? 0.5 : 0.199; }, 1.0,
                      &IntactStability::maxGzBeyond30Criterion, 0.20, false},
        CriterionCase{"largest GZ at 25 degrees", rise(0.01, 25.0), 1.0, &IntactStability::angleOfMaxGzCriterion, 25.0,
                      true},
        CriterionCase{"largest GZ at 24.5 degrees", rise(0.01, 24.5), 1.0, &IntactStability::angleOfMaxGzCriterion,
                      25.0, false},
        CriterionCase{"initial GM just above", rise(0.01), 0.151, &IntactStability::initialGmCriterion, 0.15, true},
        CriterionCase{"initial GM just below", rise(0.01), 0.149, &IntactStability::initialGmCriterion, 0.15, false}));

} // namespace
} // namespace dravelin::check
