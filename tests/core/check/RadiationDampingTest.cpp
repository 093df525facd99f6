// The strip radiation damping pinned by its closed forms: its long-wave
// limit, the beams that radiate nothing, pitch's share, and the
// three-dimensional damping that Haskind and Newman's relation gives from
// the box's own Froude-Krylov heave force over every heading.

#include "core/check/RadiationDamping.h"

#include "MotionDesigns.h"
#include "core/check/CheckConstants.h"
#include "core/check/FroudeKrylov.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace dravelin::check {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr double rho = kWaterDensity;
constexpr double g = kGravity;

struct StripCase {
    double length, beam, draft, frequency;
    double expected; // kN s/m
};

void PrintTo(const StripCase& c, std::ostream* os)
{
    *os << "L " << c.length << ", B " << c.beam << ", T " << c.draft << ", w " << c.frequency;
}

// b33 = rho g^2 (2 sin(kB/2) e^(-kT))^2 L / w^3, k = w^2 / g, worked by hand
// for a few boxes: (k, kB/2, kT) are given beside each.
const StripCase kStripCases[] = {
    // w = 0.5: k = 0.025484, kB/2 = 0.63710, kT = 0.38226
    {250.0, 50.0, 15.0, 0.5,
     rho* g* g* std::pow(2 * std::sin(0.25 / 9.81 * 25.0) * std::exp(-0.25 / 9.81 * 15.0), 2) * 250.0 / 0.125},
    // w = 0.3, a shallow box
    {300.0, 60.0, 8.0, 0.3,
     rho* g* g* std::pow(2 * std::sin(0.09 / 9.81 * 30.0) * std::exp(-0.09 / 9.81 * 8.0), 2) * 300.0 / 0.027},
    // w = 1.2, a short wave: the decay leaves little
    {230.0, 46.0, 20.0, 1.2,
     rho* g* g* std::pow(2 * std::sin(1.44 / 9.81 * 23.0) * std::exp(-1.44 / 9.81 * 20.0), 2) * 230.0 / 1.728},
};

class StripDamping : public ::testing::TestWithParam<StripCase> {};

TEST_P(StripDamping, IsItsFormula)
{
    const StripCase& c = GetParam();
    const double b33 = heaveRadiationDampingOfBox(c.length, c.beam, c.draft, c.frequency);
    EXPECT_NEAR(b33 / c.expected, 1.0, 1e-13);
    EXPECT_NEAR(pitchRadiationDamping(b33, c.length) / (b33 * c.length * c.length / 12), 1.0, 1e-15);
}

INSTANTIATE_TEST_SUITE_P(Boxes, StripDamping, ::testing::ValuesIn(kStripCases));

// In long waves A_bar -> k B, so b33 -> rho w B^2 L: the damping falls to 0
// with the frequency.
TEST(StripDamping, FallsWithTheFrequencyInLongWaves)
{
    const double L = 270.0;
    const double B = 54.0;
    const double T = 16.0;
    for (const double w : {1e-3, 1e-2}) {
        const double b33 = heaveRadiationDampingOfBox(L, B, T, w);
        // less the decay over the draft, 2 k T
        EXPECT_NEAR(b33 / (rho * w * B * B * L), 1.0, 1e-3) << w;
    }
}

// A beam of a whole wavelength (k B = 2 pi) sends out no wave: the pressure
// of its two halves cancels.
TEST(StripDamping, IsNoneWhereTheBeamIsAWholeWavelength)
{
    const double B = 50.0;
    const double w = std::sqrt(2 * kPi / B * g);
    EXPECT_LT(heaveRadiationDampingOfBox(250.0, B, 10.0, w),
              1e-9 * heaveRadiationDampingOfBox(250.0, B, 10.0, 0.8 * w));
}

// The given damping as a ratio of critical gives that ratio back.
TEST(EquivalentDampingRatio, OfAConstantRatioIsThatRatio)
{
    const auto r = motions::checkedDesign({50, "1300"}, 0.05);
    for (const ConditionCheck* c : {&r.ballast, &r.loaded}) {
        const double mass = c->heave.displacement + c->heave.addedMass;
        EXPECT_NEAR(
            equivalentDampingRatio("the heave damping ratio", "ballast", c->heave.damping, c->heave.stiffness, mass),
            0.05, 1e-15);
    }
}

TEST(EquivalentDampingRatio, RefusesAMassOrStiffnessOfNoMeaningNamingTheStep)
{
    struct Case {
        double stiffness, mass;
        ErrorKind kind;
    };
    for (const Case c : {Case{1.0, 0.0, ErrorKind::DivisionByZero}, Case{-1.0, 2.0, ErrorKind::InvalidArgument},
                         Case{1e300, 1e300, ErrorKind::Overflow}}) {
        try {
            (void)equivalentDampingRatio("the pitch damping ratio", "loaded", 1.0, c.stiffness, c.mass);
            ADD_FAILURE() << "no error for C " << c.stiffness << ", M " << c.mass;
        } catch (const ArithmeticError& error) {
            EXPECT_EQ(error.kind(), c.kind);
            EXPECT_EQ(error.at(), "the pitch damping ratio of the loaded condition");
        }
    }
}

// The three-dimensional radiation damping of the heaving box by Haskind
// and Newman's relation, b = w^3 / (4 pi rho g^3) times the integral of
// |F3(beta)|^2 over every heading, F3 the box's Froude-Krylov force. The
// integrand is smooth and periodic in beta, so the trapezoid rule over 720
// headings has converged far below the tolerance.
double haskindNewmanDamping(const FroudeKrylovHull& hull, double w)
{
    const int headings = 720;
    const double k = w * w / g;
    double sum = 0.0;
    for (int j = 0; j < headings; ++j) {
        const double degrees = 360.0 * j / headings;
        const double f = std::abs(heaveExcitingForce(hull, waveOnHull(k, waveHeading(degrees), hull)));
        sum += f * f;
    }
    const double integral = sum * (2 * kPi / headings);
    return w * w * w / (4 * kPi * rho * g * g * g) * integral;
}

class DampingOfEveryDesign : public ::testing::TestWithParam<motions::MotionDesign> {};

// The strip damping and the three-dimensional damping from the box's own
// exciting force agree at each condition's heave natural frequency, within
// 15 %.
TEST_P(DampingOfEveryDesign, StripDampingIsThatOfHaskindAndNewmanAtTheNaturalFrequency)
{
    const DesignCheckResult r = motions::checkedDesign(GetParam());
    for (const auto& [name, c] : motions::motionConditions(r)) {
        const double wn = c.heave.naturalFrequency;
        const double strip = heaveRadiationDampingOfBox(c.heave.length, c.heave.beam, c.heave.draft, wn);
        const double threeDimensional = haskindNewmanDamping(froudeKrylovHull(c), wn);
        EXPECT_NEAR(threeDimensional / strip, 1.0, 0.15)
            << name << ": strip " << strip << " kN s/m, Haskind-Newman " << threeDimensional << " kN s/m";
    }
}

// The equivalent ratio of the radiation damping at the heave natural
// frequency: an order above the constant 0.05.
TEST_P(DampingOfEveryDesign, RadiationDampsHeaveFarAboveTheConstantRatio)
{
    const DesignCheckResult r = motions::checkedDesign(GetParam());
    for (const auto& [name, c] : motions::motionConditions(r)) {
        const double wn = c.heave.naturalFrequency;
        const double b33 = heaveRadiationDampingOfBox(c.heave.length, c.heave.beam, c.heave.draft, wn);
        const double zeta = equivalentDampingRatio("the heave damping ratio", name, b33, c.heave.stiffness,
                                                   c.heave.displacement + c.heave.addedMass);
        EXPECT_GT(zeta, 0.15) << name;
        EXPECT_LT(zeta, 0.45) << name;
    }
}

INSTANTIATE_TEST_SUITE_P(Designs, DampingOfEveryDesign, ::testing::ValuesIn(motions::kMotionDesigns));

} // namespace
} // namespace dravelin::check
