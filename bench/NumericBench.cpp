// Speed of the number model's hot operations. Each iteration is one
// operation on the next value of a prepared table, so the reported time is
// nanoseconds per operation. A results window performs a few thousand of
// these per button press (two 300-point sweeps plus the spectrum), so even
// a microsecond each would stay far below what a user notices; the figures
// are here to catch a regression by orders of magnitude.

#include "core/numeric/CY.h"
#include "core/numeric/Double.h"
#include "core/numeric/NumberText.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

using namespace dravelin;

namespace {

constexpr std::size_t kTable = 4096; // a power of two: the index wraps with a mask

// Magnitudes like the design's: from small spectrum values to large moments.
std::vector<double> designDoubles()
{
    std::mt19937_64 random(1);
    std::uniform_real_distribution<double> unit(1.0, 10.0);
    std::vector<double> values(kTable);
    for (auto& v : values)
        v = unit(random) * std::pow(10.0, static_cast<int>(random() % 14) - 5) * ((random() & 1) ? 1 : -1);
    return values;
}

std::vector<CY> designCYs()
{
    std::vector<CY> values;
    for (double v : designDoubles())
        values.push_back(CY::fromDouble(v));
    return values;
}

void BM_CYFromDouble(benchmark::State& state)
{
    const auto values = designDoubles();
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(CY::fromDouble(values[i++ & (kTable - 1)]));
    }
}
BENCHMARK(BM_CYFromDouble);

void BM_CYProduct(benchmark::State& state)
{
    // Factors below 10^4 in magnitude, so that no product overflows.
    std::vector<CY> values;
    for (double v : designDoubles())
        values.push_back(CY::fromDouble(std::fmod(v, 10000.0)));
    std::size_t i = 0;
    for (auto _ : state) {
        const CY a = values[i & (kTable - 1)];
        const CY b = values[(i + 1) & (kTable - 1)];
        ++i;
        benchmark::DoNotOptimize(a * b);
    }
}
BENCHMARK(BM_CYProduct);

void BM_FormatCY(benchmark::State& state)
{
    const NumberText numbers;
    const auto values = designCYs();
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(numbers.format(values[i++ & (kTable - 1)]));
    }
}
BENCHMARK(BM_FormatCY);

void BM_FormatDouble(benchmark::State& state)
{
    const NumberText numbers;
    const auto values = designDoubles();
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(numbers.format(Double(values[i++ & (kTable - 1)])));
    }
}
BENCHMARK(BM_FormatDouble);

void BM_PlainTextCY(benchmark::State& state)
{
    const NumberText numbers;
    const auto values = designCYs();
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(numbers.text(values[i++ & (kTable - 1)]));
    }
}
BENCHMARK(BM_PlainTextCY);

// What a user types and what the display writes.
std::vector<std::string> shortTexts()
{
    const NumberText numbers;
    std::vector<std::string> texts = {"500", "1,000", " 12 ", "-3", "2.5", ".5", "1e3", "12a", "abc", ""};
    for (double v : designDoubles())
        texts.push_back(numbers.format(Double(v)));
    return texts;
}

void BM_ParseShort(benchmark::State& state)
{
    const NumberText numbers;
    const auto texts = shortTexts();
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(numbers.parse(texts[i++ % texts.size()]));
    }
}
BENCHMARK(BM_ParseShort);

void BM_IsNumberShort(benchmark::State& state)
{
    const NumberText numbers;
    const auto texts = shortTexts();
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(numbers.isNumber(texts[i++ % texts.size()]));
    }
}
BENCHMARK(BM_IsNumberShort);

void BM_ToCYShort(benchmark::State& state)
{
    const NumberText numbers;
    std::vector<std::string> texts;
    for (const CY v : designCYs())
        texts.push_back(numbers.format(v));
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(numbers.toCY(texts[i++ & (kTable - 1)]));
    }
}
BENCHMARK(BM_ToCYShort);

void BM_ToDoubleShort(benchmark::State& state)
{
    const NumberText numbers;
    std::vector<std::string> texts;
    for (double v : designDoubles())
        texts.push_back(numbers.format(Double(v)));
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(numbers.toDouble(texts[i++ & (kTable - 1)]));
    }
}
BENCHMARK(BM_ToDoubleShort);

// A kilobyte of text: digits with group separators, a fraction and an exponent.
std::string kilobyteText()
{
    std::string text = "1";
    while (text.size() < 1000)
        text += ",234";
    text += ".5678e-990";
    return text;
}

void BM_ParseKilobyte(benchmark::State& state)
{
    const NumberText numbers;
    const std::string text = kilobyteText();
    for (auto _ : state) {
        benchmark::DoNotOptimize(numbers.parse(text));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(text.size()));
}
BENCHMARK(BM_ParseKilobyte);

void BM_IsNumberKilobyte(benchmark::State& state)
{
    const NumberText numbers;
    const std::string text = kilobyteText();
    for (auto _ : state) {
        benchmark::DoNotOptimize(numbers.isNumber(text));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(text.size()));
}
BENCHMARK(BM_IsNumberKilobyte);

void BM_ToDoubleKilobyte(benchmark::State& state)
{
    const NumberText numbers;
    const std::string text = kilobyteText();
    for (auto _ : state) {
        benchmark::DoNotOptimize(numbers.toDouble(text));
    }
}
BENCHMARK(BM_ToDoubleKilobyte);

} // namespace
