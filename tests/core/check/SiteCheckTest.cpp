// The check in a sea state and at a site, pinned by closed forms: the sea
// state of the textbook peak period against the textbook sea, a site of one
// sea state against the check in that sea state and against the Rayleigh
// long-term closed form, operability at limits above and below every sea
// state; then the worst sea state, the settings and the errors.
#include "core/check/SiteCheck.h"
#include "core/check/CheckCurves.h"
#include "core/check/DesignCheck.h"
#include "core/hull/ArrangementRow.h"
#include "core/hull/LoadSequence.h"
#include "core/numeric/NumberText.h"
#include "core/sea/ScatterDiagram.h"
#include "core/sea/SeaState.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

namespace dravelin::check {
namespace {

// A year of 365.25 days is 31,557,600 s. The long-term tests turn a design life into wave cycles
// with it, and their tolerances of 1e-15 and 1e-12 would not absorb a year of 365 days.
constexpr double kSecondsPerYear = 365.25 * 86400.0;

DesignCheckInputs inputsOf(int variant, const char* capacity, const char* payload, const char* hs)
{
    const NumberText numbers;
    const DesignInputs typed{capacity, payload, hs};
    const Design design = runLoadSequence(*findArrangementRow(variant), typed, numbers);
    EXPECT_TRUE(design.complete());
    return designCheckInputs(design, typed, numbers).value_or(DesignCheckInputs{});
}

// Reports an unexpected error with its operation and place, then hands back a default result so
// that callers need no check of their own. Tests that expect an error call runDesignCheck directly
// instead.
DesignCheckResult resultOf(const DesignCheckInputs& in)
{
    const DesignCheckOutcome outcome = runDesignCheck(in);
    if (outcome.error)
        ADD_FAILURE() << outcome.error->what() << " at " << outcome.error->at();
    return outcome.result.value_or(DesignCheckResult{});
}

// Parses the diagram from text, so the tests go through the real reader. The message is guarded
// because an outcome could hold neither a diagram nor an error.
std::shared_ptr<const ScatterDiagram> scatterOf(const std::string& text)
{
    ScatterOutcome outcome = readScatterDiagram(text);
    EXPECT_TRUE(outcome.diagram) << (outcome.error ? outcome.error->message : "");
    return std::make_shared<const ScatterDiagram>(outcome.diagram.value_or(ScatterDiagram{}));
}

// Symmetric in its arguments, as it divides by the larger magnitude: 99 against 100 gives 0.01.
// Two zeros give 0 / 0, a NaN, which fails an EXPECT_LT rather than passing as equal.
double relative(double a, double b)
{
    return std::fabs(a - b) / std::max(std::fabs(a), std::fabs(b));
}

// The reference points into r, so r must be a named result that outlives it, not the temporary of
// a call.
const ConditionCheck& conditionOf(const DesignCheckResult& r, SiteConditionKind kind)
{
    return kind == SiteConditionKind::Ballast ? r.ballast : r.loaded;
}

// The figures stay text because they are typed into the design; the one-sea-state test also pastes
// hs into a diagram, so both places parse the same characters.
struct SeaCase {
    int variant;
    const char* capacity;
    const char* payload;
    const char* hs;
};

// Shared by the textbook comparison and the one-sea-state test. Hs runs from 1 to 14 m, and the
// last design carries no payload at all.
const SeaCase kDesigns[] = {
    {40, "500", "900", "10"}, {50, "1200", "25000", "7"}, {60, "2000", "5000", "14"},
    {40, "50", "100", "3"},   {60, "10", "0", "1"},
};

// The textbook sea of Hs is Pierson-Moskowitz with 1.25 wp^4 = 3.11 / Hs^2;
// the sea state of the same Tp has (5/16) Hs^2 wp^4 = 0.7775 where the
// textbook has 0.0081 g^2 = 0.7795, so its heave is 0.13 % smaller.
TEST(SeaStateCheck, OfTheTextbookPeakPeriodAgreesWithTheTextbookSea)
{
    for (const SeaCase& c : kDesigns) {
        DesignCheckInputs in = inputsOf(c.variant, c.capacity, c.payload, c.hs);
        const DesignCheckResult textbook = resultOf(in);
        // The first run has no peak period set and so uses the textbook sea; setting it switches
        // the second run to a sea state. The order matters, because the period comes out of the
        // first result.
        in.peakPeriod = textbook.sea.peakPeriod;
        const DesignCheckResult seaState = resultOf(in);
        EXPECT_EQ(seaState.sea.peakPeriod, textbook.sea.peakPeriod);
        EXPECT_LT(relative(seaState.sea.peakFrequency, textbook.sea.peakFrequency), 1e-15);
        // The energies stand as 0.7775 to 0.7795, a ratio of 0.9974, whose square root is 0.9987.
        // The bound of 0.5 % leaves room for that 0.13 % but not for a different spectrum shape.
        EXPECT_LT(relative(seaState.sea.hsFromSpectrum, textbook.sea.hsFromSpectrum), 0.005);
        for (const SiteConditionKind kind : {SiteConditionKind::Ballast, SiteConditionKind::Loaded}) {
            const ConditionCheck& a = conditionOf(seaState, kind);
            const ConditionCheck& b = conditionOf(textbook, kind);
            EXPECT_LT(relative(a.significantHeave, b.significantHeave), 0.005) << c.variant << " " << c.capacity;
            // A constant factor on the spectrum scales its moments alike and cancels in the
            // period, so only rounding is left and the bound can be far tighter than for the
            // heave.
            EXPECT_LT(relative(a.zeroCrossingPeriod, b.zeroCrossingPeriod), 1e-12);
            EXPECT_EQ(a.periodRatio, b.periodRatio);
        }
    }
}

TEST(SeaStateCheck, SeesThePeakWhereTheSeaStatePutsIt)
{
    DesignCheckInputs in = inputsOf(40, "500", "900", "4");
    in.peakPeriod = 9.7;
    in.peakedness = 3.3;
    const DesignCheckResult r = resultOf(in);
    EXPECT_EQ(r.sea.peakPeriod, 9.7);
    // For 9.7 s this is about 0.648 rad/s.
    EXPECT_DOUBLE_EQ(r.sea.peakFrequency, 2 * std::numbers::pi / 9.7);
    // This Hs is summed back from the spectrum over the finite frequency grid, so it meets the
    // given 4 m only to within 1 %.
    EXPECT_NEAR(r.sea.hsFromSpectrum / 4.0, 1.0, 0.01);
    EXPECT_DOUBLE_EQ(r.ballast.periodRatio, r.ballast.heave.naturalPeriod / 9.7);
    // A peaked sea at resonance heaves the hull more than the open sea.
    in.peakPeriod = r.ballast.heave.naturalPeriod;
    // Taken while gamma is still 3.3; the next line lowers it to 1. Hs and Tp stay the same, so
    // the two runs differ only in how tightly the energy gathers at the natural period.
    const double peaked = resultOf(in).ballast.significantHeave;
    in.peakedness = 1.0;
    EXPECT_GT(peaked, resultOf(in).ballast.significantHeave);
}

// The chart shows the sea the figures were computed in.
TEST(SeaStateCheck, CurvesDrawTheSeaState)
{
    DesignCheckInputs in = inputsOf(40, "500", "900", "4");
    in.peakPeriod = 9.7;
    in.peakedness = 3.3;
    const DesignCheckResult r = resultOf(in);
    const CheckCurves curves = checkCurves(in, r, 2.0, 50);
    // Built from the same Hs, Tp and gamma as the inputs above; the three must be changed
    // together.
    const dravelin::JonswapSpectrum sea(dravelin::SeaState{4.0, 9.7, 3.3});
    // An ASSERT, so that the loop below does not index a curve of another length.
    ASSERT_EQ(curves.waveSpectrum.size(), 50U);
    for (std::size_t i = 0; i < curves.frequency.size(); ++i) {
        EXPECT_EQ(curves.waveSpectrum[i], sea(curves.frequency[i]));
        // Compared exactly, so the order of the product counts: RAO times RAO first, then the
        // spectrum. Another grouping may round differently in the last bit.
        EXPECT_EQ(curves.loadedResponse[i], curves.loadedRao[i] * curves.loadedRao[i] * curves.waveSpectrum[i]);
    }
}

TEST(SeaStateCheck, StopsAtASeaStateThatIsNone)
{
    const struct {
        const char* hs;
        double tp, gamma;
        const char* operation;
    } cases[] = {
        {"10", 0.0, 1.0, "the peak period is not above 0"},
        {"10", 12.0, 8.0, "the peakedness gamma is outside 1 to 7"},
        {"-6", 12.0, 1.0, "the significant wave height is not above 0"},
    };
    // One value is wrong in each case and the other two are valid, so the message can only come
    // from that value.
    for (const auto& c : cases) {
        // The negative Hs passes through the load sequence, where inputsOf expects a complete
        // design; it is the check that refuses it.
        DesignCheckInputs in = inputsOf(40, "500", "900", c.hs);
        in.peakPeriod = c.tp;
        in.peakedness = c.gamma;
        const DesignCheckOutcome outcome = runDesignCheck(in);
        ASSERT_TRUE(outcome.error);
        EXPECT_FALSE(outcome.result);
        EXPECT_EQ(outcome.error->kind(), ErrorKind::InvalidArgument);
        EXPECT_EQ(outcome.error->at(), "the sea state");
        EXPECT_EQ(outcome.error->operation(), c.operation);
    }
}

// A site of one sea state is the check in that sea state, bit for bit; its
// long-term heave is the Rayleigh closed form sqrt(2 m0 ln n) with
// n = N 365.25 86400 / Tz cycles.
TEST(SiteCheck, OfOneSeaStateIsTheCheckInItAndTheRayleighLongTerm)
{
    for (const SeaCase& c : kDesigns) {
        // 1 and 7 are the two ends of the accepted range of gamma.
        for (const double gamma : {1.0, 3.3, 7.0}) {
            DesignCheckInputs in = inputsOf(c.variant, c.capacity, c.payload, c.hs);
            in.peakPeriod = 11.5;
            in.peakedness = gamma;
            // One row and one column, for Hs 10 the text "Hs/Tp,11.5", then "10,3". The period
            // must equal the peakPeriod set above. The occurrence of 3 is arbitrary, as a single
            // cell's weight cancels.
            in.scatter = scatterOf("Hs/Tp,11.5\n" + std::string(c.hs) + ",3\n");
            // The check and the site each have their own gamma. Both must be set alike, or the
            // comparisons bit for bit below fail.
            in.site.peakedness = gamma;
            in.site.years = 25;
            const DesignCheckResult r = resultOf(in);
            ASSERT_TRUE(r.site);
            const SiteCheck& site = *r.site;
            ASSERT_EQ(site.seaStates.size(), 1U);
            EXPECT_EQ(site.occurringSeaStates, 1U);
            for (const SiteConditionKind kind : {SiteConditionKind::Ballast, SiteConditionKind::Loaded}) {
                const ConditionCheck& check = conditionOf(r, kind);
                const SiteResponse& response =
                    kind == SiteConditionKind::Ballast ? site.seaStates[0].ballast : site.seaStates[0].loaded;
                EXPECT_EQ(response.significantHeave, check.significantHeave);
                EXPECT_EQ(response.zeroCrossingPeriod, check.zeroCrossingPeriod);
                EXPECT_EQ(response.maxHeave3h, check.maxHeave3h);

                const SiteCondition& s = site.condition(kind);
                // With a Tz of 10 s, 25 years hold 78,894,000 cycles; their logarithm is 18.18, so
                // the long-term heave is about 6.03 times the square root of m0.
                const double cycles = 25 * kSecondsPerYear / response.zeroCrossingPeriod;
                EXPECT_LT(relative(s.longTermHeave, std::sqrt(2 * response.m0 * std::log(cycles))), 1e-15);
                EXPECT_EQ(s.worstSignificantHeave, check.significantHeave);
                EXPECT_EQ(s.worstTp, 11.5);
                EXPECT_EQ(s.worstSeaState, 0U);
            }
        }
    }
}

// Twelve cells, of which the empty one at Hs 6, Tp 5 counts as not occurring, leaving eleven. The
// occurrences sum to 408, so they are counts and not shares.
const char* kSite = "# three Hs, four Tp\n"
                    "Hs/Tp, 5, 8, 11, 14\n"
                    "1, 40, 120, 30, 5\n"
                    "3, 2, 60, 90, 20\n"
                    "6, , 4, 25, 12\n";

// The hull and its typed Hs are fixed, so sites made here differ only by diagram and settings.
SiteCheck siteOf(const char* text, SiteSettings settings = {})
{
    DesignCheckInputs in = inputsOf(40, "500", "900", "10");
    in.scatter = scatterOf(text);
    in.site = settings;
    const DesignCheckResult r = resultOf(in);
    EXPECT_TRUE(r.site);
    return r.site.value_or(SiteCheck{});
}

// Keeps the order of the sea states, but leaving out those that never occur shifts the positions,
// so an index into this list is an index into seaStates only when occurringOnly is false.
std::vector<double> heavesOf(const SiteCheck& site, SiteConditionKind kind, bool occurringOnly = true)
{
    std::vector<double> s;
    for (const SiteSeaState& state : site.seaStates)
        if (!occurringOnly || state.occurrence > 0)
            s.push_back((kind == SiteConditionKind::Ballast ? state.ballast : state.loaded).significantHeave);
    return s;
}

TEST(SiteCheck, OperabilityIsOneAboveEverySeaStateAndZeroBelow)
{
    const SiteCheck site = siteOf(kSite);
    EXPECT_EQ(site.occurringSeaStates, 11U);
    EXPECT_EQ(site.seaStates.size(), 12U);
    for (const SiteConditionKind kind : {SiteConditionKind::Ballast, SiteConditionKind::Loaded}) {
        const std::vector<double> s = heavesOf(site, kind);
        const double lowest = *std::min_element(s.begin(), s.end());
        const double highest = *std::max_element(s.begin(), s.end());
        // siteCondition judges sea states already worked out, so a new limit or design life needs
        // no new run of the check.
        EXPECT_EQ(siteCondition(site.seaStates, kind, highest * 1.01, 100).operability, 1.0);
        EXPECT_EQ(siteCondition(site.seaStates, kind, highest, 100).operability, 1.0); // s <= limit is within
        EXPECT_EQ(siteCondition(site.seaStates, kind, lowest * 0.99, 100).operability, 0.0);
        // Between them, the share of the occurrences at or below the limit.
        const double limit = 0.8;
        double within = 0;
        double total = 0;
        for (const SiteSeaState& state : site.seaStates) {
            const SiteResponse& r = kind == SiteConditionKind::Ballast ? state.ballast : state.loaded;
            total += state.occurrence;
            within += r.significantHeave <= limit ? state.occurrence : 0.0;
        }
        // These two make sure the limit of 0.8 really splits the sea states; if it lay outside
        // them, the comparison below would only repeat the cases of 0 and 1.
        EXPECT_GT(within, 0.0);
        EXPECT_LT(within, total);
        EXPECT_DOUBLE_EQ(siteCondition(site.seaStates, kind, limit, 100).operability, within / total);
    }
}

// Q(x) = 1 / n at the long-term heave, and it lies between the Rayleigh
// closed forms of the mildest and the roughest sea state.
TEST(SiteCheck, LongTermHeaveSolvesTheExceedanceToTheDoublesPrecision)
{
    const SiteCheck site = siteOf(kSite);
    for (const SiteConditionKind kind : {SiteConditionKind::Ballast, SiteConditionKind::Loaded}) {
        for (const double years : {1.0, 20.0, 100.0, 10000.0}) {
            const SiteCondition c = siteCondition(site.seaStates, kind, 1.5, years);
            // The rate sums occurrence over Tz. Occurrences 3 at 6 s and 1 at 10 s give 0.6, over
            // a total of 4, so 0.15 waves a second and 4,733,640 in a year.
            double rate = 0, total = 0, smallest = INFINITY, largest = 0;
            for (const SiteSeaState& state : site.seaStates) {
                // A sea state that never occurs adds no waves, and its m0 must not widen the
                // bracket tested below.
                if (state.occurrence == 0)
                    continue;
                const SiteResponse& r = kind == SiteConditionKind::Ballast ? state.ballast : state.loaded;
                rate += state.occurrence / r.zeroCrossingPeriod;
                total += state.occurrence;
                smallest = std::min(smallest, r.m0);
                largest = std::max(largest, r.m0);
            }
            const double cycles = years * kSecondsPerYear * rate / total;
            // Sea states are weighted by their waves, not their hours: short periods bring more
            // cycles in the same time. At x = 0 the share is 1, and it falls as x grows.
            const auto exceedance = [&](double x) {
                double q = 0;
                for (const SiteSeaState& state : site.seaStates) {
                    const SiteResponse& r = kind == SiteConditionKind::Ballast ? state.ballast : state.loaded;
                    if (state.occurrence > 0)
                        q += state.occurrence / r.zeroCrossingPeriod * std::exp(-(x * x) / (2 * r.m0));
                }
                return q / rate;
            };
            // Tested on Q rather than on the heave, which is the stricter way: where x^2 / (2 m0)
            // is 18, a relative error in x shows up about 36 times larger in Q.
            EXPECT_LT(relative(exceedance(c.longTermHeave), 1 / cycles), 1e-12) << years;
            // Both bounds are strict because the sea states differ in m0; with a single m0 the
            // heave would equal both closed forms.
            EXPECT_GT(c.longTermHeave, std::sqrt(2 * smallest * std::log(cycles)));
            EXPECT_LT(c.longTermHeave, std::sqrt(2 * largest * std::log(cycles)));
        }
        // A longer life meets a larger heave.
        EXPECT_LT(siteCondition(site.seaStates, kind, 1.5, 10).longTermHeave,
                  siteCondition(site.seaStates, kind, 1.5, 100).longTermHeave);
    }
}

TEST(SiteCheck, OccurrencesCountOnAnyScale)
{
    const SiteCheck counts = siteOf(kSite);
    // The diagram above divided by 100, with a sum of 4.08, so neither a total of 1 nor of 100 is
    // assumed. Operability and mean wave rate are ratios in which the scale cancels, up to
    // rounding.
    const SiteCheck percent = siteOf("Hs/Tp, 5, 8, 11, 14\n"
                                     "1, 0.40, 1.20, 0.30, 0.05\n"
                                     "3, 0.02, 0.60, 0.90, 0.20\n"
                                     "6, , 0.04, 0.25, 0.12\n");
    for (const SiteConditionKind kind : {SiteConditionKind::Ballast, SiteConditionKind::Loaded}) {
        EXPECT_NEAR(counts.condition(kind).operability, percent.condition(kind).operability, 1e-15);
        EXPECT_LT(relative(counts.condition(kind).longTermHeave, percent.condition(kind).longTermHeave), 1e-14);
    }
}

// The worst sea state is the largest s among the sea states that occur,
// the first in rows-then-columns order on a tie; a Tz file gives its Tp.
TEST(SiteCheck, WorstSeaStateIsTheFirstOfTheLargestThatOccurs)
{
    // The 14 s column twice: the tie goes to the first; Hs 9 never occurs.
    const SiteCheck site = siteOf("Hs/Tp, 5, 14, 14\n"
                                  "2, 1, 1, 1\n"
                                  "5, 1, 1, 1\n"
                                  "9, 0, 0, 0\n");
    for (const SiteConditionKind kind : {SiteConditionKind::Ballast, SiteConditionKind::Loaded}) {
        const SiteCondition& c = site.condition(kind);
        // Counted row by row with three columns: the row of Hs 5 starts at 3, and its first 14 s
        // cell is 3 + 1 = 4. Cell 5 ties with it and must not replace it.
        EXPECT_EQ(c.worstSeaState, 4U);
        EXPECT_EQ(c.worstHs, 5.0);
        EXPECT_EQ(c.worstTp, 14.0);
        const std::vector<double> s = heavesOf(site, kind);
        EXPECT_EQ(c.worstSignificantHeave, *std::max_element(s.begin(), s.end()));
        // The sea state that never occurs is worked out for the table, and
        // heaves more, yet judges nothing.
        const std::vector<double> all = heavesOf(site, kind, false);
        // The last cell is Hs 9 at 14 s, index 8, present only because heavesOf was told to keep
        // sea states that never occur.
        EXPECT_GT(all.back(), c.worstSignificantHeave);
    }

    SiteSettings settings;
    settings.peakedness = 3.3;
    const SiteCheck tz = siteOf("Hs/Tz, 6, 10\n4, 1, 2\n", settings);
    EXPECT_EQ(tz.periodKind, ScatterPeriod::ZeroCrossing);
    // The conversion depends on gamma, so the expected value uses the site's 3.3.
    EXPECT_EQ(tz.seaStates[1].peakPeriod, dravelin::peakPeriodFromZeroCrossing(10, 3.3));
    for (const SiteConditionKind kind : {SiteConditionKind::Ballast, SiteConditionKind::Loaded}) {
        const SiteCondition& c = tz.condition(kind);
        // The worst period is reported as the converted Tp, not as the Tz that heads the column.
        EXPECT_EQ(c.worstTp, tz.seaStates[c.worstSeaState].peakPeriod);
        EXPECT_EQ(c.worstHs, 4.0);
    }
}

TEST(SiteCheck, StopsWithTheSiteErrorAndNoResultButKeepsTheRestApart)
{
    const struct {
        const char* what;
        const char* scatter;
        SiteSettings settings;
        const char* at;
        const char* operation;
    } cases[] = {
        {"gamma", kSite, {0.5, 1.5, 100}, "the site's settings", "the peakedness gamma is outside 1 to 7"},
        {"limit", kSite, {1.0, 0.0, 100}, "the site's settings", "the heave limit is not above 0"},
        {"limit nan", kSite, {1.0, NAN, 100}, "the site's settings", "the heave limit is not above 0"},
        {"years", kSite, {1.0, 1.5, -1}, "the site's settings", "the design life in years is not above 0"},
        {"a life of a wave",
         kSite,
         {1.0, 1.5, 1e-9},
         "the long-term heave of the ballast condition",
         "fewer than one wave cycle in the design life"},
        {"no heave",
         "Hs/Tp,10\n1e-300,1\n",
         {},
         "the sea state Hs 1e-300 m, Tp 10 s of the site, ballast condition",
         "x / 0"},
    };
    for (const auto& c : cases) {
        DesignCheckInputs in = inputsOf(40, "500", "900", "10");
        in.scatter = scatterOf(c.scatter);
        in.site = c.settings;
        const DesignCheckOutcome outcome = runDesignCheck(in);
        ASSERT_TRUE(outcome.error) << c.what;
        EXPECT_FALSE(outcome.result) << c.what;
        EXPECT_EQ(outcome.error->at(), c.at) << c.what;
        EXPECT_EQ(outcome.error->operation(), c.operation) << c.what;
        // The rest of the check stands, as it is without the site.
        ASSERT_TRUE(outcome.withoutSite) << c.what;
        const DesignCheckResult plain = resultOf(inputsOf(40, "500", "900", "10"));
        const DesignCheckResult& rest = *outcome.withoutSite;
        EXPECT_FALSE(rest.site) << c.what;
        EXPECT_EQ(rest.sea.hsFromSpectrum, plain.sea.hsFromSpectrum) << c.what;
        EXPECT_EQ(rest.ballast.heave.draft, plain.ballast.heave.draft) << c.what;
        EXPECT_EQ(rest.loaded.significantHeave, plain.loaded.significantHeave) << c.what;
        EXPECT_EQ(rest.loaded.gm, plain.loaded.gm) << c.what;
        EXPECT_EQ(rest.strength.has_value(), plain.strength.has_value()) << c.what;
        EXPECT_EQ(rest.notes, plain.notes) << c.what;
        EXPECT_EQ(rest.hullNotes, plain.hullNotes) << c.what;
    }
    // An error before the site is the check's alone, with nothing beside it.
    DesignCheckInputs early = inputsOf(40, "500", "900", "10");
    early.scatter = scatterOf(kSite);
    early.dampingRatio = 2.0;
    const DesignCheckOutcome stopped = runDesignCheck(early);
    ASSERT_TRUE(stopped.error);
    EXPECT_EQ(stopped.error->at(), "the damping ratio");
    EXPECT_FALSE(stopped.withoutSite);
    // The verdict at another limit or life refuses what the check refuses.
    const SiteCheck site = siteOf(kSite);
    EXPECT_THROW(siteCondition(site.seaStates, SiteConditionKind::Loaded, -1.0, 100), ArithmeticError);
    EXPECT_THROW(siteCondition(site.seaStates, SiteConditionKind::Loaded, 1.5, 0.0), ArithmeticError);
    // A sea state that gives no heave but never occurs stops nothing.
    EXPECT_EQ(siteOf("Hs/Tp,10\n1e-300,0\n3,1\n").occurringSeaStates, 1U);
}

TEST(SiteCheck, WithoutAScatterThereIsNoSite)
{
    // A missing diagram is not an error: resultOf would report one, so this also shows that the
    // check itself still succeeds.
    EXPECT_FALSE(resultOf(inputsOf(40, "500", "900", "10")).site);
}

} // namespace
} // namespace dravelin::check
