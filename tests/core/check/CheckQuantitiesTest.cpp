// The one table of the check's quantities: every key it is looked up by
// names one row, and each row reads the figure it says it reads.

#include "core/check/CheckQuantities.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>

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

TEST(CheckQuantities, StabilityKeysStandApartFromTheConditionsOthers)
{
    std::set<std::string> keys;
    for (const CheckQuantity& q : checkQuantities())
        keys.insert(q.key);
    for (const CheckQuantity& q : stabilityQuantities()) {
        // A study names both check_<condition>_<key>: a key met twice would be two columns of one name.
        EXPECT_TRUE(keys.insert(q.key).second) << q.key;
        EXPECT_NE(q.isFigure(), q.holds != nullptr) << q.key;
        EXPECT_EQ(findStabilityQuantity(q.key), &q);
    }
    // The JSON writes these three beside the condition's keys, the rest in its "stability" object.
    for (const char* flat : {"free_surface_correction", "gm_fluid", "liquid_centroid"})
        EXPECT_FALSE(findStabilityQuantity(flat)->nestedInJson) << flat;
    for (const char* nested : {"max_gz", "area_30_40", "criteria_met", "initial_gm_margin"})
        EXPECT_TRUE(findStabilityQuantity(nested)->nestedInJson) << nested;
    EXPECT_EQ(findStabilityQuantity("draft"), nullptr);
    EXPECT_NE(findTanksQuantity("cargo_block_fraction"), nullptr);
    EXPECT_EQ(findTanksQuantity("gm_fluid"), nullptr);
}

TEST(CheckQuantities, TheStabilityRowsReadTheCurvesFiguresAndEachCriterionsMargin)
{
    DesignCheckResult r;
    r.loaded.freeSurfaceCorrection = 0.58;
    r.loaded.gmFluid = 2.42;
    r.loaded.liquidCentroid = 15.5;
    IntactStability s;
    s.maxGz = 2.37;
    s.angleOfMaxGz = 36.5;
    s.angleOfVanishingStability = 60.7;
    s.area0To30 = 0.455;
    s.area0To40Criterion = {0.08, 0.09, false};
    s.area30To40Criterion = {0.4, 0.03, true};
    s.initialGmCriterion = {2.42, 0.15, true};
    s.angleOfMaxGzCriterion = {36.5, 25.0, true};
    s.criteriaMet = false;
    r.loaded.intact = s;
    const ConditionCheck& loaded = conditionOf(r, Condition::Loaded);
    const struct {
        const char* key;
        std::optional<double> value;
    } cases[] = {
        {"free_surface_correction", 0.58},
        {"gm_fluid", 2.42},
        {"liquid_centroid", 15.5},
        {"max_gz", 2.37},
        {"angle_of_max_gz", 36.5},
        {"angle_of_vanishing_stability", 60.7},
        {"area_0_30", 0.455},
        {"area_0_40_margin", 0.08 - 0.09},
        {"area_30_40_margin", 0.4 - 0.03},
        {"initial_gm_margin", 2.42 - 0.15},
        {"angle_of_max_gz_margin", 11.5},
    };
    for (const auto& c : cases)
        EXPECT_EQ(findStabilityQuantity(c.key)->value(loaded), c.value) << c.key;
    const CheckQuantity& met = *findStabilityQuantity("criteria_met");
    EXPECT_TRUE(met.isKnown(loaded));
    EXPECT_FALSE(met.holds(loaded));
    r.loaded.intact->criteriaMet = true;
    EXPECT_TRUE(met.holds(loaded));

    // A condition without a curve has none of the curve's figures, and no
    // yes or no for its criteria either.
    const ConditionCheck& ballast = conditionOf(r, Condition::Ballast);
    for (const CheckQuantity& q : stabilityQuantities()) {
        if (q.isFigure())
            EXPECT_FALSE(q.value(ballast)) << q.key;
        else
            EXPECT_FALSE(q.isKnown(ballast)) << q.key;
    }
    r.loaded.intact->angleOfVanishingStability.reset();
    EXPECT_FALSE(findStabilityQuantity("angle_of_vanishing_stability")->value(loaded));
}

TEST(CheckQuantities, TheTanksRowsReadTheValuesInForce)
{
    DesignCheckResult r;
    r.tanks.doubleBottom = 2.5;
    r.tanks.doubleSide = 3.0;
    r.tanks.tanksAcross = 5;
    r.topsidesVcg = 9.0;
    EXPECT_FALSE(findTanksQuantity("cargo_block_fraction")->value(r)); // no room: no block
    r.tanks.cargoBlockFraction = 0.82;
    EXPECT_EQ(findTanksQuantity("double_bottom")->value(r), 2.5);
    EXPECT_EQ(findTanksQuantity("double_side")->value(r), 3.0);
    EXPECT_EQ(findTanksQuantity("tanks_across")->value(r), 5.0);
    EXPECT_EQ(findTanksQuantity("topsides_vcg")->value(r), 9.0);
    EXPECT_EQ(findTanksQuantity("cargo_block_fraction")->value(r), 0.82);
}

TEST(CheckQuantities, EveryFigureEndsWithTheStabilityTheTanksAndTheMotions)
{
    // What came first keeps its place: the sea, the conditions, the hull
    // girder and the heave-only site's five, then each condition's
    // stability and the tanks, then each condition's motions (rows of the
    // condition's table that came later, from heave_damping_ratio to
    // pitch_rao_peak_period) and the site's figures of the motions.
    const std::vector<CheckFigure>& all = everyCheckFigure();
    const std::size_t heaveSite = 5;
    const std::size_t motionSite = siteQuantities().size() - heaveSite;
    const std::size_t motionRows = 9;
    const std::size_t before = seaQuantities().size() + 2 * (checkQuantities().size() - motionRows) +
                               strengthQuantities().size() + 2 * heaveSite;
    ASSERT_EQ(all.size(),
              before + 2 * stabilityQuantities().size() + tanksQuantities().size() + 2 * motionRows + 2 * motionSite);
    EXPECT_EQ(siteQuantities()[heaveSite - 1].key, std::string_view("worst_tp"));
    for (std::size_t i = 0; i < before; ++i) {
        EXPECT_NE(all[i].part, CheckPart::Stability);
        EXPECT_NE(all[i].part, CheckPart::Tanks);
    }
    EXPECT_EQ(all[before], (CheckFigure{CheckPart::Stability, Condition::Ballast, 0}));
    EXPECT_EQ(all[before + stabilityQuantities().size()], (CheckFigure{CheckPart::Stability, Condition::Loaded, 0}));
    const std::size_t tanksEnd = before + 2 * stabilityQuantities().size() + tanksQuantities().size();
    EXPECT_EQ(all[tanksEnd - 1].part, CheckPart::Tanks);
    EXPECT_EQ(all[tanksEnd].key(), "heave_damping_ratio");
    EXPECT_EQ(all[tanksEnd].condition, Condition::Ballast);
    EXPECT_EQ(all[tanksEnd + motionRows].condition, Condition::Loaded);
    EXPECT_EQ(all[tanksEnd + 2 * motionRows - 1].key(), "pitch_rao_peak_period");
    EXPECT_EQ(all[tanksEnd + 2 * motionRows], (CheckFigure{CheckPart::Site, Condition::Ballast, heaveSite}));
    EXPECT_EQ(all.back(), (CheckFigure{CheckPart::Site, Condition::Loaded, siteQuantities().size() - 1}));
    // Each is found again by its part, condition and key.
    for (const CheckFigure& figure : all)
        EXPECT_EQ(findCheckFigure(figure.part, figure.condition, figure.key()), figure) << figure.key();
    EXPECT_FALSE(findCheckFigure(CheckPart::Stability, std::nullopt, "max_gz"));
    EXPECT_FALSE(findCheckFigure(CheckPart::Tanks, Condition::Loaded, "double_side"));
}

} // namespace
} // namespace dravelin::check
