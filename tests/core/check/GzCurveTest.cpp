// The righting levers of the heeled box against what does not share its
// code: the wall-sided formula while the waterline meets both sides, a
// numerical integration of the submerged section on a fine grid beyond, and
// the box lying on its side at 90 degrees.

#include "core/check/GzCurve.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <ostream>

namespace dravelin::check {
namespace {

struct BoxCase {
    const char* what;
    double beam, depth, draft, kg, freeSurface; // m
};

void PrintTo(const BoxCase& c, std::ostream* os)
{
    *os << c.what << ": B " << c.beam << ", D " << c.depth << ", T " << c.draft << ", KG " << c.kg << ", FSC "
        << c.freeSurface;
}

// Deep and shallow, stiff and tender, with and without free surface; the
// ballast box's bilge emerges before its deck edge immerses, the deep
// loaded box's deck edge immerses first.
const BoxCase kBoxes[] = {
    {"an FPSO loaded", 58.0, 31.0, 21.5, 17.8, 0.6},
    {"an FPSO in ballast", 58.0, 31.0, 9.0, 13.0, 0.0},
    {"a narrow deep box", 20.0, 30.0, 15.0, 14.0, 0.3},
    {"a tender box", 40.0, 25.0, 12.0, 17.5, 1.2},
};

double radians(double degrees)
{
    return degrees * std::numbers::pi / 180;
}

double wallSided(const BoxCase& c, double heel)
{
    const double bm = c.beam * c.beam / (12 * c.draft);
    const double gmFluid = c.draft / 2 + bm - c.kg - c.freeSurface;
    const double t = std::tan(heel);
    return std::sin(heel) * (gmFluid + bm * t * t / 2);
}

// The heel at which the waterline through the centreline at T first reaches
// the deck edge or the keel's corner.
double wallSidedLimit(const BoxCase& c)
{
    return std::atan(std::min(c.depth - c.draft, c.draft) / (c.beam / 2));
}

class GzOfTheBox : public ::testing::TestWithParam<BoxCase> {};

TEST_P(GzOfTheBox, IsTheWallSidedFormulaUntilTheDeckEdgeOrTheBilgeComesOut)
{
    const BoxCase& c = GetParam();
    const auto curve = gzCurve(c.beam, c.depth, c.draft, c.kg, c.freeSurface);
    ASSERT_TRUE(curve);
    ASSERT_EQ(curve->size(), 181u);
    EXPECT_EQ((*curve)[0].gz, 0.0);
    int compared = 0;
    for (const GzPoint& p : *curve) {
        const double heel = radians(p.heel);
        if (p.heel == 0.0 || heel > wallSidedLimit(c))
            continue;
        const double expected = wallSided(c, heel);
        EXPECT_NEAR(p.gz, expected, 1e-12 * std::abs(expected)) << "at " << p.heel << " degrees";
        ++compared;
    }
    EXPECT_GT(compared, 5);
}

// The submerged section by columns (or rows, where the waterline is steep),
// each column's wet height exact, summed by the midpoint rule: the area and
// the first moments at the waterline offset c.
struct Sums {
    double area = 0.0, momentY = 0.0, momentZ = 0.0;
};

Sums integrate(const BoxCase& c, double heel, double offset)
{
    constexpr int kStrips = 20000;
    const double cosHeel = std::cos(heel), sinHeel = std::sin(heel);
    Sums s;
    if (cosHeel >= sinHeel) {
        const double dy = c.beam / kStrips;
        for (int i = 0; i < kStrips; ++i) {
            const double y = -c.beam / 2 + (i + 0.5) * dy;
            const double top = std::clamp((offset + y * sinHeel) / cosHeel, 0.0, c.depth);
            s.area += top * dy;
            s.momentY += y * top * dy;
            s.momentZ += top * top / 2 * dy;
        }
    } else {
        const double dz = c.depth / kStrips;
        for (int i = 0; i < kStrips; ++i) {
            const double z = (i + 0.5) * dz;
            const double from = std::clamp((z * cosHeel - offset) / sinHeel, -c.beam / 2, c.beam / 2);
            const double width = c.beam / 2 - from;
            s.area += width * dz;
            s.momentY += (c.beam / 2 + from) / 2 * width * dz;
            s.momentZ += z * width * dz;
        }
    }
    return s;
}

double integratedGz(const BoxCase& c, double heel)
{
    // The waterline that keeps B T, by halving on the integrated area.
    const double cosHeel = std::cos(heel), sinHeel = std::sin(heel);
    double lo = -c.beam / 2 * sinHeel, hi = c.depth * cosHeel + c.beam / 2 * sinHeel;
    for (int i = 0; i < 60; ++i) {
        const double mid = (lo + hi) / 2;
        (integrate(c, heel, mid).area < c.beam * c.draft ? lo : hi) = mid;
    }
    const Sums s = integrate(c, heel, (lo + hi) / 2);
    const double yB = s.momentY / s.area, zB = s.momentZ / s.area;
    return yB * cosHeel + (zB - c.kg) * sinHeel - c.freeSurface * sinHeel;
}

TEST_P(GzOfTheBox, BeyondThatIsTheIntegralOfTheSubmergedSection)
{
    const BoxCase& c = GetParam();
    const auto curve = gzCurve(c.beam, c.depth, c.draft, c.kg, c.freeSurface);
    ASSERT_TRUE(curve);
    int compared = 0;
    for (const GzPoint& p : *curve) {
        // Every second point beyond the wall-sided range, which keeps the test quick.
        if (radians(p.heel) <= wallSidedLimit(c) || std::fmod(p.heel, 1.0) != 0.0)
            continue;
        EXPECT_NEAR(p.gz, integratedGz(c, radians(p.heel)), 1e-6) << "at " << p.heel << " degrees";
        ++compared;
    }
    EXPECT_GT(compared, 30);
}

TEST_P(GzOfTheBox, OnItsSideIsHalfTheDepthAboveTheCentreOfGravity)
{
    // At 90 degrees the water covers a strip of the section's depth D and
    // breadth B T / D along the immersed side; its centroid is D / 2 above
    // the keel, so GZ = D / 2 - KG - FSC.
    const BoxCase& c = GetParam();
    EXPECT_NEAR(rightingLever(c.beam, c.depth, c.draft, c.kg, c.freeSurface, 90.0), c.depth / 2 - c.kg - c.freeSurface,
                1e-12);
}

INSTANTIATE_TEST_SUITE_P(Boxes, GzOfTheBox, ::testing::ValuesIn(kBoxes));

TEST(GzCurve, PointsAreHalfADegreeApartFromUprightToNinety)
{
    const auto curve = gzCurve(58.0, 31.0, 21.5, 17.8, 0.6);
    ASSERT_TRUE(curve);
    for (std::size_t i = 0; i < curve->size(); ++i)
        EXPECT_EQ((*curve)[i].heel, 0.5 * static_cast<double>(i));
}

TEST(GzCurve, HeeledSectionKeepsTheUprightArea)
{
    for (double heel : {0.0, 10.0, 33.3, 61.0, 89.5, 90.0}) {
        const SubmergedSection s = heeledSection(58.0, 31.0, 21.5, radians(heel));
        EXPECT_NEAR(s.area, 58.0 * 21.5, 1e-10) << "at " << heel << " degrees";
    }
}

TEST(GzCurve, NoneWithoutFreeboard)
{
    EXPECT_FALSE(gzCurve(58.0, 31.0, 31.0, 17.8, 0.0));
    EXPECT_FALSE(gzCurve(58.0, 31.0, 33.0, 17.8, 0.0));
    EXPECT_TRUE(gzCurve(58.0, 31.0, 30.9, 17.8, 0.0));
}

} // namespace
} // namespace dravelin::check
