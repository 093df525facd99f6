// The free surface of the slack cargo tanks against the sum over the tanks
// of rho l b^3 / 12 / displacement, tank by tank.

#include "core/check/FreeSurface.h"
#include "core/numeric/ArithmeticError.h"

#include <gtest/gtest.h>

#include <ostream>

namespace dravelin::check {
namespace {

struct FreeSurfaceCase {
    double density;     // t/m3
    double blockLength; // m
    double innerBeam;   // m, all the tanks across together
    int tanksAcross;
    double displacement; // t
};

void PrintTo(const FreeSurfaceCase& c, std::ostream* os)
{
    *os << c.tanksAcross << " tanks across " << c.innerBeam << " m, " << c.blockLength << " m long";
}

class SlackCargoTanks : public ::testing::TestWithParam<FreeSurfaceCase> {};

TEST_P(SlackCargoTanks, AddUpTheSurfaceOfEachTank)
{
    const FreeSurfaceCase& c = GetParam();
    const double b = c.innerBeam / c.tanksAcross;
    double expected = 0.0;
    for (int tank = 0; tank < c.tanksAcross; ++tank)
        expected += c.density * c.blockLength * b * b * b / 12 / c.displacement;
    EXPECT_NEAR(freeSurfaceCorrection(c.density, c.blockLength, c.innerBeam, c.tanksAcross, c.displacement), expected,
                1e-13 * expected);
}

INSTANTIATE_TEST_SUITE_P(Tanks, SlackCargoTanks,
                         ::testing::Values(FreeSurfaceCase{1.0, 10.0, 6.0, 1, 180.0},
                                           FreeSurfaceCase{1.0, 10.0, 6.0, 3, 180.0},
                                           FreeSurfaceCase{0.87, 230.0, 50.0, 3, 250000.0},
                                           FreeSurfaceCase{1.025, 120.0, 38.0, 2, 90000.0},
                                           FreeSurfaceCase{0.87, 230.0, 50.0, 6, 250000.0}));

TEST(FreeSurface, OneTankOfTenBySixOfOneTonnePerCubicMetreAtOneHundredAndEightyTonnesIsOneMetre)
{
    EXPECT_DOUBLE_EQ(freeSurfaceCorrection(1.0, 10.0, 6.0, 1, 180.0), 1.0);
    EXPECT_DOUBLE_EQ(fluidMetacentricHeight(3.5, 1.0), 2.5);
}

TEST(FreeSurface, NoDisplacementIsADivisionByZero)
{
    EXPECT_THROW((void)freeSurfaceCorrection(1.0, 10.0, 6.0, 3, 0.0), ArithmeticError);
}

} // namespace
} // namespace dravelin::check
