// Study rows per second on one thread: the rows of a study of the kind
// dravelin-calc writes (capacity and payload ranges, one wave height), each a
// whole press of the variant and its CSV row. Built against today's core and
// an earlier one alike (it uses only the study's public rows), so two builds
// run it side by side.
#include "core/hull/DesignVariant.h"
#include "core/study/InputRange.h"
#include "core/study/StudyGrid.h"
#include "core/study/StudyRows.h"

#include <benchmark/benchmark.h>

#include <string>
#include <variant>

namespace dravelin {
namespace {

StudyAxis rangeAxis(const char* text, const NumberText& numbers)
{
    return StudyAxis(std::get<InputRange>(InputRange::read(*InputRange::split(text), numbers)));
}

// The 40 arrangement over 100 ... 5,000 kbbl and 0 ... 20,500 t at Hs 10 m
// (101,146 designs); each iteration writes the next block of 1,000 rows.
void studyRows(benchmark::State& state)
{
    const NumberText numbers;
    const StudyRows rows(
        designVariants()[0],
        StudyGrid(rangeAxis("100:5000:10", numbers), rangeAxis("0:20500:100", numbers), StudyAxis("10")), numbers);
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

BENCHMARK(studyRows)->Name("StudyRows/40")->Unit(benchmark::kMillisecond);

} // namespace
} // namespace dravelin
