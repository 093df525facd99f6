// The motions as the check works them out for a design: by default the
// radiation damping in head seas, a ratio given the figures of that ratio,
// roll where the heading rolls the hull, and the points on the hull.

#include "core/check/CheckMotions.h"

#include "MotionDesigns.h"
#include "core/check/CheckCurves.h"
#include "core/check/CheckGrid.h"
#include "core/check/PitchCurves.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <optional>
#include <thread>
#include <vector>

namespace dravelin::check {
namespace {

using motions::kMotionDesigns;
using motions::MotionDesign;

// The check of the design (payload 20,000 t, Hs 10 m) with these motions.
DesignCheckResult checked(const MotionDesign& d, const MotionChoices& choices, double dampingRatio = 0.05)
{
    const NumberText numbers;
    const DesignInputs typed{d.capacity, "20000", "10"};
    const Design design = runLoadSequence(*findArrangementRow(d.variant), typed, numbers);
    CheckChoices c;
    c.motions = choices;
    const auto outcome = checkDesign(design, typed, numbers, dampingRatio, c);
    EXPECT_TRUE(outcome && outcome->result);
    return outcome && outcome->result ? *outcome->result : DesignCheckResult{};
}

MotionChoices at(double heading, bool radiationDamping = true)
{
    MotionChoices m;
    m.heading = heading;
    m.radiationDamping = radiationDamping;
    return m;
}

class CheckMotionsOfEveryDesign : public ::testing::TestWithParam<MotionDesign> {};

// The radiation damping is 0.2 to 0.34 of critical, far above 0.05: the
// heave RAO at the natural frequency and the significant heave fall.
TEST_P(CheckMotionsOfEveryDesign, TheRadiationDampingDampsHeaveAndPitchMoreThanTheOldRatio)
{
    const DesignCheckResult radiated = checked(GetParam(), at(180.0));
    const DesignCheckResult constant = checked(GetParam(), at(180.0, false));
    for (const auto& [damped, given] :
         {std::pair{&radiated.ballast, &constant.ballast}, std::pair{&radiated.loaded, &constant.loaded}}) {
        EXPECT_GT(damped->heaveDampingRatio, 0.1);
        EXPECT_LT(damped->raoAtNaturalFrequency, given->raoAtNaturalFrequency);
        EXPECT_LT(damped->significantHeave, given->significantHeave);
        EXPECT_NEAR(given->heaveDampingRatio, 0.05, 1e-12);
        EXPECT_NEAR(given->pitchDampingRatio, 0.05, 1e-12);
        EXPECT_EQ(damped->heave.naturalPeriod, given->heave.naturalPeriod);
    }
    EXPECT_FALSE(radiated.dampingRatio);
    EXPECT_EQ(constant.dampingRatio, 0.05);
}

// In head seas the waves have no slope across the hull: its roll is 0;
// in beam seas it rolls, and a hull that lolls has no roll at all.
TEST_P(CheckMotionsOfEveryDesign, RollIsNoneInHeadSeasAndFiguresInBeamSeas)
{
    const DesignCheckResult head = checked(GetParam(), at(180.0));
    const DesignCheckResult beam = checked(GetParam(), at(90.0));
    for (const auto& [h, b] : {std::pair{&head.ballast, &beam.ballast}, std::pair{&head.loaded, &beam.loaded}}) {
        if (!h->roll) {
            EXPECT_FALSE(h->significantRoll || b->significantRoll || h->rollNaturalPeriod);
            continue;
        }
        EXPECT_EQ(h->significantRoll, 0.0);
        EXPECT_EQ(h->maxRoll3h, 0.0);
        EXPECT_EQ(h->rollRaoPeak, 0.0);
        ASSERT_TRUE(b->significantRoll && b->rollRaoPeak && b->rollNaturalPeriod && b->maxRoll3h);
        EXPECT_GT(*b->significantRoll, 0.0);
        EXPECT_GT(*b->maxRoll3h, *b->significantRoll);
        EXPECT_EQ(h->rollNaturalPeriod, b->rollNaturalPeriod);
        const double gmFluid = h->gmFluid.value_or(h->gm);
        EXPECT_NEAR(*h->rollNaturalPeriod, 2 * std::numbers::pi * 0.4 * h->heave.beam / std::sqrt(9.81 * gmFluid),
                    1e-9 * *h->rollNaturalPeriod);
        // Beam seas leave no pitch moment on the box.
        EXPECT_EQ(b->significantPitch, 0.0);
    }
}

// The bow is always the first point, at (L/2, 0, D), then the engineer's;
// a point at midships on the centreline moves as heave.
TEST_P(CheckMotionsOfEveryDesign, TheBowComesFirstAndAPointAtMidshipsMovesAsHeave)
{
    MotionChoices m = at(180.0);
    m.points = {{"midships", 0.0, 0.0, 30.0}, {"riser", 0.0, 15.0, 30.0}};
    const DesignCheckResult r = checked(GetParam(), m);
    for (const ConditionCheck* c : {&r.ballast, &r.loaded}) {
        ASSERT_EQ(c->points.size(), 3U);
        EXPECT_EQ(c->points[0].point.name, "bow");
        EXPECT_EQ(c->points[0].point.x, c->heave.length / 2);
        EXPECT_EQ(c->points[0].point.y, 0.0);
        ASSERT_TRUE(c->points[0].response);
        EXPECT_GT(c->points[0].response->motion.significantAmplitude, c->significantHeave);
        ASSERT_TRUE(c->points[1].response);
        EXPECT_NEAR(c->points[1].response->motion.significantAmplitude, c->significantHeave,
                    1e-9 * c->significantHeave);
        EXPECT_EQ(c->points[1].response->freeboard, 30.0 - c->heave.draft);
        // Off the centreline a point needs the roll, which a lolling hull lacks.
        EXPECT_EQ(c->points[2].response.has_value(), c->roll.has_value());
        ASSERT_TRUE(c->motions);
        EXPECT_EQ(c->motions->heave.amplitude.size(), frequencyGrid().size());
    }
    EXPECT_EQ(r.motionChoices.points.size(), 2U);
}

INSTANTIATE_TEST_SUITE_P(Designs, CheckMotionsOfEveryDesign, ::testing::ValuesIn(kMotionDesigns));

// A ratio given at any heading but head seas: the heave and pitch figures
// are the motions', which at 180 degrees agree with the kernel's.
TEST(CheckMotions, AwayFromHeadSeasTheFiguresAreTheMotions)
{
    const DesignCheckResult head = checked(kMotionDesigns[4], at(180.0, false));
    const DesignCheckResult nearlyHead = checked(kMotionDesigns[4], at(179.999, false));
    for (const auto& [a, b] :
         {std::pair{&head.ballast, &nearlyHead.ballast}, std::pair{&head.loaded, &nearlyHead.loaded}}) {
        EXPECT_NEAR(b->significantHeave / a->significantHeave, 1.0, 1e-6);
        EXPECT_NEAR(b->raoAtNaturalFrequency / a->raoAtNaturalFrequency, 1.0, 1e-6);
        EXPECT_NEAR(b->significantPitch / a->significantPitch, 1.0, 1e-6);
        EXPECT_NEAR(b->pitchRaoAtNaturalFrequency / a->pitchRaoAtNaturalFrequency, 1.0, 1e-5);
        EXPECT_NEAR(b->maxPitch3h / a->maxPitch3h, 1.0, 1e-6);
    }
}

// The charts draw what the figures were made of: the radiation-damped RAO
// where the check took it, the check's own RAO at a ratio in head seas.
TEST(CheckMotions, TheCurvesAreThoseTheFiguresWereMadeOf)
{
    const MotionDesign d = kMotionDesigns[4];
    const NumberText numbers;
    const DesignInputs typed{d.capacity, "20000", "10"};
    const Design design = runLoadSequence(*findArrangementRow(d.variant), typed, numbers);
    for (const bool radiation : {true, false}) {
        SCOPED_TRACE(radiation);
        DesignCheckInputs in = designCheckInputs(design, typed, numbers).value();
        in.motions.radiationDamping = radiation;
        const DesignCheckOutcome outcome = runDesignCheck(in);
        ASSERT_TRUE(outcome.result);
        const DesignCheckResult& r = *outcome.result;
        // One sample exactly at the ballast natural frequency.
        const double wn = r.ballast.heave.naturalFrequency;
        const CheckCurves heave = checkCurves(in, r, wn, 1);
        ASSERT_EQ(heave.ballastRao.size(), 1U);
        EXPECT_NEAR(heave.ballastRao[0], r.ballast.raoAtNaturalFrequency, 1e-12 * r.ballast.raoAtNaturalFrequency);
        if (!radiation) {
            EXPECT_EQ(heave.ballastRao[0], heaveRao(r.ballast.heave, wn));
        }
        const double wn5 = r.loaded.pitch.naturalFrequency;
        const PitchCurves pitch = pitchCurves(in, r, wn5, 1);
        EXPECT_NEAR(pitch.loadedRao[0], r.loaded.pitchRaoAtNaturalFrequency,
                    1e-9 * r.loaded.pitchRaoAtNaturalFrequency);
    }
}

// What a check's motions are made of, to the bit: the complex motions of
// both conditions and the bow's figures.
struct MotionRecord {
    std::vector<std::complex<double>> heave, pitch, roll;
    double bowRelative = 0.0;
    double bowGreenWater = 0.0;

    explicit MotionRecord(const DesignCheckResult& r)
    {
        for (const ConditionCheck* c : {&r.ballast, &r.loaded}) {
            if (!c->motions)
                continue;
            heave.insert(heave.end(), c->motions->heave.motion.begin(), c->motions->heave.motion.end());
            pitch.insert(pitch.end(), c->motions->pitch.motion.begin(), c->motions->pitch.motion.end());
            roll.insert(roll.end(), c->motions->roll.motion.begin(), c->motions->roll.motion.end());
        }
        if (!r.ballast.points.empty() && r.ballast.points[0].response) {
            bowRelative = r.ballast.points[0].response->relative.significantAmplitude;
            bowGreenWater = r.ballast.points[0].response->greenWaterPerHour;
        }
    }

    bool operator==(const MotionRecord&) const = default;
};

// A thread fills the room of motions whose result has been let go and keeps
// a hull's phases and a point's wave for the next check: a result still
// held keeps its motions while the thread checks other designs, and a
// design checked again, after others or on a thread of its own, has the
// same doubles.
TEST(CheckMotions, AKeptResultKeepsItsMotionsAndEveryThreadGivesTheSameDoubles)
{
    const MotionDesign& first = kMotionDesigns[0];
    const MotionDesign& second = kMotionDesigns[8];
    for (const double heading : {180.0, 90.0, 135.0}) {
        SCOPED_TRACE(heading);
        const DesignCheckResult kept = checked(first, at(heading));
        const MotionRecord before(kept);
        ASSERT_FALSE(before.heave.empty());
        for (int i = 0; i < 3; ++i)
            (void)checked(second, at(heading));
        const DesignCheckResult other = checked(second, at(heading));
        EXPECT_EQ(MotionRecord(kept), before);
        EXPECT_FALSE(MotionRecord(other) == before);
        EXPECT_EQ(MotionRecord(checked(first, at(heading))), before);
        std::optional<MotionRecord> fresh;
        std::thread([&] { fresh.emplace(checked(first, at(heading))); }).join();
        ASSERT_TRUE(fresh);
        EXPECT_EQ(*fresh, before);
    }
}

// Off the grid the roll is formed as on it: at the grid's own points it is
// the roll the figures were summed from, 0 in head seas, none without roll.
TEST(CheckMotions, TheRollOffTheGridIsTheRollOnIt)
{
    const MotionDesign d = kMotionDesigns[2]; // Cubic 60, 500 kbbl: no roll in one condition
    const NumberText numbers;
    const DesignInputs typed{d.capacity, "20000", "10"};
    const Design design = runLoadSequence(*findArrangementRow(d.variant), typed, numbers);
    const std::vector<GridPoint>& grid = frequencyGrid();
    int conditionsWithoutRoll = 0;
    for (const double heading : {90.0, 180.0}) {
        SCOPED_TRACE(heading);
        DesignCheckInputs in = designCheckInputs(design, typed, numbers).value();
        in.motions.heading = heading;
        const DesignCheckOutcome outcome = runDesignCheck(in);
        ASSERT_TRUE(outcome.result);
        for (const ConditionCheck* c : {&outcome.result->ballast, &outcome.result->loaded}) {
            const MotionCondition condition = motionConditionOf(*c, in);
            ASSERT_TRUE(c->motions);
            if (!c->roll) {
                ++conditionsWithoutRoll;
                EXPECT_FALSE(raosAt(condition, waveHeading(heading), 0.5).roll);
                continue;
            }
            for (const std::size_t i : {std::size_t{4}, std::size_t{499}, std::size_t{1999}, grid.size() - 1}) {
                const std::optional<double> roll = raosAt(condition, waveHeading(heading), grid[i].w).roll;
                ASSERT_TRUE(roll);
                const double onGrid = c->motions->roll.amplitude.at(i);
                if (heading == 180.0)
                    EXPECT_EQ(*roll, 0.0);
                else
                    EXPECT_NEAR(*roll, onGrid, 1e-12 * onGrid) << "at " << grid[i].w << " rad/s";
            }
        }
    }
    EXPECT_EQ(conditionsWithoutRoll, 2);
}

} // namespace
} // namespace dravelin::check
