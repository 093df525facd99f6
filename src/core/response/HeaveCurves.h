#pragma once

#include "core/numeric/ArithmeticError.h"
#include "core/numeric/Curve.h"
#include "core/numeric/NumberText.h"
#include "core/response/HeaveHull.h"

#include <array>
#include <optional>

namespace dravelin {

// The two heave curves of a results window, each over the 300 points of the
// frequency sweep (see FrequencySweep.h), each point a CY and its plain text
// as the chart receives it.
//
// All fill `curve` in place and throw ArithmeticError, labelled
// "the heave exciting force at point <i>" or "the heave amplitude at point <i>";
// the points before the failing one are then filled, the rest untouched.

// The heave exciting force F at every point (the Form3 curve).
void computeExcitingForceCurve(const HeaveHull& hull, const NumberText& numbers, Curve& curve);

// The heave amplitude H in metres at every point (the Form5 curve). It runs
// its own sweep from the start and recomputes F exactly as the force curve
// does, so F at point i is the force charted at point i.
void computeHeaveAmplitudeCurve(const HeaveHull& hull, CY naturalFrequency, const NumberText& numbers, Curve& curve);

// The same two curves, values only (their texts left as they are; see
// fillCurveTexts). The amplitude takes F from the complete force curve of the
// same hull instead of forming it again: the force curve computes the very
// values the amplitude would, and it completed, so none of them can fail.
void computeExcitingForceValues(const HeaveHull& hull, Curve& curve);
void computeHeaveAmplitudeValues(const HeaveHull& hull, CY naturalFrequency, const Curve& force, Curve& curve);

// The same into bare values, for a caller that keeps no texts at all.
using CurveValues = std::array<CY, Curve::Points>;
void computeExcitingForceValues(const HeaveHull& hull, CurveValues& values);
void computeHeaveAmplitudeValues(const HeaveHull& hull, CY naturalFrequency, const CurveValues& force,
                                 CurveValues& values);

// Both curves' values at once, for the load of a results window: the same
// values, and the same errors at the same points, as
// computeExcitingForceValues and then computeHeaveAmplitudeValues. The force
// sweep's error is thrown (the amplitude's values are then unspecified); the
// amplitude's error is returned, with the force complete and the amplitudes
// before the failing point filled, and nothing when both complete. Where the
// bound of HeaveSweepBounds.h proves the force cannot fail, the sweeps are
// formed without their checks, in one pass over the points, with the
// amplitude's checks left to the end.
[[nodiscard]] std::optional<ArithmeticError> computeHeaveCurveValues(const HeaveHull& hull, CY naturalFrequency,
                                                                     CurveValues& force, CurveValues& heave);

// The two sweeps for their errors alone, for a caller that keeps neither
// curve (a study row writes none): throws exactly the ArithmeticError, with
// the same point, that computeExcitingForceValues and then
// computeHeaveAmplitudeValues would throw, and nothing where they complete.
// A sweep is skipped where the bounds of HeaveSweepBounds.h prove it cannot
// fail; otherwise it runs in full into values that are then dropped.
void verifyHeaveSweeps(const HeaveHull& hull, CY naturalFrequency);

} // namespace dravelin
