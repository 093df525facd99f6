#include "core/check/HullPoints.h"

#include "core/check/CheckArithmetic.h"
#include "core/check/CheckGrid.h"

#include <algorithm>
#include <array>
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

namespace {

// The undisturbed wave e^(-i k c) at every grid point for c = x cos beta +
// y sin beta, the one double of a point and a heading that incidentWave
// forms its phase k c from: both conditions of a check, and every design
// of a study's capacity, meet the same points of the same hull, so a
// thread keeps the last few points' waves. They are incidentWave's doubles.
const std::vector<std::complex<double>>& incidentWaveOnGrid(const HullPoint& point, const WaveHeading& heading)
{
    struct Kept {
        double along = 0.0; // c
        std::vector<std::complex<double>> wave;
    };
    constexpr std::size_t kKeptPoints = 12; // the bow and the engineer's ten, with room for one more
    thread_local std::array<Kept, kKeptPoints> kept;
    thread_local std::size_t next = 0;
    const double along = point.x * heading.cosine + point.y * heading.sine;
    for (const Kept& k : kept)
        if (!k.wave.empty() && k.along == along)
            return k.wave;
    Kept& k = kept[next];
    next = (next + 1) % kKeptPoints;
    k.along = along;
    k.wave.clear();
    for (const GridPoint& p : frequencyGrid())
        k.wave.push_back(incidentWave(p.k, heading, point.x, point.y));
    return k.wave;
}

} // namespace

std::optional<PointResponse> pointResponse(std::string_view name, const HullPoint& point, const MotionsOnGrid& motions,
                                           const WaveHeading& heading, double draft,
                                           std::span<const double> seaSpectrum)
{
    const std::vector<GridPoint>& grid = frequencyGrid();
    const bool withRoll = !motions.roll.motion.empty();
    // The amplitudes' room is the thread's, kept from one point to the next
    // (the moments below are all a point keeps of them), and written
    // through plain pointers.
    thread_local std::vector<double> motion, acceleration, relative;
    const std::size_t points = std::min(grid.size(), motions.heave.motion.size());
    motion.resize(points);
    acceleration.resize(points);
    relative.resize(points);
    double* const motionAmplitude = motion.data();
    double* const accelerationAmplitude = acceleration.data();
    double* const relativeAmplitude = relative.data();
    const std::complex<double>* const wave = incidentWaveOnGrid(point, heading).data();
    for (std::size_t i = 0; i < points; ++i) {
        const std::optional<std::complex<double>> roll =
            withRoll ? std::optional<std::complex<double>>(motions.roll.motion[i]) : std::nullopt;
        const std::optional<std::complex<double>> s =
            verticalMotion(point, motions.heave.motion[i], motions.pitch.motion[i], roll);
        if (!s)
            return std::nullopt;
        // |s| and |r| as the root of their squared parts, and |a| = w^2 |s|:
        // the amplitudes of a point are finite and far from the double's
        // ends, so the library's guarded hypot only costs time. The wave
        // there is the one relativeMotion subtracts.
        const double amplitude = std::sqrt(std::norm(*s));
        motionAmplitude[i] = amplitude;
        accelerationAmplitude[i] = grid[i].w2 * amplitude;
        relativeAmplitude[i] = std::sqrt(std::norm(*s - wave[i]));
    }

    const std::string at = " at the " + point.name;
    PointResponse r;
    r.point = point;
    const std::array<SpectralMoments, 3> moments = spectralMomentsOf<3>({motion, acceleration, relative}, seaSpectrum);
    // The statistics' steps read "the significant turret vertical motion of
    // the ballast condition", "the turret relative motion zero-crossing
    // period of ...".
    r.motion = shortTermStatistics(point.name + " vertical motion", name, moments[0]);
    r.acceleration = shortTermStatistics(point.name + " vertical acceleration", name, moments[1]);
    const SpectralMoments& relativeMoments = moments[2];
    r.relative = shortTermStatistics(point.name + " relative motion", name, relativeMoments);
    r.freeboard = computingOf("the freeboard" + at, name, [&] { return finite(point.z - draft); });
    r.greenWaterPerHour = computingOf("the green water" + at, name, [&] {
        return greenWaterPerHour(r.freeboard, relativeMoments.m0, r.relative.zeroCrossingPeriod);
    });
    return r;
}

} // namespace dravelin::check
