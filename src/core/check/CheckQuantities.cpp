#include "core/check/CheckQuantities.h"

namespace dravelin::check {

const std::array<CheckQuantity, 12>& checkQuantities()
{
    using C = const ConditionCheck&;
    static const std::array<CheckQuantity, 12> rows{{
        {"Displacement", "t", 0, [](C c) { return c.heave.displacement; }},
        {"Draft", "m", 2, [](C c) { return c.heave.draft; }},
        {"Freeboard", "m", 2, [](C c) { return c.heave.freeboard; }},
        {"Added mass", "t", 0, [](C c) { return c.heave.addedMass; }},
        {"Heave stiffness", "kN/m", 0, [](C c) { return c.heave.stiffness; }},
        {"Natural frequency", "rad/s", 3, [](C c) { return c.heave.naturalFrequency; }},
        {"Natural period", "s", 2, [](C c) { return c.heave.naturalPeriod; }},
        {"RAO at natural frequency", "m/m", 2, [](C c) { return c.raoAtNaturalFrequency; }},
        {"Significant heave amplitude", "m", 2, [](C c) { return c.significantHeave; }},
        {"Zero-crossing period", "s", 2, [](C c) { return c.zeroCrossingPeriod; }},
        {"Largest heave in 3 h", "m", 2, [](C c) { return c.maxHeave3h; }},
        {"Natural period / peak period", "", 2, [](C c) { return c.periodRatio; }},
    }};
    return rows;
}

} // namespace dravelin::check
