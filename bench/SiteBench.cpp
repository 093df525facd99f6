// The check of one design at a site of 200 sea states (20 heights by 10
// periods) on one thread: the RAO of each condition once, then one pass over
// the 5000-point grid per sea state for both conditions. Target: under 20 ms
// a design. Beside it, the check without the site, and the recompute of one
// condition's verdict at a new heave limit, which needs no grid at all.
// Then the site with the motions, six responses a condition at each heading
// where the heave-only site has one: some 8 ms at one heading, four times
// that at four.
#include "core/check/DesignCheck.h"
#include "core/check/SiteCheck.h"
#include "core/hull/ArrangementRow.h"
#include "core/hull/LoadSequence.h"
#include "core/numeric/NumberText.h"
#include "core/sea/ScatterDiagram.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace dravelin::check {
namespace {

const DesignInputs kInputs{"1000", "5000", "10"};

// A scatter of 20 Hs (0.5 to 10 m) by 10 periods (4 to 22 s), every cell
// occurring, with more calm than storm.
std::shared_ptr<const ScatterDiagram> benchScatter(const char* corner)
{
    std::string text(corner);
    for (int t = 0; t < 10; ++t)
        text.append(",").append(std::to_string(4 + 2 * t));
    text.append("\n");
    for (int h = 1; h <= 20; ++h) {
        text.append(std::to_string(0.5 * h));
        for (int t = 0; t < 10; ++t)
            text.append(",").append(std::to_string(1 + (20 - h) * (10 - t % 7)));
        text.append("\n");
    }
    return std::make_shared<const ScatterDiagram>(*readScatterDiagram(text).diagram);
}

DesignCheckInputs benchInputs()
{
    const NumberText numbers;
    const Design design = runLoadSequence(*findArrangementRow(40), kInputs, numbers);
    return *designCheckInputs(design, kInputs, numbers);
}

void runSite(benchmark::State& state, const char* corner, double gamma)
{
    DesignCheckInputs in = benchInputs();
    in.scatter = benchScatter(corner);
    in.site.peakedness = gamma;
    for (auto _ : state) {
        DesignCheckOutcome outcome = runDesignCheck(in);
        benchmark::DoNotOptimize(outcome);
        if (!outcome.complete() || !outcome.result->site)
            state.SkipWithError("the site check failed");
    }
    state.counters["sea_states"] = static_cast<double>(in.scatter->seaStates());
}

void BM_CheckWithoutSite(benchmark::State& state)
{
    const DesignCheckInputs in = benchInputs();
    for (auto _ : state) {
        DesignCheckOutcome outcome = runDesignCheck(in);
        benchmark::DoNotOptimize(outcome);
    }
}
BENCHMARK(BM_CheckWithoutSite)->Unit(benchmark::kMillisecond);

void BM_Site200PiersonMoskowitz(benchmark::State& state)
{
    runSite(state, "Hs/Tp", 1.0);
}
BENCHMARK(BM_Site200PiersonMoskowitz)->Unit(benchmark::kMillisecond);

void BM_Site200Jonswap(benchmark::State& state)
{
    runSite(state, "Hs/Tz", 3.3);
}
BENCHMARK(BM_Site200Jonswap)->Unit(benchmark::kMillisecond);

void BM_SiteNewHeaveLimit(benchmark::State& state)
{
    DesignCheckInputs in = benchInputs();
    in.scatter = benchScatter("Hs/Tp");
    const SiteCheck site = *runDesignCheck(in).result->site;
    double limit = 1.0;
    for (auto _ : state) {
        limit = limit < 3.0 ? limit + 0.01 : 1.0;
        SiteCondition c = siteCondition(site.seaStates, SiteConditionKind::Loaded, limit, 100.0);
        benchmark::DoNotOptimize(c);
    }
}
BENCHMARK(BM_SiteNewHeaveLimit)->Unit(benchmark::kMicrosecond);

// The site with the motions of both conditions (heave, pitch, roll, the
// bow's and a turret's accelerations and the bow's relative motion) at one
// heading and at four, the RAOs formed once beforehand as the check forms
// them: the cost of the site itself.
SiteMotions benchMotions(const ConditionCheck& c, const std::vector<HeadingShare>& headings)
{
    MotionCondition m;
    m.heave = c.heave;
    m.pitch = c.pitch;
    m.kg = c.kg;
    m.freeSurface = c.freeSurfaceCorrection.value_or(0.0);
    m.roll = rollCondition("bench", c.heave.displacement, c.heave.beam, c.gmFluid.value_or(c.gm));
    const double depth = c.heave.draft + c.heave.freeboard;
    const std::vector<HullPoint> points = {bowPoint(c.heave.length, depth),
                                           {"turret", 0.3 * c.heave.length, 0.0, depth}};
    SiteMotions motions;
    motions.points = {"bow", "turret"};
    motions.bowFreeboard = c.heave.freeboard;
    if (m.roll)
        motions.rollPeriod = m.roll->naturalPeriod;
    const std::vector<double> decay = decayOnGrid(c.heave.draft);
    for (const HeadingShare& h : headings)
        motions.headings.push_back(siteHeadingRaos(motionsOnGrid(m, waveHeading(h.heading), decay), h, points));
    return motions;
}

void runSiteMotions(benchmark::State& state, const std::vector<HeadingShare>& headings)
{
    DesignCheckInputs in = benchInputs();
    const DesignCheckResult r = *runDesignCheck(in).result;
    const SiteMotions ballast = benchMotions(r.ballast, headings);
    const SiteMotions loaded = benchMotions(r.loaded, headings);
    const std::shared_ptr<const ScatterDiagram> scatter = benchScatter("Hs/Tp");
    MotionLimits limits;
    limits.pitch = 3.0;
    limits.roll = 5.0;
    limits.accelerations = {{"turret", 1.0}};
    limits.greenWater = 1.0;
    for (auto _ : state) {
        SiteCheck site = siteCheck(ballast, loaded, *scatter, SiteSettings{}, limits);
        benchmark::DoNotOptimize(site);
    }
    state.counters["sea_states"] = static_cast<double>(scatter->seaStates());
}

void BM_Site200MotionsOneHeading(benchmark::State& state)
{
    runSiteMotions(state, {{180.0, 1.0}});
}
BENCHMARK(BM_Site200MotionsOneHeading)->Unit(benchmark::kMillisecond);

void BM_Site200MotionsFourHeadings(benchmark::State& state)
{
    runSiteMotions(state, {{180.0, 0.4}, {135.0, 0.3}, {90.0, 0.2}, {45.0, 0.1}});
}
BENCHMARK(BM_Site200MotionsFourHeadings)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace dravelin::check
