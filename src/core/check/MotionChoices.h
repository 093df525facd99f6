#pragma once

#include "core/check/HullPoints.h"
#include "core/check/RollResponse.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace dravelin::check {

// What the engineer chooses of the check's motions beyond the sea: how heave
// and pitch are damped, where the waves come from, the roll's viscous
// damping and radius of gyration, and the points on the hull whose motions
// the check works out besides the bow's.

// One direction of the waves at a site and its share of the time, a
// fraction; the shares of a site's directions add up to 1.
struct HeadingShare {
    double heading = 180.0; // beta, degrees (see WaveHeading)
    double share = 1.0;
};

inline constexpr double kDefaultHeading = 180.0;
inline constexpr std::size_t kMaxHullPoints = 10; // the engineer's points, the bow not counted

struct MotionChoices {
    // Heave and pitch damped by the waves the hull radiates (see
    // RadiationDamping); false: by the check's constant ratio of critical,
    // as the damping ratio gives it, which is every figure of a check made
    // before the radiation damping.
    bool radiationDamping = true;
    // beta of the check's sea, degrees; 180 is head seas.
    double heading = kDefaultHeading;
    // The site's wave directions with their shares; empty: `heading` alone.
    std::vector<HeadingShare> headings;
    double rollDamping = kDefaultRollDampingRatio; // zeta44
    double rollRadius = kDefaultRollRadiusRatio;   // r, of B
    // The engineer's points, up to kMaxHullPoints, in the order given; the
    // bow is always worked out before them and is not among them.
    std::vector<HullPoint> points;
};

// The site's limits beside the significant heave: each optional one that is
// given must hold too for a sea state to count as operable.
struct AccelerationLimit {
    std::string point;  // a point's name, "bow" or one of MotionChoices::points
    double limit = 0.0; // significant vertical acceleration, m/s2, > 0
};

struct MotionLimits {
    std::optional<double> pitch; // significant pitch amplitude, degrees, > 0
    std::optional<double> roll;  // significant roll amplitude, degrees, > 0
    std::vector<AccelerationLimit> accelerations;
    std::optional<double> greenWater; // waves over the bow's deck an hour, > 0
};

} // namespace dravelin::check
