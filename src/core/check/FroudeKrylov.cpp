#include "core/check/FroudeKrylov.h"

#include "core/check/CheckConstants.h"

namespace dravelin::check {

WaveOnHull waveOnHull(double k, const WaveHeading& heading, const FroudeKrylovHull& hull) noexcept
{
    WaveOnHull wave;
    wave.k = k;
    wave.numbers = waveNumbers(k, heading);
    wave.decay = bottomDecay(k, hull.draft);
    wave.phases = hullPhases(wave.numbers, hull.length, hull.beam);
    return wave;
}

double spanSinc(double u, double sine) noexcept
{
    return u == 0.0 ? 1.0 : sine / u;
}

double spanLever(double a, double span, double sine, double cosine) noexcept
{
    if (a == 0.0)
        return 0.0;
    return (2 / (a * a)) * sine - (span / a) * cosine;
}

std::complex<double> heaveExcitingForce(const FroudeKrylovHull& hull, const WaveOnHull& wave) noexcept
{
    const double kx = wave.numbers.alongHull;
    const double ky = wave.numbers.acrossHull;
    const double pressure = kWaterDensity * kGravity * hull.beam * wave.decay;
    // L S(k_x L/2) is (2 / k_x) sin(k_x L/2), or L where the wave runs
    // across the hull.
    const double alongLength = kx == 0.0 ? pressure * hull.length : pressure * (2 / kx) * wave.phases.sineAtEnds;
    const double force = alongLength * spanSinc(ky * hull.beam / 2, wave.phases.sineAtSides);
    return {force, 0.0};
}

std::complex<double> pitchExcitingMoment(const FroudeKrylovHull& hull, const WaveOnHull& wave) noexcept
{
    const double kx = wave.numbers.alongHull;
    const double ky = wave.numbers.acrossHull;
    const double pressure = kWaterDensity * kGravity * hull.beam * wave.decay;
    const double lever = spanLever(kx, hull.length, wave.phases.sineAtEnds, wave.phases.cosineAtEnds);
    const double moment = pressure * lever * spanSinc(ky * hull.beam / 2, wave.phases.sineAtSides);
    return {0.0, moment};
}

std::complex<double> rollExcitingMoment(const FroudeKrylovHull& hull, const WaveOnHull& wave) noexcept
{
    const double k = wave.k;
    const double kx = wave.numbers.alongHull;
    const double ky = wave.numbers.acrossHull;
    const double e = wave.decay;
    const double T = hull.draft;
    const double alongSinc = spanSinc(kx * hull.length / 2, wave.phases.sineAtEnds);
    const double z0 = (1 - e) / k;
    const double z1 = -1 / (k * k) + e * (T / k + 1 / (k * k));
    const double bracket = e * spanLever(ky, hull.beam, wave.phases.sineAtSides, wave.phases.cosineAtSides) +
                           2 * wave.phases.sineAtSides * (z1 - (hull.kg - T) * z0);
    const double hullMoment = -(kWaterDensity * kGravity * hull.length * alongSinc * bracket);
    const double freeSurfaceMoment = kGravity * hull.displacement * hull.freeSurface * ky * alongSinc;
    return {0.0, hullMoment + freeSurfaceMoment};
}

} // namespace dravelin::check
