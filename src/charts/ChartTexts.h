#pragma once

#include <string_view>

namespace dravelin {

// The stored texts a chart starts with.
struct ChartTexts {
    std::string_view title;
    std::string_view axisX;
    std::string_view axisY;
    std::string_view series; // the label of the one data row
};

} // namespace dravelin
