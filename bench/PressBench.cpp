// One whole press of a variant button in the core, in three forms: with the
// texts the windows read (the spectrum's list; the charts take the values),
// with every curve text written (as dravelin-calc --json needs them), and
// without curve texts (as a study row makes it). Beside them, two floors of
// the exp, sin and pow calls a press made before the design-independent
// factors were shared (1,815 pow, 900 exp, 600 sin), with the same arguments,
// on plain doubles with no rounding, checks, text or allocation:
//   Floor            the calls free of one another, so the processor
//                    overlaps them as far as it can;
//   DependencyFloor  each call's argument waits for the result of the call
//                    its formula takes it from, and for nothing else.
// The dependency floor is what making those calls in their real order costs
// at least; a press faster than it makes fewer calls.
#include "core/hull/HeaveNaturalPeriod.h"
#include "core/hull/LoadSequence.h"
#include "core/numeric/NumberText.h"
#include "core/response/FrequencySweep.h"
#include "core/sea/WaveSpectrum.h"
#include "core/study/DesignPress.h"

#include <benchmark/benchmark.h>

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

// The transcendental calls of one press, in the order the press makes them,
// each with the call whose result its argument is formed from (-1: none).
struct CallArguments {
    std::vector<std::pair<double, double>> pow;
    std::vector<double> exp;
    std::vector<double> sin;
    // Per call, in the press's order: 'p', 'e' or 's', and what it waits for.
    std::string order;
    std::vector<int> waitsFor;

    int addPow(double x, double y, int after = -1) { return pow.emplace_back(x, y), add('p', after); }
    int addExp(double x, int after = -1) { return exp.push_back(x), add('e', after); }
    int addSin(double x, int after = -1) { return sin.push_back(x), add('s', after); }

  private:
    int add(char kind, int after)
    {
        order.push_back(kind);
        waitsFor.push_back(after);
        return static_cast<int>(order.size()) - 1;
    }
};

// Rebuilds the arguments from the held values of a finished load, forming
// each one with the same grouping as the press does, and records what each
// formula waits for.
CallArguments pressCalls(const DesignVariant& variant)
{
    const NumberText numbers;
    const Design design = runLoadSequence(variant, kInputs, numbers);
    const HeldValues& h = design.held;
    CallArguments calls;

    // The spectrum: four powers and one exponential a point. w is a CY stepped
    // exactly, so no point waits for the one before; within a point w^2 feeds
    // q, q^2 feeds the exponential, and g^2 and w^-5 wait for nothing.
    const double hs = numbers.toLong(kInputs.waveHeight);
    for (int k = 1; k <= Curve::Points; ++k) {
        const double w = CY::fromCount(50 * k).toDouble();
        const int w2 = calls.addPow(w, 2);
        const double q = 9.81 / (hs * std::pow(w, 2));
        const int q2 = calls.addPow(q, 2, w2);
        calls.addExp(-0.032 * std::pow(q, 2), q2);
        calls.addPow(9.81, 2);
        calls.addPow(w, -5);
    }

    // The load: two powers per principal dimension (the cube root, then its
    // power), then the steel weight (from the dimensions), the added mass
    // (from the beam and draught), the heave mass (from the draft, which
    // waits for the steel weight), the half beam of the period and the two
    // frequencies (from the beam), and the bending moment (from the length).
    const double x = variant.dimensionsFromShownCubicNumber
                         ? numbers.toDouble(design.field(variant.cubicField)->text).value()
                         : h.CN.toDouble();
    const double exponents[] = {0.725, 1.044, 1.231, 1.326};
    int dimension[4] = {};
    for (int d = 0; d < 4; ++d) {
        const int root = calls.addPow(x, 1.0 / 3);
        dimension[d] = calls.addPow(std::pow(x, 1.0 / 3), exponents[d], root);
    }
    const int lbp = dimension[0], beam = dimension[1], draught = dimension[3];
    const CY L = h.LBP, B = h.Beam, D = h.MD1, T = h.MDD1;
    const CY E =
        ((L * (T + B) + toCY((Double(0.85) * L) * (D - T))) + toCY(Double(0.85) * (L * D))) + toCY(Double(0.75) * 225);
    const int steel = calls.addPow(E.toDouble(), 1.36, draught);
    const CY BT = toCY(numbers.toDouble(design.field("Beam")->text) / (T * 2));
    calls.addPow(BT.toDouble(), -0.1482, draught);
    const double halfBeam = B.toDouble() / 2;
    calls.addPow(halfBeam, 2, beam);
    calls.addPow((heaveMass(L, B, h.Draft, h.Cm).toDouble() / (((1.025 * 9.81) * L.toDouble()) * B.toDouble())), 0.5,
                 steel);
    calls.addPow(halfBeam, 2, beam);
    calls.addPow(halfBeam, 2, beam);

    // The two sweeps: a power for the wavelength, then an exponential and a
    // sine for the force, both from the wavelength and not from each other.
    // omega is a running sum of additions, so no point waits for a call of
    // the point before.
    for (int sweep = 0; sweep < 2; ++sweep) {
        double omega = 0;
        for (int i = 1; i <= Curve::Points; ++i) {
            omega += 0.005;
            const int lambda2 = calls.addPow(omega, 2);
            const double lambda = wavelength(Double(omega)).value();
            calls.addExp(((-2 * 3.14) * T.toDouble()) / lambda, lambda2);
            calls.addSin(((2 * 3.14) * L.toDouble()) / (2 * lambda), lambda2);
        }
    }
    calls.addPow(0.5 * L.toDouble(), 2, lbp);
    return calls;
}

// The press as the windows make it: the spectrum with its texts for the
// list, the load with its fields and both curves as values for the charts.
void pressForWindows(benchmark::State& state, const DesignVariant* variant)
{
    const NumberText numbers;
    const PressOptions options{CurveTexts::Written, CurveTexts::Skipped, true, std::nullopt};
    for (auto _ : state) {
        PressOutcome press = pressDesign(variant->arrangement, kInputs, numbers, options);
        benchmark::DoNotOptimize(press);
        if (press.error)
            state.SkipWithError("the press failed");
    }
}

// The press with every curve text written, as dravelin-calc --json and the
// default calls of the core make it.
void pressWithAllTexts(benchmark::State& state, const DesignVariant* variant)
{
    const NumberText numbers;
    const PressOptions options{CurveTexts::Written, CurveTexts::Written, true, std::nullopt};
    for (auto _ : state) {
        PressOutcome press = pressDesign(variant->arrangement, kInputs, numbers, options);
        benchmark::DoNotOptimize(press);
        if (press.error)
            state.SkipWithError("the press failed");
    }
}

// The press without curve texts, as a study row makes it (field texts only).
void pressWithoutTexts(benchmark::State& state, const DesignVariant* variant)
{
    const NumberText numbers;
    const PressOptions options{CurveTexts::Skipped, CurveTexts::Skipped, true, std::nullopt};
    for (auto _ : state) {
        PressOutcome press = pressDesign(variant->arrangement, kInputs, numbers, options);
        benchmark::DoNotOptimize(press);
        if (press.error)
            state.SkipWithError("the press failed");
    }
}

// Runs the calls of one press. With `chained`, each call's argument waits
// for the result of the call it is formed from (x + 0 * result is x for every
// finite result, and the compiler may not drop it); without it the processor
// may overlap the calls freely. Both read the same arrays the same way.
template <bool chained> void runCalls(const CallArguments& calls, std::vector<double>& results)
{
    std::size_t p = 0, e = 0, s = 0;
    for (std::size_t c = 0; c < calls.order.size(); ++c) {
        const int after = calls.waitsFor[c];
        const double link = chained && after >= 0 ? 0 * results[static_cast<std::size_t>(after)] : 0;
        double result;
        const char call = calls.order[c];
        if (call == 'p') {
            result = std::pow(calls.pow[p].first + link, calls.pow[p].second);
            ++p;
        } else if (call == 'e') {
            result = std::exp(calls.exp[e++] + link);
        } else {
            result = std::sin(calls.sin[s++] + link);
        }
        results[c] = result;
    }
    benchmark::DoNotOptimize(results.data());
    benchmark::ClobberMemory();
}

void floorBench(benchmark::State& state, const DesignVariant* variant, bool chained)
{
    const CallArguments calls = pressCalls(*variant);
    std::vector<double> results(calls.order.size());
    state.counters["pow"] = static_cast<double>(calls.pow.size());
    state.counters["exp"] = static_cast<double>(calls.exp.size());
    state.counters["sin"] = static_cast<double>(calls.sin.size());
    for (auto _ : state) {
        if (chained)
            runCalls<true>(calls, results);
        else
            runCalls<false>(calls, results);
    }
}

// Prints each press against the floors once all runs are in.
class RatioReporter : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        // With repetitions the median stands for the benchmark; without
        // repetitions its single run does.
        for (const Run& run : runs) {
            if (run.error_occurred)
                continue;
            const std::string name = run.run_name.function_name;
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median")
                medians_[name] = run.GetAdjustedRealTime();
            else if (run.run_type == Run::RT_Iteration)
                times_[name] = run.GetAdjustedRealTime();
        }
    }

    void Finalize() override
    {
        ConsoleReporter::Finalize();
        for (const auto& [name, time] : medians_)
            times_[name] = time;
        std::printf("\n%-7s %9s %9s %9s %9s %9s %12s %11s %11s\n", "variant", "windows", "all texts", "no texts",
                    "floor", "dep floor", "windows/dep", "windows/fl", "none/all");
        for (const DesignVariant& variant : designVariants()) {
            const double windows = time("PressForWindows", variant.percent);
            const double all = time("PressWithAllTexts", variant.percent);
            const double none = time("PressWithoutTexts", variant.percent);
            const double floor = time("Floor", variant.percent);
            const double dependency = time("DependencyFloor", variant.percent);
            if (windows <= 0 || all <= 0 || none <= 0 || floor <= 0 || dependency <= 0)
                continue;
            std::printf("%-7d %9.2f %9.2f %9.2f %9.2f %9.2f %12.2f %11.2f %11.2f\n", variant.percent, windows, all,
                        none, floor, dependency, windows / dependency, windows / floor, none / all);
        }
    }

  private:
    double time(const char* what, int percent) const
    {
        const auto found = times_.find(benchName(what, percent));
        return found == times_.end() ? 0 : found->second;
    }

    std::map<std::string, double> times_;
    std::map<std::string, double> medians_;
};

} // namespace
} // namespace dravelin

int main(int argc, char** argv)
{
    using namespace dravelin;
    for (const DesignVariant& variant : designVariants()) {
        const int percent = variant.percent;
        benchmark::internal::Benchmark* const benches[] = {
            benchmark::RegisterBenchmark(benchName("PressForWindows", percent).c_str(), pressForWindows, &variant),
            benchmark::RegisterBenchmark(benchName("PressWithAllTexts", percent).c_str(), pressWithAllTexts, &variant),
            benchmark::RegisterBenchmark(benchName("PressWithoutTexts", percent).c_str(), pressWithoutTexts, &variant),
            benchmark::RegisterBenchmark(benchName("Floor", percent).c_str(), floorBench, &variant, false),
            benchmark::RegisterBenchmark(benchName("DependencyFloor", percent).c_str(), floorBench, &variant, true),
        };
        for (benchmark::internal::Benchmark* bench : benches)
            bench->Unit(benchmark::kMicrosecond);
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
