#include "core/response/HeaveSweepBounds.h"

#include "core/numeric/ArithmeticError.h"
#include "core/numeric/NumberText.h"
#include "core/response/FrequencySweep.h"
#include "core/response/HeaveCurves.h"

#include <gtest/gtest.h>

#include <cctype>
#include <optional>
#include <ostream>
#include <string>

namespace dravelin {
namespace {

const NumberText kEnglish;

CY cy(const char* text)
{
    return kEnglish.toCY(text);
}

// What a pair of sweeps came to: nothing, or the error and where.
struct SweepEnd {
    std::optional<ErrorKind> kind;
    std::string at;
    std::string operation;

    bool operator==(const SweepEnd&) const = default;
};

std::ostream& operator<<(std::ostream& out, const SweepEnd& end)
{
    if (!end.kind)
        return out << "complete";
    return out << errorKindName(*end.kind) << " at " << end.at << " (" << end.operation << ")";
}

template <class Sweeps> SweepEnd endOf(Sweeps&& sweeps)
{
    try {
        sweeps();
    } catch (const ArithmeticError& error) {
        return {error.kind(), error.at(), error.operation()};
    }
    return {};
}

// The load's two sweeps in full, as a results window runs them.
SweepEnd fullSweeps(const HeaveHull& hull, CY wn)
{
    return endOf([&] {
        CurveValues force;
        computeExcitingForceValues(hull, force);
        CurveValues heave;
        computeHeaveAmplitudeValues(hull, wn, force, heave);
    });
}

SweepEnd forceSweep(const HeaveHull& hull)
{
    return endOf([&] {
        CurveValues force;
        computeExcitingForceValues(hull, force);
    });
}

// A hull at the edges of what the sweeps take, and what the bounds are
// expected to prove of it. Most cases are hulls no design reaches: the
// bounds must hold for every hull of CY values.
struct BoundCase {
    const char* name;
    HeaveHull hull; // MDD1, Beam, LBP, Cm, waveAmp
    CY wn;
    bool forceProven;
    bool amplitudeProven;
};

// The held values of the 40 arrangement for a 1,000 kbbl, 5,000 t, 10 m design.
const HeaveHull kHull{cy("19.1554"), cy("51.368"), cy("267.9779"), cy("1.5009"), cy("5")};

HeaveHull with(HeaveHull hull, CY HeaveHull::*member, const char* value)
{
    hull.*member = cy(value);
    return hull;
}

const BoundCase kBoundCases[] = {
    {"typical", kHull, cy("0.2583"), true, true},
    {"no waves", with(kHull, &HeaveHull::waveAmp, "0"), cy("0.2583"), true, true},
    {"negative wave amplitude", with(kHull, &HeaveHull::waveAmp, "-5"), cy("0.2583"), true, true},
    {"tiny hull", {cy("0.0001"), cy("0.0001"), cy("0.0001"), cy("0.0001"), cy("0.0001")}, cy("0.2583"), true, true},
    {"zero draught", with(kHull, &HeaveHull::MDD1, "0"), cy("0.2583"), true, true},
    // A positive decay: the exponential grows with the frequency.
    {"slightly negative draught", with(kHull, &HeaveHull::MDD1, "-0.0001"), cy("0.2583"), false, true},
    {"negative draught, exp overflows", with(kHull, &HeaveHull::MDD1, "-10000"), cy("0.2583"), false, false},
    // The force bound is far above the force itself here: the sweep
    // completes, and the amplitude is proven from its largest force.
    {"huge wave amplitude", with(kHull, &HeaveHull::waveAmp, "1000000000"), cy("0.2583"), false, true},
    {"force beyond the CY range", with(kHull, &HeaveHull::waveAmp, "900000000000000"), cy("0.2583"), false, false},
    {"huge added mass", with(kHull, &HeaveHull::Cm, "900000000000000"), cy("0.2583"), false, false},
    {"huge length", with(kHull, &HeaveHull::LBP, "900000000000000"), cy("0.2583"), true, true},
    // The amplitude's divisions.
    {"zero beam", with(kHull, &HeaveHull::Beam, "0"), cy("0.2583"), true, false},
    {"zero length", with(kHull, &HeaveHull::LBP, "0"), cy("0.2583"), true, false},
    {"zero natural frequency", kHull, cy("0"), true, false},
    {"negative natural frequency", kHull, cy("-0.2583"), true, true},
    {"tiny negative natural frequency", kHull, cy("-0.0001"), true, true},
    {"tiny natural frequency", kHull, cy("0.0001"), true, true},
    {"natural frequency above the sweep", kHull, cy("1.6"), true, true},
    // Point 300 falls a rounding short of 1.5.
    {"natural frequency a rounding above point 300", kHull, cy("1.5"), true, false},
    // Points 7 and 207 lie exactly on a four-decimal value: the dynamic
    // factor is 0 there.
    {"natural frequency on point 7", kHull, cy("0.035"), true, false},
    {"natural frequency on point 207", kHull, cy("1.035"), true, false},
    // Point 6 lies a rounding above 0.03: the factor is about 1e-16 and the
    // amplitude far beyond the limit, and beyond the CY range with waves
    // large enough.
    {"natural frequency a rounding off point 6", kHull, cy("0.03"), true, false},
    {"natural frequency a rounding off point 52", kHull, cy("0.26"), true, false},
    {"amplitude beyond the CY range", with(kHull, &HeaveHull::waveAmp, "5000"), cy("0.03"), true, false},
    {"natural frequency between points", kHull, cy("0.0301"), true, true},
};

class HeaveSweepBound : public ::testing::TestWithParam<BoundCase> {};

TEST_P(HeaveSweepBound, ProvesWhatItShouldAndVerifiesAsTheFullSweeps)
{
    const BoundCase& c = GetParam();
    const std::optional<double> forceBound = excitingForceBound(c.hull);
    EXPECT_EQ(forceBound.has_value(), c.forceProven);
    // A proof is only worth something when the full sweep agrees with it.
    if (forceBound) {
        CurveValues force;
        ASSERT_NO_THROW(computeExcitingForceValues(c.hull, force));
        EXPECT_LE(excitingForceBound(force), *forceBound + 0.0001);
    }
    const SweepEnd force = forceSweep(c.hull);
    if (!force.kind) {
        CurveValues values;
        computeExcitingForceValues(c.hull, values);
        const double bound = forceBound ? *forceBound : excitingForceBound(values);
        EXPECT_EQ(heaveAmplitudeCannotFail(c.hull, c.wn, bound), c.amplitudeProven);
        if (heaveAmplitudeCannotFail(c.hull, c.wn, bound)) {
            CurveValues heave;
            EXPECT_NO_THROW(computeHeaveAmplitudeValues(c.hull, c.wn, values, heave));
        }
    }
    EXPECT_EQ(endOf([&] { verifyHeaveSweeps(c.hull, c.wn); }), fullSweeps(c.hull, c.wn));
}

// The load's one pass over both curves: the same values, and the same error
// at the same point, as the two checked sweeps one after the other, whether
// the force is proven (and formed unchecked) or not.
TEST_P(HeaveSweepBound, BothCurvesInOnePassAreTheTwoSweeps)
{
    const BoundCase& c = GetParam();
    CurveValues force{};
    CurveValues heave{};
    std::optional<ArithmeticError> amplitudeError;
    const SweepEnd onePass = endOf([&] { amplitudeError = computeHeaveCurveValues(c.hull, c.wn, force, heave); });
    CurveValues expectedForce{};
    const SweepEnd forceEnd = endOf([&] { computeExcitingForceValues(c.hull, expectedForce); });
    if (forceEnd.kind) {
        EXPECT_EQ(onePass, forceEnd);
        return;
    }
    ASSERT_FALSE(onePass.kind) << onePass;
    EXPECT_EQ(force, expectedForce);
    CurveValues expectedHeave{};
    const SweepEnd heaveEnd = endOf([&] { computeHeaveAmplitudeValues(c.hull, c.wn, expectedForce, expectedHeave); });
    const SweepEnd returned = amplitudeError
                                  ? SweepEnd{amplitudeError->kind(), amplitudeError->at(), amplitudeError->operation()}
                                  : SweepEnd{};
    EXPECT_EQ(returned, heaveEnd);
    // The amplitudes before a failing point are filled; the rest are
    // unspecified.
    std::size_t filled = heave.size();
    if (heaveEnd.kind)
        filled = static_cast<std::size_t>(std::stoi(heaveEnd.at.substr(heaveEnd.at.rfind(' ') + 1)) - 1);
    for (std::size_t i = 0; i < filled; ++i)
        ASSERT_EQ(heave[i], expectedHeave[i]) << "point " << i + 1;
}

INSTANTIATE_TEST_SUITE_P(Edges, HeaveSweepBound, ::testing::ValuesIn(kBoundCases),
                         [](const ::testing::TestParamInfo<BoundCase>& info) {
                             std::string name;
                             for (const char* p = info.param.name; *p != '\0'; ++p)
                                 name.push_back(std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_');
                             return name;
                         });

// The cases above that must fail do fail, where the table says: the table
// would prove nothing if every hull completed.
TEST(HeaveSweepBound, EdgeHullsFailWhereTheFullSweepsFail)
{
    const auto end = [](const char* name) {
        for (const BoundCase& c : kBoundCases)
            if (std::string(c.name) == name)
                return fullSweeps(c.hull, c.wn);
        ADD_FAILURE() << "no case " << name;
        return SweepEnd{};
    };
    EXPECT_EQ(end("negative draught, exp overflows").kind, ErrorKind::Overflow);
    EXPECT_EQ(end("force beyond the CY range").at, "the heave exciting force at point 1");
    EXPECT_EQ(end("zero beam").at, "the heave amplitude at point 1");
    EXPECT_EQ(end("zero natural frequency").kind, ErrorKind::DivisionByZero);
    EXPECT_EQ(end("natural frequency on point 7"),
              (SweepEnd{ErrorKind::DivisionByZero, "the heave amplitude at point 7", "Double quotient"}));
    EXPECT_EQ(end("natural frequency on point 207").at, "the heave amplitude at point 207");
    EXPECT_EQ(end("amplitude beyond the CY range"),
              (SweepEnd{ErrorKind::Overflow, "the heave amplitude at point 6", "Double to CY"}));
    EXPECT_FALSE(end("huge wave amplitude").kind);
    EXPECT_FALSE(end("natural frequency a rounding off point 6").kind);
}

// Within a rounding of a frequency of the sweep, only the two points around
// the natural frequency are left to be computed; the rest is proven.
TEST(HeaveSweepBound, LeavesOnlyThePointsAroundAResonanceOpen)
{
    const double force = 1e9; // an amplitude of about 7 m before the dynamic factor
    struct Open {
        const char* wn;
        std::size_t first;
        std::size_t last;
    };
    for (const Open& o : {Open{"0.03", 4, 6}, Open{"0.035", 5, 7}, Open{"0.26", 50, 52}, Open{"1.035", 205, 207},
                          Open{"1.5", 299, 300}, Open{"0.005", 0, 1}}) {
        const std::optional<AmplitudePoints> open = heaveAmplitudePointsToCompute(kHull, cy(o.wn), force);
        ASSERT_TRUE(open) << o.wn;
        EXPECT_EQ(open->first, o.first) << o.wn;
        EXPECT_EQ(open->last, o.last) << o.wn;
    }
    // A zero divisor of the stiffness or the frequency: nothing is proven.
    EXPECT_FALSE(heaveAmplitudePointsToCompute(with(kHull, &HeaveHull::Beam, "0"), cy("0.2583"), force));
    EXPECT_FALSE(heaveAmplitudePointsToCompute(kHull, cy("0"), force));
    // A force near the CY range on a tiny waterplane: even the points
    // beyond the resonance may leave the range.
    const HeaveHull tiny = with(with(kHull, &HeaveHull::Beam, "0.0001"), &HeaveHull::LBP, "0.0001");
    EXPECT_FALSE(heaveAmplitudePointsToCompute(tiny, cy("0.03"), 9e14));
}

TEST(HeaveSweepBound, SmallestDivisorIsTakenOnBothSidesOfTheNaturalFrequency)
{
    // Just below and just above a point: the nearer neighbour decides, and
    // with it whether a large amplitude can leave the range.
    const double force = 1e9; // kN x 1000
    const double omega6 = sweepPoints()[5].omega.value();
    ASSERT_GT(omega6, 0.03);
    EXPECT_FALSE(heaveAmplitudeCannotFail(kHull, cy("0.03"), force));
    EXPECT_TRUE(heaveAmplitudeCannotFail(kHull, cy("0.0299"), force));
    EXPECT_TRUE(heaveAmplitudeCannotFail(kHull, cy("0.0301"), force));
}

} // namespace
} // namespace dravelin
