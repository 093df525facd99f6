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

SpanFactors spanFactors(const WaveOnHull& wave, double length, double beam) noexcept
{
    const double kx = wave.numbers.alongHull;
    const double ky = wave.numbers.acrossHull;
    const double k = wave.k;
    SpanFactors f;
    f.twoOverAlong = 2 / kx;
    f.sincAlong = spanSinc(kx * length / 2, wave.phases.sineAtEnds);
    f.leverAlong = spanLever(kx, length, wave.phases.sineAtEnds, wave.phases.cosineAtEnds);
    f.sincSides = spanSinc(ky * beam / 2, wave.phases.sineAtSides);
    f.leverSides = spanLever(ky, beam, wave.phases.sineAtSides, wave.phases.cosineAtSides);
    f.inverseKSquared = 1 / (k * k);
    return f;
}

std::complex<double> heaveExcitingForce(const FroudeKrylovHull& hull, const WaveOnHull& wave) noexcept
{
    return heaveExcitingForce(hull, wave, spanFactors(wave, hull.length, hull.beam));
}

std::complex<double> pitchExcitingMoment(const FroudeKrylovHull& hull, const WaveOnHull& wave) noexcept
{
    return pitchExcitingMoment(hull, wave, spanFactors(wave, hull.length, hull.beam));
}

std::complex<double> rollExcitingMoment(const FroudeKrylovHull& hull, const WaveOnHull& wave) noexcept
{
    return rollExcitingMoment(hull, wave, spanFactors(wave, hull.length, hull.beam));
}

std::complex<double> heaveExcitingForce(const FroudeKrylovHull& hull, const WaveOnHull& wave,
                                        const SpanFactors& f) noexcept
{
    const double kx = wave.numbers.alongHull;
    const double pressure = kWaterDensity * kGravity * hull.beam * wave.decay;
    // L S(k_x L/2) is (2 / k_x) sin(k_x L/2), or L where the wave runs
    // across the hull.
    const double alongLength = kx == 0.0 ? pressure * hull.length : pressure * f.twoOverAlong * wave.phases.sineAtEnds;
    const double force = alongLength * f.sincSides;
    return {force, 0.0};
}

std::complex<double> pitchExcitingMoment(const FroudeKrylovHull& hull, const WaveOnHull& wave,
                                         const SpanFactors& f) noexcept
{
    const double pressure = kWaterDensity * kGravity * hull.beam * wave.decay;
    const double moment = pressure * f.leverAlong * f.sincSides;
    return {0.0, moment};
}

std::complex<double> rollExcitingMoment(const FroudeKrylovHull& hull, const WaveOnHull& wave,
                                        const SpanFactors& f) noexcept
{
    const double k = wave.k;
    const double ky = wave.numbers.acrossHull;
    const double e = wave.decay;
    const double T = hull.draft;
    const double alongSinc = f.sincAlong;
    // -1 / k^2 is the negation of 1 / k^2, which is exact.
    const double z0 = (1 - e) / k;
    const double z1 = -f.inverseKSquared + e * (T / k + f.inverseKSquared);
    const double bracket = e * f.leverSides + 2 * wave.phases.sineAtSides * (z1 - (hull.kg - T) * z0);
    const double hullMoment = -(kWaterDensity * kGravity * hull.length * alongSinc * bracket);
    const double freeSurfaceMoment = kGravity * hull.displacement * hull.freeSurface * ky * alongSinc;
    return {0.0, hullMoment + freeSurfaceMoment};
}

} // namespace dravelin::check
