// The sea state pinned by the closed forms of its spectrum: the area that
// gives back Hs, the peak at wp, the Pierson-Moskowitz limit, the Tz to Tp
// factor; and the numbers that are no sea state.
#include "core/sea/SeaState.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

namespace dravelin {
namespace {

constexpr double kPi = std::numbers::pi;

// 4 sqrt(m0) by the trapezoid rule on 0.001 ... 5 rad/s, the check's grid.
double heightFromSpectrum(const JonswapSpectrum& s)
{
    double sum = 0.0;
    for (int i = 1; i <= 5000; ++i)
        sum += (i == 1 || i == 5000 ? 0.5 : 1.0) * s(0.001 * i);
    return 4 * std::sqrt(sum * 0.001);
}

// The normalisation 1 - 0.287 ln gamma holds the area to within 1 % of
// Hs^2 / 16 over 1 <= gamma <= 7, where the grid holds the sea: from Tp
// 5 s up, less than 1 % of a steep sea's energy lies above 5 rad/s.
TEST(JonswapSpectrum, GivesBackItsSignificantWaveHeightWithinOnePerCent)
{
    for (double gamma = 1.0; gamma <= 7.0; gamma += 0.5) {
        for (const double tp : {5.0, 8.0, 12.0, 16.0, 25.0}) {
            for (const double hs : {0.5, 3.0, 14.0}) {
                const double height = heightFromSpectrum(JonswapSpectrum(SeaState{hs, tp, gamma}));
                EXPECT_NEAR(height / hs, 1.0, 0.01) << "gamma " << gamma << ", Tp " << tp << ", Hs " << hs;
            }
        }
    }
}

TEST(JonswapSpectrum, PeaksAtThePeakFrequency)
{
    for (const double gamma : {1.0, 2.0, 3.3, 5.0, 7.0}) {
        for (const double tp : {4.0, 10.0, 18.0}) {
            const JonswapSpectrum s(SeaState{2.0, tp, gamma});
            const double wp = 2 * kPi / tp;
            EXPECT_DOUBLE_EQ(s.peakFrequency(), wp);
            for (const double offset : {1e-4, 1e-3, 1e-2, 0.1})
                for (const double side : {-1.0, 1.0})
                    EXPECT_LT(s(wp + side * offset * wp), s(wp)) << "gamma " << gamma << ", Tp " << tp;
        }
    }
}

// With gamma = 1 the spectrum is Pierson-Moskowitz in Hs and Tp, whose peak
// value is (5/16) Hs^2 wp^-1 e^-1.25, and the enhancement is 1 everywhere.
TEST(JonswapSpectrum, WithPeakednessOneIsPiersonMoskowitz)
{
    const double hs = 6.0;
    const double tp = 11.0;
    const double wp = 2 * kPi / tp;
    const JonswapSpectrum s(SeaState{hs, tp, 1.0});
    EXPECT_NEAR(s(wp), 5.0 / 16.0 * hs * hs / wp * std::exp(-1.25), 1e-12);
    for (const double w : {0.2, 0.5, 0.9, 2.0}) {
        const double pm =
            5.0 / 16.0 * hs * hs * std::pow(wp, 4) / std::pow(w, 5) * std::exp(-1.25 * std::pow(wp / w, 4));
        EXPECT_NEAR(s(w), pm, 1e-12 * pm) << w;
    }
    // The peak enhancement raises the peak by gamma, with the normalisation.
    const JonswapSpectrum peaked(SeaState{hs, tp, 3.3});
    EXPECT_NEAR(peaked(wp) / s(wp), 3.3 * (1 - 0.287 * std::log(3.3)), 1e-12);
}

TEST(JonswapSpectrum, IsZeroFarBelowThePeakAndFiniteEverywhere)
{
    const JonswapSpectrum s(SeaState{20.0, 20.0, 7.0});
    EXPECT_EQ(s(0.001), 0.0);
    for (int i = 1; i <= 5000; ++i)
        EXPECT_TRUE(std::isfinite(s(0.001 * i)));
}

TEST(PeakPeriodFromZeroCrossing, FollowsTheFitInGamma)
{
    EXPECT_NEAR(peakPeriodFromZeroCrossing(1.0, 1.0), 1.0 / 0.7117741, 1e-12);
    EXPECT_NEAR(peakPeriodFromZeroCrossing(8.0, 3.3), 8.0 / 0.7776828517, 1e-9);
    // The Pierson-Moskowitz spectrum's own Tp / Tz is (1.25 pi)^(1/4) =
    // 1.4077 in closed form (m0 = 1 / (4B), m2 = sqrt(pi / B) / 4 with
    // B = 1.25 wp^4); the fit gives it within 0.3 %.
    EXPECT_NEAR(peakPeriodFromZeroCrossing(1.0, 1.0) / std::pow(1.25 * kPi, 0.25), 1.0, 0.003);
}

struct BadSeaState {
    double hs, tp, gamma;
    const char* message;
};

TEST(SeaState, RefusesNumbersThatAreNoSeaState)
{
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    constexpr double inf = std::numeric_limits<double>::infinity();
    const BadSeaState cases[] = {
        {0.0, 10.0, 1.0, "the significant wave height is not above 0"},
        {-2.0, 10.0, 1.0, "the significant wave height is not above 0"},
        {nan, 10.0, 1.0, "the significant wave height is not above 0"},
        {inf, 10.0, 1.0, "the significant wave height is not above 0"},
        {2.0, 0.0, 1.0, "the peak period is not above 0"},
        {2.0, -8.0, 1.0, "the peak period is not above 0"},
        {2.0, inf, 1.0, "the peak period is not above 0"},
        {2.0, 10.0, 0.99, "the peakedness gamma is outside 1 to 7"},
        {2.0, 10.0, 7.01, "the peakedness gamma is outside 1 to 7"},
        {2.0, 10.0, nan, "the peakedness gamma is outside 1 to 7"},
    };
    for (const BadSeaState& c : cases) {
        const SeaStateOutcome outcome = makeSeaState(c.hs, c.tp, c.gamma);
        EXPECT_FALSE(outcome.seaState);
        ASSERT_TRUE(outcome.error) << c.message;
        EXPECT_EQ(*outcome.error, c.message);
    }
    for (const double gamma : {1.0, 3.3, 7.0}) {
        const SeaStateOutcome outcome = makeSeaState(2.0, 10.0, gamma);
        ASSERT_TRUE(outcome.seaState);
        EXPECT_FALSE(outcome.error);
        EXPECT_EQ(outcome.seaState->peakedness, gamma);
    }
}

} // namespace
} // namespace dravelin
