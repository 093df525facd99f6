#include "response/HeaveCurves.h"

#include "response/ExcitingForce.h"
#include "response/FrequencySweep.h"
#include "response/HeaveAmplitude.h"

namespace dravelin {

namespace {

void setPoint(Curve& curve, int i, CY value, const NumberText& numbers)
{
    const auto index = static_cast<std::size_t>(i - 1);
    curve.values[index] = value;
    curve.texts[index] = numbers.text(value);
}

} // namespace

void computeExcitingForceCurve(const HeaveHull& hull, const NumberText& numbers, Curve& curve)
{
    sweepFrequencies("the heave exciting force", [&](int i, Double, Double lambda) {
        setPoint(curve, i, heaveExcitingForce(hull, lambda), numbers);
    });
}

void computeHeaveAmplitudeCurve(const HeaveHull& hull, CY txtwn, const NumberText& numbers, Curve& curve)
{
    sweepFrequencies("the heave amplitude", [&](int i, Double omega, Double lambda) {
        const CY F = heaveExcitingForce(hull, lambda);
        setPoint(curve, i, heaveAmplitude(hull, F, omega, txtwn), numbers);
    });
}

} // namespace dravelin
