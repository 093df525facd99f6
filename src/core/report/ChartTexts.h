#pragma once

#include <string_view>

namespace dravelin {

// The texts a chart is set up with: its title, axis titles and labels.
struct ChartTexts {
    std::string_view title;
    std::string_view axisX;
    std::string_view axisY;
    std::string_view series; // the label of the one data row
    // What the curve is in the naval architect's words and its true unit,
    // for the texts written beside a chart (the hover readout, the copied
    // data's header, the report's caption): the stored axis title of the
    // exciting force says "(m./m.)" of a force in kN.
    std::string_view quantity;
    std::string_view unit;
};

// The three curves' charts, as their chart windows and the report title
// them. The spellings are the system's own; the heave chart's title ends in
// a blank.
inline constexpr ChartTexts kSpectrumChartTexts{
    "Pierson-Moscowitz Spectrum", "w", "S(w)", "S(w)", "Wave spectrum S(\u03c9)", "m\u00b2\u00b7s"};
inline constexpr ChartTexts kExcitingForceChartTexts{"Heave responce",       "w", "Heave responce (m./m.)", "S(w)",
                                                     "Heave exciting force", "kN"};
inline constexpr ChartTexts kHeaveChartTexts{"Heave in meters ", "Wave frequency  (w)", "Meters (m)",
                                             "Meters",           "Heave amplitude",     "m"};

} // namespace dravelin
