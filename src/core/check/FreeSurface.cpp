#include "core/check/FreeSurface.h"

#include "core/check/CheckArithmetic.h"

namespace dravelin::check {

double freeSurfaceCorrection(double liquidDensity, double cargoBlockLength, double innerBeam, int tanksAcross,
                             double displacement)
{
    const double cube = finite(finite(innerBeam * innerBeam) * innerBeam);
    const double numerator = finite(finite(liquidDensity * cargoBlockLength) * cube);
    const double across = static_cast<double>(tanksAcross);
    const double denominator = finite(finite(12.0 * finite(across * across)) * displacement);
    return quotient(numerator, denominator);
}

double fluidMetacentricHeight(double solidGm, double freeSurface)
{
    return finite(solidGm - freeSurface);
}

} // namespace dravelin::check
