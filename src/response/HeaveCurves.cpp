/*
 * Fills the two heave curves by handing a per-point formula to the shared frequency sweep, which
 * supplies frequency and wavelength and labels errors. A throw leaves the earlier points already
 * written in the caller's curve.
 */
#include "response/HeaveCurves.h"

#include "response/ExcitingForce.h"
#include "response/FrequencySweep.h"
#include "response/HeaveAmplitude.h"

namespace dravelin {

namespace {

void setPoint(Curve& curve, int i, CY value, const NumberText& numbers)
{
    // Sweep points count from 1, so point 300 goes to index 299.
    const auto index = static_cast<std::size_t>(i - 1);
    curve.values[index] = value;
    numbers.text(value, curve.texts[index]);
}

} // namespace

void computeExcitingForceCurve(const HeaveHull& hull, const NumberText& numbers, Curve& curve)
{
    const HeaveHullDoubles section(hull);
    sweepFrequencies("the heave exciting force", [&](int i, Double, Double lambda) {
        setPoint(curve, i, heaveExcitingForce(section, lambda), numbers);
    });
}

void computeHeaveAmplitudeCurve(const HeaveHull& hull, CY txtwn, const NumberText& numbers, Curve& curve)
{
    const HeaveHullDoubles section(hull);
    const Double naturalFrequency(txtwn);
    sweepFrequencies("the heave amplitude", [&](int i, Double omega, Double lambda) {
        // Recomputed here, so this curve does not need the force curve to run first.
        const CY F = heaveExcitingForce(section, lambda);
        setPoint(curve, i, heaveAmplitude(section, F, omega, naturalFrequency), numbers);
    });
}

} // namespace dravelin
