#include "core/check/RadiationDamping.h"

#include "core/check/CheckArithmetic.h"
#include "core/check/CheckConstants.h"

#include <cmath>

namespace dravelin::check {

double heaveRadiationDamping(double length, double frequency, double sineHalfBeam, double decay) noexcept
{
    const double amplitudeRatio = 2 * sineHalfBeam * decay;
    const double cube = frequency * frequency * frequency;
    return kWaterDensity * (kGravity * kGravity) * (amplitudeRatio * amplitudeRatio) * length / cube;
}

double pitchRadiationDamping(double heaveDamping, double length) noexcept
{
    return heaveDamping * (length * length) / 12;
}

double heaveRadiationDampingOfBox(double length, double beam, double draft, double frequency) noexcept
{
    const double k = frequency * frequency / kGravity;
    return heaveRadiationDamping(length, frequency, std::sin(k * beam / 2), std::exp(-k * draft));
}

double equivalentDampingRatio(std::string_view what, std::string_view name, double damping, double stiffness,
                              double mass)
{
    return computingOf(what, name, [&] {
        return quotient(finite(damping), finite(2 * squareRoot(finite(finite(stiffness) * finite(mass)))));
    });
}

} // namespace dravelin::check
