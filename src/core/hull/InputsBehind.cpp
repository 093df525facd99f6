#include "core/hull/InputsBehind.h"

#include "core/hull/DesignInputTable.h"

namespace dravelin {

namespace {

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
        // The inputs are named as the main window labels their boxes.
        const auto add = [&inputs](DesignInput input) {
            inputs += inputs.empty() ? "" : " or ";
            inputs += plainLabel(designInputRow(input));
        };
        if (step.capacity)
            add(DesignInput::Capacity);
        if (step.payload)
            add(DesignInput::Payload);
        if (step.waveHeight)
            add(DesignInput::WaveHeight);
        return inputs;
    }
    return {};
}

} // namespace dravelin
