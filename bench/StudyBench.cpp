// Study rows per second on one thread: the rows of a study of the kind
// dravelin-calc writes (capacity and payload ranges, one wave height), each a
// whole press of the variant and its CSV row, without and with the design
// check. Built against today's core and an earlier one alike (StudyRows/40
// uses only the study's public rows), so two builds run it side by side.
//
// Beside them, the floors of a row: the transcendental calls a row needs
// with the spectrum computed once for the study's wave height (15 pow, 300
// exp and 300 sin, each waiting for the call its formula takes it from),
// and with the check as well (its 10,004 exp, 2 sine-and-cosine pairs, 2
// sin, 2 pow and 4 log, the sea remembered, and the phase's 5000 sines and
// cosines at the first row of each capacity, where the hull's length is
// new), with the arguments of one design of the study (1000 kbbl, 5000 t)
// for every row. A row makes its force sweep's 300 exp and 300 sin only
// where a bound cannot prove that its curves will not stop it (13 rows of
// this study's 101,146, counted with a counting shim around libm):
// RowCallsFloor/40 and RowCallsFloorWithCheck/40 are the calls its other
// rows make.
#include "CheckCalls.h"
#include "PressCalls.h"
#include "core/check/DesignCheck.h"
#include "core/hull/ArrangementRow.h"
#include "core/hull/LoadSequence.h"
#include "core/study/InputRange.h"
#include "core/study/StudyGrid.h"
#include "core/study/StudyRows.h"

#include <benchmark/benchmark.h>

#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace dravelin {
namespace {

StudyAxis rangeAxis(const char* text, const NumberText& numbers)
{
    return StudyAxis(std::get<InputRange>(InputRange::read(*InputRange::split(text), numbers)));
}

// The 40 arrangement over 100 ... 5,000 kbbl and 0 ... 20,500 t at Hs 10 m
// (101,146 designs); each iteration writes the next block of 1,000 rows.
// `check`: with the design check at the default damping.
void studyRows(benchmark::State& state, bool check)
{
    const NumberText numbers;
    const StudyRows rows(
        arrangementRows()[0],
        StudyGrid(rangeAxis("100:5000:10", numbers), rangeAxis("0:20500:100", numbers), StudyAxis("10")), numbers,
        check ? std::optional<double>(0.05) : std::nullopt);
    constexpr std::uint64_t block = 1000;
    std::uint64_t first = 0;
    std::string out;
    for (auto _ : state) {
        if (first + block > rows.designs())
            first = 0;
        out.clear();
        rows.appendRows(first, first + block, out);
        benchmark::DoNotOptimize(out.data());
        first += block;
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * block));
}

void studyRowsWithoutCheck(benchmark::State& state)
{
    studyRows(state, false);
}

void studyRowsWithCheck(benchmark::State& state)
{
    studyRows(state, true);
}

// The floor of a block of 1,000 rows: each row's press calls in their
// dependencies, and with `check` the check's calls free of one another.
// `withSweep`: the force sweep's 300 exp and 300 sin as well, which a row
// makes only where a bound cannot prove that its curves will not stop it
// (13 rows of this study); without them the row's calls are its load's 15
// pow.
void rowFloor(benchmark::State& state, bool check, bool withSweep = true)
{
    const NumberText numbers;
    const StudyGrid grid(rangeAxis("100:5000:10", numbers), rangeAxis("0:20500:100", numbers), StudyAxis("10"));
    const DesignInputs inputs{"1000", "5000", "10"};
    const CallArguments calls = pressCalls(arrangementRows()[0], inputs, false, withSweep);
    std::vector<double> results(calls.order.size());
    const Design design = runLoadSequence(arrangementRows()[0], inputs, numbers);
    const check::DesignCheckInputs checkInputs = *check::designCheckInputs(design, inputs, numbers);
    const check::DesignCheckResult checked = *check::runDesignCheck(checkInputs).result;
    const check::CallArguments checkCalls = check::checkCalls(checkInputs, checked, {});
    const check::CallArguments newHullCalls = check::checkCalls(checkInputs, checked, {.newHull = true});
    // Which rows of the study start a capacity, as the study walks them.
    std::vector<bool> newHull(grid.designs());
    std::string capacity;
    for (std::uint64_t design = 0; design < grid.designs(); ++design) {
        std::string next = grid.inputs(design, numbers).capacity;
        newHull[design] = next != capacity;
        capacity = std::move(next);
    }
    constexpr std::uint64_t block = 1000;
    std::uint64_t first = 0;
    for (auto _ : state) {
        if (first + block > grid.designs())
            first = 0;
        for (std::uint64_t row = first; row < first + block; ++row) {
            runCalls<true>(calls, results);
            if (check)
                check::runCheckCalls(newHull[row] ? newHullCalls : checkCalls);
        }
        first += block;
    }
    state.counters["pow"] = static_cast<double>(calls.pow.size());
    state.counters["exp"] = static_cast<double>(calls.exp.size() + (check ? checkCalls.exp.size() : 0));
    state.counters["sin"] = static_cast<double>(calls.sin.size() + (check ? checkCalls.sin.size() : 0));
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * block));
}

void rowFloorWithoutCheck(benchmark::State& state)
{
    rowFloor(state, false);
}

void rowFloorWithCheck(benchmark::State& state)
{
    rowFloor(state, true);
}

void rowCallsFloor(benchmark::State& state)
{
    rowFloor(state, false, false);
}

void rowCallsFloorWithCheck(benchmark::State& state)
{
    rowFloor(state, true, false);
}

BENCHMARK(studyRowsWithoutCheck)->Name("StudyRows/40")->Unit(benchmark::kMillisecond);
BENCHMARK(studyRowsWithCheck)->Name("StudyRowsWithCheck/40")->Unit(benchmark::kMillisecond);
BENCHMARK(rowFloorWithoutCheck)->Name("RowFloor/40")->Unit(benchmark::kMillisecond);
BENCHMARK(rowFloorWithCheck)->Name("RowFloorWithCheck/40")->Unit(benchmark::kMillisecond);
BENCHMARK(rowCallsFloor)->Name("RowCallsFloor/40")->Unit(benchmark::kMillisecond);
BENCHMARK(rowCallsFloorWithCheck)->Name("RowCallsFloorWithCheck/40")->Unit(benchmark::kMillisecond);

} // namespace
} // namespace dravelin
