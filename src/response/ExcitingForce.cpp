#include "response/ExcitingForce.h"

namespace dravelin {

CY heaveExcitingForce(const HeaveHullDoubles& hull, Double lambda)
{
    // The pressure of the wave decays with depth, here over the draught.
    const Double e = exp(((Double(-2) * Double(3.14)) * hull.MDD1) / lambda);
    const Double a = (((Double(1.025) * Double(9.81)) * hull.waveAmp) * hull.Beam) * e;
    // Froude-Krylov term less the added-mass term of the section.
    const Double q = (Double(2) * lambda) / (Double(2) * Double(3.14));
    const Double r = ((Double(3.14) * hull.Beam) * hull.Cm) / 4;
    const Double m = a * (q - r);
    // Integration over the length: the force cancels where the hull spans
    // whole wavelengths.
    const Double s = sin(((Double(2) * Double(3.14)) * hull.LBP) / (Double(2) * lambda));
    return toCY(m * s);
}

} // namespace dravelin
