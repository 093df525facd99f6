// The size of a study: the limit on combinations, and the exact count a
// refusal reports however far beyond any machine integer it is.

#include "core/study/StudyGrid.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using dravelin::CY;
using dravelin::designCountText;
using dravelin::InputRange;
using dravelin::StudyAxis;
using dravelin::StudyGrid;
using dravelin::UInt128;

StudyAxis axis(UInt128 count)
{
    return StudyAxis(InputRange(CY(), CY::fromInteger(1), count));
}

TEST(StudyGrid, CountsCombinationsUpToTheLimit)
{
    const StudyAxis one("500");
    EXPECT_EQ(StudyGrid::countDesigns(one, one, one), 1u);
    EXPECT_EQ(StudyGrid::countDesigns(axis(1000), axis(100), axis(100)), 10'000'000u);
    EXPECT_FALSE(StudyGrid::countDesigns(axis(1000), axis(100), axis(101)));
    EXPECT_FALSE(StudyGrid::countDesigns(one, axis(10'000'001), one));
    // Three factors of 2^64 would overflow 128 bits if multiplied blindly.
    const UInt128 huge = static_cast<UInt128>(1) << 64;
    EXPECT_FALSE(StudyGrid::countDesigns(axis(huge), axis(huge), axis(huge)));
}

TEST(StudyGrid, DesignCountTextIsExact)
{
    const StudyAxis one("500");
    EXPECT_EQ(designCountText(one, axis(10'000'001), one), "10000001");
    EXPECT_EQ(designCountText(axis(1'000'000'000), axis(1'000'000'000), one), "1000000000000000000");
    const UInt128 huge = static_cast<UInt128>(1) << 64;
    // (2^64)^3 = 2^192
    EXPECT_EQ(designCountText(axis(huge), axis(huge), axis(huge)),
              "6277101735386680763835789423207666416102355444464034512896");
}

} // namespace
