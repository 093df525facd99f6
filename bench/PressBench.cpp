// One whole press of a variant button in the core, in three forms: with the
// texts the windows read (the spectrum's list; the charts take the values),
// with every curve text written (as dravelin-calc --json needs them), and
// without curve texts (as a study row makes it). Beside them, two floors of
// the exp, sin and pow calls a press makes today (315 pow, 600 exp, 300 sin:
// the design-independent factors are tables formed once per process), with
// the same arguments, on plain doubles with no rounding, checks, text or
// allocation:
//   Floor            the calls free of one another, so the processor
//                    overlaps them as far as it can;
//   DependencyFloor  each call's argument waits for the result of the call
//                    its formula takes it from, and for nothing else.
// The dependency floor is what making those calls in their real order costs
// at least; the press's own arithmetic, checks, decimal rounding and field
// texts are what it costs on top.
#include "PressCalls.h"
#include "core/hull/LoadSequence.h"
#include "core/numeric/NumberText.h"
#include "core/press/DesignPress.h"
#include "core/response/FrequencySweep.h"
#include "core/sea/WaveSpectrum.h"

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

// The press as the windows make it: the spectrum with its texts for the
// list, the load with its fields and both curves as values for the charts.
void pressForWindows(benchmark::State& state, const ArrangementRow* variant)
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
void pressWithAllTexts(benchmark::State& state, const ArrangementRow* variant)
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
void pressWithoutTexts(benchmark::State& state, const ArrangementRow* variant)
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

void floorBench(benchmark::State& state, const ArrangementRow* variant, bool chained)
{
    const CallArguments calls = pressCalls(*variant, kInputs);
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
        for (const ArrangementRow& variant : arrangementRows()) {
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
    for (const ArrangementRow& variant : arrangementRows()) {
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
