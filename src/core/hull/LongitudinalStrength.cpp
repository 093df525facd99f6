#include "core/hull/LongitudinalStrength.h"

#include "core/hull/SteelWeight.h"
#include "core/numeric/Physics.h"

namespace dravelin {

CY netLoad(CY Beam, CY Draft, CY BC2, Double WS, CY Pay)
{
    const Double b = (Beam * Double(kSeawaterDensity)) * Draft;
    const CY w = lightshipWeight(BC2, WS, Pay);
    // A double less a CY is a CY: the buoyancy term is rounded first.
    return b - w;
}

CY bendingMoment(CY LBP, CY Beam, CY Draft, CY BC2, Double WS, CY Pay)
{
    const CY n = netLoad(Beam, Draft, BC2, WS, Pay);
    return toCY(abs((n * pow(Double(0.5) * LBP, 2)) / 1000));
}

CY shearForce(CY LBP, CY Beam, CY Draft, CY BC2, Double WS, CY Pay)
{
    const CY n = netLoad(Beam, Draft, BC2, WS, Pay);
    return toCY(abs((n * LBP) / 1000));
}

} // namespace dravelin
