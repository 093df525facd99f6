// The check's sea remembered between checks: every remembered spectrum the
// very doubles of the spectrum formed afresh, whichever seas came before it
// (more of them than the memo holds, so seas are pushed out and come back),
// from several threads at once; and a site's sea states the same whether the
// diagram is small enough to be remembered or not. The hull's phase on the
// grid, which a thread keeps for the lengths it has just met, likewise: a
// check is the same to the bit whatever checks its thread made before.
#include "core/check/SeaOnGrid.h"
#include "core/check/CheckConstants.h"
#include "core/check/CheckGrid.h"
#include "core/check/CheckStop.h"
#include "core/check/DesignCheck.h"
#include "core/check/SiteCheck.h"
#include "core/hull/ArrangementRow.h"
#include "core/hull/LoadSequence.h"
#include "core/numeric/NumberText.h"
#include "core/sea/ScatterDiagram.h"

#include <gtest/gtest.h>

#include <atomic>
#include <bit>
#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace dravelin::check {
namespace {

// The spectrum as the check formed it in its loop before it was shared.
SpectrumOnGrid fresh(double hs, const std::optional<SeaState>& seaState)
{
    const std::vector<GridPoint>& grid = frequencyGrid();
    SpectrumOnGrid values;
    if (seaState) {
        const JonswapSpectrum spectrum(*seaState);
        for (const GridPoint& p : grid)
            values.push_back(spectrum.at(p.w, p.inverseW4, p.inverseW5));
    } else {
        const double a = kSpectrumA * (kGravity * kGravity);
        const double b = kSpectrumB / (hs * hs);
        for (const GridPoint& p : grid)
            values.push_back(a * p.inverseW5 * std::exp(-b * p.inverseW4));
    }
    return values;
}

bool sameBits(const SpectrumOnGrid& a, const SpectrumOnGrid& b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::bit_cast<std::uint64_t>(a[i]) != std::bit_cast<std::uint64_t>(b[i]))
            return false;
    return true;
}

struct Sea {
    double hs;
    std::optional<SeaState> seaState;
};

// 100 textbook heights and 60 sea states, interleaved: more than the memo
// holds, with neighbours one ulp apart and a sea state of the same Hs as a
// textbook sea, so a key that matched too loosely would hand back the wrong
// spectrum.
std::vector<Sea> manySeas()
{
    std::vector<Sea> seas;
    for (int i = 0; i < 100; ++i) {
        const double hs = 0.5 + 0.25 * i;
        seas.push_back({hs, std::nullopt});
        if (i % 5 == 0)
            seas.push_back({std::nextafter(hs, 100.0), std::nullopt});
        if (i < 60)
            seas.push_back({hs, SeaState{hs, 6.0 + 0.2 * (i % 30), i % 2 == 0 ? 1.0 : 3.3}});
    }
    return seas;
}

TEST(SeaOnGrid, EveryRememberedSeaIsTheSpectrumFormedAfresh)
{
    const std::vector<Sea> seas = manySeas();
    // Twice round, then backwards: hits, misses and seas pushed out and asked for again.
    for (int round = 0; round < 3; ++round) {
        for (std::size_t n = 0; n < seas.size(); ++n) {
            const Sea& sea = seas[round == 2 ? seas.size() - 1 - n : n];
            const std::shared_ptr<const SpectrumOnGrid> got = spectrumOnGrid(sea.hs, sea.seaState);
            ASSERT_TRUE(sameBits(*got, fresh(sea.hs, sea.seaState)))
                << "Hs " << sea.hs << (sea.seaState ? " sea state" : " textbook") << ", round " << round;
        }
    }
}

TEST(SeaOnGrid, ThreadsAskingAtOnceEachGetTheirOwnSea)
{
    const std::vector<Sea> seas = manySeas();
    std::vector<SpectrumOnGrid> expected;
    for (const Sea& sea : seas)
        expected.push_back(fresh(sea.hs, sea.seaState));
    constexpr int kThreads = 8;
    std::vector<int> wrong(kThreads, 0);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t] {
            // Each thread walks the seas from its own start, a few times, so
            // the threads push one another's seas out.
            for (std::size_t n = 0; n < 3 * seas.size(); ++n) {
                const std::size_t i = (n * (t + 1) + t * 17) % seas.size();
                if (!sameBits(*spectrumOnGrid(seas[i].hs, seas[i].seaState), expected[i]))
                    ++wrong[t];
            }
        });
    }
    for (std::thread& thread : threads)
        thread.join();
    for (int t = 0; t < kThreads; ++t)
        EXPECT_EQ(wrong[t], 0) << "thread " << t;
}

DesignCheckInputs inputsOf(const char* capacity, const char* payload, const char* hs)
{
    const NumberText numbers;
    const DesignInputs typed{capacity, payload, hs};
    const Design design = runLoadSequence(*findArrangementRow(40), typed, numbers);
    EXPECT_TRUE(design.complete());
    return designCheckInputs(design, typed, numbers).value_or(DesignCheckInputs{});
}

// A diagram of `heights` rows by `periods` columns, every cell occurring.
dravelin::ScatterDiagram diagramOf(std::size_t heights, std::size_t periods, dravelin::ScatterPeriod kind)
{
    dravelin::ScatterDiagram d;
    d.periodKind = kind;
    for (std::size_t h = 0; h < heights; ++h)
        d.heights.push_back(0.5 + 0.5 * static_cast<double>(h));
    for (std::size_t t = 0; t < periods; ++t)
        d.periods.push_back(4.0 + 0.5 * static_cast<double>(t));
    d.occurrences.assign(heights * periods, 1.0);
    return d;
}

// The response of one condition in one sea state, summed as the site check
// sums it, with the sea state's spectrum formed afresh.
double freshM0(const HeaveCondition& c, const SeaState& seaState)
{
    const std::vector<GridPoint>& grid = frequencyGrid();
    const ConditionTerms terms(c);
    const JonswapSpectrum spectrum(seaState);
    double sum = 0.0;
    for (std::size_t i = 0; i < grid.size(); ++i) {
        const double sea = spectrum.at(grid[i].w, grid[i].inverseW4, grid[i].inverseW5);
        if (sea != 0.0)
            sum += trapezoidWeight(i, grid.size()) * terms.raoSquared(grid[i]) * sea;
    }
    return sum * kFrequencyStep;
}

struct SiteCase {
    const char* name;
    std::size_t heights, periods; // 20 x 20 is remembered, 21 x 20 is not
    dravelin::ScatterPeriod kind;
    double gamma;
};

class SiteSpectraCases : public testing::TestWithParam<SiteCase> {};

TEST_P(SiteSpectraCases, SeaStatesAreTheSameRememberedOrNot)
{
    const SiteCase& c = GetParam();
    const DesignCheckInputs in = inputsOf("1000", "5000", "10");
    const DesignCheckResult design = *runDesignCheck(in).result;
    const dravelin::ScatterDiagram diagram = diagramOf(c.heights, c.periods, c.kind);
    const SiteSettings settings{c.gamma, 1.5, 100.0};
    EXPECT_EQ(siteSpectra(diagram, c.gamma) != nullptr, diagram.seaStates() <= kMaxRememberedSiteStates);
    // Twice: once forming the spectra, once from the memo where it keeps them.
    for (int pass = 0; pass < 2; ++pass) {
        const SiteCheck site = siteCheck(design.ballast.heave, design.loaded.heave, diagram, settings);
        ASSERT_EQ(site.seaStates.size(), diagram.seaStates());
        for (std::size_t i = 0; i < site.seaStates.size(); i += 37) {
            const SiteSeaState& s = site.seaStates[i];
            const double tp = c.kind == dravelin::ScatterPeriod::ZeroCrossing
                                  ? peakPeriodFromZeroCrossing(diagram.periods[s.column], c.gamma)
                                  : diagram.periods[s.column];
            EXPECT_EQ(s.peakPeriod, tp) << i;
            const SeaState seaState{s.significantWaveHeight, tp, c.gamma};
            EXPECT_EQ(s.ballast.m0, freshM0(design.ballast.heave, seaState)) << "pass " << pass << ", cell " << i;
            EXPECT_EQ(s.loaded.m0, freshM0(design.loaded.heave, seaState)) << "pass " << pass << ", cell " << i;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Sites, SiteSpectraCases,
    testing::Values(SiteCase{"RememberedPeak", 20, 20, dravelin::ScatterPeriod::Peak, 1.0},
                    SiteCase{"RememberedZeroCrossing", 20, 20, dravelin::ScatterPeriod::ZeroCrossing, 3.3},
                    SiteCase{"TooLargePeak", 21, 20, dravelin::ScatterPeriod::Peak, 3.3},
                    SiteCase{"TooLargeZeroCrossing", 21, 20, dravelin::ScatterPeriod::ZeroCrossing, 1.0}),
    [](const testing::TestParamInfo<SiteCase>& info) { return std::string(info.param.name); });

// The figures of a check that come from the grid's sums, bit for bit.
std::vector<std::uint64_t> gridFigures(const DesignCheckResult& r)
{
    std::vector<std::uint64_t> bits{std::bit_cast<std::uint64_t>(r.sea.hsFromSpectrum)};
    for (const ConditionCheck* c : {&r.ballast, &r.loaded})
        for (double x : {c->significantHeave, c->zeroCrossingPeriod, c->maxHeave3h, c->significantPitch,
                         c->pitchZeroCrossingPeriod, c->maxPitch3h})
            bits.push_back(std::bit_cast<std::uint64_t>(x));
    return bits;
}

TEST(RememberedPhase, ACheckIsTheSameWhateverHullsItsThreadCheckedBefore)
{
    // Five hulls: three capacities, and two lengths one ulp either side of
    // the first, so a key that matched too loosely would hand back another
    // hull's phase.
    std::vector<DesignCheckInputs> hulls{inputsOf("1000", "5000", "10"), inputsOf("1500", "5000", "10"),
                                         inputsOf("2500", "900", "10")};
    for (double towards : {0.0, 1e9}) {
        DesignCheckInputs neighbour = hulls[0];
        neighbour.length = std::nextafter(neighbour.length, towards);
        hulls.push_back(neighbour);
    }
    // Each check first on a thread of its own, which has met no hull.
    std::vector<std::vector<std::uint64_t>> alone;
    for (const DesignCheckInputs& in : hulls) {
        std::vector<std::uint64_t> figures;
        std::thread([&] { figures = gridFigures(*runDesignCheck(in).result); }).join();
        alone.push_back(figures);
    }
    EXPECT_NE(alone[3], alone[0]);
    EXPECT_NE(alone[4], alone[0]);
    // Then one thread through them in an order that meets each hull again
    // right after, two and three hulls later, and after more hulls than are
    // kept.
    const std::size_t order[] = {0, 0, 1, 0, 2, 1, 3, 0, 4, 3, 2, 1, 0, 4, 4};
    for (std::size_t n = 0; n < std::size(order); ++n) {
        const std::size_t h = order[n];
        EXPECT_EQ(gridFigures(*runDesignCheck(hulls[h]).result), alone[h]) << "hull " << h << ", check " << n;
    }
}

TEST(SiteCheck, AStopOnTheThreadEndsTheSiteCheckAndLeavesItsFiguresAloneUntilRaised)
{
    const DesignCheckResult design = *runDesignCheck(inputsOf("1000", "5000", "10")).result;
    const SiteSettings settings{3.3, 1.5, 100.0};
    for (const std::size_t heights : {20U, 21U}) { // the spectra remembered, and formed sea state by sea state
        const dravelin::ScatterDiagram diagram = diagramOf(heights, 20, dravelin::ScatterPeriod::Peak);
        const SiteCheck free = siteCheck(design.ballast.heave, design.loaded.heave, diagram, settings);
        std::atomic<bool> stop{false};
        const CheckStopScope scope(&stop);
        const SiteCheck watched = siteCheck(design.ballast.heave, design.loaded.heave, diagram, settings);
        ASSERT_EQ(watched.seaStates.size(), free.seaStates.size());
        for (std::size_t i = 0; i < free.seaStates.size(); ++i) {
            EXPECT_EQ(watched.seaStates[i].ballast.m0, free.seaStates[i].ballast.m0) << i;
            EXPECT_EQ(watched.seaStates[i].loaded.m0, free.seaStates[i].loaded.m0) << i;
        }
        stop = true;
        EXPECT_THROW(siteCheck(design.ballast.heave, design.loaded.heave, diagram, settings), CheckStopped);
    }
    // Without a stop on the thread the check runs, as it does for a window.
    EXPECT_NO_THROW(siteCheck(design.ballast.heave, design.loaded.heave,
                              diagramOf(20, 20, dravelin::ScatterPeriod::Peak), settings));
}

} // namespace
} // namespace dravelin::check
