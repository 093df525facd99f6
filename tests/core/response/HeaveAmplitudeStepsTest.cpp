// The amplitude's steps as its sweep forms them, against the formula: the
// force in kN in whole-number arithmetic, and the amplitude with its checks
// folded into one test of the outcome.
#include "core/response/HeaveAmplitude.h"

#include "core/numeric/ArithmeticError.h"
#include "core/numeric/CYPrinter.h"
#include "core/numeric/Double.h"
#include "core/numeric/NumberText.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace dravelin {
namespace {

constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();

// Fk = [[F / 1000]] as the formula forms it.
CY formulaKilonewtons(CY F)
{
    return toCY(F / 1000);
}

TEST(ForceInKilonewtons, IsTheFormulasRoundingForEveryForce)
{
    // Around each half a thousand ten-thousandths (the formula's ties and
    // near-ties), at the end of the whole-number range (2^48) and beyond, and
    // at the ends of the CY range.
    std::vector<std::int64_t> counts = {0,    1,    499,  500,  501,  999,  1000,       1499,
                                        1500, 1501, 2500, 3500, kMax, kMin, kMax - 500, kMin + 500};
    for (const std::int64_t base : {std::int64_t{1} << 20, std::int64_t{1} << 40, (std::int64_t{1} << 48) - 1000,
                                    std::int64_t{1} << 48, std::int64_t{1} << 52, std::int64_t{1} << 62}) {
        const std::int64_t thousands = base / 1000 * 1000;
        for (std::int64_t offset = -2; offset <= 2; ++offset)
            for (const std::int64_t within : {499, 500, 501, 0, 999})
                counts.push_back(thousands + offset * 1000 + within);
    }
    std::mt19937_64 random(48);
    for (int i = 0; i < 200000; ++i) {
        const int width = 1 + static_cast<int>(random() % 64);
        const auto count = static_cast<std::int64_t>(random()) >> (64 - width);
        counts.push_back(count);
        // The same thousand with a half: the formula's ties.
        counts.push_back(count / 1000 * 1000 + (count < 0 ? -500 : 500));
    }
    for (const std::int64_t count : counts) {
        const CY F = CY::fromCount(count);
        ASSERT_EQ(forceInKilonewtons(F), formulaKilonewtons(F)) << count;
    }
}

// The amplitude's outcome, a value or the error's kind and operation.
struct Outcome {
    std::optional<CY> value;
    std::optional<ErrorKind> kind;
    std::string operation;

    bool operator==(const Outcome&) const = default;
};

template <class Step> Outcome outcomeOf(Step&& step)
{
    try {
        return {step(), std::nullopt, {}};
    } catch (const ArithmeticError& error) {
        return {std::nullopt, error.kind(), error.operation()};
    }
}

TEST(SweptHeaveAmplitude, IsTheCheckedFormulaAtEveryEdge)
{
    const NumberText numbers;
    const auto cy = [&](const char* text) { return numbers.toCY(text); };
    struct Hull {
        const char* beam;
        const char* length;
        const char* wn;
    };
    // A typical hull, zero beam or length (a zero stiffness), a zero, tiny
    // and negative natural frequency, a tiny stiffness that sends H beyond
    // the CY range, and the largest hull.
    const Hull hulls[] = {{"51.368", "267.9779", "0.2583"}, {"0", "267.9779", "0.2583"},
                          {"51.368", "0", "0.2583"},        {"51.368", "267.9779", "0"},
                          {"51.368", "267.9779", "0.0001"}, {"51.368", "267.9779", "-0.2583"},
                          {"0.0001", "0.0001", "0.035"},    {"900000000000000", "900000000000000", "0.035"}};
    // Frequencies on the natural frequency (a zero divisor), a rounding off
    // it, and elsewhere.
    const double omegas[] = {0.005, 0.035, 0.035 + 1e-17, 0.0349999999999999, 0.2583, 1.4999999999999, 0.1};
    const std::int64_t forces[] = {0, 1, -1, 5000, -5000, 123456789, -987654321, std::int64_t{1} << 48, kMax, kMin};
    for (const Hull& h : hulls) {
        const HeaveHull hull{cy("19.1554"), cy(h.beam), cy(h.length), cy("1.5009"), cy("5")};
        const HeaveAmplitudeFactors factors(HeaveHullDoubles(hull), Double(cy(h.wn)));
        for (const double omega : omegas)
            for (const std::int64_t force : forces) {
                const CY F = CY::fromCount(force);
                EXPECT_EQ(outcomeOf([&] { return sweptHeaveAmplitude(factors, F, Double(omega)); }),
                          outcomeOf([&] { return heaveAmplitude(factors, F, Double(omega)); }))
                    << h.beam << " " << h.length << " " << h.wn << " omega " << omega << " F " << force;
            }
    }
}

} // namespace
} // namespace dravelin
