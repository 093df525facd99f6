#include "core/check/WaveHeading.h"

#include "core/numeric/ArithmeticError.h"

#include <cmath>
#include <numbers>

namespace dravelin::check {

WaveHeading waveHeading(double degrees)
{
    if (!std::isfinite(degrees))
        throw ArithmeticError(ErrorKind::InvalidArgument, "a wave heading that is not a finite angle");
    WaveHeading h;
    h.degrees = degrees;
    double turn = std::fmod(degrees, 360.0); // exact
    if (turn < 0.0)
        turn += 360.0;
    if (turn == 0.0) {
        h.cosine = 1.0;
        h.sine = 0.0;
    } else if (turn == 90.0) {
        h.cosine = 0.0;
        h.sine = 1.0;
    } else if (turn == 180.0) {
        h.cosine = -1.0;
        h.sine = 0.0;
    } else if (turn == 270.0) {
        h.cosine = 0.0;
        h.sine = -1.0;
    } else {
        const double radians = turn * (std::numbers::pi / 180.0);
        h.cosine = std::cos(radians);
        h.sine = std::sin(radians);
    }
    return h;
}

WaveNumbers waveNumbers(double k, const WaveHeading& heading) noexcept
{
    return {k * heading.cosine, k * heading.sine};
}

HullPhases hullPhases(const WaveNumbers& numbers, double length, double beam) noexcept
{
    const double ends = numbers.alongHull * length / 2;
    const double sides = numbers.acrossHull * beam / 2;
    return {std::sin(ends), std::cos(ends), std::sin(sides), std::cos(sides)};
}

double bottomDecay(double k, double draft) noexcept
{
    return std::exp(-k * draft);
}

std::complex<double> incidentWave(double k, const WaveHeading& heading, double x, double y) noexcept
{
    const double phase = k * (x * heading.cosine + y * heading.sine);
    return {std::cos(phase), -std::sin(phase)};
}

} // namespace dravelin::check
