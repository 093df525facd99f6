#include "core/response/HeaveAmplitude.h"

#include "core/numeric/Physics.h"

namespace dravelin {

CY heaveAmplitude(const HeaveHullDoubles& hull, CY F, Double omega, Double naturalFrequency)
{
    const CY Fk = toCY(F / 1000);
    const Double z = Fk / (((Double(kSeawaterDensity) * Double(kGravity)) * hull.Beam) * hull.LBP);
    return toCY(abs(z / (1 - (omega / naturalFrequency))));
}

HeaveAmplitudeFactors::HeaveAmplitudeFactors(const HeaveHullDoubles& hull, Double naturalFrequency)
    : stiffness(((Double(kSeawaterDensity) * Double(kGravity)) * hull.Beam) * hull.LBP)
    , naturalFrequency(naturalFrequency)
{
}

CY heaveAmplitude(const HeaveAmplitudeFactors& hull, CY F, Double omega)
{
    const CY Fk = toCY(F / 1000);
    const Double z = Fk / hull.stiffness; // a zero beam or length divides by zero here
    return toCY(abs(z / (1 - (omega / hull.naturalFrequency))));
}

} // namespace dravelin
