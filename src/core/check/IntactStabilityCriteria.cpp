#include "core/check/IntactStabilityCriteria.h"

#include "core/check/CheckArithmetic.h"

#include <cmath>
#include <cstddef>
#include <numbers>

namespace dravelin::check {

namespace {

std::size_t pointAt(double degrees)
{
    return static_cast<std::size_t>(std::lround(degrees / kHeelStep));
}

Criterion criterion(double value, double limit)
{
    return {value, limit, value >= limit};
}

} // namespace

double areaUnderCurve(const std::vector<GzPoint>& curve, double fromDegrees, double toDegrees)
{
    const double step = kHeelStep * std::numbers::pi / 180; // rad
    const std::size_t last = std::min(pointAt(toDegrees), curve.size() - 1);
    double area = 0.0;
    for (std::size_t i = pointAt(fromDegrees); i < last; ++i)
        area = finite(area + finite(step * finite(curve[i].gz + curve[i + 1].gz) / 2));
    return area;
}

IntactStability intactStability(const std::vector<GzPoint>& curve, double fluidGm)
{
    IntactStability s;
    std::size_t top = 0;
    double beyond30 = 0.0;
    bool anyBeyond30 = false;
    for (std::size_t i = 0; i < curve.size(); ++i) {
        if (curve[i].gz > curve[top].gz)
            top = i; // strictly larger: the first point of the largest value stays
        if (curve[i].heel >= 30.0 && (!anyBeyond30 || curve[i].gz > beyond30)) {
            beyond30 = curve[i].gz;
            anyBeyond30 = true;
        }
    }
    if (!curve.empty()) {
        s.maxGz = curve[top].gz;
        s.angleOfMaxGz = curve[top].heel;
    }
    for (std::size_t i = top + 1; i < curve.size(); ++i) {
        if (curve[i].gz <= 0.0) {
            const GzPoint& before = curve[i - 1];
            const GzPoint& at = curve[i];
            // GZ falls from before.gz (> 0, or the largest value of 0) to at.gz.
            const double drop = before.gz - at.gz;
            s.angleOfVanishingStability =
                drop > 0.0 ? finite(before.heel + finite((at.heel - before.heel) * before.gz / drop)) : at.heel;
            break;
        }
    }
    s.area0To30 = areaUnderCurve(curve, 0.0, 30.0);
    s.area0To40 = areaUnderCurve(curve, 0.0, 40.0);
    s.area30To40 = areaUnderCurve(curve, 30.0, 40.0);
    s.area0To30Criterion = criterion(s.area0To30, kArea0To30Limit);
    s.area0To40Criterion = criterion(s.area0To40, kArea0To40Limit);
    s.area30To40Criterion = criterion(s.area30To40, kArea30To40Limit);
    s.maxGzBeyond30Criterion = criterion(beyond30, kGzBeyond30Limit);
    s.angleOfMaxGzCriterion = criterion(s.angleOfMaxGz, kAngleOfMaxGzLimit);
    s.initialGmCriterion = criterion(fluidGm, kInitialGmLimit);
    s.criteriaMet = s.area0To30Criterion.met && s.area0To40Criterion.met && s.area30To40Criterion.met &&
                    s.maxGzBeyond30Criterion.met && s.angleOfMaxGzCriterion.met && s.initialGmCriterion.met;
    return s;
}

} // namespace dravelin::check
