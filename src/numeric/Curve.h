#pragma once

#include "numeric/CY.h"

#include <array>
#include <string>

namespace dravelin {

// One chart curve of the system: 300 points, each a CY and the plain CY text
// (no group separators) that the chart receives for it. Point i (1 ... 300)
// is values[i - 1].
struct Curve {
    static constexpr int Points = 300;
    std::array<CY, Points> values{};
    std::array<std::string, Points> texts{};
};

} // namespace dravelin
