// The size of a study: the limit on combinations, and the exact count a
// refusal reports however far beyond any machine integer it is.

#include "cli/Study.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using dravelin::CY;
using dravelin::UInt128;
using dravelin::cli::InputRange;
using dravelin::cli::Study;
using dravelin::cli::StudyAxis;

StudyAxis axis(UInt128 count)
{
    return StudyAxis(InputRange(CY(), CY::fromInteger(1), count));
}

TEST(Study, CountsCombinationsUpToTheLimit)
{
    const StudyAxis one("500");
    EXPECT_EQ(Study::countDesigns(one, one, one), 1u);
    EXPECT_EQ(Study::countDesigns(axis(1000), axis(100), axis(100)), 10'000'000u);
    EXPECT_FALSE(Study::countDesigns(axis(1000), axis(100), axis(101)));
    EXPECT_FALSE(Study::countDesigns(one, axis(10'000'001), one));
    // Three factors of 2^64 would overflow 128 bits if multiplied blindly.
    const UInt128 huge = static_cast<UInt128>(1) << 64;
    EXPECT_FALSE(Study::countDesigns(axis(huge), axis(huge), axis(huge)));
}

TEST(Study, DesignCountTextIsExact)
{
    const StudyAxis one("500");
    EXPECT_EQ(dravelin::cli::designCountText(one, axis(10'000'001), one), "10000001");
    EXPECT_EQ(dravelin::cli::designCountText(axis(1'000'000'000), axis(1'000'000'000), one), "1000000000000000000");
    const UInt128 huge = static_cast<UInt128>(1) << 64;
    // (2^64)^3 = 2^192
    EXPECT_EQ(dravelin::cli::designCountText(axis(huge), axis(huge), axis(huge)),
              "6277101735386680763835789423207666416102355444464034512896");
}

} // namespace
