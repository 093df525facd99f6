// The one table of the check's quantities: every key it is looked up by
// names one row, and each row reads the figure it says it reads.

#include "core/check/CheckQuantities.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace dravelin::check {
namespace {

TEST(CheckQuantities, KeysAreUniqueAndEachRowIsAFigureOrAYesNo)
{
    // One set serves both loops, so a key may not recur within a table or between the two.
    std::set<std::string> keys;
    for (const CheckQuantity& q : checkQuantities()) {
        EXPECT_TRUE(keys.insert(q.key).second) << q.key;
        // Exactly one of the two must be true: a row is a figure, or it has a yes/no reader in
        // holds.
        EXPECT_NE(q.isFigure(), q.holds != nullptr) << q.key;
        // Compares addresses: the lookup must return the table's own row, which is why the loop
        // takes q by reference.
        EXPECT_EQ(findCheckQuantity(q.key), &q);
    }
    for (const SeaQuantity& q : seaQuantities()) {
        EXPECT_TRUE(keys.insert(q.key).second) << q.key;
        EXPECT_EQ(findSeaQuantity(q.key), &q);
    }
    EXPECT_EQ(findCheckQuantity("no such quantity"), nullptr);
    // "draft" is a key of the condition table, so the sea lookup must not find it.
    EXPECT_EQ(findSeaQuantity("draft"), nullptr);
}

TEST(CheckQuantities, TheFiguresAreTheTableWithoutItsYesNo)
{
    std::size_t figure = 0;
    for (const CheckQuantity& q : checkQuantities()) {
        if (!q.isFigure())
            continue;
        // Stops the test before the index below could run past a list that is too short.
        ASSERT_LT(figure, checkFigures().size());
        EXPECT_STREQ(checkFigures()[figure++].key, q.key);
    }
    // Catches figures left over at the end, which the loop alone would miss.
    EXPECT_EQ(figure, checkFigures().size());
}

TEST(CheckQuantities, EachRowReadsItsOwnFigureOfTheCondition)
{
    // Each figure gets a different number, so a row that reads another member or the other
    // condition fails.
    DesignCheckResult r;
    r.ballast.heave.draft = 7.5;
    r.loaded.heave.draft = 9.6;
    r.loaded.maxHeave3h = 6.3;
    r.ballast.raoAtNaturalFrequency = 1.48;
    r.loaded.heave.exceedsMaxDraft = true;
    r.sea.peakPeriod = 15.8;
    EXPECT_EQ(findCheckQuantity("draft")->value(conditionOf(r, Condition::Ballast)), 7.5);
    EXPECT_EQ(findCheckQuantity("draft")->value(conditionOf(r, Condition::Loaded)), 9.6);
    EXPECT_EQ(findCheckQuantity("max_heave_3h")->value(conditionOf(r, Condition::Loaded)), 6.3);
    EXPECT_EQ(findCheckQuantity("rao_at_natural_frequency")->value(conditionOf(r, Condition::Ballast)), 1.48);
    EXPECT_TRUE(findCheckQuantity("exceeds_max_draft")->holds(conditionOf(r, Condition::Loaded)));
    // Only the loaded flag was set, so the ballast one must still be false.
    EXPECT_FALSE(findCheckQuantity("exceeds_max_draft")->holds(conditionOf(r, Condition::Ballast)));
    EXPECT_EQ(findSeaQuantity("peak_period")->value(r.sea), 15.8);
}

} // namespace
} // namespace dravelin::check
