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

} // namespace dravelin
