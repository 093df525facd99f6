// The design check's intact stability: each condition's curve is that of its
// own draft, KG and free surface, the tanks are MARPOL's, and liquids without
// room in the tanks leave that condition without intact figures while the
// rest of the check stands.

#include "core/check/CheckConstants.h"
#include "core/check/DesignCheck.h"
#include "core/check/GzCurve.h"
#include "core/check/IntactStabilityCriteria.h"
#include "core/check/Stability.h"
#include "core/hull/ArrangementRow.h"
#include "core/hull/LoadSequence.h"
#include "core/numeric/NumberText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <ostream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace dravelin::check {
namespace {

struct DesignCase {
    int variant;
    const char* capacity;
    const char* payload;
    const char* waveHeight;
};

void PrintTo(const DesignCase& c, std::ostream* os)
{
    *os << "variant " << c.variant << ", " << c.capacity << " kbbl, " << c.payload << " t, Hs " << c.waveHeight;
}

DesignCheckInputs inputsOf(const DesignCase& c)
{
    const NumberText numbers;
    const DesignInputs typed{c.capacity, c.payload, c.waveHeight};
    const Design design = runLoadSequence(*findArrangementRow(c.variant), typed, numbers);
    EXPECT_TRUE(design.complete());
    return designCheckInputs(design, typed, numbers).value_or(DesignCheckInputs{});
}

DesignCheckResult resultOf(const DesignCheckInputs& in)
{
    const DesignCheckOutcome outcome = runDesignCheck(in);
    if (outcome.error)
        ADD_FAILURE() << outcome.error->what() << " at " << outcome.error->at();
    return outcome.result.value_or(DesignCheckResult{});
}

bool hasNote(const DesignCheckResult& r, const std::string& note)
{
    return std::find(r.hullNotes.begin(), r.hullNotes.end(), note) != r.hullNotes.end();
}

class CheckedDesign : public ::testing::TestWithParam<DesignCase> {};

TEST_P(CheckedDesign, TanksAreMarpolsAndTheOilsBlock)
{
    const DesignCheckInputs in = inputsOf(GetParam());
    const DesignCheckResult r = resultOf(in);
    const double h = std::clamp(in.beam / 15, 1.0, 2.0);
    EXPECT_DOUBLE_EQ(r.tanks.doubleBottom, h);
    EXPECT_EQ(r.tanks.doubleSide, 2.0);
    EXPECT_EQ(r.tanks.tanksAcross, 3);
    EXPECT_EQ(r.topsidesVcg, 12.0);
    const double oil = in.capacity * 1000 * kBarrelVolume;
    ASSERT_TRUE(r.tanks.cargoBlockFraction);
    EXPECT_NEAR(*r.tanks.cargoBlockFraction * in.length * 0.98 * (in.beam - 4) * (in.mouldedDepth - h), oil,
                1e-12 * oil);
}

TEST_P(CheckedDesign, EachCurveIsThatOfItsConditionsDraftKgAndFreeSurface)
{
    const DesignCheckInputs in = inputsOf(GetParam());
    const DesignCheckResult r = resultOf(in);
    for (const ConditionCheck* c : {&r.ballast, &r.loaded}) {
        SCOPED_TRACE(c == &r.ballast ? "ballast" : "loaded");
        ASSERT_TRUE(c->gmFluid && c->freeSurfaceCorrection && c->gzCurve && c->intact);
        EXPECT_EQ(*c->gmFluid, c->gm - *c->freeSurfaceCorrection);
        const auto curve = gzCurve(in.beam, in.mouldedDepth, c->heave.draft, c->kg, *c->freeSurfaceCorrection);
        ASSERT_TRUE(curve);
        ASSERT_EQ(c->gzCurve->size(), curve->size());
        for (std::size_t i = 0; i < curve->size(); ++i)
            EXPECT_EQ((*c->gzCurve)[i].gz, (*curve)[i].gz) << "at " << (*curve)[i].heel << " degrees";
        const IntactStability s = intactStability(*curve, *c->gmFluid);
        EXPECT_EQ(c->intact->area0To30, s.area0To30);
        EXPECT_EQ(c->intact->maxGz, s.maxGz);
        EXPECT_EQ(c->intact->criteriaMet, s.criteriaMet);
        EXPECT_EQ(c->intact->initialGmCriterion.value, *c->gmFluid);
    }
}

TEST_P(CheckedDesign, OilStandsSlackInThreeTanksAcross)
{
    const DesignCheckInputs in = inputsOf(GetParam());
    const DesignCheckResult r = resultOf(in);
    const double h = r.tanks.doubleBottom;
    ASSERT_TRUE(r.loaded.liquidCentroid && r.loaded.freeSurfaceCorrection);
    EXPECT_NEAR(*r.loaded.liquidCentroid, h + 0.49 * (in.mouldedDepth - h), 1e-12);
    // Three tanks of a third of the inner beam each, the length of the block.
    const double blockLength = *r.tanks.cargoBlockFraction * in.length;
    const double breadth = (in.beam - 4) / 3;
    const double expected =
        3 * kOilDensity * blockLength * breadth * breadth * breadth / 12 / r.loaded.heave.displacement;
    EXPECT_NEAR(*r.loaded.freeSurfaceCorrection, expected, 1e-12 * expected);
}

// Designs whose oil and ballast both have room, with freeboard in both conditions.
INSTANTIATE_TEST_SUITE_P(Designs, CheckedDesign,
                         ::testing::Values(DesignCase{40, "500", "900", "10"}, DesignCase{50, "1300", "20000", "6"},
                                           DesignCase{60, "2000", "5000", "14"}));

TEST(IntactStabilityCheck, AGivenKgDrawsTheCurve)
{
    DesignCheckInputs in = inputsOf({50, "1300", "20000", "6"});
    in.kg = 20.0;
    const DesignCheckResult r = resultOf(in);
    EXPECT_EQ(r.loaded.kg, 20.0);
    EXPECT_FALSE(r.loaded.kgEstimated);
    ASSERT_TRUE(r.loaded.gzCurve && r.loaded.freeSurfaceCorrection);
    EXPECT_EQ(r.loaded.gzCurve->back().gz, rightingLever(in.beam, in.mouldedDepth, r.loaded.heave.draft, 20.0,
                                                         *r.loaded.freeSurfaceCorrection, 90.0));
}

TEST(IntactStabilityCheck, OilThatDoesNotFitLeavesOnlyTheLoadedIntactFiguresOut)
{
    // 10 kbbl on the small hull of arrangement 60: the block would be half as long again as the hull.
    const DesignCheckInputs in = inputsOf({60, "10", "0", "1"});
    const DesignCheckResult r = resultOf(in);
    EXPECT_FALSE(r.loaded.freeSurfaceCorrection);
    EXPECT_FALSE(r.loaded.gmFluid);
    EXPECT_FALSE(r.loaded.liquidCentroid);
    EXPECT_FALSE(r.loaded.gzCurve);
    EXPECT_FALSE(r.loaded.intact);
    // The rest stands: the liquids taken at half the draft, the pitch, the ballast condition's curve.
    const double oil = in.capacity * 1000 * kBarrelVolume * kOilDensity;
    EXPECT_EQ(r.loaded.kg, estimatedKg(in.steelWeight, in.payload, oil, in.mouldedDepth, r.loaded.heave.draft,
                                       r.loaded.heave.displacement));
    EXPECT_GT(r.loaded.pitchNaturalPeriod, 0.0);
    EXPECT_TRUE(r.loaded.rollPeriod);
    EXPECT_TRUE(r.ballast.gzCurve);
    EXPECT_TRUE(hasNote(r, "The oil does not fit the double-hulled box: the cargo tanks would need 1.50 of the "
                           "length, so the loaded condition has no intact stability figures."));
}

TEST(IntactStabilityCheck, BallastBeyondEveryTankLeavesOnlyTheBallastIntactFiguresOut)
{
    DesignCheckInputs in = inputsOf({40, "500", "900", "10"});
    in.ballastCapacity = in.length * in.beam * in.mouldedDepth;
    const DesignCheckResult r = resultOf(in);
    EXPECT_FALSE(r.ballast.gmFluid);
    EXPECT_FALSE(r.ballast.gzCurve);
    EXPECT_TRUE(r.loaded.gzCurve);
    EXPECT_TRUE(std::any_of(r.hullNotes.begin(), r.hullNotes.end(), [](const std::string& note) {
        return note.find("does not fit the double bottom, the wing tanks and the cargo tanks, so the ballast "
                         "condition has no intact stability figures.") != std::string::npos;
    }));
}

TEST(IntactStabilityCheck, ACrowdedCargoBlockIsNotedAndADeckAwashHasNoCurve)
{
    // Arrangement 60 with 100 kbbl and 20,000 t of topsides: the block takes 0.88 of the
    // length, and both conditions float with the deck awash.
    const DesignCheckResult r = resultOf(inputsOf({60, "100", "20000", "6"}));
    EXPECT_TRUE(hasNote(r, "With a cargo block fraction of 0.88, the cargo tanks need 0.88 of the length, leaving "
                           "0.12 for the machinery, the peaks and the turret."));
    for (const ConditionCheck* c : {&r.ballast, &r.loaded}) {
        EXPECT_LE(c->heave.freeboard, 0.0);
        EXPECT_TRUE(c->gmFluid);
        EXPECT_FALSE(c->gzCurve);
        EXPECT_FALSE(c->intact);
    }
}

// The tanks' options, each against the figure it moves: the free surface
// falls with the square of the tanks across, a KG given for one condition is
// that condition's alone, the topsides' centre moves KG by its moment, and a
// given double hull is the one the oil stands in.
TEST(IntactStabilityCheck, TanksAcrossDivideTheFreeSurfaceByTheirSquare)
{
    const DesignCheckInputs base = inputsOf({50, "1300", "20000", "6"});
    for (const int across : {1, 2, 3, 5, 12}) {
        SCOPED_TRACE(across);
        DesignCheckInputs in = base;
        in.tanksAcross = across;
        const DesignCheckResult r = resultOf(in);
        EXPECT_EQ(r.tanks.tanksAcross, across);
        ASSERT_TRUE(r.tanks.cargoBlockLength && r.loaded.freeSurfaceCorrection && r.loaded.gmFluid);
        const double b = in.beam - 2 * 2.0;
        const double expected = kOilDensity * *r.tanks.cargoBlockLength * b * b * b /
                                (12.0 * across * across * r.loaded.heave.displacement);
        EXPECT_NEAR(*r.loaded.freeSurfaceCorrection, expected, 1e-12 * expected);
        EXPECT_EQ(*r.loaded.gmFluid, r.loaded.gm - *r.loaded.freeSurfaceCorrection);
    }
}

TEST(IntactStabilityCheck, AKgGivenForOneConditionIsThatConditionsAlone)
{
    const DesignCheckInputs base = inputsOf({50, "1300", "20000", "6"});
    const DesignCheckResult estimated = resultOf(base);
    struct Case {
        std::optional<double> kg, kgBallast, kgLoaded;
        double ballast, loaded; // the KG each condition takes; 0: its estimate
    };
    const Case cases[] = {
        {std::nullopt, std::nullopt, 17.0, 0.0, 17.0},
        {std::nullopt, 13.0, std::nullopt, 13.0, 0.0},
        {15.0, 13.0, std::nullopt, 13.0, 15.0},
        {15.0, std::nullopt, 21.0, 15.0, 21.0},
        {15.0, 11.0, 21.0, 11.0, 21.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.ballast) + " / " + std::to_string(c.loaded));
        DesignCheckInputs in = base;
        in.kg = c.kg;
        in.kgBallast = c.kgBallast;
        in.kgLoaded = c.kgLoaded;
        const DesignCheckResult r = resultOf(in);
        for (const auto& [condition, wanted, estimate] : {std::tuple{&r.ballast, c.ballast, &estimated.ballast},
                                                          std::tuple{&r.loaded, c.loaded, &estimated.loaded}}) {
            if (wanted == 0.0) {
                EXPECT_EQ(condition->kg, estimate->kg);
                EXPECT_TRUE(condition->kgEstimated);
            } else {
                EXPECT_EQ(condition->kg, wanted);
                EXPECT_FALSE(condition->kgEstimated);
                // GM = T/2 + B^2/(12 T) - KG, with the KG given.
                EXPECT_NEAR(condition->gm, estimate->gm + estimate->kg - wanted, 1e-9);
            }
        }
    }
}

TEST(IntactStabilityCheck, AGivenFreeSurfaceStandsForBothConditions)
{
    for (const double given : {0.0, 0.35, 2.0}) {
        SCOPED_TRACE(given);
        DesignCheckInputs in = inputsOf({50, "1300", "20000", "6"});
        in.freeSurface = given;
        const DesignCheckResult r = resultOf(in);
        for (const ConditionCheck* c : {&r.ballast, &r.loaded}) {
            ASSERT_TRUE(c->freeSurfaceCorrection && c->gmFluid && c->gzCurve);
            EXPECT_EQ(*c->freeSurfaceCorrection, given);
            EXPECT_EQ(*c->gmFluid, c->gm - given);
            // Upright heel of 90 degrees: GZ = (z_B - KG) - FSC, so the given FSC is in the curve too.
            EXPECT_EQ(c->gzCurve->back().gz,
                      rightingLever(in.beam, in.mouldedDepth, c->heave.draft, c->kg, given, 90.0));
        }
    }
}

TEST(IntactStabilityCheck, TheTopsidesCentreMovesKgByThePayloadsMoment)
{
    const DesignCheckInputs base = inputsOf({50, "1300", "20000", "6"});
    const DesignCheckResult atTwelve = resultOf(base);
    for (const double z : {0.0, 4.0, 25.0}) {
        SCOPED_TRACE(z);
        DesignCheckInputs in = base;
        in.topsidesVcg = z;
        const DesignCheckResult r = resultOf(in);
        EXPECT_EQ(r.topsidesVcg, z);
        for (const auto& [c, twelve] :
             {std::pair{&r.ballast, &atTwelve.ballast}, std::pair{&r.loaded, &atTwelve.loaded}})
            EXPECT_NEAR(c->kg - twelve->kg, in.payload * (z - 12.0) / c->heave.displacement, 1e-9);
    }
}

TEST(IntactStabilityCheck, AGivenDoubleHullHoldsTheOil)
{
    const DesignCheckInputs base = inputsOf({50, "1300", "20000", "6"});
    struct Case {
        double doubleBottom, doubleSide;
    };
    for (const Case& c : {Case{1.0, 2.0}, Case{3.0, 2.0}, Case{2.0, 1.0}, Case{2.5, 3.5}}) {
        SCOPED_TRACE(std::to_string(c.doubleBottom) + " by " + std::to_string(c.doubleSide));
        DesignCheckInputs in = base;
        in.doubleBottom = c.doubleBottom;
        in.doubleSide = c.doubleSide;
        const DesignCheckResult r = resultOf(in);
        EXPECT_EQ(r.tanks.doubleBottom, c.doubleBottom);
        EXPECT_EQ(r.tanks.doubleSide, c.doubleSide);
        const double h = c.doubleBottom;
        const double oil = in.capacity * 1000 * kBarrelVolume;
        ASSERT_TRUE(r.tanks.cargoBlockFraction && r.loaded.liquidCentroid);
        EXPECT_NEAR(*r.tanks.cargoBlockFraction * in.length * 0.98 * (in.beam - 2 * c.doubleSide) *
                        (in.mouldedDepth - h),
                    oil, 1e-12 * oil);
        EXPECT_NEAR(*r.loaded.liquidCentroid, h + 0.49 * (in.mouldedDepth - h), 1e-12);
    }
}

TEST(IntactStabilityCheck, TheChoicesOfInputsAreThoseTheyWereMadeWith)
{
    CheckChoices made;
    made.peakPeriod = 12.0;
    made.peakedness = 3.3;
    made.heaveLimit = 2.0;
    made.years = 50.0;
    made.kg = 15.0;
    made.kgBallast = 12.0;
    made.kgLoaded = 18.0;
    made.doubleBottom = 2.5;
    made.doubleSide = 3.0;
    made.tanksAcross = 6;
    made.topsidesVcg = 9.0;
    made.freeSurface = 0.4;
    made.notes = false;
    DesignCheckInputs in;
    applyCheckChoices(in, made);
    DesignCheckInputs again;
    applyCheckChoices(again, checkChoicesOf(in));
    EXPECT_EQ(again.peakPeriod, made.peakPeriod);
    EXPECT_EQ(again.peakedness, made.peakedness);
    EXPECT_EQ(again.site.heaveLimit, made.heaveLimit);
    EXPECT_EQ(again.site.years, made.years);
    EXPECT_EQ(again.kg, made.kg);
    EXPECT_EQ(again.kgBallast, made.kgBallast);
    EXPECT_EQ(again.kgLoaded, made.kgLoaded);
    EXPECT_EQ(again.doubleBottom, made.doubleBottom);
    EXPECT_EQ(again.doubleSide, made.doubleSide);
    EXPECT_EQ(again.tanksAcross, made.tanksAcross);
    EXPECT_EQ(again.topsidesVcg, made.topsidesVcg);
    EXPECT_EQ(again.freeSurface, made.freeSurface);
    EXPECT_EQ(again.notes, made.notes);
}

} // namespace
} // namespace dravelin::check
