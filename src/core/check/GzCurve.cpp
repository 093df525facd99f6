#include "core/check/GzCurve.h"

#include "core/check/CheckArithmetic.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>

namespace dravelin::check {

namespace {

struct Point {
    double y;
    double z;
};

// The rectangle clipped to the water's side of the line z cos - y sin = c,
// its area and centroid by the shoelace formula. At most five corners: the
// line cuts a convex quadrilateral in two points.
SubmergedSection clipped(double beam, double depth, double cosHeel, double sinHeel, double c)
{
    const double half = beam / 2;
    const std::array<Point, 4> corners{{{-half, 0.0}, {half, 0.0}, {half, depth}, {-half, depth}}};
    const auto above = [&](const Point& p) { return p.z * cosHeel - p.y * sinHeel - c; };

    std::array<Point, 6> polygon{};
    std::array<Point, 2> cuts{};
    int n = 0;
    int nCuts = 0;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Point& a = corners[i];
        const Point& b = corners[(i + 1) % corners.size()];
        const double fa = above(a);
        const double fb = above(b);
        if (fa <= 0.0)
            polygon[n++] = a;
        if ((fa < 0.0 && fb > 0.0) || (fa > 0.0 && fb < 0.0)) {
            // Where the waterline crosses this side of the section.
            const double t = fa / (fa - fb);
            const Point cut{a.y + t * (b.y - a.y), a.z + t * (b.z - a.z)};
            polygon[n++] = cut;
            if (nCuts < 2)
                cuts[nCuts++] = cut;
        }
    }

    SubmergedSection s;
    double twiceArea = 0.0;
    double momentY = 0.0;
    double momentZ = 0.0;
    for (int i = 0; i < n; ++i) {
        const Point& a = polygon[i];
        const Point& b = polygon[(i + 1) % n];
        const double cross = a.y * b.z - b.y * a.z;
        twiceArea += cross;
        momentY += (a.y + b.y) * cross;
        momentZ += (a.z + b.z) * cross;
    }
    s.area = twiceArea / 2;
    if (twiceArea > 0.0) {
        s.centroidY = momentY / (3 * twiceArea);
        s.centroidZ = momentZ / (3 * twiceArea);
    }
    if (nCuts == 2) {
        const double dy = cuts[1].y - cuts[0].y;
        const double dz = cuts[1].z - cuts[0].z;
        s.waterline = std::sqrt(dy * dy + dz * dz);
    }
    return s;
}

double radians(double degrees)
{
    return degrees * std::numbers::pi / 180;
}

constexpr double kAreaTolerance = 8 * std::numeric_limits<double>::epsilon();

struct Heel {
    double cosHeel;
    double sinHeel;
};

Heel heelOf(double radians)
{
    return {std::cos(radians), std::sin(radians)};
}

// The cosines and sines of the curve's 181 heels, worked out once: every
// condition of every check heels to the same angles.
const std::array<Heel, kHeelPoints>& curveHeels()
{
    static const std::array<Heel, kHeelPoints> heels = [] {
        std::array<Heel, kHeelPoints> table{};
        for (std::size_t i = 0; i < table.size(); ++i)
            table[i] = heelOf(radians(kHeelStep * static_cast<double>(i)));
        return table;
    }();
    return heels;
}

SubmergedSection sectionAt(double beam, double mouldedDepth, double draft, const Heel& heel)
{
    const double cosHeel = heel.cosHeel;
    const double sinHeel = heel.sinHeel;
    const double target = beam * draft;

    // The line's offset runs from the lowest corner (nothing under water) to
    // the highest (all of it); the area grows with it at the rate of the
    // waterline's length, so Newton's steps converge from the wall-sided
    // waterline through the centreline at T, kept inside the bracket by
    // halving where a step would leave it.
    const double half = beam / 2;
    double lo = std::min(half * sinHeel, -half * sinHeel);
    double hi = std::max(mouldedDepth * cosHeel + half * sinHeel, mouldedDepth * cosHeel - half * sinHeel);
    double c = std::clamp(draft * cosHeel, lo, hi);
    SubmergedSection s = clipped(beam, mouldedDepth, cosHeel, sinHeel, c);
    for (int step = 0; step < 200; ++step) {
        // The shoelace area carries the rounding of some ten operations on
        // coordinates of the section's size: within a few ulps of B T the
        // waterline is as good as a double can say.
        const double excess = s.area - target;
        if (std::fabs(excess) <= kAreaTolerance * target)
            break;
        if (excess < 0.0)
            lo = c;
        else
            hi = c;
        double next = s.waterline > 0.0 ? c - excess / s.waterline : lo + (hi - lo) / 2;
        if (!(next > lo && next < hi))
            next = lo + (hi - lo) / 2;
        if (next == c || next == lo || next == hi)
            break; // the bracket is down to neighbouring doubles
        c = next;
        s = clipped(beam, mouldedDepth, cosHeel, sinHeel, c);
    }
    return s;
}

double leverAt(double beam, double mouldedDepth, double draft, double kg, double freeSurface, const Heel& heel)
{
    const SubmergedSection s = sectionAt(beam, mouldedDepth, draft, heel);
    return finite(finite(finite(s.centroidY * heel.cosHeel) + finite(finite(s.centroidZ - kg) * heel.sinHeel)) -
                  finite(freeSurface * heel.sinHeel));
}

} // namespace

SubmergedSection heeledSection(double beam, double mouldedDepth, double draft, double heel)
{
    return sectionAt(beam, mouldedDepth, draft, heelOf(heel));
}

double rightingLever(double beam, double mouldedDepth, double draft, double kg, double freeSurface, double heelDegrees)
{
    return leverAt(beam, mouldedDepth, draft, kg, freeSurface, heelOf(radians(heelDegrees)));
}

std::optional<std::vector<GzPoint>> gzCurve(double beam, double mouldedDepth, double draft, double kg,
                                            double freeSurface)
{
    if (!(draft > 0.0 && draft < mouldedDepth))
        return std::nullopt; // no freeboard, or no draft: no heeled waterplane to speak of
    std::vector<GzPoint> curve;
    curve.reserve(kHeelPoints);
    const std::array<Heel, kHeelPoints>& heels = curveHeels();
    for (std::size_t i = 0; i < heels.size(); ++i)
        curve.push_back(
            {kHeelStep * static_cast<double>(i), leverAt(beam, mouldedDepth, draft, kg, freeSurface, heels[i])});
    return curve;
}

} // namespace dravelin::check
