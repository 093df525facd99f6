// The loops' exponential against std::exp, bit for bit: arguments across
// the whole range the check's grid and sea reach, the ends of the double
// range where exp overflows, goes subnormal or underflows to zero, and
// random arguments of every magnitude.
#include "core/numeric/internal/Exponential.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>

namespace dravelin {
namespace {

void expectSameDouble(double x)
{
    const double expected = std::exp(x);
    const double got = exponential(x);
    if (std::isnan(expected))
        EXPECT_TRUE(std::isnan(got)) << "x = " << x;
    else
        EXPECT_EQ(std::bit_cast<std::uint64_t>(got), std::bit_cast<std::uint64_t>(expected))
            << std::hexfloat << "x = " << x << ": " << got << " against " << expected;
}

TEST(Exponential, EdgesOfTheRangeAreThoseOfStdExp)
{
    constexpr double inf = std::numeric_limits<double>::infinity();
    const double table[] = {0.0,
                            -0.0,
                            1.0,
                            -1.0,
                            1e-300,
                            -1e-300,
                            std::numeric_limits<double>::denorm_min(),
                            709.782712893384,   // the largest x whose e^x is finite
                            709.7827128933841,  // the first that overflows
                            -708.3964185322641, // e^x near the smallest normal
                            -745.1332191019411, // the last x with a nonzero (subnormal) e^x
                            -745.1332191019412,
                            -1000.0,
                            1000.0,
                            inf,
                            -inf,
                            std::numeric_limits<double>::quiet_NaN(),
                            std::numeric_limits<double>::max(),
                            std::numeric_limits<double>::lowest()};
    for (double x : table)
        expectSameDouble(x);
}

TEST(Exponential, TheCheckGridsDecaysAndRandomArgumentsAreThoseOfStdExp)
{
    // -k T over the grid's 5000 frequencies for drafts of 0.1 to 60 m.
    for (double draft = 0.1; draft < 60.0; draft *= 1.37)
        for (int i = 1; i <= 5000; ++i) {
            const double w = 0.001 * i;
            expectSameDouble(-(w * w / 9.80665) * draft);
        }
    std::mt19937_64 random(19);
    std::uniform_real_distribution<double> uniform(-750.0, 712.0);
    std::uniform_int_distribution<std::uint64_t> bits;
    for (int n = 0; n < 200000; ++n) {
        expectSameDouble(uniform(random));
        expectSameDouble(std::bit_cast<double>(bits(random)));
    }
}

} // namespace
} // namespace dravelin
