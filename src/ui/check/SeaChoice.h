#pragma once

#include <optional>

namespace dravelin {

// The sea the check is made in, as the "Sea" group holds it: the textbook
// sea of the typed Hs when there is no peak period, else the sea state of
// Hs, that Tp and the peakedness; the peakedness is also that of every sea
// state of a site.
struct SeaChoice {
    std::optional<double> peakPeriod; // Tp, s
    double peakedness = 1.0;          // gamma, 1 ... 7

    bool operator==(const SeaChoice&) const = default;
};

} // namespace dravelin
