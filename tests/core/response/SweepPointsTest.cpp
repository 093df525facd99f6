// The shared sweep table and the hull's factors formed once per sweep: the
// same doubles, values and errors as the formulas formed at every point.
#include "core/response/ExcitingForce.h"
#include "core/response/FrequencySweep.h"
#include "core/response/HeaveAmplitude.h"
#include "core/response/HeaveCurves.h"

#include "core/numeric/CYPrinter.h"
#include "core/numeric/CurveTexts.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace dravelin {
namespace {

// It must stay above kHulls: objects in one file are initialised in the order they are defined,
// and kHulls calls cy(), which reads this one.
const NumberText kEnglish;

CY cy(const char* text)
{
    return kEnglish.toCY(text);
}

// Equality of bits is stricter than ==: it tells 0.0 from -0.0, and a NaN equals itself when its
// bits do.
std::uint64_t bits(Double x)
{
    return std::bit_cast<std::uint64_t>(x.value());
}

// A value or the error that stopped it, to compare two ways of computing.
struct Outcome {
    // After outcomeOf exactly one of value and kind is set; what and at stay empty on success.
    std::optional<CY> value;
    std::optional<ErrorKind> kind;
    std::string what;
    std::string at;
    // All four members count, so two failures are equal only with the same kind, text and place.
    bool operator==(const Outcome&) const = default;
};

// A throw from f leaves value empty, since the assignment is never reached. Only ArithmeticError
// becomes an outcome; another exception passes through and fails the test.
template <class F> Outcome outcomeOf(F&& f)
{
    Outcome outcome;
    try {
        outcome.value = f();
    } catch (const ArithmeticError& error) {
        outcome.kind = error.kind();
        outcome.what = error.what();
        outcome.at = error.at();
    }
    return outcome;
}

TEST(SweepPoints, AreTheSweepsFrequenciesAndTheirMultiplesBitForBit)
{
    std::vector<std::pair<Double, Double>> seen;
    sweepFrequencies("the test", [&](int, Double omega, Double lambda) { seen.emplace_back(omega, lambda); });
    const SweepPoints& points = sweepPoints();
    // This has to stop the test on a mismatch, because the loop reads seen[i] for each index of
    // the table.
    ASSERT_EQ(seen.size(), points.size());
    for (std::size_t i = 0; i < points.size(); ++i) {
        const auto [omega, lambda] = seen[i];
        EXPECT_EQ(bits(points[i].omega), bits(omega)) << "point " << i + 1;
        EXPECT_EQ(bits(points[i].lambda), bits(lambda)) << "point " << i + 1;
        EXPECT_EQ(bits(points[i].twoLambda), bits(Double(2) * lambda)) << "point " << i + 1;
        // The rounded 3.14 belongs to the expected value: a closer pi would give other bits.
        EXPECT_EQ(bits(points[i].froudeKrylovLength), bits((Double(2) * lambda) / (Double(2) * Double(3.14))))
            << "point " << i + 1;
    }
    // Equal addresses show that a second call hands out the same table and does not build another.
    EXPECT_EQ(&sweepPoints(), &points) << "one table for every sweep";
}

// Hulls that reach every outcome of the two formulas: ordinary designs, a
// zero beam (a zero static stiffness), a negative draught whose exponent
// overflows, forces beyond the CY range, a natural frequency of 0 and one
// equal to a sweep frequency.
struct HullCase {
    const char* name;
    HeaveHull hull;
    CY naturalFrequency;
};

// The order of the rows is part of the contract: HullCasesReachEveryOutcome lists the expected
// failure place by position, so a row added or moved here needs the same change there. The last
// three rows repeat the first row's hull, which leaves the natural frequency as the sole cause of
// their different outcomes.
const HullCase kHulls[] = {
    {"40 arrangement, 1,000 kbbl", {cy("19.1554"), cy("51.368"), cy("267.9779"), cy("1.5009"), cy("5")}, cy("0.4521")},
    {"60 arrangement, 5,000 kbbl", {cy("31.0025"), cy("83.1141"), cy("459.33"), cy("1.6612"), cy("6")}, cy("0.3317")},
    {"small hull", {cy("0.0001"), cy("0.0002"), cy("0.0003"), cy("0.0001"), cy("0.0001")}, cy("7.25")},
    {"zero beam", {cy("10"), cy("0"), cy("200"), cy("1.2"), cy("5")}, cy("0.5")},
    {"negative draught", {cy("-5000"), cy("40"), cy("200"), cy("1.2"), cy("5")}, cy("0.5")},
    {"force beyond CY", {cy("10"), cy("90000000"), cy("9000000"), cy("1.2"), cy("500000000")}, cy("0.5")},
    {"natural frequency 0", {cy("19.1554"), cy("51.368"), cy("267.9779"), cy("1.5009"), cy("5")}, cy("0")},
    {"natural frequency at point 2", {cy("19.1554"), cy("51.368"), cy("267.9779"), cy("1.5009"), cy("5")}, cy("0.01")},
    {"negative natural frequency", {cy("19.1554"), cy("51.368"), cy("267.9779"), cy("1.5009"), cy("5")}, cy("-0.3")},
};

TEST(SweepPoints, FactorsFormedOnceGiveTheFormulasValuesAndErrorsAtEveryPoint)
{
    for (const HullCase& c : kHulls) {
        const HeaveHullDoubles hull(c.hull);
        // Both factor objects are formed once per hull and outside outcomeOf. An arithmetic error
        // therefore has to surface at a point, where it can be compared; one thrown by these
        // constructors would end the test.
        const ExcitingForceFactors force(hull);
        const HeaveAmplitudeFactors amplitude(hull, Double(c.naturalFrequency));
        for (std::size_t i = 0; i < sweepPoints().size(); ++i) {
            const SweepPoint& point = sweepPoints()[i];
            // The reference outcome comes from the overload that takes the hull and forms the
            // whole formula at this point.
            const Outcome F = outcomeOf([&] { return heaveExcitingForce(hull, point.lambda); });
            EXPECT_EQ(outcomeOf([&] { return heaveExcitingForce(force, point); }), F) << c.name << ", point " << i + 1;
            // Where the force failed there is no value to pass on, and dereferencing the empty
            // optional below would be undefined.
            if (!F.value)
                continue;
            // Both sides get the same force, so a difference here can come only from the
            // amplitude.
            EXPECT_EQ(outcomeOf([&] { return heaveAmplitude(amplitude, *F.value, point.omega); }), outcomeOf([&] {
                          return heaveAmplitude(hull, *F.value, point.omega, Double(c.naturalFrequency));
                      }))
                << c.name << ", point " << i + 1;
        }
    }
}

// Both curves computed through the load's path (values only, the amplitude
// from the force curve) against the curves that write their texts and
// recompute the force: the same values, texts once filled, and errors.
TEST(SweepPoints, AmplitudeFromTheForceCurveIsTheAmplitudeThatRecomputesIt)
{
    for (const HullCase& c : kHulls) {
        Curve force, heave, forceValues, heaveValues;
        // The two calls share one outcome, so an error in the force curve stops the run before the
        // amplitude. The returned CY() only marks success; the results are in the curves.
        const Outcome written = outcomeOf([&] {
            computeExcitingForceCurve(c.hull, kEnglish, force);
            computeHeaveAmplitudeCurve(c.hull, c.naturalFrequency, kEnglish, heave);
            return CY();
        });
        const Outcome valuesOnly = outcomeOf([&] {
            computeExcitingForceValues(c.hull, forceValues);
            // It reads forceValues and does not form the force again, so the force values must be
            // computed first.
            computeHeaveAmplitudeValues(c.hull, c.naturalFrequency, forceValues, heaveValues);
            return CY();
        });
        EXPECT_EQ(valuesOnly, written) << c.name;
        // The values are compared after an error too: whatever the two ways leave in the curves
        // must agree.
        EXPECT_EQ(forceValues.values, force.values) << c.name;
        EXPECT_EQ(heaveValues.values, heave.values) << c.name;
        EXPECT_TRUE(forceValues.texts[0].empty()) << c.name << ": values only";
        // Texts are filled and compared only for hulls whose two curves were completed.
        if (written.value) {
            fillCurveTexts(forceValues, kEnglish);
            fillCurveTexts(heaveValues, kEnglish);
            EXPECT_EQ(forceValues.texts, force.texts) << c.name;
            EXPECT_EQ(heaveValues.texts, heave.texts) << c.name;
            EXPECT_TRUE(test::textsAreValueTexts(heave, kEnglish)) << c.name;
        }
    }
}

// Guards the table of hulls itself: if an edit made each hull succeed, the comparisons above would
// still pass but no longer cover the errors.
TEST(SweepPoints, HullCasesReachEveryOutcome)
{
    std::vector<std::string> seen;
    for (const HullCase& c : kHulls) {
        Curve force, heave;
        seen.push_back(outcomeOf([&] {
                           computeExcitingForceValues(c.hull, force);
                           computeHeaveAmplitudeValues(c.hull, c.naturalFrequency, force, heave);
                           return CY();
                       }).at);
    }
    // One entry per row of kHulls, empty where both curves succeed. An amplitude entry also shows
    // that the whole force curve was completed, since it is computed first. The negative draught
    // gets through 41 points before it fails at point 42, and a natural frequency of 0.01 passes
    // point 1 and fails at point 2.
    const std::vector<std::string> expected = {"",
                                               "",
                                               "",
                                               "the heave amplitude at point 1",
                                               "the heave exciting force at point 42",
                                               "the heave exciting force at point 1",
                                               "the heave amplitude at point 1",
                                               "the heave amplitude at point 2",
                                               ""};
    EXPECT_EQ(seen, expected);
}

} // namespace
} // namespace dravelin
