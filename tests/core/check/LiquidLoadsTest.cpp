// Where the liquids stand, by hand on a box of L 100, B 30, D 20 with a 2 m
// double bottom, 2 m double sides and a 50 m cargo block: the double bottom
// holds 6000 m3, the wings 7200 m3 (centroid 11 m), the cargo tanks
// 50 * 26 * 18 = 23400 m3.

#include "core/check/LiquidLoads.h"
#include "core/check/CheckConstants.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

namespace dravelin::check {
namespace {

CargoTanks handBox()
{
    const double oil = 0.98 * 26.0 * 18.0 * 50.0;
    return cargoTanks(100.0, 30.0, 20.0, oil, 2.0, 2.0, 3);
}

struct Layer {
    TankGroup tanks;
    double volume;
    double centroid;
};

struct BallastCase {
    const char* what;
    double volume;             // m3
    std::vector<Layer> layers; // as filled
    double centroid;           // m, of all the water
    bool inCargoTanks;
};

void PrintTo(const BallastCase& c, std::ostream* os)
{
    *os << c.what << ", " << c.volume << " m3";
}

class BallastLayers : public ::testing::TestWithParam<BallastCase> {};

TEST_P(BallastLayers, FillTheDoubleBottomThenTheWingsThenTheCargoTanks)
{
    const BallastCase& c = GetParam();
    const LiquidLoad load = ballastLoad(100.0, 30.0, handBox(), c.volume);
    EXPECT_TRUE(load.fits);
    ASSERT_EQ(load.layers.size(), c.layers.size());
    double moment = 0.0;
    for (std::size_t i = 0; i < c.layers.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(load.layers[i].tanks, c.layers[i].tanks);
        EXPECT_NEAR(load.layers[i].volume, c.layers[i].volume, 1e-9);
        EXPECT_NEAR(load.layers[i].mass, kWaterDensity * c.layers[i].volume, 1e-9);
        EXPECT_NEAR(load.layers[i].centroid, c.layers[i].centroid, 1e-12);
        moment += kWaterDensity * c.layers[i].volume * c.layers[i].centroid;
    }
    EXPECT_NEAR(load.moment, moment, 1e-9 * moment);
    ASSERT_TRUE(load.centroid);
    EXPECT_NEAR(*load.centroid, c.centroid, 1e-12);
    EXPECT_EQ(load.inCargoTanks(), c.inCargoTanks);
}

INSTANTIATE_TEST_SUITE_P(
    HandBox, BallastLayers,
    ::testing::Values(
        BallastCase{"half the double bottom", 3000.0, {{TankGroup::DoubleBottom, 3000.0, 0.5}}, 0.5, false},
        BallastCase{"the double bottom full", 6000.0, {{TankGroup::DoubleBottom, 6000.0, 1.0}}, 1.0, false},
        BallastCase{"5 m up the wings",
                    8000.0,
                    {{TankGroup::DoubleBottom, 6000.0, 1.0}, {TankGroup::WingTanks, 2000.0, 4.5}},
                    15000.0 / 8000.0,
                    false},
        BallastCase{"1 m in the cargo tanks",
                    14500.0,
                    {{TankGroup::DoubleBottom, 6000.0, 1.0},
                     {TankGroup::WingTanks, 7200.0, 11.0},
                     {TankGroup::CargoTanks, 1300.0, 2.5}},
                    (6000.0 + 7200.0 * 11.0 + 1300.0 * 2.5) / 14500.0,
                    true}));

TEST(BallastLoad, NoWaterHasNoCentroid)
{
    const LiquidLoad load = ballastLoad(100.0, 30.0, handBox(), 0.0);
    EXPECT_TRUE(load.fits);
    EXPECT_TRUE(load.layers.empty());
    EXPECT_FALSE(load.centroid);
    EXPECT_EQ(load.moment, 0.0);
}

TEST(BallastLoad, WaterBeyondEveryTankDoesNotFit)
{
    EXPECT_FALSE(ballastLoad(100.0, 30.0, handBox(), 40000.0).fits);
    EXPECT_TRUE(ballastLoad(100.0, 30.0, handBox(), 36600.0).fits);
    // Without a cargo block, what the double bottom and wings leave over has no room.
    const CargoTanks noCargo = cargoTanks(100.0, 30.0, 20.0, 0.0, 2.0, 2.0, 3);
    EXPECT_FALSE(ballastLoad(100.0, 30.0, noCargo, 14500.0).fits);
    EXPECT_TRUE(ballastLoad(100.0, 30.0, noCargo, 13200.0).fits);
}

TEST(OilLoad, StandsAtTheMiddleOfItsNinetyEightPercentLayer)
{
    const double oil = 0.98 * 26.0 * 18.0 * 50.0;
    const LiquidLoad load = oilLoad(handBox(), oil);
    EXPECT_TRUE(load.fits);
    ASSERT_EQ(load.layers.size(), 1u);
    EXPECT_EQ(load.layers[0].tanks, TankGroup::CargoTanks);
    EXPECT_DOUBLE_EQ(load.layers[0].centroid, 2.0 + 0.49 * 18.0);
    EXPECT_DOUBLE_EQ(load.layers[0].mass, oil * kOilDensity);
    ASSERT_TRUE(load.centroid);
    EXPECT_DOUBLE_EQ(*load.centroid, 10.82);
    EXPECT_TRUE(load.inCargoTanks());
}

TEST(OilLoad, OilForALongerBlockThanTheHullDoesNotFit)
{
    const double oil = 0.98 * 26.0 * 18.0 * 120.0;
    const CargoTanks tanks = cargoTanks(100.0, 30.0, 20.0, oil, 2.0, 2.0, 3);
    EXPECT_FALSE(oilLoad(tanks, oil).fits);
}

} // namespace
} // namespace dravelin::check
