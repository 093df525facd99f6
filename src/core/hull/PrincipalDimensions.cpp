#include "core/hull/PrincipalDimensions.h"

namespace dravelin {

CY cubicNumber(Arrangement arrangement, CY OSC)
{
    switch (arrangement) {
    case Arrangement::CubicNumber40:
        return OSC * 400;
    case Arrangement::CubicNumber50:
        return OSC * 320;
    case Arrangement::CubicNumber60:
        break;
    }
    return toCY(OSC * (266 + Double(2) / 3));
}

CY lowerBallastCapacity(CY CN)
{
    return toCY(CN * Double(0.19));
}

CY upperBallastCapacity(CY CN)
{
    return toCY(CN * Double(0.24));
}

CY lowerBallastCapacity(const Variant& CN)
{
    return (CN * Variant::real(0.19)).toCY();
}

CY upperBallastCapacity(const Variant& CN)
{
    return (CN * Variant::real(0.24)).toCY();
}

CY principalDimension(const DimensionRule& rule, Double x)
{
    // With the beam rule, x = 1000 has a cube root of about 10, and 0.577 x 10 ^ 1.044 gives about
    // 6.385.
    return toCY(Double(rule.k) * pow(pow(x, Double(1) / 3), Double(rule.p)));
}

} // namespace dravelin
