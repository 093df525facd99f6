#include "core/check/Stability.h"

#include "core/check/CheckArithmetic.h"
#include "core/check/FreeSurface.h"

#include <string>

namespace dravelin::check {

double estimatedKg(double steelWeight, double payload, double liquidMass, double mouldedDepth, double draft,
                   double displacement)
{
    // The first moments of the three masses about the keel, t m.
    const double steel = finite(finite(steelWeight * 0.55) * mouldedDepth);
    const double topsides = finite(payload * finite(mouldedDepth + 10.0));
    const double liquids = finite(liquidMass * finite(draft / 2));
    return quotient(finite(finite(steel + topsides) + liquids), displacement);
}

double rollCoefficient(double length, double beam, double draft)
{
    return finite(finite(0.373 + finite(0.023 * quotient(beam, draft))) - finite(0.043 * (length / 100)));
}

Stability stability(std::string_view name, double length, double beam, double draft, double kg, bool kgEstimated,
                    double peakPeriod, double freeSurface)
{
    Stability s;
    s.kg = computingOf("the centre of gravity", name, [&] { return finite(kg); });
    s.kgEstimated = kgEstimated;
    // KB of a box is half its draft, BM = I / V = (L B^3 / 12) / (L B T).
    s.gm = computingOf("the metacentric height", name, [&] {
        return finite(finite(draft / 2 + quotient(finite(beam * beam), finite(12.0 * draft))) - s.kg);
    });
    // The slack tanks' liquid shifts as the hull rolls: it rolls with the fluid GM.
    s.gmFluid =
        computingOf("the fluid metacentric height", name, [&] { return fluidMetacentricHeight(s.gm, freeSurface); });
    if (!(s.gmFluid > 0.0))
        return s; // no restoring moment: no roll period to speak of
    s.rollPeriod = computingOf("the roll period", name, [&] {
        return quotient(finite(finite(2.0 * rollCoefficient(length, beam, draft)) * beam), squareRoot(s.gmFluid));
    });
    s.rollPeriodRatio = computingOf("the roll period ratio", name, [&] { return quotient(*s.rollPeriod, peakPeriod); });
    return s;
}

} // namespace dravelin::check
