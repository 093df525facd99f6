#include "core/check/HullPoints.h"

#include "core/check/CheckArithmetic.h"
#include "core/check/CheckGrid.h"

#include <cmath>
#include <vector>

namespace dravelin::check {

HullPoint bowPoint(double length, double mouldedDepth)
{
    return {"bow", length / 2, 0.0, mouldedDepth};
}

std::optional<std::complex<double>> verticalMotion(const HullPoint& point, std::complex<double> heave,
                                                   std::complex<double> pitch,
                                                   std::optional<std::complex<double>> roll) noexcept
{
    if (point.y == 0.0)
        return heave - point.x * pitch;
    if (!roll)
        return std::nullopt;
    return heave + point.y * *roll - point.x * pitch;
}

std::complex<double> verticalAcceleration(std::complex<double> motion, double w2) noexcept
{
    return -w2 * motion;
}

std::complex<double> relativeMotion(const HullPoint& point, std::complex<double> motion, double k,
                                    const WaveHeading& heading) noexcept
{
    return motion - incidentWave(k, heading, point.x, point.y);
}

double greenWaterPerHour(double freeboard, double m0, double zeroCrossingPeriod)
{
    return finite(quotient(3600.0, zeroCrossingPeriod) *
                  std::exp(-quotient(finite(freeboard * freeboard), finite(2 * m0))));
}

std::optional<PointResponse> pointResponse(std::string_view name, const HullPoint& point, const MotionsOnGrid& motions,
                                           const WaveHeading& heading, double draft,
                                           std::span<const double> seaSpectrum)
{
    const std::vector<GridPoint>& grid = frequencyGrid();
    const bool withRoll = !motions.roll.motion.empty();
    std::vector<double> motion, acceleration, relative;
    motion.reserve(grid.size());
    acceleration.reserve(grid.size());
    relative.reserve(grid.size());
    for (std::size_t i = 0; i < grid.size() && i < motions.heave.motion.size(); ++i) {
        const std::optional<std::complex<double>> roll =
            withRoll ? std::optional<std::complex<double>>(motions.roll.motion[i]) : std::nullopt;
        const std::optional<std::complex<double>> s =
            verticalMotion(point, motions.heave.motion[i], motions.pitch.motion[i], roll);
        if (!s)
            return std::nullopt;
        // |s| and |r| as the root of their squared parts, and |a| = w^2 |s|:
        // the amplitudes of a point are finite and far from the double's
        // ends, so the library's guarded hypot only costs time.
        const double amplitude = std::sqrt(std::norm(*s));
        motion.push_back(amplitude);
        acceleration.push_back(grid[i].w2 * amplitude);
        relative.push_back(std::sqrt(std::norm(relativeMotion(point, *s, grid[i].k, heading))));
    }

    const std::string at = " at the " + point.name;
    PointResponse r;
    r.point = point;
    // The statistics' steps read "the significant turret vertical motion of
    // the ballast condition", "the turret relative motion zero-crossing
    // period of ...".
    r.motion = shortTermStatistics(point.name + " vertical motion", name, spectralMoments(motion, seaSpectrum));
    r.acceleration =
        shortTermStatistics(point.name + " vertical acceleration", name, spectralMoments(acceleration, seaSpectrum));
    const SpectralMoments relativeMoments = spectralMoments(relative, seaSpectrum);
    r.relative = shortTermStatistics(point.name + " relative motion", name, relativeMoments);
    r.freeboard = computingOf("the freeboard" + at, name, [&] { return finite(point.z - draft); });
    r.greenWaterPerHour = computingOf("the green water" + at, name, [&] {
        return greenWaterPerHour(r.freeboard, relativeMoments.m0, r.relative.zeroCrossingPeriod);
    });
    return r;
}

} // namespace dravelin::check
