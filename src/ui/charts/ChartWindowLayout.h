#pragma once

#include "core/report/ChartTexts.h"

#include <string_view>

namespace dravelin {

// One chart window: its caption, its client size and the fixed size of its
// chart MSChart1 (a little larger than the client area, so a strip along
// the chart's bottom, and on two of them its right, is cut off), in twips.
struct ChartWindowLayout {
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
const ChartWindowLayout& spectrumChartLayout();
// The heave exciting force.
const ChartWindowLayout& excitingForceChartLayout();
// The heave amplitude in metres.
const ChartWindowLayout& heaveChartLayout();

} // namespace dravelin
