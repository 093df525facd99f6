/*
 * Works out the hull's heave figures, addedMassCoefficient first, since its result scales the
 * added mass in the others.
 */
#include "core/hull/HeaveNaturalPeriod.h"

#include "core/numeric/Physics.h"

namespace dravelin {

CY addedMassCoefficient(Double shownBeam, CY MDD1)
{
    // Rounded to four decimals before the power is taken.
    const CY BT = toCY(shownBeam / (MDD1 * 2));
    return toCY(Double(1.5508) * pow(BT, -Double(0.1482)));
}

CY heaveMass(CY L, CY B, CY Draft, CY Cm)
{
    return toCY(((Double(kSeawaterDensity) * L) * B) * Draft +
                ((((Double(kPi) / 2) * Double(kSeawaterDensity)) * pow(B / 2, 2)) * Cm) * L);
}

CY heaveNaturalPeriod(CY L, CY B, CY Draft, CY Cm)
{
    const CY MH = heaveMass(L, B, Draft, Cm);
    return toCY((Double(2) * Double(kPi)) *
                pow(MH / (((Double(kSeawaterDensity) * Double(kGravity)) * L) * B), Double(0.5)));
}

CY naturalFrequency(CY L, CY B, CY Cm, CY Dm, CY draft)
{
    // The divisor is heaveMass's sum over Dm - draft, kept unrounded here; calling heaveMass would
    // round it to CY first.
    return toCY((((Double(kSeawaterDensity) * Double(kGravity)) * B) * L) /
                (((Double(kSeawaterDensity) * L) * B) * (Dm - draft) +
                 ((((Double(kPi) / 2) * Double(kSeawaterDensity)) * pow(B / 2, 2)) * Cm) * L));
}

} // namespace dravelin
