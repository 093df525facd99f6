#pragma once

#include <string_view>

namespace dravelin {

// The texts a chart is set up with: its title, axis titles and labels.
struct ChartTexts {
    std::string_view title;
    std::string_view axisX;
    std::string_view axisY;
    std::string_view series; // the label of the one data row
};

// The three curves' charts, as their chart windows and the report title
// them. The spellings are the system's own; the heave chart's title ends in
// a blank.
inline constexpr ChartTexts kSpectrumChartTexts{"Pierson-Moscowitz Spectrum", "w", "S(w)", "S(w)"};
inline constexpr ChartTexts kExcitingForceChartTexts{"Heave responce", "w", "Heave responce (m./m.)", "S(w)"};
inline constexpr ChartTexts kHeaveChartTexts{"Heave in meters ", "Wave frequency  (w)", "Meters (m)", "Meters"};

} // namespace dravelin
