#pragma once

#include "charts/ChartTexts.h"

#include <string_view>

namespace dravelin {

// One chart window: its caption, its client size and the fixed size of its
// chart MSChart1 (a little larger than the client area, so a strip along
// the chart's bottom, and on two of them its right, is cut off), in twips.
struct ChartWindowSpec {
    std::string_view name; // "Form2", "Form3", "Form5"
    std::string_view caption;
    int clientWidth;
    int clientHeight;
    int chartWidth;
    int chartHeight;
    ChartTexts texts;
    // Whether the chart notes the wave height and peak its curve stands for
    // (the spectrum only).
    bool statesSeaState;
};

// The Pierson-Moskowitz spectrum.
const ChartWindowSpec& form2Spec();
// The heave exciting force.
const ChartWindowSpec& form3Spec();
// The heave amplitude in metres.
const ChartWindowSpec& form5Spec();

} // namespace dravelin
