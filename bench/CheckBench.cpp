// One design check beside its floor: the same exp, sin, cos, sqrt, pow and
// log calls, with the same arguments, on plain doubles, with nothing else.
// The check's grid costs three exponentials and two sines and cosines a
// point (the sea is shared by both conditions, heave and pitch share the
// bottom pressure's decay and the phase at the ends, and the response
// spectra need the RAOs' squares only), so the ratio says what its own
// arithmetic, the checks and the notes cost on top: stability, roll, pitch
// and the hull girder included. Target: at most 1.5 times the floor.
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

// The arguments of every transcendental call of one check, by function.
struct CallArguments {
    std::vector<double> exp, sin, cos, sqrt, log;
    std::vector<double> pow;    // the base; the exponent is 1/4
    std::vector<double> pow1_5; // the base; the exponent is 1.5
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
            calls.cos.push_back(k * c->heave.length / 2);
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

        // Roll: the square root of GM.
        calls.sqrt.push_back(c->gm);
        // Pitch: its natural frequency and damping, its RAO at resonance,
        // then the moments of its spectrum as for heave.
        const PitchCondition& p = c->pitch;
        const double pitchMass = p.inertia + p.addedInertia;
        calls.sqrt.push_back(p.stiffness / pitchMass);
        calls.sqrt.push_back(p.stiffness * pitchMass);
        const double k5 = std::pow(p.naturalFrequency, 2) / kGravity;
        calls.exp.push_back(-k5 * p.draft);
        calls.sin.push_back(k5 * p.length / 2);
        calls.cos.push_back(k5 * p.length / 2);
        calls.sqrt.push_back(1.0);
        const double p0 = std::pow(c->significantPitch / kDegreesPerRadian / 2, 2);
        calls.sqrt.push_back(p0);
        calls.sqrt.push_back(std::pow(c->pitchZeroCrossingPeriod / (2 * std::numbers::pi), 2));
        calls.log.push_back(kStormDuration / c->pitchZeroCrossingPeriod);
        calls.sqrt.push_back(std::pow(c->maxPitch3h / kDegreesPerRadian, 2));
    }
    // The rule's wave coefficient.
    if (r.strength)
        calls.pow1_5.push_back(std::fabs(300 - in.length) / 100);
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
    state.counters["cos"] = static_cast<double>(calls.cos.size());
    state.counters["sqrt"] = static_cast<double>(calls.sqrt.size());
    for (auto _ : state) {
        for (double x : calls.exp)
            benchmark::DoNotOptimize(std::exp(x));
        for (double x : calls.sin)
            benchmark::DoNotOptimize(std::sin(x));
        for (double x : calls.cos)
            benchmark::DoNotOptimize(std::cos(x));
        for (double x : calls.sqrt)
            benchmark::DoNotOptimize(std::sqrt(x));
        for (double x : calls.log)
            benchmark::DoNotOptimize(std::log(x));
        for (double x : calls.pow)
            benchmark::DoNotOptimize(std::pow(x, 0.25));
        for (double x : calls.pow1_5)
            benchmark::DoNotOptimize(std::pow(x, 1.5));
    }
}
BENCHMARK(BM_Floor);

} // namespace
} // namespace dravelin::check
