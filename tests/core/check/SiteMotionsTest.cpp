// The site with the motions: synthetic RAOs whose statistics are the sea's
// own scaled, the heave-only site reproduced bit for bit by one heading of
// share 1 without further limits, each limit's share against a sum by hand
// on a small diagram, the headings' weighting, the notes' figures at the
// shipped site and the errors.
#include "core/check/CheckGrid.h"
#include "core/check/CheckNumberText.h"
#include "core/check/CheckQuantities.h"
#include "core/check/ComplexResponse.h"
#include "core/check/DesignCheck.h"
#include "core/check/PitchResponse.h"
#include "core/check/ResponseStatistics.h"
#include "core/check/SeaOnGrid.h"
#include "core/check/SiteCheck.h"
#include "core/check/SiteNotes.h"
#include "core/sea/ScatterDiagram.h"
#include "core/sea/SeaState.h"

#include "MotionDesigns.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <string_view>
#include <vector>

namespace dravelin::check {
namespace {

constexpr double kSecondsPerYear = 365.25 * 86400.0;
constexpr SiteConditionKind kKinds[] = {SiteConditionKind::Ballast, SiteConditionKind::Loaded};

ScatterDiagram scatterOf(const std::string& text)
{
    ScatterOutcome outcome = readScatterDiagram(text);
    EXPECT_TRUE(outcome.diagram) << (outcome.error ? outcome.error->message : "");
    return outcome.diagram.value_or(ScatterDiagram{});
}

double relative(double a, double b)
{
    return a == b ? 0.0 : std::fabs(a - b) / std::max(std::fabs(a), std::fabs(b));
}

std::vector<double> gridFrequencies()
{
    std::vector<double> w;
    for (const GridPoint& p : frequencyGrid())
        w.push_back(p.w);
    return w;
}

// An RAO of `value` at every frequency from `from` to `to`, rad/s, 0 elsewhere.
std::vector<double> band(double value, double from = 0.0, double to = 10.0)
{
    std::vector<double> rao;
    for (const double w : gridFrequencies())
        rao.push_back(w >= from && w <= to ? value : 0.0);
    return rao;
}

// Synthetic motions of RAOs given on the grid: heave, pitch, roll (empty:
// none), the bow's and a turret's vertical accelerations and the bow's
// relative motion.
struct Raos {
    std::vector<double> heave = band(1.0);
    std::vector<double> pitch = band(0.01);
    std::vector<double> roll = band(0.02);
    std::vector<double> bowAcceleration = band(0.5);
    std::vector<double> turretAcceleration = band(0.2);
    std::vector<double> bowRelative = band(1.0);
};

SiteHeadingRaos headingRaos(const Raos& r, double heading, double share)
{
    SiteHeadingRaos h;
    h.heading = {heading, share};
    h.heave = r.heave;
    h.pitch = r.pitch;
    h.roll = r.roll;
    h.accelerations = {r.bowAcceleration, r.turretAcceleration};
    h.bowRelative = r.bowRelative;
    return h;
}

SiteMotions motionsOf(std::vector<SiteHeadingRaos> headings, double freeboard = 4.0,
                      std::optional<double> rollPeriod = 12.0)
{
    SiteMotions m;
    m.points = {"bow", "turret"};
    m.bowFreeboard = freeboard;
    m.rollPeriod = rollPeriod;
    m.headings = std::move(headings);
    return m;
}

SiteMotions motionsOf(const Raos& r, double heading = 180.0)
{
    return motionsOf({headingRaos(r, heading, 1.0)});
}

// A flat RAO c gives the sea's own statistics scaled by c: 2 c sqrt(m0) and
// the sea's Tz, and over the life of one sea state the Rayleigh closed form
// c sqrt(2 m0 ln n) for every response.
TEST(SiteMotions, FlatRaosGiveTheSeasOwnStatistics)
{
    const ScatterDiagram diagram = scatterOf("Hs/Tp,10\n4,1\n");
    const SiteSettings settings{1.0, 10.0, 50.0};
    const SiteCheck site = siteCheck(motionsOf(Raos{}), motionsOf(Raos{}), diagram, settings, {});
    const SpectrumOnGrid sea = seaStateSpectrum(SeaState{4.0, 10.0, 1.0});
    const SpectralMoments moments = spectralMoments(band(1.0), sea);
    const double tz = 2 * std::numbers::pi * std::sqrt(moments.m0 / moments.m2);
    const double rayleigh = std::sqrt(2 * moments.m0 * std::log(50 * kSecondsPerYear / tz));

    ASSERT_EQ(site.seaStates.size(), 1U);
    EXPECT_TRUE(site.motions);
    EXPECT_EQ(site.topRowHs, 4.0);
    EXPECT_LT(relative(site.seaStates[0].ballast.significantHeave, 2 * std::sqrt(moments.m0)), 1e-13);
    EXPECT_LT(relative(site.seaStates[0].loaded.zeroCrossingPeriod, tz), 1e-13);
    for (const SiteConditionKind kind : kKinds) {
        const SiteCondition& c = site.condition(kind);
        EXPECT_EQ(c.operability, 1.0);
        ASSERT_EQ(c.operabilityByLimit.size(), 1U);
        EXPECT_EQ(c.operabilityByLimit[0].limit, "heave");
        EXPECT_EQ(c.operabilityByLimit[0].share, 1.0);
        EXPECT_LT(relative(c.longTermHeave, rayleigh), 1e-13);
        EXPECT_LT(relative(c.longTermPitch, 0.01 * rayleigh * kDegreesPerRadian), 1e-13);
        ASSERT_TRUE(c.longTermRoll);
        EXPECT_LT(relative(*c.longTermRoll, 0.02 * rayleigh * kDegreesPerRadian), 1e-13);
        ASSERT_EQ(c.longTermAcceleration.size(), 2U);
        EXPECT_EQ(c.longTermAcceleration[0].point, "bow");
        EXPECT_LT(relative(c.longTermAcceleration[0].value, 0.5 * rayleigh), 1e-13);
        EXPECT_EQ(c.longTermAcceleration[1].point, "turret");
        EXPECT_LT(relative(c.longTermAcceleration[1].value, 0.2 * rayleigh), 1e-13);
        EXPECT_LT(relative(c.longTermRelativeMotion, rayleigh), 1e-13);
        EXPECT_EQ(c.topRowShare, 1.0);      // one row: all of the exceedance
        EXPECT_FALSE(c.rollResonanceShare); // head seas excite no roll
    }
}

// The heave-only site of a check damped at a constant ratio, and the same
// site from the check's motions in head seas: one heading of share 1 and no
// limit beside the heave's give every one of its figures to the bit where
// the heave's RAO^2 is handed in as the heave-only site forms it, and to
// the last bits or so from the amplitudes alone.
TEST(SiteMotions, OneHeadSeaWithoutFurtherLimitsIsTheHeaveOnlySiteToTheBit)
{
    const ScatterDiagram diagrams[] = {
        readScatterFile(std::string(DRAVELIN_DATA_DIR) + "/sites/illustrative-scatter.csv").diagram.value(),
        scatterOf("Hs/Tp, 5, 8, 11, 14\n1, 40, 120, 30, 5\n3, 2, 60, 90, 20\n6, , 4, 25, 12\n"),
    };
    const SiteSettings settingsOf[] = {{1.0, 1.5, 100.0}, {3.3, 2.0, 25.0}};
    for (const motions::MotionDesign& d :
         {motions::kMotionDesigns[0], motions::kMotionDesigns[4], motions::kMotionDesigns[8]}) {
        SCOPED_TRACE(testing::PrintToString(d));
        const DesignCheckResult r = motions::checkedDesign(d, kDefaultDampingRatio);
        const std::vector<motions::NamedCondition> conditions = motions::motionConditions(r, false);
        const WaveHeading head = waveHeading(180.0);
        SiteMotions exact[2], fromAmplitudes[2];
        for (std::size_t k = 0; k < 2; ++k) {
            const MotionCondition& c = conditions[k].condition;
            const MotionsOnGrid grid = motionsOnGrid(c, head, decayOnGrid(c.heave.draft));
            const HullPoint bow = bowPoint(c.heave.length, c.heave.draft + c.heave.freeboard);
            SiteHeadingRaos raos = siteHeadingRaos(grid, {180.0, 1.0}, {bow});
            SiteMotions m;
            m.points = {"bow"};
            m.bowFreeboard = c.heave.freeboard;
            if (c.roll)
                m.rollPeriod = c.roll->naturalPeriod;
            m.headings = {raos};
            fromAmplitudes[k] = m;
            m.headings[0].heaveSquared = heaveRaoSquared(c.heave);
            exact[k] = m;
        }
        // siteMotions makes the same of the conditions.
        for (std::size_t k = 0; k < 2; ++k) {
            const MotionCondition& c = conditions[k].condition;
            const HullPoint bow = bowPoint(c.heave.length, c.heave.draft + c.heave.freeboard);
            const SiteMotions made = siteMotions(c, {}, {bow});
            ASSERT_EQ(made.headings.size(), 1U);
            EXPECT_EQ(made.points, exact[k].points);
            EXPECT_EQ(made.rollPeriod, exact[k].rollPeriod);
            EXPECT_EQ(made.headings[0].heaveSquared, exact[k].headings[0].heaveSquared);
            EXPECT_EQ(made.headings[0].heave, exact[k].headings[0].heave);
            EXPECT_EQ(made.headings[0].bowRelative, exact[k].headings[0].bowRelative);
            // With the radiation damping, or in other seas, the heave's RAO^2 is its amplitude's square.
            const MotionCondition radiating = motions::motionConditions(r, true)[k].condition;
            EXPECT_TRUE(siteMotions(radiating, {}, {bow}).headings[0].heaveSquared.empty());
            EXPECT_TRUE(siteMotions(c, {{150.0, 1.0}}, {bow}).headings[0].heaveSquared.empty());
        }
        for (std::size_t s = 0; s < 2; ++s) {
            const SiteCheck old = siteCheck(r.ballast.heave, r.loaded.heave, diagrams[s], settingsOf[s]);
            const SiteCheck site = siteCheck(exact[0], exact[1], diagrams[s], settingsOf[s], {});
            const SiteCheck near = siteCheck(fromAmplitudes[0], fromAmplitudes[1], diagrams[s], settingsOf[s], {});
            EXPECT_EQ(site.occurringSeaStates, old.occurringSeaStates);
            ASSERT_EQ(site.seaStates.size(), old.seaStates.size());
            for (std::size_t i = 0; i < old.seaStates.size(); ++i) {
                const SiteSeaState& a = site.seaStates[i];
                const SiteSeaState& b = old.seaStates[i];
                EXPECT_EQ(a.peakPeriod, b.peakPeriod);
                for (const auto& [x, y] : {std::pair{a.ballast, b.ballast}, std::pair{a.loaded, b.loaded}}) {
                    EXPECT_EQ(x.m0, y.m0) << i;
                    EXPECT_EQ(x.m2, y.m2) << i;
                    EXPECT_EQ(x.significantHeave, y.significantHeave) << i;
                    EXPECT_EQ(x.zeroCrossingPeriod, y.zeroCrossingPeriod) << i;
                    EXPECT_EQ(x.maxHeave3h, y.maxHeave3h) << i;
                }
            }
            for (const SiteConditionKind kind : kKinds) {
                const SiteCondition& a = site.condition(kind);
                const SiteCondition& b = old.condition(kind);
                EXPECT_EQ(a.operability, b.operability);
                EXPECT_EQ(a.longTermHeave, b.longTermHeave);
                EXPECT_EQ(a.worstSignificantHeave, b.worstSignificantHeave);
                EXPECT_EQ(a.worstHs, b.worstHs);
                EXPECT_EQ(a.worstTp, b.worstTp);
                EXPECT_EQ(a.worstSeaState, b.worstSeaState);
                ASSERT_EQ(a.operabilityByLimit.size(), 1U);
                EXPECT_EQ(a.operabilityByLimit[0].share, b.operability);
                // Head seas excite no roll: 0 over the life, and no resonance.
                EXPECT_EQ(a.longTermRoll.value_or(0.0), 0.0);
                EXPECT_FALSE(a.rollResonanceShare);
                EXPECT_LT(relative(near.condition(kind).longTermHeave, b.longTermHeave), 1e-13);
                EXPECT_EQ(near.condition(kind).worstSeaState, b.worstSeaState);
            }
        }
    }
}

// A sea state's figures worked out by hand: the response's moments of the
// sea state's own spectrum.
struct HandFigures {
    double m0 = 0.0;
    double tz = 0.0;
    double significant = 0.0;
};

HandFigures handFigures(const std::vector<double>& rao, const SpectrumOnGrid& sea)
{
    const SpectralMoments m = spectralMoments(rao, sea);
    return {m.m0, 2 * std::numbers::pi * std::sqrt(m.m0 / m.m2), 2 * std::sqrt(m.m0)};
}

// A limit between the second and the third smallest of the values, so that
// some sea states hold it and some do not.
double between(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return (values[1] + values[2]) / 2;
}

// RAOs of different shapes, so that each limit holds in other sea states:
// pitch only in short waves, roll only in long ones.
Raos shapedRaos()
{
    Raos r;
    r.heave = band(0.5);
    r.pitch = band(0.02, 0.7, 10.0);
    r.roll = band(0.06, 0.0, 0.55);
    r.bowAcceleration = band(0.4, 0.6, 10.0);
    r.turretAcceleration = band(0.1);
    r.bowRelative = band(1.2);
    return r;
}

const char* kSmallSite = "Hs/Tp, 7, 10, 14\n"
                         "1, 10, 20, 5\n"
                         "2.5, 30, 40, 25\n"
                         "4, , 15, 12\n";

TEST(SiteMotions, EachLimitsShareIsTheOccurrenceWhereItHolds)
{
    const ScatterDiagram diagram = scatterOf(kSmallSite);
    const Raos r = shapedRaos();
    const double freeboard = 3.0;
    struct Cell {
        double p;
        HandFigures heave, pitch, roll, bow, turret, relative;
        double greenWater;
    };
    std::vector<Cell> cells;
    for (std::size_t row = 0; row < diagram.heights.size(); ++row)
        for (std::size_t column = 0; column < diagram.periods.size(); ++column) {
            const double p = diagram.occurrence(row, column);
            if (p == 0.0)
                continue;
            const SpectrumOnGrid sea = seaStateSpectrum(SeaState{diagram.heights[row], diagram.periods[column], 1.0});
            Cell c{p,
                   handFigures(r.heave, sea),
                   handFigures(r.pitch, sea),
                   handFigures(r.roll, sea),
                   handFigures(r.bowAcceleration, sea),
                   handFigures(r.turretAcceleration, sea),
                   handFigures(r.bowRelative, sea),
                   0.0};
            c.greenWater = 3600 / c.relative.tz * std::exp(-freeboard * freeboard / (2 * c.relative.m0));
            cells.push_back(c);
        }
    const auto valuesOf = [&](auto figure) {
        std::vector<double> v;
        for (const Cell& c : cells)
            v.push_back(figure(c));
        return v;
    };
    const auto heave = [](const Cell& c) { return c.heave.significant; };
    const auto pitch = [](const Cell& c) { return c.pitch.significant * kDegreesPerRadian; };
    const auto roll = [](const Cell& c) { return c.roll.significant * kDegreesPerRadian; };
    const auto bow = [](const Cell& c) { return c.bow.significant; };
    const auto turret = [](const Cell& c) { return c.turret.significant; };
    const auto green = [](const Cell& c) { return c.greenWater; };

    SiteSettings settings{1.0, between(valuesOf(heave)), 100.0};
    MotionLimits limits;
    limits.pitch = between(valuesOf(pitch));
    limits.roll = between(valuesOf(roll));
    limits.accelerations = {{"turret", between(valuesOf(turret))}, {"bow", between(valuesOf(bow))}};
    limits.greenWater = between(valuesOf(green));

    // The loaded condition has no roll: its roll limit is left out.
    SiteMotions loaded = motionsOf(r);
    loaded.rollPeriod.reset();
    loaded.headings[0].roll.clear();
    SiteMotions ballast = motionsOf(r);
    ballast.bowFreeboard = freeboard;
    loaded.bowFreeboard = freeboard;
    const SiteCheck site = siteCheck(ballast, loaded, diagram, settings, limits);

    double total = 0.0;
    for (const Cell& c : cells)
        total += c.p;
    const auto shareOf = [&](auto holds) {
        double within = 0.0;
        for (const Cell& c : cells)
            within += holds(c) ? c.p : 0.0;
        return within / total;
    };
    const auto holdsHeave = [&](const Cell& c) { return heave(c) <= settings.heaveLimit; };
    const auto holdsPitch = [&](const Cell& c) { return pitch(c) <= *limits.pitch; };
    const auto holdsRoll = [&](const Cell& c) { return roll(c) <= *limits.roll; };
    const auto holdsTurret = [&](const Cell& c) { return turret(c) <= limits.accelerations[0].limit; };
    const auto holdsBow = [&](const Cell& c) { return bow(c) <= limits.accelerations[1].limit; };
    const auto holdsGreen = [&](const Cell& c) { return green(c) <= *limits.greenWater; };

    const SiteCondition& b = site.ballast;
    ASSERT_EQ(b.operabilityByLimit.size(), 6U);
    const std::pair<const char*, double> expected[] = {
        {"heave", shareOf(holdsHeave)},
        {"pitch", shareOf(holdsPitch)},
        {"roll", shareOf(holdsRoll)},
        {"acceleration at turret", shareOf(holdsTurret)},
        {"acceleration at bow", shareOf(holdsBow)},
        {"green water at bow", shareOf(holdsGreen)},
    };
    for (std::size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(b.operabilityByLimit[i].limit, expected[i].first);
        EXPECT_DOUBLE_EQ(b.operabilityByLimit[i].share, expected[i].second) << expected[i].first;
        EXPECT_GT(b.operabilityByLimit[i].share, 0.0) << expected[i].first;
        EXPECT_LT(b.operabilityByLimit[i].share, 1.0) << expected[i].first;
    }
    const double every = shareOf([&](const Cell& c) {
        return holdsHeave(c) && holdsPitch(c) && holdsRoll(c) && holdsTurret(c) && holdsBow(c) && holdsGreen(c);
    });
    EXPECT_DOUBLE_EQ(b.operability, every);
    EXPECT_LT(b.operability, b.operabilityByLimit[0].share);

    const SiteCondition& l = site.loaded;
    ASSERT_EQ(l.operabilityByLimit.size(), 5U);
    EXPECT_EQ(l.operabilityByLimit[2].limit, "acceleration at turret");
    EXPECT_FALSE(l.longTermRoll);
    EXPECT_DOUBLE_EQ(l.operability, shareOf([&](const Cell& c) {
                         return holdsHeave(c) && holdsPitch(c) && holdsTurret(c) && holdsBow(c) && holdsGreen(c);
                     }));

    // The top row, Hs 4 m, gives its share of the exceedance at the
    // long-term heave, summed by hand.
    const double x = b.longTermHeave;
    double top = 0.0;
    double all = 0.0;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const double term = cells[i].p / cells[i].heave.tz * std::exp(-x * x / (2 * cells[i].heave.m0));
        all += term;
        top += i >= cells.size() - 2 ? term : 0.0; // the last row's two sea states
    }
    EXPECT_EQ(site.topRowHs, 4.0);
    EXPECT_NEAR(b.topRowShare, top / all, 1e-12);
}

TEST(SiteMotions, HeadingsWeighTheirSharesOfEveryFigure)
{
    const ScatterDiagram diagram = scatterOf(kSmallSite);
    Raos beam = shapedRaos();
    Raos head = shapedRaos();
    head.heave = band(0.8);
    head.roll = band(0.0);
    beam.pitch = band(0.0);
    const SiteSettings settings{1.0, 0.9, 100.0};
    MotionLimits limits;
    limits.roll = 3.0;
    limits.pitch = 0.8;

    const SiteMotions onlyHead = motionsOf(head, 180.0);
    const SiteMotions onlyBeam = motionsOf(beam, 90.0);
    const SiteMotions both = motionsOf({headingRaos(head, 180.0, 0.5), headingRaos(beam, 90.0, 0.5)});
    const SiteCondition a = siteCheck(onlyHead, onlyHead, diagram, settings, limits).ballast;
    const SiteCondition b = siteCheck(onlyBeam, onlyBeam, diagram, settings, limits).ballast;
    const SiteCheck mixed = siteCheck(both, both, diagram, settings, limits);
    const SiteCondition& c = mixed.ballast;

    EXPECT_NE(a.operability, b.operability);
    EXPECT_NEAR(c.operability, (a.operability + b.operability) / 2, 1e-15);
    ASSERT_EQ(c.operabilityByLimit.size(), 3U);
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_NEAR(c.operabilityByLimit[i].share, (a.operabilityByLimit[i].share + b.operabilityByLimit[i].share) / 2,
                    1e-15);
    // Each long-term value lies between those of its headings; pitch and
    // roll, each excited at one heading only, come out smaller than there.
    EXPECT_GT(c.longTermHeave, std::min(a.longTermHeave, b.longTermHeave));
    EXPECT_LT(c.longTermHeave, std::max(a.longTermHeave, b.longTermHeave));
    EXPECT_EQ(b.longTermPitch, 0.0);
    EXPECT_GT(c.longTermPitch, 0.0);
    EXPECT_LT(c.longTermPitch, a.longTermPitch);
    EXPECT_EQ(a.longTermRoll, 0.0);
    EXPECT_LT(*c.longTermRoll, *b.longTermRoll);

    // Roll resonance where a heading excites roll: the share of occurrence
    // whose Tp lies within 20 % of the roll period of 12 s, here the
    // columns of 10 s and 14 s.
    EXPECT_FALSE(a.rollResonanceShare);
    ASSERT_TRUE(b.rollResonanceShare);
    EXPECT_DOUBLE_EQ(*b.rollResonanceShare, (20.0 + 5 + 40 + 25 + 15 + 12) / 157);
    EXPECT_EQ(c.rollResonanceShare, b.rollResonanceShare);

    // The table's heave is the heading of the largest share; two headings
    // of the same RAOs are one.
    const SiteMotions mostlyBeam = motionsOf({headingRaos(head, 180.0, 0.25), headingRaos(beam, 90.0, 0.75)});
    const SiteCheck beamSite = siteCheck(onlyBeam, onlyBeam, diagram, settings, limits);
    const SiteCheck mostly = siteCheck(mostlyBeam, mostlyBeam, diagram, settings, limits);
    for (std::size_t i = 0; i < beamSite.seaStates.size(); ++i)
        EXPECT_EQ(mostly.seaStates[i].ballast.significantHeave, beamSite.seaStates[i].ballast.significantHeave);
    EXPECT_EQ(mostly.ballast.worstSeaState, beamSite.ballast.worstSeaState);
    const SiteMotions twice = motionsOf({headingRaos(beam, 90.0, 0.5), headingRaos(beam, 90.0, 0.5)});
    const SiteCondition same = siteCheck(twice, twice, diagram, settings, limits).ballast;
    EXPECT_EQ(same.operability, b.operability);
    EXPECT_LT(relative(same.longTermHeave, b.longTermHeave), 1e-14);
    EXPECT_LT(relative(*same.longTermRoll, *b.longTermRoll), 1e-14);
}

// The shipped illustrative site ends at Hs 11.5 m, and for a 1,300 kbbl
// Cubic 50 in ballast most of the exceedance at its long-term heave comes
// from that row: the table ends too soon.
TEST(SiteMotions, TheIllustrativeSitesTopRowSetsTheLongTermHeave)
{
    const ScatterDiagram diagram =
        readScatterFile(std::string(DRAVELIN_DATA_DIR) + "/sites/illustrative-scatter.csv").diagram.value();
    const DesignCheckResult r = motions::checkedDesign({50, "1300"});
    const std::vector<motions::NamedCondition> conditions = motions::motionConditions(r, true);
    SiteMotions m[2];
    for (std::size_t k = 0; k < 2; ++k) {
        const MotionCondition& c = conditions[k].condition;
        const MotionsOnGrid grid = motionsOnGrid(c, waveHeading(180.0), decayOnGrid(c.heave.draft));
        m[k].points = {"bow"};
        m[k].bowFreeboard = c.heave.freeboard;
        m[k].headings = {
            siteHeadingRaos(grid, {180.0, 1.0}, {bowPoint(c.heave.length, c.heave.draft + c.heave.freeboard)})};
    }
    const SiteCheck site = siteCheck(m[0], m[1], diagram, {}, {});
    EXPECT_EQ(site.topRowHs, 11.5);
    RecordProperty("ballast_top_row_share", std::to_string(site.ballast.topRowShare));
    EXPECT_GT(site.ballast.topRowShare, 0.5);
    EXPECT_LT(site.ballast.topRowShare, 1.0);
}

void expectSameCondition(const SiteCondition& a, const SiteCondition& b)
{
    EXPECT_EQ(a.withMotions, b.withMotions);
    EXPECT_EQ(a.operability, b.operability);
    EXPECT_EQ(a.longTermHeave, b.longTermHeave);
    EXPECT_EQ(a.worstSignificantHeave, b.worstSignificantHeave);
    EXPECT_EQ(a.worstSeaState, b.worstSeaState);
    ASSERT_EQ(a.operabilityByLimit.size(), b.operabilityByLimit.size());
    for (std::size_t i = 0; i < a.operabilityByLimit.size(); ++i) {
        EXPECT_EQ(a.operabilityByLimit[i].limit, b.operabilityByLimit[i].limit);
        EXPECT_EQ(a.operabilityByLimit[i].share, b.operabilityByLimit[i].share);
    }
    EXPECT_EQ(a.longTermPitch, b.longTermPitch);
    EXPECT_EQ(a.longTermRoll, b.longTermRoll);
    ASSERT_EQ(a.longTermAcceleration.size(), b.longTermAcceleration.size());
    for (std::size_t i = 0; i < a.longTermAcceleration.size(); ++i)
        EXPECT_EQ(a.longTermAcceleration[i].value, b.longTermAcceleration[i].value);
    EXPECT_EQ(a.longTermRelativeMotion, b.longTermRelativeMotion);
    EXPECT_EQ(a.topRowShare, b.topRowShare);
    EXPECT_EQ(a.rollResonanceShare, b.rollResonanceShare);
}

// Another heave limit or design life from the responses the site keeps is
// the site worked out afresh at them, every figure to the bit, the other
// limits as they were; a heave-only site gives the heave-only verdict.
TEST(SiteMotions, AnotherHeaveLimitOrLifeNeedsNoGridAndMatchesTheSiteAfresh)
{
    const ScatterDiagram diagram = scatterOf(kSmallSite);
    const Raos r = shapedRaos();
    const SiteMotions m = motionsOf({headingRaos(r, 180.0, 0.6), headingRaos(r, 120.0, 0.4)});
    MotionLimits limits;
    limits.pitch = 0.8;
    limits.greenWater = 5.0;
    const SiteCheck site = siteCheck(m, m, diagram, {1.0, 0.9, 100.0}, limits);
    for (const SiteConditionKind kind : kKinds) {
        expectSameCondition(siteCondition(site, kind, 0.9, 100.0), site.condition(kind));
        for (const auto& [limit, years] : {std::pair{0.5, 100.0}, std::pair{1.4, 25.0}, std::pair{0.9, 1.0}}) {
            const SiteCheck afresh = siteCheck(m, m, diagram, {1.0, limit, years}, limits);
            expectSameCondition(siteCondition(site, kind, limit, years), afresh.condition(kind));
        }
    }
    EXPECT_NE(siteCondition(site, SiteConditionKind::Ballast, 0.5, 100.0).operability, site.ballast.operability);
    EXPECT_THROW(siteCondition(site, SiteConditionKind::Loaded, 0.0, 100.0), ArithmeticError);
    EXPECT_THROW(siteCondition(site, SiteConditionKind::Loaded, 1.0, 1e-9), ArithmeticError);

    const DesignCheckResult checked = motions::checkedDesign({40, "500"}, kDefaultDampingRatio);
    const SiteCheck heaveOnly = siteCheck(checked.ballast.heave, checked.loaded.heave, diagram, {});
    const SiteCondition a = siteCondition(heaveOnly, SiteConditionKind::Loaded, 0.7, 20.0);
    const SiteCondition b = siteCondition(heaveOnly.seaStates, SiteConditionKind::Loaded, 0.7, 20.0);
    expectSameCondition(a, b);
    EXPECT_FALSE(a.withMotions);
}

// The notes of a site: the top row's share where it is above a half, and
// the share of occurrence near roll resonance where a heading excites roll;
// a heave-only site has none.
TEST(SiteMotions, NotesSayWhereTheTableEndsTooSoonAndWhereTheSeaDrivesRoll)
{
    const ScatterDiagram diagram =
        readScatterFile(std::string(DRAVELIN_DATA_DIR) + "/sites/illustrative-scatter.csv").diagram.value();
    const DesignCheckResult r = motions::checkedDesign({50, "1300"}, kDefaultDampingRatio);
    const std::vector<motions::NamedCondition> conditions = motions::motionConditions(r, false);
    SiteMotions m[2];
    for (std::size_t k = 0; k < 2; ++k) {
        const MotionCondition& c = conditions[k].condition;
        const HullPoint bow = bowPoint(c.heave.length, c.heave.draft + c.heave.freeboard);
        m[k].points = {"bow"};
        m[k].bowFreeboard = c.heave.freeboard;
        m[k].rollPeriod = c.roll.value().naturalPeriod;
        for (const HeadingShare& h : {HeadingShare{180.0, 0.75}, HeadingShare{90.0, 0.25}})
            m[k].headings.push_back(
                siteHeadingRaos(motionsOnGrid(c, waveHeading(h.heading), decayOnGrid(c.heave.draft)), h, {bow}));
    }
    const SiteCheck site = siteCheck(m[0], m[1], diagram, {}, {});
    ASSERT_GT(site.ballast.topRowShare, 0.5);
    ASSERT_TRUE(site.ballast.rollResonanceShare);
    const std::vector<std::string> notes = siteNotes(site, Separators{});
    const std::string top = "The table ends too soon: its top row, Hs 11.5 m, gives " +
                            checkNumberText(100 * site.ballast.topRowShare, 0, {}) +
                            " % of the exceedance at the long-term heave of the ballast condition, " +
                            checkNumberText(site.ballast.longTermHeave, 2, {}) +
                            " m, so a table that went on to higher seas would give a larger one.";
    ASSERT_FALSE(notes.empty());
    EXPECT_EQ(notes[0], top);
    const std::string roll = "At the site, " + checkNumberText(100 * *site.ballast.rollResonanceShare, 0, {}) +
                             " % of the occurrence has a peak period within 20 % of the roll natural period of the "
                             "ballast condition, " +
                             checkNumberText(*m[0].rollPeriod, 2, {}) + " s: roll resonance at the site.";
    EXPECT_NE(std::find(notes.begin(), notes.end(), roll), notes.end()) << roll;
    // Under a decimal comma.
    const std::vector<std::string> german = siteNotes(site, Separators{",", "."});
    EXPECT_NE(german[0].find("Hs 11,5 m"), std::string::npos) << german[0];

    // Head seas alone excite no roll; a table that reaches far enough says nothing.
    SiteMotions head[2] = {m[0], m[1]};
    for (SiteMotions& h : head) {
        h.headings.resize(1);
        h.headings[0].heading.share = 1.0;
    }
    const SiteCheck mild = siteCheck(head[0], head[1], scatterOf("Hs/Tp,10,14\n1,50,50\n2,10,1\n4,1e-12,0\n"), {}, {});
    EXPECT_LE(mild.ballast.topRowShare, 0.5);
    EXPECT_LE(mild.loaded.topRowShare, 0.5);
    EXPECT_TRUE(siteNotes(mild, Separators{}).empty());
    const SiteCheck heaveOnly = siteCheck(r.ballast.heave, r.loaded.heave, diagram, {});
    EXPECT_TRUE(siteNotes(heaveOnly, Separators{}).empty());
}

// The site's rows of the motions read their figures, and are empty for a
// heave-only site and for roll without roll.
TEST(SiteMotions, TheSitesRowsOfTheMotionsAreEmptyWithoutThem)
{
    const ScatterDiagram diagram = scatterOf(kSmallSite);
    SiteMotions withoutRoll = motionsOf(Raos{}, 90.0);
    withoutRoll.headings[0].roll.clear();
    withoutRoll.rollPeriod.reset();
    const SiteCheck site = siteCheck(motionsOf(Raos{}, 90.0), withoutRoll, diagram, {}, {});
    const auto row = [](const char* key) { return findSiteQuantity(key); };
    for (const char* key :
         {"long_term_pitch", "long_term_roll", "long_term_relative_motion", "top_row_share", "roll_resonance_share"})
        ASSERT_TRUE(row(key)) << key;
    EXPECT_EQ(row("long_term_pitch")->value(site.ballast), site.ballast.longTermPitch);
    EXPECT_EQ(row("long_term_roll")->value(site.ballast), site.ballast.longTermRoll);
    EXPECT_EQ(row("long_term_relative_motion")->value(site.ballast), site.ballast.longTermRelativeMotion);
    EXPECT_EQ(row("top_row_share")->value(site.ballast), site.ballast.topRowShare);
    EXPECT_EQ(row("roll_resonance_share")->value(site.ballast), site.ballast.rollResonanceShare);
    EXPECT_TRUE(row("roll_resonance_share")->value(site.ballast));
    EXPECT_FALSE(row("long_term_roll")->value(site.loaded));
    EXPECT_FALSE(row("roll_resonance_share")->value(site.loaded));
    EXPECT_TRUE(row("long_term_pitch")->value(site.loaded));

    SiteCondition heaveOnly = site.ballast;
    heaveOnly.withMotions = false;
    const std::vector<std::string_view> heaveRows = {"operability", "long_term_heave", "worst_significant_heave",
                                                     "worst_hs", "worst_tp"};
    for (const SiteQuantity& q : siteQuantities()) {
        const bool heaveRow = std::find(heaveRows.begin(), heaveRows.end(), q.key) != heaveRows.end();
        EXPECT_EQ(q.value(heaveOnly).has_value(), heaveRow) << q.key;
    }
}

TEST(SiteMotions, StopsAtTheSitesLimitsHeadingsAndSeaStates)
{
    const ScatterDiagram diagram = scatterOf(kSmallSite);
    const auto limitsOf = [](auto change) {
        MotionLimits l;
        change(l);
        return l;
    };
    const struct {
        const char* what;
        MotionLimits limits;
        const char* operation;
    } cases[] = {
        {"pitch 0", limitsOf([](MotionLimits& l) { l.pitch = 0.0; }), "the pitch limit is not above 0"},
        {"roll below 0", limitsOf([](MotionLimits& l) { l.roll = -1.0; }), "the roll limit is not above 0"},
        {"green water nan", limitsOf([](MotionLimits& l) { l.greenWater = NAN; }),
         "the green water limit is not above 0"},
        {"acceleration 0", limitsOf([](MotionLimits& l) {
             l.accelerations = {{"bow", 0.0}};
         }),
         "the acceleration limit at bow is not above 0"},
        {"no such point", limitsOf([](MotionLimits& l) {
             l.accelerations = {{"riser", 1.0}};
         }),
         "the acceleration limit is at riser, which is no point of the hull"},
    };
    const SiteMotions m = motionsOf(Raos{});
    for (const auto& c : cases) {
        try {
            siteCheck(m, m, diagram, {}, c.limits);
            ADD_FAILURE() << c.what << ": no error";
        } catch (const ArithmeticError& error) {
            EXPECT_EQ(error.at(), "the site's limits") << c.what;
            EXPECT_EQ(error.operation(), c.operation) << c.what;
            EXPECT_EQ(error.kind(), ErrorKind::InvalidArgument) << c.what;
        }
    }

    const auto errorOf = [&](const SiteMotions& b, const SiteMotions& l, const ScatterDiagram& d,
                             const SiteSettings& s) -> std::pair<std::string, std::string> {
        try {
            siteCheck(b, l, d, s, {});
        } catch (const ArithmeticError& error) {
            return {error.at(), error.operation()};
        }
        return {"no error", ""};
    };
    const SiteMotions short_ = motionsOf({headingRaos(Raos{}, 180.0, 0.5), headingRaos(Raos{}, 90.0, 0.4)});
    EXPECT_EQ(
        errorOf(m, short_, diagram, {}),
        (std::pair<std::string, std::string>{"the site's headings", "the headings' shares add up to 0.9, not 1"}));
    EXPECT_EQ(errorOf(m, m, diagram, {1.0, 0.0, 100.0}),
              (std::pair<std::string, std::string>{"the site's settings", "the heave limit is not above 0"}));
    EXPECT_EQ(errorOf(m, m, diagram, {1.0, 1.5, 1e-9}),
              (std::pair<std::string, std::string>{"the long-term heave of the ballast condition",
                                                   "fewer than one wave cycle in the design life"}));
    EXPECT_EQ(errorOf(m, m, scatterOf("Hs/Tp,10\n1e-300,1\n"), {}),
              (std::pair<std::string, std::string>{"the sea state Hs 1e-300 m, Tp 10 s of the site, ballast condition",
                                                   "x / 0"}));
    // The loaded condition's pitch alone in waves so long that the sea
    // holds none of them.
    Raos longWaves;
    longWaves.pitch = band(0.01, 0.0, 0.01);
    EXPECT_EQ(errorOf(m, motionsOf(longWaves), scatterOf("Hs/Tp,20\n1,1\n"), {}),
              (std::pair<std::string, std::string>{
                  "the pitch in the sea state Hs 1 m, Tp 20 s of the site, loaded condition", "x / 0"}));
    // Motions of another length than the grid are the caller's fault.
    SiteMotions wrong = m;
    wrong.headings[0].pitch.pop_back();
    EXPECT_THROW(siteCheck(wrong, m, diagram, {}, {}), std::invalid_argument);
    // A sea state that gives nothing but never occurs stops nothing.
    EXPECT_EQ(siteCheck(m, m, scatterOf("Hs/Tp,10\n1e-300,0\n3,1\n"), {}, {}).occurringSeaStates, 1U);
}

} // namespace
} // namespace dravelin::check
