/*
 * Computes the heave added-mass coefficient first, because the heave mass, the natural period and
 * the natural frequency all take it as Cm.
 */
#include "hull/HeaveNaturalPeriod.h"

namespace dravelin {

CY addedMassCoefficient(Double shownBeam, CY MDD1)
{
    // A shown beam of 40 and an MDD1 of 10 give BT = 2 and a coefficient of about 1.40.
    const CY BT = toCY(shownBeam / (MDD1 * 2));
    return toCY(Double(1.5508) * pow(BT, -Double(0.1482)));
}

CY heaveMass(CY L, CY B, CY Draft, CY Cm)
{
    return toCY(((Double(1.025) * L) * B) * Draft + ((((Double(3.14) / 2) * Double(1.025)) * pow(B / 2, 2)) * Cm) * L);
}

CY heaveNaturalPeriod(CY L, CY B, CY Draft, CY Cm)
{
    const CY MH = heaveMass(L, B, Draft, Cm);
    return toCY((Double(2) * Double(3.14)) * pow(MH / (((Double(1.025) * Double(9.81)) * L) * B), Double(0.5)));
}

CY naturalFrequency(CY L, CY B, CY Cm, CY Dm, CY draft)
{
    return toCY(
        (((Double(1.025) * Double(9.81)) * B) * L) /
        (((Double(1.025) * L) * B) * (Dm - draft) + ((((Double(3.14) / 2) * Double(1.025)) * pow(B / 2, 2)) * Cm) * L));
}

} // namespace dravelin
