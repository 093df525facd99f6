/*
 * Scales the static heave by the dynamic factor; omega at half of txtwn doubles it.
 */
#include "response/HeaveAmplitude.h"

namespace dravelin {

CY heaveAmplitude(const HeaveHullDoubles& hull, CY F, Double omega, Double txtwn)
{
    const CY Fk = toCY(F / 1000);
    const Double z = Fk / (((Double(1.025) * Double(9.81)) * hull.Beam) * hull.LBP);
    return toCY(abs(z / (1 - (omega / txtwn))));
}

} // namespace dravelin
