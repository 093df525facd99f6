#include "core/check/HullGirderRule.h"

#include "core/check/CheckArithmetic.h"

#include <algorithm>
#include <cmath>

namespace dravelin::check {

namespace {

constexpr double kBlockCoefficient = 1.0;     // the box
constexpr double kPermissibleStress = 175000; // 175 N/mm2 of mild steel, kN/m2
constexpr double kSteelDensity = 7.85;        // t/m3
constexpr double kLongitudinalFraction = 0.6; // of the steel weight, in the hull girder

} // namespace

std::optional<double> waveCoefficient(double length) noexcept
{
    const double L = length;
    if (!(L >= kRuleMinimumLength && L <= kRuleMaximumLength))
        return std::nullopt;
    if (L <= 300)
        return 10.75 - std::pow((300 - L) / 100, 1.5);
    if (L <= 350)
        return 10.75;
    return 10.75 - std::pow((L - 350) / 150, 1.5);
}

std::optional<HullGirderCheck> hullGirderCheck(double length, double beam, double mouldedDepth, double steelWeight,
                                               double stillWaterMoment)
{
    const std::optional<double> c1 = waveCoefficient(length);
    if (!c1)
        return std::nullopt;
    const double L = length;
    const double B = beam;
    const double D = mouldedDepth;
    const double cb = kBlockCoefficient;

    HullGirderCheck h;
    h.waveCoefficient = *c1;
    const double c1L2B = computing("the rule's wave bending moment", [&] { return finite(finite(*c1 * (L * L)) * B); });
    h.waveMomentHogging = computing("the rule's wave bending moment", [&] { return finite(0.19 * c1L2B * cb); });
    h.waveMomentSagging =
        computing("the rule's wave bending moment", [&] { return finite(-0.11 * c1L2B * (cb + 0.7)); });
    h.stillWaterMoment = computing("the still-water bending moment", [&] { return finite(stillWaterMoment); });
    h.minSectionModulus =
        computing("the rule's minimum section modulus", [&] { return finite(c1L2B * (cb + 0.7) * 1e-6); });
    h.requiredSectionModulus = computing("the required section modulus", [&] {
        const double hogging = finite(h.stillWaterMoment + h.waveMomentHogging) / kPermissibleStress;
        const double sagging = finite(h.stillWaterMoment - h.waveMomentSagging) / kPermissibleStress;
        return std::max({h.minSectionModulus, hogging, sagging});
    });
    h.estimatedSectionModulus = computing("the section modulus of the steel", [&] {
        // The longitudinal steel as one plating thickness round the girth of
        // the box: its modulus about the neutral axis at half depth is that of
        // two flanges (deck and bottom, t B D / 2 each over D / 2) and two
        // webs (the sides, t D^3 / 12 over D / 2), t (B D + D^2 / 3).
        const double area = quotient(finite(kLongitudinalFraction * steelWeight), finite(kSteelDensity * L));
        const double thickness = quotient(area, finite(2 * finite(B + D)));
        return finite(thickness * finite(finite(B * D) + finite(D * D) / 3));
    });
    h.utilisation = computing("the hull girder's utilisation",
                              [&] { return quotient(h.requiredSectionModulus, h.estimatedSectionModulus); });
    return h;
}

} // namespace dravelin::check
