#pragma once

#include "core/numeric/CY.h"
#include "core/numeric/Double.h"
#include "core/response/HeaveHull.h"

#include <cstdint>

namespace dravelin {

// The heave amplitude in metres at frequency omega for the exciting force F
// (as heaveExcitingForce gives it):
//   Fk = [[F / 1000]]
//   z  = Fk / (((1.025 x 9.81) x Beam) x LBP)         the static heave of that force
//   H  = [[ |z / (1 - omega / naturalFrequency)| ]]   with the dynamic factor
// Fk is rounded before the division, so H depends on F only to 0.1 kN. The
// magnitude is taken last, so frequencies above the natural frequency give
// positive amplitudes too. Throws DivisionByZero for a natural frequency of 0
// or where omega equals it exactly, Overflow when a CY leaves its range.
CY heaveAmplitude(const HeaveHullDoubles& hull, CY F, Double omega, Double naturalFrequency);
inline CY heaveAmplitude(const HeaveHull& hull, CY F, Double omega, CY naturalFrequency)
{
    return heaveAmplitude(HeaveHullDoubles(hull), F, omega, Double(naturalFrequency));
}

// The factors of the amplitude that depend on the hull alone, formed once
// for a sweep with the grouping of the formula above.
struct HeaveAmplitudeFactors {
    HeaveAmplitudeFactors(const HeaveHullDoubles& hull, Double naturalFrequency);

    Double stiffness;        // ((1.025 x 9.81) x Beam) x LBP
    Double naturalFrequency; // as it takes part in the dynamic factor
};

// H at frequency omega: the same doubles, operations, order and checks as
// heaveAmplitude(hull, F, omega, naturalFrequency).
CY heaveAmplitude(const HeaveAmplitudeFactors& hull, CY F, Double omega);

// Fk = [[F / 1000]], the force in kN as the amplitude rounds it: the CY that
// toCY(F / 1000) gives, for every F.
//
// Below 2^48 ten-thousandths (|F| < 2.8e10) it is the CY nearest F / 1000,
// which whole-number arithmetic forms without the two divisions and the
// rounding of a double that toCY(F / 1000) takes. toCY(F / 1000) rounds the
// double ((c / 10000) / 1000) times 10000, where c is F's count, and the two
// divisions are each correctly rounded, so that product is c / 1000 times
// (1 + d) with |d| <= 2^-52. For |c| < 2^48 it then lies within
// 2^48 / 1000 x 2^-52 < 6.3e-5 of c / 1000, while c / 1000 lies at least
// 0.001 from a half whenever |c| mod 1000 != 500; both round to the same
// whole number, and neither is a tie. An exact half, and anything larger,
// takes the formula itself.
inline CY forceInKilonewtons(CY F)
{
    constexpr std::uint64_t wholeNumberLimit = std::uint64_t{1} << 48;
    const std::int64_t count = F.count();
    const std::uint64_t magnitude =
        count < 0 ? 0 - static_cast<std::uint64_t>(count) : static_cast<std::uint64_t>(count);
    const std::uint64_t remainder = magnitude % 1000;
    if (magnitude < wholeNumberLimit && remainder != 500) [[likely]] {
        const auto kilonewtons = static_cast<std::int64_t>(magnitude / 1000 + (remainder > 500 ? 1 : 0));
        return CY::fromCount(count < 0 ? -kilonewtons : kilonewtons);
    }
    return toCY(F / 1000);
}

// The same H as heaveAmplitude(hull, F, omega), with the same error at the
// same step where it fails, for the 300 points of a sweep: it forms the same
// doubles with the checks of each step left to one test of the outcome, and
// takes the checked formula where that test fails.
CY sweptHeaveAmplitude(const HeaveAmplitudeFactors& hull, CY F, Double omega);

} // namespace dravelin
