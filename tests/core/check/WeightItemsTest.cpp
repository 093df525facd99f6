// KG by items by hand, and set beside the check's rough estimate, which it
// must equal when its topsides sit 10 m above the deck and the liquid at half
// the draft.

#include "core/check/WeightItems.h"
#include "core/check/Stability.h"
#include "core/numeric/ArithmeticError.h"

#include <gtest/gtest.h>

namespace dravelin::check {
namespace {

TEST(KgByItems, IsTheSumOfTheMomentsOverTheDisplacement)
{
    // Steel 1000 t at 0.55 * 20 = 11 m, topsides 500 t at 20 + 12 m, liquid 2000 t at 5 m.
    EXPECT_DOUBLE_EQ(kgByItems(1000.0, 500.0, 20.0, 12.0, 2000.0 * 5.0, 3500.0), 37000.0 / 3500.0);
}

TEST(KgByItems, WithTheLiquidAtHalfTheDraftIsTheRoughEstimate)
{
    const double steel = 30000.0, payload = 20000.0, liquid = 180000.0, depth = 31.0, draft = 19.5;
    const double displacement = steel + payload + liquid;
    EXPECT_NEAR(kgByItems(steel, payload, depth, 10.0, liquid * (draft / 2), displacement),
                estimatedKg(steel, payload, liquid, depth, draft, displacement), 1e-12);
}

TEST(KgByItems, NoDisplacementIsADivisionByZero)
{
    EXPECT_THROW((void)kgByItems(1000.0, 500.0, 20.0, 12.0, 0.0, 0.0), ArithmeticError);
}

} // namespace
} // namespace dravelin::check
