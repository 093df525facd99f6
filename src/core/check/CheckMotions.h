#pragma once

#include "core/check/ComplexResponse.h"
#include "core/check/DesignCheck.h"
#include "core/check/HullPoints.h"
#include "core/check/WaveHeading.h"

#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace dravelin::check {

// One condition's motions at the check's heading, the steps of the check
// between its conditions and its figures: the complex motions on the grid
// (see motionsOnGrid), the damping as ratios of critical, the statistics in
// the check's sea, the RAOs at the natural frequencies and each point's
// response. Where the heave and pitch are damped at a constant ratio in head
// seas, the check's fast kernel gives the same heave and pitch figures to
// the bit, and the check takes them from there; these are every figure the
// kernel does not give.
struct ConditionMotions {
    std::shared_ptr<const MotionsOnGrid> motions;
    DampingRatios damping;
    MotionStatistics statistics;
    double heaveRaoAtNaturalFrequency = 0.0; // |eta3(wn)|, m/m
    double pitchRaoAtNaturalFrequency = 0.0; // |eta5(wn5)|, rad/m
    std::vector<ConditionCheck::Point> points;
};

// The motions of the `name` condition, the hull's phases at `heading`
// formed once for both conditions (`hull`), in the sea of `seaSpectrum`,
// at `points` (the bow first), with the decay e^(-kT) of the condition's
// draft at every grid point (`decay`, as the check's kernel formed it).
// ArithmeticError as dampingRatios, motionStatistics and pointResponse,
// at() naming the step and the condition.
ConditionMotions conditionMotions(std::string_view name, const MotionCondition& condition, const WaveHeading& heading,
                                  const HullOnGrid& hull, std::span<const double> decay,
                                  std::span<const double> seaSpectrum, const std::vector<HullPoint>& points);

// The RAOs of a condition's heave (m/m), pitch and roll (rad/m) at one
// frequency w > 0 off the grid, as its motions form them at `heading`: what
// a chart samples between the grid's points; roll none where the condition
// has no roll. Unchecked.
struct RaosAt {
    double heave = 0.0;
    double pitch = 0.0;
    std::optional<double> roll;
};
RaosAt raosAt(const MotionCondition& condition, const WaveHeading& heading, double w);

// The motions' condition of a completed check's condition, as the check
// formed it from `inputs` (the free surface the stability took, the roll,
// the damping the inputs choose).
MotionCondition motionConditionOf(const ConditionCheck& c, const DesignCheckInputs& inputs);

// The points the check works out: the bow, then the engineer's in order.
std::vector<HullPoint> checkPoints(double length, double mouldedDepth, const std::vector<HullPoint>& engineers);

} // namespace dravelin::check
