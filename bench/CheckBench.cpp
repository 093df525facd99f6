// One design check beside its floor: the same exp, sin, cos, sqrt, pow and
// log calls, with the same arguments, on plain doubles, with nothing else.
// The check's grid costs two exponentials a point, one decay e^(-kT) for
// each condition, and the phase kL/2 of the wave at the ends, one sine and
// cosine a point: both conditions are one hull at two drafts, so they share
// the phase, and heave and pitch share both; the response spectra need the
// RAOs' squares only. The sea's spectrum on the grid depends on the sea
// alone and the phase on the hull's length alone, and a check remembers
// both, so a check in a sea and of a length it has just seen (BM_Check: a
// study's designs of one capacity in one sea) makes 10,004 exponentials.
// BM_CheckNewSea steps through more wave heights than are remembered, so
// every check forms its sea, and its floor has the sea's exponentials too;
// BM_CheckNewHull steps through more capacities than a thread keeps
// phases of, so every check forms its phase, and its floor has the 5000
// sines and cosines. The ratio says what the check's own
// arithmetic, the checks and the notes cost on top: stability, roll, pitch
// and the hull girder included. Target: at most 1.3 times the floor.
#include "CheckCalls.h"
#include "core/check/CheckConstants.h"
#include "core/check/DesignCheck.h"
#include "core/check/PitchResponse.h"
#include "core/hull/ArrangementRow.h"
#include "core/hull/LoadSequence.h"
#include "core/numeric/NumberText.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace dravelin::check {
namespace {

const DesignInputs kInputs{"1000", "5000", "10"};

DesignCheckInputs benchInputs()
{
    const NumberText numbers;
    const Design design = runLoadSequence(*findArrangementRow(40), kInputs, numbers);
    return *designCheckInputs(design, kInputs, numbers);
}

void BM_Check(benchmark::State& state)
{
    const DesignCheckInputs in = benchInputs();
    for (auto _ : state) {
        DesignCheckOutcome outcome = runDesignCheck(in);
        benchmark::DoNotOptimize(outcome);
        if (!outcome.complete())
            state.SkipWithError("the check failed");
    }
}
BENCHMARK(BM_Check);

// More wave heights than the check remembers seas, taken in turn, so every
// check forms its sea afresh.
constexpr int kNewSeas = 100;

std::vector<DesignCheckInputs> newSeaInputs()
{
    std::vector<DesignCheckInputs> inputs(kNewSeas, benchInputs());
    for (int i = 0; i < kNewSeas; ++i)
        inputs[static_cast<std::size_t>(i)].waveHeight = 9.5 + 0.01 * i;
    return inputs;
}

// Checks the inputs one after another, round and round.
void checkInTurn(benchmark::State& state, const std::vector<DesignCheckInputs>& inputs)
{
    std::size_t next = 0;
    for (auto _ : state) {
        DesignCheckOutcome outcome = runDesignCheck(inputs[next]);
        next = (next + 1) % inputs.size();
        benchmark::DoNotOptimize(outcome);
        if (!outcome.complete())
            state.SkipWithError("the check failed");
    }
}

void BM_CheckNewSea(benchmark::State& state)
{
    checkInTurn(state, newSeaInputs());
}
BENCHMARK(BM_CheckNewSea);

// More capacities (so hull lengths) than a thread keeps the phase of, taken
// in turn, so every check forms its phase afresh.
std::vector<DesignCheckInputs> newHullInputs()
{
    const NumberText numbers;
    std::vector<DesignCheckInputs> inputs;
    // Eight: with a thread keeping two, no order of them ever meets a kept one.
    for (const char* capacity : {"700", "800", "900", "950", "1050", "1100", "1200", "1300"}) {
        const DesignInputs designInputs{capacity, "5000", "10"};
        const Design design = runLoadSequence(*findArrangementRow(40), designInputs, numbers);
        inputs.push_back(*designCheckInputs(design, designInputs, numbers));
    }
    return inputs;
}

void BM_CheckNewHull(benchmark::State& state)
{
    checkInTurn(state, newHullInputs());
}
BENCHMARK(BM_CheckNewHull);

// The calls, free of one another.
void runFloor(benchmark::State& state, const CallArguments& calls)
{
    state.counters["exp"] = static_cast<double>(calls.exp.size());
    state.counters["sin_cos"] = static_cast<double>(calls.phase.size() + calls.sinCos.size());
    state.counters["sin"] = static_cast<double>(calls.sin.size());
    state.counters["sqrt"] = static_cast<double>(calls.sqrt.size());
    state.counters["log"] = static_cast<double>(calls.log.size());
    for (auto _ : state)
        runCheckCalls(calls);
}

void BM_Floor(benchmark::State& state)
{
    const DesignCheckInputs in = benchInputs();
    const DesignCheckOutcome outcome = runDesignCheck(in);
    runFloor(state, checkCalls(in, *outcome.result, {}));
}
BENCHMARK(BM_Floor);

void BM_FloorNewSea(benchmark::State& state)
{
    const DesignCheckInputs in = benchInputs();
    const DesignCheckOutcome outcome = runDesignCheck(in);
    runFloor(state, checkCalls(in, *outcome.result, {.newSea = true}));
}
BENCHMARK(BM_FloorNewSea);

// The calls and, beside them, the grid's divisions and ordered sums: what
// the check of a remembered hull and sea cannot do without.
void BM_FloorWithArithmetic(benchmark::State& state)
{
    const DesignCheckInputs in = benchInputs();
    const DesignCheckOutcome outcome = runDesignCheck(in);
    const CallArguments calls = checkCalls(in, *outcome.result, {});
    GridArithmetic arithmetic = gridArithmetic(*outcome.result);
    state.counters["div"] = 4.0 * static_cast<double>(arithmetic.w2.size());
    for (auto _ : state) {
        runCheckCalls(calls);
        runGridArithmetic(arithmetic);
    }
}
BENCHMARK(BM_FloorWithArithmetic);

// The floor with the motions' calls: what the check of a remembered hull
// and sea makes, the motions' roots on the grid included.
void BM_FloorMotions(benchmark::State& state)
{
    const DesignCheckInputs in = benchInputs();
    const DesignCheckOutcome outcome = runDesignCheck(in);
    CallArguments calls = checkCalls(in, *outcome.result, {});
    appendMotionCalls(*outcome.result, {}, calls);
    runFloor(state, calls);
}
BENCHMARK(BM_FloorMotions);

// The same for a hull length the thread has not just met (BM_CheckNewHull).
void BM_FloorMotionsNewHull(benchmark::State& state)
{
    const DesignCheckInputs in = benchInputs();
    const DesignCheckOutcome outcome = runDesignCheck(in);
    CallArguments calls = checkCalls(in, *outcome.result, {.newHull = true});
    appendMotionCalls(*outcome.result, {.newHull = true}, calls);
    runFloor(state, calls);
}
BENCHMARK(BM_FloorMotionsNewHull);

void BM_FloorNewHull(benchmark::State& state)
{
    const DesignCheckInputs in = benchInputs();
    const DesignCheckOutcome outcome = runDesignCheck(in);
    runFloor(state, checkCalls(in, *outcome.result, {.newHull = true}));
}
BENCHMARK(BM_FloorNewHull);

} // namespace
} // namespace dravelin::check
