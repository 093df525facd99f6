// The double hull and the cargo block of the box, worked by hand: MARPOL's
// double bottom at its bounds, a cargo block of a round length, a block
// longer than the hull and a double hull that fills the section.

#include "core/check/CargoTanks.h"

#include <gtest/gtest.h>

#include <ostream>

namespace dravelin::check {
namespace {

struct DoubleBottomCase {
    double beam;
    double expected; // m
};

void PrintTo(const DoubleBottomCase& c, std::ostream* os)
{
    *os << "B " << c.beam << " m";
}

class RuleDoubleBottom : public ::testing::TestWithParam<DoubleBottomCase> {};

TEST_P(RuleDoubleBottom, IsBeamOverFifteenBetweenOneAndTwoMetres)
{
    EXPECT_DOUBLE_EQ(ruleDoubleBottom(GetParam().beam), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Beams, RuleDoubleBottom,
                         ::testing::Values(DoubleBottomCase{10.0, 1.0}, DoubleBottomCase{15.0, 1.0},
                                           DoubleBottomCase{22.5, 1.5}, DoubleBottomCase{30.0, 2.0},
                                           DoubleBottomCase{60.0, 2.0}));

TEST(CargoTanks, BlockIsAsLongAsTheOilNeedsAtNinetyEightPercent)
{
    // B 60, D 30, h 2, w 2: the tanks are 56 m across and 28 m deep; oil for
    // 200 m of them at 98 % is 0.98 * 56 * 28 * 200 m3.
    const double oil = 0.98 * 56.0 * 28.0 * 200.0;
    const CargoTanks tanks = cargoTanks(300.0, 60.0, 30.0, oil, 2.0, 2.0, 3);
    EXPECT_DOUBLE_EQ(tanks.innerBeam, 56.0);
    EXPECT_DOUBLE_EQ(tanks.cargoDepth, 28.0);
    ASSERT_TRUE(tanks.cargoBlockLength);
    EXPECT_NEAR(*tanks.cargoBlockLength, 200.0, 1e-9);
    EXPECT_NEAR(*tanks.cargoBlockFraction, 200.0 / 300.0, 1e-12);
    EXPECT_EQ(tanks.tanksAcross, 3);
    EXPECT_TRUE(tanks.oilFits());
}

TEST(CargoTanks, OilOfMoreThanTheHullHoldsDoesNotFit)
{
    const double oil = 0.98 * 56.0 * 28.0 * 330.0;
    const CargoTanks tanks = cargoTanks(300.0, 60.0, 30.0, oil, 2.0, 2.0, 3);
    ASSERT_TRUE(tanks.cargoBlockFraction);
    EXPECT_NEAR(*tanks.cargoBlockFraction, 1.1, 1e-12);
    EXPECT_FALSE(tanks.oilFits());
}

TEST(CargoTanks, DoubleHullThatFillsTheSectionLeavesNoCargoBlock)
{
    const CargoTanks narrow = cargoTanks(100.0, 4.0, 20.0, 1000.0, 2.0, 2.0, 3);
    EXPECT_FALSE(narrow.cargoBlockLength);
    EXPECT_FALSE(narrow.oilFits());
    const CargoTanks shallow = cargoTanks(100.0, 30.0, 2.0, 1000.0, 2.0, 2.0, 3);
    EXPECT_FALSE(shallow.cargoBlockFraction);
    EXPECT_FALSE(shallow.oilFits());
}

} // namespace
} // namespace dravelin::check
