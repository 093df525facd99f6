// One whole press of a variant button, as the windows run it: the spectrum of
// the sea, then the results window's load sequence with both heave sweeps.
// Beside it, a floor: the same exp, sin and pow calls, with the same
// arguments, on plain doubles with no rounding, checks, text or allocation.
// The press cannot be faster than its transcendental calls; the ratio says
// what the number model, the texts and the read-backs cost on top.
#include "hull/HeaveNaturalPeriod.h"
#include "hull/LoadSequence.h"
#include "numeric/NumberText.h"
#include "response/FrequencySweep.h"
#include "sea/WaveSpectrum.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace dravelin {
namespace {

const DesignInputs kInputs{"1000", "5000", "10"};

// "Press/40" and the like. Built by appending: g++ 12 warns falsely
// (-Wrestrict) on a literal plus a temporary string.
std::string benchName(const char* what, int percent)
{
    std::string name(what);
    name.append("/").append(std::to_string(percent));
    return name;
}

// The transcendental calls of one press, in the order the press makes them.
struct CallArguments {
    std::vector<std::pair<double, double>> pow;
    std::vector<double> exp;
    std::vector<double> sin;
    // Interleaved order: 'p', 'e' or 's' per call, so the floor runs the
    // calls in the press's order.
    std::string order;

    void addPow(double x, double y) { pow.emplace_back(x, y), order.push_back('p'); }
    void addExp(double x) { exp.push_back(x), order.push_back('e'); }
    void addSin(double x) { sin.push_back(x), order.push_back('s'); }
};

// Rebuilds the arguments from the held values of a finished load, forming
// each one with the same grouping as the press does.
CallArguments pressCalls(const DesignVariant& variant)
{
    const NumberText numbers;
    const Design design = runLoadSequence(variant, kInputs, numbers);
    const HeldValues& h = design.held;
    CallArguments calls;

    // The spectrum: four powers and one exponential a point.
    const double hs = numbers.toLong(kInputs.waveHeight);
    for (int k = 1; k <= Curve::Points; ++k) {
        const double w = CY::fromCount(50 * k).toDouble();
        calls.addPow(w, 2);
        const double q = 9.81 / (hs * std::pow(w, 2));
        calls.addPow(q, 2);
        calls.addExp(-0.032 * std::pow(q, 2));
        calls.addPow(9.81, 2);
        calls.addPow(w, -5);
    }

    // The load: two powers per principal dimension, then one each for the
    // steel weight, the added mass, the heave mass, the period, the two
    // frequencies and the bending moment.
    const double x = variant.dimensionsFromShownCubicNumber
                         ? numbers.toDouble(design.field(variant.cubicField)->text).value()
                         : h.CN.toDouble();
    const double exponents[] = {0.725, 1.044, 1.231, 1.326};
    for (double p : exponents) {
        calls.addPow(x, 1.0 / 3);
        calls.addPow(std::pow(x, 1.0 / 3), p);
    }
    const CY L = h.LBP, B = h.Beam, D = h.MD1, T = h.MDD1;
    const CY E =
        ((L * (T + B) + toCY((Double(0.85) * L) * (D - T))) + toCY(Double(0.85) * (L * D))) + toCY(Double(0.75) * 225);
    calls.addPow(E.toDouble(), 1.36);
    const CY BT = toCY(numbers.toDouble(design.field("Beam")->text) / (T * 2));
    calls.addPow(BT.toDouble(), -0.1482);
    const double halfBeam = B.toDouble() / 2;
    calls.addPow(halfBeam, 2);
    calls.addPow((heaveMass(L, B, h.Draft, h.Cm).toDouble() / (((1.025 * 9.81) * L.toDouble()) * B.toDouble())), 0.5);
    calls.addPow(halfBeam, 2);
    calls.addPow(halfBeam, 2);

    // The two sweeps: a power for the wavelength, an exponential and a sine
    // for the force, at each point of each sweep.
    for (int sweep = 0; sweep < 2; ++sweep) {
        double omega = 0;
        for (int i = 1; i <= Curve::Points; ++i) {
            omega += 0.005;
            calls.addPow(omega, 2);
            const double lambda = wavelength(Double(omega)).value();
            calls.addExp(((-2 * 3.14) * T.toDouble()) / lambda);
            calls.addSin(((2 * 3.14) * L.toDouble()) / (2 * lambda));
        }
    }
    calls.addPow(0.5 * L.toDouble(), 2);
    return calls;
}

void pressBench(benchmark::State& state, const DesignVariant* variant)
{
    const NumberText numbers;
    for (auto _ : state) {
        SpectrumOutcome spectrum = computeWaveSpectrum(kInputs.waveHeight, numbers);
        Design design = runLoadSequence(*variant, kInputs, numbers);
        benchmark::DoNotOptimize(spectrum);
        benchmark::DoNotOptimize(design);
        if (spectrum.error || design.error)
            state.SkipWithError("the press failed");
    }
}

// Runs the calls of one press. With `chained`, each call's argument waits
// for the previous call's result (x + 0 * previous is x for every finite
// result), as the press's own calls mostly wait for one another; without it
// the processor may overlap independent calls freely.
template <bool chained> void runCalls(const CallArguments& calls)
{
    std::size_t p = 0, e = 0, s = 0;
    double previous = 0;
    for (char call : calls.order) {
        const double link = chained ? 0 * previous : 0;
        double result;
        if (call == 'p') {
            result = std::pow(calls.pow[p].first + link, calls.pow[p].second);
            ++p;
        } else if (call == 'e') {
            result = std::exp(calls.exp[e++] + link);
        } else {
            result = std::sin(calls.sin[s++] + link);
        }
        benchmark::DoNotOptimize(result);
        previous = result;
    }
}

void floorBench(benchmark::State& state, const DesignVariant* variant, bool chained)
{
    const CallArguments calls = pressCalls(*variant);
    state.counters["pow"] = static_cast<double>(calls.pow.size());
    state.counters["exp"] = static_cast<double>(calls.exp.size());
    state.counters["sin"] = static_cast<double>(calls.sin.size());
    for (auto _ : state) {
        if (chained)
            runCalls<true>(calls);
        else
            runCalls<false>(calls);
    }
}

// Prints each press against its floor once all runs are in.
class RatioReporter : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        // With repetitions the fastest run stands for the benchmark: on a
        // shared machine the others mostly measure the neighbours. Without
        // repetitions its single run does.
        for (const Run& run : runs) {
            if (run.error_occurred)
                continue;
            const std::string name = run.run_name.function_name;
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "min")
                minima_[name] = run.GetAdjustedRealTime();
            else if (run.run_type == Run::RT_Iteration)
                times_[name] = run.GetAdjustedRealTime();
        }
    }

    void Finalize() override
    {
        ConsoleReporter::Finalize();
        for (const auto& [name, time] : minima_)
            times_[name] = time;
        std::printf("\n%-8s %11s %11s %7s %13s %7s\n", "variant", "press (us)", "floor (us)", "ratio", "chained (us)",
                    "ratio");
        for (const DesignVariant& variant : designVariants()) {
            const auto press = times_.find(benchName("Press", variant.percent));
            const auto floor = times_.find(benchName("Floor", variant.percent));
            const auto chained = times_.find(benchName("ChainedFloor", variant.percent));
            if (press == times_.end() || floor == times_.end() || chained == times_.end())
                continue;
            std::printf("%-8d %11.2f %11.2f %7.2f %13.2f %7.2f\n", variant.percent, press->second, floor->second,
                        press->second / floor->second, chained->second, press->second / chained->second);
        }
    }

  private:
    std::map<std::string, double> times_;
    std::map<std::string, double> minima_;
};

double fastest(const std::vector<double>& times)
{
    return *std::min_element(times.begin(), times.end());
}

} // namespace
} // namespace dravelin

int main(int argc, char** argv)
{
    using namespace dravelin;
    for (const DesignVariant& variant : designVariants()) {
        const int percent = variant.percent;
        benchmark::internal::Benchmark* const benches[] = {
            benchmark::RegisterBenchmark(benchName("Press", percent).c_str(), pressBench, &variant),
            benchmark::RegisterBenchmark(benchName("Floor", percent).c_str(), floorBench, &variant, false),
            benchmark::RegisterBenchmark(benchName("ChainedFloor", percent).c_str(), floorBench, &variant, true),
        };
        for (benchmark::internal::Benchmark* bench : benches)
            bench->Unit(benchmark::kMicrosecond)
                ->Repetitions(7)
                ->ReportAggregatesOnly(true)
                ->ComputeStatistics("min", fastest);
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
