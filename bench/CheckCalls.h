// The transcendental calls of one design check, with their arguments, for
// the floors of check_bench and study_bench.
#pragma once

#include "core/check/CheckConstants.h"
#include "core/check/DesignCheck.h"
#include "core/check/PitchResponse.h"
#include "core/numeric/internal/Exponential.h"
#include "core/numeric/internal/WideLoop.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace dravelin::check {

// The arguments of every transcendental call of one check, by function.
struct CallArguments {
    std::vector<double> exp, sin, sqrt, log;
    std::vector<double> sinCos; // sine and cosine of one argument
    // The phase kL/2 at every grid point, sine and cosine, which a check
    // forms only for a hull length its thread has not just met.
    std::vector<double> phase;
    std::vector<double> pow;    // the base; the exponent is 1/4
    std::vector<double> pow1_5; // the base; the exponent is 1.5
};

// What a check forms afresh: `newSea`, the sea's 5000 exponentials, for a
// check in a sea it has not seen; `newHull`, the phase's 5000 sines and
// cosines, for a hull length its thread has not just met (the first design
// of a capacity in a study).
struct CheckCallsOf {
    bool newSea = false;
    bool newHull = false;
};

inline CallArguments checkCalls(const DesignCheckInputs& in, const DesignCheckResult& r, CheckCallsOf of)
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
        if (of.newSea)
            calls.exp.push_back(-kSpectrumB / (hs2 * w4));
        const double k = w * w / kGravity;
        // One phase for both conditions: they share the hull's length.
        if (of.newHull)
            calls.phase.push_back(k * r.ballast.heave.length / 2);
        for (const ConditionCheck* c : {&r.ballast, &r.loaded})
            calls.exp.push_back(-k * c->heave.draft);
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
        calls.sinCos.push_back(k5 * p.length / 2);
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

// The calls the motions add to a check (heave, pitch and roll on their
// complex responses, and the points on the hull), appended to `calls`. On
// the grid: the root of each motion's squared denominator, one a motion and
// point (the decays e^(-kT) are the kernel's, already counted), and two a
// point on the hull and grid point, |s| and |r|. Off the grid: each
// condition's RAOs at the two natural frequencies (the decay, the phases at
// the ends and sides, the radiated wave's sine and decay, a root a motion),
// the damping ratios (a sine and an exponential each, a root), the
// statistics of every motion and point (three roots and a logarithm each)
// and the green water at each point (an exponential). `newHull` adds what a
// hull not met just before forms once for both conditions: the phases at
// the ends and sides (but in head seas) and sin(kB/2) at every grid point,
// and the undisturbed wave at every point on the hull.
inline void appendMotionCalls(const DesignCheckResult& r, CheckCallsOf of, CallArguments& calls)
{
    const ConditionCheck& first = r.ballast;
    const bool headSeas = r.motionChoices.heading == 180.0;
    if (of.newHull) {
        for (int i = 1; i <= kFrequencyPoints; ++i) {
            const double w = kFrequencyStep * i;
            const double k = w * w / kGravity;
            // In head seas the phases at the ends are the kernel's, their
            // sign turned, and the sides are met in phase: no call.
            if (!headSeas) {
                calls.phase.push_back(k * first.heave.length / 2);
                calls.phase.push_back(k * first.heave.beam / 2);
            }
            calls.sin.push_back(k * first.heave.beam / 2);
            for (const ConditionCheck::Point& p : first.points)
                calls.phase.push_back(k * p.point.x);
        }
    }
    for (const ConditionCheck* c : {&r.ballast, &r.loaded}) {
        if (!c->motions)
            continue;
        for (const MotionOnGrid* motion : {&c->motions->heave, &c->motions->pitch, &c->motions->roll})
            for (double a : motion->amplitude)
                calls.sqrt.push_back(a * a + 1.0);
        for (const ConditionCheck::Point& p : c->points) {
            if (!p.response)
                continue;
            for (double a : c->motions->heave.amplitude) {
                calls.sqrt.push_back(a * a + 1.0);
                calls.sqrt.push_back(a * a + 2.0);
            }
            for (int s = 0; s < 3; ++s) {
                calls.sqrt.insert(calls.sqrt.end(), {1.0, 2.0, 3.0});
                calls.log.push_back(kStormDuration / 8.0);
            }
            calls.exp.push_back(-1.0);
        }
        for (double wn : {c->heave.naturalFrequency, c->pitch.naturalFrequency}) {
            const double k = wn * wn / kGravity;
            calls.exp.push_back(-k * c->heave.draft);
            calls.sinCos.push_back(k * c->heave.length / 2);
            calls.sinCos.push_back(0.0);
            calls.sin.push_back(k * c->heave.beam / 2);
            calls.exp.push_back(-k * c->heave.draft);
            calls.sqrt.insert(calls.sqrt.end(), {1.0, 2.0});
            // The damping ratio at this frequency.
            calls.sin.push_back(k * c->heave.beam / 2);
            calls.exp.push_back(-k * c->heave.draft);
            calls.sqrt.push_back(c->heave.stiffness);
        }
        for (int motion = 0; motion < 3; ++motion) {
            calls.sqrt.insert(calls.sqrt.end(), {1.0, 2.0, 3.0});
            calls.log.push_back(kStormDuration / 8.0);
        }
    }
}

// One round of the calls, free of one another.
inline void runCheckCalls(const CallArguments& calls)
{
    // The exponentials as the check makes them, without glibc's errno
    // wrapper: the same doubles at the least they cost.
    for (double x : calls.exp)
        benchmark::DoNotOptimize(exponential(x));
    // The sine and cosine of one argument in one call, as the compiler makes
    // them in the check (glibc's sincos; elsewhere the two calls).
    for (const std::vector<double>* pairs : {&calls.phase, &calls.sinCos}) {
        for (double x : *pairs) {
#if defined(__GLIBC__)
            double sine = 0.0;
            double cosine = 0.0;
            ::sincos(x, &sine, &cosine);
#else
            double sine = std::sin(x);
            double cosine = std::cos(x);
#endif
            benchmark::DoNotOptimize(sine);
            benchmark::DoNotOptimize(cosine);
        }
    }
    for (double x : calls.sin)
        benchmark::DoNotOptimize(std::sin(x));
    for (double x : calls.sqrt)
        benchmark::DoNotOptimize(std::sqrt(x));
    for (double x : calls.log)
        benchmark::DoNotOptimize(std::log(x));
    for (double x : calls.pow)
        benchmark::DoNotOptimize(std::pow(x, 0.25));
    for (double x : calls.pow1_5)
        benchmark::DoNotOptimize(std::pow(x, 1.5));
}

// The arithmetic of the grid beyond its calls that the check's doubles
// cannot do without: at every point the four IEEE divisions of the RAO²
// terms (heave and pitch in both conditions; a quotient is no product), and
// the eight sums in the points' order (a sum can not be reordered without
// changing its double), each a chain of additions.
struct GridArithmetic {
    // numerator and denominator of heave and pitch, ballast then loaded
    std::vector<double> numerator[4], denominator[4];
    std::vector<double> w2;
    std::vector<double> quotient[4]; // room for the terms
};

inline GridArithmetic gridArithmetic(const DesignCheckResult& r)
{
    GridArithmetic a;
    int column = 0;
    for (const ConditionCheck* c : {&r.ballast, &r.loaded}) {
        const double mass = c->heave.displacement + c->heave.addedMass;
        const double pitchMass = c->pitch.inertia + c->pitch.addedInertia;
        for (int motion = 0; motion < 2; ++motion, ++column) {
            for (int i = 1; i <= kFrequencyPoints; ++i) {
                const double w = kFrequencyStep * i;
                const double spring =
                    motion == 0 ? c->heave.stiffness - mass * w * w : c->pitch.stiffness - pitchMass * w * w;
                const double damper = (motion == 0 ? c->heave.damping : c->pitch.damping) * w;
                a.numerator[column].push_back(c->heave.beam * c->heave.beam * w);
                a.denominator[column].push_back(spring * spring + damper * damper);
            }
            a.quotient[column].resize(kFrequencyPoints);
        }
    }
    for (int i = 1; i <= kFrequencyPoints; ++i)
        a.w2.push_back(kFrequencyStep * i * kFrequencyStep * i);
    return a;
}

// The divisions, as wide as the processor divides, as the check's terms are.
DRAVELIN_WIDE_LOOP inline void divideColumns(const double* __restrict n, const double* __restrict d,
                                             double* __restrict q, std::size_t points) noexcept
{
    for (std::size_t i = 0; i < points; ++i)
        q[i] = n[i] / d[i];
}

inline void runGridArithmetic(GridArithmetic& a)
{
    for (int c = 0; c < 4; ++c)
        divideColumns(a.numerator[c].data(), a.denominator[c].data(), a.quotient[c].data(), a.w2.size());
    benchmark::ClobberMemory();
    double sums[8] = {};
    for (std::size_t i = 0; i < a.w2.size(); ++i) {
        for (int c = 0; c < 4; ++c) {
            sums[2 * c] += a.quotient[c][i];
            sums[2 * c + 1] += a.w2[i] * a.quotient[c][i];
        }
    }
    for (double& sum : sums)
        benchmark::DoNotOptimize(sum);
}

} // namespace dravelin::check
