// One design check beside its floor: the same exp, sin, sqrt, pow and log
// calls, with the same arguments, on plain doubles, with nothing else. The
// check's grid costs three exponentials and two sines a point (the sea is
// shared by both conditions, and the response spectrum needs the RAO's
// square only), so the ratio says what its own arithmetic, the checks and
// the notes cost on top. Target: at most 1.5 times the floor.
#include "core/check/CheckConstants.h"
#include "core/check/DesignCheck.h"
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

// The arguments of every transcendental call of one check, by function.
struct CallArguments {
    std::vector<double> exp, sin, sqrt, log;
    std::vector<double> pow; // the base; the exponent is 1/4
};

CallArguments checkCalls(const DesignCheckInputs& in, const DesignCheckResult& r)
{
    CallArguments calls;
    const double hs2 = in.waveHeight * in.waveHeight;
    calls.pow.push_back(4 * kSpectrumB / (5 * hs2));
    for (const ConditionCheck* c : {&r.ballast, &r.loaded}) {
        const double mass = c->heave.displacement + c->heave.addedMass;
        calls.sqrt.push_back(c->heave.stiffness / mass);
        calls.sqrt.push_back(c->heave.stiffness * mass);
    }
    for (int i = 1; i <= kFrequencyPoints; ++i) {
        const double w = kFrequencyStep * i;
        const double w4 = w * w * w * w;
        calls.exp.push_back(-kSpectrumB / (hs2 * w4));
        const double k = w * w / kGravity;
        for (const ConditionCheck* c : {&r.ballast, &r.loaded}) {
            calls.exp.push_back(-k * c->heave.draft);
            calls.sin.push_back(k * c->heave.length / 2);
        }
    }
    calls.sqrt.push_back(std::pow(r.sea.hsFromSpectrum / 4, 2));
    for (const ConditionCheck* c : {&r.ballast, &r.loaded}) {
        const double k = std::pow(c->heave.naturalFrequency, 2) / kGravity;
        calls.exp.push_back(-k * c->heave.draft);
        calls.sin.push_back(k * c->heave.length / 2);
        calls.sqrt.push_back(1.0);
        const double m0 = std::pow(c->significantHeave / 2, 2);
        calls.sqrt.push_back(m0);
        calls.sqrt.push_back(std::pow(c->zeroCrossingPeriod / (2 * std::numbers::pi), 2));
        calls.log.push_back(kStormDuration / c->zeroCrossingPeriod);
        calls.sqrt.push_back(std::pow(c->maxHeave3h, 2));
    }
    return calls;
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

void BM_Floor(benchmark::State& state)
{
    const DesignCheckInputs in = benchInputs();
    const DesignCheckOutcome outcome = runDesignCheck(in);
    const CallArguments calls = checkCalls(in, *outcome.result);
    state.counters["exp"] = static_cast<double>(calls.exp.size());
    state.counters["sin"] = static_cast<double>(calls.sin.size());
    state.counters["sqrt"] = static_cast<double>(calls.sqrt.size());
    for (auto _ : state) {
        for (double x : calls.exp)
            benchmark::DoNotOptimize(std::exp(x));
        for (double x : calls.sin)
            benchmark::DoNotOptimize(std::sin(x));
        for (double x : calls.sqrt)
            benchmark::DoNotOptimize(std::sqrt(x));
        for (double x : calls.log)
            benchmark::DoNotOptimize(std::log(x));
        for (double x : calls.pow)
            benchmark::DoNotOptimize(std::pow(x, 0.25));
    }
}
BENCHMARK(BM_Floor);

} // namespace
} // namespace dravelin::check
