#include "core/hull/InputsBehind.h"

namespace dravelin {

namespace {

constexpr std::string_view kCapacity = "Oil Storage Capasity (1000 bbls)";
constexpr std::string_view kPayload = "Payload (tonnes)";
constexpr std::string_view kWaveHeight = "Wave amplitude (Hs)";

struct Step {
    std::string_view start; // how the step's name begins
    bool capacity;
    bool payload;
    bool waveHeight;
};

// In load order, the first match counting: the dimensions follow from the
// capacity alone, the drafts on from the capacity and the payload together,
// the spectrum from the sea alone and the heave curves from all three.
constexpr Step kSteps[] = {
    {"the capacity", true, false, false},
    {"the payload", false, true, false},
    {"the wave height", false, false, true},
    {"the wave amplitude", false, false, true},
    {"the significant wave height", false, false, true},
    {"the spectrum", false, false, true},
    {"the cubic number", true, false, false},
    {"the lower ballast capacity", true, false, false},
    {"the upper ballast capacity", true, false, false},
    {"the length between perpendiculars", true, false, false},
    {"the beam", true, false, false},
    {"the moulded depth", true, false, false},
    {"the maximum design draught", true, false, false},
    {"the steel weight", true, false, false},
    {"the lightship draft", true, true, false},
    {"the loaded draft", true, true, false},
    {"the heave exciting force", true, true, true},
    {"the heave amplitude", true, true, true},
    {"the frequency sweep", true, true, true},
    {"the heave", true, true, false},
    {"the natural frequency", true, true, false},
    {"the loaded natural frequency", true, true, false},
    {"the bending moment", true, true, false},
    {"the shear force", true, true, false},
};

} // namespace

std::string inputsBehind(std::string_view at)
{
    for (const Step& step : kSteps) {
        if (!at.starts_with(step.start))
            continue;
        std::string inputs;
        const auto add = [&inputs](std::string_view caption) {
            inputs += inputs.empty() ? "" : " or ";
            inputs += caption;
        };
        if (step.capacity)
            add(kCapacity);
        if (step.payload)
            add(kPayload);
        if (step.waveHeight)
            add(kWaveHeight);
        return inputs;
    }
    return {};
}

} // namespace dravelin
