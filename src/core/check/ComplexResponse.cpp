#include "core/check/ComplexResponse.h"

#include "core/check/CheckConstants.h"
#include "core/check/CheckGrid.h"
#include "core/check/RadiationDamping.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>
#include <string>

namespace dravelin::check {

namespace {

// |F| of an excitation. The box's forces are real (heave) or imaginary
// (pitch, roll), and the size of x + 0i is |x| to the bit (hypot(x, 0) is
// fabs(x) for every x, NaN and the infinities included), so the library's
// hypot is called only for a force with both parts.
double excitationSize(std::complex<double> excitation) noexcept
{
    if (excitation.imag() == 0.0)
        return std::fabs(excitation.real());
    if (excitation.real() == 0.0)
        return std::fabs(excitation.imag());
    return std::abs(excitation);
}

} // namespace

MotionAtFrequency motionAt(std::complex<double> excitation, double stiffness, double mass, double damping, double w,
                           double w2) noexcept
{
    MotionAtFrequency m;
    m.excitation = excitation;
    m.spring = stiffness - mass * w2;
    m.damper = damping * w;
    // The quotient by the denominator's conjugate over its squared size:
    // the denominator is finite and not 0 wherever the amplitude is, so the
    // library's guards for infinite and vanishing parts only cost time.
    const double squared = m.spring * m.spring + m.damper * m.damper;
    m.motion = excitation * std::complex<double>(m.spring, -m.damper) / squared;
    m.amplitude = excitationSize(excitation) / std::sqrt(squared);
    return m;
}

double phaseInDegrees(std::complex<double> motion) noexcept
{
    return std::arg(motion) * kDegreesPerRadian;
}

FroudeKrylovHull froudeKrylovHull(const MotionCondition& c) noexcept
{
    return {c.heave.length, c.heave.beam, c.heave.draft, c.kg, c.heave.displacement, c.freeSurface};
}

std::vector<double> decayOnGrid(double draft)
{
    std::vector<double> decay;
    decay.reserve(frequencyGrid().size());
    for (const GridPoint& p : frequencyGrid())
        decay.push_back(bottomDecay(p.k, draft));
    return decay;
}

HullOnGrid hullOnGrid(const WaveHeading& heading, double length, double beam)
{
    return hullOnGrid(heading, length, beam, {}, {});
}

HullOnGrid hullOnGrid(const WaveHeading& heading, double length, double beam, std::span<const double> sine,
                      std::span<const double> cosine)
{
    const std::vector<GridPoint>& grid = frequencyGrid();
    HullOnGrid h;
    h.length = length;
    h.beam = beam;
    h.phases.reserve(grid.size());
    h.sineHalfBeam.reserve(grid.size());
    h.factors.reserve(grid.size());
    const bool headSeas =
        heading.cosine == -1.0 && heading.sine == 0.0 && sine.size() == grid.size() && cosine.size() == grid.size();
    for (std::size_t i = 0; i < grid.size(); ++i) {
        const GridPoint& p = grid[i];
        WaveOnHull wave;
        wave.k = p.k;
        wave.numbers = waveNumbers(p.k, heading);
        if (headSeas) {
            const double sides = wave.numbers.acrossHull * beam / 2; // 0
            wave.phases = {-sine[i], cosine[i], sides, 1.0};
        } else
            wave.phases = hullPhases(wave.numbers, length, beam);
        h.phases.push_back(wave.phases);
        h.sineHalfBeam.push_back(std::sin(p.k * beam / 2));
        h.factors.push_back(spanFactors(wave, length, beam));
    }
    return h;
}

MotionsOnGrid motionsOnGrid(const MotionCondition& c, const WaveHeading& heading, std::span<const double> decay)
{
    return motionsOnGrid(c, heading, decay, hullOnGrid(heading, c.heave.length, c.heave.beam));
}

MotionsOnGrid motionsOnGrid(const MotionCondition& c, const WaveHeading& heading, std::span<const double> decay,
                            const HullOnGrid& phases)
{
    MotionsOnGrid m;
    motionsOnGrid(m, c, heading, decay, phases);
    return m;
}

void motionsOnGrid(MotionsOnGrid& m, const MotionCondition& c, const WaveHeading& heading,
                   std::span<const double> decay, const HullOnGrid& phases)
{
    const std::vector<GridPoint>& grid = frequencyGrid();
    if (decay.size() != grid.size() || phases.phases.size() != grid.size() ||
        phases.sineHalfBeam.size() != grid.size() || phases.factors.size() != grid.size())
        throw std::invalid_argument("a decay of " + std::to_string(decay.size()) + " values and phases of " +
                                    std::to_string(phases.phases.size()) + " where the check's grid has " +
                                    std::to_string(grid.size()));
    const FroudeKrylovHull hull = froudeKrylovHull(c);
    if (phases.length != hull.length || phases.beam != hull.beam)
        throw std::invalid_argument("the phases of another hull");
    const double heaveMass = c.heave.displacement + c.heave.addedMass;
    const double pitchMass = c.pitch.inertia + c.pitch.addedInertia;

    // The vectors keep their room from the condition they held before.
    for (MotionOnGrid* motion : {&m.heave, &m.pitch, &m.roll}) {
        motion->motion.clear();
        motion->amplitude.clear();
    }
    m.heaveDamping.clear();
    m.pitchDamping.clear();
    for (MotionOnGrid* motion : {&m.heave, &m.pitch}) {
        motion->motion.reserve(grid.size());
        motion->amplitude.reserve(grid.size());
    }
    if (c.roll) {
        m.roll.motion.reserve(grid.size());
        m.roll.amplitude.reserve(grid.size());
    }
    m.heaveDamping.reserve(grid.size());
    m.pitchDamping.reserve(grid.size());

    const auto keep = [](MotionOnGrid& into, const MotionAtFrequency& at) {
        into.motion.push_back(at.motion);
        into.amplitude.push_back(at.amplitude);
    };
    for (std::size_t i = 0; i < grid.size(); ++i) {
        const GridPoint& p = grid[i];
        WaveOnHull wave;
        wave.k = p.k;
        wave.numbers = waveNumbers(p.k, heading);
        wave.decay = decay[i];
        wave.phases = phases.phases[i];

        // The radiated waves depend on the section's motion alone, not on
        // the incoming wave's direction: sin(k B / 2) of the whole k.
        double b33 = c.heave.damping;
        double b55 = c.pitch.damping;
        if (c.radiationDamping) {
            b33 = heaveRadiationDamping(hull.length, p.w, phases.sineHalfBeam[i], decay[i]);
            b55 = pitchRadiationDamping(b33, hull.length);
        }
        m.heaveDamping.push_back(b33);
        m.pitchDamping.push_back(b55);

        keep(m.heave,
             motionAt(heaveExcitingForce(hull, wave, phases.factors[i]), c.heave.stiffness, heaveMass, b33, p.w, p.w2));
        keep(m.pitch, motionAt(pitchExcitingMoment(hull, wave, phases.factors[i]), c.pitch.stiffness, pitchMass, b55,
                               p.w, p.w2));
        if (c.roll)
            keep(m.roll, motionAt(rollExcitingMoment(hull, wave, phases.factors[i]), c.roll->stiffness, c.roll->inertia,
                                  c.roll->damping, p.w, p.w2));
    }
}

DampingRatios dampingRatios(std::string_view name, const MotionCondition& c)
{
    const double heaveMass = c.heave.displacement + c.heave.addedMass;
    const double pitchMass = c.pitch.inertia + c.pitch.addedInertia;
    double b33 = c.heave.damping;
    double b55 = c.pitch.damping;
    if (c.radiationDamping) {
        b33 = heaveRadiationDampingOfBox(c.heave.length, c.heave.beam, c.heave.draft, c.heave.naturalFrequency);
        b55 = pitchRadiationDamping(
            heaveRadiationDampingOfBox(c.heave.length, c.heave.beam, c.heave.draft, c.pitch.naturalFrequency),
            c.heave.length);
    }
    return {equivalentDampingRatio("the heave damping ratio", name, b33, c.heave.stiffness, heaveMass),
            equivalentDampingRatio("the pitch damping ratio", name, b55, c.pitch.stiffness, pitchMass)};
}

namespace {

// A motion the heading does not excite at all (pitch in beam seas, roll in
// head and following seas: its RAO is 0 at every point) does not move:
// its figures are 0, not the error of a spectrum without moments, which
// stays for a sea that holds no waves.
ShortTermStatistics statisticsOf(std::string_view what, std::string_view name, std::span<const double> amplitude,
                                 const SpectralMoments& moments)
{
    if (std::all_of(amplitude.begin(), amplitude.end(), [](double a) { return a == 0.0; }))
        return {};
    return shortTermStatistics(what, name, moments);
}

} // namespace

MotionStatistics motionStatistics(std::string_view name, const MotionsOnGrid& m, std::span<const double> seaSpectrum)
{
    MotionStatistics s;
    // The motions' moments in one pass over the grid, each sum its own chain.
    const bool withRoll = !m.roll.amplitude.empty();
    std::array<SpectralMoments, 3> moments;
    if (withRoll)
        moments = spectralMomentsOf<3>({m.heave.amplitude, m.pitch.amplitude, m.roll.amplitude}, seaSpectrum);
    else {
        const std::array<SpectralMoments, 2> two =
            spectralMomentsOf<2>({m.heave.amplitude, m.pitch.amplitude}, seaSpectrum);
        moments = {two[0], two[1], SpectralMoments{}};
    }
    s.heave = statisticsOf("heave", name, m.heave.amplitude, moments[0]);
    s.pitch = statisticsOf("pitch", name, m.pitch.amplitude, moments[1]);
    s.heavePeak = raoPeak(m.heave.amplitude);
    s.pitchPeak = raoPeak(m.pitch.amplitude);
    if (withRoll) {
        s.roll = statisticsOf("roll", name, m.roll.amplitude, moments[2]);
        s.rollPeak = raoPeak(m.roll.amplitude);
    }
    return s;
}

} // namespace dravelin::check
