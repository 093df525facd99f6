#include "core/check/PitchResponse.h"

#include "core/check/CheckArithmetic.h"
#include "core/check/CheckConstants.h"

#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>

namespace dravelin::check {

namespace {

std::string of(std::string_view name)
{
    return " of the " + std::string(name) + " condition";
}

} // namespace

PitchCondition pitchCondition(std::string_view name, const HeaveCondition& heave, double kg, double dampingRatio)
{
    const std::string condition = of(name);
    const double L = heave.length;
    const double B = heave.beam;
    PitchCondition p;
    p.length = L;
    p.beam = B;
    p.draft = heave.draft;
    p.radiusOfGyration = 0.25 * L;
    p.inertia = computing("the pitch inertia" + condition,
                          [&] { return finite(heave.displacement * finite(p.radiusOfGyration * p.radiusOfGyration)); });
    p.addedInertia = computing("the pitch added inertia" + condition,
                               [&] { return finite(finite(heave.addedMass * finite(L * L)) / 12); });
    p.stiffness = computing("the pitch stiffness" + condition, [&] {
        const double waterplane = finite(finite(finite(kWaterDensity * kGravity * B) * finite(finite(L * L) * L)) / 12);
        const double weight = finite(finite(kGravity * heave.displacement) * finite(heave.draft / 2 - finite(kg)));
        return finite(waterplane + weight);
    });
    const double mass = computing("the pitch mass" + condition, [&] { return finite(p.inertia + p.addedInertia); });
    p.naturalFrequency =
        computing("the pitch natural frequency" + condition, [&] { return squareRoot(quotient(p.stiffness, mass)); });
    p.naturalPeriod = computing("the pitch natural period" + condition,
                                [&] { return quotient(2 * std::numbers::pi, p.naturalFrequency); });
    p.damping = computing("the pitch damping" + condition,
                          [&] { return finite(2 * dampingRatio * squareRoot(finite(p.stiffness * mass))); });
    return p;
}

double pitchExcitingMoment(const PitchCondition& p, double frequency) noexcept
{
    const double k = frequency * frequency / kGravity;
    const double x = k * p.length / 2;
    return kWaterDensity * kGravity * p.beam * std::exp(-k * p.draft) *
           std::fabs((2 / (k * k)) * std::sin(x) - (p.length / k) * std::cos(x));
}

double pitchRao(const PitchCondition& p, double frequency) noexcept
{
    const double spring = p.stiffness - (p.inertia + p.addedInertia) * (frequency * frequency);
    const double damper = p.damping * frequency;
    return pitchExcitingMoment(p, frequency) / std::sqrt(spring * spring + damper * damper);
}

PitchResponse pitchResponse(std::string_view name, const PitchCondition& p, double m0, double m2)
{
    const std::string condition = of(name);
    const double deg = kDegreesPerRadian;
    PitchResponse r;
    computing("the pitch response spectrum" + condition, [&] {
        finite(m0);
        finite(m2);
    });
    r.raoAtNaturalFrequency = computing("the pitch RAO at the natural frequency" + condition,
                                        [&] { return finite(pitchRao(p, p.naturalFrequency) * deg); });
    r.significantPitch = computing("the significant pitch" + condition, [&] { return 2 * squareRoot(m0) * deg; });
    r.zeroCrossingPeriod = computing("the pitch zero-crossing period" + condition,
                                     [&] { return finite(2 * std::numbers::pi * squareRoot(quotient(m0, m2))); });
    r.maxPitch3h = computing("the largest pitch in three hours" + condition, [&] {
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
        const double weight = (i == 0 || i + 1 == seaSpectrum.size()) ? 0.5 : 1.0;
        const double rao = pitchRao(p, w);
        const double f = rao * rao * seaSpectrum[i];
        m0 += weight * f;
        m2 += weight * (w * w * f);
    }
    return pitchResponse(name, p, m0 * kFrequencyStep, m2 * kFrequencyStep);
}

} // namespace dravelin::check
