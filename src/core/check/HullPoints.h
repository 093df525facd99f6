#pragma once

#include "core/check/ComplexResponse.h"
#include "core/check/ResponseStatistics.h"
#include "core/check/WaveHeading.h"

#include <complex>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace dravelin::check {

// Points on the hull, such as the turret, the riser hang-off and the bow,
// and how they move. A point (x, y, z) in the hull's axes (see WaveHeading:
// x forward from midships, y to port, z up from the keel, m) on a rigid
// hull moves vertically, for small angles, by
//
//   s = eta3 + y eta4 - x eta5          m per m of wave amplitude
//
// (pitch bow down lowers a point ahead of midships; roll starboard down
// lifts a point to port), with the acceleration a = -w^2 s (m/s2 per m) and
// the motion relative to the undisturbed wave at the point
//
//   r = s - e^(-i k (x cos beta + y sin beta))
//
// (the wave's own elevation there, see incidentWave; the hull's own waves
// and the swell-up at the bow are left out). The deck at the point lies
// f = z - T above the still water, and a wave over it is a crossing of the
// relative motion above f; for a Gaussian narrow-banded r with moments
// m0_r and m2_r the expected number of them an hour is (Ochi's green water)
//
//   N = 3600 / Tz_r exp(-f^2 / (2 m0_r)),  Tz_r = 2 pi sqrt(m0_r / m2_r)
//
// The bow is always one of the points: (L/2, 0, D), the deck at the stem.
struct HullPoint {
    std::string name;
    double x = 0.0; // m forward of midships
    double y = 0.0; // m to port of the centreline
    double z = 0.0; // m above the keel
};

// The bow, ("bow", L/2, 0, D).
HullPoint bowPoint(double length, double mouldedDepth);

// s at one frequency. The roll term needs a roll: where the condition has
// none (GM_fluid <= 0) a point on the centreline moves as heave and pitch
// make it, and a point off it has no motion (none), since its motion would
// lack a term.
std::optional<std::complex<double>> verticalMotion(const HullPoint& point, std::complex<double> heave,
                                                   std::complex<double> pitch,
                                                   std::optional<std::complex<double>> roll) noexcept;

// a = -w^2 s.
std::complex<double> verticalAcceleration(std::complex<double> motion, double w2) noexcept;

// r = s - e^(-i k (x cos beta + y sin beta)).
std::complex<double> relativeMotion(const HullPoint& point, std::complex<double> motion, double k,
                                    const WaveHeading& heading) noexcept;

// N, an hour, from f, m0_r and Tz_r. ArithmeticError: DivisionByZero for
// an m0_r or Tz_r of 0, Overflow beyond the double range; at() is left to
// the caller.
double greenWaterPerHour(double freeboard, double m0, double zeroCrossingPeriod);

// A point's motions in the sea on the grid.
struct PointResponse {
    HullPoint point;
    ShortTermStatistics motion;       // of s, m
    ShortTermStatistics acceleration; // of a, m/s2
    ShortTermStatistics relative;     // of r, m
    double freeboard = 0.0;           // f = z - T, m
    double greenWaterPerHour = 0.0;   // N
};

// The point's response from the condition's motions on the grid (see
// motionsOnGrid) in the sea of `seaSpectrum` at `heading`, with the
// condition's draft; none where it has no motion (a point off the
// centreline of a condition without roll). ArithmeticError as
// shortTermStatistics and greenWaterPerHour, at() naming the step, the
// point and the condition ("the green water at the bow of the ballast
// condition", "the turret vertical motion zero-crossing period of the
// loaded condition").
std::optional<PointResponse> pointResponse(std::string_view name, const HullPoint& point, const MotionsOnGrid& motions,
                                           const WaveHeading& heading, double draft,
                                           std::span<const double> seaSpectrum);

} // namespace dravelin::check
