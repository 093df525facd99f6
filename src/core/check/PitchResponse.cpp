/*
 * Derives the pitch of a loading condition from its heave condition, then its response in a sea.
 * pitchCondition fixes the coefficients that pitchRao needs at each frequency; the overload taking
 * a spectrum integrates RAO^2 S into two moments and hands them to the other overload for the
 * figures. The RAO functions and the integration loop run unchecked, and the moments are tested
 * afterwards.
 */
#include "core/check/PitchResponse.h"

#include "core/check/CheckArithmetic.h"
#include "core/check/CheckConstants.h"

#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>

namespace dravelin::check {

PitchCondition pitchCondition(std::string_view name, const HeaveCondition& heave, double kg, double dampingRatio)
{
    const double L = heave.length;
    const double B = heave.beam;
    PitchCondition p;
    p.length = L;
    p.beam = B;
    p.draft = heave.draft;
    p.radiusOfGyration = 0.25 * L;
    p.inertia = computingOf("the pitch inertia", name, [&] {
        return finite(heave.displacement * finite(p.radiusOfGyration * p.radiusOfGyration));
    });
    p.addedInertia = computingOf("the pitch added inertia", name,
                                 [&] { return finite(finite(heave.addedMass * finite(L * L)) / 12); });
    p.stiffness = computingOf("the pitch stiffness", name, [&] {
        const double waterplane = finite(finite(finite(kWaterDensity * kGravity * B) * finite(finite(L * L) * L)) / 12);
        // The lever is measured from half the draft, the box's centre of buoyancy, so a high
        // centre of gravity takes stiffness away: T = 10 and KG = 12 give -7 m.
        const double weight = finite(finite(kGravity * heave.displacement) * finite(heave.draft / 2 - finite(kg)));
        return finite(waterplane + weight);
    });
    const double mass = computingOf("the pitch mass", name, [&] { return finite(p.inertia + p.addedInertia); });
    // A negative stiffness is stopped by the square root here, a zero one by the division for the
    // period below.
    p.naturalFrequency =
        computingOf("the pitch natural frequency", name, [&] { return squareRoot(quotient(p.stiffness, mass)); });
    p.naturalPeriod = computingOf("the pitch natural period", name,
                                  [&] { return quotient(2 * std::numbers::pi, p.naturalFrequency); });
    p.damping = computingOf("the pitch damping", name,
                            [&] { return finite(2 * dampingRatio * squareRoot(finite(p.stiffness * mass))); });
    return p;
}

double pitchExcitingMoment(const PitchCondition& p, double frequency) noexcept
{
    const double k = frequency * frequency / kGravity;
    const double x = k * p.length / 2;
    // The two terms nearly cancel in long waves: for L = 100 and k = 0.001 they are about 99958
    // and 99875, leaving 83, which is k L^3 / 12. The frequency must be above 0, since k divides.
    return kWaterDensity * kGravity * p.beam * std::exp(-k * p.draft) *
           std::fabs((2 / (k * k)) * std::sin(x) - (p.length / k) * std::cos(x));
}

double pitchRao(const PitchCondition& p, double frequency) noexcept
{
    // This vanishes at the natural frequency, where damping alone bounds the RAO.
    const double spring = p.stiffness - (p.inertia + p.addedInertia) * (frequency * frequency);
    const double damper = p.damping * frequency;
    return pitchExcitingMoment(p, frequency) / std::sqrt(spring * spring + damper * damper);
}

PitchResponse pitchResponse(std::string_view name, const PitchCondition& p, double m0, double m2)
{
    const double deg = kDegreesPerRadian;
    PitchResponse r;
    // Tested first, so an overflowed sum is reported as the spectrum's and not as a later
    // figure's.
    computingOf("the pitch response spectrum", name, [&] {
        finite(m0);
        finite(m2);
    });
    r.raoAtNaturalFrequency = computingOf("the pitch RAO at the natural frequency", name,
                                          [&] { return finite(pitchRao(p, p.naturalFrequency) * deg); });
    r.significantPitch = computingOf("the significant pitch", name, [&] { return 2 * squareRoot(m0) * deg; });
    r.zeroCrossingPeriod = computingOf("the pitch zero-crossing period", name,
                                       [&] { return finite(2 * std::numbers::pi * squareRoot(quotient(m0, m2))); });
    r.maxPitch3h = computingOf("the largest pitch in three hours", name, [&] {
        // With Tz = 8 s the storm holds 1350 cycles, giving about 3.8 sqrt(m0). A Tz beyond the
        // storm makes the logarithm negative, which the root rejects.
        return squareRoot(finite(2 * m0 * naturalLog(quotient(kStormDuration, r.zeroCrossingPeriod)))) * deg;
    });
    return r;
}

PitchResponse pitchResponse(std::string_view name, const PitchCondition& p, std::span<const double> seaSpectrum)
{
    if (seaSpectrum.size() != static_cast<std::size_t>(kFrequencyPoints))
        throw std::invalid_argument("a sea spectrum of " + std::to_string(seaSpectrum.size()) +
                                    " values where the check's grid has " + std::to_string(kFrequencyPoints));
    double m0 = 0.0;
    double m2 = 0.0;
    for (std::size_t i = 0; i < seaSpectrum.size(); ++i) {
        const double w = kFrequencyStep * static_cast<double>(i + 1);
        // Half weight at both ends is the trapezoid rule; the step is multiplied in once, after
        // the loop.
        const double weight = (i == 0 || i + 1 == seaSpectrum.size()) ? 0.5 : 1.0;
        const double rao = pitchRao(p, w);
        const double f = rao * rao * seaSpectrum[i];
        m0 += weight * f;
        m2 += weight * (w * w * f);
    }
    return pitchResponse(name, p, m0 * kFrequencyStep, m2 * kFrequencyStep);
}

} // namespace dravelin::check
