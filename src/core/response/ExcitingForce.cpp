#include "core/response/ExcitingForce.h"

#include "core/numeric/Physics.h"

namespace dravelin {

CY heaveExcitingForce(const HeaveHullDoubles& hull, Double lambda)
{
    // The pressure of the wave decays with depth, here over the draught.
    const Double e = exp(((Double(-2) * Double(kPi)) * hull.MDD1) / lambda);
    const Double a = (((Double(kSeawaterDensity) * Double(kGravity)) * hull.waveAmp) * hull.Beam) * e;
    // Froude-Krylov term less the added-mass term of the section.
    const Double q = (Double(2) * lambda) / (Double(2) * Double(kPi));
    const Double r = ((Double(kPi) * hull.Beam) * hull.Cm) / 4;
    const Double m = a * (q - r);
    // Integration over the length: the force cancels where the hull spans
    // whole wavelengths.
    const Double s = sin(((Double(2) * Double(kPi)) * hull.LBP) / (Double(2) * lambda));
    return toCY(m * s);
}

ExcitingForceFactors::ExcitingForceFactors(const HeaveHullDoubles& hull)
    : decay((Double(-2) * Double(kPi)) * hull.MDD1)
    , pressure(((Double(kSeawaterDensity) * Double(kGravity)) * hull.waveAmp) * hull.Beam)
    , addedMass(((Double(kPi) * hull.Beam) * hull.Cm) / 4)
    , span((Double(2) * Double(kPi)) * hull.LBP)
{
}

CY heaveExcitingForce(const ExcitingForceFactors& hull, const SweepPoint& point)
{
    const Double e = exp(hull.decay / point.lambda);
    const Double a = hull.pressure * e;
    const Double m = a * (point.froudeKrylovLength - hull.addedMass);
    const Double s = sin(hull.span / point.twoLambda);
    return toCY(m * s);
}

} // namespace dravelin
