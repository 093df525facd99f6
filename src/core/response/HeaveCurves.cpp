#include "core/response/HeaveCurves.h"

#include "core/response/ExcitingForce.h"
#include "core/response/FrequencySweep.h"
#include "core/response/HeaveAmplitude.h"
#include "core/response/HeaveSweepBounds.h"

#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace dravelin {

namespace {

// Runs point(index, sweep point) at the 300 points of the sweep. An
// ArithmeticError is labelled "<what> at point <i>", as sweepFrequencies()
// labels it, and stops the sweep. `setUp` forms the hull's factors inside the
// same labelled region, at point 1, where a sweep forming them at every
// point would first meet an error in them.
template <class SetUp, class Point> void sweepPointsOf(std::string_view what, SetUp&& setUp, Point&& point)
{
    const SweepPoints& points = sweepPoints();
    std::size_t index = 0;
    try {
        auto factors = setUp();
        for (; index < points.size(); ++index)
            point(index, factors, points[index]);
    } catch (ArithmeticError& error) {
        if (error.at().empty())
            error.setAt(std::string(what) + " at point " + std::to_string(index + 1));
        throw;
    }
}

// Whether rounding h to CY cannot overflow: |h| up to 9e14 lies inside the
// range (922,337,203,685,477.5807). Anything larger, and a NaN, is left to
// the checked formula.
bool roundsInsideTheRange(double h)
{
    return h <= 9.0e14;
}

// Both curves of a hull whose force sweep excitingForceBound() proves cannot
// fail (HeaveSweepBounds.h). No step of the force raises an error, so each
// is a plain IEEE operation on the same doubles as heaveExcitingForce(), and
// the sweep forms them a step at a time over all 300 points: the
// exponentials and the sines of the points do not wait for one another, and
// the amplitude's divisions run beside them. The amplitude of a point is
// formed as sweptHeaveAmplitude() forms it; where its one test fails, the
// point and those after it are left to the checked formula, after the force
// is complete, as the two sweeps run one after the other. Returns the
// amplitude's error, labelled.
std::optional<ArithmeticError> provenHeaveCurveValues(const HeaveHull& hull, CY naturalFrequency, CurveValues& force,
                                                      CurveValues& heave)
{
    const SweepPoints& points = sweepPoints();
    const HeaveHullDoubles section(hull);
    const ExcitingForceFactors f(section);
    const HeaveAmplitudeFactors amplitude(section, Double(naturalFrequency));
    const double stiffness = amplitude.stiffness.value();
    const double wn = amplitude.naturalFrequency.value();
    std::array<double, Curve::Points> e;
    std::array<double, Curve::Points> g;
    for (std::size_t i = 0; i < points.size(); ++i) {
        e[i] = std::exp(f.decay.value() / points[i].lambda.value());
        g[i] = 1.0 - (points[i].omega.value() / wn);
    }
    std::size_t open = points.size(); // the first amplitude left to the checked formula
    // The amplitude of point i - 1 is formed beside the sine of point i: its
    // divisions then wait for nothing the sine computes.
    const auto amplitudeAt = [&](std::size_t i) {
        const double z = forceInKilonewtons(force[i]).toDouble() / stiffness;
        const double h = std::fabs(z / g[i]);
        if (open == points.size()) {
            if (std::isfinite(z) && std::isfinite(g[i]) && g[i] != 0.0 && roundsInsideTheRange(h)) [[likely]]
                heave[i] = CY::fromDouble(h);
            else
                open = i;
        }
    };
    for (std::size_t i = 0; i < points.size(); ++i) {
        const double s = std::sin(f.span.value() / points[i].twoLambda.value());
        const double a = f.pressure.value() * e[i];
        const double m = a * (points[i].froudeKrylovLength.value() - f.addedMass.value());
        force[i] = CY::fromDouble(m * s);
        if (i > 0)
            amplitudeAt(i - 1);
    }
    amplitudeAt(points.size() - 1);
    std::size_t index = open;
    try {
        for (; index < points.size(); ++index)
            heave[index] = sweptHeaveAmplitude(amplitude, force[index], points[index].omega);
    } catch (ArithmeticError& error) {
        if (error.at().empty())
            error.setAt("the heave amplitude at point " + std::to_string(index + 1));
        return std::move(error);
    }
    return std::nullopt;
}

} // namespace

void computeExcitingForceValues(const HeaveHull& hull, CurveValues& values)
{
    sweepPointsOf(
        "the heave exciting force", [&] { return ExcitingForceFactors(HeaveHullDoubles(hull)); },
        [&](std::size_t index, const ExcitingForceFactors& factors, const SweepPoint& point) {
            values[index] = heaveExcitingForce(factors, point);
        });
}

void computeHeaveAmplitudeValues(const HeaveHull& hull, CY naturalFrequency, const CurveValues& force,
                                 CurveValues& values)
{
    // Widened to a double once for the whole sweep; the same bits at every point.
    sweepPointsOf(
        "the heave amplitude", [&] { return HeaveAmplitudeFactors(HeaveHullDoubles(hull), Double(naturalFrequency)); },
        [&](std::size_t index, const HeaveAmplitudeFactors& factors, const SweepPoint& point) {
            values[index] = sweptHeaveAmplitude(factors, force[index], point.omega);
        });
}

std::optional<ArithmeticError> computeHeaveCurveValues(const HeaveHull& hull, CY naturalFrequency, CurveValues& force,
                                                       CurveValues& heave)
{
    if (excitingForceBound(hull))
        return provenHeaveCurveValues(hull, naturalFrequency, force, heave);
    computeExcitingForceValues(hull, force);
    try {
        computeHeaveAmplitudeValues(hull, naturalFrequency, force, heave);
    } catch (ArithmeticError& error) {
        return std::move(error);
    }
    return std::nullopt;
}

void computeExcitingForceValues(const HeaveHull& hull, Curve& curve)
{
    computeExcitingForceValues(hull, curve.values);
}

void computeHeaveAmplitudeValues(const HeaveHull& hull, CY naturalFrequency, const Curve& force, Curve& curve)
{
    computeHeaveAmplitudeValues(hull, naturalFrequency, force.values, curve.values);
}

void verifyHeaveSweeps(const HeaveHull& hull, CY naturalFrequency)
{
    // The values of a sweep that has to run; a row keeps none of them.
    CurveValues force;
    const std::optional<double> proven = excitingForceBound(hull);
    if (!proven)
        computeExcitingForceValues(hull, force); // may fail, exactly as the load's sweep
    const double forceBound = proven ? *proven : excitingForceBound(force);
    const std::optional<AmplitudePoints> open = heaveAmplitudePointsToCompute(hull, naturalFrequency, forceBound);
    if (!open) {
        // The amplitude may fail anywhere: it runs in full on the forces of
        // the full sweep. Where the force sweep was skipped it cannot fail,
        // so forming its values now raises nothing the full load would not.
        if (proven)
            computeExcitingForceValues(hull, force);
        CurveValues heave;
        computeHeaveAmplitudeValues(hull, naturalFrequency, force, heave);
        return;
    }
    // Every other point is proven: the sweep fails, if at all, at the first
    // of these that fails, with the same doubles and checks as the sweep.
    const SweepPoints& points = sweepPoints();
    const HeaveHullDoubles section(hull);
    const ExcitingForceFactors forceFactors(section);
    const HeaveAmplitudeFactors amplitudeFactors(section, Double(naturalFrequency));
    for (std::size_t index = open->first; index < open->last; ++index) {
        const CY F = proven ? heaveExcitingForce(forceFactors, points[index]) : force[index];
        computing("the heave amplitude at point " + std::to_string(index + 1),
                  [&] { return heaveAmplitude(amplitudeFactors, F, points[index].omega); });
    }
}

void computeExcitingForceCurve(const HeaveHull& hull, const NumberText& numbers, Curve& curve)
{
    sweepPointsOf(
        "the heave exciting force", [&] { return ExcitingForceFactors(HeaveHullDoubles(hull)); },
        [&](std::size_t index, const ExcitingForceFactors& factors, const SweepPoint& point) {
            curve.values[index] = heaveExcitingForce(factors, point);
            numbers.text(curve.values[index], curve.texts[index]);
        });
}

void computeHeaveAmplitudeCurve(const HeaveHull& hull, CY naturalFrequency, const NumberText& numbers, Curve& curve)
{
    sweepPointsOf(
        "the heave amplitude",
        [&] {
            const HeaveHullDoubles section(hull);
            return std::pair(ExcitingForceFactors(section), HeaveAmplitudeFactors(section, Double(naturalFrequency)));
        },
        [&](std::size_t index, const auto& factors, const SweepPoint& point) {
            const CY F = heaveExcitingForce(factors.first, point);
            curve.values[index] = heaveAmplitude(factors.second, F, point.omega);
            numbers.text(curve.values[index], curve.texts[index]);
        });
}

} // namespace dravelin
