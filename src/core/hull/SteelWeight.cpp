#include "core/hull/SteelWeight.h"

#include "core/numeric/Physics.h"

namespace dravelin {

namespace {

// The block coefficient the steel weight is corrected from.
constexpr double kBlockCoefficient = 0.7;
// Crude oil, t/m^3, and the volume of a barrel, m^3.
constexpr double kCrudeDensity = 0.87;
constexpr double kBarrelVolume = 0.159;

} // namespace

Double steelWeight(CY L, CY B, CY D, CY T)
{
    // The weight numeral E sums the hull's girth areas: bottom and sides to
    // the draught, the topsides above it, the deck, and a fixed allowance for
    // the superstructure. Each double term is rounded as it joins the CY sum.
    const CY E1 = L * (T + B);
    const CY E2 = E1 + toCY((Double(0.85) * L) * (D - T));
    const CY E3 = E2 + toCY(Double(0.85) * (L * D));
    const CY E = E3 + toCY(Double(0.75) * 225);
    // Block coefficient corrected to the moulded depth; exactly 0.7 when the
    // depth equals the draught.
    const CY Cb =
        toCY(Double(kBlockCoefficient) + ((1 - Double(kBlockCoefficient)) * (Double(0.8) * (D - T))) / (T * 3));
    const CY W0 = toCY(Double(0.032) * pow(E, Double(1.36)));
    return W0 * (1 + Double(0.5) * (Cb - toCY(Double(kBlockCoefficient))));
}

CY lightshipWeight(CY BC2, Double WS, CY Pay)
{
    // A double plus a CY is a CY: the ballast-and-steel sum is rounded to
    // four decimals before the payload is added.
    return ((BC2 * Double(kSeawaterDensity)) + WS) + Pay;
}

Double cargoWeight(CY OSC)
{
    return (((OSC * 1000) * Double(kCrudeDensity)) * Double(kBarrelVolume)) / 1000;
}

CY lightshipDraft(CY LBP, CY Beam, CY BC2, Double WS, CY Pay)
{
    const CY LB = LBP * Beam;
    const CY w = lightshipWeight(BC2, WS, Pay);
    return toCY(w / (LB * Double(kSeawaterDensity)));
}

CY loadedDraft(CY LBP, CY Beam, Double WS, CY Pay, CY OSC)
{
    const CY LB = LBP * Beam;
    const Double cg = cargoWeight(OSC);
    const CY w2 = (WS + Pay) + cg;
    return toCY(w2 / (LB * Double(kSeawaterDensity)));
}

} // namespace dravelin
