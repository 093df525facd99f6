#include "core/response/HeaveCurves.h"
#include "core/response/ExcitingForce.h"
#include "core/response/FrequencySweep.h"
#include "core/response/HeaveAmplitude.h"

#include "core/numeric/CYPrinter.h"
#include "core/numeric/CurveTexts.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace dravelin {
namespace {

const NumberText kEnglish;

CY cy(const char* text)
{
    return kEnglish.toCY(text);
}

// The held values of the 40 arrangement for a 1,000 kbbl, 5,000 t, 10 m design.
const HeaveHull kHull{cy("19.1554"), cy("51.368"), cy("267.9779"), cy("1.5009"), cy("5")};

std::vector<double> sweepFrequenciesSeen()
{
    std::vector<double> omegas;
    sweepFrequencies("the test", [&](int, Double omega, Double) { omegas.push_back(omega.value()); });
    return omegas;
}

TEST(FrequencySweep, RunsThreeHundredPointsInOrder)
{
    std::vector<int> points;
    sweepFrequencies("the test", [&](int i, Double, Double) { points.push_back(i); });
    ASSERT_EQ(points.size(), 300U);
    EXPECT_EQ(points.front(), 1);
    EXPECT_EQ(points.back(), 300);
}

TEST(FrequencySweep, OmegaIsARunningSumNotAProduct)
{
    const std::vector<double> omega = sweepFrequenciesSeen();
    const std::array<const char*, 5> firstFive{"0.005", "0.01", "0.015", "0.02", "0.025"};
    for (std::size_t i = 0; i < firstFive.size(); ++i)
        EXPECT_EQ(omega[i], kEnglish.toDouble(firstFive[i]).value()) << "point " << i + 1;
    EXPECT_LT(omega[299], 1.5);
    EXPECT_GT(omega[299], 1.4999999);
}

TEST(FrequencySweep, MeetsAFourDecimalFrequencyOnlyAtKnownPoints)
{
    // Where the running sum equals a CY exactly, a natural frequency of that
    // value makes the dynamic factor zero; everywhere else the sum carries
    // a rounding no four-decimal value has.
    const std::vector<double> omega = sweepFrequenciesSeen();
    std::vector<int> exact;
    for (std::size_t i = 0; i < omega.size(); ++i)
        if (CY::fromDouble(omega[i]).toDouble() == omega[i])
            exact.push_back(static_cast<int>(i) + 1);
    EXPECT_EQ(exact, (std::vector<int>{1, 2, 3, 4, 5, 7, 8, 9, 15, 16, 17, 206, 207}));
}

TEST(FrequencySweep, WavelengthUsesTheNumeratorFormedFirst)
{
    EXPECT_EQ(wavelength(Double(0.005)).value(), 61.60680000000001 / (0.005 * 0.005));
    EXPECT_EQ(wavelength(Double(1.5)).value(), 61.60680000000001 / 2.25);
}

TEST(ExcitingForce, ApproachesTheStaticWaterplaneForceAtLongWaves)
{
    Curve force;
    computeExcitingForceCurve(kHull, kEnglish, force);
    // sin x ~ x and exp ~ 1 for a very long wave: F ~ rho g waveAmp B L.
    const double expected = 10.05525 * 5 * 51.368 * 267.9779;
    EXPECT_NEAR(force.values[0].toDouble(), expected, expected * 1e-3);
}

TEST(ExcitingForce, KeepsItsSignInTheText)
{
    Curve force;
    computeExcitingForceCurve(kHull, kEnglish, force);
    EXPECT_TRUE(test::textsAreValueTexts(force, kEnglish));
    bool negativeSeen = false;
    for (std::size_t i = 0; i < force.values.size(); ++i) {
        if (force.values[i].isNegative()) {
            negativeSeen = true;
            EXPECT_EQ(force.texts[i].front(), '-');
        }
    }
    EXPECT_TRUE(negativeSeen);
}

TEST(ExcitingForce, OverflowNamesThePoint)
{
    HeaveHull huge = kHull;
    huge.waveAmp = cy("5e13");
    Curve force;
    try {
        computeExcitingForceCurve(huge, kEnglish, force);
        FAIL() << "no overflow";
    } catch (const ArithmeticError& error) {
        EXPECT_EQ(error.kind(), ErrorKind::Overflow);
        EXPECT_EQ(error.at(), "the heave exciting force at point 1");
    }
}

TEST(HeaveAmplitude, UsesTheChartedForceAtEachPoint)
{
    Curve force;
    Curve heave;
    const CY naturalFrequency = cy("0.1985");
    computeExcitingForceCurve(kHull, kEnglish, force);
    computeHeaveAmplitudeCurve(kHull, naturalFrequency, kEnglish, heave);
    const std::vector<double> omega = sweepFrequenciesSeen();
    for (std::size_t i = 0; i < 300; ++i)
        EXPECT_EQ(heave.values[i], heaveAmplitude(kHull, force.values[i], Double(omega[i]), naturalFrequency))
            << "point " << i + 1;
}

TEST(HeaveAmplitude, IsNeverNegativeAndVanishesAtShortWaves)
{
    Curve heave;
    computeHeaveAmplitudeCurve(kHull, cy("0.1985"), kEnglish, heave);
    EXPECT_TRUE(test::textsAreValueTexts(heave, kEnglish));
    for (std::size_t i = 0; i < heave.values.size(); ++i)
        EXPECT_FALSE(heave.values[i].isNegative()) << "point " << i + 1;
    EXPECT_EQ(heave.texts[299], "0");
    // At long waves the force is the static waterplane force, so z is the
    // wave amplitude scaled down by 1000 (5 m -> 0.005), over the dynamic
    // factor 1 - 0.005 / 0.1985.
    EXPECT_EQ(heave.texts[0], "0.0051");
}

TEST(HeaveAmplitude, RoundsTheForceToATenthOfAKilonewtonFirst)
{
    // Fk = [[F / 1000]] keeps four decimals of kN, so forces 0.04 apart that
    // round to the same Fk give the same amplitude.
    const Double omega(0.5);
    const CY naturalFrequency = cy("0.2");
    EXPECT_EQ(heaveAmplitude(kHull, cy("1000.04"), omega, naturalFrequency),
              heaveAmplitude(kHull, cy("1000"), omega, naturalFrequency));
}

struct Resonance {
    const char* naturalFrequency;
    const char* at;
};

class HeaveResonance : public ::testing::TestWithParam<Resonance> {};

TEST_P(HeaveResonance, AZeroDynamicFactorNamesThePoint)
{
    Curve heave;
    try {
        computeHeaveAmplitudeCurve(kHull, cy(GetParam().naturalFrequency), kEnglish, heave);
        FAIL() << "no division by zero";
    } catch (const ArithmeticError& error) {
        EXPECT_EQ(error.kind(), ErrorKind::DivisionByZero);
        EXPECT_EQ(error.at(), GetParam().at);
    }
}

INSTANTIATE_TEST_SUITE_P(NaturalFrequencies, HeaveResonance,
                         ::testing::Values(Resonance{"0", "the heave amplitude at point 1"},
                                           Resonance{"0.005", "the heave amplitude at point 1"},
                                           Resonance{"0.035", "the heave amplitude at point 7"},
                                           Resonance{"1.035", "the heave amplitude at point 207"}));

TEST(HeaveResonance, AFrequencyTheSumStepsOverGivesNoError)
{
    // The running sum at point 6 is 0.030000000000000002, not 0.03.
    Curve heave;
    EXPECT_NO_THROW(computeHeaveAmplitudeCurve(kHull, cy("0.5"), kEnglish, heave));
}

} // namespace
} // namespace dravelin
