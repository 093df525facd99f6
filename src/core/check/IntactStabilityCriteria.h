#pragma once

#include "core/check/GzCurve.h"

#include <optional>
#include <vector>

namespace dravelin::check {

// The general intact stability criteria of the 2008 Intact Stability Code,
// Part A, 2.2, on the GZ curve of GzCurve. The areas under the curve are
// taken by the trapezoid rule on its 0.5 degree points, in m rad:
//
//   area 0-30 degrees   >= 0.055 m rad
//   area 0-40 degrees   >= 0.090 m rad  (40 degrees: no downflooding angle
//                                        is known for the box)
//   area 30-40 degrees  >= 0.030 m rad
//   GZ >= 0.20 m at some heel of 30 degrees or more (the value is the
//                                        largest GZ there)
//   the heel of the largest GZ >= 25 degrees (the first point of the
//                                        largest value)
//   the initial GM_fluid >= 0.15 m
//
// and, beside them, the angle of vanishing stability: the first point after
// the largest GZ where GZ <= 0, interpolated linearly between it and the
// point before; none within 90 degrees. The weather criterion needs the
// windage area of the topsides and hull, which the box does not know; it is
// not computed.

inline constexpr double kArea0To30Limit = 0.055;   // m rad
inline constexpr double kArea0To40Limit = 0.090;   // m rad
inline constexpr double kArea30To40Limit = 0.030;  // m rad
inline constexpr double kGzBeyond30Limit = 0.20;   // m
inline constexpr double kAngleOfMaxGzLimit = 25.0; // degrees
inline constexpr double kInitialGmLimit = 0.15;    // m

// One criterion: its value, its limit, and whether value >= limit.
struct Criterion {
    double value = 0.0;
    double limit = 0.0;
    bool met = false;
};

struct IntactStability {
    double maxGz = 0.0;                              // m
    double angleOfMaxGz = 0.0;                       // degrees
    std::optional<double> angleOfVanishingStability; // degrees; none within 90
    double area0To30 = 0.0;                          // m rad
    double area0To40 = 0.0;                          // m rad
    double area30To40 = 0.0;                         // m rad
    Criterion area0To30Criterion;
    Criterion area0To40Criterion;
    Criterion area30To40Criterion;
    Criterion maxGzBeyond30Criterion; // m
    Criterion angleOfMaxGzCriterion;  // degrees
    Criterion initialGmCriterion;     // m
    bool criteriaMet = false;         // all six hold
};

// The area under `curve` (points 0.5 degrees apart from 0) between the
// heels `fromDegrees` and `toDegrees`, on grid points, by the trapezoid rule,
// m rad. ArithmeticError: Overflow beyond the double range.
double areaUnderCurve(const std::vector<GzPoint>& curve, double fromDegrees, double toDegrees);

// The criteria on `curve` (the 181 points of gzCurve) with the initial
// fluid GM `fluidGm`. ArithmeticError: Overflow beyond the double range.
IntactStability intactStability(const std::vector<GzPoint>& curve, double fluidGm);

} // namespace dravelin::check
