#pragma once

#include "core/numeric/CY.h"
#include "core/numeric/Curve.h"
#include "core/response/HeaveHull.h"

#include <array>
#include <cstddef>
#include <optional>

namespace dravelin {

// Cheap proofs that a heave sweep cannot raise an ArithmeticError, for a
// caller that runs the sweeps only for the errors they may raise (a study row
// writes no curve). Where a proof fails, the caller runs the full sweep, so
// every error and the point it names stay those of the full sweep.
//
// The proofs lean on two facts of IEEE arithmetic: +, -, * and / are rounded
// correctly and so are monotone (a larger exact result never rounds to a
// smaller double), and the library's exp and sin are faithful (their result
// is one of the two doubles around the exact value), so exp(x) <= 1 for
// x <= 0 and |sin(x)| <= 1. Bounds are formed with the same operations on
// upper bounds of the operands, so they are upper bounds of what the sweep
// forms.
//
// The exciting force at point i (ExcitingForce.h), and what each step checks:
//   e = exp(decay / lambda_i)          lambda_i > 0: no division by zero;
//                                      exp overflows only for an argument above
//                                      about 709.8, never when decay <= 0
//                                      (decay = -6.28 MDD1, so MDD1 >= 0),
//                                      and then 0 <= e <= 1
//   a = pressure x e                   |a| <= |pressure|
//   m = a x (FK_i - addedMass)         FK_i = 2 lambda_i / 6.28 > 0, so
//                                      |m| <= |pressure| x (FK_max + |addedMass|)
//   s = sin(span / (2 lambda_i))       finite argument: never NaN, |s| <= 1
//   F = [[m x s]]                      overflows only beyond the CY range
// The hull's factors are products of CY values (below 9.3e14 each), far
// inside the double range, so no product above can overflow to infinity.
// The force sweep cannot fail when
//   decay <= 0  and  BF = |pressure| x (FK_max + |addedMass|) <= kSweepBoundLimit,
// and then |F_i| <= BF + 0.00005 at every point.
//
// The heave amplitude at point i (HeaveAmplitude.h), from that F_i:
//   Fk = [[F_i / 1000]]                  |Fk| <= BF / 1000 + 1 (the 1 covers
//                                        both roundings with room to spare)
//   z  = Fk / stiffness                  division by zero for a zero beam or
//                                        length; |z| <= (BF / 1000 + 1) / |stiffness|
//   r  = omega_i / wn                    division by zero for wn = 0
//   g  = 1 - r                           zero where omega_i / wn rounds to 1
//   H  = [[|z / g|]]                     division by zero for g = 0, overflow
//                                        beyond the CY range
// The frequencies omega_i rise strictly, so for wn > 0 the divisors g fall
// with i: g >= g_j >= 0 below wn and g <= g_k <= 0 above it, where j and k
// are the points just below and at or above wn. The smallest |g| of the sweep
// is therefore min(|g_j|, |g_k|), formed exactly as the sweep forms them; for
// wn < 0 every g is at least 1. The amplitude sweep cannot fail when
//   stiffness != 0, wn != 0, G = min |g| > 0  and
//   ((BF / 1000 + 1) / |stiffness|) / G <= kSweepBoundLimit.
//
// kSweepBoundLimit lies a ninth of the way to the CY range (about 9.2e14):
// the bounds above are upper bounds already, and the margin keeps them safe
// from a slip in the reasoning rather than from rounding. The force bound of
// a realistic hull is far below it (under 7e9 up to 10,000 kbbl and Hs 15 m);
// a hull beyond it simply takes the full sweep. The amplitude bound misses
// where the natural frequency is a multiple of 0.005 inside the sweep: a
// frequency of the sweep then lies on it or within a rounding of it, and G is
// 0 or about 1e-16. For those designs (some 2 % of a study) the bound is
// taken again without the two points around wn, with G' the smallest |g| of
// the points beyond them (heaveAmplitudePointsToCompute), and only those two
// points are computed.
inline constexpr double kSweepBoundLimit = 1e14;

// An upper bound of |F| at every point of the exciting-force sweep of `hull`
// that also proves the sweep cannot fail, or nothing when the bound cannot
// prove it (the sweep may still complete).
[[nodiscard]] std::optional<double> excitingForceBound(const HeaveHull& hull);

// An upper bound of |F| over the points of a complete force curve: its
// largest magnitude.
[[nodiscard]] double excitingForceBound(const std::array<CY, Curve::Points>& force);

// Whether the heave-amplitude sweep of `hull` at natural frequency
// `naturalFrequency` cannot fail for forces of magnitude at most
// `forceBound` at every point (either of the bounds above).
[[nodiscard]] bool heaveAmplitudeCannotFail(const HeaveHull& hull, CY naturalFrequency, double forceBound);

// The points [first, last) of the amplitude sweep (0-based) that a bound
// leaves to be computed: none where the whole sweep is proven. Where G is too
// small (a natural frequency within a rounding of a frequency of the sweep),
// the two points around wn are left open if every other point is proven with
// the smallest divisor G' of the points beyond them; the sweep then fails,
// if at all, at the first of those two that fails, which the caller computes
// exactly as the sweep does. Nothing when even that is not proven.
struct AmplitudePoints {
    std::size_t first = 0;
    std::size_t last = 0;
};
[[nodiscard]] std::optional<AmplitudePoints> heaveAmplitudePointsToCompute(const HeaveHull& hull, CY naturalFrequency,
                                                                           double forceBound);

} // namespace dravelin
