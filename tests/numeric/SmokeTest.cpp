/*
 * Shows numbers as text and reads them back, in one short pass over NumberText and Variant.
 */
#include "numeric/NumberText.h"
#include "numeric/Variant.h"

#include <gtest/gtest.h>

using namespace dravelin;

TEST(NumberModelSmoke, ShowsAndReadsBack)
{
    NumberText en;
    EXPECT_EQ(en.format(CY::fromInteger(1000)), "1,000.00");
    EXPECT_EQ(en.toCY("1,000.00"), CY::fromInteger(1000));
    EXPECT_EQ(en.format(Double(0.3)), "0.30");
    EXPECT_EQ(en.toLong("2.5"), 2);
    // 0.3 - 1 is -0.7; CY counts ten-thousandths, hence -7000.
    EXPECT_EQ((Variant::real(0.3) - Variant(CY::fromInteger(1))).toCY(), CY::fromCount(-7000));
}
