#pragma once

#include <optional>
#include <vector>

namespace dravelin::check {

// The curve of righting levers of the box section, heeled without trim (the
// box is prismatic, so one section stands for the hull). In body axes, y
// across toward the side that immerses and z up from the keel, the section
// is the rectangle -B/2 <= y <= B/2, 0 <= z <= D. At heel phi the water
// covers the points with
//
//   z cos(phi) - y sin(phi) <= c,
//
// and c is the waterline that keeps the upright submerged area B T (the
// displacement does not change with heel). With (y_B, z_B) the centroid of
// that submerged polygon,
//
//   GZ = y_B cos(phi) + (z_B - KG) sin(phi) - FSC sin(phi)      m
//
// KG the solid KG, FSC the free-surface correction. While the waterline
// meets both sides (before the deck edge immerses or the bilge emerges) the
// polygon is a trapezoid and GZ is the wall-sided formula
//
//   GZ = sin(phi) (GM_fluid + BM tan(phi)^2 / 2),   BM = B^2 / (12 T);
//
// beyond, the deck edge and the bilge cut the polygon and the same centroid
// gives GZ exactly. The curve has the 181 heels phi = 0, 0.5, ..., 90
// degrees; a condition without freeboard (T >= D) has none.

inline constexpr double kHeelStep = 0.5; // degrees between the curve's points
inline constexpr int kHeelPoints = 181;  // 0 to 90 degrees

struct GzPoint {
    double heel = 0.0; // phi, degrees
    double gz = 0.0;   // GZ, m
};

// The water's part of the heeled section.
struct SubmergedSection {
    double area = 0.0;      // m2, B T once the waterline is found
    double centroidY = 0.0; // y_B, m, body axes
    double centroidZ = 0.0; // z_B, m above the keel
    double waterline = 0.0; // the length of the waterline across the section, m
};

// The submerged section of a box of `beam` and `mouldedDepth` at draft T
// upright, heeled `heel` radians (0 ... pi/2), its waterline found so that
// the area is B T (to the last bits of a double). T must lie in 0 < T < D.
SubmergedSection heeledSection(double beam, double mouldedDepth, double draft, double heel);

// GZ at `heelDegrees`, m. ArithmeticError: Overflow beyond the double range.
double rightingLever(double beam, double mouldedDepth, double draft, double kg, double freeSurface, double heelDegrees);

// The 181 points of the curve, or none for a draft not inside 0 < T < D.
// ArithmeticError: Overflow beyond the double range.
std::optional<std::vector<GzPoint>> gzCurve(double beam, double mouldedDepth, double draft, double kg,
                                            double freeSurface);

} // namespace dravelin::check
