// One design check beside its floor: the same exp, sin, cos, sqrt, pow and
// log calls, with the same arguments, on plain doubles, with nothing else.
// The check's grid costs two exponentials and one sine and cosine a point:
// both conditions are one hull at two drafts, so they share the phase kL/2
// at the ends and each adds its own decay e^(-kT); heave and pitch share
// both; the response spectra need the RAOs' squares only. The sea's spectrum
// on the grid depends on the sea alone and is remembered between checks, so
// a check in a sea it has seen (BM_Check, a study's designs in one sea)
// makes none of its 5000 exponentials; BM_CheckNewSea steps through more
// wave heights than are remembered, so every check forms its sea, and its
// floor has the sea's exponentials too. The ratio says what the check's own
// arithmetic, the checks and the notes cost on top: stability, roll, pitch
// and the hull girder included. Target: at most 1.3 times the floor.
#include "CheckCalls.h"
#include "core/check/CheckConstants.h"
#include "core/check/DesignCheck.h"
#include "core/check/PitchResponse.h"
#include "core/hull/DesignVariant.h"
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
    const Design design = runLoadSequence(*findDesignVariant(40), kInputs, numbers);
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

void BM_CheckNewSea(benchmark::State& state)
{
    const std::vector<DesignCheckInputs> inputs = newSeaInputs();
    std::size_t next = 0;
    for (auto _ : state) {
        DesignCheckOutcome outcome = runDesignCheck(inputs[next]);
        next = (next + 1) % inputs.size();
        benchmark::DoNotOptimize(outcome);
        if (!outcome.complete())
            state.SkipWithError("the check failed");
    }
}
BENCHMARK(BM_CheckNewSea);

// The calls, free of one another.
void runFloor(benchmark::State& state, const CallArguments& calls)
{
    state.counters["exp"] = static_cast<double>(calls.exp.size());
    state.counters["sin_cos"] = static_cast<double>(calls.sinCos.size());
    state.counters["sin"] = static_cast<double>(calls.sin.size());
    state.counters["sqrt"] = static_cast<double>(calls.sqrt.size());
    for (auto _ : state)
        runCheckCalls(calls);
}

void BM_Floor(benchmark::State& state)
{
    const DesignCheckInputs in = benchInputs();
    const DesignCheckOutcome outcome = runDesignCheck(in);
    runFloor(state, checkCalls(in, *outcome.result, false));
}
BENCHMARK(BM_Floor);

void BM_FloorNewSea(benchmark::State& state)
{
    const DesignCheckInputs in = benchInputs();
    const DesignCheckOutcome outcome = runDesignCheck(in);
    runFloor(state, checkCalls(in, *outcome.result, true));
}
BENCHMARK(BM_FloorNewSea);

} // namespace
} // namespace dravelin::check
